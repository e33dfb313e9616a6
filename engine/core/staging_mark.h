#pragma once
// Proof of what the program staged itself. Whatever a writer puts aside
// before it replaces its target (a temporary file beside the target, a
// staging folder, a scratch folder in the system's temporary folder) is
// announced before it is created, so that after a kill the next start can
// tell it from the photographer's own files, whatever their names:
//
//  - the register: before the item is created, an entry naming the
//    program, the kind of writer, the target and the item's path goes into
//    the folder ".lmvStaging" of the user data folder; it goes when the
//    item is gone (moved over its target or thrown away). The start reads
//    only the register, never walks folders by name.
//  - the mark: a staged folder holds the file ".lmvStaged" with the same
//    text, written into it before anything else and removed last. It
//    travels with the folder through renames (a project save's staging
//    folder becomes its commit folder and then the data folder), so that a
//    save cut short is recognised where it lies even without the register.
//
// A single file cannot hold a mark; its register entry, written before the
// file is created (exclusively, under a random name), names it.
// Without a user data folder nothing is registered; the writes work all
// the same, only what a kill leaves then stays where it is.
//
// An entry is no proof by itself (a damaged or planted one may name any
// file, a flipped bit in its random suffix a file of the photographer's):
// the start removes an item only where it has exactly the shape its writer
// gives it (MP_IsStagingShape) and is bound to its entry. Once the writer
// has made its item, it records the item's identity (device, inode, owner
// and birth time) in the entry (MP_BindStagingItem, the entry rewritten
// atomically); the start takes an item only when it is there, owned by
// this user, and of exactly that identity: a file made later under the
// item's name, which the file system may give the same inode, has another
// birth time. An entry whose identity holds no birth time (one of an
// earlier version, or of a file system that keeps none) binds nothing:
// its item stays. An entry without an identity (a kill between the item's
// making and its recording) binds an item of this user made no earlier
// than the entry itself, where the file system keeps birth times; an item
// made before its entry is never the writer's. Everything else stays where
// it is. Paths are registered with
// their folder resolved (MP_StagingPath), so that no link lies on the way;
// the start reaches each item's folder from "/" by descriptor and removes
// through it (engine/core/folder_descriptor.h), so that no folder swapped
// with a link meanwhile can lead a removal elsewhere.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <optional>

struct SStagingRecord {
  QString kind;    // which writer: "file", "project", "series", "scratch", ...
  QString target;  // the file or folder the item stands for (absolute)
  QString staged;  // the staged item itself (absolute)
};

class CFolderDescriptor;

// What the staged item is, once it exists: the device and inode it has, the
// user who owns it and when it was made (nanoseconds since 1970; none where
// the file system keeps no birth time).
struct SStagingItem {
  quint64 device = 0;
  quint64 inode = 0;
  quint32 owner = 0;
  std::optional<int64_t> birth;
};

// Name of the mark inside a staged folder.
extern const char *const kStagingMarkName;

// The text of a mark or register entry, and its reading: nullopt unless it
// names this program and holds a kind, a target and a staged path. An
// entry's text holds the item's identity as well once it is recorded (a
// line "item=<device>,<inode>,<owner>,<birth>" after the staged path, as
// earlier versions wrote it without the birth time); a mark's never does.
QByteArray MP_StagingText(const SStagingRecord &record, const std::optional<SStagingItem> &item = std::nullopt);
std::optional<SStagingRecord> MP_ParseStagingText(const QByteArray &text);

// `path` made absolute and clean, with its folder resolved to the real one
// (no link on the way); as it is cleaned when that folder does not exist.
QString MP_StagingPath(const QString &path);

