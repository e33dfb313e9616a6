#pragma once
// Median denoise, the kernel of the operator "Entrauschen (Median)": the
// exact median of each colour channel's 3 x 3 window, mixed with the source
// by the strength and by the "Maskierung" curve over the pixel's luminance.
// It removes isolated outliers and leaves straight edges where they are.
//
// Rows: p[0][0] "Schärfe" (strength, linear), row 1 the "Maskierung" curve,
// row 2 layer method (p[2][0]) and opacity in percent (p[2][1]), row 3 the
// geometry. The window is 3 x 3 at every preview scale; columns wrap in
// panorama mode, rows never do.
//
// (width, height, source RGB48, destination RGB48, source bytes per pixel
// (not read), destination bytes per pixel (6), record) -> MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched when the output image (the
// engine scratch buffer) or the panorama column table cannot be had. The
// workers write the scratch buffer, which is copied out at the end, so
// source and destination may be the same image.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
