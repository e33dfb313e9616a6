/*
 * Turns pixel and array requests into overflow-checked byte counts and passes them to
 * MP_AllocBytes, which returns null for zero bytes, for more than MP_MAX_ALLOCATION and when
 * malloc fails. The blocks are uninitialised and are released with free.
 */
#include "engine/core/alloc.h"

#include <cstdlib>

#include <sys/mman.h>

bool MP_PixelBytes(int width, int height, int bytesPerPixel, size_t *bytes) {
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return false;
  size_t pixels = 0, total = 0;
  if (__builtin_mul_overflow(static_cast<size_t>(width), static_cast<size_t>(height), &pixels))
    return false;
  if (__builtin_mul_overflow(pixels, static_cast<size_t>(bytesPerPixel), &total)) return false;
  // A caller that only wants the check may pass null.
  if (bytes) *bytes = total;
  return true;
}

void *MP_AllocBytes(uint64_t bytes) {
  if (bytes == 0 || bytes > MP_MAX_ALLOCATION) return nullptr;
  return std::malloc(static_cast<size_t>(bytes));
}

void *MP_AllocPixels(int width, int height, int bytesPerPixel) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, bytesPerPixel, &bytes)) return nullptr;
  return MP_AllocBytes(bytes);
}

void MP_AdviseWholeWrite(void *block, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kHuge = uintptr_t{2} << 20;
  // From 4 MiB on, a block holds at least one whole aligned 2 MiB page wherever it starts; smaller
  // ones are skipped.
  if (block == nullptr || bytes < 2 * kHuge) return;
  // Only the whole huge pages inside the block: the advice works on page
  // boundaries and must not reach memory outside it.
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHuge - 1);
  if (end > begin) madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);  // advice only
#else
  (void)block;
  (void)bytes;
#endif
}

void *MP_AllocArray(uint64_t count, size_t size) {
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(count, static_cast<uint64_t>(size), &bytes)) return nullptr;
  return MP_AllocBytes(bytes);
}
