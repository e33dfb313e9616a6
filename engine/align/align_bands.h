#pragma once
// Row bands of the alignment operations on one task group.

#include "engine/core/taskpool.h"

namespace AlignBands {

// Runs `func` over `rows` rows with `context`: with g >= 0 as one band per
// engine thread on task group g (band k ending at min(rows, trunc((k + 1) *
// rows / threads)), empty bands not started), then waits for the group; with
// g < 0 as one range on the calling thread. `threads` <= 0 means the engine
// thread count.
void Run(TaskFunc func, void *context, int rows, int g, int threads = 0);

}  // namespace AlignBands
