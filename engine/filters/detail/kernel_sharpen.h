#pragma once
// Camera-shake reduction on the luminance, the kernel of the operator
// "Verwacklungen reduzieren": for a falling sequence of kernel radii it
// estimates a blur kernel from the picture's luminance and its detail map
// and multiplies each pixel's three channels by the deconvolution factor
// (deblur_core.h); at the end the result is blended into an unchanged copy
// of the source by the layer method, opacity and geometry.
//
// Rows: the shared rows of deblur_core.h (0 "Verwacklung" .. 6
// "Rauschreduktion", 7 layer method and opacity, 8 geometry).
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (handed
// to the colour map), record) -> MP_SUCCESS; MP_ZEROPOINTER for a null
// picture or record; MP_OUTOFMEMORY with the destination untouched when the
// scratch buffer (10 bytes per pixel), the kernel workspace or the geometry
// tables cannot be had. Source and destination may be the same image: after
// the first copy every level works on the destination, so both give the same
// picture. A picture with a side under 4 pixels comes back unchanged.

#include "engine/core/params.h"

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
