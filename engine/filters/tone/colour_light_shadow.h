#pragma once
// Light and shadow colouring ("Licht/Schatten färben"): moves the channel
// proportions of bright and of dark pixels towards those of a logarithmic
// power curve, keeping each pixel's channel sum; the effect grows with the
// pixel's distance from mid-grey.
//
// Rows: p[0][0] "Lichter färben" (highlight exponent X), p[1][0]
// "Schatten färben" (shadow exponent Y), see MP_colourLightShadowExponent;
// blend row 2, geometry row 3. Curves T[i] = log2(1 + i / 65535)^E. Per
// pixel with the integer luminance Li (14-bit weights of lumr, lumg, lumb):
// below 32767 t = (0.5 - Li / 65535) x 2 and the shadow curve, else
// t = (Li / 65535 - 0.5) x 2 and the highlight curve; k = (r + g + b) /
// (T[R] + T[G] + T[B]) (1 when that sum is 0); f = (1 - t) c + t k T[C].
// Not the identity at the defaults (exponent 1.3). Source and destination
// may be the same buffer. MP_SUCCESS (MP_OUTOFMEMORY only when the geometry
// tables cannot be had).

#include "engine/core/params.h"

// The exponent of a slider value v: u = 0.99 v + 0.01, then u / 4 below 0.5
// and u - 0.375 from 0.5, times 10 (0 -> 0.025, 0.5 -> 1.3, 1 -> 6.25).
float MP_colourLightShadowExponent(float v);

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
