// A project save that cannot begin, seen in the real progress window in
// German and English: the path it is about once, and on the line below why
// (the system's words) or, for a folder in the way, what the photographer
// can do. Nothing of the earlier project or of the folder in the way
// changes, and once the cause is gone the save goes through.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

#include <memory>

#include "gui/windows/progress_window.h"
#include "services/progress.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/full_disk.h"

using namespace ProjectTest;

namespace {

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

TEST_F(ProjectFixture, ASaveThatCannotBeginNamesThePathOnceAndWhyBelowIt) {
  enum class Cause { kReadOnlyDisk, kStagingInTheWay, kCommitInTheWay, kFileInTheWayOfTheFolder, kPreviousInTheWay };
  struct Case {
    const char *name;
    Cause cause;
    // The project's path, and the path the message names.
    QString project, named;
    bool inTheWay;  // a folder the save refuses to replace, or a refused write
    // The line below: the system's words, or what to do (German, English).
    QString reason, reasonEnglish;
  };
  TestSupport::FullDisk disk(4096);
  LMV_NEED_FULL_DISK(disk);
  const QString refusedGerman = QStringLiteral("konnte nicht erstellt werden");
  const QString refusedEnglish = QStringLiteral("could not be created");
  const QString notOursGerman = QStringLiteral("gehört nicht zu diesem Projekt und wird nicht überschrieben");
  const QString notOursEnglish = QStringLiteral("does not belong to this project and is not overwritten");
  const QString whatToDoGerman =
      QStringLiteral("Das Speichern braucht diesen Namen für seinen Arbeitsordner. Verschieben oder löschen Sie den "
                     "Ordner, oder speichern Sie das Projekt unter einem anderen Namen.");
  const QString whatToDoEnglish = QStringLiteral(
      "Saving needs this name for its working folder. Move or delete the folder, or save the project under another "
      "name.");
  const QString onDisk = disk.path(QStringLiteral("proj.lmvProject"));
  const Case cases[] = {
      {"a read-only disk", Cause::kReadOnlyDisk, onDisk, onDisk, false,
       QStringLiteral("Read-only file system"), QStringLiteral("Read-only file system")},
      {"a staging folder of the photographer's", Cause::kStagingInTheWay, scratch(QStringLiteral("p.lmvProject")),
       scratch(QStringLiteral("p.data.lmvSaving")), true, whatToDoGerman, whatToDoEnglish},
      {"a commit folder of the photographer's", Cause::kCommitInTheWay, scratch(QStringLiteral("q.lmvProject")),
       scratch(QStringLiteral("q.data.lmvCommit")), true, whatToDoGerman, whatToDoEnglish},
      {"a file where the project's folder should be", Cause::kFileInTheWayOfTheFolder,
       scratch(QStringLiteral("plainfile/sub/r.lmvProject")), scratch(QStringLiteral("plainfile/sub/r.lmvProject")), false, QStringLiteral("Not a directory"),
       QStringLiteral("Not a directory")},
      {"a set-aside folder of the photographer's", Cause::kPreviousInTheWay, scratch(QStringLiteral("s.lmvProject")),
       scratch(QStringLiteral("s.data.lmvPrevious")), true, whatToDoGerman, whatToDoEnglish},
  };

  AddSeries(3, 96, 64);
  // Each project saved once while nothing stands in the way: what a refused
  // save must leave as it was.
  window->setProjectPath(onDisk);
  ASSERT_TRUE(window->writeProjectFile());
  for (const QString &name : {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("s")}) {
    window->setProjectPath(scratch(name + QStringLiteral(".lmvProject")));
    ASSERT_TRUE(window->writeProjectFile());
  }
  writeFile(scratch(QStringLiteral("p.data.lmvSaving/holiday.jpg")), "precious");
  writeFile(scratch(QStringLiteral("q.data.lmvCommit/notes.txt")), "mine");
  writeFile(scratch(QStringLiteral("s.data.lmvPrevious/old.jpg")), "kept");
  writeFile(scratch(QStringLiteral("plainfile")), "a file");
  ASSERT_TRUE(disk.makeReadOnly());

  // The real progress window; each refusal waits for "continue".
  HDRProgressWindow::installAsProgressWindow();
  QString log;
  QString render;
  bool continued = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<HDRProgressWindow *>(top);
      if (progress == nullptr || !progress->isVisible() || !progress->continueButton()->isVisible()) continue;
      log = progress->log()->toPlainText();
      if (!render.isEmpty()) progress->grab().save(render);
      continued = true;
      progress->continueButton()->click();
    }
  });
  poll.start();

  for (const bool english : {false, true}) {
    QTranslator translator;
    if (english && !InstallEnglish(translator)) {
      ADD_FAILURE() << "the English translation of the build is missing";
      break;
    }
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.name) + (english ? " (English)" : " (German)"));
      const QString &project = c.project;
      const QByteArray before = readAll(project);
      render = qEnvironmentVariableIsSet("LMV_RENDER_DIR")
                   ? qEnvironmentVariable("LMV_RENDER_DIR") +
                         QStringLiteral("/project_save_refused_%1_%2.png")
                             .arg(static_cast<int>(c.cause))
                             .arg(english ? QStringLiteral("en") : QStringLiteral("de"))
                   : QString();
      continued = false;
      log.clear();
      window->setProjectPath(project);
      EXPECT_FALSE(window->writeProjectFile());
      ASSERT_TRUE(continued);
      const QString first = english ? QStringLiteral("File error: ") : QStringLiteral("Dateifehler: ");
      const QString words = c.inTheWay ? (english ? notOursEnglish : notOursGerman)
                                       : (english ? refusedEnglish : refusedGerman);
      const QString expected = first + c.named + QLatin1Char(' ') + words + QLatin1Char('\n') +
                               (english ? c.reasonEnglish : c.reason);
      // The message is the first line of the log; the window's own prompt follows.
      EXPECT_TRUE(log.startsWith(expected + QLatin1Char('\n'))) << log.toStdString();
      EXPECT_EQ(log.count(c.named), 1) << log.toStdString();
      // Nothing changed: the earlier project, the folder in the way.
      EXPECT_EQ(readAll(project), before);
    }
  }
  poll.stop();
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new RecordingProgressWindow(); });
  EXPECT_EQ(readAll(scratch(QStringLiteral("p.data.lmvSaving/holiday.jpg"))), QByteArray("precious"));
  EXPECT_EQ(readAll(scratch(QStringLiteral("q.data.lmvCommit/notes.txt"))), QByteArray("mine"));
  EXPECT_EQ(readAll(scratch(QStringLiteral("s.data.lmvPrevious/old.jpg"))), QByteArray("kept"));

  // The photographer moves the folders away: the saves go through, and
  // what was moved is untouched.
  for (const QString &name :
       {QStringLiteral("p.data.lmvSaving"), QStringLiteral("q.data.lmvCommit"), QStringLiteral("s.data.lmvPrevious")})
    ASSERT_TRUE(QDir().rename(scratch(name), scratch(QStringLiteral("moved ") + name)));
  for (const QString &name : {QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("s")}) {
    SCOPED_TRACE(name.toStdString());
    posted.clear();
    window->setProjectPath(scratch(name + QStringLiteral(".lmvProject")));
    EXPECT_TRUE(window->writeProjectFile());
    EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_EQ(readAll(scratch(QStringLiteral("moved p.data.lmvSaving/holiday.jpg"))), QByteArray("precious"));
  EXPECT_EQ(readAll(scratch(QStringLiteral("moved q.data.lmvCommit/notes.txt"))), QByteArray("mine"));
  EXPECT_EQ(readAll(scratch(QStringLiteral("moved s.data.lmvPrevious/old.jpg"))), QByteArray("kept"));
}
