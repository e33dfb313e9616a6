// Metadata of one exposure: sections and their tables, the fields the tags
// fill, shutter-speed texts, GPS positions, capture times and reading a file
// once, without trusting the path.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstring>
#include <memory>

#include "model/exposure.h"

namespace {

// Lets a unique_ptr unload the bitmap, so a test that returns early from a failed assertion
// doesn't leak it.
struct BitmapDeleter {
  void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

Bitmap newBitmap() { return Bitmap(FreeImage_Allocate(16, 12, 24)); }

// FreeImage renders a value by the tag's EXIF number.
WORD tagId(const char *key) {
  // Holds the keys whose number matters for the rendering. A new test tag that FreeImage renders
  // by its number needs a row here, or it is set with number 0.
  static const struct {
    const char *key;
    WORD id;
  } ids[] = {{"GPSLatitudeRef", 0x0001},   {"GPSLatitude", 0x0002},  {"GPSLongitudeRef", 0x0003},
             {"GPSLongitude", 0x0004},     {"Make", 0x010F},         {"Model", 0x0110},
             {"XResolution", 0x011A},      {"YResolution", 0x011B},  {"DateTime", 0x0132},
             {"ExposureTime", 0x829A},     {"FNumber", 0x829D},      {"ISOSpeedRatings", 0x8827},
             {"Tag 0x8832", 0x8832},       {"DateTimeOriginal", 0x9003}, {"FocalLength", 0x920A},
             {"Orientation", 0x0112},      {"ExposureBiasValue", 0x9204}};
  for (const auto &entry : ids)
    if (std::strcmp(entry.key, key) == 0) return entry.id;
  // Keys not listed, such as "Keywords" or "Comment", get 0 and show as their plain stored value.
  return 0;
}

// The assertions return from this helper only, so a failure is recorded but the calling test
// carries on.
void setTag(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, FREE_IMAGE_MDTYPE type, DWORD count,
            const void *value, DWORD length, const char *description = nullptr) {
  FITAG *tag = FreeImage_CreateTag();
  ASSERT_TRUE(tag);
  FreeImage_SetTagKey(tag, key);
  FreeImage_SetTagID(tag, tagId(key));
  FreeImage_SetTagType(tag, type);
  FreeImage_SetTagCount(tag, count);
  FreeImage_SetTagLength(tag, length);
  // Comes after type, count and length, which FreeImage checks before it copies the value.
  FreeImage_SetTagValue(tag, value);
  // The description is the third column of the metadata table; without one the cell shows a blank.
  if (description) FreeImage_SetTagDescription(tag, description);
  ASSERT_TRUE(FreeImage_SetMetadata(model, bitmap, key, tag));
  // The bitmap holds its own copy by now, so this temporary tag is released.
  FreeImage_DeleteTag(tag);
}

void setText(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, const char *text,
             const char *description = nullptr) {
  // The closing zero belongs to an ASCII value, so "n" has length 2.
  const DWORD length = static_cast<DWORD>(std::strlen(text) + 1);
  setTag(bitmap, model, key, FIDT_ASCII, length, text, length, description);
}

void setRational(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, DWORD numerator, DWORD denominator,
                 const char *description = nullptr) {
  const DWORD value[2] = {numerator, denominator};
  setTag(bitmap, model, key, FIDT_RATIONAL, 1, value, sizeof(value), description);
}

void setShort(FIBITMAP *bitmap, FREE_IMAGE_MDMODEL model, const char *key, WORD value) {
  setTag(bitmap, model, key, FIDT_SHORT, 1, &value, sizeof(value));
}

// Collects the warnings logged while it lives.
class WarningRecorder {
 public:
  // Qt takes a plain function pointer as message handler, so the lambda can't capture the recorder
  // and reaches its list through the static pointer. That allows one recorder at a time.
  WarningRecorder() {
    s_lines = &lines;
    m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
      // Messages of other kinds are dropped, not passed to the previous handler, while a recorder
      // lives.
      if (type == QtWarningMsg && s_lines) s_lines->append(text);
    });
  }
  ~WarningRecorder() {
    // The previous handler goes back first, so no message reaches the lambda's list once the
    // recorder is being destroyed.
    qInstallMessageHandler(m_previous);
    s_lines = nullptr;
  }
  QStringList lines;

