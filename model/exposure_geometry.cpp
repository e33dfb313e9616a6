// Crop, mirror, flip and 90-degree rotations of one exposure, and the preview
// rebuilds the alignment tasks run per exposure.

#include <QtCore/QMutex>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/alloc.h"
#include "engine/core/platform.h"
#include "engine/core/settings.h"
#include "engine/primitives/resample.h"
#include "model/exposure.h"

namespace {

// Holds a test's replacement for malloc, or null for malloc itself. It is atomic because exposures
// may be processed on several threads while the pointer is read.
std::atomic<CExposure::GeometryAllocator> s_GeometryAllocator{nullptr};

// The fit writes the engine's preview scaling factor; the alignment threads
// crop several exposures at once, so the fits are taken one at a time.
QMutex s_FitMutex;

// Gives the preview size for an image of width x height under the current preview budget. The fit
// works in floats and the casts drop the fraction, so 812.7 becomes 812.
void fitPreview(int width, int height, int *outWidth, int *outHeight) {
  QMutexLocker lock(&s_FitMutex);
  float w = 0.0f, h = 0.0f;
  MP_UI_FitToMegapixels(static_cast<float>(width), static_cast<float>(height), MP_UI_GetPreviewSize(), &w, &h,
                        nullptr);
  *outWidth = static_cast<int>(w);
  *outHeight = static_cast<int>(h);
}

// Counts pixels by asking for one byte per pixel, so callers multiply by 2 for a 16-bit plane. A
// size MP_PixelBytes refuses gives 0, which turns the later memset or zero test into one over no
// bytes.
size_t pixelCount(int width, int height) {
  size_t bytes = 0;
  return MP_PixelBytes(width, height, 1, &bytes) ? bytes : 0;
}

// A byte array has no padding or alignment demand, so one assignment moves a whole pixel: N is 6
// for RGB48 and 2 for a weight.
template <size_t N>
struct Pixel {
  unsigned char b[N];
};

enum class Op { Mirror, Flip, RotateLeft, RotateRight };

// Transforms one width x height buffer of N-byte pixels through `temp`.
template <size_t N>
void transform(void *buffer, int width, int height, void *temp, Op op) {
  // An absent plane is skipped, so callers need not test which buffers the exposure has.
  if (!buffer || width <= 0 || height <= 0) return;
  const size_t W = static_cast<size_t>(width), H = static_cast<size_t>(height);
  // The copy comes first because the loops below write into the buffer they would otherwise still
  // be reading. `temp` must hold W * H * N bytes and must not overlap the buffer.
  std::memcpy(temp, buffer, W * H * N);
  const auto *src = static_cast<const Pixel<N> *>(temp);
  auto *dst = static_cast<Pixel<N> *>(buffer);
  switch (op) {
    case Op::Mirror:
      for (size_t y = 0; y < H; ++y)
        for (size_t x = 0; x < W; ++x) dst[y * W + x] = src[y * W + (W - 1 - x)];
      break;
    case Op::Flip:
      for (size_t y = 0; y < H; ++y) std::memcpy(dst + y * W, src + (H - 1 - y) * W, W * N);
      break;
    // With W = 3 and H = 2, the top right pixel (x = 2, y = 0) goes to index (3 - 1 - 2) * 2 + 0 =
    // 0, the new top left.
    case Op::RotateLeft:  // result H wide, W high
      for (size_t y = 0; y < H; ++y)
        for (size_t x = 0; x < W; ++x) dst[(W - 1 - x) * H + y] = src[y * W + x];
      break;
    // With W = 3 and H = 2, the bottom left pixel (x = 0, y = 1) goes to index 0 * 2 + (2 - 1 - 1)
    // = 0, the new top left.
    case Op::RotateRight:
      for (size_t y = 0; y < H; ++y)
        for (size_t x = 0; x < W; ++x) dst[x * H + (H - 1 - y)] = src[y * W + x];
      break;
  }
}

// Moves rows y0..y1-1, columns x0..x1-1 of a buffer to its start.
void cropInPlace(unsigned char *buffer, int width, int x0, int y0, int x1, int y1, size_t bytesPerPixel) {
  if (!buffer) return;
  const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
  const size_t outBytes = static_cast<size_t>(x1 - x0) * bytesPerPixel;
  // Rows go from top to bottom because a row's target never lies behind its source, so no unread
  // row is overwritten; memmove covers overlap within a row. For width 4, columns 1..2 and rows
  // 1..2 at one byte per pixel, offset 5 moves to 0 and offset 9 to 2.
  for (int r = 0; r < y1 - y0; ++r)
    std::memmove(buffer + static_cast<size_t>(r) * outBytes,
                 buffer + static_cast<size_t>(y0 + r) * rowBytes + static_cast<size_t>(x0) * bytesPerPixel, outBytes);
}

}  // namespace

