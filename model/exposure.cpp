/*
 * Manages the memory and the preparation of an exposure: its full-size and preview images, the
 * weight planes that go with them, and one display buffer shared by all exposures. Load only
 * records the path and the dimensions, from which the later allocations take their sizes, so it
 * has to come first. Prepare then has Process work on the bitmap and measures the average
 * luminance. The derived Allocate methods create their weight planes and then call
 * IExposure::Allocate, which adds the images and the display buffer and finishes with
 * ClearWeights. CExposure keeps weight planes in both sizes, while CExposureBatch creates only the
 * size that the preview mode asks for.
 */
#include "model/exposure.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/primitives/resample.h"
#include "model/exposure_pixmaps.h"
#include "services/global_options.h"
#include "engine/measure/luminance_stats.h"
#include "model/text_utils.h"

namespace {

// Live exposures; when the count returns to 0 the shared display buffer is freed.
int s_InstanceCount = 0;
unsigned int *s_DisplayBuffer = nullptr;
// Capacity in pixels of 4 bytes each, which may be more than the current picture needs.
size_t s_DisplayBufferPixels = 0;

// Zero-filled so that a buffer is never read as garbage.
template <typename T>
T *allocPlane(int width, int height, int channels) {
  size_t bytes = 0;
  // Bytes per pixel are the sample size times the channels: an RGB image of unsigned short takes 2
  // * 3 = 6, so 6000 x 4000 pixels need 144,000,000 bytes.
  if (!MP_PixelBytes(width, height, static_cast<int>(sizeof(T)) * channels, &bytes)) return nullptr;
  if (bytes > MP_MAX_ALLOCATION) return nullptr;
  // Comes from calloc, so the planes must be released with std::free and not with delete[].
  return static_cast<T *>(std::calloc(bytes, 1));
}

void zeroPlane(short *plane, int width, int height) {
  size_t bytes = 0;
  if (plane && MP_PixelBytes(width, height, 2, &bytes)) std::memset(plane, 0, bytes);
}

// The cast is harmless because both types have 2 bytes and zero has the same bits in each.
void zeroPlane(unsigned short *plane, int width, int height) { zeroPlane(reinterpret_cast<short *>(plane), width, height); }

}  // namespace

unsigned char IExposure::BorderColor[3] = {0x2E, 0x2E, 0x2E};

IExposure::IExposure() { ++s_InstanceCount; }

IExposure::~IExposure() {
  ReleaseBuffer(Image);
  ReleaseBuffer(ImagePrev);
  if (--s_InstanceCount == 0) ReleaseDisplayBuffer();
}

int IExposure::InstanceCount() { return s_InstanceCount; }

// The pointer holds only until EnsureDisplayBuffer grows the buffer or ReleaseDisplayBuffer frees
// it; fetch it again after either.
unsigned int *IExposure::DisplayBuffer() { return s_DisplayBuffer; }

size_t IExposure::DisplayBufferPixels() { return s_DisplayBufferPixels; }

// The buffer never shrinks here: after a 24 MP picture, a 12 MP one finds enough room and returns
// at once.
bool IExposure::EnsureDisplayBuffer(int width, int height) {
  // A pixmap may be drawing into the buffer on another thread right now.
  QMutexLocker lock(&DisplayScratchMutex());
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 4, &bytes)) return false;
  const size_t pixels = bytes / 4;
  if (s_DisplayBuffer && s_DisplayBufferPixels >= pixels) return true;
  // A later, larger picture grows the buffer instead of overflowing it.
  unsigned int *buffer = allocPlane<unsigned int>(width, height, 1);
  if (!buffer) return false;
  // The old buffer is freed only after the new one exists, so a failed allocation leaves it usable
  // with its recorded size. Its pixels are not copied over. The free is done directly because
  // ReleaseDisplayBuffer takes the mutex already held here.
  std::free(s_DisplayBuffer);
  s_DisplayBuffer = buffer;
  s_DisplayBufferPixels = pixels;
  return true;
}

void IExposure::ReleaseDisplayBuffer() {
  QMutexLocker lock(&DisplayScratchMutex());
  std::free(s_DisplayBuffer);
  s_DisplayBuffer = nullptr;
  s_DisplayBufferPixels = 0;
}

// Taken by reference so that the owner's pointer becomes null: a second release does nothing, and
// Allocate sees that the buffer is missing.
void IExposure::ReleaseBuffer(unsigned short *&buffer) {
  std::free(buffer);
  buffer = nullptr;
}

