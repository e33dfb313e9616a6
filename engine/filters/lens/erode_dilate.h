#pragma once
// Erosion and dilation: each pixel is pulled towards the weighted mean colour
// of those pixels of its 3 x 3 neighbourhood (itself included) whose
// luminance-plane value lies below (erosion) or above (dilation) its own
// truncated luminance, as strongly as the mask curve of row 2 says at that
// luminance. The step repeats N + 1 times, N = trunc(f x 10) for the "Radius"
// fraction f (row 0): iteration k counts with the weight
// MP_erosionIterationWeight(f, k), so the last one only by the fractional
// part of f x 10. "Schärfe" (row 1) sets the neighbour weights
// exp(-(dx^2 + dy^2) x q), q = (s x 0.98 x 2 + 1) x 0.5.
//
// Combo row 3, geometry row 4 (pixels the geometry leaves out keep their
// 16-bit source value). Progress base + step x (k + 1) / (N + 1) after every
// iteration. MP_OUTOFMEMORY (nothing written, nothing reported) when a
// working buffer cannot be had. Source and destination may be one buffer.

#include "engine/core/params.h"

// Whole iterations N for the "Radius" fraction (held to 0..1).
int MP_erosionIterations(float radius);
// Mix weight e_k of iteration k: 1 when f x 10 - k > 1, else that held to 0..1.
float MP_erosionIterationWeight(float radius, int k);

int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