 private:
  static inline QStringList *s_lines = nullptr;
  QtMessageHandler m_previous;
};

TEST(ExposureMetadataTest, SectionTitlesInReadingOrder) {
  Bitmap b = newBitmap();
  setText(b.get(), FIMD_COMMENTS, "Comment", "hello");
  setText(b.get(), FIMD_EXIF_MAIN, "Make", "Canon");
  setShort(b.get(), FIMD_EXIF_EXIF, "ISOSpeedRatings", 200);
  // Given in lower case to show that reading turns it into "N".
  setText(b.get(), FIMD_EXIF_GPS, "GPSLatitudeRef", "n");
  setText(b.get(), FIMD_EXIF_INTEROP, "InteroperabilityIndex", "R98");
  setText(b.get(), FIMD_EXIF_MAKERNOTE, "Quality", "Fine");
  setText(b.get(), FIMD_IPTC, "Keywords", "sky");
  setText(b.get(), FIMD_GEOTIFF, "GTCitation", "here");
  setText(b.get(), FIMD_XMP, "XMLPacket", "<x/>");

  CExposure e;
  e.ReadMetadata(b.get());
  // The comparison is of whole maps, so an additional section fails as well as a missing one. The
  // maker note's title is made from the "Make" tag, here "Canon".
  const QMap<int, QString> expected = {
      {FIMD_COMMENTS, "Comments"},
      {FIMD_EXIF_MAIN, "Exif - main info"},
      {FIMD_EXIF_EXIF, "Exif - advanced info"},
      {FIMD_EXIF_GPS, "Exif GPS"},
      {FIMD_EXIF_MAKERNOTE, "Canon Makernote"},
      {FIMD_EXIF_INTEROP, "Exif interoperability"},
      {FIMD_IPTC, "IPTC/NAA"},
      {FIMD_GEOTIFF, "GEOTIFF"},
  };
  EXPECT_EQ(e.MetadataTitles, expected);  // XMP is not read
  // Titles and tables must cover the same sections, since both are looked up by the model's
  // number.
  EXPECT_EQ(e.MetadataTables.keys(), expected.keys());
  EXPECT_EQ(e.ISO, 200);
  EXPECT_EQ(e.GPSLatitudeRef, "N");

  // Without a "Make" the maker notes have no title and are skipped.
  Bitmap noMake = newBitmap();
  // The note itself is present, so only the absent "Make" can be the reason that its section is
  // missing below.
  setText(noMake.get(), FIMD_EXIF_MAKERNOTE, "Quality", "Fine");
  setText(noMake.get(), FIMD_EXIF_MAIN, "Model", "X");
  CExposure f;
  f.ReadMetadata(noMake.get());
  EXPECT_EQ(f.MetadataTitles.keys(), QList<int>{FIMD_EXIF_MAIN});
}

// Whatever a file holds shows as text in the EXIF view, never as markup.
TEST(ExposureMetadataTest, TableRowsAreEscaped) {
  Bitmap b = newBitmap();
  setText(b.get(), FIMD_COMMENTS, "Comment", "<a href=\"http://example.invalid/x\">click</a>");
  // Key, value and description each carry markup, because all three columns come from the file.
  setText(b.get(), FIMD_COMMENTS, "Note<b>", "<img src=\"file:///etc/passwd\">", "A & <i>B</i>");
  CExposure e;
  e.ReadMetadata(b.get());
  const QString table = e.MetadataTables.value(FIMD_COMMENTS);
  // The whole table is compared, which also fixes the blank cell for a missing description and the
  // row order: FreeImage keeps tags sorted by key, so "Comment" precedes "Note<b>".
  EXPECT_EQ(table,
            "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"
            "<TR><TD width=\"125\">Comment</TD><TD width=\"200\">&lt;a href=&quot;http://example.invalid/x&quot;&gt;"
            "click&lt;/a&gt;</TD><TD width=\"200\">&nbsp;</TD></TR>"
            "<TR><TD width=\"125\">Note&lt;b&gt;</TD><TD width=\"200\">&lt;img src=&quot;file:///etc/passwd&quot;&gt;"
            "</TD><TD width=\"200\">A &amp; &lt;i&gt;B&lt;/i&gt;</TD></TR>"
            "</table>");
  EXPECT_FALSE(table.contains("<a ") || table.contains("<img"));
}

