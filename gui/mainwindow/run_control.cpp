// When the merge and the post-processing run compute, at which size, behind
// which progress window, and what is shown afterwards; the moves between the
// merge stage and the post-processing stage; the update depth that keeps the
// presets dock's preview timer quiet while a run is in progress; and what
// the series' merge asks of the main window.
//
// Flags of an operator stack as read here: m_bModified (a value the run
// reads changed; cleared by a main run), m_bForceUpdate (rerun although the
// stack is unchanged, because its source changed) and m_bFinishingModified
// (the change came from outside the stack, so the preset box's reset and
// save buttons stay as they are).

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/merge_cancel_watch.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {

bool realtimeMode() { return CGlobalOptions::instance()->realtimeMode.load(); }

// One post-processing update on the call stack, left on every path out.
class UpdateBracket {
 public:
  explicit UpdateBracket(HDRMainWindow *window) : m_pWindow(window) { window->enterPostProcessingUpdate(); }
  ~UpdateBracket() { m_pWindow->leavePostProcessingUpdate(); }
  UpdateBracket(const UpdateBracket &) = delete;
  UpdateBracket &operator=(const UpdateBracket &) = delete;

 private:
  HDRMainWindow *m_pWindow;
};

// A progress object that ends on every path out.
class ProgressScope {
 public:
  ProgressScope(int steps, int delay) : m_Progress(steps, delay) {}
  ~ProgressScope() { ProgressFinish(&m_Progress); }

 private:
  HDRProgressThread m_Progress;
};

bool onGuiThread() {
  return QCoreApplication::instance() != nullptr &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

// What the series' merge asks of the main window; work on widgets from
// another thread (the batch merge) is handed to the GUI thread.
class MainWindowMergeHost : public MergeMainWindowHost {
 public:
  explicit MainWindowMergeHost(HDRMainWindow *window) : m_pWindow(window) {}
  void enableSaveProjectAction() override {
    if (resizedForSave()) return;
    onGui([](HDRMainWindow *w) {
      if (w->saveProjectAct != nullptr) w->saveProjectAct->setEnabled(true);
    });
  }
  // The window's one count of results since the last undo point, which the
  // preview's refreshes and the slider presses raise as well. A result
  // counted on another thread is counted on the GUI thread, which then also
  // clears the timeline's highlights: the caller is told 0.
  int countResult() override {
    if (resizedForSave()) return 0;
    if (onGuiThread()) return ++m_pWindow->m_iResultsSinceUndo;
    QMetaObject::invokeMethod(m_pWindow, [w = m_pWindow] { w->countResultSinceUndo(); }, Qt::QueuedConnection);
    return 0;
  }
  void clearTimelineHighlights() override {
    onGui([](HDRMainWindow *w) {
      if (w->m_pTimelineDock != nullptr) w->m_pTimelineDock->clearHighlights();
    });
  }
  void refreshWindowTitle() override { onGui([](HDRMainWindow *w) { w->refreshWindowTitle(); }); }
  void fitPreviewAfterFirstResult() override { onGui([](HDRMainWindow *w) { w->fitPreviewAfterFirstResult(); }); }
  void refreshCompareDock() override { onGui([](HDRMainWindow *w) { w->refreshCompareDock(); }); }
  void showCriticalMessage(const QString &title, const QString &text) override {
    onGui([title, text](HDRMainWindow *w) {
      HDRMessageBox box(w, QMessageBox::Critical, title, text, QString(), HDRMainWindow::tr("Ok"));
      box.exec();
    });
  }
  QString pluginApplicationName() const override {
    const QString name = m_pWindow->m_sImportApplication;
    return name == QLatin1String("none") ? QString() : name;
  }
  void viewSize(int *width, int *height) const override {
    *width = m_pWindow->m_pImagePreview != nullptr ? m_pWindow->m_pImagePreview->width() : 0;
    *height = m_pWindow->m_pImagePreview != nullptr ? m_pWindow->m_pImagePreview->height() : 0;
  }
  bool postProcessingDockVisible() const override {
    return m_pWindow->m_pPostProcessingDockWidget != nullptr && m_pWindow->m_pPostProcessingDockWidget->isVisible();
  }
  void watchForCancel(bool on) override { m_CancelWatch.setWatching(on); }
  void pollCancel() override { m_CancelWatch.poll(); }

 private:
  // A save's recompute of the result at the other size (on the GUI thread)
  // is no new result: the project stays as saved and the timeline keeps its
  // highlights.
  bool resizedForSave() const { return onGuiThread() && m_pWindow->m_bResizingResultForSave; }
  template <typename F>
  void onGui(F work) {
    if (onGuiThread()) work(m_pWindow);
    else QMetaObject::invokeMethod(m_pWindow, [w = m_pWindow, work] { work(w); }, Qt::QueuedConnection);
  }
  HDRMainWindow *m_pWindow;
  CMergeCancelWatch m_CancelWatch;
};

// The operator of the result on screen, taken before the panel's new choice
// goes to the series: a cancelled merge puts it back in the series and in the
// panel, so that what the panel shows is what made the image.
class ShownOperator {
 public:
  explicit ShownOperator(const CExposureSeries *series) : m_sKernel(series->MergeKernel) {
    const float *table = &series->MergeParameters[0][0];
    m_Table.assign(table, table + kMergeParameterRows * kMergeParameterColumns);
  }

  // After a merge: nothing unless it was cancelled.
  void restoreIfCancelled(HDRMainWindow *window) const {
    CExposureSeries *series = window->m_pCurrentSeries;
    if (series == nullptr || !series->MergeWasCancelled()) return;
    series->MergeKernel = m_sKernel;
    std::copy(m_Table.begin(), m_Table.end(), &series->MergeParameters[0][0]);
    if (window->m_pHDROperatorDock != nullptr) window->m_pHDROperatorDock->showOperator(m_sKernel, m_Table.data());
    if (window->m_pImagePreview != nullptr)
      window->m_pImagePreview->showStatusMessage(
          HDRMainWindow::tr("HDR-Berechnung abgebrochen: Bild und Operator bleiben wie zuvor."));
  }

 private:
  QString m_sKernel;
  std::vector<float> m_Table;
};

}  // namespace

void HDRMainWindow::connectRunControl() {
  // The presets dock connects its two updatePostProcessing signals to this
  // window's slots itself when it is built.
  m_pMergeHost = new MainWindowMergeHost(this);
  SetMergeMainWindowHost(m_pMergeHost);
}

void HDRMainWindow::disconnectRunControl() {
  if (MergeMainWindow() == m_pMergeHost) SetMergeMainWindowHost(nullptr);
  delete m_pMergeHost;
  m_pMergeHost = nullptr;
}

// ---------------------------------------------------------------------------
// Update depth and progress windows

void HDRMainWindow::enterPostProcessingUpdate() {
  int &depth = postProcessingUpdateNesting();
  if (depth == 0 && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  ++depth;
}

int HDRMainWindow::getProgressDelay() const {
  if (m_pCurrentSeries == nullptr) return 0;
  int width = 0, height = 0;
  getSeriesImage(width, height);
  const double megapixels = static_cast<double>(width) * height / 1000000.0;
  return megapixels > MP_UI_GetPreviewSize() ? 0 : 500;
}

int HDRMainWindow::postProcessingSteps() const {
  const HDRPostProcessingDockWidget *panel = m_pPostProcessingDockWidget;
  if (panel == nullptr) return 1;
  return 1 + (panel->isOptimizerDenoiseChecked() ? 1 : 0) + (panel->isOptimizerAdjustChecked() ? 1 : 0) +
         (panel->isVirtualDetailActive() ? 1 : 0);
}

void HDRMainWindow::openPostProcessingSteps() {
  const HDRPostProcessingDockWidget *panel = m_pPostProcessingDockWidget;
  ProgressBeginStep(5);
  if (panel != nullptr && panel->isOptimizerDenoiseChecked()) ProgressBeginStep(12);
  if (panel != nullptr && panel->isOptimizerAdjustChecked()) ProgressBeginStep(13);
  if (panel != nullptr && panel->isVirtualDetailActive()) ProgressBeginStep(44);
  ProgressText(5, tr("Berechne Post Processing"));
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

bool HDRMainWindow::runMerge(bool force) {
  if (m_pCurrentSeries == nullptr) return false;
  const ProgressScope progress(1, getProgressDelay());
  return m_pCurrentSeries->CreateHDR(force);
}

// ---------------------------------------------------------------------------
// Pieces of a post-processing run

void HDRMainWindow::boxPreview(CPostProcessing *stack, HDRPresetGroupBox *box, const unsigned short *source,
                               int width, int height) {
  if (stack == nullptr || box == nullptr || box->m_pPreviewLabel == nullptr) return;
  stack->setExposureSeries(m_pCurrentSeries);
  if (!CPostProcessing::SetSourceImage(source, width, height, box->m_pPreviewLabel->width(),
                                       box->m_pPreviewLabel->height(), true))
    return;
  stack->Process(m_pCurrentSeries->Width, m_pCurrentSeries->Height, true);
  box->updatePreview();
}

bool HDRMainWindow::mainRun(CPostProcessing *stack) {
  int width = 0, height = 0;
  const unsigned short *source = getSeriesImage(width, height);
  if (stack == nullptr || source == nullptr) return false;
  stack->setExposureSeries(m_pCurrentSeries);
  if (!CPostProcessing::SetSourceImage(source, width, height, width, height, false)) {
    // No room for the result: nothing was computed, and the picture on
    // screen is no result of these settings. The program stays alive with
    // everything not yet saved.
    std::cout << "mainRun: no memory for the result of " << width << " x " << height << std::endl;
    HDRMessageBox box(this, QMessageBox::Critical, CPostProcessing::SourceImageFailureTitle(),
                      CPostProcessing::SourceImageFailureText(), QString(), tr("Ok"));
    box.exec();
    return false;
  }
  const bool completed = stack->Process(m_pCurrentSeries->Width, m_pCurrentSeries->Height, false);
  showNotAppliedOperators(stack);
  return completed;
}

void HDRMainWindow::showStackResult() {
  // A run that found no room for its result leaves the picture as it was.
  if (CPostProcessing::GetResultBuffer() == nullptr) return;
  showOnPreview(CPostProcessing::CreateResultPixmap(true, false));
  refreshHistogram(nullptr, true, histogramLabelWidth(), histogramLabelHeight(), true);
}

// ---------------------------------------------------------------------------
// Post-processing

void HDRMainWindow::updateCurrentPostProcessing() {
  const UpdateBracket bracket(this);
  CPostProcessing *stack = m_pCurrentPostProcessing;
  int width = 0, height = 0;
  const unsigned short *source = getSeriesImage(width, height);
  if (stack == nullptr || source == nullptr || m_pImagePreview == nullptr) return;
  updateDockWidgets(4);
  HDRPresetGroupBox *box = m_pPresetsDockWidget != nullptr ? m_pPresetsDockWidget->selectedPresetBox() : nullptr;
  const auto enableBoxButtons = [box] {
    if (box == nullptr) return;
    box->setToDefaultEnabled(true);
  };
  if (!realtimeMode()) {
    m_pImagePreview->setRefreshEnabled(true);
    if (!stack->m_bFinishingModified) enableBoxButtons();
  } else {
    const bool rerun = stack->m_bModified || stack->m_bForceUpdate;
    if (MP_UI_GetRealtimePreviewRun() == 0 && box != nullptr) {
      if (rerun) boxPreview(stack, box, source, width, height);
      if (stack->m_bModified && !stack->m_bFinishingModified) enableBoxButtons();
    }
    if (rerun) {
      bool completed = false;
      {
        const ProgressScope progress(postProcessingSteps(), getProgressDelay());
        openPostProcessingSteps();
        completed = mainRun(stack);
      }
      showStackResult();
      // The rerun asked for is done: the previews restarted next do not
      // compute the same picture again.
      if (completed) stack->m_bForceUpdate = false;
    }
    refreshCompareDock();
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
    if (m_pGeometryPainter != nullptr) m_pGeometryPainter->UpdateIfVisible();
  }
  stack->m_bFinishingModified = false;
}

void HDRMainWindow::forcedPostProcessingRerun() {
  CPostProcessing *const stack = m_pCurrentPostProcessing;
  if (stack != nullptr) stack->m_bForceUpdate = true;
  struct Unmark {
    HDRMainWindow *window;
    CPostProcessing *stack;
    // Only a stack that is still current is still held by its box.
    ~Unmark() {
      if (stack != nullptr && window->m_pCurrentPostProcessing == stack) stack->m_bForceUpdate = false;
    }
  } unmark{this, stack};
  updateCurrentPostProcessing();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *box, bool preview) {
  const UpdateBracket bracket(this);
  if (stack != nullptr && m_pCurrentSeries != nullptr) {
    int width = 0, height = 0;
    const unsigned short *source = getSeriesImage(width, height);
    if (preview) {
      source = m_pCurrentSeries->ImagePrev;
      width = m_pCurrentSeries->WidthPrev;
      height = m_pCurrentSeries->HeightPrev;
    }
    if (preview || stack->m_bForceUpdate) boxPreview(stack, box, source, width, height);
    if (!preview || stack->m_bForceUpdate) {
      if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->setPostProcessing(stack);
      if (stack != m_pCurrentPostProcessing || stack->m_bForceUpdate) {
        // The stack becomes the current one: the picture shown is its full
        // run over the merge result at the size the preview mode gives, with
        // the selective painter, the stencil copies and the colour module,
        // also when a box preview asked for the rerun. (A box preview's run
        // over the small series image leaves those stages out and would take
        // them off the screen after every module window.)
        int mainWidth = 0, mainHeight = 0;
        if (getSeriesImage(mainWidth, mainHeight) != nullptr) {
          mainRun(stack);
          showStackResult();
        }
      }
      if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->resetCalculatedStates();
      if (box != nullptr) box->m_bCalculated = true;
      m_pCurrentPostProcessing = stack;
    }
    refreshCompareDock();
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
    // A histogram shown big gives way to the result.
    if (!preview && m_pImagePreview != nullptr && m_pImagePreview->histogramFit())
      showOnPreview(CPostProcessing::CreateResultPixmap(true, false));
    stack->m_bForceUpdate = false;
  }
  if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::presetStackRemoved(CPostProcessing *stack) {
  if (stack == nullptr) return;
  if (m_pCurrentPostProcessing == stack) m_pCurrentPostProcessing = nullptr;
  if (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->currentPostProcessing() == stack)
    m_pPostProcessingDockWidget->setPostProcessing(nullptr);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, HDRPresetGroupBox *box) {
  const UpdateBracket bracket(this);
  updateDockWidgets(3);
  if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
  if (stack == nullptr) return;
  const ProgressScope progress(postProcessingSteps(), getProgressDelay());
  openPostProcessingSteps();
  // Picking a preset computes it also without real-time mode.
  if (!realtimeMode()) stack->m_bForceUpdate = true;
  updatePostProcessing(stack, box, false);
}

void HDRMainWindow::postProcessing() {
  if (sender() == postProcessingAct && postProcessingAct != nullptr && !postProcessingAct->isChecked()) {
    // The checked action was clicked: the stage stays.
    updateDockWidgets(3);
    postProcessingAct->setChecked(true);
    return;
  }
  if (editWeightMapsAct != nullptr && editWeightMapsAct->isChecked()) editWeightMapsAct->trigger();
  MP_UI_SetExposureEditMode(0);
  const bool heatmap = MP_UI_GetShowHeatmap() != 0;
  if (m_pImagePreview != nullptr) {
    m_pImagePreview->showShowLimitsButton();
    m_pImagePreview->hideLuminanceMapButton();
  }
  if (!realtimeMode() && mergeStageShown()) refreshClicked();
  if (heatmap && m_pCurrentSeries != nullptr) {
    bool merged = false;
    {
      const ProgressScope progress(1, getProgressDelay());
      m_pCurrentSeries->HasMergeStateChanged(true);
      merged = m_pCurrentSeries->CreateHDR(true);
    }
    if (merged) updateExposureDisplay(false, true, false);
  }
  const ProgressScope progress(postProcessingSteps(), getProgressDelay());
  openPostProcessingSteps();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
  if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
  if (m_pExifDock != nullptr && m_pCurrentSeries != nullptr)
    m_pExifDock->showImageInfo(m_pCurrentSeries->MasterExposure);
  updateDockWidgets(3);
  refreshCompareDock();
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
}

void HDRMainWindow::editExposureLatitude() {
  MP_UI_SetExposureEditMode(1);
  if (m_pImagePreview != nullptr) {
    m_pImagePreview->hideShowLimitsButton();
    m_pImagePreview->showLuminanceMapButton();
  }
  updateExposureDisplay(false, true, false);
  if (!mergeStageShown()) showResultImage();
  m_pCurrentPostProcessing = nullptr;
  updateDockWidgets(1);
  refreshCompareDock();
}

// ---------------------------------------------------------------------------
// Preview mode and refresh

void HDRMainWindow::previewModeToggled(bool on) {
  const UpdateBracket bracket(this);
  CGlobalOptions::instance()->previewMode = on;
  if (m_pCurrentSeries == nullptr || m_pCurrentSeries->Exposures.isEmpty()) return;
  const bool postStage = m_pCurrentPostProcessing != nullptr && !mergeStageShown();
  {
    const ProgressScope progress(postStage ? 1 + postProcessingSteps() : 1, getProgressDelay());
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(false);
    if (postStage) {
      openPostProcessingSteps();
      if (mainRun(m_pCurrentPostProcessing)) m_pCurrentPostProcessing->m_bForceUpdate = false;
      refreshCompareDock();
      if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->updateRadar(-1.0f, -1.0f);
    }
  }
  if (postStage) showStackResult();
  else updateExposureDisplay(true, true, true);
  if (m_pImagePreview != nullptr) {
    m_pImagePreview->setRefreshEnabled(false);
    m_pImagePreview->actualSizeClicked();
  }
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->updateDynamicRangeLabel();
}

void HDRMainWindow::rerunCurrentStackNow() {
  if (m_pCurrentPostProcessing == nullptr) return;
  std::atomic<bool> &mode = CGlobalOptions::instance()->realtimeMode;
  const bool kept = mode.load();
  mode = true;
  struct Restore {
    std::atomic<bool> &mode;
    bool kept;
    ~Restore() { mode = kept; }
  } restore{mode, kept};
  forcedPostProcessingRerun();
}

void HDRMainWindow::refreshClicked() {
  if (mergeStageShown()) {
    if (m_pCurrentSeries != nullptr && !m_pCurrentSeries->Exposures.isEmpty() && m_pImagePreview != nullptr &&
        m_pImagePreview->isRefreshEnabled()) {
      runMerge(false);
      updateExposureDisplay(true, true, true);
    }
  } else {
    rerunCurrentStackNow();
  }
  if (m_pImagePreview != nullptr) {
    m_pImagePreview->setCancelledState(false);
    m_pImagePreview->setRefreshEnabled(false);
  }
}

// ---------------------------------------------------------------------------
// Merges

void HDRMainWindow::operatorUpdated() {
  if (m_pCurrentSeries != nullptr) {
    const ShownOperator shown(m_pCurrentSeries);
    m_pCurrentSeries->StoreMergeState();
    prepareExposureSeries();
    if (m_pCurrentSeries->HasMergeStateChanged(false)) {
      if (realtimeMode()) {
        // A shown weight map stays; a shown colour image gives way to the result.
        const bool keep = m_pDisplayedExposure != nullptr && !m_bDisplayedAsColour;
        if (runMerge(false)) updateExposureDisplay(keep, true, true);
        else shown.restoreIfCancelled(this);
      } else if (m_pImagePreview != nullptr) {
        m_pImagePreview->setRefreshEnabled(true);
      }
    }
  }
  updateDockWidgets(2);
}

void HDRMainWindow::operatorUpdatedForced() {
  if (m_pCurrentSeries != nullptr) {
    const ShownOperator shown(m_pCurrentSeries);
    m_pCurrentSeries->StoreMergeState();
    prepareExposureSeries();
    if (realtimeMode()) {
      const bool keep = m_pDisplayedExposure != nullptr && !m_bDisplayedAsColour;
      if (runMerge(true)) updateExposureDisplay(keep, true, true);
      else shown.restoreIfCancelled(this);
    } else if (m_pImagePreview != nullptr) {
      m_pImagePreview->setRefreshEnabled(true);
    }
  }
  updateDockWidgets(2);
}

void HDRMainWindow::recalculateHDR(bool refresh, bool) {
  if (m_pCurrentSeries == nullptr) return;
  runMerge(true);
  if (refresh) {
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
}

bool HDRMainWindow::prepareExposureSeries() {
  bool result = true;
  if (m_pCurrentSeries == nullptr) {
    if (MP_UI_GetRawDevelopOnLoad() == 1 && m_pRAWDevelopmentWindow != nullptr &&
        m_pRAWDevelopmentWindow->m_pShowAgainCheckBox != nullptr &&
        m_pRAWDevelopmentWindow->m_pShowAgainCheckBox->isChecked()) {
      rawDevelopment();
      result = m_pRAWDevelopmentWindow->m_bConfirmed;
    }
    if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    m_pCurrentSeries = new CExposureSeries();
  }
  if (m_pHDROperatorDock != nullptr) {
    m_pCurrentSeries->MergeKernel = m_pHDROperatorDock->getCurrentKernelName();
    m_pHDROperatorDock->getParameters(&m_pCurrentSeries->MergeParameters[0][0]);
  }
  return result;
}

void HDRMainWindow::rawDevelopment() {
  if (m_pRAWDevelopmentWindow == nullptr) return;
  m_pRAWDevelopmentWindow->exec();
  if (MP_UI_GetLogOutput())
    std::cout << "rawDevelopment: " << (m_pRAWDevelopmentWindow->m_bConfirmed ? "true" : "false") << std::endl;
}

void HDRMainWindow::rawDevelopmentActionClicked() {
  recordEventCode(QStringLiteral("0209_ImagePreparation"));
  rawDevelopment();
}

void HDRMainWindow::fitPreviewAfterFirstResult() {
  if (MP_UI_GetBatchMode() != 0 || !m_bPendingFit || m_pImagePreview == nullptr) return;
  m_pImagePreview->fitToScreen();
  m_bPendingFit = false;
}
