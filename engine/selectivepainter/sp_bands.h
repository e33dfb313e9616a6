#pragma once
// Band splitting of the selective effect stack's steps: rows [first, end)
// cut into bandsPerThread x thread-count bands on the task pool, waiting for
// all of them. Each task gets its band as firstRow..endRow relative to
// `first` and the offset itself in value1; context carries the step's job.

#include "engine/core/state.h"
#include "engine/core/taskpool.h"

inline void MP_SPRunRows(TaskFunc func, const void *job, int first, int end, int bandsPerThread) {
  if (end <= first) return;
  TaskFuncParams base{};
  base.value1 = first;
  base.context = const_cast<void *>(job);
  MP_RunBands(func, base, end - first, bandsPerThread * MP_UI_GetThreadCount());
}
