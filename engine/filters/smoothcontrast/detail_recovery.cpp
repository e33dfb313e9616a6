/*
 * Shifts each channel of an already filtered picture towards the luminance of the picture before
 * filtering, and does so more strongly where the filtered luminance varies locally. The entry
 * function fills the shared g_block, runs the weight, luminance and mask table passes, and then
 * starts one of two row workers that depend on all three. The workers read buffer[0] and write
 * b.output, so neighbouring rows never see changed pixels. The run lock covers the whole sequence
 * because g_block and g_mask are common to all runs.
 */
#include "engine/filters/smoothcontrast/detail_recovery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_mask)[65536] = MP_Table<float[65536]>();
// source: the entering picture; buffer[0]: the working picture (the
// destination); luminance: its plane; scalar[0]: strength S.
KernelJobBlock g_block;

// A NaN fails the first test and becomes 0; std::clamp would hand it on.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void fillMask(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
}

inline float lum(const MP_Params* p, const MP_Color3& c) { return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b; }

// The change of each channel of the working colour c (fractions) before the
// mask mix, and the mask index o; false when the window holds no sample.
bool recovered(const KernelScan& scan, const KernelJobBlock& b, const MP_Params* p, int x, int y, size_t at,
               const MP_Color3& c, float delta[3], int* o) {
  // The luminance comes from the colour handed in, not from the plane, so it follows c in both
  // workers.
  const float G = lum(p, c);
  const float g16 = G * 65535.0f;
  *o = g16 >= 65535.0f ? 65535 : (g16 > 0.0f ? static_cast<int>(g16) : 0);
  float W = 0.0f, A = 0.0f;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const float w = MP_KernelWeight(ky, kx);
    W += w;
    // Both operands are ints here, so the difference cannot wrap below zero.
    A += static_cast<float>(std::abs(*o - b.luminance[static_cast<size_t>(sy) * b.width + sx])) * w;
  });
  if (!(W > 0.0f)) return false;
  // A mean difference of 3277 is 0.05 of the range, times 4 is 0.2, and with S = 0.5 gives M =
  // 0.1. From a quarter of the range upwards the structure counts as full.
  const float M = MP_ClampF(1.0f / W * kC * A * 4.0f, 0.0f, 1.0f) * b.scalar[0];
  const float N = lum(p, MP_readPixel16(b.source + at * 3));
  // The test avoids a division by zero. Channels of 0 get a change of 0 whatever the ratio.
  const float ratio = G > 0.0f ? N / G : N;
  // c (1 - M c) + M c (ratio c), limited to 1, written as c + M c^2 (ratio - 1)
  // so that equal pictures or no structure change nothing.
  const float in[3] = {c.r, c.g, c.b};
  // With a channel of 0.5, M = 0.5 and ratio 1.2 the sum is 0.5 + 0.5 * 0.25 * 0.2 = 0.525, a
  // change of 0.025.
  for (int ch = 0; ch < 3; ++ch)
    delta[ch] = std::min(1.0f, in[ch] + M * in[ch] * in[ch] * (ratio - 1.0f)) - in[ch];
  return true;
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const auto* work = static_cast<const uint16_t*>(b.buffer[0]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* d = work + at * 3;
    uint16_t* out = b.output + at * 3;
    float delta[3];
    int o = 0;
    if (!recovered(scan, b, tp.params, x, y, at, MP_readPixel16(d), delta, &o)) {
      std::memcpy(out, d, 6);
      return;
    }
    const float v = g_mask[o];
    for (int ch = 0; ch < 3; ++ch) {
      // The change is added to the stored integer, not to its fraction, so a change of 0 returns
      // the same value despite the truncating cast.
      const float value = static_cast<float>(d[ch]) + v * delta[ch] * 65535.0f;
      out[ch] = value > 0.0f ? static_cast<uint16_t>(std::min(value, 65535.0f)) : 0;
    }
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const auto* work = static_cast<const uint16_t*>(b.buffer[0]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    // The pixel to finish is the working one; b.source holds the entering picture in this
    // operator.
    MP_finishKernelPixel(work + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) {
                           float delta[3];
                           int o = 0;
                           if (!recovered(scan, b, tp.params, x, y, at, c, delta, &o)) return c;
                           const float v = g_mask[o];
                           return MP_Color3{c.r + v * delta[0], c.g + v * delta[1], c.b + v * delta[2]};
                         });
  });
}

}  // namespace

void MP_deNoiseRecoverRadius(const MP_Params* params, int* radius, int* step) {
  const float raw = held(params->p[0][0]) * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  int r = raw > 0.0f ? static_cast<int>(std::min(raw, 500.0f)) : 0;
  // 25 becomes 24, while 3 becomes 0 and is then raised to 1.
  r -= r % 4;
  *radius = r < 1 ? 1 : r;
  *step = 4;
}

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, destination, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  // The radius has to be known first, since the weight scale is derived from it and the weight
  // pass follows from both.
  MP_deNoiseRecoverRadius(params, &g_block.radius, &g_block.loopstep);
  g_block.weightScale = MP_KernelWeightScale(g_block.radius);
  g_block.scalar[0] = held(params->p[1][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunLuminancePlanePass(&g_block, params, threads);  // the working picture's plane
  MP_RunKernelTablePass(fillMask, &g_block, params, threads);
  g_block.buffer[0] = destination;
  // Switched only after the luminance pass: the block was begun with the destination as its
  // source, and the plane must describe the working picture.
  g_block.source = source;
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
