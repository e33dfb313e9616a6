// The main window's image file access: the FreeImage wrappers, the loader of
// one image file, the remembered filters of the open dialogs, the drag
// acceptance and the diagnostic JPEG snapshot.

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>

#include <cstdlib>

#include "services/helper_services.h"
#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/measure/luminance_stats.h"
#include "gui/mainwindow/main_window.h"
#include "model/alignment_thread.h"
#include "model/image_io.h"
#include "model/loading_options.h"
#include "model/rgb48_conversion.h"

namespace {

QString filterFilePath(const char *name) { return Helper::UserDataFolder() + QLatin1String(name); }

QString readFilter(const char *name) {
  const QString path = filterFilePath(name);
  if (!QFile::exists(path)) return QString();
  return QSettings(path, QSettings::IniFormat).value(QStringLiteral("FileFilter")).toString();
}

void writeFilter(const char *name, const QString &filter) {
  QDir().mkpath(Helper::UserDataFolder());
  QSettings settings(filterFilePath(name), QSettings::IniFormat);
  settings.setValue(QStringLiteral("FileFilter"), filter);
  settings.sync();
}

// Average luminance 0..1 of a RAW file's embedded preview (FreeImage's
// 24-bit rendering when it has none); -1 when none can be had.
float rawPreviewAverageLuminance(const QString &path) {
  FIBITMAP *preview = freeImageLoad(FIF_RAW, path, RAW_PREVIEW);
  if (preview == nullptr) return -1.0f;
  const int width = static_cast<int>(FreeImage_GetWidth(preview));
  const int height = static_cast<int>(FreeImage_GetHeight(preview));
  float luminance = -1.0f;
  size_t bytes = 0;
  if (MP_PixelBytes(width, height, 6, &bytes) && bytes <= MP_MAX_ALLOCATION) {
    auto *buffer = static_cast<unsigned short *>(std::malloc(bytes));
    if (buffer != nullptr && ConvertBitmapToRGB48(preview, buffer, false))
      luminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), buffer);
    std::free(buffer);
  }
  FreeImage_Unload(preview);
  return luminance;
}

}  // namespace

FIBITMAP *HDRMainWindow::freeImageLoad(int format, const QString &path, int flags) {
  return ::freeImageLoad(format, path, flags);
}

bool HDRMainWindow::freeImageSave(int format, FIBITMAP *bitmap, const QString &path, int flags) {
  return ::freeImageSave(format, bitmap, path, flags);
}

int HDRMainWindow::freeImageGetFileType(const QString &path, int size) { return ::freeImageGetFileType(path, size); }

int HDRMainWindow::freeImageGetFileTypeFromName(const QString &path) { return ::freeImageGetFileTypeFromName(path); }

FIBITMAP *HDRMainWindow::applyExifOrientation(FIBITMAP *bitmap) { return ::applyExifOrientation(bitmap); }

FIBITMAP *HDRMainWindow::LoadImageToFiBitmap(QString path, float *previewLuminance) {
  float luminance = -1.0f;
  FIBITMAP *bitmap = nullptr;
  const int format = freeImageReadableFormat(path);
  if (format == FIF_JPEG) {
    // Without JPEG_EXIFROTATE: FreeImage would turn the pixels and keep the
    // orientation tag, and the EXIF rotation the callers apply would turn
    // them a second time.
    bitmap = freeImageLoad(FIF_JPEG, path, JPEG_ACCURATE);
  } else if (format == FIF_RAW) {
    if (previewLuminance != nullptr && CurrentLoadingOptions().RAWjpgprvlumCheckBox)
      luminance = rawPreviewAverageLuminance(path);
    bitmap = freeImageLoad(FIF_RAW, path, RAW_DEFAULT);
  } else if (format >= 0) {
    bitmap = freeImageLoad(format, path, 0);
  }
  if (previewLuminance != nullptr) *previewLuminance = luminance;
  return bitmap;
}

QString HDRMainWindow::lastFileFilter() const { return readFilter("lastfilefilter.ini"); }
void HDRMainWindow::setLastFileFilter(const QString &filter) { writeFilter("lastfilefilter.ini", filter); }
QString HDRMainWindow::lastVideoFileFilter() const { return readFilter("lastvideofilefilter.ini"); }
void HDRMainWindow::setLastVideoFileFilter(const QString &filter) { writeFilter("lastvideofilefilter.ini", filter); }

void HDRMainWindow::dragEnterEvent(QDragEnterEvent *event) {
  const QMimeData *data = event->mimeData();
  bool local = data != nullptr && data->hasUrls() && !data->urls().isEmpty();
  if (local)
    for (const QUrl &url : data->urls())
      if (!url.isLocalFile()) local = false;
  if (local) event->acceptProposedAction();
  else event->ignore();
}

void HDRMainWindow::saveRgb48AsJpeg(const QString &path, const unsigned short *image, int quality, int width,
                                    int height) {
  // The engine's scratch buffer is released first, but only on the GUI
  // thread: the snapshot task runs on an alignment worker, and freeing the
  // one shared buffer there could pull it from under a filter that holds it.
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) MP_ClearBuffer();
  WriteRGB48AsJpeg(image, width, height, path, quality);
}
