#pragma once
// Camera-shake reduction per colour channel, the kernel of the operator
// "Verwacklungen reduzieren (Farbe)": for every channel and every level of
// the level plan (radius-1 levels included) it estimates a blur kernel from
// the channel and its detail map and multiplies that channel by the
// deconvolution factor (deblur_core.h); at the end the result is blended
// into an unchanged copy of the source by the layer method, opacity and
// geometry.
//
// Rows: the shared rows of deblur_core.h (0 "Verwacklung" .. 6
// "Rauschreduktion", 7 layer method and opacity, 8 geometry).
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS; MP_ZEROPOINTER for a null picture or record;
// MP_OUTOFMEMORY with the destination untouched when the scratch buffer
// (10 bytes per pixel), the kernel workspace or the geometry tables cannot
// be had. Source and destination may be the same image and give the same
// picture. A picture with a side under 4 pixels comes back unchanged.

#include "engine/core/params.h"

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Jobs of the factor passes and the final blend: threads x 1 below
// 2,000,000 pixels, x 2 below 5,000,000, x 4 from there on.
int MP_kernelRGBSharpenJobs(int threads, int width, int height);
