// Work that hands on a full-size picture from preview mode leaves preview
// mode through the view's button, which computes the merge again at full
// size first: the exposure box's mask hand-over, the series analysis and the
// exposure series made from the result hand on what the series gives at
// that size, never a full-size buffer left from an earlier merge. The
// sigmoid search, which enters preview mode for itself, gives the full-size
// result of its final setting back when it leaves.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/engine.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/hdr_operator_dock.h"
#include "kit/hdr_slider.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/gui/panels/exposure_panel_fixture.h"
#include "tests/support/modal_recorder.h"

namespace ExposurePanelTest {
namespace {

constexpr unsigned short kStale = 7;

class PreviewModeHandOver : public PanelFixture {
 protected:
  void TearDown() override {
    MP_UI_SetPreviewScalingFactor(1.0f);
    PanelFixture::TearDown();
  }
  // A series whose full-size merge result and weight maps are stale: what a
  // merge in preview mode leaves behind (it computes the preview only).
  CExposureSeries *StaleSeries() {
    CExposureSeries *series = SceneSeries(3, 96, 64);
    // Merged once at full size, then worked on in preview mode.
    CGlobalOptions::instance()->previewMode = false;
    window->recalculateHDR(true, false);
    CGlobalOptions::instance()->previewMode = true;
    window->recalculateHDR(true, false);
    EXPECT_NE(series->Image, nullptr);
    for (CExposure *e : series->Exposures) EXPECT_NE(e->WeightMap, nullptr);
    // The fixture's preview is half the size.
    MP_UI_SetPreviewScalingFactor(0.5f);
    if (series->Image == nullptr) return series;
    const size_t full = static_cast<size_t>(series->Width) * series->Height;
    std::fill(series->Image, series->Image + full * 3, kStale);
    for (CExposure *e : series->Exposures)
      if (e->WeightMap != nullptr) std::fill(e->WeightMap, e->WeightMap + full, kStale);
    return series;
  }
  static bool AllStale(const unsigned short *values, size_t n) {
    return std::all_of(values, values + n, [](unsigned short v) { return v == kStale; });
  }
};

TEST_F(PreviewModeHandOver, TheExposureBoxHandsOnTheMaskOfAFullSizeMerge) {
  CExposureSeries *series = StaleSeries();
  ASSERT_NE(series->Image, nullptr);
  CExposure *e = series->Exposures.at(0);
  const size_t n = static_cast<size_t>(e->Width) * e->Height;
  std::fill(e->ManualWeightMap, e->ManualWeightMap + n, static_cast<short>(100));
  MainWindowTest::RunRecordingModals([&] { panel()->groupBox(0)->selectivePainterOpenTransferMask(); });
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  ASSERT_NE(MP_BitmapBuffer.buffer, nullptr);
  ASSERT_EQ(MP_BitmapBuffer.width, e->Width);
  ASSERT_EQ(MP_BitmapBuffer.height, e->Height);
  EXPECT_FALSE(AllStale(e->WeightMap, n)) << "no full-size merge ran before the hand-over";
  const auto *mask = reinterpret_cast<const unsigned short *>(MP_BitmapBuffer.buffer);
  int wrong = 0;
  for (size_t i = 0; i < n; ++i)
    if (mask[i] != std::clamp(int(e->WeightMap[i]) + 100, 0, 65535)) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST_F(PreviewModeHandOver, TheSeriesAnalysisLeavesAFullSizeMergeBehind) {
  CExposureSeries *series = StaleSeries();
  ASSERT_NE(series->Image, nullptr);
  const size_t n = static_cast<size_t>(series->Width) * series->Height * 3;
  MainWindowTest::RunRecordingModals([&] { window->analyseExposureSeriesImages(); }, [](QWidget *dialog) {
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) box->reject();
  });
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  EXPECT_FALSE(AllStale(series->Image, n)) << "the analysis worked without a full-size merge";
}

TEST_F(PreviewModeHandOver, AnExposureSeriesFromTheResultIsMadeOfTheFullSizeMerge) {
  CExposureSeries *series = StaleSeries();
  ASSERT_NE(series->Image, nullptr);
  const QString path = scratch(QStringLiteral("made/series.tif"));
  ASSERT_TRUE(QDir().mkpath(scratch(QStringLiteral("made"))));
  // Three exposures, one EV apart, by exposure; no editor afterwards.
  const QStringList answers = {QStringLiteral("Drei"), QStringLiteral("(-1 .. 0 EV .. +1)"),
                               QStringLiteral("Belichtung (EV)"), QStringLiteral("Nein")};
  int asked = 0;
  MainWindowTest::RunRecordingModals([&] { window->createExposureSeries(path); }, [&](QWidget *dialog) {
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (box == nullptr) return;
    for (QAbstractButton *button : box->buttons())
      if (asked < answers.size() && button->text() == answers[asked]) {
        ++asked;
        button->click();
        return;
      }
  });
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
  const size_t n = static_cast<size_t>(series->Width) * series->Height * 3;
  EXPECT_FALSE(AllStale(series->Image, n)) << "the series was made of a stale full-size result";
  const QStringList made = QDir(scratch(QStringLiteral("made"))).entryList(QDir::Files);
  EXPECT_EQ(made.size(), 3) << made.join(QLatin1Char('|')).toStdString();
}

TEST_F(PreviewModeHandOver, TheSigmoidSearchGivesBackTheFullSizeResultOfItsSetting) {
  CExposureSeries *series = SceneSeries(3, 96, 64);
  CGlobalOptions::instance()->previewMode = false;
  window->recalculateHDR(true, false);
  HDROperatorDockWidget *dock = window->m_pHDROperatorDock;
  ASSERT_NE(dock, nullptr);
  dock->m_pSigmoidSlider->setValueRel(0.05f);
  window->recalculateHDR(true, false);
  // The search asks to work in preview mode; yes.
  MainWindowTest::RunRecordingModals([&] { dock->optimizeDynamicRange(1.0f); }, [](QWidget *dialog) {
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
      for (QAbstractButton *button : box->buttons())
        if (button->text() == QStringLiteral("Ja")) button->click();
  });
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode.load());
  const size_t n = static_cast<size_t>(series->Width) * series->Height * 3;
  const std::vector<unsigned short> after(series->Image, series->Image + n);
  // A merge of the series as the search left it, at full size.
  series->HasMergeStateChanged(true);
  series->CreateHDR(true);
  EXPECT_TRUE(std::equal(after.begin(), after.end(), series->Image)) << "the full-size result is not that of the final setting";
}

}  // namespace
}  // namespace ExposurePanelTest
