// Screen scaling, numbers, geometry, text and whole-image helpers, as one
// table of cases. Each case names the screen width it needs (0: any).

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cctype>
#include <functional>
#include <optional>

#include "kit/bounded_values.h"
#include "kit/color_image_helpers.h"
#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "kit/text_helpers.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

// `actual` is a function and not a value because it must run after the test has set the screen
// width; the table itself is filled during static initialisation. Results are compared as text so
// that numbers, flags, points and sizes fit in one table.
struct HelperCase {
  const char *name;
  int screenWidth;
  std::function<QString()> actual;
  QString expected;
};

// Nine significant digits tell any two different floats apart, so the rounding error stays
// visible: 1.3f gives 1.29999995. Whole numbers come out without a decimal point, as in 26.
QString Num(double v) { return QString::number(v, 'g', 9); }
QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
// Writes width before height, so 400 by 225 becomes 400x225.
QString SizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// Side of the first square: the run of square-coloured pixels on row 0 from x = side.
QString CheckerboardSide(int width, int height, int count) {
  QImage image(width, height, QImage::Format_RGB32);
  // Red is neither of the two checkerboard colours, so a pixel that was left unpainted counts as
  // neither base nor square.
  image.fill(Qt::red);
  if (!GUI::PaintCheckerboard(image, count, QColor(0x585858), QColor(0xA8A8A8))) return QStringLiteral("failed");
  // Stays -1 when row 0 has no square colour; the run is then 0 and the loop below does not read a
  // pixel.
  int first = -1;
  for (int x = 0; x < width; ++x)
    if (image.pixel(x, 0) == QColor(0xA8A8A8).rgb()) {
      first = x;
      break;
    }
  int run = 0;
  while (first >= 0 && first + run < width && image.pixel(first + run, 0) == QColor(0xA8A8A8).rgb()) ++run;
  return QStringLiteral("first %1 run %2 base at 0,0 %3")
      .arg(first)
      .arg(run)
      .arg(Bool(image.pixel(0, 0) == QColor(0x585858).rgb()));
}

// Whether the call failed and left every pixel as it was.
QString WheelRefused(int width, int height, float margin, float innerRadius) {
  QImage image(width, height, QImage::Format_ARGB32);
  // Four different channel values make a partial or single-channel write show up in the
  // comparison.
  image.fill(qRgba(1, 2, 3, 4));
  // A deep copy, independent of the painting that follows.
  const QImage before = image.copy();
  const bool ok = GUI::PaintColorWheel(image, margin, innerRadius, {1.0f, 0.0f}, 1.0f, true, true);
  // The expected "false true" stands for refused and untouched.
  return QStringLiteral("%1 %2").arg(Bool(ok), Bool(image == before));
}

