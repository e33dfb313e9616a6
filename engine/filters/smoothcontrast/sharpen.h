#pragma once
// Sharpening at the scale of one pixel: each pixel's luminance is stretched
// against the darkest and brightest luminance of its 3 x 3 neighbourhood
// (rows and columns beyond the picture repeated; columns wrap in panorama
// mode).
//
// - MP_calcPixelSharpen, "Schärfen": p[0][0] strength s (0..1), row 1 the
//   "Maskierung" curve over luminance, combo row 2, geometry row 3. With A
//   the centre's luminance, N and M the neighbourhood's extremes,
//   q = min(1, (M - N) x 20/65535), lo = N >> 1, hi = (M >> 1) + 32768:
//   F = (1 - s) + s ((1 - q) + q (A - lo) / ((hi - lo) A / 65535)); F = 1 for
//   a flat neighbourhood and for a black centre.
// - MP_calcPixelSubSharpen (no operator): p[0][0] strength c, p[1][0]
//   neighbourhood weight J (0: the centre's own luminance, 1: the extremes),
//   geometry row 2; works in 16-bit units and at c = 0 leaves every value
//   exactly as it is.
//
// Both keep their luminance plane in the engine scratch buffer (width x
// height x 2 bytes) and write the destination directly; source and
// destination may be one buffer. MP_SUCCESS, or MP_OUTOFMEMORY with nothing
// written when the scratch buffer cannot be had.

#include "engine/core/params.h"

// Contrast gate factor: 20/65535 in single precision.
#define MP_SHARPEN_GATE 0.00030518044f

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Sharpening factor F of MP_calcPixelSharpen for centre luminance A,
// neighbourhood extremes N and M and strength s.
float MP_sharpenFactor(int A, int N, int M, float s);