TEST(ExposureMetadataTest, TagsFillTheirFields) {
  Bitmap b = newBitmap();
  setText(b.get(), FIMD_EXIF_MAIN, "Make", "NIKON CORPORATION");
  setText(b.get(), FIMD_EXIF_MAIN, "Model", "NIKON D700");
  setText(b.get(), FIMD_EXIF_MAIN, "DateTime", "2010:05:06 07:08:09");
  // Only the horizontal resolution is set, yet both fields are expected to be 240 below.
  setRational(b.get(), FIMD_EXIF_MAIN, "XResolution", 240, 1);
  setRational(b.get(), FIMD_EXIF_EXIF, "ExposureTime", 1, 125, "Exposure time");
  setRational(b.get(), FIMD_EXIF_EXIF, "FNumber", 28, 10);
  setRational(b.get(), FIMD_EXIF_EXIF, "FocalLength", 50, 1);
  setText(b.get(), FIMD_EXIF_EXIF, "DateTimeOriginal", "2010:05:06 07:08:00");
  setShort(b.get(), FIMD_EXIF_EXIF, "ISOSpeedRatings", 100);
  // FreeImage hands out tags sorted by key, and "Tag 0x8832" sorts after "ISOSpeedRatings",
  // whatever the order of these calls.
  setShort(b.get(), FIMD_EXIF_EXIF, "Tag 0x8832", 6400);  // delivered later, so it wins
  setText(b.get(), FIMD_EXIF_GPS, "GPSLatitudeRef", "s");
  setText(b.get(), FIMD_EXIF_GPS, "GPSLongitudeRef", "e");
  // Degrees, minutes and seconds as three rationals: 12/1, 12/1 and 3050/100, which is 30.50
  // seconds and gives the text "12:12:30.50".
  const DWORD position[6] = {12, 1, 12, 1, 3050, 100};
  setTag(b.get(), FIMD_EXIF_GPS, "GPSLatitude", FIDT_RATIONAL, 3, position, sizeof(position));
  setTag(b.get(), FIMD_EXIF_GPS, "GPSLongitude", FIDT_RATIONAL, 3, position, sizeof(position));

  CExposure e;
  e.ReadMetadata(b.get());
  EXPECT_EQ(e.Make, "NIKON CORPORATION");
  EXPECT_EQ(e.Model, "NIKON D700");
  EXPECT_EQ(e.DateTime, "2010:05:06 07:08:09");
  EXPECT_EQ(e.DateTimeOriginal, "2010:05:06 07:08:00");
  EXPECT_EQ(e.ResolutionX, 240);
  EXPECT_EQ(e.ResolutionY, 240);
  // The field keeps the tag's own text, while the table further down shows the rounded 1/120.
  EXPECT_EQ(e.ExposureTime, "1/125 sec");
  EXPECT_FLOAT_EQ(e.ExposureSeconds, 0.008f);
  EXPECT_FALSE(e.FNumber.isEmpty());
  EXPECT_FALSE(e.FocalLength.isEmpty());
  EXPECT_EQ(e.ISO, 6400);
  EXPECT_EQ(e.GPSLatitudeRef, "S");
  EXPECT_EQ(e.GPSLongitudeRef, "E");
  EXPECT_EQ(e.GPSLatitude, "12:12:30.50");
  // The digits after the point count as hundredths of a second, so 50 of them add 50/360000 of a
  // degree.
  EXPECT_EQ(e.GetGpsLongitudeDecimal(), QString::asprintf("%.8f", 12 + 12 / 60.0 + 30 / 3600.0 + 50 / 360000.0));
  // The table shows the normalised shutter speed with the description.
  EXPECT_TRUE(e.MetadataTables.value(FIMD_EXIF_EXIF)
                  .contains("<TR><TD width=\"125\">ExposureTime</TD><TD width=\"200\">1/120 sec</TD>"
                            "<TD width=\"200\">Exposure time</TD></TR>"));
  // The capture time is only read when asked for.
  EXPECT_EQ(e.CaptureTime, -1);
}

