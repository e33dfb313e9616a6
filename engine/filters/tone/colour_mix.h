#pragma once
// Two mixing kernels.
//
// Unprocessed-image blend ("Originalbild einblenden"): the source argument
// is the unprocessed image O (the operator stack's input), the destination
// argument the current image D, which it reads and overwrites. Rows:
// p[0][0] the mix factor (c = 2 p - 1, -1..1), spline row 1 the mask over
// D's luminance, blend row 2, geometry row 3. Per channel, with k the mask:
//   f = (1 - k) D + k ((1 - c) D + c O)
// c = 1 gives the unprocessed colour, c = -1 pushes D away from it (2 D - O,
// clamped). With source and destination the same buffer the image stays.
//
// Colour mix ("Farbton hinzumischen"): rows p[0][0] the strength s, colour
// row 1 the mix colour C (p[1][2..4]; black becomes the neutral colour
// 0.57734996 per channel), blend row 2, geometry row 3. With the pixel's
// luminance l = lumr R + lumg G + lumb B:
//   f = (1 - s) X + l s / (lumr CR + lumg CG + lumb CB + 0.001) x C
// Source and destination may be the same buffer.

#include "engine/core/params.h"

int MP_calcPixelOriginalBlend(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorMix(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
