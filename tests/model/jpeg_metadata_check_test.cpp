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
#include "tests/support/fixtures/shared_tag_files.h"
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

namespace {

// The APP1 segment (marker, length and block) of a JPEG made by
// TestSupport::SharedTagJpeg, which stands right behind its start marker.
QByteArray exifSegment(int tags, int sharedBytes) {
  const QByteArray jpeg = TestSupport::SharedTagJpeg(seed("rgb8.jpg"), tags, sharedBytes);
  const int length = (static_cast<unsigned char>(jpeg[4]) << 8) | static_cast<unsigned char>(jpeg[5]);
  return jpeg.mid(2, 2 + length);
}

// Harmless APP4 segments of 65,000 bytes, at least `bytes` of them.
QByteArray filler(qint64 bytes) {
  QByteArray one("\xFF\xE4\xFD\xEA", 4);  // 65,002 = 2 + 65,000
  one.append(QByteArray(65000, '\0'));
  QByteArray all;
  all.reserve(static_cast<qsizetype>(bytes + one.size()));
  while (all.size() < bytes) all += one;
  return all;
}

// A 16 x 12 progressive JPEG (several scans), as FreeImage writes it.
QByteArray progressiveJpeg() {
  FIBITMAP *bitmap = FreeImage_Allocate(16, 12, 24);
  for (unsigned y = 0; y < 12; ++y) {
    BYTE *row = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
    for (unsigned x = 0; x < 48; ++x) row[x] = static_cast<BYTE>(x * 5 + y * 17);
  }
  FIMEMORY *memory = FreeImage_OpenMemory();
  EXPECT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_PROGRESSIVE | 90));
  BYTE *data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  const QByteArray jpeg(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(bitmap);
  return jpeg;
}

// `jpeg` with `segment` put in front of its second scan.
QByteArray betweenScans(const QByteArray &jpeg, const QByteArray &segment) {
  const qsizetype first = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
  const qsizetype second = jpeg.indexOf(QByteArray("\xFF\xDA", 2), first + 2);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  return jpeg.left(second) + segment + jpeg.mid(second);
}

}  // namespace

// FreeImage's JPEG reader takes every EXIF block libjpeg kept before the end
// of the picture: a progressive picture's decoder has read the segments
// between its scans too, so FreeImage copies the tags of a block there (the
// check stopped at the first scan and at 16 MB).
TEST(JpegMetadataCheck, FreeImageReadsAnExifBlockBetweenTheScans) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("progressive.jpg"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(betweenScans(progressiveJpeg(), exifSegment(60, 1000)));
  }
  EXPECT_EQ(JpegFileMetadataDamage(path), QString());
  for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
    SCOPED_TRACE(flags);
    QString refusal;
    FIBITMAP *bitmap = LoadCheckedImage(FIF_JPEG, path, flags, &refusal);
    ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap), 60u);
    FreeImage_Unload(bitmap);
  }
}

