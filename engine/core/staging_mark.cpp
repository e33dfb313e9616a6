#include "engine/core/staging_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/core/folder_descriptor.h"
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
  return MP_ReadSmallFileAt(AT_FDCWD, QFile::encodeName(path), kMaxStagingText);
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
// cut short (a kill while the entry was written, before its item was made,
// or while it was written anew with the item's identity beside the older
// one).
bool isCutStagingText(const QByteArray &bytes) {
  const QByteArray head = QByteArray(kHeader) + "\nkind=";
  if (head.startsWith(bytes)) return true;
  if (!bytes.startsWith(head) || bytes.endsWith('\n')) return false;
  const QList<QByteArray> lines = bytes.split('\n');
  const char *const keys[] = {"target=", "staged=", "item="};
  if (lines.size() > 5) return false;
  for (qsizetype k = 2; k < lines.size(); ++k) {
    const QByteArray key(keys[k - 2]);
    if (!key.startsWith(lines[k]) && !lines[k].startsWith(key)) return false;
  }
  return true;
}

const QLatin1String kEntrySuffix(".entry");

// The register folder, opened from "/" (its own name never a link).
CFolderDescriptor openRegister() {
  const QString folder = MP_StagingRegisterFolder();
  if (folder.isEmpty()) return {};
  return CFolderDescriptor::Open(MP_StagingPath(folder));
}

// The entry files of the register, in the order of their names.
QStringList entryNames(const CFolderDescriptor &reg) {
  QStringList names = reg.names().value_or(QStringList());
  names.removeIf([](const QString &name) { return !name.endsWith(kEntrySuffix); });
  return names;
}

std::optional<SStagingItem> parseItem(const QByteArray &line) {
  if (!line.startsWith("item=")) return std::nullopt;
  // Earlier versions wrote no birth time.
  const QList<QByteArray> parts = line.mid(5).split(',');
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  bool ok[4] = {true, true, true, true};
  SStagingItem item{parts[0].toULongLong(&ok[0]), parts[1].toULongLong(&ok[1]), parts[2].toUInt(&ok[2]), {}};
  if (parts.size() == 4) item.birth = parts[3].toLongLong(&ok[3]);
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) return std::nullopt;
  return item;
}

// What the start finds of an entry's item: its folder, opened from "/",
// the item's status there (a link as the link), and whether the entry
// binds it.
struct SItemLook {
  CFolderDescriptor folder;
  QString name;
  std::optional<struct stat> state;
  bool bound = false;
};

SItemLook lookAt(const SStagingRecord &record, const std::optional<SStagingItem> &item,
                 const std::optional<int64_t> &entryBirth) {
  SItemLook look;
  look.name = nameOf(record.staged);
  look.folder = CFolderDescriptor::Open(folderOf(record.staged));
  if (!look.folder.isValid()) return look;
  look.state = look.folder.statusOf(look.name);
  // Never the writer's: an item of another user.
  if (!look.state || look.state->st_uid != ::geteuid()) return look;
  if (item) {
    // A file made under the item's name after the item went may have its
    // inode, never its birth time; without a recorded birth time (or one
    // to compare it with) nothing proves the item the writer's.
    const std::optional<int64_t> birth = item->birth ? look.folder.birthOf(look.name) : std::nullopt;
    look.bound = look.state->st_dev == item->device && look.state->st_ino == item->inode &&
                 look.state->st_uid == item->owner && birth && *birth == *item->birth;
  } else {
    // Made no earlier than its entry (a file system's clock may move in
    // steps of a few milliseconds: an item of the entry's step counts).
    const std::optional<int64_t> birth = look.folder.birthOf(look.name);
    look.bound = birth && entryBirth && *birth >= *entryBirth;
  }
  return look;
}

// Removes the folder `name` of `parent`, opened as `folder`, when it holds
// nothing, or nothing but a mark that begins one of `texts`.
bool removeUnmarked(const CFolderDescriptor &parent, const QString &name, const CFolderDescriptor &folder,
                    const QList<QByteArray> &texts) {
  const std::optional<struct stat> opened = folder.status();
  const std::optional<QStringList> names = folder.names();
  if (!opened || !names || names->size() > 1) return false;
  if (names->size() == 1) {
    if (names->first() != QLatin1String(kStagingMarkName)) return false;
    const std::optional<QByteArray> bytes = folder.readSmall(QLatin1String(kStagingMarkName), kMaxStagingText);
    if (!bytes || std::none_of(texts.begin(), texts.end(), [&bytes](const QByteArray &text) {
          return text.startsWith(*bytes);
        }))
      return false;
    if (!folder.removeFile(QLatin1String(kStagingMarkName))) return false;
  }
  // Only while it is still the folder that was looked into.
  const std::optional<struct stat> state = parent.statusOf(name);
  return state && MP_SameItem(*state, *opened) && parent.removeEmptyFolder(name);
}

