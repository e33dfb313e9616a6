/*
 * Decodes picture files into bitmaps or 16-bit buffers and blends gradient pictures into masks.
 * DecodeAssetImage is the common gate: it tests the size in the header, decodes, tests the size
 * again and turns JPEGs upright. Both loaders check their arguments, go through that gate, rescale
 * and then convert into the caller's buffer. Bitmaps and work buffers sit in owning pointers, so
 * an early return releases them. The gradient path starts from a QImage instead and uses no
 * FreeImage call.
 */
#include "model/asset_images.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/alloc.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"
#include "engine/primitives/resample.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/rgb48_conversion.h"

namespace {

// FreeImage bitmaps have to go back through FreeImage_Unload, so the default delete would be wrong
// for them.
struct BitmapRelease {
  void operator()(FIBITMAP *bitmap) const { FreeImage_Unload(bitmap); }
};
using TBitmap = std::unique_ptr<FIBITMAP, BitmapRelease>;

struct FreeRelease {
  void operator()(void *block) const { std::free(block); }
};
using TWords = std::unique_ptr<unsigned short[], FreeRelease>;

// Two bytes per channel, so three channels take 6 bytes per pixel. Null when the block cannot be
// had; callers test for that.
TWords allocWords(int width, int height, int channels) {
  return TWords(static_cast<unsigned short *>(MP_AllocPixels(width, height, 2 * channels)));
}

// Calling an empty std::function throws, hence the test.
void report(const AssetProgress &progress, float value) {
  if (progress) progress(value);
}

// Checks shared by the loaders, in their order.
int checkRequest(const QString &path, int width, int height, const unsigned short *target) {
  if (target == nullptr) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_NORESOLUTION;
  if (path.isEmpty()) return MP_NOPATH;
  return MP_SUCCESS;
}

// A JPEG whose EXIF orientation turns it by a quarter (transpose, 90
// degrees, transverse, 270 degrees), read from its header alone.
bool jpegTurnedSideways(const QString &path) {
  TBitmap header(freeImageLoad(FIF_JPEG, path, FIF_LOAD_NOPIXELS));
  // Orientations 5 to 8 exchange width and height, while 1 to 4 keep them. A header that cannot be
  // loaded counts as not turned.
  return header && exifOrientation(header.get()) >= 5;
}

// JPEG_ACCURATE gives up decoding speed for precision.
int decodeFlags(int format) {
  if (format == FIF_JPEG) return JPEG_ACCURATE;
  if (format == FIF_RAW) return RAW_DEFAULT;
  return 0;
}

}  // namespace

namespace {

// The size check of an asset's header; empty when it passes.
QString assetSizeRefusal(int format, const QString &path) {
  // A negative format is FreeImage's unknown type. It is refused first, so the header is read for
  // a recognised format only.
  if (format < 0) return QCoreApplication::translate("AssetImages", "%1 ist keine lesbare Bilddatei.").arg(path);
  const SImageHeader header = ReadImageHeader(format, path);
  if (header.known && (header.width < 1 || header.height < 1 ||
                       static_cast<long long>(header.width) * header.height > kAssetImageMaxPixels))
    return QCoreApplication::translate("AssetImages", "%1 ist mit %2 x %3 Pixeln zu groß.")
        .arg(path)
        .arg(header.width)
        .arg(header.height);
  // A header whose size is not known passes too; DecodeAssetImage then measures the decoded
  // bitmap.
  return QString();
}

}  // namespace

QString AssetImageRefusal(const QString &path) {
  const int format = freeImageReadableFormat(path);
  const QString size = assetSizeRefusal(format, path);
  // The wider header check runs only after the size check has passed, so a picture that is too
  // large is reported as such.
  return size.isEmpty() ? ImageHeaderRefusal(format, path) : size;
}

// Success is told by the returned pointer. The refusal text is emptied at the start, so a caller
// does not see words left from an earlier file.
FIBITMAP *DecodeAssetImage(const QString &path, QString *refusal) {
  if (refusal != nullptr) refusal->clear();
  const int format = freeImageReadableFormat(path);
  const QString size = assetSizeRefusal(format, path);
  if (!size.isEmpty()) {
    if (refusal != nullptr) *refusal = size;
    return nullptr;
  }
  TBitmap bitmap(freeImageLoad(format, path, decodeFlags(format), refusal));
  if (!bitmap) return nullptr;
  // A header that could not be read beforehand is checked on the result.
  const long long pixels = static_cast<long long>(FreeImage_GetWidth(bitmap.get())) * FreeImage_GetHeight(bitmap.get());
  // The product is formed in 64 bits, because two large sides can exceed an int. A bitmap holding
  // just a header is turned away as well, since the callers read its pixels.
  if (pixels < 1 || pixels > kAssetImageMaxPixels || !FreeImage_HasPixels(bitmap.get())) return nullptr;
  // A JPEG stands upright as its camera's orientation tag says.
  if (format == FIF_JPEG) return applyExifOrientation(bitmap.release(), true);
  // release hands the bitmap to the caller; returning get instead would leave a pointer to a
  // bitmap already unloaded.
  return bitmap.release();
}

// The pixel limit is not applied to a size known from the header, so a picture too large to decode
// still reports its dimensions.
bool ReadAssetImageSize(const QString &path, int *width, int *height) {
  if (path.isEmpty()) return false;
  const int format = freeImageReadableFormat(path);
  if (format < 0) return false;
  const SImageHeader header = ReadImageHeader(format, path);
  int w = header.width, h = header.height;
  // The stored size is swapped to agree with what DecodeAssetImage delivers: a JPEG stored as 6000
  // x 4000 with orientation 6 is reported as 4000 x 6000. The fallback below needs no swap,
  // because its bitmap is already upright.
  if (header.known && format == FIF_JPEG && jpegTurnedSideways(path)) std::swap(w, h);
  if (!header.known) {
    TBitmap bitmap(DecodeAssetImage(path));
    if (!bitmap) return false;
    w = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
    h = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
  }
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
  return true;
}

