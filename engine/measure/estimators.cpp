/*
 * Measures noise, colour, brightness, sharpness and contrast of a 16-bit RGB picture, derives
 * luminance weights from it and adds pictures to a running sum. Most entry points check the
 * picture, fill the shared g_job through StartJob and run a band function over the rows; each band
 * writes its own slot and the caller combines the slots afterwards. Because g_job is a single
 * record, calls that use it must not overlap. The noise and contrast estimates use a local context
 * instead.
 */
#include "engine/measure/estimators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/measure/measure_bands.h"
#include "engine/primitives/noise_measure.h"
#include "engine/primitives/resample.h"

using lmv::measure::BandCount;
using lmv::measure::EstimateLogging;

namespace {

// For normally distributed values the standard deviation is the mean absolute value times this
// factor, which is how Normalised uses it.
constexpr float kSqrtHalfPi = 1.2533141f;  // sqrt(1.5707964)
constexpr float kInv65535 = 1.0f / 65535.0f;
constexpr float kEqualWeight = 0.33333334f;

// Widens before multiplying, so the index of a large picture does not overflow int.
inline int64_t At(int x, int y, int width) { return (static_cast<int64_t>(y) * width + x) * 3; }

// ---- job record of this file --------------------------------------------------
struct Job {
  int width = 0;
  int height = 0;
  // Distance between sampled pixels, at least 1 once StartJob has run.
  int step = 1;
  int N = 0;
  const unsigned short *image = nullptr;
  unsigned int *accumulation = nullptr;
  float *result = nullptr;  // one slot per band
  // Arrays of WeightsBand, one entry per band, owned by the caller.
  float *red = nullptr, *green = nullptr, *blue = nullptr, *weight = nullptr;
};
// Its pointers refer to buffers of the running estimate, some on that caller's stack, and mean
// nothing after it returns.
Job g_job;

// Clears the job record and stores the picture of the next estimate.
void StartJob(int width, int height, const unsigned short *image, int step = 1) {
  // Drops the pointers and N of the previous estimate. Extra fields must therefore be set after
  // StartJob, not before.
  g_job = Job{};
  g_job.width = width;
  g_job.height = height;
  g_job.image = image;
  // A step of 0 would stall the sampling loops and divide by 0 in InteriorDivisor.
  g_job.step = std::max(step, 1);
}

// Runs `func` over n bands of the rows of g_job with the band slots cleared
// first (empty bands keep 0) and returns the slots added in band order.
float RunEstimate(TaskFunc func, int n, float *slots) {
  // The caller's array must have 64 entries, and n must not exceed that.
  std::fill(slots, slots + 64, 0.0f);
  g_job.result = slots;
  TaskFuncParams tp{};
  tp.context = &g_job;
  MP_RunBands(func, tp, g_job.height, n);
  float sum = 0.0f;
  // Float sums depend on their order, so adding by band index makes the result independent of
  // which band finishes first.
  for (int i = 0; i < n; ++i) sum += slots[i];
  return sum;
}

// Channel sum R + G + B of pixel (x, y).
inline int S(const unsigned short *image, int width, int x, int y) {
  const unsigned short *p = image + At(x, y, width);
  return static_cast<int>(p[0]) + p[1] + p[2];
}

// 6 * ((W-2)/s - 2) * ((H-2)/s - 2), or 0 when a factor is not positive.
int64_t InteriorDivisor(int width, int height, int step) {
  // For 102 x 52 pixels and step 4, a is 25 - 2 = 23 and b is 12 - 2 = 10, giving 1380.
  const int64_t a = (width - 2) / step - 2, b = (height - 2) / step - 2;
  return (a > 0 && b > 0) ? 6 * a * b : 0;
}

float Normalised(float sum, int64_t divisor) {
  // Averages the three channels, scales 16-bit values to 0..1 and converts the mean absolute
  // response to a deviation. The divisor must not be 0; callers test it first.
  return kSqrtHalfPi * (sum * 0.33333f * kInv65535) / static_cast<float>(divisor);
}

void LaplacianBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  const int w = j.width, s = j.step;
  float sum = 0.0f;
  // The outermost pixels are left out because the 3 x 3 block needs all neighbours. Sampling
  // starts anew at each band's first row, so with a step above 1 the rows visited depend on the
  // band limits.
  for (int y = std::max(tp.firstRow, 1); y < std::min(tp.endRow, j.height - 1); y += s) {
    for (int x = 1; x < w - 1; x += s) {
      const int around = S(j.image, w, x - 1, y - 1) + S(j.image, w, x, y - 1) + S(j.image, w, x + 1, y - 1) +
                         S(j.image, w, x - 1, y) + S(j.image, w, x + 1, y) + S(j.image, w, x - 1, y + 1) +
                         S(j.image, w, x, y + 1) + S(j.image, w, x + 1, y + 1);
      // Eight times the centre minus its eight neighbours is 0 on flat areas and even ramps, so
      // only edges, texture and noise add to the sum.
      sum += static_cast<float>(std::abs(8 * S(j.image, w, x, y) - around));
    }
  }
  j.result[tp.jobIndex] = sum;
}

void ColorBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  float sum = 0.0f;
  for (int y = tp.firstRow; y < tp.endRow; y += 3) {
    for (int x = 0; x < j.width; x += 3) {
      const unsigned short *p = j.image + At(x, y, j.width);
      const float m = static_cast<float>(static_cast<int>(p[0]) + p[1] + p[2]) * 0.33333f;
      const int k = static_cast<int>(m);
      // Distance of the channels from their mean, relative to that mean: (30000, 20000, 10000)
      // gives 20001 / 19999.8, about 1, and a grey gives nearly 0. The 0.001 keeps black from
      // dividing by 0.
      sum += static_cast<float>(std::abs(k - p[0]) + std::abs(k - p[1]) + std::abs(k - p[2])) / (m + 0.001f);
    }
  }
  j.result[tp.jobIndex] = sum;
}

void GammaBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  float sum = 0.0f;
  for (int y = tp.firstRow; y < tp.endRow; y += 2)
    for (int x = 0; x < j.width; x += 2) sum += static_cast<float>(S(j.image, j.width, x, y));
  j.result[tp.jobIndex] = sum;
}

void CompareBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  const int w = j.width, h = j.height, s = j.step, half = j.N / 2;
  int64_t rows = 0, cols = 0;
  // Counts the samples of the whole picture, not of this band, so that the slots share one divisor
  // and can be added.
  for (int y = half; y < h - half; y += s) ++rows;
  for (int x = half; x < w - half; x += s) ++cols;
  const float q = static_cast<float>(rows * cols);
  float value = 0.0f;
  if (q > 0.0f) {
    // Each pass compares the picture with itself shifted by (dx, dy); the unshifted case is
    // skipped because its difference is 0.
    for (int dy = -half; dy <= half; ++dy) {
      for (int dx = -half; dx <= half; ++dx) {
        if (dx == 0 && dy == 0) continue;
        float sum = 0.0f;
        // The caller hands out only rows at least half away from the top and bottom, so y + dy
        // stays inside the picture.
        for (int y = tp.firstRow; y < tp.endRow; y += s) {
          for (int x = half; x < w - half; x += s) {
            const float d = static_cast<float>(S(j.image, w, x + dx, y + dy) - S(j.image, w, x, y)) * kInv65535 *
                            0.333333f;
            sum += d * d;
          }
        }
        value += std::sqrt(sum) / q;
      }
    }
  }
  j.result[tp.jobIndex] = value;
}

void WeightsBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
  for (int y = tp.firstRow; y < std::min(tp.endRow, j.height); y += 4) {
    int64_t rw = 0, rr = 0, rg = 0, rb = 0;
    for (int x = 0; x < j.width - 3; x += 4) {
      const unsigned short *p = j.image + At(x, y, j.width);
      // The weight peaks at 384 for a channel sum of 98304 and falls to 0 at black and at white,
      // so mid-tones decide the result and clipped pixels do not count.
      const int64_t w = (98304 - std::abs(static_cast<int>(p[0]) + p[1] + p[2] - 98304)) >> 8;
      rw += w;
      rr += (w * p[0]) >> 8;
      rg += (w * p[1]) >> 8;
      rb += (w * p[2]) >> 8;
    }
    // The colour totals were shifted by 8 bits once more than the weight total, hence the
    // different divisors. The ratio of the two is the channel mean in 0..1, about 0.4 percent low;
    // this common factor vanishes when the three are normalised.
    sr += static_cast<float>(rr) / 65535.0f;
    sg += static_cast<float>(rg) / 65535.0f;
    sb += static_cast<float>(rb) / 65535.0f;
    sw += static_cast<float>(rw) / 255.0f;
  }
  j.red[tp.jobIndex] = sr;
  j.green[tp.jobIndex] = sg;
  j.blue[tp.jobIndex] = sb;
  j.weight[tp.jobIndex] = sw;
}

