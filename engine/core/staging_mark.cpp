#include "engine/core/staging_mark.h"

#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstring>

#include "engine/core/user_folder.h"

const char *const kStagingMarkName = ".lmvStaged";

namespace {

constexpr char kHeader[] = "Lumivane 10 staging";
// A mark or entry is a few lines; anything longer is not one.
constexpr qint64 kMaxStagingText = 64 * 1024;
constexpr int kNameAttempts = 100;

QString absolute(const QString &path) {
  return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::optional<QByteArray> readSmall(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile() || info.size() > kMaxStagingText) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kMaxStagingText + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxStagingText) return std::nullopt;
  return bytes;
}

// Creates `path` anew (never over an existing file) holding `bytes`.
bool writeNew(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool ok = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (!ok || file.error() != QFileDevice::NoError) {
    QFile::remove(path);
    return false;
  }
  return true;
}

bool samePath(const QString &a, const QString &b) { return !a.isEmpty() && absolute(a) == absolute(b); }

bool isEmptyFolder(const QString &path) {
  return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// The plain handling of an entry: true when the entry may go (its item is
// gone, was removed, or is not the program's), `removed` counts a removal.
bool settleEntry(const SStagingRecord &record, int *removed) {
  const QFileInfo info(record.staged);
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isSymLink()) return true;  // never the program's: it stages no links
  if (info.isDir()) {
    const std::optional<SStagingRecord> mark = MP_ReadStagingMark(record.staged);
    const bool proven = mark && mark->kind == record.kind && samePath(mark->staged, record.staged);
    if (proven) {
      if (!MP_RemoveTree(record.staged)) return false;
      ++*removed;
      return true;
    }
    // Created, but the writer was stopped before its mark went in: an
    // empty folder holds nothing to lose.
    if (isEmptyFolder(record.staged) && QDir().rmdir(record.staged)) ++*removed;
    return true;
  }
  // A single file is proven by its entry: it was created after the entry,
  // exclusively, under the entry's random name.
  if (info.isFile() && record.kind == QLatin1String("file")) {
    if (!QFile::remove(record.staged)) return false;
    ++*removed;
  }
  return true;
}

}  // namespace

QByteArray MP_StagingText(const SStagingRecord &record) {
  QByteArray text(kHeader);
  text += "\nkind=" + record.kind.toUtf8().toPercentEncoding();
  text += "\ntarget=" + record.target.toUtf8().toPercentEncoding();
  text += "\nstaged=" + record.staged.toUtf8().toPercentEncoding();
  text += '\n';
  return text;
}

std::optional<SStagingRecord> MP_ParseStagingText(const QByteArray &text) {
  const QList<QByteArray> lines = text.split('\n');
  // Four lines and the empty rest after the last line break.
  if (lines.size() != 5 || lines[0] != kHeader || !lines[4].isEmpty()) return std::nullopt;
  const auto value = [&lines](int index, const char *key) -> std::optional<QString> {
    const QByteArray prefix = QByteArray(key) + '=';
    if (!lines[index].startsWith(prefix)) return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(lines[index].mid(prefix.size())));
  };
  const std::optional<QString> kind = value(1, "kind"), target = value(2, "target"), staged = value(3, "staged");
  if (!kind || !target || !staged || kind->isEmpty() || staged->isEmpty()) return std::nullopt;
  return SStagingRecord{*kind, *target, *staged};
}

QString MP_StagingRegisterFolder() {
  const QString data = MP_UserDataFolder();
  const QFileInfo info(data);
  if (!info.isDir()) return QString();
  return QDir::cleanPath(data) + QStringLiteral("/.lmvStaging");
}

QString MP_RegisterStaging(const SStagingRecord &record) {
  const QString folder = MP_StagingRegisterFolder();
  if (folder.isEmpty()) return QString();
  const QFileInfo info(folder);
  if (info.isSymLink() || (info.exists() && !info.isDir())) return QString();
  // Another thread may make it at the same moment.
  if (!info.exists() && !QDir().mkdir(folder) && !QFileInfo(folder).isDir()) return QString();
  const QByteArray text = MP_StagingText(record);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QString entry = MP_RandomStagingName(folder + QStringLiteral("/XXXXXX")) + QStringLiteral(".entry");
    if (QFileInfo::exists(entry)) continue;
    if (writeNew(entry, text)) return entry;
    if (QFileInfo::exists(entry)) continue;  // taken meanwhile
    return QString();
  }
  return QString();
}

void MP_UnregisterStaging(const QString &entry) {
  if (!entry.isEmpty()) QFile::remove(entry);
}

