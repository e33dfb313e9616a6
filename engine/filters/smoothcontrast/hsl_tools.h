#pragma once
// Hue, saturation and value tools: "Farbton Sättigung Belichtung" (a global
// hue turn and saturation and value offsets weighted by a mask curve over
// the luminance), its twin on the painters' red-yellow-blue wheel, and
// "Farbton korrigieren" (the same changes only near a reference colour,
// with a tolerance, no mask curve).
//
// Rows of HSL and RYBHSL: p[0][0] hue (-180..180 degrees), p[1][0]
// saturation, p[2][0] value (offsets 2f - 1), spline row 3 the mask, combo
// row 4, geometry row 5. Rows of AdjustHSL: hue, saturation, value,
// p[3][0] tolerance (0.55..0.95), colour row 4 the reference, combo row 5,
// geometry row 6. Pixels without hue (all channels equal) keep saturation 0
// and their hue is not turned: greys stay grey. Source and destination may
// be the same buffer. Always MP_SUCCESS (MP_ZEROPOINTER for a null picture
// or record).

#include "engine/core/params.h"

int MP_calcPixelHSL(int width, int height, unsigned short* source, unsigned short* destination,
                    int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelRYBHSL(int width, int height, unsigned short* source, unsigned short* destination,
                       int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
