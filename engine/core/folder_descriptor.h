#pragma once
// Looking at and removing the items of a folder through a descriptor of the
// folder itself. The folder is reached from "/" one name at a time, each
// opened without following a link (O_NOFOLLOW | O_DIRECTORY), and every
// look and removal after that goes through the descriptor (fstatat with
// AT_SYMLINK_NOFOLLOW, unlinkat): a folder on the way swapped with a link or
// renamed meanwhile cannot lead them anywhere but into the folder that was
// opened and looked at. A tree is removed the same way, one sub-folder
// descriptor at a time, never through a link and never onto another file
// system.
//
// What stays open is the swap of an item itself inside the opened folder
// between its look and its removal: only someone who may write into that
// folder can do it, and a folder removal then takes at most an empty one.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <sys/stat.h>

#include <cstdint>
#include <optional>

class CFolderDescriptor {
 public:
  CFolderDescriptor() = default;
  ~CFolderDescriptor();
  CFolderDescriptor(CFolderDescriptor &&other) noexcept;
  CFolderDescriptor &operator=(CFolderDescriptor &&other) noexcept;
  CFolderDescriptor(const CFolderDescriptor &) = delete;
  CFolderDescriptor &operator=(const CFolderDescriptor &) = delete;

  // The folder at `path`, absolute and clean ("/" alone is the root): not
  // valid when a part of it is missing, a link, not a folder, or cannot be
  // opened; error() then says why (ENOENT, ELOOP for a link, ENOTDIR, ...).
  static CFolderDescriptor Open(const QString &path);
  // The folder at `path` as the system resolves it now, links on the way
  // followed (a relative path from the working folder): resolved once, so
  // that every look, write and removal after it goes into the folder opened,
  // whatever is renamed or swapped with a link on the way meanwhile.
  static CFolderDescriptor OpenResolved(const QString &path);
  // The sub-folder `name` of this folder, never a link.
  CFolderDescriptor openFolder(const QString &name) const;

  bool isValid() const { return m_fd >= 0; }
  // A path that leads into this very folder for as long as the descriptor
  // is open, whatever is renamed or swapped meanwhile (the system's
  // "/proc/self/fd"), for reading with code that only takes paths; empty
  // when not valid.
  QString pathInside() const;
  int error() const { return m_error; }

  // The status of the folder itself, and of its item `name` (a link as the
  // link); nullopt when there is none (errno says why).
  std::optional<struct stat> status() const;
  std::optional<struct stat> statusOf(const QString &name) const;
  // When the item `name` was made, in nanoseconds since 1970; nullopt when
  // the file system keeps no birth time.
  std::optional<int64_t> birthOf(const QString &name) const;
  // The names in the folder, "." and ".." left out; nullopt when it cannot
  // be read.
  std::optional<QStringList> names() const;
  // The bytes of the plain file `name` when it holds at most `limit`; a
  // link, FIFO, device or folder in its place is never opened for reading
  // and never waited for.
  std::optional<QByteArray> readSmall(const QString &name, qint64 limit) const;

  // Creates the plain file `name` anew (never over an item of that name,
  // never through a link) holding `bytes`; nothing of it is left when that
  // fails (errno says why).
  bool writeNew(const QString &name, const QByteArray &bytes) const;
  // Renames the item `name` of this folder to `to` in the folder `into`
  // (this one or another of the same file system), as rename(2) does;
  // without `replace`, never over an item of the name `to`.
  bool rename(const QString &name, const CFolderDescriptor &into, const QString &to, bool replace = true) const;
  // Makes the folder `name` (never over an item of that name).
  bool makeFolder(const QString &name) const;
  // Flushes the names in the folder to the disk.
  bool sync() const;

  // Removes the file or link `name` (never a folder).
  bool removeFile(const QString &name) const;
  // Removes the folder `name` when it is empty.
  bool removeEmptyFolder(const QString &name) const;
  // Removes the folder `name` with everything in it; links inside are
  // removed, never followed, and a link or file in its place is removed as
  // itself. `last`, an item of the folder itself, goes after everything
  // else in it. With `expected`, only the folder of that device and inode
  // is taken (another one in its place stays). True when nothing of it is
  // left (also when there was nothing).
  bool removeTree(const QString &name, const QString &last = QString(), const struct stat *expected = nullptr) const;

 private:
  explicit CFolderDescriptor(int fd, int error) : m_fd(fd), m_error(error) {}
  std::optional<struct stat> statusAt(const QByteArray &name) const;
  bool clear(const QByteArray &last, int depth) const;
  bool removeTreeAt(const QByteArray &name, const QByteArray &last, const struct stat *expected, int depth) const;

  int m_fd = -1;
  int m_error = 0;
};

// The bytes of the plain file `name` in the folder of the descriptor
// `folder` (AT_FDCWD: `name` is a path) when it holds at most `limit`: a
// link, FIFO, device or folder in its place is never opened for reading and
// never waited for; nullopt then, and when it is larger or unreadable.
std::optional<QByteArray> MP_ReadSmallFileAt(int folder, const QByteArray &name, qint64 limit);

// Whether two statuses are of the same item (device and inode).
inline bool MP_SameItem(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