// The plain handling of an entry of the program's shape: true when the
// entry may go (its item is gone, was removed, or is not proven the
// program's), `removed` counts a removal.
bool settleEntry(const SStagingRecord &record, const SItemLook &look, int *removed) {
  // A kind no writer of the plain handling makes: nothing of it is taken.
  const bool listed = std::any_of(std::begin(kShapes), std::end(kShapes),
                                  [&record](const SStagingShape &shape) { return record.kind == QLatin1String(shape.kind); });
  if (!listed || !look.state || !look.bound) return true;
  const struct stat &state = *look.state;
  if (record.kind == QLatin1String("file")) {
    // A link, or a file with another name besides, is not what the writer
    // made.
    if (!S_ISREG(state.st_mode) || state.st_nlink != 1) return true;
    if (!look.folder.removeFile(look.name)) return false;
    ++*removed;
    return true;
  }
  if (!S_ISDIR(state.st_mode)) return true;
  const CFolderDescriptor folder = look.folder.openFolder(look.name);
  const std::optional<struct stat> opened = folder.status();
  if (!opened || !MP_SameItem(*opened, state)) return true;
  const std::optional<QByteArray> text = folder.readSmall(QLatin1String(kStagingMarkName), kMaxStagingText);
  const std::optional<SStagingRecord> mark = text ? MP_ParseStagingText(*text) : std::nullopt;
  if (mark && mark->kind == record.kind && mark->target == record.target && mark->staged == record.staged) {
    if (!look.folder.removeTree(look.name, QLatin1String(kStagingMarkName), &state)) return false;
    ++*removed;
    return true;
  }
  // Made, but the writer was stopped before its mark was whole.
  if (removeUnmarked(look.folder, look.name, folder, {MP_StagingText(record)})) ++*removed;
  return true;
}

}  // namespace

