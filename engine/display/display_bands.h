#pragma once
// Row bands of the display renderers (engine/display only).

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"

namespace DisplayBands {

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

}  // namespace DisplayBands
