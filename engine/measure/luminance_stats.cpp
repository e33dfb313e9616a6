/*
 * Measures the mean, smallest and largest luminance and the weighted sharpness of 16-bit RGB
 * images, and the mean border colour of an 8-bit image with four bytes per pixel. The banded
 * measurements fill a file-scope record, let MP_RunBands call a worker per row band, and join the
 * per-band results on the calling thread. Workers write to the slot of their job index, so they
 * share no result. Two measurements that use the same record must not overlap. Luminance weights
 * are read from the engine during the call, so results follow the current weights.
 */
#include "engine/measure/luminance_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/measure/measure_bands.h"

using lmv::measure::BandCount;

namespace {

// Matches weights scaled by 16384 and levels up to 65535, so white comes out near 1 when the
// weights add up to 1.
constexpr float kMinMaxScale = 1073725440.0f;  // 65535 * 16384
// The start value of the minimum search on the same scale, about 2, so an image without pixels
// shows a minimum above its maximum of 0.
constexpr float kEmptyMinimum = 2147483647.0f / kMinMaxScale;

// Truncated image side; NaN, negative and absurd values give 0.
int Side(float v) {
  if (!(v >= 1.0f)) return 0;
  if (v > 2147483647.0f) return 0;
  return static_cast<int>(v);
}

// Computed in 64 bits from the first product on: 50000 x 50000 pixels already exceed an int.
inline int64_t PixelIndex(int x, int y, int width) { return static_cast<int64_t>(y) * width + x; }

// ---- job record of this file ------------------------------------------------
struct Job {
  int width = 0;
  int height = 0;
  const unsigned short *image = nullptr;
  const unsigned short *weightMap = nullptr;
  float lumR = 0, lumG = 0, lumB = 0;
  int step = 1;
  float *bandSum = nullptr;    // mean
  float *bandMin = nullptr;    // min/max
  float *bandMax = nullptr;
  double *bandValue = nullptr;  // sharpness
  int64_t *bandCount = nullptr;
};
Job g_job;

// ---- mean ---------------------------------------------------------------------
// Rows narrower than this are summed in integers (a row stays below 2^31).
constexpr int kIntegerRowLimit = 30000;

// Leaves the weighted sum on the 0..65535 scale; MP_MT_CalcMeanLuminance divides by 65535 and the
// pixel count once after the join.
void MeanBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  float sum = 0.0f;
  if (j.image) {
    for (int y = tp.firstRow; y < tp.endRow; ++y) {
      const unsigned short *p = j.image + PixelIndex(0, y, j.width) * 3;
      if (j.width < kIntegerRowLimit) {
        // Integer channel sums are exact, so float rounding enters per row and not per pixel.
        int64_t r = 0, g = 0, b = 0;
        for (int x = 0; x < j.width; ++x, p += 3) {
          r += p[0];
          g += p[1];
          b += p[2];
        }
        sum += static_cast<float>(r) * j.lumR + static_cast<float>(g) * j.lumG + static_cast<float>(b) * j.lumB;
      } else {
        for (int x = 0; x < j.width; ++x, p += 3) sum += p[0] * j.lumR + p[1] * j.lumG + p[2] * j.lumB;
      }
    }
  }
  j.bandSum[tp.jobIndex] = sum;
}

// NaN fails the first comparison and gives 0.
float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// ---- min / max ------------------------------------------------------------------
struct FixedWeights {
  int64_t r, g, b;
};

FixedWeights CurrentFixedWeights() {
  float r, g, b;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  // Truncated to steps of 1/16384, so the sum can fall short of 1: weights 0.299, 0.587 and 0.114
  // become 4898, 9617 and 1867, together 16382, and white measures 0.9999.
  return {static_cast<int64_t>(r * 16384.0f), static_cast<int64_t>(g * 16384.0f), static_cast<int64_t>(b * 16384.0f)};
}

// Widens the caller's bounds and does not reset them, so the start values must be set before the
// call.
void MinMaxRows(const unsigned short *image, int width, int firstRow, int endRow, int64_t &mn, int64_t &mx) {
  const FixedWeights w = CurrentFixedWeights();
  for (int y = firstRow; y < endRow; ++y) {
    const unsigned short *p = image + PixelIndex(0, y, width) * 3;
    for (int x = 0; x < width; ++x, p += 3) {
      const int64_t l = p[0] * w.r + p[1] * w.g + p[2] * w.b;
      if (l < mn) mn = l;
      if (l > mx) mx = l;
    }
  }
}

void MinMaxBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  int64_t mn = 2147483647, mx = 0;
  MinMaxRows(j.image, j.width, tp.firstRow, tp.endRow, mn, mx);
  j.bandMin[tp.jobIndex] = static_cast<float>(mn) / kMinMaxScale;
  j.bandMax[tp.jobIndex] = static_cast<float>(mx) / kMinMaxScale;
}

// ---- weighted sharpness --------------------------------------------------------------
void SharpnessBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  const int w = j.width, h = j.height, g = j.step;
  auto S = [&](int x, int y) {
    const unsigned short *p = j.image + PixelIndex(x, y, w) * 3;
    return static_cast<int>(p[0]) + p[1] + p[2];
  };
  float sum = 0.0f;
  int64_t count = 0;
  int uMax = 0;
  // The grid starts at the band's first row, so the sampled rows depend on the band split: with
  // step 2, a band from row 5 takes 5, 7, 9. Compare values only at the same band count.
  for (int y = tp.firstRow; y < tp.endRow; y += g) {
    // At the top and bottom the missing neighbour row is replaced by the row itself. The outer
    // columns are skipped instead, so widths below 3 give no samples.
    const int up = y > 0 ? y - 1 : 0;
    const int down = y < h - 1 ? y + 1 : h - 1;
    for (int x = 1; x < w - 1; x += g) {
      const int c = S(x, y);
      const int u = std::abs(S(x - 1, up) - c) + std::abs(S(x, up) - c) + std::abs(S(x + 1, up) - c) +
                    std::abs(S(x - 1, y) - c) + std::abs(S(x + 1, y) - c) + std::abs(S(x - 1, down) - c) +
                    std::abs(S(x, down) - c) + std::abs(S(x + 1, down) - c);
      // The eighth root flattens large differences: 256 gives 2 and 65536 gives 4, so strong edges
      // do not drown fine detail.
      const float v = std::sqrt(std::sqrt(std::sqrt(static_cast<float>(u))));
      sum += v * static_cast<float>(j.weightMap[PixelIndex(x, y, w)]);
      ++count;
      if (u > uMax) uMax = u;
    }
  }
  // A flat band has uMax 0; the floor keeps the divisor above 0 and the band's value is 0.
  const float top = std::max(static_cast<float>(uMax), 0.001f);
  const float vMax = std::sqrt(std::sqrt(std::sqrt(top)));
  // Relative to the strongest edge of this band: with uMax 65536, a sample of 256 counts 2 / 4 =
  // 0.5 times its map weight.
  j.bandValue[tp.jobIndex] = static_cast<double>(sum / vMax);
  j.bandCount[tp.jobIndex] = count;
}

}  // namespace

// -----------------------------------------------------------------------------------
void MP_UI_CalcBorderColor(int width, int height, const unsigned char *image, unsigned char *red,
                           unsigned char *green, unsigned char *blue) {
  int64_t sr = 0, sg = 0, sb = 0, count = 0;
  if (image && width > 0 && height > 0) {
    // The strip is a 25th of the side, at most 10 wide: 200 gives 8, 1000 gives 10, and a side
    // below 25 gives no strip.
    const int sx = std::clamp(width / 25, 0, 10);
    const int sy = std::clamp(height / 25, 0, 10);
    auto add = [&](int x, int y) {
      const unsigned char *p = image + PixelIndex(x, y, width) * 4;
      // The bytes are in the order blue, green, red; the fourth is not read.
      sb += p[0];
      sg += p[1];
      sr += p[2];
      ++count;
    };
    auto row = [&](int y) {
      if (y < 0 || y >= height) return;
      for (int x = 0; x < width; x += 4) add(x, y);
    };
    auto column = [&](int x) {
      if (x < 0 || x >= width) return;
      for (int y = 0; y < height; y += 4) add(x, y);
    };
    for (int i = 0; i < sy; ++i) row(i);
    for (int i = height - sy; i < height; ++i) row(i);
    for (int i = 0; i < sx; ++i) column(i);
    for (int i = width - sx; i < width; ++i) column(i);
  }
  // This grey stays for a null or empty image and when both sides are below 25.
  unsigned char r = 46, g = 46, b = 46;
  if (count > 0) {
    r = static_cast<unsigned char>(sr / count);
    g = static_cast<unsigned char>(sg / count);
    b = static_cast<unsigned char>(sb / count);
  }
  if (red) *red = r;
  if (green) *green = g;
  if (blue) *blue = b;
}

