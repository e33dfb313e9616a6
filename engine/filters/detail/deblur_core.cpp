/*
 * Sharpens a picture by estimating its blur from the picture itself and scaling pixels by how far
 * they stand out from their blurred surroundings. For a given radius the data runs from the
 * picture to planeA (luminance or one channel) and planeB (local differences), from there to a
 * kernel of how well the planes match their shifted selves, then to integer weights, and last to a
 * factor per pixel. That order has to be kept, as the passes read what the one before left in the
 * shared job and its workspace; the factors also need the noise table. A final blend mixes the
 * result with the base picture.
 */
#include "engine/filters/detail/deblur_core.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"

namespace {

// Holds a slider to 0..1; NaN fails the first comparison and becomes 0.
float Slider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

MP_DeblurJob g_job;
float (&g_noise)[65536] = MP_Table<float[65536]>();
// NaN equals no number, so no strength matches before the first build.
float g_noiseFor = std::nanf("");
bool g_noiseBuilt = false;

// The tasks cast the context back to a const pointer, so the removed const does not let them write
// to it.
TaskFuncParams Base(const void* context) {
  TaskFuncParams tp;
  std::memset(&tp, 0, sizeof tp);
  tp.context = const_cast<void*>(context);
  return tp;
}

// The kernel arrays keep the shift (0, 0) at the same place for all radii, and a smaller window
// lies around it. KIndex(dy, 0) plus dx is also a valid way to step along a row, which the
// convolution loops use.
inline int KIndex(int dy, int dx) { return (dy + kDeblurMaxRadius) * kDeblurSide + dx + kDeblurMaxRadius; }

// ---- Tables and planes -------------------------------------------------------

void NoiseRange(TaskFuncParams tp) {
  // The strength n arrives as a double in value3. At n = 0 all entries are 1; at n = 0.5 entry
  // 16384 is 0.5 + 0.5 * 0.5 = 0.75, so dark or flat spots get a weaker correction.
  const float n = static_cast<float>(tp.value3.d);
  for (int i = tp.firstRow; i < tp.endRow; ++i)
    g_noise[i] = (1.0f - n) + n * std::sqrt(static_cast<float>(i) / 65535.0f);
}

void LuminanceRows(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  const size_t w = static_cast<size_t>(job.width);
  const bool perPixel = job.colourMap != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0;
  // Weights as fixed point with 16384 for 1. Negative values and NaN become 0 and large ones stop
  // at 65536, so the 64-bit sums cannot overflow.
  const auto fixed = [](float v) {
    const float s = v * 16384.0f;
    return s > 0.0f ? (s < 65536.0f ? static_cast<int64_t>(s) : int64_t(65536)) : int64_t(0);
  };
  const int64_t wr = fixed(job.params->lumr), wg = fixed(job.params->lumg), wb = fixed(job.params->lumb);
  for (size_t i = static_cast<size_t>(tp.firstRow) * w; i < static_cast<size_t>(tp.endRow) * w; ++i) {
    const uint16_t* s = job.source + i * 3;
    int64_t v;
    if (perPixel) {
      const uint16_t* m = job.colourMap + i * 3;
      // The map's weights have 32768 for 1, hence the shift by 15 rather than 14.
      v = (int64_t(s[0]) * m[0] + int64_t(s[1]) * m[1] + int64_t(s[2]) * m[2]) >> 15;
    } else {
      // Weights and sum are both cut off downwards: 0.299, 0.587 and 0.114 become 4898, 9617 and
      // 1867, together 16382, so white gives 65527 instead of 65535.
      v = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
    }
    // Weights adding up to more than 1 can exceed 16 bits, and without the limit the cast would
    // wrap bright pixels to dark ones.
    job.planeA[i] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
  }
}

void ChannelRows(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  const size_t w = static_cast<size_t>(job.width);
  for (size_t i = static_cast<size_t>(tp.firstRow) * w; i < static_cast<size_t>(tp.endRow) * w; ++i)
    job.planeA[i] = job.source[i * 3 + job.channel];
}

// Reads rows above and below its own band, so planeA has to be complete before this pass starts.
void DifferenceRows(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  const int w = job.width, h = job.height;
  const uint16_t* A = job.planeA;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Border rows and columns are repeated outwards, which keeps nine reads for all pixels; a copy
    // of the centre adds 0.
    const size_t rows[3] = {static_cast<size_t>(y > 0 ? y - 1 : 0) * w, static_cast<size_t>(y) * w,
                            static_cast<size_t>(y + 1 < h ? y + 1 : h - 1) * w};
    for (int x = 0; x < w; ++x) {
      const int cols[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : w - 1};
      const int c = A[rows[1] + x];
      int d = 0;
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) d += std::abs(c - static_cast<int>(A[rows[r] + cols[k]]));
      // The centre adds nothing, so the shift by 3 gives the mean over eight neighbours: eight
      // differences of 800 sum to 6400 and index entry 800. The index cannot exceed 65535.
      job.planeB[rows[1] + x] = static_cast<uint16_t>(65535.0f * MP_LUTSqrt[d >> 3]);
    }
  }
}

