// Module-window launchers, dock toggles, full-screen mode and the small
// services around them.

#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolBar>

#include "services/hdr_statistic.h"
#include "gui/windows/about_window.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/panels/presets/preset_combine_window.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/statistic_window.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/shortcut_window.h"
#include "tests/gui/mainwindow/main_window_fixture.h"
#include "tests/support/modal_recorder.h"

using MainWindowTest::RunRecordingModals;

namespace {

// Builds the main window for each test and then empties the recorded event codes, so that codes
// holds only what the test itself triggers. Tests can therefore compare the whole list and not
// just search it.
class Launchers : public MainWindowTest::EventCodeFixture {
 protected:
  void SetUp() override {
    EventCodeFixture::SetUp();
    Build();
    codes.clear();
  }
  // An empty name stands for a launcher that has no counter. It gives 0 without asking the
  // statistic.
  int Counter(const QString &name) const { return name.isEmpty() ? 0 : window->m_pHDRStatistic->counter(name); }
};

}  // namespace

// Each launcher blocks until its window closes, so the counter, the codes and the preview state
// are sampled in a callback while the window is open and compared after it has returned.
TEST_F(Launchers, ModalWindowsCountAndRecordBeforeTheyOpenAndPausePreviewsOnlyInPostProcessingMode) {
  HDRMainWindow &w = *window;
  struct Row {
    void (HDRMainWindow::*slot)();
    QWidget *dialog;
    const char *counter;
    const char *code;
    // Takes effect only together with post-processing mode. Benchmark, for example, leaves the
    // previews running in the first pass and pauses them in the second.
    bool pausesPreviews;
  };
  const Row rows[] = {
      {&HDRMainWindow::about, w.m_pAboutWindow, "m_iAboutOpened", "0505_AboutWindow", false},
      {&HDRMainWindow::shortcut, w.m_pShortcutWindow, "", "0507_ShowShortcutList", false},
      {&HDRMainWindow::rawformat, w.m_pRawformatWindow, "", "0506_ShowRAWList", false},
      {&HDRMainWindow::benchmark, w.m_pBenchmarkWindow, "m_iBenchmarkOpened", "0580_Benchmark", true},
      {&HDRMainWindow::sequencePlayer, w.m_pSequencePlayer, "m_iSequencePlayerOpened", "0206_SequencePlayer", true},
      {&HDRMainWindow::panoramaView, w.m_pPanoramaView, "m_iPanoramaViewerOpened", "0204_PanoramaViewer", true},
  };
  // The previews run, as they do after the first recomputation.
  w.m_pPresetsDockWidget->m_PreviewTimer.start(20);
  // All rows run once per mode. The counters carry on between the passes, which is why each row
  // reads its own starting value.
  for (bool postProcessingMode : {false, true}) {
    w.postProcessingAct->setChecked(postProcessingMode);
    for (const Row &row : rows) {
      const QString counter = QString::fromLatin1(row.counter);
      const int before = Counter(counter);
      const int stops = w.m_pPresetsDockWidget->stopPreviewsCalls;
      codes.clear();
      // No expected count is negative, so -1 fails the comparison if the callback never ran.
      int countedWhileOpen = -1;
      QStringList codesWhileOpen;
      bool previewsRanWhileOpen = true;
      const auto shown = RunRecordingModals([&] { (w.*row.slot)(); }, [&](QWidget *) {
        countedWhileOpen = Counter(counter);
        codesWhileOpen = codes;
        previewsRanWhileOpen = w.m_pPresetsDockWidget->previewsRunning();
      });
      // Stops the test here if no window or more than one opened, since the values sampled in the
      // callback would then say nothing about this launcher.
      ASSERT_EQ(shown.size(), 1) << row.code;
      EXPECT_EQ(shown[0].dialog, row.dialog) << row.code;
      // The count must already have risen while the window is open: with 1 before the launch, 2 is
      // expected here and not only after closing.
      EXPECT_EQ(countedWhileOpen, counter.isEmpty() ? 0 : before + 1) << row.code;
      // Comparing the whole list also rules out a second code recorded on the way to opening the
      // window.
      EXPECT_EQ(codesWhileOpen, QStringList{QString::fromLatin1(row.code)}) << row.code;
      const bool paused = row.pausesPreviews && postProcessingMode;
      EXPECT_EQ(previewsRanWhileOpen, !paused) << row.code << postProcessingMode;
      // A pausing launcher restarts the previews afterwards, which runs the
      // selected preset inside an update that pauses them once more.
      if (paused) EXPECT_GT(w.m_pPresetsDockWidget->stopPreviewsCalls, stops) << row.code;
      else EXPECT_EQ(w.m_pPresetsDockWidget->stopPreviewsCalls, stops) << row.code;
      // The timer was started only once, before the loops. Each launcher must therefore leave the
      // previews running, or the next row would begin from a wrong state.
      EXPECT_TRUE(w.m_pPresetsDockWidget->previewsRunning()) << row.code;
    }
  }
}

