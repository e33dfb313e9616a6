// The batch window's run: the start request (folders checked, waiting for
// the loads and previews), the set-up that copies the series list and every
// setting into the run's job and starts the process thread, the stop button
// and the clean-up when the run has ended.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "engine/core/thread_start.h"
#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/line_edit.h"
#include "kit/text_helpers.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_process_thread.h"
#include "modules/batch/batch_run_report.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"
#include "services/progress.h"
#include "services/startup_services.h"

namespace {

constexpr int kBatchStep = 11;

bool isValidFolder(const QString &path) { return !path.isEmpty() && !QDir::isRelativePath(path) && QFileInfo(path).isDir(); }

}  // namespace

void HDRBatchWindow::startClicked() {
  int listed = 0;
  if (!m_strSourcePath.isEmpty())
    for (const HDRBatchExposureWidget *widget : m_SeriesWidgets)
      if (widget != nullptr) ++listed;
  // While the folder is still being scanned its series are yet to come:
  // the start waits for them instead of asking for another folder.
  if (m_strSourcePath.isEmpty() || (listed == 0 && !m_bLoading)) {
    selectSource();
    // The dialog cancelled, or a folder whose scan placed nothing: there is
    // nothing to wait for, the status line says why, the button stays ready.
    if (m_SeriesWidgets.isEmpty() && !m_bLoading) return;
  }
  if (m_strSourcePath.isEmpty()) return;
  if (!isValidFolder(m_pTargetPathLineEdit->text())) {
    selectTarget();
    if (!isValidFolder(m_pTargetPathLineEdit->text())) return;
  }
  // A folder the results cannot go into is refused now, not after the
  // first series has been computed.
  if (!Startup::FolderTakesFiles(m_pTargetPathLineEdit->text())) {
    refuseTargetFolder(m_pTargetPathLineEdit->text());
    return;
  }
  QMutexLocker lock(&m_Mutex);
  m_bStartRequested = true;
  if (m_bLoading || !m_bPreviewsFinished) {
    m_pStartButton->setEnabled(false);
    m_pStartButton->setText(tr("starte..."));
    return;
  }
  beginBatchRun();
}

void HDRBatchWindow::refuseTargetFolder(const QString &path) {
  HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                    tr("In den Zielordner kann nicht geschrieben werden. Bitte wählen Sie einen anderen Zielordner."),
                    QString(), tr("Ok"));
  box.setInformativeText(GUI::ShownName(QDir::toNativeSeparators(path)));
  box.setStyleSheet(GUI::OneButtonBoxSheet());
  box.exec();
}

void HDRBatchWindow::previewsThreadFinished() {
  m_pProgressBar->setValue(m_pProgressBar->maximum());
  m_iPreviewSeriesA = -1;
  m_iPreviewSeriesB = -1;
  // A list that holds only part of the folder keeps saying so.
  const QString status = !m_strListShort.isEmpty() ? m_strListShort
                         : m_bBrowserMode != 0     ? tr("Bildersuche abgeschlossen")
                                                   : tr("Belichtungsreihen anpassen oder Berechnung starten");
  // Files the scan could not use are counted here and named in the tool tip.
  m_pStatusLabel->setText(status + skippedFilesCount());
  m_pStatusLabel->setToolTip(skippedFilesToolTip());
  QMutexLocker lock(&m_Mutex);
  m_bPreviewsFinished = true;
  if (m_bStartRequested && m_pProcessThread == nullptr) beginBatchRun();
}

