#pragma once
// Variance denoise, the kernel of the operator "Entrauschen (Varianz)": an
// edge-preserving smoothing over a superquadric window of up to radius 50.
// Each sample is weighted by a Gaussian of its distance and by
// 1 / (|dL| / 65535 + 0.05) of its luminance difference dL to the centre;
// the weighted mean is then mixed back towards the centre by the keep share
// k, the weighted mean of (|dL| / 65535)^e, so detail and edges survive while
// flat noise is averaged away.
//
// Rows: p[0][0] "Radius" (o = trunc(p x 50 x previewscalingfactor x
// unit_kernel_multiplier), 1..50), p[1][0] "Schärfe" (e = p x 0.999 +
// 0.001), row 2 the "Maskierung" curve over the pixel's luminance, row 3
// layer method (p[3][0]) and opacity in percent (p[3][1]), row 4 the
// geometry. The window rows dy = -o..o span lx[500 + dy] columns to each
// side (the caller fills lx for the radius, as the kernel executor does).
// At the picture's edges the window is cut off; in panorama mode the columns
// wrap around, the rows never.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS, MP_ZEROPOINTER for a missing buffer or
// record, or MP_OUTOFMEMORY with the destination untouched when the
// luminance plane, the scratch image or the panorama column table cannot be
// had. Source and destination may be the same image: the result is built in
// the scratch buffer and copied at the end.

#include "engine/core/params.h"

#define MP_MAX_DN_KERNELSIZE 50

// The window radius o of a record, 1..50.
int MP_calcVarianceRadius(const MP_Params* params);

int MP_calcPixelDeNoiseVariance(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
