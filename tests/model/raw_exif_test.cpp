// EXIF of RAW files read with exiv2 where FreeImage returns none: a DNG's
// exposure time and camera reach the exposure's fields and the EXIF view,
// and a damaged file loads without metadata.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cmath>
#include <optional>

#include "model/exposure.h"
#include "model/raw_exif.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/synthetic_series.h"

namespace {

// Google Test builds a new fixture for each test, so no test sees another's files, and the
// temporary directory removes its contents when the fixture goes.
class RawExif : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    TestSupport::SeriesRequest request;
    request.width = 64;
    request.height = 48;
    request.count = 3;
    rendered = TestSupport::RenderSeries(request);
  }
  // A DNG of the first exposure at the given exposure time.
  QString dng(const QString &name, double seconds) {
    const QString path = dir.filePath(name);
    // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that returns
    // a value; the path is returned even if writing failed.
    EXPECT_TRUE(TestSupport::WriteBayerDng(rendered->exposures[0], path, seconds));
    return path;
  }
  // A file that cannot be opened reads as empty, so callers must check the result before they use
  // offsets into it.
  static QByteArray read(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // The fatal assertion leaves this helper, not the calling test. Truncating matters because the
    // damaged cases reuse one path, and a shorter case must not keep the tail of a longer one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // The offset of the value field of an entry of the first IFD.
  static int entryValueOffset(const QByteArray &tiff, quint16 tag) {
    // Assumes a little-endian TIFF and does no bounds checks, so it is meant for an intact file.
    // With the directory at offset 8, the count is at 8, the first entry at 10 and its value field
    // at 10 + 8 = 18.
    const int ifd = static_cast<int>(qFromLittleEndian<quint32>(tiff.constData() + 4));
    const int count = qFromLittleEndian<quint16>(tiff.constData() + ifd);
    for (int i = 0; i < count; ++i) {
      const int entry = ifd + 2 + 12 * i;
      if (qFromLittleEndian<quint16>(tiff.constData() + entry) == tag) return entry + 8;
    }
    // Not a usable offset: the caller has to rule it out before adding it to a data pointer.
    return -1;
  }
  // Returns the first match. A missing key gives an empty string, the same as a key with an empty
  // value.
  static QString find(const QList<SExifEntry> &entries, const char *key) {
    for (const SExifEntry &entry : entries)
      if (entry.key == QLatin1String(key)) return entry.value;
    return {};
  }

  QTemporaryDir dir;
  std::optional<TestSupport::SyntheticSeries> rendered;
};

}  // namespace

TEST_F(RawExif, ADngGivesItsExposureTimeAndCameraToTheExposureAndItsExifView) {
  const struct {
    double seconds;
    const char *text;
    float expected;
  } cases[] = {{1.0 / 60.0, "1/60 sec", 1.0f / 60.0f}, {1.0 / 4000.0, "1/4000 sec", 1.0f / 4000.0f},
               {1.0 / 2.0, "1/2 sec", 0.5f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The same file is overwritten for each case, so the entries read below must come from the new
    // contents.
    const QString path = dng(QStringLiteral("shot.dng"), c.seconds);
    const QList<SExifEntry> entries = ReadExifWithExiv2(path);
    EXPECT_EQ(find(entries, "ExposureTime"), QLatin1String(c.text));
    EXPECT_EQ(find(entries, "Make"), QStringLiteral("Lumivane"));
    EXPECT_EQ(find(entries, "Model"), QStringLiteral("Synthetic Bayer"));
    EXPECT_EQ(find(entries, "Orientation"), QStringLiteral("1"));

    CExposure exposure;
    exposure.FilePath = path;
    exposure.LoadExif();
    EXPECT_TRUE(exposure.ExifLoaded);
    EXPECT_EQ(exposure.ExposureTime, QLatin1String(c.text));
    EXPECT_FLOAT_EQ(exposure.ExposureSeconds, c.expected);
    EXPECT_EQ(exposure.Make, QStringLiteral("Lumivane"));
    EXPECT_EQ(exposure.Model, QStringLiteral("Synthetic Bayer"));
    // The EXIF view lists both sections, the shutter speed normalised.
    EXPECT_EQ(exposure.MetadataTitles.value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_TRUE(exposure.MetadataTables.value(FIMD_EXIF_EXIF).contains(QStringLiteral("<TD width=\"125\">ExposureTime</TD>")));
    EXPECT_TRUE(exposure.MetadataTables.value(FIMD_EXIF_MAIN).contains(QStringLiteral("Synthetic Bayer")));
  }
}

TEST_F(RawExif, DamagedOrForeignFilesLoadWithoutMetadata) {
  const QByteArray good = read(dng(QStringLiteral("good.dng"), 1.0 / 60.0));
  ASSERT_FALSE(good.isEmpty());
  // Tag 34665 holds the file offset of the EXIF directory. Two positions follow from it:
  // exifPointer is where that offset is stored, exifAt is where the directory itself begins with
  // its 16-bit entry count.
  const int exifPointer = entryValueOffset(good, 34665);
  ASSERT_GT(exifPointer, 0);
  const int exifAt = static_cast<int>(qFromLittleEndian<quint32>(good.constData() + exifPointer));

  struct Case {
    const char *name;
    QByteArray bytes;
  };
  // QByteArray shares its data until data() is called for writing, so patching a copy leaves good
  // intact for the next one.
  QByteArray farPointer = good;
  // Still positive as a signed 32-bit number, 2147483632, but adding more than 15 to it would
  // overflow one. This tests offset arithmetic as well as the comparison with the file size.
  qToLittleEndian<quint32>(0x7FFFFFF0u, farPointer.data() + exifPointer);
  QByteArray hugeCount = good;
  qToLittleEndian<quint16>(0xFFFFu, hugeCount.data() + exifAt);
  QByteArray selfPointer = good;
  qToLittleEndian<quint32>(8u, selfPointer.data() + exifPointer);  // the EXIF IFD is the first IFD again
  const Case cases[] = {
      {"the EXIF pointer beyond the file", farPointer},
      {"an EXIF directory claiming 65535 entries", hugeCount},
      {"an EXIF directory pointing back at the first", selfPointer},
      {"cut in the header", good.left(12)},
      {"text under a RAW name", QByteArray("not a picture at all\n")},
      {"empty", QByteArray()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QStringLiteral("damaged.dng"));
    write(path, c.bytes);
    const QList<SExifEntry> entries = ReadExifWithExiv2(path);
    // The list itself may hold entries, since the first directory can still be readable; what must
    // be missing is the exposure time.
    EXPECT_TRUE(find(entries, "ExposureTime").isEmpty());
    CExposure exposure;
    exposure.FilePath = path;
    exposure.LoadExif();
    // The flag says that loading was done, not that anything was found.
    EXPECT_TRUE(exposure.ExifLoaded);
    EXPECT_TRUE(exposure.ExposureTime.isEmpty());
    EXPECT_EQ(exposure.ExposureSeconds, 0.0f);
  }
  // Stricter than the cases above: with no file at all, the list has to be empty.
  EXPECT_TRUE(ReadExifWithExiv2(dir.filePath(QStringLiteral("missing.dng"))).isEmpty());
}
