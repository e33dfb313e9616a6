/*
 * Stretches red, green and blue independently between a black and a white point and bends each
 * with a gamma. The entry turns nine sliders into three Levels, tabulates the resulting curves
 * into the shared MP_LUTInt and then maps the rows by look-up. The rows go straight to the
 * destination or, when a layer method, opacity or geometry is active, to a temporary image that
 * the blend pass combines with the source. The table pass has to finish before the row pass
 * starts, since the rows read what it wrote.
 */
#include "engine/filters/tone/rgb_transform.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"

namespace {

constexpr int kBlendRow = 9;
constexpr int kGeometryRow = 10;

struct Levels {
  float black, white, gamma;
};

Levels channelLevels(const MP_Params* params, int channel) {
  const float sb = params->p[3 * channel][0];
  const float sg = params->p[3 * channel + 1][0];
  const float sw = params->p[3 * channel + 2][0];
  Levels l;
  l.white = sw * 0.999f + 0.001f;
  l.black = sb * 0.999f;
  if (l.black > l.white) l.black = l.white - 0.001f;
  const float h = (1.0f - sg) * 2.0f - 1.0f;
  const float sign = h > 0.0f ? 1.0f : (h < 0.0f ? -1.0f : 0.0f);
  // The middle of the slider is neutral: sg = 0.5 gives h = 0 and gamma 1. sg = 0 gives 1.99 and
  // darkens the mid-tones, sg = 1 gives 0.01 and lifts them, so the exponent stays above 0.
  l.gamma = 1.0f + 0.99f * sign * std::pow(std::fabs(h), 1.5f);
  return l;
}

// A channel's output depends on its 16-bit level only: a table pre-pass
// (context: the three channels' Levels) tabulates it per channel into
// MP_LUTInt (red, green, blue), and the rows look it up.
void levelTableJob(TaskFuncParams task) {
  const auto* levels = static_cast<const Levels*>(task.context);
  for (int c = 0; c < 3; ++c) {
    const Levels& l = levels[c];
    // Taking 97.5 % of the black point keeps the span above 0 even when both points meet: black =
    // white = 0.5 gives low = 0.4875 and a span of 0.0125.
    const float low = 0.975f * l.black;
    const float span = l.white - low;
    int* table = MP_LUTInt + c * 65536;
    for (int i = task.firstRow; i < task.endRow; ++i) {
      const float y = MP_clampUnitF((static_cast<float>(i) / 65535.0f - low) / span);
      const float out = std::pow(y, l.gamma) * 65535.0f;
      table[i] = out > 0.0f ? (out < 65535.0f ? static_cast<int>(out) : 65535) : 0;
    }
  }
}

void levelRows(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  auto* out = static_cast<uint16_t*>(job->buffer[0]);
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  const size_t end = static_cast<size_t>(task.endRow) * rowWords;
  for (size_t i = static_cast<size_t>(task.firstRow) * rowWords; i < end; i += 3) {
    // All three samples are read before the first is written, and no other pixel is touched, so
    // the rows can run in place.
    const uint16_t r = job->source[i], g = job->source[i + 1], b = job->source[i + 2];
    out[i] = static_cast<uint16_t>(MP_LUTInt[r]);
    out[i + 1] = static_cast<uint16_t>(MP_LUTInt[65536 + g]);
    out[i + 2] = static_cast<uint16_t>(MP_LUTInt[131072 + b]);
  }
}

}  // namespace

int MP_calcPixelRGBTransform(int width, int height, unsigned short* source, unsigned short* destination, int,
                             int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  Levels levels[3];
  for (int c = 0; c < 3; ++c) levels[c] = channelLevels(params, c);
  auto* temporary = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height * 3, 2));
  if (!temporary) {
    MP_ReportKernelProgress(1, 1);
    return MP_OUTOFMEMORY;
  }
  // Both steps that can fail come before the first write to the destination.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(temporary);
    MP_ReportKernelProgress(1, 1);
    return MP_OUTOFMEMORY;
  }
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  const bool blending = MP_needsFullWorker(blend, params);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  TaskFuncParams tableTask = MP_kernelTask(params);
  // This task carries the Levels instead of the job block. They live in this function's frame,
  // which is enough because MP_runTablePass waits for its jobs.
  tableTask.context = levels;
  MP_runTablePass(levelTableJob, tableTask, MP_tableJobsCapped());

  // MP_setKernelJob has cleared the buffers, so the target has to be set after it.
  MP_KernelJob.buffer[0] = blending ? temporary : destination;
  MP_runMainPasses(levelRows, MP_kernelTask(params), height, 8);
  if (blending) {
    MP_KernelJob.buffer[0] = temporary;
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  }
  MP_ReportKernelProgress(1, 1);
  std::free(temporary);
  return MP_SUCCESS;
}
