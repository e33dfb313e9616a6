/*
 * Joins paths as plain text onto the LMV_SOURCE_DIR literal fixed at compile time, so relative
 * names are passed without a leading slash.
 */
#include "tests/gui/mainwindow/window_data.h"

#include <QtCore/QFile>

namespace MainWindowTest {

QString DataPath(const QString &relative) {
  return QStringLiteral(LMV_SOURCE_DIR) + QStringLiteral("/tests/gui/mainwindow/data/") + relative;
}

QByteArray DataBytes(const QString &relative) {
  QFile file(DataPath(relative));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ResourcesFolder() { return QStringLiteral(LMV_SOURCE_DIR) + QStringLiteral("/resources"); }

}  // namespace MainWindowTest
