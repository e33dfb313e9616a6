#pragma once
// Channel gradation curves ("Farbkanal Gradation" and its logarithmic
// variant): one six-point curve per channel (spline rows 0 red, 1 green,
// 2 blue; blend row 3, geometry row 4), each turned into a gain table as in
// the gradation curves. All three tables are read at the pixel's luminance
// (the record's weights, never the per-pixel option), so each curve says how
// strongly its channel is scaled in each tonal zone.
//
// The logarithmic variant squares every support value first (in its own
// copy; the record stays as the caller filled it). The tables lie in the
// engine scratch buffer: without it, MP_OUTOFMEMORY and the destination
// untouched. Source and destination may be the same buffer; the looks call
// MP_calcPixelColorGradation directly with curves of their own.

#include "engine/core/params.h"

int MP_calcPixelColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLogColorGradation(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