// Whether `record` is one the program's writers make: its paths absolute
// and clean, no link on the way to the item, and the item named and placed
// as its kind's writer makes it from the target:
//   file          "<target>.XXXXXX" beside the target
//   series        ".saving-XXXXXX" or ".lumivane-series-XXXXXX" in the target folder
//   addon-import  ".import-XXXXXX" in the target folder
//   export        ".lumivane-export-XXXXXX" beside the target
//   preset        ".copy-XXXXXX" beside the target
//   frames        "video-frames-XXXXXX" in the user data folder (its own target)
//   scratch       "lumivane-XXXXXX" in the system's temporary folder (its own target)
//   probe         ".write_check_XXXXXX" anywhere (its own target)
// (XXXXXX: six letters or digits). Kinds not listed (a project save) pass
// on the clean paths alone; their own handling checks the rest.
bool MP_IsStagingShape(const SStagingRecord &record);

// The register folder ("<user data folder>/.lmvStaging"), empty when the
// user data folder does not exist.
QString MP_StagingRegisterFolder();

// Adds an entry for `record` to the register; the entry's path, empty when
// there is no register or it cannot be written (the write goes on
// unregistered). Removing an empty path does nothing.
QString MP_RegisterStaging(const SStagingRecord &record);
void MP_UnregisterStaging(const QString &entry);

// Records in `entry` the identity of the item `record` names, once the
// writer has made it (a link as the link): the entry is written anew under
// another name and renamed over the old one, so that a kill leaves either
// of them whole (or the new one cut short, which the start drops). False
// when there is no entry, no item, or the entry cannot be written; the
// item then stays unbound.
bool MP_BindStagingItem(const QString &entry, const SStagingRecord &record);
// The same for the item of that name in `folder`, the folder the writer
// made it in.
bool MP_BindStagingItem(const QString &entry, const SStagingRecord &record, const CFolderDescriptor &folder);

// The register's entries with their paths, as read now (unreadable ones
// are left out and left alone).
struct SStagingEntry {
  QString path;
  SStagingRecord record;
  std::optional<SStagingItem> item;  // recorded once the item existed
};
QList<SStagingEntry> MP_StagingEntries();
// The reading of an entry's text (its path left empty).
std::optional<SStagingEntry> MP_ParseStagingEntry(const QByteArray &text);

// Writes the mark of `record` into the folder `record.staged`. False when
// it cannot be written.
bool MP_WriteStagingMark(const QString &folder, const SStagingRecord &record);
// The mark of a real folder (not a link), nullopt without a valid one.
std::optional<SStagingRecord> MP_ReadStagingMark(const QString &folder);
// Whether `folder` is a real folder whose mark names `kind` and a target
// of the name `targetName` (a folder renamed with its mark keeps it).
bool MP_IsStagedFolder(const QString &folder, const QString &kind, const QString &targetName);
bool MP_RemoveStagingMark(const QString &folder);
// The same through a descriptor of the staged folder itself, opened once:
// the mark is read, written and removed in that folder and nowhere else.
// An invalid descriptor holds no mark and takes none.
std::optional<SStagingRecord> MP_ReadStagingMark(const CFolderDescriptor &folder);
bool MP_WriteStagingMark(const CFolderDescriptor &folder, const SStagingRecord &record);
bool MP_IsStagedFolder(const CFolderDescriptor &folder, const QString &kind, const QString &targetName);
bool MP_RemoveStagingMark(const CFolderDescriptor &folder);
bool MP_MarkBeginsOneOf(const CFolderDescriptor &folder, const QList<QByteArray> &texts);

// Removes the sub-folder `name` of `parent` with everything in it when the
// mark in it names `kind` and a target of the name `targetName`: the mark
// is read through a descriptor of that sub-folder opened from `parent`, and
// only that folder is removed, through `parent` (another one put in its
// place meanwhile stays). Its mark goes last.
enum class EStagedRemoval {
  NotProven,  // no such folder, a link or file in its place, or another mark
  Removed,
  Failed,     // proven, but something of it could not be removed
};
EStagedRemoval MP_RemoveStagedFolder(const CFolderDescriptor &parent, const QString &name, const QString &kind,
                                     const QString &targetName);
