// The benchmark's figures from chosen frame times: rates, marks, stars and
// usage bands, the phases of the elapsed time, the sliding view, the
// speedometer and the result text.

#include "modules/viewers/benchmark_score.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <cmath>

#include "engine/core/types.h"

namespace {

// Fixes the scoring rules with chosen numbers instead of measured ones, so no window, clock or
// kernel takes part. Uniform builds stats in which the first phases hold 100 frames of equal
// length and the rest stay at zero frames; Report wraps such stats, an elapsed time and a fixed
// machine description into the input of the report builder. The score tests follow the path from
// frame times to rate, marks, stars and band code, and the report tests search the built HTML for
// the same figures. No state passes from one test to another; the tables put values on and beside
// the limits.
BenchmarkStats Uniform(float frameMs, int phases = kBenchmarkTimedPhases) {
  BenchmarkStats stats{};
  for (int k = 0; k < phases; ++k) stats[k] = {100.0f, 100.0f * frameMs};
  return stats;
}

// textSize is not set here, so it keeps the struct's default; the title size 6 expected for the
// final report is what text size 1 gives. The mode is CPU, so the machine line shows the 8 threads
// although an OpenCL version is filled in as well.
SBenchmarkReportInput Report(double t, const BenchmarkStats &stats) {
  SBenchmarkReportInput in;
  in.elapsedMs = t;
  in.stats = stats;
  in.systemName = QStringLiteral("Linux");
  in.openCLVersion = QStringLiteral("OpenCL C 1.2 pocl");
  in.calcMode = MP_CALCMODE_CPU;
  in.threadCount = 8;
  in.dateText = QStringLiteral("15.December 2026");
  in.timeText = QStringLiteral("14:00:00");
  return in;
}

// Quarters of 4, 1, 0, 0, 0 give 5, which the text calls 1.25/5. One number per table row is then
// enough, and the spread over the five stars is checked separately.
int TotalQuarters(const SBenchmarkStars &stars) {
  int sum = 0;
  for (int q : stars.quarters) sum += q;
  return sum;
}

TEST(BenchmarkScore, TenMillisecondFramesGive150Point98AndFivePhases10468MarksWithFourStars) {
  // 100 frames in 1000 ms for each of the five phases. The marks of 10467.89 lie between 9800 and
  // 11200, which gives 16 quarters, and between 10000 and 12500, which gives the band code.
  const BenchmarkStats stats = Uniform(10.0f);
  EXPECT_EQ(QString::asprintf("%6.2f", static_cast<double>(BenchmarkRate(stats[0]))), QStringLiteral("150.98"));
  const float marks = BenchmarkMarks(stats);
  EXPECT_NEAR(marks, 10467.89f, 0.01f);
  // Width 6 puts a blank before the five digits; the report shows the same padded number in front
  // of the word Marks.
  EXPECT_EQ(QString::asprintf("%6.0f", static_cast<double>(marks)), QStringLiteral(" 10468"));
  const SBenchmarkStars stars = BenchmarkStars(marks);
  EXPECT_EQ(stars.quarters, (std::array<int, 5>{4, 4, 4, 4, 0}));
  EXPECT_EQ(stars.text, QStringLiteral(" (4/5)"));
  EXPECT_EQ(BenchmarkBandCode(marks), QStringLiteral("0592_Benchmark_to12500pts"));
  // A phase without frames rates 0 and adds nothing.
  EXPECT_EQ(BenchmarkRate(SBenchmarkPhaseStats{}), 0.0f);
  // The marks are a sum over the phases, so one phase with the same frame time gives a fifth of
  // them, about 2093.58.
  EXPECT_NEAR(BenchmarkMarks(Uniform(10.0f, 1)), marks / 5.0f, 0.01f);
}

// A limit belongs to the band that starts there: 999.9 still gives 4 quarters and 1000 gives 5.
// There is no empty rating, as even 0 marks give one full star, and from 16000 on the sum stays at
// 20.
TEST(BenchmarkScore, StarBandsAreClosedBelow) {
  const struct {
    float marks;
    int quarters;
    const char *text;
  } rows[] = {
      {0.0f, 4, " (1/5)"},        {999.9f, 4, " (1/5)"},       {1000.0f, 5, " (1.25/5)"},   {1300.0f, 6, " (1.5/5)"},
      {1699.9f, 6, " (1.5/5)"},   {1700.0f, 7, " (1.75/5)"},   {2200.0f, 8, " (2/5)"},      {2800.0f, 9, " (2.25/5)"},
      {3500.0f, 10, " (2.5/5)"},  {4300.0f, 11, " (2.75/5)"},  {5200.0f, 12, " (3/5)"},     {6200.0f, 13, " (3.25/5)"},
      {7300.0f, 14, " (3.5/5)"},  {8500.0f, 15, " (3.75/5)"},  {9800.0f, 16, " (4/5)"},     {11200.0f, 17, " (4.25/5)"},
      {12700.0f, 18, " (4.5/5)"}, {14300.0f, 19, " (4.75/5)"}, {15999.9f, 19, " (4.75/5)"}, {16000.0f, 20, " (5/5)"},
      {90000.0f, 20, " (5/5)"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.marks);
    const SBenchmarkStars stars = BenchmarkStars(row.marks);
    EXPECT_EQ(TotalQuarters(stars), row.quarters);
    EXPECT_EQ(stars.quarters[0], 4);  // the first star is always full
    // Filled from the left: a partly filled star is followed by empty ones.
    for (int i = 1; i < 5; ++i) EXPECT_LE(stars.quarters[i], stars.quarters[i - 1] == 4 ? 4 : 0);
    EXPECT_EQ(stars.text, QString::fromLatin1(row.text));
  }
  // The picture name carries the quarters as a percentage of three digits, so 3 quarters become
  // 075.
  EXPECT_EQ(BenchmarkStarImage(0), QStringLiteral(":images/Star000.png"));
  EXPECT_EQ(BenchmarkStarImage(3), QStringLiteral(":images/Star075.png"));
  EXPECT_EQ(BenchmarkStarImage(4), QStringLiteral(":images/Star100.png"));
}

// Here a limit belongs to the band that ends there, the reverse of the stars: 500 is still in the
// band up to 500, and 500.5 is in the next one. Above 25000 a single open band takes the rest.
TEST(BenchmarkScore, EventCodeBandsAreClosedAbove) {
  const struct {
    float marks;
    const char *code;
  } rows[] = {
      {0.0f, "0583_Benchmark_to00500pts"},     {500.0f, "0583_Benchmark_to00500pts"},
      {500.5f, "0584_Benchmark_to01000pts"},   {1000.0f, "0584_Benchmark_to01000pts"},
      {1500.0f, "0585_Benchmark_to01500pts"},  {2000.0f, "0586_Benchmark_to02000pts"},
      {3000.0f, "0587_Benchmark_to03000pts"},  {4000.0f, "0588_Benchmark_to04000pts"},
      {5000.0f, "0589_Benchmark_to05000pts"},  {7500.0f, "0590_Benchmark_to07500pts"},
      {10000.0f, "0591_Benchmark_to10000pts"}, {12500.0f, "0592_Benchmark_to12500pts"},
      {15000.0f, "0593_Benchmark_to15000pts"}, {20000.0f, "0594_Benchmark_to20000pts"},
      {25000.0f, "0595_Benchmark_to25000pts"}, {25000.5f, "0596_Benchmark_MOREpts"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.marks);
    EXPECT_EQ(BenchmarkBandCode(row.marks), QString::fromLatin1(row.code));
  }
  // Exactly 1000 marks: a star and a quarter, yet the band up to 1000.
  EXPECT_EQ(BenchmarkStars(1000.0f).text, QStringLiteral(" (1.25/5)"));
}

// The two functions part ways at the limits. At 5000 BenchmarkPhaseAt gives -1, so a tick exactly
// there belongs to no phase, while BenchmarkRunningPhase already names phase 1. Past 25000 the
// first gives the closing phase and the second gives -1, so no phase counts as running any more.
TEST(BenchmarkScore, PhasesAreOpenIntervalsAndTheRunningPhaseIncludesItsStart) {
  const struct {
    double t;
    int phase;
    int running;
  } rows[] = {
      {0.0, -1, 0},
      {0.5, 0, 0},
      {4999.9, 0, 0},
      {5000.0, -1, 1},
      {5000.1, 1, 1},
      {10000.0, -1, 2},
      {14999.0, 2, 2},
      {15000.0, -1, 3},
      {19999.9, 3, 3},
      {20000.0, -1, 4},
      {24999.9, 4, 4},
      {25000.0, -1, -1},
      {25000.1, kBenchmarkClosingPhase, -1},
      {90000.0, kBenchmarkClosingPhase, -1},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.t);
    EXPECT_EQ(BenchmarkPhaseAt(row.t), row.phase);
    EXPECT_EQ(BenchmarkRunningPhase(row.t), row.running);
  }
}

