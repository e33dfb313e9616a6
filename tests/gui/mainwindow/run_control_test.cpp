// Run control of the main window: when merges and post-processing runs
// compute (real-time mode, refresh, preview mode), the progress delay, the
// fit after the first result, and the update depth that pauses the presets
// dock's previews.

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <stdexcept>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "services/global_options.h"
#include "tests/gui/mainwindow/project_fixture.h"

namespace {

using ProjectTest::ProjectFixture;

class RunControlTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    keptPreview = options()->previewMode.load();
    keptRealtime = options()->realtimeMode.load();
    window->show();
    CPostProcessing::ReleaseBuffers();
  }
  void TearDown() override {
    options()->previewMode = keptPreview;
    options()->realtimeMode = keptRealtime;
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetRealtimePreviewRun(0);
    window->m_pCurrentPostProcessing = nullptr;
    ProjectFixture::TearDown();
  }
  static CGlobalOptions *options() { return CGlobalOptions::instance(); }
  // The merge result still holds AddSeries' marker: no merge ran.
  static bool unmerged(const CExposureSeries *series) { return series->ImagePrev[0] == 0x8000; }
  static void markUnmerged(CExposureSeries *series) {
    for (int k = 0; k < series->WidthPrev * series->HeightPrev * 3; ++k) series->ImagePrev[k] = 0x8000;
  }
  // A merge-relevant change the panel does not share yet.
  static void staleParameters(CExposureSeries *series) { series->MergeParameters[0][0] += 0.25f; }
  bool keptPreview = true, keptRealtime = true;
};

TEST_F(RunControlTest, ProgressWindowDelayFollowsThePreviewMegapixels) {
  EXPECT_EQ(window->getProgressDelay(), 0);  // no series
  auto *series = new CExposureSeries();
  series->Width = 6000;  // 30 megapixels
  series->Height = 5000;
  series->WidthPrev = 1000;  // 1 megapixel
  series->HeightPrev = 1000;
  window->m_pCurrentSeries = series;
  MP_UI_SetPreviewSize(2.0f);
  options()->previewMode = false;
  EXPECT_EQ(window->getProgressDelay(), 0);
  options()->previewMode = true;
  EXPECT_EQ(window->getProgressDelay(), 500);
}

TEST_F(RunControlTest, MergeParameterChangesComputeAtOnceOnlyInRealtimeMode) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  options()->previewMode = true;
  // Real-time off: the refresh button lights up, nothing is computed.
  options()->realtimeMode = false;
  window->m_pImagePreview->setRefreshEnabled(false);
  staleParameters(series);
  window->operatorUpdated();
  EXPECT_TRUE(unmerged(series));
  EXPECT_TRUE(window->m_pImagePreview->isRefreshEnabled());
  // Refresh computes once and goes dark.
  window->refreshClicked();
  EXPECT_FALSE(unmerged(series));
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  markUnmerged(series);
  window->refreshClicked();
  EXPECT_TRUE(unmerged(series));
  // Real-time on, parameters unchanged: nothing computed, the panel highlighted.
  options()->realtimeMode = true;
  window->updateDockWidgets(1);
  window->operatorUpdated();
  EXPECT_TRUE(unmerged(series));
  EXPECT_TRUE(window->m_pHDROperatorDock->windowTitle().startsWith(QStringLiteral(">> ")));
  // Real-time on, changed: computed at once.
  staleParameters(series);
  window->operatorUpdated();
  EXPECT_FALSE(unmerged(series));
  // Forced: computed although nothing changed.
  markUnmerged(series);
  window->operatorUpdatedForced();
  EXPECT_FALSE(unmerged(series));
}

TEST_F(RunControlTest, RealtimeModeOnAppliesWhatWaitedForRefreshAndOffDarkensTheButton) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  options()->previewMode = true;
  options()->realtimeMode = false;
  window->m_pImagePreview->setRefreshEnabled(false);
  staleParameters(series);
  window->operatorUpdated();
  ASSERT_TRUE(unmerged(series));
  ASSERT_TRUE(window->m_pImagePreview->isRefreshEnabled());
  // On: stored, and the waiting change is computed at once.
  window->realTimeModeToggled(true);
  EXPECT_TRUE(options()->realtimeMode.load());
  EXPECT_FALSE(unmerged(series));
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  // On again with nothing waiting: nothing is computed.
  markUnmerged(series);
  window->realTimeModeToggled(true);
  EXPECT_TRUE(unmerged(series));
  // Off: stored, the refresh button goes dark, nothing is computed.
  window->m_pImagePreview->setRefreshEnabled(true);
  window->realTimeModeToggled(false);
  EXPECT_FALSE(options()->realtimeMode.load());
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  EXPECT_TRUE(unmerged(series));
}

