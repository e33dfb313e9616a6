// The batch window's folder scan: what starts one, the listing and filters,
// the load threads in waves and the grouping of each decoded image into a
// series; the rules themselves are in batch_scan.h.
#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <iostream>
#include <memory>
#include <utility>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/thread_start.h"
#include "engine/measure/luminance_stats.h"
#include "kit/combo_box.h"
#include "kit/line_edit.h"
#include "model/exposure.h"
#include "model/loading_options.h"
#include "model/rgb48_conversion.h"
#include "modules/batch/batch_load_thread.h"
#include "modules/batch/batch_scan.h"
#include "modules/batch/batch_series_widget.h"
#include "modules/batch/batch_window.h"

namespace {

// Automatic grouping adds to a series while it holds fewer images than this.
constexpr int kAutomaticSeriesLimit = 19;

bool isValidFolder(const QString &path) { return !path.isEmpty() && !QDir::isRelativePath(path) && QFileInfo(path).isDir(); }

}  // namespace

// ---- what starts a scan ----

// A folder chosen in the dialog or set by the window is scanned at once; a
// typed one when its editing ends (sourceEditingFinished), so that no prefix
// of the path ("/" first) starts a scan of its own. Whatever the field
// names, the list of another folder goes at once.
void HDRBatchWindow::pathChanged(const QString &) {
  const QString text = m_pSourcePathLineEdit->text();
  if (text == m_strSourcePath && isValidFolder(text)) return;
  stopListing();
  stopLoadThreads();
  stopPreviews();
  m_strSourcePath.clear();
  clearSeriesList();
  // A start asked for the list that went here is not one for the next.
  dropStartRequest();
  m_SkippedFiles.clear();
  m_pStatusLabel->setToolTip(QString());
  if (!isValidFolder(text)) {
    m_pStatusLabel->setText(folderPrompt());
    return;
  }
  // QLineEdit keeps "modified" from the photographer's edits until the
  // window sets the text itself.
  if (m_pSourcePathLineEdit->isModified()) {
    m_pStatusLabel->setText(tr("Mit der Eingabetaste wird der Ordner durchsucht."));
    return;
  }
  m_strSourcePath = text;
  scanSourceFolder();
}

void HDRBatchWindow::sourceEditingFinished() {
  const QString text = m_pSourcePathLineEdit->text();
  if (!isValidFolder(text) || text == m_strSourcePath) return;
  m_pSourcePathLineEdit->setModified(false);
  m_strSourcePath = text;
  scanSourceFolder();
}

void HDRBatchWindow::filterTextChanged() {
  const QString text = m_pTextFilterLineEdit->text();
  if (text == m_strTextFilter) return;
  m_strTextFilter = text;
  rescanSourceFolder();
}

void HDRBatchWindow::matchModeSelected(int) {
  matchMode = m_pMatchModeComboBox->currentData().toInt();
  rescanSourceFolder();
}

void HDRBatchWindow::recursiveClicked() { rescanSourceFolder(); }
void HDRBatchWindow::extensionSelected(int) { rescanSourceFolder(); }
void HDRBatchWindow::sizeSelected(int) { rescanSourceFolder(); }

void HDRBatchWindow::rescanSourceFolder() {
  stopListing();
  stopLoadThreads();
  stopPreviews();
  clearSeriesList();
  scanSourceFolder();
}

// ---- listing and loading ----

