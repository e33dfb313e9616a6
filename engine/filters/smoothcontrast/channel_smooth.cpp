#include "engine/filters/smoothcontrast/channel_smooth.h"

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

constexpr int kMid = 65536;
constexpr float kC = MP_INV65535F;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| c + 0.05) at kMid + d
float (&g_edge)[2 * kMid] = MP_Table<float[2 * kMid]>();   // (|d| c)^q at kMid + d (ImageSmooth)
float (&g_mask)[65536] = MP_Table<float[65536]>();      // mask curve over the centre luminance (ImageSmooth)
// ChannelSmooth: scalar[0..2] the channel strengths. ImageSmooth: scalar[0]
// the edge exponent q.
KernelJobBlock g_block;

float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillRange(int first, int end) {
  for (int i = first; i < end; ++i) {
    const float v = 1.0f / (static_cast<float>(i) * kC + MP_EPSILON * 50.0f);
    g_range[kMid + i] = v;
    g_range[kMid - i] = v;
  }
}

void channelTables(TaskFuncParams tp) { fillRange(tp.firstRow, tp.endRow); }

void imageTables(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  const float q = static_cast<const KernelJobBlock*>(tp.context)->scalar[0];
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float e = std::pow(static_cast<float>(i) * kC, q);
    g_edge[kMid + i] = e;
    g_edge[kMid - i] = e;
  }
  fillRange(tp.firstRow, tp.endRow);
}

// Range-weighted sums of the window of (x, y) on the 16-bit scale; E is the
// weighted sum of the edge table (ImageSmooth only).
struct Sums {
  float W = 0.0f;
  float E = 0.0f;
  float S[3] = {0.0f, 0.0f, 0.0f};
};

template <bool WithEdge>
Sums windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y) {
  Sums s;
  const int l0 = b.luminance[static_cast<size_t>(y) * b.width + x];
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const int d = kMid + b.luminance[at] - l0;
    const float w = MP_KernelWeight(ky, kx) * g_range[d];
    const uint16_t* px = b.source + at * 3;
    s.W += w;
    if constexpr (WithEdge) s.E += w * g_edge[d];
    s.S[0] += w * px[0];
    s.S[1] += w * px[1];
    s.S[2] += w * px[2];
  });
  return s;
}

void channelPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const Sums s = windowSums<false>(scan, b, x, y);
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    for (int c = 0; c < 3; ++c) {
      const float k = b.scalar[c];
      out[c] = static_cast<uint16_t>(static_cast<float>(src[c]) * (1.0f - k) + s.S[c] / s.W * k);
    }
  });
}

void channelMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 5, tp.params, [&](const MP_Color3& u) {
      const Sums s = windowSums<false>(scan, b, x, y);
      if (!(s.W > 0.0f)) return u;
      const float q = (1.0f / s.W) * kC;
      return MP_Color3{u.r * (1.0f - b.scalar[0]) + s.S[0] * q * b.scalar[0],
                       u.g * (1.0f - b.scalar[1]) + s.S[1] * q * b.scalar[1],
                       u.b * (1.0f - b.scalar[2]) + s.S[2] * q * b.scalar[2]};
    });
  });
}

void imagePlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const Sums s = windowSums<true>(scan, b, x, y);
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    const float m = g_mask[b.luminance[at]];
    const float a = s.E / s.W;
    const float keep = 1.0f - m + m * a;
    const float mix = m * (1.0f - a) / s.W;
    for (int c = 0; c < 3; ++c) {
      const float v = static_cast<float>(src[c]) * keep + mix * s.S[c];
      out[c] = v > 0.0f ? static_cast<uint16_t>(std::min(v, 65535.0f)) : 0;
    }
  });
}

void imageMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, 4, tp.params, [&](const MP_Color3& u) {
      const Sums s = windowSums<true>(scan, b, x, y);
      if (!(s.W > 0.0f)) return u;
      const float m = g_mask[b.luminance[at]];
      const float a = s.E / s.W;
      const float q = (1.0f / s.W) * kC;
      const float in[3] = {u.r, u.g, u.b};
      float f[3];
      for (int c = 0; c < 3; ++c) {
        const float g = s.S[c] * q * (1.0f - a) + a * in[c];
        f[c] = m * g + (1.0f - m) * in[c];
      }
      return MP_Color3{f[0], f[1], f[2]};
    });
  });
}

int runSmooth(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
              bool image) {
  MP_EngineRunLock lock;
  const int comboRow = image ? 3 : 4;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, comboRow, image ? 4 : 5) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelWeightPass(&g_block, params, threads);
  if (image) {
    g_block.scalar[0] = (held(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
  } else {
    for (int c = 0; c < 3; ++c) g_block.scalar[c] = held(params->p[1 + c][0]);
  }
  MP_RunKernelTablePass(image ? imageTables : channelTables, &g_block, params, threads);
  MP_RunLuminancePlanePass(&g_block, params, threads);
  const bool masked = MP_KernelNeedsMaskedWorker(params, comboRow);
  const TaskFunc worker =
      image ? (masked ? imageMaskedRows : imagePlainRows) : (masked ? channelMaskedRows : channelPlainRows);
  MP_RunKernelPasses(worker, &g_block, params, threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelChannelSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return runSmooth(width, height, source, destination, params, false);
}

int MP_calcPixelImageSmooth(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return runSmooth(width, height, source, destination, params, true);
}
