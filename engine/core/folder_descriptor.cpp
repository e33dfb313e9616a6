/*
 * Holds a folder as a path-only (O_PATH) descriptor and runs the system's *at calls against it, so
 * that a path is resolved once and later calls need only single names. An object owns either an
 * open descriptor or -1 with the errno value that explains it. Such a descriptor cannot be read or
 * synced, so listing and syncing open "." through it afresh. Single names given as QString pass
 * isPlainName before they reach the system. Tree removal works on raw bytes instead, with
 * removeTreeAt and clear calling each other one level deeper each time.
 */
#include "engine/core/folder_descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

// A tree deeper than this is not one the program made.
constexpr int kMaxDepth = 64;

// A single name inside a folder: not empty, no "/", not "." or "..".
bool isPlainName(const QString &name) {
  // An embedded zero would end the encoded name early at the system call: "a", zero, "b" would
  // reach the item "a".
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

// Opens the sub-folder `name` of the folder `fd` as a path descriptor,
// never through a link; -1 with errno set otherwise.
int openSubFolder(int fd, const QByteArray &name) {
  const int sub = ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (sub < 0) return -1;
  // O_PATH with O_NOFOLLOW would hand out a descriptor of a link itself.
  struct stat state {};
  if (::fstat(sub, &state) != 0 || !S_ISDIR(state.st_mode)) {
    ::close(sub);
    // Set after the close, which may itself change errno.
    errno = ELOOP;
    return -1;
  }
  return sub;
}

}  // namespace

CFolderDescriptor::~CFolderDescriptor() {
  if (m_fd >= 0) ::close(m_fd);
}

// Leaves -1 in the source, so that its destructor does not close the descriptor now owned here.
CFolderDescriptor::CFolderDescriptor(CFolderDescriptor &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_error(other.m_error) {}

CFolderDescriptor &CFolderDescriptor::operator=(CFolderDescriptor &&other) noexcept {
  // Without this test a self-assignment would close the descriptor and keep its number.
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
    m_error = other.m_error;
  }
  return *this;
}

CFolderDescriptor CFolderDescriptor::Open(const QString &path) {
  if (!path.startsWith(QLatin1Char('/'))) return CFolderDescriptor(-1, EINVAL);
  int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return CFolderDescriptor(-1, errno);
  // "/a/b" gives "a" and "b", and "/a/" gives "a" and an empty last part. "/a//b" has an empty
  // part in the middle and is refused with EINVAL.
  const QStringList parts = path.mid(1).split(QLatin1Char('/'));
  for (qsizetype k = 0; k < parts.size(); ++k) {
    // "/" alone, or a trailing "/", leaves one empty part at the end.
    if (parts[k].isEmpty() && k == parts.size() - 1) break;
    if (!isPlainName(parts[k])) {
      ::close(fd);
      return CFolderDescriptor(-1, EINVAL);
    }
    const int sub = openSubFolder(fd, QFile::encodeName(parts[k]));
    // Kept before the close of the parent, which may overwrite it. Only the deepest folder stays
    // open from one step to the next.
    const int error = errno;
    ::close(fd);
    if (sub < 0) return CFolderDescriptor(-1, error);
    fd = sub;
  }
  return CFolderDescriptor(fd, 0);
}

CFolderDescriptor CFolderDescriptor::OpenResolved(const QString &path) {
  if (path.isEmpty() || path.contains(QChar(0))) return CFolderDescriptor(-1, EINVAL);
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd < 0 ? CFolderDescriptor(-1, errno) : CFolderDescriptor(fd, 0);
}

