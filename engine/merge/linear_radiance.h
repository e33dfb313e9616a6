#pragma once
// The scene-linear radiance of a bracketed series, for the 32-bit result
// files saved from the merge view.
//
// Each exposure's RGB48 samples are taken back to linear light (the sRGB
// curve for camera pictures, or (v / 65535)^gamma), divided by the
// exposure's brightness factor relative to the reference exposure, and
// averaged over the exposures. A sample's weight is a hat over the brightest
// channel of its pixel (v <= 0.5: v, above: 1 - v, none from 0.97 up, where
// a channel is about to clip), times the exposure's merge weight where one
// is given, so that the deghosting and the painted weights of the merge
// carry over. Near black (brightest channel below 0.03) a sample counts
// only where no exposure saw the pixel better: there a step of an 8-bit
// value is a tenth of the light or more, and in the sRGB toe a shadow would
// take its level from a few grains of noise. A pixel that is clipped in
// every exposure takes the exposure with the smallest factor; one without
// any weight otherwise (black everywhere) the exposure with the largest.
// 1.0 is the white of the reference exposure: light brighter than that stays
// above 1.0.

#define MP_RADIANCE_MAX_IMAGES 19

// How the samples encode light.
#define MP_RADIANCE_GAMMA 0  // (v / 65535)^gamma
#define MP_RADIANCE_SRGB 1   // the sRGB curve (linear toe below 0.04045), as cameras and converters write

// Linear light of a sample fraction v (0..1) under the encoding.
double MP_RadianceDecode(double v, int encoding, float gamma);

struct SRadianceInput {
  int width;   // of every plane
  int height;
  int count;   // exposures 1..MP_RADIANCE_MAX_IMAGES
  const unsigned short *images[MP_RADIANCE_MAX_IMAGES];   // RGB48, top row first
  const unsigned short *weights[MP_RADIANCE_MAX_IMAGES];  // Grey16 merge weights; null: all equal
  float factors[MP_RADIANCE_MAX_IMAGES];  // linear brightness of exposure i against the reference (> 0)
  float gamma;                            // the engine gamma (> 0), for MP_RADIANCE_GAMMA
  int encoding;                           // MP_RADIANCE_GAMMA or MP_RADIANCE_SRGB
};

// The linear brightness of exposure `b` against exposure `a` (both RGB48 of
// width x height, top row first), measured on the green channel of every
// `step`-th pixel of every `step`-th row that is well exposed (0.1 .. 0.9
// before linearising) in both: the sum of b's linear values over the sum of
// a's, decoded with `encoding`. 0 when fewer than 64 pixels qualify or an
// argument is unusable.
float MP_RadianceExposureRatio(const unsigned short *a, const unsigned short *b, int width, int height, float gamma,
                               int step, int encoding = MP_RADIANCE_GAMMA);

// How far the light of two exposures (RGB48 of width x height, top row
// first) is from one constant ratio when their samples are read with
// `encoding`: |ln(shadow ratio / mid-tone ratio)|, each ratio the sum of the
// brighter sample's light over the darker one's, on the green channel of
// every `step`-th pixel of every `step`-th row; shadows where the darker
// sample lies in 0.02 .. 0.12, mid-tones where it lies in 0.3 .. 0.85, the
// brighter sample below 0.9 in both. The right encoding gives about 0; the
// sRGB curve read as gamma 2.2 (or the other way round) gives 0.3 and more
// on a bracket one stop apart. Negative when either band has fewer than 64
// samples or an argument is unusable.
double MP_RadianceEncodingMismatch(const unsigned short *a, const unsigned short *b, int width, int height,
                                   float gamma, int step, int encoding);

// Writes the radiance, linear, into the RGB float rows starting at
// `firstRow` (image row 0); image row y starts `rowStride` floats after
// row y - 1 (negative for a picture stored bottom up, as FreeImage's
// FIT_RGBF scan lines are). Runs over row bands on the worker pool; with the
// cancel flag up the rows are done on the calling thread (a save is no
// computation to cancel). Returns false, nothing written, for a null
// argument, an empty size, a count outside 1..MP_RADIANCE_MAX_IMAGES, a
// missing image, an unknown encoding or a factor or gamma that is not a
// positive number.
bool MP_MergeLinearRadiance(const SRadianceInput *input, float *firstRow, long long rowStride);
