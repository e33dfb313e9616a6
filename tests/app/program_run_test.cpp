// Runs of the real program binary with its own temporary home folder (and
// XDG folders) on the offscreen platform.

#include <gtest/gtest.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QSharedMemory>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <FreeImage.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include "services/single_instance.h"
#include "app/hdr_application.h"
#include "engine/core/checked_save_file.h"
#include "engine/core/regular_file.h"
#include "engine/core/staging_mark.h"
#include "model/project_save.h"
#include "modules/viewers/history_entry.h"
#include "tests/support/fixtures/series_files.h"
#include "tests/support/fixtures/unusual_files.h"
#include "tests/support/fixtures/staging_home.h"

namespace {

const QString kProgram = QStringLiteral(LMV_PROGRAM);

QProcessEnvironment environmentFor(const QString &home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QDir().mkpath(home + QStringLiteral("/runtime"));
  QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return env;
}

QString readLog(const QString &home) {
  QFile log(home + QStringLiteral("/Lumivane 10/startup.log"));
  if (!log.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(log.readAll());
}

// Runs the program to its end; returns its exit code (-100 when it did not end).
int runToEnd(const QString &home, const QStringList &arguments, QByteArray *output = nullptr) {
  QProcess process;
  process.setProcessEnvironment(environmentFor(home));
  process.start(kProgram, arguments);
  // Events keep flowing meanwhile, so that this process, when it is the
  // running instance, takes the program's message.
  QDeadlineTimer deadline(60000);
  while (!process.waitForFinished(20)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (deadline.hasExpired() || process.state() == QProcess::NotRunning) break;
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    return -100;
  }
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -101;
}

// Starts the program and waits until its log shows "Starting..."; a given
// language ("de_DE.UTF-8") becomes the system's locale.
bool startRunning(QProcess &process, const QString &home, const QStringList &arguments,
                  const QString &language = QString()) {
  QProcessEnvironment env = environmentFor(home);
  if (!language.isEmpty()) {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), language);
  }
  process.setProcessEnvironment(env);
  process.start(kProgram, arguments);
  if (!process.waitForStarted()) return false;
  QDeadlineTimer deadline(90000);
  while (!deadline.hasExpired()) {
    if (readLog(home).contains(QStringLiteral("\nStarting...\n"))) return true;
    if (process.state() == QProcess::NotRunning) return false;
    process.waitForReadyRead(100);
  }
  return false;
}

