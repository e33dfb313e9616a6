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
// with the file as it was, when anything failed; `error` (when given) then
// receives the cause in words (the system's reason where it gave one).
bool WriteSettingsFile(const QString &path, const std::function<void(QSettings &)> &fill,
                       QString *error = nullptr);

// Whether the file can be read as settings: it exists, is a regular file no
// larger than kMaxSettingsFileBytes, passes CheckSettingsFile and parses.
bool IsReadableSettingsFile(const QString &path);

// What CheckSettingsFile found.
enum class ESettingsFileCheck {
  eOk,
  eUnreadable,     // missing, not a regular file, or a read error
  eFileTooLarge,   // the file is larger than its bound
  eValueTooLarge,  // one line (key and value, without its line break) is longer than its bound
  eUnsafeVariant,  // an "@Variant(...)" value of a type that holds counts
};

// Looks at a settings file before QSettings reads it. QSettings turns every
// "@Variant(...)" value into its type while it parses the file, and the
// reader of a list or map type reserves room for the count the bytes claim
// (a dozen bytes can ask for gigabytes); so only types of a fixed size
// (numbers, points, sizes, rectangles, lines, colours, dates and times of
// day) may stand in such a value. The file's size is taken before anything
// is read; each line is bounded as it is read. `subject` receives the key of
// a refused line.
ESettingsFileCheck CheckSettingsFile(const QString &path, qint64 maxFileBytes, qint64 maxLineBytes,
                                     QString *subject = nullptr);

}  // namespace SettingsFiles