float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image) {
  const int w = Side(width), h = Side(height);
  if (!image || w == 0 || h == 0) return 0.0f;
  float lr, lg, lb;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  // Weights in steps of 1/256, undone by the shift by 8 in the loop; fractions are dropped both
  // times.
  const int64_t wr = static_cast<int64_t>(lr * 256.0f), wg = static_cast<int64_t>(lg * 256.0f),
                wb = static_cast<int64_t>(lb * 256.0f);
  float total = 0.0f;
  int64_t samples = 0;
  for (int y = 0; y < h; y += 4) {
    int64_t rowSum = 0;
    for (int x = 0; x < w; x += 4) {
      const unsigned short *p = image + PixelIndex(x, y, w) * 3;
      rowSum += (p[0] * wr + p[1] * wg + p[2] * wb) >> 8;
      ++samples;
    }
    total += static_cast<float>(rowSum) * (1.0f / 65536.0f);
  }
  int64_t nominal = static_cast<int64_t>(w >> 2) * (h >> 2);
  // A side below 4 makes the product 0; the real sample count then avoids a division by 0.
  if (nominal == 0) nominal = samples;
  return Clamp01(total / static_cast<float>(nominal));
}

float MP_CalcMeanLuminance(float width, float height, const unsigned short *image) {
  const int w = Side(width), h = Side(height);
  if (!image || w == 0 || h == 0) return 0.0f;
  float lr, lg, lb;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  float total = 0.0f;
  if (w < kIntegerRowLimit) {
    for (int y = 0; y < h; ++y) {
      const unsigned short *p = image + PixelIndex(0, y, w) * 3;
      int64_t r = 0, g = 0, b = 0;
      for (int x = 0; x < w; ++x, p += 3) {
        r += p[0];
        g += p[1];
        b += p[2];
      }
      total += (static_cast<float>(r) / 65535.0f) * lr + (static_cast<float>(g) / 65535.0f) * lg +
               (static_cast<float>(b) / 65535.0f) * lb;
    }
  } else {
    const unsigned short *p = image;
    for (int64_t i = 0; i < static_cast<int64_t>(w) * h; ++i, p += 3) total += p[0] * lr + p[1] * lg + p[2] * lb;
    total *= 1.0f / 65535.0f;
  }
  // Multiplied as floats, since w * h can exceed an int.
  return Clamp01(total / (static_cast<float>(w) * static_cast<float>(h)));
}

float MP_MT_CalcMeanLuminance(float width, float height, const unsigned short *image) {
  const int w = Side(width), h = Side(height);
  if (w == 0 || h == 0 || image == nullptr) return 0.0f;
  const int n = MP_UI_GetThreadCount();
  // Gives null on failure instead of an exception; the function then returns 0, the same as for a
  // black image.
  float *sums = new (std::nothrow) float[n > 0 ? n : 1];
  if (!sums) return 0.0f;
  std::fill(sums, sums + n, 0.0f);
  g_job = Job{};
  g_job.width = w;
  g_job.height = h;
  g_job.image = image;
  MP_UI_GetLuminanceWeights(&g_job.lumR, &g_job.lumG, &g_job.lumB);
  g_job.bandSum = sums;
  TaskFuncParams tp{};
  tp.context = &g_job;
  MP_RunBands(MeanBand, tp, h, n);
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) sum += sums[i];
  delete[] sums;
  return Clamp01(sum * (1.0f / 65535.0f) / (static_cast<float>(w) * static_cast<float>(h)));
}

void MP_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                            float *maximum) {
  const int w = Side(width), h = Side(height);
  int64_t mn = 2147483647, mx = 0;
  if (image && w > 0) MinMaxRows(image, w, 0, h, mn, mx);
  if (minimum) *minimum = static_cast<float>(mn) / kMinMaxScale;
  if (maximum) *maximum = static_cast<float>(mx) / kMinMaxScale;
}

