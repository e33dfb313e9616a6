#pragma once
// Small pictures made here for the asset and texture tests: 16-bit RGB TIFF
// files with given pixels, and a PNG whose header alone claims a size.

#include <FreeImage.h>
#include <zlib.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <cstdint>
#include <functional>

#include "model/image_io.h"

namespace AssetPictureTest {

using PixelFunction = std::function<void(int x, int y, std::uint16_t rgb[3])>;

// A 16-bit RGB TIFF whose pixel (x, y) (top row first) the function gives.
inline bool WriteRgbTiff16(const QString &path, int width, int height, const PixelFunction &pixel) {
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
  if (bitmap == nullptr) return false;
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, height - 1 - y));
    for (int x = 0; x < width; ++x) {
      std::uint16_t rgb[3] = {0, 0, 0};
      pixel(x, y, rgb);
      line[x].red = rgb[0];
      line[x].green = rgb[1];
      line[x].blue = rgb[2];
    }
  }
  const bool ok = freeImageSave(FIF_TIFF, bitmap, path, TIFF_NONE);
  FreeImage_Unload(bitmap);
  return ok;
}

inline bool WriteFlatTiff16(const QString &path, int width, int height, std::uint16_t r, std::uint16_t g,
                            std::uint16_t b) {
  return WriteRgbTiff16(path, width, height, [&](int, int, std::uint16_t rgb[3]) {
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
  });
}

// One PNG chunk: length, type and data, CRC.
inline void AppendPngChunk(QByteArray *bytes, const char *type, const QByteArray &data) {
  char field[4];
  qToBigEndian<quint32>(static_cast<quint32>(data.size()), field);
  bytes->append(field, 4);
  const QByteArray body = QByteArray(type, 4) + data;
  bytes->append(body);
  qToBigEndian<quint32>(
      static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), static_cast<uInt>(body.size()))),
      field);
  bytes->append(field, 4);
}

// A well-formed PNG whose IHDR claims width x height 8-bit RGB but whose
// data holds only a few compressed rows: a decoder that trusted the header
// would allocate the whole picture.
inline bool WriteClaimingPng(const QString &path, quint32 width, quint32 height) {
  QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr(8, '\0');
  qToBigEndian<quint32>(width, ihdr.data());
  qToBigEndian<quint32>(height, ihdr.data() + 4);
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  AppendPngChunk(&bytes, "IHDR", ihdr);
  const QByteArray raw(4096, '\0');
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
  compress(reinterpret_cast<Bytef *>(packed.data()), &packedSize, reinterpret_cast<const Bytef *>(raw.constData()),
           static_cast<uLong>(raw.size()));
  packed.resize(static_cast<qsizetype>(packedSize));
  AppendPngChunk(&bytes, "IDAT", packed);
  AppendPngChunk(&bytes, "IEND", QByteArray());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace AssetPictureTest