void killHard(QProcess &process) {
  if (process.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
  process.waitForFinished(10000);
}

// Lines of text in order (each found after the one before).
void expectInOrder(const QString &text, const QStringList &lines) {
  qsizetype at = 0;
  for (const QString &line : lines) {
    const qsizetype found = text.indexOf(line, at);
    EXPECT_GE(found, 0) << "missing or out of order: " << line.toStdString() << "\n" << text.toStdString();
    if (found >= 0) at = found + line.size();
  }
}

// Writes a file with its folders; false when it could not be written.
bool put(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray text(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Removes the channel segment a killed program left behind.
void removeStaleChannel(const QString &home) {
  SingleInstance::Channel channel(SingleInstance::key(home));
  channel.open();
}

}  // namespace

TEST(ProgramRun, LanguageOnlyModeWritesTheLanguageAndTheFamilyEntryWithoutAWindow) {
  struct Case {
    QStringList arguments;
    QString locale;  // empty: nothing written
  };
  const Case cases[] = {
      {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")}, QStringLiteral("fr_FR")},
      {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DE")}, QStringLiteral("de_DE")},
      {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_EN")}, QStringLiteral("en_GB")},
      {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_XX")}, QString()},
      {{QStringLiteral("-InitializeAndExit"), QStringLiteral("-lang_fr")}, QString()},
      {{QStringLiteral("-InitializeAndExit")}, QString()},
  };
  for (const Case &c : cases) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(runToEnd(home.path(), c.arguments), 0);

    const QString languageIni = home.path() + QStringLiteral("/Lumivane 10/language.ini");
    if (c.locale.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(languageIni));
    } else {
      EXPECT_EQ(QSettings(languageIni, QSettings::IniFormat).value(QStringLiteral("locale")).toString(), c.locale);
    }
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/Lumivane 10/startup.log")));

    QSettings family(home.path() + QStringLiteral("/OrvaloData/Lumivane 10.ini"), QSettings::IniFormat);
    const QFileInfo program(kProgram);
    EXPECT_EQ(family.allKeys().size(), 8);
    EXPECT_EQ(family.value(QStringLiteral("Path")).toString(), program.absolutePath());
    EXPECT_EQ(family.value(QStringLiteral("Display_Name")).toString(), program.fileName());
    EXPECT_EQ(family.value(QStringLiteral("Application")).toString(), program.absoluteFilePath());
    EXPECT_EQ(family.value(QStringLiteral("Version_Family")).toInt(), 0);
    EXPECT_EQ(family.value(QStringLiteral("Version_Version")).toInt(), 2);
    EXPECT_EQ(family.value(QStringLiteral("Version_Major")).toInt(), 10);
    EXPECT_EQ(family.value(QStringLiteral("Version_Minor")).toInt(), 31);
    EXPECT_EQ(family.value(QStringLiteral("Version_Build")).toInt(), 3926);
  }
}

TEST(ProgramRun, LanguageOnlyModeWhileAnInstanceRunsHandsNothingOver) {
  // This test process is the running instance of its own home folder.
  auto *app = qobject_cast<HDRApplication *>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  ASSERT_FALSE(app->isAlreadyRunning());
  QStringList received;
  const auto connection =
      QObject::connect(app, &HDRApplication::messageAvailable, [&](const QString &text) { received.append(text); });
  EXPECT_EQ(runToEnd(QDir::homePath(), {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")}), 0);
  QDeadlineTimer settle(400);
  while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QObject::disconnect(connection);
  EXPECT_TRUE(received.isEmpty());
  EXPECT_EQ(QSettings(QDir::homePath() + QStringLiteral("/Lumivane 10/language.ini"), QSettings::IniFormat)
                .value(QStringLiteral("locale"))
                .toString(),
            QStringLiteral("fr_FR"));
}

TEST(ProgramRun, SecondStartHandsItsArgumentsToTheRunningInstance) {
  auto *app = qobject_cast<HDRApplication *>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  QStringList received;
  const auto connection =
      QObject::connect(app, &HDRApplication::messageAvailable, [&](const QString &text) { received.append(text); });

  // The running instance's start-up log: a second start must leave it alone.
  const QString logPath = QDir::homePath() + QStringLiteral("/Lumivane 10/startup.log");
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Lumivane 10"));
  const QByteArray runningLog = "Programm-ID: running instance\nStarting...\nStartup-Time: 812 ms\n";
  {
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write(runningLog);
  }
  const QStringList starts[] = {{QStringLiteral("/photos/a b.tif"), QStringLiteral("c.lmvProject")},
                                {},
                                {QStringLiteral("-InitializeAndExitX"), QStringLiteral("--"), QStringLiteral("\u00e4\n")}};
  for (const QStringList &arguments : starts) {
    QByteArray output;
    EXPECT_EQ(runToEnd(QDir::homePath(), arguments, &output), 0);
    expectInOrder(QString::fromUtf8(output),
                  {QStringLiteral("Programm-ID: LUMIVANE_10_2_"), QStringLiteral("Programm-Version: 10.31.3926"),
                   QStringLiteral("Application already running: terminating"), QStringLiteral("SendMessage: ")});
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), runningLog);
  }
  QDeadlineTimer deadline(5000);
  while (received.size() < 3 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  QObject::disconnect(connection);
  ASSERT_EQ(received.size(), 3);
  // Sent as a list: the path with a blank arrives whole, the relative name
  // as an absolute path in the second start's folder.
  EXPECT_EQ(SingleInstance::decodeArguments(received[0]).value_or(QStringList()),
            (QStringList{QStringLiteral("/photos/a b.tif"), QDir::current().absoluteFilePath(QStringLiteral("c.lmvProject"))}));
  EXPECT_EQ(received[1], QString());
}

TEST(ProgramRun, NormalStartLogsItsStepsRegistersTheTypeAndSurvivesAKilledPredecessor) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());

  // Another letter case of the installer option is an ordinary argument;
  // the picture named beside it is opened at the start.
  const QString picture = home.path() + QStringLiteral("/x.tif");
  ASSERT_TRUE(TestSupport::WriteGreyPng(picture, 500, 500, 120));
  QProcess first;
  ASSERT_TRUE(startRunning(first, home.path(), {QStringLiteral("-initializeandexit"), picture}))
      << readLog(home.path()).toStdString();
  const QString log = readLog(home.path());
  expectInOrder(log, {
                         QStringLiteral("Programm-ID: LUMIVANE_10_2_"),
                         QStringLiteral("Programm-Version: 10.31.3926"),
                         QStringLiteral("Selected Locale: en_GB"),
                         QStringLiteral("Setting IdealThreadCount: "),
                         QStringLiteral("Setting Screen Resolution: "),
                         QStringLiteral("Checking availability of calculation methods"),
                         QStringLiteral("CPU -> possible maximum picture size: 89.4785 Megapixel"),
                         QStringLiteral("OpenCLCheck.exe = "),
                         QStringLiteral("siErrorFlag: "),
                         QStringLiteral("OpenCL initialisation finished"),
                         QStringLiteral("Argc: 3 Argv: -initializeandexit ") + picture,
                         QStringLiteral("Starting..."),
                     });
  // Without a GPU the check or the GPU query fails: the CPU path, and no
  // kernel.ini.
  if (log.contains(QStringLiteral("OpenCLCheck.exe = 0\n"))) {
    expectInOrder(log, {QStringLiteral("g_OpenCLManager.setMaxMemAllocSize finished, error: -1"),
                        QStringLiteral("siErrorFlag: -1"), QStringLiteral("OpenCL init failed"),
                        QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)")});
  } else {
    expectInOrder(log, {QStringLiteral("siErrorFlag: -1"), QStringLiteral("OpenCL init failed"),
                        QStringLiteral("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)")});
    EXPECT_FALSE(log.contains(QStringLiteral("g_OpenCLManager.setMaxMemAllocSize finished")));
  }
  EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/Lumivane 10/kernel.ini")));
  EXPECT_FALSE(log.contains(QStringLiteral("Startup-Time")));
  EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/Lumivane 10/language.ini")));
  EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/.local/share/applications/com.brightmoor.Lumivane10.desktop")));
  EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/.local/share/mime/packages/lumivane-project.xml")));
  {
    // A run from the build folder: the entry starts this very program and
    // shows the program's icon from beside it.
    QFile entry(home.path() + QStringLiteral("/.local/share/applications/com.brightmoor.Lumivane10.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    const QString program = QFileInfo(kProgram).canonicalFilePath();
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"") + program + QStringLiteral("\" %f\n"))) << text.toStdString();
    const QString icon = QFileInfo(program).absolutePath() + QStringLiteral("/images/com.brightmoor.Lumivane10.png");
    EXPECT_TRUE(QFileInfo::exists(icon));
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=") + icon + QLatin1Char('\n'))) << text.toStdString();
  }

  // Killed without a chance to detach: the next start still becomes the first.
  killHard(first);
  QProcess second;
  const bool started = startRunning(second, home.path(), {});
  EXPECT_TRUE(started) << readLog(home.path()).toStdString();
  EXPECT_FALSE(readLog(home.path()).contains(QStringLiteral("already running")));
  killHard(second);
  removeStaleChannel(home.path());
}

// A new user on an English or a German system: the program takes the
// system's language from the translation files beside it and remembers it.
// French is supported but not shipped: the search for a usable file ends at
// the first shipped one, German.
TEST(ProgramRun, AFreshStartTakesTheSystemLanguageFromTheShippedTranslations) {
  const struct {
    const char *system;
    const char *chosen;
  } cases[] = {{"en_US", "en_US"}, {"de_DE", "de_DE"}, {"fr_FR", "de_DE"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.system);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess process;
    const bool started = startRunning(process, home.path(), {}, QLatin1String(c.system) + QStringLiteral(".UTF-8"));
    EXPECT_TRUE(started) << readLog(home.path()).toStdString();
    EXPECT_TRUE(readLog(home.path()).contains(QStringLiteral("Selected Locale: ") + QLatin1String(c.chosen)))
        << readLog(home.path()).toStdString();
    EXPECT_EQ(QSettings(home.path() + QStringLiteral("/Lumivane 10/language.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("locale"))
                  .toString(),
              QLatin1String(c.chosen));
    killHard(process);
    removeStaleChannel(home.path());
  }
}

// A segment under the program's key that is not its channel (another name
// sharing the system's key, or one a killed start left behind and someone
// still holds): the start opens its own window instead of handing itself
// to nobody and ending.
TEST(ProgramRun, AStartBesideASegmentThatIsNotItsChannelOpensItsOwnWindow) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QSharedMemory foreign(SingleInstance::key(home.path()));
  ASSERT_TRUE(foreign.create(SingleInstance::kSegmentSize)) << foreign.errorString().toStdString();
  foreign.lock();
  static_cast<char *>(foreign.data())[0] = '0';
  foreign.unlock();
  QProcess process;
  EXPECT_TRUE(startRunning(process, home.path(), {})) << readLog(home.path()).toStdString();
  EXPECT_EQ(process.state(), QProcess::Running);
  killHard(process);
  removeStaleChannel(home.path());
}

TEST(ProgramRun, ASecondStartWithAPictureLoadsItInTheFirstInstance) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A folder with a blank and a name beyond ASCII: the path arrives whole.
  const QString folder = home.path() + QStringLiteral("/Fotos vom Tag/Übersicht");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString picture = folder + QStringLiteral("/shot 1.tif");
  ASSERT_TRUE(TestSupport::WriteGreyPng(picture, 500, 500, 120));

  QProcess first;
  ASSERT_TRUE(startRunning(first, home.path(), {})) << readLog(home.path()).toStdString();
  // Past the window's appearance and the first-start style question that
  // follows it (a question opening in the middle of the load would wait for
  // an answer).
  QDeadlineTimer settle(5000);
  while (!settle.hasExpired()) first.waitForReadyRead(100);
  QProcess second;
  second.setProcessEnvironment(environmentFor(home.path()));
  second.start(kProgram, {picture});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitCode(), 0);

  // The first instance loads it and keeps it in its image history.
  const QString entry = home.path() + QStringLiteral("/Lumivane 10/History/hist_000000001.ini");
  QDeadlineTimer deadline(60000);
  QStringList loaded;
  while (!deadline.hasExpired() && first.state() == QProcess::Running) {
    if (QFileInfo::exists(entry)) loaded = HistoryImagePaths(entry);
    if (loaded.contains(picture)) break;
    first.waitForReadyRead(100);
  }
  const QString output = QString::fromUtf8(first.readAllStandardOutput());
  EXPECT_TRUE(loaded.contains(picture)) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("Message received: ") + picture)) << output.toStdString();
  killHard(first);
  removeStaleChannel(home.path());
}

TEST(ProgramRun, AnUnwritableDataFolderIsSaidOnceTheWindowIsUpAndTheProgramRunsOn) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // A plain file where the data folder belongs: it can be neither created nor
  // written, whoever runs the test.
  const QString blocker = home.path() + QStringLiteral("/Lumivane 10");
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
  }
  QProcess process;
  process.setProcessEnvironment(environmentFor(home.path()));
  process.start(kProgram, {});
  ASSERT_TRUE(process.waitForStarted());
  QByteArray output;
  QDeadlineTimer deadline(90000);
  while (!deadline.hasExpired() && !output.contains("Data folder warning shown\n") &&
         process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(100);
    output += process.readAllStandardOutput();
  }
  // The warning is modal over the window; the program is still running.
  QThread::msleep(500);
  output += process.readAllStandardOutput();
  const bool running = process.state() == QProcess::Running;
  killHard(process);
  removeStaleChannel(home.path());
  EXPECT_TRUE(running);
  // The log stays on standard output, in full.
  expectInOrder(QString::fromUtf8(output),
                {QStringLiteral("Programm-ID: "), QStringLiteral("Data folder not writable: "), blocker,
                 QStringLiteral("Starting..."), QStringLiteral("Data folder warning shown")});
  EXPECT_EQ(output.count("Data folder warning shown"), 1);
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("not a folder"));
}

