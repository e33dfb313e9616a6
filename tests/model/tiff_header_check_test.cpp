// The look at a TIFF file's tile size before FreeImage reads it: a tiled
// picture with tiles of its own size loads with its pixels, in either byte
// order, classic or BigTIFF, whatever the type of its sides; tiles larger
// than the picture are refused with their sizes, read as libtiff reads them
// (FreeImage's reader allocated a 32768 x 32768 tile for a 16 x 12 picture:
// 3 GB before it noticed the missing data); a directory libtiff cannot read
// is refused with libtiff's words.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>
#include <tiffio.h>

#include <limits>
#include <vector>

#include "model/exr_header_check.h"
#include "model/image_io.h"
#include "model/tiff_header_check.h"

namespace {

void append(QByteArray &b, quint64 v, int size, bool little) {
  for (int i = 0; i < size; ++i) b.append(static_cast<char>(v >> (8 * (little ? i : size - 1 - i))));
}

int sample(int x, int y) { return 7 * x + 11 * y; }

constexpr unsigned kShort = 3, kLong = 4, kSShort = 8, kSLong = 9, kLong8 = 16;

// One directory entry with a single value.
struct Entry {
  unsigned tag, type;
  quint64 value;
};

int typeBytes(unsigned type) { return type == kShort || type == kSShort ? 2 : type == kLong8 ? 8 : 4; }

// A classic grey picture of 16 x 12 pixels in one tile whose sides the
// entries `tile` state (in their order, as often as given), its pixels
// (rows from the top) padded with zeros to a tile of 16 x 16; a value of
// eight bytes stands after the directory.
QByteArray tiledTiff(bool little, const std::vector<Entry> &tile) {
  std::vector<Entry> entries = {{256, kShort, 16}, {257, kShort, 12}, {258, kShort, 8}, {259, kShort, 1},
                                {262, kShort, 1},  {277, kShort, 1}};
  entries.insert(entries.end(), tile.begin(), tile.end());
  const int count = static_cast<int>(entries.size()) + 2;
  int large = 0;
  for (const Entry &e : entries) large += typeBytes(e.type) > 4 ? 8 : 0;
  const quint64 pixels = 8 + 2 + 12 * count + 4 + large;
  entries.push_back({324, kLong, pixels});
  entries.push_back({325, kLong, 256});
  QByteArray b(little ? "II" : "MM");
  append(b, 42, 2, little);
  append(b, 8, 4, little);
  append(b, static_cast<quint64>(count), 2, little);
  QByteArray outside;
  for (const Entry &e : entries) {
    append(b, e.tag, 2, little);
    append(b, e.type, 2, little);
    append(b, 1, 4, little);
    const int bytes = typeBytes(e.type);
    if (bytes > 4) {
      append(b, 8 + 2 + 12 * static_cast<quint64>(count) + 4 + static_cast<quint64>(outside.size()), 4, little);
      append(outside, e.value, 8, little);
    } else {
      append(b, e.value, bytes, little);
      append(b, 0, 4 - bytes, little);
    }
  }
  append(b, 0, 4, little);
  b.append(outside);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) append(b, y < 12 ? static_cast<quint64>(sample(x, y)) : 0, 1, little);
  return b;
}

QByteArray tiledTiff(bool little, quint32 tileWidth, quint32 tileLength) {
  return tiledTiff(little, {{322, kLong, tileWidth}, {323, kLong, tileLength}});
}

