#pragma once
// The edge and detail enhancers: for every pixel a signed detail value from
// the luminance of its neighbourhood (a bilateral mean in which nearby taps
// and taps of similar luminance count most) scales the pixel's colour.
//
// - MP_calcPixelEnhance, operator "Kantenverstärker": the detail value is the
//   weighted mean of signed square roots of the luminance differences. Rows:
//   p[0][0] "Radius", p[1][0] "Makrodetail", p[2][0] "Mikrodetail", row 3
//   the "Maskierung" curve over the pixel's luminance, row 4 layer method and
//   opacity in percent, row 5 the geometry.
// - MP_calcPixelColorEnhance, operator "Farbton Kantenverstärker": the same
//   boost with the power 1 - 0.5 "Makrodetail" instead of the square root,
//   only for pixels whose hue lies close to the colour of row 3 ("Farbton",
//   red, green, blue in p[3][2..4]). Rows 0..2 as above, row 4 layer, row 5
//   geometry.
// - MP_calcPixelArtworkEnhance, operator "künstlerischer Kantenverstärker":
//   first a bilateral local mean luminance, then the detail value against
//   that mean, as a purely multiplicative boost. p[0][0] "Radius", p[1][0]
//   "Detail", row 2 layer, row 3 geometry.
//
// The radius is ks = trunc(p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier), sampled with the loop step of the record and
// lowered to a multiple of it (at least 1). The window rows dy span lx[500 +
// dy] columns to each side: the caller fills lx and lx_max for a radius of
// at least ks (the kernel executor does; a direct caller uses
// MP_calcKernelWidths). Columns wrap in panorama mode, rows never.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS, MP_ZEROPOINTER for a missing buffer or
// record, or MP_OUTOFMEMORY with the destination untouched when the scratch
// buffer cannot hold the luminance plane. Source and destination may be the
// same image: a pixel's own colour is read before its result is written and
// the neighbours only through the luminance plane.
//
// The kernels share the engine's effect tables with the average denoise: one
// kernel at a time.

#include "engine/core/params.h"

#define MP_MAX_EH_KERNELSIZE 500
#define MP_TM_MIKRO_MUL 5.0f
#define MP_TM_MAKRO_MUL 1.3f

int MP_calcPixelEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
