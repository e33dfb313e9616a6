// Empty bodies of the window operations whose files have not landed yet: the
// series list, previews, opening and hand-over (batch_window_list.cpp,
// batch_window_open.cpp) and the folder scan and run (batch_window_scan.cpp,
// batch_window_run.cpp). Each body leaves this file in the change that brings
// its real one; the file goes when it is empty.
#include <QtGui/QShowEvent>

#include "modules/batch/batch_window.h"

// ---- series list, previews, opening and hand-over ----
void HDRBatchWindow::connectSeriesWidget(HDRBatchExposureWidget *) {}
HDRBatchExposureWidget *HDRBatchWindow::addSeriesWidget(CExposure *) { return nullptr; }
void HDRBatchWindow::clearSeriesList() { m_SeriesWidgets.clear(); }
void HDRBatchWindow::startPreviews(int, int, bool) {}
void HDRBatchWindow::stopPreviews() {}
int HDRBatchWindow::seriesIndexOf(const HDRBatchExposureWidget *) const { return -1; }
void HDRBatchWindow::calculatePreview(quint32) {}
void HDRBatchWindow::allActiveClicked() {}
void HDRBatchWindow::allInactiveClicked() {}
void HDRBatchWindow::onepicSeriesClicked() {}
void HDRBatchWindow::operatorSelected(int) {}
void HDRBatchWindow::presetSelected(int) {}
void HDRBatchWindow::disableBatchExposure(quint32) {}
void HDRBatchWindow::contextMenuRemoveSeries() {}
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel *) {}
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel *) {}
void HDRBatchWindow::contextMenuPasteExposure() {}
void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel *) {}
void HDRBatchWindow::DoShowBatchWindowActions() {}
void HDRBatchWindow::defaultClicked() {}
void HDRBatchWindow::loadSelectedClicked() {}
void HDRBatchWindow::contextMenuOpenSeriesAsProject() {}
void HDRBatchWindow::done(int result) { HDRInfoDialog::done(result); }
void HDRBatchWindow::showEvent(QShowEvent *event) { HDRInfoDialog::showEvent(event); }

// ---- folder scan, run start and end ----
void HDRBatchWindow::scanSourceFolder() {}
void HDRBatchWindow::stopLoadThreads() {}
bool HDRBatchWindow::startLoadWave() { return false; }
void HDRBatchWindow::rescanSourceFolder() {}
void HDRBatchWindow::pathChanged(const QString &) {}
void HDRBatchWindow::filterTextChanged() {}
void HDRBatchWindow::recursiveClicked() {}
void HDRBatchWindow::extensionSelected(int) {}
void HDRBatchWindow::sizeSelected(int) {}
void HDRBatchWindow::matchModeSelected(int) {}
void HDRBatchWindow::loadThreadFinished() {}
void HDRBatchWindow::beginBatchRun() {}
void HDRBatchWindow::startClicked() {}
void HDRBatchWindow::previewsThreadFinished() {}
void HDRBatchWindow::batchProcessFinished() {}
void HDRBatchWindow::progressCancelRequested() {}
void HDRBatchWindow::stopProcessThread() {}
