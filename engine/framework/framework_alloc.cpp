/*
 * Allocates working memory through the core allocator after checking for size overflow and for an
 * armed failure, whose countdown is shared by all threads.
 */
#include "engine/framework/framework_alloc.h"

#include "engine/core/alloc.h"

#include <atomic>

namespace {
std::atomic<int> g_successesLeft{-1};  // -1: never fail
}

void *MP_FrameworkAlloc(uint64_t bytes) {
  int left = g_successesLeft.load();
  while (left >= 0) {
    if (left == 0) return nullptr;
    // A failed exchange reloads left, so two threads cannot both use up the same remaining
    // success.
    if (g_successesLeft.compare_exchange_weak(left, left - 1)) break;
  }
  return MP_AllocBytes(bytes);
}

void *MP_FrameworkAllocArray(uint64_t count, size_t size) {
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(count, static_cast<uint64_t>(size), &bytes)) return nullptr;
  return MP_FrameworkAlloc(bytes);
}

void MP_ArmFrameworkAllocFailure(int successes) { g_successesLeft.store(successes < 0 ? -1 : successes); }