TEST(ExposureMetadataTest, NonIntegerTextsGiveZero) {
  Bitmap b = newBitmap();
  setText(b.get(), FIMD_EXIF_EXIF, "Tag 0x8832", "fast");
  // The vertical resolution alone sets both fields too, so one unreadable text leaves both at 0.
  setText(b.get(), FIMD_EXIF_MAIN, "YResolution", "high");
  CExposure e;
  e.ReadMetadata(b.get());
  EXPECT_EQ(e.ISO, 0);
  EXPECT_EQ(e.ResolutionX, 0);
  EXPECT_EQ(e.ResolutionY, 0);
}

// FreeImage renders some tags by their number, as a rational or a short. A
// damaged file may store one with another type or a shorter value: it shows
// its own value, never the bytes after it (which differed from run to run).
TEST(ExposureMetadataTest, MistypedTagsShowTheirOwnValue) {
  Bitmap b = newBitmap();
  // A text where a rational belongs. It comes back as written, without the " sec" that FreeImage
  // adds to a real rational, and still parses to 0.004 seconds.
  setText(b.get(), FIMD_EXIF_EXIF, "ExposureTime", "1/250");
  const BYTE orientation = 6;
  // Orientation is normally a two-byte short. With a single byte stored, reading a short would
  // take in a byte that isn't part of the value.
  setTag(b.get(), FIMD_EXIF_MAIN, "Orientation", FIDT_BYTE, 1, &orientation, 1);
  const DWORD bias = 3;
  setTag(b.get(), FIMD_EXIF_EXIF, "ExposureBiasValue", FIDT_LONG, 1, &bias, sizeof(bias));
  CExposure e;
  e.ReadMetadata(b.get());
  EXPECT_EQ(e.ExposureTime, "1/250");
  EXPECT_FLOAT_EQ(e.ExposureSeconds, 0.004f);
  const QString main = e.MetadataTables.value(FIMD_EXIF_MAIN), advanced = e.MetadataTables.value(FIMD_EXIF_EXIF);
  EXPECT_TRUE(main.contains("<TD width=\"125\">Orientation</TD><TD width=\"200\">6</TD>")) << main.toStdString();
  EXPECT_TRUE(advanced.contains("<TD width=\"125\">ExposureBiasValue</TD><TD width=\"200\">3</TD>"))
      << advanced.toStdString();
}

// Without a resolution tag the bitmap's dots per metre count, times 0.0254 and rounded: 11811
// gives 299.9994, so 300, and 2835 gives 72.009, so 72. With different axes both fields take the
// larger, 100 for 3937 and 2835 in either order. Zero on both axes falls back to 300.
TEST(ExposureMetadataTest, ResolutionFromDotsPerMetre) {
  struct Case {
    unsigned x, y;
    int dpi;
  } cases[] = {{0, 0, 300}, {11811, 11811, 300}, {3937, 2835, 100}, {2835, 3937, 100}, {2835, 2835, 72}};
  for (const Case &c : cases) {
    Bitmap b = newBitmap();
    FreeImage_SetDotsPerMeterX(b.get(), c.x);
    FreeImage_SetDotsPerMeterY(b.get(), c.y);
    CExposure e;
    e.ReadMetadata(b.get());
    EXPECT_EQ(e.ResolutionX, c.dpi) << c.x << " x " << c.y;
    EXPECT_EQ(e.ResolutionY, c.dpi) << c.x << " x " << c.y;
    EXPECT_TRUE(e.MetadataTitles.isEmpty());
  }
}

