// The walk over a Photoshop file before FreeImage reads it: sound files
// (raw and run-length, PSD and PSB, hand-made and written by FreeImage)
// pass and load with their pixels; every forged header field, every section
// or resource one byte longer than the bytes after it and every cut is
// refused with its cause (FreeImage's reader allocated a colour mode section
// of 1.8 GB stated by a 415-byte file before it refused it); a run-length
// line that unpacks to another size than its row is refused naming the line
// (FreeImage's reader wrote past the row, or read past the line).

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>

#include <functional>

#include "model/image_io.h"
#include "model/psd_header_check.h"
#include "tests/support/fixtures/shared_tag_files.h"

namespace {

SPsdHeaderWalk walk(const QByteArray &bytes) {
  return WalkPsdHeader(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
}

void append(QByteArray &bytes, quint64 v, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.append(static_cast<char>(v >> (8 * i)));
}
void put(QByteArray &bytes, qsizetype at, quint64 v, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(v >> (8 * (size - 1 - i)));
}

// The value every hand-made picture holds in channel c at (x, y), with y
// counted from the top as Photoshop stores the rows.
int sample(int c, int x, int y) { return 20 + 60 * c + 10 * y + 3 * x; }

struct HandMade {
  bool psb = false;
  bool runLength = false;
  int columns = 3;
  int rows = 2;
};

// Where each section's length stands in a hand-made file.
struct Layout {
  qsizetype colourData = 26;
  qsizetype resources = 0;
  qsizetype layers = 0;
  qsizetype imageData = 0;
};

// An RGB picture of 8 bits a channel with a resolution resource, built byte
// by byte as Photoshop writes it.
QByteArray psd(const HandMade &m, Layout *layout = nullptr) {
  Layout l;
  QByteArray b("8BPS");
  append(b, m.psb ? 2 : 1, 2);
  b.append(6, '\0');
  append(b, 3, 2);  // channels
  append(b, static_cast<quint64>(m.rows), 4);
  append(b, static_cast<quint64>(m.columns), 4);
  append(b, 8, 2);  // depth
  append(b, 3, 2);  // RGB
  append(b, 0, 4);  // colour mode data
  l.resources = b.size();
  QByteArray resolution("8BIM");
  append(resolution, 1005, 2);
  append(resolution, 0, 2);  // empty name, padded
  append(resolution, 16, 4);
  append(resolution, 72, 2);
  append(resolution, 1, 4);
  append(resolution, 1, 2);
  append(resolution, 72, 2);
  append(resolution, 1, 4);
  append(resolution, 1, 2);
  append(b, static_cast<quint64>(resolution.size()), 4);
  b.append(resolution);
  l.layers = b.size();
  append(b, 0, m.psb ? 8 : 4);
  l.imageData = b.size();
  append(b, m.runLength ? 1 : 0, 2);
  if (m.runLength) {
    // Each line one literal packet: its count less one, then its bytes.
    for (int line = 0; line < 3 * m.rows; ++line) append(b, static_cast<quint64>(1 + m.columns), m.psb ? 4 : 2);
    for (int c = 0; c < 3; ++c)
      for (int y = 0; y < m.rows; ++y) {
        append(b, static_cast<quint64>(m.columns - 1), 1);
        for (int x = 0; x < m.columns; ++x) append(b, static_cast<quint64>(sample(c, x, y)), 1);
      }
  } else {
    for (int c = 0; c < 3; ++c)
      for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) append(b, static_cast<quint64>(sample(c, x, y)), 1);
  }
  if (layout) *layout = l;
  return b;
}

// A resource block with an empty name.
QByteArray resource(int id, const QByteArray &data) {
  QByteArray r("8BIM");
  append(r, static_cast<quint64>(id), 2);
  append(r, 0, 2);
  append(r, static_cast<quint64>(data.size()), 4);
  r.append(data);
  if (data.size() % 2 != 0) r.append('\0');
  return r;
}

// A sound file whose resource section holds `resources` instead.
QByteArray withResources(const QByteArray &resources) {
  Layout l;
  const QByteArray sound = psd({}, &l);
  QByteArray b = sound.left(l.resources);
  append(b, static_cast<quint64>(resources.size()), 4);
  b.append(resources);
  b.append(sound.mid(l.layers));
  return b;
}

// A thumbnail resource's 28-byte head.
QByteArray thumbnailHead(int format, quint32 width, quint32 height, quint32 widthBytes) {
  QByteArray h;
  append(h, static_cast<quint64>(format), 4);
  append(h, width, 4);
  append(h, height, 4);
  append(h, widthBytes, 4);
  append(h, static_cast<quint64>(widthBytes) * height, 4);
  append(h, 0, 4);
  append(h, 24, 2);
  append(h, 1, 2);
  return h;
}

// A JPEG of `side` x `side` black pixels as FreeImage writes it, its frame
// then made to claim `claimed` pixels a side.
QByteArray jpeg(int side, int claimed) {
  FIBITMAP *picture = FreeImage_Allocate(side, side, 24);
  FIMEMORY *memory = FreeImage_OpenMemory();
  EXPECT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, picture, memory, JPEG_BASELINE));
  FreeImage_Unload(picture);
  BYTE *data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  FreeImage_CloseMemory(memory);
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  EXPECT_GT(frame, 0);
  put(bytes, frame + 5, static_cast<quint64>(claimed), 2);
  put(bytes, frame + 7, static_cast<quint64>(claimed), 2);
  return bytes;
}