// The step is the larger of 1 pixel and 768 * 0.005 * frameMs, cut at the target. For 1000 ms it
// would be 3840 pixels, far past the target without the cut. A frame of 0 ms must not get the
// one-pixel minimum, or 100 would become 101.
TEST(BenchmarkScore, TheViewCoversHalfAPercentPerMillisecondAtLeastOnePixelWithoutOvershoot) {
  const struct {
    float x, target, frameMs, expected;
  } rows[] = {
      {0.0f, 768.0f, 0.1f, 1.0f},         // 0.384 raised to the one-pixel minimum
      {0.0f, 768.0f, 10.0f, 38.4f},       // 0.5 % of 768 per ms
      {767.5f, 768.0f, 1000.0f, 768.0f},  // capped at the target
      {768.0f, 0.0f, 0.1f, 767.0f},       // backwards, at least one pixel
      {0.5f, 0.0f, 1.0f, 0.0f},           // backwards, not past the target
      {100.0f, 768.0f, 0.0f, 100.0f},     // a frame of 0 ms moves nothing
      {768.0f, 768.0f, 50.0f, 768.0f},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.frameMs);
    EXPECT_NEAR(BenchmarkSlideView(row.x, row.target, row.frameMs), row.expected, 1e-3f);
  }
}

// Each tenfold gain in speed moves the target by a larger angle: 56.8 degrees from 1000 to 100 ms,
// then 73.9, then 76.4. The scale is therefore neither linear in the frame time nor evenly
// logarithmic.
TEST(BenchmarkScore, NeedleTargetsAndColours) {
  const struct {
    float frameMs, angle;
  } targets[] = {{1000.0f, -96.9f}, {100.0f, -40.1f}, {10.0f, 33.8f}, {1.0f, 110.2f}};
  for (const auto &row : targets) {
    SCOPED_TRACE(row.frameMs);
    // The angles in the table have one decimal, so half of that last digit is the tolerance.
    EXPECT_NEAR(BenchmarkNeedleTarget(row.frameMs), row.angle, 0.05f);
  }
  // Beyond about 1342 frames per second the needle passes +120 degrees.
  EXPECT_GT(BenchmarkNeedleTarget(0.5f), 120.0f);

  // Red at -120 runs through yellow at 0 to green at 120. At -60 the green part is half of 255, so
  // 127 or 128 may come out, which the tolerance of 1 allows. Angles past the ends take the end
  // colour, and NAN, for which comparisons with a limit are false, has to come out as red.
  const struct {
    float angle;
    QColor colour;
  } colours[] = {{-120.0f, QColor(255, 0, 0)}, {-200.0f, QColor(255, 0, 0)}, {-60.0f, QColor(255, 127, 0)},
                 {0.0f, QColor(255, 255, 0)},  {120.0f, QColor(0, 255, 0)},  {500.0f, QColor(0, 255, 0)},
                 {NAN, QColor(255, 0, 0)}};
  for (const auto &row : colours) {
    SCOPED_TRACE(row.angle);
    const QColor c = BenchmarkNeedleColour(row.angle);
    EXPECT_NEAR(c.red(), row.colour.red(), 1);
    EXPECT_NEAR(c.green(), row.colour.green(), 1);
    EXPECT_EQ(c.blue(), 0);
    EXPECT_EQ(c.alpha(), 255);
  }
}

