/*
 * Turns interleaved 16-bit RGB images into layouts of the same byte count and back, by a chain of
 * steps that the mode bits switch on. Packing and unpacking first check pointer, mode and size,
 * then get one scratch image that their steps reuse in turn, and only then change the buffer.
 * Unpacking runs the inverse steps in exactly the opposite order, because each inverse expects the
 * layout its forward step left. The DCT steps split the image into three planes in the scratch
 * image and hand each plane's block rows to the thread pool. The gather and scatter functions
 * reach the byte-plane layout by arithmetic alone, so they can work on a piece of it without a
 * scratch image.
 */
#include "engine/align/image_packing.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/taskpool.h"
#include "engine/core/work_threads.h"
#include "engine/core/types.h"

namespace {

// Atomic, since the switch may be thrown on one thread while another packs or unpacks.
std::atomic<int> g_simulateOom{0};

// ITU-T T.81, figure A.6: position (row * 8 + column) of the k-th coefficient.
const unsigned char kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// 1 / sqrt(2), the DCT's weight for frequency 0. It applies once per axis, so the block's constant
// term gets it twice, a factor of 0.5.
const float kN0 = 0.70710677f;

// Basis tables: integer pass trunc(cos(k pi / 16) * 2048) at [x][u] with
// k = (2x + 1) u, and the single-precision factors of the second passes.
struct DctTables {
  // Truncated toward zero, for example cos(pi / 16) * 2048 = 2008.6 becomes 2008 at [0][1]. The
  // float tables below are built from the unrounded cosine. Their division by 2048 takes the scale
  // of the integer pass out again, and the / 64 of one direction cancels the * 64 of the other.
  int basis[8][8];
  float forward[8][8];  // cos * 0.25 / 64 / 2048 at [y][v]
  float inverse[8][8];  // cos * 0.25 * 64 / 2048 at [y][v]
  DctTables() {
    for (int x = 0; x < 8; ++x) {
      for (int u = 0; u < 8; ++u) {
        const double c = std::cos((2 * x + 1) * u * MP_PI / 16.0);
        basis[x][u] = static_cast<int>(c * 2048.0);
        forward[x][u] = static_cast<float>(c * 0.25 / 64.0 / 2048.0);
        inverse[x][u] = static_cast<float>(c * 0.25 * 64.0 / 2048.0);
      }
    }
  }
};
// Built on first use; the language makes that initialisation happen once even with several
// threads. Both transforms fetch the reference before they start their bands, so the bands only
// read it.
const DctTables &tables() {
  static const DctTables t;
  return t;
}

inline float normFactor(int k) { return k == 0 ? kN0 : 1.0f; }

// Six bytes per pixel: three channels of two bytes. False means that the size cannot be used, and
// callers then must not rely on the byte count.
bool shapeBytes(int width, int height, size_t *bytes) { return MP_PixelBytes(width, height, 6, bytes); }

// The caller owns the buffer and releases it with std::free. Null stands for a failed allocation
// as well as for the test switch, so both take the same path in the callers.
void *scratchImage(size_t bytes) {
  if (g_simulateOom.load() != 0) return nullptr;
  return MP_AllocBytes(bytes);
}

// ---- bit 2: row differences ----------------------------------------------

void rowDifferences(unsigned short *image, int width, int height) {
  for (int y = 0; y < height; ++y) {
    unsigned short *row = image + static_cast<size_t>(y) * width * 3;
    // From the right, so that each value still sees its unchanged neighbour.
    for (int x = width - 1; x >= 1; --x) {
      for (int c = 0; c < 3; ++c) {
        // Halving first keeps the difference within -32767..32767, so it fits 16 bits with the
        // offset and wraps without ambiguity. An equal neighbour is stored as 32768. Example: left
        // 1000, value 1010 gives 505 - 500 - 32768 = -32763, stored as 32773.
        const int v = row[x * 3 + c] >> 1;
        const int p = row[(x - 1) * 3 + c] >> 1;
        row[x * 3 + c] = static_cast<unsigned short>((v - p - 32768) & 0xFFFF);
      }
    }
  }
}

// Runs from the left, because each value needs its already restored neighbour. Doubling the stored
// value turns the offset of 32768 into 65536, which the mask removes: 1000 + 2 * 32773 = 66546,
// and & 0xFFFF gives 1010. An original 1011 also comes back as 1010. The error does not add up
// along the row, since the halved steps sum exactly to the halved value.
void rowSums(unsigned short *image, int width, int height) {
  for (int y = 0; y < height; ++y) {
    unsigned short *row = image + static_cast<size_t>(y) * width * 3;
    for (int x = 1; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        row[x * 3 + c] = static_cast<unsigned short>((row[(x - 1) * 3 + c] + 2 * row[x * 3 + c]) & 0xFFFF);
  }
}

// ---- bit 1: byte planes ------------------------------------------------------

void toBytePlanes(unsigned short *image, size_t pixels, unsigned char *scratch) {
  // The scratch image holds six planes of `pixels` bytes: c selects a low-byte plane and 3 + c the
  // matching high-byte plane. Shifts rather than byte access make the layout the same on machines
  // of either byte order.
  for (size_t i = 0; i < pixels; ++i) {
    for (int c = 0; c < 3; ++c) {
      const unsigned v = image[i * 3 + c];
      scratch[c * pixels + i] = static_cast<unsigned char>(v & 0xFF);
      scratch[(3 + c) * pixels + i] = static_cast<unsigned char>(v >> 8);
    }
  }
  std::memcpy(image, scratch, pixels * 6);
}

void fromBytePlanes(unsigned short *image, size_t pixels, unsigned char *scratch) {
  // The copy comes first because the interleaved values are written over the planes they are read
  // from.
  std::memcpy(scratch, image, pixels * 6);
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c)
      image[i * 3 + c] =
          static_cast<unsigned short>(scratch[c * pixels + i] | (scratch[(3 + c) * pixels + i] << 8));
}

// ---- bits 4 and 8: planar DCT blocks ------------------------------------------

void toPlanes(const unsigned short *image, size_t pixels, unsigned short *planes) {
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c) planes[c * pixels + i] = image[i * 3 + c];
}

