/*
 * Stretches each channel between a low and a high level taken from the picture's own dark and
 * bright samples. measure() makes two passes over the same sample grid: a histogram sets the
 * limits, then the colours beyond them are averaged. The two kernels differ in how they turn those
 * means into Levels, and both pass the result to run(). run() stores the levels in the shared job
 * block, fills MP_LUTInt from them and then starts the row workers, so the block must be complete
 * before the table pass and the table before the main pass.
 */
#include "engine/filters/tone/balance_shadow_light.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

struct Means {
  float dark[3] = {0.0f, 0.0f, 0.0f};   // black when no sample is dark
  float bright[3] = {1.0f, 1.0f, 1.0f};  // white when none is bright
};

// Uses the same factor as the histogram, so results compare with a bin number divided by 65535.
// White gives 0.99999 here and falls into bin 65534, which is about 0.99998, so it still reaches a
// bright limit set by its own bin.
inline float meanOf(const uint16_t* px) {
  return (static_cast<float>(px[0]) / 65535.0f + static_cast<float>(px[1]) / 65535.0f +
          static_cast<float>(px[2]) / 65535.0f) *
         0.33333f;
}

// The analysis on the caller's thread: histogram of the sampled channel
// means, the dark and bright bins, the mean colours of the samples at or
// beyond them. False when the histogram cannot be had.
bool measure(int width, int height, const uint16_t* source, float shadow, float light, Means* means) {
  auto* counts = static_cast<uint32_t*>(MP_FrameworkAllocArray(65536, sizeof(uint32_t)));
  if (!counts) return false;
  std::memset(counts, 0, 65536 * sizeof(uint32_t));
  const int q = MP_balanceSampleStep(width, height);
  uint64_t n = 0;
  for (int y = 0; y < height; y += q)
    for (int x = 0; x < width; x += q) {
      const uint16_t* px = source + (static_cast<size_t>(y) * width + x) * 3;
      // The sum is at most 196605, which a float holds exactly. The limit in the next statement
      // keeps the index inside the 65536 counters.
      float bin = static_cast<float>(static_cast<int>(px[0]) + px[1] + px[2]) * 0.33333f;
      bin = bin < 65535.0f ? bin : 65535.0f;
      ++counts[static_cast<int>(bin)];
      ++n;
    }
  // nb is how many samples the dark side should hold, nw how many may stay below the bright side.
  // With both strengths 1 and a million samples, nb is about 2500 and nw about 997500.
  const int64_t nb = MP_cutToInt(shadow * 0.0025f * static_cast<float>(n));
  const int64_t nw = MP_cutToInt((1.0f - light * 0.0025f) * static_cast<float>(n));
  // These starting values stay if a loop ends without reaching its mark; the whole range then
  // counts as dark or as bright.
  int kb = 65535, kw = 0;
  int64_t cumulative = 0;
  for (int k = 0; k < 65536; ++k) {
    cumulative += counts[k];
    if (cumulative >= nb) {
      kb = k;
      break;
    }
  }
  // Counts down from the top, so after the subtraction `remaining` is the number of samples below
  // bin k. At light 0, nw equals n, the loop stops at once with kw = 65535, and even white
  // (0.99999) stays under the limit, which leaves the default bright colour in place.
  int64_t remaining = static_cast<int64_t>(n);
  for (int k = 65535; k >= 0; --k) {
    remaining -= counts[k];
    if (remaining <= nw) {
      kw = k;
      break;
    }
  }
  std::free(counts);

  const float darkTop = static_cast<float>(kb) / 65535.0f, brightFloor = static_cast<float>(kw) / 65535.0f;
  // The sums are doubles because a float total over millions of samples would lose the small
  // contributions.
  double dark[3] = {}, bright[3] = {};
  uint64_t darkCount = 0, brightCount = 0;
  for (int y = 0; y < height; y += q)
    for (int x = 0; x < width; x += q) {
      const uint16_t* px = source + (static_cast<size_t>(y) * width + x) * 3;
      const float a = meanOf(px);
      // The bin was cut to a whole number but this mean was not, so a sample in bin kb with a
      // fractional mean lies above darkTop. A picture filled with grey 30000 has bin 29999 and
      // mean 29999.7: no sample is dark, and the count stays 0.
      if (a <= darkTop) {
        for (int c = 0; c < 3; ++c) dark[c] += px[c] / 65535.0;
        ++darkCount;
      }
      // Not an else branch: a sample can belong to both sides. In an all-black picture with both
      // strengths 1, kb and kw are both 0 and each sample enters both sums.
      if (a >= brightFloor) {
        for (int c = 0; c < 3; ++c) bright[c] += px[c] / 65535.0;
        ++brightCount;
      }
    }
  // A count of 0 leaves the default of Means in place and also avoids a division by zero.
  for (int c = 0; c < 3; ++c) {
    if (darkCount) means->dark[c] = static_cast<float>(dark[c] / static_cast<double>(darkCount));
    if (brightCount) means->bright[c] = static_cast<float>(bright[c] / static_cast<double>(brightCount));
  }
  return true;
}

