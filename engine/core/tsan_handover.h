#pragma once
// Hand-overs between threads that ThreadSanitizer cannot see by itself.
//
// Qt is not built with the sanitizer: an object given to another thread
// through Qt's thread pool, a queued signal or QThread::wait is ordered by
// Qt's own locks, which the sanitizer never observes, so every such
// hand-over looks like a race. At the hand-over the sending thread calls
// MP_TsanHandOver(key) after its last write, and the receiving thread calls
// MP_TsanTakeOver(key) before its first read, where Qt already guarantees
// that order (the pool runs a task only after it was started, QThread::wait
// returns only after run() has returned). Both do nothing outside a
// ThreadSanitizer build.

#if defined(__SANITIZE_THREAD__)
#define MP_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MP_TSAN_BUILD 1
#endif
#endif

#ifdef MP_TSAN_BUILD
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
inline void MP_TsanHandOver(const void *key) { __tsan_release(const_cast<void *>(key)); }
inline void MP_TsanTakeOver(const void *key) { __tsan_acquire(const_cast<void *>(key)); }
#else
inline void MP_TsanHandOver(const void *) {}
inline void MP_TsanTakeOver(const void *) {}
#endif
