/*
 * Smooths colour while holding on to each pixel's luminance: the pixel is mixed with the weighted
 * mean colour of its window, rescaled to its own brightness. A run begins a kernel frame, puts its
 * own radius and step into it, and fills the luminance plane, weights and tables before any worker
 * starts. The workers take blocks of columns, and each pass is waited for before the next is
 * queued. Results collect in the block's output and reach the destination in the final step.
 */
#include "engine/filters/smoothcontrast/colour_denoise.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// Shifts a signed luminance difference to a table index: -65535..65535 becomes 1..131071, inside
// the 131072 entries.
constexpr int kMid = 65536;
constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| c + 0.001) at kMid + d
float (&g_mask)[65536] = MP_Table<float[65536]>();      // mask curve over the centre luminance
KernelJobBlock g_block;   // scalar[0]: strength S

void fillTables(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // Equal luminance weighs 1000, a difference of 655 about 91 and the full range about 1.
    // Storing both signs spares the lookup an absolute value, and each i writes only its own two
    // entries, so jobs with separate ranges do not collide.
    const float w = 1.0f / (static_cast<float>(i) * kC + MP_EPSILON);
    g_range[kMid + i] = w;
    g_range[kMid - i] = w;
  }
}

struct Sums {
  float W = 0.0f;
  float S[3] = {0.0f, 0.0f, 0.0f};
};

Sums windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y, int I) {
  Sums s;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const float w = MP_KernelWeight(ky, kx) * g_range[kMid - I + b.luminance[at]];
    const uint16_t* px = b.source + at * 3;
    s.W += w;
    s.S[0] += w * px[0];
    s.S[1] += w * px[1];
    s.S[2] += w * px[2];
  });
  return s;
}

// Calls pixel(x, y, index) for the job's rows (firstRow .. endRow-1) and its
// columns (value1 .. value2-1).
template <typename Pixel>
void forEachJobPixel(const TaskFuncParams& tp, int width, Pixel&& pixel) {
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Widened before the multiplication, so the pixel index of a large image does not overflow
    // int.
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = tp.value1; x < tp.value2; ++x) pixel(x, y, row + static_cast<size_t>(x));
  }
}

void plainColumns(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const KernelScan scan = MP_KernelScanOf(b);
  const float S = b.scalar[0];
  forEachJobPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const int I = b.luminance[at];
    const Sums s = windowSums(scan, b, x, y, I);
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    float mean[3];
    for (int c = 0; c < 3; ++c) mean[c] = s.S[c] / s.W;
    // The 0.001 keeps a black mean from dividing by 0.
    const float lambda = p->lumr * mean[0] + p->lumg * mean[1] + p->lumb * mean[2] + 0.001f;
    const float v = g_mask[I];
    // Rescales and weights the mean in one factor: with I = 20000, a mean of luminance 10000 and S
    // = v = 1, the mean is doubled. If S or v is 0, q is 0 and the source factor 1, so the pixel
    // comes out unchanged.
    const float q = static_cast<float>(I) / lambda * S * v;
    for (int c = 0; c < 3; ++c) {
      const float value = static_cast<float>(src[c]) * (1.0f - S * v) + mean[c] * q;
      // The rescaled mean can exceed 65535, so the value is capped before the narrowing cast.
      out[c] = value > 0.0f ? static_cast<uint16_t>(std::min(value, 65535.0f)) : 0;
    }
  });
}

void maskedColumns(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const KernelScan scan = MP_KernelScanOf(b);
  const float S = b.scalar[0];
  forEachJobPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, p, [&](const MP_Color3& c0) {
      const int I = b.luminance[at];
      const Sums s = windowSums(scan, b, x, y, I);
      if (!(s.W > 0.0f)) return c0;
      // Divides by W and turns the 16-bit sums into fractions, the scale of the colour handed to
      // the callback.
      const float k = kC / s.W;
      const float m[3] = {s.S[0] * k, s.S[1] * k, s.S[2] * k};
      const float lambda = p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2] + 0.001f;
      const float in[3] = {c0.r, c0.g, c0.b};
      const float v = g_mask[I];
      float f[3];
      for (int c = 0; c < 3; ++c) {
        // Strength is mixed in and capped at 1 here; the mask follows as a second mix with the
        // same input colour.
        f[c] = std::min(m[c] * (static_cast<float>(I) * kC) / lambda * S + in[c] * (1.0f - S), 1.0f);
        if (v < 1.0f) f[c] = f[c] * v + in[c] * (1.0f - v);
      }
      return MP_Color3{f[0], f[1], f[2]};
    });
  });
}

