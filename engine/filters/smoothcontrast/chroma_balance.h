#pragma once
// Chroma balance, "Chrominanz ausgleichen": evens out strong colour casts
// pixel by pixel. In n iterations each channel loses a little in proportion
// to its square (most from the dominant one, more in dark pixels), and the
// pixel's luminance is put back after every step; a final per-channel curve
// (ln(1 + x))^P / (ln 2)^P, rescaled to keep the channel sum, spreads the
// channels again. Pixels darker than 1/15 are balanced less.
//
// Rows: 0 "Stärke" (sigma = p * 0.1), 1 "Iterationen" (n = trunc(p * 19 +
// 0.1) + 1), 2 mask curve over the luminance, combo 3, geometry 4;
// P = (sigma * 1.5 * n / 20 + 0.125) * 10. No neighbourhood: each output
// pixel depends only on the same source pixel, so source and destination may
// be one buffer. Black stays black and grey stays grey. Always MP_SUCCESS.

#include "engine/core/params.h"

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The curve exponent P for the record's strength and iteration sliders.
float MP_balanceChromaExponent(const MP_Params* params);
