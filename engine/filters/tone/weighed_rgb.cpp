/*
 * Finds a black level for each channel from that channel's own histogram and stretches the range
 * above it to full scale. For one channel after another the entry counts the samples, derives the
 * level and lets row jobs write that channel into a temporary image. Only when all three are done
 * does the temporary image reach the destination, through the blend pass or as a plain copy. The
 * source therefore stays intact while it is counted, stretched and blended, even when it is also
 * the destination.
 */
#include "engine/filters/tone/weighed_rgb.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/progress_hook.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

// Job block: integer[0] the channel, scalar[0] its black level b,
// buffer[0] the temporary image.
void stretchRows(TaskFuncParams task) {
  const auto* job = static_cast<const MP_KernelJobBlock*>(task.context);
  auto* out = static_cast<uint16_t*>(job->buffer[0]);
  const int c = job->integer[0];
  const float b = job->scalar[0];
  const float span = 1.0f - b;
  const size_t rowWords = static_cast<size_t>(job->width) * 3;
  const size_t end = static_cast<size_t>(task.endRow) * rowWords;
  // Black level 0 keeps the channel as it is (stretch factor 1).
  if (b == 0.0f) {
    // The start offset c and the step of 3 touch one channel only. The plain copy is still needed,
    // because nothing else fills this channel of the temporary image.
    for (size_t i = static_cast<size_t>(task.firstRow) * rowWords + c; i < end; i += 3) out[i] = job->source[i];
    return;
  }
  for (size_t i = static_cast<size_t>(task.firstRow) * rowWords + c; i < end; i += 3) {
    const float v = static_cast<float>(job->source[i]) / 65535.0f;
    // With b = 0.2 a sample at 0.6 becomes 0.4 / 0.8 = 0.5, and full scale stays 1. A span of 0 is
    // not divided by.
    out[i] = MP_floatToSample16(span > 0.0f ? (v - b) / span : v - b);
  }
}

// The last level whose cumulative share of the pixels is at most `share`,
// as a fraction of full scale; 0 when even level 0 holds more.
float blackLevel(const uint32_t* counts, float pixelsInverse, float share) {
  int level = -1;
  uint64_t n = 0;
  for (int i = 0; i < 65536; ++i) {
    n += counts[i];
    // The share never falls as i grows, so the last assignment is the highest level that fits.
    // Empty levels count too, which moves the result up to just below the next occupied one.
    if (static_cast<float>(n) * pixelsInverse <= share) level = i;
  }
  return level > 0 ? static_cast<float>(level) / 65535.0f : 0.0f;
}

}  // namespace

int MP_calcPixelWeighedRGB(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  float share[3];
  // The power gives finer control near 0: a slider of 0.25 clips 0.125 x 0.25 + 0.0001 = 3.135 %
  // of the channel's pixels, a slider of 1 clips 25.01 %.
  for (int c = 0; c < 3; ++c) share[c] = std::pow(params->p[c][0], 1.5f) * 0.25f + 0.0001f;
  const uint64_t samples = static_cast<uint64_t>(width) * height * 3;
  auto* temporary = static_cast<uint16_t*>(MP_FrameworkAllocArray(samples, 2));
  auto* counts = static_cast<uint32_t*>(MP_FrameworkAllocArray(65536, sizeof(uint32_t)));
  // Freeing a null pointer does nothing, so one branch serves whichever allocation failed.
  if (!temporary || !counts) {
    std::free(temporary);
    std::free(counts);
    return MP_OUTOFMEMORY;
  }

  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  const float pixelsInverse = 1.0f / (static_cast<float>(width) * static_cast<float>(height));
  for (int c = 0; c < 3; ++c) {
    std::memset(counts, 0, 65536 * sizeof(uint32_t));
    for (uint64_t i = c; i < samples; i += 3) ++counts[source[i]];
    // The block is refilled for each channel. This relies on MP_runSinglePass waiting for its
    // jobs, since they read the channel and black level from the same block.
    MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
    MP_KernelJob.buffer[0] = temporary;
    MP_KernelJob.integer[0] = c;
    MP_KernelJob.scalar[0] = blackLevel(counts, pixelsInverse, share[c]);
    MP_runSinglePass(stretchRows, MP_kernelTask(params), height);
  }
  std::free(counts);
  MP_ReportKernelProgress(1, 2);

  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(temporary);
    return MP_OUTOFMEMORY;
  }
  // This check follows the geometry preparation because it reads geometry_needed.
  if (MP_needsFullWorker(blend, params)) {
    MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
    MP_KernelJob.buffer[0] = temporary;
    MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
  } else if (!MP_KernelRunWasCancelled()) {
    // After a cancelled run the copy is skipped, so on this path the destination keeps its
    // content.
    std::memcpy(destination, temporary, samples * sizeof(uint16_t));
  }
  MP_ReportKernelProgress(1, 1);
  std::free(temporary);
  return MP_SUCCESS;
}
