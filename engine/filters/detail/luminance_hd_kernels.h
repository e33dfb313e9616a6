#pragma once
// Luminance non-local-means denoise and sharpening: the kernels of the
// operators "Entrauschen Luminance (HD)", "(HD iter)", "(UHD)", "(U2HD)" and
// "Schärfen Luminance (HD)", "(UHD)", "(U2HD)".
//
// Rows of every kernel but the iterated one: p[0][0] strength ("Schärfe" or
// "Stärke"), p[1][0] "Qualität", row 2 the "Maskierung" curve over the
// pixel's luminance, row 3 the layer method (p[3][0]) and opacity in percent
// (p[3][1]), row 4 the geometry. The iterated denoise adds "Iterationen" as
// row 2 (read by the post-processing run, which repeats the kernel; the
// kernel itself filters once) and moves the curve, layer and geometry rows
// to 3, 4 and 5.
//
// Each kernel: (width, height, source RGB48, destination RGB48, source and
// destination bytes per pixel (not read), record) -> MP_SUCCESS, or
// MP_OUTOFMEMORY with nothing written when the working memory cannot be had.
// Source and destination may be the same image.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseLumHD(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

int MP_calcPixelHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelU2HDLumSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
