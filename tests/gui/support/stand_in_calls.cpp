/*
 * Appends reported names to one shared static list that callers may clear.
 */
#include "tests/gui/support/stand_in_calls.h"

#include "gui/panels/dock_standins.h"

namespace {
QStringList &recordedCalls() {
  static QStringList calls;
  return calls;
}

void record(const char *name) { recordedCalls().append(QString::fromLatin1(name)); }
}  // namespace

QStringList &StandInResetCalls() {
  // The static initialiser registers the observer once, however often this is called.
  static const bool observing = (SetStandInCallObserver(&record), true);
  (void)observing;
  return recordedCalls();
}
