// "window.ini", the remembered window layout, read by a main window.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include <memory>

#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"

namespace Fuzz {

int WindowState(const std::uint8_t *data, std::size_t size) {
  HDRMainWindow *window = MainWindow();
  if (!WriteFile(window->windowStatePath(), data, size)) return 0;
  // A layout blob without its own checksum is handed to Qt's own reader
  // once, as it is (the one start that accepts that risk); what is fuzzed
  // here is every start after it, which must never reach Qt with unchecked
  // data, whatever the file's other keys say.
  {
    QSettings file(window->windowStatePath(), QSettings::IniFormat);
    const auto unchecked = [&file](const char *blob, const char *check) {
      return file.contains(QLatin1String(blob)) && !file.contains(QLatin1String(check));
    };
    if (unchecked("window/state", "window/statecheck") || unchecked("window/geometry", "window/geometrycheck"))
      file.setValue(QStringLiteral("window/uncheckedrestore"), true);
  }
  window->storeWindowState(false);
  return 0;
}

void WindowStateSeeds(const QString &folder) {
  HDRMainWindow *window = MainWindow();
  window->storeWindowState(true);
  QFile::copy(window->windowStatePath(), QDir(folder).filePath(QStringLiteral("window.ini")));
}

}  // namespace Fuzz