// The nesting depth is read while the combine window is open, because before and after the call it
// is expected to be 0 and the bracket would not be visible.
TEST_F(Launchers, PresetCombineRunsInsideAnUpdateBracket) {
  HDRMainWindow &w = *window;
  int nestingWhileOpen = -1;
  const auto shown = RunRecordingModals([&] { w.m_pPresetsDockWidget->combineClicked(); },
                                        [&](QWidget *) { nestingWhileOpen = HDRMainWindow::postProcessingUpdateNesting(); });
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].dialog, static_cast<QWidget *>(w.m_pPresetCombineWindow));
  EXPECT_EQ(nestingWhileOpen, 1);
  // The depth is asked of the class and not of a window, so an enter without its leave could carry
  // over into later tests.
  EXPECT_EQ(HDRMainWindow::postProcessingUpdateNesting(), 0);
  // The outermost leave only starts the preview timer again.
  EXPECT_EQ(w.m_pPresetsDockWidget->stopPreviewsCalls, 1);
  // Together with the next check this separates the two ways of resuming: the timer runs again,
  // yet no full restart of the previews was made.
  EXPECT_EQ(w.m_pPresetsDockWidget->restartPreviewsCalls, 0);
  EXPECT_TRUE(w.m_pPresetsDockWidget->previewsRunning());
}

TEST_F(Launchers, CompareAndTimelineDocksFollowTheirActionsBothWays) {
  HDRMainWindow &w = *window;
  w.compareWindowAct->trigger();
  EXPECT_TRUE(w.compareWindowAct->isChecked());
  EXPECT_FALSE(w.m_pCompareDock->isHidden());
  w.compareWindowAct->trigger();
  EXPECT_TRUE(w.m_pCompareDock->isHidden());
  // The action was triggered twice, once to open and once to close. A count of 1 and a single code
  // show that only opening is recorded.
  EXPECT_EQ(Counter("m_iCompareWindowViewed"), 1);
  EXPECT_EQ(codes, QStringList{QStringLiteral("0207_CompareWindow")});
  w.compareWindowAct->trigger();
  // The dock's signal is emitted directly to stand for its close button. The action must follow,
  // or its next trigger would try to hide a dock that is already closed.
  emit w.m_pCompareDock->SigClosed();
  EXPECT_FALSE(w.compareWindowAct->isChecked());

  // QAction ignores trigger() while it is disabled, so the action is enabled by hand first.
  w.timelineWindowAct->setEnabled(true);
  w.timelineWindowAct->trigger();
  EXPECT_FALSE(w.m_pTimelineDock->isHidden());
  emit w.m_pTimelineDock->SigClosed();
  EXPECT_FALSE(w.timelineWindowAct->isChecked());
  w.timelineWindowAct->trigger();
  w.timelineWindowAct->trigger();
  // The close signal left the action unchecked, so the two triggers mean show and then hide. Had
  // it stayed checked, they would end with the dock visible.
  EXPECT_TRUE(w.m_pTimelineDock->isHidden());
}

