// What panels, module windows and worker threads reach through the main
// window: the images of the current project, pixmaps built on the GUI
// thread, the chosen target program and the exposure selection.

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtGui/QImage>

#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/main_window_docks.h"
#include "kit/combo_box.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/helper_services.h"

namespace {

bool previewMode() { return CGlobalOptions::instance()->previewMode.load(); }

// The series size of the preview mode.
void seriesSize(const CExposureSeries *series, int &width, int &height) {
  const bool preview = previewMode();
  width = preview ? series->WidthPrev : series->Width;
  height = preview ? series->HeightPrev : series->Height;
}

}  // namespace

bool HDRMainWindow::mergeStageShown() const {
  // Visible as far as the window decides (the same as isVisible once the
  // window is shown; a window not shown yet keeps its stage).
  return m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisibleTo(this);
}

unsigned short *HDRMainWindow::getSeriesImage(int &width, int &height) const {
  width = height = 0;
  if (m_pCurrentSeries == nullptr) return nullptr;
  seriesSize(m_pCurrentSeries, width, height);
  return previewMode() ? m_pCurrentSeries->ImagePrev : m_pCurrentSeries->Image;
}

unsigned short *HDRMainWindow::getCurrentImage(int &width, int &height) const {
  width = height = 0;
  if (m_pCurrentSeries == nullptr) return nullptr;
  if (mergeStageShown()) return getSeriesImage(width, height);
  seriesSize(m_pCurrentSeries, width, height);
  // The pipeline's result only when it has the series size: a result of the
  // other preview mode would be read past its end.
  const QSize result = CPostProcessing::GetResultSize();
  if (result.width() != width || result.height() != height) return nullptr;
  return CPostProcessing::GetResultBuffer();
}

unsigned short *HDRMainWindow::getMasterImage(int &width, int &height) const {
  width = height = 0;
  if (m_pCurrentSeries == nullptr) return nullptr;
  seriesSize(m_pCurrentSeries, width, height);
  const CExposure *master = m_pCurrentSeries->MasterExposure;
  if (master == nullptr) return nullptr;
  return previewMode() ? master->ImagePrev : master->Image;
}

unsigned short *HDRMainWindow::getPostProcessingResult(int &width, int &height) const {
  width = height = 0;
  if (m_pCurrentSeries == nullptr || m_pCurrentPostProcessing == nullptr) return nullptr;
  if (mergeStageShown()) return nullptr;
  unsigned short *buffer = CPostProcessing::GetResultBuffer();
  if (buffer == nullptr) return nullptr;
  const QSize size = CPostProcessing::GetResultSize();
  width = size.width();
  height = size.height();
  return buffer;
}

// ---------------------------------------------------------------------------
// Pixmap hand-over

CThreadSafePixmap::CThreadSafePixmap(const QImage *image) { create(image); }

void CThreadSafePixmap::create(const QImage *image) {
  source = image;
  pixmap = QPixmap();
  if (g_pMainWindow != nullptr) g_pMainWindow->createPixmapThreadSafe(this);
  else if (image != nullptr && QCoreApplication::instance() != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread())
    pixmap = QPixmap::fromImage(*image);
}

void HDRMainWindow::createPixmapThreadSafe(CThreadSafePixmap *request) {
  if (request == nullptr) return;
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
    // The GUI thread builds its own request at once, beside any pending one.
    request->pixmap = request->source != nullptr ? QPixmap::fromImage(*request->source) : QPixmap();
    return;
  }
  const QMutexLocker serial(&m_PixmapRequestMutex);
  QMutexLocker lock(&m_PixmapMutex);
  m_pPendingPixmap = request;
  m_bPixmapDone = false;
  emit CreatePixmapThreadSafeSignal();
  while (!m_bPixmapDone) m_PixmapCondition.wait(&m_PixmapMutex);
  m_pPendingPixmap = nullptr;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot() {
  const QMutexLocker lock(&m_PixmapMutex);
  if (m_pPendingPixmap == nullptr || m_bPixmapDone) return;
  const QImage *source = m_pPendingPixmap->source;
  m_pPendingPixmap->pixmap = source != nullptr ? QPixmap::fromImage(*source) : QPixmap();
  m_bPixmapDone = true;
  m_PixmapCondition.wakeAll();
}

// ---------------------------------------------------------------------------

void HDRMainWindow::restoreSelectedExternalProgram() {
  if (orvaloProgramComboBox == nullptr) return;
  const QString path = Helper::UserDataFolder() + QStringLiteral("selectedexternal.ini");
  if (!QFile::exists(path)) return;
  const QSettings settings(path, QSettings::IniFormat);
  if (!settings.contains(QStringLiteral("Selected"))) return;
  const QString selected = settings.value(QStringLiteral("Selected")).toString();
  for (int i = 0; i < orvaloProgramComboBox->count(); ++i)
    if (orvaloProgramComboBox->itemText(i) == selected) orvaloProgramComboBox->setCurrentIndex(i);
}

void HDRMainWindow::clearSelectedExposureStates() {
  if (m_pExposureSeriesDock != nullptr && m_pCurrentSeries != nullptr)
    m_pExposureSeriesDock->ClearAllSelectedExposureDockStates(m_pCurrentSeries);
}
