#pragma once
// Per-pixel tonal corrections of the lens and tone family.
//
// - MP_calcPixelpercentbwpoint: measures the luminance histogram of the
//   picture (on the calling thread, on the heap), finds the shadow, midtone
//   and highlight percentiles S, M, H (bin x 2^-16) for the shares
//   qs = f0^4 x 0.33, qm = (1 - f1) x 0.33 + 0.335, qh = f2^0.25 x 0.33 + 0.67
//   and maps each pixel's luminance by parabola pieces (S -> 0, M -> 0.5,
//   H -> 1), scaling its colour by new / (old + 0.001). Combo row 3,
//   geometry row 4; one pass of T jobs, no progress.
// - MP_calcPixelWhitebalance: gains (m - c)^2 per channel with
//   m = mean of the picked colour (row 0, columns 2..4) + 1, so a grey pick
//   leaves the picture unchanged. Combo row 1, geometry row 2; progress after
//   every eighth main pass.
//
// Slider fractions and picked colours are held to 0..1 (a non-number counts
// as 0). Source and destination may be one buffer. Pixels that the geometry
// leaves out keep their 16-bit source value.

#include <cstdint>

#include "engine/core/params.h"

// Shares of the three sliders (held to 0..1): shadow, midtone, highlight.
void MP_percentileShares(const MP_Params* params, float* qs, float* qm, float* qh);

// Target luminance of the percentile curve for luminance l.
float MP_percentileTarget(float l, float S, float M, float H);

// Gains of the white balance for a picked colour; `plainMean` forms the mean
// with x 0.33333 as the plain worker does.
void MP_whiteBalanceGains(float cr, float cg, float cb, bool plainMean, float gains[3]);

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
