#include "engine/filters/detail/iterative_denoise.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/denoise_window.h"
#include "engine/filters/detail/gapfill_denoise.h"
#include "engine/filters/detail/variance_denoise.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kRadiusRow = 0;
constexpr int kIterationRow = 1;
constexpr int kSharpnessRow = 2;
constexpr int kMaskRow = 3;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

// Rows of the variance pass's record.
constexpr int kVarianceSharpnessRow = 1;
constexpr int kVarianceMaskRow = 2;
constexpr int kVarianceLayerRow = 3;
constexpr int kVarianceGeometryRow = 4;

// The frame's block: source = image A, output = image B, luminance = the
// plane of A; and the strength terms of the current min-max pass.
struct IterativeJob {
  KernelJobBlock frame;
  MP_MinMaxStrength strength;
  bool panorama = false;
};
IterativeJob g_job;

// One min-max pass from A into B, every pixel as the min-max kernel's plain
// worker computes it, the quotient formed directly instead of from a table.
void MinMaxRows(TaskFuncParams tp) {
  const IterativeJob& job = *static_cast<const IterativeJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    int L = 0;
    const float F = MP_minMaxFactor(b.luminance, b.width, b.height, x, y, job.panorama, job.strength,
                                    [](int sum, int centre) {
                                      return static_cast<float>(sum) * 0.111111f /
                                             (static_cast<float>(centre) + 0.001f);
                                    },
                                    &L);
    const float m = MP_SplineLUT[L];
    const float g = m * F + (1.0f - m);
    const uint16_t* in = b.source + i * 3;
    uint16_t* out = b.output + i * 3;
    for (int k = 0; k < 3; ++k) {
      const float v = static_cast<float>(in[k]) * g;
      out[k] = v > 0.0f ? (v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535)) : uint16_t(0);
    }
  });
}

// Final blend of the source (buffer[1]) and A (buffer[0]) into the
// destination (buffer[2]).
void BlendRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* filtered = static_cast<const uint16_t*>(b.buffer[0]);
  const auto* source = static_cast<const uint16_t*>(b.buffer[1]);
  auto* destination = static_cast<uint16_t*>(b.buffer[2]);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t i) {
    const uint16_t* f = filtered + i * 3;
    MP_finishKernelPixel(source + i * 3, destination + i * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3&) { return MP_readPixel16(f); });
  });
}

float Fraction(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

int MP_calcIterativePasses(float slider) {
  const int n = static_cast<int>(Fraction(slider) * 9.0f + 1.0f);
  return n < 1 ? 1 : n;
}

int MP_calcPixelDeNoiseIterative(int width, int height, unsigned short* source, unsigned short* destination,
                                 int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // One block: images A and B (RGB48) and the luminance plane of A.
  size_t imageBytes = 0, planeBytes = 0;
  if (!MP_PixelBytes(width, height, 6, &imageBytes) || !MP_PixelBytes(width, height, 2, &planeBytes)) {
    return MP_OUTOFMEMORY;
  }
  auto* block = static_cast<uint16_t*>(MP_FrameworkAlloc(static_cast<uint64_t>(imageBytes) * 2 + planeBytes));
  if (!block) return MP_OUTOFMEMORY;
  uint16_t* imageA = block;
  uint16_t* imageB = block + imageBytes / sizeof(uint16_t);
  uint16_t* plane = imageB + imageBytes / sizeof(uint16_t);

  // Progress: the first half of the range is the variance pass's.
  int stepKey = -1;
  float base = 0.0f, span = 1.0f;
  MP_GetProgressTriple(&stepKey, &base, &span);
  const float half = span * 0.5f;
  MP_SetProgressTriple(stepKey, base, half);

  // The variance pass on a private record: radius, exponent from "Schärfe",
  // this kernel's mask curve, no layer method, full opacity, no geometry.
  MP_Params variance = *params;
  variance.p[kRadiusRow][0] = params->p[kRadiusRow][0];
  variance.p[kVarianceSharpnessRow][0] = params->p[kSharpnessRow][0];
  std::memcpy(variance.p[kVarianceMaskRow], params->p[kMaskRow], sizeof(variance.p[kVarianceMaskRow]));
  variance.p[kVarianceLayerRow][0] = 0.0f;
  variance.p[kVarianceLayerRow][1] = 100.0f;
  std::memset(variance.p[kVarianceGeometryRow], 0, sizeof(variance.p[kVarianceGeometryRow]));
  const int result = MP_calcPixelDeNoiseVariance(width, height, source, imageA, sourceBytesPerPixel,
                                                 destinationBytesPerPixel, &variance);
  // A failed or cancelled variance pass leaves A without a defined picture:
  // nothing more is done and the destination stays as it is.
  if (result != MP_SUCCESS || MP_KernelRunWasCancelled()) {
    MP_SetProgressTriple(stepKey, base, span);
    std::free(block);
    return result;
  }
  MP_SetProgressTriple(stepKey, base + half, half);

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    MP_SetProgressTriple(stepKey, base, span);
    std::free(block);
    return MP_OUTOFMEMORY;
  }
  g_job = IterativeJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.radius = 1;
  b.source = imageA;
  b.output = imageB;
  b.luminance = plane;
  b.params = params;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  g_job.panorama = MP_UI_GetPanoramaMode() != 0;

  const int threads = MP_UI_GetThreadCount();
  MP_RunKernelTablePass(MP_MT_FillSplineLUTRow3, &b, params, threads);
  const int n = MP_calcIterativePasses(params->p[kIterationRow][0]);
  const float s0 = 0.99f * Fraction(params->p[kSharpnessRow][0]);
  for (int j = 0; j < n && !MP_KernelRunWasCancelled(); ++j) {
    MP_RunLuminancePlanePass(&b, params, threads);
    const float strength = s0 - s0 * static_cast<float>(j) / static_cast<float>(n);
    const float s2 = strength * strength;
    g_job.strength.gain = (1.0f - s2 * s2) * 10.0f + 1.0f;
    g_job.strength.s = std::pow(strength, 0.25f);
    MP_RunKernelPasses(MinMaxRows, &b, params, threads, 0);
    MP_MT_CopyRGB48(imageB, imageA, width, height);
    MP_ReportKernelProgress(j + 1, n);
  }
  MP_SetProgressTriple(stepKey, base, span);

  if (!MP_KernelRunWasCancelled()) {
    if (MP_KernelNeedsMaskedWorker(params, kLayerRow)) {
      b.buffer[0] = imageA;
      b.buffer[1] = source;
      b.buffer[2] = destination;
      MP_RunKernelPasses(BlendRows, &b, params, threads, 0);
    } else {
      MP_MT_CopyRGB48(imageA, destination, width, height);
    }
  }
  std::free(block);
  return MP_SUCCESS;
}
