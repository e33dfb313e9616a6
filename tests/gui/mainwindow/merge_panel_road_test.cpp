// The merge panel inside the real main window: choosing another merge
// operator or a deghosting setting recomputes the merge and the view shows
// the new result; the dynamic-range text and the plug-in buttons follow the
// window's state.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

#include <QtCore/QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "gui/panels/_qlistwidget_with_context_menu.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/line_edit.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/synthetic_series.h"

namespace {

using ProjectTest::ProjectFixture;

class MergePanelRoad : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    options()->previewMode = true;
    options()->realtimeMode = true;
    window->show();
    panel = window->m_pHDROperatorDock;
    panel->show();
    keptSafety = g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
  }
  void TearDown() override {
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(keptSafety);
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }
  QImage shown() const { return window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(); }

  HDROperatorDockWidget *panel = nullptr;
  bool keptPreview = true, keptRealtime = true, keptSafety = true;
};

TEST_F(MergePanelRoad, AnotherOperatorAndADeghostSettingChangeTheShownResult) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  window->operatorUpdatedForced();
  const QImage first = shown();
  ASSERT_FALSE(first.isNull());

  // Another operator in the list: the series takes its kernel and the view
  // shows a different result.
  const int row = panel->getCurrentOperatorIndex() == 8 ? 9 : 8;
  panel->m_pOperatorList->setCurrentRow(row);
  EXPECT_EQ(series->MergeKernel, panel->getCurrentKernelName());
  const QImage otherOperator = shown();
  EXPECT_NE(otherOperator, first);

  // Weights painted into the darkest exposure change the result...
  CExposure *dark = series->Exposures[0];
  for (int i = 0; i < dark->WidthPrev * dark->HeightPrev; ++i) dark->ManualWeightMapPrev[i] = 30000;
  for (int i = 0; i < dark->Width * dark->Height; ++i) dark->ManualWeightMap[i] = 30000;
  window->operatorUpdatedForced();
  const QImage painted = shown();
  ASSERT_NE(painted, otherOperator);

  // No safety question in between (the fixture puts the option back).
  g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  // ...and switching deghosting on clears them, reruns the detection with
  // the panel's settings (the RAW development dialog holds them now) and
  // shows the recomputed result.
  panel->m_pDeGhostGroupBox->setChecked(true);
  emit panel->m_pDeGhostGroupBox->clicked(true);
  EXPECT_TRUE(window->m_pRAWDevelopmentWindow->m_pDeGhostGroupBox->isChecked());
  EXPECT_EQ(dark->ManualWeightMapPrev[0], 0);
  EXPECT_NE(shown(), painted);
}

