#pragma once
// Gradation curves ("Gradationskurve" and its variants): the tonal range
// reshaped by a curve through six support points (spline row 0, blend row 1,
// geometry row 2). The curve runs through (-0.01, y1), (x2, y2) .. (x5, y5),
// (1.01, y6): the stored x1 and x6 are not used.
//
// - MP_calcPixelGradationLagrange: the curve of the luminance, applied as a
//   gain to all three channels; with the per-pixel luminance option the
//   weights come from a colour map of the source (without memory for it,
//   from the record). One pass of bands by pixel count, progress once at the
//   end. Never fails for want of memory of its own. Other engine stages call
//   it directly with a curve of their own.
// - MP_calcPixelLogGradationLagrange: as above with every support value
//   squared first (points drawn on a square-root scale); the record is left
//   as the caller filled it. The table lies in the engine scratch buffer and
//   a colour map is always allocated: without either, MP_OUTOFMEMORY and the
//   destination untouched. Passes of T x 64 rows, progress every 8th pass.
// - MP_calcPixelGradationHSLLagrange / MP_calcPixelGradationHSVLagrange: the
//   curve of the HSL lightness or the HSV value, hue and saturation kept.
//
// Source and destination may be the same buffer. A pixel whose luminance is
// below 1 turns black in the gain variants.

#include "engine/core/params.h"

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGradationHSLLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelGradationHSVLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
