// The identity a written image inherits: metadata models, ICC profile,
// resolution and program tags copied from the master onto upright pixels,
// and the atomic FreeImage writer.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdlib>
#include <cstring>

#include "model/image_io.h"
#include "model/image_metadata.h"

namespace {

QString iptcText(FIBITMAP *bitmap, const char *key) {
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_IPTC, bitmap, key, &tag) || !tag) return QString();
  return QString::fromLatin1(static_cast<const char *>(FreeImage_GetTagValue(tag)));
}

void setXmp(FIBITMAP *bitmap, const char *packet) {
  FITAG *tag = FreeImage_CreateTag();
  const DWORD size = static_cast<DWORD>(std::strlen(packet) + 1);
  FreeImage_SetTagKey(tag, "XMLPacket");
  FreeImage_SetTagType(tag, FIDT_ASCII);
  FreeImage_SetTagLength(tag, size);
  FreeImage_SetTagCount(tag, size);
  FreeImage_SetTagValue(tag, packet);
  FreeImage_SetMetadata(FIMD_XMP, bitmap, "XMLPacket", tag);
  FreeImage_DeleteTag(tag);
}

QString xmp(FIBITMAP *bitmap) {
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_XMP, bitmap, "XMLPacket", &tag) || !tag) return QString();
  return QString::fromUtf8(static_cast<const char *>(FreeImage_GetTagValue(tag)));
}

// A master as a camera leaves it: turned (orientation 6), 72 dpi, an ICC
// profile, another program's IPTC tags, an XMP packet and a thumbnail.
FIBITMAP *cameraMaster() {
  FIBITMAP *master = FreeImage_Allocate(8, 6, 24);
  setExifOrientation(master, 6);
  FreeImage_SetDotsPerMeterX(master, 2834);
  FreeImage_SetDotsPerMeterY(master, 2834);
  const char profile[] = "not really an icc profile";
  FreeImage_CreateICCProfile(master, const_cast<char *>(profile), sizeof(profile));
  FreeImage_GetICCProfile(master)->flags = FIICC_COLOR_IS_CMYK;
  SetIptcTextTag(FIMD_IPTC, master, "OriginatingProgram", "Fremdprogramm");
  SetIptcTextTag(FIMD_IPTC, master, "ProgramVersion", "0.1");
  SetIptcTextTag(FIMD_IPTC, master, "Keywords", "Berg");
  SetIptcTextTag(FIMD_EXIF_MAIN, master, "Make", "Kamera");
  setXmp(master, "<x:xmpmeta><rdf:Description tiff:Orientation=\"6\" tiff:Make=\"K\"/>"
                 "<tiff:Orientation>6</tiff:Orientation></x:xmpmeta>");
  FIBITMAP *thumbnail = FreeImage_Allocate(2, 2, 24);
  FreeImage_SetThumbnail(master, thumbnail);
  FreeImage_Unload(thumbnail);
  return master;
}

TEST(ImageMetadata, MasterIdentityGoesOverUprightWithTheProgramsTags) {
  FIBITMAP *master = cameraMaster();
  for (const int dpi : {72, 0}) {
    SCOPED_TRACE(dpi);
    FIBITMAP *target = FreeImage_Allocate(6, 8, 32);
    CopyMasterMetadata(master, target, dpi);
    // The pixels are upright: every description of the orientation says so.
    EXPECT_EQ(exifOrientation(target), 1);
    EXPECT_FALSE(xmp(target).contains(QStringLiteral("Orientation=\"6\"")));
    EXPECT_TRUE(xmp(target).contains(QStringLiteral("tiff:Orientation=\"1\"")));
    EXPECT_TRUE(xmp(target).contains(QStringLiteral("<tiff:Orientation>1</tiff:Orientation>")));
    EXPECT_TRUE(xmp(target).contains(QStringLiteral("tiff:Make=\"K\"")));
    EXPECT_EQ(FreeImage_GetThumbnail(target), nullptr);
    // The rest of the master's identity is there.
    FITAG *make = nullptr;
    EXPECT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, target, "Make", &make));
    EXPECT_EQ(iptcText(target, "Keywords"), QStringLiteral("Berg"));
    EXPECT_EQ(iptcText(target, "OriginatingProgram"), QStringLiteral("VERSION_NAME_RUVAZOD"));
    EXPECT_EQ(iptcText(target, "ProgramVersion"), QStringLiteral("VERSION_NAME_RUVAZOD V10.31.03926"));
    const FIICCPROFILE *profile = FreeImage_GetICCProfile(target);
    ASSERT_EQ(profile->size, 26u);
    EXPECT_EQ(std::memcmp(profile->data, "not really an icc profile", 26), 0);
    EXPECT_EQ(profile->flags, FIICC_COLOR_IS_CMYK);
    // 72 dpi, or 300 dpi when the master exposure has no resolution.
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(target), dpi == 72 ? 2834u : 11811u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(target), dpi == 72 ? 2834u : 11811u);
    FreeImage_Unload(target);
  }
  // Without both bitmaps nothing happens.
  FIBITMAP *target = FreeImage_Allocate(2, 2, 24);
  CopyMasterMetadata(nullptr, target, 72);
  CopyMasterMetadata(master, nullptr, 72);
  EXPECT_EQ(iptcText(target, "OriginatingProgram"), QString());
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, target), 0u);
  FreeImage_Unload(target);
  FreeImage_Unload(master);
}

