// The walk over an OpenEXR header before FreeImage reads the file: sound
// files pass and load (scan lines and tiles, packed and not), every cut of
// a header or of a block and every field that does not add up is refused
// with its cause (OpenEXR's reader looped forever on a cut header, asked
// for gigabytes on a channel list longer than its entries and loaded a file
// cut in its last line with wrong pixels), a sound picture beyond the
// memory at hand is called too large, also under an address-space limit,
// and a file whose pixels OpenEXR cannot read is refused with OpenEXR's own
// words.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "model/exr_header_check.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/series_loading.h"
#include "tests/model/model_test_support.h"

namespace {

using ModelTest::ModelFixture;

SExrHeaderWalk walk(const QByteArray &bytes) {
  return WalkExrHeader(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

void put32(QByteArray &bytes, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Where an attribute's value starts (after its name, type and size).
qsizetype valueOf(const QByteArray &bytes, const char *name, const char *type) {
  const QByteArray key = QByteArray(name) + '\0' + QByteArray(type) + '\0';
  const qsizetype at = bytes.indexOf(key);
  return at < 0 ? -1 : at + key.size() + 4;
}

// An offset-table entry.
qint64 offsetAt(const QByteArray &bytes, qint64 at) {
  qint64 offset = 0;
  for (int i = 7; i >= 0; --i) offset = offset << 8 | static_cast<unsigned char>(bytes[at + i]);
  return offset;
}

void put8(QByteArray &bytes, quint8 v) { bytes.append(static_cast<char>(v)); }
void append32(QByteArray &bytes, quint32 v) {
  for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>(v >> (8 * i)));
}
void append64(QByteArray &bytes, quint64 v) {
  append32(bytes, static_cast<quint32>(v));
  append32(bytes, static_cast<quint32>(v >> 32));
}
void appendFloat(QByteArray &bytes, float v) {
  quint32 bits = 0;
  std::memcpy(&bits, &v, 4);
  append32(bytes, bits);
}
void attribute(QByteArray &bytes, const char *name, const char *type, const QByteArray &value) {
  bytes.append(name).append('\0').append(type).append('\0');
  append32(bytes, static_cast<quint32>(value.size()));
  bytes.append(value);
}

// The value every hand-made picture holds in channel c (0 B, 1 G, 2 R).
float sample(int x, int y, int c) { return 0.25f * static_cast<float>((x * 3 + y * 5 + c * 7) % 17); }

// OpenEXR's ZIP packing: bytes split into even and odd ones, each byte
// stored as its difference to the one before, then zlib.
QByteArray zipPacked(const QByteArray &raw) {
  const qsizetype n = raw.size();
  QByteArray t(n, '\0');
  qsizetype a = 0, b = (n + 1) / 2;
  for (qsizetype i = 0; i < n; ++i) t[i % 2 == 0 ? a++ : b++] = raw[i];
  int previous = static_cast<unsigned char>(t[0]);
  for (qsizetype i = 1; i < n; ++i) {
    const int value = static_cast<unsigned char>(t[i]);
    t[i] = static_cast<char>(value - previous + 128 + 256);
    previous = value;
  }
  uLongf size = compressBound(static_cast<uLong>(n));
  QByteArray packed(static_cast<qsizetype>(size), '\0');
  compress(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(t.constData()),
           static_cast<uLong>(n));
  packed.resize(static_cast<qsizetype>(size));
  return packed.size() < n ? packed : raw;
}

// A picture of three float channels, built byte by byte as OpenEXR writes
// it: scan lines (one line a block, or 16 packed) or tiles of one level.
struct HandMade {
  int width = 16;
  int height = 12;
  int tile = 0;  // tile side; 0: scan lines
  bool zip = false;
  bool zeros = false;  // every sample 0 (each packed block the same)
};

QByteArray handMade(const HandMade &m) {
  QByteArray chlist;
  for (const char *name : {"B", "G", "R"}) {
    chlist.append(name).append('\0');
    append32(chlist, 2);  // FLOAT
    append32(chlist, 0);  // linear, reserved
    append32(chlist, 1);
    append32(chlist, 1);
  }
  chlist.append('\0');
  QByteArray window;
  for (const int v : {0, 0, m.width - 1, m.height - 1}) append32(window, static_cast<quint32>(v));
  QByteArray one, centre, tiles;
  appendFloat(one, 1.0f);
  appendFloat(centre, 0.0f);
  appendFloat(centre, 0.0f);
  append32(tiles, static_cast<quint32>(m.tile));
  append32(tiles, static_cast<quint32>(m.tile));
  put8(tiles, 0);  // one level
  QByteArray bytes;
  append32(bytes, 20000630);
  append32(bytes, m.tile > 0 ? 0x202 : 2);
  attribute(bytes, "channels", "chlist", chlist);
  attribute(bytes, "compression", "compression", QByteArray(1, m.zip ? 3 : 0));
  attribute(bytes, "dataWindow", "box2i", window);
  attribute(bytes, "displayWindow", "box2i", window);
  attribute(bytes, "lineOrder", "lineOrder", QByteArray(1, 0));
  attribute(bytes, "pixelAspectRatio", "float", one);
  attribute(bytes, "screenWindowCenter", "v2f", centre);
  attribute(bytes, "screenWindowWidth", "float", one);
  if (m.tile > 0) attribute(bytes, "tiles", "tiledesc", tiles);
  bytes.append('\0');
  // The blocks: their pixel rectangles, then their bytes.
  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> rects;
  if (m.tile > 0) {
    for (int ty = 0; ty * m.tile < m.height; ++ty)
      for (int tx = 0; tx * m.tile < m.width; ++tx)
        rects.push_back({tx * m.tile, ty * m.tile, std::min(m.tile, m.width - tx * m.tile),
                         std::min(m.tile, m.height - ty * m.tile)});
  } else {
    const int lines = m.zip ? 16 : 1;
    for (int y = 0; y < m.height; y += lines) rects.push_back({0, y, m.width, std::min(lines, m.height - y)});
  }
  QByteArray sameBlock;  // the packed block of a full all-zero rectangle
  std::vector<QByteArray> blocks;
  for (const Rect &r : rects) {
    QByteArray block;
    if (m.tile > 0) {
      append32(block, static_cast<quint32>(r.x / m.tile));
      append32(block, static_cast<quint32>(r.y / m.tile));
      append32(block, 0);
      append32(block, 0);
    } else {
      append32(block, static_cast<quint32>(r.y));
    }
    QByteArray data;
    if (m.zeros && m.zip && !sameBlock.isEmpty() && r.w == rects[0].w && r.h == rects[0].h) {
      data = sameBlock;
    } else {
      QByteArray raw;
      raw.reserve(static_cast<qsizetype>(r.w) * r.h * 12);
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int c = 0; c < 3; ++c)
          for (int x = r.x; x < r.x + r.w; ++x) appendFloat(raw, m.zeros ? 0.0f : sample(x, y, c));
      data = m.zip ? zipPacked(raw) : raw;
      if (m.zeros && m.zip && sameBlock.isEmpty()) sameBlock = data;
    }
    append32(block, static_cast<quint32>(data.size()));
    block.append(data);
    blocks.push_back(block);
  }
  quint64 at = static_cast<quint64>(bytes.size()) + 8 * blocks.size();
  for (const QByteArray &block : blocks) {
    append64(bytes, at);
    at += static_cast<quint64>(block.size());
  }
  for (const QByteArray &block : blocks) bytes.append(block);
  return bytes;
}

class ExrHeaderCheckTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    SetLoadMemoryStatusOverride(1.0e7f, 1.0e7f);
  }
  void TearDown() override {
    SetLoadMemoryStatusOverride(-1.0f, -1.0f);
    ModelFixture::TearDown();
  }
  // A 64 x 48 float picture as FreeImage writes it with the given flags.
  QByteArray exr(int flags) {
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, 64, 48, 96);
    EXPECT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 48; ++y) {
      auto *row = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, y));
      for (unsigned x = 0; x < 64 * 3; ++x) row[x] = 0.01f * static_cast<float>((x * 7 + y * 13) % 101);
    }
    const QString path = dir.filePath(QStringLiteral("made.exr"));
    EXPECT_TRUE(FreeImage_Save(FIF_EXR, bitmap, QFile::encodeName(path).constData(), flags));
    FreeImage_Unload(bitmap);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Loads the file as OpenEXR, header only or whole; the refusal, or empty
  // when it loaded.
  QString load(const QString &path, bool headerOnly) {
    QString refusal;
    FIBITMAP *bitmap = freeImageLoad(FIF_EXR, path, headerOnly ? FIF_LOAD_NOPIXELS : 0, &refusal);
    if (bitmap) {
      FreeImage_Unload(bitmap);
      return QString();
    }
    return refusal.isEmpty() ? QStringLiteral("(refused without a reason)") : refusal;
  }
  QTemporaryDir dir{QDir::home().filePath(QStringLiteral("exr-XXXXXX"))};
};

