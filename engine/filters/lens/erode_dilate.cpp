/*
 * Repeats a 3 x 3 step that pulls each pixel towards its darker (erosion) or brighter (dilation)
 * neighbours. runMorphology fills the weights, the mask table and g_block, then alternates between
 * two images: stepRows reads the working copy and writes the step image, which is copied back
 * before the next iteration. The luminance plane is rebuilt from the working copy each time,
 * before any row task starts. The destination is written only after the last iteration, directly
 * or through maskedFinishRows. All tasks share the tables and g_block, so runs must not overlap.
 */
#include "engine/filters/lens/erode_dilate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/lens/lens_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kMaskRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run (one kernel runs at a time).
float (&g_mask)[65536] = MP_Table<float[65536]>();
float g_weight[3][3];  // [dy + 1][dx + 1]
// source: the working copy; output: the step result; luminance: its plane;
// scalar[0]: e_k; buffer[0]: the caller's source for the masked finish;
// buffer[1]: the destination.
KernelJobBlock g_block;

// Fills one slice of the mask table. The row stores six curve points as x, y pairs, while
// MP_fillSplineLUT takes the six x values first and then the six y values.
void maskTable(TaskFuncParams tp) {
  const float* row = tp.params->p[kMaskRow];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, row[0], row[2], row[4], row[6], row[8], row[10], row[1],
                   row[3], row[5], row[7], row[9], row[11]);
}

// Computes one iteration for a range of rows. It reads only the working copy and its plane and
// writes only its own rows of the step image, so tasks can run side by side without seeing each
// other's results.
template <bool dilate>
void stepRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params& p = *tp.params;
  const float e = b.scalar[0];
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  const int w = b.width, h = b.height;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      const uint16_t* px = b.source + at * 3;
      const float lc = px[0] * p.lumr + px[1] * p.lumg + px[2] * p.lumb;
      // The range is tested before the cast because converting an out-of-range float to int is
      // undefined; 2147483520 is the largest float below 2^31. A NaN gives 0.
      const int t = lc > 0.0f ? (lc < 2147483520.0f ? static_cast<int>(lc) : 2147483647) : 0;
      // Sums in double precision, so that a mean of equal colours is that colour.
      double S = 0.0, sum[3] = {0.0, 0.0, 0.0};
      for (int dy = -1; dy <= 1; ++dy) {
        const int ny = y + dy;
        // Rows beyond the top or bottom are left out in both modes; only columns can wrap.
        if (ny < 0 || ny >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx;
          if (panorama) {
            nx = MP_wrapColumn(nx, w);
          } else if (nx < 0 || nx >= w) {
            continue;
          }
          const size_t n = static_cast<size_t>(ny) * w + nx;
          const int pn = b.luminance[n];
          // The comparison is strict, so a neighbour whose plane value equals t does not count. If
          // none counts, S stays 0 and the pixel is copied below, which also avoids dividing by S.
          if (dilate ? !(pn > t) : !(pn < t)) continue;
          const double wt = g_weight[dy + 1][dx + 1];
          const uint16_t* q = b.source + n * 3;
          S += wt;
          sum[0] += wt * q[0];
          sum[1] += wt * q[1];
          sum[2] += wt * q[2];
        }
      }
      uint16_t* out = b.output + at * 3;
      if (!(S > 0.0)) {
        out[0] = px[0];
        out[1] = px[1];
        out[2] = px[2];
        continue;
      }
      // The index is held to the table because t exceeds 65535 if the luminance weights sum to
      // more than 1.
      const double B = g_mask[std::min(t, 65535)];
      // B first mixes the neighbours' mean into the pixel, then e mixes that result with the
      // unchanged value. With B = 1, e = 0.5, v = 1000 and a mean of 600 the outcome is 300 + 500
      // = 800.
      for (int c = 0; c < 3; ++c) {
        const double v = px[c];
        // The 1e-6 keeps rounding noise from truncating an exact value one lower.
        const double r = ((1.0 - B) * v + sum[c] * (B / S)) * e + (1.0 - e) * v + 1e-6;
        out[c] = r > 0.0 ? (r < 65535.0 ? static_cast<uint16_t>(r) : uint16_t(65535)) : uint16_t(0);
      }
    }
  }
}

