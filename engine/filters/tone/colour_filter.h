#pragma once
// Colour filter ("Farbfilter"): a coloured filter in front of the lens.
//
// Rows: p[0][0] the hue position on a six-colour wheel (hp = 6 p; red,
// yellow, green, cyan, blue, magenta, each channel 1 or 0.1), p[1][0] the
// intensity (d = 4 p), p[2][0] the decolouring (colour kept c = 1 - p),
// blend row 3, geometry row 4. Channel weights w = F d + (1 - d) / 2 from
// the wheel colour F (below 0 for d above 1). Per pixel on the raw channels:
//   o = min((R wR + G wG + B wB) / (wR + wG + wB), 65535)  (sum 1 when not above 0)
//   X' = X x o / max((R + G + B) x 0.33333, 0.001) x c + (1 - c) o, held to 0..65535
// The full worker computes the same on the 0..1 scale (the mean's floor
// 0.001 / 65535 there), so that at intensity 0 both keep every colour, the
// darkest included. Source and destination may be the same buffer.

#include "engine/core/params.h"

// The channel weights of hue position `hue` and intensity `intensity`
// (both slider values 0..1).
void MP_colourFilterWeights(float hue, float intensity, float weights[3]);

int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
