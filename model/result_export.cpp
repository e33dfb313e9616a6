/*
 * Works out where an exported result goes and which other programs may receive it. The name
 * helpers join strings, and of these only ExportTargetPath looks at the disk. The folder checks
 * use lstat, so a link in the last place is seen as a link and refused, while the program check
 * uses stat and judges the link's target. ListFamilyTargets sorts the INI entries by family and
 * version and puts the remaining candidates through IsStartableProgram. No state is kept between
 * calls.
 */
#include "model/result_export.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

#include <cerrno>

#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "model/result_writer.h"

namespace {

// lstat describes a symbolic link itself instead of its target. False stands for any failure: a
// missing entry as well as a parent folder that cannot be searched.
bool linkStat(const QString &path, struct stat *info) { return ::lstat(QFile::encodeName(path).constData(), info) == 0; }

// Also true for a symbolic link, whatever it points to.
bool entryExists(const QString &path) {
  struct stat info;
  return linkStat(path, &info);
}

}  // namespace

QString ExportExtensionForFormat(int formatIndex) {
  switch (formatIndex) {
    case 0:
      return QStringLiteral(".tif");
    case 1:
      return QStringLiteral(".jpg");
    default:
      return QStringLiteral(".tiff");
  }
}

QString ExportBaseName(const QString &resultName, const QString &fallback) {
  return resultName.isEmpty() ? fallback : resultName;
}

QString ExportNameWithAffixes(const QString &name, const QString &prefix, const QString &suffix) {
  QString result = name;
  if (!prefix.isEmpty()) result = prefix + QLatin1Char('_') + result;
  if (!suffix.isEmpty()) result += QLatin1Char('_') + suffix;
  return result;
}

QString ExportFolderOfMaster(const QString &masterPath) {
  QString path = masterPath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExportTargetPath(const QString &folder, const QString &name, const QString &extension, bool avoidClash,
                         const QDateTime &now) {
  const QString plain = folder + name + extension;
  // Existence is tested under the name the file has on disk, but the path returned keeps the given
  // extension. A dangling symbolic link counts as a clash too.
  if (!avoidClash || !entryExists(ResultPathOnDisk(plain))) return plain;
  return folder + name + now.toString(QStringLiteral("_yyyyMMdd_hhmmss")) + extension;
}

QString DefaultExportFolderBase() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/lumivane-10");
}

SExportFolder PrepareExportFolder(const QString &base) {
  SExportFolder result;
  if (base.isEmpty() || !QDir().mkpath(base)) {
    result.error = QStringLiteral("cannot create %1").arg(base);
    return result;
  }
  const QString folder = QDir::cleanPath(base) + QStringLiteral("/LumivaneExport");
  const QByteArray native = QFile::encodeName(folder);
  // The mode is given at creation, so a new folder never exists with wider permissions. EEXIST is
  // no failure here: a folder already in place goes through the same tests below as a new one.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    result.error = QStringLiteral("cannot create %1").arg(folder);
    return result;
  }
  struct stat info;
  if (!linkStat(folder, &info)) {
    result.error = QStringLiteral("cannot read %1").arg(folder);
  } else if (S_ISLNK(info.st_mode)) {
    result.error = QStringLiteral("%1 is a symbolic link").arg(folder);
  } else if (!S_ISDIR(info.st_mode)) {
    result.error = QStringLiteral("%1 is not a folder").arg(folder);
  } else if (info.st_uid != ::getuid()) {
    result.error = QStringLiteral("%1 belongs to another user").arg(folder);
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    result.error = QStringLiteral("%1 may be written by other users").arg(folder);
  } else {
    result.path = folder + QLatin1Char('/');
  }
  return result;
}

// QDir matches the patterns without regard to case, so A.TIF goes too, and a.tif32 falls under
// "*.ti*". The path must not be empty, since QDir takes an empty one for the current directory. A
// file that cannot be removed is simply absent from the returned list.
QStringList CleanExportFolder(const QString &folder) {
  QStringList removed;
  const QDir dir(folder);
  const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                  QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
  for (const QFileInfo &entry : entries) {
    // Looked at again without following anything: only a regular file of
    // this folder goes.
    struct stat info;
    const QString path = entry.absoluteFilePath();
    if (!linkStat(path, &info) || !S_ISREG(info.st_mode)) continue;
    if (QFile::remove(path)) removed.append(path);
  }
  return removed;
}

