// Bringing every display into line with the current series: the view shows
// the merge result, one exposure's colour image or weight map, or the
// three-colour weight display; the histogram dock, its tool-bar icon, the
// exposure panel, the compare dock and the result actions follow. Also the
// arrangement of the docks for a stage.

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <initializer_list>
#include <iostream>

#include "services/global_options.h"
#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/status_bar_option.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_pixmaps.h"
#include "model/exposure_series.h"
#include "modules/viewers/sequence_player.h"

namespace {

constexpr int kIconWidth = 32;
constexpr int kIconHeight = 28;

}  // namespace

// ---------------------------------------------------------------------------
// The view

QPixmap HDRMainWindow::seriesResultPixmap() {
  if (m_pCurrentSeries == nullptr) return QPixmap();
  if (toolBarPaint != nullptr && toolBarPaint->isVisibleTo(this) && m_pExposureSeriesDock != nullptr) {
    const float blend = m_pImagePreview != nullptr ? m_pImagePreview->getWeightSliderValue() : 0.5f;
    return m_pCurrentSeries->CreateWeightColorPixmap(-1, -1, blend, m_pExposureSeriesDock->getExposureByWeightColor(0),
                                                     m_pExposureSeriesDock->getExposureByWeightColor(1),
                                                     m_pExposureSeriesDock->getExposureByWeightColor(2));
  }
  return m_pCurrentSeries->CreatePixmap(-1, -1);
}

void HDRMainWindow::showOnPreview(const QPixmap &pixmap) {
  if (m_pImagePreview != nullptr && !pixmap.isNull()) m_pImagePreview->setImage(pixmap);
}

void HDRMainWindow::histogramIntoDock(IExposure *image) {
  refreshHistogram(image, false, histogramLabelWidth(), histogramLabelHeight(), true);
}

int HDRMainWindow::histogramLabelWidth() const {
  return m_pHistogramDock != nullptr && m_pHistogramDock->m_pHistogramLabel != nullptr
             ? m_pHistogramDock->m_pHistogramLabel->width()
             : 0;
}

int HDRMainWindow::histogramLabelHeight() const {
  return m_pHistogramDock != nullptr && m_pHistogramDock->m_pHistogramLabel != nullptr
             ? m_pHistogramDock->m_pHistogramLabel->height()
             : 0;
}

std::array<QAction *, 17> HDRMainWindow::resultActions() const {
  return {editExposureLatitudeAct, saveResultImageAct,  printResultImageAct,     clipboardResultImageAct,
          sendResultImageToAct,    exportExposureSeriesAct, editWeightMapsAct, postProcessingAct,
          showExifAct,             showHistogramMenuAct, showFullscreenAct,      sendResultImageToOrvaloAct,
          createExposureSeriesAct, loadReplaceImageAct,  showHistogramAct,        rawModuleAct,
          saveVideoAct};
}

