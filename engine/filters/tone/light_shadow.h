#pragma once
// Light and shadow ("Licht/Schatten anpassen"): clips highlights and
// shadows at two luminance thresholds, then bends bright tones with a power
// curve weighted by L^2 and dark tones with one weighted by (1 - L) / 2,
// L the pixel's luminance before clipping.
//
// Rows: p[0][0] "Lichter abschneiden" (white cut W = 0.5 + 0.5 p),
// p[1][0] "Schatten abschneiden" (black cut K = 0.5 p), p[2][0] "Lichter
// anpassen" (A = (1 - p) x 1.9 + 0.05, highlight curve x^(A^2)), p[3][0]
// "Schatten anpassen" (S = (1 - p) x 1.9 + 0.05, shadow curve
// (0.999 x + 0.001)^S); blend row 4, geometry row 5. Per channel:
//   clip: L > W scales the pixel by W / L; L < K makes it black;
//   x' = L^2 Th[x] + (1 - L^2) x;  y = s Ts[x'] + (1 - s) x', s = (1 - L) / 2.
// With the per-pixel luminance option on (MP_UI_GetLuminanceAutoPerPixel
// above 0) the weights of L come from the colour map of the source
// (MP_TMcalcColmap, size 0.25; three weights per pixel, 32767 standing
// for 1) instead of lumr, lumg, lumb.
//
// Source and destination may be the same buffer.

#include "engine/core/params.h"

// MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when the
// colour map (option on) or the geometry tables cannot be had.
int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The same adjustment without the clip (rows 0 and 1 not read), in one pass
// of row jobs, for callers that hold their own working buffers: `work1`
// must be non-null (it is not used), `work2` must hold width x height x 3
// samples and receives the colour map when the option is on. MP_SUCCESS;
// MP_ZEROPOINTER with the destination untouched when a work buffer is
// null; MP_OUTOFMEMORY when the geometry tables cannot be had.
int MP_calcPixelLightShadowNoClip(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params,
                                  unsigned short* work1, unsigned short* work2);
