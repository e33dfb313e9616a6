// JPEG metadata blocks are checked before FreeImage reads them: sound EXIF
// (with a maker note and a thumbnail) and IPTC blocks pass and are read;
// each kind of damage is found and the file refused with its name on every
// load path, never handed to FreeImage (whose readers crash on them).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <functional>

#include "model/exif_block.h"
#include "model/image_file_guard.h"
#include "model/jpeg_metadata_check.h"
#include "tests/support/interior_bracket.h"

namespace {

QByteArray seed(const char *name) {
  QFile file(QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

// The seeds' EXIF block (its TIFF header) starts behind SOI, the APP1
// marker and length and "Exif\0\0".
constexpr int kTiff = 12;

void put16(QByteArray &b, int at, unsigned v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
void put32(QByteArray &b, int at, std::uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}
std::uint32_t get32(const QByteArray &b, int at) {
  return std::uint32_t(static_cast<unsigned char>(b[at])) | (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8) |
         (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 16) |
         (std::uint32_t(static_cast<unsigned char>(b[at + 3])) << 24);
}

}  // namespace

TEST(JpegMetadataCheck, SoundBlocksPassAndFreeImageReadsThem) {
  for (const char *name : {"exif_makernote.jpg", "exif_thumbnail.jpg", "iptc.jpg", "rgb8.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(JpegMetadataDamage(seed(name)), QString());
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("canon.jpg"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(seed("exif_makernote.jpg"));
  }
  QString refusal;
  FIBITMAP *bitmap = LoadCheckedImage(FIF_JPEG, path, 0, &refusal);
  ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
  EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap), 0u);
  EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, bitmap), 0u);
  FreeImage_Unload(bitmap);
}

TEST(JpegMetadataCheck, EveryKindOfDamageIsFound) {
  const QByteArray exif = seed("exif_makernote.jpg");
  const QByteArray thumbnail = seed("exif_thumbnail.jpg");
  const QByteArray iptc = seed("iptc.jpg");
  // The seeds' layout: IFD0 at 8 with four entries (Make's value offset at
  // 18, the EXIF IFD pointer at 54, the next-IFD pointer at 58), the Canon
  // maker note's IFD at 140.
  struct Case {
    const char *name;
    QByteArray file;
    const char *cause;  // a part of the refusal's cause
  };
  const auto patched = [](QByteArray b, const std::function<void(QByteArray &)> &change) {
    change(b);
    return b;
  };
  const Case cases[] = {
      {"IFD0 beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 4, 0x7FFF0000); }),
       "IFD-Versatz liegt außerhalb"},
      {"entry count past the block", patched(exif, [](QByteArray &b) { put16(b, kTiff + 8, 0xFFF0); }),
       "zu viele IFD-Einträge"},
      {"value beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 18, 0xFFFFFFF0); }),
       "Tags 0x010f (6 Bytes) liegt außerhalb"},
      {"EXIF IFD beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 54, 0x10000000); }),
       "IFD-Versatz liegt außerhalb"},
      {"IFD chain loops", patched(exif, [](QByteArray &b) { put32(b, kTiff + 58, 8); }), "zweimal erreicht"},
      {"maker note entries past the block", patched(exif, [](QByteArray &b) { put16(b, kTiff + 140, 0x4000); }),
       "zu viele IFD-Einträge"},
      {"maker note value beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 150, 0x00FFFFFF); }),
       "Tags 0x0001 (8 Bytes) liegt außerhalb"},
      {"thumbnail beyond the block",
       patched(thumbnail,
               [](QByteArray &b) {
                 const int ifd1 = kTiff + static_cast<int>(get32(b, kTiff + 58));
                 put32(b, ifd1 + 2 + 12 + 8, 0x00100000);
               }), "Vorschaubild liegt außerhalb"},
      {"IPTC dataset past its resource", patched(iptc, [](QByteArray &b) { put16(b, 35, 0x0070); }),
       "IPTC-Datensatzes reichen über"},
      // FreeImage splits Canon tags 1, 2, 4, 0x12, 0xA0 and 0xE0 into
      // 16-bit values whatever their type: eight bytes read as eight shorts.
      {"Canon array tag of bytes",
       patched(exif,
               [](QByteArray &b) {
                 put16(b, kTiff + 154, 0x0004);
                 put16(b, kTiff + 156, 7);
               }), "Tag 0x0004 hat 8 Werte von je 1 Byte"},
      // FreeImage compares the make without regard to letter case.
      {"Canon array tag of text, make in other letter case",
       patched(exif,
               [](QByteArray &b) {
                 b.replace(kTiff + 62, 5, "cANON");
                 put16(b, kTiff + 154, 0x0002);
               }), "Tag 0x0002 hat 8 Werte von je 1 Byte"},
      {"Make that is no text", patched(exif, [](QByteArray &b) { put16(b, kTiff + 12, 7); }),
       "Hersteller-Tag ist kein Text"},
      // FreeImage follows an IFD pointer whatever its count.
      {"EXIF IFD pointer of count 0 to a broken IFD",
       patched(exif,
               [](QByteArray &b) {
                 put32(b, kTiff + 50, 0);
                 put32(b, kTiff + 54, 176);
               }), "Einträge eines IFD reichen über den Block"},
      {"maker note at the end of the block, shorter than a signature",
       patched(exif,
               [](QByteArray &b) {
                 put32(b, kTiff + 120, 8);
                 put32(b, kTiff + 124, 178);
               }), "endet vor ihrer Kennung"},
      // Place and length add up past 4 GiB: in 32 bits the sum wraps to 0x100.
      {"thumbnail place and length wrapping around",
       patched(thumbnail,
               [](QByteArray &b) {
                 const int ifd1 = kTiff + static_cast<int>(get32(b, kTiff + 58));
                 put32(b, ifd1 + 2 + 8, 0xFFFFFF00u);
                 put32(b, ifd1 + 2 + 12 + 8, 0x200);
               }), "Vorschaubild liegt außerhalb"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString damage = JpegMetadataDamage(c.file);
    EXPECT_TRUE(damage.contains(QString::fromUtf8(c.cause))) << damage.toStdString();
  }
  for (const char *name : {"exif_makernote.jpg", "exif_thumbnail.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(JpegMetadataDamage(seed(name)), QString());
  }
  // Cut files are left to the decoder, which reports them itself.
  EXPECT_EQ(JpegMetadataDamage(exif.left(40)), QString());
}

// Camera JPEGs with EXIF as the program and the test pictures write them
// pass: the record the program builds from a camera file's tags, and the
// camera record of the test brackets.
TEST(JpegMetadataCheck, JpegsWithTheEXIFThatIsWrittenHerePass) {
  QTemporaryDir dir;
  QString refusal;
  FIBITMAP *camera = LoadCheckedImage(FIF_JPEG, QStringLiteral(LMV_SOURCE_DIR "/fuzz/corpus/image_file/exif_makernote.jpg"),
                                      0, &refusal);
  ASSERT_NE(camera, nullptr) << refusal.toStdString();
  SetExifRawFromModels(camera);
  ASSERT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_RAW, camera), 0u);
  const QString rewritten = dir.filePath(QStringLiteral("rewritten.jpg"));
  ASSERT_TRUE(FreeImage_Save(FIF_JPEG, camera, rewritten.toUtf8().constData(), 90));
  FIBITMAP *bracket = FreeImage_Allocate(16, 12, 24);
  ASSERT_TRUE(TestSupport::AttachCameraExif(bracket, 1.0));
  const QString exposure = dir.filePath(QStringLiteral("bracket.jpg"));
  ASSERT_TRUE(FreeImage_Save(FIF_JPEG, bracket, exposure.toUtf8().constData(), 95));
  FreeImage_Unload(bracket);
  FreeImage_Unload(camera);
  for (const QString &path : {rewritten, exposure}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(JpegFileMetadataDamage(path), QString());
    FIBITMAP *again = LoadCheckedImage(FIF_JPEG, path, FIF_LOAD_NOPIXELS, &refusal);
    ASSERT_NE(again, nullptr) << refusal.toStdString();
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, again) + FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, again), 0u);
    FreeImage_Unload(again);
  }
}

