#pragma once
// "Alterung" (MP_calcPixelAging): an old photograph made of five kernels of
// the tone and colour filters run one after another on a private image,
// each with a record filled from the age, then blended over the picture:
// film grain, fainter colours, a toning colour in the shadows, lower
// contrast and a second, finer grain.
//
// Rows: 0 "Alter" (age A), 1 "Variation" (V, drives the grain patterns),
// 2 "Farbton" (toning colour in elements 2..4), 3 layer method and opacity,
// 4 geometry sets.
//
// Each step runs with layer method 0, opacity 100 % and no geometry in its
// own rows, and reports progress within its fifth of the caller's range.
// Source and destination may be the same buffer. Returns MP_SUCCESS,
// MP_ZEROPOINTER for a null picture or record, MP_OUTOFMEMORY (destination
// untouched) when the private image cannot be had, or the error of a step
// that fails (destination untouched).

struct MP_Params;

using MP_AgingStepKernel = int (*)(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The kernels of the five steps, in order: fractal grain, colour intensity,
// sepia, basic tools, fractal grain.
struct MP_AgingSteps {
  MP_AgingStepKernel step[5];
};
MP_AgingSteps MP_agingStepKernels();

// The aging run with the given step kernels (MP_calcPixelAging passes
// MP_agingStepKernels(); tests pass kernels that watch the steps).
int MP_runAging(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                const MP_AgingSteps& steps);

int MP_calcPixelAging(int width, int height, unsigned short* source, unsigned short* destination,
                      int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
