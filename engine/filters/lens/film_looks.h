#pragma once
// Film looks that work on every pixel by itself.
//
// - MP_calcPixelBleachBypass: an S-shaped contrast curve through (0, 0),
//   (0.2, g1), (0.4, g2), (0.6, 1 - g2), (0.8, 1 - g1), (1, 1) with
//   g1 = 0.2^(f + 1), g2 = 0.4^(f + 1) ("Stärke" f, row 0) applied to the
//   luminance as a gain on all channels, part of the colour removed
//   ("Entfärbung" D, row 1), mixed with the source by the mask curve of row 2
//   over the luminance. Combo row 3, geometry row 4; progress after every
//   fourth main pass.
// - MP_calcPixelSinCity / MP_calcPixelInvSinCity: pixels whose hue direction
//   is close to the key colour (row 1, columns 2..4) keep their colour (Sin
//   City) or turn into the grey tone of the gradation curve of row 0 (the
//   inverse look); the others the opposite. Combo row 2, geometry row 3;
//   progress after every eighth main pass.
//
// Slider fractions and key colours are held to 0..1 (a non-number counts as
// 0). Source and destination may be one buffer. Pixels that the geometry
// leaves out keep their 16-bit source value.

#include "engine/core/params.h"

// The y values of the bleach contrast curve at (0.2, 0.4): g1 and g2.
void MP_bleachContrastPoints(float strength, float* g1, float* g2);

int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSinCity(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelInvSinCity(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
