#include "engine/core/staging_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "engine/core/user_folder.h"

const char *const kStagingMarkName = ".lmvStaged";

namespace {

constexpr char kHeader[] = "Lumivane 10 staging";
// A mark or entry is a few lines; anything longer is not one.
constexpr qint64 kMaxStagingText = 64 * 1024;
constexpr int kNameAttempts = 100;
constexpr int kRandomLength = 6;

// Reads a plain file of at most kMaxStagingText bytes; a link, a FIFO, a
// device or a folder in its place is never opened for reading, and never
// waited for.
std::optional<QByteArray> readSmall(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat state {};
  std::optional<QByteArray> result;
  if (::fstat(fd, &state) == 0 && S_ISREG(state.st_mode) && state.st_size <= kMaxStagingText) {
    QByteArray bytes(static_cast<qsizetype>(state.st_size) + 1, '\0');
    qsizetype got = 0;
    bool ok = true;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      got += n;
    }
    // Grown meanwhile beyond what its size said: not a finished text.
    if (ok && got <= state.st_size) result = bytes.left(got);
  }
  ::close(fd);
  return result;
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

bool lstatOf(const QString &path, struct stat *state) {
  const QByteArray name = QFile::encodeName(path);
  return ::lstat(name.constData(), state) == 0;
}

bool isRealFolder(const QString &path) {
  struct stat state {};
  return lstatOf(path, &state) && S_ISDIR(state.st_mode);
}

QString markPath(const QString &folder) { return folder + QLatin1Char('/') + QLatin1String(kStagingMarkName); }

// Absolute, with no ".", ".." or empty part, no trailing "/", not the root.
bool isCleanAbsolute(const QString &path) {
  return path.size() > 1 && path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0)) &&
         QDir::cleanPath(path) == path;
}

QString folderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString realFolder(const QString &path) { return QFileInfo(QDir::cleanPath(path)).canonicalFilePath(); }

// `prefix` and the six letters or digits MP_RandomStagingName puts after it.
bool isRandomName(const QString &name, const QString &prefix) {
  if (prefix.isEmpty() || name.size() != prefix.size() + kRandomLength || !name.startsWith(prefix)) return false;
  for (qsizetype k = prefix.size(); k < name.size(); ++k) {
    const char16_t c = name.at(k).unicode();
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
  }
  return true;
}

// Where each writer puts what it stages, and under what name.
enum class EPlace {
  BesideTarget,  // in the target's folder
  InTarget,      // in the target folder itself
  DataFolder,    // in the user data folder, its own target
  TempFolder,    // in the system's temporary folder, its own target
  AnyFolder,     // wherever it is made, its own target
};
struct SStagingShape {
  const char *kind;
  EPlace place;
  const char *prefix;  // null: the target's name and a dot
};
const SStagingShape kShapes[] = {
    {"file", EPlace::BesideTarget, nullptr},
    {"series", EPlace::InTarget, ".saving-"},
    {"series", EPlace::InTarget, ".lumivane-series-"},
    {"addon-import", EPlace::InTarget, ".import-"},
    {"export", EPlace::BesideTarget, ".lumivane-export-"},
    {"preset", EPlace::BesideTarget, ".copy-"},
    {"frames", EPlace::DataFolder, "video-frames-"},
    {"scratch", EPlace::TempFolder, "lumivane-"},
    {"probe", EPlace::AnyFolder, ".write_check_"},
};

bool fits(const SStagingShape &shape, const SStagingRecord &record, const QString &folder) {
  const QString name = nameOf(record.staged);
  const QString prefix =
      shape.prefix != nullptr ? QLatin1String(shape.prefix) : nameOf(record.target) + QLatin1Char('.');
  if (!isRandomName(name, prefix)) return false;
  switch (shape.place) {
    case EPlace::BesideTarget:
      return record.staged != record.target && folder == folderOf(record.target);
    case EPlace::InTarget:
      return folder == record.target;
    case EPlace::DataFolder:
      return record.staged == record.target && folder == realFolder(MP_UserDataFolder());
    case EPlace::TempFolder:
      return record.staged == record.target && folder == realFolder(QDir::tempPath());
    case EPlace::AnyFolder:
      return record.staged == record.target;
  }
  return false;
}

// Whether `bytes` is the start of an entry as MP_StagingText writes it,
// cut short (a kill while the entry was written, before its item was made).
bool isCutStagingText(const QByteArray &bytes) {
  const QByteArray head = QByteArray(kHeader) + "\nkind=";
  if (head.startsWith(bytes)) return true;
  if (!bytes.startsWith(head) || bytes.endsWith('\n')) return false;
  const QList<QByteArray> lines = bytes.split('\n');
  const char *const keys[] = {"target=", "staged="};
  if (lines.size() > 4) return false;
  for (qsizetype k = 2; k < lines.size(); ++k) {
    const QByteArray key(keys[k - 2]);
    if (!key.startsWith(lines[k]) && !lines[k].startsWith(key)) return false;
  }
  return true;
}

