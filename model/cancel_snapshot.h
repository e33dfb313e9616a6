#pragma once
// What a run of the series model writes in place, kept aside so that a
// cancelled run can put it back: copies of buffers (restored byte for byte)
// and buffers the run made that did not exist before (released again).
//
// A run that is cancelled (MP_KernelRunWasCancelled after any kernel or
// stage) restores the snapshot, takes the cancel with TakeKernelCancel and
// reports failure: nothing half computed is kept or shown.

#include <cstddef>
#include <vector>

class CCancelSnapshot {
 public:
  CCancelSnapshot() = default;
  CCancelSnapshot(const CCancelSnapshot &) = delete;
  CCancelSnapshot &operator=(const CCancelSnapshot &) = delete;
  ~CCancelSnapshot();

  // Copies bytes of *slot's buffer; a null buffer is remembered as absent,
  // so that restore releases (std::free) and clears what the run made there.
  // False when there is no memory for the copy.
  bool add(void **slot, size_t bytes);
  template <class T>
  bool add(T *&slot, size_t bytes) {
    return add(reinterpret_cast<void **>(&slot), bytes);
  }
  // Puts every buffer back as it was when added.
  void restore();
  // Drops the copies (after a run that finished).
  void clear();

 private:
  struct SBlock {
    void **slot;
    void *buffer;  // the buffer as it was, or null
    void *copy;
    size_t bytes;
  };
  std::vector<SBlock> m_Blocks;
};

// True when the engine cancel flag is set; then the flag is cleared: the
// caller has discarded what the cancelled kernels left.
bool TakeKernelCancel();
