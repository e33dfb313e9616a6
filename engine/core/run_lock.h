#pragma once
// The engine run lock: the engine computes one thing at a time.
//
// The kernel executor, the engine kernels, the analysis functions and the
// pipeline's result slots are process-wide and unguarded. Every thread that
// starts an engine computation (the GUI thread, the batch-processing thread,
// the RAW module's preview thread) holds this one lock around its whole run,
// from the first kernel to the last read of a result, so that two runs never
// interleave. Functions inside a run (the executor, the kernels) take no lock
// themselves.
//
// The lock is recursive: a thread that holds it may take it again (a run that
// calls another locked entry, such as a merge inside a pipeline run), and
// must release it as often as it took it. Prefer the scoped guard.
//
//   MP_EngineRunLock lock;           // waits until no other run is active
//   ... executeKernel chain ...
//
//   if (MP_TryLockEngineRun()) { ...; MP_UnlockEngineRun(); }  // preview: skip when busy

// Waits until the calling thread holds the lock.
void MP_LockEngineRun();
// Takes the lock when it is free (or already held by this thread); false
// otherwise, without waiting.
bool MP_TryLockEngineRun();
// Releases one hold of the calling thread.
void MP_UnlockEngineRun();
// True while the calling thread holds the lock.
bool MP_EngineRunLockHeld();

// Holds the lock for its lifetime.
class MP_EngineRunLock {
 public:
  MP_EngineRunLock() { MP_LockEngineRun(); }
  ~MP_EngineRunLock() { MP_UnlockEngineRun(); }
  MP_EngineRunLock(const MP_EngineRunLock &) = delete;
  MP_EngineRunLock &operator=(const MP_EngineRunLock &) = delete;
};
