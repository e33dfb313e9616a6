#include "model/project_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/staging_mark.h"
#include "model/addons.h"

const char *const kStagedProjectFile = ".lmvProjectFile";

namespace {

bool exists(const QString &path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool isRealFolder(const QString &path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

bool renamePath(const QString &from, const QString &to) {
  const QByteArray a = QFile::encodeName(from);
  const QByteArray b = QFile::encodeName(to);
  return std::rename(a.constData(), b.constData()) == 0;
}

bool removeFolder(const QString &path) { return MP_RemoveTree(path); }

bool syncPath(const QString &path, bool folder) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Flushes every file and folder below `folder` (links are not followed)
// and the folder itself.
bool syncTree(const QString &folder) {
  bool ok = true;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    if (info.isSymLink()) continue;
    if (info.isDir())
      ok = syncPath(info.filePath(), true) && ok;
    else if (info.isFile())
      ok = syncPath(info.filePath(), false) && ok;
  }
  return syncPath(folder, true) && ok;
}

// Recreates the tree below `from` at `to` with hard links to its files
// (copies where a link cannot be made).
bool linkTree(const QString &from, const QString &to) {
  if (!QDir().mkpath(to)) return false;
  bool ok = true;
  const QFileInfoList entries =
      QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo &info : entries) {
    if (info.isSymLink()) continue;
    const QString target = to + QLatin1Char('/') + info.fileName();
    if (info.isDir()) {
      ok = linkTree(info.filePath(), target) && ok;
    } else if (info.isFile()) {
      const QByteArray a = QFile::encodeName(info.filePath());
      const QByteArray b = QFile::encodeName(target);
      if (::link(a.constData(), b.constData()) != 0 && !QFile::copy(info.filePath(), target)) ok = false;
    }
  }
  return ok;
}

QString parentOf(const QString &path) {
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash > 0 ? path.left(slash) : (slash == 0 ? QStringLiteral("/") : QStringLiteral("."));
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

const QString kProjectKind = QStringLiteral("project");
const QString kPreviousKind = QStringLiteral("previous");

// Whether `folder` is one of this save's folders of the data folder
// `dataFolder`: its mark says so. Only such folders are removed, finished
// or swapped; a folder of the same name without the mark is the user's.
bool isSaveFolder(const QString &folder, const QString &dataFolder) {
  return MP_IsStagedFolder(folder, kProjectKind, nameOf(dataFolder));
}
bool isSetAside(const QString &folder, const QString &dataFolder) {
  return MP_IsStagedFolder(folder, kPreviousKind, nameOf(dataFolder));
}

QString absolutePath(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The texts a mark of `kind` for the helper folder `folder` of `dataFolder`
// holds: as this program registers its paths, and with the paths only made
// absolute, as earlier versions wrote them.
QList<QByteArray> markTexts(const QString &kind, const QString &dataFolder, const QString &folder) {
  return {MP_StagingText({kind, MP_StagingPath(dataFolder), MP_StagingPath(folder)}),
          MP_StagingText({kind, absolutePath(dataFolder), absolutePath(folder)})};
}

}  // namespace

QString ProjectDataFolder(const QString &projectPath) {
  const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
  const QString fileName = projectPath.mid(slash + 1);
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return projectPath.left(slash + 1) + (dot >= 0 ? fileName.left(dot) : fileName) + QStringLiteral(".data");
}

QString ProjectStagingFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvSaving"); }

QString ProjectPathAsSaved(const QString &path) {
  static const QRegularExpression staging(QStringLiteral("\\.lmvSaving(?=/|$)"));
  return QString(path).replace(staging, QString());
}
QString ProjectCommitFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvCommit"); }
QString ProjectPreviousFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvPrevious"); }

namespace {

// RecoverProjectSave. At start (`registered`) the paths are the register's,
// their folders resolved when they were registered: they are walked as they
// are, so that a folder on the way swapped with a link meanwhile fails a
// removal instead of leading it elsewhere, and a staging folder without a
// whole mark is taken only where the entry binds it (`bound`).
bool recover(const QString &projectPath, const QString &dataFolder, bool registered, bool bound) {
  const auto removeTree = [registered](const QString &path) { return MP_RemoveTree(path, !registered); };
  if (projectPath.isEmpty() || dataFolder.isEmpty()) return false;
  const QString staging = ProjectStagingFolder(dataFolder);
  const QString commit = ProjectCommitFolder(dataFolder);
  const QString previous = ProjectPreviousFolder(dataFolder);
  bool ok = true;
  // A save that never reached its commit is thrown away; so is the folder
  // of a save killed before its mark was whole.
  if (isSaveFolder(staging, dataFolder))
    ok = removeTree(staging) && ok;
  else if (!registered || bound)
    MP_RemoveUnmarkedStagingFolder(staging, markTexts(kProjectKind, dataFolder, staging), !registered);
  if (isSaveFolder(commit, dataFolder)) {
    // Committed: the old data folder goes aside, marked as set aside by
    // this save, and the new one takes its name.
    if (exists(dataFolder)) {
      if (exists(previous) && !(isSetAside(previous, dataFolder) && removeTree(previous))) return false;
      if (isRealFolder(dataFolder) && !isSetAside(dataFolder, dataFolder)) {
        // A kill while this mark was written left it cut short: it is
        // written anew.
        if (MP_MarkBeginsOneOf(dataFolder, markTexts(kPreviousKind, dataFolder, previous)) &&
            !MP_RemoveStagingMark(dataFolder))
          return false;
        if (!MP_WriteStagingMark(dataFolder, {kPreviousKind, MP_StagingPath(dataFolder), MP_StagingPath(previous)}))
          return false;
      }
      if (!renamePath(dataFolder, previous)) return false;
    }
    if (!renamePath(commit, dataFolder)) return false;
    syncPath(parentOf(dataFolder), true);
  }
  // The data folder still holds the save's mark until the swap is complete.
  if (!isSaveFolder(dataFolder, dataFolder)) return ok;
  // The new project file still waits inside the new data folder.
  const QString staged = dataFolder + QLatin1Char('/') + QLatin1String(kStagedProjectFile);
  const QFileInfo stagedInfo(staged);
  if (stagedInfo.isFile() && !stagedInfo.isSymLink()) {
    if (!renamePath(staged, projectPath)) return false;
    syncPath(parentOf(projectPath), true);
  }
  if (isSetAside(previous, dataFolder) && !removeTree(previous)) return false;
  // The mark goes last: from here on the data folder is the user's project.
  return MP_RemoveStagingMark(dataFolder) && ok;
}

}  // namespace

bool RecoverProjectSave(const QString &projectPath, const QString &dataFolder) {
  return recover(projectPath, dataFolder, false, false);
}

int RemoveInterruptedSaves() {
  return MP_RemoveAbandonedStaging([](const SStagingRecord &record, bool itemBound) -> std::optional<int> {
    // An add-on import is put back by the add-on folder's own recovery,
    // which needs what it moved aside: its entry waits until then.
    if (record.kind == QLatin1String(kAddonImportKind)) return exists(record.staged) ? -1 : 0;
    if (record.kind != kProjectKind) return std::nullopt;
    // The entry names the project file and the staging folder beside its
    // data folder, just as a save names them; what of them is left is
    // finished or thrown away. Any other entry of that kind proves nothing.
    const QString data = ProjectDataFolder(record.target);
    if (record.staged != ProjectStagingFolder(data)) return 0;
    const bool staged = exists(record.staged);
    const bool left = isSaveFolder(ProjectCommitFolder(data), data) || isSaveFolder(data, data);
    // A staging folder without a whole mark is the save's only when the
    // entry binds it: an empty folder of that name made before the entry
    // is the user's.
    if (!recover(record.target, data, true, itemBound)) return -1;
    return left || (staged && !exists(record.staged)) ? 1 : 0;
  });
}

CProjectSave::CProjectSave(const QString &projectPath, const QString &dataFolder)
    : m_Project(projectPath), m_Data(dataFolder), m_Staging(ProjectStagingFolder(dataFolder)) {}

CProjectSave::~CProjectSave() {
  if (m_bStarted && !m_bCommitted) Discard();
}

bool CProjectSave::Begin() {
  RecoverProjectSave(m_Project, m_Data);
  // A folder of the staging or commit folder's name that this program did
  // not mark is the user's: the save refuses rather than replace it.
  const auto refuse = [this](int error) {
    m_Error = QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
    return false;
  };
  for (const QString &helper : {m_Staging, ProjectCommitFolder(m_Data)}) {
    if (!exists(helper)) continue;
    if (!isSaveFolder(helper, m_Data)) {
      m_InTheWay = helper;
      return refuse(EEXIST);
    }
    errno = 0;
    if (!removeFolder(helper)) return refuse(errno != 0 ? errno : EEXIST);
  }
  const SStagingRecord record{kProjectKind, MP_StagingPath(m_Data), MP_StagingPath(m_Staging)};
  // Announced first, then made, then marked: whatever of it a kill leaves
  // is known at the next start and by the next save or open of the
  // project (an empty folder, or one with the start of the mark, included).
  const SStagingRecord entry{kProjectKind, MP_StagingPath(m_Project), record.staged};
  m_Entry = MP_RegisterStaging(entry);
  errno = 0;
  if (!QDir().mkdir(m_Staging)) {
    const int error = errno;
    MP_UnregisterStaging(m_Entry);
    return refuse(error);
  }
  MP_BindStagingItem(m_Entry, entry);
  if (!MP_WriteStagingMark(m_Staging, record)) {
    const int error = errno;
    QDir().rmdir(m_Staging);
    MP_UnregisterStaging(m_Entry);
    return refuse(error);
  }
  m_bStarted = true;
  return true;
}

QString CProjectSave::StagedProjectFile() const {
  return m_Staging + QLatin1Char('/') + QLatin1String(kStagedProjectFile);
}

bool CProjectSave::CarryOverFolders() {
  if (!m_bStarted || !isRealFolder(m_Data)) return m_bStarted;
  bool ok = true;
  const QFileInfoList folders = QDir(m_Data).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo &info : folders) {
    if (info.isSymLink()) continue;
    ok = linkTree(info.filePath(), m_Staging + QLatin1Char('/') + info.fileName()) && ok;
  }
  return ok;
}

bool CProjectSave::Commit() {
  if (!m_bStarted || m_bCommitted) return false;
  const QFileInfo staged(StagedProjectFile());
  if (!staged.isFile() || staged.isSymLink() || !syncTree(m_Staging)) {
    Discard();
    return false;
  }
  const QString commit = ProjectCommitFolder(m_Data);
  if (exists(commit) || !renamePath(m_Staging, commit)) {
    Discard();
    return false;
  }
  syncPath(parentOf(m_Data), true);
  m_bCommitted = true;
  // Should the swap fail, the entry stays: the next start finishes it.
  if (!RecoverProjectSave(m_Project, m_Data)) return false;
  MP_UnregisterStaging(m_Entry);
  return true;
}

void CProjectSave::Discard() {
  if (!m_bStarted || m_bCommitted) return;
  if (removeFolder(m_Staging)) MP_UnregisterStaging(m_Entry);
  m_bStarted = false;
}
