#pragma once
// Weighted automatic black and white point: measures where the darkest and
// the brightest samples lie in the joint histogram of R, G and B and
// stretches the range between them to the full 16-bit range.
//
// - MP_calcPixelWeighedBW, the operator "gewogener Schwarz/Weißpunkt":
//   every sample through the level table of the measured points
//   (MP_calcPixelbwpoint).
// - MP_calcPixelHalfWeighedBW: the same measurement, every sample moved
//   half way towards its mapped value (MP_calcPixelbwpointHalf).
//
// Rows: p[0][0] "Spreizung" s (0..1): the black point clips the fraction
// m = 0.25 s^2 + 0.00005 of all samples, the white point a quarter of that;
// row 1 layer method (p[1][0]) and opacity in percent (p[1][1]); row 2 the
// geometry. The points are left in the record's lummin and lummax
// (fractions of full scale).
//
// (width, height, source RGB48, destination RGB48, bytes per pixel (not
// read: the workers step three samples per pixel), record) -> MP_SUCCESS,
// or MP_OUTOFMEMORY with the destination untouched when the histogram block,
// the level table or the filtered copy (made only for a blend) cannot be
// had. Source and destination may be the same image.

#include "engine/core/params.h"

int MP_calcPixelWeighedBW(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelHalfWeighedBW(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// The same, the points measured on `measured` (RGB48 of the same size; null:
// the source) and every pixel of the source mapped: a picture whose part was
// made otherwise (the place of a removed moving object) is measured as the
// picture would be without that part's making.
int MP_calcPixelWeighedBWMeasuredOn(int width, int height, unsigned short* source, unsigned short* destination,
                                    MP_Params* params, const unsigned short* measured);
int MP_calcPixelHalfWeighedBWMeasuredOn(int width, int height, unsigned short* source, unsigned short* destination,
                                        MP_Params* params, const unsigned short* measured);
