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
#include "gui/panels/dock_standins.h"

void HDRMainWindow::InterpretStartArguments(const QString &) {}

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
void HDRMainWindow::restoreSelectedOrvaloProgram() {}
void HDRMainWindow::updateExposureDisplay(bool, bool, bool) {}


// ---- input, output and pipeline control ----
void HDRMainWindow::loadImageFromAction() {}
void HDRMainWindow::loadExposureLatitudeFromAction() {}
void HDRMainWindow::exposureSeriesBrowse() {}
void HDRMainWindow::saveResultImage() {}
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
void HDRMainWindow::receiveMessage(QString) {}
void HDRMainWindow::weightColorSelected() {}
void HDRMainWindow::updateHistogram() {}
void HDRMainWindow::showHistogram() {}
void HDRMainWindow::updateCurrentPostProcessing() {}
void HDRMainWindow::CreatePixmapThreadSafeSlot() {}
void HDRMainWindow::showLimitsClicked() {}
void HDRMainWindow::showHeatmapClicked() {}
void HDRMainWindow::geometryClicked() {}
void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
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
