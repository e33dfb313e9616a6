#include "engine/merge/linear_radiance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/merge/moved_light.h"

namespace {

// Above this (before linearising) a channel counts as about to clip.
constexpr float kClipped = 0.97f;
// Below this the brightest channel is near black: such a sample counts only
// where no exposure has a better one.
constexpr float kNearBlack = 0.03f;

// Levels per bin of the exposures' agreement (64 bins over 0..65535).
constexpr int kAgreementShift = 10;
constexpr int kAgreementBins = 65536 >> kAgreementShift;
// A light beyond every bin of the agreement: the end of the last one.
constexpr float kNoLight = 1e30f;
// The factors an exposure may have: a hundred stops either way hold any
// bracket (19 shots 4 EV apart span 72) and keep every sum of lights a
// number.
const float kLeastFactor = std::ldexp(1.0f, -100), kMostFactor = std::ldexp(1.0f, 100);

struct RadianceJob {
  const SRadianceInput *input;
  const float *linear;  // 65536 entries: the light of a recorded sample v / 65535
  // Per exposure and channel, by the recorded level's bin: the factor that
  // brings the exposure's light to what the exposures read together (all 1
  // before it is measured).
  float agreement[MP_RADIANCE_MAX_IMAGES][3][kAgreementBins];
  // Per exposure and channel: a stored sample s is recorded as
  // low + s * span (in 0..65535).
  float low[MP_RADIANCE_MAX_IMAGES][3];
  float span[MP_RADIANCE_MAX_IMAGES][3];
  int darkest;    // index of the smallest factor
  int brightest;  // index of the largest factor
  float *firstRow;
  long long rowStride;
  // Per exposure and channel, the light the merge takes from each stored
  // sample value (65536 entries each), as exposureLight computes it with the
  // agreement as it stands; null: computed per pixel.
  const float *lightTable = nullptr;
  // Per sample of a grid of every `stillStep`-th pixel of every
  // `stillStep`-th row (`stillColumns` a row): whether every pair of
  // neighbouring exposures keeps there how their levels map onto each other
  // (StillPlaces); null: every pixel.
  const unsigned char *still = nullptr;
  int stillStep = 1;
  size_t stillColumns = 0;
};

float hat(float m) {
  if (m >= kClipped) return 0.0f;
  return m <= 0.5f ? m : 1.0f - m;
}

bool ghost(const SRadianceInput &in, int i) { return in.ghostCurve != nullptr && in.ghostWeights[i] != nullptr; }

// The exposure's merge weight at a pixel, 65536 the whole (all equal
// without merge weights).
int ownWeight(const SRadianceInput &in, int i, size_t pixel) {
  return in.weights[i] != nullptr ? in.weights[i][pixel] + 1 : 65536 / in.count;
}

// The exposure's weight at a pixel, 65536 the whole: its merge weight,
// moved by its ghost weight as the fusion moves it.
float mergeWeight(const SRadianceInput &in, int i, size_t pixel) {
  const int w = ownWeight(in, i, pixel);
  if (!ghost(in, i)) return static_cast<float>(w);
  return static_cast<float>(std::max(32, w + 2 * in.ghostCurve[in.ghostWeights[i][pixel] + 32768]));
}

// The recorded samples (0..65535) of a stored pixel of exposure i.
void recordedSamples(const RadianceJob &c, int i, const unsigned short *p, float recorded[3]) {
  for (int k = 0; k < 3; ++k) recorded[k] = std::clamp(c.low[i][k] + p[k] * c.span[i][k], 0.0f, 65535.0f);
}

// The brightest recorded channel of a stored pixel of exposure i (0..1),
// its recorded samples into `recorded`.
[[gnu::always_inline]] inline float brightestLevel(const RadianceJob &c, int i, const unsigned short *p,
                                                   float recorded[3]) {
  recordedSamples(c, i, p, recorded);
  const unsigned short top = std::max(p[0], std::max(p[1], p[2]));
  // A stored white is at or above the stretch's top: clipped too.
  return top >= kClipped * 65535.0f ? 1.0f
                                    : std::max(recorded[0], std::max(recorded[1], recorded[2])) * (1.0f / 65535.0f);
}

// The factor of exposure i's channel k at a recorded level, between the
// bins' centres.
[[gnu::always_inline]] inline float agreementAt(const RadianceJob &c, int i, int k, float recorded) {
  const float at = recorded * (1.0f / static_cast<float>(1 << kAgreementShift)) - 0.5f;
  // `at` is -0.5 at the least: truncating is flooring once clamped to 0.
  const int lower = std::clamp(static_cast<int>(at), 0, kAgreementBins - 1);
  const int upper = std::min(lower + 1, kAgreementBins - 1);
  const float t = std::clamp(at - static_cast<float>(lower), 0.0f, 1.0f);
  return c.agreement[i][k][lower] * (1.0f - t) + c.agreement[i][k][upper] * t;
}

// The light exposure i's channel k brings at a recorded level: decoded,
// brought to the reference's brightness and to the merged light.
inline float exposureLight(const RadianceJob &c, int i, int k, float recorded) {
  return c.linear[static_cast<int>(recorded + 0.5f)] / c.input->factors[i] * agreementAt(c, i, k, recorded);
}

// The light of a pixel from its well-exposed and its near-black samples'
// sums into o; `unmoved` and `darkUnmoved` the two kinds' weight before the
// ghost weights moved it. False where no sample has weight: the caller
// takes the pixel from one exposure.
[[gnu::always_inline]] inline bool mergedLight(float sum[3], float weightSum, const float darkSum[3],
                                               float darkWeightSum, float unmoved, float darkUnmoved, float o[3]) {
  if (weightSum <= 1e-6f) {
    for (int k = 0; k < 3; ++k) sum[k] = darkSum[k];
    weightSum = darkWeightSum;
  } else if (weightSum < unmoved && darkWeightSum > 0.0f) {
    // Near-black samples count where no exposure has a better one, and a
    // well-exposed sample the ghost weights push out (a moving object's)
    // is none: the near-black samples take the share of the well-exposed
    // weight the ghost weights took, as far as the ghost weights keep them
    // (beside a moving object in the frame it is kept from, they are
    // pushed out too). Through a style that crushes the shadows, the plank
    // gaps a walker covered in one frame are near black in all the others,
    // and the walker's light, pushed out to a 400th of its weight, stood
    // there alone.
    const float kept = weightSum / unmoved;
    const float stand = (1.0f - kept) * std::min(1.0f, darkWeightSum / darkUnmoved);
    for (int k = 0; k < 3; ++k) sum[k] = kept * (sum[k] / weightSum) + stand * (darkSum[k] / darkWeightSum);
    weightSum = kept + stand;
  }
  if (!(weightSum > 1e-6f)) return false;
  for (int k = 0; k < 3; ++k) o[k] = sum[k] / weightSum;
  return true;
}

// The light of a pixel no sample has weight in, `images` the exposures'
// samples and `pixel` the pixel's index in them: clipped everywhere, the
// shortest exposure says the least wrong; dark everywhere, the longest.
void unweighedLight(const RadianceJob &c, bool anyBright, const unsigned short *const *images, size_t pixel,
                    float o[3]) {
  const int i = anyBright ? c.darkest : c.brightest;
  float recorded[3];
  recordedSamples(c, i, images[i] + pixel * 3, recorded);
  for (int k = 0; k < 3; ++k) o[k] = c.linear[static_cast<int>(recorded[k] + 0.5f)] / c.input->factors[i];
}

// What one exposure brings to a pixel: its weight and its light, by its
// recorded levels.
struct Contribution {
  int exposure;
  float weight;
  float light[3];
};

// The radiance of one pixel into o, `images` the exposures' samples and
// `pixel` the pixel's index in them (the pictures', or a grid's copy of
// them). With kRecord each well-exposed exposure's contribution (not the
// near-black ones) into `contributions`, their number returned (the merge
// itself needs neither), and the pixel as the bracket itself shows it:
// without the merge and ghost weights, for how the exposures map onto each
// other is the same wherever the merge takes its light from (weighed, a
// place one exposure is pushed out of would move the other exposures'
// agreement, and the light of that place with it). Unweighed, no weight is
// moved, and the share the ghost weights took is none.
template <bool kRecord>
int mergePixel(const RadianceJob &c, const unsigned short *const *images, size_t pixel, float o[3],
               Contribution *contributions) {
  const SRadianceInput &in = *c.input;
  float sum[3] = {0.0f, 0.0f, 0.0f};
  float weightSum = 0.0f;
  float darkSum[3] = {0.0f, 0.0f, 0.0f};
  float darkWeightSum = 0.0f;
  // The well-exposed and the near-black samples' weight before the ghost
  // weights moved it.
  float unmovedWeightSum = 0.0f, darkUnmovedWeightSum = 0.0f;
  bool anyBright = false;
  int n = 0;
  for (int i = 0; i < in.count; ++i) {
    const unsigned short *p = images[i] + pixel * 3;
    float recorded[3];
    const float m = brightestLevel(c, i, p, recorded);
    if (m >= kClipped) anyBright = true;
    float w = hat(m);
    if (w <= 0.0f) continue;
    const bool dark = m < kNearBlack;
    if constexpr (!kRecord) {
      float &unmoved = dark ? darkUnmovedWeightSum : unmovedWeightSum;
      if (in.weights[i] != nullptr || ghost(in, i)) {
        unmoved += w * (static_cast<float>(ownWeight(in, i, pixel)) * (1.0f / 65536.0f));
        w *= mergeWeight(in, i, pixel) * (1.0f / 65536.0f);
      } else {
        unmoved += w;
      }
    }
    float *to = dark ? darkSum : sum;
    float light[3];
    for (int k = 0; k < 3; ++k) {
      light[k] = c.lightTable != nullptr ? c.lightTable[(static_cast<size_t>(i) * 3 + k) * 65536 + p[k]]
                                         : exposureLight(c, i, k, recorded[k]);
      to[k] += light[k] * w;
    }
    if constexpr (kRecord) {
      Contribution &e = contributions[n];
      for (int k = 0; k < 3; ++k) e.light[k] = light[k];
      e.exposure = i;
      e.weight = w;
      if (!dark) ++n;
    }
    (dark ? darkWeightSum : weightSum) += w;
  }
  if (weightSum <= 1e-6f) n = 0;
  if constexpr (kRecord) {
    unmovedWeightSum = weightSum;
    darkUnmovedWeightSum = darkWeightSum;
  }
  if (!mergedLight(sum, weightSum, darkSum, darkWeightSum, unmovedWeightSum, darkUnmovedWeightSum, o))
    unweighedLight(c, anyBright, images, pixel, o);
  return n;
}

#if defined(__SSE2__)
// Four neighbouring pixels merged at once, one pixel a lane: the same
// operations as mergePixel's in the same order, with masks where mergePixel
// branches, so that each pixel's light is the same to the bit. A sample
// that does not count (clipped or black, near black where the well-exposed
// samples are summed, or the other way round) adds a 0, which leaves a sum
// as it is: every sum is 0 or more. Taken pixel by pixel, mergePixel's
// branches follow the picture's levels (clipped or not, below or above the
// middle, near black or not); where the levels are mixed they are
// mispredicted so often that they cost more than the rest of the merge.
// std::max(a, b) is _mm_max_ps(b, a) and std::min(a, b) _mm_min_ps(b, a):
// the instructions return their second operand where the comparison fails,
// std::max and std::min their first.
struct FourSums {
  __m128 sum[3], darkSum[3];
  __m128 weight, darkWeight, unmoved, darkUnmoved;
  __m128 bright;
};

// Blends a where the mask is set, else b.
inline __m128 blend(__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }

void mergeFour(const RadianceJob &c, size_t pixel, float *o) {
  const SRadianceInput &in = *c.input;
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), top = _mm_set1_ps(65535.0f);
  const __m128 clippedStore = _mm_set1_ps(kClipped * 65535.0f), clipped = _mm_set1_ps(kClipped);
  const __m128 half = _mm_set1_ps(0.5f), nearBlack = _mm_set1_ps(kNearBlack);
  const __m128 toLevel = _mm_set1_ps(1.0f / 65535.0f), toShare = _mm_set1_ps(1.0f / 65536.0f);
  FourSums s;
  for (int k = 0; k < 3; ++k) s.sum[k] = s.darkSum[k] = zero;
  s.weight = s.darkWeight = s.unmoved = s.darkUnmoved = s.bright = zero;
  for (int i = 0; i < in.count; ++i) {
    const unsigned short *p = in.images[i] + pixel * 3;
    __m128 stored[3], recorded[3];
    for (int k = 0; k < 3; ++k) {
      stored[k] = _mm_cvtepi32_ps(_mm_setr_epi32(p[k], p[3 + k], p[6 + k], p[9 + k]));
      const __m128 stretched =
          _mm_add_ps(_mm_set1_ps(c.low[i][k]), _mm_mul_ps(stored[k], _mm_set1_ps(c.span[i][k])));
      recorded[k] = _mm_min_ps(top, _mm_max_ps(zero, stretched));
    }
    const __m128 storedTop = _mm_max_ps(_mm_max_ps(stored[2], stored[1]), stored[0]);
    const __m128 brightest = _mm_mul_ps(_mm_max_ps(_mm_max_ps(recorded[2], recorded[1]), recorded[0]), toLevel);
    const __m128 m = blend(_mm_cmpge_ps(storedTop, clippedStore), one, brightest);
    const __m128 isClipped = _mm_cmpge_ps(m, clipped);
    s.bright = _mm_or_ps(s.bright, isClipped);
    const __m128 level = _mm_andnot_ps(isClipped, blend(_mm_cmple_ps(m, half), m, _mm_sub_ps(one, m)));
    // mergePixel leaves a sample out where its weight is 0 or less.
    const __m128 counts = _mm_cmpnle_ps(level, zero), dark = _mm_cmplt_ps(m, nearBlack);
    const __m128 lit = _mm_andnot_ps(dark, counts), dim = _mm_and_ps(dark, counts);
    __m128 w = level, unmoved = level;
    if (in.weights[i] != nullptr || ghost(in, i)) {
      const unsigned short *own = in.weights[i] != nullptr ? in.weights[i] + pixel : nullptr;
      const __m128i ownWeight = own != nullptr ? _mm_setr_epi32(own[0] + 1, own[1] + 1, own[2] + 1, own[3] + 1)
                                               : _mm_set1_epi32(65536 / in.count);
      unmoved = _mm_mul_ps(level, _mm_mul_ps(_mm_cvtepi32_ps(ownWeight), toShare));
      __m128i merge = ownWeight;
      if (ghost(in, i)) {
        const short *moved = in.ghostWeights[i] + pixel, *curve = in.ghostCurve + 32768;
        const __m128i shift = _mm_setr_epi32(curve[moved[0]], curve[moved[1]], curve[moved[2]], curve[moved[3]]);
        merge = _mm_add_epi32(ownWeight, _mm_add_epi32(shift, shift));
        const __m128i least = _mm_set1_epi32(32);
        const __m128i below = _mm_cmpgt_epi32(least, merge);
        merge = _mm_or_si128(_mm_and_si128(below, least), _mm_andnot_si128(below, merge));
      }
      w = _mm_mul_ps(level, _mm_mul_ps(_mm_cvtepi32_ps(merge), toShare));
    }
    for (int k = 0; k < 3; ++k) {
      const float *table = c.lightTable + (static_cast<size_t>(i) * 3 + k) * 65536;
      const __m128 light = _mm_setr_ps(table[p[k]], table[p[3 + k]], table[p[6 + k]], table[p[9 + k]]);
      const __m128 weighted = _mm_mul_ps(light, w);
      s.sum[k] = _mm_add_ps(s.sum[k], _mm_and_ps(lit, weighted));
      s.darkSum[k] = _mm_add_ps(s.darkSum[k], _mm_and_ps(dim, weighted));
    }
    s.weight = _mm_add_ps(s.weight, _mm_and_ps(lit, w));
    s.darkWeight = _mm_add_ps(s.darkWeight, _mm_and_ps(dim, w));
    s.unmoved = _mm_add_ps(s.unmoved, _mm_and_ps(lit, unmoved));
    s.darkUnmoved = _mm_add_ps(s.darkUnmoved, _mm_and_ps(dim, unmoved));
  }
  alignas(16) float sum[3][4], darkSum[3][4], weight[4], darkWeight[4], unmoved[4], darkUnmoved[4];
  for (int k = 0; k < 3; ++k) {
    _mm_store_ps(sum[k], s.sum[k]);
    _mm_store_ps(darkSum[k], s.darkSum[k]);
  }
  _mm_store_ps(weight, s.weight);
  _mm_store_ps(darkWeight, s.darkWeight);
  _mm_store_ps(unmoved, s.unmoved);
  _mm_store_ps(darkUnmoved, s.darkUnmoved);
  const int bright = _mm_movemask_ps(s.bright);
  for (int j = 0; j < 4; ++j, o += 3) {
    float pixelSum[3] = {sum[0][j], sum[1][j], sum[2][j]};
    const float pixelDark[3] = {darkSum[0][j], darkSum[1][j], darkSum[2][j]};
    if (!mergedLight(pixelSum, weight[j], pixelDark, darkWeight[j], unmoved[j], darkUnmoved[j], o))
      unweighedLight(c, (bright >> j) & 1, in.images, pixel + j, o);
  }
}
#endif