// ---- Kernel estimate ----------------------------------------------------------

struct EstimateContext {
  const MP_DeblurJob* job;
  std::vector<int> xs, ys;  // sample columns and rows
  float count;              // max(0.001, nx ny)
};
EstimateContext g_estimate;

void EstimateRows(TaskFuncParams tp) {
  const EstimateContext& e = *static_cast<const EstimateContext*>(tp.context);
  const MP_DeblurJob& job = *e.job;
  const int M = job.radius;
  const size_t w = static_cast<size_t>(job.width);
  const float tau = job.mix;
  const float inv = 1.0f / 65535.0f;
  // Here endRow is included, unlike in the other jobs, and the rows are kernel rows from -M to M.
  // Jobs write separate rows of the kernel.
  for (int dy = tp.firstRow; dy <= tp.endRow; ++dy) {
    for (int dx = -M; dx <= M; ++dx) {
      float sum = 0.0f;
      // At either end of the mix one plane has no influence, so it is not read. The difference
      // plane alone is summed in integers: a square stays below 2^32, so 64 bits hold the sum
      // without rounding.
      if (tau > 0.999f) {
        uint64_t isum = 0;
        for (const int Y : e.ys)
          for (const int X : e.xs) {
            const int64_t d = int64_t(job.planeB[(Y + dy) * w + X + dx]) - job.planeB[Y * w + X];
            isum += static_cast<uint64_t>(d * d);
          }
        sum = static_cast<float>(isum) * (inv * inv);
      } else if (tau < 0.001f) {
        for (const int Y : e.ys)
          for (const int X : e.xs) {
            const float d = (static_cast<float>(job.planeA[(Y + dy) * w + X + dx]) -
                             static_cast<float>(job.planeA[Y * w + X])) * inv;
            sum += d * d;
          }
      } else {
        for (const int Y : e.ys)
          for (const int X : e.xs) {
            const size_t s = Y * w + X, o = (Y + dy) * w + X + dx;
            // The differences of both planes are mixed before squaring, so opposite changes in the
            // two can cancel each other.
            const float d = (static_cast<float>(job.planeA[o]) - static_cast<float>(job.planeA[s])) * (1.0f - tau) * inv +
                            (static_cast<float>(job.planeB[o]) - static_cast<float>(job.planeB[s])) * tau * inv;
            sum += d * d;
          }
      }
      // One minus the root mean square difference between the plane and its shifted self: an RMS
      // of 0.25 gives 0.75. The shift (0, 0) gives 1.
      job.ws->kernel[KIndex(dy, dx)] = 1.0f - std::sqrt(sum / e.count);
    }
  }
}

// ---- Factor -------------------------------------------------------------------

// The factor from the convolution sums.
inline float FactorFrom(const MP_DeblurJob& job, float conv, float wsum, int A0, int B0) {
  // Weighted mean of the surroundings relative to the pixel; the added 1 keeps a black pixel from
  // dividing by zero.
  const float rho = conv / (static_cast<float>(A0 + 1) * wsum);
  const float t = g_noise[B0];
  // Equals 1 - (rho - 1) * strength * t: a pixel brighter than its surroundings gets a factor
  // above 1, a darker one a factor below 1.
  const float v = (1.0f - (rho - 1.0f) * job.strength) * t + (1.0f - t);
  float g = 1.0f - std::fabs(static_cast<float>(A0) * MP_INV65535F * (v - 1.0f));
  // Four squarings raise g to the 16th power, so large changes are held back far more than small
  // ones. A mid-grey pixel with v = 1.5 changes by 0.25 of full scale; 0.75^16 is about 0.01, so
  // with damping 1 the factor is only about 1.005, with damping 0 it stays 1.5.
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  g = g * job.damping + (1.0f - job.damping);
  const float f = v * g + (1.0f - g);
  // A strong correction can push the factor below 0, which the unsigned channels could not take.
  return f > 0.0f ? f : 0.0f;
}

