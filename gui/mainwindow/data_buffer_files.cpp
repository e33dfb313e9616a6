// Buffer files of a project's data folder: one plain file per buffer, written
// atomically and read back into memory the caller has allocated. The layout
// with pieces, compression and parallel writers comes with the main window's
// input and output.

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include "gui/kit/kit_log.h"
#include "gui/mainwindow/main_window.h"

namespace {
constexpr int kZeroPointer = -2;

qint64 BufferBytes(int width, int height, int bytesPerPixel) {
  if (width <= 0 || height <= 0 || bytesPerPixel <= 0) return 0;
  return static_cast<qint64>(width) * height * bytesPerPixel;
}

bool ListsPresent(const QString *paths, uchar *const *buffers, const int *widths, const int *heights,
                  const int *bytesPerPixel) {
  return paths != nullptr && buffers != nullptr && widths != nullptr && heights != nullptr &&
         bytesPerPixel != nullptr;
}

void LogResult(const char *name, int result, const QElapsedTimer &timer) {
  GUI::LogLine(QStringLiteral("%1 - Error:%2 - Time: %3 ms")
                   .arg(QLatin1String(name))
                   .arg(result)
                   .arg(static_cast<double>(timer.nsecsElapsed()) / 1e6, 0, 'f', 4));
}
}  // namespace

int HDRMainWindow::MT_SaveDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths,
                                     const int *heights, const int *bytesPerPixel) {
  QElapsedTimer timer;
  timer.start();
  int result = 0;
  if (!ListsPresent(paths, buffers, widths, heights, bytesPerPixel)) {
    result = kZeroPointer;
  } else {
    for (int i = 0; i < count; ++i) {
      if (buffers[i] == nullptr) continue;
      const qint64 bytes = BufferBytes(widths[i], heights[i], bytesPerPixel[i]);
      QSaveFile file(paths[i]);
      const bool ok = bytes > 0 && file.open(QIODevice::WriteOnly) &&
                      file.write(reinterpret_cast<const char *>(buffers[i]), bytes) == bytes && file.commit();
      if (!ok) result = 1;
    }
  }
  LogResult("MT_SaveDataBuffer", result, timer);
  return result;
}

int HDRMainWindow::MT_LoadDataBuffer(int count, const QString *paths, uchar *const *buffers, const int *widths,
                                     const int *heights, const int *bytesPerPixel) {
  QElapsedTimer timer;
  timer.start();
  int result = 0;
  if (!ListsPresent(paths, buffers, widths, heights, bytesPerPixel)) {
    result = kZeroPointer;
  } else {
    for (int i = 0; i < count; ++i) {
      if (buffers[i] == nullptr) continue;
      const qint64 bytes = BufferBytes(widths[i], heights[i], bytesPerPixel[i]);
      QFile file(paths[i]);
      if (bytes <= 0 || !file.open(QIODevice::ReadOnly)) continue;
      // A file longer than the buffer is cut to fit it.
      file.read(reinterpret_cast<char *>(buffers[i]), bytes);
    }
  }
  LogResult("MT_LoadDataBuffer", result, timer);
  return result;
}
