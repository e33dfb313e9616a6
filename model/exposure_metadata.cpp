// Metadata of one exposure: the EXIF fields the rest of the program uses, one
// HTML table per metadata section for the EXIF view, the shutter-speed text,
// GPS positions and the capture time.

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "model/exposure.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/raw_exif.h"
#include "model/text_utils.h"

namespace {

struct SSection {
  FREE_IMAGE_MDMODEL model;
  const char *title;  // null: "<Make> Makernote"
};

// The order in which the sections are read (the maker notes after the
// interoperability block).
constexpr SSection kSections[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

QString text8(const char *text) { return text ? QString::fromLocal8Bit(text) : QString(); }

// FreeImage renders some tags of the EXIF main and advanced blocks by their
// number: it reads a rational (8 bytes) or a short (2 bytes) whatever the
// tag holds. A damaged file that stores such a tag with another type or a
// shorter value would be read past the value's end, and the text would show
// whatever lay there. Those tags are rendered by their own type instead.
bool tagFitsItsNumber(FREE_IMAGE_MDMODEL model, FITAG *tag) {
  if (model != FIMD_EXIF_MAIN && model != FIMD_EXIF_EXIF) return true;
  static constexpr WORD kRationals[] = {0x011A, 0x011B, 0x829A, 0x829D, 0x9102, 0x9201, 0x9202,
                                        0x9203, 0x9204, 0x9205, 0x9206, 0x920A, 0xA20E, 0xA20F};
  static constexpr WORD kShorts[] = {0x0103, 0x0112, 0x0128, 0x0213, 0x8822, 0x8827, 0x9207, 0x9208,
                                     0x9209, 0xA001, 0xA210, 0xA217, 0xA401, 0xA402, 0xA403, 0xA405,
                                     0xA406, 0xA407, 0xA408, 0xA409, 0xA40A, 0xA40C};
  const WORD id = FreeImage_GetTagID(tag);
  const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
  const DWORD length = FreeImage_GetTagLength(tag);
  if (std::find(std::begin(kRationals), std::end(kRationals), id) != std::end(kRationals))
    return (type == FIDT_RATIONAL || type == FIDT_SRATIONAL) && length >= 8;
  if (std::find(std::begin(kShorts), std::end(kShorts), id) != std::end(kShorts))
    return (type == FIDT_SHORT || type == FIDT_SSHORT) && length >= 2;
  return true;
}

// The EXIF view's tables hold at most this many characters together, and a
// value longer than this many bytes is named by its size instead of being
// written out (FreeImage writes a number and a blank for each byte of a
// binary value, which the table then holds twice over as HTML). A sound
// photo's metadata, maker notes included, takes a small part of either.
constexpr qsizetype kMaxTableCharacters = qsizetype(4) << 20;
constexpr DWORD kMaxShownValueBytes = DWORD(1) << 20;

QString tagText(FREE_IMAGE_MDMODEL model, FITAG *tag) {
  if (FreeImage_GetTagLength(tag) > kMaxShownValueBytes)
    return QCoreApplication::translate("CExposure", "(%1, nicht angezeigt)")
        .arg(ByteCountText(FreeImage_GetTagLength(tag)));
  return text8(FreeImage_TagToString(tagFitsItsNumber(model, tag) ? model : FIMD_CUSTOM, tag, nullptr));
}

// n snapped to the nearest common shutter speed of each range in turn.
int snapShutterSpeed(int n) {
  struct Range {
    int first, last, step, tolerance;
  } ranges[] = {{10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
  for (const Range &r : ranges)
    for (int c = r.first; c <= r.last; c += r.step)
      if (n >= c - r.tolerance && n <= c + r.tolerance) n = c;
  return n;
}

// Integer fields of a text split at blanks and ":"; missing fields are 0.
void dateFields(const QString &text, int out[6]) {
  const QStringList parts = QString(text).replace(QLatin1Char(':'), QLatin1Char(' ')).split(
      QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 0; i < 6; ++i) out[i] = i < parts.size() ? parts[i].toInt() : 0;
}

}  // namespace

void CExposure::GetMetadata(QMap<int, QString> &titles, QMap<int, QString> &tables) {
  if (!ExifLoaded) LoadExif();
  titles = MetadataTitles;
  tables = MetadataTables;
}

void CExposure::LoadExif() {
  const double stamp = MP_GetTimeStamp();
  // The path may come from a project file: only a regular file that can be
  // read is handed to FreeImage.
  const QFileInfo info(FilePath);
  if (FilePath.isEmpty() || !info.isFile() || !info.isReadable()) {
    qWarning().noquote() << "LoadExif():" << FilePath << "is no readable image file";
  } else {
    int format = freeImageGetFileType(FilePath, 0);
    if (format == FIF_UNKNOWN) format = freeImageGetFileTypeFromName(FilePath);
    int flags = -1;
    switch (format) {
      case FIF_JPEG:
      case FIF_PNG:
      case FIF_TIFF:
      case FIF_GIF:
        flags = FreeImage_FIFSupportsNoPixels(static_cast<FREE_IMAGE_FORMAT>(format)) ? FIF_LOAD_NOPIXELS : 0;
        break;
      case FIF_RAW: flags = RAW_PREVIEW; break;
      default: break;  // other formats carry no metadata we show
    }
    if (flags >= 0) {
      if (FIBITMAP *bitmap = freeImageLoad(format, FilePath, flags)) {
        // The tables of a file whose metadata the memory cannot hold stay
        // empty; the picture itself is not touched.
        try {
          ReadMetadata(bitmap);
        } catch (const std::bad_alloc &) {
          MetadataTitles.clear();
          MetadataTables.clear();
          qWarning().noquote() << "LoadExif():" << FilePath << "metadata not read:" << OutOfMemoryCause();
        }
        FreeImage_Unload(bitmap);
      } else {
        qWarning().noquote() << "LoadExif():" << FilePath << "could not be read";
      }
    }
    // FreeImage's RAW loader often returns no EXIF at all.
    if (format == FIF_RAW && !MetadataTables.contains(FIMD_EXIF_EXIF)) ReadRawExif(FilePath);
    if (format == FIF_TIFF && MetadataTables.contains(FIMD_EXIF_EXIF)) ReadTiffExifFractions(FilePath);
  }
  ExifLoaded = true;
  if (MP_UI_GetLogOutput()) std::printf("%11.4f ms LoadExif()\n", MP_GetElapsedMs(stamp));
}

void CExposure::ReadMetadata(FIBITMAP *bitmap) {
  if (!bitmap) return;
  ResolutionX = ResolutionY = 300;
  const double x = FreeImage_GetDotsPerMeterX(bitmap), y = FreeImage_GetDotsPerMeterY(bitmap);
  const long long dpi = std::max(static_cast<long long>(x / 100.0 * 2.54 + 0.5),
                                 static_cast<long long>(y / 100.0 * 2.54 + 0.5));
  if (dpi > 0 && dpi <= INT_MAX) ResolutionX = ResolutionY = static_cast<int>(dpi);

  for (const SSection &section : kSections) {
    if (FreeImage_GetMetadataCount(section.model, bitmap) == 0) continue;
    QString title;
    if (section.title) {
      title = QString::fromLatin1(section.title);
    } else {
      FITAG *make = nullptr;
      if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make) continue;
      title = tagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote");
    }
    ReadMetadataSection(bitmap, title, section.model);
  }
}

QString CExposure::takeTag(const QString &key, const QString &raw, bool described, const QString &description) {
  QString value = raw;
  if (key == QLatin1String("ExposureTime")) {
    ExposureTime = raw;
    value = ShutterSpeedText(raw, &ExposureSeconds);
  } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
    ResolutionX = ResolutionY = raw.toInt();
  } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
    ISO = raw.toInt();
  } else if (key == QLatin1String("Make")) {
    Make = raw;
  } else if (key == QLatin1String("Model")) {
    Model = raw;
  } else if (key == QLatin1String("FNumber")) {
    FNumber = raw;
  } else if (key == QLatin1String("FocalLength")) {
    FocalLength = raw;
  } else if (key == QLatin1String("DateTime")) {
    DateTime = raw;
  } else if (key == QLatin1String("DateTimeOriginal")) {
    DateTimeOriginal = raw;
  } else if (key == QLatin1String("GPSLatitudeRef")) {
    SetGpsFields(raw, QString(), QString(), QString());
  } else if (key == QLatin1String("GPSLongitudeRef")) {
    SetGpsFields(QString(), raw, QString(), QString());
  } else if (key == QLatin1String("GPSLatitude")) {
    SetGpsFields(QString(), QString(), raw, QString());
  } else if (key == QLatin1String("GPSLongitude")) {
    SetGpsFields(QString(), QString(), QString(), raw);
  }
  // The EXIF view shows the table as rich text: whatever the file holds is
  // shown as text, never as markup.
  if (described)
    return QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
        .arg(key.toHtmlEscaped(), value.toHtmlEscaped(), description.toHtmlEscaped());
  return QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
      .arg(key.toHtmlEscaped(), raw.toHtmlEscaped());
}

