#pragma once
// Where a result handed to another program is written, and which programs
// may receive it: the file name of an export, the user's private export
// folder, the checks of a hand-over target folder and of a program file, and
// the programs of the product family listed from their INI files.
//
// Nothing here shows a window; the main window turns the errors into
// messages.

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

// ".tif", ".jpg" or ".tiff" for the export format index 0, 1, 2; ".tiff"
// for any other index.
QString ExportExtensionForFormat(int formatIndex);
// The result name, or the fallback when it is empty.
QString ExportBaseName(const QString &resultName, const QString &fallback);
// prefix + "_" + name + "_" + suffix, each part only when it is not empty.
QString ExportNameWithAffixes(const QString &name, const QString &prefix, const QString &suffix);
// The folder of a master image path: every "\" made "/", cut after the last
// "/" (which stays); empty when there is no "/".
QString ExportFolderOfMaster(const QString &masterPath);
// folder + name + extension; when avoidClash is set and that file (".tif32"
// on disk as ".tif") already exists, the local time "_yyyyMMdd_hhmmss" is
// put before the extension.
QString ExportTargetPath(const QString &folder, const QString &name, const QString &extension, bool avoidClash,
                         const QDateTime &now);

// The user's own export folder: "LumivaneExport" below base, created owner
// only. It is used only when it is a real folder (not a symbolic link) of
// this user that nobody else may write; otherwise error says why and path
// is empty. The folder path ends in "/".
struct SExportFolder {
  QString path;
  QString error;
};
SExportFolder PrepareExportFolder(const QString &base);
// The base of the user's export folder: the user's cache folder
// ($XDG_CACHE_HOME or ~/.cache) + "/lumivane-10".
QString DefaultExportFolderBase();
// Deletes the TIFF and JPEG files ("*.ti*", "*.jp*") an earlier export left
// in the export folder: regular files only, never what a symbolic link
// points to, never anything outside. Returns the paths removed.
QStringList CleanExportFolder(const QString &folder);

// A folder a result may be written into from outside instructions (the host's
// export folder, the source folder of a hand-over): an existing folder, not a
// symbolic link, that the user can write. Returns its canonical path with a
// trailing "/", or empty with error set.
QString CheckedTargetFolder(const QString &folder, QString *error);

// A program that may be started with a result: an existing regular file
// (a symbolic link counts by its target) that the user may execute and that
// is not writable by everybody, nor its folder. Otherwise false with why set.
bool IsStartableProgram(const QString &path, QString *why = nullptr);

// A program of the product family, as its INI file in the family folder
// describes it.
struct SFamilyTarget {
  QString name;     // "Display_Name"
  QString program;  // "Application"
};
// The targets listed from "<familyFolder>/*.ini" (files only, by name):
// family 0 upwards, within a family version 4 down to 0, files in name order;
// the pair (0, 2) is this program's own and never listed, nor names that
// contain "video" in any letter case, nor programs IsStartableProgram
// refuses.
QList<SFamilyTarget> ListFamilyTargets(const QString &familyFolder);