TEST_F(ExrHeaderCheckTest, SoundFilesPassAndLoad) {
  const struct {
    const char *name;
    int flags;
  } cases[] = {{"none", EXR_NONE}, {"zip", EXR_ZIP}, {"piz", EXR_PIZ}, {"pxr24", EXR_PXR24},
               {"float", EXR_FLOAT | EXR_NONE}, {"b44", EXR_B44}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = exr(c.flags);
    const SExrHeaderWalk w = walk(bytes);
    EXPECT_TRUE(w.damage.isEmpty()) << w.damage.toStdString();
    EXPECT_GT(w.end, 100);
    EXPECT_LT(w.end, bytes.size());
    const QString path = write(QStringLiteral("sound.exr"), bytes);
    EXPECT_EQ(load(path, true), QString());
    EXPECT_EQ(load(path, false), QString());
  }
}

TEST_F(ExrHeaderCheckTest, EveryCutUpToThePixelsIsRefusedWithItsCause) {
  // Uncompressed: one offset per scan line, so the table is long.
  const QByteArray bytes = exr(EXR_NONE);
  const qint64 end = walk(bytes).end;
  ASSERT_GT(end, 48 * 8);
  for (qint64 length = 1; length <= end; ++length) {
    SCOPED_TRACE(length);
    const QByteArray cut = bytes.left(length);
    const SExrHeaderWalk w = walk(cut);
    ASSERT_FALSE(w.damage.isEmpty());
    EXPECT_LE(w.end, length);
    // FreeImage never sees the cut file: both loads are refused, naming the
    // file and the damage.
    const QString path = write(QStringLiteral("cut.exr"), cut);
    for (const bool headerOnly : {true, false}) {
      const QString refusal = load(path, headerOnly);
      ASSERT_TRUE(refusal.startsWith(QStringLiteral("cut.exr: OpenEXR-Datei ist unvollständig (")))
          << refusal.toStdString();
    }
  }
  // A cut inside the header says where the file ends; one inside the table
  // that the table does not fit.
  EXPECT_EQ(walk(bytes.left(120)).damage, QStringLiteral("der Dateikopf endet vorzeitig nach 120 Bytes"));
  EXPECT_EQ(walk(bytes.left(end - 3)).damage, QStringLiteral("die Tabelle der Zeilenblöcke passt nicht in die Datei"));
  // Cut in the pixels before the last block: the table points past the end.
  qint64 lastBlock = 0;
  for (int i = 7; i >= 0; --i) lastBlock = lastBlock << 8 | static_cast<unsigned char>(bytes[end - 8 + i]);
  ASSERT_GT(lastBlock, end);
  EXPECT_TRUE(walk(bytes.left(lastBlock)).damage.startsWith(QStringLiteral("ein Zeilenblock liegt außerhalb")));
}

