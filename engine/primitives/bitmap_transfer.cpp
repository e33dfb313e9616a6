#include "engine/primitives/bitmap_transfer.h"

#include "engine/core/table_storage.h"
#include "engine/engine.h"

#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const float kInv65535 = 1.0f / 65535.0f;

struct TransferContext {
  unsigned short *image;  // engine RGB48 buffer
  const float *floats;    // engine float RGB buffer
  FIBITMAP *bitmap;
  BYTE *bits;
  int width;
  int height;
  int pitch;
  int bytesPerPixel;
  float minimum;
  float range;
  float exponent;
  float gamma;
};
TransferContext g_transfer;

// One band per engine thread over `rows`, then one wait.
void runBands(TaskFunc func, int rows) {
  TaskFuncParams tp{};
  tp.context = &g_transfer;
  MP_RunThreadRule(func, tp, rows);
}

// The conversions into a float bitmap, in several bands per engine thread:
// they fill a freshly allocated bitmap, whose first touch of every page
// costs as much as the conversion itself, so a worker the system keeps
// waiting should hold up only a small part. They serve the writing of
// files, which is no computation to cancel: when the pool starts nothing
// because the engine's cancel flag is up, the rows are converted on the
// calling thread instead of leaving the bitmap unfilled.
void runToFile(TaskFunc func, int rows, int bands) {
  TaskFuncParams tp{};
  tp.context = &g_transfer;
  MP_RunBands(func, tp, rows, bands);
  if (MP_KernelRunWasCancelled()) {
    tp.firstRow = 0;
    tp.endRow = rows;
    func(tp);
  }
}

void flipRowsJob(TaskFuncParams tp) {
  if (MP_UI_GetAbort()) return;
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *row = c.image + (size_t)y * c.width * 3;
    for (int k = 0; k < c.width / 2; ++k) {
      unsigned short *a = row + (size_t)k * 3;
      unsigned short *b = row + (size_t)(c.width - 1 - k) * 3;
      for (int ch = 0; ch < 3; ++ch) {
        const unsigned short t = a[ch];
        a[ch] = b[ch];
        b[ch] = t;
      }
    }
  }
}

void swapRowsJob(TaskFuncParams tp) {
  if (MP_UI_GetAbort()) return;
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  const size_t len = (size_t)c.width * 3;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *a = c.image + len * y;
    unsigned short *b = c.image + len * (c.height - 1 - y);
    for (size_t k = 0; k < len; ++k) {
      const unsigned short t = a[k];
      a[k] = b[k];
      b[k] = t;
    }
  }
}

void rgb16Job(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r)
    std::memcpy(c.image + (size_t)r * c.width * 3, c.bits + (size_t)(c.height - 1 - r) * c.pitch,
                (size_t)c.width * 6);
}

void bitmapJob(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    const BYTE *s = FreeImage_GetScanLine(c.bitmap, c.height - 1 - r);
    unsigned short *d = c.image + (size_t)r * c.width * 3;
    for (int x = 0; x < c.width; ++x, s += c.bytesPerPixel, d += 3) {
      d[0] = (unsigned short)(s[2] << 8);
      d[1] = (unsigned short)(s[1] << 8);
      d[2] = (unsigned short)(s[0] << 8);
    }
  }
}

void floatToRGB48Job(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    const float *s = reinterpret_cast<const float *>(c.bits + (size_t)(c.height - 1 - r) * c.pitch);
    unsigned short *d = c.image + (size_t)r * c.width * 3;
    for (int k = 0; k < c.width * 3; ++k) {
      float t = std::pow((s[k] - c.minimum) / c.range, c.exponent) * 65535.0f;
      t = t > 0.0f ? (t < 65535.0f ? t : 65535.0f) : 0.0f;  // NaN ends at 0 too
      d[k] = (unsigned short)t;
    }
  }
}

// (v / 65535)^gamma for every 16-bit value, filled once per conversion: the
// same values as computing each sample, without a power per sample.
float (&g_gammaTable)[65536] = MP_Table<float[65536]>();

void gammaTableJob(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int v = tp.firstRow; v < tp.endRow; ++v) g_gammaTable[v] = std::pow((float)v * kInv65535, c.gamma);
}

void rgb48ToFloatJob(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    float *d = reinterpret_cast<float *>(FreeImage_GetScanLine(c.bitmap, r));
    const unsigned short *s = c.image + (size_t)(c.height - 1 - r) * c.width * 3;
    for (int k = 0; k < c.width * 3; ++k) d[k] = g_gammaTable[s[k]];
  }
}

