// The small slots that open the module windows and show or hide the docks:
// modal windows run from their menu actions, dock toggles whose check state
// follows the dock in both directions, the full-screen mode that hides the
// whole work surface, and the two highlight slots of the work docks. Every
// launcher that opens something counts the use and passes its event code
// before the window opens.

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QToolBar>

#include <iostream>

#include "services/hdr_statistic.h"
#include "gui/windows/about_window.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "model/project_registry.h"
#include "gui/panels/presets/preset_combine_window.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/shortcut_window.h"

namespace {
// Stops the preset previews for the lifetime of the scope while
// post-processing mode is on, and starts them again at its end.
class PausedPreviews {
 public:
  explicit PausedPreviews(HDRMainWindow *window) : m_pWindow(window) {
    if (active()) m_pWindow->m_pPresetsDockWidget->stopPreviews();
  }
  ~PausedPreviews() {
    // The condition is tested anew at the end: a window that switched post-processing mode off
    // leaves the previews stopped, one that switched it on gets them started.
    if (active()) m_pWindow->m_pPresetsDockWidget->restartPreviews(true);
  }
  // A copy would run the destructor a second time and restart the previews while the first scope
  // still wants them paused.
  PausedPreviews(const PausedPreviews &) = delete;
  PausedPreviews &operator=(const PausedPreviews &) = delete;

 private:
  bool active() const {
    return m_pWindow->postProcessingAct != nullptr && m_pWindow->postProcessingAct->isChecked() &&
           m_pWindow->m_pPresetsDockWidget != nullptr;
  }
  HDRMainWindow *m_pWindow;
};
}  // namespace

void HDRMainWindow::countUse(const char *counter, const char *eventCode) {
  // A null counter or event code leaves that part out. The event code is passed on even while
  // there is no statistic store, since the two do not depend on each other.
  if (counter != nullptr && m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QString::fromLatin1(counter), 1);
  if (eventCode != nullptr) recordEventCode(QString::fromLatin1(eventCode));
}

// ---- modal module windows ----

void HDRMainWindow::about() {
  countUse("m_iAboutOpened", "0505_AboutWindow");
  if (m_pAboutWindow != nullptr) m_pAboutWindow->exec();
}

void HDRMainWindow::shortcut() {
  countUse(nullptr, "0507_ShowShortcutList");
  if (m_pShortcutWindow != nullptr) m_pShortcutWindow->exec();
}

void HDRMainWindow::rawformat() {
  countUse(nullptr, "0506_ShowRAWList");
  if (m_pRawformatWindow != nullptr) m_pRawformatWindow->exec();
}

void HDRMainWindow::benchmark() {
  std::cout << "IsPostProcessingModeActive(): "
            << (postProcessingAct != nullptr && postProcessingAct->isChecked() ? 1 : 0) << std::endl;
  countUse("m_iBenchmarkOpened", "0580_Benchmark");
  // Declared before exec(), which returns when the dialog closes; the destructor then restarts the
  // previews on leaving the slot.
  PausedPreviews paused(this);
  if (m_pBenchmarkWindow != nullptr) m_pBenchmarkWindow->exec();
}

void HDRMainWindow::sequencePlayer() {
  countUse("m_iSequencePlayerOpened", "0206_SequencePlayer");
  PausedPreviews paused(this);
  if (m_pSequencePlayer != nullptr) m_pSequencePlayer->Show();
}

void HDRMainWindow::panoramaView() {
  countUse("m_iPanoramaViewerOpened", "0204_PanoramaViewer");
  PausedPreviews paused(this);
  if (m_pPanoramaView != nullptr) m_pPanoramaView->exec();
}

void HDRMainWindow::presetCombineClicked() {
  // The post-processing update bracket: the preview timer stops on the
  // outermost entry and restarts when the last bracket closes, also when the
  // window ends by an exception.
  enterPostProcessingUpdate();
  // Defined after the enter call, so an exception inside that call is not followed by an unmatched
  // leave.
  struct Bracket {
    HDRMainWindow *window;
    ~Bracket() { window->leavePostProcessingUpdate(); }
  } bracket{this};
  if (m_pPresetCombineWindow != nullptr) m_pPresetCombineWindow->exec();
}

