#include "engine/filters/smoothcontrast/focus.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"

namespace {

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
constexpr int kMid = 65536;

float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| / 65535 + 0.25) at kMid + d
// scalar[0]: sharp-zone slider f; scalar[1], scalar[2]: centre; scalar[3],
// scalar[4]: offset scales sx, sy.
KernelJobBlock g_block;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillRange(TaskFuncParams tp) {
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float w = 1.0f / (static_cast<float>(i) / 65535.0f + 0.25f);
    g_range[kMid + i] = w;
    g_range[kMid - i] = w;
  }
}

// Bilateral average of (x, y) on the 16-bit scale; false when the window
// holds no sample.
bool average(const KernelScan& scan, const KernelJobBlock& b, int x, int y, float avg[3]) {
  const int Lc = b.luminance[static_cast<size_t>(y) * b.width + x];
  float W = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const float w = g_range[kMid + b.luminance[at] - Lc] * MP_KernelWeight(ky, kx);
    const uint16_t* px = b.source + at * 3;
    W += w;
    S[0] += w * px[0];
    S[1] += w * px[1];
    S[2] += w * px[2];
  });
  if (!(W > 0.0f)) return false;
  for (int c = 0; c < 3; ++c) avg[c] = S[c] / W;
  return true;
}

float alphaAt(const KernelJobBlock& b, int x, int y) {
  const float dx = (static_cast<float>(x) / static_cast<float>(b.width) - b.scalar[1]) * b.scalar[3];
  const float dy = (static_cast<float>(y) / static_cast<float>(b.height) - b.scalar[2]) * b.scalar[4];
  return MP_focusAlpha(b.scalar[0], dx, dy);
}

KernelScan scanOf(const KernelJobBlock& b) {
  KernelScan scan = MP_KernelScanOf(b);
  scan.panorama = false;  // Focus never wraps
  return scan;
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = scanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    float avg[3];
    if (!average(scan, b, x, y, avg)) {
      std::memcpy(out, in, 6);
      return;
    }
    const float a = alphaAt(b, x, y);
    for (int c = 0; c < 3; ++c) {
      const float v = a * static_cast<float>(in[c]) + (1.0f - a) * avg[c];
      out[c] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0));
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = scanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           float avg[3];
                           if (!average(scan, b, x, y, avg)) return c;
                           const float a = alphaAt(b, x, y);
                           return {a * c.r + (1.0f - a) * avg[0] * MP_INV65535F,
                                   a * c.g + (1.0f - a) * avg[1] * MP_INV65535F,
                                   a * c.b + (1.0f - a) * avg[2] * MP_INV65535F};
                         });
  });
}

}  // namespace

float MP_focusAlpha(float f, float dx, float dy) {
  const float v = std::pow(1.0f - held(f), 0.33f) * 1.99f;
  const float z = 2.0f - std::fabs(v);
  const float z2 = z * z;
  const float q = dx * dx + dy * dy + z2;
  return (z2 * z2) / (q * q);
}

int MP_calcPixelFocus(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const float m = static_cast<float>(std::min(width, height));
  g_block.scalar[0] = held(params->p[1][0]);
  g_block.scalar[1] = held(params->p[2][0]);
  g_block.scalar[2] = held(params->p[2][1]);
  g_block.scalar[3] = static_cast<float>(width) / m;
  g_block.scalar[4] = static_cast<float>(height) / m;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillRange, &g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
