#pragma once
// Weighted colour channels ("gewogene Farbkanäle"): an automatic black
// point per channel. For red, green and blue in turn the channel's
// histogram gives the last level below which at most the share
// e = spread^1.5 x 0.25 + 0.0001 of the pixels lie (levels below the
// darkest pixel count as within the share); that level b becomes black and
// white stays white: out = trunc(clamp((v / 65535 - b) / (1 - b), 0, 1) x
// 65535).
//
// Rows: p[0][0], p[1][0], p[2][0] the spread of red, green and blue (0..1);
// blend row 3, geometry row 4.
//
// Two stages: the stretched channels go into a temporary image, which is
// then blended over the source (layer method, opacity or geometry) or
// copied into the destination. Source and destination may be the same
// buffer. MP_SUCCESS, or MP_OUTOFMEMORY with nothing written and no
// progress reported when the temporary image or the histogram cannot be
// had (or the geometry tables, after the half-way progress).

#include "engine/core/params.h"

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
