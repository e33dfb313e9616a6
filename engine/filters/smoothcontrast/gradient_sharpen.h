#pragma once
// Gradient sharpening and softening: a strong local-contrast picture (the
// local contrast kernel at +300 % or -100 %) is blended into the source
// through a mask made from the local luminance gradient.
//
// - MP_calcPixelGradientHDSharpen "Schärfen HD Gradient": the contrast is
//   blended in where the gradient is high (contours sharpened, flat areas
//   left alone); mask exponent 4 ((1 - p[1][0]) 0.75)^2 + 0.001 on G.
// - MP_calcPixelGradientSoften "Entrauschen (soften)": the softened picture
//   is blended in where the gradient is low; exponent 4 (p[1][0] 0.75)^2 +
//   0.001 on 1 - G.
//
// Rows: 0 radius (r = trunc(p * 50 * preview factor * unit multiplier), at
// least 1; the record's half widths lx must suit it), 1 "Konturen", 2
// strength s, 3 "Qualität" (not read), 4 mask curve of the inner run, combo
// 5, geometry 6. The destination is written directly after everything else
// is computed, so source and destination may be one buffer. The caller's
// record and progress triple come back as they were, but for the geometry
// results. Strength 0 returns the source exactly. MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when a working buffer
// cannot be had or the inner run fails.

#include "engine/core/params.h"

int MP_calcPixelGradientHDSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