namespace {

// The levels of the picture's luminance (the fixed-point luminance / 16384)
// counted band by band, then the smallest and largest luminance inside the
// two levels that hold the points.
constexpr int kLevels = 65536;
// Serves two passes: the first fills counts, the second needs blackLevel and whiteLevel derived
// from them. The image, width and weights must stay the same in between, or a pixel could change
// its level.
struct SparingJob {
  const unsigned short *image = nullptr;
  int width = 0;
  FixedWeights weights{};
  uint32_t *counts = nullptr;  // kLevels per band
  int blackLevel = 0, whiteLevel = 0;
  int64_t *bandMin = nullptr, *bandMax = nullptr;
};
SparingJob g_sparing;

inline int64_t FixedLuminance(const unsigned short *p, const FixedWeights &w) { return p[0] * w.r + p[1] * w.g + p[2] * w.b; }
// Dropping 14 bits undoes the factor 16384. The cap matters when the weights add up to more than
// 1, where white would pass 65535.
inline int LevelOf(int64_t l) { return static_cast<int>(std::min<int64_t>(l >> 14, kLevels - 1)); }

void CountLevelsBand(TaskFuncParams tp) {
  const SparingJob &j = g_sparing;
  uint32_t *counts = j.counts + static_cast<size_t>(tp.jobIndex) * kLevels;
  std::fill(counts, counts + kLevels, 0u);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *p = j.image + PixelIndex(0, y, j.width) * 3;
    for (int x = 0; x < j.width; ++x, p += 3) ++counts[LevelOf(FixedLuminance(p, j.weights))];
  }
}

// A level below the cap covers 16384 fixed-point values; this pass finds the exact extremes within
// the two chosen levels. Both can be the same level, hence two separate tests.
void PointsInLevelsBand(TaskFuncParams tp) {
  const SparingJob &j = g_sparing;
  int64_t mn = 2147483647, mx = 0;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *p = j.image + PixelIndex(0, y, j.width) * 3;
    for (int x = 0; x < j.width; ++x, p += 3) {
      const int64_t l = FixedLuminance(p, j.weights);
      const int level = LevelOf(l);
      if (level == j.blackLevel && l < mn) mn = l;
      if (level == j.whiteLevel && l > mx) mx = l;
    }
  }
  j.bandMin[tp.jobIndex] = mn;
  j.bandMax[tp.jobIndex] = mx;
}

}  // namespace

void MP_CalcMinMaxLuminanceSparing(float width, float height, const unsigned short *image, double darkShare,
                                   double brightShare, float *minimum, float *maximum) {
  const int w = Side(width), h = Side(height);
  const double pixels = static_cast<double>(w) * static_cast<double>(h);
  // Whole pixels to set aside: a share of 0.001 of 1000500 gives 1000. Negative, NaN and infinite
  // shares count as 0. The cap at one half leaves pixels over, so the searches below find a level.
  const auto spared = [pixels](double share) {
    return std::isfinite(share) && share > 0.0 ? std::floor(pixels * std::min(share, 0.5)) : 0.0;
  };
  const double sparedDark = spared(darkShare), sparedBright = spared(brightShare);
  // With less than one pixel to set aside on both sides, the plain search gives the answer; it
  // also handles null and empty images.
  if (!image || w == 0 || h == 0 || (sparedDark < 1.0 && sparedBright < 1.0)) {
    MP_CalcMinMaxLuminance(width, height, image, minimum, maximum);
    return;
  }
  const uint64_t kDark = static_cast<uint64_t>(sparedDark), kBright = static_cast<uint64_t>(sparedBright);
  const int n = std::clamp(MP_MT_CalcMinMaxLuminanceBandCount(width, height), 1, 64);
  uint32_t *counts = new (std::nothrow) uint32_t[static_cast<size_t>(n) * kLevels];
  if (!counts) {
    // Without memory for the counters the result includes the pixels meant to be set aside.
    MP_CalcMinMaxLuminance(width, height, image, minimum, maximum);
    return;
  }
  g_sparing = SparingJob{};
  g_sparing.image = image;
  g_sparing.width = w;
  g_sparing.weights = CurrentFixedWeights();
  g_sparing.counts = counts;
  TaskFuncParams tp{};
  MP_RunBands(CountLevelsBand, tp, h, n);
  for (int b = 1; b < n; ++b)
    for (int v = 0; v < kLevels; ++v) counts[v] += counts[static_cast<size_t>(b) * kLevels + v];
  // The level that holds the first darkest pixel not set aside, and the one
  // that holds the first brightest.
  uint64_t seen = 0;
  int black = 0, white = kLevels - 1;
  // The test is strict, so the pixel after the spared ones decides. With counts 30, 50, 100 from
  // level 0 and kDark = 60, the sum passes 60 at level 1.
  for (int v = 0; v < kLevels; ++v)
    if ((seen += counts[v]) > kDark) {
      black = v;
      break;
    }
  seen = 0;
  for (int v = kLevels - 1; v >= 0; --v)
    if ((seen += counts[v]) > kBright) {
      white = v;
      break;
    }
  delete[] counts;
  int64_t mins[64], maxs[64];
  g_sparing.blackLevel = black;
  g_sparing.whiteLevel = white;
  g_sparing.bandMin = mins;
  g_sparing.bandMax = maxs;
  MP_RunBands(PointsInLevelsBand, tp, h, n);
  int64_t mn = 2147483647, mx = 0;
  // The minimum is the smallest value in the black level, even if some of the spared pixels share
  // that level; the maximum works likewise.
  for (int b = 0; b < n; ++b) mn = std::min(mn, mins[b]), mx = std::max(mx, maxs[b]);
  if (minimum) *minimum = static_cast<float>(mn) / kMinMaxScale;
  if (maximum) *maximum = static_cast<float>(mx) / kMinMaxScale;
}