QString write(const QTemporaryDir &dir, const QByteArray &bytes) {
  const QString path = dir.filePath(QStringLiteral("tiled.tif"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

// The file loads through the program's load with the 16 x 12 picture's
// pixels.
void expectPixels(const QString &path) {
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

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

TEST(TiffHeaderCheck, TilesOfThePicturesSizeLoadWithTheirPixels) {
  QTemporaryDir dir;
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "II" : "MM");
    const QByteArray bytes = tiledTiff(little, 16, 16);
    EXPECT_EQ(TiffTileDamage(bytes), QString());
    const QString path = write(dir, bytes);
    EXPECT_EQ(TiffFileTileDamage(path), QString());
    expectPixels(path);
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

// libtiff accepts a side of any integer type and keeps the first of a tag
// given twice; the check reads the sides as libtiff does, so what passes it
// is what FreeImage's reader allocates (SSHORT and SLONG sides of 32767 and
// 32768 passed it and cost 1.0 to 8.2 GB; a LONG8 side in a classic file
// made it read past the entry).
TEST(TiffHeaderCheck, TileSidesAreReadAsLibtiffReadsThem) {
  const struct {
    const char *name;
    std::vector<Entry> tile;
    const char *damage;  // empty: loads with its pixels
  } cases[] = {
      {"SHORT", {{322, kShort, 16}, {323, kShort, 16}}, ""},
      {"SSHORT", {{322, kSShort, 16}, {323, kSShort, 16}}, ""},
      {"SLONG", {{322, kSLong, 16}, {323, kSLong, 16}}, ""},
      {"LONG8", {{322, kLong8, 16}, {323, kLong8, 16}}, ""},
      {"SSHORT 32767", {{322, kSShort, 32767}, {323, kSShort, 32767}},
       "die Kacheln (32767 x 32767 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {"SLONG 32768", {{322, kSLong, 32768}, {323, kSLong, 32768}},
       "die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {"LONG8 32768", {{322, kLong8, 32768}, {323, kLong8, 32768}},
       "die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {"twice, 32768 first", {{322, kLong, 32768}, {323, kLong, 32768}, {322, kLong, 16}, {323, kLong, 16}},
       "die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel)"},
      {"twice, 16 first", {{322, kLong, 16}, {323, kLong, 16}, {322, kLong, 32768}, {323, kLong, 32768}}, ""},
  };
  QTemporaryDir dir;
  for (const bool little : {true, false})
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (little ? " II" : " MM"));
      const QByteArray bytes = tiledTiff(little, c.tile);
      const QString damage = QString::fromUtf8(c.damage);
      EXPECT_EQ(TiffTileDamage(bytes), damage);
      const QString path = write(dir, bytes);
      if (damage.isEmpty()) {
        expectPixels(path);
      } else {
        QString refusal;
        EXPECT_EQ(freeImageLoad(FIF_TIFF, path, 0, &refusal), nullptr);
        EXPECT_EQ(refusal, QStringLiteral("tiled.tif: TIFF-Dateikopf ist beschädigt (") + damage + QStringLiteral(")"));
      }
    }
}

// A BigTIFF as libtiff writes it passes and loads with its pixels.
TEST(TiffHeaderCheck, ASoundBigTiffLoadsWithItsPixels) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.tif"));
  TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w8");
  ASSERT_NE(tiff, nullptr);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 16u);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 12u);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16u);
  TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16u);
  unsigned char tileBytes[16 * 16] = {};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) tileBytes[y * 16 + x] = static_cast<unsigned char>(sample(x, y));
  ASSERT_EQ(TIFFWriteEncodedTile(tiff, 0, tileBytes, sizeof tileBytes), static_cast<tmsize_t>(sizeof tileBytes));
  TIFFClose(tiff);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_EQ(bytes.mid(2, 2), QByteArray("\x2B\x00", 2));
  EXPECT_EQ(TiffTileDamage(bytes), QString());
  expectPixels(path);
}

// Sides beyond 2^62 have no power of two above them in 64 bits: the bound
// is the largest side then (doubling on overflowed and looped for ever).
TEST(TiffHeaderCheck, TheTileBoundOfAnySideIsFound) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  const struct {
    qint64 side, bound;
  } cases[] = {{0, 1024},
               {1, 1024},
               {1025, 2048},
               {qint64(1) << 40, qint64(1) << 40},
               {(qint64(1) << 62) - 1, qint64(1) << 62},
               {qint64(1) << 62, qint64(1) << 62},
               {(qint64(1) << 62) + 1, kMax},
               {kMax, kMax}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.side);
    EXPECT_EQ(LargestTileSide(c.side), c.bound);
  }
}

