#pragma once
// RGB transform ("RGB Transformation"): levels per channel, a black point,
// a gamma and a white point each for red, green and blue.
//
// Rows: per channel c (red 0..2, green 3..5, blue 6..8) the black slider
// sb, the gamma slider sg and the white slider sw, each 0..1:
//   W = sw x 0.999 + 0.001, K = min(sb x 0.999, W - 0.001),
//   gamma = 1 + 0.99 sign(h) |h|^1.5 with h = (1 - sg) x 2 - 1;
//   out = trunc(clamp((x - 0.975 K) / (W - 0.975 K), 0, 1)^gamma x 65535)
// for x = v / 65535. Blend row 9, geometry row 10.
//
// Two stages: the levels go into a temporary image of the picture's size,
// which a blend then lays over the source; without layer method, opacity
// or geometry the levels go straight into the destination (the temporary
// image is taken all the same). Source and destination may be the same
// buffer. MP_SUCCESS, or MP_OUTOFMEMORY with the destination untouched when
// the temporary image or the geometry tables cannot be had (progress is
// then reported complete all the same).

#include "engine/core/params.h"

int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
