#pragma once
// What the stand-in module windows (modules/module_standins.h) share until
// their owners replace them.

#include <QtCore/QSettings>
#include <QtCore/QString>

#include "model/project_registry.h"

// A project participant that stores nothing of its own yet: it holds its
// place in the registration order and writes nothing into projects.
class StandInParticipant : public IProject {
 public:
  explicit StandInParticipant(const char *) {}
  void SaveProject(QSettings &, const QString &) override {}
  void LoadProject(QSettings &, const QString &) override {}
};

// The reset and clear operations of the stand-in module windows report
// their names ("CCropWindow::Reset") to an observer, so the
// order in which the project reset calls them can be followed. Without an
// observer nothing is kept. Returns the observer it replaces.
using StandInCallObserver = void (*)(const char *name);
StandInCallObserver SetStandInCallObserver(StandInCallObserver observer);
void RecordStandInCall(const char *name);
