#include "model/cancel_snapshot.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"

CCancelSnapshot::~CCancelSnapshot() { clear(); }

bool CCancelSnapshot::add(void **slot, size_t bytes) {
  if (slot == nullptr) return true;
  SBlock block{slot, *slot, nullptr, bytes};
  if (block.buffer != nullptr && bytes > 0) {
    if (bytes > MP_MAX_ALLOCATION) return false;
    block.copy = std::malloc(bytes);
    if (block.copy == nullptr) return false;
    // A full-size result and its weight maps are copied before every merge:
    // fresh memory written whole, where huge pages save most of the time.
    MP_AdviseWholeWrite(block.copy, bytes);
    std::memcpy(block.copy, block.buffer, bytes);
  }
  m_Blocks.push_back(block);
  return true;
}

void CCancelSnapshot::restore() {
  for (SBlock &block : m_Blocks) {
    if (block.buffer == nullptr) {
      if (*block.slot != nullptr) {
        std::free(*block.slot);
        *block.slot = nullptr;
      }
    } else if (*block.slot == block.buffer && block.copy != nullptr) {
      std::memcpy(block.buffer, block.copy, block.bytes);
    }
  }
}

void CCancelSnapshot::clear() {
  for (SBlock &block : m_Blocks) std::free(block.copy);
  m_Blocks.clear();
}

bool TakeKernelCancel() {
  if (!MP_KernelRunWasCancelled()) return false;
  MP_UI_SetAbort(0);
  return true;
}
