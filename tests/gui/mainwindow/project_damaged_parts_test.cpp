// Damaged projects opened through the window's own open path: each is
// refused with a box that names the damaged part and what is wrong with it,
// nothing waits for good on a FIFO, and the window opens a sound project
// afterwards.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextEdit>

#include <functional>

#include "engine/core/settings.h"
#include "gui/windows/progress_window.h"
#include "model/exposure_series.h"
#include "services/progress.h"
#include "tests/gui/mainwindow/project_fixture.h"
#include "tests/support/fixtures/unusual_files.h"

using namespace ProjectTest;
using TestSupport::SpecialEntry;

namespace {

// Copies the project file and its data folder (links as links) under a new
// base name beside it; returns the new project path.
QString copyProject(const QString &project, const QString &baseName) {
  const QFileInfo info(project);
  const QString folder = info.absolutePath();
  const QString copy = folder + QStringLiteral("/") + baseName + QStringLiteral(".lmvProject");
  EXPECT_TRUE(QFile::copy(project, copy));
  const QString from = folder + QStringLiteral("/") + info.completeBaseName() + QStringLiteral(".data");
  const QString to = folder + QStringLiteral("/") + baseName + QStringLiteral(".data");
  EXPECT_TRUE(QDir().mkpath(to));
  QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QString target = to + it.filePath().mid(from.size());
    if (it.fileInfo().isDir())
      EXPECT_TRUE(QDir().mkpath(target));
    else
      EXPECT_TRUE(QFile::copy(it.filePath(), target)) << target.toStdString();
  }
  return copy;
}

QString dataFolderOf(const QString &project) {
  return project.left(project.size() - static_cast<int>(qstrlen(".lmvProject"))) + QStringLiteral(".data");
}

void replaceBy(SpecialEntry entry, const QString &path) {
  ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
  ASSERT_TRUE(TestSupport::MakeSpecialEntry(entry, path)) << path.toStdString();
}

QByteArray bigEndian(quint32 value) {
  QByteArray b(4, 0);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(value >> (24 - 8 * i));
  return b;
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A compressed part whose length header claims `length` bytes and whose
// stream is as short as zlib could make it: a sparse file, only its lengths
// are looked at before the memory is weighed.
void writeClaimingPart(const QString &path, quint64 length) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bigEndian(static_cast<quint32>(length))), 4);
  ASSERT_TRUE(file.resize(4 + static_cast<qint64>(length / 1000)));
}

}  // namespace