void StackBand(TaskFuncParams tp) {
  const Job &j = *static_cast<const Job *>(tp.context);
  const int64_t begin = At(0, tp.firstRow, j.width), end = At(0, tp.endRow, j.width);
  // Each band changes only the entries of its own rows, so no locking is needed. A 32-bit entry
  // holds 65,537 full-white pictures before it wraps.
  for (int64_t i = begin; i < end; ++i) j.accumulation[i] += j.image[i];
}

// Divides the three by their sum, taken as 0.001 when it is not above that.
void Normalise(float &r, float &g, float &b) {
  float s = r + g + b;
  if (s <= 0.001f) s = 0.001f;
  const float inv = 1.0f / s;
  r *= inv;
  g *= inv;
  b *= inv;
}

bool ValidImage(const unsigned short *image, int width, int height) {
  return image && width > 0 && height > 0;
}

}  // namespace

// -----------------------------------------------------------------------------------
float MP_EstimateDeNoise(int width, int height, const unsigned short *image, int step) {
  const double start = MP_GetTimeStamp();
  if (!ValidImage(image, width, height)) return 0.0f;
  step = std::max(step, 1);
  float slots[64];
  std::fill(slots, slots + 64, 0.0f);
  // The slots travel in this local context, so g_job is left untouched.
  MP_NoiseJobContext noise{width, height, step, image, slots};
  TaskFuncParams tp{};
  tp.context = &noise;
  const int n = BandCount();
  MP_RunBands(MP_EstimateDeNoiseRows, tp, height, n);
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) sum += slots[i];
  // Pictures too small for an interior give 0 here, and the estimate is then 0 instead of a
  // division by 0.
  const int64_t divisor = InteriorDivisor(width, height, step);
  const float sigma = divisor > 0 ? Normalised(sum, divisor) : 0.0f;
  if (EstimateLogging()) std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_GetElapsedMs(start), sigma);
  // The log shows sigma itself, while the caller gets ten times that.
  return 10.0f * sigma;
}

float MP_EstimateColor(int width, int height, const unsigned short *image) {
  const double start = MP_GetTimeStamp();
  if (!ValidImage(image, width, height)) return 0.0f;
  StartJob(width, height, image);
  float slots[64];
  const float sum = RunEstimate(ColorBand, BandCount(), slots);
  // One pixel in nine is sampled, every third in both directions. A picture of fewer than nine
  // pixels gives 0.
  const int64_t cells = (static_cast<int64_t>(width) * height) / 9;
  const float result = cells > 0 ? sum * 0.33333f / static_cast<float>(cells) : 0.0f;
  if (EstimateLogging()) std::printf("%11.4f ms Estimate Color - %f\r\n", MP_GetElapsedMs(start), result);
  return result;
}

float MP_EstimateGamma(int width, int height, const unsigned short *image) {
  const double start = MP_GetTimeStamp();
  if (!ValidImage(image, width, height)) return 0.0f;
  StartJob(width, height, image);
  float slots[64];
  const float sum = RunEstimate(GammaBand, BandCount(), slots);
  // ColorBand's counterpart samples every second pixel both ways, so about a quarter of the pixels
  // count.
  const int64_t cells = (static_cast<int64_t>(width / 2) * height) / 2;
  const float result = cells > 0 ? sum * 0.33333f * kInv65535 / static_cast<float>(cells) : 0.0f;
  if (EstimateLogging()) std::printf("%11.4f ms Estimate Gamma - %f\r\n", MP_GetElapsedMs(start), result);
  return result;
}