TEST_F(MergePanelRoad, EscapeDuringTheMergeShowsTheOperatorOfTheShownResultAgain) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  window->operatorUpdatedForced();
  const QImage before = shown();
  ASSERT_FALSE(before.isNull());
  const int shownRow = panel->getCurrentOperatorIndex();
  const QString shownKernel = series->MergeKernel;
  ASSERT_EQ(shownKernel, panel->getCurrentKernelName());
  std::vector<float> shownTable(&series->MergeParameters[0][0],
                                &series->MergeParameters[0][0] + kMergeParameterRows * kMergeParameterColumns);
  const int presetBefore = panel->m_pHDRPresetComboBox->currentIndex();

  struct Case {
    const char *name;
    std::function<void()> change;
  };
  const int otherRow = shownRow == 8 ? 9 : 8;
  const Case cases[] = {
      {"another operator", [&] { panel->m_pOperatorList->setCurrentRow(otherRow); }},
      {"a slider of the shown operator",
       [&] {
         HDRSlider *slider = nullptr;
         for (int slot = 0; slot < kMergeParameterRows && slider == nullptr; ++slot)
           if (HDRSlider *s = panel->operatorSlider(shownRow, slot); s != nullptr && s->isVisibleTo(panel)) slider = s;
         ASSERT_NE(slider, nullptr);
         slider->setValueRel(slider->valueRel() > 0.5f ? 0.1f : 0.9f);
         emit slider->valueUpdated();  // as the user's release of the slider reports it
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The Esc waits in the queue: the merge's first check delivers it.
    QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    c.change();
    EXPECT_TRUE(series->MergeWasCancelled());
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(panel->getCurrentOperatorIndex(), shownRow);
    EXPECT_EQ(panel->getCurrentKernelName(), shownKernel);
    EXPECT_EQ(series->MergeKernel, shownKernel);
    std::vector<float> table(kMergeParameterRows * kMergeParameterColumns);
    panel->getParameters(table.data());
    for (int slot = 0; slot < kMergeParameterRows; ++slot)
      EXPECT_FLOAT_EQ(table[slot * 256], shownTable[slot * 256]) << "slot " << slot;
    EXPECT_EQ(series->MergeParameters[0][0], shownTable[0]);
    EXPECT_EQ(panel->m_pHDRPresetComboBox->currentIndex(), presetBefore);
    EXPECT_EQ(window->m_pImagePreview->statusMessage(),
              QStringLiteral("HDR-Berechnung abgebrochen: Bild und Operator bleiben wie zuvor."));
    EXPECT_EQ(MP_UI_GetAbort(), 0);
  }

  // Without Esc the same choice merges and stays.
  panel->m_pOperatorList->setCurrentRow(otherRow);
  EXPECT_FALSE(series->MergeWasCancelled());
  EXPECT_EQ(series->MergeKernel, panel->getCurrentKernelName());
  EXPECT_NE(shown(), before);
}

TEST_F(MergePanelRoad, DeghostCommandsDoNothingWithoutASeries) {
  ASSERT_EQ(window->m_pCurrentSeries, nullptr);
  window->applyDeGhost(true);
  window->clearDeGhost(true);
  window->forceOperatorUpdate();
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  EXPECT_TRUE(errors().isEmpty());
}

TEST_F(MergePanelRoad, DynamicRangeTextNeedsTheFullSizeImage) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  series->DynamicRange = 1000.0f;
  window->m_pImagePreview->setPreviewModeButtonVisible(true);
  panel->updateDynamicRangeLabel();
  EXPECT_EQ(panel->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: nur im Vollbild-Modus"));
  window->m_pImagePreview->setPreviewModeButtonVisible(false);
  panel->updateDynamicRangeLabel();
  EXPECT_EQ(panel->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));
  series->DynamicRange = 999.0f;  // log2 1000 = 9.966
  panel->updateDynamicRangeLabel();
  EXPECT_EQ(panel->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 999:1 ( 9.97 EV)"));
}

TEST_F(MergePanelRoad, PluginButtonsFollowTheHostAndAResetHidesThem) {
  window->setImportApplication(QStringLiteral("Photoshop Elements"), QStringLiteral("FILTER"));
  EXPECT_TRUE(panel->m_pExportLRButton->isHidden());
  EXPECT_TRUE(panel->m_pExportPSButton->isHidden());
  EXPECT_FALSE(panel->m_pExportPSEButton->isHidden());
  EXPECT_FALSE(panel->m_pExportCancelButton->isHidden());
  EXPECT_EQ(window->m_pPostProcessingDockWidget->importApplication, QStringLiteral("Photoshop Elements"));
  // The reset of a loaded project passes the host "none".
  AddSeries(3, 160, 120);
  MP_UI_SetAskForSave(0);
  ASSERT_TRUE(window->resetProject());
  for (QPushButton *button :
       {panel->m_pExportLRButton, panel->m_pExportPSButton, panel->m_pExportPSEButton, panel->m_pExportCancelButton})
    EXPECT_TRUE(button->isHidden());
}

TEST_F(MergePanelRoad, ExportGoesToTheHostsEditorAtFullSizeOnlyForAKnownHost) {
  AddSeries(3, 160, 120);
  g_pOptionsWindow->m_pExternalEditorLineEdits[2]->setText(QStringLiteral("/bin/true"));
  g_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
  g_pOptionsWindow->setExternalEditorIndex(0);
  const QDir exports(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     QStringLiteral("/lumivane-10/LumivaneExport"));
  const QStringList images{QStringLiteral("*.jpg"), QStringLiteral("*.tif*")};
  window->setImportApplication(QStringLiteral("lightroom"), QString());
  window->sendResultImageToHost();
  EXPECT_TRUE(exports.entryList(images, QDir::Files).isEmpty());
  EXPECT_EQ(g_pOptionsWindow->m_iExternalEditorIndex, 0);

  window->setImportApplication(QStringLiteral("Lightroom"), QString());
  window->sendResultImageToHost();
  EXPECT_EQ(exports.entryList(images, QDir::Files).size(), 1);
  EXPECT_EQ(g_pOptionsWindow->m_iExternalEditorIndex, 2);  // the Lightroom slot
  EXPECT_TRUE(options()->previewMode.load());              // back in preview mode
  QDir(exports).removeRecursively();
}

TEST_F(MergePanelRoad, DeghostOptimisationAsksForPreviewModeAndSwitchesItBack) {
  AddSeries(3, 160, 120);
  options()->previewMode = false;
  window->previewModeToggled(false);
  const bool startLocal = panel->m_pDeGhostLocalCheckBox->isChecked();
  const int startMethod = panel->m_pDeGhostLocalComboBox->currentIndex();
  QStringList codes;
  HDRMainWindow::eventCodeObserver() = [&](const QString &code) { codes << code; };
  const auto boxes = MainWindowTest::RunRecordingModals([&] { panel->m_pDeGhostOptimizeButton->click(); },
                                                        MainWindowTest::ClickButton(QStringLiteral("Ja")));
  HDRMainWindow::eventCodeObserver() = nullptr;
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Automatische Geisterbild-Optimierung"));
  EXPECT_TRUE(codes.contains(QStringLiteral("0307_DeghostAutomatic")));
  EXPECT_FALSE(options()->previewMode.load());
  EXPECT_EQ(MP_UI_GetDeGhostOptimizeRunning(), 0);
  // The search goes local; a still series cannot show that another
  // detection leaves less of a moving object, so the one it started with
  // stays.
  EXPECT_EQ(panel->m_pDeGhostLocalCheckBox->isChecked(), startLocal);
  EXPECT_EQ(panel->m_pDeGhostLocalComboBox->currentIndex(), startMethod);
}

// A walker crossing a five-frame bracket (-2 .. +2 EV) in the window: it
// stands somewhere else in every frame, further than its own width from the
// last place. Deghosting switched on in the panel keeps the master's walker
// and takes every other copy out of the shown result, and "Optimise
// automatically" keeps them out, ends within seconds at preview size and
// leaves neither its running flag nor a tooltip behind.
class WalkerRoad : public MergePanelRoad {
 protected:
  static constexpr int W = 1600, H = 1000, Frames = 5, Master = 2;
  static constexpr int Size = 120, Top = 440, Step = 260, First = 120;
  static int left(int frame) { return First + frame * Step; }

  CExposureSeries *addWalkerSeries() {
    CExposureSeries *series = AddSeries(Frames, W, H);
    TestSupport::SyntheticScene scene(W, H, 23);
    scene.setGrain(0.3);
    scene.setRamp(-2.5, 0.0);
    for (int k = 0; k < Frames; ++k) {
      TestSupport::ExposureSetup setup;
      setup.ev = k - Master;
      TestSupport::SyntheticExposure frame = TestSupport::RenderExposure(scene, setup, 16);
      TestSupport::PaintMovingObject(frame, left(k), Top, Size, 0.6, 9);
      CExposure *e = series->Exposures[k];
      std::copy(frame.rgb48.begin(), frame.rgb48.end(), e->Image);
      e->AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(W), static_cast<float>(H), e->Image);
      e->UpdatePreview();
    }
    return series;
  }

  // The strength of frame k's walker in the shown merge at preview size:
  // the result inside the walker's box projected onto the walker's pattern
  // in that frame, both without their means (1: as strong as in the frame).
  static double strength(const CExposureSeries *series, int frame) {
    const int width = series->WidthPrev;
    const unsigned short *pattern = series->Exposures[frame]->ImagePrev;
    const double s = static_cast<double>(width) / W;
    const int x0 = static_cast<int>((left(frame) + 6) * s), x1 = static_cast<int>((left(frame) + Size - 6) * s);
    const int y0 = static_cast<int>((Top + 6) * s), y1 = static_cast<int>((Top + Size - 6) * s);
    std::vector<double> r, p;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t o = (static_cast<size_t>(y) * width + x) * 3 + 1;
        r.push_back(series->ImagePrev[o]);
        p.push_back(pattern[o]);
      }
    double mr = 0, mp = 0;
    for (size_t i = 0; i < r.size(); ++i) mr += r[i] / r.size(), mp += p[i] / p.size();
    double dot = 0, norm = 0;
    for (size_t i = 0; i < r.size(); ++i) dot += (r[i] - mr) * (p[i] - mp), norm += (p[i] - mp) * (p[i] - mp);
    return norm > 0 ? dot / norm : 0.0;
  }

  // Each frame's walker strength, for the messages.
  static std::string strengths(const CExposureSeries *series) {
    std::string text;
    for (int k = 0; k < Frames; ++k) text += " " + std::to_string(strength(series, k));
    return text;
  }

  // With LMV_RENDER_DIR set, the merged preview and the shown picture go there as PNG.
  void render(const CExposureSeries *series, const QString &name) const {
    const QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
    if (folder.isEmpty()) return;
    QImage merged(series->WidthPrev, series->HeightPrev, QImage::Format_RGB32);
    for (int y = 0; y < merged.height(); ++y)
      for (int x = 0; x < merged.width(); ++x) {
        const unsigned short *px = series->ImagePrev + (static_cast<size_t>(y) * merged.width() + x) * 3;
        merged.setPixel(x, y, qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8));
      }
    merged.save(folder + QStringLiteral("/walker_road_") + name + QStringLiteral(".png"));
    shown().save(folder + QStringLiteral("/walker_road_shown_") + name + QStringLiteral(".png"));
  }

  void expectOnlyTheMastersWalker(const CExposureSeries *series, const char *when) {
    render(series, QString::fromLatin1(when).replace(QLatin1Char(' '), QLatin1Char('_')));
    SCOPED_TRACE(testing::Message() << when << ": walker strengths" << strengths(series));
    const double master = strength(series, Master);
    EXPECT_GT(master, 0.5);
    for (int k = 0; k < Frames; ++k) {
      if (k != Master) {
        EXPECT_LT(std::fabs(strength(series, k)), 0.1 * master) << "frame " << k;
      }
    }
  }
};

