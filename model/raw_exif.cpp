#include "model/raw_exif.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

// exiv2 0.27's headers still use std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cmath>
#include <cstdio>
#include <mutex>

#include "model/jpeg_metadata_check.h"
#include "model/png_header_check.h"
#include "model/psd_header_check.h"
#include "model/tiff_header_check.h"

namespace {

struct SField {
  const char *exiv2Key;
  const char *key;
  const char *description;
  bool advanced;
};

// In the order the EXIF view lists them.
constexpr SField kFields[] = {
    {"Exif.Image.Make", "Make", "Image input equipment manufacturer", false},
    {"Exif.Image.Model", "Model", "Image input equipment model", false},
    {"Exif.Image.Orientation", "Orientation", "Orientation of image", false},
    {"Exif.Image.DateTime", "DateTime", "File change date and time", false},
    {"Exif.Photo.ExposureTime", "ExposureTime", "Exposure time", true},
    {"Exif.Photo.FNumber", "FNumber", "F number", true},
    {"Exif.Photo.ISOSpeedRatings", "ISOSpeedRatings", "ISO speed rating", true},
    {"Exif.Photo.FocalLength", "FocalLength", "Lens focal length", true},
    {"Exif.Photo.DateTimeOriginal", "DateTimeOriginal", "Date and time of original data generation", true},
};

// exiv2 writes its warnings to standard error; the program reports a damaged
// file itself.
void silenceExiv2() {
  static std::once_flag once;
  std::call_once(once, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

QString text(const Exiv2::Exifdatum &datum) {
  return QString::fromStdString(datum.toString()).trimmed();
}

// The value text in FreeImage's form; empty when the value is unusable.
QString valueText(const char *key, const Exiv2::Exifdatum &datum) {
  const QString name = QString::fromLatin1(key);
  if (datum.count() < 1) return {};
  if (name == QLatin1String("ExposureTime")) {
    const Exiv2::Rational r = datum.toRational(0);
    if (r.first <= 0 || r.second <= 0) return {};
    return QStringLiteral("%1/%2 sec").arg(r.first).arg(r.second);
  }
  if (name == QLatin1String("FNumber") || name == QLatin1String("FocalLength")) {
    const Exiv2::Rational r = datum.toRational(0);
    if (r.first <= 0 || r.second <= 0) return {};
    const double v = static_cast<double>(r.first) / r.second;
    if (!std::isfinite(v)) return {};
    return name == QLatin1String("FNumber") ? QStringLiteral("F%1").arg(v, 0, 'f', 1)
                                            : QStringLiteral("%1 mm").arg(v, 0, 'f', 1);
  }
  if (name == QLatin1String("ISOSpeedRatings") || name == QLatin1String("Orientation")) {
#if EXIV2_TEST_VERSION(0, 28, 0)
    const long long v = datum.toInt64(0);
#else
    const long v = datum.toLong(0);
#endif
    return v > 0 ? QString::number(v) : QString();
  }
  return text(datum).left(256);
}

// Why exiv2 may not read the file: exiv2 keeps a copy of every value it
// reads, so a TIFF structure (a TIFF, most cameras' raw files), a JPEG's
// EXIF block or a Photoshop file whose entries name the same bytes
// thousands of times would cost gigabytes (a WebP file's EXIF chunk too, and
// the EXIF block of a JPEG embedded in another raw file), and a PNG file's
// texts beyond number or size would cost seconds. Empty when it may.
QString metadataDamage(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray head = file.read(12);
  file.close();
  if (head.startsWith("II") || head.startsWith("MM")) return TiffFileTagVolumeDamage(path);
  if (head.startsWith("\xFF\xD8")) return JpegFileMetadataDamage(path);
  if (head.startsWith("8BPS")) return WalkPsdFileHeader(path).damage;
  if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") return WebpFileExifDamage(path);
  // exiv2 unpacks a PNG file's compressed texts as libpng does.
  if (head.startsWith("\x89PNG")) {
    const QString texts = PngFileTextDamage(path);
    if (!texts.isEmpty()) return texts;
  }
  // Other raw files (Fujifilm's) keep their EXIF in an embedded JPEG, which
  // exiv2 reads.
  return EmbeddedJpegFileMetadataDamage(path);
}

}  // namespace

QList<SExifEntry> ReadExifWithExiv2(const QString &path) {
  QList<SExifEntry> entries;
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return entries;
  const QString damage = metadataDamage(path);
  if (!damage.isEmpty()) {
    std::printf("EXIF of %s not read: %s\n", QFile::encodeName(path).constData(), damage.toLocal8Bit().constData());
    std::fflush(stdout);
    return entries;
  }
  silenceExiv2();
  try {
    const auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    if (image.get() == nullptr) return entries;
    image->readMetadata();
    const Exiv2::ExifData &exif = image->exifData();
    for (const SField &field : kFields) {
      const auto it = exif.findKey(Exiv2::ExifKey(field.exiv2Key));
      if (it == exif.end()) continue;
      const QString value = valueText(field.key, *it);
      if (value.isEmpty()) continue;
      entries.append({field.advanced, QString::fromLatin1(field.key), value, QString::fromLatin1(field.description)});
    }
  } catch (...) {
    // A file exiv2 does not know or whose metadata is damaged: no metadata.
    entries.clear();
  }
  return entries;
}
