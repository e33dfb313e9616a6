#pragma once
// Per-channel colour maps: each pixel's colour mapped by a fixed rule, no
// neighbourhood. Source and destination may be the same buffer; all return
// MP_SUCCESS for a picture (MP_OUTOFMEMORY only when geometry tables cannot
// be had).
//
// Negative ("Negativ"): 65535 - v. Blend row 0, geometry row 1.
// Sepia ("Sepia Tönung"): spline row 0 the mask over the luminance Y,
//   colour row 1 the tint (p[1][2..4]); tint factors t = colour - mean + 1;
//   f = (1 - w) c + w Y t. Blend row 2, geometry row 3. The fast worker
//   works in 14-bit fixed point; its luminance index is held to 65535 when
//   the luminance weights sum above 1.
// Channel gamma ("Farbkanal Gamma"): rows 0..2 sliders s, exponent
//   (1 - s) x 1.99 + 0.005 per channel. Blend row 3, geometry row 4.
// Channel sigmoid ("Farbkanal Sigmoid"): rows 0, 2, 4 the value, rows 1, 3,
//   5 the spread of red, green and blue; e = 1.5 - value, k = 3 spread + 1,
//   f(c) = (sig(k (2 c^e - 1)) - sig(-k)) / (sig(k) - sig(-k)), which keeps
//   0 and 1. Blend row 6, geometry row 7.
// Colour balance ("Farbbalance"): rows 0..2 "Cyan-Rot", "Magenta-Grün",
//   "Gelb-Blau"; channel gamma exponents, each lowered by half the others'
//   distance from 1 (see MP_colourBalanceExponents). Blend row 3, geometry
//   row 4.
// Channel mixing ("Farbkanäle mischen"): rows 0..2 a, b, d exchange red and
//   green by a, then red and blue by b, then green and blue by d (convex
//   mixes). Blend row 3, geometry row 4.

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// Table job shared with the colour temperature: entries [first, end) of
// MP_LUTFloat1..3 become (i / 65535)^e with the exponents in
// MP_KernelJob.scalar[0..2]; when MP_KernelJob.integer[0] is 1 also the
// integer tables of MP_LUTInt, trunc(that x 65535).
void MP_powerTablesJob(TaskFuncParams task);

// The colour balance exponents of the three sliders of `params`, each held
// to 0.005..4: with two sliders at their end the compensation would reach 0
// or below, and a power of 0 would turn black white.
void MP_colourBalanceExponents(const MP_Params* params, float exponents[3]);

int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination,
                         int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
