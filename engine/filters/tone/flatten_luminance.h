#pragma once
// Luminance flattening, "Helligkeit ebnen": evens out flat areas whose
// brightness lies near a base colour. A prepared version of the picture
// (colour intensity lowered by the strength, detail softened by the
// smoothing, MP_calcPixelColorIntensity then MP_calcPixelSoftDetail) is
// brightened or darkened by a power and mixed back into the source only
// where the source is locally flat (7 x 7 activity, blurred) and its mean
// level lies within a band around the base colour's luminance
// (MP_fillLuminanceBandLUT).
//
// Rows: 0 "Stärke" s, 1 "Glättung" g, 2 "Helligkeit" b (power
// (1 - b) 1.9 + 0.05, 1 at the middle), colour row 3 "Basisfarbe" (red,
// green, blue in slots 2..4), layer row 4, geometry row 5. The two chained
// kernels report in one half of the progress span each.
//
// Source and destination may be one buffer. Sliders outside 0..1 are held to
// it (a non-number counts as 0). MP_SUCCESS, or MP_OUTOFMEMORY with nothing
// written when the prepared image or one of its two planes cannot be had.
// At strength 0 the source comes back unchanged.

#include "engine/core/params.h"

int MP_calcPixelFlattenLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
