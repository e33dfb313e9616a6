#pragma once
// Curve-driven automatic tone filters: a six-point tone curve through
// x = 0, 0.2 .. 1 from (0, 0) to (1, 1), made from the sliders or from a
// histogram of the luminance, applied by the gradation kernel
// (MP_calcPixelGradationLagrange: one gain per pixel for R, G and B alike).
//
// - MP_calcPixelDynamicLuminance, "Dynamische Helligkeit": rows 0
//   "Intensität" I, 1 "Kompression" g, layer row 2, geometry row 3. The
//   curve of MP_dynamicLuminanceCurve, then the weighted automatic black and
//   white point with spread 0 (MP_calcPixelWeighedBW), then the layer blend
//   with the source. The caller's record is only touched by the geometry
//   preparation of row 3.
// - MP_calcPixelDoubleDynamicLuminance: the same with the curve applied
//   twice (an internal step of other filters; no operator).
// - MP_calcPixelHistogramEqualize, "Histogramm Abgleich": row 0 "Stärke" S,
//   layer row 1, geometry row 2. The curve moves the points at 0.4 and 0.6
//   70 % and those at 0.2 and 0.8 35 % of the way (times S) towards the
//   curve that equalises a 16384-bin luminance histogram of every 7th pixel
//   of every 7th row; the curve is left in row 0 of the caller's record,
//   which then goes to the gradation kernel as it is.
//
// Source and destination may be one buffer. Sliders outside 0..1 are held to
// it (a non-number counts as 0). MP_SUCCESS, or MP_OUTOFMEMORY with nothing
// written when the intermediate image of a blend cannot be had; the results
// of the chained kernels are not looked at.

#include "engine/core/params.h"

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* source, unsigned short* destination,
                                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// y at x = 0.2, 0.4, 0.6 and 0.8 of the dynamic curve for intensity I and
// compression g: with l = 2 (I - 0.5) and k = 2 |I - 0.5| g,
// y = x + c k + a l, c = 0.16, 0.08, -0.08, -0.16 and a = 0.16, 0.21, 0.19,
// 0.14 for l >= 0, 0.15, 0.24, 0.26, 0.19 below (not clamped).
void MP_dynamicLuminanceCurve(float intensity, float compression, float y[4]);