void radianceRows(TaskFuncParams tp) {
  const RadianceJob &c = *static_cast<const RadianceJob *>(tp.context);
  const size_t width = static_cast<size_t>(c.input->width);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    float *o = c.firstRow + y * c.rowStride;
    const size_t row = static_cast<size_t>(y) * width;
    size_t x = 0;
#if defined(__SSE2__)
    // The four-pixel merge reads the light table; without its memory each
    // pixel computes its light.
    if (c.lightTable != nullptr)
      for (; x + 4 <= width; x += 4, o += 12) mergeFour(c, row + x, o);
#endif
    for (; x < width; ++x, o += 3) mergePixel<false>(c, c.input->images, row + x, o, nullptr);
  }
}

// The stored samples of every exposure at the pixels of a grid (every
// `step`-th pixel of every `step`-th row), copied out of the pictures once:
// in a picture the grid's pixels lie a cache line or so apart, and the
// measurements read them again and again (the still places of each pair of
// neighbouring exposures, both ways and channel by channel, and the
// agreement's walks, three of them on the rough grid).
struct GridSamples {
  int step = 1;
  int columns = 0;
  int rows = 0;
  std::vector<unsigned short> samples;
  // Per exposure: its samples, RGB, row by row.
  const unsigned short *images[MP_RADIANCE_MAX_IMAGES] = {};
};

