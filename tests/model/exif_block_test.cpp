// The camera's EXIF record of a written image: built again from the parsed
// models for a JPEG's APP1 block and added to a TIFF after FreeImage wrote
// it, with the structure of the master's file left behind.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>
#include <map>
#include <string>

#include "model/exif_block.h"
#include "model/image_io.h"
#include "model/image_metadata.h"
#include "tests/support/fixtures/series_files.h"

namespace {

// Attaches one tag to the bitmap through a temporary FITAG. setText, setRational and setShort come
// down to this call, so length must equal count times the width of the type: one rational is count
// 1 and length 8.
void setTag(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, WORD id, FREE_IMAGE_MDTYPE type, DWORD count,
            const void *value, DWORD length) {
  FITAG *tag = FreeImage_CreateTag();
  FreeImage_SetTagKey(tag, key);
  FreeImage_SetTagID(tag, id);
  FreeImage_SetTagType(tag, type);
  FreeImage_SetTagCount(tag, count);
  FreeImage_SetTagLength(tag, length);
  // Type, count and length are set before the value, because FreeImage_SetTagValue checks them
  // against each other and copies length bytes.
  FreeImage_SetTagValue(tag, value);
  FreeImage_SetMetadata(model, bitmap, key, tag);
  // FreeImage_SetMetadata stores a copy of the tag, so the temporary one is still ours and has to
  // be deleted.
  FreeImage_DeleteTag(tag);
}
// EXIF counts the closing zero of an ASCII value, hence the added 1: "Jo" is stored with count 3.
void setText(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, WORD id, const char *text) {
  const DWORD size = static_cast<DWORD>(std::strlen(text) + 1);
  setTag(bitmap, model, key, id, FIDT_ASCII, size, text, size);
}
void setRational(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, WORD id, DWORD numerator,
                 DWORD denominator) {
  // A rational is a pair of 32-bit numbers, numerator first. The pair is one value, so the count
  // is 1 while the length is 8.
  const DWORD value[2] = {numerator, denominator};
  setTag(bitmap, model, key, id, FIDT_RATIONAL, 1, value, 8);
}
void setShort(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, WORD id, WORD value) {
  setTag(bitmap, model, key, id, FIDT_SHORT, 1, &value, 2);
}

// A bitmap as CopyMasterMetadata leaves it for a camera master: the
// description, the shot, a GPS position, and the master file's structure
// (strip offsets, a thumbnail's place, a maker note, an interoperability
// pointer) that must not reach a written file.
FIBITMAP *describedBitmap(int width, int height) {
  // Sixteen bits a channel suit the TIFF test as they are; the JPEG test converts the bitmap
  // first. The caller owns the result and must unload it.
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
  setText(bitmap, FIMD_EXIF_MAIN, "Make", 271, "Kamera");
  setText(bitmap, FIMD_EXIF_MAIN, "Model", 272, "Modell 7");
  setText(bitmap, FIMD_EXIF_MAIN, "Artist", 315, "Jo");
  setShort(bitmap, FIMD_EXIF_MAIN, "Orientation", 0x0112, 1);
  // One number serves all the offset tags below. It points at nothing in the bitmap, so a written
  // file that kept it would hold a dangling offset.
  const DWORD strip = 1234;
  setTag(bitmap, FIMD_EXIF_MAIN, "StripOffsets", 273, FIDT_LONG, 1, &strip, 4);
  setTag(bitmap, FIMD_EXIF_MAIN, "JPEGInterchangeFormat", 513, FIDT_LONG, 1, &strip, 4);
  setRational(bitmap, FIMD_EXIF_EXIF, "ExposureTime", 0x829A, 1, 240);
  // Kept unreduced on purpose of comparison: the TIFF test expects 56 and 10 back, not 28 and 5.
  setRational(bitmap, FIMD_EXIF_EXIF, "FNumber", 0x829D, 56, 10);
  setShort(bitmap, FIMD_EXIF_EXIF, "ISOSpeedRatings", 0x8827, 400);
  setText(bitmap, FIMD_EXIF_EXIF, "DateTimeOriginal", 0x9003, "2026:05:17 18:42:07");
  // An undefined value has no closing zero, so count and length are the six letters alone.
  setTag(bitmap, FIMD_EXIF_EXIF, "MakerNote", 0x927C, FIDT_UNDEFINED, 6, "secret", 6);
  setTag(bitmap, FIMD_EXIF_EXIF, "InteroperabilityOffset", 0xA005, FIDT_LONG, 1, &strip, 4);
  setText(bitmap, FIMD_EXIF_GPS, "GPSLatitudeRef", 1, "N");
  const BYTE version[4] = {2, 3, 0, 0};
  setTag(bitmap, FIMD_EXIF_GPS, "GPSVersionID", 0, FIDT_BYTE, 4, version, 4);
  return bitmap;
}

// Collects one metadata model as key and rendered text. A model without tags gives an empty map,
// so a test can ask count() for an absent tag without a special case.
std::map<std::string, std::string> tags(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model) {
  std::map<std::string, std::string> result;
  FITAG *tag = nullptr;
  FIMETADATA *handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
  if (handle == nullptr) return result;
  // FreeImage_FindFirstMetadata has already filled in the first tag, so the loop body runs before
  // the search moves on.
  do {
    // The text is copied into a std::string at once, since FreeImage renders the next tag into the
    // same buffer.
    result[FreeImage_GetTagKey(tag)] = FreeImage_TagToString(model, tag);
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
  return result;
}

// A file that can't be opened gives an empty array, which then fails the caller's check of the
// first bytes.
QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a little-endian TIFF's directory at `at`: tag -> (type,
// count, value or offset).
struct SRawEntry {
  quint16 type;
  quint32 count;
  // The entry's last four bytes: the value itself when it fits there, as a short or a long does,
  // otherwise the file offset of the value, as for a rational's eight bytes.
  quint32 value;
};
// Reads the file's bytes without FreeImage, so the TIFF test sees the exact numbers stored. It
// reads little-endian only; an offset that leaves no room for the entry count gives an empty map.
std::map<quint16, SRawEntry> directory(const QByteArray &file, quint32 at) {
  std::map<quint16, SRawEntry> entries;
  const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
  if (at + 2 > static_cast<quint32>(file.size())) return entries;
  const quint16 count = qFromLittleEndian<quint16>(bytes + at);
  for (quint16 i = 0; i < count; ++i) {
    // Entries of 12 bytes follow the two-byte count: with the directory at 8, entry 0 starts at 10
    // and entry 1 at 22.
    const uchar *entry = bytes + at + 2 + i * 12;
    entries[qFromLittleEndian<quint16>(entry)] = {qFromLittleEndian<quint16>(entry + 2),
                                                  qFromLittleEndian<quint32>(entry + 4),
                                                  qFromLittleEndian<quint32>(entry + 8)};
  }
  return entries;
}

TEST(ExifBlock, JpegCarriesTheCameraRecordWithoutTheMastersStructure) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("exif-XXXXXX")));
  FIBITMAP *described = describedBitmap(8, 6);
  // JPEG holds 8 bits a channel, so the 16-bit bitmap can't be saved directly.
  FIBITMAP *bitmap = FreeImage_ConvertTo24Bits(described);
  FreeImage_CloneMetadata(bitmap, described);
  // FreeImage's JPEG writer takes EXIF from the raw block and not from the parsed models, so the
  // block must be built before the save.
  SetExifRawFromModels(bitmap);
  const QString path = dir.filePath(QStringLiteral("out.jpg"));
  ASSERT_TRUE(freeImageSave(FIF_JPEG, bitmap, path, 0));
  FIBITMAP *back = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
  ASSERT_NE(back, nullptr);
  const auto main = tags(back, FIMD_EXIF_MAIN), exif = tags(back, FIMD_EXIF_EXIF), gps = tags(back, FIMD_EXIF_GPS);
  // at() throws for a missing key, which fails the test, so tags that must be there need no
  // separate check. Tags that must be gone are asked for with count().
  EXPECT_EQ(main.at("Make"), "Kamera");
  EXPECT_EQ(main.at("Model"), "Modell 7");
  EXPECT_EQ(main.at("Artist"), "Jo");
  EXPECT_EQ(exifOrientation(back), 1);
  EXPECT_EQ(main.count("StripOffsets"), 0u);
  EXPECT_EQ(main.count("JPEGInterchangeFormat"), 0u);
  // The expected texts are FreeImage's rendering of the rationals: 1/240 becomes "1/240 sec" and
  // 56/10 becomes "F5.6".
  EXPECT_EQ(exif.at("ExposureTime"), "1/240 sec");
  EXPECT_EQ(exif.at("FNumber"), "F5.6");
  EXPECT_EQ(exif.at("ISOSpeedRatings"), "400");
  EXPECT_EQ(exif.at("DateTimeOriginal"), "2026:05:17 18:42:07");
  EXPECT_EQ(exif.count("MakerNote"), 0u);
  EXPECT_EQ(exif.count("InteroperabilityOffset"), 0u);
  EXPECT_EQ(gps.at("GPSLatitudeRef"), "N");
  EXPECT_EQ(gps.count("GPSVersionID"), 1u);
  FreeImage_Unload(back);
  FreeImage_Unload(bitmap);
  FreeImage_Unload(described);
}

