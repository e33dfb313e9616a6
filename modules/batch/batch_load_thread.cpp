#include "modules/batch/batch_load_thread.h"

#include <FreeImage.h>

#include <QtCore/QFileInfo>

#include <new>

#include "model/image_file_guard.h"
#include "model/image_io.h"

HDRBatchLoadThread::HDRBatchLoadThread(const QString &path, bool rotate) : sourcePath(path), autoRotate(rotate) {}

HDRBatchLoadThread::~HDRBatchLoadThread() {
  wait();
  if (m_pBitmap != nullptr) FreeImage_Unload(m_pBitmap);
}

FIBITMAP *HDRBatchLoadThread::takeBitmap() {
  FIBITMAP *bitmap = m_pBitmap;
  m_pBitmap = nullptr;
  return bitmap;
}

void HDRBatchLoadThread::run() {
  // An allocation that fails while the file is read costs this file only.
  try {
    load();
  } catch (const std::bad_alloc &) {
    m_pBitmap = nullptr;
    refusal = OutOfMemoryRefusal(sourcePath);
  }
}

void HDRBatchLoadThread::load() {
  int format = freeImageGetFileType(sourcePath);
  if (format < 0) format = freeImageGetFileTypeFromName(sourcePath);
  if (format < 0 || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))) return;
  // Fast JPEG decoding and the embedded preview of a RAW file: the scan only
  // needs the picture's size and brightness and a small preview.
  const int flags = format == FIF_JPEG || format == FIF_RAW ? 1 : 0;
  // The decoder's own words say why a file gave no picture.
  const FreeImageMessageCapture messages;
  FIBITMAP *bitmap = freeImageLoad(format, sourcePath, flags, &refusal);
  if (bitmap == nullptr && refusal.isEmpty() && !messages.messages().isEmpty())
    refusal = QFileInfo(sourcePath).fileName() + QStringLiteral(": ") + messages.messages();
  m_pBitmap = applyExifOrientation(bitmap, autoRotate);
}