TEST_F(Launchers, HistogramTwinsStayInStepAndItsCloseButtonUnchecksBoth) {
  HDRMainWindow &w = *window;
  // Both twins need enabling, since each of them is triggered in its own right below.
  w.showHistogramAct->setEnabled(true);
  w.showHistogramMenuAct->setEnabled(true);
  w.showHistogramAct->trigger();
  EXPECT_TRUE(w.showHistogramMenuAct->isChecked());
  EXPECT_FALSE(w.m_pHistogramDock->isHidden());
  emit w.m_pHistogramDock->closeClicked();
  EXPECT_FALSE(w.showHistogramAct->isChecked());
  EXPECT_FALSE(w.showHistogramMenuAct->isChecked());
  w.showHistogramMenuAct->trigger();
  EXPECT_TRUE(w.showHistogramAct->isChecked());
  EXPECT_FALSE(w.m_pHistogramDock->isHidden());
  w.showHistogramMenuAct->trigger();
  EXPECT_TRUE(w.m_pHistogramDock->isHidden());
  EXPECT_FALSE(w.showHistogramAct->isChecked());
  // The dock was opened once from each twin. Had the twin that merely follows also counted, the
  // total would be higher than 2.
  EXPECT_EQ(Counter("m_iHistogramViewed"), 2);
  EXPECT_EQ(codes.count(QStringLiteral("0208_Histogram")), 2);

  w.showExifAct->setEnabled(true);
  w.showExifAct->trigger();
  EXPECT_FALSE(w.m_pExifDock->isHidden());
  emit w.m_pExifDock->closeClicked();
  EXPECT_FALSE(w.showExifAct->isChecked());
  EXPECT_EQ(Counter("m_iExifViewed"), 1);
}

TEST_F(Launchers, InfoDockNeverShowsWhileItsActionIsDisabled) {
  HDRMainWindow &w = *window;
  // The first half depends on the action being disabled in a freshly built window, so this is
  // asserted and not assumed.
  ASSERT_FALSE(w.showInfoAct->isEnabled());
  QSignalSpy toggled(w.showInfoAct, &QAction::toggled);
  w.infoDialogDone(true);
  EXPECT_TRUE(w.showInfoAct->isChecked());
  EXPECT_EQ(toggled.count(), 0);  // set with its signals blocked
  EXPECT_TRUE(w.m_pInfoDockWidget->isHidden());
  w.showInfoClicked();
  EXPECT_TRUE(w.m_pInfoDockWidget->isHidden());

  w.showInfoAct->setEnabled(true);
  // The action is still checked from the first half, so its state does not change here. The dock
  // must appear all the same, which shows that it does not depend on a toggled signal.
  w.infoDialogDone(true);
  EXPECT_FALSE(w.m_pInfoDockWidget->isHidden());
  emit w.m_pInfoDockWidget->closeClicked();
  EXPECT_FALSE(w.showInfoAct->isChecked());
  w.showInfoClickedExternal(true);
  EXPECT_TRUE(w.showInfoAct->isChecked());
}

TEST_F(Launchers, FrameColourTextAndExternalProgramNames) {
  HDRMainWindow &w = *window;
  w.frameColorClicked(true);
  EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
  w.frameColorClicked(false);
  EXPECT_EQ(w.frameColorAct->text(), QStringLiteral("Rahmenfarbe: Graukarte"));

  // Slot 4 gets an empty name in the middle of the row. Slot 11 must still read "Editor 11", so an
  // empty name clears its own action without shifting the later ones.
  for (int k = 0; k < 12; ++k)
    w.m_pOptionsWindow->m_sExternalEditorNames[k] = k == 4 ? QString() : QStringLiteral("Editor %1").arg(k);
  // The names were written straight into the fields, so the actions are refreshed by an explicit
  // call.
  w.updateExternalProgramActions();
  EXPECT_EQ(w.sendResultImageToNoActs[0]->text(), QStringLiteral("Editor 0"));
  EXPECT_EQ(w.sendResultImageToNoActs[4]->text(), QString());
  EXPECT_EQ(w.sendResultImageToNoActs[11]->text(), QStringLiteral("Editor 11"));
}

