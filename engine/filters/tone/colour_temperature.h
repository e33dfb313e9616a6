#pragma once
// Colour temperature ("Farbtemperatur"): each channel bent by its own power
// curve, the exponents following one temperature slider, masked by a
// luminance curve.
//
// Rows: p[0][0] the temperature t (neutral at 0.353851852, 5777 K), spline
// row 1 the mask, blend row 2, geometry row 3. Below the neutral point the
// exponents cool (red and green darkened, blue brightened), above it they
// warm; each is then balanced against the other two and held to 0..4 (see
// MP_colourTemperatureExponents). Per channel, with k the mask at the
// luminance:
//   f = (1 - k) c + k c^e
// Black and white stay. Source and destination may be the same buffer.

#include "engine/core/params.h"

// The balanced red, green and blue exponents of temperature slider t. The
// neutral value compared as a double lies between two floats, so a slider
// value always falls into one branch: the default 0.353851852 as a float
// lies just above it and gives (1, 1, 1).
void MP_colourTemperatureExponents(float t, float exponents[3]);

int MP_calcPixelColorTemperature(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
