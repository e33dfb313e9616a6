#pragma once
// Floyd-Steinberg dither: requantises each channel to L levels per unit,
// L = (1 - f^0.001) x 65503 + 32 ("Intensität" f, row 0, held to 0..1), and
// spreads the quantisation error (in 1/512 steps) to the unvisited
// neighbours with the weights 7 (right), 3 (lower left), 5 (below) and
// 1 (lower right), each share scaled by the receiver's own 16-bit value.
//
// Runs on the calling thread alone, in place on the destination (the source
// argument is not read; the picture is RGB48). The working copy lives in the
// engine scratch buffer; without it MP_OUTOFMEMORY and nothing is written.
// Combo row 1 (the masked path from an opacity of 0.999 down), geometry row 2;
// pixels the geometry leaves out keep their value and spread nothing.
// Progress at every 512th row.

#include "engine/core/params.h"

// Levels per unit for the "Intensität" fraction.
float MP_ditherLevels(float intensity);

int MP_calcPixelDitherFS(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
