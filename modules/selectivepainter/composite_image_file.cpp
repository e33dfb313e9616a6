/*
 * Decodes a picture file with FreeImage and hands it to the caller as interleaved 16-bit RGB, top
 * row first, at exactly the requested size. The loader finds the format, decodes, turns, converts,
 * rescales if needed and copies to the target last. Each stage passes its bitmap on through an
 * owning pointer, so an early return frees whatever was held.
 */
#include "modules/selectivepainter/composite_image_file.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/types.h"
#include "model/image_io.h"

namespace {

// Lets a unique_ptr own a FreeImage bitmap, which must go back through FreeImage_Unload and not
// through delete.
struct SBitmapDeleter {
  void operator()(FIBITMAP *bitmap) const {
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
  }
};
using TBitmap = std::unique_ptr<FIBITMAP, SBitmapDeleter>;

// Float pictures: samples clamped to 0..1 and spread over 0..65535.
TBitmap FloatToRGB16(FIBITMAP *source) {
  // Brings the source to three floats per pixel, so the loop below handles one layout; a failed
  // conversion is passed on as null.
  TBitmap rgbf(FreeImage_ConvertToRGBF(source));
  if (!rgbf) return nullptr;
  const unsigned w = FreeImage_GetWidth(rgbf.get()), h = FreeImage_GetHeight(rgbf.get());
  TBitmap out(FreeImage_AllocateT(FIT_RGB16, static_cast<int>(w), static_cast<int>(h)));
  if (!out) return nullptr;
  for (unsigned y = 0; y < h; ++y) {
    const auto *from = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(rgbf.get(), static_cast<int>(y)));
    auto *to = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(out.get(), static_cast<int>(y)));
    // NaN and both infinities become 0, so +infinity ends black and not at full level. Finite
    // values are clamped, then rounded: 0.5 gives 32767.5 and is stored as 32768.
    auto level = [](float v) {
      if (!std::isfinite(v)) return static_cast<WORD>(0);
      return static_cast<WORD>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
    };
    for (unsigned x = 0; x < w; ++x) {
      to[x].red = level(from[x].red);
      to[x].green = level(from[x].green);
      to[x].blue = level(from[x].blue);
    }
  }
  return out;
}

// The texts are marked for translation where they are used and looked up here, so both places must
// name the same context.
void SetReason(QString *reason, const char *text) {
  if (reason != nullptr) *reason = QCoreApplication::translate("CSePa_MaskControls", text);
}

}  // namespace

int SePa_LoadImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *originalWidth,
                          int *originalHeight, QString *reason) {
  if (target == nullptr || width < 1 || height < 1) return MP_ZEROPOINTER;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile() || info.size() == 0) {
    SetReason(reason, QT_TRANSLATE_NOOP("CSePa_MaskControls", "The file does not exist or is empty."));
    return MP_NOPATH;
  }
  // The file's content decides the format; its name is asked only when the content gives none.
  int format = freeImageGetFileType(path, 0);
  if (format < 0) format = freeImageGetFileTypeFromName(path);
  QString refusal;
  TBitmap loaded(format < 0 ? nullptr : freeImageLoad(format, path, 0, &refusal));
  if (!loaded) {
    if (reason != nullptr)
      *reason = refusal.isEmpty() ? QCoreApplication::translate("CSePa_MaskControls", "The file is not a readable picture.")
                                  : refusal;
    return MP_NORESOLUTION;
  }
  // Must come before the size is read: a quarter turn swaps width and height. Ownership passes out
  // through release() and back through reset().
  loaded.reset(applyExifOrientation(loaded.release()));
  const int fileWidth = static_cast<int>(FreeImage_GetWidth(loaded.get()));
  const int fileHeight = static_cast<int>(FreeImage_GetHeight(loaded.get()));
  if (fileWidth < 1 || fileHeight < 1) {
    SetReason(reason, QT_TRANSLATE_NOOP("CSePa_MaskControls", "The file is not a readable picture."));
    return MP_NORESOLUTION;
  }
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(loaded.get());
  TBitmap rgb16(type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF || type == FIT_DOUBLE
                    ? FloatToRGB16(loaded.get()).release()
                    : FreeImage_ConvertToRGB16(loaded.get()));
  // Frees the decoded picture before the rescale needs room for another copy.
  loaded.reset();
  if (!rgb16) {
    SetReason(reason, QT_TRANSLATE_NOOP("CSePa_MaskControls", "The file is not a readable picture."));
    return MP_NORESOLUTION;
  }
  if (fileWidth != width || fileHeight != height) {
    // The rescale finishes reading the old bitmap before reset() frees it.
    rgb16.reset(FreeImage_Rescale(rgb16.get(), width, height, FILTER_CATMULLROM));
    if (!rgb16) {
      SetReason(reason, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Not enough memory to scale the picture."));
      return MP_OUTOFMEMORY;
    }
  }
  // FreeImage keeps the bottom row first.
  const size_t rowElements = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    const auto *from = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(rgb16.get(), height - 1 - y));
    unsigned short *to = target + static_cast<size_t>(y) * rowElements;
    for (int x = 0; x < width; ++x) {
      to[x * 3] = from[x].red;
      to[x * 3 + 1] = from[x].green;
      to[x * 3 + 2] = from[x].blue;
    }
  }
  // This is the size after turning but before scaling.
  if (originalWidth != nullptr) *originalWidth = fileWidth;
  if (originalHeight != nullptr) *originalHeight = fileHeight;
  return 0;
}

// Success (0) has no case of its own and falls to the default name.
QString SePa_LoadResultName(int result) {
  switch (result) {
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    default: return QStringLiteral("___UNKNOWN___");
  }
}