TEST(ProgramRun, HelpAndVersionAnswerOnStandardOutputAndTouchNothing) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QByteArray output;
  EXPECT_EQ(runToEnd(home.path(), {QStringLiteral("--version")}, &output), 0);
  EXPECT_EQ(output, QByteArray("Lumivane 10 10.31.3926\n"));
  EXPECT_EQ(runToEnd(home.path(), {QStringLiteral("--help")}, &output), 0);
  EXPECT_TRUE(output.contains("--version")) << output.toStdString();
  EXPECT_TRUE(output.contains("-InitializeAndExit")) << output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/Lumivane 10")));
  EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/OrvaloData")));
}

// "Küste 1.tif" typed in the folder that holds it: the program changes its
// current folder to its own at the start, and still opens the picture.
TEST(ProgramRun, ARelativeFileNameBeyondAsciiOpensFromTheFolderItWasTypedIn) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString folder = home.path() + QStringLiteral("/Fotos");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString picture = folder + QStringLiteral("/K\u00fcste 1.tif");
  ASSERT_TRUE(TestSupport::WriteGreyPng(picture, 500, 500, 120));

  QProcess process;
  process.setWorkingDirectory(folder);
  // Also where the locale is plain "C": the name is read as UTF-8, not Latin-1.
  QProcessEnvironment env = environmentFor(home.path());
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(env);
  process.start(kProgram, {QStringLiteral("K\u00fcste 1.tif")});
  ASSERT_TRUE(process.waitForStarted());
  const QString entry = home.path() + QStringLiteral("/Lumivane 10/History/hist_000000001.ini");
  QDeadlineTimer deadline(90000);
  QStringList loaded;
  while (!deadline.hasExpired() && process.state() == QProcess::Running) {
    if (QFileInfo::exists(entry)) loaded = HistoryImagePaths(entry);
    if (loaded.contains(picture)) break;
    process.waitForReadyRead(100);
  }
  EXPECT_TRUE(loaded.contains(picture)) << loaded.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(readLog(home.path()).contains(QStringLiteral("Argc: 2 Argv: ") + picture + QLatin1Char('\n')))
      << readLog(home.path()).toStdString();
  killHard(process);
  removeStaleChannel(home.path());
}

