/*
 * Two denoisers share one template that blends each pixel with an edge-aware mean of its window. A
 * run takes the lock, begins a kernel frame, stores the detail exponent and fills the luminance
 * plane, the kernel weights and the tables, which the row workers then only read. A worker turns
 * the window's mean luminance deviation into the share t of source colour to keep, mixes source
 * and mean by it and applies the mask curve. Neighbours are read from the source while results go
 * to the block's output, so handing them to the destination has to be the last step.
 */
#include "engine/filters/smoothcontrast/cloud_denoise.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// Selects the formula at compile time: kColorClouds squares the detail power and rescales the mix
// to the centre luminance, kBanding does neither.
enum class CloudKind { kColorClouds, kBanding };

constexpr int kCurveRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr float kC = MP_INV65535F;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_maskCurve)[65536] = MP_Table<float[65536]>();    // mask weight at the centre luminance
// Equal luminance weighs 100, a difference of 655 about 50 and the full range about 1.
float (&g_rangeWeight)[65536] = MP_Table<float[65536]>();  // 1 / (|dL| c + 0.01)
float (&g_detailPower)[65536] = MP_Table<float[65536]>();  // share of the source colour kept at a detail index
KernelJobBlock g_block;      // scalar[0]: detail exponent e; scalar[1]: 1 for ColorClouds

void fillTables(TaskFuncParams tp) {
  const auto* block = static_cast<const KernelJobBlock*>(tp.context);
  const float* cp = tp.params->p[kCurveRow];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_maskCurve, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3],
                   cp[5], cp[7], cp[9], cp[11]);
  const float e = block->scalar[0];
  const bool squared = block->scalar[1] != 0.0f;
  const float epsilon = MP_EPSILON * 10.0f;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float z = static_cast<float>(i) * kC;
    g_rangeWeight[i] = 1.0f / (z + epsilon);
    // With e above 0, index 0 gives 0, so a perfectly flat window keeps nothing of the source. A
    // larger exponent lowers the kept share between the two ends, so more strength means more
    // smoothing.
    const float q = std::pow(z, e);
    // At index 16384 (z about 0.25) and e = 1, banding keeps 0.25 and ColorClouds 0.0625.
    g_detailPower[i] = squared ? q * q : q;
  }
}

// Bilateral window sums around (x, y) for the centre luminance l0.
struct WindowSums {
  // D and S stay on the 16-bit scale and are sums, not means, until the caller divides by W.
  float W = 0.0f;
  float D = 0.0f;
  float S[3] = {0.0f, 0.0f, 0.0f};
};

// l0 has to lie in 0..65535, because its distance to the plane value indexes g_rangeWeight
// directly. D uses the same weights as the colours, so samples across an edge count little in the
// detail measure as well as in the mean.
inline WindowSums windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y, int l0) {
  WindowSums s;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const int diff = std::abs(static_cast<int>(b.luminance[at]) - l0);
    const float w = g_rangeWeight[diff] * MP_KernelWeight(ky, kx);
    const uint16_t* px = b.source + at * 3;
    s.W += w;
    s.D += static_cast<float>(diff) * w;
    s.S[0] += static_cast<float>(px[0]) * w;
    s.S[1] += static_cast<float>(px[1]) * w;
    s.S[2] += static_cast<float>(px[2]) * w;
  });
  return s;
}

// Share of the source colour kept, from the detail index j (16-bit scale).
inline float keptShare(float j) { return g_detailPower[j >= 65535.0f ? 65535 : static_cast<int>(j)]; }

// Truncates; negative values and NaN become 0. The cap is needed because rescaling to the centre
// luminance can push a channel past 65535.
inline uint16_t store16(float v) { return v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0; }