// A run-length picture of `columns` x `rows` pixels, `channels` channels of
// `depth` bits, whose line y of channel c holds the packets `line(c, y)`.
QByteArray runLengthPsd(bool psb, int channels, int depth, int columns, int rows,
                        const std::function<QByteArray(int c, int y)> &line) {
  QByteArray b("8BPS");
  append(b, psb ? 2 : 1, 2);
  b.append(6, '\0');
  append(b, static_cast<quint64>(channels), 2);
  append(b, static_cast<quint64>(rows), 4);
  append(b, static_cast<quint64>(columns), 4);
  append(b, static_cast<quint64>(depth), 2);
  append(b, channels == 3 ? 3 : 1, 2);  // RGB or grey
  append(b, 0, 4);                      // colour mode data
  append(b, 0, 4);                      // image resources
  append(b, 0, psb ? 8 : 4);            // layers and masks
  append(b, 1, 2);                      // run-length
  QByteArray lines;
  for (int c = 0; c < channels; ++c)
    for (int y = 0; y < rows; ++y) {
      const QByteArray packets = line(c, y);
      append(b, static_cast<quint64>(packets.size()), psb ? 4 : 2);
      lines.append(packets);
    }
  b.append(lines);
  return b;
}

// A literal packet of the bytes, or a run of `count` times the byte.
QByteArray literal(const QByteArray &bytes) { return char(bytes.size() - 1) + bytes; }
QByteArray run(int count, char byte) { return QByteArray(1, char(257 - count)) + byte; }

class PsdHeaderCheckTest : public ::testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Loads the file as the program does, header only or whole; the refusal,
  // or empty when it loaded.
  QString load(const QString &path, bool headerOnly) {
    QString refusal;
    const int format = freeImageGetFileType(path, 0);
    if (format != FIF_PSD) return QStringLiteral("(not taken for a Photoshop file)");
    FIBITMAP *bitmap = freeImageLoad(format, path, headerOnly ? FIF_LOAD_NOPIXELS : 0, &refusal);
    if (bitmap) {
      FreeImage_Unload(bitmap);
      return QString();
    }
    return refusal.isEmpty() ? QStringLiteral("(refused without a reason)") : refusal;
  }
  QTemporaryDir dir{QDir::home().filePath(QStringLiteral("psd-XXXXXX"))};
};

}  // namespace