// The grid step of about `gridPixels` pixels of the picture.
int gridStep(const SRadianceInput &in, double gridPixels) {
  return std::max(1, static_cast<int>(std::sqrt(static_cast<double>(in.width) * in.height / gridPixels)));
}

struct GridCopyJob {
  const SRadianceInput *input;
  GridSamples *grid;
};

void gridCopyRows(TaskFuncParams tp) {
  const GridCopyJob &job = *static_cast<const GridCopyJob *>(tp.context);
  const SRadianceInput &in = *job.input;
  GridSamples &g = *job.grid;
  const size_t plane = static_cast<size_t>(g.columns) * g.rows * 3;
  for (int i = 0; i < in.count; ++i)
    for (int row = tp.firstRow; row < tp.endRow; ++row) {
      const unsigned short *from = in.images[i] + static_cast<size_t>(row) * g.step * in.width * 3;
      unsigned short *to = g.samples.data() + plane * i + static_cast<size_t>(row) * g.columns * 3;
      for (int column = 0; column < g.columns; ++column, from += static_cast<size_t>(g.step) * 3, to += 3)
        for (int k = 0; k < 3; ++k) to[k] = from[k];
    }
}

void copyGrid(const SRadianceInput &in, int step, GridSamples &grid) {
  grid.step = step;
  grid.columns = (in.width + step - 1) / step;
  grid.rows = (in.height + step - 1) / step;
  const size_t plane = static_cast<size_t>(grid.columns) * grid.rows * 3;
  grid.samples.resize(plane * in.count);
  for (int i = 0; i < in.count; ++i) grid.images[i] = grid.samples.data() + plane * i;
  GridCopyJob job{&in, &grid};
  TaskFuncParams tp{};
  tp.context = &job;
  MP_RunBandsAlways(gridCopyRows, tp, grid.rows, std::min(grid.rows, 4 * std::max(1, MP_UI_GetThreadCount())));
}

// The light table of the merge, in rows of 4096 stored values of one
// exposure's channel.
constexpr int kLightTableRows = 65536 / 4096;
struct LightTableJob {
  const RadianceJob *job;
  float *table;
};

