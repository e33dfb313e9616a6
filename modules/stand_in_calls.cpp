// Shared by the stand-in panels and module windows (see the header).
#include "modules/stand_in_calls.h"

#include <atomic>

namespace {
std::atomic<StandInCallObserver> g_standInCallObserver{nullptr};
}  // namespace

StandInCallObserver SetStandInCallObserver(StandInCallObserver observer) {
  return g_standInCallObserver.exchange(observer);
}

void RecordStandInCall(const char *name) {
  if (StandInCallObserver observer = g_standInCallObserver.load()) observer(name);
}
