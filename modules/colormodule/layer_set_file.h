#pragma once
// Writing and checking the INI files of the colour module (layer sets and the
// project's module file).

#include <QtCore/QString>

#include <functional>

class QSettings;

namespace ColorModule {

// Largest layer-set or module file read (ten layers need a few kilobytes).
constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Fills a settings object and writes it to `path` through a temporary file
// that replaces the file only when complete (normal permissions). False,
// with the file as it was, when anything failed.
bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill);

// Whether the file can be read as settings: it exists, is a regular file no
// larger than kMaxSettingsFileBytes and parses.
bool IsReadableSettingsFile(const QString &path);

}  // namespace ColorModule