TEST_F(ExrHeaderCheckTest, TheFuzzFindingsAreRefusedAtOnce) {
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  const QStringList names = findings.entryList({QStringLiteral("exr_*")}, QDir::Files);
  ASSERT_GE(names.size(), 2);
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    const QString path = findings.filePath(name);
    for (const bool headerOnly : {true, false}) {
      const QString refusal = load(path, headerOnly);
      EXPECT_TRUE(refusal.startsWith(name + QStringLiteral(": OpenEXR-Dateikopf ist beschädigt (")) ||
                  refusal.startsWith(name + QStringLiteral(": OpenEXR-Datei ist unvollständig (")))
          << refusal.toStdString();
    }
  }
}

TEST_F(ExrHeaderCheckTest, FieldsThatDoNotAddUpAreNamed) {
  const QByteArray sound = exr(EXR_ZIP);
  const qsizetype window = valueOf(sound, "dataWindow", "box2i");
  const qsizetype compression = valueOf(sound, "compression", "compression");
  const qsizetype channels = valueOf(sound, "channels", "chlist");
  const qsizetype table = walk(sound).end - 3 * 8;  // 48 lines in blocks of 16
  ASSERT_GT(window, 0);
  ASSERT_GT(compression, 0);
  ASSERT_GT(channels, 0);
  struct Case {
    const char *name;
    std::function<void(QByteArray &)> damage;
    const char *cause;
  };
  const Case cases[] = {
      {"magic", [](QByteArray &b) { b[0] = 'x'; }, "die Datei ist keine OpenEXR-Datei"},
      {"version 3", [](QByteArray &b) { b[4] = 3; }, "die OpenEXR-Version 3 wird nicht unterstützt"},
      {"unknown flag", [](QByteArray &b) { b[6] = static_cast<char>(b[6] | 0x20); },
       "die Datei setzt ein unbekanntes OpenEXR-Versionsmerkmal (0x00200000)"},
      {"tiled and multi-part", [](QByteArray &b) { b[5] = 0x12; }, "OpenEXR-Versionsmerkmale der Datei widersprechen sich"},
      // OpenEXR reads a channel list up to its terminating entry and the
      // bytes after it as the next attribute.
      {"channel list longer than its entries", [&](QByteArray &b) { put32(b, channels - 4, 100); },
       "\"channels\" ist beschädigt"},
      {"fixed-size value of another size", [&](QByteArray &b) { put32(b, compression - 4, 2); },
       "\"compression\" ist beschädigt"},
      {"negative size", [&](QByteArray &b) { put32(b, compression - 4, 0xFFFFFFFFu); }, "\"compression\" ist beschädigt"},
      {"size past the end", [&](QByteArray &b) { put32(b, compression - 4, 0x7FFFFFF0u); }, "endet vorzeitig"},
      {"long name", [](QByteArray &b) { b.replace("channels", QByteArray(40, 'c')); }, "Attributname ist zu lang"},
      {"missing window", [](QByteArray &b) { b.replace("dataWindow", "dataWindoX"); }, "\"dataWindow\" fehlt"},
      {"window of another type", [](QByteArray &b) { b.replace("dataWindow\0box2i", 16, "dataWindow\0box2f", 16); },
       "\"dataWindow\" ist beschädigt"},
      {"inverted window", [&](QByteArray &b) { put32(b, window + 12, 0xFFFFFFF0u); }, "Datenfenster ist ungültig"},
      {"unknown compression", [&](QByteArray &b) { b[compression] = 42; }, "\"compression\" ist beschädigt"},
      {"channel sampling 0", [&](QByteArray &b) { put32(b, channels + 2 + 8, 0); }, "\"channels\" ist beschädigt"},
      {"offset outside", [&](QByteArray &b) { put32(b, table + 8, 0x7FFFFFFFu); }, "außerhalb der Datei"},
      {"offset into the header", [&](QByteArray &b) { put32(b, table, 8); }, "außerhalb der Datei"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = sound;
    c.damage(bytes);
    const QString damage = walk(bytes).damage;
    EXPECT_TRUE(damage.contains(QString::fromUtf8(c.cause))) << damage.toStdString();
  }
}

TEST_F(ExrHeaderCheckTest, PixelsOpenExrCannotReadAreRefusedInItsWords) {
  QByteArray bytes = exr(EXR_ZIP);
  const qint64 pixels = walk(bytes).end;
  // Each of the 3 blocks: its first line (4 bytes), its data size (4), then
  // zlib data, which is garbled.
  for (int block = 0; block < 3; ++block) {
    const qint64 at = offsetAt(bytes, pixels - 24 + 8 * block);
    qint64 size = 0;
    for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(bytes[at + 4 + i]);
    for (qint64 i = at + 8; i < at + 8 + size; ++i) bytes[i] = static_cast<char>(0x5A ^ (i * 31));
  }
  ASSERT_TRUE(walk(bytes).damage.isEmpty());
  const QString path = write(QStringLiteral("garbled.exr"), bytes);
  EXPECT_EQ(load(path, true), QString());
  const QString refusal = load(path, false);
  EXPECT_TRUE(refusal.startsWith(QStringLiteral("garbled.exr: Datei konnte nicht gelesen werden ("))) << refusal.toStdString();
}


// The hostile files of the fuzz regressions, each refused with its cause
// before OpenEXR reads it (header only and whole).
TEST_F(ExrHeaderCheckTest, TheSharedHostileFilesAreRefusedWithTheirCause) {
  const struct {
    const char *name;
    const char *refusal;
  } cases[] = {
      {"exr_cut_in_header_120_bytes", "OpenEXR-Datei ist unvollständig (der Dateikopf endet vorzeitig nach 120 Bytes)"},
      {"exr_cut_in_channel_list_79_bytes", "OpenEXR-Datei ist unvollständig (der Dateikopf endet vorzeitig nach 79 Bytes)"},
      {"exr_channel_list_longer_than_its_entries_500_bytes",
       "OpenEXR-Dateikopf ist beschädigt (das Attribut \"channels\" ist beschädigt)"},
      {"exr_hidden_attribute_claiming_1.8GB_3002_bytes",
       "OpenEXR-Dateikopf ist beschädigt (das Attribut \"channels\" ist beschädigt)"},
      {"exr_tiles_4x50331652_2699_bytes",
       "OpenEXR-Dateikopf ist beschädigt (die Kacheln (4 x 50331652 Pixel) sind größer als das Bild (16 x 12 Pixel))"},
      {"exr_channel_list_shorter_than_stated_2458_bytes",
       "OpenEXR-Dateikopf ist beschädigt (das Attribut \"channels\" ist beschädigt)"},
      {"exr_cut_in_last_line_1951_bytes",
       "OpenEXR-Datei ist unvollständig (ein Datenblock reicht über das Dateiende hinaus)"},
  };
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    ASSERT_TRUE(findings.exists(name));
    const QString expected = name + QStringLiteral(": ") + QString::fromUtf8(c.refusal);
    EXPECT_EQ(load(findings.filePath(name), true), expected);
    EXPECT_EQ(load(findings.filePath(name), false), expected);
  }
}