void HDRBatchWindow::beginBatchRun() {
  if (m_pProcessThread != nullptr) return;
  m_pProgressThread = new HDRProgressThread(1, 0);
  m_bCancelRequested = false;
  ProgressBeginStep(kBatchStep);
  ProgressText(kBatchStep, tr("Progress Stapelverarbeitung starten"));
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
  for (const QString &skipped : m_SkippedFiles) ProgressText(kBatchStep, skipped, 1);

  // The previews' memory goes before the run loads every series again.
  for (HDRBatchExposureWidget *widget : m_SeriesWidgets) {
    if (widget == nullptr) continue;
    widget->rebuildFileList();
    widget->releaseSeries();
  }
  if (ProgressWindowInterface *window = m_pProgressThread->window())
    if (QObject *stop = window->enableStopButton(true))
      connect(stop, SIGNAL(clicked()), this, SLOT(progressCancelRequested()));

  SBatchJob job;
  TakeBatchJobSettings(job, m_pHost, chosenPresetIndex);
  for (const HDRBatchExposureWidget *widget : m_SeriesWidgets) {
    SBatchJobEntry entry;
    if (widget != nullptr) {
      entry.active = widget->isChecked();
      entry.title = widget->title();
      entry.files = widget->fileList;
    }
    job.entries.append(entry);
  }
  job.targetFolder = m_pTargetPathLineEdit->text();
  job.extension = m_pFormatComboBox->currentData().toString();
  job.hdr32 = m_bHDR32Mode != 0;
  job.stop = &m_bCancelRequested;
  job.mergeStandIn = mergeStandInText();

  m_pProcessThread = new HDRBatchProcessThread(std::move(job));
  connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure);
  connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
  if (!MP_StartQThread(*m_pProcessThread)) {
    // No thread for the run: nothing is computed or written. The progress
    // window's log names the cause before the window closes; the series
    // and settings stay for another start.
    ProgressText(kBatchStep, MP_ThreadStartFailureText(), 2);
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    dropStartRequest();
    m_pStatusLabel->setText(MP_ThreadStartFailureText());
  }
}

void HDRBatchWindow::dropStartRequest() {
  QMutexLocker lock(&m_Mutex);
  m_bStartRequested = false;
  m_pStartButton->setText(tr("Starten"));
  m_pStartButton->setEnabled(true);
}

void HDRBatchWindow::progressCancelRequested() {
  if (!m_bCancelRequested.load())
    ProgressText(kBatchStep, QCoreApplication::translate("HDRBatchProcessThread", "Wird abgebrochen"), 1);
  m_bCancelRequested = true;
}

void HDRBatchWindow::batchProcessFinished() {
  // A finished() queued before the thread was stopped and deleted elsewhere
  // finds nothing to do. finished() is sent just before the thread counts
  // as finished: its end is waited for.
  if (m_pProcessThread == nullptr || sender() != m_pProcessThread) return;
  m_pProcessThread->wait();
  // The files the scan left out come first, then what the run did.
  SBatchRunReport report = m_pProcessThread->report();
  report.skippedFiles = m_SkippedFiles + report.skippedFiles;
  delete m_pProgressThread;
  m_pProgressThread = nullptr;
  delete m_pProcessThread;
  m_pProcessThread = nullptr;
  defaultClicked();
  // The progress window has closed with the run: what was written, what was
  // not and why stays on screen until the photographer closes it.
  if (m_pRunSummary != nullptr) m_pRunSummary->close();
  m_pRunSummary = ShowBatchRunSummary(this, report);
}


QString HDRBatchWindow::mergeStandInText() const {
  if (m_pHost == nullptr || m_pHDRPresetComboBox->currentIndex() < 0 || dockSettingsChosen()) return QString();
  // A preset whose operator cannot merge here was replaced in the operator
  // panel by its stand-in, which the panel now shows.
  const QString chosen = m_pHDRPresetComboBox->currentText();
  const QString used = m_pHost->currentHdrPreset();
  if (used.isEmpty() || used == chosen) return QString();
  return tr("HDR-Preset „%1“ braucht eine Modelldatei; „%2“ wurde stattdessen verwendet.").arg(chosen, used);
}

void HDRBatchWindow::stopProcessThread() {
  if (m_pProcessThread != nullptr) {
    m_bCancelRequested = true;
    {
      // The blocker gives the signals back when it goes: before the thread does.
      const QSignalBlocker blocker(m_pProcessThread);
      m_pProcessThread->wait();
    }
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
  }
  delete m_pProgressThread;
  m_pProgressThread = nullptr;
}
