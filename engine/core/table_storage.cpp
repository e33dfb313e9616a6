#include "engine/core/table_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Guard range on either side: 64 KiB, never backed by memory.
constexpr std::size_t kGuardBytes = std::size_t{64} << 10;

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

}  // namespace

void *MP_TableStorage(std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t usable = RoundUp(bytes == 0 ? 1 : bytes, page);
  const std::size_t total = kGuardBytes + usable + kGuardBytes;
  void *reserved = mmap(nullptr, total, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (reserved == MAP_FAILED) {
    std::fprintf(stderr, "Lumivane: no address space for a lookup table of %zu bytes\n", bytes);
    std::abort();
  }
  auto *first = static_cast<unsigned char *>(reserved) + kGuardBytes;
  if (mprotect(first, usable, PROT_READ | PROT_WRITE) != 0) {
    std::fprintf(stderr, "Lumivane: cannot make a lookup table of %zu bytes writable\n", bytes);
    std::abort();
  }
  // The table ends where the upper guard starts, so a read past its end
  // faults at the first byte; its start is aligned to 64 bytes.
  const auto end = reinterpret_cast<std::uintptr_t>(first + usable);
  const std::uintptr_t start = (end - RoundUp(bytes, 64)) & ~std::uintptr_t{63};
  return reinterpret_cast<void *>(start);
}