// A pixel whose window lies inside the picture: no border tests, the total of
// the kernel as weight sum.
inline float FactorInside(const MP_DeblurJob& job, int x, int y) {
  const MP_DeblurWorkspace& ws = *job.ws;
  const int M = job.radius, w = job.width;
  const size_t at = static_cast<size_t>(y) * w + x;
  if (ws.total == 0) return 1.0f;
  // With a weight total up to 65535 the whole sum is at most 65535 * 65535 and fits in 32 bits.
  // Above that the rows are still summed as integers but added up in float.
  const bool exact = ws.total <= 65535u;
  uint32_t iconv = 0;
  float fconv = 0.0f;
  for (int dy = -M; dy <= M; ++dy) {
    const int x0 = ws.first[dy + kDeblurMaxRadius], x1 = ws.last[dy + kDeblurMaxRadius];
    // A first column beyond the last marks a row without weights.
    if (x0 > x1) continue;
    const int32_t* q = ws.weights + KIndex(dy, 0);
    const uint16_t* a = job.planeA + static_cast<size_t>(y + dy) * w + x;
    uint32_t c = 0;
    for (int dx = x0; dx <= x1; ++dx) c += static_cast<uint32_t>(q[dx]) * a[dx];
    if (exact) iconv += c;
    else fconv += static_cast<float>(c);
  }
  if (exact) fconv = static_cast<float>(iconv);
  return FactorFrom(job, fconv, static_cast<float>(ws.total), job.planeA[at], job.planeB[at]);
}

// Cuts off the fraction and stops at white: 40000 * 1.7 = 68000 gives 65535.
inline uint16_t Scaled(uint16_t v, float f) {
  const float s = static_cast<float>(v) * f;
  return s >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(s);
}

// A negative channel means one common factor for R, G and B, which keeps their proportions. With a
// single channel the other two are left alone in the destination. Source and destination may be
// the same, since the factors come from the planes and not from the pixels being changed.
inline void ApplyAt(const MP_DeblurJob& job, int channel, size_t at, float f) {
  const uint16_t* in = job.source + at * 3;
  uint16_t* out = job.destination + at * 3;
  if (channel < 0) {
    const uint16_t r = Scaled(in[0], f), g = Scaled(in[1], f), b = Scaled(in[2], f);
    out[0] = r;
    out[1] = g;
    out[2] = b;
  } else {
    out[channel] = Scaled(in[channel], f);
  }
}

// ---- Final blend --------------------------------------------------------------

struct BlendContext {
  const MP_DeblurJob* job;
  const uint16_t* base;
};
BlendContext g_blend;

// The destination holds the sharpened picture as the layer and is overwritten with the blend, so
// this may run once per result.
void BlendRows(TaskFuncParams tp) {
  const BlendContext& c = *static_cast<const BlendContext*>(tp.context);
  const MP_DeblurJob& job = *c.job;
  const int w = job.width;
  const MP_Params* params = job.params;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const uint16_t* b = c.base + at;
      uint16_t* out = job.destination + at;
      float gamma = 1.0f;
      if (params->geometry_needed != 0)
        gamma = MP_calcGeometryMethodOpacity(x, y, w, job.height, kDeblurGeometryRow, params);
      // Outside the geometry the base pixel is put back, as the factor pass may have changed it.
      if (gamma <= 0.0f) {
        out[0] = b[0];
        out[1] = b[1];
        out[2] = b[2];
        continue;
      }
      const MP_Color3 base = MP_readPixel16(b);
      MP_Color3 layer = MP_readPixel16(out);
      MP_calcLayerMethodOpacity(base, layer, job.method, job.opacity);
      if (gamma < 1.0f) MP_calcGeometryMethod(base, layer, gamma);
      MP_writePixel16(out, layer);
    }
  }
}

}  // namespace