TEST_F(RunControlTest, PreviewModeToggleRecomputesAtTheNewSizeAndZoomsOneToOne) {
  CExposureSeries *series = AddSeries(3, 160, 120);
  options()->previewMode = true;
  window->m_pImagePreview->fitToScreen();
  window->m_pImagePreview->setRefreshEnabled(true);
  window->previewModeToggled(false);
  EXPECT_FALSE(options()->previewMode.load());
  EXPECT_EQ(window->m_pImagePreview->zoom(), 100);
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  EXPECT_EQ(window->m_pImagePreview->imageWidth(), series->Width);
  window->previewModeToggled(true);
  EXPECT_EQ(window->m_pImagePreview->imageWidth(), series->WidthPrev);
  EXPECT_EQ(HDRMainWindow::postProcessingUpdateNesting(), 0);
}

TEST_F(RunControlTest, TheFirstResultOfAProjectIsFittedOnceAndBatchModeNeverFits) {
  AddSeries(3, 160, 120);
  QAbstractButton *fit = window->m_pImagePreview->m_pFitToScreenButton;
  MP_UI_SetBatchMode(1);
  window->m_bPendingFit = true;
  fit->setChecked(false);
  window->fitPreviewAfterFirstResult();
  EXPECT_FALSE(fit->isChecked());
  EXPECT_TRUE(window->m_bPendingFit);
  MP_UI_SetBatchMode(0);
  window->operatorUpdatedForced();  // the merge asks for the fit
  EXPECT_TRUE(fit->isChecked());
  EXPECT_FALSE(window->m_bPendingFit);
  // Later results keep the zoom.
  window->m_pImagePreview->actualSizeClicked();
  window->operatorUpdatedForced();
  EXPECT_EQ(window->m_pImagePreview->zoom(), 100);
}

// A merge hook that fails, standing for anything that throws inside a run.
class ThrowingMergeHooks : public MergeMainWindowHost {
 public:
  void enableSaveProjectAction() override { throw std::runtime_error("merge failed"); }
};

TEST_F(RunControlTest, TheUpdateDepthPausesPreviewsOnceAndIsLeftOnEveryPath) {
  AddSeries(3, 160, 120);
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  CPostProcessing stack;
  // Nested updates: one pause at the outermost entry; its leave starts the
  // preview timer again without re-selecting a preset (which would run again).
  int stops = presets->stopPreviewsCalls, restarts = presets->restartPreviewsCalls;
  window->updatePostProcessing(&stack, nullptr);
  EXPECT_EQ(presets->stopPreviewsCalls, stops + 1);
  EXPECT_EQ(presets->restartPreviewsCalls, restarts);
  EXPECT_EQ(HDRMainWindow::postProcessingUpdateNesting(), 0);
  EXPECT_TRUE(presets->previewsRunning());
  // Missing stack: quiet return, depth left.
  window->m_pCurrentPostProcessing = nullptr;
  window->updateCurrentPostProcessing();
  EXPECT_EQ(HDRMainWindow::postProcessingUpdateNesting(), 0);
  // An exception passing through a run leaves the depth too.
  ThrowingMergeHooks hooks;
  MergeMainWindowHost *kept = MergeMainWindow();
  SetMergeMainWindowHost(&hooks);
  stops = presets->stopPreviewsCalls;
  EXPECT_THROW(window->previewModeToggled(!options()->previewMode.load()), std::runtime_error);
  SetMergeMainWindowHost(kept);
  EXPECT_EQ(HDRMainWindow::postProcessingUpdateNesting(), 0);
  EXPECT_EQ(presets->stopPreviewsCalls, stops + 1);
  EXPECT_TRUE(presets->previewsRunning());
}

class PostProcessingRunTest : public RunControlTest {
 protected:
  void SetUp() override {
    RunControlTest::SetUp();
    series = AddSeries(3, 160, 120);
    options()->previewMode = true;
    // The selected box is the dock's first preset, highlighted alone.
    ASSERT_FALSE(window->m_pPresetsDockWidget->m_PresetBoxes.isEmpty());
    box = window->m_pPresetsDockWidget->presetBoxAt(0);
    window->m_pPresetsDockWidget->resetLabelHighlights();
    box->setHighlighted(true);
    window->updateDockWidgets(3);
  }
  bool mainResult() const { return CPostProcessing::GetSlotBuffer(false) != nullptr; }
  bool boxResult() const { return CPostProcessing::GetSlotBuffer(true) != nullptr; }
  CExposureSeries *series = nullptr;
  CPostProcessing stack;
  HDRPresetGroupBox *box = nullptr;
};