TEST_F(WalkerRoad, DeghostingTakesTheOtherCopiesOutAndTheOptimisationEndsClean) {
  CExposureSeries *series = addWalkerSeries();
  g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  panel->m_pDeGhostGroupBox->setChecked(false);
  emit panel->m_pDeGhostGroupBox->clicked(false);
  window->operatorUpdatedForced();
  ASSERT_NE(series->ImagePrev, nullptr);
  // Without deghosting the dark frames leave their copies (the bright ones
  // stand on a background those frames clip, where their walkers fade).
  for (int k : {0, 1}) EXPECT_GT(strength(series, k), 0.1) << "frame " << k << strengths(series);

  // Switched on in the panel with the panel's settings as they come.
  panel->m_pDeGhostGroupBox->setChecked(true);
  emit panel->m_pDeGhostGroupBox->clicked(true);
  expectOnlyTheMastersWalker(series, "deghosting on");

  QElapsedTimer timer;
  timer.start();
  panel->m_pDeGhostOptimizeButton->click();
  const qint64 ms = timer.elapsed();
  std::printf("Optimise automatically: %lld ms at %d x %d, method %d, blend %.3f; walker strengths%s\n",
              static_cast<long long>(ms), series->WidthPrev, series->HeightPrev,
              panel->m_pDeGhostLocalComboBox->currentIndex(), panel->m_pDeGhostBlendSlider->valueRel(),
              strengths(series).c_str());
  // The search never ends on a setting that leaves more copies than the
  // one it started from (which left none): each stays under 5 % of the
  // master's walker.
  expectOnlyTheMastersWalker(series, "after the optimisation");
  for (int k = 0; k < Frames; ++k)
    if (k != Master) {
      EXPECT_LT(std::fabs(strength(series, k)), 0.05 * strength(series, Master)) << "frame " << k;
    }
  EXPECT_EQ(MP_UI_GetDeGhostOptimizeRunning(), 0);
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_FALSE(panel->m_pDeGhostOptimizeButton->toolTip().isEmpty()) << "the button keeps its tooltip";
  // The search painted the preview maps only; its end painted the full-size
  // maps with the method it chose, so a full-size merge agrees with the
  // preview.
  const double s = static_cast<double>(series->WidthPrev) / W;
  for (int k = 0; k < Frames; ++k)
    for (int box = 0; box < Frames; ++box) {
      const int x = left(box) + Size / 2, y = Top + Size / 2;
      const int full = series->Exposures[k]->ManualWeightMap[static_cast<size_t>(y) * W + x];
      const int preview = series->Exposures[k]->ManualWeightMapPrev[static_cast<size_t>(y * s) * series->WidthPrev +
                                                                    static_cast<size_t>(x * s)];
      EXPECT_NEAR(full, preview, 0.25 * std::abs(preview) + 1500) << "exposure " << k << " box " << box;
    }
}

}  // namespace
