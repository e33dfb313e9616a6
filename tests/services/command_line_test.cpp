// The program's command line: help and version, the program's own switches
// passed on, file names made absolute against the start folder.

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "services/command_line.h"

namespace {

QStringList Line(std::initializer_list<QString> arguments) {
  QStringList line{QStringLiteral("/opt/lumivane/lumivane")};
  for (const QString &argument : arguments) line << argument;
  return line;
}

}  // namespace

TEST(CommandLine, FileNamesBecomeAbsoluteAndTheProgramsSwitchesPassUnchanged) {
  const QString start = QStringLiteral("/home/anna/Fotos/Küste");
  struct Case {
    const char *name;
    QStringList line;
    QStringList expected;
  };
  const Case cases[] = {
      {"a relative name beyond ASCII with a blank", Line({QStringLiteral("Küste 1.tif")}),
       {QStringLiteral("/home/anna/Fotos/Küste/Küste 1.tif")}},
      {"dots are resolved", Line({QStringLiteral("../Berg/./b.nef"), QStringLiteral("./c.lmvProject")}),
       {QStringLiteral("/home/anna/Fotos/Berg/b.nef"), QStringLiteral("/home/anna/Fotos/Küste/c.lmvProject")}},
      {"absolute names stay", Line({QStringLiteral("/data/a b.tif")}), {QStringLiteral("/data/a b.tif")}},
      {"the installer switches", Line({QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DE")}),
       {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DE")}},
      {"the RAW switch before files",
       Line({QStringLiteral("-rawdevelopment"), QStringLiteral("x.cr2"), QStringLiteral("y.cr2")}),
       {QStringLiteral("-rawdevelopment"), QStringLiteral("/home/anna/Fotos/Küste/x.cr2"),
        QStringLiteral("/home/anna/Fotos/Küste/y.cr2")}},
      {"unknown switches pass on", Line({QStringLiteral("-InitializeAndExitX"), QStringLiteral("-initializeandexit")}),
       {QStringLiteral("-InitializeAndExitX"), QStringLiteral("-initializeandexit")}},
      {"after -- everything is a file", Line({QStringLiteral("--"), QStringLiteral("-dash.tif")}),
       {QStringLiteral("--"), QStringLiteral("/home/anna/Fotos/Küste/-dash.tif")}},
      {"an empty argument stays empty", Line({QString()}), {QString()}},
      {"nothing", Line({}), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine::SParsed parsed = CommandLine::Parse(c.line, start);
    EXPECT_FALSE(parsed.help);
    EXPECT_FALSE(parsed.version);
    EXPECT_EQ(parsed.arguments, c.expected);
  }
}

TEST(CommandLine, HelpAndVersionAreRecognisedInTheirUsualSpellings) {
  for (const char *word : {"--help", "-h", "-help"}) {
    SCOPED_TRACE(word);
    const CommandLine::SParsed parsed = CommandLine::Parse(Line({QString::fromLatin1(word)}), QDir::rootPath());
    EXPECT_TRUE(parsed.help);
    EXPECT_TRUE(parsed.helpText.contains(QStringLiteral("--version")));
    EXPECT_TRUE(parsed.helpText.contains(QStringLiteral("-InitializeAndExit")));
    EXPECT_TRUE(parsed.helpText.contains(QStringLiteral("-rawdevelopment")));
  }
  for (const char *word : {"--version", "-v"}) {
    SCOPED_TRACE(word);
    const CommandLine::SParsed parsed =
        CommandLine::Parse(Line({QStringLiteral("a.tif"), QString::fromLatin1(word)}), QDir::rootPath());
    EXPECT_TRUE(parsed.version);
    EXPECT_FALSE(parsed.help);
  }
  EXPECT_EQ(CommandLine::VersionLine(), QStringLiteral("Lumivane 10 10.31.3926"));
  // A file that happens to be called like an option is named after "--".
  EXPECT_FALSE(CommandLine::Parse(Line({QStringLiteral("--"), QStringLiteral("--help")}), QDir::rootPath()).help);
}