TEST_F(ProjectFixture, ADamagedPartIsRefusedWithItsNameAndCauseAndNothingWaits) {
  const TestSupport::HangGuard guard(300, "opening a project with a damaged part");
  MP_UI_SetProjectCompression(1);
  AddSeries();
  const QString sound = scratch(QStringLiteral("sound.lmvProject"));
  window->setProjectPath(sound);
  ASSERT_TRUE(window->writeProjectFile());
  const QString native = QDir::toNativeSeparators(scratch(QString()));

  // Where the refusal shows: the box of an incomplete project, the progress
  // window's errors, or the progress window while the project still opens.
  enum class Shown { kBox, kProgress, kLoadsAndSays };
  struct Case {
    const char *what;
    std::function<void(const QString &project, const QString &data)> damage;
    Shown shown;
    QString said;  // the cause, below the usual first line
  };
  const auto part = [](SpecialEntry entry) {
    return [entry](const QString &, const QString &data) { replaceBy(entry, data + QStringLiteral("/CMap0000.dat")); };
  };
  const QString ofKind = QStringLiteral("CMap0000.dat: keine Datei, sondern ");
  std::vector<Case> cases = {
      {"a FIFO part (make-fifo-part.sh)", part(SpecialEntry::kFifo), Shown::kBox,
       ofKind + QStringLiteral("eine FIFO (benannte Pipe)")},
      {"a link to a FIFO", part(SpecialEntry::kFifoLink), Shown::kBox,
       ofKind + QStringLiteral("eine FIFO (benannte Pipe)")},
      {"a folder part", part(SpecialEntry::kFolder), Shown::kBox, ofKind + QStringLiteral("ein Ordner")},
      {"a link to /dev/zero", part(SpecialEntry::kZeroLink), Shown::kBox, ofKind + QStringLiteral("ein Gerät")},
      {"a link to /dev/null", part(SpecialEntry::kNullLink), Shown::kBox, ofKind + QStringLiteral("ein Gerät")},
      {"a socket part", part(SpecialEntry::kSocket), Shown::kBox, ofKind + QStringLiteral("ein Socket")},
      {"a FIFO as the second part, named once",
       [](const QString &, const QString &data) {
         // The first part holds half the picture; the rest would be in the
         // second, where a FIFO stands (the parts the writer made, one per
         // core, taken together first).
         const QString first = data + QStringLiteral("/CMap0000.dat");
         QByteArray whole;
         for (int k = 0; QFileInfo::exists(k == 0 ? first : first + QString::number(k)); ++k) {
           const QString part = k == 0 ? first : first + QString::number(k);
           QFile file(part);
           ASSERT_TRUE(file.open(QIODevice::ReadOnly));
           whole += qUncompress(file.readAll());
           file.close();
           if (k > 0) {
             ASSERT_TRUE(QFile::remove(part));
           }
         }
         ASSERT_FALSE(whole.isEmpty());
         writeBytes(first, qCompress(whole.left(whole.size() / 2)));
         ASSERT_TRUE(TestSupport::MakeSpecialEntry(SpecialEntry::kFifo, first + QStringLiteral("1")));
       },
       Shown::kBox, QStringLiteral("CMap0000.dat1: keine Datei, sondern eine FIFO (benannte Pipe)")},
      {"a weight map that is a FIFO",
       [](const QString &, const QString &data) { replaceBy(SpecialEntry::kFifo, data + QStringLiteral("/MWMap0002.dat")); },
       Shown::kBox, QStringLiteral("MWMap0002.dat: keine Datei, sondern eine FIFO (benannte Pipe)")},
      {"a project file that is a FIFO",
       [](const QString &project, const QString &) { replaceBy(SpecialEntry::kFifo, project); }, Shown::kBox,
       native + QStringLiteral("fifo file.lmvProject: keine Datei, sondern eine FIFO (benannte Pipe)")},
      {"a lying length header",
       [](const QString &, const QString &data) {
         QFile file(data + QStringLiteral("/CMap0000.dat"));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_EQ(file.write(bigEndian(0xFFFFFFF0u)), 4);
       },
       Shown::kBox, QStringLiteral("CMap0000.dat: der komprimierte Teil passt nicht zu seiner Längenangabe")},
      {"a linked data folder",
       [](const QString &project, const QString &data) {
         const QString real = project + QStringLiteral(".elsewhere");
         ASSERT_TRUE(QDir().rename(data, real));
         ASSERT_TRUE(QFile::link(real, data));
       },
       Shown::kBox,
       native + QStringLiteral("linked.data: der Datenordner ist eine Verknüpfung; ein Projekt liest nur einen echten "
                               "Ordner")},
      {"a cut part",
       [](const QString &, const QString &data) {
         QFile file(data + QStringLiteral("/CMap0000.dat"));
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.resize(file.size() * 2 / 3));
       },
       Shown::kProgress,
       QStringLiteral("CMap0000.dat: Dateifehler: Eine Datei konnte nicht gelesen werden\nCMap0000.dat: die "
                      "komprimierten Daten sind beschädigt oder passen nicht zu ihrer Längenangabe")},
      {"more memory than there is",
       [](const QString &project, const QString &data) {
         // Nineteen exposures of 26000 x 27000 ask for about 200 GB.
         QSettings settings(project, QSettings::IniFormat);
         settings.setValue(QStringLiteral("ExposureSeries/Size"), 19);
         settings.setValue(QStringLiteral("ExposureSeries/Width"), 26000);
         settings.setValue(QStringLiteral("ExposureSeries/Height"), 27000);
         settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), 6500);
         settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), 6750);
         for (const QString &name : QDir(data).entryList({QStringLiteral("CMap*"), QStringLiteral("MWMap*")}))
           ASSERT_TRUE(QFile::remove(data + QStringLiteral("/") + name));
         for (int i = 0; i < 19; ++i) {
           const QString index = QStringLiteral("%1.dat").arg(i, 4, 10, QLatin1Char('0'));
           writeClaimingPart(data + QStringLiteral("/CMap") + index, 26000ull * 27000 * 6);
           writeClaimingPart(data + QStringLiteral("/MWMap") + index, 26000ull * 27000 * 2);
         }
       },
       Shown::kProgress,
       QStringLiteral("Das Projekt konnte nicht geladen werden\nzu wenig Arbeitsspeicher: die Belichtungen brauchen ")},
      {"a timeline file that is a FIFO",
       [](const QString &, const QString &data) {
         writeBytes(data + QStringLiteral("/timeline.ini"), "[General]\nundolevel=0\n");
         replaceBy(SpecialEntry::kFifo, data + QStringLiteral("/timeline.ini"));
       },
       Shown::kLoadsAndSays,
       QStringLiteral("Der Rückgängig-Verlauf des Projekts wurde nicht wiederhergestellt\n") + native +
           QStringLiteral("timeline file.data/timeline.ini: keine Datei, sondern eine FIFO (benannte Pipe)")},
  };
  // A device made as root, where the system lets the test make one.
  {
    const QString probe = scratch(QStringLiteral("probe.device"));
    if (TestSupport::MakeSpecialEntry(SpecialEntry::kCharDevice, probe)) {
      QFile::remove(probe);
      cases.push_back({"a character device part", part(SpecialEntry::kCharDevice), Shown::kBox,
                       ofKind + QStringLiteral("ein Gerät")});
    }
  }

  int index = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ++index;
    // Each case its own copy; the three whose cause names a path have names
    // of their own.
    QString name = QStringLiteral("case %1").arg(index);
    if (QString::fromLatin1(c.what).contains(QStringLiteral("project file"))) name = QStringLiteral("fifo file");
    if (QString::fromLatin1(c.what).contains(QStringLiteral("linked"))) name = QStringLiteral("linked");
    if (QString::fromLatin1(c.what).contains(QStringLiteral("timeline"))) name = QStringLiteral("timeline file");
    const QString project = copyProject(sound, name);
    c.damage(project, dataFolderOf(project));
    if (HasFatalFailure()) return;
    window->saveProjectAct->setEnabled(false);
    posted.clear();
    QString shown;
    if (c.shown == Shown::kBox) {
      // The box as the photographer sees it, for a look at its layout.
      const QString png = qEnvironmentVariableIsSet("LMV_RENDER_DIR")
                              ? qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/project_refused_%1.png").arg(index)
                              : QString();
      MainWindowTest::AnswerNextModal([&shown, png](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box == nullptr) return;
        if (!png.isEmpty()) box->grab().save(png);
        shown = box->text();
        box->button(QMessageBox::Cancel)->click();
      });
    }
    window->openProject(project);
    if (c.shown == Shown::kBox) {
      EXPECT_EQ(shown, QStringLiteral("Projektdateien unvollständig.\n\n") + c.said);
      EXPECT_TRUE(window->projectPath().isEmpty());
      EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    } else {
      bool found = false;
      for (const QString &error : errors()) found = found || error.startsWith(c.said);
      EXPECT_TRUE(found) << errors().join(QStringLiteral("\n---\n")).toStdString();
      const bool loads = c.shown == Shown::kLoadsAndSays;
      ASSERT_EQ(window->m_pCurrentSeries != nullptr && !window->m_pCurrentSeries->Exposures.isEmpty(), loads);
    }
  }

  // The program goes on: the sound project opens as before.
  window->saveProjectAct->setEnabled(false);
  posted.clear();
  window->openProject(sound);
  ASSERT_NE(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(window->m_pCurrentSeries->Exposures.size(), 3);
  EXPECT_TRUE(errors().isEmpty()) << errors().join(QLatin1Char('\n')).toStdString();
}

