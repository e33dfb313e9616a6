/*
 * Estimates the colour cast around each pixel and scales the channels to pull the pixel away from
 * it. The entry function fills a file-wide job record; table passes then build the luminance
 * plane, distance weights and value tables, which must be complete before the row worker reads
 * them. Results collect in the record's output buffer and reach the destination in the last step.
 * Record and engine tables are shared state, so two runs must not overlap.
 */
#include "engine/filters/tone/local_white_balance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;
enum { kStrength = 0 };

KernelJobBlock gBlock;

// Q[i] = (i / 65535)^2 in MP_LUTFloat1; D(d) = 1 / (|d| / 65535 + 0.001) in
// the wide table, for d = +-i.
void tableJob(TaskFuncParams task) {
  // The row range counts levels here, not picture rows. Level 0 writes the middle entry twice with
  // the same 1 / 0.001 = 1000, the largest similarity.
  for (int i = task.firstRow; i < task.endRow; ++i) {
    const float v = static_cast<float>(i) / 65535.0f;
    MP_LUTFloat1[i] = std::pow(v, 2.0f);
    const float d = 1.0f / (v + 0.001f);
    MP_LUTFloatWide[MP_LUT_WIDE_MIDDLE + i] = d;
    MP_LUTFloatWide[MP_LUT_WIDE_MIDDLE - i] = d;
  }
}

// The balanced colour of pixel (x, y) with colour c0 (0..1).
MP_Color3 balanced(const KernelJobBlock& b, const KernelScan& scan, int x, int y, const MP_Color3& c0) {
  const size_t centre = static_cast<size_t>(y) * b.width + x;
  // Shifting the table by the centre's luminance lets a neighbour's luminance serve directly as
  // index: centre 40000 and neighbour 39000 read 1000 below the middle, about 61.5, against 1000
  // for equal luminance.
  const float* similarity = MP_LUTFloatWide + MP_LUT_WIDE_MIDDLE - b.luminance[centre];
  float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const uint16_t* n = b.source + 3 * at;
    const float w = MP_KernelWeight(ky, kx) * similarity[b.luminance[at]];
    sr += static_cast<float>(n[0]) * w;
    sg += static_cast<float>(n[1]) * w;
    sb += static_cast<float>(n[2]) * w;
    sw += w;
  });
  if (!(sw > 0.0f)) return c0;
  auto cast = [&](float sum) {
    const float level = sum / sw;
    return MP_LUTFloat1[level < 65535.0f ? (level > 0.0f ? static_cast<int>(level) : 0) : 65535];
  };
  float n[3] = {cast(sr), cast(sg), cast(sb)};
  const float top = std::max({n[0], n[1], n[2]});
  if (top > 0.0f)
    for (float& v : n) v /= top;
  // With n = (1, 0.5, 0.5) K is about 1.667, so at s = 0.45 red is scaled by 0.75, green and blue
  // by about 1.16. Grey surroundings give factors of nearly 1, as do black ones, where n stays 0.
  const float k = 1.0f + 0.33333f * (n[0] + n[1] + n[2]);
  const float s = b.scalar[kStrength];
  auto factor = [&](float nc) { return (k - nc) * (k - nc) * s + (1.0f - s); };
  return {c0.r * factor(n[0]), c0.g * factor(n[1]), c0.b * factor(n[2])};
}

template <bool kFull>
void balanceRows(TaskFuncParams task) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(task.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(task, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + 3 * at;
    uint16_t* out = b.output + 3 * at;
    if constexpr (kFull) {
      MP_finishKernelPixel(in, out, x, y, b, kGeometryRow, task.params,
                           [&](const MP_Color3& c0) { return balanced(b, scan, x, y, c0); });
    } else {
      MP_writePixel16(out, balanced(b, scan, x, y, MP_readPixel16(in)));
    }
  });
}

}  // namespace

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  if (MP_KernelFrameBegin(&gBlock, width, height, source, params, kBlendRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  gBlock.scalar[kStrength] = params->p[1][0] * 0.45f;
  gBlock.geometryRow = kGeometryRow;
  MP_RunLuminancePlanePass(&gBlock, params, MP_tableJobsAll());
  MP_RunKernelWeightPass(&gBlock, params, MP_tableJobsAll());
  MP_RunKernelTablePass(tableJob, &gBlock, params, MP_tableJobsAll());
  const bool full = MP_KernelNeedsMaskedWorker(params, kBlendRow);
  MP_RunKernelPasses(full ? balanceRows<true> : balanceRows<false>, &gBlock, params, MP_tableJobsAll(), 1);
  // A cancelled run leaves the destination as it was and still reports success. This return
  // bypasses MP_KernelFrameFinish, so the plane is freed here, and the pointer is cleared because
  // gBlock outlives the call.
  if (MP_KernelRunWasCancelled()) {
    std::free(gBlock.luminance);
    gBlock.luminance = nullptr;
    return MP_SUCCESS;
  }
  MP_KernelFrameFinish(&gBlock, destination);
  return MP_SUCCESS;
}
