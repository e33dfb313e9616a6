/*
 * Classifies a path by the mode bits of its status and opens it only when those bits say regular
 * file. The open path asks twice: once by name, so that a FIFO or device is normally never opened,
 * and once on the descriptor, whose answer counts. Both looks share one refusal helper and
 * therefore word a refusal alike. Each failure leaves the file object closed and fills the cause
 * only if the caller gave one.
 */
#include "engine/core/regular_file.h"

#include <QtCore/QCoreApplication>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EFileKind kindOf(mode_t mode) {
  // The mode comes from stat or fstat, which follow links, so a symbolic link never shows up here
  // as a kind of its own.
  if (S_ISREG(mode)) return EFileKind::eRegular;
  if (S_ISDIR(mode)) return EFileKind::eFolder;
  if (S_ISFIFO(mode)) return EFileKind::eFifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return EFileKind::eDevice;
  if (S_ISSOCK(mode)) return EFileKind::eSocket;
  return EFileKind::eOther;
}

QString text(const char *source) { return QCoreApplication::translate("RegularFile", source); }

QString systemReason(int error) {
  return text(QT_TRANSLATE_NOOP("RegularFile", "die Datei kann nicht gelesen werden: %1"))
      .arg(QString::fromLocal8Bit(std::strerror(error)));
}

// The status of `path` (links followed) or the cause why there is none.
bool statusOf(const QString &path, struct stat *status, QString *cause) {
  const QByteArray name = QFile::encodeName(path);
  if (!name.isEmpty() && ::stat(name.constData(), status) == 0) return true;
  // stat is skipped for an empty name, so errno would be left over from some earlier call; ENOENT
  // is set by hand.
  const int error = name.isEmpty() ? ENOENT : errno;
  if (cause) *cause = error == ENOENT ? MP_FileKindText(EFileKind::eMissing) : systemReason(error);
  return false;
}

// True means refused; a regular file leaves the cause untouched.
bool refuseKind(mode_t mode, QString *cause) {
  const EFileKind kind = kindOf(mode);
  if (kind == EFileKind::eRegular) return false;
  if (cause) *cause = MP_FileKindText(kind);
  return true;
}

}  // namespace

EFileKind MP_FileKind(const QString &path) {
  struct stat status;
  // Every status failure ends as eMissing here, also a denied folder on the way, because no cause
  // is asked for.
  if (!statusOf(path, &status, nullptr)) return EFileKind::eMissing;
  return kindOf(status.st_mode);
}

QString MP_FileKindText(EFileKind kind) {
  switch (kind) {
    case EFileKind::eRegular:
      return QString();
    case EFileKind::eMissing:
      return text(QT_TRANSLATE_NOOP("RegularFile", "die Datei fehlt"));
    case EFileKind::eFolder:
      return text(QT_TRANSLATE_NOOP("RegularFile", "keine Datei, sondern ein Ordner"));
    case EFileKind::eFifo:
      return text(QT_TRANSLATE_NOOP("RegularFile", "keine Datei, sondern eine FIFO (benannte Pipe)"));
    case EFileKind::eDevice:
      return text(QT_TRANSLATE_NOOP("RegularFile", "keine Datei, sondern ein Gerät"));
    case EFileKind::eSocket:
      return text(QT_TRANSLATE_NOOP("RegularFile", "keine Datei, sondern ein Socket"));
    case EFileKind::eOther:
      break;
  }
  return text(QT_TRANSLATE_NOOP("RegularFile", "keine gewöhnliche Datei"));
}

bool MP_IsRegularFile(const QString &path, QString *cause) {
  struct stat status;
  return statusOf(path, &status, cause) && !refuseKind(status.st_mode, cause);
}

bool MP_OpenRegularFile(QFile &file, const QString &path, QString *cause) {
  // QFile refuses to open while it is already open, and closing first also keeps the promise of a
  // closed file on every failure below.
  if (file.isOpen()) file.close();
  if (!MP_IsRegularFile(path, cause)) return false;
  // Without O_NONBLOCK an open of a FIFO put here since the look above would
  // wait for a writer; the opened entry decides.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (cause) *cause = error == ENOENT ? MP_FileKindText(EFileKind::eMissing) : systemReason(error);
    return false;
  }
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    // Saved before close and the translation, either of which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (cause) *cause = systemReason(error);
    return false;
  }
  if (refuseKind(status.st_mode, cause)) {
    ::close(fd);
    return false;
  }
  // A regular file reads alike with or without the flag; it is dropped so
  // that nothing below ever sees EAGAIN.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // From a successful open on, the QFile owns the descriptor and closes it; until then each exit
  // must close it itself.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    if (cause) *cause = systemReason(EIO);
    return false;
  }
  return true;
}