unsigned short *CExposure::AllocGeometryTemp(int width, int height) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes) || bytes > MP_MAX_ALLOCATION) return nullptr;
  // Loaded once into a local, so a change by another thread cannot come between the null test and
  // the call.
  GeometryAllocator allocator = s_GeometryAllocator.load();
  return static_cast<unsigned short *>(allocator ? allocator(bytes) : std::malloc(bytes));
}

// Releases with free whatever allocator was set, so a replacement must return memory that free
// accepts. Null is allowed.
void CExposure::FreeGeometryTemp(unsigned short *temp) { std::free(temp); }

void CExposure::SetGeometryAllocator(GeometryAllocator allocator) { s_GeometryAllocator.store(allocator); }

bool CExposure::Crop(int x0, int y0, int x1, int y1, bool rebuildPreview) {
  if (Width <= 0 || Height <= 0) return false;
  // Clamping to Width 100 turns -5..120 into 0..100, while 150..200 becomes 100..100 and is
  // rejected below as empty.
  x0 = qBound(0, x0, Width);
  x1 = qBound(0, x1, Width);
  y0 = qBound(0, y0, Height);
  y1 = qBound(0, y1, Height);
  if (x1 <= x0 || y1 <= y0) return false;
  const int w = x1 - x0, h = y1 - y0;

  int wp = 0, hp = 0;
  fitPreview(w, h, &wp, &hp);
  const size_t oldPreview = pixelCount(WidthPrev, HeightPrev);
  const size_t newPreview = pixelCount(wp, hp);

  // A larger preview gets its buffers before anything changes.
  unsigned short *newImagePrev = nullptr, *newWeightPrev = nullptr;
  short *newManualPrev = nullptr;
  // A preview with no more pixels than the old one reuses the present buffers, so a crop without
  // growth allocates nothing here.
  const bool grow = newPreview > oldPreview;
  if (grow) {
    newImagePrev = static_cast<unsigned short *>(MP_AllocPixels(wp, hp, 6));
    newWeightPrev = static_cast<unsigned short *>(MP_AllocPixels(wp, hp, 2));
    newManualPrev = static_cast<short *>(MP_AllocPixels(wp, hp, 2));
    if (!newImagePrev || !newWeightPrev || !newManualPrev) {
      // Some of the three may have succeeded; free ignores the null ones, and the exposure has not
      // been touched yet.
      std::free(newImagePrev);
      std::free(newWeightPrev);
      std::free(newManualPrev);
      ReportOutOfMemory();
      return false;
    }
  }

  // Uses the old Width as the row stride, so it must run before Width is replaced. The buffer
  // keeps its allocated size and the cropped pixels are packed at its start.
  cropInPlace(reinterpret_cast<unsigned char *>(Image), Width, x0, y0, x1, y1, 6);
  // Weights nobody painted stay zeros without being moved (which would
  // bring every page of them into memory).
  if (!ManualWeightMap || !Platform::AllZero(ManualWeightMap, pixelCount(Width, Height) * 2))
    cropInPlace(reinterpret_cast<unsigned char *>(ManualWeightMap), Width, x0, y0, x1, y1, 2);
  Width = w;
  Height = h;
  WidthPrev = wp;
  HeightPrev = hp;
  if (grow) {
    // Only buffers the exposure had are replaced; an absent one stays absent.
    if (ImagePrev) std::swap(ImagePrev, newImagePrev);
    if (WeightMapPrev) std::swap(WeightMapPrev, newWeightPrev);
    if (ManualWeightMapPrev) std::swap(ManualWeightMapPrev, newManualPrev);
    // After the swaps these locals hold the old buffers, or the new one where the member was null,
    // so the same frees serve both cases.
    std::free(newImagePrev);
    std::free(newWeightPrev);
    std::free(newManualPrev);
  }
  // The old offsets were laid out for the previous preview size and would show at wrong places.
  if (ManualWeightMapPrev) std::memset(ManualWeightMapPrev, 0, newPreview * 2);
  // Without the rebuild ImagePrev does not show the cropped picture until UpdatePreview is called.
  if (rebuildPreview) UpdatePreview();
  return true;
}