// Passes of 64 rows per thread, each split by columns among the jobs;
// progress after passes 0, 4, 8, ...
void runColumnPasses(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs) {
  const int width = block->width, height = block->height;
  // 3000 rows and 8 jobs give 3000 / 512 = 5.86, so 5 passes of 600 rows. A height below jobs * 64
  // runs as one pass.
  const int passes = std::max(1, static_cast<int>(static_cast<float>(height) / static_cast<float>(jobs * 64)));
  for (int l = 0; l < passes; ++l) {
    // A pass starts at the value the previous one ended with, as both come from the same
    // expression. The last one ends at height itself, so rounding cannot drop rows; the columns
    // below work the same way.
    const int y0 = std::clamp(static_cast<int>(static_cast<float>(l) / passes * height), 0, height);
    const int y1 = l + 1 == passes
                       ? height
                       : std::clamp(static_cast<int>(static_cast<float>(l + 1) / passes * height), 0, height);
    for (int m = 0; m < jobs; ++m) {
      const int x0 = std::clamp(static_cast<int>(static_cast<float>(m) / jobs * width), 0, width);
      const int x1 = m + 1 == jobs ? width
                                   : std::clamp(static_cast<int>(static_cast<float>(m + 1) / jobs * width), 0, width);
      // With fewer columns than jobs some slices are empty: width 5 and 8 jobs give job 0 the
      // range 0..0.
      if (x1 <= x0 || y1 <= y0) continue;
      TaskFuncParams tp{};
      tp.value1 = x0;
      tp.value2 = x1;
      tp.firstRow = y0;
      tp.endRow = y1;
      tp.jobIndex = m;
      tp.jobCount = jobs;
      tp.params = params;
      tp.context = block;
      RunTask(worker, tp);
    }
    // Rows up to y1 are finished before they are reported, and after the last pass the whole
    // output is written before the caller's finish step uses it.
    WaitForTasks();
    if (l % 4 == 0) MP_ReportKernelProgress(y1, height);
  }
}

}  // namespace

void MP_deNoiseColorRadius(const MP_Params* params, int* radius, int* step) {
  float f = params->p[0][0];
  f = f > 0.0f ? (f < 1.0f ? f : 1.0f) : 0.0f;
  const float raw = f * 50.0f / 3.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  // Capped before the cast, because converting a float beyond the int range is undefined.
  int r = raw > 0.0f ? (raw < static_cast<float>(MP_MAX_KERNEL_HEIGHT) ? static_cast<int>(raw)
                                                                        : MP_MAX_KERNEL_HEIGHT)
                     : 0;
  // Rounds down to a multiple of the loop step 4. With both factors at 1, slider 1 gives 16.67 and
  // so radius 16 with step 4; slider 0.2 gives 3.33, which drops to 0 and becomes radius 1 with
  // step 1.
  r -= r % 4;
  *radius = r < 1 ? 1 : r;
  *step = r < 1 ? 1 : 4;
}

int MP_calcPixelDeNoiseColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  // Has to follow the frame start, which sets up the block, and precede the weight pass. The
  // weight scale depends on the radius, so it is computed again here; otherwise the weight rows
  // would not fit the new radius.
  MP_deNoiseColorRadius(params, &g_block.radius, &g_block.loopstep);
  g_block.weightScale = MP_KernelWeightScale(g_block.radius);
  const float S = params->p[1][0];
  // Keeps 1 - S from turning negative in the mix; NaN becomes 0, which means no smoothing.
  g_block.scalar[0] = S > 0.0f ? (S < 1.0f ? S : 1.0f) : 0.0f;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  const int tableJobs = std::min(16, threads);
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, tableJobs);
  MP_RunKernelTablePass(fillTables, &g_block, params, tableJobs);
  runColumnPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedColumns : plainColumns, &g_block, params,
                  threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
