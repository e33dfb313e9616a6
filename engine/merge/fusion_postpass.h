#pragma once
// Operations that finish or explain a fused result (see fusion.h).

#include "engine/merge/fusion.h"

// Where exposures were pushed out by negative manual weights (a mask of the
// pushed-out amounts from the signed curve table, less the most any
// exposure was raised), fuses each pixel again as the fusion would without
// the manual weights had the pushed-out exposures shown the still scene
// there: a pushed-out pixel that follows `reference` (within a step of its
// levels and a twentieth) keeps its own light, a ghost takes the level the
// reference pixel tells of that exposure, channel by channel, through the
// rising mapping of the reference's levels onto the exposure's (measured by
// rank on about half a megapixel of samples, each as far as the exposure was
// not pushed out there); a ghost the reference cannot tell (a black or
// clipped reference channel where the exposure's is not) stays pushed out
// where the exposure was pushed out by a quarter of the full push or more,
// and keeps its own light in the soft edge beyond. Where an exposure shows a
// ghost, the pixel's weights are those of the still pixels round it (the
// ghost's light and detail drew them its way). A pixel the fusion made
// black stays black. The fusion's luminance bounds stay those of the
// real fusion.
// With `measured` (RGB48, width x height) it also writes the picture as
// measures of the picture as a whole should see it: the result, but where
// the correction fused a pixel again (a removed moving object's place) the
// fusion without the manual weights at that pixel, whose tone and grain the
// rest of the picture shares (pixel for pixel: a sample spread over its
// neighbours would count a lone darkest pixel, which sets the black point,
// many times over). Returns 0, or -1 (result
// unchanged, `measured` not written) when memory is missing, `reference`
// or `result` is null, or the size does not fit the context. Runs its bands
// on the task pool; one call at a time.
int MP_FusionLuminanceCorrection(SFusionContext *context, int width, int height, unsigned short *measured = nullptr);

// Per-pixel mean of `count` RGB48 images into `destination`; a count below 2
// uses the factor 1 (so 0 images give black). Null images add nothing. Runs
// its bands on the task pool; one call at a time.
void MP_FusionSum(unsigned short **images, unsigned short *destination, int width, int height, int count);

// Replaces rows [firstRow, endRow) of `result` by a false-colour map of the
// exposures' mean brightness (magenta for black through blue, cyan, green,
// yellow to red for white).
void MP_FusionLuminanceMapBand(SFusionContext *context, int firstRow, int endRow);

// Writes into `indexMap` which exposure dominates each pixel of the rows
// (largest weight plus twice the manual weight, ties to the lower slot): the
// first slot 65535, the last 0, or the reverse with invertFlag.
void MP_FusionIndexMapBand(SFusionContext *context, int firstRow, int endRow, int invertFlag);