// Files OpenEXR reads as they are: scan lines and tiles, packed and not,
// tiles that overhang the picture and tiles larger than it; their pixels
// arrive where they were written.
TEST_F(ExrHeaderCheckTest, SoundScanLineAndTiledFilesLoadWithTheirPixels) {
  const struct {
    const char *name;
    HandMade made;
  } cases[] = {
      {"scan lines", {16, 12, 0, false}},          {"scan lines, zip", {40, 37, 0, true}},
      {"tiles 8", {16, 12, 8, false}},             {"tiles 5, overhanging", {17, 13, 5, false}},
      {"tiles 8, zip", {33, 20, 8, true}},         {"tiles 64 on 16 x 12", {16, 12, 64, false}},
      {"tiles 64 on 16 x 12, zip", {16, 12, 64, true}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = handMade(c.made);
    const SExrHeaderWalk w = walk(bytes);
    ASSERT_TRUE(w.damage.isEmpty()) << w.damage.toStdString();
    EXPECT_EQ(w.width, c.made.width);
    EXPECT_EQ(w.height, c.made.height);
    EXPECT_GT(w.readerBytes, 0.0);
    const QString path = write(QStringLiteral("made.exr"), bytes);
    QString refusal;
    FIBITMAP *bitmap = freeImageLoad(FIF_EXR, path, 0, &refusal);
    ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
    ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
    ASSERT_EQ(static_cast<int>(FreeImage_GetWidth(bitmap)), c.made.width);
    ASSERT_EQ(static_cast<int>(FreeImage_GetHeight(bitmap)), c.made.height);
    int wrong = 0;
    for (int y = 0; y < c.made.height; ++y) {
      // FreeImage keeps the bottom line first.
      const auto *row = reinterpret_cast<const FIRGBF *>(FreeImage_GetScanLine(bitmap, c.made.height - 1 - y));
      for (int x = 0; x < c.made.width; ++x)
        if (row[x].red != sample(x, y, 2) || row[x].green != sample(x, y, 1) || row[x].blue != sample(x, y, 0)) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    FreeImage_Unload(bitmap);
  }
}

// A file cut anywhere inside its last block, for every compression
// FreeImage writes and for the hand-made scan lines and tiles: refused as
// incomplete, never loaded with the missing pixels made up.
TEST_F(ExrHeaderCheckTest, ACutInsideTheLastBlockIsIncomplete) {
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  std::vector<Case> cases = {{"none", exr(EXR_NONE)}, {"default", exr(EXR_DEFAULT)}, {"zip", exr(EXR_ZIP)},
                             {"piz", exr(EXR_PIZ)},   {"pxr24", exr(EXR_PXR24)},     {"b44", exr(EXR_B44)},
                             {"lc", exr(EXR_LC)},     {"float", exr(EXR_FLOAT)}};
  cases.push_back({"tiles", handMade({17, 13, 5, false})});
  cases.push_back({"tiles, zip", handMade({33, 20, 8, true})});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const SExrHeaderWalk whole = walk(c.bytes);
    ASSERT_TRUE(whole.damage.isEmpty()) << whole.damage.toStdString();
    // The last block starts at the largest offset of the table, which
    // ends where the walk ended.
    qint64 last = 0;
    for (qint64 at = whole.end - 8; at >= 8; at -= 8) {
      const qint64 offset = offsetAt(c.bytes, at);
      if (offset < whole.end || offset >= c.bytes.size()) break;
      last = std::max(last, offset);
    }
    ASSERT_GT(last, whole.end);
    for (qint64 length = last + 1; length < c.bytes.size(); ++length) {
      SCOPED_TRACE(length);
      const SExrHeaderWalk w = walk(c.bytes.left(length));
      ASSERT_TRUE(w.incomplete) << w.damage.toStdString();
      ASSERT_EQ(w.damage, QStringLiteral("ein Datenblock reicht über das Dateiende hinaus"));
    }
    // Through the loader too, cut by one byte.
    const QString path = write(QStringLiteral("short.exr"), c.bytes.left(c.bytes.size() - 1));
    EXPECT_TRUE(load(path, false).startsWith(QStringLiteral("short.exr: OpenEXR-Datei ist unvollständig (")));
  }
}

// Blocks and values that OpenEXR would read differently from what the file
// states: each named before OpenEXR sees it.
TEST_F(ExrHeaderCheckTest, BlocksAndValuesThatDoNotAddUpAreNamed) {
  const QByteArray scanLines = handMade({16, 12, 0, false});
  const QByteArray tiles = handMade({16, 12, 8, false});
  // The last blocks, whose data could reach past the file's end.
  const qint64 lastLine = offsetAt(scanLines, walk(scanLines).end - 8);
  const qint64 lastTile = offsetAt(tiles, walk(tiles).end - 8);
  // An extra attribute before the header's end.
  const auto withAttribute = [](QByteArray bytes, const char *type, const QByteArray &value) {
    QByteArray extra;
    attribute(extra, "extra", type, value);
    bytes.insert(8, extra);  // before the first attribute: the offsets move, so only the header is walked
    return bytes;
  };
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *cause;
  };
  QByteArray preview;
  append32(preview, 65535);
  append32(preview, 65535);
  QByteArray texts;
  append32(texts, 3);
  texts.append("abc");
  append32(texts, 0x7FFFFFF0u);
  std::vector<Case> cases = {
      {"preview claiming more pixels than it holds", withAttribute(scanLines, "preview", preview),
       "das Attribut \"extra\" ist beschädigt"},
      {"text list with a text past its end", withAttribute(scanLines, "stringvector", texts),
       "das Attribut \"extra\" ist beschädigt"},
      {"int of eight bytes", withAttribute(scanLines, "int", QByteArray(8, '\0')), "das Attribut \"extra\" ist beschädigt"},
  };
  QByteArray b = scanLines;
  put32(b, lastLine, 5);  // the last block claims line 5
  cases.push_back({"block of another line", b, "ein Datenblock passt nicht zu seinem Bild"});
  b = scanLines;
  put32(b, lastLine + 4, 16 * 12 - 4);  // uncompressed, shorter than its line
  cases.push_back({"uncompressed block shorter than its line", b, "ein Datenblock passt nicht zu seinem Bild"});
  b = scanLines;
  put32(b, lastLine + 4, 0xFFFFFFF0u);
  cases.push_back({"negative data size", b, "ein Datenblock passt nicht zu seinem Bild"});
  b = tiles;
  put32(b, lastTile, 2);  // tile x 2 of a picture two tiles wide
  cases.push_back({"tile outside its level", b, "ein Datenblock passt nicht zu seinem Bild"});
  b = tiles;
  put32(b, lastTile + 8, 1);  // level 1 of a one-level file
  cases.push_back({"tile of a level the file lacks", b, "ein Datenblock passt nicht zu seinem Bild"});
  b = tiles;
  put32(b, lastTile + 16, 0x7FFFFF00u);
  cases.push_back({"tile data past the end", b, "ein Datenblock reicht über das Dateiende hinaus"});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString damage = walk(c.bytes).damage;
    EXPECT_TRUE(damage.contains(QString::fromUtf8(c.cause))) << damage.toStdString();
  }
}

