#pragma once
// Pieces shared by the operator mask kernels (mask_kernels.h): the common
// rows and the start of every kernel.

#include <cmath>

#include "engine/core/params.h"

// The two mask planes of the engine, or null when a kernel may not run.
struct MP_MaskPlanes {
  unsigned short *operatorMask;
  unsigned short *work;
};

// Refuses null arguments and missing planes or planes made for a smaller
// picture (both planes null then), and
// hands a separate destination the source picture, so that the kernel only
// has to change it for the mask display.
MP_MaskPlanes MP_startMaskKernel(int width, int height, const unsigned short *source, unsigned short *destination,
                                 const MP_Params *params);

// A row value held to 0..1 (a non-number gives 0).
inline float MP_maskRowUnit(const MP_Params *params, int row) {
  const float v = params->p[row][0];
  return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// "Maske invertieren": 1 when trunc(value + 0.4) is not 0.
inline int MP_maskInvertFlag(const MP_Params *params, int row) { return MP_maskRowUnit(params, row) + 0.4f >= 1.0f; }

// "Maske anzeigen": trunc(value x 16384).
inline int MP_maskShowStrength(const MP_Params *params, int row) {
  return static_cast<int>(MP_maskRowUnit(params, row) * 16384.0f);
}

// "Luminanz addieren": sign(f - 0.5) ((f - 0.5) 2)^2.
inline float MP_maskAmount(const MP_Params *params, int row) {
  const float d = (MP_maskRowUnit(params, row) - 0.5f) * 2.0f;
  return d < 0.0f ? -d * d : d * d;
}

// "Maske glätten": row x 50 x previewscalingfactor pixels.
inline float MP_maskBlurRadius(const MP_Params *params, int row, float pixels) {
  return MP_maskRowUnit(params, row) * pixels * params->previewscalingfactor;
}
