#include "model/image_loader.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "services/progress.h"
#include "engine/core/alloc.h"
#include "engine/measure/luminance_stats.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/thread_start.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/rgb48_conversion.h"
#include "model/text_utils.h"

FIBITMAP *const CLoadThread::kReadableMarker = reinterpret_cast<FIBITMAP *>(1);

namespace {

QString loaderText(const char *key) { return QCoreApplication::translate("CImageLoader", key); }

}  // namespace

// Luminance of a RAW file's embedded preview (or of FreeImage's 24-bit
// rendering when the file has none); -1 when it cannot be had. The
// measurement runs single-threaded on the loader thread: several loader
// threads must not share the engine's worker pool.
float MeasureRawPreviewLuminance(const QString &path) {
  FIBITMAP *preview = freeImageLoad(FIF_RAW, path, RAW_PREVIEW);
  if (!preview) return -1.0f;
  const int width = static_cast<int>(FreeImage_GetWidth(preview));
  const int height = static_cast<int>(FreeImage_GetHeight(preview));
  float luminance = -1.0f;
  size_t bytes = 0;
  if (MP_PixelBytes(width, height, 6, &bytes) && bytes <= MP_MAX_ALLOCATION) {
    auto *buffer = static_cast<unsigned short *>(std::malloc(bytes));
    if (buffer && ConvertBitmapToRGB48(preview, buffer, false))
      luminance = MP_CalcMeanLuminance(static_cast<float>(width), static_cast<float>(height), buffer);
    std::free(buffer);
  }
  FreeImage_Unload(preview);
  return luminance;
}

QString NotAnImageRefusal(const QString &path) {
  // A file that is gone (moved, deleted, a typing error) is named as such,
  // so is an empty one (a copy cut short); one whose name the program
  // cannot spell is not called missing.
  const char *cause = QT_TRANSLATE_NOOP("CLoadThread", "Datei ist kein Bild");
  const QFileInfo info(path);
  if (FileNameUnreadable(path))
    cause = QT_TRANSLATE_NOOP("CLoadThread", "Dateiname nicht lesbar (kein gültiges UTF-8)");
  else if (!info.exists())
    cause = QT_TRANSLATE_NOOP("CLoadThread", "Datei nicht gefunden");
  else if (info.isFile() && !info.isReadable())
    cause = QT_TRANSLATE_NOOP("CLoadThread", "keine Berechtigung, die Datei zu lesen");
  else if (info.isFile() && info.size() == 0)
    cause = QT_TRANSLATE_NOOP("CLoadThread", "Datei ist leer");
  return GetFileNameFromPath(path) + QStringLiteral(": ") + QCoreApplication::translate("CLoadThread", cause);
}

// ---------------------------------------------------------------------------

CLoadThread::CLoadThread(const QString &path, bool loadImage, bool matchRawPreview, bool autoRotate)
    : FilePath(path), LoadImage(loadImage), m_bMatchRawPreview(matchRawPreview), m_bAutoRotate(autoRotate) {}

CLoadThread::~CLoadThread() { wait(); }

void CLoadThread::run() { LoadHere(); }

void CLoadThread::LoadHere() {
  // An allocation that fails here (the decode itself, the EXIF rotation,
  // the preview measurement) costs this file only, never the program.
  try {
    load();
  } catch (const std::bad_alloc &) {
    Result = nullptr;
    FailureText = OutOfMemoryRefusal(FilePath);
  }
}

void CLoadThread::load() {
  const QByteArray name = FilePath.toLocal8Bit();
  const double stamp = MP_GetTimeStamp();
  // An empty file, a folder or anything else that is no readable regular
  // file is no image, whatever its name says.
  const int format = freeImageReadableFormat(FilePath);
  if (format < 0) {
    FailureText = NotAnImageRefusal(FilePath);
    Result = nullptr;
    return;
  }
  if (!LoadImage) {
    Result = kReadableMarker;
    return;
  }
  FIBITMAP *bitmap = nullptr;
  QString refusal;
  if (format == FIF_JPEG) {
    // Without JPEG_EXIFROTATE: FreeImage would turn the picture and keep its
    // orientation tag, so the EXIF rotation below would turn it a second time.
    bitmap = freeImageLoad(FIF_JPEG, FilePath, JPEG_ACCURATE, &refusal);
  } else if (format == FIF_RAW) {
    if (m_bMatchRawPreview) {
      PreviewLuminance = MeasureRawPreviewLuminance(FilePath);
      if (MP_UI_GetLogOutput())
        std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_GetElapsedMs(stamp), name.constData(),
                    PreviewLuminance);
    }
    bitmap = freeImageLoad(FIF_RAW, FilePath, RAW_DEFAULT, &refusal);
  } else {
    bitmap = freeImageLoad(format, FilePath, 0, &refusal);
  }
  // A refused picture is named with the reason; it is never decoded.
  if (!refusal.isEmpty()) FailureText = refusal;
  if (MP_UI_GetLogOutput()) std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(stamp), name.constData());
  Result = applyExifOrientation(bitmap, m_bAutoRotate);
}

// ---------------------------------------------------------------------------

CImageLoader::CImageLoader(const LoadingOptions &options)
    : MaxThreads(std::min(16, QThread::idealThreadCount())), m_Options(options) {}

CImageLoader::~CImageLoader() {
  for (CLoadThread *thread : Threads) delete thread;
  Threads.clear();
}

void CImageLoader::AddFile(const QString &path, bool loadImage) {
  Threads.append(new CLoadThread(path, loadImage, m_Options.RAWjpgprvlumCheckBox, m_Options.OrientationCheckBox));
}

bool CImageLoader::HasUnstartedThreads() const {
  return std::any_of(Threads.begin(), Threads.end(),
                     [](const CLoadThread *t) { return !t->isRunning() && !t->isFinished(); });
}

void CImageLoader::UpdateProgress() {
  if (Threads.isEmpty()) return;
  int done = 0;
  for (const CLoadThread *t : Threads)
    if (!t || t->isFinished()) ++done;
  ProgressValue(1, static_cast<float>(done) / static_cast<float>(Threads.size()));
}

void CImageLoader::postFailure(CLoadThread *thread) {
  if (!thread->FailureText.isEmpty()) {
    ProgressText(1, thread->FailureText, 2);
    thread->FailureText.clear();
  }
}

void CImageLoader::Run() {
  ProgressBeginStep(1, false);
  ProgressText(1, loaderText("Ladevorgang"), 0);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
  // Waves of at most MaxThreads threads. Once a thread cannot be started
  // (no memory for its stack) the files left are loaded here, on the
  // calling thread, without asking the system again.
  bool startsRefused = false;
  qsizetype next = 0;
  while (next < Threads.size()) {
    QList<CLoadThread *> wave;
    while (next < Threads.size() && (MaxThreads <= 0 || wave.size() < MaxThreads)) {
      CLoadThread *t = Threads[next++];
      const char *step = t->LoadImage ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                      : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
      ProgressText(1, loaderText(step) + QStringLiteral(": ") + GetFileNameFromPath(t->FilePath), 0);
      if (!startsRefused && MP_StartQThread(*t)) {
        wave.append(t);
      } else {
        startsRefused = true;
        t->LoadHere();
        postFailure(t);
      }
    }
    for (CLoadThread *t : wave) {
      t->wait();
      postFailure(t);
      UpdateProgress();
    }
  }
  for (CLoadThread *t : Threads) {
    Results.append(t->Result);
    PreviewLuminances.append(t->PreviewLuminance);
    t->Result = nullptr;
  }
  for (CLoadThread *t : Threads) delete t;
  Threads.clear();
}
