#pragma once
// Masked blend and pixel fetch.
//
// The masked blend is the mask display ("Maske anzeigen") of the mask
// variants of the HD luminance denoise, HD artefact denoise, HD luminance
// sharpening and local contrast kernels, their last row pass: it pulls every
// pixel of the finished result towards the grey of the mask plane, weighted
// by the kernel's masking curve at the pixel's luminance, with a strength in
// 14-bit fixed point (0x4000 = 1.0), and respects the geometry sets of the
// kernel.
//
// The pixel fetchers read one pixel of a 16-bit or 8-bit RGB image at float
// coordinates, clamped to the picture or wrapped around it; an empty picture
// (no image, no width or height) reads black.

#include <cstdint>

#include "engine/core/taskpool.h"
#include "engine/framework/layer_blend.h"

struct MP_Params;

// What the masked-blend bands share; filled by the kernel before the pass and
// read-only while it runs. The record (geometry row and geometry_needed) is
// handed to each band in TaskFuncParams::params, the context in ::context.
struct MP_MaskedBlendContext {
  uint16_t* destination;      // RGB48, read and rewritten in place
  const uint16_t* luminance;  // Grey16 luminance plane: indexes the curve
  const uint16_t* mask;       // Grey16 mask plane: the grey the pixel is pulled to
  const float* curve;         // 65,536 floats, the masking curve (held to 0..1)
  int strength;               // 14-bit fixed point; the kernels run the pass only for > 2
  int width;
  int height;
  int geometryRow;
};

// Row worker over rows firstRow .. endRow-1 of the destination. Per pixel
// with geometry opacity g > 0 (1 without sets; a pixel with g <= 0 stays
// exactly as it is): q = (trunc(curve[luminance] x 16383) x mask) >> 14,
// every channel d becomes n = (s q + (16384 - s) d) >> 14 and is stored as
// trunc(((1 - g) d r + g n r) x 65535), r = 1/65535 in single precision.
void MP_MaskedBlendRows(TaskFuncParams tp);

// Runs the row worker over the whole picture with the thread rule and waits.
void MP_MT_MaskedBlend(MP_MaskedBlendContext* context, MP_Params* params);

// The raw 16-bit samples of the pixel (trunc(x), trunc(y)), each coordinate
// first raised to 0 when negative (or not a number) and lowered to width-1
// (height-1).
void MP_getPixel16Clamped(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                          int* b);
// The same for three 8-bit samples per pixel; each output is the sample
// shifted left by 8 (0..65280).
void MP_getPixel8Clamped(float x, float y, int width, int height, const uint8_t* image, int* r, int* g,
                         int* b);
// The pixel at (trunc(x), trunc(y)) with each coordinate wrapped into
// 0..width-1 (0..height-1), each sample times 1/65535. A coordinate that is
// not a finite number reads pixel 0 of its axis.
MP_Color3 MP_getPixel16Wrapped(float x, float y, int width, int height, const uint16_t* image);
