/*
 * Blurs along circles around the picture centre: each pixel becomes the mean of samples on an arc
 * that starts at the pixel itself. The entry function prepares the geometry tables and the sine
 * table, then fills a file-wide job that the row workers read. Workers write to the scratch
 * buffer, because their arcs read source pixels from other rows, and the result is copied to the
 * destination at the end. Job and tables are shared, so runs must not overlap.
 */
#include "engine/filters/tone/radial_blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/tone/sine_table.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;
// Makes a full turn about 2^24 units; dropping the low 8 bits leaves an index into the 65536
// entries of the sine table.
constexpr float kFixedPerRadian = 2670136.0f;

struct RadialJob {
  MP_KernelJobBlock base;
  MP_RadialSweep sweep;
  float inner = 0.0f;  // radius within which every sample lies inside
};
RadialJob gJob;

inline float sineAt(int64_t angle) { return MP_LUTFloat1[(angle >> 8) & 0xFFFF]; }
// Cosine is sine a quarter turn ahead, 16384 of 65536 entries. The mask wraps angles beyond a turn
// and negative ones.
inline float cosineAt(int64_t angle) { return MP_LUTFloat1[((angle >> 8) + 16384) & 0xFFFF]; }

// The mean colour over the pixel's arc, or the source colour when no sample
// lies inside the picture.
MP_Color3 arcMean(const RadialJob& job, int x, int y, const MP_Color3& c) {
  const int w = job.base.width, h = job.base.height;
  const float hw = static_cast<float>(w) / 2.0f, hh = static_cast<float>(h) / 2.0f;
  const float dx = static_cast<float>(x) - hw, dy = static_cast<float>(y) - hh;
  const float r = std::sqrt(dx * dx + dy * dy);
  // Subtracting a quarter turn matches the sample formulas below, where column uses -sine and row
  // uses cosine, so that sample 0 falls on the pixel itself, apart from rounding.
  const int64_t a0 = MP_cutToInt((std::atan2(dy, dx) - 1.5707964f) * kFixedPerRadian);
  const bool inside = r < job.inner;
  int64_t sum[3] = {0, 0, 0};
  int counted = 0;
  for (int k = 0; k < job.sweep.samples; ++k) {
    const int64_t a = a0 + static_cast<int64_t>(k) * job.sweep.step;
    const int column = static_cast<int>(hw - r * sineAt(a));
    const int row = static_cast<int>(r * cosineAt(a) + hh);
    if (!inside && !(column >= 0 && column < w && row >= 0 && row < h)) continue;
    const uint16_t* s = job.base.source + 3 * (static_cast<size_t>(row) * w + column);
    sum[0] += s[0];
    sum[1] += s[1];
    sum[2] += s[2];
    ++counted;
  }
  // Reached with a sample count of 0 as well as when the whole arc lies outside; dividing would
  // fail then.
  if (counted < 1) return c;
  const float j = static_cast<float>(counted);
  return {static_cast<float>(sum[0]) * MP_INV65535F / j, static_cast<float>(sum[1]) * MP_INV65535F / j,
          static_cast<float>(sum[2]) * MP_INV65535F / j};
}

template <bool kFull>
void radialRows(TaskFuncParams task) {
  const auto& job = *static_cast<const RadialJob*>(task.context);
  const MP_KernelJobBlock& b = job.base;
  for (int y = task.firstRow; y < task.endRow; ++y)
    for (int x = 0; x < b.width; ++x) {
      const size_t at = 3 * (static_cast<size_t>(y) * b.width + x);
      if constexpr (kFull)
        MP_finishPixel(b.source + at, b.destination + at, x, y, b.width, b.height, b.geometryRow, task.params,
                       b.layerMethod, b.opacity, [&](const MP_Color3& c) { return arcMean(job, x, y, c); });
      else
        MP_writePixel16(b.destination + at, arcMean(job, x, y, MP_readPixel16(b.source + at)));
    }
}

}  // namespace

// Samples and step scale in opposite directions: at a preview scale of 0.5 there are half as many
// samples at twice the step, so the arc keeps its length. An angle slider of 0.5 gives step 0 and
// leaves pixels in place; 0 gives about 0.0063 radians per sample, 1 the same backwards.
MP_RadialSweep MP_radialBlurSweep(const MP_Params* params) {
  MP_RadialSweep sweep;
  const float n = params->p[0][0] * static_cast<float>(MP_MAX_RB_KERNELSIZE) * params->previewscalingfactor;
  sweep.samples = std::clamp(MP_cutToInt(n), 0, MP_MAX_RB_KERNELSIZE);
  const float angle = (1.0f - params->p[1][0] - 0.5f) * 2.0f * 3.1415927f;
  sweep.step = MP_cutToInt((1.0f / params->previewscalingfactor) * 0.002f * angle * kFixedPerRadian);
  return sweep;
}

int MP_calcPixelRadialBlur(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* work = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!work) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_runTablePass(MP_fillSineLUT, MP_kernelTask(params), MP_tableJobsCapped());

  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, work, blend, kGeometryRow);
  gJob = RadialJob{};
  // Copies the global job, so MP_setKernelJob must have run before.
  gJob.base = MP_KernelJob;
  gJob.sweep = MP_radialBlurSweep(params);
  // The margin of 5 pixels absorbs rounding, so circles within this radius need no bounds test per
  // sample. A side of 10 pixels or less gives no positive radius, and every sample is tested.
  gJob.inner = static_cast<float>(std::min(width - 10, height - 10)) / 2.0f;
  TaskFuncParams task = MP_kernelTask(params);
  task.context = &gJob;
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? radialRows<true> : radialRows<false>, task, height, 1);
  // A cancelled run discards the partial result, leaves the destination unchanged and still
  // returns MP_SUCCESS.
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, work, bytes);
  return MP_SUCCESS;
}