TEST(ExifBlock, NothingToRecordMakesNoBlock) {
  FIBITMAP *bitmap = FreeImage_Allocate(4, 4, 24);
  EXPECT_TRUE(BuildExifBlock(bitmap).isEmpty());
  // An upright orientation alone says nothing about the shot.
  setShort(bitmap, FIMD_EXIF_MAIN, "Orientation", 0x0112, 1);
  EXPECT_TRUE(BuildExifBlock(bitmap).isEmpty());
  // A stale raw block goes.
  setTag(bitmap, FIMD_EXIF_RAW, "ExifRaw", 0, FIDT_BYTE, 4, "Exif", 4);
  // With nothing to record, the call has to remove the old raw block, not just skip building a new
  // one; otherwise the stale bytes would go into the next JPEG.
  SetExifRawFromModels(bitmap);
  EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_RAW, bitmap), 0u);
  EXPECT_TRUE(BuildExifBlock(nullptr).isEmpty());
  FreeImage_Unload(bitmap);
}

// A written picture's EXIF comes from the master with the orientation made
// upright: a master turned by its camera (orientation 6) gives a JPEG whose
// EXIF says 1 and whose pixels are as written.
TEST(ExifBlock, MastersRecordArrivesUprightInTheWrittenJpeg) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("exif-XXXXXX")));
  const QString masterPath = dir.filePath(QStringLiteral("master.jpg"));
  ASSERT_TRUE(TestSupport::WriteOrientedJpeg(masterPath, 32, 24, 6));
  // Only the header and the metadata are needed from the master, so its pixels are not decoded.
  FIBITMAP *master = FreeImage_Load(FIF_JPEG, QFile::encodeName(masterPath).constData(), FIF_LOAD_NOPIXELS);
  ASSERT_NE(master, nullptr);
  ASSERT_EQ(exifOrientation(master), 6);
  setText(master, FIMD_EXIF_MAIN, "Make", 271, "Kamera");
  // Orientation 6 is a quarter turn, so the upright picture of a 32 x 24 master is 24 x 32.
  FIBITMAP *target = FreeImage_Allocate(24, 32, 24);
  // The test doesn't call SetExifRawFromModels itself: copying and saving must be enough to carry
  // the record into the JPEG.
  CopyMasterMetadata(master, target, 0);
  const QString path = dir.filePath(QStringLiteral("out.jpg"));
  ASSERT_TRUE(freeImageSave(FIF_JPEG, target, path, 0));
  FIBITMAP *back = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(exifOrientation(back), 1);
  EXPECT_EQ(tags(back, FIMD_EXIF_MAIN).at("Make"), "Kamera");
  FreeImage_Unload(back);
  FreeImage_Unload(target);
  FreeImage_Unload(master);
}