namespace {

// One temporary buffer serves the four planes in turn, since it is sized for the largest, Image at
// 6 bytes per pixel. This relies on the preview having no more pixels than the image.
bool applyGeometry(CExposure &e, unsigned short *temp, Op op) {
  unsigned short *own = nullptr;
  if (!temp) {
    own = CExposure::AllocGeometryTemp(e.Width, e.Height);
    if (!own) return false;
    temp = own;
  }
  transform<6>(e.Image, e.Width, e.Height, temp, op);
  transform<2>(e.ManualWeightMap, e.Width, e.Height, temp, op);
  transform<6>(e.ImagePrev, e.WidthPrev, e.HeightPrev, temp, op);
  transform<2>(e.ManualWeightMapPrev, e.WidthPrev, e.HeightPrev, temp, op);
  // `own` is null when the caller supplied the buffer, so the caller's memory is not freed here.
  CExposure::FreeGeometryTemp(own);
  // The sizes are swapped after the four transforms, which need the dimensions from before the
  // rotation.
  if (op == Op::RotateLeft || op == Op::RotateRight) {
    std::swap(e.Width, e.Height);
    std::swap(e.WidthPrev, e.HeightPrev);
  }
  return true;
}

}  // namespace

bool CExposure::MirrorHorizontal(unsigned short *temp) { return applyGeometry(*this, temp, Op::Mirror); }

bool CExposure::FlipVertical(unsigned short *temp) { return applyGeometry(*this, temp, Op::Flip); }

bool CExposure::RotateLeft(unsigned short *temp) { return applyGeometry(*this, temp, Op::RotateLeft); }

bool CExposure::RotateRight(unsigned short *temp) { return applyGeometry(*this, temp, Op::RotateRight); }

void CExposure::UpdatePreview() {
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  const float wp = static_cast<float>(WidthPrev), hp = static_cast<float>(HeightPrev);
  if (Image && ImagePrev) MP_ResampleRGB48(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, Image, ImagePrev);
  UpdateWeightPreview();
}

void CExposure::UpdateWeightPreview() {
  if (!ManualWeightMap || !ManualWeightMapPrev) return;
  // Zero offsets resample to zeros, so an unpainted map is cleared directly and the resampling is
  // saved.
  if (Platform::AllZero(ManualWeightMap, pixelCount(Width, Height) * 2)) {
    std::memset(ManualWeightMapPrev, 0, pixelCount(WidthPrev, HeightPrev) * 2);
    return;
  }
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  const float wp = static_cast<float>(WidthPrev), hp = static_cast<float>(HeightPrev);
  MP_ResampleGrey16Area(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, reinterpret_cast<unsigned short *>(ManualWeightMap),
                        reinterpret_cast<unsigned short *>(ManualWeightMapPrev));
}

// Passes the same scale and full source area as the complete rebuild, so preview pixels keep their
// mapping to the image; the rectangle, in full-size coordinates, merely limits which are
// recomputed. The rest of ManualWeightMapPrev must already be current.
void CExposure::UpdateWeightPreview(int left, int top, int right, int bottom) {
  if (!ManualWeightMap || !ManualWeightMapPrev) return;
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  const float wp = static_cast<float>(WidthPrev), hp = static_cast<float>(HeightPrev);
  MP_ResampleGrey16AreaRegion(wp, hp, wp, w, h, 0.0f, 0.0f, w, h,
                              reinterpret_cast<unsigned short *>(ManualWeightMap),
                              reinterpret_cast<unsigned short *>(ManualWeightMapPrev), left, top, right, bottom);
}