// What killed writes of the program left (a project save before and after
// its commit, a settings file built in the temporary folder, a file write
// beside its target) goes at the next start of the real program; the names
// a start once took by their look stay byte for byte, in the data folder
// and below it.
TEST(ProgramRun, AStartRemovesWhatKilledWritesLeftAndNothingOfTheUsers) {
  TestSupport::StagingHome staging;
  ASSERT_TRUE(staging.isValid());
  const QDir data(staging.data());
  const QStringList planted = {
      ".saving-Ab12Cd/CMap0000.dat", "Trip.data.lmvSaving/CMap0000.dat", "Holiday.data.lmvPrevious/CMap0000.dat",
      "Photo.jpg.Backup",            "report.pdf.v2copy",                "notes.txt",
      "notes.txt.backup",            "Presets/Evening.look.Backup",      "Album.lmvProject",
      "Album.data/CMap0000.dat",     "Album.data.lmvCommit/CMap0000.dat", "Album.data.lmvCommit/.lmvProjectFile",
  };
  for (const QString &name : planted) ASSERT_TRUE(put(data.filePath(name), "mine: " + name.toUtf8()));

  const auto saveKilled = [&](const QString &name, bool committed) {
    const QString project = data.filePath(name + QStringLiteral(".lmvProject"));
    const QString folder = data.filePath(name + QStringLiteral(".data"));
    return put(project, "project old") && put(folder + QStringLiteral("/CMap0000.dat"), "data old") &&
           TestSupport::RunKilled([&] {
             CProjectSave save(project, folder);
             if (!save.Begin()) return;
             put(save.StagedProjectFile(), "project new");
             put(save.StagingFolder() + QStringLiteral("/CMap0000.dat"), "data new");
             if (committed) QDir().rename(save.StagingFolder(), ProjectCommitFolder(folder));
             ::raise(SIGKILL);
           });
  };
  ASSERT_TRUE(saveKilled(QStringLiteral("Evening"), true));
  ASSERT_TRUE(saveKilled(QStringLiteral("Undo"), false));
  // A preset save killed while its settings were being built, and a file
  // write killed before its rename.
  ASSERT_TRUE(TestSupport::RunKilled([&] {
    WriteSettingsAtomically(data.filePath(QStringLiteral("Presets/Night.look")), [](QSettings &settings) {
      settings.setValue(QStringLiteral("DisplayName"), QStringLiteral("Night"));
      settings.sync();
      ::raise(SIGKILL);
    });
  }));
  ASSERT_TRUE(TestSupport::RunKilled([&] {
    CheckedSaveFile file(data.filePath(QStringLiteral("notes.txt")));
    if (file.open()) file.write(QByteArray("half"));
    file.flush();
    ::raise(SIGKILL);
  }));
  const QStringList leftInTemp = TestSupport::TreeOf(staging.temp());
  ASSERT_FALSE(leftInTemp.isEmpty());
  ASSERT_EQ(MP_StagingEntries().size(), 4);

  QProcess program;
  ASSERT_TRUE(startRunning(program, staging.home(), {})) << readLog(staging.home()).toStdString();
  killHard(program);
  removeStaleChannel(staging.home());
  EXPECT_TRUE(readLog(staging.home()).contains(QStringLiteral("Interrupted saves cleaned up: 4\n")))
      << readLog(staging.home()).toStdString();

  for (const QString &name : planted)
    EXPECT_EQ(text(data.filePath(name)), "mine: " + name.toUtf8()) << name.toStdString();
  EXPECT_EQ(text(data.filePath(QStringLiteral("Evening.lmvProject"))), "project new");
  EXPECT_EQ(text(data.filePath(QStringLiteral("Evening.data/CMap0000.dat"))), "data new");
  EXPECT_EQ(text(data.filePath(QStringLiteral("Undo.lmvProject"))), "project old");
  EXPECT_EQ(text(data.filePath(QStringLiteral("Undo.data/CMap0000.dat"))), "data old");
  for (const QString &name : {QStringLiteral("Evening.data"), QStringLiteral("Undo.data")})
    for (const QString &helper : {ProjectStagingFolder(name), ProjectCommitFolder(name), ProjectPreviousFolder(name)})
      EXPECT_FALSE(QFileInfo::exists(data.filePath(helper))) << helper.toStdString();
  // Nothing the killed writers left is in the temporary folder any more.
  const QStringList inTemp = TestSupport::TreeOf(staging.temp());
  for (const QString &entry : leftInTemp) EXPECT_FALSE(inTemp.contains(entry)) << entry.toStdString();
  const QStringList names = data.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString &name : names)
    EXPECT_FALSE(name.startsWith(QStringLiteral("notes.txt.")) && name != QStringLiteral("notes.txt.backup"))
        << name.toStdString();
}

