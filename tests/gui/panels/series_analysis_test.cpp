// The series analysis: the sharpness and mean measures, the classes, the
// report, the deactivation choice and the whole command on a small series
// with one blurred and one darkened exposure.

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include <cmath>
#include <string>
#include <vector>

#include "services/global_options.h"
#include "gui/mainwindow/series_analysis.h"
#include "gui/panels/exposure_group_box.h"
#include "model/exposure_series.h"
#include "tests/gui/panels/exposure_panel_fixture.h"

namespace ExposurePanelTest {
namespace {

// Checks the analysis at two levels. Plain tests feed hand-made findings or tiny pictures to the
// measuring, classifying and report functions; the fixture tests drive the window's command on a
// real series. Data runs from measured sharpness and luminance to classes, from the classes to a
// report, and from the chosen button to the exposures' Active flags. The fixture marks the preview
// result before a command, so a later merge shows as a lost mark, and keeps what the dialog
// offered for the checks that follow.
class SeriesAnalysis : public PanelFixture {
 protected:
  // Needs a series whose preview result already exists, since it writes straight into that buffer.
  // Call it after the series and the preview mode are set up, or the setup itself may wipe the
  // mark.
  void MarkResult(CExposureSeries *series) {
    for (int i = 0; i < series->WidthPrev * series->HeightPrev * 3; ++i) series->ImagePrev[i] = 7;
  }
  // One differing value is enough to count as merged again; a merge has no reason to give 7 in all
  // three channels of every pixel.
  bool ResultMarked(CExposureSeries *series) {
    for (int i = 0; i < series->WidthPrev * series->HeightPrev * 3; ++i)
      if (series->ImagePrev[i] != 7) return false;
    return true;
  }
  // Flags in series order, synthetic exposures included, so an expected list needs one entry for
  // each exposure and not one for each finding.
  std::vector<bool> Active(CExposureSeries *series) {
    std::vector<bool> a;
    for (CExposure *e : series->Exposures) a.push_back(e->Active);
    return a;
  }
  // Runs the command; the dialog's report and buttons are kept and the
  // button with that text is clicked (none: the box is closed).
  void Analyse(const QString &button) {
    // Cleared first because a test may run the command more than once, or get no dialog at all; a
    // report left from an earlier run would then pass for the new one.
    report.clear();
    buttons.clear();
    dialogShown = false;
    // The answer has to be registered before the command starts: the dialog blocks inside the
    // command, so nothing after that call runs until it is closed. The button text is captured by
    // value, as the answer runs later.
    MainWindowTest::AnswerNextModal([this, button](QWidget *modal) {
      auto *box = qobject_cast<QMessageBox *>(modal);
      if (box == nullptr) return;
      // Set only for a message box, so false after the command means that no report was offered.
      dialogShown = true;
      report = box->informativeText();
      for (QAbstractButton *b : box->buttons()) buttons << b->text();
      // The texts are all collected before this second pass, because the click closes the box. The
      // match is on the whole text, punctuation included; a text that fits no button falls through
      // to the reject below.
      for (QAbstractButton *b : box->buttons())
        if (b->text() == button) {
          b->click();
          return;
        }
      box->reject();
    });
    window->analyseExposureSeriesImages();
  }
  QString report;
  QStringList buttons;
  bool dialogShown = false;
};

// The index counts from 0 and the file name from 1, as the report does: index 3 is img4.tif. Both
// classes keep their defaults, which the tests rely on as "nothing found".
SExposureFinding Finding(int index, double s, float l, bool active = true) {
  SExposureFinding f;
  f.index = index;
  f.fileName = QStringLiteral("img%1.tif").arg(index + 1);
  f.active = active;
  f.sharpness = s;
  f.luminance = l;
  return f;
}

}  // namespace

TEST(SeriesAnalysisMeasures, LocalContrastByHand) {
  // 3 x 3 picture: centre channels 10000 (sum 30000), neighbours 12000.
  std::vector<unsigned short> image(27, 12000);
  for (int c = 0; c < 3; ++c) image[4 * 3 + c] = 10000;
  std::vector<unsigned short> weights(9, 65535);
  const double x = 30000.0 / 65535.0;  // the sum of the channels
  // Each of the 8 neighbours differs by 2000 in three channels, 6000 in sum. With full weight this
  // gives 8 * 6000 / 30000 * 0.33333 * 0.125, about 0.0667; the 65535 cancels out.
  const double expected = (8 * 6000.0 / 65535.0) * 0.33333 * 0.125 / x;
  EXPECT_NEAR(HDRMainWindow::measureLocalContrast(image.data(), weights.data(), 3, 3, 1, 2, 1, 2), expected, 1e-12);
  // Half the weight: the contrast halves, the divisor stays at least 1.
  weights[4] = 32768;
  // Dividing by the plain weight sum of about 0.5 would cancel the weight and give the old value
  // again; the lower bound of 1 is what lets a weakly weighted area score low.
  EXPECT_NEAR(HDRMainWindow::measureLocalContrast(image.data(), weights.data(), 3, 3, 1, 2, 1, 2),
              expected * 32768.0 / 65535.0, 1e-12);
  // The mean of the channels, not their sum, is held against 0.05 .. 0.95:
  // channels of 22000 (a mean of 0.34) count, channels of 63000 (0.96) and
  // of 3000 (0.046) do not. The contrast stays relative to the sum.
  for (int c = 0; c < 3; ++c) image[4 * 3 + c] = 22000;
  // The sum of 66000 is above full scale, so a limit applied to the sum would drop this pixel.
  // Each neighbour now differs by 3 * 10000 = 30000.
  EXPECT_NEAR(HDRMainWindow::measureLocalContrast(image.data(), weights.data(), 3, 3, 1, 2, 1, 2),
              (8 * 30000.0 / 65535.0) * 0.33333 * 0.125 / (66000.0 / 65535.0) * 32768.0 / 65535.0, 1e-12);
  for (const unsigned short level : {63000, 3000}) {
    for (int c = 0; c < 3; ++c) image[4 * 3 + c] = level;
    EXPECT_EQ(HDRMainWindow::measureLocalContrast(image.data(), weights.data(), 3, 3, 1, 2, 1, 2), 0.0) << level;
  }
  // Corner pixels use clamped neighbours and never read outside.
  std::vector<unsigned short> flat(27, 9000);
  // A level of 9000 is a mean of 0.137, inside the counted range, so the zero comes from equal
  // neighbours and not from pixels left out. The region covers the whole picture, borders
  // included.
  EXPECT_EQ(HDRMainWindow::measureLocalContrast(flat.data(), weights.data(), 3, 3, 0, 3, 0, 3), 0.0);
  EXPECT_EQ(HDRMainWindow::measureLocalContrast(nullptr, weights.data(), 3, 3, 0, 3, 0, 3), 0.0);

  const unsigned short plane[4] = {0, 65535, 10, 20};
  // The mean stays in raw 16-bit units, here 16391.25, and is not scaled to 0 .. 1.
  EXPECT_DOUBLE_EQ(HDRMainWindow::meanPlaneValue(plane, 2, 2), 65565.0 / 4.0);
  EXPECT_EQ(HDRMainWindow::meanPlaneValue(nullptr, 2, 2), 0.0);
}

TEST(SeriesAnalysisMeasures, MostDetailedWindowFindsTheBlock) {
  const int w = 64, h = 64;
  std::vector<unsigned short> detail(w * h, 0);
  for (int y = 8; y < 16; ++y)
    for (int x = 40; x < 48; ++x) detail[y * w + x] = 65535;
  double best = 0.0;
  const QRect all(0, 0, w, h);
  // The block fills eighth (5, 1) exactly, as an eighth of 64 is 8 pixels. Widening by 4 on each
  // side gives 16 x 16 pixels. The neighbour (4, 1) would hold only half the block, so the winner
  // is unique.
  const QRect found = MostDetailedWindow(detail.data(), w, h, all, &best);
  // Eighth (5, 1) widened by a sixteenth: columns 36..51, rows 4..19.
  EXPECT_EQ(found, QRect(QPoint(36, 4), QPoint(51, 19)));
  // The score is the window's mean relative to full scale: 64 bright pixels out of 256.
  EXPECT_DOUBLE_EQ(best, 64.0 / 256.0);
  // A score that is not better keeps the rectangle.
  double higher = 0.5;
  // The last argument is read as the score to beat as well as written: 0.25 does not exceed 0.5,
  // so the rectangle passed in comes back.
  EXPECT_EQ(MostDetailedWindow(detail.data(), w, h, all, &higher), all);
}

TEST(SeriesAnalysisClasses, LuminanceAndSharpness) {
  struct Case {
    const char *name;
    std::vector<SExposureFinding> findings;
    std::vector<int> luminance, sharpness;
  };
  // The limits passed below are 0.25 for sharpness and 0.02 and 0.9 for luminance. In the inactive
  // case, the first image would be too dark and the second clearly blurred if they were active. In
  // the last case the first image is not blurred either, although its neighbour is 200 times
  // sharper, since its own S is below 0.001.
  const std::vector<Case> cases = {
      {"luminance levels",
       {Finding(0, 0, 0.009f), Finding(1, 0, 0.015f), Finding(2, 0, 0.5f), Finding(3, 0, 0.93f), Finding(4, 0, 0.96f)},
       {-2, -1, 0, 1, 2},
       {0, 0, 0, 0, 0}},
      {"inactive ones keep no class",
       {Finding(0, 0.1, 0.009f, false), Finding(1, 0.013, 0.5f, false), Finding(2, 0.1, 0.5f)},
       {0, 0, 0},
       {0, 0, 0}},
      {"both neighbours 30 % sharper", {Finding(0, 0.13, 0.5f), Finding(1, 0.1, 0.5f), Finding(2, 0.13, 0.5f)},
       {0, 0, 0}, {0, 2, 0}},
      {"previous 15 %, next 8 %", {Finding(0, 0.115, 0.5f), Finding(1, 0.1, 0.5f), Finding(2, 0.108, 0.5f)},
       {0, 0, 0}, {0, 1, 0}},
      {"previous 10 %, next 8 %", {Finding(0, 0.11, 0.5f), Finding(1, 0.1, 0.5f), Finding(2, 0.108, 0.5f)},
       {0, 0, 0}, {0, 0, 0}},
      {"first judged by its next alone", {Finding(0, 0.1, 0.5f), Finding(1, 0.13, 0.5f)}, {0, 0}, {2, 0}},
      {"S at most 0.001 is never blurred", {Finding(0, 0.5, 0.5f), Finding(1, 0.001, 0.5f), Finding(2, 0.5, 0.5f)},
       {0, 0, 0}, {0, 0, 0}},
      {"neighbours at most 0.001 do not count", {Finding(0, 0.0005, 0.5f), Finding(1, 0.1, 0.5f)}, {0, 0}, {0, 0}},
  };
  // Taken by value because classifying writes the classes into the findings, while the table is
  // const.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    const SAnalysisCounts counts = ClassifyExposureFindings(c.findings, 0.25f, 0.02f, 0.9f);
    std::vector<int> l, s;
    int nl = 0, ns = 0;
    for (const SExposureFinding &f : c.findings) {
      l.push_back(f.luminanceClass);
      s.push_back(f.sharpnessClass);
      // The returned counts are the numbers of images with a class other than 0, whatever its sign
      // or degree, so -2 counts once.
      nl += f.luminanceClass != 0;
      ns += f.sharpnessClass != 0;
    }
    EXPECT_EQ(l, c.luminance);
    EXPECT_EQ(s, c.sharpness);
    EXPECT_EQ(counts.luminance, nl);
    EXPECT_EQ(counts.sharpness, ns);
  }
}

