#pragma once
// Red-eye correction ("Rote Augen"): where red clearly dominates green and
// blue, red is pulled towards their mean.
//
// Rows: p[0][0] the correction (ratio threshold theta = 5 (1 - p)), blend
// row 1, geometry row 2. With n = (G + B) / 2 and rho = R / n (n taken as
// 0.001 when not above 0): above theta, t = min((rho - theta) 0.75, 1) and
//   R' = (1 - t) R + t n
// green and blue stay. A pure red turns black. Source and destination may
// be the same buffer.

#include "engine/core/params.h"

int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
