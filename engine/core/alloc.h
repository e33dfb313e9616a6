#pragma once
// Overflow-checked sizes and allocations for engine buffers. Sizes are
// computed in size_t; a non-positive dimension, a product that does not fit
// or a request beyond MP_MAX_ALLOCATION gives no allocation (null), never a
// short buffer.

#include <cstddef>
#include <cstdint>

// Largest single engine allocation: 1 TiB, far above any picture the
// engine handles and below what the allocator can ever satisfy.
#define MP_MAX_ALLOCATION (UINT64_C(1) << 40)

// width x height x bytes per pixel; false when a factor is not positive or
// the product overflows.
bool MP_PixelBytes(int width, int height, int bytesPerPixel, size_t *bytes);
// malloc of the given number of bytes, or null for 0 or a request beyond
// MP_MAX_ALLOCATION.
void *MP_AllocBytes(uint64_t bytes);
// malloc of width x height x bytes per pixel bytes, or null.
void *MP_AllocPixels(int width, int height, int bytesPerPixel);
// malloc of count x size bytes, or null for 0 or an overflowing product.
void *MP_AllocArray(uint64_t count, size_t size);