// Entries a start once believed: a photographer's file outside the data
// folder, a path with "..", a relative name (the program started in the
// folder that holds it), a file reached through a linked folder inside the
// data folder, an empty folder, a folder with a photo and a copied mark, and
// a real entry whose staged path a flipped bit turned into its target. One
// start of the program keeps every one of them and still removes what a
// killed write of its own left.
TEST(ProgramRun, AStartKeepsWhatForgedOrDamagedRegisterEntriesName) {
  TestSupport::StagingHome staging;
  ASSERT_TRUE(staging.isValid());
  const QString h = staging.home();
  const QString data = staging.data();
  const QString reg = data + QStringLiteral("/.lmvStaging");
  const auto entry = [&](const char *name, const QString &kind, const QString &target, const QString &staged) {
    return put(reg + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".entry"),
               MP_StagingText({kind, target, staged}));
  };
  const QStringList files = {"Documents/thesis.txt", "Documents/dotdot.txt", "Documents/rel.txt",
                             "Elsewhere/inner.txt", "Pictures/forged/c.jpg", "Pictures/a.jpg"};
  for (const QString &name : files) ASSERT_TRUE(put(h + QLatin1Char('/') + name, "mine: " + name.toUtf8()));
  ASSERT_TRUE(QDir().mkpath(h + QStringLiteral("/Pictures/emptydir")));
  ASSERT_TRUE(QFile::link(h + QStringLiteral("/Elsewhere"), data + QStringLiteral("/linkdir")));
  const QString forged = h + QStringLiteral("/Pictures/forged");
  ASSERT_TRUE(MP_WriteStagingMark(forged, {QStringLiteral("series"), forged, forged}));
  ASSERT_TRUE(entry("e1", "file", h + "/Documents/thesis.txt", h + "/Documents/thesis.txt"));
  ASSERT_TRUE(entry("e2", "file", "x", data + "/../Documents/dotdot.txt"));
  ASSERT_TRUE(entry("e3", "file", "x", "rel.txt"));
  ASSERT_TRUE(entry("e4", "file", "x", data + "/linkdir/inner.txt"));
  ASSERT_TRUE(entry("e5", "series", "x", h + "/Pictures/emptydir"));
  ASSERT_TRUE(entry("e6", "series", forged, forged));

  const auto killedWrite = [](const QString &path) {
    return TestSupport::RunKilled([&] {
      CheckedSaveFile file(path);
      if (file.open()) file.write(QByteArray("half"));
      file.flush();
      ::raise(SIGKILL);
    });
  };
  const QString picture = h + QStringLiteral("/Pictures/a.jpg");
  ASSERT_TRUE(killedWrite(picture));
  for (const SStagingEntry &e : MP_StagingEntries()) {
    if (e.record.target != picture) continue;
    ASSERT_TRUE(QFile::remove(e.path));
    ASSERT_TRUE(put(e.path, MP_StagingText({e.record.kind, e.record.target, e.record.target})));
  }
  // What the start must still take: a write of the program's own, killed.
  const QString notes = data + QStringLiteral("/notes.txt");
  ASSERT_TRUE(put(notes, "old"));
  ASSERT_TRUE(killedWrite(notes));
  ASSERT_EQ(MP_StagingEntries().size(), 8);
  const QStringList before = TestSupport::TreeOf(h);

  QProcess program;
  program.setWorkingDirectory(h + QStringLiteral("/Documents"));
  ASSERT_TRUE(startRunning(program, h, {})) << readLog(h).toStdString();
  killHard(program);
  removeStaleChannel(h);
  EXPECT_TRUE(readLog(h).contains(QStringLiteral("Interrupted saves cleaned up: 1\n"))) << readLog(h).toStdString();

  for (const QString &name : files) EXPECT_EQ(text(h + QLatin1Char('/') + name), "mine: " + name.toUtf8()) << name.toStdString();
  EXPECT_TRUE(QFileInfo(h + QStringLiteral("/Pictures/emptydir")).isDir());
  EXPECT_EQ(text(notes), "old");
  // Everything stays but the entries and what the killed write of notes.txt
  // left; the start's own files come along.
  const QStringList after = TestSupport::TreeOf(h);
  for (const QString &name : before) {
    const bool entryOrLeftover = (name.startsWith(QStringLiteral("Lumivane 10/.lmvStaging/")) &&
                                  name != QStringLiteral("Lumivane 10/.lmvStaging/")) ||
                                 name.startsWith(QStringLiteral("Lumivane 10/notes.txt."));
    if (entryOrLeftover)
      EXPECT_FALSE(after.contains(name)) << name.toStdString();
    else
      EXPECT_TRUE(after.contains(name)) << name.toStdString();
  }
}