void lightTableRows(TaskFuncParams tp) {
  const LightTableJob &t = *static_cast<const LightTableJob *>(tp.context);
  const RadianceJob &c = *t.job;
  for (int row = tp.firstRow; row < tp.endRow; ++row) {
    const int plane = row / kLightTableRows, i = plane / 3, k = plane % 3;
    const int from = (row % kLightTableRows) * 4096;
    float *to = t.table + static_cast<size_t>(plane) * 65536;
    for (int v = from; v < from + 4096; ++v) {
      const float recorded = std::clamp(c.low[i][k] + static_cast<float>(v) * c.span[i][k], 0.0f, 65535.0f);
      to[v] = exposureLight(c, i, k, recorded);
    }
  }
}

size_t agreementIndex(int i, int k, int b) { return (static_cast<size_t>(i) * 3 + k) * kAgreementBins + b; }

// Per exposure, channel and bin (`size` of each): the merged light and the
// exposure's own, both weighed, and their weight, of the samples that vote;
// and the weight of every sample the grid offers, voting or not, which no
// moving object changes (its pixels are offered as the still picture's
// would be).
constexpr int kAgreementSumArrays = 4;
struct AgreementSums {
  double *merged;
  double *own;
  double *weight;
  double *offered;
};

AgreementSums agreementSums(double *storage, size_t size) {
  return {storage, storage + size, storage + 2 * size, storage + 3 * size};
}

// The factor that brings an exposure's light to the merged light lies
// within three stops either way. A style that holds the shadows in a few
// levels and rises steeply above them reads one shadow more than a stop
// apart in a dark and a bright frame: held within a stop, the factor left a
// place taken from the dark frames alone (a moving object's, pushed out of
// the others) at twice its light.
constexpr double kFactorRange = 8.0;
// A sample whose merged light lies beyond the factor's range of its own is
// no exposure's curve (a place the still grid missed at a moving object's
// edge), and its pixel takes no part.
constexpr float kAgreedLow = static_cast<float>(1.0 / kFactorRange);
constexpr float kAgreedHigh = static_cast<float>(kFactorRange);
const double kLogFactorRange = std::log(kFactorRange);

// The measurement's grid rows in a fixed number of parts, each summed on its
// own and the parts added in order: the same sums on any number of threads.
constexpr int kAgreementParts = 64;
constexpr int kBinCells = 4096;
struct AgreementJob {
  const RadianceJob *job;
  const GridSamples *grid;
  int step;
  int gridRows;
  int partCount;
  size_t size;
  // partCount sums of `size` each, one after the other.
  double *parts = nullptr;
  // The light at which each bin starts (its first recorded level's), and
  // after the last bin's a light no sample reaches.
  float edges[kAgreementBins + 1];
  // The bin of the light (t / kBinCells)^2, t = 0 .. kBinCells: where a
  // look-up of the light's square root starts.
  unsigned char cellBins[kBinCells + 1];
  // Per exposure and channel, the light (times the exposure's factor) the
  // exposure brings at each bin's start with the agreement as it stands,
  // and after the last bin's a light no sample reaches.
  float agreedEdges[MP_RADIANCE_MAX_IMAGES][3][kAgreementBins + 1];
};

// The bin a sample counts in: that of the level at which exposure i records
// the merged light. Binned by its own level, a sample would be sorted by its
// own grain: in a bin at the bright end of a shadow's spread the exposure's
// light is high by its grain, and the bin's factor low, though the exposure
// agrees with the others (a factor off by a few per cent on a clean
// bracket). The merged light has far less grain. The level is read through
// the exposure's channel's agreement as it stands: read through the decoding
// alone, a curve that bends the exposure's levels by some per cent (a
// camera's compressed highlights) would sort its samples a few bins away
// from the levels at which the factor is then applied.
inline int agreementBin(const AgreementJob &a, int i, int k, float merged) {
  float light = merged * a.job->input->factors[i];
  // A light no bin's start reaches (an exposure's tiny factor overflows the
  // merged light) counts in the last bin, and one that is no number in the
  // first: the walks below would run past the bins.
  if (!(light < kNoLight)) return std::isnan(light) ? 0 : kAgreementBins - 1;
  const float cell = std::sqrt(std::max(light, 0.0f)) * static_cast<float>(kBinCells);
  int bin = a.cellBins[static_cast<int>(std::min(cell, static_cast<float>(kBinCells)))];
  while (light >= a.edges[bin + 1]) ++bin;
  const float *agreed = a.agreedEdges[i][k];
  while (light >= agreed[bin + 1]) ++bin;
  while (bin > 0 && light < agreed[bin]) --bin;
  return bin;
}

// The bins' starts and the cells' bins of an AgreementJob.
void binLookup(const float *linear, float edges[kAgreementBins + 1], unsigned char cellBins[kBinCells + 1]) {
  edges[0] = -1.0f;
  for (int b = 1; b < kAgreementBins; ++b) edges[b] = linear[b << kAgreementShift];
  edges[kAgreementBins] = kNoLight;
  int bin = 0;
  for (int t = 0; t <= kBinCells; ++t) {
    const float cell = static_cast<float>(t) / kBinCells;
    while (cell * cell >= edges[bin + 1]) ++bin;
    cellBins[t] = static_cast<unsigned char>(bin);
  }
}

void agreementWalk(TaskFuncParams tp) {
  const AgreementJob &a = *static_cast<const AgreementJob *>(tp.context);
  const RadianceJob &c = *a.job;
  const SRadianceInput &in = *c.input;
  Contribution contributions[MP_RADIANCE_MAX_IMAGES];
  for (int part = tp.firstRow; part < tp.endRow; ++part) {
    const AgreementSums sums =
        agreementSums(a.parts + static_cast<size_t>(part) * kAgreementSumArrays * a.size, a.size);
    const int first = static_cast<int>(static_cast<long long>(a.gridRows) * part / a.partCount);
    const int end = static_cast<int>(static_cast<long long>(a.gridRows) * (part + 1) / a.partCount);
    for (int row = first; row < end; ++row) {
      const int y = row * a.step;
      size_t sample = static_cast<size_t>(row) * a.grid->columns;
      for (int x = 0; x < in.width; x += a.step, ++sample) {
        float o[3];
        const int n = mergePixel<true>(c, a.grid->images, sample, o, contributions);
        if (n < 2) continue;
        size_t bins[MP_RADIANCE_MAX_IMAGES][3];
        for (int e = 0; e < n; ++e)
          for (int k = 0; k < 3; ++k) {
            const int exposure = contributions[e].exposure;
            bins[e][k] = agreementIndex(exposure, k, agreementBin(a, exposure, k, o[k]));
            sums.offered[bins[e][k]] += contributions[e].weight;
          }
        // A place where neighbouring exposures do not keep how their levels
        // map onto each other is a moving object's: none of its samples
        // vote, for the object also moved the merged light the other
        // exposures are matched with there.
        const size_t at = static_cast<size_t>(y / c.stillStep) * c.stillColumns + static_cast<size_t>(x / c.stillStep);
        bool still = c.still == nullptr || c.still[at] != 0;
        for (int e = 0; e < n && still; ++e)
          for (int k = 0; k < 3 && still; ++k) {
            const float own = contributions[e].light[k];
            still = o[k] >= kAgreedLow * own && o[k] <= kAgreedHigh * own;
          }
        if (!still) continue;
        for (int e = 0; e < n; ++e) {
          const Contribution &q = contributions[e];
          for (int k = 0; k < 3; ++k) {
            const size_t j = bins[e][k];
            sums.merged[j] += q.weight * o[k];
            sums.own[j] += q.weight * q.light[k];
            sums.weight[j] += q.weight;
          }
        }
      }
    }
  }
}

