#pragma once
// Starting a worker thread. A start can fail: the thread's stack finds no
// room in a tight address space (`ulimit -v`), or the process reached its
// thread limit. A thread that was not started never runs and never emits
// QThread::finished, so every place that starts one starts it here and
// handles a refusal: the work runs on the threads there are (the calling
// thread at least), or the work stops with MP_ThreadStartFailureText()
// where the photographer sees it.

#include <QtCore/QString>
#include <QtCore/QThread>

#include <system_error>
#include <thread>
#include <utility>

// Whether the next start may go ahead (false while the test switch below
// is armed and spent). Each call counts as one start.
bool MP_ThreadStartAllowed();

// Starts the thread; false when it could not be started. A thread that was
// not started is neither running nor finished; waiting for it returns at once.
bool MP_StartQThread(QThread &thread, QThread::Priority priority = QThread::InheritPriority);

// Starts `body` on a new std::thread in `thread`; false (and `thread` left
// empty) when it could not be started.
template <class Body>
bool MP_StartStdThread(std::thread &thread, Body &&body) {
  if (!MP_ThreadStartAllowed()) return false;
  try {
    thread = std::thread(std::forward<Body>(body));
  } catch (const std::system_error &) {
    return false;
  }
  return true;
}

// "Not enough memory to start the work" in the photographer's language.
QString MP_ThreadStartFailureText();

// Test switch: after `successes` further starts succeed, every later start
// fails until the switch is disarmed with -1.
void MP_ArmThreadStartFailure(int successes);