// Only the shown text is rounded to a customary speed; the seconds stay those of the input.
// 10/1258 is 1/125.8 and shows as 1/125, and 1/1234 shows as 1/1000 but still gives 1/1234
// seconds. A zero denominator keeps its text and gives 0 seconds instead of dividing.
TEST(ExposureMetadataTest, ShutterSpeedTexts) {
  struct Case {
    const char *value, *shown;
    float seconds;
  } cases[] = {
      {"1/125 sec", "1/120 sec", 0.008f},  // the single-precision reciprocal is 124
      {"10/1258 sec", "1/125 sec", 10.0f / 1258.0f},
      {"5/629 sec", "1/125 sec", 5.0f / 629.0f},
      {"1/62 sec", "1/60 sec", 1.0f / 62.0f},
      {"1/63 sec", "1/60 sec", 1.0f / 63.0f},
      {"1/250 sec", "1/250 sec", 0.004f},
      {"1/320 sec", "1/325 sec", 1.0f / 320.0f},
      {"1/1234 sec", "1/1000 sec", 1.0f / 1234.0f},
      {"1/8000 sec", "1/8000 sec", 1.0f / 8000.0f},
      {"1/3 sec", "1/3 sec", 1.0f / 3.0f},
      {"2/1 sec", "2 sec", 2.0f},
      {"30/1 sec", "30 sec", 30.0f},
      {"2 sec", "2 sec", 2.0f},  // a plain number of seconds
      {"1/0 sec", "1/0 sec", 0.0f},
      {"", "", 0.0f},
  };
  for (const Case &c : cases) {
    // A starting value that no case expects, so a call that leaves the seconds unwritten fails,
    // even where 0 is expected.
    float seconds = -1.0f;
    EXPECT_EQ(CExposure::ShutterSpeedText(c.value, &seconds), c.shown) << c.value;
    EXPECT_FLOAT_EQ(seconds, c.seconds) << c.value;
  }
}

TEST(ExposureMetadataTest, GpsFieldsAndDecimals) {
  CExposure e;
  // Without a position the decimal is empty, not "0.00000000", which would be a real place on the
  // equator.
  EXPECT_EQ(e.GetGpsLatitudeDecimal(), "");
  // Both reference letters come first, then latitude and longitude. 10:30 gives 10 + 30/60 = 10.5.
  e.SetGpsFields("n", "w", "10:30:0.00", "12:12:30.50");
  EXPECT_EQ(e.GPSLatitudeRef, "N");
  EXPECT_EQ(e.GPSLongitudeRef, "W");
  EXPECT_EQ(e.GetGpsLatitudeDecimal(), "10.50000000");
  EXPECT_EQ(e.GetGpsLongitudeDecimal(), QString::asprintf("%.8f", 12 + 12 / 60.0 + 30 / 3600.0 + 50 / 360000.0));
  EXPECT_EQ(e.GetGpsLongitudeDecimal(), "12.20847222");
  // Empty arguments keep the fields; other letters are stored as they are.
  e.SetGpsFields("", "E", "", "");
  EXPECT_EQ(e.GPSLatitudeRef, "N");
  EXPECT_EQ(e.GPSLongitudeRef, "E");
  EXPECT_EQ(e.GPSLatitude, "10:30:0.00");
  // An unknown letter is kept unchanged, in lower case, whereas "e" is still raised to "E" in the
  // same call.
  e.SetGpsFields("x", "e", "", "");
  EXPECT_EQ(e.GPSLatitudeRef, "x");
  EXPECT_EQ(e.GPSLongitudeRef, "E");
  // The reference letter is not applied; every field is split off in turn.
  EXPECT_EQ(CExposure::GpsDecimal("48:0:0.00"), "48.00000000");
  // The part after the point is read as a whole number of hundredths: ".1" adds 1/360000 of a
  // degree, not the 10/360000 that a tenth of a second would be.
  EXPECT_EQ(CExposure::GpsDecimal("1:1:1.1"), QString::asprintf("%.8f", 1 + 1 / 60.0 + 1 / 3600.0 + 1 / 360000.0));
  EXPECT_EQ(CExposure::GpsDecimal("garbage"), "0.00000000");
}