// Whether the valid folder `parent` holds no item `name` (a removal that
// found nothing may let its entry go).
bool MP_IsGone(const CFolderDescriptor &parent, const QString &name);
// Whether the mark in the real folder `folder` is a plain file whose bytes
// are the start (or all) of one of `texts`: a mark written by the program
// that a kill may have cut short.
bool MP_MarkBeginsOneOf(const QString &folder, const QList<QByteArray> &texts);
// Removes the real folder `folder` when it holds nothing, or nothing but a
// mark that begins one of `texts`: what a writer killed between making the
// folder and the last byte of its mark leaves. Looked at and removed
// through descriptors, as MP_RemoveTree does. True when it was removed.
bool MP_RemoveUnmarkedStagingFolder(const QString &folder, const QList<QByteArray> &texts, bool resolve = true);
// The same for the sub-folder `name` of `parent`.
bool MP_RemoveUnmarkedStagingFolder(const CFolderDescriptor &parent, const QString &name,
                                    const QList<QByteArray> &texts);

// Removes a folder with everything in it, through a descriptor of the
// folder it lies in, reached from "/" without a link (with `resolve`, that
// folder is resolved first as MP_StagingPath does; without, a path as the
// register holds it, a link on the way fails the removal); links inside
// are removed, never followed; a link in its place is removed as a link.
// The mark of a staged folder goes last. True when nothing of it is left.
bool MP_RemoveTree(const QString &path, bool resolve = true);

// Handles the register at start: an entry of another shape
// (MP_IsStagingShape) is dropped and nothing else touched; otherwise its
// item is removed when it is proven the program's: bound to its entry (see
// above) and, a folder, with its mark naming the same kind, target and
// item (or nothing but the start of that mark: the writer was stopped
// before its mark was whole), a file a plain file with no other link to
// it; then the entry goes. An item not proven stays, its entry goes.
// Entries are read with a size cap; unreadable ones are left alone, one
// that is the start of an entry cut short by a kill while it was written
// goes (its item was never made, or its older entry is still there).
// `finish` is asked first, for the kinds whose items are finished
// rather than thrown away (a project save), with whether the entry binds
// the item it names: nullopt leaves the entry to the plain handling; a
// count of items finished (0 for none) ends the entry; a negative answer
// keeps it for later (the finish failed, or another part of the program
// recovers the item). Returns the number of items removed or finished.
using StagingFinish = std::function<std::optional<int>(const SStagingRecord &record, bool itemBound)>;
int MP_RemoveAbandonedStaging(const StagingFinish &finish = {});

// A staged folder: registered, created, bound and marked, in this order. The
// folder with everything in it and then its entry go with the object (a
// writer moves what it staged out of it first): only while it holds its
// mark, looked at and removed through one descriptor of the folder it lies
// in.
class CStagingFolder {
 public:
  // `pattern` is the folder's path; "XXXXXX" at its end becomes six random
  // letters and digits. An empty `target` stands for the folder itself (a
  // scratch folder).
  CStagingFolder(const QString &pattern, const QString &kind, const QString &target = QString());
  ~CStagingFolder();
  CStagingFolder(const CStagingFolder &) = delete;
  CStagingFolder &operator=(const CStagingFolder &) = delete;

  bool isValid() const { return !m_path.isEmpty(); }
  QString path() const { return m_path; }
  QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
  // The system's reason when the folder could not be made.
  QString errorString() const { return m_error; }
  // Removes the folder now (with its contents) and then its entry.
  void remove();

 private:
  QString m_path;
  QString m_entry;
  QString m_error;
  QString m_kind;
  QString m_targetName;  // what its mark names
};

// A scratch folder in the system's temporary folder, for writers that
// build a file through a library that only writes to files (QSettings).
// Registered and marked like every staged folder.
class CScratchFolder : public CStagingFolder {
 public:
  CScratchFolder();
};

// A path with "XXXXXX" at its end turned into six random letters and digits
// (any other path as it is).
QString MP_RandomStagingName(const QString &pattern);