void CExposure::ReadRawExif(const QString &path) {
  const QList<SExifEntry> entries = ReadExifWithExiv2(path);
  const struct {
    bool advanced;
    int model;
    const char *title;
  } sections[] = {{false, FIMD_EXIF_MAIN, "Exif - main info"}, {true, FIMD_EXIF_EXIF, "Exif - advanced info"}};
  for (const auto &section : sections) {
    QString rows;
    for (const SExifEntry &entry : entries)
      if (entry.advanced == section.advanced) rows += takeTag(entry.key, entry.value, true, entry.description);
    // A section FreeImage did return keeps its own, longer table.
    if (rows.isEmpty() || MetadataTables.contains(section.model)) continue;
    MetadataTitles[section.model] = QString::fromLatin1(section.title);
    MetadataTables[section.model] =
        QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">") + rows + QStringLiteral("</table>");
  }
}

void CExposure::ReadTiffExifFractions(const QString &path) {
  for (const SExifEntry &entry : ReadExifWithExiv2(path)) {
    if (entry.key != QLatin1String("ExposureTime") && entry.key != QLatin1String("FNumber") &&
        entry.key != QLatin1String("FocalLength"))
      continue;
    takeTag(entry.key, entry.value, false, QString());
    // The EXIF view shows the exact value too.
    const QString cell = QStringLiteral("<TD width=\"125\">%1</TD><TD width=\"200\">").arg(entry.key.toHtmlEscaped());
    QString &table = MetadataTables[FIMD_EXIF_EXIF];
    const qsizetype start = table.indexOf(cell);
    if (start < 0) continue;
    const qsizetype from = start + cell.size();
    const qsizetype end = table.indexOf(QStringLiteral("</TD>"), from);
    if (end < 0) continue;
    QString shown = entry.value;
    if (entry.key == QLatin1String("ExposureTime")) shown = ShutterSpeedText(entry.value, nullptr);
    table.replace(from, end - from, shown.toHtmlEscaped());
  }
}