void HDRBatchWindow::scanSourceFolder() {
  stopListing();
  stopLoadThreads();
  // A rescan (other filters, another grouping) makes another list: a start
  // asked for the previous one waits for nothing now.
  dropStartRequest();
  m_SkippedFiles.clear();
  m_pStatusLabel->setToolTip(QString());
  m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (MP_UI_GetLogOutput() != 0) std::cout << "LoadPath: " << m_strSourcePath.toLatin1().constData() << std::endl;
  if (m_strSourcePath.isEmpty() || !m_pRecursiveCheckBox->isChecked()) {
    loadListedFiles(m_strSourcePath.isEmpty() ? QStringList() : BatchScan::ListFolder(m_strSourcePath, false));
    return;
  }
  // With the sub-folders the walk can take minutes (a whole disk): it runs
  // on a thread of its own, the window shows how far it got and stays
  // responsive; a new source, a rescan or closing the window stops it.
  m_bListStop = false;
  m_iListSeen = 0;
  m_ListedPaths.clear();
  const QString folder = m_strSourcePath;
  m_pListThread = QThread::create([this, folder] {
    m_ListedPaths = BatchScan::ListFolder(folder, true, &m_bListStop, &m_iListSeen);
  });
  connect(m_pListThread, &QThread::finished, this, &HDRBatchWindow::listingFinished, Qt::QueuedConnection);
  if (m_pListTimer == nullptr) {
    m_pListTimer = new QTimer(this);
    m_pListTimer->setInterval(200);
    connect(m_pListTimer, &QTimer::timeout, this, [this] {
      m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht: %1 Einträge").arg(m_iListSeen.load()));
    });
  }
  m_pListTimer->start();
  // The listing counts as loading: previews and a start request wait.
  m_bLoading = true;
  if (!MP_StartQThread(*m_pListThread, QThread::LowPriority)) {
    // No thread for the walk: nothing is listed, the list ends empty and
    // the status line says why.
    stopListing();
    m_strListShort = MP_ThreadStartFailureText();
    startPreviews(-1, -1, true);
  }
}

void HDRBatchWindow::stopListing() {
  if (m_pListTimer != nullptr) m_pListTimer->stop();
  if (m_pListThread == nullptr) return;
  m_bListStop = true;
  m_pListThread->disconnect(this);
  m_pListThread->wait();
  delete m_pListThread;
  m_pListThread = nullptr;
  m_ListedPaths.clear();
  m_bLoading = false;
}

void HDRBatchWindow::listingFinished() {
  if (m_pListThread == nullptr || sender() != m_pListThread) return;
  m_pListThread->wait();
  delete m_pListThread;
  m_pListThread = nullptr;
  if (m_pListTimer != nullptr) m_pListTimer->stop();
  m_bLoading = false;
  const QStringList paths = std::exchange(m_ListedPaths, QStringList());
  loadListedFiles(paths);
}

void HDRBatchWindow::loadListedFiles(const QStringList &paths) {
  const bool log = MP_UI_GetLogOutput() != 0;
  if (log) std::cout << "Batchfiles before Extension Filter: " << paths.size() << std::endl;
  const QStringList accepted = BatchScan::FilterPaths(paths, m_pExtensionComboBox->currentData().toInt(),
                                                      m_pTextFilterLineEdit->text());
  if (log) std::cout << "Batchfiles after Extension Filter: " << accepted.size() << std::endl;
  if (accepted.isEmpty()) {
    // Nothing to load: the list ends empty, and the status line says that
    // the folder holds no picture files.
    startPreviews(-1, -1, true);
    return;
  }
  // The automatic rotation of the loading options, taken here on the GUI thread.
  const bool autoRotate = CurrentLoadingOptions().OrientationCheckBox;
  for (const QString &path : accepted) {
    auto *thread = new HDRBatchLoadThread(path, autoRotate);
    connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
    m_LoadThreads.append(thread);
  }
  m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
  m_bLoading = true;
  if (!startLoadWave()) {
    // Not even the first load could be started.
    loadsEnded();
    return;
  }
  m_pProgressBar->setValue(0);
  m_pProgressBar->setEnabled(true);
}

bool HDRBatchWindow::startLoadWave() {
  QMutexLocker lock(&m_Mutex);
  if (m_bLoadsRefused) return false;
  const int wave = BatchScan::LoadWaveSize(m_pMatchModeComboBox->currentData().toInt(), MP_UI_GetThreadCount());
  int started = 0;
  for (HDRBatchLoadThread *thread : m_LoadThreads) {
    if (started >= wave) break;
    if (thread->isRunning() || thread->isFinished()) continue;
    // Below the window, never at the idle priority: that one (SCHED_IDLE on
    // Linux) gives a load a core only when no other thread of the machine
    // wants one, and the scan stood still while other work kept them busy.
    if (!MP_StartQThread(*thread, QThread::LowPriority)) {
      // No thread for this file: no further load starts. Those of this
      // wave that did are placed as they end, as every other; then the
      // list ends with what was placed (loadsEnded).
      m_bLoadsRefused = true;
      break;
    }
    ++started;
  }
  m_iLoadThreadsRunning += started;
  return started > 0;
}

