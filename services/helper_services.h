#pragma once
// Small services used all over the interface: default folders, the per-user
// data folder, the current time, screen sizes and the wheel-event values.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QWheelEvent;

namespace Helper {

// The user's pictures folder; the default folder of image-file dialogs.
QString PicturesFolder();

// The user's movies folder; the default folder of the video-frame import.
QString MoviesFolder();

// The per-user data folder "Lumivane 10" under the home directory, ending in
// "/". Settings files of the program live here ("statistic.ini", …). The
// folder is not created by this call.
QString UserDataFolder();

// Seconds since 1970-01-01 00:00 UTC as an unsigned 32-bit count (time stamps
// of preset files and similar records).
quint32 CurrentTimeUtc();

// Geometry of the default (primary) screen, and its available part without
// task bars and panels. Both are empty when no screen exists (no GUI
// application object, or a headless session without screens).
QRect ScreenGeometry();
QRect AvailableDesktopGeometry();

// The wheel rotation of a wheel event in eighths of a degree, taken along the
// axis that moved most (a plain vertical wheel gives the vertical value).
int WheelDelta(const QWheelEvent *event);

// Whether the engine is busy with work the GUI thread must not disturb: the
// deghost optimisation, a real-time preview run or thumbnail runs.
bool EngineBusy();

}  // namespace Helper
