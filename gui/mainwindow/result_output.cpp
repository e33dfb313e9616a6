// The main window's side of the result writer: the option values handed to
// it, the progress reports, the scene-linear radiance of the current series
// for the 32-bit formats and the crop window's subtitle painter.

#include <QtCore/QMutex>
#include <QtCore/QThread>

#include "services/global_options.h"
#include "services/progress.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "model/crop_data.h"
#include "model/exposure_series.h"
#include "model/result_writer.h"
#include "model/series_float_fusion.h"
#include "modules/crop/crop_window.h"

namespace {
// The values last read on the GUI thread, for writes from worker threads.
QMutex s_OptionsMutex;
SResultWriteOptions s_Options;
}  // namespace

SResultWriteOptions HDRMainWindow::resultWriteOptions() {
  if (QThread::currentThread() != thread()) {
    QMutexLocker lock(&s_OptionsMutex);
    return s_Options;
  }
  SResultWriteOptions options;
  if (const HDROptionsWindow *o = m_pOptionsWindow != nullptr ? m_pOptionsWindow : g_pOptionsWindow)
    options = o->fileFormatOptions();
  if (m_pCurrentSeries != nullptr && m_pCurrentSeries->MasterExposure != nullptr)
    options.masterDpi = m_pCurrentSeries->MasterExposure->ResolutionX;
  QMutexLocker lock(&s_OptionsMutex);
  s_Options = options;
  return options;
}

bool HDRMainWindow::writeResultImage(const QString &path, const unsigned short *image, int quality,
                                     bool hdrSourceAllowed, const float *floatImage, int width, int height,
                                     const QString &masterPath, const SCropData *crop) {
  const bool guiThread = QThread::currentThread() == thread();
  SResultWriteRequest request;
  request.path = path;
  request.image = image;
  request.width = width;
  request.height = height;
  request.jpegQuality = quality;
  request.hdrSourceAllowed = hdrSourceAllowed;
  request.floatImage = floatImage;
  request.masterPath = masterPath;
  // The crop step paints with the crop window: GUI thread only.
  request.crop = guiThread ? crop : nullptr;
  SResultWriteHooks hooks;
  hooks.report = [](const QString &text, int type, float progress) { ProgressPost(4, text, type, progress); };
  if (guiThread) {
    hooks.paintSubtitle = &CCropWindow::paintSubtitle;
    CExposureSeries *series = m_pCurrentSeries;
    // The 32-bit formats hold the scene's light as the exposures recorded
    // it, linear and unclipped, not the merged picture widened.
    hooks.fuseHdr = [series](FIBITMAP *bitmap, QString *refusal) {
      if (series == nullptr) return false;
      return SeriesRadianceIntoFloatBitmap(*series, CGlobalOptions::instance()->previewMode.load(), bitmap,
                                           refusal);
    };
  }
  return WriteResultImage(request, resultWriteOptions(), hooks);
}
