#include "model/image_io.h"

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "model/image_file_guard.h"
#include "model/loading_options.h"

namespace {

// A regular file that this process may read.
bool readableRegularFile(const QString &path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.isFile() && info.isReadable();
}

bool setOrientationTag(FIBITMAP *bitmap, WORD value) {
  FITAG *tag = FreeImage_CreateTag();
  if (!tag) return false;
  bool ok = FreeImage_SetTagKey(tag, "Orientation") && FreeImage_SetTagID(tag, 0x0112) &&
            FreeImage_SetTagType(tag, FIDT_SHORT) && FreeImage_SetTagCount(tag, 1) &&
            FreeImage_SetTagLength(tag, sizeof(WORD)) && FreeImage_SetTagValue(tag, &value);
  if (ok) ok = FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
  FreeImage_DeleteTag(tag);
  return ok;
}

}  // namespace

int freeImageGetFileType(const QString &path, int size) {
  if (!readableRegularFile(path)) return FIF_UNKNOWN;
  const QByteArray name = QFile::encodeName(path);
  return static_cast<int>(FreeImage_GetFileType(name.constData(), size));
}

int freeImageGetFileTypeFromName(const QString &path) {
  if (path.isEmpty()) return FIF_UNKNOWN;
  const QByteArray name = QFile::encodeName(path);
  return static_cast<int>(FreeImage_GetFIFFromFilename(name.constData()));
}

FIBITMAP *freeImageLoad(int format, const QString &path, int flags, QString *refusal) {
  if (refusal) refusal->clear();
  if (format < 0 || format >= FreeImage_GetFIFCount()) return nullptr;
  const FREE_IMAGE_FORMAT fif = static_cast<FREE_IMAGE_FORMAT>(format);
  if (!FreeImage_FIFSupportsReading(fif) || !readableRegularFile(path)) return nullptr;
  return LoadCheckedImage(format, path, flags, refusal);
}

int exifOrientation(FIBITMAP *bitmap) {
  if (!bitmap) return 0;
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag) return 0;
  const void *value = FreeImage_GetTagValue(tag);
  if (!value || FreeImage_GetTagCount(tag) < 1) return 0;
  int orientation = 0;
  switch (FreeImage_GetTagType(tag)) {
    case FIDT_SHORT: orientation = *static_cast<const WORD *>(value); break;
    case FIDT_LONG: orientation = static_cast<int>(*static_cast<const DWORD *>(value)); break;
    case FIDT_BYTE: orientation = *static_cast<const BYTE *>(value); break;
    default: return 0;
  }
  return orientation >= 1 && orientation <= 8 ? orientation : 0;
}

FIBITMAP *applyExifOrientation(FIBITMAP *bitmap, bool autoRotate) {
  if (!bitmap || !autoRotate) return bitmap;
  const int orientation = exifOrientation(bitmap);
  if (orientation < 2) return bitmap;
  // FreeImage_Rotate turns counter-clockwise for a positive angle; the
  // flips work in place on the picture as it is seen.
  FIBITMAP *result = bitmap;
  bool ok = true;
  switch (orientation) {
    case 2: ok = FreeImage_FlipHorizontal(bitmap); break;
    case 3: result = FreeImage_Rotate(bitmap, 180.0); break;
    case 4: ok = FreeImage_FlipVertical(bitmap); break;
    case 5:  // transpose
      result = FreeImage_Rotate(bitmap, 90.0);
      if (result) ok = FreeImage_FlipVertical(result);
      break;
    case 6: result = FreeImage_Rotate(bitmap, -90.0); break;
    case 7:  // transverse
      result = FreeImage_Rotate(bitmap, -90.0);
      if (result) ok = FreeImage_FlipVertical(result);
      break;
    case 8: result = FreeImage_Rotate(bitmap, 90.0); break;
    default: break;
  }
  if (!result) return bitmap;  // a pixel type FreeImage cannot rotate stays as it is
  if (result != bitmap) {
    // The new bitmap carries the old one's metadata (also its orientation).
    FreeImage_CloneMetadata(result, bitmap);
    FreeImage_Unload(bitmap);
  }
  if (ok) setOrientationTag(result, 1);
  return result;
}

FIBITMAP *applyExifOrientation(FIBITMAP *bitmap) {
  return applyExifOrientation(bitmap, CurrentLoadingOptions().OrientationCheckBox);
}
