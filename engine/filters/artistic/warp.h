#pragma once
// Warp light streaks ("Warp"): every pixel becomes the average of samples
// taken along the line from it towards a centre point, with more samples the
// farther it lies from the centre (a zoom burst); a glow term brightens the
// streaks and a luminance mask curve limits the effect to chosen tones.
//
// Rows: 0 "Länge" (ray length 1 + p * 500), 1 "Leuchten" (glow 0..1),
// 2 "Zentrum" (centre x, y as fractions of the picture), 3 "Maskierung"
// (mask curve over the pixel's luminance), 4 layer method and opacity,
// 5 geometry sets.
//
// The rows are written into the engine scratch buffer (width x height x 6
// bytes) and copied into the destination at the end, because the samples read
// the source far from the pixel being written; source and destination may be
// the same buffer. Returns MP_SUCCESS, or MP_OUTOFMEMORY (destination
// untouched) when the scratch buffer cannot be had.

struct MP_Params;

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
