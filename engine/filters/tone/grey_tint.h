#pragma once
// Grey tint ("graue Tinte"): bleaches the image towards white, more in the
// brightness ranges its luminance curve weighs higher.
//
// Rows: p[0][0] the bleaching c, spline row 1 the mask over the luminance,
// blend row 2, geometry row 3. Per channel, with m the mask:
//   f = x (1 - c m) + c m
// The fast worker looks the mask up at a 14-bit fixed-point luminance, held
// to the table when the weights sum above 1. White stays white. Source and
// destination may be the same buffer.

#include "engine/core/params.h"

int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
