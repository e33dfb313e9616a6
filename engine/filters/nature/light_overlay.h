#pragma once
// Light texture overlays: a light texture of an engine texture slot family
// (8-bit RGB, 3 bytes a pixel, black where there is no light) widened to
// 16 bits (v x 256, so 255 becomes 65280), turned with MP_TwirlImage, scaled
// onto a placement rectangle of the picture (the light layer, black
// elsewhere), recoloured and added to the picture as light, usually twice:
// sharp, then blurred as an aura.
//
// Kernels (rows of the parameter table; sliders are fractions 0..1):
// - MP_calcPixelStructureGlow "Struktur (Glow)", slots 600-623
//   ("li_glow01.dat".."li_glow24.dat"): 0 "Typ", 1 "Groesse" (texture width
//   1 % to 250 % of the longer side), 2 "Winkel" (turn (p - 0.5) x 360
//   degrees), 3 "Intensitaet" (light multiplier; power exponent 1 + 1.2 p),
//   4 "Farbton" (hue shift (p - 0.5) x 360), 5 "Saettigung" (offset 2p - 1),
//   6 "Position" (texture centre), 7 "Maskierung" (curve over the
//   luminance), 8 layer method and opacity (first pass only / both passes),
//   9 geometry. Takes three images from the scratch buffer (result of pass
//   0, light layer, blur temporary: 3 x W x H x 6 bytes), runs its second
//   pass in place on the first image and copies that into the destination
//   unless the run was cancelled (a cancel leaves the destination alone).
// - MP_calcPixelLightBorder "Lichtrahmen" (630-653, "li_border"),
//   MP_calcPixelFaultExposure "Belichtungsfehler" (680-689, "li_lierr" or
//   "an_lierr"), MP_calcPixelStructureLaser "Struktur (Laser)" (930-941,
//   "li_laser"): the texture stretched over the whole picture by k (row 1),
//   0 "Typ", 2 "Winkel" (turn p x 360 degrees), 3 "Intensitaet" (pass 0),
//   4 "Aura" (A = 3p: multiplier of pass 1 and blur strength), 5 "Farbton",
//   6 "Saettigung", 7 "Maskierung", 8 layer method and opacity (pass 0
//   only), 9 geometry. Scratch buffer as the glow.
// - MP_calcPixelLightWindow "Lichtfenster" (790-799, "li_window"): rows 0
//   "Typ", 1 "Groesse", 2 "Winkel", 3 "Intensitaet", 4 "Aura" (A = 0.25p),
//   5 "Maskierung", 6 layer method and opacity, 7 geometry. Unlit areas
//   darken to s^(1 + 0.8 I), once in each of its two passes (deliberately
//   twice). Takes one image from the scratch buffer, allocates its light
//   layer and copies its result into the destination.
//
// Source and destination may be the same buffer. Each returns MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer or record; MP_NOTEXTURE when the chosen
// slot holds no 8-bit RGB texture: the source is then written into the
// destination and one line naming the slot and its file is logged;
// MP_OUTOFMEMORY when the scratch buffer, the texture copy, the light layer
// or the geometry tables cannot be had: the destination is then untouched
// and whatever was allocated is freed. Control values that are not numbers
// or lie outside 0..1 are held to 0..1 (positions to -1..2), so a placement
// never reaches outside the light layer.
//
// Every light kernel fills MP_PowerLUT after its rotation (and, where it
// has a curve, MP_SplineLUT); a kernel run after it fills the tables again.

#include <cstdint>

#include "engine/filters/nature/effect_frame.h"

struct MP_Params;

// The first slot, the number of slots and the file name of each family.
#define MP_LIGHT_GLOW_SLOT 600
#define MP_LIGHT_BORDER_SLOT 630
#define MP_LIGHT_FAULT_SLOT 680
#define MP_LIGHT_FIREWORK_SLOT 720
#define MP_LIGHT_SPOT_SLOT 740
#define MP_LIGHT_WINDOW_SLOT 790
#define MP_LIGHT_LASER_SLOT 930

int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// ---- the machinery the light kernels share ----

// How the blend jobs turn a light pixel into HSV: the sector conversion
// (chroma floored at 0.001) or the fast one (MP_RGBtoHSV).
enum class MP_LightConversion { Sector, Fast };
// The effect of one channel: the light formula, the window formula (second
// power table for the unlit part) or the light formula with the mask fixed
// at 1 and no luminance.
enum class MP_LightFormula { Light, Window, Unmasked };

