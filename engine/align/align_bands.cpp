/*
 * Splits a row range into consecutive bands, starts the non-empty ones as tasks and waits for
 * them, so a context on the caller's stack outlives its tasks.
 */
#include "engine/align/align_bands.h"

#include "engine/core/state.h"

namespace AlignBands {

void Run(TaskFunc func, void *context, int rows, int g, int threads) {
  if (!func || rows <= 0) return;
  TaskFuncParams p{};
  p.context = context;
  if (g < 0) {
    p.firstRow = 0;
    p.endRow = rows;
    p.jobCount = 1;
    func(p);
    return;
  }
  int n = threads > 0 ? threads : MP_UI_GetThreadCount();
  if (n < 1) n = 1;
  // CompareSettled indexes an array of 64 bands by jobIndex.
  if (n > 64) n = 64;
  p.jobCount = n;
  int begin = 0;
  for (int k = 1; k <= n; ++k) {
    const int end = MP_BandEnd(k, n, rows);
    if (end <= begin) continue;
    p.firstRow = begin;
    p.endRow = end;
    p.jobIndex = k - 1;
    RunTaskInGroup(func, p, g);
    begin = end;
  }
  WaitForTaskGroup(g);
}

}  // namespace AlignBands
