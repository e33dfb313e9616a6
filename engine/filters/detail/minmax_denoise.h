#pragma once
// Min-max denoise, the kernel of the operator "Entrauschen (Min-Max)": each
// pixel's colour is scaled by one factor towards the mean luminance of its
// 3 x 3 neighbourhood, fully where the neighbourhood's luminance range is
// small and not at all across strong edges, so flat areas are evened out
// while edges stay sharp and a pixel's colour ratios never change.
//
// Rows: p[0][0] "Schärfe" (strength), row 1 the "Maskierung" curve over the
// pixel's luminance, row 2 layer method (p[2][0]) and opacity in percent
// (p[2][1]), row 3 the geometry. The window is 3 x 3 at every preview scale;
// columns wrap in panorama mode.
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read), record) -> MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when the luminance plane cannot be had. Source and destination
// may be the same image: the workers read the neighbourhood from the plane
// and of the source only the pixel they write.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