void HDRBatchWindow::loadThreadFinished() {
  QMutexLocker lock(&m_Mutex);
  if (!m_bLoading) return;
  // The sender is compared as a pointer before it is used: a signal queued
  // before the loads were stopped may name a thread that is gone.
  bool known = false;
  for (HDRBatchLoadThread *candidate : m_LoadThreads)
    if (candidate == sender()) {
      known = true;
      // finished() is sent just before the thread counts as finished: a
      // busy machine delivers it before, so its end is waited for below.
      candidate->ended = true;
    }
  // The pictures are placed in the order of the list, whichever load of a
  // wave ends first: the grouping of a folder must not depend on which
  // decoder was quicker (a picture of the next bracket placed early would
  // be measured against a series that is not complete yet).
  for (HDRBatchLoadThread *thread : m_LoadThreads) {
    if (!known) break;
    if (thread->handled) continue;
    if (!thread->ended) break;
    thread->wait();
    thread->handled = true;
    FIBITMAP *bitmap = thread->takeBitmap();
    placeLoadedImage(thread->sourcePath, bitmap, thread->exposureValue, thread->refusal);
    for (HDRBatchExposureWidget *widget : m_SeriesWidgets)
      if (widget != nullptr && widget->series != nullptr) widget->series->DropFullImage();
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    ++m_iLoadThreadsFinished;
    const double share = static_cast<double>(m_iLoadThreadsFinished) / static_cast<double>(m_LoadThreads.size());
    m_pProgressBar->setValue(static_cast<int>(m_pProgressBar->maximum() * 0.8 * share));
    --m_iLoadThreadsRunning;
  }
  if (m_iLoadThreadsRunning > 0 || startLoadWave()) return;
  loadsEnded();
}

void HDRBatchWindow::loadsEnded() {
  for (HDRBatchExposureWidget *widget : m_SeriesWidgets)
    if (widget != nullptr) widget->refreshThumbnails(true);
  m_pProgressBar->setValue(static_cast<int>(m_pProgressBar->maximum() * 0.8));
  m_bLoading = false;
  for (HDRBatchExposureWidget *widget : m_SeriesWidgets) connectSeriesWidget(widget);
  if (m_bLoadsRefused) {
    // The list holds the files placed so far: a run asked for during the
    // scan would miss the rest unseen, so it is not started; the button
    // starts one on what the list holds.
    m_strListShort = MP_ThreadStartFailureText() + QStringLiteral(": ") +
                     tr("nur %1 von %2 Bilddateien wurden gelesen")
                         .arg(m_iLoadThreadsFinished)
                         .arg(m_LoadThreads.size());
    dropStartRequest();
  }
  startPreviews(-1, -1, true);
}

