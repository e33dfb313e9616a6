#pragma once
// Average denoise: two 3 x 3 kernels that pull each pixel towards the mean
// of its block and hold back where the block's luminance differs from the
// pixel's own.
//
// - MP_calcPixelDeNoiseAverage, the operator "Entrauschen": rows p[0][0]
//   "Schärfe" s, row 1 the "Maskierung" curve over the pixel's luminance,
//   row 2 layer method (p[2][0]) and opacity in percent (p[2][1]), row 3
//   the geometry. Each of the eight neighbours counts as an edge by
//   (|L - Y| / 65535)^(s + 0.005); the block mean is taken where the edges
//   are weak.
// - MP_calcPixelSubDeNoiseAverage, the step between the repeated tone
//   mappings of the processing run: p[0][0] strength w, p[1][0] protection
//   mix v, row 2 the geometry. The pixel becomes
//   c + w v (1 - D) (mean - c), D the centre's distance from a mix of its own
//   and the neighbourhood's luminance; v above 1 (repeated runs pass up to
//   20 / 14) reaches beyond the mean, and the result is held to 0..65535.
//
// Both: (width, height, source RGB48, destination RGB48, source bytes per
// pixel (not read), destination bytes per pixel (6), record) -> MP_SUCCESS,
// or MP_OUTOFMEMORY with the destination untouched when the temporary image
// (the engine scratch buffer) cannot be had. The workers write the
// temporary image, copied out at the end, so source and destination may be
// the same image. Columns wrap in panorama mode.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
