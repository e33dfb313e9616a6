#pragma once
// The colour module's engine: up to ten HSV colour-replacement layers over an
// RGB48 image, the selection and pickability masks of the colour module
// window, and the selection weight of one colour for the layers' wheels.
//
// A layer never decides per pixel. For every layer the engine first fills the
// RGB table: the selection weight of each of the 128 x 128 x 128 colours of a
// 7-bit RGB grid (cell r * 16384 + g * 128 + b for the indices R >> 9,
// G >> 9, B >> 9, cell colour (r, g, b) * 0.007874016). The weights come from
// the HSV table (built once per process, by the first RGB table) and the value fall-off table
// (65536 floats in the shared float table). A pixel then costs one look-up.
//
// Layer values come from project and layer-set files: every entry clamps
// them to their ranges and takes a layer default for a non-number before it
// builds a table, so no value reaches a float -> int conversion or a table
// index out of range.
//
// The tables and the running layer are engine-wide; every entry holds the
// engine run lock. Nothing is allocated per call.

#include <cstdint>

#define MP_CM_LAYERS 10
#define MP_CM_HSV_CELLS (128 * 128 * 128)
// The largest image side the mask builders take.
#define MP_CM_MASK_MAX_SIDE 65535

// trunc(H * 65535), trunc(S * 65535), trunc(V * 65535) of each cell colour,
// hue in turns; a grey cell holds S = 0 and H = 0. Filled by
// MP_CM_InitHSVTable: read it only after that call.
extern unsigned short (&MP_CM_HSVTable)[MP_CM_HSV_CELLS * 3];
// Selection weight of each cell for the last layer or mask built,
// 65535 = fully selected.
extern unsigned short (&MP_CM_RGBTable)[MP_CM_HSV_CELLS];

// What the colour module window calculates (the engine ignores it).
enum ECalcType { eNONE = 0, eEXTERNAL = 1, eRESULT = 2, eMASK = 3 };

// The record of one stack calculation. It does not own its buffers. Element
// i of every layer array belongs to layer slot i.
struct SColorModuleData {
  int32_t width = 0;
  int32_t height = 0;
  unsigned short *source = nullptr;       // RGB48, read by the first active layer
  unsigned short *destination = nullptr;  // RGB48, written by every layer; may be the source
  int32_t active[MP_CM_LAYERS] = {};
  float srcHueMin[MP_CM_LAYERS] = {};  // above srcHueMax: the range runs through hue 0
  float srcHueMax[MP_CM_LAYERS] = {};
  float srcSatMin[MP_CM_LAYERS] = {};
  float srcSatMax[MP_CM_LAYERS] = {};
  float srcVal[MP_CM_LAYERS] = {};  // darkness threshold and reference of the value shift
  float softness[MP_CM_LAYERS] = {};
  int32_t inverted[MP_CM_LAYERS] = {};
  float dstHue[MP_CM_LAYERS] = {};
  float dstSat[MP_CM_LAYERS] = {};
  float dstVal[MP_CM_LAYERS] = {};
  float dstSatContrast[MP_CM_LAYERS] = {};  // 0.5 neutral
  float dstValContrast[MP_CM_LAYERS] = {};  // 0.5 neutral
  int32_t kind = eNONE;                     // an ECalcType

  // Size, both pointers and all layer values become 0; the kind stays.
  void Reset();
  // Every layer value exactly (a non-number equals nothing), then height,
  // width and both pointers; the kind is not compared.
  bool operator==(const SColorModuleData &other) const;
  bool operator!=(const SColorModuleData &other) const { return !(*this == other); }
};

// Fills MP_CM_HSVTable on the first call in the process; later calls (from
// any thread) return once it is filled. Every RGB table build calls it first.
void MP_CM_InitHSVTable();

// Value fall-off for the threshold t: entry i (v = i / 65535) is 1 - d^4 with
// d = (t - v) / max(t, 0.001) below the threshold, else 1.
void MP_CM_CreateValueTable(float threshold);

// Fills MP_CM_RGBTable for one layer's selection. The value table must have
// been built for the same value before.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int inverted);

// Applies the active layers in slot order, each reading what the earlier ones
// left. With no active layer the destination becomes a copy of the source.
// MP_SUCCESS (also for a size without pixels); MP_ZEROPOINTER, nothing
// written, for a null record or buffer.
int MP_UI_CalcCMEffects(SColorModuleData *data);

// The Grey16 selection mask of one layer: each pixel takes its RGB table
// cell. 0; MP_ZEROPOINTER for a null buffer; MP_NORESOLUTION for a side
// beyond MP_CM_MASK_MAX_SIDE (nothing written); 0 without pixels.
int MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                      float softness, int inverted, unsigned short *source,
                                      unsigned short *destination, int width, int height);

// The Grey16 mask of colours the pipette may pick: 0 where saturation and
// value lie in their ranges, 65535 elsewhere. Results as for the selection
// mask.
int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        unsigned short *source, unsigned short *destination, int width,
                                        int height);

// The selection weight 0..1 of one colour (channels 0..1) by the same rule
// as the RGB table, on the exact colour. With trace, prints the inputs.
float MP_CM_CalcSelectionWeight(float red, float green, float blue, float hueMin, float hueMax, float satMin,
                                float satMax, float value, float softness, bool inverted, bool trace);
