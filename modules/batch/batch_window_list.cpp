// The batch window's series list: adding and wiring series rows, moving,
// cutting, pasting and removing images between them, deactivating and
// removing whole series, the list buttons, and the result previews that the
// previews thread asks for one series at a time.
//
// A removed series keeps its row, hidden, unchecked and without its series,
// at its index until the list is cleared; every loop over the list still
// checks for a missing row.
#include <QtCore/QMutexLocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

#include "engine/core/thread_start.h"
#include "kit/combo_box.h"
#include "kit/text_helpers.h"
#include "model/exposure.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_previews_thread.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"

namespace {

QString Tip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

void HideHoverPopup() {
  if (HDRBatchWindow::hoverPopup != nullptr) {
    HDRBatchWindow::hoverPopup->clear();
    HDRBatchWindow::hoverPopup->hide();
  }
  HDRBatchWindow::hoverLabel = nullptr;
}

void ForgetCut() {
  HDRBatchWindow::cutSource = nullptr;
  HDRBatchWindow::cutLabel = nullptr;
}

// A row that "remove series" (or a finished run) has taken out of the list.
bool IsRemoved(const HDRBatchExposureWidget *widget) { return widget == nullptr || widget->isHidden(); }

}  // namespace

int HDRBatchWindow::seriesIndexOf(const HDRBatchExposureWidget *widget) const {
  if (widget == nullptr) return -1;
  for (qsizetype i = 0; i < m_SeriesWidgets.size(); ++i)
    if (m_SeriesWidgets[i] == widget) return static_cast<int>(i);
  return -1;
}

void HDRBatchWindow::connectSeriesWidget(HDRBatchExposureWidget *widget) {
  if (widget == nullptr) return;
  connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject,
          Qt::UniqueConnection);
  connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries,
          Qt::UniqueConnection);
  connect(widget, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries,
          Qt::UniqueConnection);
  connect(widget, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure,
          Qt::UniqueConnection);
  connect(widget, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure,
          Qt::UniqueConnection);
  connect(widget, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure,
          Qt::UniqueConnection);
  widget->wired = true;
}

HDRBatchExposureWidget *HDRBatchWindow::addSeriesWidget(CExposure *exposure) {
  auto *widget = new HDRBatchExposureWidget(m_bBrowserMode, m_pSeriesContainer);
  widget->host = m_pHost;
  m_pSeriesLayout->addWidget(widget);
  m_SeriesWidgets.append(widget);
  // The window's width less the margins, but never wider than the series
  // area (the info panel beside it widens the window, not the area).
  int rowWidth = width() - 110;
  if (m_pSeriesScrollArea->width() > 0) rowWidth = std::min(rowWidth, m_pSeriesScrollArea->width() - 30);
  widget->setFixedWidth(rowWidth);
  widget->addExposure(exposure);
  if (widget->series != nullptr && widget->imageCount() > 0) {
    widget->setToolTip(Tip(tr("Auflösung: %1 x %2 Pixel<br/>").arg(widget->series->Width).arg(widget->series->Height) +
                           widget->toolTip()));
  }
  m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(m_SeriesWidgets.size()));
  if (m_SeriesWidgets.size() <= 10) m_pSeriesContainer->adjustSize();
  HideHoverPopup();
  return widget;
}

void HDRBatchWindow::clearSeriesList() {
  // No request of a running previews pass may reach the rows that go now.
  if (m_pPreviewsThread != nullptr && m_pPreviewsThread->isRunning()) stopPreviews();
  ++m_uPreviewGeneration;
  dropPendingPreviews();
  m_bCancelRequested = false;
  for (qsizetype i = m_SeriesWidgets.size() - 1; i >= 0; --i) {
    HDRBatchExposureWidget *widget = m_SeriesWidgets[i];
    if (widget == nullptr) continue;
    m_pSeriesLayout->removeWidget(widget);
    delete widget;
  }
  m_SeriesWidgets.clear();
  m_pSeriesGroupBox->setTitle(m_strSeriesTitle);
  ForgetCut();
  HideHoverPopup();
  for (QPushButton *button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton, m_pLoadSelectedButton})
    button->setEnabled(false);
}

void HDRBatchWindow::disableBatchExposure(quint32 index) {
  if (index >= static_cast<quint32>(m_SeriesWidgets.size())) return;
  HDRBatchExposureWidget *widget = m_SeriesWidgets[static_cast<qsizetype>(index)];
  if (widget == nullptr) return;
  if (cutSource == widget) ForgetCut();
  HideHoverPopup();
  if (widget->isCheckable()) widget->setChecked(false);
  widget->hide();
  widget->releaseSeries();
  m_pSeriesGroupBox->setTitle(m_strSeriesTitle + QStringLiteral(": %1").arg(m_SeriesWidgets.size()));
}