// Each size is a fixed distance above the text size: title 5, machine and phase 3, spacer 2,
// result 4. Text size 1 therefore gives 6, 4, 4, 3, 5.
TEST(BenchmarkReport, FontSizesFollowTheTextSize) {
  const QRegularExpression sizes(QStringLiteral("<font size=\"(\\d+)\">"));
  const struct {
    int textSize;
    QList<int> expected;  // title, machine, phase, spacer, result
  } rows[] = {{1, {6, 4, 4, 3, 5}}, {3, {8, 6, 6, 5, 7}}, {0, {5, 3, 3, 2, 4}}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.textSize);
    // The time lies past 25000 so that the result block, and with it the fifth size, is in the
    // report.
    SBenchmarkReportInput in = Report(25100.0, Uniform(10.0f, 1));
    in.textSize = row.textSize;
    QList<int> found;
    // Only font tags with a size match, so a tag that sets just the running colour would not enter
    // the list.
    for (const auto &m : sizes.globalMatch(BenchmarkReportHtml(in))) found << m.captured(1).toInt();
    EXPECT_EQ(found, row.expected);
  }
}

// The OpenCL version appears only if the mode is GPU and the version is not empty. The other three
// rows miss one of these and fall back to the logical cores, taken from threadCount.
TEST(BenchmarkReport, TheMachineLineNamesTheDeviceOnlyOnTheGpu) {
  const struct {
    int mode;
    const char *version;
    const char *line;
  } rows[] = {
      {MP_CALCMODE_OPENCL_GPU, "OpenCL C 1.2 pocl", "Linux - OpenCL C 1.2 pocl<br/>"},
      {MP_CALCMODE_OPENCL_GPU, "", "Linux - 8 logical cores<br/>"},
      {MP_CALCMODE_OPENCL_CPU, "OpenCL C 1.2 pocl", "Linux - 8 logical cores<br/>"},
      {MP_CALCMODE_CPU, "OpenCL C 1.2 pocl", "Linux - 8 logical cores<br/>"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.line);
    // Time 0 and empty stats show that the machine line and the date line need neither a running
    // phase nor frames.
    SBenchmarkReportInput in = Report(0.0, {});
    in.calcMode = row.mode;
    in.openCLVersion = QString::fromLatin1(row.version);
    const QString html = BenchmarkReportHtml(in);
    EXPECT_TRUE(html.contains(QString::fromLatin1(row.line))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("15.December 2026 - 14:00:00<br/><br/>")));
  }
}

