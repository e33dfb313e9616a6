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
  // Every restore of a layout blob runs under a trial mark in the file, and
  // the first start that hands a damaged blob to Qt's own reader (which can
  // crash or loop on it, whatever checksum stands beside it) is the one
  // start that risk costs. What is fuzzed here is every start after it: the
  // mark is left in the file, and nothing of the file may reach Qt then.
  {
    QSettings file(window->windowStatePath(), QSettings::IniFormat);
    if (file.contains(QStringLiteral("window/state")) || file.contains(QStringLiteral("window/geometry")))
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