void HDRBatchWindow::contextMenuRemoveSeries() {
  const int index = seriesIndexOf(qobject_cast<HDRBatchExposureWidget *>(sender()));
  if (index >= 0) disableBatchExposure(static_cast<quint32>(index));
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel *label) {
  auto *widget = qobject_cast<HDRBatchExposureWidget *>(sender());
  if (seriesIndexOf(widget) < 0 || label == nullptr) return;
  if (cutLabel != nullptr) cutLabel->setEnabled(true);
  label->setEnabled(false);
  cutSource = widget;
  cutLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure() {
  auto *target = qobject_cast<HDRBatchExposureWidget *>(sender());
  const int t = seriesIndexOf(target);
  if (t < 0) return;
  HDRBatchExposureWidget *source = cutSource;
  const int s = seriesIndexOf(source);
  if (cutLabel != nullptr) cutLabel->setEnabled(true);
  CExposure *exposure = s >= 0 && cutLabel != nullptr ? source->takeExposure(cutLabel, false) : nullptr;
  ForgetCut();
  if (exposure == nullptr) return;
  if (!target->addExposure(exposure)) {
    // The target could not take it (full or released): the image goes back.
    if (!source->addExposure(exposure)) delete exposure;
  }
  target->refreshThumbnails(true);
  if (source->imageCount() > 0)
    source->refreshThumbnails(true);
  else
    disableBatchExposure(static_cast<quint32>(s));
  startPreviews(s, t, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel *label) {
  auto *widget = qobject_cast<HDRBatchExposureWidget *>(sender());
  const int s = seriesIndexOf(widget);
  if (s < 0) return;
  if (widget == cutSource && label == cutLabel) ForgetCut();
  widget->takeExposure(label, true);
  if (widget->imageCount() == 0) {
    disableBatchExposure(static_cast<quint32>(s));
    return;
  }
  widget->refreshThumbnails(true);
  startPreviews(s, -1, true);
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel *label) {
  auto *widget = qobject_cast<HDRBatchExposureWidget *>(sender());
  const int s = seriesIndexOf(widget);
  if (s < 0 || label == nullptr) return;
  label->setEnabled(true);
  if (label == cutLabel) ForgetCut();
  CExposure *exposure = widget->takeExposure(label, false);
  if (exposure == nullptr) return;
  if (widget->imageCount() > 0)
    widget->refreshThumbnails(true);
  else
    disableBatchExposure(static_cast<quint32>(s));
  HDRBatchExposureWidget *created = addSeriesWidget(exposure);
  connectSeriesWidget(created);
  m_pSeriesScrollArea->verticalScrollBar()->setValue(m_pSeriesScrollArea->verticalScrollBar()->minimum());
  // The new series and the one it came from both changed.
  startPreviews(static_cast<int>(m_SeriesWidgets.size()) - 1, s, true);
}

void HDRBatchWindow::allActiveClicked() {
  for (HDRBatchExposureWidget *widget : m_SeriesWidgets)
    if (!IsRemoved(widget) && widget->isCheckable()) widget->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked() {
  for (HDRBatchExposureWidget *widget : m_SeriesWidgets)
    if (!IsRemoved(widget) && widget->isCheckable()) widget->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked() {
  for (qsizetype i = 0; i < m_SeriesWidgets.size(); ++i) {
    const HDRBatchExposureWidget *widget = m_SeriesWidgets[i];
    if (widget != nullptr && widget->series != nullptr && widget->imageCount() == 1)
      disableBatchExposure(static_cast<quint32>(i));
  }
}

// ---------------------------------------------------------------------------
// Previews

QString HDRBatchWindow::skippedFilesCount() const {
  return m_SkippedFiles.isEmpty() ? QString()
                                  : QStringLiteral(" - ") + tr("Übersprungene Dateien: %1").arg(m_SkippedFiles.size());
}

QString HDRBatchWindow::skippedFilesToolTip() const {
  // One line per skipped file; a line break inside a name stays in its line.
  QStringList skipped;
  for (const QString &line : m_SkippedFiles) skipped << GUI::ShownName(line);
  return GUI::PlainToolTip(skipped.join(QLatin1Char('\n')));
}

void HDRBatchWindow::startPreviews(int seriesA, int seriesB, bool recomputeHdr) {
  if (m_bLoading || m_pProcessThread != nullptr) return;
  m_bPreviewRecalcHDR = recomputeHdr;
  if (m_SeriesWidgets.isEmpty()) {
    // Pictures that were found but could not be used are no empty folder:
    // the photographer is told that they were skipped, and why.
    if (!m_strListShort.isEmpty()) {
      m_pStatusLabel->setText(m_strListShort + skippedFilesCount());
      m_pStatusLabel->setToolTip(skippedFilesToolTip());
    } else if (m_SkippedFiles.isEmpty()) {
      m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
    } else {
      QString status = tr("Alle %1 Bilddateien wurden übersprungen.").arg(m_SkippedFiles.size()) +
                       QLatin1Char(' ') + GUI::ShownName(m_SkippedFiles.first());
      if (m_SkippedFiles.size() > 1) status += QLatin1Char(' ') + tr("(alle Gründe im Tooltip)");
      m_pStatusLabel->setText(status);
      m_pStatusLabel->setToolTip(skippedFilesToolTip());
    }
    m_pProgressBar->setValue(0);
    m_bPreviewsFinished = true;
    // No series, nothing to run: a start asked for during the scan must not
    // run on the next folder's list once its previews are done.
    dropStartRequest();
    return;
  }
  for (QPushButton *button : {m_pAllActiveButton, m_pAllInactiveButton, m_pOnePicSeriesButton, m_pLoadSelectedButton})
    button->setEnabled(true);
  stopPreviews();
  m_iPreviewSeriesA = seriesA;
  m_iPreviewSeriesB = seriesB;
  m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
  m_pPreviewsThread = new HDRBatchPreviewsThread(static_cast<int>(m_SeriesWidgets.size()));
  // Requests and the end of a pass that has been stopped meanwhile carry an
  // old generation and are dropped.
  const quint32 generation = m_uPreviewGeneration;
  connect(
      m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
      [this, generation](quint32 index) {
        if (generation == m_uPreviewGeneration) calculatePreview(index);
      },
      Qt::QueuedConnection);
  connect(
      m_pPreviewsThread, &QThread::finished, this,
      [this, generation]() {
        if (generation != m_uPreviewGeneration) return;
        // The pass ends after the preview being computed, not inside it.
        if (m_bComputingPreview)
          m_bPreviewPassEnded = true;
        else
          previewsThreadFinished();
      },
      Qt::QueuedConnection);
  // Not at the idle priority, as the loads: on a busy machine the pass
  // would wait for a free core before each request.
  if (!MP_StartQThread(*m_pPreviewsThread, QThread::LowPriority)) {
    // No thread for the previews: the series stay without them, a run can
    // still be started, and the status line says why.
    delete m_pPreviewsThread;
    m_pPreviewsThread = nullptr;
    previewsThreadFinished();
    if (m_strListShort.isEmpty()) m_pStatusLabel->setText(MP_ThreadStartFailureText());
  }
}

void HDRBatchWindow::dropPendingPreviews() {
  m_PendingPreviews.clear();
  m_bPreviewPassEnded = false;
}

void HDRBatchWindow::stopPreviews() {
  m_bPreviewsFinished = false;
  ++m_uPreviewGeneration;
  dropPendingPreviews();
  if (m_pPreviewsThread != nullptr) {
    m_pPreviewsThread->stopRequested = true;
    m_pPreviewsThread->wait();
    delete m_pPreviewsThread;
    m_pPreviewsThread = nullptr;
  }
  m_iPreviewSeriesA = -1;
  m_iPreviewSeriesB = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index) {
  // Asked for again while a preview is computed (its merge lets the queued
  // requests through): it waits its turn. Computed inside the other, the
  // other's bar value would come last and set the bar back, and its series
  // would be merged in the middle of another merge.
  if (m_bComputingPreview) {
    m_PendingPreviews.append(index);
    return;
  }
  m_bComputingPreview = true;
  computePreview(index);
  while (!m_PendingPreviews.isEmpty()) computePreview(m_PendingPreviews.takeFirst());
  m_bComputingPreview = false;
  if (std::exchange(m_bPreviewPassEnded, false)) previewsThreadFinished();
}

void HDRBatchWindow::computePreview(quint32 index) {
  const qsizetype count = m_SeriesWidgets.size();
  if (index >= static_cast<quint32>(count)) return;
  const int i = static_cast<int>(index);
  HDRBatchExposureWidget *widget = m_SeriesWidgets[i];
  const bool all = m_iPreviewSeriesA == -1 && m_iPreviewSeriesB == -1;
  if (widget != nullptr && (all || i == m_iPreviewSeriesA || i == m_iPreviewSeriesB))
    widget->updatePreview(m_bPreviewRecalcHDR);
  const double maximum = m_pProgressBar->maximum();
  m_pProgressBar->setValue(static_cast<int>(maximum * 0.8 + maximum * 0.2 * (i + 1) / static_cast<double>(count)));
}

void HDRBatchWindow::operatorSelected(int) {
  QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
  if (m_pHost != nullptr) {
    if (dockSettingsChosen())
      m_pHost->showMergeSettings(m_strDockSettingsKernel, m_DockSettingsParameters.data());
    else
      m_pHost->selectHdrPreset(m_pHDRPresetComboBox->currentText());
  }
  startPreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int) {
  QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
  chosenPresetIndex = m_pPPPresetComboBox->currentData().toInt();
  // The merged results stay; only the preset runs again.
  startPreviews(-1, -1, false);
}
