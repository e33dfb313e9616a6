#pragma once
// The texture generator: one picture for every row of the system texture
// table, drawn procedurally from a seed taken from the row's file name, and
// written as the "<base>.tif" the texture library reads in place of the raw
// "<base>.dat": at the slot's size, 8-bit RGB for the slots the library
// keeps at 3 bytes a pixel and 16-bit RGB for the others, so a loaded slot
// holds exactly the generated values. The files are LZW-compressed and
// written through a temporary file, so a folder never holds half a file.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "tools/textures/texture_canvas.h"

struct STextureRow;

namespace TexGen {

// Largest side a row may ask for.
constexpr int kMaxTextureSide = 4096;

// The stored sample of a canvas value (held to 0..1): 0..255 at 8 bits,
// 0..65535 at 16, rounded to the nearest.
inline unsigned ToSample(float v, bool eightBit) {
  const float top = eightBit ? 255.0f : 65535.0f;
  return unsigned(Clamp01(v) * top + 0.5f);
}

// "2d_paper01.tif" for "2d_paper01.dat".
QString GeneratedFileName(const STextureRow &row);

// Whether the row is stored at 8 bits a channel (the slots the library
// turns into 3 bytes a pixel).
bool StoredAt8Bit(const STextureRow &row);

// Draws the row's picture onto a canvas of the row's size. False, with the
// reason, for a row no family draws or a size outside 1..kMaxTextureSide.
bool RenderTexture(const STextureRow &row, Canvas *canvas, QString *error);

// The TIFF file of a canvas (8 or 16 bits a channel). False, with the
// reason, when FreeImage cannot encode it.
bool EncodeTexture(const Canvas &canvas, bool eightBit, QByteArray *bytes, QString *error);

// Draws, encodes and writes the row's file into `folder` (which must
// exist). False, with the reason, when any step fails; an existing file is
// then left as it was.
bool GenerateTexture(const STextureRow &row, const QString &folder, QString *error);

}  // namespace TexGen
