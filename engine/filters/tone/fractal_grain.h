#pragma once
// Fractal grain ("Fraktales_Korn", with HSV and HSL variants reached by
// name): random noise laid out on a series of grids from coarse to the full
// picture, summed into one grain plane that is enlarged bilinearly from each
// grid to the next, so that coarse clumps carry finer grain; the plane is
// then added to each channel, to the HSV value or to the HSL lightness and
// weighted by a luminance mask curve.
//
// Rows: p[0][0] "ISO" (amplitude), p[1][0] "Zufall" (random variant),
// p[2][0] "Iterationen" (levels), spline row 3 the mask, blend row 4,
// geometry row 5. A grain plane value of 32639 means no grain.
// Each of the eight noise bands has its own random stream and rows, so the
// grain is the same for every thread count; the kernel leaves the generator
// and streams 0..7 in their seeded states. Source and destination may be the
// same buffer. Result MP_SUCCESS, or MP_OUTOFMEMORY when a plane cannot be
// had (nothing written). A picture under 16 pixels either way gets no grain.

#include "engine/core/params.h"

// The run values of a record: base amplitude A0 = min(32767, trunc(iso^0.75
// x 32766 + 1)), reseeds Z = trunc(random x 1000), last level B =
// trunc(iterations x 50) and the level amplitude A = trunc(A0 / (sqrt(B) +
// 1)); the sliders are held to 0..1.
struct MP_FractalGrainRun {
  int baseAmplitude;
  int reseeds;
  int levels;
  int amplitude;
};
MP_FractalGrainRun MP_fractalGrainRun(const MP_Params* params);

// The grid of level d (counting down to 0, the full picture): width / (d +
// 1) x height / (d + 1). A level is laid out only when this grid and the
// next one (width / d x height / d) are at least 16 either way.
bool MP_fractalGrainLevelUsed(int width, int height, int d);

int MP_calcPixelFractalGrain(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSVGrain(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelFractalHSLGrain(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
