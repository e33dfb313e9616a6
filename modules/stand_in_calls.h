#pragma once
// What the stand-in module windows (modules/module_standins.h) share until
// their owners replace them.

#include <QtCore/QSettings>
#include <QtCore/QString>

#include "model/project_registry.h"

// The reset and clear operations of the stand-in module windows report their
// names ("CStencilPainter::Clear") to an observer, so the
// order in which the project reset calls them can be followed. Without an
// observer nothing is kept. Returns the observer it replaces.
using StandInCallObserver = void (*)(const char *name);
StandInCallObserver SetStandInCallObserver(StandInCallObserver observer);
void RecordStandInCall(const char *name);
