#pragma once
// Row bands of the display renderers (engine/display only).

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
  const int n = bands > 0 ? bands : MP_UI_GetThreadCount();
  if (MP_UI_GetAbort() == 0) {
    MP_RunBands(func, base, total, n);
    return;
  }
  RunHere(func, base, total, n);
}

// Task group of the renderers that the post-processing run calls (the focus
// peaking overlay, the text shadow): that run may be on the batch thread
// while the GUI thread draws through group 0, and a group has one user at a
// time. The processing runs themselves never overlap (engine run lock).
constexpr int kProcessingRunGroup = 63;

// As Run, on the processing run's own task group.
inline void RunOnProcessingGroup(TaskFunc func, const void *job, int total) {
  TaskFuncParams base{};
  base.context = const_cast<void *>(job);
  const int n = MP_UI_GetThreadCount();
  if (MP_UI_GetAbort() != 0) {
    RunHere(func, base, total, n);
    return;
  }
  int begin = 0;
  for (int k = 1; k <= n; ++k) {
    const int end = MP_BandEnd(k, n, total);
    if (end <= begin) continue;
    base.firstRow = begin;
    base.endRow = end;
    base.jobIndex = k - 1;
    base.jobCount = n;
    RunTaskInGroup(func, base, kProcessingRunGroup);
    begin = end;
  }
  WaitForTaskGroup(kProcessingRunGroup);
}

}  // namespace DisplayBands
