#pragma once
// Colour intensity ("Farbleuchtkraft"), vibrance ("Farbdynamik") and smart
// vibrance ("Farbdynamik (Smart)"): a logarithmic power curve per channel,
// rescaled to the pixel's own channel sum, masked by a luminance curve.
//
// Rows: p[0][0] the slider q, spline row 1 the mask over the luminance,
// blend row 2, geometry row 3. Curve exponent e = 2.5 q below q = 0.5, else
// 10 (q - 0.375) (1.25 at 0.5). Each channel enters as c = v / 65535 x
// 0.999 + 0.001 (no channel is 0; black becomes 65); with the mask k at the
// luminance and t = log2(1 + c)^e per channel:
//   f = (1 - k) c + k min(t (cR + cG + cB) / (tR + tG + tB), 1)
// The vibrance kernels mix f into c by a weight W that is small for
// saturated and orange pixels (see colour_intensity.cpp); smart vibrance
// further multiplies W by 1 - S above q = 0.5 and by S below.
// Source and destination may be the same buffer (other filter families run
// them in place with records of their own).

#include "engine/core/params.h"

// The curve exponent of slider value q.
float MP_colourIntensityExponent(float q);

int MP_calcPixelColorIntensity(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short* source, unsigned short* destination,
                                   int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