void floatsToFloatJob(TaskFuncParams tp) {
  const TransferContext &c = *static_cast<const TransferContext *>(tp.context);
  for (int r = tp.firstRow; r < tp.endRow; ++r) {
    float *d = reinterpret_cast<float *>(FreeImage_GetScanLine(c.bitmap, r));
    const float *s = c.floats + (size_t)(c.height - 1 - r) * c.width * 3;
    for (int k = 0; k < c.width * 3; ++k) d[k] = std::pow(s[k], c.gamma);
  }
}

// The bitmap holds at least width x height pixels of the expected type.
bool fits(FIBITMAP *bitmap, int width, int height, FREE_IMAGE_TYPE type) {
  if (!bitmap || width <= 0 || height <= 0) return false;
  if (FreeImage_GetImageType(bitmap) != type || !FreeImage_HasPixels(bitmap)) return false;
  return (int)FreeImage_GetWidth(bitmap) >= width && (int)FreeImage_GetHeight(bitmap) >= height;
}

TransferContext context(int width, int height, FIBITMAP *bitmap) {
  TransferContext c{};
  c.width = width;
  c.height = height;
  c.bitmap = bitmap;
  c.bits = bitmap ? FreeImage_GetBits(bitmap) : nullptr;
  return c;
}

}  // namespace

void MP_UI_FlipHorizontal(unsigned short *image, int width, int height) {
  if (!image || width <= 0 || height <= 0) return;
  g_transfer = context(width, height, nullptr);
  g_transfer.image = image;
  runBands(flipRowsJob, height);
}

void MP_UI_FlipVertical(unsigned short *image, int width, int height) {
  if (!image || width <= 0 || height <= 0) return;
  g_transfer = context(width, height, nullptr);
  g_transfer.image = image;
  runBands(swapRowsJob, height / 2);
}

void MP_FreeImageRGB16ToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *target) {
  if (!target || !fits(bitmap, width, height, FIT_RGB16) || pitch < width * 6) return;
  g_transfer = context(width, height, bitmap);
  g_transfer.image = target;
  g_transfer.pitch = pitch;
  runBands(rgb16Job, height);
}

void MP_FreeImageBitmapToRGB48(int width, int height, FIBITMAP *bitmap, int, unsigned short *target) {
  if (!target || !fits(bitmap, width, height, FIT_BITMAP)) return;
  const int bytesPerPixel = (int)(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
  if (bytesPerPixel < 3) return;  // palette and grey bitmaps are converted by the loader first
  g_transfer = context(width, height, bitmap);
  g_transfer.image = target;
  g_transfer.bytesPerPixel = bytesPerPixel;
  runBands(bitmapJob, height);
}

void MP_FreeImageRGBFToRGB48(int width, int height, FIBITMAP *bitmap, int pitch, unsigned short *target) {
  if (!target || !fits(bitmap, width, height, FIT_RGBF) || pitch < width * 12) return;
  BYTE *bits = FreeImage_GetBits(bitmap);
  // Negative samples, and the NaN and infinite ones a damaged file may hold,
  // become 0 before the range is measured.
  float lo = 100000000.0f;
  float hi = 0.0f;
  for (int r = 0; r < height; ++r) {
    float *s = reinterpret_cast<float *>(bits + (size_t)r * pitch);
    for (int k = 0; k < width * 3; ++k) {
      if (!std::isfinite(s[k]) || s[k] < 0.0f) s[k] = 0.0f;
      if (s[k] < lo) lo = s[k];
      if (s[k] > hi) hi = s[k];
    }
  }
  if (!(lo < hi)) hi = lo + 0.001f;
  const float range = hi - lo;
  const float add = range <= 1.0f ? 0.0f : (float)std::log((double)(float)std::log((double)range) + 1.0);
  if (MP_UI_GetLogOutput()) std::printf("Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
  g_transfer = context(width, height, bitmap);
  g_transfer.image = target;
  g_transfer.pitch = pitch;
  g_transfer.minimum = lo;
  g_transfer.range = range;
  g_transfer.exponent = 1.0f / (MP_UI_GetGamma() + add);
  runBands(floatToRGB48Job, height);
}

void MP_RGB48ToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const unsigned short *source) {
  if (!source || !fits(bitmap, width, height, FIT_RGBF)) return;
  g_transfer = context(width, height, bitmap);
  g_transfer.image = const_cast<unsigned short *>(source);
  g_transfer.gamma = MP_UI_GetGamma();
  runToFile(gammaTableJob, 65536, MP_UI_GetThreadCount());
  runToFile(rgb48ToFloatJob, height, 4 * MP_UI_GetThreadCount());
}

void MP_FloatToFreeImageRGBF(int width, int height, FIBITMAP *bitmap, const float *source) {
  if (!source || !fits(bitmap, width, height, FIT_RGBF)) return;
  g_transfer = context(width, height, bitmap);
  g_transfer.floats = source;
  g_transfer.gamma = MP_UI_GetGamma();
  runToFile(floatsToFloatJob, height, 4 * MP_UI_GetThreadCount());
}
