// A project saved over an earlier save on a disk that runs full part of the
// way: the save fails with a file error that names the system's reason, and
// every file of the earlier save (project file, timeline.ini, data files,
// undo folders) stays byte for byte.

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "engine/engine.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/full_disk.h"

using namespace ProjectTest;

namespace {

QMap<QString, QByteArray> snapshot(const QString &folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  const QDir base(folder);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = base.relativeFilePath(path);
    if (name == QLatin1String(".filler")) continue;
    QFile file(path);
    files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
  }
  return files;
}

bool savedMessage(const std::vector<Posted> &posted) {
  for (const Posted &p : posted)
    if (p.text == QStringLiteral("Projekt gespeichert")) return true;
  return false;
}

}  // namespace

TEST_F(ProjectFixture, AFullDiskFailsTheSaveAndKeepsTheEarlierProject) {
  TestSupport::FullDisk disk(4096);
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  AddSeries(3, 96, 64);
  for (int i = 0; i <= 2; ++i) {
    const QString undo = window->undoFolderPath(i);
    QDir().mkpath(undo);
    QFile file(undo + QStringLiteral("undo.lmvProject"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, static_cast<char>('0' + i)));
  }
  window->setUndoLevel(2);
  const QString project = disk.path(QStringLiteral("p.lmvProject"));
  window->setProjectPath(project);
  ASSERT_TRUE(window->writeProjectFile());
  ASSERT_TRUE(errors().isEmpty());
  const QMap<QString, QByteArray> earlier = snapshot(disk.folder());
  ASSERT_TRUE(earlier.contains(QStringLiteral("p.data/timeline.ini")));

  // A participant's failure box is closed as it comes (the failure itself
  // is what is checked).
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
  });
  closer.start();
  // Free room from none to 76 KB (the save needs more): each point cuts the
  // save somewhere else.
  for (const qint64 leave : {qint64(0), qint64(8) << 10, qint64(76) << 10}) {
    SCOPED_TRACE(leave);
    window->setUndoLevel(1);
    disk.fill(leave);
    posted.clear();
    EXPECT_FALSE(window->writeProjectFile());
    EXPECT_FALSE(errors().isEmpty());
    EXPECT_FALSE(savedMessage(posted)) << "no success message before or after a failure";
    // Wherever the room ran out, the refusal says so.
    for (const QString &e : errors()) EXPECT_TRUE(e.contains(QStringLiteral("No space left on device"))) << e.toStdString();
    disk.release();
    EXPECT_EQ(snapshot(disk.folder()), earlier);
    window->setUndoLevel(2);
  }
  // With room the next save goes through.
  posted.clear();
  EXPECT_TRUE(window->writeProjectFile());
  EXPECT_TRUE(errors().isEmpty());
  EXPECT_TRUE(savedMessage(posted));
}

// The series' data files all fail alike on a full disk: one message says
// which file could not be written and the system's reason, not one bare
// "Eine Datei konnte nicht geschrieben werden" per exposure.
TEST_F(ProjectFixture, AFullDiskIsReportedOnceWithTheFileAndTheReason) {
  TestSupport::FullDisk disk(4096);
  LMV_NEED_FULL_DISK(disk);
  AddSeries(3, 96, 64);
  window->setProjectPath(disk.path(QStringLiteral("p.lmvProject")));
  QTimer closer;
  closer.setInterval(50);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
  });
  closer.start();
  disk.fill();
  posted.clear();
  EXPECT_FALSE(window->writeProjectFile());
  const QStringList all = errors();
  const QStringList reasons = all.filter(QStringLiteral("No space left on device"));
  ASSERT_EQ(reasons.size(), 1) << all.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(reasons.first().contains(disk.folder() + QStringLiteral("/p.data"))) << reasons.first().toStdString();
  EXPECT_FALSE(reasons.first().contains(QStringLiteral(".saving-"))) << reasons.first().toStdString();
  EXPECT_FALSE(reasons.first().contains(QStringLiteral(".lmvSaving"))) << reasons.first().toStdString();
  EXPECT_LE(all.filter(QStringLiteral("Eine Datei konnte nicht geschrieben werden")).size(), 1)
      << all.join(QLatin1Char('\n')).toStdString();
  disk.release();
}