void IExposure::ReleasePlane(short *&plane) {
  std::free(plane);
  plane = nullptr;
}

void IExposure::ReportOutOfMemory() {
  ProgressText(0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
               2);
}

// Creates only what is missing, so a repeated call neither leaks nor wipes existing images. After
// a failure, whatever was created stays with the object until it is released or destroyed.
bool IExposure::Allocate() {
  if (!Image) Image = allocPlane<unsigned short>(Width, Height, 3);
  if (!ImagePrev) ImagePrev = allocPlane<unsigned short>(WidthPrev, HeightPrev, 3);
  if (!Image || !ImagePrev || !EnsureDisplayBuffer(Width, Height)) {
    ReportOutOfMemory();
    return false;
  }
  ClearWeights();
  return true;
}

// ---------------------------------------------------------------------------

CExposure::CExposure() = default;

CExposure::~CExposure() {
  ReleaseBuffer(WeightMap);
  ReleasePlane(ManualWeightMap);
  ReleaseBuffer(WeightMapPrev);
  ReleasePlane(ManualWeightMapPrev);
}

bool CExposure::Allocate() {
  // Manual planes made here come zeroed: clearing them once more would only
  // bring every page of them into memory (48 MB for each 24 MP exposure).
  const bool freshManualPlanes = !ManualWeightMap && !ManualWeightMapPrev;
  if (!WeightMap) WeightMap = allocPlane<unsigned short>(Width, Height, 1);
  if (!ManualWeightMap) ManualWeightMap = allocPlane<short>(Width, Height, 1);
  if (!WeightMapPrev) WeightMapPrev = allocPlane<unsigned short>(WidthPrev, HeightPrev, 1);
  if (!ManualWeightMapPrev) ManualWeightMapPrev = allocPlane<short>(WidthPrev, HeightPrev, 1);
  if (!WeightMap || !ManualWeightMap || !WeightMapPrev || !ManualWeightMapPrev) {
    ReportOutOfMemory();
    return false;
  }
  // Must be set before the base call below, which ends in ClearWeights and would otherwise write
  // zeros over the new planes. If even one manual plane existed already, the flag keeps its value.
  if (freshManualPlanes) WeightsCleared = true;
  return IExposure::Allocate();
}

// Clears the manual planes only. Code that writes into them has to set WeightsCleared to false, or
// the next call returns early and keeps the values.
void CExposure::ClearWeights() {
  if (WeightsCleared) return;
  zeroPlane(ManualWeightMap, Width, Height);
  zeroPlane(ManualWeightMapPrev, WidthPrev, HeightPrev);
  WeightsCleared = true;
}

void CExposure::ResetRecordedLevels() {
  for (int c = 0; c < 3; ++c) {
    RecordedLow[c] = 0.0f;
    RecordedHigh[c] = 1.0f;
  }
}

// All or nothing: the three channels are checked before any is stored, and one bad pair resets all
// of them to 0..1. Low 0.1 with high 0.9 passes; 0.5 with 0.5 is refused because the range would
// be empty.
bool CExposure::SetRecordedLevels(const float low[3], const float high[3]) {
  for (int c = 0; c < 3; ++c) {
    // Written so that NaN fails every comparison.
    if (!(low[c] >= 0.0f && low[c] < high[c] && high[c] <= kMaxRecordedHigh)) {
      ResetRecordedLevels();
      return false;
    }
  }
  for (int c = 0; c < 3; ++c) {
    RecordedLow[c] = low[c];
    RecordedHigh[c] = high[c];
  }
  return true;
}

void CExposure::ReportUnreadable(const QString &fileName) {
  ProgressText(1, fileName + QStringLiteral(": ") +
                      QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
               2);
}

bool CExposure::Load(const QString &path, FIBITMAP *bitmap) {
  if (!bitmap) {
    ReportUnreadable(GetFileNameFromPath(path));
    return false;
  }
  FilePath = path;
  FileName = GetFileNameFromPath(path);
  Width = static_cast<int>(FreeImage_GetWidth(bitmap));
  Height = static_cast<int>(FreeImage_GetHeight(bitmap));
  float w = 0.0f, h = 0.0f;
  MP_UI_FitToMegapixels(static_cast<float>(Width), static_cast<float>(Height), MP_UI_GetPreviewSize(), &w, &h,
                        nullptr);
  // The cast cuts off the fraction: a fitted width of 749.9 becomes 749.
  WidthPrev = static_cast<int>(w);
  HeightPrev = static_cast<int>(h);
  return true;
}

