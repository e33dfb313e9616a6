#pragma once
// Automatic local white balance ("automatischer lokaler Weißabgleich"): the
// colour cast of every pixel's surroundings is estimated by a bilateral mean
// (a Gaussian in distance, never below exp(-1), times 1 / (|dL| / 65535 +
// 0.001) of the luminance difference), squared and normalised to its largest
// channel n, and the pixel is pulled away from it: each channel is
// multiplied by (K - n_c)^2 b + (1 - b) with K = 1 + 0.33333 (nR + nG + nB).
//
// Rows: p[0][0] radius (r0 = trunc(p x 500 x previewscalingfactor x
// unit_kernel_multiplier), at most 500; loop step s = loopstep + r0 /
// cpu_loopstep_mulitplier, a multiplier below 1 counting as 1; r = r0 lowered
// to a multiple of s, at least 1), p[1][0] strength (b = p x 0.45), blend row
// 2, geometry row 3. Row dy of the window spans the half width lx[500 + dy]
// of the record; rows and columns are sampled on the step grid; in panorama
// mode columns wrap and the top rows start at row 0.
//
// The result is built in the engine scratch buffer beside a heap luminance
// plane and copied to the destination, so source and destination may be the
// same buffer. Without them: MP_OUTOFMEMORY, destination untouched. A pixel
// without any sample inside the picture (a picture narrower or lower than
// the step) keeps its colour.

#include "engine/core/params.h"

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