// The job record of the light jobs. frame.source / frame.output are the
// source and destination of a blend pass, frame.third the light layer.
struct LightJob {
  EffectJobRecord frame;
  int tw = 0, th = 0;
  const uint16_t* texture = nullptr;       // the widened, turned texture (RGB48)
  const uint16_t* displacement = nullptr;  // the firework's displacement field
  uint16_t* layer = nullptr;               // the light layer the draw jobs write
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;      // the placement rectangle
  int cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;  // the same held to the picture
  float exponent = 1.0f, exponent2 = 1.0f;
  int curveRow = -1;  // the mask curve row (none: -1)
  float multiplier = 1.0f, hueShift = 0.0f, satOffset = 0.0f;
  MP_LightConversion conversion = MP_LightConversion::Sector;       // of the masked job
  MP_LightConversion plainConversion = MP_LightConversion::Fast;   // of the plain job
  MP_LightFormula formula = MP_LightFormula::Light;
  bool allColumns = false;  // the draw job lights column x0 and the last columns too
};

// A light or tone texel recoloured: to HSV (Sector: chroma floored at 0.001,
// hue by the largest channel; Fast: MP_RGBtoHSV), saturation + satOffset
// held to 0.001..1, hue + hueShift (degrees), back through the six sectors;
// with keepBright and satOffset above 0 the texel keeps its own colour in
// proportion to its grey level (R + G + B) x 0.33333.
MP_Color3 MP_lightRecolour(MP_LightConversion conversion, float hueShift, float satOffset, bool keepBright,
                           const MP_Color3& texel);

// A control value held to 0..1 (a non-number reads 0).
float MP_lightControl(const MP_Params* params, int row, int column = 0);
// A position fraction held to -1..2 (a non-number reads 0.5).
float MP_lightPosition(const MP_Params* params, int row, int column);

// The texels of slot first + (int)(typ x (count - 1) + 0.05) with its size,
// or null when the slot holds no 8-bit RGB texture (then one line naming the
// slot and its file, prefix + two-digit number + ".dat", goes to stderr).
const uint8_t* MP_lightTexture(const char* kernel, int first, int count, const char* filePrefix, float typ,
                               int* tw, int* th);
// The source written into the destination: the result of a missing texture.
int MP_lightNoTexture(const uint16_t* source, uint16_t* destination, int width, int height);

// Widens the texels into `copy` (tw x th x 3 samples, v x 256).
void MP_lightWiden(const uint8_t* texels, uint16_t* copy, int tw, int th);
// Turns the copy in place about its centre (rotation argument as
// MP_TwirlImage's angle); a failed turn leaves it unturned.
void MP_lightRotate(uint16_t* copy, int tw, int th, float angle);

// The rectangle of centre (cx, cy) and half sizes hw, hh, truncated, and its
// clamped form.
void MP_lightPlace(LightJob& job, float cx, float cy, float hw, float hh);

// Table job: MP_SplineLUT from the curve row (when set), MP_PowerLUT with
// `exponent`, and for the window formula MP_PowerLUT2 with `exponent2`.
void MP_lightTableJob(TaskFuncParams tp);
// (i / 65535)^e into MP_PowerLUT for the index range, e = job.exponent.
void MP_fillPowerLUT(TaskFuncParams tp);

// Draws rows cy0..cy1 of the light layer in T jobs (job j ends at
// min(H, cy0 + (int)(j x (cy1 - cy0) / T))), each running `drawJob`.
void MP_lightRunDraw(TaskFunc drawJob, LightJob& job, MP_Params* params);
// The draw job: samples the texture into the light layer.
void MP_lightDrawJob(TaskFuncParams tp);

// One blend pass of `job` (source, output, multiplier, method and opacity
// set by the caller): restores the geometry row from `savedRow`, prepares
// it and runs the masked job when the geometry is active or the operator's
// own method `choiceMethod` is above 0 or `choiceOpacity` below 1, else the
// plain job, in the passes and jobs of the frame without progress
// (`singlePass`: one pass of T jobs). MP_OUTOFMEMORY when the geometry
// tables cannot be had.
int MP_lightBlendPass(LightJob& job, MP_Params* params, const float* savedRow, int choiceMethod, float choiceOpacity,
                      bool singlePass = false);
