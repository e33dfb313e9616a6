#pragma once
// Hue and sky smoothing: an edge-aware weighted mean of the neighbourhood
// replaces the pixel, held back where the neighbourhood's luminance differs
// from the pixel's (the sharpness slider sets the exponent of that
// difference), and the whole effect is weighted by how close the direction of
// the neighbourhood's colour lies to a chosen colour.
//
// MP_calcPixelColorSmooth is the general tool (visible radius, white by
// default); MP_calcPixelSkySmooth the sky denoiser (hidden radius, sky blue).
// The two differ only in one rounding of the hue-weight index of the plain
// worker.
//
// Parameter rows: 0 radius slider, 1 sharpness (exponent
// (p * 0.999 + 0.001) * 2), 2 colour (red, green, blue in slots 2..4),
// 3 blend mode and opacity, 4 geometry sets.
//
// RGB48 in and out (6 bytes per pixel); the result goes to the engine scratch
// buffer first, so source and destination may be one buffer. MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer, the
// luminance plane or the geometry tables cannot be had.

#include "engine/core/params.h"

int MP_calcPixelColorSmooth(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSkySmooth(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Index of the hue-weight table for a colour-direction distance delta: the
// masked workers and ColorSmooth's plain one use trunc((1 - delta / 3) *
// 65535), SkySmooth's plain worker trunc((3 - delta) * 21845); held to
// 0..65535. The hue weight there is (index / 65535)^24, about (1 - delta /
// 3)^24.
int MP_hueSmoothIndex(float delta, bool skyIndex);
// Exponent of the luminance-difference term for the sharpness fraction
// (held to 0..1; a non-number counts as 0): (f * 0.999 + 0.001) * 2.
float MP_hueSmoothExponent(float sharpness);
