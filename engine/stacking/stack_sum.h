#pragma once
// Averaging frames of one kind into a master image (image stacking): the
// memory plan that sizes a loading batch, and the division of the 32-bit
// frame sums into the 16-bit mean and the floating-point mean. The sums
// themselves are added with MP_AddToStack (engine/measure/estimators.h).
//
// Buffers are interleaved RGB, top row first, without row gaps.

#include <cstdint>

// The batch plan of a stacking run for frames of width x height.
struct SStackMemoryPlan {
  double imageMB = 0.0;       // width * height * 6 / 1,000,000
  double neededRamMB = 0.0;   // min(threads, frames) * imageMB * 2
  double neededDiskMB = 0.0;  // frames * imageMB
  int enoughFor = 0;          // trunc(available / (imageMB * 2))
  int threads = 1;            // the batch size after the plan
  bool reduced = false;       // true when the plan lowered the batch size
};

// The engine thread count as a batch size: clamped to 1..64.
int MP_ClampStackThreads(int threads);

// Plans a batch: two RGB48 frames per thread must fit into `availableMB`
// (the figure MP_UI_GetMemoryStatus reports).
// `threads` is clamped first; a plan that allows fewer frames lowers it to
// max(1, enoughFor). A size that is not positive plans nothing (imageMB 0,
// threads only clamped).
SStackMemoryPlan MP_PlanStackMemory(int width, int height, int threads, int frames, double availableMB);

// Fills the mean image (sum / frames in integers, remainder dropped) and the
// floating-point mean (sum / 65535 / frames in single precision) from the
// width x height x 3 sums. Either output may be null (it is then skipped).
// MP_ZEROPOINTER for null sums, MP_NORESOLUTION for a size that is not
// positive, and MP_NORESOLUTION as well when no frame was added (frames
// below 1): there is no mean of nothing, and nothing is written.
int MP_StackMean(int width, int height, const uint32_t *sums, int frames, unsigned short *mean, float *meanFloat);
