#pragma once
// Writes a picture of ARGB32 words as a 24-bit PNG for a look (the words'
// top byte is left out: several renderers leave it without meaning).

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QString>
#include <cstddef>
#include <cstdint>

namespace LookPng {

inline bool Save(const uint32_t *words, int width, int height, const QString &path) {
  FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
  if (bitmap == nullptr) return false;
  for (int r = 0; r < height; ++r) {
    BYTE *out = FreeImage_GetScanLine(bitmap, height - 1 - r);  // FreeImage rows run bottom-up
    for (int k = 0; k < width; ++k) {
      const uint32_t word = words[static_cast<size_t>(r) * width + k];
      out[k * 3 + FI_RGBA_RED] = static_cast<BYTE>(word >> 16);
      out[k * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(word >> 8);
      out[k * 3 + FI_RGBA_BLUE] = static_cast<BYTE>(word);
    }
  }
  const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0) != 0;
  FreeImage_Unload(bitmap);
  return saved;
}

}  // namespace LookPng
