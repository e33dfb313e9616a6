#pragma once
// Chained recipe filters: each runs a fixed list of other kernels on an
// intermediate image, with parameters derived from its sliders, and blends
// the intermediate image into the destination at the end (or copies it).
//
// - MP_calcPixelReduceFog, "Nebel reduzieren": row 0 "Stärke" s, layer row
//   1, geometry row 2. Weighted black and white point (spread 0.25 s, blended
//   at 100 sqrt(s) %), light and shadow with the highlights darkened by s,
//   local contrast at strength 0.5 s + 0.25 over the mid-tones (skipped below
//   s = 0.001).
// - MP_calcPixelPolfilter, "Polfilter": rows 0 "Details" d, 1 "Lichter" h,
//   2 "Farbe" f, layer row 3, geometry row 4. Local contrast, soft contrast,
//   light and shadow, colour of light and shadow, a darkening curve
//   (factor 1 - 0.4 h) and the automatic black and white point of the
//   intermediate's measured luminance range.
// - MP_calcPixelPastell, "Pastellfarben": rows 0 "Stärke" a, 1 "Detailtiefe"
//   t, 2 "Detailgröße" z, layer row 3, geometry row 4. Value raised to
//   1 - 0.9 a and saturation lowered (MP_MT_PastelHSV), then soft contrast.
//
// Every step works on a copy of the caller's record in which the step's own
// rows are written over what the step before left, its combo row set to
// method 0 at 100 % and its geometry row cleared. Source and destination may
// be one buffer. Sliders outside 0..1 are held to it (a non-number counts as
// 0). MP_SUCCESS, or MP_OUTOFMEMORY with nothing written when the
// intermediate image cannot be had or the closing black and white point of
// the polariser cannot get its table.

#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"

int MP_calcPixelReduceFog(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPolfilter(int width, int height, unsigned short* source, unsigned short* destination,
                          int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelPastell(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// One chained step: the kernel and the record it is run with. The first
// step reads the source and writes the intermediate image, the others work
// on the intermediate image in place.
struct MP_RecipeStep {
  const char* name;
  MP_KernelFunc run;
  MP_Params params;
  float progressAfter = 0.0f;  // share of the progress span reached after the step (0: the recipe's own schedule)
};

// The chained steps of fog reduction and of the polariser for the caller's
// record, in order (the polariser's closing black and white point, which
// needs the measured range, is not among them; the pastel look chains one
// soft-contrast step after its own pass).
std::vector<MP_RecipeStep> MP_reduceFogSteps(const MP_Params& caller);
std::vector<MP_RecipeStep> MP_polfilterSteps(const MP_Params& caller);
std::vector<MP_RecipeStep> MP_pastellSteps(const MP_Params& caller);
