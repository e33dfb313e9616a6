/*
 * Plans how many frames a stacking batch may load and divides summed frames into mean images. The
 * plan is pure arithmetic on sizes. The division hands bands of rows to the thread rule; each band
 * writes only its own rows of the shared outputs, so no locking is needed.
 */
#include "engine/stacking/stack_sum.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/alloc.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"

namespace {

// Read-only for all bands. The frame count is held as an integer and as a float, so each division
// runs in its own arithmetic.
struct MeanJob {
  const uint32_t *sums;
  unsigned short *mean;
  float *meanFloat;
  size_t rowValues;
  uint32_t frames;
  float floatFrames;
};

// One band of rows: the integer and the floating-point division.
void MeanBand(const MeanJob &job, int firstRow, int endRow) {
  const size_t begin = static_cast<size_t>(firstRow) * job.rowValues;
  const size_t end = static_cast<size_t>(endRow) * job.rowValues;
  for (size_t i = begin; i < end; ++i) {
    const uint32_t sum = job.sums[i];
    // The quotient fits 16 bits as long as frames is the number of 16-bit images summed: a sum of
    // 100001 over 3 frames gives 33333.
    if (job.mean) job.mean[i] = static_cast<unsigned short>(sum / job.frames);
    if (job.meanFloat) job.meanFloat[i] = static_cast<float>(sum) / 65535.0f / job.floatFrames;
  }
}

void MeanBandTask(TaskFuncParams tp) {
  const auto &job = *static_cast<const MeanJob *>(tp.context);
  MeanBand(job, tp.firstRow, tp.endRow);
}

}  // namespace

int MP_ClampStackThreads(int threads) { return std::clamp(threads, 1, 64); }

SStackMemoryPlan MP_PlanStackMemory(int width, int height, int threads, int frames, double availableMB) {
  SStackMemoryPlan plan;
  plan.threads = MP_ClampStackThreads(threads);
  if (width <= 0 || height <= 0) return plan;
  plan.imageMB = static_cast<double>(width) * static_cast<double>(height) * 6.0 / 1000000.0;
  // For 6000 x 4000 an image takes 144 MB, so 8 threads and 20 frames need 2304 MB. With 1000 MB
  // available, 3 frames fit and the batch drops to 3. The needed figure keeps describing the
  // clamped thread count from before that reduction.
  plan.neededRamMB = static_cast<double>(std::min(plan.threads, std::max(frames, 0))) * plan.imageMB * 2.0;
  plan.neededDiskMB = static_cast<double>(std::max(frames, 0)) * plan.imageMB;
  const double fit = availableMB / (plan.imageMB * 2.0);
  // A huge header must not overflow the integer.
  plan.enoughFor = fit >= 2147483647.0 ? 2147483647 : (fit > 0.0 ? static_cast<int>(fit) : 0);
  if (plan.enoughFor < plan.threads) {
    plan.threads = std::max(1, plan.enoughFor);
    plan.reduced = true;
  }
  return plan;
}

int MP_StackMean(int width, int height, const uint32_t *sums, int frames, unsigned short *mean, float *meanFloat) {
  if (!sums) return MP_ZEROPOINTER;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes) || frames < 1) return MP_NORESOLUTION;
  MeanJob job{sums, mean, meanFloat, static_cast<size_t>(width) * 3, static_cast<uint32_t>(frames),
              static_cast<float>(frames)};
  TaskFuncParams tp{};
  // The job lives on this stack frame, so all bands must have finished before the function
  // returns.
  tp.context = &job;
  MP_RunThreadRule(MeanBandTask, tp, height);
  return MP_SUCCESS;
}
