#pragma once
// Palette and spectrum saturation: each pixel's saturation changes by how
// close its hue lies to eight reference colours, each with a weight slider.
//
// Rows: p[0..7][0] the weights (w = 2 p - 1, 0 at the default 0.5), blend
// row 8, geometry row 9. With n the pixel's colour (plus 0.001 per channel)
// scaled to unit length and s_k = 1 - 0.3333 x (L1 distance of n to
// reference k, also of unit length), the weighted sum I = sum s_k^n_k w_k
// raises the saturation: s' = s + sqrt(s) I, held to 0.001..1.
//
// Palette ("Farbpalette"): in HSV. The spectrum kernels (reached by name):
// in HSL with their own references, where I also darkens the mid-tones:
// l' = l - I (1 - (2 |l - 0.5|)^4) / 2, held to 0.001..1.
// A grey pixel has no hue: it keeps saturation 0 and stays grey.
// Source and destination may be the same buffer.

#include "engine/core/params.h"

int MP_calcPixelColorPalette(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelExtendedColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
