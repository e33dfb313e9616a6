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
// is given. The signed ghost weights (deghosting and the weight painter)
// act on the merge weight as in the exposure fusion: max(32, w + 2 V[m]),
// V the signed curve table, so that a moving object the 16-bit merge
// leaves out stays out of the radiance too. Near black (brightest channel below 0.03) a sample counts
// only where no exposure saw the pixel better: there a step of an 8-bit
// value is a tenth of the light or more, and in the sRGB toe a shadow would
// take its level from a few grains of noise. A better sample the ghost
// weights push out is none: the near-black samples take the share of the
// better samples' weight the ghost weights took, as far as the ghost
// weights keep them (their mean and the better samples' mean mixed by
// those shares). A pixel that is clipped in
// every exposure takes the exposure with the smallest factor; one without
// any weight otherwise (black everywhere) the exposure with the largest.
// Where the exposures were written with a curve other than the one they are
// read with (a camera's contrast curve after the sRGB curve), each reads the
// same light a little differently by its level; measured on a grid of the
// picture against the merged light, each exposure's light is brought to
// that by level and channel before the merge, so that a place taken from
// fewer exposures (a moving object's, pushed out by the ghost weights) keeps
// the brightness of its surroundings. Only the still places vote: a pixel
// where two neighbouring exposures do not keep how their levels map onto
// each other (read channel by channel both ways, whatever curve wrote
// them) is a moving object's and left out, and so are levels too few
// places show (a moving object's own); the factors run smoothly from level to
// level, and a bracket read with its own curve keeps factors of about 1. 1.0 is the white of the reference
// exposure: light brighter than that stays above 1.0.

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
  const short *ghostWeights[MP_RADIANCE_MAX_IMAGES];      // signed, 0 neutral; null: none
  const short *ghostCurve;  // the signed curve table (65536 entries, index m + 32768); null: no ghost weights
  float factors[MP_RADIANCE_MAX_IMAGES];  // linear brightness of exposure i against the reference (> 0)
  float gamma;                            // the engine gamma (> 0), for MP_RADIANCE_GAMMA
  int encoding;                           // MP_RADIANCE_GAMMA or MP_RADIANCE_SRGB
  // The levels a picture was stretched with after it was recorded (the
  // loading's shadow and light balance): the recorded sample fraction is
  // low + v / 65535 * (high - low), per channel. A pair with high <= low
  // (as zero-initialised) means the picture is as recorded.
  float recordedLow[MP_RADIANCE_MAX_IMAGES][3];
  float recordedHigh[MP_RADIANCE_MAX_IMAGES][3];
};

// The recorded sample fraction of a stored 16-bit value under one channel's
// levels (untouched when high <= low).
inline double MP_RadianceRecorded(unsigned short v, float low, float high) {
  const double f = v / 65535.0;
  return high > low ? low + f * (high - low) : f;
}

// The linear brightness of exposure `b` against exposure `a` (both RGB48 of
// width x height, top row first), measured on the green channel of every
// `step`-th pixel of every `step`-th row that is well exposed (0.1 .. 0.9
// before linearising) in both: the sum of b's linear values over the sum of
// a's, decoded with `encoding`; with `leaveOutMovers` only of the pixels
// that keep how the two exposures' levels map onto each other, channel by
// channel and read both ways (within three standard deviations of the
// middle of the other exposure's levels at the places that show the same
// level), so that a moving object's pixels do not count whatever curve
// the camera bent the levels with (for the 32-bit merge). 0 when fewer
// than 64 pixels qualify
// or an argument is unusable. `greenA` and `greenB`, where given, are the
// green channel's recorded levels {low, high} of a and b (SRadianceInput).
float MP_RadianceExposureRatio(const unsigned short *a, const unsigned short *b, int width, int height, float gamma,
                               int step, int encoding = MP_RADIANCE_GAMMA, const float *greenA = nullptr,
                               const float *greenB = nullptr, bool leaveOutMovers = false);

// How far the light of two exposures (RGB48 of width x height, top row
// first) is from one constant ratio when their samples are read with
// `encoding`: |ln(shadow ratio / mid-tone ratio)|, each ratio the sum of the
// brighter sample's light over the darker one's, on the green channel of
// every `step`-th pixel of every `step`-th row; shadows where the darker
// sample lies in 0.02 .. 0.12, mid-tones where it lies in 0.3 .. 0.85, the
// brighter sample below 0.9 in both. The right encoding gives about 0; the
// sRGB curve read as gamma 2.2 (or the other way round) gives 0.3 and more
// on a bracket one stop apart. Negative when either band has fewer than 64
// samples or an argument is unusable. With `leaveOutMovers` only the
// pixels MP_RadianceExposureRatio keeps count: a dark figure in one frame
// on a bright deck in the other is a shadow of the wrong ratio.
double MP_RadianceEncodingMismatch(const unsigned short *a, const unsigned short *b, int width, int height,
                                   float gamma, int step, int encoding, const float *greenA = nullptr,
                                   const float *greenB = nullptr, bool leaveOutMovers = false);

// Writes the radiance, linear, into the RGB float rows starting at
// `firstRow` (image row 0); image row y starts `rowStride` floats after
// row y - 1 (negative for a picture stored bottom up, as FreeImage's
// FIT_RGBF scan lines are). Runs over row bands on the worker pool; with the
// cancel flag up the rows are done on the calling thread (a save is no
// computation to cancel). Returns false, nothing written, for a null
// argument, an empty size, a count outside 1..MP_RADIANCE_MAX_IMAGES, a
// missing image, an unknown encoding, a gamma that is not a positive number
// or a factor outside 2^-100 .. 2^100, and without the memory to measure
// the exposures' agreement.
bool MP_MergeLinearRadiance(const SRadianceInput *input, float *firstRow, long long rowStride);
