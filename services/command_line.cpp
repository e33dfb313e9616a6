/*
 * Turns the raw argument list into the flags, help text and cleaned arguments of SParsed. Parse
 * goes over the list twice: QCommandLineParser detects help and version and formats the help, then
 * a loop of its own copies the arguments and makes file names absolute. Nothing is printed or
 * ended here; that is left to the caller.
 */
#include "services/command_line.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include "lmv_version.h"

namespace CommandLine {

QString VersionLine() { return QStringLiteral("Lumivane 10 ") + QStringLiteral(LMV_VERSION_TEXT); }

QString AbsoluteFileArgument(const QString &argument, const QString &startFolder) {
  // From the start folder "/data", "a/../b.tif" becomes "/data/b.tif"; a path that is already
  // absolute is only cleaned.
  if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) return argument;
  return QDir::cleanPath(QDir(startFolder).absoluteFilePath(argument));
}

SParsed Parse(const QStringList &arguments, const QString &startFolder) {
  SParsed parsed;
  QCommandLineParser parser;
  // "-InitializeAndExit" is one word, not the letters I, n, i, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "HDR-Fotografie: Belichtungsreihen ausrichten, "
                                                 "zusammenführen, tonemappen und nachbearbeiten."));
  const QCommandLineOption helpOption(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe an und beendet das Programm."));
  const QCommandLineOption versionOption(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "Zeigt die Programmversion an und beendet das Programm."));
  // This option and the next are declared so that the help lists them; their state is not read
  // here, and the words themselves travel on in the arguments.
  const QCommandLineOption rawOption(
      QStringLiteral("rawdevelopment"),
      QCoreApplication::translate("CommandLine", "Öffnet die RAW-Entwicklung beim Laden der Bilder."));
  const QCommandLineOption initializeOption(
      QStringLiteral("InitializeAndExit"),
      QCoreApplication::translate("CommandLine", "Speichert nur die Sprache (-Lang_DE, -Lang_EN, -Lang_FR) "
                                                 "und beendet das Programm."));
  parser.addOptions({helpOption, versionOption, rawOption, initializeOption});
  parser.addPositionalArgument(
      QStringLiteral("files"),
      QCoreApplication::translate("CommandLine", "Bilder einer Belichtungsreihe, ein einzelnes Bild, "
                                                 "eine Projektdatei oder eine Übergabedatei."),
      QStringLiteral("[files...]"));
  // Unknown words are the program's own switches or file names and are
  // passed on; only help and version are acted on here.
  (void)parser.parse(arguments);
  parsed.help = parser.isSet(helpOption);
  // Help wins when both are given, so at most one of the two flags is set.
  parsed.version = !parsed.help && parser.isSet(versionOption);
  if (parsed.help) parsed.helpText = parser.helpText();

  bool onlyFiles = false;
  for (const QString &argument : arguments.mid(1)) {
    // Only the first "--" is the separator, and it is kept in the result. After it a leading dash
    // no longer marks an option: "-a.tif" becomes "/data/-a.tif", and a second "--" is treated as
    // a file name.
    if (!onlyFiles && argument == QLatin1String("--")) {
      onlyFiles = true;
      parsed.arguments.append(argument);
      continue;
    }
    // An empty argument takes the other branch and stays empty; resolved here, it would turn into
    // the start folder itself.
    if (onlyFiles && !argument.isEmpty())
      parsed.arguments.append(QDir::cleanPath(QDir(startFolder).absoluteFilePath(argument)));
    else
      parsed.arguments.append(AbsoluteFileArgument(argument, startFolder));
  }
  return parsed;
}

}  // namespace CommandLine
