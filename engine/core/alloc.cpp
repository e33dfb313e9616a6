#include "engine/core/alloc.h"

#include <cstdlib>

bool MP_PixelBytes(int width, int height, int bytesPerPixel, size_t *bytes) {
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return false;
  size_t pixels = 0, total = 0;
  if (__builtin_mul_overflow(static_cast<size_t>(width), static_cast<size_t>(height), &pixels))
    return false;
  if (__builtin_mul_overflow(pixels, static_cast<size_t>(bytesPerPixel), &total)) return false;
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

void *MP_AllocArray(uint64_t count, size_t size) {
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(count, static_cast<uint64_t>(size), &bytes)) return nullptr;
  return MP_AllocBytes(bytes);
}