void fromPlanes(const unsigned short *planes, size_t pixels, unsigned short *image) {
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < 3; ++c) image[i * 3 + c] = planes[c * pixels + i];
}

// Writes the plane (blocks transformed in place) into `out` in the grouped
// order: coefficient k of every block for k = 0..63 in zig-zag order, then the
// columns right of the block area row by row, then the rows below it.
void regroup(const unsigned short *plane, int width, int height, unsigned short *out) {
  const int bw = width / 8;
  const int bh = height / 8;
  size_t n = 0;
  if (bw > 0 && bh > 0) {
    for (int k = 0; k < 64; ++k) {
      const int r = kZigZag[k] / 8;
      const int c = kZigZag[k] % 8;
      for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) out[n++] = plane[static_cast<size_t>(by * 8 + r) * width + bx * 8 + c];
    }
  }
  // Without a complete block both limits are 0, and the last loop copies the whole plane row by
  // row. Example for 20 x 10: two blocks give 128 values, the 4 columns to their right 8 * 4 = 32,
  // the 2 rows below 2 * 20 = 40, together the 200 values of the plane.
  const int blockCols = bw > 0 && bh > 0 ? bw * 8 : 0;
  const int blockRows = bw > 0 && bh > 0 ? bh * 8 : 0;
  for (int y = 0; y < blockRows; ++y)
    for (int x = blockCols; x < width; ++x) out[n++] = plane[static_cast<size_t>(y) * width + x];
  for (int y = blockRows; y < height; ++y)
    for (int x = 0; x < width; ++x) out[n++] = plane[static_cast<size_t>(y) * width + x];
}