// A bin counts with the weight beyond a few hundred well-exposed samples
// and beyond a share of what the grid offers of the exposure's channel,
// which no moving object covers: a level only such an object shows in one
// exposure (the dark skier on the snow) holds its own disagreement and no
// still place's. Counted beyond it, not from it, a bin near that weight
// adds to the curve a little, and a few samples more or less (a moving
// object's, left out elsewhere) do not switch it in or out.
constexpr double kBinWeight = 100.0 * 0.25;
constexpr double kBinShare = 0.005;
// How firmly neighbouring bins are held together, as a share of what the
// grid offers of the exposure's channel: a bin with far more weight keeps
// what it measured, one with less leans on its neighbours. Both shares are
// of the weight offered, not of the weight that voted, so that a moving
// object, whose pixels do not vote, moves no level it does not show.
constexpr double kBinStiffness = 0.06;
// The agreement is measured again with the lights it brought: each later
// measurement sorts the samples by the levels at which the factors before
// it are applied and corrects what their smoothing and sorting left. A
// style that reads one shadow stops apart in two frames needs more than
// one correction: through the seeded style 13 the deck where a walker's
// copies were pushed out of the other frames kept 7 % of the walker's
// light after two measurements, 4 % after four (the first three are
// rough and cheap).
constexpr int kAgreementPasses = 4;
// The pixels of the measurement's grid: the measurements the last one
// corrects need only the agreement's rough course.
constexpr double kGridPixels = 250000.0;
constexpr double kRoughGridPixels = 62500.0;

// The agreement of one exposure's channel, from the measured ln(merged /
// own) of each bin and its weight: the curve g nearest the measurement
// where it is measured and smooth between, the least of
// sum W_b (g_b - m_b)^2 + s sum (g_{b+1} - g_b)^2, the bins with too little
// weight taken as their weight beyond the least a bin needs (W_b = 0 up
// to it), `offered` the weight the grid offered of the channel. Between the
// measured bins the curve runs straight, beyond them it stays level;
// without any it is 0 (factor 1). A measurement shows no step where one
// bin's estimate meets the next.
void smoothAgreement(const double measured[kAgreementBins], const double weights[kAgreementBins], double offered,
                     float factor[kAgreementBins]) {
  const double least = std::max(kBinWeight, kBinShare * offered);
  double w[kAgreementBins];
  bool any = false;
  for (int b = 0; b < kAgreementBins; ++b) {
    w[b] = std::max(0.0, weights[b] - least);
    any = any || w[b] > 0.0;
  }
  if (!any) {
    std::fill(factor, factor + kAgreementBins, 1.0f);
    return;
  }
  // The tridiagonal system (W + s L) g = W m, solved by elimination.
  const double stiffness = kBinStiffness * offered;
  double upper[kAgreementBins], right[kAgreementBins], g[kAgreementBins];
  double previousUpper = 0.0, previousRight = 0.0;
  for (int b = 0; b < kAgreementBins; ++b) {
    const double lower = b > 0 ? -stiffness : 0.0;
    const double up = b + 1 < kAgreementBins ? -stiffness : 0.0;
    const double diagonal = w[b] - lower - up;
    const double pivot = diagonal - lower * previousUpper;
    upper[b] = up / pivot;
    right[b] = (w[b] * measured[b] - lower * previousRight) / pivot;
    previousUpper = upper[b];
    previousRight = right[b];
  }
  for (int b = kAgreementBins - 1; b >= 0; --b)
    g[b] = right[b] - (b + 1 < kAgreementBins ? upper[b] * g[b + 1] : 0.0);
  for (int b = 0; b < kAgreementBins; ++b)
    factor[b] = static_cast<float>(std::exp(std::clamp(g[b], -kLogFactorRange, kLogFactorRange)));
}

// How the exposures agree at each level: a curve they were not written
// with (a camera's contrast curve after the sRGB curve) reads the same light
// brighter in one exposure than in the next, so that a place the merge takes
// from fewer exposures (a moving object's, pushed out of the others by the
// ghost weights) came out brighter or darker than its surroundings. On the
// grid's pixels, each exposure's light against the merged
// light where it takes part, by the level at which the exposure records
// the merged light (agreementBin), per channel, weighed by the levels
// alone (the merge and ghost weights left out), on the pixels where every
// pair of neighbouring exposures keeps how their levels map onto each
// other (the job's still grid); the factors, multiplied
// into the agreement as it stands, a smooth curve through the bins with
// enough weight (smoothAgreement).
void measureAgreement(RadianceJob &c, const GridSamples &grid) {
  const SRadianceInput &in = *c.input;
  const int step = grid.step;
  const int gridRows = grid.rows;
  const size_t size = static_cast<size_t>(in.count) * 3 * kAgreementBins;
  const int threads = 4 * std::max(1, MP_UI_GetThreadCount());
  TaskFuncParams tp{};
  AgreementJob job{};
  job.job = &c;
  job.grid = &grid;
  job.step = step;
  job.gridRows = gridRows;
  job.partCount = kAgreementParts;
  job.size = size;
  binLookup(c.linear, job.edges, job.cellBins);
  for (int i = 0; i < in.count; ++i)
    for (int k = 0; k < 3; ++k) {
      float *agreed = job.agreedEdges[i][k];
      agreed[0] = -1.0f;
      for (int b = 1; b < kAgreementBins; ++b)
        agreed[b] = exposureLight(c, i, k, static_cast<float>(b << kAgreementShift)) * in.factors[i];
      agreed[kAgreementBins] = kNoLight;
    }
  tp.context = &job;
  // The parts and their total after them. Without the memory for the parts
  // the grid is summed as one part.
  std::unique_ptr<double[]> storage(new (std::nothrow) double[(kAgreementParts + 1) * kAgreementSumArrays * size]());
  int partCount = kAgreementParts;
  if (!storage) {
    storage.reset(new double[kAgreementSumArrays * size]());
    partCount = 1;
  }
  job.partCount = partCount;
  job.parts = storage.get();
  const size_t totalAt = static_cast<size_t>(partCount == 1 ? 0 : partCount) * kAgreementSumArrays * size;
  const AgreementSums total = agreementSums(storage.get() + totalAt, size);
  if (partCount > 1) {
    MP_RunBandsAlways(agreementWalk, tp, partCount, std::min(partCount, threads));
    for (int part = 0; part < partCount; ++part) {
      const AgreementSums sums =
          agreementSums(storage.get() + static_cast<size_t>(part) * kAgreementSumArrays * size, size);
      for (size_t j = 0; j < size; ++j) {
        total.merged[j] += sums.merged[j];
        total.own[j] += sums.own[j];
        total.weight[j] += sums.weight[j];
        total.offered[j] += sums.offered[j];
      }
    }
  } else {
    tp.firstRow = 0;
    tp.endRow = 1;
    agreementWalk(tp);
  }
  const double *merged = total.merged, *own = total.own, *weight = total.weight, *offered = total.offered;
  const auto at = agreementIndex;
  for (int i = 0; i < in.count; ++i)
    for (int k = 0; k < 3; ++k) {
      double measured[kAgreementBins], weights[kAgreementBins], channelOffered = 0.0;
      for (int b = 0; b < kAgreementBins; ++b) {
        const size_t j = at(i, k, b);
        channelOffered += offered[j];
        const bool light = own[j] > 0.0 && merged[j] > 0.0;
        measured[b] = light ? std::log(std::clamp(merged[j] / own[j], 1.0 / kFactorRange, kFactorRange)) : 0.0;
        weights[b] = light ? weight[j] : 0.0;
      }
      float correction[kAgreementBins];
      smoothAgreement(measured, weights, channelOffered, correction);
      for (int b = 0; b < kAgreementBins; ++b)
        c.agreement[i][k][b] = std::clamp(c.agreement[i][k][b] * correction[b], kAgreedLow, kAgreedHigh);
    }
}

