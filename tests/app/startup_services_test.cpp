// Start-up pieces: the operating-system names, the link page, the check
// program and the start-up log.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <iostream>

#include "services/startup_services.h"

// Codes without an entry, here 0, 192 and -1, give an empty name instead of a neighbouring
// version's.
TEST(StartupServices, WindowsVersionNamesAndTheMissingCode) {
  struct Case {
    int code;
    QString name;
  };
  const Case cases[] = {
      {1, QStringLiteral("Windows 3.1")}, {48, QStringLiteral("Windows XP")}, {144, QStringLiteral("Windows 7")},
      {176, QStringLiteral("Windows 8.1")}, {0, QString()}, {192, QString()}, {-1, QString()},
  };
  for (const Case &c : cases) EXPECT_EQ(Startup::WindowsVersionName(c.code), c.name) << c.code;
  EXPECT_TRUE(Startup::OperatingSystemName().endsWith(QStringLiteral(" (x64 Client)")));
}

TEST(StartupServices, LinkPageOpensAtTheFirstTwoStartsAndOnlyForWebAddresses) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  // Each call raises the count stored in the folder's oem.ini and returns the new value, so the
  // count survives from one start to the next.
  EXPECT_EQ(Startup::CountLinkPageStart(data.path()), 1u);
  EXPECT_EQ(Startup::CountLinkPageStart(data.path()), 2u);
  EXPECT_EQ(Startup::CountLinkPageStart(data.path()), 3u);
  EXPECT_EQ(QSettings(data.filePath(QStringLiteral("oem.ini")), QSettings::IniFormat).value(QStringLiteral("loaded")).toUInt(),
            3u);

  // A corrupt count starts again at 1.
  QFile corrupt(data.filePath(QStringLiteral("oem.ini")));
  // Opening for writing only empties the file, so the stored 3 is gone and the unreadable word is
  // all that the next count finds.
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  corrupt.write("loaded=many\n");
  corrupt.close();
  EXPECT_EQ(Startup::CountLinkPageStart(data.path()), 1u);

  const struct {
    const char *text;
    bool opens;
  } urls[] = {
      {"https://example.org/welcome", true}, {"http://example.org", true},   {"  https://example.org  ", true},
      {"file:///etc/passwd", false},         {"javascript:alert(1)", false}, {"/usr/bin/xterm", false},
      {"", false},                           {"https://", false},            {"ftp://example.org", false},
  };
  for (const auto &u : urls)
    EXPECT_EQ(Startup::CheckedWebUrl(QString::fromUtf8(u.text)).has_value(), u.opens) << u.text;
}

TEST(StartupServices, LinkPageTextComesFromTheInstallationsSettings) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  EXPECT_TRUE(Startup::LinkPageText(program.path()).isEmpty());
  QDir(program.path()).mkdir(QStringLiteral("settings"));
  QSettings ini(program.filePath(QStringLiteral("settings/link_hdr.ini")), QSettings::IniFormat);
  ini.setValue(QStringLiteral("openbrowserpage"), QStringLiteral("https://example.org/thanks"));
  // Writes the value to disk before the function under test reads the file.
  ini.sync();
  EXPECT_EQ(Startup::LinkPageText(program.path()), QStringLiteral("https://example.org/thanks"));
}

// The result tells three outcomes apart: -2 when nothing was run because the program is missing or
// not executable, -1 when it was ended by a signal, and otherwise its own exit code, here 7.
TEST(StartupServices, TheCheckProgramRunsOnlyFromTheProgramFolder) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  EXPECT_TRUE(Startup::OpenCLCheckProgram(program.path()).isEmpty());
  EXPECT_EQ(Startup::RunOpenCLCheck(program.path()), -2);

  // Not executable: not run.
  QFile check(program.filePath(QStringLiteral("OpenCLCheck")));
  ASSERT_TRUE(check.open(QIODevice::WriteOnly));
  check.write("#!/bin/sh\nexit 7\n");
  check.close();
  EXPECT_EQ(Startup::RunOpenCLCheck(program.path()), -2);

  check.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(Startup::OpenCLCheckProgram(program.path()), QFileInfo(check).absoluteFilePath());
  EXPECT_EQ(Startup::RunOpenCLCheck(program.path()), 7);

  // Rewriting the existing file keeps its permissions, so the new script is still executable.
  QFile crash(program.filePath(QStringLiteral("OpenCLCheck")));
  ASSERT_TRUE(crash.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // `$$` is the shell's own process id, so the script dies from the signal instead of returning an
  // exit code.
  crash.write("#!/bin/sh\nkill -SEGV $$\n");
  // Closing writes out the buffered script, and Linux refuses to execute a file that is still open
  // for writing.
  crash.close();
  EXPECT_EQ(Startup::RunOpenCLCheck(program.path()), -1);
}

TEST(StartupServices, TheLogTakesStandardOutputUntilItIsRestored) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  // Neither folder level exists yet, so the redirection has to create the whole path before it can
  // open the log.
  const QString folder = data.filePath(QStringLiteral("deep/Lumivane 10"));
  Startup::RedirectStartupLog(folder);
  std::cout << "inside" << std::endl;
  Startup::RestoreStartupLog();
  std::cout << "outside" << std::endl;
  QFile log(folder + QStringLiteral("/startup.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(log.readAll(), QByteArray("inside\n"));

  // A second start truncates it.
  Startup::RedirectStartupLog(folder);
  std::cout << "again" << std::endl;
  Startup::RestoreStartupLog();
  // The handle stands behind the seven bytes read before. The new text has six, so without going
  // back to the start the read would return nothing.
  log.seek(0);
  EXPECT_EQ(log.readAll(), QByteArray("again\n"));
}

TEST(StartupServices, DataFolderIsWritableOnlyWhenAFileCanBeWrittenIntoIt) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString fresh = home.filePath(QStringLiteral("deep/Lumivane 10"));
  EXPECT_TRUE(Startup::DataFolderWritable(fresh));
  EXPECT_TRUE(QFileInfo(fresh).isDir());
  // Hidden entries are listed too, so a trial file left behind by the check would be noticed.
  EXPECT_TRUE(QDir(fresh).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

  QFile file(home.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // A regular file can be neither the data folder nor the parent of one. This blocks the check
  // even for a root user, whom permission bits would not stop.
  for (const QString &blocked : {home.filePath(QStringLiteral("plain")), home.filePath(QStringLiteral("plain/sub"))}) {
    SCOPED_TRACE(blocked.toStdString());
    EXPECT_FALSE(Startup::DataFolderWritable(blocked));
  }
  EXPECT_TRUE(Startup::DataFolderWarningText(fresh).contains(QDir::toNativeSeparators(fresh)));
  EXPECT_FALSE(Startup::DataFolderWarningTitle().isEmpty());
}

TEST(StartupServices, ALogThatCannotBeOpenedLeavesStandardOutputWorking) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QFile file(home.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  std::streambuf *before = std::cout.rdbuf();
  // The target folder is a regular file, so no log can be opened in it. The stream buffer must
  // stay the same object, and the restore further down must cope with a redirection that never
  // took effect.
  EXPECT_FALSE(Startup::RedirectStartupLog(home.filePath(QStringLiteral("plain"))));
  EXPECT_EQ(std::cout.rdbuf(), before);
  std::cout << "still here" << std::endl;
  EXPECT_TRUE(std::cout.good());
  Startup::RestoreStartupLog();
  EXPECT_EQ(std::cout.rdbuf(), before);
}