// Raw and run-length, PSD and PSB: the walk passes them and FreeImage reads
// every sample where it was written (its bitmap is bottom-up).
TEST_F(PsdHeaderCheckTest, SoundHandMadeFilesLoadWithTheirPixels) {
  const struct {
    const char *name;
    HandMade made;
  } cases[] = {{"raw", {false, false, 3, 2}},
               {"run-length", {false, true, 5, 4}},
               {"PSB raw", {true, false, 4, 3}},
               {"PSB run-length", {true, true, 3, 2}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = psd(c.made);
    EXPECT_EQ(walk(bytes).damage, QString());
    const QString path = write(QStringLiteral("sound.psd"), bytes);
    EXPECT_EQ(load(path, true), QString());
    QString refusal;
    FIBITMAP *bitmap = freeImageLoad(FIF_PSD, path, 0, &refusal);
    ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
    ASSERT_EQ(FreeImage_GetWidth(bitmap), static_cast<unsigned>(c.made.columns));
    ASSERT_EQ(FreeImage_GetHeight(bitmap), static_cast<unsigned>(c.made.rows));
    for (int y = 0; y < c.made.rows; ++y)
      for (int x = 0; x < c.made.columns; ++x) {
        RGBQUAD colour{};
        ASSERT_TRUE(FreeImage_GetPixelColor(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(c.made.rows - 1 - y),
                                            &colour));
        EXPECT_EQ(colour.rgbRed, sample(0, x, y)) << x << "," << y;
        EXPECT_EQ(colour.rgbGreen, sample(1, x, y)) << x << "," << y;
        EXPECT_EQ(colour.rgbBlue, sample(2, x, y)) << x << "," << y;
      }
    FreeImage_Unload(bitmap);
  }
}

// A picture FreeImage writes itself (16 bits a channel) comes back as written.
TEST_F(PsdHeaderCheckTest, AFileWrittenByFreeImagePassesAndLoads) {
  FIBITMAP *picture = FreeImage_AllocateT(FIT_RGB16, 7, 5);
  ASSERT_NE(picture, nullptr);
  for (unsigned y = 0; y < 5; ++y) {
    auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(picture, static_cast<int>(y)));
    for (unsigned x = 0; x < 7; ++x) row[x] = {static_cast<WORD>(1000 * x + y), static_cast<WORD>(2000 + 7 * y), 60000};
  }
  const QString path = dir.filePath(QStringLiteral("written.psd"));
  ASSERT_TRUE(FreeImage_Save(FIF_PSD, picture, QFile::encodeName(path).constData(), 0));
  FreeImage_Unload(picture);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(walk(file.readAll()).damage, QString());
  EXPECT_EQ(WalkPsdFileHeader(path).damage, QString());
  QString refusal;
  FIBITMAP *loaded = freeImageLoad(FIF_PSD, path, 0, &refusal);
  ASSERT_NE(loaded, nullptr) << refusal.toStdString();
  ASSERT_EQ(FreeImage_GetImageType(loaded), FIT_RGB16);
  for (unsigned y = 0; y < 5; ++y) {
    const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(loaded, static_cast<int>(y)));
    for (unsigned x = 0; x < 7; ++x) {
      EXPECT_EQ(row[x].red, 1000 * x + y);
      EXPECT_EQ(row[x].green, 2000 + 7 * y);
      EXPECT_EQ(row[x].blue, 60000);
    }
  }
  FreeImage_Unload(loaded);
}