// Entries of a writer's exact shape that name items of the photographer's
// made before them (plant-shaped-entries.sh): a database beside a target of
// its stem, a photo's backup, a file outside the home, empty folders named
// like a series save's staging folder, a scratch folder (the temporary
// folder being Documents) and a write probe; a real entry whose random
// suffix a flipped bit turned into the name of a photographer's file; and a
// file of another user made after its entry. One start of the program
// keeps each of them byte for byte, and still removes what a killed write
// of its own left and settles two killed project saves.
TEST(ProgramRun, AStartKeepsItemsOfTheWritersShapeThatItsEntriesDoNotBind) {
  TestSupport::StagingHome staging;
  ASSERT_TRUE(staging.isValid());
  const QString h = staging.home();
  const QString data = staging.data();
  const QString outside = QFileInfo(h).absolutePath() + QStringLiteral("/outside");
  const QString documents = h + QStringLiteral("/Documents");
  const auto entry = [&](const char *name, const QString &kind, const QString &target, const QString &staged) {
    return put(data + QStringLiteral("/.lmvStaging/") + QLatin1String(name) + QStringLiteral(".entry"),
               MP_StagingText({kind, target, staged}));
  };
  const QStringList files = {documents + "/places.sqlite", h + "/Pictures/IMG_0042.jpg.backup",
                             outside + "/notes.backup", h + "/Pictures/a.jpg"};
  const QStringList folders = {h + "/Pictures/.saving-abcdef", documents + "/lumivane-empty1",
                               documents + "/.write_check_abc123"};
  for (const QString &file : files) ASSERT_TRUE(put(file, "mine: " + file.toUtf8()));
  for (const QString &folder : folders) ASSERT_TRUE(QDir().mkpath(folder));

  // A killed write of a.jpg whose entry's random suffix a flipped bit turned
  // into the name of a file of the photographer's.
  const auto killedWrite = [](const QString &path) {
    return TestSupport::RunKilled([&] {
      CheckedSaveFile file(path);
      if (file.open()) file.write(QByteArray("half"));
      file.flush();
      ::raise(SIGKILL);
    });
  };
  ASSERT_TRUE(killedWrite(h + QStringLiteral("/Pictures/a.jpg")));
  QString flipped;
  for (const SStagingEntry &e : MP_StagingEntries()) {
    ASSERT_TRUE(e.item);
    flipped = e.record.staged;
    const char16_t last = flipped.back().unicode();
    flipped.back() = QChar(last ^ (last >= u'0' && last <= u'9' ? 0x01 : 0x20));
    ASSERT_TRUE(put(flipped, "mine: flipped"));
    ASSERT_TRUE(QFile::remove(e.path));
    ASSERT_TRUE(put(e.path, MP_StagingText({e.record.kind, e.record.target, flipped}, e.item)));
  }
  ASSERT_FALSE(flipped.isEmpty());
  TestSupport::LetTheClockStep();

  ASSERT_TRUE(entry("s1", "file", documents + "/places", documents + "/places.sqlite"));
  ASSERT_TRUE(entry("s2", "file", h + "/Pictures/IMG_0042.jpg", h + "/Pictures/IMG_0042.jpg.backup"));
  ASSERT_TRUE(entry("s3", "file", outside + "/notes", outside + "/notes.backup"));
  ASSERT_TRUE(entry("s4", "series", h + "/Pictures", h + "/Pictures/.saving-abcdef"));
  ASSERT_TRUE(entry("s5", "scratch", documents + "/lumivane-empty1", documents + "/lumivane-empty1"));
  ASSERT_TRUE(entry("s6", "probe", documents + "/.write_check_abc123", documents + "/.write_check_abc123"));
  // Only the superuser can make a file of another user.
  const QString foreign = h + QStringLiteral("/Pictures/b.jpg.Qr12St");
  const bool superuser = ::geteuid() == 0;
  if (superuser) {
    ASSERT_TRUE(entry("u1", "file", h + "/Pictures/b.jpg", foreign));
    ASSERT_TRUE(put(foreign, "another user's"));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 4242, 4242), 0);
  }

  // What the start must still take: a write of the program's own, and two
  // project saves, one before and one after its commit, all killed.
  const QString notes = data + QStringLiteral("/notes.txt");
  ASSERT_TRUE(put(notes, "old"));
  ASSERT_TRUE(killedWrite(notes));
  const auto saveKilled = [&](const QString &name, bool committed) {
    const QString project = data + QLatin1Char('/') + name + QStringLiteral(".lmvProject");
    const QString folder = data + QLatin1Char('/') + name + QStringLiteral(".data");
    return put(project, "project old") && put(folder + QStringLiteral("/CMap0000.dat"), "data old") &&
           TestSupport::RunKilled([&] {
             CProjectSave save(project, folder);
             if (!save.Begin()) return;
             put(save.StagedProjectFile(), "project new");
             put(save.StagingFolder() + QStringLiteral("/CMap0000.dat"), "data new");
             if (committed) QDir().rename(save.StagingFolder(), ProjectCommitFolder(folder));
             ::raise(SIGKILL);
           });
  };
  ASSERT_TRUE(saveKilled(QStringLiteral("Evening"), true));
  ASSERT_TRUE(saveKilled(QStringLiteral("Undo"), false));
  ASSERT_EQ(MP_StagingEntries().size(), superuser ? 11 : 10);

  // The scratch entry's writer makes its folders in the temporary folder.
  const QByteArray temp = qgetenv("TMPDIR");
  qputenv("TMPDIR", documents.toUtf8());
  QProcess program;
  const bool started = startRunning(program, h, {});
  qputenv("TMPDIR", temp);
  ASSERT_TRUE(started) << readLog(h).toStdString();
  killHard(program);
  removeStaleChannel(h);
  EXPECT_TRUE(readLog(h).contains(QStringLiteral("Interrupted saves cleaned up: 3\n"))) << readLog(h).toStdString();

  for (const QString &file : files) EXPECT_EQ(text(file), "mine: " + file.toUtf8()) << file.toStdString();
  for (const QString &folder : folders) {
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty()) << folder.toStdString();
  }
  EXPECT_EQ(text(flipped), "mine: flipped");
  if (superuser) {
    EXPECT_EQ(text(foreign), "another user's");
  }
  EXPECT_EQ(text(notes), "old");
  EXPECT_EQ(text(data + QStringLiteral("/Evening.lmvProject")), "project new");
  EXPECT_EQ(text(data + QStringLiteral("/Evening.data/CMap0000.dat")), "data new");
  EXPECT_EQ(text(data + QStringLiteral("/Undo.lmvProject")), "project old");
  EXPECT_EQ(text(data + QStringLiteral("/Undo.data/CMap0000.dat")), "data old");
  for (const QString &name : {QStringLiteral("Evening.data"), QStringLiteral("Undo.data")})
    for (const QString &helper : {ProjectStagingFolder(name), ProjectCommitFolder(name), ProjectPreviousFolder(name)})
      EXPECT_FALSE(QFileInfo::exists(data + QLatin1Char('/') + helper)) << helper.toStdString();
  const QStringList names = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString &name : names) EXPECT_FALSE(name.startsWith(QStringLiteral("notes.txt."))) << name.toStdString();
  EXPECT_TRUE(MP_StagingEntries().isEmpty());
}

