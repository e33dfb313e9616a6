// The undo history a project's data folder carries, restored by the main
// window when it opens the project: "timeline.ini" with its level and the
// "temp<n>" folders with their thumbnails ("undo.dat") and times
// ("datetime.ini").
//
// Input: "timeline.ini", then the folders' files as named parts
// (fuzz/gui/main_window_fuzz.h).

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/timeline_dock.h"

namespace Fuzz {

int UndoHistory(const std::uint8_t *data, std::size_t size) {
  HDRMainWindow *window = MainWindow();
  const QString dataFolder = Scratch() + QStringLiteral("history.data");
  QDir(dataFolder).removeRecursively();
  QDir().mkpath(dataFolder);
  const QList<QByteArray> parts = UnpackParts(data, size, dataFolder, 1);
  WriteFile(dataFolder + QStringLiteral("/timeline.ini"), parts.value(0));
  window->restoreUndoHistory(dataFolder);
  window->clearUndo();
  window->setUndoLevel(-1);
  if (window->m_pTimelineDock != nullptr) window->m_pTimelineDock->clearEntries();
  // The timeline's entry boxes go with deleteLater(): without an event loop
  // between inputs they would pile up (each holds its thumbnail).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}

void UndoHistorySeeds(const QString &folder) {
  // The history of a project the window saved: its level, and the undo
  // folder's thumbnail and time (the folder's project copy is left out).
  const QString scratch = Scratch() + QStringLiteral("history-seed");
  QDir(scratch).removeRecursively();
  QDir().mkpath(scratch);
  const QString project = WriteSmallProject(scratch + QStringLiteral("/p.lmvProject"), 1);
  if (project.isEmpty()) return;
  const QString dataFolder = HDRMainWindow::projectDataFolder(project);
  QFile timeline(dataFolder + QStringLiteral("/timeline.ini"));
  if (!timeline.open(QIODevice::ReadOnly)) return;
  const QByteArray ini = timeline.readAll();
  const QString pack = Scratch() + QStringLiteral("history-pack");
  QDir(pack).removeRecursively();
  QDir().mkpath(pack + QStringLiteral("/temp0"));
  for (const QString &name : {QStringLiteral("undo.dat"), QStringLiteral("datetime.ini")})
    QFile::copy(dataFolder + QStringLiteral("/temp0/") + name, pack + QStringLiteral("/temp0/") + name);
  WriteFile(QDir(folder).filePath(QStringLiteral("one_level")), PackFolder(pack, ini));
  WriteFile(QDir(folder).filePath(QStringLiteral("level_only")), ini);
}

}  // namespace Fuzz
