// The look at a TIFF file's tile size before FreeImage reads it: a tiled
// picture with tiles of its own size loads with its pixels, in either byte
// order; tiles larger than the picture are refused with their sizes
// (FreeImage's reader allocated a 32768 x 32768 tile for a 16 x 12 picture:
// 3 GB before it noticed the missing data).

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "model/image_io.h"
#include "model/tiff_header_check.h"

namespace {

void append(QByteArray &b, quint64 v, int size, bool little) {
  for (int i = 0; i < size; ++i) b.append(static_cast<char>(v >> (8 * (little ? i : size - 1 - i))));
}

int sample(int x, int y) { return 7 * x + 11 * y; }

// A grey picture of 16 x 12 pixels in one tile of `tile` x `tile`, its
// pixels (rows from the top) padded with zeros to the tile; the tile's
// bytes are only written when the tile is the picture's own size.
QByteArray tiledTiff(bool little, quint32 tileWidth, quint32 tileLength) {
  QByteArray b(little ? "II" : "MM");
  append(b, 42, 2, little);
  append(b, 8, 4, little);
  const struct {
    unsigned tag, type;
    quint32 value;
  } entries[] = {{256, 3, 16}, {257, 3, 12}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1}, {277, 3, 1},
                 {322, 4, tileWidth}, {323, 4, tileLength}, {324, 4, 8 + 2 + 10 * 12 + 4}, {325, 4, 256}};
  append(b, 10, 2, little);
  for (const auto &e : entries) {
    append(b, e.tag, 2, little);
    append(b, e.type, 2, little);
    append(b, 1, 4, little);
    if (e.type == 3) {
      append(b, e.value, 2, little);
      append(b, 0, 2, little);
    } else {
      append(b, e.value, 4, little);
    }
  }
  append(b, 0, 4, little);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) append(b, x < 16 && y < 12 ? static_cast<quint64>(sample(x, y)) : 0, 1, little);
  return b;
}

}  // namespace

TEST(TiffHeaderCheck, TilesOfThePicturesSizeLoadWithTheirPixels) {
  QTemporaryDir dir;
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "II" : "MM");
    const QByteArray bytes = tiledTiff(little, 16, 16);
    EXPECT_EQ(TiffTileDamage(bytes), QString());
    const QString path = dir.filePath(QStringLiteral("tiled.tif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(TiffFileTileDamage(path), QString());
    QString refusal;
    FIBITMAP *bitmap = freeImageLoad(FIF_TIFF, path, 0, &refusal);
    ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
    ASSERT_EQ(FreeImage_GetWidth(bitmap), 16u);
    ASSERT_EQ(FreeImage_GetHeight(bitmap), 12u);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) {
        BYTE value = 0;
        ASSERT_TRUE(FreeImage_GetPixelIndex(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(11 - y), &value));
        EXPECT_EQ(value, sample(x, y)) << x << "," << y;
      }
    FreeImage_Unload(bitmap);
  }
}

TEST(TiffHeaderCheck, TilesLargerThanThePictureAreRefused) {
  const struct {
    quint32 width, length;
    const char *damage;
  } cases[] = {
      {1024, 1024, ""},  // a small picture may keep a writer's usual tile size
      {1040, 16, "die Kacheln (1040 x 16 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {16, 2048, "die Kacheln (16 x 2048 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {32768, 32768, "die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
  };
  for (const bool little : {true, false})
    for (const auto &c : cases) {
      SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.length) + (little ? " II" : " MM"));
      EXPECT_EQ(TiffTileDamage(tiledTiff(little, c.width, c.length)), QString::fromUtf8(c.damage));
    }
}

// The fuzz regression: refused at once, header only and whole.
TEST(TiffHeaderCheck, TheRegressionIsRefusedByItsTiles) {
  const QString path = QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file/tiff_rgb_tiles_32768x32768_on_16x12");
  for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
    QString refusal;
    EXPECT_EQ(freeImageLoad(FIF_TIFF, path, flags, &refusal), nullptr);
    EXPECT_EQ(refusal, QStringLiteral("tiff_rgb_tiles_32768x32768_on_16x12: TIFF-Dateikopf ist beschädigt (die Kacheln "
                                      "(32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel))"));
  }
}