QStringList entryFiles(const QString &folder) {
  QStringList paths;
  const QFileInfoList files =
      QDir(folder).entryInfoList({QStringLiteral("*.entry")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo &file : files) paths.append(file.filePath());
  return paths;
}

// The plain handling of an entry of the program's shape: true when the
// entry may go (its item is gone, was removed, or is not the program's),
// `removed` counts a removal.
bool settleEntry(const SStagingRecord &record, int *removed) {
  // A kind no writer of the plain handling makes: nothing of it is taken.
  const bool listed = std::any_of(std::begin(kShapes), std::end(kShapes),
                                  [&record](const SStagingShape &shape) { return record.kind == QLatin1String(shape.kind); });
  struct stat state {};
  if (!listed || !lstatOf(record.staged, &state)) return true;
  if (record.kind == QLatin1String("file")) {
    // A single file is proven by its entry: it was created after the
    // entry, exclusively, under the entry's random name. A link, or a file
    // with another name besides, is not what the writer made.
    if (!S_ISREG(state.st_mode) || state.st_nlink != 1) return true;
    if (!QFile::remove(record.staged)) return false;
    ++*removed;
    return true;
  }
  if (!S_ISDIR(state.st_mode)) return true;
  const std::optional<SStagingRecord> mark = MP_ReadStagingMark(record.staged);
  if (mark && mark->kind == record.kind && mark->target == record.target && mark->staged == record.staged) {
    if (!MP_RemoveTree(record.staged)) return false;
    ++*removed;
    return true;
  }
  // Made, but the writer was stopped before its mark was whole.
  if (MP_RemoveUnmarkedStagingFolder(record.staged, {MP_StagingText(record)})) ++*removed;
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

QString MP_StagingPath(const QString &path) {
  if (path.isEmpty()) return path;
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
  if (slash <= 0) return clean;
  const QString folder = realFolder(clean.left(slash));
  if (folder.isEmpty()) return clean;
  return (folder == QLatin1String("/") ? QString() : folder) + clean.mid(slash);
}

bool MP_IsStagingShape(const SStagingRecord &record) {
  if (!isCleanAbsolute(record.staged) || !isCleanAbsolute(record.target)) return false;
  // No link on the way to the item: its folder is its own real path.
  const QString folder = folderOf(record.staged);
  if (realFolder(folder) != folder) return false;
  bool listed = false;
  for (const SStagingShape &shape : kShapes) {
    if (record.kind != QLatin1String(shape.kind)) continue;
    if (fits(shape, record, folder)) return true;
    listed = true;
  }
  return !listed;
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
  for (const QString &path : entryFiles(folder)) {
    const std::optional<QByteArray> text = readSmall(path);
    if (!text) continue;
    if (const std::optional<SStagingRecord> record = MP_ParseStagingText(*text)) entries.append({path, *record});
  }
  return entries;
}

bool MP_WriteStagingMark(const QString &folder, const SStagingRecord &record) {
  return writeNew(folder + QLatin1Char('/') + QLatin1String(kStagingMarkName), MP_StagingText(record));
}

std::optional<SStagingRecord> MP_ReadStagingMark(const QString &folder) {
  if (!isRealFolder(folder)) return std::nullopt;
  const std::optional<QByteArray> text = readSmall(markPath(folder));
  if (!text) return std::nullopt;
  return MP_ParseStagingText(*text);
}

bool MP_IsStagedFolder(const QString &folder, const QString &kind, const QString &targetName) {
  const std::optional<SStagingRecord> mark = MP_ReadStagingMark(folder);
  return mark && mark->kind == kind && QFileInfo(mark->target).fileName() == targetName;
}

bool MP_RemoveStagingMark(const QString &folder) {
  const QString mark = markPath(folder);
  const QFileInfo info(mark);
  return (!info.exists() && !info.isSymLink()) || QFile::remove(mark);
}

bool MP_MarkBeginsOneOf(const QString &folder, const QList<QByteArray> &texts) {
  if (!isRealFolder(folder)) return false;
  const std::optional<QByteArray> bytes = readSmall(markPath(folder));
  if (!bytes) return false;
  for (const QByteArray &text : texts)
    if (text.startsWith(*bytes)) return true;
  return false;
}

bool MP_RemoveUnmarkedStagingFolder(const QString &folder, const QList<QByteArray> &texts) {
  if (!isRealFolder(folder)) return false;
  const QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  if (names.size() > 1) return false;
  if (names.size() == 1 &&
      (names.first() != QLatin1String(kStagingMarkName) || !MP_MarkBeginsOneOf(folder, texts) ||
       !MP_RemoveStagingMark(folder)))
    return false;
  return QDir().rmdir(folder);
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
  // An entry cut short by a kill while it was written names nothing yet
  // (its item is made only after it): it goes.
  const QString folder = MP_StagingRegisterFolder();
  if (!folder.isEmpty() && isRealFolder(folder))
    for (const QString &path : entryFiles(folder))
      if (const std::optional<QByteArray> text = readSmall(path); text && isCutStagingText(*text)) QFile::remove(path);
  for (const SStagingEntry &entry : MP_StagingEntries()) {
    // Not what a writer of the program makes: nothing is touched.
    if (!MP_IsStagingShape(entry.record)) {
      MP_UnregisterStaging(entry.path);
      continue;
    }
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
    const SStagingRecord record{kind, MP_StagingPath(target.isEmpty() ? path : target), MP_StagingPath(path)};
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
