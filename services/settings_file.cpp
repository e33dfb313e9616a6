#include "services/settings_file.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "engine/core/checked_save_file.h"

namespace SettingsFiles {

bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill) {
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  QTemporaryDir scratch;
  if (!scratch.isValid()) return false;
  const QString staged = scratch.filePath(QStringLiteral("settings.ini"));
  {
    QSettings settings(staged, QSettings::IniFormat);
    fill(settings);
    if (!SyncSettingsChecked(settings)) return false;
  }
  QFile in(staged);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  return in.error() == QFileDevice::NoError && WriteFileAtomically(path, bytes);
}

bool IsReadableSettingsFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile() || info.size() > kMaxSettingsFileBytes) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  file.close();
  const QSettings settings(path, QSettings::IniFormat);
  return settings.status() == QSettings::NoError;
}

}  // namespace SettingsFiles
