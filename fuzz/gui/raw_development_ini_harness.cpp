// "rawdev.ini", the loading options' stored widget states.

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "modules/raw/raw_development_window.h"
#include "fuzz/harness.h"

namespace Fuzz {

namespace {
// Built on the first call and never deleted, so the seed writer and every input of a process work
// on the same widgets.
HDRRAWDevelopmentWindow *optionsWindow() {
  static HDRRAWDevelopmentWindow *window = new HDRRAWDevelopmentWindow(nullptr);
  return window;
}
const QString kName = QStringLiteral("fuzz");
}  // namespace

int RawDevelopmentIni(const std::uint8_t *data, std::size_t size) {
  HDRRAWDevelopmentWindow *window = optionsWindow();
  const QString path = HDRRAWDevelopmentWindow::settingsPath(kName);
  // Opening a file for writing does not create its folder; without this the write could fail and
  // the input would go unread.
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!WriteFile(path, data, size)) return 0;
  window->loadSettings(kName);
  return 0;
}

void RawDevelopmentIniSeeds(const QString &folder) {
  HDRRAWDevelopmentWindow *window = optionsWindow();
  window->saveSettings(kName);
  // QFile::copy never overwrites, so a "rawdev.ini" already in the folder stays as it is.
  QFile::copy(HDRRAWDevelopmentWindow::settingsPath(kName), QDir(folder).filePath(QStringLiteral("rawdev.ini")));
}

}  // namespace Fuzz
