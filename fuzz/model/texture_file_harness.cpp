// A texture file left in the user's texture folder, as the texture library
// loads it into its slot: a raw file of any length or an image of any size
// and content standing in for it, over a good raw file of the program's
// folder that it hides.
//
// Input: byte 0 the file kind (raw ".dat", ".tif" or ".jpg"), byte 1 the row
// (a few slots of every storage kind: kept at 6 bytes a pixel or stored at
// 3, square and not), the rest the file.

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <iterator>

#include "engine/core/slots.h"
#include "fuzz/harness.h"
#include "model/image_io.h"
#include "model/texture_library.h"

namespace Fuzz {

namespace {

// Small rows only, so that a run stays fast: grain (64 x 64, RGB48), tone
// (128 x 128), harmonic (50 x 50), bokeh shape (64 x 64), vignette
// (320 x 320, stored at 3 bytes a pixel), puzzle 3 (512 x 512, 3 bytes).
const char *const kRows[] = {"gr_grain01.dat", "an_tone01.dat", "2d_harmonic01.dat",
                             "an_Bokeh01.dat", "an_vignette01.dat", "2d_puzzle3.dat"};
const char *const kKinds[] = {".dat", ".tif", ".jpg"};

const STextureRow *row(const char *name) {
  for (const STextureRow &r : SystemTextureTable())
    if (r.fileName == QLatin1String(name)) return &r;
  return nullptr;
}

QStringList folders() {
  return TextureFolders(Scratch() + QStringLiteral("texture-file/data/"),
                        Scratch() + QStringLiteral("texture-file/program"));
}

// The input's first two bytes for a row and a file kind.
QByteArray head(int rowIndex, int kind) {
  return QByteArray(1, static_cast<char>(kind)) + QByteArray(1, static_cast<char>(rowIndex));
}

// An RGB picture of width x height (16 or 8 bits a channel) as a file of the
// format, read back; empty when it cannot be written.
QByteArray picture(FREE_IMAGE_FORMAT format, int width, int height, bool sixteen) {
  FIBITMAP *bitmap = FreeImage_AllocateT(sixteen ? FIT_RGB16 : FIT_BITMAP, width, height, sixteen ? 48 : 24);
  if (bitmap == nullptr) return QByteArray();
  for (int y = 0; y < height; ++y) {
    BYTE *line = FreeImage_GetScanLine(bitmap, y);
    for (int x = 0; x < width; ++x) {
      if (sixteen) {
        auto *px = reinterpret_cast<FIRGB16 *>(line) + x;
        px->red = static_cast<WORD>(x * 4000);
        px->green = static_cast<WORD>(y * 5000);
        px->blue = 30000;
      } else {
        line[x * 3 + FI_RGBA_RED] = static_cast<BYTE>(x * 20);
        line[x * 3 + FI_RGBA_GREEN] = static_cast<BYTE>(y * 25);
        line[x * 3 + FI_RGBA_BLUE] = 120;
      }
    }
  }
  const QString path = Scratch() + QStringLiteral("texture-file-seed");
  const bool saved = freeImageSave(format, bitmap, path, format == FIF_JPEG ? 90 : 0);
  FreeImage_Unload(bitmap);
  QFile file(path);
  if (!saved || !file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace

int TextureFile(const std::uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  const STextureRow *chosen = row(kRows[data[1] % std::size(kRows)]);
  if (chosen == nullptr) return 0;
  const QStringList searched = folders();
  for (const QString &folder : searched) QDir(folder).removeRecursively();
  for (const QString &folder : searched) QDir().mkpath(folder);
  // The program's own file of the right size, hidden by the user's.
  const qsizetype bytes = static_cast<qsizetype>(chosen->width) * chosen->height * 6;
  if (!WriteFile(searched[2] + chosen->fileName, QByteArray(bytes, '\x40'))) return 0;
  QString name = chosen->fileName;
  name.chop(4);
  if (!WriteFile(searched[1] + name + QLatin1String(kKinds[data[0] % std::size(kKinds)]), data + 2, size - 2))
    return 0;
  MP_UI_SetTextureNeeded(chosen->slot, 1);
  LoadTextureFile(searched, chosen->fileName, chosen->slot, chosen->width, chosen->height, 6, chosen->tag,
                  chosen->convertTo24Bit);
  MP_UI_ReleaseTexture(chosen->slot);
  MP_UI_SetTextureNeeded(chosen->slot, 0);
  return 0;
}

void TextureFileSeeds(const QString &folder) {
  const auto write = [&folder](const char *name, const QByteArray &bytes) {
    WriteFile(QDir(folder).filePath(QLatin1String(name)), bytes);
  };
  // Raw files: the slot's size, truncated, one byte short of a pixel, longer
  // than the slot, empty.
  write("grain_exact.bin", head(0, 0) + QByteArray(64 * 64 * 6, '\x11'));
  write("grain_truncated.bin", head(0, 0) + QByteArray(64 * 20 * 6 + 3, '\x22'));
  write("vignette_truncated.bin", head(4, 0) + QByteArray(1000, '\x33'));
  write("tone_too_long.bin", head(1, 0) + QByteArray(128 * 128 * 6 + 4096, '\x44'));
  write("harmonic_empty.bin", head(2, 0));
  // Images of another size, stretched to the slot, and cut off halfway.
  const QByteArray tiff = picture(FIF_TIFF, 12, 9, true);
  const QByteArray jpeg = picture(FIF_JPEG, 30, 20, false);
  write("bokeh_small.tif.bin", head(3, 1) + tiff);
  write("puzzle_small.tif.bin", head(5, 1) + tiff);
  write("grain_cut.tif.bin", head(0, 1) + tiff.left(tiff.size() / 2));
  write("vignette_wide.jpg.bin", head(4, 2) + jpeg);
  write("tone_cut.jpg.bin", head(1, 2) + jpeg.left(jpeg.size() / 2));
}

}  // namespace Fuzz
