#include "services/helper_services.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>

#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/user_folder.h"

namespace Helper {

QString PicturesFolder() {
  // A pictures folder that does not exist would leave a file dialog in the
  // current folder; the home folder is the next best start.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

QString MoviesFolder() { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); }

QString UserDataFolder() { return MP_UserDataFolder(); }

quint32 CurrentTimeUtc() {
  // The count wraps in 2106, like every unsigned 32-bit time stamp.
  return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}

namespace {
QScreen *defaultScreen() {
  // Only a GUI application object knows screens; a plain core application
  // (tools, tests) has none.
  if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::primaryScreen();
}
}  // namespace

QRect ScreenGeometry() {
  QScreen *screen = defaultScreen();
  return screen ? screen->geometry() : QRect();
}

QRect AvailableDesktopGeometry() {
  QScreen *screen = defaultScreen();
  return screen ? screen->availableGeometry() : QRect();
}

int WheelDelta(const QWheelEvent *event) {
  if (!event) return 0;
  const QPoint angle = event->angleDelta();
  return std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
}

bool EngineBusy() {
  return MP_UI_GetDeGhostOptimizeRunning() != 0 || MP_UI_GetRealtimePreviewRun() == 1 || MP_UI_GetThumbnailRun() > 0;
}

}  // namespace Helper
