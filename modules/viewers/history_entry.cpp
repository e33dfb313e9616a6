/*
 * Reads the values of one history entry file through QSettings in INI format. Every reader opens
 * the file by its path for itself, so no state is shared and the calls can come in any order.
 * Missing keys give fallback values that callers test for.
 */
#include "modules/viewers/history_entry.h"

#include <QtCore/QSettings>

#include <algorithm>

namespace {
QString key(const char *name) { return QString::fromLatin1(name); }
// Pads the index to five digits: 7 becomes "ImagePath_00007".
QString imagePathKey(int i) { return QString::asprintf("ImagePath_%05d", i); }
}  // namespace

QString HistoryEntryDateTime(const QString &entryFilePath) {
  const QSettings entry(entryFilePath, QSettings::IniFormat);
  return entry.value(key("Date")).toString() + QStringLiteral(", ") + entry.value(key("Time")).toString();
}

int HistoryEntryImageCount(const QString &entryFilePath) {
  // The fallback here is 1 but 0 in HistoryImagePaths, so an entry without this key counts as one
  // image and yet lists no path.
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("Images"), 1).toInt();
}

unsigned HistoryEntryDayNumber(const QString &entryFilePath) {
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("NumberOfDay"), 134217727u).toUInt();
}

QString HistoryEntryCameraData(const QString &entryFilePath) {
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("CameraData")).toString();
}

int HistoryEntryWidth(const QString &entryFilePath) {
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("Width"), -1).toInt();
}

int HistoryEntryHeight(const QString &entryFilePath) {
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("Height"), -1).toInt();
}

QString HistoryEntryProjectPath(const QString &entryFilePath) {
  return QSettings(entryFilePath, QSettings::IniFormat).value(key("ProjectPath")).toString();
}

QStringList HistoryImagePaths(const QString &entryFilePath) {
  const QSettings entry(entryFilePath, QSettings::IniFormat);
  // Read as 64 bits so that an oversized number reaches the clamp below unwrapped; negative
  // numbers end as an empty list.
  qint64 images = entry.value(key("Images"), 0).toLongLong();
  // Never more places than the entry has keys.
  images = std::clamp<qint64>(images, 0, entry.allKeys().size());
  QStringList paths;
  for (int i = 0; i < images; ++i) paths << entry.value(imagePathKey(i)).toString();
  return paths;
}
