#pragma once
// Brightness, contrast and gamma ("Helligkeit Kontrast Gamma"), each weighed
// per pixel by a luminance mask curve.
//
// Rows: p[0][0] brightness (B = (p - 0.5) x 2, -1..1), p[1][0] contrast
// (K = 2 p, 1 in the middle), p[2][0] gamma (see MP_basicToolsGamma),
// spline row 3 the mask over the luminance, blend row 4, geometry row 5.
// Per channel c with mask m at the pixel's luminance:
//   t = clamp(((m B + c - 0.5) K + 0.5) m + (1 - m) c, 0, 1)
//   f = t^gamma m + (1 - m) c
// Source and destination may be the same buffer (the looks and the RAW
// development run it in place with a record of their own). Always
// MP_SUCCESS for a picture (MP_OUTOFMEMORY only when geometry tables cannot
// be had).

#include "engine/core/params.h"

// The gamma exponent of slider position s: g0 = (1 - s) x 1.99 + 0.005,
// squared when at least 1 (the darkening half reaches about 3.98, the
// brightening half 0.005).
float MP_basicToolsGamma(float slider);

int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