QString CFolderDescriptor::pathInside() const {
  return m_fd < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

CFolderDescriptor CFolderDescriptor::openFolder(const QString &name) const {
  if (m_fd < 0) return CFolderDescriptor(-1, EBADF);
  if (!isPlainName(name)) return CFolderDescriptor(-1, EINVAL);
  const int sub = openSubFolder(m_fd, QFile::encodeName(name));
  return sub < 0 ? CFolderDescriptor(-1, errno) : CFolderDescriptor(sub, 0);
}

std::optional<struct stat> CFolderDescriptor::status() const {
  struct stat state {};
  if (m_fd < 0 || ::fstat(m_fd, &state) != 0) return std::nullopt;
  return state;
}

std::optional<struct stat> CFolderDescriptor::statusOf(const QString &name) const {
  if (m_fd < 0 || !isPlainName(name)) {
    errno = EINVAL;
    return std::nullopt;
  }
  struct stat state {};
  const QByteArray encoded = QFile::encodeName(name);
  if (::fstatat(m_fd, encoded.constData(), &state, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return state;
}

std::optional<int64_t> CFolderDescriptor::birthOf(const QString &name) const {
  if (m_fd < 0 || !isPlainName(name)) return std::nullopt;
  struct statx state {};
  const QByteArray encoded = QFile::encodeName(name);
  // statx can succeed without knowing the birth time, so the returned mask is tested as well.
  if (::statx(m_fd, encoded.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &state) != 0 ||
      (state.stx_mask & STATX_BTIME) == 0)
    return std::nullopt;
  return static_cast<int64_t>(state.stx_btime.tv_sec) * 1000000000 + state.stx_btime.tv_nsec;
}

std::optional<QStringList> CFolderDescriptor::names() const {
  if (m_fd < 0) return std::nullopt;
  // Opening "." anew gives a readable descriptor with a read position of its own, so each listing
  // starts at the first entry.
  const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // On success the stream owns fd and closedir closes it; on failure fd is still ours to close.
  DIR *folder = ::fdopendir(fd);
  if (folder == nullptr) {
    ::close(fd);
    return std::nullopt;
  }
  QStringList names;
  // readdir returns null both at the end and on an error; only errno tells them apart. It is
  // cleared again after each entry because the work in the loop may set it.
  errno = 0;
  bool ok = true;
  while (const dirent *entry = ::readdir(folder)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name != QLatin1String(".") && name != QLatin1String("..")) names.append(name);
    errno = 0;
  }
  if (errno != 0) ok = false;
  ::closedir(folder);
  if (!ok) return std::nullopt;
  names.sort();
  return names;
}

std::optional<QByteArray> CFolderDescriptor::readSmall(const QString &name, qint64 limit) const {
  if (m_fd < 0 || !isPlainName(name)) return std::nullopt;
  return MP_ReadSmallFileAt(m_fd, QFile::encodeName(name), limit);
}

std::optional<QByteArray> MP_ReadSmallFileAt(int folder, const QByteArray &name, qint64 limit) {
  // O_NONBLOCK keeps the open from waiting on a FIFO without a writer. The type and size are then
  // taken from the opened item, not from its name.
  const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat state {};
  std::optional<QByteArray> result;
  if (::fstat(fd, &state) == 0 && S_ISREG(state.st_mode) && state.st_size <= limit) {
    // One byte more than the size, to notice growth: a 10-byte file gets an 11-byte buffer, and 11
    // bytes read mean no result. A file that shrank to 8 bytes gives those 8.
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

bool CFolderDescriptor::writeNew(const QString &name, const QByteArray &bytes) const {
  if (m_fd < 0 || !isPlainName(name)) {
    errno = EINVAL;
    return false;
  }
  const QByteArray encoded = QFile::encodeName(name);
  const int fd = ::openat(m_fd, encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  qsizetype done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing sets no errno, so EIO stands in and the loop cannot spin.
      error = n < 0 ? errno : EIO;
      break;
    }
    done += n;
  }
  // A close may report a delayed write failure; an earlier error is kept in preference to it.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  ::unlinkat(m_fd, encoded.constData(), 0);
  // Restored because removing the partial file may have changed errno.
  errno = error;
  return false;
}

bool CFolderDescriptor::rename(const QString &name, const CFolderDescriptor &into, const QString &to,
                               bool replace) const {
  if (m_fd < 0 || into.m_fd < 0 || !isPlainName(name) || !isPlainName(to)) {
    errno = EINVAL;
    return false;
  }
  const QByteArray from = QFile::encodeName(name), target = QFile::encodeName(to);
  // RENAME_NOREPLACE makes the test for an existing target and the rename one step, so no item can
  // appear between them.
  return ::renameat2(m_fd, from.constData(), into.m_fd, target.constData(), replace ? 0 : RENAME_NOREPLACE) == 0;
}

bool CFolderDescriptor::makeFolder(const QString &name) const {
  if (m_fd < 0 || !isPlainName(name)) {
    errno = EINVAL;
    return false;
  }
  const QByteArray encoded = QFile::encodeName(name);
  return ::mkdirat(m_fd, encoded.constData(), 0777) == 0;
}

bool CFolderDescriptor::sync() const {
  if (m_fd < 0) return false;
  const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool CFolderDescriptor::removeFile(const QString &name) const {
  if (m_fd < 0 || !isPlainName(name)) return false;
  const QByteArray encoded = QFile::encodeName(name);
  return ::unlinkat(m_fd, encoded.constData(), 0) == 0;
}

bool CFolderDescriptor::removeEmptyFolder(const QString &name) const {
  if (m_fd < 0 || !isPlainName(name)) return false;
  const QByteArray encoded = QFile::encodeName(name);
  return ::unlinkat(m_fd, encoded.constData(), AT_REMOVEDIR) == 0;
}

bool CFolderDescriptor::removeTree(const QString &name, const QString &last, const struct stat *expected) const {
  if (!isPlainName(name) || (!last.isEmpty() && !isPlainName(last))) return false;
  return removeTreeAt(QFile::encodeName(name), QFile::encodeName(last), expected, 0);
}

// Names inside the tree are taken as the bytes the folder holds, whatever
// their encoding.
std::optional<struct stat> CFolderDescriptor::statusAt(const QByteArray &name) const {
  struct stat state {};
  if (m_fd < 0 || ::fstatat(m_fd, name.constData(), &state, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return state;
}

bool CFolderDescriptor::removeTreeAt(const QByteArray &name, const QByteArray &last, const struct stat *expected,
                                     int depth) const {
  const std::optional<struct stat> state = statusAt(name);
  // An item that is already gone counts as removed.
  if (!state) return errno == ENOENT;
  // Only the top item can carry an expectation; clear passes null for everything below it.
  if (expected != nullptr && !MP_SameItem(*state, *expected)) return false;
  if (!S_ISDIR(state->st_mode)) return ::unlinkat(m_fd, name.constData(), 0) == 0;
  // The device is compared with that of the folder holding the item, so a mount point at any level
  // stops the removal.
  const std::optional<struct stat> here = status();
  // Another file system mounted on the way is not part of the tree.
  if (depth >= kMaxDepth || !here || here->st_dev != state->st_dev) return false;
  const int sub = openSubFolder(m_fd, name);
  if (sub < 0) return false;
  // Takes over sub, so that every return below closes it.
  const CFolderDescriptor folder(sub, 0);
  const std::optional<struct stat> opened = folder.status();
  // Swapped between the look and the open: not the folder looked at.
  if (!opened || !MP_SameItem(*opened, *state)) return false;
  if (!folder.clear(last, depth)) return false;
  // Taken only while it is still the folder that was emptied.
  const std::optional<struct stat> again = statusAt(name);
  // AT_REMOVEDIR takes only an empty folder: an item added since the clearing makes this fail and
  // stays.
  return again && MP_SameItem(*again, *state) && ::unlinkat(m_fd, name.constData(), AT_REMOVEDIR) == 0;
}

// Empties this folder but leaves the folder itself. The names are collected before the first
// removal, since changing a folder while readdir walks it may skip entries.
bool CFolderDescriptor::clear(const QByteArray &last, int depth) const {
  const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR *folder = ::fdopendir(fd);
  if (folder == nullptr) {
    ::close(fd);
    return false;
  }
  QList<QByteArray> names;
  errno = 0;
  while (const dirent *entry = ::readdir(folder)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.append(name);
    errno = 0;
  }
  const bool listed = errno == 0;
  ::closedir(folder);
  if (!listed) return false;
  bool ok = true;
  // The removal stands before "&& ok", so one failure does not stop the attempts on the remaining
  // items.
  for (const QByteArray &name : names)
    if (name != last) ok = removeTreeAt(name, QByteArray(), nullptr, depth + 1) && ok;
  // With anything else left over, the item named by last stays too.
  if (!ok) return false;
  if (last.isEmpty()) return true;
  // What goes last is a plain file or a link; a folder of its name is not.
  const std::optional<struct stat> state = statusAt(last);
  if (!state) return errno == ENOENT;
  return !S_ISDIR(state->st_mode) && ::unlinkat(m_fd, last.constData(), 0) == 0;
}
