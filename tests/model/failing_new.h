#pragma once
// A count-down switch on the model tests' global operator new, for the
// allocations that happen inside libraries the program cannot hand an
// allocator (FreeImage's copies of a bitmap's metadata go through the C++
// library and throw std::bad_alloc when the memory runs out): once it is
// armed on a thread, `successes` further allocations of that thread succeed,
// the next one throws std::bad_alloc, and those after it succeed again (as
// when what the unwinding released lets the program go on and say why).
// Other threads and the forms of operator new that answer null are not
// touched.

namespace TestSupport {

void ArmOperatorNewFailure(int successes);
void DisarmOperatorNewFailure();
// Whether the allocation of this thread was refused since it was armed.
bool OperatorNewFailed();

// Armed while it lives.
class FailingNew {
 public:
  explicit FailingNew(int successes) { ArmOperatorNewFailure(successes); }
  ~FailingNew() { DisarmOperatorNewFailure(); }
  FailingNew(const FailingNew &) = delete;
  FailingNew &operator=(const FailingNew &) = delete;
};

}  // namespace TestSupport