// ---- dock toggles ----

void HDRMainWindow::OnCompareWindowAct() {
  if (m_pCompareDock == nullptr || compareWindowAct == nullptr) return;
  const bool on = compareWindowAct->isChecked();
  m_pCompareDock->setVisible(on);
  if (on) countUse("m_iCompareWindowViewed", "0207_CompareWindow");
}

// Brings the action back in step with a dock that was closed from its own side. setChecked() emits
// toggled only on a change, so an action that is already off stays silent.
void HDRMainWindow::OnCompareWindowClosed() {
  if (compareWindowAct != nullptr) compareWindowAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowAct() {
  if (m_pTimelineDock != nullptr && timelineWindowAct != nullptr)
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed() {
  if (timelineWindowAct != nullptr) timelineWindowAct->setChecked(false);
}

void HDRMainWindow::showInfoClicked() {
  if (m_pInfoDockWidget == nullptr || showInfoAct == nullptr) return;
  m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// Reached by the showInfo signal of an info dialog that the kit host connected. The action's
// signals stay on here, so slots connected to them still run, unlike in infoDialogDone().
void HDRMainWindow::showInfoClickedExternal(bool on) {
  if (showInfoAct != nullptr) showInfoAct->setChecked(on);
}

void HDRMainWindow::infoDialogDone(bool infoOn) {
  if (showInfoAct == nullptr) return;
  // With its signals blocked the action starts no connected slot during setChecked(). The former
  // state is kept and put back, so a block set by a caller survives.
  const bool blocked = showInfoAct->blockSignals(true);
  showInfoAct->setChecked(infoOn);
  showInfoAct->blockSignals(blocked);
  // The blocked action has told nobody, so the dock is set by hand, with the same rule as in
  // showInfoClicked(): checked but disabled counts as off.
  if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::infoDockClosed() {
  if (showInfoAct != nullptr) showInfoAct->setChecked(false);
}

void HDRMainWindow::showExifClicked() {
  if (showExifAct == nullptr) return;
  const bool on = showExifAct->isChecked();
  if (on) countUse("m_iExifViewed", "0205_ExifWindow");
  if (m_pExifDock != nullptr) m_pExifDock->setVisible(on);
}

void HDRMainWindow::exifDockClosed() {
  if (showExifAct != nullptr) showExifAct->setChecked(false);
}

// Two actions stand for one dock. sender() tells which was used; the other takes over its check
// state and the dock follows. Without a sender the slot changes neither action nor dock, and just
// counts a dock that is shown.
void HDRMainWindow::showHistogramClicked() {
  QObject *origin = sender();
  QAction *twin = nullptr;
  QAction *source = nullptr;
  if (origin != nullptr && origin == showHistogramAct) {
    source = showHistogramAct;
    twin = showHistogramMenuAct;
  } else if (origin != nullptr && origin == showHistogramMenuAct) {
    source = showHistogramMenuAct;
    twin = showHistogramAct;
  }
  if (source != nullptr) {
    if (twin != nullptr) twin->setChecked(source->isChecked());
    if (m_pHistogramDock != nullptr) m_pHistogramDock->setVisible(source->isChecked());
  }
  // isHidden() is false for a dock tabbed behind another one, so that dock counts as viewed too.
  if (m_pHistogramDock != nullptr && !m_pHistogramDock->isHidden())
    countUse("m_iHistogramViewed", "0208_Histogram");
}

void HDRMainWindow::histogramDockClosed() {
  if (showHistogramAct != nullptr) showHistogramAct->setChecked(false);
  if (showHistogramMenuAct != nullptr) showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::frameColorClicked(bool ambient) {
  if (frameColorAct != nullptr)
    frameColorAct->setText(ambient ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// ---- full screen ----

std::array<QWidget *, 11> HDRMainWindow::fullscreenSurface() const {
  // The position in this list is the key to m_bVisibleBeforeFullscreen, so entering and leaving
  // must see the same order. Missing widgets keep their place as null. A new entry needs the array
  // size raised here, in showFullscreenClicked() and in the stored flags.
  return {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
          m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    toolBarPaint,
          toolBar,               m_pCompareDock,     m_pTimelineDock};
}

// Indexed in the same way, with m_bEnabledBeforeFullscreen as the store. showFullscreenAct is not
// in the list, because it is the way back to the normal window.
std::array<QAction *, 8> HDRMainWindow::fullscreenLockedActions() const {
  return {editExposureLatitudeAct, editWeightMapsAct,   postProcessingAct,   showInfoAct,
          showExifAct,             showHistogramAct,    showHistogramMenuAct, restoreDefaultWindowStateAct};
}

void HDRMainWindow::showFullscreenClicked() {
  if (showFullscreenAct == nullptr) return;
  const std::array<QWidget *, 11> surface = fullscreenSurface();
  const std::array<QAction *, 8> locked = fullscreenLockedActions();
  if (showFullscreenAct->isChecked()) {
    // Taken before showFullScreen(), after which both calls would describe the full-screen window.
    m_NormalGeometry = geometry();
    m_bWasMaximized = isMaximized();
    showFullScreen();
    // click() on a checkable button that is already checked could switch it off again, so it is
    // pressed only when unchecked.
    if (m_pImagePreview != nullptr && m_pImagePreview->m_pFitToScreenButton != nullptr &&
        !m_pImagePreview->m_pFitToScreenButton->isChecked())
      m_pImagePreview->m_pFitToScreenButton->click();
    // A dock tabbed behind another one is not visible but still part of the
    // layout; what counts is whether it was hidden.
    for (std::size_t i = 0; i < surface.size(); ++i) {
      // Recorded before hide(); afterwards isHidden() would be true for the widget and it would
      // not come back.
      m_bVisibleBeforeFullscreen[i] = surface[i] != nullptr && !surface[i]->isHidden();
      if (surface[i] != nullptr) surface[i]->hide();
    }
    // Actions that were disabled before stay disabled afterwards.
    for (std::size_t i = 0; i < locked.size(); ++i) {
      m_bEnabledBeforeFullscreen[i] = locked[i] != nullptr && locked[i]->isEnabled();
      if (locked[i] != nullptr) locked[i]->setEnabled(false);
    }
    return;
  }
  // The full-screen state ends first so that the stored geometry applies to a normal window;
  // maximizing comes after that, on top of the geometry.
  showNormal();
  setGeometry(m_NormalGeometry);
  if (m_bWasMaximized) showMaximized();
  if (m_pImagePreview != nullptr && m_pImagePreview->m_pActualSizeButton != nullptr)
    m_pImagePreview->m_pActualSizeButton->click();
  // A widget that was hidden before is hidden again even if it was opened during full-screen mode.
  for (std::size_t i = 0; i < surface.size(); ++i)
    if (surface[i] != nullptr) surface[i]->setVisible(m_bVisibleBeforeFullscreen[i]);
  for (std::size_t i = 0; i < locked.size(); ++i)
    if (locked[i] != nullptr) locked[i]->setEnabled(m_bEnabledBeforeFullscreen[i]);
}

// ---- highlighting and other services ----

void HDRMainWindow::highlightPostProcessingDockWidget() {
  if (IProject::IsLoading() || m_pPostProcessingDockWidget == nullptr) return;
  if (m_pPostProcessingDockWidget->isVisible()) updateDockWidgets(4);
}

void HDRMainWindow::highlightPresetsDockWidget() {
  if (IProject::IsLoading()) return;
  if (postProcessingAct != nullptr && postProcessingAct->isChecked()) updateDockWidgets(3);
}

void HDRMainWindow::updateExternalProgramActions() {
  if (m_pOptionsWindow == nullptr) return;
  for (int k = 0; k < 12; ++k)
    if (sendResultImageToNoActs[k] != nullptr) sendResultImageToNoActs[k]->setText(m_pOptionsWindow->externalProgramName(k));
}