// A project whose first data part is a FIFO (make-fifo-part.sh) held the
// program in open() for good, before its window ever showed: started with
// such a project, the program now says within moments which part it refused
// and why, in the photographer's language, and keeps running with its box
// up; the FIFO stays as it was.
TEST(ProgramRun, AProjectWithAFifoPartIsRefusedAtOnceInsteadOfHoldingTheStart) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString folder = home.path() + QStringLiteral("/Documents");
  const QString project = folder + QStringLiteral("/Trip.lmvProject");
  const QString data = folder + QStringLiteral("/Trip.data");
  ASSERT_TRUE(QDir().mkpath(data));
  {
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nVersion=200\n[ExposureSeries]\nSize=1\nWidth=500\nHeight=500\nWidthPrev=125\n"
               "HeightPrev=125\n");
  }
  const QString part = data + QStringLiteral("/CMap0000.dat");
  ASSERT_TRUE(TestSupport::MakeSpecialEntry(TestSupport::SpecialEntry::kFifo, part));

  QProcessEnvironment env = environmentFor(home.path());
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"}) env.remove(QLatin1String(name));
  env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(kProgram, {project});
  ASSERT_TRUE(process.waitForStarted());
  // Until its window is up the program writes its log into the start log.
  QDeadlineTimer deadline(90000);
  while (!deadline.hasExpired() && !readLog(home.path()).contains(QStringLiteral("Project data incomplete: ")) &&
         process.state() != QProcess::NotRunning)
    process.waitForReadyRead(100);
  // The box is modal; the program is still there behind it.
  QThread::msleep(500);
  const bool running = process.state() == QProcess::Running;
  killHard(process);
  removeStaleChannel(home.path());
  EXPECT_TRUE(running);
  expectInOrder(readLog(home.path()),
                {QStringLiteral("OpenProject: ") + project,
                 QStringLiteral("Project data incomplete: CMap0000.dat: not a file but a FIFO (named pipe)")});
  EXPECT_EQ(MP_FileKind(part), EFileKind::eFifo);
}

