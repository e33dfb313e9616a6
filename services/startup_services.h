#pragma once
// Small pieces of the program start: the family INI entry, the installation
// link page counter, the operating-system name, the start-up log and the
// OpenCL check program.

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

#include "lmv_version.h"

namespace Startup {

// Version of the program and its place in the product family.
constexpr int kVersionFamily = 0;
constexpr int kVersionVersion = 2;
constexpr int kVersionMajor = LMV_VERSION_MAJOR;
constexpr int kVersionMinor = LMV_VERSION_MINOR;
constexpr int kVersionBuild = LMV_VERSION_BUILD;

// The family folder "OrvaloData" in the home directory, with a trailing "/".
QString FamilyFolder();

// Writes "Lumivane 10.ini" into the family folder: "Path" (the program
// folder), "Display_Name" (the executable's name without ".exe"),
// "Application" (folder, "/" and the executable's name) and the five version
// keys. Only this program's own entry is written. False when the file could
// not be written.
bool WriteFamilyIni(const QString &executablePath);

// The name of the Windows version code from the version-name table, or an
// empty text when the table has no row for it.
QString WindowsVersionName(int code);
// The operating-system name for the entry: the platform's own product name
// followed by " (x64 Client)" (on Windows the version-name table, "Windows"
// for a missing code).
QString OperatingSystemName();

// The link page of the installation: "openbrowserpage" of
// "settings/link_hdr.ini" in the program folder; empty when there is none.
QString LinkPageText(const QString &programFolder);
// Counts one more start in "oem.ini" ("loaded") of the data folder and
// returns the new count (1 for a missing or unreadable count).
unsigned CountLinkPageStart(const QString &dataFolder);
// The text as an http or https address; nothing for anything else.
std::optional<QUrl> CheckedWebUrl(const QString &text);

// The OpenCL check program beside the program: its absolute path when it is
// a regular executable file there; empty otherwise.
QString OpenCLCheckProgram(const QString &programFolder);
// Runs it and returns its exit code; -2 when it is missing or cannot be
// started, -1 when it crashed or did not end within the time limit.
int RunOpenCLCheck(const QString &programFolder, int timeoutMs = 120000);

// Makes std::cout write into "startup.log" of the data folder (created with
// its parents; the file truncated), and restores the saved buffer. When the
// log cannot be opened, std::cout stays as it was and the result is false.
bool RedirectStartupLog(const QString &dataFolder);
void RestoreStartupLog();

// Whether a file can be made in the existing folder: tried with a real file
// (removed again), since permissions alone do not tell (an administrator, a
// read-only mount, a vanished network share).
bool FolderTakesFiles(const QString &folder);
// Creates the data folder with its parents and tries to write a file into it
// (removed again); false when either fails.
bool DataFolderWritable(const QString &dataFolder);
// The title and text that tell the user that the data folder cannot be
// written, so settings, undo steps and recovery cannot be saved.
QString DataFolderWarningTitle();
QString DataFolderWarningText(const QString &dataFolder);

}  // namespace Startup