QList<SStagingEntry> MP_StagingEntries() {
  QList<SStagingEntry> entries;
  const QString folder = MP_StagingRegisterFolder();
  if (folder.isEmpty() || QFileInfo(folder).isSymLink()) return entries;
  const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.entry")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QFileInfo &file : files) {
    if (file.isSymLink()) continue;
    const std::optional<QByteArray> text = readSmall(file.filePath());
    if (!text) continue;
    if (const std::optional<SStagingRecord> record = MP_ParseStagingText(*text))
      entries.append({file.filePath(), *record});
  }
  return entries;
}

bool MP_WriteStagingMark(const QString &folder, const SStagingRecord &record) {
  return writeNew(folder + QLatin1Char('/') + QLatin1String(kStagingMarkName), MP_StagingText(record));
}

std::optional<SStagingRecord> MP_ReadStagingMark(const QString &folder) {
  const QFileInfo info(folder);
  if (info.isSymLink() || !info.isDir()) return std::nullopt;
  const std::optional<QByteArray> text = readSmall(folder + QLatin1Char('/') + QLatin1String(kStagingMarkName));
  if (!text) return std::nullopt;
  return MP_ParseStagingText(*text);
}

bool MP_IsStagedFolder(const QString &folder, const QString &kind, const QString &targetName) {
  const std::optional<SStagingRecord> mark = MP_ReadStagingMark(folder);
  return mark && mark->kind == kind && QFileInfo(mark->target).fileName() == targetName;
}

bool MP_RemoveStagingMark(const QString &folder) {
  const QString mark = folder + QLatin1Char('/') + QLatin1String(kStagingMarkName);
  const QFileInfo info(mark);
  return (!info.exists() && !info.isSymLink()) || QFile::remove(mark);
}

bool MP_RemoveTree(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink() || (info.exists() && !info.isDir())) return QFile::remove(path);
  if (!info.exists()) return true;
  // A staged folder's mark goes last: a removal cut short by a kill leaves
  // a folder that still proves whose it is, and the next start finishes it.
  bool ok = true;
  const QFileInfoList entries =
      QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo &entry : entries) {
    if (entry.fileName() == QLatin1String(kStagingMarkName)) continue;
    if (entry.isDir() && !entry.isSymLink())
      ok = QDir(entry.filePath()).removeRecursively() && ok;
    else
      ok = QFile::remove(entry.filePath()) && ok;
  }
  if (!ok) return false;
  const QString mark = path + QLatin1Char('/') + QLatin1String(kStagingMarkName);
  if ((QFileInfo::exists(mark) || QFileInfo(mark).isSymLink()) && !QFile::remove(mark)) return false;
  return QDir().rmdir(path);
}

int MP_RemoveAbandonedStaging(const StagingFinish &finish) {
  int removed = 0;
  for (const SStagingEntry &entry : MP_StagingEntries()) {
    if (finish) {
      if (const std::optional<int> finished = finish(entry.record)) {
        if (*finished < 0) continue;
        removed += *finished;
        MP_UnregisterStaging(entry.path);
        continue;
      }
    }
    if (settleEntry(entry.record, &removed)) MP_UnregisterStaging(entry.path);
  }
  return removed;
}

QString MP_RandomStagingName(const QString &pattern) {
  static const QString kPlaceholder = QStringLiteral("XXXXXX");
  if (!pattern.endsWith(kPlaceholder)) return pattern;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString name = pattern.chopped(kPlaceholder.size());
  for (int k = 0; k < kPlaceholder.size(); ++k)
    name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters) - 1)]);
  return name;
}

CStagingFolder::CStagingFolder(const QString &pattern, const QString &kind, const QString &target) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QString path = MP_RandomStagingName(pattern);
    const SStagingRecord record{kind, absolute(target.isEmpty() ? path : target), absolute(path)};
    // Announced before it exists; an entry whose folder never came is
    // simply dropped at the next start.
    const QString entry = MP_RegisterStaging(record);
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0) {
      const int error = errno;
      MP_UnregisterStaging(entry);
      if (error == EEXIST && path != pattern) continue;
      m_error = QString::fromLocal8Bit(std::strerror(error));
      return;
    }
    if (!MP_WriteStagingMark(path, record)) {
      m_error = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
      QDir().rmdir(path);
      MP_UnregisterStaging(entry);
      return;
    }
    m_path = path;
    m_entry = entry;
    return;
  }
  m_error = QString::fromLocal8Bit(std::strerror(EEXIST));
}

CStagingFolder::~CStagingFolder() { remove(); }

void CStagingFolder::remove() {
  if (m_path.isEmpty()) return;
  // The entry stays while the folder could not be removed: the next start
  // removes it then.
  if (MP_RemoveTree(m_path)) MP_UnregisterStaging(m_entry);
  m_path.clear();
  m_entry.clear();
}

CScratchFolder::CScratchFolder()
    : CStagingFolder(QDir::tempPath() + QStringLiteral("/lumivane-XXXXXX"), QStringLiteral("scratch")) {}