QString CheckedTargetFolder(const QString &folder, QString *error) {
  auto refuse = [error](const QString &why) {
    if (error != nullptr) *error = why;
    return QString();
  };
  QString path = folder;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (path.trimmed().isEmpty()) return refuse(QStringLiteral("no folder given"));
  if (QDir::isRelativePath(path)) return refuse(QStringLiteral("%1 is not an absolute path").arg(folder));
  // Without the trailing "/" the last name itself is looked at, not where it
  // may lead.
  path = QDir::cleanPath(path);
  struct stat info;
  if (!linkStat(path, &info)) return refuse(QStringLiteral("%1 does not exist").arg(path));
  if (S_ISLNK(info.st_mode)) return refuse(QStringLiteral("%1 is a symbolic link").arg(path));
  if (!S_ISDIR(info.st_mode)) return refuse(QStringLiteral("%1 is not a folder").arg(path));
  // Creating a file in a folder takes both write and search permission.
  if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0)
    return refuse(QStringLiteral("%1 is not writable").arg(path));
  // The link test above covers only the last name; links further up are resolved here. With
  // /data/link leading to /mnt/x, the folder /data/link/out becomes /mnt/x/out/.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty()) return refuse(QStringLiteral("%1 cannot be resolved").arg(path));
  return canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/');
}

bool IsStartableProgram(const QString &path, QString *why) {
  auto refuse = [why](const QString &text) {
    if (why != nullptr) *why = text;
    return false;
  };
  if (path.isEmpty()) return refuse(QStringLiteral("no program given"));
  if (QDir::isRelativePath(path)) return refuse(QStringLiteral("%1 is not an absolute path").arg(path));
  const QByteArray native = QFile::encodeName(path);
  struct stat info;
  // stat follows links, unlike linkStat, so the type and mode tested below are those of the
  // target.
  if (::stat(native.constData(), &info) != 0) return refuse(QStringLiteral("%1 does not exist").arg(path));
  if (!S_ISREG(info.st_mode)) return refuse(QStringLiteral("%1 is not a regular file").arg(path));
  if (::access(native.constData(), X_OK) != 0) return refuse(QStringLiteral("%1 is not executable").arg(path));
  if ((info.st_mode & S_IWOTH) != 0) return refuse(QStringLiteral("%1 may be changed by everybody").arg(path));
  // The folder examined is the one that holds the link's target, not the one that holds the link.
  const QString target = QFileInfo(path).canonicalFilePath();
  struct stat folder;
  if (target.isEmpty() || ::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) != 0)
    return refuse(QStringLiteral("%1 cannot be resolved").arg(path));
  // The sticky bit keeps other users from renaming or deleting files they do not own, so a folder
  // of mode 1777 passes and one of mode 0777 is refused.
  if ((folder.st_mode & S_IWOTH) != 0 && (folder.st_mode & S_ISVTX) == 0)
    return refuse(QStringLiteral("the folder of %1 may be changed by everybody").arg(path));
  return true;
}

QList<SFamilyTarget> ListFamilyTargets(const QString &familyFolder) {
  struct Entry {
    QString application, name;
    int family = 0, version = 0;
  };
  QList<Entry> entries;
  // Only the families that occur are visited: a file may name any number.
  std::set<int> families;
  const QDir dir(familyFolder);
  for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
    const QSettings ini(file.absoluteFilePath(), QSettings::IniFormat);
    Entry entry;
    entry.application = ini.value(QStringLiteral("Application")).toString();
    entry.name = ini.value(QStringLiteral("Display_Name")).toString();
    // A missing or non-numeric value gives 0, so a file without version keys counts as the pair
    // (0, 0).
    entry.family = ini.value(QStringLiteral("Version_Family"), 0).toInt();
    entry.version = ini.value(QStringLiteral("Version_Version"), 0).toInt();
    // An entry with a negative family is still stored below, but no loop pass reaches it.
    if (entry.family >= 0) families.insert(entry.family);
    entries.append(entry);
  }
  QList<SFamilyTarget> targets;
  // The set yields families in ascending order, and the entries keep the name order of their
  // files. The pairs (0, 1), (0, 3) and (2, 4) come out as (0, 3), (0, 1), (2, 4). A version
  // outside 0..4 is never listed.
  for (const int family : families)
    for (int version = 4; version >= 0; --version)
      for (const Entry &entry : entries) {
        if (entry.family != family || entry.version != version || (family == 0 && version == 2)) continue;
        if (entry.name.contains(QLatin1String("video"), Qt::CaseInsensitive)) continue;
        // Tested last because it reads the disk; an empty Application is refused here as well.
        if (!IsStartableProgram(entry.application)) continue;
        targets.append({entry.name, entry.application});
      }
  return targets;
}
