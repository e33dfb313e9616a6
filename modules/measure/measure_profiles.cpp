/*
 * Composes profile paths as plain text without touching the disk.
 */
#include "modules/measure/measure_profiles.h"

#include <QtCore/QDir>

namespace MeasureModule {

QString ProfilesRootFolder(const QString &dataFolder) {
  // An empty path would make QDir use the current directory; the empty result carries on into
  // ProfileFolderPath.
  if (dataFolder.isEmpty()) return {};
  return QDir(dataFolder).filePath(QStringLiteral("Measure Profiles"));
}

QString ProfileFolderPath(const QString &root, int number) {
  if (number < 0 || root.isEmpty()) return {};
  return root + QStringLiteral("/Profile") + QString::number(number);
}

QString ReferenceImageFileName() { return QStringLiteral("ReferenceImage.jpg"); }

}  // namespace MeasureModule