TEST(SeriesAnalysisReport, FirstFiveLastFiveAndOneEllipsis) {
  std::vector<SExposureFinding> findings;
  for (int i = 0; i < 12; ++i) {
    findings.push_back(Finding(i, 0.1, 0.5f));
    // All twelve get a luminance class, so every one qualifies for the report; number 4 (i = 3)
    // also gets a sharpness class and must show both on one line. The counts passed below are set
    // to agree with this.
    findings.back().luminanceClass = i % 2 == 0 ? -2 : 1;
    if (i == 3) findings.back().sharpnessClass = 1;
  }
  const QString report = ExposureAnalysisReport(findings, SAnalysisCounts{12, 1});
  EXPECT_EQ(report.count(QStringLiteral("<b>")), 10);
  EXPECT_EQ(report.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
  for (int n : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12})
    EXPECT_TRUE(report.contains(QStringLiteral(": %1 - img%1.tif</b>").arg(n))) << n;
  // Twelve entries less five at each end leaves 6 and 7, which the single ellipsis stands for.
  for (int n : {6, 7}) EXPECT_FALSE(report.contains(QStringLiteral(": %1 - ").arg(n))) << n;
  EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihenanalyse: Lum 1, Belichtungsreihenanalyse: Sharp 1")));
  // With all twelve images found, deactivating them would leave none, so the report has to say
  // that one stays active.
  EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihenanalyse: mind. 1 Bild aktiv")));

  std::vector<SExposureFinding> clean = {Finding(0, 0.1, 0.5f), Finding(1, 0.1, 0.5f)};
  EXPECT_TRUE(ExposureAnalysisReport(clean, SAnalysisCounts{})
                  .contains(QStringLiteral("Es wurden keine Auffälligkeiten in den aktiven Bildern")));
  // The second image is inactive, leaving one to judge and no neighbour to compare it with; this
  // gets its own message instead of the all-clear.
  std::vector<SExposureFinding> single = {Finding(0, 0.1, 0.5f), Finding(1, 0.1, 0.5f, false)};
  EXPECT_TRUE(ExposureAnalysisReport(single, SAnalysisCounts{}).contains(QStringLiteral("Nur 1 Bild aktiv")));
}

