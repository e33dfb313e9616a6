/*
 * Raises local contrast by moving each channel away from a weighted mean of its surroundings, in a
 * sequence of threaded passes over one shared job block. The luminance plane, the kernel weights
 * and three lookup tables come first, because the row workers read them. One of two workers then
 * does the same arithmetic: plainRows on 16-bit values, maskedRows on 0..1 colours handed in by
 * the pixel finisher. The destination is passed in only at the last step.
 */
#include "engine/filters/smoothcontrast/veiling_glare.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// Two 16-bit luminances differ by -65535 to 65535, so kMid plus the difference runs from 1 to
// 131071 and stays inside g_range without a bounds check.
constexpr int kMid = 65536;
constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| c + 0.01) at kMid + d
float (&g_curve)[65536] = MP_Table<float[65536]>();     // (i c)^(1 - 0.5 sigma)
float (&g_mask)[65536] = MP_Table<float[65536]>();      // mask curve over the centre luminance
KernelJobBlock g_block;   // scalar[0]: strength sigma

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The task's row range is a range of table indices here, not of picture rows. Jobs with separate
// ranges write separate entries, in g_range on the mirrored side as well.
void fillTables(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  const float exponent = 1.0f - 0.5f * static_cast<const KernelJobBlock*>(tp.context)->scalar[0];
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float z = static_cast<float>(i) * kC;
    g_curve[i] = std::pow(z, exponent);
    // The added constant keeps the weight finite at equal luminance: 1 / 0.01 = 100 there, against
    // 1 / 1.01, about 0.99, at the full difference.
    const float w = 1.0f / (z + MP_EPSILON * 10.0f);
    g_range[kMid + i] = w;
    g_range[kMid - i] = w;
  }
}

// Range-weighted channel means of the window of (x, y), 16-bit scale; false
// when the window holds no sample.
bool windowMean(const KernelScan& scan, const KernelJobBlock& b, int x, int y, float mean[3]) {
  const int lc = b.luminance[static_cast<size_t>(y) * b.width + x];
  float T = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const float w = g_range[b.luminance[at] - lc + kMid] * MP_KernelWeight(ky, kx);
    const uint16_t* px = b.source + at * 3;
    T += w;
    S[0] += w * px[0];
    S[1] += w * px[1];
    S[2] += w * px[2];
  });
  // Written in this form so that a NaN sum fails too; mean is then left unset and the caller must
  // not read it.
  if (!(T > 0.0f)) return false;
  const float inv = 1.0f / T;
  for (int c = 0; c < 3; ++c) mean[c] = S[c] * inv;
  return true;
}

// G at a difference given on the 16-bit scale (truncated, held to 0..65535).
inline float curveAt(float d) { return g_curve[d >= 65535.0f ? 65535 : (d > 0.0f ? static_cast<int>(d) : 0)]; }

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const float sigma = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    float mean[3];
    if (!windowMean(scan, b, x, y, mean)) {
      std::memcpy(out, src, 6);
      return;
    }
    const float Y = g_mask[b.luminance[at]];
    for (int c = 0; c < 3; ++c) {
      const float s = src[c], a = mean[c];
      // With sigma 0.5, s = 40000 and a = 30000, G is (10000 / 65535)^0.75, about 0.244, so v is
      // about 56000 and r about 48000. At s = a the step is 0 and the channel stays.
      const float v = a > s ? s - 65535.0f * curveAt(a - s) : s + 65535.0f * curveAt(s - a);
      const float r = std::clamp((1.0f - sigma) * s + sigma * v, 0.0f, 65535.0f);
      out[c] = static_cast<uint16_t>(Y * r + (1.0f - Y) * s);
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const float sigma = b.scalar[0];
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& u) {
                           float mean[3];
                           // The mean and the mask index come from the source picture, whatever
                           // colour u is.
                           if (!windowMean(scan, b, x, y, mean)) return u;
                           const float Y = g_mask[b.luminance[at]];
                           const float in[3] = {u.r, u.g, u.b};
                           float f[3];
                           for (int c = 0; c < 3; ++c) {
                             const float s = in[c], a = mean[c] * kC;
                             // The difference is scaled up for the lookup, but the table's result
                             // is already a fraction and needs no factor as in plainRows.
                             const float v =
                                 a > s ? s - curveAt((a - s) * 65535.0f) : s + curveAt((s - a) * 65535.0f);
                             const float r = std::clamp((1.0f - sigma) * s + sigma * v, 0.0f, 1.0f);
                             f[c] = Y * r + (1.0f - Y) * s;
                           }
                           return MP_Color3{f[0], f[1], f[2]};
                         });
  });
}

}  // namespace

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  // Must be set before the table pass, since fillTables takes its exponent from it. NaN becomes 0,
  // and 0..1 keeps the exponent between 1 and 0.5.
  g_block.scalar[0] = held(params->p[1][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