// Small images get fewer bands: 400 x 300 runs in 1, 1000 x 600 in at most 8, and from a million
// pixels on the thread count up to 64 applies.
int MP_MT_CalcMinMaxLuminanceBandCount(float width, float height) {
  int n = std::min(MP_UI_GetThreadCount(), 64);
  const float p = static_cast<float>(Side(width)) * static_cast<float>(Side(height));
  if (p < 125000.0f) return 1;
  if (p < 250000.0f) return std::min(n, 2);
  if (p < 500000.0f) return std::min(n, 4);
  if (p < 1000000.0f) return std::min(n, 8);
  return std::max(n, 1);
}

void MP_MT_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                               float *maximum) {
  const int w = Side(width), h = Side(height);
  if (!image || w == 0 || h == 0) {
    if (minimum) *minimum = kEmptyMinimum;
    if (maximum) *maximum = 0.0f;
    return;
  }
  const int n = MP_MT_CalcMinMaxLuminanceBandCount(width, height);
  float mins[64], maxs[64];
  // A band that reports nothing leaves 1e9 and 0, which lose against measured values in the join.
  std::fill(mins, mins + 64, 1e9f);
  std::fill(maxs, maxs + 64, 0.0f);
  g_job = Job{};
  g_job.width = w;
  g_job.height = h;
  g_job.image = image;
  g_job.bandMin = mins;
  g_job.bandMax = maxs;
  TaskFuncParams tp{};
  tp.context = &g_job;
  MP_RunBands(MinMaxBand, tp, h, n);
  float mn = 1e9f, mx = 0.0f;
  for (int i = 0; i < n; ++i) {
    mn = std::min(mn, mins[i]);
    mx = std::max(mx, maxs[i]);
  }
  if (minimum) *minimum = mn;
  if (maximum) *maximum = mx;
}

double MP_CalcWeightedSharpness(const unsigned short *image, const unsigned short *weightMap, int width,
                                int height) {
  if (!image || !weightMap || width <= 0 || height <= 0) return 0.0;
  const int n = BandCount();
  double values[64] = {};
  int64_t counts[64] = {};
  const float p = static_cast<float>(width) * static_cast<float>(height);
  g_job = Job{};
  g_job.width = width;
  g_job.height = height;
  g_job.image = image;
  g_job.weightMap = weightMap;
  // Sampling thins out as the image grows: 24 million pixels use step 5, about one pixel in 25.
  g_job.step = p < 1000000.0f ? 1 : p < 4000000.0f ? 2 : p < 9000000.0f ? 3 : p < 16000000.0f ? 4 : 5;
  g_job.bandValue = values;
  g_job.bandCount = counts;
  TaskFuncParams tp{};
  tp.context = &g_job;
  MP_RunBands(SharpnessBand, tp, height, n);
  double sum = 0.0;
  int64_t total = 0;
  for (int i = 0; i < n; ++i) {
    sum += values[i];
    total += counts[i];
  }
  // A mean per sample, not divided by the map weights, so doubling the map doubles the result.
  // Without samples the divisor is 1 and the result 0.
  return sum / static_cast<double>(total < 2 ? 1 : total);
}
