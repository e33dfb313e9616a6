// The command-line program of the texture generator: one texture group into
// a folder it creates, and wrong commands refused with status 2.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

// Runs the generator executable as a child process and judges it from outside, by its exit status
// and by what it prints. RunTool joins standard output and standard error into one string and
// turns a failed start, a timeout or a crash into -1, so such a run cannot pass for the 0, 2 or 1
// that the tests expect. Each test works in a temporary folder of its own.
int RunTool(const QStringList &arguments, QString *output = nullptr) {
  QProcess process;
  process.start(QStringLiteral(LMV_MAKE_TEXTURES), arguments);
  if (!process.waitForFinished(120000)) return -1;
  if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

TEST(MakeTextures, WritesOneGroupIntoANewFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Neither "program" nor "textures" exists yet, so the tool has to make two levels of folders.
  const QString folder = dir.path() + QStringLiteral("/program/textures");
  QString output;
  ASSERT_EQ(RunTool({QStringLiteral("--group"), QStringLiteral("nat"), folder}, &output), 0) << qPrintable(output);
  const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
  QStringList expected = {QStringLiteral("nat_moon.tif"), QStringLiteral("nat_snow.tif")};
  // The number is padded to two digits, so n = 1 gives nat_fog01.tif; eight of these and the two
  // names above make the 10 in the message checked below.
  for (int n = 1; n <= 8; ++n) expected << QStringLiteral("nat_fog%1.tif").arg(n, 2, 10, QLatin1Char('0'));
  // The folder listing comes back sorted by name, while this list starts with moon and snow.
  expected.sort();
  EXPECT_EQ(files, expected);
  EXPECT_TRUE(output.contains(QStringLiteral("10 textures written")));
}

TEST(MakeTextures, RefusesWrongCommands) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // In order: no arguments, an unknown group, an option without its value, an unknown option, and
  // two folders.
  const QStringList wrong[] = {
      {},
      {QStringLiteral("--group"), QStringLiteral("moon"), dir.path()},
      {QStringLiteral("--group")},
      {QStringLiteral("--fast"), dir.path()},
      {dir.path(), dir.path()},
  };
  for (const QStringList &arguments : wrong) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    QString output;
    EXPECT_EQ(RunTool(arguments, &output), 2);
    EXPECT_TRUE(output.contains(QStringLiteral("usage:")));
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(MakeTextures, AFolderThatCannotBeMadeFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A plain file in the middle of the path makes creating the folder impossible whatever the
  // user's rights.
  QFile blocker(dir.path() + QStringLiteral("/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString output;
  EXPECT_EQ(RunTool({QStringLiteral("--group"), QStringLiteral("nat"), blocker.fileName() + QStringLiteral("/textures")}, &output), 1);
  EXPECT_TRUE(output.contains(QStringLiteral("cannot create")));
}
