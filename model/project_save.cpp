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
#include <utility>

#include "engine/core/folder_descriptor.h"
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

// The folder that holds a project's data folder and its helper folders,
// opened once: every look at a mark, rename and removal of a save goes
// through this one descriptor, so that the folder swapped with a link
// meanwhile leads none of them into another folder. At an open or a save
// its path is resolved (photographers keep projects under linked folders);
// at start (`registered`) the register's path is walked from "/" as it is,
// and a link on the way fails the recovery until a later start.
CFolderDescriptor openProjectFolder(const QString &dataFolder, bool registered) {
  const QString parent = parentOf(dataFolder);
  return registered ? CFolderDescriptor::Open(parent) : CFolderDescriptor::OpenResolved(parent);
}

// Whether the folder `name` of `folder` is one of this save's folders of
// the data folder `dataFolder`: its mark says so. Only such folders are
// removed, finished or swapped; a folder of the same name without the mark
// is the user's.
bool isSaveFolder(const CFolderDescriptor &folder, const QString &name, const QString &dataFolder) {
  return MP_IsStagedFolder(folder.openFolder(name), kProjectKind, nameOf(dataFolder));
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

// RecoverProjectSave in the project's folder `folder` (and `projectFolder`,
// which holds the project file). At start (`registered`) the paths are the
// register's, their folders resolved when they were registered, and a
// staging folder without a whole mark is taken only where the entry binds
// it (`bound`).
bool recover(const CFolderDescriptor &folder, const CFolderDescriptor &projectFolder, const QString &projectPath,
             const QString &dataFolder, bool registered, bool bound) {
  if (!folder.isValid() || !projectFolder.isValid())
    return folder.error() == ENOENT && projectFolder.error() == ENOENT;
  const QString data = nameOf(dataFolder);
  const QString staging = nameOf(ProjectStagingFolder(dataFolder));
  const QString commit = nameOf(ProjectCommitFolder(dataFolder));
  const QString previous = nameOf(ProjectPreviousFolder(dataFolder));
  bool ok = true;
  // A save that never reached its commit is thrown away; so is the folder
  // of a save killed before its mark was whole.
  const EStagedRemoval thrown = MP_RemoveStagedFolder(folder, staging, kProjectKind, data);
  if (thrown == EStagedRemoval::Failed)
    ok = false;
  else if (thrown == EStagedRemoval::NotProven && (!registered || bound))
    MP_RemoveUnmarkedStagingFolder(folder, staging,
                                   markTexts(kProjectKind, dataFolder, ProjectStagingFolder(dataFolder)));
  if (isSaveFolder(folder, commit, dataFolder)) {
    // Committed: the old data folder goes aside, marked as set aside by
    // this save, and the new one takes its name.
    if (folder.statusOf(data)) {
      if (folder.statusOf(previous) &&
          MP_RemoveStagedFolder(folder, previous, kPreviousKind, data) != EStagedRemoval::Removed)
        return false;
      const CFolderDescriptor old = folder.openFolder(data);
      if (old.isValid() && !MP_IsStagedFolder(old, kPreviousKind, data)) {
        // A kill while this mark was written left it cut short: it is
        // written anew.
        const QString previousPath = ProjectPreviousFolder(dataFolder);
        if (MP_MarkBeginsOneOf(old, markTexts(kPreviousKind, dataFolder, previousPath)) && !MP_RemoveStagingMark(old))
          return false;
        if (!MP_WriteStagingMark(old, {kPreviousKind, MP_StagingPath(dataFolder), MP_StagingPath(previousPath)}))
          return false;
      }
      if (!folder.rename(data, folder, previous)) return false;
    }
    if (!folder.rename(commit, folder, data)) return false;
    folder.sync();
  }
  // The data folder still holds the save's mark until the swap is complete.
  const CFolderDescriptor fresh = folder.openFolder(data);
  if (!MP_IsStagedFolder(fresh, kProjectKind, data)) return ok;
  // The new project file still waits inside the new data folder.
  const QString staged = QLatin1String(kStagedProjectFile);
  const std::optional<struct stat> stagedState = fresh.statusOf(staged);
  if (stagedState && S_ISREG(stagedState->st_mode)) {
    if (!fresh.rename(staged, projectFolder, nameOf(projectPath))) return false;
    projectFolder.sync();
  }
  const EStagedRemoval setAside = MP_RemoveStagedFolder(folder, previous, kPreviousKind, data);
  if (setAside == EStagedRemoval::Failed) return false;
  // Its removal takes the mark last and the folder after it: a kill between
  // the two leaves the set-aside folder empty and unmarked. While the data
  // folder still holds this save's mark, the swap that put the old folder
  // under that name has not ended, and an empty folder holds nothing to
  // lose: it goes as well. A folder of that name with anything in it stays.
  if (setAside == EStagedRemoval::NotProven) MP_RemoveUnmarkedStagingFolder(folder, previous, {});
  // The mark goes last: from here on the data folder is the user's project.
  return MP_RemoveStagingMark(fresh) && ok;
}

// recover() with the project's folders opened.
bool recoverAt(const QString &projectPath, const QString &dataFolder, bool registered, bool bound) {
  if (projectPath.isEmpty() || dataFolder.isEmpty()) return false;
  const CFolderDescriptor folder = openProjectFolder(dataFolder, registered);
  if (parentOf(projectPath) == parentOf(dataFolder))
    return recover(folder, folder, projectPath, dataFolder, registered, bound);
  const CFolderDescriptor projectFolder = openProjectFolder(projectPath, registered);
  return recover(folder, projectFolder, projectPath, dataFolder, registered, bound);
}

}  // namespace

