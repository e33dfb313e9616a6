#pragma once
// Operations that finish or explain a fused result (see fusion.h).

#include "engine/merge/fusion.h"

// Pulls the brightness of `result` toward `reference` where exposures were
// pushed out by negative manual weights: a mask from the signed curve table,
// blurred by a tenth of the picture (and at least as strong as the pushed-out
// amount itself at the pixel), blends each pixel toward the reference
// pixel's channel sum times the gain the fusion without the manual weights
// holds over the reference around it at that brightness (measured on about
// half a megapixel of samples of that fusion, where it shows the same scene
// as the reference), so that a pushed-out area takes the tone the merge
// gives its surroundings, however much of the picture the weights touched;
// a pixel whose reference pixel is black keeps the light it has, as no gain
// tells a light of it.
// With `measured` (RGB48, width x height) it also writes the picture as
// measures of the picture as a whole should see it: the result, but where
// the pull is at least half its full strength (a removed moving object's
// place) the nearest sample of the fusion without the manual weights, whose
// tone and grain the rest of the picture shares. Returns 0, or -1 (result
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