// Every EXIF block the readers read is weighed wherever it stands (behind
// 16 MB of other segments, between the scans of a progressive picture), and
// so are all blocks together: blocks that each stay within their own bound
// are refused when their entries or values add up beyond it. The file walk
// (which passes over the other segments by their lengths) and the walk in
// memory agree. Blocks behind the end of the picture (a second picture, as
// cameras append their previews) are not read by the readers, nor weighed.
TEST(JpegMetadataCheck, EveryExifBlockOfTheFileIsWeighedAloneAndTogether) {
  const QByteArray jpeg = seed("exif_makernote.jpg");
  const QByteArray shared = exifSegment(2700, 32000);
  const QByteArray small = exifSegment(60, 1000);  // 59 KB of values in a block of 1.7 KB
  const QByteArray wide = exifSegment(3000, 4);    // 3,000 entries, their values inside them
  const QString one = QStringLiteral(
      "die Werte der 2700 Einträge des EXIF-Blocks belegen zusammen 82 MB, der Block ist nur 62 KB groß: die Einträge "
      "verweisen vielfach auf dieselben Bytes");
  const struct {
    const char *name;
    QByteArray file;
    QString damage;
  } cases[] = {
      {"behind 16 MB of other segments", jpeg.left(2) + filler(qint64(16) << 20) + shared + jpeg.mid(2), one},
      {"between the scans of a progressive picture", betweenScans(progressiveJpeg(), shared), one},
      {"two blocks within their bound, beyond it together", jpeg.left(2) + small + small + jpeg.mid(2),
       QStringLiteral("die Werte der 120 Einträge der 2 EXIF-Blöcke belegen zusammen 117 KB, die Blöcke sind zusammen "
                      "nur %1 Bytes groß: die Einträge verweisen vielfach auf dieselben Bytes")
           .arg(2 * (small.size() - 10))},
      {"three blocks of 3,000 entries", jpeg.left(2) + wide + wide + wide + jpeg.mid(2),
       QStringLiteral("die 3 EXIF-Blöcke haben zusammen 9000 Einträge, gelesen werden höchstens 8192")},
      {"one block of the small kind", jpeg.left(2) + small + jpeg.mid(2), QString()},
      {"two blocks of 3,000 entries", jpeg.left(2) + wide + wide + jpeg.mid(2), QString()},
      {"a block in a second picture behind the end of the first", jpeg + jpeg.left(2) + shared + jpeg.mid(2),
       QString()},
      {"a sound camera photo behind 16 MB of other segments", jpeg.left(2) + filler(qint64(16) << 20) + jpeg.mid(2),
       QString()},
  };
  QTemporaryDir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JpegMetadataDamage(c.file), c.damage);
    const QString path = dir.filePath(QStringLiteral("case.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(c.file), c.file.size());
    file.close();
    EXPECT_EQ(JpegFileMetadataDamage(path), c.damage);
  }
  // The blocks of a camera raw file's previews add up as well.
  EXPECT_EQ(EmbeddedJpegMetadataDamage(QByteArray(100, '\0') + jpeg.left(2) + small + small + jpeg.mid(2)),
            QStringLiteral("das Vorschaubild: die Werte der 120 Einträge der 2 EXIF-Blöcke belegen zusammen 117 KB, die "
                           "Blöcke sind zusammen nur %1 Bytes groß: die Einträge verweisen vielfach auf dieselben Bytes")
                .arg(2 * (small.size() - 10)));
  EXPECT_EQ(EmbeddedJpegMetadataDamage(QByteArray(100, '\0') + jpeg.left(2) + small + jpeg.mid(2)), QString());
}

// The fuzz regressions of blocks the check did not see (one between the
// scans of a progressive picture, two that stay within their bound alone)
// are refused with what their tags claim on every load path.
TEST(JpegMetadataCheck, TheRegressionsOfBlocksTheCheckDidNotSeeAreRefused) {
  const struct {
    const char *name;
    QString damage;
  } cases[] = {
      {"jpeg_exif_shared_tags_between_the_scans_2700_x_32000B_65KB",
       QStringLiteral("die Werte der 2700 Einträge des EXIF-Blocks belegen zusammen 82 MB, der Block ist nur 62 KB groß: "
                      "die Einträge verweisen vielfach auf dieselben Bytes")},
      {"jpeg_two_exif_blocks_within_their_bound_beyond_it_together_4KB",
       QStringLiteral("die Werte der 120 Einträge der 2 EXIF-Blöcke belegen zusammen 117 KB, die Blöcke sind zusammen "
                      "nur 3468 Bytes groß: die Einträge verweisen vielfach auf dieselben Bytes")},
  };
  QTemporaryDir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("Hafen.jpg"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(LMV_SOURCE_DIR "/fuzz/regressions/image_file/") + QLatin1String(c.name), path));
    EXPECT_EQ(JpegFileMetadataDamage(path), c.damage);
    for (const int flags : {FIF_LOAD_NOPIXELS, 0, JPEG_ACCURATE}) {
      QString refusal;
      EXPECT_EQ(LoadCheckedImage(FIF_JPEG, path, flags, &refusal), nullptr);
      EXPECT_EQ(refusal, QStringLiteral("Hafen.jpg: EXIF- oder IPTC-Daten sind beschädigt (") + c.damage +
                             QLatin1Char(')'));
    }
  }
}
