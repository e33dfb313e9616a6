#pragma once
// One file of a batch folder scan, decoded on a thread of its own: the
// format by content (else by name), fast JPEG decoding, the embedded preview
// of a camera RAW file, and the EXIF orientation when automatic rotation was
// on when the thread was made. The thread touches no widget; the window
// takes the bitmap once the thread has finished.

#include <QtCore/QString>
#include <QtCore/QThread>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread {
  Q_OBJECT
 public:
  HDRBatchLoadThread(const QString &path, bool autoRotate);
  // Waits for the run and frees a bitmap nobody took.
  ~HDRBatchLoadThread() override;

  // Hands the decoded bitmap over (null when the file could not be read);
  // the thread keeps none afterwards.
  FIBITMAP *takeBitmap();

  const QString sourcePath;
  // Passed on unchanged to the exposure's preparation.
  const float exposureValue = -1.0f;
  const bool autoRotate;
  // Set by the window once the thread's finished() reached it, and once it
  // has handled the finished load.
  bool ended = false;
  bool handled = false;
  // Why the file gave no bitmap ("name: reason", the decoder's or the file
  // check's words); empty when it gave one. Read once the thread has
  // finished.
  QString refusal;

 protected:
  void run() override;

 private:
  void load();

  FIBITMAP *m_pBitmap = nullptr;
};
