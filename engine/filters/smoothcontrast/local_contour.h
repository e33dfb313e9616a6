#pragma once
// Local contour and colour contrast: both compare each pixel with the
// bilateral mean of its neighbourhood (range weight 1 / (|dL| / 65535 +
// 0.01) on the luminance plane, times the spatial weight).
//
// - MP_calcPixelLocalContour "Local Contour": gain a = |l0 - m| * 20 k with
//   l0 the centre luminance, m the mean luminance and k = (p[1][0] - 0.5) * 3;
//   every channel u becomes a u^2 + u (held to 0..1). Flat areas stay as
//   they are; a negative strength darkens. The luminance plane lies in the
//   scratch buffer and the destination is written directly (each source
//   pixel is read before the same pixel is written, so in place is safe).
// - MP_calcPixelColorContrast "Color Contrast": per channel a target from the
//   mean colour, the centre luminance and k z^(1 + 4z) of the channel's
//   distance z from the mean (k = (p[1][0] - 0.25) * 8), times the channel's
//   ratio to the luminance. The result goes to the scratch buffer first.
//
// Rows of both: 0 radius slider, 1 "Stärke", 2 mask curve, combo 3,
// geometry 4; the record's half widths lx must be filled for the radius. A
// pixel whose window holds no sample (radius 1 at quality step 3 or 4)
// keeps its colour. MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when a working buffer cannot be had.

#include "engine/core/params.h"

int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
