#pragma once
// Exposure fusion into a 32-bit floating-point RGB image, for the 32-bit
// output formats and the batch window.
//
// The caller zeroes an SFusionContext (engine/merge/fusion.h), fills width,
// height, the exposures' images, weight maps and manual weight maps, the
// master exposure as `reference` (or null), `contrast`, and `outputBitmap`: a
// FreeImage FIT_RGBF bitmap of exactly width x height (rows stored bottom-up:
// image row y is scan line height - 1 - y). The signed curve table
// (MP_calcSignedCurveTable) must be filled and stay unchanged during the call.

#include "engine/merge/fusion.h"

// Fuses rows [firstRow, endRow) into the output bitmap: per-pixel weights from
// the weight and manual maps, one of three methods by the engine's curve
// smoothing s (weighted mean for s <= 0 or a single exposure, curve-weighted
// mean for s == 1, spline method otherwise), the pull of regions painted for
// removal towards the master's brightness (the removal mask is built and
// blurred over the whole image whatever the row range), a sigmoid per channel
// by the contrast, and a stretch of the rows' channel means to 0..1 raised to
// the engine gamma. Progress under progressKey: y / H * 0.4 while fusing,
// 0.25, y / H * 0.4 + 0.4 while stretching, 0.8.
//
// Never writes NaN or infinity: a pixel whose curve weights add up to about 0
// takes the weighted mean, and rows whose means are all equal are stretched
// by a factor of 1. Without an output bitmap of the right type and size, or
// when the working memory cannot be had, nothing is written and nothing is
// reported.
void MP_FuseExposures(SFusionContext *context, int firstRow, int endRow, int progressKey);

// The sigmoid constants of a contrast: k1 = |contrast - 0.5| * 1.4 + 0.1,
// k2 = 1.732 - 1.722 * contrast; v' = 1 / (1 + k2 * exp(-(10 v - 5) * k1)).
void MP_FusionSigmoidConstants(float contrast, float *k1, float *k2);

// Spline samples S of the spline method for n exposures at curve smoothing s:
// min(trunc((n + 2) * s), 1056); the fusion uses the samples 0..S.
int MP_FusionSplineSamples(int exposures, float smoothing);