// ---- Settings and plan ----------------------------------------------------------

MP_DeblurSettings MP_readDeblurSettings(const MP_Params* params) {
  MP_DeblurSettings s;
  float psf = params->previewscalingfactor;
  // Limits the preview scale to 0..64; NaN becomes 0, which leaves a start radius of 1.
  psf = psf > 0.0f ? (psf < 64.0f ? psf : 64.0f) : 0.0f;
  s.startRadius = static_cast<float>(kDeblurMaxRadius - 1) * Slider(params->p[kDeblurRadiusRow][0]) * psf + 1.0f;
  s.mix = Slider(params->p[kDeblurTypeRow][0]);
  // Runs from 3 for a mix of 0 down to 1.5 for a mix of 1; a higher exponent makes the kernel
  // narrower.
  s.exponent = ((1.0f - s.mix) * 3.0f + 1.0f) * 0.5f + 1.0f;
  s.strengthSlider = Slider(params->p[kDeblurStrengthRow][0]);
  // Gives 0.2..0.8. Staying below 1 is what lets the radius sequence shrink and end.
  s.ratio = Slider(params->p[kDeblurFinenessRow][0]) * 0.6f + 0.2f;
  const float k = Slider(params->p[kDeblurQualityRow][0]);
  // Share of the kernel window to keep, 0.05..0.25, with finer steps at the low end of the slider.
  s.keep = k * k * 0.2f + 0.05f;
  s.damping = Slider(params->p[kDeblurArtefactRow][0]);
  s.noise = Slider(params->p[kDeblurNoiseRow][0]);
  const float m = params->p[kDeblurLayerRow][0];
  // Tested before the conversion, because converting NaN or a value outside the int range is
  // undefined.
  s.method = m > 0.0f && m < 1000.0f ? static_cast<int>(m) : 0;
  const float o = params->p[kDeblurLayerRow][1] * 0.01f;
  // NaN is the one value unequal to itself; it counts as full opacity.
  s.opacity = o == o ? o : 1.0f;
  return s;
}

// Start radius 3 and ratio 0.8 give 3, 2.4, 1.92 and 1.536 and stop at 1.23. Cut to integers these
// are 3, 2, 1, 1, so four entries make three levels, and a full strength slider gives 15 / 3 = 5
// for each.
MP_DeblurPlan MP_planDeblurLevels(const MP_DeblurSettings& settings) {
  MP_DeblurPlan plan;
  float r = settings.startRadius;
  int levels = 0, previous = -1;
  do {
    plan.radius[plan.count++] = r;
    const int t = static_cast<int>(r);
    // Counts a radius once while the integer part stays the same, in step with the repeats left
    // out by MP_deblurLevelRadii.
    if (t >= 1 && t != previous) ++levels;
    previous = t;
    r *= settings.ratio;
  } while (r >= 1.4f && plan.count < MP_DeblurPlan::kMaxLevels);
  plan.levels = levels > 0 ? levels : 1;
  plan.strength = settings.strengthSlider * 15.0f * (1.0f / static_cast<float>(plan.levels));
  return plan;
}

// A quarter of each side is the limit, which leaves room for samples between the window margins: a
// side of 30 pixels allows at most 7. A side under 4 pixels gives 0, for which no kernel is
// shaped.
int MP_deblurKernelRadius(int r, int width, int height) {
  int m = r > 1 ? r : 1;
  if (m > width / 4) m = width / 4;
  if (m > height / 4) m = height / 4;
  if (m > kDeblurMaxRadius) m = kDeblurMaxRadius;
  return m > 0 ? m : 0;
}

// The array needs room for plan.count radii. Repeats are found before the limit by picture size,
// so two levels cut to the same radius both stay. With skipRadiusOne the result can be 0 levels.
int MP_deblurLevelRadii(const MP_DeblurPlan& plan, int width, int height, bool skipRadiusOne, int* radii) {
  int count = 0, last = -1;
  for (int i = 0; i < plan.count; ++i) {
    const int r = static_cast<int>(plan.radius[i]);
    if ((count > 0 && r == last) || (skipRadiusOne && r <= 1)) continue;
    last = r;
    radii[count++] = MP_deblurKernelRadius(r, width, height);
  }
  return count;
}

