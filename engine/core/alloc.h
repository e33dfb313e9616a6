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

// For a large fresh block that is about to be written whole (a copy, a
// result): lets the system back it with huge pages, so that its first write
// faults in 2 MiB at a time instead of 4 KiB (a full-size picture copy into
// fresh memory then takes a fraction of the time). Contents are untouched;
// nothing happens for a null or small block or where the system has no huge
// pages. Not for blocks that are only partly written, which would then hold
// whole huge pages.
void MP_AdviseWholeWrite(void *block, size_t bytes);
