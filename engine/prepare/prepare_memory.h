#pragma once
// Working memory of the exposure-preparation kernels, with a switch that
// lets tests make it unavailable.

#include <cstdint>

// While on, the preparation kernels get no scratch buffer and no heap table
// (they then return MP_OUTOFMEMORY and write nothing).
void MP_PrepareSimulateOutOfMemory(int on);

namespace lmv::prepare {
// The engine scratch buffer of at least `bytes` bytes, or null.
void *Scratch(uint64_t bytes);
// A heap block of `bytes` bytes (free with std::free), or null.
void *HeapBlock(uint64_t bytes);
}  // namespace lmv::prepare