int MP_deblurSampleStep(int width, int height) {
  const int s = (width < height ? width : height) / MP_DEBLUR_SAMPLE_DIVISOR;
  return s > 1 ? s : 1;
}

// ---- Noise table and workspace --------------------------------------------------

void MP_calcNoiseWeightTable(float n, int jobs) {
  TaskFuncParams tp = Base(nullptr);
  tp.value3.d = n;
  const int count = jobs > 0 ? jobs : 1;
  int start = 0;
  for (int j = 1; j <= count; ++j) {
    // The last band is set to 65536 so that rounding cannot leave entries unbuilt: three jobs end
    // at 21845, 43690 and 65536.
    int end = static_cast<int>(static_cast<float>(j) * 65536.0f / static_cast<float>(count));
    if (end > 65536 || j == count) end = 65536;
    if (end > start) {
      tp.firstRow = start;
      tp.endRow = end;
      tp.jobIndex = j - 1;
      tp.jobCount = count;
      RunTask(NoiseRange, tp);
    }
    start = end > start ? end : start;
  }
  WaitForTasks();
  g_noiseFor = n;
  // A cancelled build may have left gaps, so the table is marked as not built and no strength
  // matches it.
  g_noiseBuilt = !MP_KernelRunWasCancelled();
}

const float* MP_noiseWeightTable() { return g_noise; }
bool MP_noiseWeightTableIsFor(float n) { return g_noiseBuilt && g_noiseFor == n; }

// Overwrites the pointers without freeing them, so the workspace must not own arrays on entry. On
// failure the arrays already obtained are released again.
int MP_allocDeblurWorkspace(MP_DeblurWorkspace* ws) {
  *ws = MP_DeblurWorkspace{};
  const uint64_t entries = static_cast<uint64_t>(kDeblurSide) * kDeblurSide;
  ws->kernel = static_cast<float*>(MP_FrameworkAllocArray(entries, sizeof(float)));
  ws->weights = static_cast<int32_t*>(MP_FrameworkAllocArray(entries, sizeof(int32_t)));
  ws->first = static_cast<int32_t*>(MP_FrameworkAllocArray(kDeblurSide, sizeof(int32_t)));
  ws->last = static_cast<int32_t*>(MP_FrameworkAllocArray(kDeblurSide, sizeof(int32_t)));
  ws->rowSum = static_cast<uint32_t*>(MP_FrameworkAllocArray(kDeblurSide, sizeof(uint32_t)));
  if (!ws->kernel || !ws->weights || !ws->first || !ws->last || !ws->rowSum) {
    MP_freeDeblurWorkspace(ws);
    return MP_OUTOFMEMORY;
  }
  std::memset(ws->kernel, 0, entries * sizeof(float));
  std::memset(ws->weights, 0, entries * sizeof(int32_t));
  return MP_SUCCESS;
}

// The reset at the end allows a second call, as freeing a null pointer does nothing.
void MP_freeDeblurWorkspace(MP_DeblurWorkspace* ws) {
  std::free(ws->kernel);
  std::free(ws->weights);
  std::free(ws->first);
  std::free(ws->last);
  std::free(ws->rowSum);
  *ws = MP_DeblurWorkspace{};
}

MP_DeblurJob& MP_deblurJob() { return g_job; }

// The job borrows all pointers, so picture, planes, workspace and record have to live as long as
// its passes. Radius, channel and colour map are not set here and keep their defaults until the
// caller fills them in. Source and destination are the same picture.
MP_DeblurJob& MP_startDeblurJob(int width, int height, const MP_DeblurSettings& set, const MP_DeblurPlan& plan,
                                uint16_t* picture, uint16_t* planeA, uint16_t* planeB, MP_DeblurWorkspace* ws,
                                MP_Params* params) {
  MP_DeblurJob& job = g_job;
  job = MP_DeblurJob{};
  job.width = width;
  job.height = height;
  job.step = MP_deblurSampleStep(width, height);
  job.strength = plan.strength;
  job.noise = set.noise;
  job.damping = set.damping;
  job.mix = set.mix;
  job.method = set.method;
  job.opacity = set.opacity;
  job.source = picture;
  job.destination = picture;
  job.planeA = planeA;
  job.planeB = planeB;
  job.ws = ws;
  job.params = params;
  return job;
}

