// Commands and services of the main window that other parts of the program
// fill in: project files, undo, input and output, add-ons. Until their owners
// land them they are the least forms below: commands do nothing.

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

#include "app/services/hdr_statistic.h"
#include "app/ui/about_window.h"
#include "app/ui/raw_development_window.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "app/services/progress.h"
#include "gui/panels/dock_standins.h"
#include "gui/panels/exposure_panel.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"

// ---- sub-windows ----
void HDRMainWindow::hideAllSubWindows() {
  if (toolBarPaint != nullptr) toolBarPaint->hide();
  for (QDockWidget *dock : std::initializer_list<QDockWidget *>{
           m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget, m_pExifDock,
           m_pHistogramDock, m_pCompareDock, m_pTimelineDock})
    if (dock != nullptr) dock->hide();
  if (toolBarImage != nullptr) toolBarImage->hide();
}

// ---- family programs, add-ons ----
void HDRMainWindow::LoadAllProductSeriesIniInformation() {}
void HDRMainWindow::removeUnusedAddonFiles() {}
void HDRMainWindow::loadAddons() {}
void HDRMainWindow::createAddonMenuActions() {}
void HDRMainWindow::createPaintActions() {}
void HDRMainWindow::createPaintToolBar() {
  toolBarPaint = new QToolBar(tr("Zeichenutensilien"), this);
  toolBarPaint->setObjectName(QStringLiteral("toolBarPaint"));
}
void HDRMainWindow::updateExposureDisplay(bool, bool, bool pixmapsOnly) {
  if (m_pExposureSeriesDock == nullptr) return;
  const bool hasExposures = m_pCurrentSeries != nullptr && !m_pCurrentSeries->Exposures.isEmpty();
  m_pExposureSeriesDock->setExposureSeries(hasExposures ? m_pCurrentSeries : nullptr, pixmapsOnly);
  if (!hasExposures) m_pExposureSeriesDock->resetLabelHighlights();
}
void HDRMainWindow::recalculateHDR(bool refresh, bool) {
  if (m_pCurrentSeries == nullptr) return;
  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->CreateHDR(true);
  }
  if (refresh) {
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
}
void HDRMainWindow::displayExposureColour(CExposure *) {}
void HDRMainWindow::displayExposureWeightmap(CExposure *) {}


// ---- input, output and pipeline control ----
void HDRMainWindow::printResultImage() {}
void HDRMainWindow::clipboardResultImage() {}
void HDRMainWindow::sendResultImageToOrvalo() {}
void HDRMainWindow::SelectedOrvaloComboBoxChanged(int) {}
void HDRMainWindow::sendResultImageToAction() {}
void HDRMainWindow::sendResultImageToNoAction(int) {}
void HDRMainWindow::exportExposureSeries() {}
void HDRMainWindow::editExposureLatitude() {}
void HDRMainWindow::editWeightMapsAction() {}
void HDRMainWindow::postProcessing() {}
void HDRMainWindow::rawDevelopmentActionClicked() {
  if (m_pRAWDevelopmentWindow != nullptr) m_pRAWDevelopmentWindow->exec();
}
void HDRMainWindow::weightColorSelected() { weightColorSelected(true); }
void HDRMainWindow::weightColorSelected(bool) {}
void HDRMainWindow::removeUnusedImages() { updateExposureDisplay(false, true, false); }
void HDRMainWindow::syntheticExposure(CExposure *exposure) {
  if (m_pCurrentSeries == nullptr) return;
  {
    HDRProgressThread progress(1, getProgressDelay());
    m_pCurrentSeries->SyntheticExposure(exposure, -1.0f, true, false);
    m_pCurrentSeries->CreateHDR(true);
  }
  updateExposureDisplay(false, true, false);
  updateDockWidgets(1);
}
void HDRMainWindow::deleteExposure(CExposure *exposure) {
  if (exposure != nullptr && m_pCurrentSeries != nullptr && m_pCurrentSeries->Exposures.contains(exposure)) {
    if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetWeightColors();
    weightColorSelected(false);
    {
      HDRProgressThread progress(1, getProgressDelay());
      m_pCurrentSeries->RemoveExposure(exposure, true, false);
    }
    updateExposureDisplay(false, true, false);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
  }
  updateDockWidgets(1);
}
void HDRMainWindow::updateHistogram() {}
void HDRMainWindow::showHistogram() {}
void HDRMainWindow::updateCurrentPostProcessing() {}
void HDRMainWindow::weightSliderUpdated() {}
void HDRMainWindow::brushOpacitySliderUpdated() {}
void HDRMainWindow::brushSliderUpdated() {}
void HDRMainWindow::loadVideo() {}
void HDRMainWindow::saveVideo() {}

// ---- add-ons ----
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
void HDRMainWindow::menuAddonClicked() {}
