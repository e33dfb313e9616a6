#pragma once
// Hue shift ("Farbtöne anpassen") and hue exposure ("Farbtöne belichten"):
// six hue bands (red, yellow, green, cyan, blue, violet, 60 degrees wide
// about 0, 60, ... 300), each turned by its own angle or brightened and
// darkened by its own amount in proportion to saturation. The hue is taken
// on the squared channels. A band's weight falls from 1 at its centre to 0
// at 30 degrees off; a hue on a border belongs to the band above it.
//
// Rows: p[0..5][0] the six bands (turn f x 360 - 180 degrees, or amount
// 2f - 1), combo row 6, geometry row 7. Achromatic pixels (all channels
// equal) have no hue and are left as they are; black stays black; at the
// default sliders (0.5) both kernels leave every pixel unchanged up to the
// square-root table of the hue shift. Source and destination may be the
// same buffer. Always MP_SUCCESS (MP_ZEROPOINTER for a null picture or
// record).

#include "engine/core/params.h"

// Band index 0..5 (red .. violet) of a hue h in degrees (0..360) and the
// distance d from the band's centre (0..30).
int MP_hueBand(float h, float* distance);

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