// ---- Passes ---------------------------------------------------------------------

void MP_calcDeblurLuminancePlane(int jobs) { MP_RunBands(LuminanceRows, Base(&g_job), g_job.height, jobs); }

void MP_calcDeblurChannelPlane(int bands) { MP_RunBands(ChannelRows, Base(&g_job), g_job.height, bands); }

void MP_calcDeblurDifferencePlane(int bands) { MP_RunBands(DifferenceRows, Base(&g_job), g_job.height, bands); }

// Small pictures get fewer bands than there are threads. With 24 threads, 500 x 500 pixels give 8
// bands for a plain plane, but 12 for the difference plane, whose first limit of 250000 is not
// undercut. Up to 8 threads the thread count is used as it is.
int MP_deblurPlaneBands(int threads, int width, int height, bool difference) {
  const double pixels = static_cast<double>(width) * height;
  const double limits[4] = {difference ? 250000.0 : 300000.0, difference ? 500000.0 : 600000.0,
                            difference ? 1000000.0 : 1200000.0, difference ? 1500000.0 : 2400000.0};
  const int counts[4] = {8, 12, 16, 32};
  for (int i = 0; i < 4; ++i)
    if (threads > counts[i] && pixels < limits[i]) return counts[i];
  return threads > 0 ? threads : 1;
}

void MP_estimateBlurKernel(int jobs) {
  MP_DeblurJob& job = g_job;
  // Clears the whole square, as an earlier level with a larger radius may have left entries
  // outside the present window.
  std::memset(job.ws->kernel, 0, sizeof(float) * kDeblurSide * kDeblurSide);
  const int M = job.radius, S = job.step > 0 ? job.step : 1;
  // Samples start at M + 1 and end so that a shift by M stays inside: width 100 and M = 10 give lx
  // = 39, columns 11..89, and reads up to column 99. A negative value means no room, and the lists
  // stay empty.
  const int lx = job.width / 2 - M - 1, ly = job.height / 2 - M - 1;
  g_estimate.job = &job;
  g_estimate.xs.clear();
  g_estimate.ys.clear();
  if (lx >= 0 && ly >= 0) {
    for (int k = 0; k * S <= 2 * lx; ++k) g_estimate.xs.push_back(M + 1 + k * S);
    for (int k = 0; k * S <= 2 * ly; ++k) g_estimate.ys.push_back(M + 1 + k * S);
  }
  const float c = static_cast<float>(g_estimate.xs.size() * g_estimate.ys.size());
  // Without samples the sums are 0; the lower bound avoids 0 / 0 and the entries become 1.
  g_estimate.count = c > 0.001f ? c : 0.001f;
  const int n = jobs > 0 ? jobs : 1;
  TaskFuncParams tp = Base(&g_estimate);
  int start = -M;
  for (int k = 1; k <= n; ++k) {
    // The end row is included, so bands can differ by a row: M = 10 with 4 jobs gives -10..-5,
    // -4..0, 1..5 and 6..10.
    int end = -M + static_cast<int>(static_cast<float>(k) * static_cast<float>(2 * M + 1) / static_cast<float>(n));
    if (end > M) end = M;
    if (end >= start) {
      tp.firstRow = start;
      tp.endRow = end;
      tp.jobIndex = k - 1;
      tp.jobCount = n;
      RunTask(EstimateRows, tp);
      start = end + 1;
    }
  }
  WaitForTasks();
}

