#pragma once
// Chromatic aberration suppression ("chromatische Aberrationen korrigieren"):
// no lens model; around every pixel the colour difference to its neighbours
// is measured with a bilateral weight (distance and luminance similarity),
// and the pixel is pulled towards its own luminance (grey) in proportion to
// that difference, so colour fringes along edges lose their colour while
// areas of even colour stay.
//
// Rows: p[0][0] radius (r = max(1, trunc(p[0][0] x 30 x previewscalingfactor
// x unit_kernel_multiplier))), p[1][0] strength (Q = 20 x p[1][0]), blend
// row 2, geometry row 3. The window of row offset ky (-r..r) spans the half
// width lx[500 + ky] of the record (filled by the executor for the kernel's
// radius); in panorama mode columns wrap around the picture.
//
// The luminance plane and the working image live in the engine scratch
// buffer (width x height x 8 bytes); without it the kernel returns
// MP_OUTOFMEMORY and leaves the destination untouched. Source and destination
// may be the same buffer.

#include "engine/core/params.h"

// The window radius the kernel uses for a record (at least 1, at most 500).
int MP_chromaticAberrationRadius(const MP_Params* params);

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
