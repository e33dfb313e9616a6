// Image files as the series loader reads them: the format by content, the
// checked decoding, the EXIF orientation, the metadata readers (FreeImage's
// and exiv2's for RAW files) and the conversion to RGB48.

#include <FreeImage.h>

#include <QtCore/QDir>

#include <cstdlib>

#include "engine/core/alloc.h"
#include "fuzz/harness.h"
#include "model/exposure.h"
#include "model/image_io.h"
#include "model/raw_exif.h"
#include "model/rgb48_conversion.h"

namespace Fuzz {

int ImageFile(const std::uint8_t *data, std::size_t size) {
  // The name carries no extension, so it gives no hint of the format.
  const QString path = Scratch() + QStringLiteral("image");
  if (!WriteFile(path, data, size)) return 0;
  // The EXIF reader of RAW files, on whatever the file holds.
  (void)ReadExifWithExiv2(path);
  const int format = freeImageGetFileType(path, 0);
  if (format < 0) return 0;
  QString refusal;
  FIBITMAP *bitmap = freeImageLoad(format, path, 0, &refusal);
  if (!bitmap) return 0;
  // The returned bitmap replaces the old pointer, and from here on it is the one read and finally
  // unloaded.
  bitmap = applyExifOrientation(bitmap, true);
  CExposure exposure;
  exposure.ReadMetadata(bitmap);
  const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
  size_t bytes = 0;
  // Six bytes a pixel are three 16-bit channels, and 2^28 bytes are 256 MiB: 8000 x 5000 needs
  // 240,000,000 bytes and is converted, 8000 x 6000 needs 288,000,000 and is not. A picture over
  // the limit skips only the conversion; the unload and the metadata by file still follow.
  if (MP_PixelBytes(width, height, 6, &bytes) && bytes <= (size_t(1) << 28)) {
    auto *pixels = static_cast<unsigned short *>(std::malloc(bytes));
    if (pixels) ConvertBitmapToRGB48(bitmap, pixels, false);
    std::free(pixels);
  }
  FreeImage_Unload(bitmap);
  // The metadata as the exposure panel asks for it: by file.
  CExposure byFile;
  byFile.FilePath = path;
  byFile.LoadExif();
  return 0;
}

void ImageFileSeeds(const QString &folder) {
  struct Seed {
    const char *name;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    int bpp;
    int flags;
  };
  // The last value goes to FreeImage_Save as its flags; for the JPEG, 90 is the quality.
  const Seed seeds[] = {
      {"rgb8.png", FIF_PNG, FIT_BITMAP, 24, 0},       {"rgb16.png", FIF_PNG, FIT_RGB16, 48, 0},
      {"rgb8.jpg", FIF_JPEG, FIT_BITMAP, 24, 90},     {"rgb8.tif", FIF_TIFF, FIT_BITMAP, 24, TIFF_NONE},
      {"rgb16.tif", FIF_TIFF, FIT_RGB16, 48, 0},      {"rgbf.tif", FIF_TIFF, FIT_RGBF, 96, 0},
      {"rgb8.bmp", FIF_BMP, FIT_BITMAP, 24, 0},       {"rgb8.ppm", FIF_PPMRAW, FIT_BITMAP, 24, 0},
      {"rgbf.pfm", FIF_PFM, FIT_RGBF, 96, 0},         {"rgbf.hdr", FIF_HDR, FIT_RGBF, 96, 0},
      {"rgbf.exr", FIF_EXR, FIT_RGBF, 96, 0},         {"rgb8.tga", FIF_TARGA, FIT_BITMAP, 24, 0},
      {"grey8.pgm", FIF_PGMRAW, FIT_BITMAP, 8, 0},
  };
  for (const Seed &s : seeds) {
    FIBITMAP *bitmap = FreeImage_AllocateT(s.type, 12, 9, s.bpp);
    if (!bitmap) continue;
    if (s.bpp == 8) {
      RGBQUAD *palette = FreeImage_GetPalette(bitmap);
      // Index i becomes grey level i, so the 8-bit pixel values are the brightness itself.
      for (int i = 0; i < 256; ++i) palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = static_cast<BYTE>(i);
    }
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    BYTE *bits = FreeImage_GetBits(bitmap);
    // Here x counts bytes, not pixels, and the cast wraps: x = 35, y = 8 gives 483, stored as 227.
    // Rows start a pitch apart because they may end in padding, which GetLine leaves out.
    for (unsigned y = 0; y < 9; ++y)
      for (unsigned x = 0; x < FreeImage_GetLine(bitmap); ++x) bits[y * pitch + x] = static_cast<BYTE>(x * 9 + y * 21);
    if (s.type == FIT_RGBF) {
      // Float pictures get their bytes replaced, since the pattern above would read as arbitrary
      // floats. Here x counts channels, and the values run from 0 to 0.43 (x = 35, y = 8).
      for (unsigned y = 0; y < 9; ++y) {
        auto *row = reinterpret_cast<float *>(bits + y * pitch);
        for (unsigned x = 0; x < 12 * 3; ++x) row[x] = 0.01f * static_cast<float>(x + y);
      }
    }
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(s.name)));
    // The result is not checked: a failed save ends no loop, and the bitmap is freed either way.
    FreeImage_Save(s.format, bitmap, path.constData(), s.flags);
    FreeImage_Unload(bitmap);
  }
}

}  // namespace Fuzz