// Mirror of regroup: the loops must visit the positions in the identical order, since n is the
// only link between a stored value and its place. A change to one function needs the same change
// in the other.
void ungroup(const unsigned short *in, int width, int height, unsigned short *plane) {
  const int bw = width / 8;
  const int bh = height / 8;
  size_t n = 0;
  if (bw > 0 && bh > 0) {
    for (int k = 0; k < 64; ++k) {
      const int r = kZigZag[k] / 8;
      const int c = kZigZag[k] % 8;
      for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) plane[static_cast<size_t>(by * 8 + r) * width + bx * 8 + c] = in[n++];
    }
  }
  const int blockCols = bw > 0 && bh > 0 ? bw * 8 : 0;
  const int blockRows = bw > 0 && bh > 0 ? bh * 8 : 0;
  for (int y = 0; y < blockRows; ++y)
    for (int x = blockCols; x < width; ++x) plane[static_cast<size_t>(y) * width + x] = in[n++];
  for (int y = blockRows; y < height; ++y)
    for (int x = 0; x < width; ++x) plane[static_cast<size_t>(y) * width + x] = in[n++];
}

void dctPacking(unsigned short *image, int width, int height, bool regrouped, unsigned short *scratch) {
  const size_t pixels = static_cast<size_t>(width) * height;
  // From here on the scratch image holds all the pixels, so the image is free to receive output.
  // Regrouping needs this, as it cannot work within one buffer. Either way the image ends up
  // planar, no longer interleaved.
  toPlanes(image, pixels, scratch);
  for (int c = 0; c < 3; ++c) {
    unsigned short *plane = scratch + c * pixels;
    MP_ForwardDCT8x8(plane, plane, width, height);
    if (regrouped) regroup(plane, width, height, image + c * pixels);
  }
  if (!regrouped) std::memcpy(image, scratch, pixels * 6);
}

void dctUnpacking(unsigned short *image, int width, int height, bool regrouped, unsigned short *scratch) {
  const size_t pixels = static_cast<size_t>(width) * height;
  for (int c = 0; c < 3; ++c) {
    // All three planes are rebuilt in the scratch image before the image is written, because
    // interleaving plane 0 would overwrite planes 1 and 2 that are still to be read.
    unsigned short *plane = scratch + c * pixels;
    if (regrouped)
      ungroup(image + c * pixels, width, height, plane);
    else
      std::memcpy(plane, image + c * pixels, pixels * 2);
    MP_InverseDCT8x8(plane, plane, width, height);
  }
  fromPlanes(scratch, pixels, image);
}

// Mode 0 passes: packing and unpacking then succeed and leave the image as it is.
bool usableMode(int mode) { return mode >= 0 && (mode & ~MP_STORAGE_MODEMASK) == 0; }

// Row differences are missing here because they work in place; a mode of 0 or 2 therefore cannot
// fail for lack of memory.
bool needsScratch(int mode) {
  return (mode & (MP_STORAGE_BYTEPLANES | MP_STORAGE_DCT | MP_STORAGE_DCT_REGROUPED)) != 0;
}

}  // namespace

const unsigned char *MP_ZigZagOrder() { return kZigZag; }

void MP_StorageSimulateOutOfMemory(int on) { g_simulateOom.store(on ? 1 : 0); }

namespace {

// Runs `rowOfBlocks(by)` for every block row. Block rows touch disjoint
// values, so they run in bands on the engine's thread pool, every band also
// while an engine kernel is cancelled: a project save may run beside one.
template <class F>
void forEachBlockRow(int blockRows, const F &rowOfBlocks) {
  // Planes with fewer than four block rows, under 32 pixels high, stay on the calling thread.
  if (blockRows < 4) {
    for (int by = 0; by < blockRows; ++by) rowOfBlocks(by);
    return;
  }
  TaskFuncParams base{};
  // Only the address of the callable travels in the task parameters, so it must stay alive until
  // the last band has ended. The callable is const and shared by the bands, so it must keep its
  // working values local.
  base.context = const_cast<void *>(static_cast<const void *>(&rowOfBlocks));
  MP_RunBandsAlways(
      [](TaskFuncParams t) {
        const F &rows = *static_cast<const F *>(t.context);
        for (int by = t.firstRow; by < t.endRow; ++by) rows(by);
      },
      base, blockRows, MP_WorkThreadCount());
}

}  // namespace