template <CloudKind kind>
void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* params = tp.params;
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const int l0 = b.luminance[at];
    const WindowSums s = windowSums(scan, b, x, y, l0);
    if (!(s.W > 0.0f)) {  // no sample in the window: the pixel keeps its colour
      std::memcpy(out, src, 6);
      return;
    }
    const float inv = 1.0f / s.W;
    // A mean deviation of 512 lands on index 16384. From 2048 on (2048 * 32 = 65536) the index
    // stays at the table's end and the pixel keeps its source colour.
    const float t = keptShare(s.D * inv * 32.0f);
    const float M = g_maskCurve[l0];
    if constexpr (kind == CloudKind::kColorClouds) {
      const float q = inv * (1.0f - t);
      float g[3];
      for (int c = 0; c < 3; ++c) g[c] = static_cast<float>(src[c]) * t + s.S[c] * q;
      // The 0.001 keeps a black mix from dividing by 0.
      const float lambda = g[1] * params->lumg + g[0] * params->lumr + g[2] * params->lumb + 0.001f;
      // With l0 = 20000 and a mix at 25000, each channel of g is scaled by 0.8. M is folded in
      // here, so a curve value of 0 leaves just the source.
      const float rho = (static_cast<float>(l0) / lambda) * M;
      for (int c = 0; c < 3; ++c) out[c] = store16((1.0f - M) * static_cast<float>(src[c]) + rho * g[c]);
    } else {
      // The two factors add up to 1: M = 0.5 and t = 0.2 give the source 0.6 and the mean 0.4.
      const float keep = (1.0f - M) + M * t;
      const float mean = inv * (1.0f - t) * M;
      for (int c = 0; c < 3; ++c) out[c] = store16(static_cast<float>(src[c]) * keep + s.S[c] * mean);
    }
  });
}

// The plain worker's calculation on the 0..1 scale, run as a callback of the finisher. The window
// samples still come from the source and the plane; only the centre colour is the one handed in.
template <CloudKind kind>
void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params* params = tp.params;
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, params,
                         [&](const MP_Color3& u) -> MP_Color3 {
                     // The centre luminance comes from the colour itself, not from the plane.
                     const float l0 = u.g * params->lumg + u.r * params->lumr + u.b * params->lumb;
                     const float l16 = l0 * 65535.0f;
                     // Clamped because it indexes the mask curve and has to keep the differences
                     // in windowSums within their table.
                     const int L0 = l16 >= 65535.0f ? 65535 : (l16 > 0.0f ? static_cast<int>(l16) : 0);
                     const WindowSums s = windowSums(scan, b, x, y, L0);
                     if (!(s.W > 0.0f)) return u;
                     // Divides by W and turns the 16-bit sums into fractions in one factor, which
                     // is why the detail index below is multiplied by 65535 again.
                     const float q = (1.0f / s.W) * kC;
                     const float t = keptShare(s.D * q * 32.0f * 65535.0f);
                     const float in[3] = {u.r, u.g, u.b};
                     float g[3];
                     for (int c = 0; c < 3; ++c) g[c] = t * in[c] + (1.0f - t) * (s.S[c] * q);
                     const float M = g_maskCurve[L0];
                     float f[3];
                     if constexpr (kind == CloudKind::kColorClouds) {
                       // The guard against a black mix is the plain worker's 0.001 on the
                       // 16-bit scale; 0.001 on the fraction scale would darken dark pixels
                       // (by a tenth at l0 = 0.01) as soon as the masked worker runs.
                       const float lambda = g[1] * params->lumg + g[0] * params->lumr + g[2] * params->lumb;
                       const float rho = l0 / (lambda + 0.001f * kC);
                       // The cap comes before the mask mix, so a channel that is too bright enters
                       // the mix as 1.
                       for (int c = 0; c < 3; ++c) f[c] = std::min(g[c] * rho, 1.0f) * M + in[c] * (1.0f - M);
                     } else {
                       for (int c = 0; c < 3; ++c) f[c] = g[c] * M + (1.0f - M) * in[c];
                     }
                     return {f[0], f[1], f[2]};
                   });
  });
}

template <CloudKind kind>
int runCloudDenoise(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  MP_EngineRunLock lock;
  // Fills the shared block, so the lock must already be held. The destination is not passed in
  // until the finish step.
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float k = params->p[1][0];
  // For k in 0..1 the exponent is 0.05..2 for ColorClouds, which squaring doubles to 0.1..4, and
  // 0.05..1.5 for banding.
  g_block.scalar[0] = kind == CloudKind::kColorClouds ? k * 1.95f + 0.05f : k * 1.45f + 0.05f;
  g_block.scalar[1] = kind == CloudKind::kColorClouds ? 1.0f : 0.0f;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  const int tableJobs = std::min(16, threads);

  // Plane, weight rows and tables must all be complete before the worker starts, since every
  // window sum draws on them. fillTables also needs both scalars set above.
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, tableJobs);
  MP_RunKernelTablePass(fillTables, &g_block, params, tableJobs);
  const TaskFunc worker = MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows<kind> : plainRows<kind>;
  MP_RunKernelPasses(worker, &g_block, params, threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelColorClouds(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runCloudDenoise<CloudKind::kColorClouds>(width, height, source, destination, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  return runCloudDenoise<CloudKind::kBanding>(width, height, source, destination, params);
}