namespace {

QByteArray be32(quint32 v) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (24 - 8 * i));
  return b;
}

// A sound 16 x 12 JPEG as FreeImage writes it.
QByteArray smallJpeg() {
  FIBITMAP *bitmap = FreeImage_Allocate(16, 12, 24);
  FIMEMORY *memory = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, 90);
  BYTE *data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  const QByteArray jpeg(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(bitmap);
  return jpeg;
}

// A 16 x 12 grey PNG with `texts` zTXt chunks of 100,000 characters each.
QByteArray pngWithTexts(int texts) {
  const auto chunk = [](const char *type, const QByteArray &data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    return be32(static_cast<quint32>(data.size())) + typed +
           be32(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()),
                                           static_cast<uInt>(typed.size()))));
  };
  QByteArray rows;
  for (int y = 0; y < 12; ++y) rows += QByteArray(1, '\0') + QByteArray(16, static_cast<char>(y * 20));
  const QByteArray header = be32(16) + be32(12) + QByteArray("\x08\0\0\0\0", 5);
  const QByteArray text = chunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(100000, 'x')).mid(4));
  QByteArray all = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
  for (int i = 0; i < texts; ++i) all += text;
  return all + chunk("IDAT", qCompress(rows).mid(4)) + chunk("IEND", QByteArray());
}

}  // namespace

// Started under an address-space limit of 8 GB with a JPEG whose EXIF blocks
// (each of 2,700 tags naming the same 32 KB) stand behind 16 MB of other
// segments, where the check stopped reading (the program ended after 16 s
// at 7.4 GB with an uncaught allocation failure), or with a PNG of 10,000
// compressed texts (5.5 s): the program refuses each with its cause in the
// photographer's language and keeps running.
TEST(ProgramRun, PicturesWhoseTagsOrTextsLieBeyondWhereTheChecksStoppedAreRefusedAtStart) {
  const QByteArray jpeg = smallJpeg();
  QByteArray block("Exif\0\0II*\0\x08\0\0\0", 14);
  const int tags = 2700;
  block += QByteArray(1, char(tags & 0xFF)) + QByteArray(1, char(tags >> 8));
  for (int i = 0; i < tags; ++i) {
    const quint32 at = 8 + 2 + 12 * tags + 4;
    const char entry[12] = {char((60000 + i) & 0xFF), char((60000 + i) >> 8), 1, 0, 0, 0x7D, 0, 0,
                            char(at & 0xFF), char((at >> 8) & 0xFF), 0, 0};  // BYTE x 32,000
    block.append(entry, 12);
  }
  block += QByteArray(4, '\0') + QByteArray(32000, '\0');
  const QByteArray segment = QByteArray("\xFF\xE1", 2) + QByteArray(1, char((block.size() + 2) >> 8)) +
                             QByteArray(1, char((block.size() + 2) & 0xFF)) + block;
  QByteArray filler;
  const QByteArray app4 = QByteArray("\xFF\xE4\xFD\xEA", 4) + QByteArray(65000, '\0');
  while (filler.size() < (16 << 20)) filler += app4;
  const struct {
    const char *name;
    QByteArray bytes;
    QString says;
  } cases[] = {
      {"Hafen.jpg", jpeg.left(2) + filler + segment + segment + jpeg.mid(2),
       QStringLiteral("Image refused: Hafen.jpg: The EXIF or IPTC data are damaged (the values of the EXIF block's "
                      "2700 entries take 82 MB together, the block is only 62 KB: the entries name the same bytes "
                      "many times over)")},
      {"Düne.png", pngWithTexts(10000),
       QStringLiteral("Image refused: Düne.png: PNG text data is too large (the file has 10000 text chunks (tEXt, "
                      "zTXt, iTXt), at most 256 are read)")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString picture = home.path() + QLatin1Char('/') + QString::fromUtf8(c.name);
    ASSERT_TRUE(put(picture, c.bytes));
    QProcessEnvironment env = environmentFor(home.path());
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"}) env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] {
      struct rlimit limit {};
      limit.rlim_cur = limit.rlim_max = rlim_t(8000000) * 1024;
      setrlimit(RLIMIT_AS, &limit);
    });
    process.start(kProgram, {picture});
    ASSERT_TRUE(process.waitForStarted());
    QByteArray output;
    QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired() && !output.contains("Image refused: ") && process.state() != QProcess::NotRunning) {
      process.waitForReadyRead(100);
      output += process.readAllStandardOutput();
    }
    QThread::msleep(500);
    output += process.readAllStandardOutput();
    const bool running = process.state() == QProcess::Running;
    killHard(process);
    removeStaleChannel(home.path());
    EXPECT_TRUE(running) << output.right(2000).toStdString();
    EXPECT_TRUE(QString::fromUtf8(output).contains(c.says)) << output.right(4000).toStdString();
  }
}
