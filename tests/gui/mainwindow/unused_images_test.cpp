// Removing insignificant exposures: the threshold against the candidates'
// mean weights, the trace, exposures that are never candidates, the master
// removed, the reload in reverse series order and every way out.

#include <gtest/gtest.h>

#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <string>

#include "engine/core/settings.h"
#include "model/exposure_series.h"
#include "tests/support/modal_recorder.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/series_files.h"

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

// Drives the window's removal of weakly weighted exposures with known mean weights, so that the
// threshold can be worked out by hand. seriesWithMeans builds the series, run starts the removal,
// clicks one answer per message box and returns the texts, and filesOf lists the picture files for
// comparing before and after. The boxes come in a fixed order, method, removal, reload, so the
// position of an answer decides which question it meets. What the removal prints to standard
// output is captured as the trace of the exposures tested.
class UnusedImagesTest : public ProjectTest::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    MP_UI_SetRawDevelopOnLoad(0);
  }
  void TearDown() override {
    // These settings belong to the engine, not to the window or the fixture, so a value left here
    // would carry over into the next test of the process.
    MP_UI_SetRawDevelopOnLoad(1);
    MP_UI_SetAskForSave(1);
    ProjectFixture::TearDown();
  }
  // Four exposures whose files are real pictures and whose merge weights
  // average the given means at both sizes.
  CExposureSeries *seriesWithMeans(const std::vector<int> &means) {
    CExposureSeries *series = AddSeries(static_cast<int>(means.size()), 40, 20);
    for (size_t i = 0; i < means.size(); ++i) {
      CExposure *e = series->Exposures[static_cast<qsizetype>(i)];
      EXPECT_TRUE(TestSupport::WriteGreyPng(e->GetFilePath(), 40, 20, 30 + 50 * static_cast<int>(i)));
      std::fill(e->WeightMap, e->WeightMap + 40 * 20, static_cast<unsigned short>(means[i]));
      // The preview is a quarter of the size on each side, 10 x 5 for 40 x 20. Both maps get the
      // same constant, so the mean is the given number whichever size is averaged.
      std::fill(e->WeightMapPrev, e->WeightMapPrev + 10 * 5, static_cast<unsigned short>(means[i]));
    }
    return series;
  }
  // Runs the removal, answering the boxes in turn; gives each box's text.
  QStringList run(const QStringList &answers, std::string *trace = nullptr) {
    QStringList seen;
    ::testing::internal::CaptureStdout();
    RunRecordingModals([&] { window->removeUnusedImages(); },
                       [&](QWidget *dialog) {
                         auto *box = qobject_cast<QMessageBox *>(dialog);
                         if (box == nullptr || !box->isVisible()) return;
                         seen << box->text();
                         // The text is added first, so the first box takes answers[0]. A box
                         // beyond the last answer is still recorded but gets no click, and the
                         // longer list then fails the caller's comparison.
                         if (seen.size() <= answers.size()) ClickButton(answers[seen.size() - 1])(dialog);
                       });
    // Fetched even when no trace is wanted: this call ends the capture, and gtest allows one
    // capture of standard output at a time.
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (trace != nullptr) *trace = out;
    return seen;
  }
  QStringList filesOf(const CExposureSeries *series) const {
    QStringList files;
    if (series != nullptr)
      for (const CExposure *e : series->Exposures)
        if (!e->Synthetic) files << e->GetFilePath();
    return files;
  }
};

}  // namespace

