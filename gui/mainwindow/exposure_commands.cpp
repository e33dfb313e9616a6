// The main window's commands on single exposures (on/off, global weight,
// exposure value), the view's display switches (clipping, heat map, lens
// geometry), the five single alignment steps and the series-wide ordering
// commands of the exposure panel.

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>

#include <memory>

#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/series_loading.h"
#include "modules/crop/crop_window.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/progress.h"

bool HDRMainWindow::previewModeOn() const { return CGlobalOptions::instance()->previewMode.load(); }

bool HDRMainWindow::togglePreviewModeButton() {
  // Through the view's preview-mode button (it lives in the view's tool
  // bar), whose handler computes the merge and the shown stack again at the
  // new size: what the caller hands on next is then of that size. The switch
  // decides the direction; a button that shows it already is left as it is
  // and the recompute runs directly. Without a view only the switch changes.
  const bool on = !previewModeOn();
  QAbstractButton *button = m_pImagePreview != nullptr ? m_pImagePreview->m_pPreviewModeButton : nullptr;
  if (button == nullptr) {
    CGlobalOptions::instance()->previewMode = on;
    return false;
  }
  // Not the user's click: the view stays where the user left it.
  m_pImagePreview->keepViewAcross([this, button, on] {
    if (button->isChecked() != on)
      button->setChecked(on);
    else
      previewModeToggled(on);
  });
  return true;
}

void HDRMainWindow::exposureMergeStep(bool keepDisplayed, bool refreshImage, bool pixmapsOnly) {
  if (!CGlobalOptions::instance()->realtimeMode.load()) {
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(true);
    return;
  }
  bool computed = false;
  {
    HDRProgressThread progress(1, getProgressDelay());
    computed = m_pCurrentSeries->CreateHDR(false);
  }
  if (computed) updateExposureDisplay(keepDisplayed, refreshImage, pixmapsOnly);
}

void HDRMainWindow::activateExposure(CExposure *exposure, bool on) {
  if (exposure != nullptr && m_pCurrentSeries != nullptr) {
    m_pCurrentSeries->StoreMergeState();
    exposure->Active = on;
    exposureMergeStep(false, true, false);
  }
  updateDockWidgets(1);
}

void HDRMainWindow::globalWeightChanged(CExposure *exposure, float weight) {
  if (exposure != nullptr && m_pCurrentSeries != nullptr) {
    // A weight that came from a weight preset carries the marker; a weight
    // set by hand switches the panel to its custom entry.
    if (exposure->GlobalWeight != -1.0f && m_pExposureSeriesDock != nullptr)
      m_pExposureSeriesDock->ResetPresetToIndex(0);
    m_pCurrentSeries->StoreMergeState();
    exposure->GlobalWeight = weight;
    if (m_pCurrentSeries->HasMergeStateChanged(false)) exposureMergeStep(true, true, true);
  }
  updateDockWidgets(1);
}

void HDRMainWindow::synExposureValueChanged(CExposure *exposure, float value) {
  CExposureSeries *series = m_pCurrentSeries;
  if (exposure != nullptr && series != nullptr && value != exposure->ExposureValue) {
    series->StoreMergeState();
    bool computed = false;
    {
      HDRProgressThread progress(1, getProgressDelay());
      if (exposure->Synthetic) {
        if (series->MasterExposure != nullptr) exposure->ReExpose(series->MasterExposure, value);
      } else {
        exposure->ReExposeInPlace(value);
        if (exposure->Master) series->UpdateSyntheticExposures();
      }
      if (CGlobalOptions::instance()->realtimeMode.load()) computed = series->CreateHDR(false);
    }
    if (computed || !CGlobalOptions::instance()->realtimeMode.load()) updateExposureDisplay(true, true, true);
    if (m_pDisplayedExposure != nullptr) updateHistogram();
    if (!CGlobalOptions::instance()->realtimeMode.load() && m_pImagePreview != nullptr)
      m_pImagePreview->setRefreshEnabled(true);
  }
  updateDockWidgets(1);
}

bool HDRMainWindow::exposurePanelShown() const {
  return m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisibleTo(this);
}

void HDRMainWindow::rerunStageAfterCommand(bool refreshDisplay) {
  const bool merge = exposurePanelShown();
  if (refreshDisplay) updateExposureDisplay(true, merge, true);
  if (merge) return;
  // A command that changed the merge (a replaced image, an alignment) makes
  // the tone-mapped picture anew in this view: the stack itself has not
  // changed, so without the push nothing would run and the old picture
  // would stay until the merge view is opened.
  if (refreshDisplay)
    rerunCurrentStackNow();
  else
    forcedPostProcessingRerun();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->restartPreviews(true);
  if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
}

