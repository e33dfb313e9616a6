#pragma once
// "Solarize" (MP_calcPixelColorSolarize): darkroom solarisation in colour.
// The brightness of each pixel is folded by a triangle wave of its luminance
// (t = luminance x k, folded into 0..1), so bright areas turn dark again,
// while the ratios of its channels, and so hue and saturation, stay: the
// largest channel of the result equals the wave.
//
// Rows: 0 "Stärke" (k = p * 5 + 0.999), 1 layer method and opacity,
// 2 geometry sets.
//
// Written straight into the destination; every pixel depends only on itself,
// so source and destination may be the same buffer. The slider is held to
// 0..1. Returns MP_SUCCESS, MP_ZEROPOINTER for a null picture or record, or
// MP_OUTOFMEMORY (destination untouched) when the geometry tables cannot be
// had.

struct MP_Params;

int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
