/*
 * Applies brightness, contrast and gamma to each pixel, mixed with the original by a mask value
 * looked up at the pixel's luminance. The kernel puts its three settings into the shared job
 * block, fills MP_LUTFloat1 with the gamma curve and MP_LUTFloat2 with the mask, and then runs the
 * rows, which take both tables through basicTools(). The tables are globals, so both must be
 * finished before the main pass and stay unchanged until it ends.
 */
#include "engine/filters/tone/basic_tools.h"

#include <cmath>
#include <cstddef>

#include "engine/core/types.h"
#include "engine/filters/tone/gradation_curve.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kMaskRow = 3;
constexpr int kBlendRow = 4;
constexpr int kGeometryRow = 5;

// Job block members: scalar[0] B, scalar[1] K, scalar[2] the gamma;
// MP_LUTFloat1 the gamma table, MP_LUTFloat2 the mask table.
void gammaTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float gamma = job.scalar[2];
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat1[i] = std::pow(static_cast<float>(i) / 65535.0f, gamma);
}

inline MP_Color3 basicTools(const MP_Color3& c, const MP_KernelJobBlock& job, const MP_Params* params) {
  // The mask to 16 bits keeps the index inside the 65536 table entries.
  const int n = MP_cutToInt((c.r * params->lumr + c.g * params->lumg + c.b * params->lumb) * 65535.0f) & 0xFFFF;
  const float m = MP_LUTFloat2[n];
  const float a = m * job.scalar[0];
  const float k = job.scalar[1];
  auto channel = [&](float v) {
    // The mask m acts on the brightness offset, on this mix and on the next one. With B = 0.2, K =
    // 1.5, gamma 1 and m = 0.5, v = 0.4 gives 0.5 before the mix, t = 0.45 after it and 0.425 in
    // the end; m = 0 returns v. Brightness and contrast can leave 0..1, so the clamp must come
    // before t becomes a table index.
    const float t = MP_clampUnitF(((a + v - 0.5f) * k + 0.5f) * m + (1.0f - m) * v);
    return MP_LUTFloat1[static_cast<int>(t * 65535.0f)] * m + (1.0f - m) * v;
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

template <bool Full>
void basicToolsRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      if constexpr (Full) {
        MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                       task.params, job.layerMethod, job.opacity,
                       [&](const MP_Color3& c) { return basicTools(c, job, task.params); });
      } else {
        MP_writePixel16(job.destination + i, basicTools(MP_readPixel16(job.source + i), job, task.params));
      }
    }
  }
}

}  // namespace

float MP_basicToolsGamma(float slider) {
  // The middle slider gives 0.5 x 1.99 + 0.005 = 1, where squaring changes nothing, so the two
  // halves join without a jump. Slider 0.25 gives 1.4975, squared about 2.24.
  const float g0 = (1.0f - slider) * 1.99f + 0.005f;
  return g0 >= 1.0f ? g0 * g0 : g0;
}

int MP_calcPixelBasicTools(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  MP_KernelJob.scalar[0] = (params->p[0][0] - 0.5f) * 2.0f;
  MP_KernelJob.scalar[1] = params->p[1][0] * 2.0f;
  // Must be set before the table pass, because gammaTableJob reads the exponent from the job
  // block.
  MP_KernelJob.scalar[2] = MP_basicToolsGamma(params->p[2][0]);
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_runTablePass(gammaTableJob, MP_kernelTask(params), MP_tableJobsCapped());
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloat2, &mask, 1, false);
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? basicToolsRows<true> : basicToolsRows<false>,
                   MP_kernelTask(params), height, 8);
  return MP_SUCCESS;
}