// A strength between 1 and 2 still widens the share of samples in measure(), but the levels are
// scaled by no more than 1.
inline float atMostOne(float v) { return v < 1.0f ? v : 1.0f; }
// Keeps the exponents 1 - d and pw off 0 and 1. With an exponent of 0, pow gives 1 for every base,
// and the dark level would become 0 whatever was measured.
inline float held(float v) { return v < 0.001f ? 0.001f : (v > 0.999f ? 0.999f : v); }

// Job block: scalar[c] lo and scalar[3 + c] hi of channel c; MP_LUTInt the
// three level tables.
void levelTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  for (int c = 0; c < 3; ++c) {
    // run() has already made hi larger than lo, so the division by span is defined. With lo = 0.1
    // and hi = 0.9, an input of 0.3 becomes 0.2 / 0.8 = 0.25.
    const float lo = job.scalar[c], span = job.scalar[3 + c] - lo;
    int* table = MP_LUTInt + c * 65536;
    for (int i = task.firstRow; i < task.endRow; ++i)
      table[i] = MP_floatToSample16((static_cast<float>(i) / 65535.0f - lo) / span);
  }
}

// Both branches apply the same stretch: the full one computes it on float colours inside the blend
// step, the other looks it up. The offsets 65536 and 131072 must match the layout levelTableJob
// writes.
template <bool Full>
void levelRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      if constexpr (Full) {
        MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                       task.params, job.layerMethod, job.opacity, [&](const MP_Color3& c) {
                         return MP_Color3{(c.r - job.scalar[0]) / (job.scalar[3] - job.scalar[0]),
                                          (c.g - job.scalar[1]) / (job.scalar[4] - job.scalar[1]),
                                          (c.b - job.scalar[2]) / (job.scalar[5] - job.scalar[2])};
                       });
      } else {
        const uint16_t r = job.source[i], g = job.source[i + 1], b = job.source[i + 2];
        job.destination[i] = static_cast<uint16_t>(MP_LUTInt[r]);
        job.destination[i + 1] = static_cast<uint16_t>(MP_LUTInt[65536 + g]);
        job.destination[i + 2] = static_cast<uint16_t>(MP_LUTInt[131072 + b]);
      }
    }
  }
}

