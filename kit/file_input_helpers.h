#pragma once
// File tests, mouse-button tests and a sleep that keeps the interface alive.

#include <QtCore/QString>
#include <QtCore/Qt>

namespace Helper {
bool FileExists(const QString &path);
// The file exists and holds at least one byte.
bool FileHasContent(const QString &path);
// Removes an existing file; false for an empty path, a missing file or a failed removal.
bool RemoveExistingFile(const QString &path);
// Sleeps ms milliseconds, then processes pending events once when asked to.
void WaitAndProcessEvents(unsigned ms, bool processEvents);
}  // namespace Helper

namespace GUI {
bool IsLeftButton(Qt::MouseButton b);
bool IsRightButton(Qt::MouseButton b);
bool HasLeftButton(Qt::MouseButtons m);
}  // namespace GUI