// Applies layer method, opacity and geometry once, after all iterations, against the caller's
// source. The callback ignores the colour it is given, since the filtered pixel is already in the
// step image.
void maskedFinishRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* src = static_cast<const uint16_t*>(b.buffer[0]);
  auto* dst = static_cast<uint16_t*>(b.buffer[1]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* filtered = b.output + at * 3;
    MP_finishLensPixel(src + at * 3, dst + at * 3, x, y, b.width, b.height, kGeometryRow, tp.params, b.blendMode,
                       b.opacity, [&](const MP_Color3&) { return MP_readPixel16(filtered); });
  });
}

template <bool dilate>
int runMorphology(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float radius = MP_lensFraction(params->p[0][0]);
  const int N = MP_erosionIterations(radius);
  // Sharpness 0..1 gives q = 0.5..1.48. At q = 0.5 a side neighbour weighs about 0.61 and a
  // diagonal one about 0.37 of the centre; a larger q lowers both.
  const float q = (MP_lensFraction(params->p[1][0]) * 0.98f * 2.0f + 1.0f) * 0.5f;
  // The common factor 1/65535 cancels out when stepRows divides by S.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      g_weight[dy + 1][dx + 1] = std::exp(-static_cast<float>(dx * dx + dy * dy) * q) * (1.0f / 65535.0f);

  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[pixels]);
  auto* step = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(pixels * 6));
  // The nothrow form yields null instead of an exception, so that one test covers all three
  // buffers before anything is written.
  std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[pixels * 3]);
  if (!plane || !step || !work) return MP_OUTOFMEMORY;

  MP_prepareGeometryTables(width, height, kGeometryRow, params);
  g_block = KernelJobBlock{};
  g_block.width = width;
  g_block.height = height;
  g_block.radius = 1;
  g_block.params = params;
  g_block.blendMode = MP_KernelBlendMode(params, kComboRow);
  g_block.opacity = MP_KernelOpacity(params, kComboRow);
  // At least 1, because the count is used as a divisor below.
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(maskTable, &g_block, params, threads);
  MP_MT_CopyRGB48(source, work.get(), width, height);

  g_block.source = work.get();
  g_block.output = step;
  g_block.luminance = plane.get();
  // Splits the rows into rounds, with a wait after each. 1000 rows on 8 threads give 7 rounds and
  // 56 tasks of 17 or 18 rows.
  const int passes = std::max(1, height / (threads * 16));
  // Runs N + 1 times so that the fractional part counts too: f = 0.25 gives N = 2 and the weights
  // 1, 1 and 0.5. When f x 10 is whole, the last weight is 0 and that step changes nothing.
  for (int k = 0; k <= N; ++k) {
    g_block.scalar[0] = MP_erosionIterationWeight(radius, k);
    MP_RunLuminancePlanePass(&g_block, params, threads);
    TaskFuncParams tp{};
    tp.params = params;
    tp.context = &g_block;
    tp.jobCount = threads;
    int begin = 0;
    for (int l = 0; l < passes; ++l) {
      for (int m = 1; m <= threads; ++m) {
        // Computing each end from the total, in 64 bits, spreads the remainder evenly and avoids
        // overflow. The last job of the last round ends exactly at height, so no row is lost.
        const int end = std::min(height, static_cast<int>(static_cast<int64_t>(height) *
                                                          (static_cast<int64_t>(l) * threads + m) /
                                                          (static_cast<int64_t>(passes) * threads)));
        // Happens when there are more threads than rows; begin stays put and a later job takes the
        // row.
        if (end <= begin) continue;
        tp.firstRow = begin;
        tp.endRow = end;
        tp.jobIndex = m - 1;
        RunTask(stepRows<dilate>, tp);
        begin = end;
      }
      WaitForTasks();
    }
    // The last result stays in the step image, where both finishing paths below read it.
    if (k < N) MP_MT_CopyRGB48(step, work.get(), width, height);
    MP_ReportKernelProgress(k + 1, N + 1);
  }

  if (!MP_KernelNeedsMaskedWorker(params, kComboRow)) {
    MP_MT_CopyRGB48(step, destination, width, height);
  } else {
    g_block.buffer[0] = source;
    g_block.buffer[1] = destination;
    MP_RunKernelPasses(maskedFinishRows, &g_block, params, threads, 0);
  }
  return MP_SUCCESS;
}

}  // namespace

int MP_erosionIterations(float radius) { return static_cast<int>(MP_lensFraction(radius) * 10.0f); }

float MP_erosionIterationWeight(float radius, int k) {
  const float v = MP_lensFraction(radius) * 10.0f - static_cast<float>(k);
  return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f);
}

int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  return runMorphology<false>(width, height, source, destination, params);
}

int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  return runMorphology<true>(width, height, source, destination, params);
}
