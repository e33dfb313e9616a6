#pragma once
// Colour-cloud and banding denoise: a pixel's colour is replaced by the
// bilateral mean colour of its neighbourhood where the neighbourhood is flat
// and kept where it holds detail. Detail is the weighted mean absolute
// luminance deviation from the centre inside the same window; a power curve
// of it gives the share of the source colour the pixel keeps.
//
// MP_calcPixelColorClouds rescales the mixed colour to the pixel's own
// luminance (only the colour is smoothed); MP_calcPixelDeNoiseBanding uses
// the mixed colour as it is (smooths the steps of banded gradients).
//
// Parameter rows: 0 radius slider, 1 strength (ColorClouds: exponent
// k * 1.95 + 0.05, banding: k * 1.45 + 0.05), 2 mask curve over the centre
// luminance, 3 blend mode and opacity, 4 geometry sets.
//
// Both read and write RGB48 (6 bytes per pixel) whatever the byte counts say;
// the result goes to the engine scratch buffer first, so source and
// destination may be one buffer. MP_SUCCESS, or MP_OUTOFMEMORY with the
// destination untouched when the scratch buffer, the luminance plane or the
// geometry tables cannot be had.

#include "engine/core/params.h"

int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