TEST_F(Launchers, FullScreenHidesTheSurfaceAndRestoresIt) {
  HDRMainWindow &w = *window;
  // Leaving full screen has to return to the state before it, so the round trip is made once from
  // a normal and once from a maximised window.
  for (bool maximised : {false, true}) {
    w.showNormal();
    w.setGeometry(QRect(30, 40, 1400, 800));
    if (maximised) w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Read only after the window is exposed, because the window system may still adjust the
    // geometry until then.
    const QRect normal = w.geometry();
    // Shown and hidden parts are mixed on purpose. Restoring must bring back each part's own
    // state, and simply showing everything would fail the checks below.
    w.m_pExposureSeriesDock->show();
    w.m_pHDROperatorDock->show();
    w.m_pPresetsDockWidget->hide();
    w.toolBar->show();
    w.toolBarPaint->hide();
    w.m_pImagePreview->m_pFitToScreenButton->setChecked(false);
    // A picture far larger than the window: fitting zooms out.
    QPixmap picture(8000, 6000);
    picture.fill(Qt::darkGray);
    w.m_pImagePreview->setImage(picture);
    // Everything that full screen locks starts enabled, so a disabled action afterwards can only
    // come from entering full screen.
    for (QAction *action : w.fullscreenLockedActions()) action->setEnabled(true);
    w.postProcessingAct->setEnabled(false);  // disabled before: stays so

    w.showFullscreenAct->setEnabled(true);
    w.showFullscreenAct->trigger();
    EXPECT_TRUE(w.isFullScreen());
    for (QWidget *part : w.fullscreenSurface()) EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
    for (QAction *action : w.fullscreenLockedActions()) EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(w.m_pImagePreview->m_pFitToScreenButton->isChecked());
    // The picture of 8000 by 6000 exceeds the screen, so a zoom below 100 proves that fitting was
    // applied and the button not merely checked.
    EXPECT_LT(w.m_pImagePreview->zoom(), 100);

    w.showFullscreenAct->trigger();
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.isMaximized(), maximised);
    // The exact geometry is compared only for the normal window; for a maximised one the window
    // system chooses the size.
    if (!maximised) {
      EXPECT_EQ(w.geometry(), normal);
    }
    EXPECT_FALSE(w.m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(w.m_pHDROperatorDock->isHidden());
    EXPECT_TRUE(w.m_pPresetsDockWidget->isHidden());
    EXPECT_FALSE(w.toolBar->isHidden());
    EXPECT_TRUE(w.toolBarPaint->isHidden());
    EXPECT_TRUE(w.m_pInfoDockWidget->isHidden());
    EXPECT_FALSE(w.m_pImagePreview->m_pFitToScreenButton->isChecked());
    // The zoom has to return along with the button, since unchecking it alone could leave the
    // picture at the fitted size.
    EXPECT_EQ(w.m_pImagePreview->zoom(), 100);
    EXPECT_TRUE(w.showExifAct->isEnabled());
    EXPECT_TRUE(w.restoreDefaultWindowStateAct->isEnabled());
    EXPECT_FALSE(w.postProcessingAct->isEnabled());
  }
}

TEST_F(Launchers, EscapeLeavesFullScreen) {
  HDRMainWindow &w = *window;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.m_pExposureSeriesDock->show();
  w.showFullscreenAct->setEnabled(true);
  w.showFullscreenAct->trigger();
  // Confirms that full screen was really entered. Without this, the checks after the key press
  // could pass although nothing had happened.
  ASSERT_TRUE(w.m_pExposureSeriesDock->isHidden());
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.showFullscreenAct->isChecked());
  EXPECT_FALSE(w.m_pExposureSeriesDock->isHidden());
}

// The docks work as two pairs: exposure series with HDR operators, and post-processing with
// presets. The steps build on each other, each starting from the visibility the previous one left.
TEST_F(Launchers, HighlightSlotsPickTheirDockPair) {
  HDRMainWindow &w = *window;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Post-processing dock hidden: nothing happens.
  w.highlightPostProcessingDockWidget();
  EXPECT_TRUE(w.m_pPresetsDockWidget->isHidden());
  // Showing a work dock brings its partner and hides the other pair.
  w.m_pPostProcessingDockWidget->show();
  EXPECT_FALSE(w.m_pPresetsDockWidget->isHidden());
  EXPECT_TRUE(w.m_pExposureSeriesDock->isHidden());
  EXPECT_TRUE(w.postProcessingAct->isChecked());
  w.m_pExposureSeriesDock->show();
  EXPECT_FALSE(w.m_pHDROperatorDock->isHidden());
  EXPECT_TRUE(w.m_pPresetsDockWidget->isHidden());
  EXPECT_TRUE(w.m_pPostProcessingDockWidget->isHidden());
  // The presets highlight needs post-processing mode.
  w.postProcessingAct->setChecked(false);
  w.highlightPresetsDockWidget();
  // The dock was already hidden by the step before, so this shows that the highlight had no effect
  // while the mode was off.
  EXPECT_TRUE(w.m_pPresetsDockWidget->isHidden());
  w.postProcessingAct->setChecked(true);
  w.highlightPresetsDockWidget();
  EXPECT_FALSE(w.m_pPresetsDockWidget->isHidden());
  // The highlight switches the whole pair, so the exposure dock shown earlier must give way.
  EXPECT_TRUE(w.m_pExposureSeriesDock->isHidden());
}
