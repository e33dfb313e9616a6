#pragma once
// Row bands of the display renderers (engine/display only).

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"

namespace DisplayBands {

// The bands of `total` rows one after the other on the calling thread.
inline void RunHere(TaskFunc func, TaskFuncParams base, int total, int n) {
  int begin = 0;
  for (int k = 1; k <= n; ++k) {
    const int end = MP_BandEnd(k, n, total);
    if (end <= begin) continue;
    base.firstRow = begin;
    base.endRow = end;
    base.jobIndex = k - 1;
    base.jobCount = n;
    func(base);
    begin = end;
  }
}

// Runs `func` over the bands of `total` rows with the engine thread count
// (or `bands` when positive) and waits for them; `job` is the call's own
// record, handed to every band as its context. While the engine cancel flag
// is set the pool starts nothing, so the bands then run here one after the
// other: a picture on screen is never left half drawn.
inline void Run(TaskFunc func, const void *job, int total, int bands = 0) {
  TaskFuncParams base{};
  base.context = const_cast<void *>(job);
  // Before the engine starts the thread count is still 0: one band then.
  const int n = bands > 0 ? bands : std::max(1, MP_UI_GetThreadCount());
  if (MP_UI_GetAbort() == 0) {
    MP_RunBands(func, base, total, n);
    return;
  }
  RunHere(func, base, total, n);
}

// The renderers that the post-processing run calls (the focus peaking
// overlay, the text shadow) may run on the batch thread while the GUI thread
// draws: each thread waits only for the bands it started itself (every
// thread has its own group 0), so they band like any other renderer.
inline void RunOnProcessingGroup(TaskFunc func, const void *job, int total) { Run(func, job, total); }

}  // namespace DisplayBands