bool usable(const SRadianceInput *in) {
  if (in == nullptr || in->width < 1 || in->height < 1 || in->count < 1 || in->count > MP_RADIANCE_MAX_IMAGES)
    return false;
  if (!(in->gamma > 0.0f) || !std::isfinite(in->gamma)) return false;
  if (in->encoding != MP_RADIANCE_GAMMA && in->encoding != MP_RADIANCE_SRGB) return false;
  for (int i = 0; i < in->count; ++i)
    if (in->images[i] == nullptr || !(in->factors[i] >= kLeastFactor && in->factors[i] <= kMostFactor)) return false;
  return true;
}

// The linear light of one picture's stored levels under its recorded
// levels, each level decoded when first read: a quarter of a million samples
// show far fewer levels, and a power per sample cost more than the rest of
// the measure.
template <typename Value>
class LevelLight {
 public:
  template <typename Decode>
  explicit LevelLight(Decode decode) : m_decode(std::move(decode)) {}
  Value operator()(unsigned short v) {
    Value &light = m_light[v];
    // NaN: not read yet (a level whose light is NaN is decoded each time).
    if (std::isnan(light)) light = m_decode(v);
    return light;
  }

 private:
  std::function<Value(unsigned short)> m_decode;
  std::vector<Value> m_light = std::vector<Value>(65536, std::numeric_limits<Value>::quiet_NaN());
};

}  // namespace

double MP_RadianceDecode(double v, int encoding, float gamma) {
  if (encoding == MP_RADIANCE_SRGB) return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  return std::pow(v, static_cast<double>(gamma));
}

namespace {

// How two exposures' levels map onto each other, channel by channel, read
// both ways: per level of one (256 steps), the spread of the other's levels
// at the same places. A still place keeps that mapping whatever curve the
// camera wrote the exposures with; a moving object (a dark figure in one
// frame where the other sees a bright deck) lies far off it in at least one
// direction: a level the object alone shows is judged from the other
// exposure, whose level there is the deck's, shared by the whole deck.
constexpr int kMappingLevels = 256;
// A level is judged with at least this many samples.
constexpr unsigned kMappingSamples = 16;
// The least reach of a still place's level round the middle of its level's
// spread, in steps of 256: the grain and an 8-bit picture's rounding stay
// inside it.
constexpr float kMappingFloor = 4.0f;

// The level of one of the other exposure's spread (counts over the steps)
// below which a share q of it lies, between the steps' edges.
float mappingQuantile(const unsigned *counts, unsigned total, double q) {
  const double wanted = q * total;
  double below = 0.0;
  for (int v = 0; v < kMappingLevels; ++v) {
    if (counts[v] > 0 && below + counts[v] >= wanted) return static_cast<float>(v + (wanted - below) / counts[v]);
    below += counts[v];
  }
  return static_cast<float>(kMappingLevels);
}

// Where the samples of a grid lie: sample (row, column) of exposure a's at
// a[row * rowStride + column * columnStride] (RGB), and the same in b; in
// a picture itself (every `step`-th pixel of every `step`-th row) or in a
// grid's copy.
struct SampleGrid {
  const unsigned short *a;
  const unsigned short *b;
  int columns;
  int rows;
  size_t columnStride;
  size_t rowStride;
};

// The levels of the other exposure a still place keeps, per level of `by`
// (direction 0: a's levels, 1: b's), of channel k: within three standard
// deviations (of the middle half's spread, at least kMappingFloor) of the
// middle of the other exposure's levels at the places of the level.
struct MappingBounds {
  float low[kMappingLevels];
  float high[kMappingLevels];
};

// The counters of one mappingBounds call: a level of `by` by a level of the
// other exposure.
constexpr size_t kMappingCounters = static_cast<size_t>(kMappingLevels) * kMappingLevels;

// `counts` is mappingBounds' work space of kMappingCounters entries, given
// by the caller so that no worker thread allocates.
void mappingBounds(const SampleGrid &g, int direction, int k, MappingBounds &bounds, unsigned *counts) {
  const unsigned short *by = direction == 0 ? g.a : g.b, *other = direction == 0 ? g.b : g.a;
  std::fill(counts, counts + kMappingCounters, 0u);
  for (int row = 0; row < g.rows; ++row)
    for (int column = 0; column < g.columns; ++column) {
      const size_t at = row * g.rowStride + column * g.columnStride + k;
      ++counts[static_cast<size_t>(by[at] >> 8) * kMappingLevels + (other[at] >> 8)];
    }
  for (int v = 0; v < kMappingLevels; ++v) {
    const unsigned *level = counts + static_cast<size_t>(v) * kMappingLevels;
    unsigned total = 0;
    for (int u = 0; u < kMappingLevels; ++u) total += level[u];
    if (total < kMappingSamples) {
      bounds.low[v] = -1.0f;
      bounds.high[v] = static_cast<float>(kMappingLevels + 1);
      continue;
    }
    const float q1 = mappingQuantile(level, total, 0.25), median = mappingQuantile(level, total, 0.5),
                q3 = mappingQuantile(level, total, 0.75);
    const float reach = std::max(kMappingFloor, 3.0f * (q3 - q1) / 1.349f);
    bounds.low[v] = median - reach;
    bounds.high[v] = median + reach;
  }
}

// Clears the samples of the grid rows first .. end - 1 (`still` holds the
// grid's samples row by row) whose level in the other exposure lies outside
// the bounds of their level in `by`.
void clearMovers(const SampleGrid &g, int direction, int k, const MappingBounds &bounds, int first, int end,
                 unsigned char *still) {
  const unsigned short *by = direction == 0 ? g.a : g.b, *other = direction == 0 ? g.b : g.a;
  for (int row = first; row < end; ++row) {
    unsigned char *s = still + static_cast<size_t>(row) * g.columns;
    for (int column = 0; column < g.columns; ++column) {
      const size_t at = row * g.rowStride + column * g.columnStride + k;
      // The sample's level within its step, as the quantiles count it.
      const float level = static_cast<float>(other[at] >> 8) + 0.5f;
      const int v = by[at] >> 8;
      if (level < bounds.low[v] || level > bounds.high[v]) s[column] = 0;
    }
  }
}

// Whether each sample of the grid (every `step`-th pixel of every `step`-th
// row, row by row) keeps the mapping of a onto b and of b onto a in every
// channel (MappingBounds).
std::vector<unsigned char> StillSamples(const unsigned short *a, const unsigned short *b, int width, int height,
                                        int step) {
  const SampleGrid g{a, b, (width + step - 1) / step, (height + step - 1) / step, static_cast<size_t>(step) * 3,
                     static_cast<size_t>(step) * width * 3};
  std::vector<unsigned char> still(static_cast<size_t>(g.columns) * g.rows, 1);
  MappingBounds bounds;
  std::vector<unsigned> counts(kMappingCounters);
  for (int direction = 0; direction < 2; ++direction)
    for (int k = 0; k < 3; ++k) {
      mappingBounds(g, direction, k, bounds, counts.data());
      clearMovers(g, direction, k, bounds, 0, g.rows, still.data());
    }
  return still;
}

// The still places of a whole bracket on a grid's copy: those every pair of
// neighbouring exposures keeps the mapping of, both ways and in every
// channel. The bounds of each pair, direction and channel are measured as
// tasks of their own, then the grid's rows are judged in bands against all
// of them.
struct StillJob {
  const GridSamples *grid;
  int pairs;
  std::vector<MappingBounds> bounds;  // pair by pair, direction by direction, channel by channel
  unsigned char *still;
  // mappingBounds' work space, kMappingCounters per band of stillBounds.
  std::vector<unsigned> counts;
};

SampleGrid pairGrid(const GridSamples &grid, int pair) {
  return {grid.images[pair], grid.images[pair + 1], grid.columns, grid.rows, 3, static_cast<size_t>(grid.columns) * 3};
}

void stillBounds(TaskFuncParams tp) {
  StillJob &job = *static_cast<StillJob *>(tp.context);
  for (int t = tp.firstRow; t < tp.endRow; ++t)
    mappingBounds(pairGrid(*job.grid, t / 6), t / 3 % 2, t % 3, job.bounds[t],
                  job.counts.data() + kMappingCounters * static_cast<size_t>(tp.jobIndex));
}

void stillRows(TaskFuncParams tp) {
  const StillJob &job = *static_cast<const StillJob *>(tp.context);
  for (int t = 0; t < job.pairs * 6; ++t)
    clearMovers(pairGrid(*job.grid, t / 6), t / 3 % 2, t % 3, job.bounds[t], tp.firstRow, tp.endRow, job.still);
}

// The still places of the grid, row by row; empty for a single exposure.
std::vector<unsigned char> StillPlaces(const GridSamples &grid, int count) {
  if (count < 2) return {};
  StillJob job{&grid, count - 1, std::vector<MappingBounds>(static_cast<size_t>(count - 1) * 6), nullptr, {}};
  std::vector<unsigned char> still(static_cast<size_t>(grid.columns) * grid.rows, 1);
  job.still = still.data();
  TaskFuncParams tp{};
  tp.context = &job;
  const int tasks = job.pairs * 6, bands = std::min(tasks, std::max(1, MP_UI_GetThreadCount()));
  job.counts.resize(kMappingCounters * static_cast<size_t>(bands));
  MP_RunBandsAlways(stillBounds, tp, tasks, bands);
  MP_RunBandsAlways(stillRows, tp, grid.rows, std::min(grid.rows, 4 * std::max(1, MP_UI_GetThreadCount())));
  return still;
}

}  // namespace