// A sound file whose picture needs more memory than there is: called too
// large with what it needs, never incomplete, never decoded. The same
// holds for a JPEG 2000 file, whose wavelet coding shrinks an even picture
// beyond any bound the file's length could set.
TEST_F(ExrHeaderCheckTest, ASoundPictureBeyondTheMemoryIsCalledTooLarge) {
  // 12000 x 12000 zeros, each 16-line block packed to the same few bytes.
  const QByteArray bytes = handMade({12000, 12000, 0, true, true});
  EXPECT_LT(bytes.size(), 2 << 20);
  const SExrHeaderWalk w = walk(bytes);
  ASSERT_TRUE(w.damage.isEmpty()) << w.damage.toStdString();
  const QString path = write(QStringLiteral("even.exr"), bytes);
  SetLoadMemoryStatusOverride(16384.0f, 2048.0f);
  const QString refusal = load(path, false);
  EXPECT_TRUE(refusal.startsWith(QStringLiteral(
      "even.exr: Bild mit 12000 x 12000 Pixeln ist zu groß für den Speicher: es braucht ")))
      << refusal.toStdString();
  EXPECT_TRUE(refusal.endsWith(QStringLiteral(" MB, verfügbar sind 2048 MB"))) << refusal.toStdString();

  // A small JPEG 2000 file whose header says 20000 x 20000.
  FIBITMAP *small = FreeImage_Allocate(64, 48, 24);
  ASSERT_NE(small, nullptr);
  const QString j2 = dir.filePath(QStringLiteral("small.jp2"));
  ASSERT_TRUE(FreeImage_Save(FIF_JP2, small, QFile::encodeName(j2).constData(), 0));
  FreeImage_Unload(small);
  QByteArray jp2;
  {
    QFile file(j2);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    jp2 = file.readAll();
  }
  const qsizetype ihdr = jp2.indexOf("ihdr");
  ASSERT_GT(ihdr, 0);
  for (const int at : {4, 8})
    for (int i = 0; i < 4; ++i) jp2[ihdr + at + i] = static_cast<char>((20000u >> (8 * (3 - i))) & 0xFF);
  const QString claiming = write(QStringLiteral("claiming.jp2"), jp2);
  // Enough memory: nothing in the header refuses it (the file's length sets
  // no bound); too little: too large.
  SetLoadMemoryStatusOverride(1.0e7f, 1.0e7f);
  EXPECT_EQ(ImageHeaderRefusal(FIF_JP2, claiming), QString());
  SetLoadMemoryStatusOverride(16384.0f, 4096.0f);
  const QString jp2Refusal = ImageHeaderRefusal(FIF_JP2, claiming);
  EXPECT_TRUE(jp2Refusal.startsWith(
      QStringLiteral("claiming.jp2: Bild mit 20000 x 20000 Pixeln ist zu groß für den Speicher: es braucht ")))
      << jp2Refusal.toStdString();
}

