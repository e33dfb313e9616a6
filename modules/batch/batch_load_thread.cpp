#include "modules/batch/batch_load_thread.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <new>

#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/image_loader.h"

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
  // A file gone since the listing, one the program may not read, an empty
  // one or one of no known type is named with that cause.
  const int format = freeImageReadableFormat(sourcePath);
  if (format < 0) {
    refusal = NotAnImageRefusal(sourcePath);
    return;
  }
  // Fast JPEG decoding and the embedded preview of a RAW file: the scan only
  // needs the picture's size and brightness and a small preview.
  const int flags = format == FIF_JPEG || format == FIF_RAW ? 1 : 0;
  // The decoder's own words say why a file gave no picture.
  const FreeImageMessageCapture messages;
  FIBITMAP *bitmap = freeImageLoad(format, sourcePath, flags, &refusal);
  if (bitmap == nullptr && refusal.isEmpty())
    refusal = QFileInfo(sourcePath).fileName() + QStringLiteral(": ") +
              (messages.messages().isEmpty()
                   ? QCoreApplication::translate("HDRBatchWindow", "der Decoder lieferte kein Bild")
                   : messages.messages());
  m_pBitmap = applyExifOrientation(bitmap, autoRotate);
}
