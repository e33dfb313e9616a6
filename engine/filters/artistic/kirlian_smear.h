#pragma once
// Kirlian smear ("Kirlian Weichzeichnung") and liquify ("Verflüssigen"):
// every pixel becomes the mean source colour along a short path that starts
// at the pixel and is steered by the gradient field of the glow family.
//
// - MP_calcPixelSoftKirlian: the path starts at rest and is bent only by the
//   field: sx += (gx code - 32767) * s / 65535, sy likewise with gy.
// - MP_calcPixelFluidKirlian: the horizontal increment is doubled and the
//   vertical one rises by 0.15 pixel per step, so the picture runs upward
//   like a liquid; the geometry weight also fades the result toward the
//   source (a pixel of weight 0 keeps its source samples exactly).
//
// Rows (both): 0 "Glättung" (field blur radius rb), 1 "Länge" (path points
// nL = max(1, (int)(sqrt(psf) * p * 100)), scaled by the geometry weight,
// at least 1), 2 "Kohäsion" (steering s = (p - 0.5) * 2), 3 blend method
// and opacity, 4 geometry sets. A path stops at the picture's edge; its
// mean covers the points inside, at least the start pixel.
//
// Working memory: the field (6 W H bytes), the mean picture (12 W H), the
// scratch buffer (4 W H, the luminance plane) and for liquify transposed
// copies of the source and the field (6 W H each) that let the mostly
// vertical paths run through consecutive memory. The source is only read;
// the final pass writes each destination pixel after reading the same
// source pixel, so source and destination may be one buffer. MP_SUCCESS,
// MP_ZEROPOINTER, or MP_OUTOFMEMORY with the destination untouched.

#include "engine/core/params.h"

int MP_calcPixelSoftKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
