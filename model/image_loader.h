#pragma once
// Parallel decoding of image files: CImageLoader runs one CLoadThread per
// file, in waves of at most MaxThreads threads, while the calling thread
// waits. Used by the series load, by the reload of one exposure and (in its
// check-only mode) by the main window to test whether files are images.
//
// The loader takes its settings (camera-display adjustment of RAW files,
// automatic EXIF rotation) from a LoadingOptions snapshot handed over on the
// calling thread; the threads never read the dialog. A thread's failure
// message is posted by the calling thread once that thread has finished, so
// loader threads never post progress themselves.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QThread>

#include "model/loading_options.h"

struct FIBITMAP;

// Luminance of a RAW file's embedded preview (or of FreeImage's 24-bit
// rendering when the file has none); -1 when it cannot be had. Runs on the
// calling thread without the engine's worker pool.
float MeasureRawPreviewLuminance(const QString &path);

// Why `path` is no picture a loader can read, as "name: cause": a name that
// is not UTF-8, a file that is gone, one the program may not read, an empty
// one, or anything else FreeImage does not take for an image.
QString NotAnImageRefusal(const QString &path);

class CLoadThread : public QThread {
  Q_OBJECT
 public:
  // The marker Result of a readable image in check-only mode (not a bitmap:
  // never unload it).
  static FIBITMAP *const kReadableMarker;

  // `matchRawPreview`: measure the embedded preview's luminance of a RAW
  // file; `autoRotate`: turn the bitmap upright by its EXIF orientation.
  CLoadThread(const QString &path, bool loadImage, bool matchRawPreview = false, bool autoRotate = false);
  ~CLoadThread() override;

  QString FilePath;
  bool LoadImage;
  FIBITMAP *Result = nullptr;
  float PreviewLuminance = -1.0f;
  // Set by run when the file is not an image FreeImage can read; posted by
  // the loader on the calling thread (step key 1, error).
  QString FailureText;

  // Loads the file on the calling thread (what run does on the thread).
  void LoadHere();

 protected:
  void run() override;

 private:
  void load();

  bool m_bMatchRawPreview;
  bool m_bAutoRotate;
};

class CImageLoader {
 public:
  explicit CImageLoader(const LoadingOptions &options = CurrentLoadingOptions());
  ~CImageLoader();

  CImageLoader(const CImageLoader &) = delete;
  CImageLoader &operator=(const CImageLoader &) = delete;

  void AddFile(const QString &path, bool loadImage);
  // Runs all threads in waves, fills Results and PreviewLuminances (index i
  // for the i-th added file), then deletes the threads.
  void Run();
  bool HasUnstartedThreads() const;
  void UpdateProgress();

  // min(16, QThread::idealThreadCount()); 0 or less: no limit.
  int MaxThreads;
  QList<CLoadThread *> Threads;
  // The bitmaps belong to the caller once Run has returned.
  QList<FIBITMAP *> Results;
  QList<float> PreviewLuminances;

 private:
  void postFailure(CLoadThread *thread);

  LoadingOptions m_Options;
};
