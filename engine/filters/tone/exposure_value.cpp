/*
 * Brightens or darkens a picture through a lookup table of gain and power, kept in a float working
 * image between two passes. The table pass must finish before mapRows reads it, and mapRows before
 * the range scan, whose results stretchRows takes from the shared job block. Since the source is
 * mapped completely before the destination is written, both may be one buffer.
 */
#include "engine/filters/tone/exposure_value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;

// Job block: scalar[0] the gain k, scalar[1] the exponent e, scalar[2] lo,
// scalar[3] hi, scalar[4] the stretch strength o; buffer[0] the working
// image. MP_LUTFloat1 the exposure table.
void exposureTableJob(TaskFuncParams task) {
  // Example: v = -1 gives k = 1 / 4.75 = 0.21 and e = 2, so white (65535) maps to about 0.044; v =
  // 1 gives k = 6.5 and e = 0.667, and white maps to about 3.48.
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float k = job.scalar[0], e = job.scalar[1];
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat1[i] = std::pow(static_cast<float>(i) / 65535.0f * k, e);
}

// Turns the row range into a range of samples, as the three channels go through the same table.
// Values above 1 are kept for the later steps.
void mapRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  auto* work = static_cast<float*>(job.buffer[0]);
  const size_t rowWords = static_cast<size_t>(job.width) * 3;
  const size_t end = static_cast<size_t>(task.endRow) * rowWords;
  for (size_t i = static_cast<size_t>(task.firstRow) * rowWords; i < end; ++i) work[i] = MP_LUTFloat1[job.source[i]];
}

template <bool Full>
void stretchRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* work = static_cast<const float*>(job.buffer[0]);
  const float lo = job.scalar[2], o = job.scalar[4];
  // Needs hi > lo. With o = 0 the gain is 0 and keep is 1, so the value passes unchanged. Example:
  // o = 0.05, lo = 0.1, hi = 0.5 turns w = 0.3 into 0.2 x 0.125 + 0.3 x 0.95 = 0.31.
  const float gain = o / (job.scalar[3] - lo), keep = 1.0f - o;
  auto stretch = [&](float w) { return (w - lo) * gain + w * keep; };
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const MP_Color3 f{stretch(work[i]), stretch(work[i + 1]), stretch(work[i + 2])};
      if constexpr (Full) {
        MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                       task.params, job.layerMethod, job.opacity, [&](const MP_Color3&) { return f; });
      } else {
        MP_writePixel16(job.destination + i, f);
      }
    }
  }
}

}  // namespace

int MP_calcPixelExposureValue(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  // Widened before multiplying, so large pictures do not overflow int.
  const uint64_t samples = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3;
  auto* work = static_cast<float*>(MP_UI_GetScratchBuffer(samples * sizeof(float)));
  if (!work) return MP_OUTOFMEMORY;

  const float e = (params->p[0][0] - 0.5f) * 2.0f;
  const float fine = (params->p[1][0] - 0.5f) * 2.0f;
  // Dividing by 1.1 brings the sum of both sliders back to -1..1: with both at full, (0.1 + 1) /
  // 1.1 = 1.
  const float v = (fine * 0.1f + e) / 1.1f;
  const float magnitude = std::fabs(v);
  const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  MP_KernelJob.scalar[0] = v >= 0.0f ? 1.0f + 5.5f * magnitude : 1.0f / (1.0f + 3.75f * magnitude);
  // For v within -1..1 the denominator stays between 0.5 and 1.5. At v = 0 gain and exponent are
  // both 1, the identity.
  MP_KernelJob.scalar[1] = 1.0f / (1.0f + 0.5f * sign * v * v);
  MP_KernelJob.buffer[0] = work;
  MP_runTablePass(exposureTableJob, MP_kernelTask(params), MP_tableJobsAll());
  MP_runMainPasses(mapRows, MP_kernelTask(params), height, 8);

  float lo = 0.0f, hi = 1.0f, o = 0.0f;
  if (v < 0.0f) {
    o = 0.1f * magnitude;
    // Compares channel sums and divides by three only once, after the loop.
    float smallest = work[0] + work[1] + work[2], largest = smallest;
    for (uint64_t i = 3; i < samples; i += 3) {
      const float s = work[i] + work[i + 1] + work[i + 2];
      smallest = s < smallest ? s : smallest;
      largest = s > largest ? s : largest;
    }
    lo = smallest / 3.0f > 0.0f ? smallest / 3.0f : 0.0f;
    hi = largest / 3.0f < 1.0f ? largest / 3.0f : 1.0f;
    // A picture of uniform brightness would otherwise divide by zero in stretchRows.
    if (lo >= hi) hi = lo + 0.001f;
  }
  MP_KernelJob.scalar[2] = lo;
  MP_KernelJob.scalar[3] = hi;
  MP_KernelJob.scalar[4] = o;

  // Comes before the first write to the destination, so a failure here leaves it untouched.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? stretchRows<true> : stretchRows<false>,
                   MP_kernelTask(params), height, 0);
  return MP_SUCCESS;
}