TEST_F(SeriesAnalysis, DeactivatingEveryAnalysedImageKeepsTheOneNearestTheMaster) {
  CExposureSeries *series = PlainSeries(5);
  struct Case {
    const char *name;
    int master;
    int expected;
  };
  for (const Case c : {Case{"master 3", 3, 3}, Case{"master first", 0, 0}, Case{"no master: middle", -1, 2}}) {
    SCOPED_TRACE(c.name);
    std::vector<SExposureFinding> findings;
    for (int i = 0; i < 5; ++i) {
      // Set again in each round, since the round before left a single image active.
      series->Exposures.at(i)->Active = true;
      series->Exposures.at(i)->Master = i == c.master;
      findings.push_back(Finding(i, 0.1, 0.5f));
      findings.back().sharpnessClass = 2;
    }
    // Choice 1 looks at the luminance class alone, which is 0 here, so the blurred images stay on.
    // Choice 2 takes both kinds.
    ApplyAnalysisChoice(series->Exposures, findings, 1);  // exposure problems: none
    EXPECT_EQ(Active(series), std::vector<bool>(5, true));
    ApplyAnalysisChoice(series->Exposures, findings, 2);
    std::vector<bool> expected(5, false);
    // Without a master the middle of the five, index 2, is kept.
    expected[c.expected] = true;
    EXPECT_EQ(Active(series), expected);
  }
}

