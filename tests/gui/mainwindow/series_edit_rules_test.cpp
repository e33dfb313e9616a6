// The arithmetic of the series edits: ranges, gammas and their table, file
// names, the significance threshold and the video frame names.

#include <gtest/gtest.h>

#include <cmath>

#include "gui/mainwindow/series_edit_rules.h"

using namespace SeriesEditRules;

// Checks the pure arithmetic behind the series edits by comparing results with values worked out
// by hand. A range maps an exposure's index and the series length to an exposure parameter or a
// gamma, and the parameter then converts to EV. The gamma tests share one table: a fill sets it
// for one gamma, and later reads and applications use that fill. The remaining tests pass plain
// values in and compare the names, paths, flags or thresholds that come back.
TEST(SeriesEditRules, RangesGiveTheirEvTextsAndGammasInOrder) {
  // Five exposures of the +-2 EV range: the EV texts of the file names.
  const SRange two = AutomaticRange(2);
  QStringList texts;
  // The middle exposure must not come out slightly negative, since "%3.1f" would then print "-0.0"
  // and the text comparison would fail.
  for (int i = 0; i < 5; ++i) texts << QString::asprintf("%3.1f", EvOfParameter(ExposureParameter(two, i, 5)));
  EXPECT_EQ(texts, (QStringList{"-2.0", "-1.0", "0.0", "1.0", "2.0"}));

  // Three gammas of range 1: 2, 2 - 1.5 * sqrt(0.5), 0.5.
  const SRange one = AutomaticRange(1);
  EXPECT_FLOAT_EQ(GammaOf(one, 0, 3), 2.0f);
  EXPECT_NEAR(GammaOf(one, 1, 3), 2.0 - 1.5 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(GammaOf(one, 1, 3), 0.939, 5e-4);
  EXPECT_FLOAT_EQ(GammaOf(one, 2, 3), 0.5f);

  struct Case {
    int r;
    float from, to, gammaFrom, gammaTo;
  };
  // The exposure ends are 0.5 -+ 0.05 * r and are not clamped: r = 12 gives -0.1 to 1.1. Ranges 0
  // and 12 both get the gammas 4 and 0.5.
  const Case cases[] = {{1, 0.45f, 0.55f, 2, 0.5f},     {6, 0.2f, 0.8f, 7, 0.1f},  {10, 0.0f, 1.0f, 11, 0.01f},
                        {12, -0.1f, 1.1f, 4, 0.5f},     {0, 0.5f, 0.5f, 4, 0.5f}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.r);
    const SRange range = AutomaticRange(c.r);
    EXPECT_NEAR(range.exposureFrom, c.from, 1e-6);
    EXPECT_NEAR(range.exposureTo, c.to, 1e-6);
    EXPECT_FLOAT_EQ(range.gammaFrom, c.gammaFrom);
    EXPECT_FLOAT_EQ(range.gammaTo, c.gammaTo);
  }
  // The result series: +-1 EV traces -1 .. 1 over three exposures.
  const SRange result = ResultSeriesRange(0);
  EXPECT_NEAR(EvOfParameter(ExposureParameter(result, 0, 3)), -1.0, 1e-5);
  EXPECT_NEAR(EvOfParameter(ExposureParameter(result, 2, 3)), 1.0, 1e-5);
  EXPECT_FLOAT_EQ(ResultSeriesRange(3).gammaTo, 0.12f);
}

TEST(SeriesEditRules, GammaTableTruncatesInSinglePrecisionAndKeepsTheEnds) {
  FillGammaTable(2.0f);
  const int *table = GammaTable();
  EXPECT_EQ(table[0], 0);
  // Checked apart from the loop below, because truncation would turn a result just under 65535
  // into 65534.
  EXPECT_EQ(table[65535], 65535);
  // (32768 / 65535)^2 * 65535 = 16384.25 -> 16384; 1000 -> 15.259 -> 15.
  EXPECT_EQ(table[32768], 16384);
  EXPECT_EQ(table[1000], 15);
  for (int j : {1, 777, 40000, 65534}) {
    SCOPED_TRACE(j);
    // The expectation repeats the calculation in float, as a double result could truncate to a
    // neighbouring integer.
    EXPECT_EQ(table[j], static_cast<int>(std::pow(static_cast<float>(j) * (1.0f / 65535.0f), 2.0f) * 65535.0f));
  }
  // The refill must precede the application, which takes no gamma argument.
  FillGammaTable(0.5f);
  const unsigned short source[3] = {0, 16384, 65535};
  // The sevens reveal an element that was never written, even where 0 is expected.
  unsigned short out[3] = {7, 7, 7};
  ApplyGammaTable(source, out, 3);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 32767);  // sqrt(0.25000381) * 65535 = 32767.7
  EXPECT_EQ(out[2], 65535);
}

TEST(SeriesEditRules, NumberedNamesAndTheLayeredExportEndings) {
  EXPECT_EQ(NumberedFileName("/a/X.tiff", 0), "/a/X_01.tiff");
  EXPECT_EQ(NumberedFileName("/a.b/X.y.tif", 10), "/a.b/X.y_11.tif");
  EXPECT_TRUE(IsLayeredExportPath("/a/X.TIF"));
  EXPECT_TRUE(IsLayeredExportPath("/a/X.tiff"));
  EXPECT_FALSE(IsLayeredExportPath("/a/X.jpg"));
  EXPECT_FALSE(IsLayeredExportPath("/a/tif"));
}

TEST(SeriesEditRules, SignificanceThresholdShrinksWithTheRootOfTheCandidates) {
  // The threshold is 655.35 / sqrt(n), so 4 candidates halve it; 0 candidates count as 1.
  EXPECT_DOUBLE_EQ(SignificanceThreshold(4), 327.675);
  EXPECT_DOUBLE_EQ(SignificanceThreshold(1), 655.35);
  EXPECT_DOUBLE_EQ(SignificanceThreshold(0), 655.35);
  EXPECT_NEAR(SignificanceThreshold(9), 218.45, 1e-9);
}

TEST(SeriesEditRules, VideoFramesFolderArgumentsAndThinning) {
  EXPECT_EQ(VideoFrameFolder("/clips/a.b.mov", ".jpg"), "/clips/a_b_mov_jpg/");
  EXPECT_EQ(VideoFrameFolder("/x/holiday.mp4", ".png"), "/x/holiday_mp4_png/");
  EXPECT_EQ(VideoConverterArguments("/x/v w.mp4", "/x/v w_mp4_png/", ".png"),
            (QStringList{"-i", "/x/v w.mp4", "-q:v", "2", "/x/v w_mp4_png/frame_%05d.png"}));
  QStringList names;
  for (int i = 1; i <= 100; ++i) names << QString::asprintf("frame_%05d.png", i);
  // A step of 10 keeps list positions 0, 10, ..., 90, hence frames 1 to 91; a step of 0 keeps them
  // all.
  const QStringList tenth = ThinnedFrames("/f/", names, 10);
  ASSERT_EQ(tenth.size(), 10);
  EXPECT_EQ(tenth.first(), "/f/frame_00001.png");
  EXPECT_EQ(tenth.last(), "/f/frame_00091.png");
  EXPECT_EQ(ThinnedFrames("/f/", names, 0).size(), 100);
  EXPECT_TRUE(ThinnedFrames("/f/", {}, 5).isEmpty());
}
