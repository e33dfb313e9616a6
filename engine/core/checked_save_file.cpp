#include "engine/core/checked_save_file.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>


#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

// Why the system refuses more bytes for the open file `fd`: a write of its
// own past the file's end (at most 256 KB, into the temporary file that is
// dropped anyway) carries the system's reason. Empty when the system takes
// them all.
QString probedReason(int fd) {
#if defined(__unix__) || defined(__APPLE__)
  if (fd < 0) return QString();
  struct stat state {};
  if (::fstat(fd, &state) != 0 || !S_ISREG(state.st_mode)) return QString();
  static const char kZeros[4096] = {};
  off_t at = state.st_size;
  for (int k = 0; k < 64;) {
    const ssize_t written = ::pwrite(fd, kZeros, sizeof kZeros, at);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return QString::fromLocal8Bit(std::strerror(errno));
    if (written == 0) break;
    at += written;
    ++k;
  }
  struct statvfs space {};
  if (::fstatvfs(fd, &space) == 0 && (space.f_bavail == 0 || space.f_bfree == 0))
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
#else
  Q_UNUSED(fd);
#endif
  return QString();
}

// The system's reason for a failure of `file`. Qt reports a write that the
// system took only in part (a disk that fills up during it) without one
// ("Unknown error"); the system is then asked itself.
QString systemReason(QFileDevice &file, const char *fallback) {
  const QString reason = file.errorString();
  if (reason.isEmpty() || reason == QLatin1String("Unknown error") || reason == QFile().errorString()) {
    const QString probed = probedReason(file.handle());
    if (!probed.isEmpty()) return probed;
  }
  return reason.isEmpty() ? QString::fromLatin1(fallback) : reason;
}

}  // namespace

CheckedSaveFile::CheckedSaveFile(const QString &path) : m_file(path) {}

CheckedSaveFile::~CheckedSaveFile() {
  if (!m_done && m_file.isOpen()) m_file.cancelWriting();
}

bool CheckedSaveFile::open(QIODevice::OpenMode extra) {
  if (m_file.open(QIODevice::WriteOnly | extra)) return true;
  m_done = true;
  m_error = systemReason(m_file, "the file cannot be created");
  return false;
}

bool CheckedSaveFile::fail(const QString &reason) {
  if (m_error.isEmpty()) m_error = reason.isEmpty() ? QStringLiteral("write failed") : reason;
  if (!m_done && m_file.isOpen()) m_file.cancelWriting();
  m_done = true;
  return false;
}

bool CheckedSaveFile::write(const char *data, qint64 count) {
  if (m_done || !m_file.isOpen()) return fail(QStringLiteral("the file is not open for writing"));
  if (count < 0 || (count > 0 && data == nullptr)) return fail(QStringLiteral("nothing to write"));
  while (count > 0) {
    const qint64 written = m_file.write(data, count);
    if (written <= 0 || m_file.error() != QFileDevice::NoError)
      return fail(systemReason(m_file, "the system refused the write"));
    data += written;
    count -= written;
  }
  return true;
}

bool CheckedSaveFile::flush() {
  if (m_done || !m_file.isOpen()) return fail(QStringLiteral("the file is not open for writing"));
  if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
    return fail(systemReason(m_file, "the system refused the write"));
  return true;
}

bool CheckedSaveFile::commit() {
  if (!flush()) return false;
#if defined(__unix__) || defined(__APPLE__)
  // Qt syncs too but ignores the answer; a file system that only now finds
  // no room for the data says so here.
  const int fd = m_file.handle();
  if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
  m_done = true;
  if (!m_file.commit()) {
    m_error = systemReason(m_file, "the file cannot be replaced");
    return false;
  }
  return true;
}

void CheckedSaveFile::cancel() {
  if (!m_done && m_file.isOpen()) m_file.cancelWriting();
  m_done = true;
}

QString CheckedSaveFile::errorString() const { return m_error; }

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  CheckedSaveFile file(path);
  const bool ok = file.open() && file.write(bytes) && file.commit();
  if (!ok && error != nullptr) *error = file.errorString();
  return ok;
}

bool SyncSettingsChecked(QSettings &settings) {
  settings.sync();
  if (settings.status() != QSettings::NoError) return false;
  const QSettings written(settings.fileName(), settings.format());
  if (written.status() != QSettings::NoError) return false;
  const QStringList keys = settings.allKeys();
  if (written.allKeys().size() != keys.size()) return false;
  for (const QString &key : keys) {
    if (!written.contains(key)) return false;
    const QVariant value = settings.value(key);
    switch (value.typeId()) {
      case QMetaType::QString:
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Bool:
        if (written.value(key).toString() != value.toString()) return false;
        break;
      default:
        break;  // kept as the INI format encodes it: present is enough
    }
  }
  return true;
}
