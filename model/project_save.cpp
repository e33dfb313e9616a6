#include "model/project_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstdio>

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

// Removes a folder with everything in it; links inside are removed, never
// followed. A link in place of the folder is removed as a link.
bool removeFolder(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink() || (info.exists() && !info.isDir())) return QFile::remove(path);
  if (!info.exists()) return true;
  return QDir(path).removeRecursively();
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

}  // namespace

QString ProjectStagingFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvSaving"); }

QString ProjectPathAsSaved(const QString &path) {
  static const QRegularExpression staging(QStringLiteral("\\.lmvSaving(?=/|$)"));
  return QString(path).replace(staging, QString());
}
QString ProjectCommitFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvCommit"); }
QString ProjectPreviousFolder(const QString &dataFolder) { return dataFolder + QStringLiteral(".lmvPrevious"); }

bool RecoverProjectSave(const QString &projectPath, const QString &dataFolder) {
  if (projectPath.isEmpty() || dataFolder.isEmpty()) return false;
  const QString staging = ProjectStagingFolder(dataFolder);
  const QString commit = ProjectCommitFolder(dataFolder);
  const QString previous = ProjectPreviousFolder(dataFolder);
  bool ok = true;
  // A save that never reached its commit is thrown away.
  if (exists(staging)) ok = removeFolder(staging) && ok;
  if (isRealFolder(commit)) {
    // Committed: the old data folder goes aside, the new one takes its name.
    if (exists(dataFolder)) {
      if (exists(previous) && !removeFolder(previous)) return false;
      if (!renamePath(dataFolder, previous)) return false;
    }
    if (!renamePath(commit, dataFolder)) return false;
    syncPath(parentOf(dataFolder), true);
  }
  // The new project file still waits inside the new data folder.
  const QString staged = dataFolder + QLatin1Char('/') + QLatin1String(kStagedProjectFile);
  const QFileInfo stagedInfo(staged);
  if (stagedInfo.isFile() && !stagedInfo.isSymLink() && isRealFolder(dataFolder)) {
    if (!renamePath(staged, projectPath)) return false;
    syncPath(parentOf(projectPath), true);
  }
  if (exists(previous)) ok = removeFolder(previous) && ok;
  return ok;
}

int RemoveInterruptedSaves(const QString &folder) {
  if (folder.isEmpty() || !isRealFolder(folder)) return 0;
  static const QRegularExpression atomicWrite(QStringLiteral("^.+\\.[^.]+\\.[A-Za-z0-9]{6}$"));
  static const QRegularExpression seriesStaging(QStringLiteral("^\\.saving-[A-Za-z0-9]{6}$"));
  static const QRegularExpression projectHelper(QStringLiteral("^(.+\\.data)\\.lmv(Saving|Commit|Previous)$"));
  // The entries are gathered first: removing while walking would pull the
  // tree from under the walk.
  QStringList files, stagings, dataFolders;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    if (info.isSymLink()) continue;
    const QString name = info.fileName();
    if (info.isDir()) {
      if (seriesStaging.match(name).hasMatch()) stagings << path;
      const QRegularExpressionMatch helper = projectHelper.match(name);
      if (helper.hasMatch()) dataFolders << info.absolutePath() + QLatin1Char('/') + helper.captured(1);
    } else if (info.isFile() && atomicWrite.match(name).hasMatch()) {
      // The file it was to replace lies beside it; for a first write, the
      // random part tells it from a name's own extension (which is not
      // mixed case or digits of exactly six).
      const QString target = path.chopped(7);
      const QString random = name.right(6);
      if (QFileInfo(target).isFile() || random != random.toLower() ||
          std::any_of(random.begin(), random.end(), [](QChar c) { return c.isDigit(); }))
        files << path;
    }
  }
  int removed = 0;
  dataFolders.removeDuplicates();
  for (const QString &data : dataFolders) {
    const QString project = data.chopped(5) + QStringLiteral(".lmvProject");
    if (RecoverProjectSave(project, data)) ++removed;
  }
  for (const QString &path : stagings)
    if (exists(path) && removeFolder(path)) ++removed;
  for (const QString &path : files)
    if (QFileInfo(path).isFile() && QFile::remove(path)) ++removed;
  return removed;
}

CProjectSave::CProjectSave(const QString &projectPath, const QString &dataFolder)
    : m_Project(projectPath), m_Data(dataFolder), m_Staging(ProjectStagingFolder(dataFolder)) {}

CProjectSave::~CProjectSave() {
  if (m_bStarted && !m_bCommitted) Discard();
}

bool CProjectSave::Begin() {
  RecoverProjectSave(m_Project, m_Data);
  if (exists(m_Staging) && !removeFolder(m_Staging)) return false;
  if (!QDir().mkdir(m_Staging)) return false;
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
  if ((exists(commit) && !removeFolder(commit)) || !renamePath(m_Staging, commit)) {
    Discard();
    return false;
  }
  syncPath(parentOf(m_Data), true);
  m_bCommitted = true;
  return RecoverProjectSave(m_Project, m_Data);
}

void CProjectSave::Discard() {
  if (!m_bStarted || m_bCommitted) return;
  removeFolder(m_Staging);
  m_bStarted = false;
}
