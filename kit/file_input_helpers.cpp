/*
 * Small wrappers over Qt: the file tests build on FileExists, which turns down an empty path
 * before asking the file system, and the wait blocks the calling thread first and dispatches
 * events afterwards.
 */
#include "kit/file_input_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

namespace Helper {

bool FileExists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool FileHasContent(const QString &path) {
  if (!FileExists(path)) return false;
  return QFileInfo(path).size() > 0;
}

bool RemoveExistingFile(const QString &path) {
  if (!FileExists(path)) return false;
  return QFile::remove(path);
}

void WaitAndProcessEvents(unsigned ms, bool processEvents) {
  QThread::msleep(ms);
  // Slots run inside this call, so the caller's state may have changed when it returns.
  if (processEvents && QCoreApplication::instance() != nullptr)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace Helper

namespace GUI {
bool IsLeftButton(Qt::MouseButton b) { return b == Qt::LeftButton; }
bool IsRightButton(Qt::MouseButton b) { return b == Qt::RightButton; }
bool HasLeftButton(Qt::MouseButtons m) { return m.testFlag(Qt::LeftButton); }
}  // namespace GUI