TEST(ExifBlock, TiffGetsTheRecordBesideItsOwnDirectory) {
  QTemporaryDir dir(QDir::home().filePath(QStringLiteral("exif-XXXXXX")));
  FIBITMAP *bitmap = describedBitmap(5, 3);
  for (int y = 0; y < 3; ++y) {
    auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
    // Red changes with the column and green with the row, up to 4000 and 14000, so pixels moved or
    // overwritten by the added record show up in the comparison at the end.
    for (int x = 0; x < 5; ++x) line[x] = {WORD(1000 * x), WORD(7000 * y), 7};
  }
  const QString path = dir.filePath(QStringLiteral("out.tiff"));
  ASSERT_TRUE(freeImageSave(FIF_TIFF, bitmap, path, TIFF_NONE));
  const QByteArray file = readAll(path);
  // directory() reads little-endian numbers, so the byte order is settled before anything is
  // parsed.
  ASSERT_TRUE(file.startsWith("II*"));

  // The file's own directory keeps its picture; the description and the
  // EXIF directory are in it, with the exposure time as the exact rational.
  const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
  // Bytes 4 to 7 of a TIFF header hold the offset of the first directory.
  const auto first = directory(file, qFromLittleEndian<quint32>(bytes + 4));
  EXPECT_EQ(first.at(256).value, 5u);
  // StripOffsets must still be present here, unlike in the JPEG: the TIFF needs its own to find
  // the pixels.
  EXPECT_EQ(first.count(273), 1u);
  EXPECT_EQ(first.at(0x0112).value, 1u);
  // 0x8769 and 0x8825 are the standard pointers to the EXIF and GPS directories. Asserted, since
  // the EXIF one is followed next.
  ASSERT_EQ(first.count(0x8769), 1u);
  ASSERT_EQ(first.count(0x8825), 1u);
  const auto exif = directory(file, first.at(0x8769).value);
  ASSERT_EQ(exif.count(0x829A), 1u);
  const SRawEntry time = exif.at(0x829A);
  // Type 5 is an unsigned rational, whose value field is an offset.
  EXPECT_EQ(time.type, 5);
  // The eight bytes of the rational must lie inside the file before they are read through the raw
  // pointer.
  ASSERT_LE(time.value + 8, static_cast<quint32>(file.size()));
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes + time.value), 1u);
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes + time.value + 4), 240u);
  const SRawEntry aperture = exif.at(0x829D);
  ASSERT_LE(aperture.value + 8, static_cast<quint32>(file.size()));
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes + aperture.value), 56u);
  EXPECT_EQ(qFromLittleEndian<quint32>(bytes + aperture.value + 4), 10u);
  // A short sits in the first two bytes of the value field, which are the low half when read as a
  // little-endian 32-bit number.
  EXPECT_EQ(exif.at(0x8827).value & 0xFFFF, 400u);
  EXPECT_EQ(exif.count(0x927C), 0u);

  FIBITMAP *back = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
  ASSERT_NE(back, nullptr);
  const auto main = tags(back, FIMD_EXIF_MAIN);
  EXPECT_EQ(main.at("Make"), "Kamera");
  EXPECT_EQ(main.at("Artist"), "Jo");
  // (FreeImage reads a TIFF's rationals through a float: their values are
  // checked in the file above.)
  const auto shot = tags(back, FIMD_EXIF_EXIF);
  EXPECT_EQ(shot.at("ISOSpeedRatings"), "400");
  EXPECT_EQ(shot.at("DateTimeOriginal"), "2026:05:17 18:42:07");
  for (int y = 0; y < 3; ++y) {
    const auto *line = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(back, y));
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(line[x].red, 1000 * x);
      EXPECT_EQ(line[x].green, 7000 * y);
    }
  }
  FreeImage_Unload(back);
  FreeImage_Unload(bitmap);
}

