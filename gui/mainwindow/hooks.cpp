// Commands and services of the main window that other parts of the program
// fill in: project files, undo, window state, shortcuts, the start page and
// news, module launchers, input and output, add-ons. Until their owners land
// them they are the least forms below: commands do nothing, and the window
// state lays out the empty window so that it can be shown.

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

// ---- window state (least form: the default layout of an empty window) ----
void HDRMainWindow::restoreDefaultWindowState() {
  addToolBar(Qt::TopToolBarArea, toolBar);
  addToolBar(Qt::TopToolBarArea, toolBarImage);
  for (QDockWidget *dock : std::initializer_list<QDockWidget *>{m_pExposureSeriesDock, m_pHDROperatorDock,
                                                                m_pPresetsDockWidget, m_pPostProcessingDockWidget})
    if (dock != nullptr) addDockWidget(Qt::RightDockWidgetArea, dock);
  for (QDockWidget *dock : std::initializer_list<QDockWidget *>{m_pExifDock, m_pHistogramDock})
    if (dock != nullptr) addDockWidget(Qt::LeftDockWidgetArea, dock);
  if (m_pInfoDockWidget != nullptr) {
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    m_pInfoDockWidget->setFloating(false);
  }
  if (m_pInfoDockWidgetStart != nullptr) {
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setFloating(false);
  }
  if (showInfoAct != nullptr) {
    showInfoAct->setChecked(false);
    if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    if (m_pInfoDockWidgetStart != nullptr) m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
  }
}
void HDRMainWindow::storeWindowState(bool) {}
void HDRMainWindow::hideAllSubWindows() {
  if (toolBarPaint != nullptr) toolBarPaint->hide();
  for (QDockWidget *dock : std::initializer_list<QDockWidget *>{
           m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget, m_pExifDock,
           m_pHistogramDock, m_pCompareDock, m_pTimelineDock})
    if (dock != nullptr) dock->hide();
  if (toolBarImage != nullptr) toolBarImage->hide();
}

// ---- start page, news, link file, family programs, add-ons ----
void HDRMainWindow::buildStartPageText() {}
void HDRMainWindow::LoadAllLinkIniInformation() {}
void HDRMainWindow::LoadAllProductSeriesIniInformation() {}
void HDRMainWindow::removeUnusedAddonFiles() {}
void HDRMainWindow::loadAddons() {}
void HDRMainWindow::createAddonMenuActions() {}
void HDRMainWindow::createPaintActions() {}
void HDRMainWindow::createPaintToolBar() {
  toolBarPaint = new QToolBar(tr("Zeichenutensilien"), this);
  toolBarPaint->setObjectName(QStringLiteral("toolBarPaint"));
}
void HDRMainWindow::createShortCuts() {}
void HDRMainWindow::restoreSelectedOrvaloProgram() {}
void HDRMainWindow::updateExposureDisplay(bool, bool, bool) {}
void HDRMainWindow::updateExternalProgramActions() {}

// ---- info dock and dialogs ----
void HDRMainWindow::showInfoClicked() {
  if (m_pInfoDockWidget == nullptr || showInfoAct == nullptr) return;
  m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}
void HDRMainWindow::showInfoClickedExternal(bool on) {
  if (showInfoAct != nullptr) showInfoAct->setChecked(on);
}
void HDRMainWindow::infoDialogDone(bool infoOn) {
  if (showInfoAct == nullptr) return;
  const bool blocked = showInfoAct->blockSignals(true);
  showInfoAct->setChecked(infoOn);
  showInfoAct->blockSignals(blocked);
  if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}
void HDRMainWindow::infoDockClosed() {
  if (showInfoAct != nullptr) showInfoAct->setChecked(false);
}

// ---- launchers and docks ----
void HDRMainWindow::exifDockClosed() {}
void HDRMainWindow::histogramDockClosed() {}
void HDRMainWindow::OnCompareWindowClosed() {}
void HDRMainWindow::OnTimelineWindowClosed() {}
void HDRMainWindow::OnTimelineWindowAct() {}
void HDRMainWindow::OnCompareWindowAct() {}
void HDRMainWindow::sequencePlayer() {}
void HDRMainWindow::panoramaView() {}
void HDRMainWindow::benchmark() {}
void HDRMainWindow::about() {
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iAboutOpened"), 1);
  recordEventCode(QStringLiteral("0505_AboutWindow"));
  if (m_pAboutWindow != nullptr) m_pAboutWindow->exec();
}
void HDRMainWindow::shortcut() {}
void HDRMainWindow::rawformat() {}
void HDRMainWindow::showExifClicked() {}
void HDRMainWindow::showHistogramClicked() {}
void HDRMainWindow::showFullscreenClicked() {}
void HDRMainWindow::frameColorClicked(bool) {}
void HDRMainWindow::presetCombineClicked() {}
void HDRMainWindow::dockVisibilityChanged(bool) {}

// ---- project, undo, history, start page commands ----
void HDRMainWindow::homepage() {}
void HDRMainWindow::videomanual() {}
void HDRMainWindow::newsletter() {}
void HDRMainWindow::statistic() {}
void HDRMainWindow::updateCheckOnMenu() {}
void HDRMainWindow::talvernLogo() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}
void HDRMainWindow::resetWindowState() {}
void HDRMainWindow::properties() {}
void HDRMainWindow::resetInterfaceSettings() {}
void HDRMainWindow::resetGfxCalcSettings() {}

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