void HDRMainWindow::updateExposureDisplay(bool keepDisplayed, bool refreshImage, bool pixmapsOnly) {
  const double stamp = MP_GetTimeStamp();
  CExposureSeries *series = m_pCurrentSeries;
  if (series != nullptr && !series->Exposures.isEmpty()) {
    if (keepDisplayed && m_pDisplayedExposure != nullptr) {
      if (refreshImage && m_bDisplayedAsColour) {
        showOnPreview(m_pDisplayedExposure->CreatePixmap(-1, -1));
      } else if (refreshImage) {
        showOnPreview(m_pDisplayedExposure->CreateWeightmapPixmap(-1, -1));
        histogramIntoDock(m_pDisplayedExposure);
      }
    } else {
      if (refreshImage) {
        showOnPreview(seriesResultPixmap());
        histogramIntoDock(series);
      }
      m_pDisplayedExposure = nullptr;
      if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetLabelHighlights();
    }
    if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->setExposureSeries(series, pixmapsOnly);
    for (QAction *action : resultActions())
      if (action != nullptr) action->setEnabled(true);
    if (sequencePlayerAct != nullptr)
      sequencePlayerAct->setEnabled(m_pSequencePlayer != nullptr && m_pSequencePlayer->IsAvailable());
  } else {
    if (m_pImagePreview != nullptr) m_pImagePreview->clearImage();
    m_pDisplayedExposure = nullptr;
    if (m_pExposureSeriesDock != nullptr) {
      m_pExposureSeriesDock->setExposureSeries(nullptr, pixmapsOnly);
      m_pExposureSeriesDock->resetLabelHighlights();
    }
    for (QAction *action : resultActions())
      if (action != nullptr) action->setEnabled(false);
    if (toolBarPaint != nullptr) toolBarPaint->hide();
    if (showHistogramAct != nullptr) showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
  }
  std::cout << "updateExposureDisplay(): " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

void HDRMainWindow::showResultImage() {
  if (m_pCurrentSeries != nullptr) {
    showOnPreview(seriesResultPixmap());
    if (m_pExifDock != nullptr) m_pExifDock->showImageInfo(m_pCurrentSeries->MasterExposure);
    histogramIntoDock(m_pCurrentSeries);
    m_pDisplayedExposure = nullptr;
  }
  if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetLabelHighlights();
  if (m_pPresetsDockWidget != nullptr && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::weightSliderUpdated() { showResultImage(); }

void HDRMainWindow::displayExposure(CExposure *exposure, bool colour) {
  if (exposure != nullptr) {
    if (m_bDisplayedAsColour == colour && exposure == m_pDisplayedExposure) {
      // A second click on the same thumbnail returns to the result.
      showResultImage();
    } else {
      showOnPreview(colour ? exposure->CreatePixmap(-1, -1) : exposure->CreateWeightmapPixmap(-1, -1));
      histogramIntoDock(exposure);
      m_pDisplayedExposure = exposure;
      m_bDisplayedAsColour = colour;
      if (m_pExifDock != nullptr) m_pExifDock->showImageInfo(exposure);
    }
  }
  updateDockWidgets(1);
}

void HDRMainWindow::displayExposureColour(CExposure *exposure) { displayExposure(exposure, true); }
void HDRMainWindow::displayExposureWeightmap(CExposure *exposure) { displayExposure(exposure, false); }

// ---------------------------------------------------------------------------
// Histograms and the compare dock

void HDRMainWindow::refreshHistogram(IExposure *image, bool fromStackResult, int width, int height, bool intoDock) {
  int s[5] = {1, 1, 1, 1, 0};
  if (m_pHistogramDock != nullptr) {
    const QCheckBox *boxes[5] = {m_pHistogramDock->m_pLuminanceCheckBox, m_pHistogramDock->m_pRedCheckBox,
                                 m_pHistogramDock->m_pGreenCheckBox, m_pHistogramDock->m_pBlueCheckBox,
                                 m_pHistogramDock->m_pCumulativeCheckBox};
    for (int i = 0; i < 5; ++i)
      if (boxes[i] != nullptr) s[i] = boxes[i]->isChecked() ? 1 : 0;
  }
  QPixmap main, icon;
  if (image != nullptr) {
    main = image->CreateHistogramPixmap(width, height, s[0], s[1], s[2], s[3], s[4]);
    icon = image->CreateHistogramPixmap(kIconWidth, kIconHeight, s[0], s[1], s[2], s[3], s[4]);
  } else if (fromStackResult) {
    const unsigned short *result = CPostProcessing::GetResultBuffer();
    const QSize size = CPostProcessing::GetResultSize();
    main = CreateHistogramPixmapFromRGB48(result, size.width(), size.height(), width, height, s[0], s[1], s[2], s[3],
                                          s[4]);
    icon = CreateHistogramPixmapFromRGB48(result, size.width(), size.height(), kIconWidth, kIconHeight, s[0], s[1],
                                          s[2], s[3], s[4]);
  }
  if (!main.isNull()) {
    if (intoDock && m_pHistogramDock != nullptr) m_pHistogramDock->setPixmap(main);
    else if (!intoDock) showOnPreview(main);
  }
  if (!icon.isNull() && showHistogramAct != nullptr) showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::updateHistogram() {
  if (m_pCurrentSeries == nullptr) return;
  if (mergeStageShown()) {
    histogramIntoDock(m_pDisplayedExposure != nullptr ? static_cast<IExposure *>(m_pDisplayedExposure)
                                                      : m_pCurrentSeries);
  } else if (m_pCurrentPostProcessing != nullptr) {
    refreshHistogram(nullptr, true, histogramLabelWidth(), histogramLabelHeight(), true);
  }
  if (m_pImagePreview != nullptr && m_pImagePreview->histogramFit()) showHistogram();
}

void HDRMainWindow::showHistogram() {
  if (m_pCurrentSeries == nullptr) return;
  if (mergeStageShown()) {
    refreshHistogram(m_pDisplayedExposure != nullptr ? static_cast<IExposure *>(m_pDisplayedExposure)
                                                     : m_pCurrentSeries,
                     false, -1, -1, false);
  } else if (m_pCurrentPostProcessing != nullptr) {
    int width = 0, height = 0;
    getSeriesImage(width, height);
    refreshHistogram(nullptr, true, width, height, false);
  } else {
    return;
  }
  if (m_pImagePreview != nullptr) m_pImagePreview->setFitToScreen(true);
}

void HDRMainWindow::refreshCompareDock() {
  const bool panelShown = (m_pHDROperatorDock != nullptr && m_pHDROperatorDock->isVisible()) ||
                          (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisible());
  if (panelShown && m_pCompareDock != nullptr && m_pCompareDock->Refresh())
    std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

// ---------------------------------------------------------------------------
// Docks of a stage

void HDRMainWindow::updateDockWidgets(int mode) {
  HDRDockWidget *docks[4] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                             m_pPostProcessingDockWidget};
  for (HDRDockWidget *dock : docks)
    if (dock == nullptr) return;
  bool blocked[4];
  for (int i = 0; i < 4; ++i) blocked[i] = docks[i]->blockSignals(true);
  const bool merge = mode == 1 || mode == 2;
  const bool post = mode == 3 || mode == 4;
  docks[0]->setVisible(merge);
  docks[1]->setVisible(merge);
  docks[2]->setVisible(post);
  docks[3]->setVisible(post);
  for (int i = 0; i < 4; ++i) {
    docks[i]->setHighlighted(mode == i + 1);
    if (mode == i + 1) docks[i]->raise();
  }
  if (editExposureLatitudeAct != nullptr) editExposureLatitudeAct->setChecked(mode == 1);
  if (postProcessingAct != nullptr) postProcessingAct->setChecked(post);
  for (int i = 0; i < 4; ++i) docks[i]->blockSignals(blocked[i]);
  m_pHDROperatorDock->updateDynamicRangeLabel();
  ApplyStatusBarOption(this);
}

void HDRMainWindow::hideAllSubWindows() {
  if (toolBarPaint != nullptr) toolBarPaint->hide();
  if (m_pExposureSeriesDock != nullptr) {
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
  }
  if (m_pHDROperatorDock != nullptr) {
    m_pHDROperatorDock->hide();
    if (m_pOptionsWindow != nullptr && m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox != nullptr &&
        m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->isChecked()) {
      const bool blocked = m_pHDROperatorDock->blockSignals(true);
      m_pHDROperatorDock->resetAllOperators();
      m_pHDROperatorDock->blockSignals(blocked);
    }
  }
  if (m_pPresetsDockWidget != nullptr) {
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
  }
  if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->hide();
  m_pCurrentPostProcessing = nullptr;
  for (QWidget *widget : std::initializer_list<QWidget *>{m_pExifDock, m_pHistogramDock, m_pImagePreview, toolBarImage,
                                                          m_pCompareDock, m_pTimelineDock})
    if (widget != nullptr) widget->hide();
}