TEST(ExifBlock, DamagedOrForeignTiffStaysAsItIs) {
  FIBITMAP *bitmap = describedBitmap(2, 2);
  // The length is given because the bytes contain zeros, at which a QByteArray made from a plain
  // string would stop.
  QByteArray good("II*\0\x08\0\0\0\0\0\0\0\0\0", 14);  // an empty first directory
  struct Case {
    const char *name;
    QByteArray file;
  };
  // The last two cases point outside their 14 bytes: a directory at 255, and 64 entries of 12
  // bytes, which would need 768.
  for (const Case &c : {Case{"too short", QByteArray("II*\0", 4)},
                        Case{"not a TIFF", QByteArray("GIF89a\0\0\0\0\0\0\0\0", 14)},
                        Case{"BigTIFF", QByteArray("II+\0\x08\0\0\0\0\0\0\0\0\0", 14)},
                        Case{"directory past the end", QByteArray("II*\0\xFF\0\0\0\0\0\0\0\0\0", 14)},
                        Case{"entries past the end", QByteArray("II*\0\x08\0\0\0\x40\0\0\0\0\0", 14)}}) {
    SCOPED_TRACE(c.name);
    // AddExifToTiff changes its argument in place, so it works on a copy and c.file stays as the
    // reference.
    QByteArray file = c.file;
    EXPECT_FALSE(AddExifToTiff(file, bitmap));
    EXPECT_EQ(file, c.file);
  }
  // Nothing to record leaves even a sound file alone.
  FIBITMAP *plain = FreeImage_Allocate(2, 2, 24);
  QByteArray file = good;
  EXPECT_FALSE(AddExifToTiff(file, plain));
  EXPECT_EQ(file, good);
  // The same file and the same bitmap as in the refusals, now together, succeed: each refusal
  // above came from its one bad half.
  EXPECT_TRUE(AddExifToTiff(file, bitmap));
  EXPECT_GT(file.size(), good.size());
  FreeImage_Unload(plain);
  FreeImage_Unload(bitmap);
}

}  // namespace