int LoadAssetImageToRGB48(const QString &path, int width, int height, unsigned short *target, int *decodedWidth,
                          int *decodedHeight, const AssetProgress &progress) {
  const int checked = checkRequest(path, width, height, target);
  if (checked != MP_SUCCESS) return checked;
  TBitmap bitmap(DecodeAssetImage(path));
  // Reported before the null test, so 0.7 also arrives when decoding failed; progress does not
  // signal success.
  report(progress, 0.7f);
  if (!bitmap) return MP_OUTOFMEMORY;
  const int w = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
  const int h = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
  if (decodedWidth != nullptr) *decodedWidth = w;
  if (decodedHeight != nullptr) *decodedHeight = h;
  if (w != width || h != height) {
    // The rescale makes a new bitmap before reset unloads the old one, so both are in memory for a
    // moment. If it fails, the pointer becomes null and the test below catches it.
    bitmap.reset(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
    report(progress, 0.9f);
    if (!bitmap) return MP_OUTOFMEMORY;
  }
  if (!ConvertBitmapPixelsToRGB48(bitmap.get(), target, true)) return MP_OUTOFMEMORY;
  report(progress, 0.99f);
  return MP_SUCCESS;
}

int LoadAssetImageToGrey16(const QString &path, int width, int height, unsigned short *target,
                           const AssetProgress &progress) {
  const int checked = checkRequest(path, width, height, target);
  if (checked != MP_SUCCESS) return checked;
  // The colour buffer is taken before the file is opened, so a lack of memory shows before the
  // costly decode. The target stays untouched until the averaging loop.
  TWords rgb48 = allocWords(width, height, 3);
  if (!rgb48) return MP_OUTOFMEMORY;
  TBitmap bitmap(DecodeAssetImage(path));
  report(progress, 0.7f);
  if (!bitmap) return MP_OUTOFMEMORY;
  TBitmap scaled(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
  report(progress, 0.9f);
  if (!scaled || !ConvertBitmapPixelsToRGB48(scaled.get(), rgb48.get(), true)) return MP_OUTOFMEMORY;
  report(progress, 0.97f);
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  const unsigned short *p = rgb48.get();
  // The sum is formed as unsigned, since three full channels make 196605, too much for 16 bits.
  // Values 100, 101 and 101 give 302 / 3 = 100.
  for (size_t i = 0; i < count; ++i, p += 3)
    target[i] = static_cast<unsigned short>((unsigned(p[0]) + p[1] + p[2]) / 3);
  report(progress, 0.99f);
  return MP_SUCCESS;
}

// The added 1 keeps the radius at 1 or more for small masks; 1920 x 1080 gives 96 + 1 = 97.
int GradientBlurRadius(int width, int height) { return std::max(width, height) / 20 + 1; }

bool AddGradientPictureToGrey16(const QImage &picture, unsigned short *mask, int width, int height, int mode) {
  if (mask == nullptr || picture.isNull() || width < 1 || height < 1) return false;
  // The conversion fixes the pixel layout, so that each scan line can be read as QRgb whatever
  // format the picture came in.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int pw = argb.width(), ph = argb.height();
  TWords source = allocWords(pw, ph, 3);
  TWords drawn = allocWords(width, height, 3);
  if (!source || !drawn) return false;
  for (int y = 0; y < ph; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    unsigned short *out = source.get() + static_cast<size_t>(y) * pw * 3;
    for (int x = 0; x < pw; ++x, out += 3) {
      out[0] = static_cast<unsigned short>(qRed(line[x]) << 8);
      out[1] = static_cast<unsigned short>(qGreen(line[x]) << 8);
      out[2] = static_cast<unsigned short>(qBlue(line[x]) << 8);
    }
  }
  // The source rectangle is the entire picture, so a gradient with another aspect ratio is
  // stretched to the mask. The work goes into drawn, which leaves the mask unchanged if the blur
  // fails.
  MP_MT_ResampleRGB48(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                      static_cast<float>(pw), static_cast<float>(ph), 0.0f, 0.0f, static_cast<float>(pw),
                      static_cast<float>(ph), source.get(), drawn.get());
  if (MP_MT_BlurRGB48Buffer(GradientBlurRadius(width, height), 2, width, height, drawn.get(), drawn.get(), 6, 6) !=
      MP_SUCCESS)
    return false;
  // The blur's fixed-point means can overshoot a flat area by a few levels;
  // no gradient value lies above the white of its 8-bit picture.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  // Starting one sample in makes g[3 * i] the green value of pixel i.
  unsigned short *g = drawn.get() + 1;
  for (size_t i = 0; i < count; ++i) g[3 * i] = std::min<unsigned short>(g[3 * i], 65280);
  // The mask is first written here. For a mask value of 40000 and a gradient value of 30000,
  // replace and minimum give 30000 and maximum keeps 40000. Maximum can therefore only raise a
  // mask and minimum only lower it.
  switch (mode) {
    case eGRADIENT_REPLACE:
      for (size_t i = 0; i < count; ++i) mask[i] = g[3 * i];
      break;
    case eGRADIENT_MAXIMUM:
      for (size_t i = 0; i < count; ++i) mask[i] = std::max(mask[i], g[3 * i]);
      break;
    case eGRADIENT_MINIMUM:
      for (size_t i = 0; i < count; ++i) mask[i] = std::min(mask[i], g[3 * i]);
      break;
    // An unknown mode still returns true, with the mask as it was.
    default:
      break;
  }
  return true;
}