void MP_ForwardDCT8x8(const unsigned short *source, unsigned short *destination, int width, int height) {
  if (!source || !destination || width < 8 || height < 8) return;
  const DctTables &t = tables();
  const int bw = width / 8;
  const int bh = height / 8;
  forEachBlockRow(bh, [&](int by) {
    for (int bx = 0; bx < bw; ++bx) {
      const size_t corner = static_cast<size_t>(by * 8) * width + bx * 8;
      // First pass, along the rows, in integers: A(u, y).
      int a[8][8];
      // The sums fit an int: at most 8 * 65535 * 2048 = 1073725440. This pass reads the whole
      // block before the next one writes, which is what allows source and destination to be the
      // same plane.
      for (int y = 0; y < 8; ++y) {
        const unsigned short *row = source + corner + static_cast<size_t>(y) * width;
        for (int u = 0; u < 8; ++u) {
          int sum = 0;
          for (int x = 0; x < 8; ++x) sum += row[x] * t.basis[x][u];
          a[u][y] = sum;
        }
      }
      // Second pass, down the columns, in single precision: F(u, v) / 64.
      for (int v = 0; v < 8; ++v) {
        unsigned short *out = destination + corner + static_cast<size_t>(v) * width;
        for (int u = 0; u < 8; ++u) {
          float sum = 0.0f;
          for (int y = 0; y < 8; ++y) sum += static_cast<float>(a[u][y]) * t.forward[y][v];
          float f = sum * normFactor(u) * normFactor(v);
          // The clamp keeps the stored value within 0..65534, with 32767 standing for a
          // coefficient of 0. The added 0.5 makes the cast round to nearest, as the sum is
          // positive. Example: a block filled with 1000 has the constant term 8000, / 64 = 125,
          // stored as 32892; its other coefficients are near 0.
          if (f < -32767.0f) f = -32767.0f;
          if (f > 32767.0f) f = 32767.0f;
          out[u] = static_cast<unsigned short>(static_cast<int>(f + 32767.5f));
        }
      }
    }
  });
}

void MP_InverseDCT8x8(const unsigned short *source, unsigned short *destination, int width, int height) {
  if (!source || !destination || width < 8 || height < 8) return;
  const DctTables &t = tables();
  const int bw = width / 8;
  const int bh = height / 8;
  forEachBlockRow(bh, [&](int by) {
    for (int bx = 0; bx < bw; ++bx) {
      const size_t corner = static_cast<size_t>(by * 8) * width + bx * 8;
      // First pass, along u, in integers; the zero frequency's 1/sqrt(2)
      // joins in single precision so that it is not rounded to the basis.
      float b[8][8];  // [x][v]
      for (int v = 0; v < 8; ++v) {
        const unsigned short *row = source + corner + static_cast<size_t>(v) * width;
        int c[8];
        // Takes off the offset the forward transform added, so 32892 becomes 125 again. With
        // values in -32767..32768, the seven products summed below stay well inside an int.
        for (int u = 0; u < 8; ++u) c[u] = static_cast<int>(row[u]) - 32767;
        for (int x = 0; x < 8; ++x) {
          int sum = 0;
          for (int u = 1; u < 8; ++u) sum += c[u] * t.basis[x][u];
          b[x][v] = static_cast<float>(sum) + kN0 * static_cast<float>(c[0] * t.basis[x][0]);
        }
      }
      // Second pass, along v, in single precision.
      for (int y = 0; y < 8; ++y) {
        unsigned short *out = destination + corner + static_cast<size_t>(y) * width;
        for (int x = 0; x < 8; ++x) {
          float sum = 0.0f;
          for (int v = 0; v < 8; ++v) sum += b[x][v] * normFactor(v) * t.inverse[y][v];
          // Rounded coefficients can push a restored value slightly below 0 or above 65535, which
          // would wrap round in the cast to 16 bits, turning black into white or the reverse.
          if (!(sum > 0.0f)) sum = 0.0f;
          if (sum > 65535.0f) sum = 65535.0f;
          out[x] = static_cast<unsigned short>(static_cast<int>(sum));
        }
      }
    }
  });
}

