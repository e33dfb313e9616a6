#include "engine/core/checked_save_file.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QVariant>


#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/staging_mark.h"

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

CheckedSaveFile::CheckedSaveFile(const QString &path) : m_target(path) {}

CheckedSaveFile::~CheckedSaveFile() {
  if (!m_done) drop();
}

void CheckedSaveFile::drop() {
  if (m_file.isOpen()) {
    m_file.close();
    QFile::remove(m_file.fileName());
  }
  MP_UnregisterStaging(m_entry);
  m_entry.clear();
}

bool CheckedSaveFile::open(QIODevice::OpenMode extra) {
  const auto refuse = [this](const QString &reason) {
    m_done = true;
    m_error = reason;
    return false;
  };
  if (m_done || m_file.isOpen()) return refuse(QStringLiteral("the file is already open"));
  if (m_target.isEmpty()) return refuse(QStringLiteral("no file name"));
  QFileInfo target(m_target);
  // A link is written through: the file it points to is replaced.
  if (target.isSymLink()) {
    m_target = target.symLinkTarget();
    target = QFileInfo(m_target);
  }
  m_target = QDir::cleanPath(target.absoluteFilePath());
  // Refused in the system's words, as the photographer reads them below the file.
  if (target.isDir()) return refuse(QString::fromLocal8Bit(std::strerror(EISDIR)));
#if defined(__unix__) || defined(__APPLE__)
  // The system says why (a read-only disk is not a missing permission).
  if (target.exists() && ::access(QFile::encodeName(m_target).constData(), W_OK) != 0)
    return refuse(QString::fromLocal8Bit(std::strerror(errno)));
#else
  if (target.exists() && !target.isWritable()) return refuse(QString::fromLocal8Bit(std::strerror(EACCES)));
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString staged = MP_RandomStagingName(m_target + QStringLiteral(".XXXXXX"));
    const SStagingRecord record{QStringLiteral("file"), MP_StagingPath(m_target), MP_StagingPath(staged)};
    m_entry = MP_RegisterStaging(record);
    m_file.setFileName(staged);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | extra)) {
      // Bound to its entry: should a kill stop the write, the next start
      // removes this file and no other of its name.
      MP_BindStagingItem(m_entry, record);
      if (target.exists()) m_file.setPermissions(target.permissions());
      return true;
    }
    const bool taken = QFileInfo(staged).exists() || QFileInfo(staged).isSymLink();
    MP_UnregisterStaging(m_entry);
    m_entry.clear();
    if (!taken) break;
  }
  return refuse(systemReason(m_file, "the file cannot be created"));
}

bool CheckedSaveFile::fail(const QString &reason) {
  if (m_error.isEmpty()) m_error = reason.isEmpty() ? QStringLiteral("write failed") : reason;
  if (!m_done) drop();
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
  // A file system that only now finds no room for the data says so here.
  const int fd = m_file.handle();
  if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
  const QString staged = m_file.fileName();
  m_file.close();
  if (m_file.error() != QFileDevice::NoError) {
    QFile::remove(staged);
    return fail(systemReason(m_file, "the file cannot be closed"));
  }
  const QByteArray from = QFile::encodeName(staged);
  const QByteArray to = QFile::encodeName(m_target);
  if (std::rename(from.constData(), to.constData()) != 0) {
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(staged);
    return fail(reason);
  }
  m_done = true;
  MP_UnregisterStaging(m_entry);
  m_entry.clear();
  return true;
}

void CheckedSaveFile::cancel() {
  if (!m_done) drop();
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

bool WriteSettingsAtomically(const QString &path, const std::function<void(QSettings &)> &fill, QString *error,
                             const std::function<QByteArray(const QByteArray &)> &arrange) {
  const auto refuse = [error](const QString &reason) {
    if (error != nullptr) *error = reason;
    return false;
  };
  const CScratchFolder scratch;
  if (!scratch.isValid()) return refuse(scratch.errorString());
  const QString built = scratch.filePath(QStringLiteral("settings.ini"));
  {
    QSettings settings(built, QSettings::IniFormat);
    fill(settings);
    if (!SyncSettingsChecked(settings)) return refuse(QStringLiteral("the settings could not be written"));
  }
  QFile text(built);
  if (!text.open(QIODevice::ReadOnly)) return refuse(text.errorString());
  const QByteArray bytes = text.readAll();
  if (text.error() != QFileDevice::NoError) return refuse(text.errorString());
  return WriteFileAtomically(path, arrange ? arrange(bytes) : bytes, error);
}