TEST_F(SeriesAnalysis, FixtureReportNamesTheBlurredAndTheDarkImageAndDeactivatesThem) {
  // The last two arguments are the indices of the blurred and the darkened exposure. The report
  // counts from 1, so they appear as scene_2 and scene_4.
  CExposureSeries *series = SceneSeries(5, 96, 64, 1, 3);
  MarkResult(series);
  Analyse(QStringLiteral("Belichtungsreihenanalyse: Alle entfernen"));
  ASSERT_TRUE(dialogShown);
  EXPECT_TRUE(report.contains(QStringLiteral(": 2 - scene_2.tif</b><br/>-> Belichtungsreihenanalyse: Sharp 2")))
      << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(": 4 - scene_4.tif</b><br/>-> Belichtungsreihenanalyse: Lum -2")))
      << report.toStdString();
  EXPECT_EQ(report.count(QStringLiteral("<b>")), 2);
  QStringList expected{QStringLiteral("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
                       QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                       QStringLiteral("Belichtungsreihenanalyse: Alle entfernen"),
                       QStringLiteral("Belichtungsreihenanalyse: Schließen")};
  // Both lists are sorted because only the set of buttons matters, not their order.
  buttons.sort();
  expected.sort();
  EXPECT_EQ(buttons, expected);
  EXPECT_EQ(Active(series), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_FALSE(ResultMarked(series));  // merged again
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  // The panel has to follow the series: the box of a deactivated exposure is unchecked as well.
  EXPECT_FALSE(panel()->groupBox(1)->isChecked());
}

TEST_F(SeriesAnalysis, ASharpBrightFrameIsNotBlurredAndABlurredOneIs) {
  // Five frames of -2 .. +2 EV. The brightest frame has few mid-tones left;
  // a sharp one must still measure as sharp as its neighbour, a blurred one
  // must still be found.
  struct Case {
    const char *name;
    int blurred;
    std::vector<int> sharpness;
  };
  for (const Case &c : {Case{"all sharp", -1, {0, 0, 0, 0, 0}}, Case{"+2 EV blurred", 4, {0, 0, 0, 0, 2}},
                        Case{"-1 EV blurred", 1, {0, 2, 0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(SceneSeries(5, 160, 120, c.blurred, -1), nullptr);
    // Measuring fills in sharpness and luminance only; the classes come from the separate call
    // below. At +2 EV the last frame has just its previous neighbour to be judged by.
    std::vector<SExposureFinding> findings;
    ASSERT_TRUE(window->measureExposureSeries(findings, false));
    ASSERT_EQ(findings.size(), 5u);
    ClassifyExposureFindings(findings, 0.25f, 0.02f, 0.9f);
    std::vector<int> classes;
    // Collects the measured values, so a failure shows how far a frame was from its limit.
    std::string trace;
    for (const SExposureFinding &f : findings) {
      classes.push_back(f.sharpnessClass);
      trace += " S=" + std::to_string(f.sharpness) + " L=" + std::to_string(f.luminance);
    }
    EXPECT_EQ(classes, c.sharpness) << trace;
  }
}

TEST_F(SeriesAnalysis, ClosingChangesNothingAndComputesNothing) {
  // Out of preview mode nothing at all is computed; in preview mode only the
  // way to full size and back merges the series, before the dialog.
  for (bool preview : {false, true}) {
    SCOPED_TRACE(preview);
    CExposureSeries *series = SceneSeries(5, 96, 64, 1, 3);
    CGlobalOptions::instance()->previewMode = preview;
    MarkResult(series);
    Analyse(QStringLiteral("Belichtungsreihenanalyse: Schließen"));
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(Active(series), std::vector<bool>(5, true));
    // In preview mode the mark is lost although no image was deactivated, since returning from
    // full size computes the preview again.
    EXPECT_EQ(ResultMarked(series), !preview);
    EXPECT_EQ(CGlobalOptions::instance()->previewMode.load(), preview);
  }
}

TEST_F(SeriesAnalysis, OnlyTheRemainingImageStaysActiveAndSyntheticsAreNotMeasured) {
  CExposureSeries *series = SceneSeries(3, 96, 64, -1, -1);
  // Every real exposure darkened: all are found, the master stays on.
  for (CExposure *e : series->Exposures)
    for (int i = 0; i < e->Width * e->Height * 3; ++i) e->Image[i] /= 100;
  auto *synthetic = new CExposure();
  ASSERT_TRUE(synthetic->ReExpose(series->MasterExposure, 0.9f));
  synthetic->FileName = QStringLiteral("synthetic.tif");
  series->Exposures.append(synthetic);
  std::vector<SExposureFinding> findings;
  ASSERT_TRUE(window->measureExposureSeries(findings, false));
  ASSERT_EQ(findings.size(), 3u);
  Analyse(QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"));
  ASSERT_TRUE(dialogShown);
  EXPECT_FALSE(report.contains(QStringLiteral("synthetic.tif")));
  // The synthetic exposure stays active but does not count as the image that remains; the master
  // at index 1 is still kept on.
  EXPECT_EQ(Active(series), (std::vector<bool>{false, true, false, true}));
}

TEST_F(SeriesAnalysis, WorkPlanesThatCannotBeHadGiveNoReport) {
  CExposureSeries *series = PlainSeries(3);
  const int width = series->Width, height = series->Height;
  CGlobalOptions::instance()->previewMode = true;
  // A size whose planes exceed any allocation.
  series->Width = series->Height = 1 << 20;
  std::vector<SExposureFinding> findings;
  EXPECT_FALSE(window->measureExposureSeries(findings, false));
  EXPECT_TRUE(findings.empty());
  Analyse(QString());
  // The true size goes back before the remaining checks and the teardown, because the series'
  // buffers still have the small size and would be overrun by code that believes the large one.
  series->Width = width;
  series->Height = height;
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(Active(series), std::vector<bool>(3, true));
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
}

}  // namespace ExposurePanelTest
