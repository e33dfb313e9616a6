// A PNG file's text chunks are counted and weighed before FreeImage reads
// them: libpng unpacks each and FreeImage copies each, so a 1.4 MB picture
// of 10,000 compressed texts of 100,000 characters cost seconds at every
// load. A file beyond the bounds is refused with its figures on every load
// path; a sound file with texts of each kind passes and FreeImage reads
// them.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <zlib.h>

#include "model/image_file_guard.h"
#include "model/png_header_check.h"

namespace {

QByteArray be32(quint32 v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (24 - 8 * i));
  return b;
}

QByteArray chunk(const char *type, const QByteArray &data) {
  const QByteArray typed = QByteArray(type, 4) + data;
  const quint32 crc =
      static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), static_cast<uInt>(typed.size())));
  return be32(static_cast<quint32>(data.size())) + typed + be32(crc);
}

QByteArray zipped(const QByteArray &text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  QByteArray out(static_cast<qsizetype>(size), '\0');
  compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(text.constData()),
            static_cast<uLong>(text.size()), 9);
  out.resize(static_cast<qsizetype>(size));
  return out;
}

QByteArray tEXt(const QByteArray &key, const QByteArray &text) { return chunk("tEXt", key + '\0' + text); }
QByteArray zTXt(const QByteArray &key, const QByteArray &text) {
  return chunk("zTXt", key + QByteArray("\0\0", 2) + zipped(text));
}
QByteArray iTXt(const QByteArray &key, const QByteArray &text, bool compressed) {
  return chunk("iTXt", key + '\0' + char(compressed ? 1 : 0) + '\0' + QByteArray("en\0", 3) + key + '\0' +
                           (compressed ? zipped(text) : text));
}

// A sound 16 x 12 grey PNG with `before` in front of its picture data and
// `after` behind it.
QByteArray png(const QByteArray &before, const QByteArray &after = QByteArray()) {
  QByteArray header = be32(16) + be32(12);
  header.append("\x08\0\0\0\0", 5);
  QByteArray rows;
  for (int y = 0; y < 12; ++y) {
    rows.append('\0');
    for (int x = 0; x < 16; ++x) rows.append(static_cast<char>(x * 16 + y));
  }
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + before + chunk("IDAT", zipped(rows)) + after +
         chunk("IEND", QByteArray());
}

QByteArray times(const QByteArray &chunkBytes, int n) {
  QByteArray all;
  for (int i = 0; i < n; ++i) all += chunkBytes;
  return all;
}