bool RecoverProjectSave(const QString &projectPath, const QString &dataFolder) {
  return recoverAt(projectPath, dataFolder, false, false);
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
    const CFolderDescriptor folder = openProjectFolder(data, true);
    const QString stagingName = nameOf(record.staged);
    const bool staged = folder.statusOf(stagingName).has_value();
    const bool left =
        isSaveFolder(folder, nameOf(ProjectCommitFolder(data)), data) || isSaveFolder(folder, nameOf(data), data);
    // A staging folder without a whole mark is the save's only when the
    // entry binds it: an empty folder of that name made before the entry
    // is the user's.
    if (!recover(folder, folder, record.target, data, true, itemBound)) return -1;
    return left || (staged && !folder.statusOf(stagingName)) ? 1 : 0;
  });
}

CProjectSave::CProjectSave(const QString &projectPath, const QString &dataFolder)
    : m_Project(projectPath), m_Data(dataFolder), m_Staging(ProjectStagingFolder(dataFolder)) {}

CProjectSave::~CProjectSave() {
  if (m_bStarted && !m_bCommitted) Discard();
}

bool CProjectSave::Begin() {
  RecoverProjectSave(m_Project, m_Data);
  // A folder of the staging, commit or previous folder's name that this
  // program did not mark is the user's: the save refuses rather than
  // replace it.
  const auto refuse = [this](int error) {
    m_Error = QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO));
    return false;
  };
  const CFolderDescriptor folder = openProjectFolder(m_Data, false);
  // The swap sets the old data folder aside under the previous folder's
  // name: a folder there that no save of this project set aside would stop
  // the swap after the commit. Every folder in the way is looked for before
  // anything of an earlier save is removed, so that a refused save leaves
  // all as it was.
  const QString previous = ProjectPreviousFolder(m_Data);
  const std::pair<QString, QString> helpers[] = {
      {m_Staging, kProjectKind}, {ProjectCommitFolder(m_Data), kProjectKind}, {previous, kPreviousKind}};
  for (const auto &[helper, kind] : helpers) {
    if (folder.statusOf(nameOf(helper)) && !MP_IsStagedFolder(folder.openFolder(nameOf(helper)), kind, nameOf(m_Data))) {
      m_InTheWay = helper;
      return refuse(EEXIST);
    }
  }
  for (const QString &helper : {m_Staging, ProjectCommitFolder(m_Data)}) {
    if (!folder.statusOf(nameOf(helper))) continue;
    errno = 0;
    const EStagedRemoval removal = MP_RemoveStagedFolder(folder, nameOf(helper), kProjectKind, nameOf(m_Data));
    if (removal == EStagedRemoval::NotProven) {
      m_InTheWay = helper;
      return refuse(EEXIST);
    }
    if (removal == EStagedRemoval::Failed) return refuse(errno != 0 ? errno : EEXIST);
  }
  const SStagingRecord record{kProjectKind, MP_StagingPath(m_Data), MP_StagingPath(m_Staging)};
  // Announced first, then made, then marked: whatever of it a kill leaves
  // is known at the next start and by the next save or open of the
  // project (an empty folder, or one with the start of the mark, included).
  const SStagingRecord entry{kProjectKind, MP_StagingPath(m_Project), record.staged};
  // Made, bound and marked in the folder looked at above, through its
  // descriptor.
  m_Entry = MP_RegisterStaging(entry);
  const QString name = nameOf(m_Staging);
  errno = 0;
  if (!folder.makeFolder(name)) {
    const int error = folder.isValid() ? errno : folder.error();
    MP_UnregisterStaging(m_Entry);
    return refuse(error);
  }
  MP_BindStagingItem(m_Entry, entry, folder);
  const CFolderDescriptor made = folder.openFolder(name);
  errno = 0;
  if (!MP_WriteStagingMark(made, record)) {
    const int error = made.isValid() ? errno : made.error();
    folder.removeEmptyFolder(name);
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
  // Only the folder that holds this save's mark goes; the entry stays
  // while something of it may be left, for the next start.
  const CFolderDescriptor folder = openProjectFolder(m_Data, false);
  const QString name = nameOf(m_Staging);
  const EStagedRemoval removal = MP_RemoveStagedFolder(folder, name, kProjectKind, nameOf(m_Data));
  if (removal == EStagedRemoval::Removed || MP_IsGone(folder, name)) MP_UnregisterStaging(m_Entry);
  m_bStarted = false;
}
