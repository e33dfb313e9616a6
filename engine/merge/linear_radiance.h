#pragma once
// The scene-linear radiance of a bracketed series, for the 32-bit result
// files saved from the merge view.
//
// Each exposure's RGB48 samples are taken back to linear light with the
// engine gamma ((v / 65535)^gamma), divided by the exposure's brightness
// factor relative to the reference exposure, and averaged over the
// exposures. A sample's weight is a hat over the brightest channel of its
// pixel (v <= 0.5: v, above: 1 - v, none from 0.97 up, where a channel is
// about to clip), times the exposure's merge weight where one is given, so
// that the deghosting and the painted weights of the merge carry over. A
// pixel that is clipped in every exposure takes the exposure with the
// smallest factor; one without any weight otherwise (black everywhere) the
// exposure with the largest. 1.0 is the white of the reference exposure:
// light brighter than that stays above 1.0.

#define MP_RADIANCE_MAX_IMAGES 19

struct SRadianceInput {
  int width;   // of every plane
  int height;
  int count;   // exposures 1..MP_RADIANCE_MAX_IMAGES
  const unsigned short *images[MP_RADIANCE_MAX_IMAGES];   // RGB48, top row first
  const unsigned short *weights[MP_RADIANCE_MAX_IMAGES];  // Grey16 merge weights; null: all equal
  float factors[MP_RADIANCE_MAX_IMAGES];  // linear brightness of exposure i against the reference (> 0)
  float gamma;                            // the engine gamma (> 0)
};

// The linear brightness of exposure `b` against exposure `a` (both RGB48 of
// width x height, top row first), measured on the green channel of every
// `step`-th pixel of every `step`-th row that is well exposed (0.1 .. 0.9
// before linearising) in both: the sum of b's linear values over the sum of
// a's. 0 when fewer than 64 pixels qualify or an argument is unusable.
float MP_RadianceExposureRatio(const unsigned short *a, const unsigned short *b, int width, int height, float gamma,
                               int step);

// Writes the radiance, linear, into the RGB float rows starting at
// `firstRow` (image row 0); image row y starts `rowStride` floats after
// row y - 1 (negative for a picture stored bottom up, as FreeImage's
// FIT_RGBF scan lines are). Runs over row bands on the worker pool; with the
// cancel flag up the rows are done on the calling thread (a save is no
// computation to cancel). Returns false, nothing written, for a null
// argument, an empty size, a count outside 1..MP_RADIANCE_MAX_IMAGES, a
// missing image or a factor or gamma that is not a positive number.
bool MP_MergeLinearRadiance(const SRadianceInput *input, float *firstRow, long long rowStride);