// The input that made FreeImage read past a heap block (a Canon maker-note
// tag of text that FreeImage reads as 16-bit values) is refused with that
// cause before FreeImage sees it.
TEST(JpegMetadataCheck, ACanonNoteTagOfTextReadAsShortsIsRefusedWithItsCause) {
  QFile hostile(QStringLiteral(LMV_SOURCE_DIR
                               "/fuzz/regressions/image_file/jpeg_exif_canon_note_text_read_as_16_bit_values_1669_bytes"));
  ASSERT_TRUE(hostile.open(QIODevice::ReadOnly));
  const QByteArray bytes = hostile.readAll();
  const QString damage = JpegMetadataDamage(bytes);
  EXPECT_TRUE(damage.contains(QStringLiteral("Canon"))) << damage.toStdString();
  EXPECT_TRUE(damage.contains(QStringLiteral("0x0002"))) << damage.toStdString();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("IMG_0815.jpg"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString refusal;
  EXPECT_EQ(LoadCheckedImage(FIF_JPEG, path, FIF_LOAD_NOPIXELS, &refusal), nullptr);
  EXPECT_TRUE(refusal.startsWith(QStringLiteral("IMG_0815.jpg: "))) << refusal.toStdString();
  EXPECT_TRUE(refusal.endsWith(QStringLiteral(" (") + damage + QLatin1Char(')'))) << refusal.toStdString();
}

// The crashing input of the fuzz regressions: refused, with the file named,
// on the header-only and the full load (the paths of the series, the single
// image and the master).
TEST(JpegMetadataCheck, ADamagedFileIsRefusedOnEveryLoadPath) {
  QFile crashing(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file/jpeg_exif_entry_count_past_its_block"));
  ASSERT_TRUE(crashing.open(QIODevice::ReadOnly));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Strand 03.jpg"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crashing.readAll());
  }
  for (const int flags : {0, FIF_LOAD_NOPIXELS, JPEG_ACCURATE}) {
    SCOPED_TRACE(flags);
    QString refusal;
    EXPECT_EQ(LoadCheckedImage(FIF_JPEG, path, flags, &refusal), nullptr);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Strand 03.jpg: "))) << refusal.toStdString();
  }
  EXPECT_FALSE(ReadImageHeader(FIF_JPEG, path).known);
  EXPECT_TRUE(ImageHeaderRefusal(FIF_JPEG, path).startsWith(QStringLiteral("Strand 03.jpg: ")));
}
