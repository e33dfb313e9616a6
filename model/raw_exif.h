#pragma once
// EXIF read with exiv2, for files whose EXIF FreeImage does not return (its
// RAW loader gives no tags even where a DNG holds an exposure time). Only the
// fields the program shows and uses are taken: camera make and model,
// orientation and date (main section), exposure time, aperture, ISO, focal
// length and capture time (advanced section). Keys and value texts follow
// FreeImage's ("ExposureTime" "1/125 sec", "FNumber" "F2.8", "FocalLength"
// "50.0 mm"), so one reader takes both. A file exiv2 cannot read, or whose
// EXIF is damaged, gives nothing; so does one whose tags name together far
// more bytes than it holds (model/tiff_header_check.h), which exiv2 is never
// handed.

#include <QtCore/QList>
#include <QtCore/QString>

struct SExifEntry {
  bool advanced = false;  // false: main section (FIMD_EXIF_MAIN), true: FIMD_EXIF_EXIF
  QString key;
  QString value;
  QString description;
};

QList<SExifEntry> ReadExifWithExiv2(const QString &path);