void CExposure::ReadMetadataSection(FIBITMAP *bitmap, const QString &title, int model) {
  if (!bitmap) return;
  const auto mdModel = static_cast<FREE_IMAGE_MDMODEL>(model);
  QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
  // What the other sections' tables already hold counts against the bound.
  qsizetype room = kMaxTableCharacters;
  for (auto it = MetadataTables.cbegin(); it != MetadataTables.cend(); ++it)
    if (it.key() != model) room -= it.value().size();
  FITAG *tag = nullptr;
  FIMETADATA *handle = FreeImage_FindFirstMetadata(mdModel, bitmap, &tag);
  if (handle) {
    do {
      if (!tag) continue;
      if (table.size() > room) {
        table += QStringLiteral("<TR><TD colspan=\"3\">%1</TD></TR>")
                     .arg(QCoreApplication::translate("CExposure", "Weitere Einträge werden nicht angezeigt.")
                              .toHtmlEscaped());
        break;
      }
      const char *description = FreeImage_GetTagDescription(tag);
      table += takeTag(text8(FreeImage_GetTagKey(tag)), tagText(mdModel, tag),
                       description != nullptr, text8(description));
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
  }
  table += QStringLiteral("</table>");
  MetadataTitles[model] = title;
  MetadataTables[model] = table;
}

QString CExposure::ShutterSpeedText(const QString &value, float *seconds) {
  const int slash = value.indexOf(QLatin1Char('/'));
  const int blank = value.lastIndexOf(QLatin1Char(' '));
  const int numerator = slash >= 0 ? value.left(slash).trimmed().toInt() : 0;
  const int denominatorEnd = blank > slash ? blank : value.size();
  const int denominator = value.mid(slash + 1, denominatorEnd - slash - 1).trimmed().toInt();
  const QString unit = blank >= 0 ? value.mid(blank + 1) : QString();
  if (seconds) {
    if (numerator != 0 && denominator != 0)
      *seconds = static_cast<float>(numerator) / static_cast<float>(denominator);
    else if (denominator == 0)
      *seconds = 0.0f;
    else
      *seconds = static_cast<float>(denominator);  // a plain number of seconds
  }
  if (numerator <= 0 || denominator <= 0) return value;
  if (numerator < denominator) {
    // Single precision on purpose: 1/125 gives 124 and is shown as 1/120.
    const float fraction = static_cast<float>(numerator) / static_cast<float>(denominator);
    const int n = snapShutterSpeed(static_cast<int>(1.0f / fraction));
    return QStringLiteral("1/%1 ").arg(n) + unit;
  }
  return QStringLiteral("%1 ").arg(numerator / denominator) + unit;
}

void CExposure::SetGpsFields(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                             const QString &longitude) {
  if (!latitudeRef.isEmpty()) {
    if (latitudeRef == QLatin1String("n"))
      GPSLatitudeRef = QStringLiteral("N");
    else if (latitudeRef == QLatin1String("s"))
      GPSLatitudeRef = QStringLiteral("S");
    else
      GPSLatitudeRef = latitudeRef;
  }
  if (!longitudeRef.isEmpty()) {
    if (longitudeRef == QLatin1String("w"))
      GPSLongitudeRef = QStringLiteral("W");
    else if (longitudeRef == QLatin1String("e"))
      GPSLongitudeRef = QStringLiteral("E");
    else
      GPSLongitudeRef = longitudeRef;
  }
  if (!latitude.isEmpty()) GPSLatitude = latitude;
  if (!longitude.isEmpty()) GPSLongitude = longitude;
}

QString CExposure::GpsDecimal(const QString &text) {
  if (text.isEmpty()) return QString();
  // Each field is split off in turn from the start of what is left.
  QString rest = text;
  const auto take = [&rest](QChar separator) {
    const int at = rest.indexOf(separator);
    const QString field = at >= 0 ? rest.left(at) : rest;
    rest = at >= 0 ? rest.mid(at + 1) : QString();
    return field.trimmed().toInt();
  };
  const int degrees = take(QLatin1Char(':'));
  const int minutes = take(QLatin1Char(':'));
  const int secs = take(QLatin1Char('.'));
  const int hundredths = rest.trimmed().toInt();
  const double value = degrees + minutes / 60.0 + secs / 3600.0 + hundredths / 360000.0;
  return QString::asprintf("%.8f", value);
}

QString CExposure::GetGpsLatitudeDecimal() const { return GpsDecimal(GPSLatitude); }

QString CExposure::GetGpsLongitudeDecimal() const { return GpsDecimal(GPSLongitude); }

namespace {

// The seconds since 1980-01-01 00:00:00 of an EXIF date tag
// ("year:month:day hours:minutes:seconds", no time zone); -1 without the
// tag, for a year outside 1980..2054, a month outside 1..12, or a time
// outside the 32-bit range.
int exifSeconds(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key) {
  FITAG *tag = nullptr;
  if (!FreeImage_GetMetadata(model, bitmap, key, &tag) || !tag) return -1;
  const char *value = static_cast<const char *>(FreeImage_GetTagValue(tag));
  if (!value) return -1;
  // The value need not end in a NUL within its stored length.
  const QString text = QString::fromLatin1(value, static_cast<int>(strnlen(value, FreeImage_GetTagLength(tag))));
  int f[6];
  dateFields(text, f);
  const int year = f[0], month = f[1], day = f[2];
  if (year < 1980 || year > 2054 || month < 1 || month > 12) return -1;
  static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long long days = 365LL * (year - 1980);
  for (int y = 1980; y < year; ++y)
    if (y % 4 == 0) ++days;
  for (int m = 1; m < month; ++m) days += kMonthDays[m - 1];
  if (year % 4 == 0 && month >= 3) ++days;
  const long long time = (days + day - 1) * 86400LL + f[3] * 3600LL + f[4] * 60LL + f[5];
  // Beyond early 2048 the seconds no longer fit the 32-bit field.
  if (time < 0 || time > INT_MAX) return -1;
  return static_cast<int>(time);
}

}  // namespace

void CExposure::ReadCaptureTime(FIBITMAP *bitmap) {
  CaptureTime = -1;
  if (!bitmap) return;
  // The camera writes the moment of the shot to "DateTimeOriginal";
  // "DateTime" is the last change, which editing software rewrites, so it
  // stands in only when the first is missing or unreadable.
  CaptureTime = exifSeconds(bitmap, FIMD_EXIF_EXIF, "DateTimeOriginal");
  if (CaptureTime < 0) CaptureTime = exifSeconds(bitmap, FIMD_EXIF_MAIN, "DateTime");
}
