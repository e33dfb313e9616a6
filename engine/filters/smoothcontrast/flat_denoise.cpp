/*
 * Scales each pixel by one factor that pulls its luminance towards the local mean where the
 * surroundings are even. The entry function places a luminance plane in the scratch buffer, fills
 * the detail and mask tables, and then runs a plain or a masked row worker. Both workers get their
 * factor from the same helper, which reads neighbours from the plane and never from the picture.
 * That is why the destination can be written directly, without a final copy. The tables and
 * g_block are shared between runs and guarded by the run lock.
 */
#include "engine/filters/smoothcontrast/flat_denoise.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_detail)[65536] = MP_Table<float[65536]>();  // (i c)^(1.49 S + 0.01)
float (&g_mask)[65536] = MP_Table<float[65536]>();    // mask curve over the luminance
KernelJobBlock g_block;  // scalar[0]: strength S

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillTables(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  // S = 0 gives the exponent 0.01, which puts nearly every entry close to 1 and so keeps the
  // pixel. With S = 1 it is 1.5, and a quarter of the range maps to 0.125.
  const float exponent = 1.49f * static_cast<const KernelJobBlock*>(tp.context)->scalar[0] + 0.01f;
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_detail[i] = std::pow(static_cast<float>(i) * kC, exponent);
}

// The scaling factor of a pixel of centre luminance I (plane units) whose
// own luminance is `own` (a fraction); 1 when the window is empty.
float factor(const KernelScan& scan, const KernelJobBlock& b, int x, int y, int I, float own) {
  // Integer sums stay exact, and 64 bits are needed: a window of 1001 * 1001 samples can reach
  // about 6.6e10.
  int64_t n = 0, D = 0, sum = 0;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int, int) {
    const int L = b.luminance[static_cast<size_t>(sy) * b.width + sx];
    ++n;
    D += std::abs(I - L);
    sum += L;
  });
  if (n == 0) return 1.0f;
  // The constants amount to 16 times the mean difference: a mean of 100 gives index 1600, and from
  // 4096 upwards the last entry, about 1, is used.
  const float j = static_cast<float>(D) * (kC / static_cast<float>(n)) * 1048560.0f;
  const float det = g_detail[j >= 65535.0f ? 65535 : static_cast<int>(j)];
  const float v = g_mask[I];
  // The mean over the pixel's own luminance; a black pixel keeps its value
  // (without the guard a flat dark area would be darkened: l / (l + 0.001)).
  const float ratio = own > 0.0f ? (static_cast<float>(sum) * kC / static_cast<float>(n)) / own : 1.0f;
  // With ratio 1.2, det 0.25 and v = 1 the factor is 0.9 + 0.25 = 1.15; with v = 0.5 it is 1.075.
  return 1.0f - v + (ratio * (1.0f - det) + det) * v;
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const int I = b.luminance[at];
    // The plane value serves as index and as own luminance, so mean and pixel carry the same
    // rounding and a flat window gives a ratio of 1 up to float precision.
    const float f = factor(scan, b, x, y, I, static_cast<float>(I) * kC);
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    for (int c = 0; c < 3; ++c) {
      // One factor for all three channels keeps their proportions, unless a channel reaches the
      // upper limit.
      const float v = static_cast<float>(src[c]) * f;
      out[c] = v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const MP_Params* p = tp.params;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, p, [&](const MP_Color3& c0) {
      const float H = p->lumr * c0.r + p->lumg * c0.g + p->lumb * c0.b;
      const float h16 = H * 65535.0f;
      const int I = h16 >= 65535.0f ? 65535 : (h16 > 0.0f ? static_cast<int>(h16) : 0);
      const float f = factor(scan, b, x, y, I, H);
      return MP_Color3{std::min(c0.r * f, 1.0f), std::min(c0.g * f, 1.0f), std::min(c0.b * f, 1.0f)};
    });
  });
}

// The frame's radius rule with 50 in place of 500.
void radiusAndStep(const MP_Params* p, int* radius, int* step) {
  const float raw = held(p->p[0][0]) * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier;
  int r = raw > 0.0f ? static_cast<int>(std::min(raw, 500.0f)) : 0;
  // The divisor is cut to an integer and held at 1 or more, so a setting of 0.5 cannot cause a
  // division by zero.
  const int d = static_cast<int>(p->cpu_loopstep_mulitplier) < 1 ? 1 : static_cast<int>(p->cpu_loopstep_mulitplier);
  // The step grows with the radius: r = 50, loop step 1 and divisor 10 give s = 6, and the radius
  // drops to 48. s is at least 1, which the remainder below needs.
  const int s = std::max(1, p->loopstep) + r / d;
  r -= r % s;
  *radius = r < 1 ? 1 : r;
  *step = s;
}

}  // namespace

int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params) {
  MP_EngineRunLock lock;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (plane == nullptr) return MP_OUTOFMEMORY;
  // The last step that can fail, and still ahead of any write to the destination.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  g_block.luminance = plane;
  radiusAndStep(params, &g_block.radius, &g_block.loopstep);
  // Must be set before the table pass, because fillTables derives its exponent from it.
  g_block.scalar[0] = held(params->p[1][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  return MP_SUCCESS;
}
