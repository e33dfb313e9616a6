#pragma once
// Exposure fusion: the aligned exposures of a series, each with its weight
// map and its signed manual weight map, become one RGB48 result.
//
// The series model fills one SFusionContext (zeroed first) and runs the band
// operations on its alignment threads, one band per task, waiting for each
// step before the next:
//   1. MP_FusionWeightsBand over row bands: normalises the weight maps;
//   2. the weight maps are smoothed;
//   3. MP_FusionResetLuminanceBounds, MP_UI_SetFusionPostPass(0), then
//      MP_FuseExposuresBand over row bands;
//   4. MP_FusionDynamicRange;
//   5. the post-passes (fusion_postpass.h).
// Bands of one step may run at the same time: each writes only its own rows.
// The signed curve table (MP_calcSignedCurveTable) must be filled before the
// fusion and stay unchanged during it.

#define MP_FUSION_MAX_IMAGES 19

struct FIBITMAP;

struct SFusionContext {
  int width;   // of every plane below
  int height;
  unsigned short *images[MP_FUSION_MAX_IMAGES];   // RGB48, from slot 0 without gaps
  unsigned short *weightMaps[MP_FUSION_MAX_IMAGES];  // Grey16
  short *manualWeightMaps[MP_FUSION_MAX_IMAGES];    // signed, 0 neutral
  int synthetic[MP_FUSION_MAX_IMAGES];
  float globalWeights[MP_FUSION_MAX_IMAGES];
  float avgLuminances[MP_FUSION_MAX_IMAGES];
  unsigned short *reference;  // RGB48 brightness reference of the luminance correction
  unsigned short *result;     // RGB48 destination
  unsigned short *indexMap;   // Grey16 destination of MP_FusionIndexMapBand
  float scale;                // 1 at full size, else the preview scaling factor
  float contrast;             // output curve contrast 0..1
  FIBITMAP *outputBitmap;     // float RGB destination of MP_FuseExposures (engine/measure/float_fusion.h)
};

// Normalises the weight maps of rows [firstRow, endRow) in place. With the
// focus-stack switch on, by the focus-stack normalisation variant (0: the
// maxima share the weight, 1: the maxima get 65535; choiceFlag picks the
// first instead of the last map as the designated one); else the weights of
// a pixel are scaled to add up to about 65536. Fewer than two maps: nothing.
void MP_FusionWeightsBand(SFusionContext *context, int firstRow, int endRow, int choiceFlag);

// Fuses rows [firstRow, endRow) into `result` by discrete fusion (curve
// smoothing 0, or one exposure), integral fusion (curve smoothing exactly 1)
// or curve fusion (any other smoothing); updates the fusion luminance bounds
// and sets the fusion post-pass flag when a manual weight took effect.
// Missing result or work memory leaves the rows untouched.
void MP_FuseExposuresBand(SFusionContext *context, int firstRow, int endRow);

// Weight of a colour (fractions 0..1) for weight type 0..6 (0 for any
// other), with the engine's weight floor: (1 - floor) * f + floor.
float MP_FusionWeightCurve(int weightType, float r, float g, float b);

// Dynamic-range ratio of the last fusion from the luminance bounds; the
// out-values (either may be null) receive the two normalised terms.
double MP_FusionDynamicRange(SFusionContext *context, float *lowTerm, float *highTerm);

// The fusion luminance bounds: largest output-curve value, smallest positive
// one, and the smallest positive one above that minimum. Reset before every
// fusion to 1e-8, 1e10, 1e10. Updated under one lock.
void MP_FusionResetLuminanceBounds();
void MP_FusionGetLuminanceBounds(float *lumMax, float *lumMin, float *lumNext);
void MP_FusionSetLuminanceBounds(float lumMax, float lumMin, float lumNext);
