#pragma once
// Operations on a whole Grey16 mask of the selective painter (0 no effect,
// 65535 full effect): the coloured overlay rendering, softening, the soft
// erosion and dilation, the gamma curve, the 3 x 3 median and the boolean
// paste of one mask into another.
//
// The caller owns every mask; the functions work in place and never allocate
// or free one. The erosion, dilation, median and softening take their second
// plane (width x height x 2 bytes) from the engine scratch buffer; after an odd
// number of passes it is copied back, so the result always stands in the
// caller's mask.
//
// Result codes: a null buffer gives MP_ZEROPOINTER, then a width or height of
// 0 or less MP_NORESOLUTION, then a missing scratch buffer MP_OUTOFMEMORY; the
// mask is unchanged in each case. Softening checks the size before the
// pointer.
//
// Every entry holds the engine run lock: the job values, the palette and the
// scratch buffer are engine-wide, and the batch thread may be computing.

// Renders the mask pixels x0 <= x < x1, y0 <= y < y1 (clamped to the mask)
// 1:1 into the ARGB32 output (row length outputWidth) starting at its top
// left: output pixel (x - x0, y - y0) becomes palette entry mask >> 8. The
// palette: base(i) = trunc(powf(i / 255, exponent) * 255) with the exponent
// clamped to 0.001..1e9 (a non-number counts as 1); with alpha mode on alpha
// and the colours follow base(i), with it off the picture is an opaque grey;
// each colour is then tinted by (colour * tint) >> 8. The rectangle is also
// cut to the output's size. Nothing happens for a null buffer or a size of 0
// or less.
void MP_UI_RenderMaskImage(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1, int outputWidth,
                           int outputHeight, const unsigned short *mask, unsigned int *output, int alphaMode,
                           float exponent, int tintRed, int tintGreen, int tintBlue);

// Box blur in place; with L the longer side: level 0 radius max(6, L / 210)
// in 2 passes, level 1 max(18, L / 70) in 3, level 2 max(36, L / 35) in 3.
// Another level changes nothing (MP_SUCCESS). The blur's temporary plane
// comes from the scratch buffer; without it the result is MP_OUTOFMEMORY
// and the mask is unchanged.
int MP_UI_SoftenMask(int level, int width, int height, unsigned short *mask);

// n passes of the soft erosion / dilation: each pixel moves towards the
// weighted mean of its darker / brighter 3 x 3 neighbours (weight 16 for the
// four edge neighbours, 8 for the corners, 1 for the centre), edges repeated.
// n <= 0 changes nothing.
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short *mask);
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short *mask);

// Gamma curve in place. e <= 1: powf(v / 65535, e) * 65535; e > 1: 0 stays
// 0, any other value becomes powf(max(v - 64, 0) / 65535, e) * 65535 but at
// least 1, so a painted pixel stays painted. A non-number exponent changes
// nothing.
int MP_MT_CalcSPGrey16Gamma(float exponent, int width, int height, unsigned short *mask);

// n passes of the exact 3 x 3 median (edges repeated).
int MP_MT_CalcGrey16Median(int passes, int width, int height, unsigned short *plane);

// destination := source (mode 0), max (1), min (2), |destination - source|
// (3); another mode leaves the destination and returns MP_SUCCESS. Source
// and destination may be the same mask.
int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short *source,
                                   unsigned short *destination);

