#pragma once
// Greyscale conversion ("Graustufenumwandlung") with six hue weights.
//
// Rows: p[0..5][0] the weights of red, yellow, green, cyan, blue and violet
// (w = 2 p, 1 at the default 0.5), blend row 6, geometry row 7. On the raw
// 16-bit channels in single precision, with S = (max - min) / max and the
// hue h in degrees, M the weight sum interpolated between the two weights
// around h (60 degrees apart, each times its distance to the other):
//   grey = (M S / 60 + (1 - S)) x (R + G + B) x 0.3333
// so a grey pixel becomes its channel mean and a saturated one its mean
// times the weight of its hue. Source and destination may be the same
// buffer. MP_SUCCESS for a picture (MP_OUTOFMEMORY only when geometry tables
// cannot be had).

#include "engine/core/params.h"

int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
