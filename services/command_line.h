#pragma once
// The program's command line. Arguments come from QCoreApplication::arguments()
// (UTF-8 on Linux). Besides the program's own single-dash switches
// ("-InitializeAndExit", "-Lang_DE", "-rawdevelopment", ...), which are
// passed on unchanged, it knows "--help" and "--version". Every other
// argument names a file: it is made absolute against the folder the program
// was started in, before start-up makes the program folder the current one,
// so that the window and a running first instance get the same absolute
// paths.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace CommandLine {

struct SParsed {
  bool help = false;
  bool version = false;
  QString helpText;     // filled when help is asked for
  QStringList arguments;  // the arguments after the program name, file names absolute
};

// arguments: as QCoreApplication::arguments() gives them (program name
// first); startFolder: the working folder at the start.
SParsed Parse(const QStringList &arguments, const QString &startFolder);

// A file argument as an absolute, clean path; options (a leading "-") and
// empty texts are returned unchanged.
QString AbsoluteFileArgument(const QString &argument, const QString &startFolder);

// "Lumivane 10 10.31.3926", the line "--version" prints.
QString VersionLine();

}  // namespace CommandLine
