#include "engine/core/run_lock.h"

#include <mutex>

namespace {
std::recursive_mutex g_runLock;
thread_local int t_holds = 0;
}  // namespace

void MP_LockEngineRun() {
  g_runLock.lock();
  ++t_holds;
}

bool MP_TryLockEngineRun() {
  if (!g_runLock.try_lock()) return false;
  ++t_holds;
  return true;
}

void MP_UnlockEngineRun() {
  // A release without a hold would be undefined for the mutex; ignore it.
  if (t_holds <= 0) return;
  --t_holds;
  g_runLock.unlock();
}

bool MP_EngineRunLockHeld() { return t_holds > 0; }