void HDRMainWindow::showLimitsClicked() {
  if (m_pCurrentSeries == nullptr) return;
  updateExposureDisplay(true, exposurePanelShown(), false);
  rerunStageAfterCommand(false);
}

void HDRMainWindow::showHeatmapClicked() {
  if (m_pCurrentSeries == nullptr) return;
  HDRProgressThread progress(1, getProgressDelay() / 2);
  // Recomputed even when nothing else changed: the luminance map is built
  // by the merge while the heat-map switch is on.
  m_pCurrentSeries->HasMergeStateChanged(true);
  m_pCurrentSeries->CreateHDR(false);
  updateExposureDisplay(true, exposurePanelShown() || (showFullscreenAct != nullptr && showFullscreenAct->isChecked()),
                        true);
}

void HDRMainWindow::geometryClicked() {
  if (m_pCurrentSeries == nullptr) return;
  if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->HasMergeStateChanged(true);
    m_pCurrentSeries->CreateHDR(true);
  }
  rerunStageAfterCommand(true);
}

void HDRMainWindow::runSingleAlignment(int stage) {
  static const char *const kEventCodes[5] = {"0440_SingleAlignScroll", "0441_SingleAlignRotate",
                                             "0442_SingleAlignZoom", "0443_SingleAlignDetail",
                                             "0444_SingleAlignMikro"};
  static const char *const kCounters[5] = {"m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked",
                                           "m_iAlignDetailClicked", "m_iAlignMikroDetailClicked"};
  if (stage < 0 || stage > 4) return;
  if (isFilterPluginMode()) {
    checkPluginMode(0);
    return;
  }
  if (m_pCurrentSeries == nullptr) return;
  recordEventCode(QString::fromLatin1(kEventCodes[stage]));
  if (postProcessingAct != nullptr && postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr)
    m_pPresetsDockWidget->stopPreviews();
  if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QString::fromLatin1(kCounters[stage]), 1);
  {
    HDRProgressThread progress(2, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    float radius = 0.5f, quality = 0.5f;
    int zoomRange = 0;
    if (m_pRAWDevelopmentWindow != nullptr) {
      if (m_pRAWDevelopmentWindow->m_pAlignmentSearchRadiusSlider != nullptr)
        radius = m_pRAWDevelopmentWindow->m_pAlignmentSearchRadiusSlider->valueRel();
      if (m_pRAWDevelopmentWindow->m_pAlignmentAccuracySlider != nullptr)
        quality = m_pRAWDevelopmentWindow->m_pAlignmentAccuracySlider->valueRel();
      if (m_pRAWDevelopmentWindow->m_pAlignmentReduceArtifactsComboBox != nullptr)
        zoomRange = m_pRAWDevelopmentWindow->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    }
    // A cancelled alignment left the series as it was: nothing to merge anew.
    if (m_pCurrentSeries->Align(1, stage == 0, stage == 1, stage == 2, stage == 3, stage == 4,
                                MapAlignmentFraction(radius), MapAlignmentFraction(quality), false, zoomRange, false,
                                nullptr)) {
      m_pCurrentSeries->HasMergeStateChanged(true);
      m_pCurrentSeries->CreateHDR(true);
    }
  }
  rerunStageAfterCommand(true);
}

void HDRMainWindow::alignScrollClicked() { runSingleAlignment(0); }
void HDRMainWindow::alignRotateClicked() { runSingleAlignment(1); }
void HDRMainWindow::alignZoomClicked() { runSingleAlignment(2); }
void HDRMainWindow::alignDetailClicked() { runSingleAlignment(3); }
void HDRMainWindow::alignMikroClicked() { runSingleAlignment(4); }

// ---- series-wide commands of the exposure panel ----

void HDRMainWindow::afterSeriesCommand() {
  geometryClicked();
  updateExposureDisplay(false, true, false);
  updateDockWidgets(1);
}

void HDRMainWindow::invertExposureOrder() {
  if (m_pCurrentSeries == nullptr) return;
  const int n = static_cast<int>(m_pCurrentSeries->Exposures.size());
  for (int i = 0; i < n / 2; ++i)
    if (i != n - 1 - i) m_pCurrentSeries->SwapExposures(i, n - 1 - i);
  afterSeriesCommand();
}

void HDRMainWindow::skipImages(int n) {
  if (m_pCurrentSeries == nullptr) return;
  const int step = n < 1 ? 1 : n;
  for (int i = 0; i < m_pCurrentSeries->Exposures.size(); ++i)
    m_pCurrentSeries->Exposures.at(i)->Active = i % step == 0;
  afterSeriesCommand();
}

void HDRMainWindow::resetExposureAnalysis() {
  if (m_pCurrentSeries == nullptr) return;
  for (CExposure *e : m_pCurrentSeries->Exposures) e->Active = true;
  afterSeriesCommand();
}