// Reshapes the estimate in place, so it may run only once per estimate. The radius has to be the
// one used for the estimate and by the factor pass. Returns how many entries reached the final
// threshold.
int MP_prepareBlurKernel(MP_DeblurWorkspace* ws, int radius, float exponent, float keep) {
  const int M = radius < kDeblurMaxRadius ? radius : kDeblurMaxRadius;
  std::memset(ws->weights, 0, sizeof(int32_t) * kDeblurSide * kDeblurSide);
  for (int i = 0; i < kDeblurSide; ++i) {
    // First beyond last marks all rows as empty, including those outside the present radius.
    ws->first[i] = M;
    ws->last[i] = -M;
    ws->rowSum[i] = 0;
  }
  ws->total = 0;
  // A picture with a side under 4 pixels has no window to shape.
  if (M < 1) return 0;
  float* K = ws->kernel;
  float lo = 1.0f, hi = 0.0f;
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) {
      const float v = K[KIndex(dy, dx)];
      // The smallest positive entry becomes 0 and the largest 1 after the stretch below.
      if (v > 0.0f && v < lo) lo = v;
      if (v > hi) hi = v;
    }
  float d = hi - lo;
  // A flat picture matches itself at all shifts, so the entries are all 1 and the range is 0.
  // Dividing by 1 then turns them into 0, which ends in a weight total of 0 and a factor of 1.
  if (!(d > 0.0f)) d = 1.0f;
  const float mm2 = 2.0f * static_cast<float>(M) * static_cast<float>(M);
  for (int dy = -M; dy <= M; ++dy)
    for (int dx = -M; dx <= M; ++dx) {
      float& v = K[KIndex(dy, dx)];
      // An estimate of exactly 0 lies below the smallest positive entry: it counts as 0.
      const float b = (v - lo) / d;
      v = b > 0.0f ? std::pow(b, exponent) : 0.0f;
      const float r = static_cast<float>(dx * dx + dy * dy) / mm2;
      // Fades the kernel towards its corners: the centre keeps its value, the middle of an edge
      // has r = 0.5 and keeps 0.75, a corner falls to 0.
      v *= 1.0f - r * r;
    }
  const float window = static_cast<float>((2 * M + 1) * (2 * M + 1));
  float U = 1.0f;
  int count = 0, repetitions = 0;
  // Lowers the threshold by 5 percent at a time until enough entries reach it. For M = 2 the
  // window has 25 entries, so a share of 0.05 needs 2 of them and 0.25 needs 7. The limit of 200
  // ends the loop for a kernel of zeros, which no threshold above 0 can satisfy.
  do {
    U *= 0.95f;
    count = 0;
    for (int dy = -M; dy <= M; ++dy)
      for (int dx = -M; dx <= M; ++dx) count += K[KIndex(dy, dx)] >= U ? 1 : 0;
    ++repetitions;
  } while (static_cast<float>(count) / window < keep && repetitions < 200);
  for (int dy = -M; dy <= M; ++dy) {
    int first = M, last = -M;
    uint32_t sum = 0;
    for (int dx = -M; dx <= M; ++dx) {
      float& v = K[KIndex(dy, dx)];
      if (v < U) v = 0.0f;
      // The fraction is cut off: 1 gives 255, 0.5 gives 127, and an entry under 1 / 255 gets
      // weight 0 even if it reached the threshold.
      const int32_t q = static_cast<int32_t>(v * 255.0f);
      ws->weights[KIndex(dy, dx)] = q;
      if (q > 0) {
        if (dx < first) first = dx;
        last = dx;
        sum += static_cast<uint32_t>(q);
      }
    }
    ws->first[dy + kDeblurMaxRadius] = first;
    ws->last[dy + kDeblurMaxRadius] = last;
    ws->rowSum[dy + kDeblurMaxRadius] = sum;
    ws->total += sum;
  }
  return count;
}

// General form for any pixel: the window is clipped to the picture and the weights are summed over
// the taps that remain, so borders do not darken the mean.
float MP_calcDeblurFactor(const MP_DeblurJob& job, int x, int y) {
  const MP_DeblurWorkspace& ws = *job.ws;
  const int M = job.radius, w = job.width, h = job.height;
  const size_t at = static_cast<size_t>(y) * w + x;
  const int A0 = job.planeA[at];
  const bool exact = ws.total <= 65535u;
  uint32_t iconv = 0, iwsum = 0;
  float fconv = 0.0f, fwsum = 0.0f;
  for (int dy = -M; dy <= M; ++dy) {
    const int yy = y + dy;
    if (yy < 0 || yy >= h) continue;
    int x0 = ws.first[dy + kDeblurMaxRadius], x1 = ws.last[dy + kDeblurMaxRadius];
    if (x0 < -x) x0 = -x;
    if (x1 > w - 1 - x) x1 = w - 1 - x;
    if (x0 > x1) continue;
    const int32_t* q = ws.weights + KIndex(dy, 0);
    const uint16_t* a = job.planeA + static_cast<size_t>(yy) * w + x;
    uint32_t c = 0, s = 0;
    for (int dx = x0; dx <= x1; ++dx) {
      c += static_cast<uint32_t>(q[dx]) * a[dx];
      s += static_cast<uint32_t>(q[dx]);
    }
    if (exact) {
      iconv += c;
      iwsum += s;
    } else {
      fconv += static_cast<float>(c);
      fwsum += static_cast<float>(s);
    }
  }
  if (exact) {
    fconv = static_cast<float>(iconv);
    fwsum = static_cast<float>(iwsum);
  }
  // No weight within the picture, or an empty kernel: the pixel stays as it is.
  if (fwsum == 0.0f) return 1.0f;
  return FactorFrom(job, fconv, fwsum, A0, job.planeB[at]);
}