float MP_EstimateSharpen(int width, int height, int step, const unsigned short *image) {
  const double start = MP_GetTimeStamp();
  if (!ValidImage(image, width, height)) return 0.0f;
  StartJob(width, height, image, step);
  float slots[64];
  const float sum = RunEstimate(LaplacianBand, BandCount(), slots);
  // Takes the step from the job, where StartJob has raised it to at least 1, not from the
  // argument.
  const int64_t divisor = InteriorDivisor(width, height, g_job.step);
  const float result = divisor > 0 ? Normalised(sum, divisor) : 0.0f;
  if (EstimateLogging()) std::printf("%11.4f ms Estimate Sharpen - %f\r\n", MP_GetElapsedMs(start), result);
  return result;
}

float MP_EstimateContrast(int width, int height, const unsigned short *image, float megapixels) {
  const double start = MP_GetTimeStamp();
  // Failure gives 0.01 here, where the other estimates give 0.
  if (!ValidImage(image, width, height)) return 0.01f;
  float fw = static_cast<float>(width), fh = static_cast<float>(height);
  const float budget = megapixels * 1000000.0f;
  // A budget that is not positive would shrink forever: stop at one pixel.
  while (fw * fh > budget && fw >= 1.0f && fh >= 1.0f) {
    // Both sides shrink by 5 percent a round, which keeps the proportions. With a budget of 2
    // megapixels, 2000 x 1500 takes four rounds and ends as 1629 x 1221; a picture within the
    // budget keeps its size.
    fw *= 0.95f;
    fh *= 0.95f;
  }
  const int sw = std::max(static_cast<int>(fw), 1), sh = std::max(static_cast<int>(fh), 1);
  // Six bytes per pixel: three channels of 16 bits.
  auto *scaled = static_cast<unsigned short *>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(sw) * sh * 6));
  if (!scaled) return 0.01f;
  MP_MT_ResampleRGB48(static_cast<float>(sw), static_cast<float>(sh), static_cast<float>(sw),
                      static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                      static_cast<float>(height), image, scaled);
  // Every interior pixel of the copy, on the calling thread.
  float sum = 0.0f;
  // With a single band of job index 0, the address of one float serves as the slot array.
  MP_NoiseJobContext noise{sw, sh, 1, scaled, &sum};
  TaskFuncParams tp{};
  tp.firstRow = 0;
  tp.endRow = sh;
  tp.context = &noise;
  MP_EstimateDeNoiseRows(tp);
  // Equals InteriorDivisor at step 1, where (sw - 2) - 2 is sw - 4.
  const int64_t divisor = (sw > 4 && sh > 4) ? 6 * static_cast<int64_t>(sw - 4) * (sh - 4) : 0;
  const float result = divisor > 0 ? Normalised(sum, divisor) : 0.0f;
  if (EstimateLogging())
    std::printf("%11.4f ms Estimate Contrast (%f MP) - %f\r\n", MP_GetElapsedMs(start), megapixels, result);
  return result;
}

float MP_EstimateSharpenImageCompare(int width, int height, int step, const unsigned short *image, int N) {
  const double start = MP_GetTimeStamp();
  if (!ValidImage(image, width, height) || N < 1) return 0.0f;
  StartJob(width, height, image, step);
  g_job.N = N;
  // Rows whose whole window fits in the picture: N = 3 and height 100 leave 98, starting at row 1.
  const int half = N / 2, rows = height - 2 * half;
  float slots[64];
  std::fill(slots, slots + 64, 0.0f);
  g_job.result = slots;
  const int n = BandCount();
  if (rows > 0) {
    TaskFuncParams tp{};
    tp.context = &g_job;
    int first = half;
    for (int i = 0; i < n; ++i) {
      // The bands are cut here because the rows start at half and not at 0. A band without rows
      // starts no job, and its slot keeps the 0 set above.
      const int end = half + MP_BandEnd(i + 1, n, rows);
      if (end > first) {
        tp.firstRow = first;
        tp.endRow = end;
        tp.jobIndex = i;
        tp.jobCount = n;
        RunTask(CompareBand, tp);
      }
      first = std::max(first, end);
    }
    // The slots are on this stack frame and are added next, so all jobs must have ended.
    WaitForTasks();
  }
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) sum += slots[i];
  const float result = sum / static_cast<float>(N * N) * 10000.0f;
  if (EstimateLogging())
    std::printf("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_GetElapsedMs(start), N, result);
  return result;
}