// Under an address-space limit of about 4 GB (ulimit -v 4000000), in a
// child process: every hostile file and a sound picture beyond the limit
// are refused with their cause and the child goes on to its end; the
// system's free memory (here claimed to be ten terabytes) does not count
// beyond what the process may still map.
TEST_F(ExrHeaderCheckTest, UnderAnAddressSpaceLimitEveryFileIsRefusedAndTheProgramGoesOn) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under the limit";
#endif
#endif
  const QByteArray folder = qgetenv("LMV_EXR_LIMIT_CHILD");
  if (!folder.isEmpty()) {
    // The child: limited, it loads every file it is given and says what
    // became of each.
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = rlim_t(4000000) * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const QDir files(QString::fromLocal8Bit(folder));
    for (const QString &name : files.entryList(QDir::Files, QDir::Name)) {
      QString refusal;
      FIBITMAP *bitmap = freeImageLoad(FIF_EXR, files.filePath(name), 0, &refusal);
      std::printf("LOADED %s: %s\n", qPrintable(name), bitmap ? "picture" : qPrintable(refusal));
      if (bitmap) FreeImage_Unload(bitmap);
    }
    std::printf("CHILD DONE\n");
    std::fflush(stdout);
    return;
  }
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  QStringList names = findings.entryList({QStringLiteral("exr_*")}, QDir::Files, QDir::Name);
  for (const QString &name : names) ASSERT_TRUE(QFile::copy(findings.filePath(name), dir.filePath(name)));
  // A sound 16000 x 16000 picture: about 5.6 GB to load.
  write(QStringLiteral("sound_16000x16000"), handMade({16000, 16000, 0, true, true}));
  names << QStringLiteral("sound_16000x16000");
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LMV_EXR_LIMIT_CHILD"), dir.path());
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ExrHeaderCheckTest.UnderAnAddressSpaceLimitEveryFileIsRefusedAndTheProgramGoesOn")});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString said = QString::fromLocal8Bit(child.readAll());
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << said.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("CHILD DONE"))) << said.toStdString();
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    const qsizetype at = said.indexOf(QStringLiteral("LOADED ") + name + QStringLiteral(": "));
    ASSERT_GE(at, 0) << said.toStdString();
    const QString line = said.mid(at, said.indexOf(QLatin1Char('\n'), at) - at);
    EXPECT_TRUE(line.contains(QStringLiteral("OpenEXR-Dateikopf ist beschädigt (")) ||
                line.contains(QStringLiteral("OpenEXR-Datei ist unvollständig (")) ||
                line.contains(QStringLiteral("ist zu groß für den Speicher")))
        << line.toStdString();
  }
}

}  // namespace
