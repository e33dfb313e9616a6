#pragma once
// Black and white point kernels: the tonal range between a black point and a
// white point is stretched to the full 16-bit range through a level table
// (one entry per 16-bit value).
//
// - MP_calcPixelbwpoint: points from lummin / lummax of the record (callers
//   set them, usually to the picture's luminance range); no blend row, no
//   geometry; table on the heap.
// - MP_calcPixelbwpointHalf: the same points, each channel becomes the
//   rounded-down mean of its stretched and its own value; called directly.
// - MP_calcPixelmanualbwpoint: points from the sliders p[0] (black,
//   x 0.499) and p[1] (white, x 0.499 + 0.501), written back into lummin /
//   lummax; blend row 2, geometry row 3; reports its whole progress share
//   once at the end.
// - MP_calcPixelautomaticbwpoint: points from lummin / lummax; blend row 0,
//   geometry row 1.
// - MP_calcPixelManualRGBpoint: one table per channel from the slider pairs
//   (0, 1), (2, 3), (4, 5); blend row 6, geometry row 7; leaves the blue
//   pair's points in lummin / lummax.
//
// With lummax <= lummin the table is the identity (the RGB kernel instead
// keeps a factor of 1 above its black point). All but MP_calcPixelbwpoint
// keep their table at the start of the engine scratch buffer. Source and
// destination may be the same buffer. A table that cannot be had gives
// MP_OUTOFMEMORY with the destination untouched.

#include <cstdint>

#include "engine/core/params.h"

// Fills entries [first, end) of a level table for the points (black,
// white): trunc(clamp((i / 65535 - black) / (white - black), 0, 1) x 65535);
// for white <= black the identity, or with `unitFactorWhenEmpty` the factor 1
// instead of 1 / (white - black).
void MP_fillLevelTable(uint16_t* table, int first, int end, float black, float white, bool unitFactorWhenEmpty);

int MP_calcPixelbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelbwpointHalf(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelmanualbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelManualRGBpoint(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
