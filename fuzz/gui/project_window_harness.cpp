// A project opened by the main window: its own keys (version, save mode,
// video, sequence player), then every participant that opening a project
// reads (the exposure series, the docks, the colour module, the RAW module,
// the painter's folder with its buffer files), and the undo history of the
// data folder. The window is built once; every input starts from a new
// project.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QAction>

#include "engine/engine.h"
#include "fuzz/gui/main_window_fuzz.h"
#include "fuzz/harness.h"
#include "gui/mainwindow/main_window.h"

namespace Fuzz {

namespace {
const QString kProjectName = QStringLiteral("window");

// Back to the start state without any question about the work in hand.
void startOver(HDRMainWindow *window) {
  if (window->saveProjectAct != nullptr) window->saveProjectAct->setEnabled(false);
  const int ask = MP_UI_GetAskForSave();
  MP_UI_SetAskForSave(0);
  window->newProject();
  MP_UI_SetAskForSave(ask);
  window->setProjectPath(QString());
  // What the reset hands to deleteLater() goes now: there is no event loop
  // between inputs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

int ProjectWindow(const std::uint8_t *data, std::size_t size) {
  if (size < 1) return 0;
  HDRMainWindow *window = MainWindow();
  const QString project = Scratch() + kProjectName + QStringLiteral(".lmvProject");
  const QString dataFolder = HDRMainWindow::projectDataFolder(project);
  QFile::remove(project);
  QDir(dataFolder).removeRecursively();
  QDir().mkpath(dataFolder);
  const QList<QByteArray> parts = UnpackParts(data + 1, size - 1, dataFolder, 1);
  WriteFile(project, parts.value(0));
  MP_UI_SetProjectCompression(data[0] & 1);
  window->setProjectPath(project);
  window->readProjectFile();
  startOver(window);
  return 0;
}

void ProjectWindowSeeds(const QString &folder) {
  for (int compression = 0; compression <= 1; ++compression) {
    const QString scratch = Scratch() + QStringLiteral("seed");
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    const QString project = WriteSmallProject(scratch + QStringLiteral("/p.lmvProject"), compression);
    QFile file(project);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray packed = QByteArray(1, static_cast<char>(compression)) +
                              PackFolder(HDRMainWindow::projectDataFolder(project), file.readAll());
    WriteFile(QDir(folder).filePath(QStringLiteral("window%1").arg(compression)), packed);
  }
  startOver(MainWindow());
}

}  // namespace Fuzz
