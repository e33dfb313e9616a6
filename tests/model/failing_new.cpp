#include "tests/model/failing_new.h"

#include <cstdlib>
#include <new>

namespace {

// -1: disarmed (or the failure is behind); otherwise the allocations left
// before the one that fails.
thread_local int t_Left = -1;
thread_local bool t_Failed = false;

void *allocate(std::size_t bytes) {
  if (t_Left == 0) {
    t_Left = -1;
    t_Failed = true;
    throw std::bad_alloc();
  }
  if (t_Left > 0) --t_Left;
  for (;;) {
    if (void *p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void *operator new(std::size_t bytes) { return allocate(bytes); }
void *operator new[](std::size_t bytes) { return allocate(bytes); }
// The forms that answer null are not counted: FreeImage does not look at
// every one of their answers (a bitmap without its metadata table is used
// as if it had one), which no switch here could make sound.
void *operator new(std::size_t bytes, const std::nothrow_t &) noexcept { return std::malloc(bytes == 0 ? 1 : bytes); }
void *operator new[](std::size_t bytes, const std::nothrow_t &) noexcept {
  return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace TestSupport {

void ArmOperatorNewFailure(int successes) {
  t_Failed = false;
  t_Left = successes < 0 ? 0 : successes;
}

void DisarmOperatorNewFailure() { t_Left = -1; }

bool OperatorNewFailed() { return t_Failed; }

}  // namespace TestSupport
