#pragma once
// Lens-style kernels that work with a pixel's distance from a chosen centre
// (offsets x / width - cx and y / height - cy, scaled by the aspect blend a
// between the shorter side, a = 0, and each side, a = 1).
//
// - MP_calcPixelVignette: darkens (or brightens) towards the borders with
//   the falloff (z / sqrt(d^2 + z^2))^(3 (1 + 5 s)^2), k = 3.9 (f - 0.5),
//   z = 2 - |k|, strength t = sqrt(|2k|); a non-grey tint colours the border.
//   Rows: 0 strength, 1 hardness, 2 aspect, 3 centre, 4 tint, combo 5,
//   geometry 6. The plain path raises 16-bit zeros to 1.
// - MP_calcPixelCenterLight: each channel to the power e, linear in the
//   distance d inside d < 0.5 (1 - (1 - 2d) ac), a cube outside
//   ((1 + ab min(2d - 1, 1))^3). Rows: 0 centre, 1 borders, 2 aspect,
//   3 centre position, combo 4, geometry 5.
//
// Fractions are held to 0..1. Source and destination may be one buffer.
// Pixels that the geometry leaves out keep their 16-bit source value.

#include "engine/core/params.h"

// Exponent of CenterLight at distance d for the amounts ac and ab.
float MP_centerLightExponent(float d, float ac, float ab);

int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