TEST(ExposureMetadataTest, CaptureTimeFromDateTime) {
  struct Case {
    const char *value;
    // Seconds since the start of 1980, or -1 for a text that gives no time. The year 2000 lies 20
    // years with 5 leap days later: 7305 days of 86400 seconds are 631152000.
    int seconds;
  } cases[] = {
      {"1980:01:01 00:00:00", 0},
      {"1980:03:01 00:00:00", 60 * 86400},  // 1980 is a leap year
      {"1981:03:01 00:00:00", (366 + 59) * 86400},
      {"2000:01:01 00:00:00", 631152000},
      {"2000:01:01 01:02:03", 631152000 + 3723},
      {"1979:12:31 23:59:59", -1},
      {"2055:01:01 00:00:00", -1},
      {"2010:00:10 00:00:00", -1},  // month outside 1..12
      {"2010:13:10 00:00:00", -1},
      {"2054:12:31 23:59:59", -1},  // past the 32-bit seconds
      {"2047:12:31 23:59:59", 2145916799},
      {"not a date", -1},
  };
  for (const Case &c : cases) {
    Bitmap b = newBitmap();
    setText(b.get(), FIMD_EXIF_MAIN, "DateTime", c.value);
    CExposure e;
    // A value left over from before must be overwritten even when the date can't be read, so the
    // -1 cases can't pass by default.
    e.CaptureTime = 5;
    e.ReadCaptureTime(b.get());
    EXPECT_EQ(e.CaptureTime, c.seconds) << c.value;
  }
  // The same for a bitmap with no date tag at all: the old 5 may not survive.
  CExposure none;
  none.CaptureTime = 5;
  Bitmap b = newBitmap();
  none.ReadCaptureTime(b.get());
  EXPECT_EQ(none.CaptureTime, -1);
}

// The shot's time is "DateTimeOriginal" of the EXIF block; "DateTime" (the
// last change, rewritten by editing software) stands in only when the
// first is missing or unreadable.
TEST(ExposureMetadataTest, CaptureTimeIsTheShotNotTheLastChange) {
  // Where both dates are readable they differ, so the expected seconds tell which tag was used:
  // 3600 past the start of 2000 for the shot, not the next day's change. A date of zeros counts as
  // unreadable and gives way to "DateTime", 600 seconds past.
  struct Case {
    const char *name;
    const char *original;  // null: no tag
    const char *changed;
    int seconds;
  } cases[] = {
      {"both: the shot", "2000:01:01 01:00:00", "2000:01:02 09:30:00", 631152000 + 3600},
      {"only the shot", "2000:01:01 01:00:00", nullptr, 631152000 + 3600},
      {"only the change", nullptr, "2000:01:01 00:10:00", 631152000 + 600},
      {"a camera without a clock", "0000:00:00 00:00:00", "2000:01:01 00:10:00", 631152000 + 600},
      {"neither", nullptr, nullptr, -1},
      {"both unreadable", "soon", "    :  :     :  :  ", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = newBitmap();
    // The two dates live in different models, the shot in the EXIF block and the change in the
    // main one; a null leaves the tag out entirely.
    if (c.original) setText(b.get(), FIMD_EXIF_EXIF, "DateTimeOriginal", c.original);
    if (c.changed) setText(b.get(), FIMD_EXIF_MAIN, "DateTime", c.changed);
    CExposure e;
    e.ReadCaptureTime(b.get());
    EXPECT_EQ(e.CaptureTime, c.seconds);
  }
}

class LoadExifTest : public ::testing::Test {
 protected:
  QString write(const QString &name, FIBITMAP *bitmap, FREE_IMAGE_FORMAT format) {
    const QString path = dir.filePath(name);
    // EXPECT and not ASSERT, because the assertion's bare return doesn't compile in a function
    // that returns a value.
    EXPECT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0));
    return path;
  }
  // GoogleTest builds a new fixture for each test, so every test has an empty folder of its own,
  // removed afterwards.
  QTemporaryDir dir;
};