TEST_F(PostProcessingRunTest, StackChangesWithRealtimeOffOnlyLightRefreshAndTheBoxButtons) {
  options()->realtimeMode = false;
  window->m_pCurrentPostProcessing = &stack;
  struct Case {
    const char *name;
    bool assistant;
  };
  for (const Case c : {Case{"assistant", true}, Case{"stack", false}}) {
    SCOPED_TRACE(c.name);
    box->setToDefaultEnabled(false);
    stack.m_bModified = true;
    stack.m_bFinishingModified = c.assistant;
    window->updateCurrentPostProcessing();
    EXPECT_FALSE(mainResult());
    EXPECT_FALSE(boxResult());
    EXPECT_TRUE(window->m_pImagePreview->isRefreshEnabled());
    EXPECT_EQ(box->m_pToDefaultButton->isEnabled(), !c.assistant);
    // System presets have no save button.
    if (box->m_pSaveButton != nullptr) {
      EXPECT_EQ(box->m_pSaveButton->isEnabled(), !c.assistant);
    }
    EXPECT_FALSE(stack.m_bFinishingModified);
  }
  // Refresh runs the stack once.
  window->refreshClicked();
  EXPECT_TRUE(mainResult());
  EXPECT_FALSE(window->m_pImagePreview->isRefreshEnabled());
  EXPECT_FALSE(options()->realtimeMode.load());
  EXPECT_FALSE(stack.m_bForceUpdate);
}

TEST_F(PostProcessingRunTest, PickingTheCurrentPresetAgainComputesOnlyWithoutRealtimeMode) {
  window->m_pCurrentPostProcessing = &stack;
  options()->realtimeMode = true;
  window->updatePostProcessing(&stack, box);
  EXPECT_FALSE(mainResult());
  EXPECT_FALSE(boxResult());
  options()->realtimeMode = false;
  window->updatePostProcessing(&stack, box);
  EXPECT_TRUE(mainResult());
  EXPECT_TRUE(boxResult());
  EXPECT_TRUE(box->m_bCalculated);
  EXPECT_EQ(window->m_pCurrentPostProcessing, &stack);
  EXPECT_FALSE(stack.m_bForceUpdate);
  // The progress window of the run: step 5 with its text.
  QApplication::processEvents();
  bool stepText = false;
  for (const ProjectTest::Posted &p : posted)
    stepText |= p.key == 5 && p.text == QStringLiteral("Berechne Post Processing");
  EXPECT_TRUE(stepText);
}

TEST_F(PostProcessingRunTest, ARealtimeSweepSkipsTheBoxPreviewButNotTheMainRun) {
  options()->realtimeMode = true;
  window->m_pCurrentPostProcessing = &stack;
  stack.m_bModified = true;
  MP_UI_SetRealtimePreviewRun(1);
  window->updateCurrentPostProcessing();
  EXPECT_FALSE(boxResult());
  EXPECT_TRUE(mainResult());
  EXPECT_EQ(window->m_pImagePreview->imageWidth(), series->WidthPrev);
  CPostProcessing::ReleaseBuffers();
  MP_UI_SetRealtimePreviewRun(0);
  stack.m_bModified = true;
  window->updateCurrentPostProcessing();
  EXPECT_TRUE(boxResult());
  EXPECT_TRUE(mainResult());
  // Unchanged: nothing runs.
  CPostProcessing::ReleaseBuffers();
  window->updateCurrentPostProcessing();
  EXPECT_FALSE(mainResult());
}

}  // namespace

namespace {

TEST_F(PostProcessingRunTest, DeletingTheAppliedPresetLeavesNoWindowHoldingItsStack) {
  HDRPresetsDockWidget *presets = window->m_pPresetsDockWidget;
  options()->realtimeMode = false;
  for (const bool selectedWhenDeleted : {true, false}) {
    SCOPED_TRACE(selectedWhenDeleted);
    presets->copyPresetClicked(box, QStringLiteral("Kopie"));
    HDRPresetGroupBox *copy = presets->m_PresetBoxes.last();
    CPostProcessing *stack = copy->m_pPostProcessing;
    ASSERT_EQ(window->m_pCurrentPostProcessing, stack);
    ASSERT_EQ(window->m_pPostProcessingDockWidget->currentPostProcessing(), stack);
    if (!selectedWhenDeleted) presets->resetLabelHighlights();

    presets->deletePresetClicked(copy);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(presets->m_PresetBoxes.contains(copy));
    EXPECT_NE(window->m_pCurrentPostProcessing, stack);
    EXPECT_NE(window->m_pPostProcessingDockWidget->currentPostProcessing(), stack);
    // The deleted one selected: the first visible preset takes over; otherwise none is current.
    if (selectedWhenDeleted)
      EXPECT_EQ(window->m_pCurrentPostProcessing, presets->selectedPresetBox()->m_pPostProcessing);
    else
      EXPECT_EQ(window->m_pCurrentPostProcessing, nullptr);
    // Recomputing afterwards touches no freed stack.
    window->updateCurrentPostProcessing();
    window->refreshClicked();
  }
}

}  // namespace
