#include "model/cancel_snapshot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/core/thread_start.h"

namespace {

// A large buffer (a 24-megapixel result is 144 MB) is copied in a few parts
// at once: one thread alone spends most of its time on the fresh pages of
// the copy. The threads are the copy's own: the task pool starts nothing
// while the cancel flag is up, and a snapshot must be whole whatever the
// flag says.
constexpr size_t kPartBytes = size_t(32) << 20;
constexpr unsigned kMaxParts = 4;

void copyInParts(void *to, const void *from, size_t bytes) {
  const unsigned parts = static_cast<unsigned>(
      std::min<size_t>({kMaxParts, std::max(1u, std::thread::hardware_concurrency()), bytes / kPartBytes + 1}));
  if (parts <= 1) {
    std::memcpy(to, from, bytes);
    return;
  }
  const size_t share = (bytes + parts - 1) / parts;
  std::vector<std::thread> helpers;
  for (unsigned k = 1; k < parts; ++k) {
    const size_t begin = std::min(bytes, k * share), end = std::min(bytes, begin + share);
    if (begin >= end) break;
    const auto copyPart = [=] {
      std::memcpy(static_cast<char *>(to) + begin, static_cast<const char *>(from) + begin, end - begin);
    };
    std::thread helper;
    if (MP_StartStdThread(helper, copyPart))
      helpers.push_back(std::move(helper));
    else
      copyPart();  // no thread to be had: this part is copied here

  }
  std::memcpy(to, from, std::min(bytes, share));
  for (std::thread &helper : helpers) helper.join();
}

}  // namespace

CCancelSnapshot::~CCancelSnapshot() { clear(); }

bool CCancelSnapshot::add(void **slot, size_t bytes) {
  if (slot == nullptr) return true;
  SBlock block{slot, *slot, nullptr, bytes};
  if (block.buffer != nullptr && bytes > 0) {
    if (bytes > MP_MAX_ALLOCATION) return false;
    block.copy = std::malloc(bytes);
    if (block.copy == nullptr) return false;
    // A full-size result and its weight maps are copied before every merge
    // with a full-size pass: fresh memory written whole, where huge pages
    // save most of the time.
    MP_AdviseWholeWrite(block.copy, bytes);
    copyInParts(block.copy, block.buffer, bytes);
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