// The levels of the three channels as the analysis gives them.
struct Levels {
  float lo[3], hi[3];
};

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        const Levels& levels, int blendRow, int geometryRow) {
  // Comes before any write to the destination, so a failure leaves the picture untouched.
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const MP_BlendRow blend = MP_readBlendRow(params, blendRow);
  MP_setKernelJob(width, height, source, destination, blend, geometryRow);
  for (int c = 0; c < 3; ++c) {
    float lo = levels.lo[c], hi = levels.hi[c];
    // The RGB kernel passes its levels on unchecked, so equal or crossed ones are parted here,
    // before they become divisors.
    if (lo >= hi) hi = lo + 0.001f;
    MP_KernelJob.scalar[c] = lo;
    MP_KernelJob.scalar[3 + c] = hi;
  }
  MP_runTablePass(levelTableJob, MP_kernelTask(params), MP_tableJobsCapped());
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? levelRows<true> : levelRows<false>, MP_kernelTask(params),
                   height, 8);
  return MP_SUCCESS;
}

}  // namespace

// A 6000 x 4000 picture has q = 4 and is judged by 1500 x 1000 samples.
int MP_balanceSampleStep(int width, int height) {
  const int side = width < height ? width : height;
  return side <= 500 ? 1 : side <= 1000 ? 2 : side <= 1500 ? 3 : 4;
}

bool MP_balanceShadowLightLevels(int width, int height, const unsigned short* source, float shadow, float light,
                                 float low[3], float high[3]) {
  if (width < 1 || height < 1 || source == nullptr || low == nullptr || high == nullptr) return false;
  Means means;
  if (!measure(width, height, source, shadow, light, &means)) return false;
  float darkest = means.dark[0], brightest = means.bright[0];
  for (int c = 1; c < 3; ++c) {
    darkest = means.dark[c] > darkest ? means.dark[c] : darkest;
    brightest = means.bright[c] < brightest ? means.bright[c] : brightest;
  }
  // The strongest dark mean and the weakest bright mean set one exponent for all channels. For
  // dark means 0.1, 0.2 and 0.05, d is 0.2 and red's level is 1 - 0.9^0.8, about 0.081. The bend
  // thus lowers dark levels and raises bright ones, which makes the stretch gentler than the plain
  // means would.
  const float d = held(darkest), pw = held(brightest);
  for (int c = 0; c < 3; ++c) {
    const float dark = 1.0f - std::pow(1.0f - means.dark[c], 1.0f - d);
    const float bright = std::pow(means.bright[c], pw);
    low[c] = atMostOne(shadow) * dark;
    // Moves from 1 at strength 0 to the bright level at strength 1: a bright level of 0.8 at
    // strength 0.5 gives 0.9.
    high[c] = atMostOne(light) * bright + (1.0f - atMostOne(light));
    if (low[c] >= high[c]) high[c] = low[c] + 0.001f;
  }
  return true;
}

int MP_calcPixelBalanceShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                   int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  Levels levels;
  if (!MP_balanceShadowLightLevels(width, height, source, params->p[0][0] * 2.0f, params->p[1][0] * 2.0f, levels.lo,
                                   levels.hi))
    return MP_OUTOFMEMORY;
  return run(width, height, source, destination, params, levels, 2, 3);
}

int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  float cs[3], cl[3];
  for (int c = 0; c < 3; ++c) {
    cs[c] = params->p[2 * c][0] * 2.0f;
    cl[c] = params->p[2 * c + 1][0] * 2.0f;
  }
  // One analysis serves all three channels, so the largest strengths choose the samples. A
  // channel's own strength acts only on its levels: with a shadow strength of 0 its lo stays 0
  // even if another channel marked dark samples.
  const float shadow = std::fmax(cs[0], std::fmax(cs[1], cs[2]));
  const float light = std::fmax(cl[0], std::fmax(cl[1], cl[2]));
  Means means;
  if (!measure(width, height, source, shadow, light, &means)) return MP_OUTOFMEMORY;
  Levels levels;
  for (int c = 0; c < 3; ++c) {
    levels.lo[c] = atMostOne(cs[c]) * means.dark[c];
    levels.hi[c] = atMostOne(cl[c]) * means.bright[c] + (1.0f - atMostOne(cl[c]));
  }
  return run(width, height, source, destination, params, levels, 6, 7);
}
