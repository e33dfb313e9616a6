#pragma once
// Writing and checking small INI files the user can pick or hand on (the
// colour module's layer sets and module file, brush files, editor path files).

#include <QtCore/QString>

#include <functional>

class QSettings;

namespace SettingsFiles {

// Largest settings file read (ten colour layers need a few kilobytes).
constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Fills a settings object and writes it to `path` through a temporary file
// that replaces the file only when complete (normal permissions). False,
// with the file as it was, when anything failed.
bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill);

// Whether the file can be read as settings: it exists, is a regular file no
// larger than kMaxSettingsFileBytes and parses.
bool IsReadableSettingsFile(const QString &path);

}  // namespace SettingsFiles
