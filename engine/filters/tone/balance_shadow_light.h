#pragma once
// Shadow and highlight normalisation: the darkest and the brightest few
// samples of the picture (a histogram of the channel means of every q-th
// pixel in both directions, q = 1, 2, 3 or 4 for a smaller side of at most
// 500, 1000, 1500 or more pixels) give a dark and a bright mean colour, and
// every channel is stretched so that the dark colour moves towards black
// and the bright one towards white:
//   out = clamp((x - lo) / (hi - lo), 0, 1),
//   lo = min(1, cS) x dark level, hi = min(1, cL) x bright level + 1 - min(1, cL),
// with hi = lo + 0.001 where they meet or cross. A strength c is twice its
// slider (0..2); strength 1 marks 0.25 % of the samples on each side, 2
// marks 0.5 %. Without a dark sample the dark colour is black, without a
// bright one white.
//
// Source and destination may be the same buffer. MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when the histogram or the
// geometry tables cannot be had.

#include "engine/core/params.h"

// "Normalisieren": rows p[0][0] "Schatten" (cS) and p[1][0] "Lichter" (cL);
// blend row 2, geometry row 3. The levels are bent per channel: dark level
// 1 - (1 - m)^(1 - D) with D the largest dark mean (held to 0.001..0.999),
// bright level M^P with P the smallest bright mean (likewise held).
int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// "Normalisieren (RGB)": rows 0..5 the shadow and the highlight strength of
// red, green and blue in turn; the means are the levels as they are. The
// samples are marked with the largest shadow and the largest highlight
// strength. Blend row 6, geometry row 7.
int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The levels MP_calcPixelBalanceShadowLight stretches the picture with, for
// the strengths cS = `shadow` and cL = `light` (twice the sliders): channel
// c maps low[c] to black and high[c] (above low[c]) to white. False for an
// unusable argument or without memory for the histogram.
bool MP_balanceShadowLightLevels(int width, int height, const unsigned short* source, float shadow, float light,
                                 float low[3], float high[3]);

// The sample step for a picture's smaller side.
int MP_balanceSampleStep(int width, int height);