// Each section's length one byte longer than the bytes after it is refused
// naming the section; exactly as long, the section itself fits.
TEST_F(PsdHeaderCheckTest, EachSectionOneByteTooLongIsRefused) {
  for (const bool psb : {false, true}) {
    Layout l;
    const QByteArray sound = psd({psb, false, 3, 2}, &l);
    const struct {
      const char *section;
      qsizetype at;
      int size;
    } cases[] = {{"Farbmodusdaten", l.colourData, 4},
                 {"Bildressourcen", l.resources, 4},
                 {"Ebenen und Masken", l.layers, psb ? 8 : 4}};
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.section) + (psb ? " PSB" : " PSD"));
      const qsizetype left = sound.size() - c.at - c.size;
      QByteArray bytes = sound;
      put(bytes, c.at, static_cast<quint64>(left) + 1, c.size);
      EXPECT_EQ(walk(bytes).damage, QStringLiteral("der Abschnitt \"%1\" soll %2 Bytes lang sein, die Datei hat danach nur %3 Bytes")
                                        .arg(QString::fromUtf8(c.section))
                                        .arg(left + 1)
                                        .arg(left));
      const QString path = write(QStringLiteral("long.psd"), bytes);
      for (const bool headerOnly : {true, false})
        EXPECT_TRUE(load(path, headerOnly).startsWith(QStringLiteral("long.psd: Photoshop-Dateikopf ist beschädigt (der Abschnitt")))
            << load(path, headerOnly).toStdString();
      put(bytes, c.at, static_cast<quint64>(left), c.size);
      EXPECT_FALSE(walk(bytes).damage.contains(QStringLiteral("der Abschnitt"))) << walk(bytes).damage.toStdString();
    }
  }
}

