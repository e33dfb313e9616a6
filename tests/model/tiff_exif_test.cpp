// Camera TIFFs: the exposure time and the other fractions of their EXIF reach
// the exposure exactly (FreeImage's TIFF reader passes them through a float).

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// exiv2 0.27's headers still use std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include "model/exposure.h"

namespace {

// A small 8-bit TIFF with the given exposure time, aperture and focal length.
bool WriteCameraTiff(const QString &path, int num, int den) {
  FIBITMAP *bitmap = FreeImage_Allocate(16, 12, 24);
  if (!bitmap) return false;
  const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
  FreeImage_Unload(bitmap);
  if (!saved) return false;
  try {
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    exif["Exif.Image.Make"] = "Lumivane";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(num, den);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
    exif["Exif.Photo.FocalLength"] = Exiv2::URational(35, 1);
    image->writeMetadata();
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace

TEST(TiffExif, ExposureTimeApertureAndFocalLengthComeBackExactly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    int num, den;
    const char *text;
    float seconds;
  } cases[] = {{1, 240, "1/240 sec", 1.0f / 240.0f}, {1, 8000, "1/8000 sec", 1.0f / 8000.0f}, {4, 1, "4 sec", 4.0f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const QString path = dir.filePath(QStringLiteral("shot.tif"));
    ASSERT_TRUE(WriteCameraTiff(path, c.num, c.den));
    CExposure exposure;
    exposure.FilePath = path;
    exposure.LoadExif();
    EXPECT_FLOAT_EQ(exposure.ExposureSeconds, c.seconds) << exposure.ExposureTime.toStdString();
    EXPECT_EQ(exposure.FNumber, QStringLiteral("F5.6"));
    EXPECT_EQ(exposure.FocalLength, QStringLiteral("35.0 mm"));
    EXPECT_EQ(exposure.Make, QStringLiteral("Lumivane"));
    // The EXIF view shows the exact values as well.
    const QString table = exposure.MetadataTables.value(FIMD_EXIF_EXIF);
    const QString shown = CExposure::ShutterSpeedText(QString::fromLatin1(c.text).replace(QLatin1String(" sec"), QString()) +
                                                      QStringLiteral(" sec"), nullptr);
    EXPECT_TRUE(table.contains(QStringLiteral("ExposureTime</TD><TD width=\"200\">") + shown + QStringLiteral("</TD>")))
        << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("FNumber</TD><TD width=\"200\">F5.6</TD>"))) << table.toStdString();
  }
}