void MP_applyDeblurFactor(TaskFuncParams tp) {
  const MP_DeblurJob& job = *static_cast<const MP_DeblurJob*>(tp.context);
  const int w = job.width, h = job.height, M = job.radius;
  const int channel = tp.value2;
  const int n = tp.jobCount > 0 ? tp.jobCount : 1, j = tp.jobIndex;
  // Job j takes columns j, j + n, j + 2n and so on in all rows given. The jobs share rows but no
  // pixel.
  if (tp.value1 == static_cast<int>(MP_DeblurLayout::Columns)) {
    for (int y = tp.firstRow; y < tp.endRow; ++y)
      for (int x = j; x < w; x += n) {
        const size_t at = static_cast<size_t>(y) * w + x;
        if (job.params->geometry_needed != 0 &&
            MP_calcGeometryMethodOpacity(x, y, w, h, kDeblurGeometryRow, job.params) < 0.001f) {
          // In place the pixel already holds its value; otherwise all 6 bytes of it have to be
          // copied.
          if (job.source != job.destination) std::memcpy(job.destination + at * 3, job.source + at * 3, 6);
          continue;
        }
        ApplyAt(job, channel, at, MP_calcDeblurFactor(job, x, y));
      }
    return;
  }
  // For the other layouts the enum value is itself the block width B: job j takes the columns from
  // B * j on, B at a time, and then skips the blocks of the other jobs.
  const int B = tp.value1;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const bool rowInside = y >= M && y + M < h;
    for (int x0 = B * j; x0 < w; x0 += B * n) {
      const int x1 = x0 + B < w ? x0 + B : w;
      const size_t row = static_cast<size_t>(y) * w;
      // The version without border tests needs a full block whose windows all lie inside the
      // picture; one column short at either side would read from a neighbouring row.
      if (rowInside && x1 - x0 == B && x0 >= M && x1 - 1 + M < w) {
        for (int x = x0; x < x1; ++x) ApplyAt(job, channel, row + x, FactorInside(job, x, y));
      } else {
        for (int x = x0; x < x1; ++x) ApplyAt(job, channel, row + x, MP_calcDeblurFactor(job, x, y));
      }
    }
  }
}

void MP_runDeblurFactorPass(MP_DeblurLayout layout, int channel, int first, int end, int jobs) {
  TaskFuncParams tp = Base(&g_job);
  tp.value1 = static_cast<int>(layout);
  tp.value2 = channel;
  // All jobs get the same rows, as the work is divided by columns through jobIndex and jobCount.
  tp.firstRow = first;
  tp.endRow = end;
  tp.params = g_job.params;
  tp.jobCount = jobs > 0 ? jobs : 1;
  for (int j = 0; j < tp.jobCount; ++j) {
    tp.jobIndex = j;
    RunTask(MP_applyDeblurFactor, tp);
  }
  WaitForTasks();
}

// The base has to be a separate copy from before the first factor pass, because the passes change
// the picture in place.
void MP_blendDeblurResult(const uint16_t* base, int jobs) {
  const MP_DeblurJob& job = g_job;
  // With method 0, full opacity and no geometry the sharpened picture already is the result.
  if (job.method <= 0 && job.opacity >= 1.0f && job.params->geometry_needed == 0) return;
  g_blend = {&job, base};
  const int threads = MP_UI_GetThreadCount();
  MP_RunPasses(BlendRows, Base(&g_blend), job.height, MP_PassCount(job.height, threads), 0, jobs);
}