// Names become test names through CaseName, where each sign that is not a letter or digit turns
// into an underscore, so two names must differ in more than such signs. A few worked rows: phase
// 1500 / 2000 + 0.5 = 1.25 wraps to 0.25; 400x400 at 16:9 keeps the width and gets 400 * 9 / 16 =
// 225 rows; 1229 MiB / 1024 is shown as 1.2 GB; WrapAngle takes off one turn at most, so 720 ends
// at 360.
const HelperCase kCases[] = {
    // Screen classes: 2559 is normal, 3839 large.
    {"ScaleToScreen 1920", 1920, [] { return Num(ScaleToScreen(26, 1.0f)); }, "26"},
    {"ScaleToScreen 2559", 2559, [] { return Num(ScaleToScreen(26, 1.0f)); }, "26"},
    {"ScaleToScreen 2560", 2560, [] { return Num(ScaleToScreen(26, 1.0f)); }, "28"},
    {"ScaleToScreen 3839", 3839, [] { return Num(ScaleToScreen(26, 1.0f)); }, "28"},
    {"ScaleToScreen 3840", 3840, [] { return Num(ScaleToScreen(26, 1.0f)); }, "33"},
    {"ScaleToScreen factor 1.5", 3840, [] { return Num(ScaleToScreen(20, 1.5f)); }, "28"},
    {"UnscaledPixels", 3840, [] { return Num(GUI::UnscaledPixels(26)); }, "26"},
    {"ZoomFactorMax 1920", 1920, [] { return Num(GUI::ZoomFactorMax()); }, "10"},
    {"ZoomFactorMax 2560", 2560, [] { return Num(GUI::ZoomFactorMax()); }, "15"},
    {"ZoomFactorMax 3840", 3840, [] { return Num(GUI::ZoomFactorMax()); }, "20"},
    {"ZoomFactorMin", 3840, [] { return Num(GUI::ZoomFactorMin()); }, "1"},
    {"PanelGroupExtraWidth 2559", 2559, [] { return Num(GUI::PanelGroupExtraWidth()); }, "80"},
    {"PanelGroupExtraWidth 2560", 2560, [] { return Num(GUI::PanelGroupExtraWidth()); }, "150"},
    {"PanelGroupExtraWidth 3840", 3840, [] { return Num(GUI::PanelGroupExtraWidth()); }, "250"},
    // Numbers.
    {"RoundToInt -2.5", 0, [] { return Num(Helper::RoundToInt(-2.5f)); }, "-3"},
    {"RoundToInt 2.5", 0, [] { return Num(Helper::RoundToInt(2.5f)); }, "3"},
    {"RoundToInt -2.4", 0, [] { return Num(Helper::RoundToInt(-2.4f)); }, "-2"},
    {"RoundToDecimals 1.26 to 1", 0, [] { return Num(Helper::RoundToDecimals(1.26f, 1)); }, "1.29999995"},
    {"RoundToDecimals n > 8 unchanged", 0, [] { return Num(Helper::RoundToDecimals(1.23456f, 9)); },
     Num(1.23456f)},
    {"IsValidIndex 0 of 0", 0, [] { return Bool(Helper::IsValidIndex(0, 0)); }, "false"},
    {"IsValidIndex 2 of 3", 0, [] { return Bool(Helper::IsValidIndex(2, 3)); }, "true"},
    {"IsInRange reversed bounds", 0, [] { return Bool(Helper::IsInRange(5, 7, 3)); }, "false"},
    {"Interpolate 10..20 at 1.5", 0, [] { return Num(Helper::Interpolate(10, 20, 1.5f)); }, "20"},
    {"Interpolate 20..10 at -1", 0, [] { return Num(Helper::Interpolate(20, 10, -1.0f)); }, "20"},
    {"Interpolate 0..3 at 0.5", 0, [] { return Num(Helper::Interpolate(0, 3, 0.5f)); }, "2"},
    {"InterpolateTriangle middle", 0, [] { return Num(Helper::InterpolateTriangle(10, 20, 0.5f)); }, "20"},
    {"InterpolateTriangle end", 0, [] { return Num(Helper::InterpolateTriangle(10, 20, 1.0f)); }, "10"},
    {"WrapAngle -30", 0, [] { return Num(Helper::WrapAngle(-30.0f)); }, "330"},
    {"WrapAngle 360", 0, [] { return Num(Helper::WrapAngle(360.0f)); }, "0"},
    {"WrapAngle 370", 0, [] { return Num(Helper::WrapAngle(370.0f)); }, "10"},
    {"WrapAngle 720 stays 360", 0, [] { return Num(Helper::WrapAngle(720.0f)); }, "360"},
    {"WrapToRange 12 over 0..9", 0, [] { return Num(Helper::WrapToRange(12, 0, 9)); }, "2"},
    {"WrapToRange -1 over 0..9", 0, [] { return Num(Helper::WrapToRange(-1, 0, 9)); }, "9"},
    {"WrapToRange reversed only clamps", 0, [] { return Num(Helper::WrapToRange(12, 9, 0)); }, "9"},
    {"LogBase x below 1", 0, [] { return Num(Helper::LogBase(1.1f, 0.5f)); }, "0"},
    {"LogBase base 1", 0, [] { return Num(Helper::LogBase(1.0f, 8.0f)); }, "0"},
    {"LogBase 2 of 8", 0, [] { return Num(Helper::LogBase(2.0f, 8.0f)); }, "3"},
    {"NormalizedPhase offset", 0, [] { return Num(Helper::NormalizedPhase(1500.0f, 2000.0f, 0.5f)); }, "0.25"},
    // Geometry.
    {"AngleBetweenPoints up", 0, [] { return Num(Helper::AngleBetweenPoints(QPointF(0, 0), QPointF(0, -5))); },
     "90"},
    {"AngleBetweenPoints equal", 0, [] { return Num(Helper::AngleBetweenPoints(QPointF(3, 3), QPointF(3, 3))); },
     "0"},
    {"BoundPoint reversed bounds", 0,
     [] {
       // The two corners are given in the wrong order, yet the point lands inside 0..10 on both
       // axes: -5 becomes 0 and 50 becomes 10.
       const QPoint p = Helper::BoundPoint(QPoint(-5, 50), QPoint(10, 10), QPoint(0, 0));
       return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
     },
     "0,10"},
    {"BoundRect", 0,
     [] {
       // This constructor takes both corners as part of the rectangle. A bound of 20x30 from 0,0
       // therefore has its last column at 19 and its last row at 29.
       QRect r(QPoint(-5, 2), QPoint(50, 60));
       Helper::BoundRect(r, QRect(0, 0, 20, 30));
       return QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
     },
     "0,2,19,29"},
    {"ToPoint rounded", 0,
     [] {
       // Halves go away from zero: -1.5 gives -2 and 2.5 gives 3.
       const QPoint p = Helper::ToPoint(QPointF(-1.5, 2.5), true);
       return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
     },
     "-2,3"},
    {"ToPoint truncated", 0,
     [] {
       // Without rounding the fraction is dropped towards zero, so -1.5 gives -1 and not -2.
       const QPoint p = Helper::ToPoint(QPointF(-1.5, 2.5), false);
       return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
     },
     "-1,2"},
    {"IsPointInSize empty size", 0, [] { return Bool(Helper::IsPointInSize(QPoint(0, 0), QSize(0, 0))); },
     "false"},
    {"IsPointInsideSize invalid rect", 0, [] { return Bool(Helper::IsPointInsideSize(QRect(5, 5, 0, 3), QPoint())); },
     "false"},
    {"FitSizeToAspect zero side", 0, [] { return SizeText(Helper::FitSizeToAspect(QSize(0, 10), QSize(4, 3), 0)); },
     "0x10"},
    {"FitSizeToAspect zero aspect", 0,
     [] { return SizeText(Helper::FitSizeToAspect(QSize(40, 10), QSize(4, 0), 0)); }, "40x10"},
    {"FitSizeToAspect equal ratio", 0,
     [] { return SizeText(Helper::FitSizeToAspect(QSize(400, 300), QSize(4, 3), 0)); }, "400x300"},
    {"FitSizeToAspect fit inside", 0,
     [] { return SizeText(Helper::FitSizeToAspect(QSize(400, 400), QSize(16, 9), 0)); }, "400x225"},
    {"FitSizeToAspect keep height", 0,
     [] { return SizeText(Helper::FitSizeToAspect(QSize(400, 300), QSize(1, 2), 2)); }, "150x300"},
    {"SUnitPointF clamps", 0,
     [] {
       // Each coordinate is held to 0..1 already by the constructor.
       const SUnitPointF p(1.5f, -0.5f);
       return QStringLiteral("%1,%2").arg(p.x.value).arg(p.y.value);
     },
     "1,0"},
    {"SBoundedFloat reversed range", 0,
     [] {
       // With the limits reversed the minimum wins: 7 is held neither at 2 nor left alone but
       // becomes 5.
       SBoundedFloat f;
       f.minimum = 5.0f;
       f.maximum = 2.0f;
       return Num(f.Set(7.0f));
     },
     "5"},
    // Text.
    {"ElideMiddle n = 4", 0, [] { return Helper::ElideMiddle("abcdef", "..", 4); }, "ab..ef"},
    {"ElideMiddle n = 5", 0, [] { return Helper::ElideMiddle("abcdef", "..", 5); }, "ab..def"},
    {"ElideMiddle n = 1", 0, [] { return Helper::ElideMiddle("abcdef", "..", 1); }, ""},
    {"ElideMiddle n = 6", 0, [] { return Helper::ElideMiddle("abcdef", "..", 6); }, "abcdef"},
    {"FormatMemorySize 0", 0, [] { return Helper::FormatMemorySize(0); }, "0 MB"},
    {"FormatMemorySize 500 MiB", 0, [] { return Helper::FormatMemorySize(500ull << 20); }, "500 MB"},
    {"FormatMemorySize 1000 MiB", 0, [] { return Helper::FormatMemorySize(1000ull << 20); }, "1 GB"},
    {"FormatMemorySize 1536 MiB", 0, [] { return Helper::FormatMemorySize(1536ull << 20); }, "1.5 GB"},
    {"FormatMemorySize 1.2 GiB", 0, [] { return Helper::FormatMemorySize(1229ull << 20); }, "1.2 GB"},
    {"TranslateList keeps empty pieces", 0, [] { return Helper::TranslateList("ctx", "a;;b", ";", "|"); }, "a||b"},
    {"TranslateList empty separator", 0, [] { return Helper::TranslateList("ctx", "a;b", "", "|"); }, ""},
    // Whole images.
    {"PaintCheckerboard 200x100 count 24", 0, [] { return CheckerboardSide(200, 100, 24); },
     "first 16 run 16 base at 0,0 true"},
    {"PaintCheckerboard 960x40 count 24", 0, [] { return CheckerboardSide(960, 40, 24); },
     "first 40 run 40 base at 0,0 true"},
    {"PaintCheckerboard count 0", 0, [] { return CheckerboardSide(200, 100, 0); }, "failed"},
    {"PaintColorWheel 10x10 margin 6", 0, [] { return WheelRefused(10, 10, 6.0f, 0.0f); }, "false true"},
    {"PaintColorWheel inner radius above R", 0, [] { return WheelRefused(40, 40, 0.0f, 25.0f); }, "false true"},
};

// Needs no state of its own; the one test below runs once for each row of the table.
class HelperTable : public ::testing::TestWithParam<HelperCase> {};

TEST_P(HelperTable, GivesExpectedResult) {
  const HelperCase &c = GetParam();
  // Declared outside the `if` so that the width set in it still holds when `actual` runs. For rows
  // with width 0 it stays empty and the screen is left as it is.
  std::optional<ScreenWidthScope> screen;
  if (c.screenWidth > 0) screen.emplace(c.screenWidth);
  // The case name is added to the message because the generated test name has lost its
  // punctuation.
  EXPECT_EQ(c.actual(), c.expected) << c.name;
}

// GoogleTest accepts just letters, digits and underscores in these names and wants them unique.
// "RoundToInt -2.5" becomes RoundToInt__2_5 and "RoundToInt 2.5" becomes RoundToInt_2_5, so they
// stay apart by one underscore.
std::string CaseName(const ::testing::TestParamInfo<HelperCase> &info) {
  std::string name;
  // The cast is needed because isalnum() is undefined for a negative char.
  for (const char *p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// Each row becomes its own test, such as Kit/HelperTable.GivesExpectedResult/UnscaledPixels, and
// can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Kit, HelperTable, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
