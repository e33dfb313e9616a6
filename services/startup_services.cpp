/*
 * Does the small jobs of a program start as free functions: it records the installation in an INI
 * file, counts starts, checks a web address, runs a helper program and probes whether a folder
 * takes files. What fails is told through results (false, an empty text, a negative number), so
 * the caller decides whether to go on. Shared state exists only for the log: RedirectStartupLog
 * swaps the buffer of std::cout and RestoreStartupLog puts the old one back, so the two belong
 * together as a pair.
 */
#include "services/startup_services.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QSysInfo>

#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/staging_mark.h"

namespace Startup {

namespace {

struct VersionName {
  int code;
  const char *name;
};

// Searched by exact code, so gaps have no name: 144 gives "Windows 7", 145 an empty text.
const VersionName kWindowsVersionNames[] = {
    {1, "Windows 3.1"},   {2, "Windows 95"},    {3, "Windows 98"},    {4, "Windows ME"},
    {16, "Windows NT"},   {32, "Windows 2000"}, {48, "Windows XP"},   {64, "Windows 2003"},
    {128, "Windows Vista"}, {144, "Windows 7"}, {160, "Windows 8"},   {176, "Windows 8.1"},
};

// Owns the buffer std::cout writes to while redirected. RestoreStartupLog has to run before the
// program ends, or std::cout would still point at it after its destruction.
std::unique_ptr<std::filebuf> g_logFile;
// Not owned. Null means that std::cout is not redirected.
std::streambuf *g_savedCoutBuffer = nullptr;

}  // namespace

QString FamilyFolder() { return QDir::homePath() + QStringLiteral("/OrvaloData/"); }

// "/opt/app/tool.exe" gives Path "/opt/app", Display_Name "tool" and Application
// "/opt/app/tool.exe". A path ending in "/" has no file name; then Display_Name and Application
// are not written.
bool WriteFamilyIni(const QString &executablePath) {
  const QFileInfo executable(QDir::fromNativeSeparators(executablePath));
  const QString folder = executable.absolutePath();
  const QString name = executable.fileName();
  const QString displayName = QString(name).remove(QLatin1String(".exe"), Qt::CaseInsensitive);
  const QString application = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;

  if (!QDir().mkpath(FamilyFolder())) return false;
  QSettings ini(FamilyFolder() + QStringLiteral("Lumivane 10.ini"), QSettings::IniFormat);
  // Drops what an earlier start wrote, so a key skipped below does not survive with an old value.
  ini.clear();
  ini.setValue(QStringLiteral("Path"), folder);
  if (!displayName.isEmpty()) {
    ini.setValue(QStringLiteral("Display_Name"), displayName);
    ini.setValue(QStringLiteral("Application"), application);
  }
  ini.setValue(QStringLiteral("Version_Family"), kVersionFamily);
  ini.setValue(QStringLiteral("Version_Version"), kVersionVersion);
  ini.setValue(QStringLiteral("Version_Major"), kVersionMajor);
  ini.setValue(QStringLiteral("Version_Minor"), kVersionMinor);
  ini.setValue(QStringLiteral("Version_Build"), kVersionBuild);
  // Writes now; without it the status below would be read before the file is written.
  ini.sync();
  return ini.status() == QSettings::NoError;
}

QString WindowsVersionName(int code) {
  for (const VersionName &row : kWindowsVersionNames)
    if (row.code == code) return QLatin1String(row.name);
  return {};
}

QString OperatingSystemName() {
  QString name = QSysInfo::prettyProductName();
  if (name.isEmpty()) name = QSysInfo::productType();
  return name + QStringLiteral(" (x64 Client)");
}

QString LinkPageText(const QString &programFolder) {
  const QString path = programFolder + QStringLiteral("/settings/link_hdr.ini");
  if (!QFileInfo(path).isFile()) return {};
  QSettings ini(path, QSettings::IniFormat);
  return ini.value(QStringLiteral("openbrowserpage")).toString();
}

unsigned CountLinkPageStart(const QString &dataFolder) {
  QDir().mkpath(dataFolder);
  QSettings ini(QDir(dataFolder).filePath(QStringLiteral("oem.ini")), QSettings::IniFormat);
  bool ok = false;
  const unsigned old = ini.value(QStringLiteral("loaded")).toUInt(&ok);
  // A stored "7" gives 8; a missing value or one that is no number clears `ok` and starts again at
  // 1.
  const unsigned count = ok ? old + 1 : 1;
  ini.setValue(QStringLiteral("loaded"), count);
  ini.sync();
  return count;
}

std::optional<QUrl> CheckedWebUrl(const QString &text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  // A file URL without a host ends here; an ftp address with a host passes and is refused by the
  // scheme below.
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
  return url;
}

QString OpenCLCheckProgram(const QString &programFolder) {
  const QFileInfo info(QDir(programFolder).filePath(QStringLiteral("OpenCLCheck")));
  if (!info.isFile() || !info.isExecutable()) return {};
  return info.absoluteFilePath();
}

int RunOpenCLCheck(const QString &programFolder, int timeoutMs) {
  const QString program = OpenCLCheckProgram(programFolder);
  if (program.isEmpty()) return -2;
  QProcess check;
  // The child writes straight to this process's output channels. Redirecting std::cout does not
  // catch that, since only the stream's buffer is swapped.
  check.setProcessChannelMode(QProcess::ForwardedChannels);
  check.start(program, QStringList());
  if (!check.waitForStarted()) return -2;
  if (!check.waitForFinished(timeoutMs)) {
    check.kill();
    // Collects the killed child before `check` is destroyed.
    check.waitForFinished();
    return -1;
  }
  // The exit code means something only after a normal exit, so a crash is sorted out first.
  if (check.exitStatus() != QProcess::NormalExit) return -1;
  return check.exitCode();
}

bool RedirectStartupLog(const QString &dataFolder) {
  QDir().mkpath(dataFolder);
  auto file = std::make_unique<std::filebuf>();
  // An unopened buffer would swallow every line and leave std::cout failed
  // for the rest of the run.
  if (file->open(QFile::encodeName(QDir(dataFolder).filePath(QStringLiteral("startup.log"))).constData(),
                 std::ios::out | std::ios::trunc) == nullptr)
    return false;
  // Saved on the first redirection only. A second call would otherwise save the log's own buffer,
  // which the next line destroys.
  if (!g_savedCoutBuffer) g_savedCoutBuffer = std::cout.rdbuf();
  g_logFile = std::move(file);
  std::cout.rdbuf(g_logFile.get());
  return true;
}

bool FolderTakesFiles(const QString &folder) {
  // A folder of the program's own, registered and marked (a kill leaves
  // nothing the next start cannot prove its own), with a byte in a file.
  const CStagingFolder probe(QDir(folder).filePath(QStringLiteral(".write_check_XXXXXX")), QStringLiteral("probe"));
  if (!probe.isValid()) return false;
  QFile file(probe.filePath(QStringLiteral("probe")));
  // The flush matters: QFile buffers the byte, so a full disk may show only when it is handed to
  // the system. `file` is declared after `probe` and so is closed before the folder goes.
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write("1", 1) == 1 && file.flush();
}

bool DataFolderWritable(const QString &dataFolder) {
  // The order counts: the folder is created first, and the probe needs an existing one.
  return QDir().mkpath(dataFolder) && QFileInfo(dataFolder).isDir() && FolderTakesFiles(dataFolder);
}

QString DataFolderWarningTitle() { return QCoreApplication::translate("Startup", "Datenordner nicht beschreibbar"); }

// The German text is also the lookup key of the translation, so changing it here loses the entries
// made for it. The path is filled in after the lookup and is not part of the key.
QString DataFolderWarningText(const QString &dataFolder) {
  return QCoreApplication::translate(
             "Startup",
             "Der Ordner \"%1\" kann nicht angelegt oder beschrieben werden.\n\nEinstellungen, "
             "Rückgängig-Schritte und die Wiederherstellung nach einem Absturz können deshalb nicht gespeichert "
             "werden. Das Programm läuft ohne sie weiter.")
      .arg(QDir::toNativeSeparators(dataFolder));
}

void RestoreStartupLog() {
  // Flushed while the log is still in place, so that waiting output lands there. The buffer is
  // then swapped before the log is closed. Without a redirection this flush is all that happens,
  // so a second call does no harm.
  std::cout.flush();
  if (g_savedCoutBuffer) std::cout.rdbuf(g_savedCoutBuffer);
  g_savedCoutBuffer = nullptr;
  if (g_logFile) g_logFile->close();
  g_logFile.reset();
}

}  // namespace Startup