void HDRBatchWindow::placeLoadedImage(const QString &path, FIBITMAP *bitmap, float exposureValue,
                                      const QString &refusal) {
  const QString name = QFileInfo(path).fileName();
  auto exposure = std::make_unique<CExposureBatch>();
  if (bitmap == nullptr || !exposure->Load(path, bitmap)) {
    // The refusal names the file and says why ("name: reason").
    m_SkippedFiles << tr("Übersprungen, Datei nicht lesbar: %1")
                          .arg(!refusal.isEmpty() ? refusal
                                                  : name + QStringLiteral(": ") + tr("der Decoder lieferte kein Bild"));
    return;
  }
  // The size filter is the photographer's own choice: nothing to report.
  if (!BatchScan::SizeFilterPasses(m_pSizeFilterComboBox->currentData().toInt(), exposure->Width,
                                   exposure->Height))
    return;
  // The batch takes pictures from a least size on; the main window opens
  // smaller ones (it enlarges them), so the line says what the batch needs.
  if (!CExposureBatch::LargeEnough(exposure->Width, exposure->Height)) {
    m_SkippedFiles << tr("Übersprungen, Bild zu klein: %1 hat %2 × %3 Pixel, die Stapelverarbeitung braucht "
                         "mindestens %4 × %4")
                          .arg(name)
                          .arg(exposure->Width)
                          .arg(exposure->Height)
                          .arg(CExposureBatch::kMinimumSide);
    return;
  }
  if (!exposure->Prepare(bitmap, exposureValue)) {
    // What is left after the size: a pixel type the conversion does not
    // take (whole-number or double samples), or the memory (the buffers, or
    // the 24-bit copy of a bitmap of a type it takes).
    m_SkippedFiles << (RGB48ConversionTakes(bitmap)
                           ? tr("Übersprungen, zu wenig Arbeitsspeicher: %1").arg(name)
                           : tr("Übersprungen, Pixelformat nicht unterstützt: %1 (%2 Bit je Pixel)")
                                 .arg(name)
                                 .arg(FreeImage_GetBPP(bitmap)));
    return;
  }
  const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
  const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
  const int mode = m_pMatchModeComboBox->currentData().toInt();
  int picked = -1;
  if (mode != 0) {
    QVector<BatchScan::SSeriesShape> shapes;
    for (const HDRBatchExposureWidget *widget : m_SeriesWidgets) {
      BatchScan::SSeriesShape shape;
      shape.present = widget != nullptr && widget->series != nullptr;
      if (shape.present) {
        shape.count = widget->imageCount();
        shape.width = widget->series->Width;
        shape.height = widget->series->Height;
      }
      shapes.append(shape);
    }
    picked = BatchScan::PickFixedSeries(shapes, mode, width, height);
  } else {
    exposure->ReadCaptureTime(bitmap);
    const float mean = MP_CalcMeanLuminance(static_cast<float>(exposure->WidthPrev),
                                            static_cast<float>(exposure->HeightPrev), exposure->ImagePrev);
    if (BatchScan::AutomaticGroupingRejects(mean)) {
      m_SkippedFiles << tr("Übersprungen, zu dunkel oder zu hell: %1").arg(name);
      return;
    }
    const float threshold = BatchScan::AutomaticGroupingThreshold(mean, MP_UI_GetAlignMTBSize());
    // Scores are asked from the last series to the first, and not beyond a
    // sure match, as the pick visits them.
    QVector<float> scores(static_cast<int>(m_SeriesWidgets.size()), -1.0f);
    for (qsizetype i = m_SeriesWidgets.size() - 1; i >= 0; --i) {
      const HDRBatchExposureWidget *widget = m_SeriesWidgets[i];
      if (widget == nullptr || widget->series == nullptr || widget->imageCount() >= kAutomaticSeriesLimit) continue;
      scores[static_cast<int>(i)] = widget->matchScore(exposure.get());
      if (scores[static_cast<int>(i)] >= 0.99f) break;
    }
    picked = BatchScan::PickAutomaticSeries(scores, threshold);
  }
  if (picked >= 0) {
    if (m_SeriesWidgets[picked]->addExposure(exposure.get())) exposure.release();
  } else if (addSeriesWidget(exposure.get()) != nullptr) {
    exposure.release();
  }
}

void HDRBatchWindow::stopLoadThreads() {
  {
    QMutexLocker lock(&m_Mutex);
    for (HDRBatchLoadThread *thread : m_LoadThreads) {
      // A thread not yet started never starts now; a running decode ends
      // first, without its end reaching the window. The destructor frees a
      // bitmap nobody took.
      thread->blockSignals(true);
      thread->wait();
      delete thread;
    }
    m_LoadThreads.clear();
  }
  m_iLoadThreadsFinished = 0;
  m_iLoadThreadsRunning = 0;
  m_bLoadsRefused = false;
  m_strListShort.clear();
  m_bLoading = false;
  m_pProgressBar->setValue(0);
  m_pProgressBar->setEnabled(false);
}