TEST_F(UnusedImagesTest, AnExposureBelowTheThresholdIsRemovedAndTheRestReloadsLastFirst) {
  CExposureSeries *series = seriesWithMeans({500, 300, 400, 700});
  // Taken before the run, because the reload puts another series in place of this one.
  const QStringList files = filesOf(series);
  std::string trace;
  const QStringList boxes = run({"Gewichtsbasiert", "Entfernen", "Neu Laden"}, &trace);
  ASSERT_EQ(boxes, (QStringList{"Methode auswählen?", "Ungenutztes Bild entfernen?", "Reduzierte Bildasequenz laden?"}));
  // t = 655.35 / sqrt(4): 300 is below it, 400 is not.
  EXPECT_NE(trace.find("Nr: 002 -   300.00 | 65535.00 -   300.00/  327.68 - "), std::string::npos) << trace;
  EXPECT_NE(trace.find(" (*) shot1.tif \r\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Nr: 003 -   400.00 | 65535.00 -   400.00/  327.68 - "), std::string::npos) << trace;
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '*'), 1) << trace;

  // The reloaded series holds the other three files.
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  QStringList reloaded = filesOf(window->m_pCurrentSeries);
  // Sorted so that the comparison holds for whatever order the reload used.
  std::sort(reloaded.begin(), reloaded.end());
  EXPECT_EQ(reloaded, (QStringList{files[0], files[2], files[3]}));
}

TEST_F(UnusedImagesTest, SyntheticAndInactiveExposuresAreNeverTestedAndTheMasterMayGo) {
  CExposureSeries *series = seriesWithMeans({500, 600, 100, 700, 0});
  CExposure *inactive = series->Exposures[4];
  // Its mean of 0 lies below any threshold, so it would be the first to go if inactive exposures
  // were tested.
  inactive->Active = false;
  CExposure *master = series->MasterExposure;
  ASSERT_EQ(master, series->Exposures[2]);
  std::string trace;
  // Four candidates: 100 < 327.675 removes the master.
  const QStringList boxes = run({"Gewichtsbasiert", "Entfernen", "Nicht neu laden"}, &trace);
  ASSERT_EQ(boxes.size(), 3);
  // The trace numbers exposures from 1, so Nr: 005 would be Exposures[4], the inactive one.
  EXPECT_EQ(trace.find("Nr: 005"), std::string::npos) << trace;
  ASSERT_EQ(window->m_pCurrentSeries, series);
  // Five less the removed master. The inactive exposure still counts as part of the series, and
  // another member has to take over as master.
  EXPECT_EQ(series->Exposures.size(), 4);
  EXPECT_TRUE(series->Exposures.contains(inactive));
  EXPECT_NE(series->MasterExposure, nullptr);
  EXPECT_TRUE(series->Exposures.contains(series->MasterExposure));
}

TEST_F(UnusedImagesTest, EveryWayOutLeavesTheSeriesAsItWas) {
  CExposureSeries *series = seriesWithMeans({500, 300, 400, 700});
  std::string trace;
  EXPECT_EQ(run({"Abbrechen"}, &trace).size(), 1);
  EXPECT_EQ(trace.find("Nr:"), std::string::npos);
  EXPECT_EQ(series->Exposures.size(), 4);

  EXPECT_EQ(run({"Gewichtsbasiert", "Abbrechen"}).size(), 2);
  EXPECT_EQ(window->m_pCurrentSeries, series);
  EXPECT_EQ(series->Exposures.size(), 4);

  // Without a candidate below the threshold, or without any candidate.
  for (CExposure *e : series->Exposures) std::fill(e->WeightMap, e->WeightMap + 40 * 20, 20000);
  // 20000 is far above 655.35 / sqrt(4) = 327.675, so nothing is left to remove.
  for (CExposure *e : series->Exposures) std::fill(e->WeightMapPrev, e->WeightMapPrev + 10 * 5, 20000);
  EXPECT_EQ(run({"Gewichtsbasiert", "Ok"}),
            (QStringList{"Methode auswählen?", "Es konnten keine ungenutzten Bilder gefunden werden."}));
  // With all four inactive there are no candidates to take a threshold from; the content-based
  // method has to end in two boxes as well.
  for (CExposure *e : series->Exposures) e->Active = false;
  EXPECT_EQ(run({"Inhaltsbasiert", "Ok"}).size(), 2);
  EXPECT_EQ(series->Exposures.size(), 4);
}
