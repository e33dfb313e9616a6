#include "engine/core/thread_start.h"

#include <QtCore/QCoreApplication>

#include <atomic>

namespace {
std::atomic<int> g_startsLeft{-1};  // -1: never fail
}

bool MP_ThreadStartAllowed() {
  int left = g_startsLeft.load();
  while (left >= 0) {
    if (left == 0) return false;
    if (g_startsLeft.compare_exchange_weak(left, left - 1)) break;
  }
  return true;
}

bool MP_StartQThread(QThread &thread, QThread::Priority priority) {
  if (!MP_ThreadStartAllowed()) return false;
  thread.start(priority);
  // A refused start leaves the thread neither running nor finished; one
  // that started is running, or finished already when its work was short.
  return thread.isRunning() || thread.isFinished();
}

QString MP_ThreadStartFailureText() {
  return QCoreApplication::translate("WorkThreads", "Nicht genug Arbeitsspeicher, um die Arbeit zu starten");
}

void MP_ArmThreadStartFailure(int successes) { g_startsLeft.store(successes < 0 ? -1 : successes); }