int MP_RefineLuminanceWeights(float *red, float *green, float *blue) {
  float r = *red, g = *green, b = *blue;
  int iterations = 0;
  // A power just above 1 followed by normalising pushes the weights apart, until the smallest is
  // no longer above 0.2. Equal weights stay equal under this step, so the limit of 100 rounds is
  // what ends the loop for them.
  while (r > 0.2f && g > 0.2f && b > 0.2f && iterations < 100) {
    r = std::pow(r, 1.01f);
    g = std::pow(g, 1.01f);
    b = std::pow(b, 1.01f);
    Normalise(r, g, b);
    ++iterations;
  }
  *red = r;
  *green = g;
  *blue = b;
  return iterations;
}

void MP_UI_CalcLuminanceWeights(const unsigned short *image, int width, int height, int threaded) {
  if (!ValidImage(image, width, height)) {
    MP_StoreLuminanceWeights(kEqualWeight, kEqualWeight, kEqualWeight);
    return;
  }
  float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
  if (threaded) {
    const int t = MP_UI_GetThreadCount();
    const int64_t pixels = static_cast<int64_t>(width) * height;
    int n = std::clamp(t, 1, 64);
    // Small pictures get fewer bands. The tests run from the smallest size up, so 40 threads and
    // 100,000 pixels give 8 bands, while 24 threads and 200,000 pixels give 16.
    if (t > 8 && pixels < 150000)
      n = 8;
    else if (t > 16 && pixels < 500000)
      n = 16;
    else if (t > 32 && pixels < 1000000)
      n = 32;
    // The size matches the upper limit of n above.
    float red[64] = {}, green[64] = {}, blue[64] = {}, weight[64] = {};
    StartJob(width, height, image);
    g_job.red = red;
    g_job.green = green;
    g_job.blue = blue;
    g_job.weight = weight;
    TaskFuncParams tp{};
    tp.context = &g_job;
    MP_RunBands(WeightsBand, tp, height, n);
    for (int i = 0; i < n; ++i) {
      sr += red[i];
      sg += green[i];
      sb += blue[i];
      sw += weight[i];
    }
  } else {
    for (int y = 0; y < height; y += 4) {
      for (int x = 0; x < width; x += 4) {
        const unsigned short *p = image + At(x, y, width);
        const float r = p[0] * kInv65535, g = p[1] * kInv65535, b = p[2] * kInv65535;
        // Float form of the weight in WeightsBand: 1.5 when the channels add up to 1.5, and 0 at
        // black.
        const float w = 1.5f - std::fabs(r + g + b - 1.5f);
        sw += w;
        sr += w * r;
        sg += w * g;
        sb += w * b;
      }
    }
  }
  // An all-black picture has no weight at all. Its sums stay 0 through the steps below, and the
  // last branch then stores equal weights.
  if (sw > 0.0f) {
    sr /= sw;
    sg /= sw;
    sb /= sw;
  }
  Normalise(sr, sg, sb);
  MP_RefineLuminanceWeights(&sr, &sg, &sb);
  float sum = sr + sg + sb;
  if (sum > 1.0f) {
    // After this division the three add up to 1 up to rounding; taking the
    // recomputed sum could land a hair above 1 and discard a good estimate.
    sr /= sum;
    sg /= sum;
    sb /= sum;
    sum = 1.0f;
  }
  // A NaN sum fails this test as well and ends in equal weights.
  if (sum > 0.95f && sum <= 1.0f)
    MP_StoreLuminanceWeights(sr / sum, sg / sum, sb / sum);
  else
    MP_StoreLuminanceWeights(kEqualWeight, kEqualWeight, kEqualWeight);
}

int MP_AddToStack(int width, int height, unsigned int *accumulation, const unsigned short *image) {
  // A missing picture or sum adds nothing and still reports success.
  if (!ValidImage(image, width, height) || !accumulation) return MP_SUCCESS;
  StartJob(width, height, image);
  // Set after StartJob, which clears the field.
  g_job.accumulation = accumulation;
  TaskFuncParams tp{};
  tp.context = &g_job;
  MP_RunBands(StackBand, tp, height, BandCount());
  return MP_SUCCESS;
}
