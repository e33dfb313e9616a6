// Empty bodies of the window operations whose files have not landed yet: the
// series list, previews, opening and hand-over (batch_window_list.cpp,
// batch_window_open.cpp) and the folder scan and run (batch_window_scan.cpp,
// batch_window_run.cpp). Each body leaves this file in the change that brings
// its real one; the file goes when it is empty.
#include "modules/batch/batch_window.h"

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