class PngHeaderCheck : public ::testing::Test {
 protected:
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(PngHeaderCheck, TextsBeyondNumberOrSizeAreRefusedWithTheirFigures) {
  const QByteArray comment = zTXt("Comment", QByteArray(100000, 'x'));
  const QByteArray sixMegabytes = tEXt("Comment", QByteArray(6 << 20, 'a'));
  const struct {
    const char *name;
    QByteArray file;
    QString damage;
  } cases[] = {
      {"no texts", png(QByteArray()), QString()},
      {"256 compressed texts", png(times(zTXt("Comment", QByteArray(1000, 'x')), 256)), QString()},
      {"257 compressed texts", png(times(comment, 257)),
       QStringLiteral("die Datei hat 257 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens 256")},
      {"10,000 compressed texts of 100,000 characters", png(times(comment, 10000)),
       QStringLiteral("die Datei hat 10000 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens 256")},
      {"257 texts behind the picture data", png(QByteArray(), times(tEXt("Title", "x"), 257)),
       QStringLiteral("die Datei hat 257 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens 256")},
      {"three plain texts of 6 MB", png(times(sixMegabytes, 3)),
       QStringLiteral("die 3 Textblöcke der Datei belegen 18 MB, gelesen werden höchstens 16 MB")},
      {"two plain texts of 6 MB", png(times(sixMegabytes, 2)), QString()},
      {"20 compressed texts of 1 MB", png(times(zTXt("Comment", QByteArray(1 << 20, 'y')), 20)),
       QStringLiteral("die Texte der 20 Textblöcke der Datei ergeben entpackt mehr als 16 MB")},
      {"two compressed international texts of 9 MB", png(times(iTXt("Comment", QByteArray(9 << 20, 'z'), true), 2)),
       QStringLiteral("die Texte der 2 Textblöcke der Datei ergeben entpackt mehr als 16 MB")},
      {"15 compressed texts of 1 MB", png(times(zTXt("Comment", QByteArray(1 << 20, 'y')), 15)), QString()},
      // A damaged stream gives libpng nothing beyond the damage.
      {"a compressed text cut short",
       png(chunk("zTXt", QByteArray("Comment\0\0", 9) + zipped(QByteArray(20 << 20, 'w')).left(64))), QString()},
      {"a text chunk without its keyword's end", png(chunk("tEXt", "Comment")), QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = write(QStringLiteral("Texte.png"), c.file);
    EXPECT_EQ(PngFileTextDamage(path), c.damage);
    for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
      QString refusal;
      FIBITMAP *bitmap = LoadCheckedImage(FIF_PNG, path, flags, &refusal);
      if (c.damage.isEmpty()) {
        EXPECT_NE(bitmap, nullptr) << refusal.toStdString();
      } else {
        EXPECT_EQ(bitmap, nullptr);
        EXPECT_EQ(refusal, QStringLiteral("Texte.png: PNG-Textdaten sind zu umfangreich (") + c.damage +
                               QLatin1Char(')'));
      }
      if (bitmap) FreeImage_Unload(bitmap);
    }
  }
}

// Texts of each kind (plain, compressed, international plain and compressed)
// pass the walk, and FreeImage reads every one of them: the walk counts what
// the reader takes.
TEST_F(PngHeaderCheck, ASoundFilesTextsOfEachKindPassAndAreRead) {
  const QString path = write(QStringLiteral("sound.png"),
                             png(tEXt("Title", "Strand") + zTXt("Comment", QByteArray(5000, 'c')) +
                                     iTXt("Author", "Jana", false), iTXt("Description", QByteArray(3000, 'd'), true)));
  EXPECT_EQ(PngFileTextDamage(path), QString());
  QString refusal;
  FIBITMAP *bitmap = LoadCheckedImage(FIF_PNG, path, 0, &refusal);
  ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
  EXPECT_EQ(FreeImage_GetWidth(bitmap), 16u);
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_COMMENTS, bitmap), 4u);
  FITAG *tag = nullptr;
  ASSERT_TRUE(FreeImage_GetMetadata(FIMD_COMMENTS, bitmap, "Comment", &tag));
  EXPECT_EQ(FreeImage_GetTagLength(tag), 5000u);
  FreeImage_Unload(bitmap);
  // Not a PNG file, or none at all: nothing to say.
  EXPECT_EQ(PngFileTextDamage(write(QStringLiteral("other.png"), "GIF89a")), QString());
  EXPECT_EQ(PngFileTextDamage(dir.filePath(QStringLiteral("missing.png"))), QString());
}

// The fuzz regression (300 compressed texts of 100,000 characters, the small
// form of a file of 10,000) is refused with its count on every load path.
TEST_F(PngHeaderCheck, TheRegressionOfManyCompressedTextsIsRefused) {
  const QString path = dir.filePath(QStringLiteral("Düne.png"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file/png_300_ztxt_chunks_of_100000_bytes_42KB"),
                          path));
  const QString damage = QStringLiteral("die Datei hat 300 Textblöcke (tEXt, zTXt, iTXt), gelesen werden höchstens 256");
  EXPECT_EQ(PngFileTextDamage(path), damage);
  for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
    QString refusal;
    EXPECT_EQ(LoadCheckedImage(FIF_PNG, path, flags, &refusal), nullptr);
    EXPECT_EQ(refusal, QStringLiteral("Düne.png: PNG-Textdaten sind zu umfangreich (") + damage + QLatin1Char(')'));
  }
}