bool CExposure::Prepare(FIBITMAP *bitmap, float rawPreviewLuminance) {
  const double stamp = MP_GetTimeStamp();
  m_eLastFailure = eNONE;
  if (!Allocate()) {
    // The bitmap is unloaded on this path, so the caller must not use or unload it after an
    // out-of-memory failure.
    if (bitmap) FreeImage_Unload(bitmap);
    m_eLastFailure = eOUT_OF_MEMORY;
    return false;
  }
  // Process gets the address of the local pointer and may change it; the bitmap is not touched
  // here afterwards.
  if (!Process(&bitmap, rawPreviewLuminance)) return false;
  AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(Width), static_cast<float>(Height), Image);
  if (MP_UI_GetLogOutput()) {
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(stamp));
    std::fflush(stdout);
  }
  return true;
}

// The manual planes and the shared display buffer are left in place. BuildPreview does nothing
// until Allocate has created the images again.
void CExposure::ReleaseImageBuffers() {
  ReleaseBuffer(Image);
  ReleaseBuffer(ImagePrev);
  ReleaseBuffer(WeightMap);
  ReleaseBuffer(WeightMapPrev);
}

void CExposure::BuildPreview(bool parallel) {
  if (!Image || !ImagePrev) return;
  const float w = static_cast<float>(Width), h = static_cast<float>(Height);
  const float wp = static_cast<float>(WidthPrev), hp = static_cast<float>(HeightPrev);
  if (parallel)
    MP_MT_ResampleRGB48(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, Image, ImagePrev);
  else
    MP_ResampleRGB48(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, Image, ImagePrev);
}

// ---------------------------------------------------------------------------

bool CExposureBatch::Allocate() {
  // The weight planes of the other size are not created in this mode; both images still come from
  // the base call.
  if (CGlobalOptions::instance()->previewMode) {
    if (!WeightMapPrev) WeightMapPrev = allocPlane<unsigned short>(WidthPrev, HeightPrev, 1);
    if (!ManualWeightMapPrev) ManualWeightMapPrev = allocPlane<short>(WidthPrev, HeightPrev, 1);
    if (!WeightMapPrev || !ManualWeightMapPrev) {
      ReportOutOfMemory();
      return false;
    }
  } else {
    if (!WeightMap) WeightMap = allocPlane<unsigned short>(Width, Height, 1);
    if (!ManualWeightMap) ManualWeightMap = allocPlane<short>(Width, Height, 1);
    if (!WeightMap || !ManualWeightMap) {
      ReportOutOfMemory();
      return false;
    }
  }
  return IExposure::Allocate();
}

// Keeps no flag as CExposure does, so each call writes the zeros, and the computed weights are
// cleared too. Planes that were not allocated are null and skipped by zeroPlane.
void CExposureBatch::ClearWeights() {
  if (CGlobalOptions::instance()->previewMode) {
    zeroPlane(WeightMapPrev, WidthPrev, HeightPrev);
    zeroPlane(ManualWeightMapPrev, WidthPrev, HeightPrev);
  } else {
    zeroPlane(WeightMap, Width, Height);
    zeroPlane(ManualWeightMap, Width, Height);
  }
}

bool CExposureBatch::Load(const QString &path, FIBITMAP *bitmap) {
  if (!bitmap) return false;
  FilePath = path;
  FileName = GetFileNameFromPath(path);
  Width = static_cast<int>(FreeImage_GetWidth(bitmap));
  Height = static_cast<int>(FreeImage_GetHeight(bitmap));
  float w = 0.0f, h = 0.0f;
  // Uses a fixed preview of 0.1 megapixels, where CExposure follows the preview size setting.
  MP_UI_FitToMegapixels(static_cast<float>(Width), static_cast<float>(Height), 0.1f, &w, &h, nullptr);
  WidthPrev = static_cast<int>(w);
  HeightPrev = static_cast<int>(h);
  return true;
}

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float rawPreviewLuminance) {
  m_eLastFailure = eNONE;
  if (!Process(&bitmap, rawPreviewLuminance)) return false;
  // Measured on the small preview and not on the full image as in CExposure. Prepare allocates
  // nothing itself, so ImagePrev has to exist and be filled once Process returns.
  AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(WidthPrev), static_cast<float>(HeightPrev), ImagePrev);
  return true;
}