float MP_RadianceExposureRatio(const unsigned short *a, const unsigned short *b, int width, int height, float gamma,
                               int step, int encoding, const float *greenA, const float *greenB,
                               bool leaveOutMovers) {
  const float la = greenA != nullptr ? greenA[0] : 0.0f, ha = greenA != nullptr ? greenA[1] : 0.0f;
  const float lb = greenB != nullptr ? greenB[0] : 0.0f, hb = greenB != nullptr ? greenB[1] : 0.0f;
  if (a == nullptr || b == nullptr || width < 1 || height < 1 || step < 1 || !(gamma > 0.0f)) return 0.0f;
  if (encoding != MP_RADIANCE_GAMMA && encoding != MP_RADIANCE_SRGB) return 0.0f;
  constexpr unsigned short kLow = static_cast<unsigned short>(0.1 * 65535);
  constexpr unsigned short kHigh = static_cast<unsigned short>(0.9 * 65535);
  const auto decoded = [encoding, gamma](unsigned short v, float low, float high) {
    return MP_RadianceDecode(MP_RadianceRecorded(v, low, high), encoding, gamma);
  };
  LevelLight<double> lightA([&](unsigned short v) { return decoded(v, la, ha); });
  LevelLight<double> lightB([&](unsigned short v) { return decoded(v, lb, hb); });
  if (!leaveOutMovers) {
    double sumA = 0.0, sumB = 0.0;
    long samples = 0;
    for (int y = 0; y < height; y += step)
      for (int x = 0; x < width; x += step) {
        const size_t at = (static_cast<size_t>(y) * width + x) * 3 + 1;
        if (a[at] < kLow || a[at] > kHigh || b[at] < kLow || b[at] > kHigh) continue;
        sumA += lightA(a[at]);
        sumB += lightB(b[at]);
        ++samples;
      }
    if (samples < 64 || sumA <= 0.0) return 0.0f;
    return static_cast<float>(sumB / sumA);
  }
  // Only the samples that keep the mapping of the two exposures' levels:
  // a moving object's pixels (the dark skier on the snow in one frame, the
  // snow in the other) do not count, whatever curve bends the ratio from
  // level to level.
  const std::vector<unsigned char> still = StillSamples(a, b, width, height, step);
  double sumA = 0.0, sumB = 0.0;
  long samples = 0;
  size_t s = 0;
  for (int y = 0; y < height; y += step)
    for (int x = 0; x < width; x += step, ++s) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3 + 1;
      if (!still[s] || a[at] < kLow || a[at] > kHigh || b[at] < kLow || b[at] > kHigh) continue;
      sumA += lightA(a[at]);
      sumB += lightB(b[at]);
      ++samples;
    }
  if (samples < 64 || sumA <= 0.0) return 0.0f;
  return static_cast<float>(sumB / sumA);
}