// The four times take the report through its states: one running phase, a limit between two
// phases, all five rates without a result, and the result. 25000 and 25000.5 stand on either side
// of the last limit, because the result needs a time greater than 25000.
TEST(BenchmarkReport, PhasesAppearWithTheirFramesAndTheResultOnlyAfterTwentyFiveSeconds) {
  // Before the first phase-2 tick only the tone-mapping rate shows, in the
  // running colour.
  const QString early = BenchmarkReportHtml(Report(4000.0, Uniform(10.0f, 1)));
  EXPECT_TRUE(early.contains(
      QStringLiteral("<b>Tonemapping</b><br/><font color=\"#4f0f0f\">150.98 Megapixel/Sekunde<br/></font>")))
      << early.toStdString();
  EXPECT_FALSE(early.contains(QStringLiteral("Geometrie")));
  EXPECT_FALSE(early.contains(QStringLiteral("Marks")));
  EXPECT_FALSE(early.contains(QStringLiteral("<img")));

  // At 5000 ms exactly the second phase counts as running, with no frames yet.
  const QString boundary = BenchmarkReportHtml(Report(5000.0, Uniform(10.0f, 1)));
  // The colour goes with a rate that is shown for the running phase. Phase 0 has a rate but no
  // longer runs, and phase 1 runs but has no rate, so neither gets it.
  EXPECT_FALSE(boundary.contains(QStringLiteral("#4f0f0f")));

  const QString atEnd = BenchmarkReportHtml(Report(25000.0, Uniform(10.0f)));
  EXPECT_FALSE(atEnd.contains(QStringLiteral("Marks")));
  EXPECT_EQ(atEnd.count(QStringLiteral("150.98 Megapixel/Sekunde")), 5);
  // BenchmarkRunningPhase gives -1 at 25000, so none of the five rates is coloured although the
  // result is not there yet.
  EXPECT_FALSE(atEnd.contains(QStringLiteral("#4f0f0f")));

  const QString final = BenchmarkReportHtml(Report(25000.5, Uniform(10.0f)));
  EXPECT_TRUE(final.contains(QStringLiteral("<b>Ihr Ergebnis</b><br/> 10468 Marks<br/>"))) << final.toStdString();
  EXPECT_TRUE(
      final.contains(QStringLiteral("<img src=\":images/Star100.png\"/><img src=\":images/Star100.png\"/>"
                                    "<img src=\":images/Star100.png\"/><img src=\":images/Star100.png\"/>"
                                    "<img src=\":images/Star000.png\"/> (4/5)<br/>")))
      << final.toStdString();
  EXPECT_TRUE(final.startsWith(QStringLiteral("<center><font size=\"6\">Benchmark<br/></font>")));
  EXPECT_TRUE(final.endsWith(QStringLiteral("</font></center>")));
}

}  // namespace