void MP_GatherBytePlanes(const unsigned short *image, uint64_t pixels, uint64_t offset, uint64_t count,
                         unsigned char *out) {
  // Each turn handles the part of the range that lies in one plane. Example with 100 pixels,
  // offset 450, count 100: plane 4 from pixel 50 gives the high bytes of G for pixels 50..99, then
  // plane 5 the high bytes of B for pixels 0..49. `pixels` is the divisor, so it must not be 0
  // when count is above 0.
  while (count > 0) {
    const uint64_t plane = offset / pixels;
    const uint64_t first = offset % pixels;
    const uint64_t n = std::min<uint64_t>(count, pixels - first);
    // __restrict promises the compiler that output and image do not overlap; a caller that passes
    // overlapping buffers breaks that promise.
    const unsigned short *__restrict source = image + first * 3 + plane % 3;
    unsigned char *__restrict target = out;
    const int shift = plane >= 3 ? 8 : 0;
    for (uint64_t i = 0; i < n; ++i) target[i] = static_cast<unsigned char>(source[i * 3] >> shift);
    out += n;
    offset += n;
    count -= n;
  }
}

void MP_ScatterBytePlanes(const unsigned char *bytes, uint64_t offset, uint64_t count, unsigned short *image,
                          uint64_t pixels) {
  // Byte writes: the other byte of each value may be written by another
  // thread at the same time.
  constexpr int kLowByte = std::endian::native == std::endian::little ? 0 : 1;
  auto *target8 = reinterpret_cast<unsigned char *>(image);
  while (count > 0) {
    const uint64_t plane = offset / pixels;
    const uint64_t first = offset % pixels;
    const uint64_t n = std::min<uint64_t>(count, pixels - first);
    const int byte = plane >= 3 ? 1 - kLowByte : kLowByte;
    const unsigned char *__restrict source = bytes;
    // Byte position of the value's low or high half in the interleaved image; the next byte of the
    // same plane lies one pixel, 6 bytes, further on. Example: plane 4, pixel 50 on a
    // little-endian machine gives (50 * 3 + 1) * 2 + 1 = 303.
    unsigned char *__restrict target = target8 + (first * 3 + plane % 3) * 2 + byte;
    for (uint64_t i = 0; i < n; ++i) target[i * 6] = source[i];
    bytes += n;
    offset += n;
    count -= n;
  }
}

int MP_CheckStoredImage(uint64_t byteCount, int width, int height, int mode) {
  if (!usableMode(mode)) return MP_STORAGE_BADMODE;
  size_t bytes = 0;
  // The shape is tested before the byte count, since the expected count exists only for a usable
  // shape. The ceiling of MP_MAX_ALLOCATION is checked here as well, so that an oversized picture
  // is reported as a bad shape.
  if (!shapeBytes(width, height, &bytes) || bytes > MP_MAX_ALLOCATION) return MP_STORAGE_BADSHAPE;
  if (byteCount != static_cast<uint64_t>(bytes)) return MP_STORAGE_BADSIZE;
  return MP_SUCCESS;
}

const char *MP_StoredImageErrorText(int result) {
  switch (result) {
    case MP_SUCCESS: return "";
    case MP_STORAGE_BADMODE: return "The stored image uses an unknown storage mode.";
    case MP_STORAGE_BADSIZE: return "The stored image does not have the size of its picture.";
    case MP_STORAGE_BADSHAPE: return "The stored image has no usable picture size.";
    case MP_OUTOFMEMORY: return "There is not enough memory to restore the stored image.";
    default: return "The stored image cannot be restored.";
  }
}