QByteArray MP_StagingText(const SStagingRecord &record, const std::optional<SStagingItem> &item) {
  QByteArray text(kHeader);
  text += "\nkind=" + record.kind.toUtf8().toPercentEncoding();
  text += "\ntarget=" + record.target.toUtf8().toPercentEncoding();
  text += "\nstaged=" + record.staged.toUtf8().toPercentEncoding();
  if (item)
  {
    text += "\nitem=" + QByteArray::number(item->device) + ',' + QByteArray::number(item->inode) + ',' +
            QByteArray::number(item->owner);
    if (item->birth) text += ',' + QByteArray::number(static_cast<qint64>(*item->birth));
  }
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

std::optional<SStagingEntry> MP_ParseStagingEntry(const QByteArray &text) {
  // An entry without the item's identity reads as a mark does.
  if (const std::optional<SStagingRecord> record = MP_ParseStagingText(text)) return SStagingEntry{{}, *record, {}};
  if (!text.endsWith('\n')) return std::nullopt;
  const qsizetype last = text.lastIndexOf('\n', text.size() - 2);
  if (last < 0) return std::nullopt;
  const std::optional<SStagingItem> item = parseItem(text.mid(last + 1).chopped(1));
  const std::optional<SStagingRecord> record = MP_ParseStagingText(text.left(last + 1));
  if (!item || !record) return std::nullopt;
  return SStagingEntry{{}, *record, item};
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

namespace {

// MP_BindStagingItem with the item at `path`.
bool bindItemAt(const QString &entry, const SStagingRecord &record, const QString &path) {
  if (entry.isEmpty()) return false;
  // One look for the whole identity, the birth time where the file system
  // keeps one.
  struct statx state {};
  const QByteArray staged = QFile::encodeName(path);
  if (::statx(AT_FDCWD, staged.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &state) != 0 ||
      (state.stx_mask & (STATX_INO | STATX_UID)) != (STATX_INO | STATX_UID))
    return false;
  SStagingItem item{static_cast<quint64>(makedev(state.stx_dev_major, state.stx_dev_minor)),
                    static_cast<quint64>(state.stx_ino), static_cast<quint32>(state.stx_uid), {}};
  if ((state.stx_mask & STATX_BTIME) != 0)
    item.birth = static_cast<int64_t>(state.stx_btime.tv_sec) * 1000000000 + state.stx_btime.tv_nsec;
  const QByteArray text = MP_StagingText(record, item);
  const QString folder = folderOf(entry);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QString written = MP_RandomStagingName(folder + QStringLiteral("/XXXXXX")) + kEntrySuffix;
    if (QFileInfo::exists(written)) continue;
    if (!writeNew(written, text)) {
      if (QFileInfo::exists(written)) continue;  // taken meanwhile
      return false;
    }
    const QByteArray from = QFile::encodeName(written), to = QFile::encodeName(entry);
    if (std::rename(from.constData(), to.constData()) == 0) return true;
    QFile::remove(written);
    return false;
  }
  return false;
}

}  // namespace

bool MP_BindStagingItem(const QString &entry, const SStagingRecord &record) {
  return bindItemAt(entry, record, record.staged);
}

bool MP_BindStagingItem(const QString &entry, const SStagingRecord &record, const CFolderDescriptor &folder) {
  return folder.isValid() && bindItemAt(entry, record, folder.pathInside() + QLatin1Char('/') + nameOf(record.staged));
}

QList<SStagingEntry> MP_StagingEntries() {
  QList<SStagingEntry> entries;
  const CFolderDescriptor reg = openRegister();
  if (!reg.isValid()) return entries;
  const QString folder = MP_StagingRegisterFolder();
  for (const QString &name : entryNames(reg)) {
    const std::optional<QByteArray> text = reg.readSmall(name, kMaxStagingText);
    if (!text) continue;
    if (std::optional<SStagingEntry> entry = MP_ParseStagingEntry(*text)) {
      entry->path = folder + QLatin1Char('/') + name;
      entries.append(*entry);
    }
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

std::optional<SStagingRecord> MP_ReadStagingMark(const CFolderDescriptor &folder) {
  const std::optional<QByteArray> text = folder.readSmall(QLatin1String(kStagingMarkName), kMaxStagingText);
  return text ? MP_ParseStagingText(*text) : std::nullopt;
}

bool MP_WriteStagingMark(const CFolderDescriptor &folder, const SStagingRecord &record) {
  return folder.writeNew(QLatin1String(kStagingMarkName), MP_StagingText(record));
}

bool MP_IsStagedFolder(const CFolderDescriptor &folder, const QString &kind, const QString &targetName) {
  const std::optional<SStagingRecord> mark = MP_ReadStagingMark(folder);
  return mark && mark->kind == kind && QFileInfo(mark->target).fileName() == targetName;
}

bool MP_RemoveStagingMark(const CFolderDescriptor &folder) {
  if (!folder.isValid()) return false;
  if (folder.removeFile(QLatin1String(kStagingMarkName))) return true;
  return errno == ENOENT;
}

bool MP_MarkBeginsOneOf(const CFolderDescriptor &folder, const QList<QByteArray> &texts) {
  const std::optional<QByteArray> bytes = folder.readSmall(QLatin1String(kStagingMarkName), kMaxStagingText);
  return bytes && std::any_of(texts.begin(), texts.end(), [&bytes](const QByteArray &text) {
           return text.startsWith(*bytes);
         });
}

bool MP_IsGone(const CFolderDescriptor &parent, const QString &name) {
  return parent.isValid() && !parent.statusOf(name) && errno == ENOENT;
}

EStagedRemoval MP_RemoveStagedFolder(const CFolderDescriptor &parent, const QString &name, const QString &kind,
                                     const QString &targetName) {
  const std::optional<struct stat> state = parent.statusOf(name);
  if (!state || !S_ISDIR(state->st_mode)) return EStagedRemoval::NotProven;
  const CFolderDescriptor folder = parent.openFolder(name);
  const std::optional<struct stat> opened = folder.status();
  // The mark is read in the folder looked at, and that folder alone goes.
  if (!opened || !MP_SameItem(*opened, *state) || !MP_IsStagedFolder(folder, kind, targetName))
    return EStagedRemoval::NotProven;
  return parent.removeTree(name, QLatin1String(kStagingMarkName), &*opened) ? EStagedRemoval::Removed
                                                                             : EStagedRemoval::Failed;
}

bool MP_MarkBeginsOneOf(const QString &folder, const QList<QByteArray> &texts) {
  if (!isRealFolder(folder)) return false;
  const std::optional<QByteArray> bytes = readSmall(markPath(folder));
  if (!bytes) return false;
  for (const QByteArray &text : texts)
    if (text.startsWith(*bytes)) return true;
  return false;
}

bool MP_RemoveUnmarkedStagingFolder(const QString &folder, const QList<QByteArray> &texts, bool resolve) {
  if (folder.isEmpty()) return false;
  const QString path = resolve ? MP_StagingPath(folder) : folder;
  return MP_RemoveUnmarkedStagingFolder(CFolderDescriptor::Open(folderOf(path)), nameOf(path), texts);
}

bool MP_RemoveUnmarkedStagingFolder(const CFolderDescriptor &parent, const QString &name,
                                    const QList<QByteArray> &texts) {
  const std::optional<struct stat> state = parent.statusOf(name);
  if (!state || !S_ISDIR(state->st_mode)) return false;
  const CFolderDescriptor opened = parent.openFolder(name);
  const std::optional<struct stat> status = opened.status();
  return status && MP_SameItem(*status, *state) && removeUnmarked(parent, name, opened, texts);
}

bool MP_RemoveTree(const QString &path, bool resolve) {
  if (path.isEmpty()) return true;
  const QString clean = resolve ? MP_StagingPath(path) : path;
  const CFolderDescriptor parent = CFolderDescriptor::Open(folderOf(clean));
  // No folder to hold it: nothing of it is there.
  if (!parent.isValid()) return parent.error() == ENOENT;
  // A staged folder's mark goes last: a removal cut short by a kill leaves
  // a folder that still proves whose it is, and the next start finishes it.
  return parent.removeTree(nameOf(clean), QLatin1String(kStagingMarkName));
}

int MP_RemoveAbandonedStaging(const StagingFinish &finish) {
  int removed = 0;
  const CFolderDescriptor reg = openRegister();
  if (!reg.isValid()) return 0;
  for (const QString &name : entryNames(reg)) {
    const std::optional<QByteArray> text = reg.readSmall(name, kMaxStagingText);
    if (!text) continue;
    // An entry cut short by a kill while it was written names nothing yet
    // (its item is made only after it), or stands beside the older entry
    // it was to replace: it goes.
    if (isCutStagingText(*text)) {
      reg.removeFile(name);
      continue;
    }
    const std::optional<SStagingEntry> entry = MP_ParseStagingEntry(*text);
    if (!entry) continue;
    // Not what a writer of the program makes: nothing is touched.
    if (!MP_IsStagingShape(entry->record)) {
      reg.removeFile(name);
      continue;
    }
    const SItemLook look = lookAt(entry->record, entry->item, reg.birthOf(name));
    if (finish) {
      if (const std::optional<int> finished = finish(entry->record, look.state && look.bound)) {
        if (*finished < 0) continue;
        removed += *finished;
        reg.removeFile(name);
        continue;
      }
    }
    if (settleEntry(entry->record, look, &removed)) reg.removeFile(name);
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
    // Bound to its entry: the next start takes this folder and no other of
    // its name.
    MP_BindStagingItem(entry, record);
    if (!MP_WriteStagingMark(path, record)) {
      m_error = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
      QDir().rmdir(path);
      MP_UnregisterStaging(entry);
      return;
    }
    m_path = path;
    m_entry = entry;
    m_kind = kind;
    m_targetName = nameOf(record.target);
    return;
  }
  m_error = QString::fromLocal8Bit(std::strerror(EEXIST));
}

CStagingFolder::~CStagingFolder() { remove(); }

void CStagingFolder::remove() {
  if (m_path.isEmpty()) return;
  // The entry stays while the folder could not be removed: the next start
  // removes it then.
  const CFolderDescriptor parent = CFolderDescriptor::OpenResolved(folderOf(m_path));
  const QString name = nameOf(m_path);
  const EStagedRemoval removal = MP_RemoveStagedFolder(parent, name, m_kind, m_targetName);
  if (removal == EStagedRemoval::Removed || MP_IsGone(parent, name)) MP_UnregisterStaging(m_entry);
  m_path.clear();
  m_entry.clear();
}

CScratchFolder::CScratchFolder()
    : CStagingFolder(QDir::tempPath() + QStringLiteral("/lumivane-XXXXXX"), QStringLiteral("scratch")) {}