TEST(ImageMetadata, ResolutionIsCutDotsPerMetre) {
  EXPECT_EQ(DotsPerMetre(300), 11811u);
  EXPECT_EQ(DotsPerMetre(72), 2834u);
  EXPECT_EQ(DotsPerMetre(96), 3779u);
  FIBITMAP *bitmap = FreeImage_Allocate(2, 2, 24);
  FreeImage_SetDotsPerMeterX(bitmap, 5);
  SetBitmapResolution(bitmap, 0);  // no resolution: left alone
  EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), 5u);
  SetBitmapResolution(nullptr, 72);
  FreeImage_Unload(bitmap);
}

TEST(ImageMetadata, SaveReplacesAFileOnlyWhenComplete) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("save-XXXXXX")));
  const QString path = dir.filePath(QStringLiteral("Ergebnis äß.png"));
  FIBITMAP *bitmap = FreeImage_Allocate(4, 3, 24);
  ASSERT_TRUE(freeImageSave(FIF_PNG, bitmap, path, 0));
  const QByteArray before = [&] {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  ASSERT_FALSE(before.isEmpty());
  // A format that cannot hold this bitmap fails and leaves the file alone.
  FIBITMAP *wide = FreeImage_AllocateT(FIT_COMPLEX, 4, 3);
  EXPECT_FALSE(freeImageSave(FIF_JPEG, wide, path, 0));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left
  // Nothing to write, or nowhere to write it.
  EXPECT_FALSE(freeImageSave(FIF_PNG, nullptr, path, 0));
  EXPECT_FALSE(freeImageSave(-1, bitmap, path, 0));
  EXPECT_FALSE(freeImageSave(FIF_PNG, bitmap, dir.filePath(QStringLiteral("missing/x.png")), 0));
  EXPECT_FALSE(freeImageSave(FIF_PNG, bitmap, QString(), 0));
  FreeImage_Unload(wide);
  FreeImage_Unload(bitmap);
}

// A TIFF with metadata is encoded in memory first. libtiff leaves one byte
// out before a directory that would start at an odd offset: that byte is 0
// in the file, whatever the memory held before, so the same picture always
// gives the same file.
TEST(ImageMetadata, ATiffEncodedInMemoryLeavesNoStrayByte) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("save-XXXXXX")));
  FIBITMAP *bitmap = FreeImage_Allocate(5, 5, 24);  // 75 bytes of pixels behind the 8 of the header
  for (unsigned y = 0; y < 5; ++y) std::memset(FreeImage_GetScanLine(bitmap, static_cast<int>(y)), 40 + 9 * y, 15);
  SetIptcTextTag(FIMD_EXIF_MAIN, bitmap, "Make", "Kamera");
  QByteArray first;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Memory that held other bytes, for the encoder's buffer to grow into.
    for (size_t size = 64; size <= (size_t(1) << 20); size *= 2) {
      void *block = std::malloc(size);
      std::memset(block, 0xA5, size);
      std::free(block);
    }
    const QString path = dir.filePath(QStringLiteral("x%1.tif").arg(k));
    ASSERT_TRUE(freeImageSave(FIF_TIFF, bitmap, path, TIFF_NONE));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 86);
    // The first directory follows at 84 (its 18 entries; the one with the
    // EXIF block is put behind everything).
    EXPECT_EQ(bytes.at(84), '\x11');
    EXPECT_EQ(bytes.at(83), '\0');
    if (k == 0) first = bytes;
    EXPECT_TRUE(bytes == first);
  }
  FreeImage_Unload(bitmap);
}

// Files of several megabytes are passed to the disk in parts while FreeImage
// still writes (and, for OpenEXR, seeks back to its offset table): the file
// is byte for byte what FreeImage's own save of the bitmap gives.
TEST(ImageMetadata, LargeFilesComeOutAsFreeImageWritesThem) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("save-XXXXXX")));
  const int w = 1600, h = 1200;  // 11.5 MB in every format below
  struct Case {
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    int flags;
    const char *name;
  };
  const Case cases[] = {
      {FIF_EXR, FIT_RGBF, EXR_NONE, "x.exr"},
      {FIF_TIFF, FIT_RGB16, TIFF_NONE, "x.tif"},
      {FIF_PPMRAW, FIT_RGB16, 0, "x.ppm"},
      {FIF_PNG, FIT_RGB16, PNG_Z_NO_COMPRESSION, "x.png"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FIBITMAP *bitmap = FreeImage_AllocateT(c.type, w, h);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y) {
      BYTE *line = FreeImage_GetScanLine(bitmap, y);
      for (int k = 0; k < w * 3; ++k) {
        const unsigned value = (static_cast<unsigned>(y) * 7919u + static_cast<unsigned>(k) * 104729u) & 0xFFFF;
        if (c.type == FIT_RGBF)
          reinterpret_cast<float *>(line)[k] = static_cast<float>(value) / 65535.0f;
        else
          reinterpret_cast<WORD *>(line)[k] = static_cast<WORD>(value);
      }
    }
    const QString ours = dir.filePath(QStringLiteral("ours-") + c.name);
    const QString theirs = dir.filePath(QStringLiteral("theirs-") + c.name);
    ASSERT_TRUE(freeImageSave(c.format, bitmap, ours, c.flags));
    ASSERT_TRUE(FreeImage_Save(c.format, bitmap, QFile::encodeName(theirs).constData(), c.flags));
    FreeImage_Unload(bitmap);
    QFile a(ours), b(theirs);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_GT(a.size(), 8 << 20);
    EXPECT_TRUE(a.readAll() == b.readAll());
  }
}

}  // namespace