TEST_F(PsdHeaderCheckTest, ForgedFieldsAreRefusedWithTheirCause) {
  Layout l;
  const QByteArray sound = psd({}, &l);
  const qsizetype resolutionSize = l.resources + 4 + 8;
  struct Case {
    const char *name;
    std::function<QByteArray()> forge;
    const char *cause;
  };
  const auto forged = [&](qsizetype at, quint64 v, int size) {
    return [&sound, at, v, size] {
      QByteArray b = sound;
      put(b, at, v, size);
      return b;
    };
  };
  const Case cases[] = {
      {"signature", forged(0, 0x38425054, 4), "die Datei ist keine Photoshop-Datei"},
      {"version 3", forged(4, 3, 2), "die Photoshop-Version 3 wird nicht unterstützt"},
      {"no channel", forged(12, 0, 2), "die Zahl der Kanäle (0) liegt nicht zwischen 1 und 56"},
      {"57 channels", forged(12, 57, 2), "die Zahl der Kanäle (57) liegt nicht zwischen 1 und 56"},
      {"no rows", forged(14, 0, 4), "die Bildgröße 3 x 0 liegt nicht zwischen 1 und 30000 Pixeln je Seite"},
      {"30001 columns", forged(18, 30001, 4), "die Bildgröße 30001 x 2 liegt nicht zwischen 1 und 30000 Pixeln je Seite"},
      {"depth 10280", forged(22, 0x2828, 2), "die Farbtiefe von 10280 Bit wird nicht unterstützt"},
      {"colour mode 5", forged(24, 5, 2), "der Farbmodus 5 ist unbekannt"},
      {"resource one byte longer than its section", forged(resolutionSize, 17, 4),
       "die Bildressourcen passen nicht in ihren Abschnitt"},
      {"resolution of another size", [&] { return withResources(resource(1005, QByteArray(18, '\0'))); },
       "die Bildressource 1005 ist beschädigt"},
      {"resource section longer than its resources", [&] { return withResources(resource(1037, QByteArray(4, '\0')) + "8B"); },
       "die Bildressourcen passen nicht in ihren Abschnitt"},
      {"raw thumbnail of 20000 x 20000 pixels",
       [&] { return withResources(resource(1036, thumbnailHead(0, 20000, 20000, 60000) + QByteArray(100, '\0'))); },
       "die Bildressource 1036 ist beschädigt"},
      {"raw thumbnail one row short",
       [&] { return withResources(resource(1036, thumbnailHead(0, 4, 3, 12) + QByteArray(24, '\0'))); },
       "die Bildressource 1036 ist beschädigt"},
      // FreeImage decodes a JPEG thumbnail whole, also for a header-only
      // load: 3.5 MB of black 15000 x 15000 pixels took 1.3 GB.
      {"JPEG thumbnail claiming 15000 x 15000 pixels",
       [&] { return withResources(resource(1036, thumbnailHead(1, 160, 120, 480) + jpeg(16, 15000))); },
       "die Bildressource 1036 ist beschädigt"},
      {"thumbnail that is no JPEG", [&] { return withResources(resource(1036, thumbnailHead(1, 4, 3, 12) + "no JPEG")); },
       "die Bildressource 1036 ist beschädigt"},
      {"compression 2", forged(l.imageData, 2, 2), "die Kompression 2 der Bilddaten wird nicht unterstützt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = c.forge();
    const SPsdHeaderWalk w = walk(bytes);
    EXPECT_EQ(w.damage, QString::fromUtf8(c.cause));
    EXPECT_FALSE(w.incomplete);
    // A file without the signature is not taken for a Photoshop file at all.
    if (bytes.startsWith("8BPS")) {
      const QString path = write(QStringLiteral("forged.psd"), bytes);
      EXPECT_EQ(load(path, true), QStringLiteral("forged.psd: Photoshop-Dateikopf ist beschädigt (") +
                                      QString::fromUtf8(c.cause) + QStringLiteral(")"));
    }
  }
  // A raw thumbnail whose rows lie inside its resource passes, as does a
  // JPEG thumbnail of 160 x 160 pixels.
  for (const QByteArray &thumbnail :
       {withResources(resource(1036, thumbnailHead(0, 4, 3, 12) + QByteArray(36, '\0'))),
        withResources(resource(1036, thumbnailHead(1, 160, 160, 480) + jpeg(160, 160)))}) {
    EXPECT_EQ(walk(thumbnail).damage, QString());
    EXPECT_EQ(load(write(QStringLiteral("thumbnail.psd"), thumbnail), false), QString());
  }
}

// The resources FreeImage decodes each time it meets one, bounded in
// number: an old and a new thumbnail and two EXIF resources pass and load,
// one more of either kind is refused with the count (whatever lies in the
// ones past the bound, which are not read), and the second EXIF resource
// (1059, which FreeImage reads where the first is missing) is walked as the
// first is.
TEST_F(PsdHeaderCheckTest, DecodedResourcesAreBoundedInNumber) {
  const QByteArray thumbnail = thumbnailHead(1, 160, 160, 480) + jpeg(160, 160);
  // A sound EXIF block (one entry of 16 bytes), and one whose 1000 entries
  // name the same 64 KiB.
  const QByteArray exif = TestSupport::SharedTagTiff(1, 16, 50000, false, false);
  const QByteArray shared = TestSupport::SharedTagTiff(1000, 64 << 10);
  const auto times = [](const QByteArray &resource, int count) {
    QByteArray all;
    for (int i = 0; i < count; ++i) all += resource;
    return all;
  };
  const QString thumbnails = QStringLiteral("die Datei hat %1 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens 2");
  const struct {
    const char *name;
    QByteArray resources;
    QString damage;
  } cases[] = {
      {"one thumbnail", resource(1036, thumbnail), QString()},
      {"an old and a new thumbnail", resource(1033, thumbnail) + resource(1036, thumbnail), QString()},
      {"three thumbnails", times(resource(1036, thumbnail), 3), thumbnails.arg(3)},
      {"three raw thumbnails", times(resource(1033, thumbnailHead(0, 4, 3, 12) + QByteArray(36, '\0')), 3),
       thumbnails.arg(3)},
      // Past the bound a thumbnail is not read: one claiming 15000 pixels
      // a side is counted, not decoded.
      {"a hundred thumbnails, the last damaged",
       times(resource(1036, thumbnail), 99) + resource(1036, thumbnailHead(1, 160, 120, 480) + jpeg(16, 15000)),
       thumbnails.arg(100)},
      {"two EXIF resources", resource(1058, exif) + resource(1059, exif), QString()},
      {"three EXIF resources", times(resource(1058, exif), 3),
       QStringLiteral("die Datei hat 3 EXIF-Ressourcen (Bildressourcen 1058 und 1059), gelesen werden höchstens 2")},
      {"shared tags in the second EXIF resource", resource(1059, shared),
       QStringLiteral("die EXIF-Daten der Bildressource 1059 sind beschädigt: die Werte der 1009 Einträge des "
                      "EXIF-Blocks belegen zusammen 62 MB, der Block ist nur 76 KB groß: die Einträge verweisen "
                      "vielfach auf dieselben Bytes")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = withResources(c.resources);
    EXPECT_EQ(walk(bytes).damage, c.damage);
    const QString path = write(QStringLiteral("resources.psd"), bytes);
    for (const bool headerOnly : {true, false})
      EXPECT_EQ(load(path, headerOnly), c.damage.isEmpty() ? QString()
                                                           : QStringLiteral("resources.psd: Photoshop-Dateikopf ist beschädigt (") +
                                                                 c.damage + QStringLiteral(")"));
  }
}

// A file cut anywhere is refused; a cut in the pixels, or a run-length line
// longer than what follows it, is called incomplete.
TEST_F(PsdHeaderCheckTest, EveryCutIsRefused) {
  for (const bool runLength : {false, true}) {
    Layout l;
    const QByteArray sound = psd({false, runLength, 5, 4}, &l);
    for (qsizetype length = 0; length < sound.size(); ++length) {
      SCOPED_TRACE(std::to_string(length) + (runLength ? " run-length" : " raw"));
      const SPsdHeaderWalk w = walk(sound.left(length));
      EXPECT_FALSE(w.damage.isEmpty());
      if (length > l.imageData + 2) {
        EXPECT_TRUE(w.incomplete);
        EXPECT_TRUE(w.damage.startsWith(QStringLiteral("die Bilddaten brauchen "))) << w.damage.toStdString();
      }
    }
  }
  // The run-length table says one line is a byte longer than it is.
  Layout l;
  QByteArray bytes = psd({false, true, 5, 4}, &l);
  put(bytes, l.imageData + 2, 7, 2);
  const SPsdHeaderWalk w = walk(bytes);
  EXPECT_TRUE(w.incomplete);
  EXPECT_EQ(w.damage, QStringLiteral("die Bilddaten brauchen %1 Bytes, die Datei hat nur %2")
                          .arg(bytes.size() - l.imageData - 2 + 1)
                          .arg(bytes.size() - l.imageData - 2));
  EXPECT_EQ(load(write(QStringLiteral("cut.psd"), bytes), false),
            QStringLiteral("cut.psd: Photoshop-Datei ist unvollständig (") + w.damage + QStringLiteral(")"));
}

// Each run-length line unpacks to exactly its row; a sound line may mix
// runs, literals and no-op packets and loads with its pixels.
TEST_F(PsdHeaderCheckTest, RunLengthLinesThatMixPacketsLoadWithTheirPixels) {
  // Grey 5 x 4: a run of three, a no-op, a literal of two.
  const auto value = [](int x, int y) { return x < 3 ? 10 + 40 * y : 30 + 40 * y + 7 * x; };
  const QByteArray bytes = runLengthPsd(false, 1, 8, 5, 4, [&](int, int y) {
    return run(3, char(value(0, y))) + QByteArray(1, char(0x80)) + literal(QByteArray(1, char(value(3, y))) + char(value(4, y)));
  });
  EXPECT_EQ(walk(bytes).damage, QString());
  QString refusal;
  FIBITMAP *bitmap = freeImageLoad(FIF_PSD, write(QStringLiteral("mixed.psd"), bytes), 0, &refusal);
  ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
  ASSERT_EQ(FreeImage_GetWidth(bitmap), 5u);
  ASSERT_EQ(FreeImage_GetHeight(bitmap), 4u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      BYTE grey = 0;
      ASSERT_TRUE(FreeImage_GetPixelIndex(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(3 - y), &grey));
      EXPECT_EQ(grey, value(x, y)) << x << "," << y;
    }
  FreeImage_Unload(bitmap);
}

// A line that unpacks to more or less than its row, or whose packet runs
// past its end, is refused naming the line, in every form FreeImage reads
// (it wrote past the row of a line that unpacked to 1,280 bytes for 16 and
// crashed; it read on past a line of one byte and loaded uninitialised
// pixels). Lines lie inside the file in every case.
TEST_F(PsdHeaderCheckTest, RunLengthLinesOfAnotherSizeThanTheirRowAreRefused) {
  const struct {
    const char *name;
    bool psb;
    int channels, depth;
  } forms[] = {{"grey", false, 1, 8}, {"RGB", false, 3, 8}, {"16 bits", false, 1, 16}, {"PSB", true, 1, 8}};
  constexpr int kColumns = 16, kRows = 4;
  for (const auto &form : forms) {
    const int row = kColumns * form.depth / 8;
    const QByteArray sound = run(row, 'a');
    const int lastChannel = form.channels;
    const struct {
      const char *name;
      QByteArray packets;  // the last line of the last channel; the others are sound
      QString damage;
    } cases[] = {
        {"a run one byte longer", run(row, 'a') + run(1, 'b'),
         QStringLiteral("die Zeile 4 des Kanals %1 ergibt entpackt %2 Bytes statt %3").arg(lastChannel).arg(row + 1).arg(row)},
        {"ten runs of 128", QByteArray(10, 'x').replace('x', run(128, '\0')),
         QStringLiteral("die Zeile 4 des Kanals %1 ergibt entpackt 1280 Bytes statt %2").arg(lastChannel).arg(row)},
        {"one byte", literal("z"),
         QStringLiteral("die Zeile 4 des Kanals %1 ergibt entpackt 1 Byte statt %2").arg(lastChannel).arg(row)},
        {"no byte", QByteArray(),
         QStringLiteral("die Zeile 4 des Kanals %1 ergibt entpackt 0 Bytes statt %2").arg(lastChannel).arg(row)},
        {"a literal past the line", literal(QByteArray(row, 'c')).left(row - 3),
         QStringLiteral("ein Paket der Zeile 4 des Kanals %1 reicht über das Ende der Zeile hinaus").arg(lastChannel)},
        {"a run without its byte", run(row, 'a').left(1),
         QStringLiteral("ein Paket der Zeile 4 des Kanals %1 reicht über das Ende der Zeile hinaus").arg(lastChannel)},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(form.name) + ", " + c.name);
      const QByteArray bytes = runLengthPsd(form.psb, form.channels, form.depth, kColumns, kRows, [&](int channel, int y) {
        return channel == form.channels - 1 && y == kRows - 1 ? c.packets : sound;
      });
      const SPsdHeaderWalk w = walk(bytes);
      EXPECT_EQ(w.damage, c.damage);
      EXPECT_FALSE(w.incomplete);
      EXPECT_TRUE(w.imageData);
      const QString path = write(QStringLiteral("lines.psd"), bytes);
      for (const bool headerOnly : {true, false})
        EXPECT_EQ(load(path, headerOnly), QStringLiteral("lines.psd: Photoshop-Bilddaten sind beschädigt (") + c.damage +
                                              QStringLiteral(")"));
    }
    // With every line sound the form loads.
    const QByteArray bytes = runLengthPsd(form.psb, form.channels, form.depth, kColumns, kRows, [&](int, int) { return sound; });
    EXPECT_EQ(load(write(QStringLiteral("lines.psd"), bytes), false), QString()) << form.name;
  }
}

// The shared hostile files, refused at once, header only and whole,
// without the memory their sections claim or a write past a row: a colour
// mode section of 642 MB and 1.8 GB in 415 bytes, behind a depth of 10280
// bits; run-length lines that unpack to 1,280 bytes for a row of 16 (the
// reader crashed; the RGB, 16-bit and PSB forms too) or to 1 byte (the
// reader loaded uninitialised pixels).
TEST_F(PsdHeaderCheckTest, TheFuzzFindingsAreRefusedBeforeTheyCostMemory) {
  const QString depth = QStringLiteral("die Farbtiefe von 10280 Bit wird nicht unterstützt");
  const struct {
    const char *name;
    QString damage;
  } cases[] = {
      {"psb_rle_lines_longer_than_row_16x16", QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16")},
      {"psd_16bit_rle_lines_longer_than_row_16x16",
       QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 32")},
      {"psd_colour_data_length_1.8GB_415_bytes", depth},
      // EXIF resources whose entries name the same 64 KiB: the 1000 entries
      // number 40000 on, one of them the interoperability directory's tag.
      {"psd_exif_shared_tags_1000_x_64KiB_78KB",
       QStringLiteral("die EXIF-Daten der Bildressource 1058 sind beschädigt: ein Verweis auf ein Unter-IFD vom Typ 1")},
      {"psd_exif_shared_tags_900_x_64KiB_76KB",
       QStringLiteral("die EXIF-Daten der Bildressource 1058 sind beschädigt: die Werte der 909 Einträge des EXIF-Blocks "
                      "belegen zusammen 56 MB, der Block ist nur 74 KB groß: die Einträge verweisen vielfach auf dieselben "
                      "Bytes")},
      {"psd_colour_data_length_642MB_415_bytes", depth},
      {"psd_rgb_rle_lines_longer_than_row_16x16", QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16")},
      {"psd_rle_lines_longer_than_row_16x16_392_bytes",
       QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1280 Bytes statt 16")},
      {"psd_rle_lines_shorter_than_row_16x16_104_bytes",
       QStringLiteral("die Zeile 1 des Kanals 1 ergibt entpackt 1 Byte statt 16")},
      // Four sound JPEG thumbnails of 1024 x 1024 pixels, each decoded (a
      // thousand took 11 s).
      {"psd_thumbnails_4_jpeg_1024x1024_68KB",
       QStringLiteral("die Datei hat 4 Vorschaubilder (Bildressourcen 1033 und 1036), gelesen werden höchstens 2")},
  };
  const QDir findings(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file"));
  EXPECT_EQ(findings.entryList({QStringLiteral("ps[db]_*")}, QDir::Files).size(), std::size(cases))
      << "every Photoshop regression is in the table";
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long before = usage.ru_maxrss;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    // A line that does not make its row is damage of the image data.
    const QString what = c.damage.startsWith(QStringLiteral("die Zeile")) ? QStringLiteral(": Photoshop-Bilddaten sind beschädigt (")
                                                                          : QStringLiteral(": Photoshop-Dateikopf ist beschädigt (");
    for (const bool headerOnly : {true, false})
      EXPECT_EQ(load(findings.filePath(name), headerOnly), name + what + c.damage + QStringLiteral(")"));
    if (c.damage != depth) continue;
    // With a sound depth, the section itself is named.
    QFile file(findings.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    put(bytes, 22, 8, 2);
    put(bytes, 24, 3, 2);
    EXPECT_TRUE(load(write(QStringLiteral("depth8.psd"), bytes), false)
                    .startsWith(QStringLiteral("depth8.psd: Photoshop-Dateikopf ist beschädigt (der Abschnitt \"Farbmodusdaten\" soll ")));
  }
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss - before, 100 * 1024);
}
