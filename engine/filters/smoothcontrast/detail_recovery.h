#pragma once
// Detail recovery, "Details restaurieren": brings detail back into a
// picture that earlier operators have smoothed. The DESTINATION is an input:
// it holds the working picture to repair; the source is the picture as it
// entered the operator stack. Where the working picture shows luminance
// structure (weighted mean |o - L| over its luminance plane, times 4,
// clamped, times the strength S) each channel moves towards the value that
// carries the entering picture's luminance, by that structure times its own
// value; the mask curve limits the effect by luminance.
//
// Rows: 0 hidden radius (r = trunc(p * 50 * preview factor * unit
// multiplier) lowered to a multiple of 4, at least 1; always step 4), 1
// strength S, 2 mask curve, combo 3, geometry 4; the record's half widths
// lx must be filled for the radius. The result goes to the scratch buffer
// and is copied into the destination at the end. Strength 0, equal pictures
// or a window without samples leave the working picture exactly as it is.
// MP_SUCCESS, or MP_OUTOFMEMORY with the working picture untouched.

#include "engine/core/params.h"

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Radius and loop step of the detail recovery for the record.
void MP_deNoiseRecoverRadius(const MP_Params* params, int* radius, int* step);
