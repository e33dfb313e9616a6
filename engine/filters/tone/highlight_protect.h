#pragma once
// Highlight protection (reached by its kernel name only): bright pixels
// take the channel proportions of a logarithmic curve, rescaled to the
// input's channel sum, mixed in by the cube of the pixel's luminance.
//
// Rows: p[0][0] strength (n = trunc(9 p + 1) repetitions, held to 1..10),
// p[1][0] protection pw, p[2][0] curve q; blend row 3, geometry row 4.
// Curve T[i] = ln(1 + i / 65535)^e / ln(2)^e with g = sqrt((20 - n) / 20)
// x 0.45 q + 0.25 and e = 2.5 g below 0.5, (g - 0.375) x 10 above. Per
// pixel with Y = lumr R + lumg G + lumb B (0..1): Y <= 0 or Y >= 1 keeps
// the pixel; else a = pw Y^3, w = sum((1 - c) / S1 x c) with S1 = sum(1 - c),
// k = w a / Y + 1 - a, L = sum c / sum T[c] (1 when that sum is 0) and
// f = (1 - Y^3) k c + Y^3 min(1, T[c] L).
//
// The pass is repeated n times from the source into the destination:
// callers pass one buffer, so each repetition works on the previous result
// (with separate buffers every repetition gives the same result). No
// progress. MP_SUCCESS (MP_OUTOFMEMORY only when the geometry tables
// cannot be had).

#include "engine/core/params.h"

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