// The fuzz findings, each refused at once with its cause, header only and
// whole, without the memory their tiles claim: BigTIFF sides beyond 2^62
// (the bound looped for ever; libtiff refuses them as ImageWidth and
// ImageLength are 32-bit), tile sides of SSHORT, SLONG or LONG8 type or
// given twice (1.0 to 8.2 GB), thousands of entries naming the same bytes
// (in the first directory or in a camera's maker note, also in the layouts
// only exiv2 reads: 250 entries naming the same 4 MiB took 2.2 GB).
TEST(TiffHeaderCheck, TheFuzzFindingsAreRefusedWithTheirCause) {
  const QString tiles = QStringLiteral("die Kacheln (32768 x 32768 Pixel) sind größer als das Bild (16 x 12 Pixel)");
  const struct {
    const char *name;
    QString damage;
  } cases[] = {
      {"bigtiff_length_2pow62p1", QStringLiteral("Ungültiger Wert für \"ImageLength\"")},
      {"bigtiff_length_2pow63m1", QStringLiteral("Ungültiger Wert für \"ImageLength\"")},
      {"bigtiff_width_2pow62_192_bytes", QStringLiteral("Ungültiger Wert für \"ImageWidth\"")},
      {"bigtiff_width_2pow63m1", QStringLiteral("Ungültiger Wert für \"ImageWidth\"")},
      {"tiff_gray_tiles_sshort_32767_on_16x12",
       QStringLiteral("die Kacheln (32767 x 32767 Pixel) sind größer als das Bild (16 x 12 Pixel)")},
      {"tiff_rgb_tile_tags_twice_32768_then_16", tiles},
      {"tiff_rgb_tiles_32768x32768_on_16x12", tiles},
      {"tiff_rgb_tiles_slong_32768_on_16x12", tiles},
      {"tiff_rgba16_tiles_slong_32768_on_16x12", tiles},
      {"tiff_tiles_of_type_16_in_a_classic_file", tiles},
      {"tiff_shared_tags_4000_x_64KiB_113KB",
       QStringLiteral("die Werte seiner 4009 Einträge belegen zusammen 250 MB, die Datei ist nur 111 KB groß: die Einträge "
                      "verweisen vielfach auf dieselben Bytes")},
      {"tiff_maker_note_shared_tags_4000_x_256KiB_303KB",
       QStringLiteral("die Werte seiner 4012 Einträge belegen zusammen 1000 MB, die Datei ist nur 303 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      // Maker notes in layouts only exiv2 reads (or reads elsewhere): 250
      // entries naming the same 16 KiB.
      {"tiff_maker_note_olympus_type2_250_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 264 Einträge belegen zusammen 4018 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      {"tiff_maker_note_nikon_moved_ifd_250_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 264 Einträge belegen zusammen 4019 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      {"tiff_maker_note_sony_unsigned_250_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 264 Einträge belegen zusammen 4018 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      {"tiff_maker_note_samsung_unsigned_250_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 264 Einträge belegen zusammen 4018 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      // A DNG's private data (0xC634) in the first directory, which exiv2
      // reads as the camera make's maker note (here a Sony one).
      {"tiff_dng_private_data_sony_note_250_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 260 Einträge belegen zusammen 4018 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
      // Tags of a type libtiff does not know (0x99), which exiv2 reads as
      // bytes: 3.9 MB for a file of 19 KB.
      {"tiff_unknown_type_tags_240_x_16KiB_19KB",
       QStringLiteral("die Werte seiner 248 Einträge belegen zusammen 3840 KB, die Datei ist nur 19 KB groß: die "
                      "Einträge verweisen vielfach auf dieselben Bytes")},
  };
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  EXPECT_EQ(findings.entryList({QStringLiteral("*tiff_*")}, QDir::Files).size(), std::size(cases) + 1)
      << "every TIFF regression but the one claiming 100000 x 100000 pixels is in the table";
  const long before = peakResidentKb();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    const QString path = findings.filePath(name);
    ASSERT_EQ(freeImageGetFileType(path, 0), FIF_TIFF);
    for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
      QString refusal;
      EXPECT_EQ(freeImageLoad(FIF_TIFF, path, flags, &refusal), nullptr);
      EXPECT_EQ(refusal, name + QStringLiteral(": TIFF-Dateikopf ist beschädigt (") + c.damage + QStringLiteral(")"));
    }
  }
  EXPECT_LT(peakResidentKb() - before, 100 * 1024);
}