double MP_RadianceEncodingMismatch(const unsigned short *a, const unsigned short *b, int width, int height,
                                   float gamma, int step, int encoding, const float *greenA, const float *greenB,
                                   bool leaveOutMovers) {
  const float la = greenA != nullptr ? greenA[0] : 0.0f, ha = greenA != nullptr ? greenA[1] : 0.0f;
  const float lb = greenB != nullptr ? greenB[0] : 0.0f, hb = greenB != nullptr ? greenB[1] : 0.0f;
  if (a == nullptr || b == nullptr || width < 1 || height < 1 || step < 1 || !(gamma > 0.0f)) return -1.0;
  if (encoding != MP_RADIANCE_GAMMA && encoding != MP_RADIANCE_SRGB) return -1.0;
  // The curve's table, kept per encoding and gamma (the deghosting reads the
  // same); a gamma the table does not keep is decoded here.
  std::vector<float> own;
  const float *linear = nullptr;
  if (encoding == MP_RADIANCE_SRGB || std::isfinite(gamma)) {
    linear = MP_MovedLightTable(encoding, gamma);
  } else {
    own.resize(65536);
    for (int v = 0; v < 65536; ++v) own[v] = static_cast<float>(MP_RadianceDecode(v / 65535.0, encoding, gamma));
    linear = own.data();
  }
  const auto recordedLight = [linear](unsigned short v, float low, float high) {
    const double f = MP_RadianceRecorded(v, low, high);
    return linear[static_cast<size_t>(std::lround(std::clamp(f, 0.0, 1.0) * 65535.0))];
  };
  LevelLight<float> lightA([&](unsigned short v) { return recordedLight(v, la, ha); });
  LevelLight<float> lightB([&](unsigned short v) { return recordedLight(v, lb, hb); });
  constexpr unsigned short kShadowLow = static_cast<unsigned short>(0.02 * 65535);
  constexpr unsigned short kShadowHigh = static_cast<unsigned short>(0.12 * 65535);
  constexpr unsigned short kMidLow = static_cast<unsigned short>(0.3 * 65535);
  constexpr unsigned short kMidHigh = static_cast<unsigned short>(0.85 * 65535);
  constexpr unsigned short kBrightHigh = static_cast<unsigned short>(0.9 * 65535);
  double dark[2] = {0.0, 0.0}, bright[2] = {0.0, 0.0};
  long samples[2] = {0, 0};
  const std::vector<unsigned char> still =
      leaveOutMovers ? StillSamples(a, b, width, height, step) : std::vector<unsigned char>();
  size_t s = 0;
  for (int y = 0; y < height; y += step)
    for (int x = 0; x < width; x += step, ++s) {
      if (leaveOutMovers && !still[s]) continue;
      const size_t at = (static_cast<size_t>(y) * width + x) * 3 + 1;
      const unsigned short low = std::min(a[at], b[at]), high = std::max(a[at], b[at]);
      if (high > kBrightHigh) continue;
      const int band = low >= kShadowLow && low <= kShadowHigh ? 0 : (low >= kMidLow && low <= kMidHigh ? 1 : -1);
      if (band < 0) continue;
      const bool aLow = a[at] <= b[at];
      const auto light = [&](unsigned short v, bool ofA) { return ofA ? lightA(v) : lightB(v); };
      dark[band] += light(low, aLow);
      bright[band] += light(high, !aLow);
      ++samples[band];
    }
  if (samples[0] < 64 || samples[1] < 64 || dark[0] <= 0.0 || dark[1] <= 0.0 || bright[0] <= 0.0 || bright[1] <= 0.0)
    return -1.0;
  return std::fabs(std::log((bright[0] / dark[0]) / (bright[1] / dark[1])));
}

bool MP_MergeLinearRadiance(const SRadianceInput *input, float *firstRow, long long rowStride) {
  if (firstRow == nullptr || !usable(input)) return false;
  auto jobStorage = std::make_unique<RadianceJob>();
  RadianceJob &job = *jobStorage;
  job.input = input;
  // The curve's table, kept per encoding and gamma.
  job.linear = MP_MovedLightTable(input->encoding, input->gamma);
  job.firstRow = firstRow;
  job.rowStride = rowStride;
  std::fill(&job.agreement[0][0][0], &job.agreement[0][0][0] + sizeof job.agreement / sizeof(float), 1.0f);
  for (int i = 0; i < input->count; ++i)
    for (int k = 0; k < 3; ++k) {
      const float low = input->recordedLow[i][k], high = input->recordedHigh[i][k];
      // A stretch whose span or start overflows gives no number for any
      // level: the stored levels stand as they are.
      const bool stretched = high > low && std::isfinite(low * 65535.0f) && std::isfinite((high - low) * 65535.0f);
      job.low[i][k] = stretched ? low * 65535.0f : 0.0f;
      job.span[i][k] = stretched ? high - low : 1.0f;
    }
  for (int i = 1; i < input->count; ++i) {
    if (input->factors[i] < input->factors[job.darkest]) job.darkest = i;
    if (input->factors[i] > input->factors[job.brightest]) job.brightest = i;
  }
  // The light of every stored value at once (the recorded level is a
  // function of it): a look-up per channel instead of the decoding, a
  // division and the agreement's interpolation. Made for the measurement
  // (with the agreement all 1) and again with the agreement measured.
  // Without the memory each pixel computes it.
  const size_t entries = static_cast<size_t>(input->count) * 3 * 65536;
  std::unique_ptr<float[]> lightTable(new (std::nothrow) float[entries]);
  LightTableJob tableJob{&job, lightTable.get()};
  TaskFuncParams tableTasks{};
  tableTasks.context = &tableJob;
  const int tableRows = input->count * 3 * kLightTableRows;
  const auto tabulate = [&]() {
    if (!lightTable) return;
    job.lightTable = nullptr;
    const int bands = std::min(tableRows, 4 * std::max(1, MP_UI_GetThreadCount()));
    MP_RunBandsAlways(lightTableRows, tableTasks, tableRows, bands);
    job.lightTable = lightTable.get();
  };
  tabulate();
  // The measurement's grid and the rough one, copied out of the pictures
  // once for every walk over them.
  // Without the memory for the measurement nothing is written.
  try {
    GridSamples grid, roughGrid;
    copyGrid(*input, gridStep(*input, kGridPixels), grid);
    copyGrid(*input, gridStep(*input, kRoughGridPixels), roughGrid);
    // The places where the neighbouring exposures keep how their levels map
    // onto each other, on the measurement's grid: only they vote in the
    // exposures' agreement.
    const std::vector<unsigned char> still = StillPlaces(grid, input->count);
    if (!still.empty()) {
      job.still = still.data();
      job.stillStep = grid.step;
      job.stillColumns = static_cast<size_t>(grid.columns);
    }
    for (int pass = 0; pass < kAgreementPasses; ++pass) {
      measureAgreement(job, pass + 1 < kAgreementPasses ? roughGrid : grid);
      tabulate();
    }
    // The still places are read only while the agreement is measured.
    job.still = nullptr;
  } catch (const std::bad_alloc &) {
    return false;
  }
  TaskFuncParams tp{};
  tp.context = &job;
  const int bands = 4 * std::max(1, MP_UI_GetThreadCount());
  MP_RunBands(radianceRows, tp, input->height, std::min(bands, input->height));
  if (MP_KernelRunWasCancelled()) {
    tp.firstRow = 0;
    tp.endRow = input->height;
    radianceRows(tp);
  }
  return true;
}
