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

#include "model/image_file_guard.h"
#include "model/jpeg_metadata_check.h"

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
  };
  const auto patched = [](QByteArray b, const std::function<void(QByteArray &)> &change) {
    change(b);
    return b;
  };
  const Case cases[] = {
      {"IFD0 beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 4, 0x7FFF0000); })},
      {"entry count past the block", patched(exif, [](QByteArray &b) { put16(b, kTiff + 8, 0xFFF0); })},
      {"value beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 18, 0xFFFFFFF0); })},
      {"EXIF IFD beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 54, 0x10000000); })},
      {"IFD chain loops", patched(exif, [](QByteArray &b) { put32(b, kTiff + 58, 8); })},
      {"maker note entries past the block", patched(exif, [](QByteArray &b) { put16(b, kTiff + 140, 0x4000); })},
      {"maker note value beyond the block", patched(exif, [](QByteArray &b) { put32(b, kTiff + 150, 0x00FFFFFF); })},
      {"thumbnail beyond the block",
       patched(thumbnail,
               [](QByteArray &b) {
                 const int ifd1 = kTiff + static_cast<int>(get32(b, kTiff + 58));
                 put32(b, ifd1 + 2 + 12 + 8, 0x00100000);
               })},
      {"IPTC dataset past its resource", patched(iptc, [](QByteArray &b) { put16(b, 35, 0x0070); })},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(JpegMetadataDamage(c.file).isEmpty());
  }
  // Cut files are left to the decoder, which reports them itself.
  EXPECT_EQ(JpegMetadataDamage(exif.left(40)), QString());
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
