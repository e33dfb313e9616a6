// "Copy result to source": the image shown becomes the new starting point.
// It is written into every real exposure of the series (full size, preview
// resampled), the synthetic exposures are made again from the master and
// left out of the next merge, the finishing tools are reset and the series
// is merged again. An undo point keeps the state before.

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>

#include <cstring>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "engine/primitives/resample.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/main_window_hooks.h"
#include "modules/colormodule/color_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/stencil/stencil_painter.h"
#include "services/global_options.h"

namespace {

// Writes the image into every exposure that holds both buffers and is
// neither synthetic nor a dark or flat frame; an image of another size than
// the series is not copied. Then the synthetic exposures are made again
// from the master and switched off for the merge.
void copyIntoExposures(CExposureSeries &series, const unsigned short *image, int width, int height) {
  if (width != series.Width || height != series.Height || width <= 0 || height <= 0) return;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 6;
  const float w = static_cast<float>(series.Width), h = static_cast<float>(series.Height);
  const float wp = static_cast<float>(series.WidthPrev), hp = static_cast<float>(series.HeightPrev);
  for (CExposure *exposure : series.Exposures) {
    if (exposure == nullptr || exposure->Image == nullptr || exposure->ImagePrev == nullptr) continue;
    if (exposure->Synthetic || exposure->Dark || exposure->Flat) continue;
    // An exposure of its own size (never made by a load) is left alone.
    if (exposure->Width != width || exposure->Height != height || exposure->WidthPrev != series.WidthPrev ||
        exposure->HeightPrev != series.HeightPrev)
      continue;
    std::memcpy(exposure->Image, image, bytes);
    MP_MT_ResampleRGB48(wp, hp, wp, w, h, 0.0f, 0.0f, w, h, exposure->Image, exposure->ImagePrev);
  }
  series.UpdateSyntheticExposures();
  for (CExposure *exposure : series.Exposures)
    if (exposure != nullptr && exposure->Image != nullptr && exposure->Synthetic) exposure->Active = false;
}

}  // namespace

void HDRPostProcessingDockPanel::copyResultToSource() { m_pDock->copyToOriginalClicked(); }

void HDRPostProcessingDockWidget::copyToOriginalClicked() {
  recordEventCode(QStringLiteral("0117_CopyResultToSource"));
  storeUndoPoint();

  const bool previewBefore = previewModeOn();
  saveViewState();
  stopPresetPreviews();
  // The copy is made from the full-size result.
  if (previewBefore) togglePreviewMode();
  const bool realtimeBefore = realtimeModeOn();
  if (realtimeBefore) toggleRealtimeMode();

  int width = 0, height = 0;
  const unsigned short *image = currentImage(width, height);
  CExposureSeries *series = currentSeries();
  if (image != nullptr && series != nullptr) copyIntoExposures(*series, image, width, height);

  resetFinishingTools();
  recalculateMerge();
  if (realtimeModeOn() != realtimeBefore) toggleRealtimeMode();
  if (previewModeOn() == previewBefore) {
    if (m_pCurrentPostProcessing != nullptr) {
      m_pCurrentPostProcessing->m_bModified = true;
      emit updateCurrentPostProcessing();
    }
  } else {
    togglePreviewMode();
  }
  restoreViewState();
  restartPresetPreviews();
}

void HDRPostProcessingDockWidget::resetFinishingTools() {
  resetMergeFinishing();
  // Every applied operator off, the stack rerun, the list headers refreshed.
  m_pPanel->m_pAllInactiveButton->click();
  bool optimizerOn = false;
  for (const SOptimizerStep &step : m_OptimizerSteps) optimizerOn = optimizerOn || step.button->isChecked();
  if (optimizerOn) optimizeAllInActiveButtonClicked();
  if (isVirtualDetailActive()) resetVirtualDetail();
  // The modules keep their stages; only what was painted or set in them goes.
  if (m_pSelectivePainterActiveButton->isChecked()) clearModuleWindow(eMODULE_SELECTIVE);
  if (m_pColorModuleActiveButton->isChecked()) clearModuleWindow(eMODULE_COLOR);
  if (m_pStencilActiveButton->isChecked()) clearModuleWindow(eMODULE_STENCIL);
  if (m_pGrainAnalogButton->isChecked()) m_pGrainAnalogButton->click();
  if (m_pGrainFraktalButton->isChecked()) m_pGrainFraktalButton->click();
  RecalcExpertInfoArea();
}

// ---- The main window as copy-to-source sees it ----

void HDRPostProcessingDockWidget::storeUndoPoint() {
  if (g_pMainWindow != nullptr) g_pMainWindow->setUndo();
}

bool HDRPostProcessingDockWidget::realtimeModeOn() const {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr &&
      g_pMainWindow->m_pImagePreview->m_pRealtimeModeButton != nullptr)
    return g_pMainWindow->m_pImagePreview->m_pRealtimeModeButton->isChecked();
  return false;
}

void HDRPostProcessingDockWidget::toggleRealtimeMode() {
  if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr &&
      g_pMainWindow->m_pImagePreview->m_pRealtimeModeButton != nullptr)
    g_pMainWindow->m_pImagePreview->m_pRealtimeModeButton->toggle();
}

CExposureSeries *HDRPostProcessingDockWidget::currentSeries() const {
  return g_pMainWindow != nullptr ? g_pMainWindow->m_pCurrentSeries : nullptr;
}

void HDRPostProcessingDockWidget::resetMergeFinishing() {
  HDROperatorDockWidget *merge = mergePanel();
  if (merge == nullptr) return;
  // The merge follows anyway: neither change starts one of its own.
  if (merge->m_pBWCheckBox != nullptr) {
    const QSignalBlocker block(merge->m_pBWCheckBox);
    merge->setWeightedBWPoint(false);
  }
  if (merge->m_pSigmoidSlider != nullptr) {
    const QSignalBlocker block(merge->m_pSigmoidSlider);
    merge->resetSigmoid();
  }
}

void HDRPostProcessingDockWidget::clearModuleWindow(EModuleWindow module) {
  if (g_pMainWindow == nullptr) return;
  switch (module) {
    case eMODULE_STENCIL:
      if (g_pMainWindow->m_pStencilPainter != nullptr) g_pMainWindow->m_pStencilPainter->Clear();
      break;
    case eMODULE_SELECTIVE:
      if (g_pMainWindow->m_pSelectivePainter != nullptr) g_pMainWindow->m_pSelectivePainter->Clear();
      break;
    case eMODULE_COLOR:
      if (g_pMainWindow->m_pColorModule != nullptr) g_pMainWindow->m_pColorModule->Clear();
      break;
  }
}
