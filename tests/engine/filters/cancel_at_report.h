#pragma once
// Cancels a kernel run from inside: the engine cancel flag is set when the
// kernel makes its n-th progress report, as the progress window's "Abbrechen"
// would at that moment.

#include <functional>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"

namespace CancelTest {

inline int g_reports = 0;
inline int g_cancelAt = 0;

inline void CountingSink(int, float) {
  if (++g_reports == g_cancelAt) MP_UI_SetAbort(1);
}

// Runs `run` with a progress triple of step key 0 over 0..1 and the flag
// set at report `cancelAt` (0: never); returns the number of reports. The
// flag is cleared again afterwards.
inline int RunCancelledAt(int cancelAt, const std::function<void()>& run) {
  g_reports = 0;
  g_cancelAt = cancelAt;
  MP_SetProgressTriple(0, 0.0f, 1.0f);
  const MP_ProgressSink previous = MP_SetProgressSink(CountingSink);
  run();
  MP_SetProgressSink(previous);
  MP_UI_SetAbort(0);
  return g_reports;
}

}  // namespace CancelTest
