#pragma once
// Measured colour corrections: per-channel and luminance curves made from
// the sliders and a measurement of the picture (or a picked colour), handed
// to the curve kernels of the tone and colour filters on an intermediate
// image, which is then blended into the destination (or copied).
//
// - MP_calcPixelBWcorrection, "Weißkorrektur": rows 0 "Weiß", 1..3 "Cyan",
//   "Magenta", "Gelb" of the white side, 4 "Schwarz", 5..7 of the black
//   side (0.5 neutral), layer row 8, geometry row 9. Up to four curve runs
//   (white colour, white level, black colour, black level), each only when
//   its correction is off neutral; their anchors follow the median
//   luminance.
// - MP_calcPixelToneCalibrate, "Farbwert kalibrieren": rows 0..3 "Rot",
//   "Grün", "Blau", "Luminanz" corrections, 4 "Glättung", 5 "Anzeige"
//   (draws the four curves into the picture), colour row 6 the picked
//   colour, layer row 7, geometry row 8. A channel curve bends around the
//   picked value of its channel; at exactly 0.5 the bend uses its full
//   height (1), next to it about half of it.
// - MP_calcPixelAutoRGBTransform, "RGB Transformation (autom.)": rows 0
//   "Helligkeit" (target median), 1 "Iterationen", layer row 2, geometry row
//   3. Measured black and white points per channel, then 5 to 11 runs of
//   the RGB transform whose gammas are bisected towards the target median.
//
// Source and destination may be one buffer. Sliders outside 0..1 are held to
// it (a non-number counts as 0). MP_SUCCESS, or MP_OUTOFMEMORY with nothing
// written when the intermediate image or a table block cannot be had; the
// chained kernels' results are not looked at.

#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "engine/filters/tone/recipes.h"

int MP_calcPixelBWcorrection(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelToneCalibrate(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);
int MP_calcPixelAutoRGBTransform(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Median luminance of the white correction as a bin of 16384: every third
// pixel of every third row, weights trunc(w x 16383), the bin index held to
// the last bin; 8192 when no bin reaches half the samples.
int MP_bwCorrectionMedianBin(int width, int height, const uint16_t* source, const MP_Params& params);
// The curve runs of the white correction for that median bin, in order.
std::vector<MP_RecipeStep> MP_bwCorrectionSteps(const MP_Params& caller, int medianBin);

// The colour and luminance curve runs of the tone calibration.
std::vector<MP_RecipeStep> MP_toneCalibrateSteps(const MP_Params& caller);

// Runs of the automatic RGB transform for "Iterationen" v: 5 + trunc(6 v).
int MP_autoRGBTransformRuns(float v);
// Black and white points per channel (fractions): the first level whose
// running count reaches trunc(width x 0.0025 x height), and the first that
// reaches trunc(width x 0.99999 x height). False without the histograms.
bool MP_autoRGBTransformPoints(int width, int height, const uint16_t* source, float black[3], float white[3]);
