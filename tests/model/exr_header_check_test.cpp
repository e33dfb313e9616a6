// The walk over an OpenEXR header before FreeImage reads the file: sound
// files pass and load, every cut of a header and every field that does not
// add up is refused with its cause (OpenEXR's reader looped forever on a
// cut header), and a file whose pixels OpenEXR cannot read is refused with
// OpenEXR's own words.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

#include "model/exr_header_check.h"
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
      ASSERT_TRUE(refusal.startsWith(QStringLiteral("cut.exr: OpenEXR-Dateikopf ist beschädigt (")))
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
    EXPECT_TRUE(load(path, true).startsWith(name + QStringLiteral(": OpenEXR-Dateikopf ist beschädigt (")));
    EXPECT_TRUE(load(path, false).startsWith(name + QStringLiteral(": OpenEXR-Dateikopf ist beschädigt (")));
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
      {"unknown flag", [](QByteArray &b) { b[6] = static_cast<char>(b[6] | 0x20); }, "wird nicht unterstützt"},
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
  // Each block: its first line (4 bytes), its data size (4), then zlib data.
  for (qsizetype at = pixels + 8; at < bytes.size(); ++at) bytes[at] = static_cast<char>(0x5A ^ (at * 31));
  ASSERT_TRUE(walk(bytes).damage.isEmpty());
  const QString path = write(QStringLiteral("garbled.exr"), bytes);
  EXPECT_EQ(load(path, true), QString());
  const QString refusal = load(path, false);
  EXPECT_TRUE(refusal.startsWith(QStringLiteral("garbled.exr: Datei konnte nicht gelesen werden ("))) << refusal.toStdString();
}

}  // namespace