// The real progress window shows the cut part's refusal with its cause on
// the line below and waits for the photographer's "continue".
TEST_F(ProjectFixture, TheProgressWindowShowsACutPartWithItsCause) {
  MP_UI_SetProjectCompression(1);
  AddSeries();
  const QString sound = scratch(QStringLiteral("sound.lmvProject"));
  window->setProjectPath(sound);
  ASSERT_TRUE(window->writeProjectFile());
  const QString project = copyProject(sound, QStringLiteral("cut"));
  {
    QFile file(dataFolderOf(project) + QStringLiteral("/CMap0000.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() * 2 / 3));
  }
  window->saveProjectAct->setEnabled(false);
  HDRProgressWindow::installAsProgressWindow();
  QString log;
  bool continued = false;
  // Every progress window of the open is looked at; the one with an error
  // waits until its continue button is pressed.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget *top : QApplication::topLevelWidgets()) {
      auto *progress = qobject_cast<HDRProgressWindow *>(top);
      if (progress == nullptr || !progress->isVisible() || !progress->continueButton()->isVisible()) continue;
      log = progress->log()->toPlainText();
      if (qEnvironmentVariableIsSet("LMV_RENDER_DIR"))
        progress->grab().save(qEnvironmentVariable("LMV_RENDER_DIR") + QStringLiteral("/project_cut_part.png"));
      continued = true;
      progress->continueButton()->click();
    }
  });
  poll.start();
  window->openProject(project);
  poll.stop();
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new RecordingProgressWindow(); });
  EXPECT_TRUE(continued);
  EXPECT_TRUE(log.contains(QStringLiteral("CMap0000.dat: Dateifehler: Eine Datei konnte nicht gelesen werden\n"
                                          "CMap0000.dat: die komprimierten Daten sind beschädigt oder passen nicht "
                                          "zu ihrer Längenangabe")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Das Projekt konnte nicht geladen werden\neine Datendatei fehlt oder ist "
                                          "beschädigt")))
      << log.toStdString();
}