int MP_PackImageForStorage(unsigned short *image, int width, int height, int mode) {
  if (!image) return MP_ZEROPOINTER;
  if (!usableMode(mode)) return MP_STORAGE_BADMODE;
  size_t bytes = 0;
  if (!shapeBytes(width, height, &bytes)) return MP_STORAGE_BADSHAPE;
  void *scratch = nullptr;
  // The scratch image is fetched before the first step changes anything; asking for it later could
  // leave a half-packed image behind when memory runs out.
  if (needsScratch(mode)) {
    scratch = scratchImage(bytes);
    if (!scratch) return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * height;
  // Row differences have to come first, as they look for the left neighbour three values back,
  // which holds only while the pixels are interleaved.
  if (mode & MP_STORAGE_ROWDIFF) rowDifferences(image, width, height);
  if (mode & MP_STORAGE_BYTEPLANES) toBytePlanes(image, pixels, static_cast<unsigned char *>(scratch));
  if (mode & MP_STORAGE_DCT) dctPacking(image, width, height, false, static_cast<unsigned short *>(scratch));
  if (mode & MP_STORAGE_DCT_REGROUPED)
    dctPacking(image, width, height, true, static_cast<unsigned short *>(scratch));
  std::free(scratch);
  return MP_SUCCESS;
}

int MP_PackImageCopyForStorage(const unsigned short *image, int width, int height, int mode,
                               unsigned short *packed) {
  if (!image || !packed) return MP_ZEROPOINTER;
  if (!usableMode(mode)) return MP_STORAGE_BADMODE;
  size_t bytes = 0;
  if (!shapeBytes(width, height, &bytes)) return MP_STORAGE_BADSHAPE;
  if (packed == image) return MP_STORAGE_BADSHAPE;  // the copy must never be the image
  // An exact comparison, not a bit test: mode 3, for example, needs its row differences before the
  // byte planes and so takes the general path below.
  if (mode == MP_STORAGE_BYTEPLANES) {
    // The planes straight from the image: no scratch image, no copies.
    MP_GatherBytePlanes(image, static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 0, bytes,
                        reinterpret_cast<unsigned char *>(packed));
    return MP_SUCCESS;
  }
  // The general path packs in place, so it works on the copy and the caller's image is only read.
  // If the scratch image cannot be had, `packed` is left holding the plain copy, not a packed
  // image.
  std::memcpy(packed, image, bytes);
  return MP_PackImageForStorage(packed, width, height, mode);
}

int MP_UnpackImageFromStorage(unsigned short *image, int width, int height, int mode) {
  if (!image) return MP_ZEROPOINTER;
  if (!usableMode(mode)) return MP_STORAGE_BADMODE;
  size_t bytes = 0;
  if (!shapeBytes(width, height, &bytes)) return MP_STORAGE_BADSHAPE;
  void *scratch = nullptr;
  if (needsScratch(mode)) {
    scratch = scratchImage(bytes);
    if (!scratch) return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * height;
  // When both DCT bits are set, packing ran the regrouped pass last, so it is undone first here.
  if (mode & MP_STORAGE_DCT_REGROUPED)
    dctUnpacking(image, width, height, true, static_cast<unsigned short *>(scratch));
  if (mode & MP_STORAGE_DCT) dctUnpacking(image, width, height, false, static_cast<unsigned short *>(scratch));
  if (mode & MP_STORAGE_BYTEPLANES) fromBytePlanes(image, pixels, static_cast<unsigned char *>(scratch));
  // Last, because the sums need interleaved pixels, which the steps above have restored by now.
  if (mode & MP_STORAGE_ROWDIFF) rowSums(image, width, height);
  std::free(scratch);
  return MP_SUCCESS;
}