TEST_F(LoadExifTest, ReadsAFileOnce) {
  Bitmap b = newBitmap();
  setText(b.get(), FIMD_COMMENTS, "Title", "Alps");
  // 3937 dots per metre are 100 dpi, which the resolution check below relies on.
  FreeImage_SetDotsPerMeterX(b.get(), 3937);
  FreeImage_SetDotsPerMeterY(b.get(), 3937);
  CExposure e;
  e.FilePath = write("alps.png", b.get(), FIF_PNG);
  QMap<int, QString> titles, tables;
  // The first call reads the file and marks the exposure as loaded; the later one answers from the
  // exposure's own maps.
  e.GetMetadata(titles, tables);
  EXPECT_TRUE(e.ExifLoaded);
  EXPECT_EQ(titles.value(FIMD_COMMENTS), "Comments");
  EXPECT_TRUE(tables.value(FIMD_COMMENTS).contains("Alps"));
  EXPECT_EQ(e.ResolutionX, 100);
  // Read once: the maps stay even when the file has gone.
  ASSERT_TRUE(QFile::remove(e.FilePath));
  // Cleared so that the title found afterwards must come from the second call and not from the
  // first.
  titles.clear();
  e.GetMetadata(titles, tables);
  EXPECT_EQ(titles.value(FIMD_COMMENTS), "Comments");
}

TEST_F(LoadExifTest, FileWithoutMetadata) {
  Bitmap b = newBitmap();
  CExposure e;
  e.FilePath = write("plain.bmp", b.get(), FIF_BMP);  // a format that is not read
  // Created after the file is written, so it sees only what LoadExif logs.
  WarningRecorder warnings;
  e.LoadExif();
  EXPECT_TRUE(e.ExifLoaded);
  EXPECT_TRUE(e.MetadataTitles.isEmpty());
  EXPECT_TRUE(e.MetadataTables.isEmpty());
  EXPECT_EQ(e.ResolutionX, 0);  // nothing loaded
  // A format that isn't read is no failure, so it passes quietly, unlike the paths in the next
  // test.
  EXPECT_TRUE(warnings.lines.isEmpty());
}

// A path from a project is not trusted: only a regular readable file is
// opened, and a failure is reported instead of passing silently.
TEST_F(LoadExifTest, UnreadablePathsAreReported) {
  QFile corrupt(dir.filePath("broken.jpg"));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write("\xFF\xD8\xFF\xE0 not really a picture");
  corrupt.close();
  // A missing file, a folder, an empty path and a file that begins like a JPEG but can't be
  // decoded: four ways to fail, one expected outcome.
  const QString paths[] = {dir.filePath("missing.jpg"), dir.path(), QString(), corrupt.fileName()};
  for (const QString &path : paths) {
    CExposure e;
    e.FilePath = path;
    // Set beforehand to show that a failed read leaves the fields as they were.
    e.ISO = 7;
    // A new recorder for each path, so the count below belongs to this path alone.
    WarningRecorder warnings;
    e.LoadExif();
    // A failed read counts as loaded too.
    EXPECT_TRUE(e.ExifLoaded) << path.toStdString();
    EXPECT_TRUE(e.MetadataTables.isEmpty()) << path.toStdString();
    EXPECT_EQ(e.ISO, 7) << path.toStdString();
    // Exactly one warning for each path, and asserted because the next line takes the first entry.
    ASSERT_EQ(warnings.lines.size(), 1) << path.toStdString();
    EXPECT_TRUE(warnings.lines[0].startsWith("LoadExif():")) << warnings.lines[0].toStdString();
  }
}

}  // namespace
