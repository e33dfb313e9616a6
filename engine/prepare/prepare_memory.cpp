/*
 * Hands out working memory from the engine's scratch buffer or the heap; both functions test one
 * atomic switch first, so callers must handle null.
 */
#include "engine/prepare/prepare_memory.h"

#include <atomic>

#include "engine/core/alloc.h"
#include "engine/core/state.h"

namespace {
std::atomic<int> g_simulateOom{0};
}  // namespace

void MP_PrepareSimulateOutOfMemory(int on) { g_simulateOom.store(on ? 1 : 0); }

namespace lmv::prepare {

void *Scratch(uint64_t bytes) {
  if (g_simulateOom.load() != 0) return nullptr;
  return MP_UI_GetScratchBuffer(bytes);
}

void *HeapBlock(uint64_t bytes) {
  if (g_simulateOom.load() != 0) return nullptr;
  return MP_AllocBytes(bytes);
}

}  // namespace lmv::prepare
