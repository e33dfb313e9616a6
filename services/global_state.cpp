#include "services/global_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

CGlobalState *g_GlobalState = nullptr;

bool CGlobalState::isRoutedType(int type) {
  switch (type) {
    case QEvent::MouseButtonPress:     // 2
    case QEvent::MouseButtonRelease:   // 3
    case QEvent::MouseButtonDblClick:  // 4
    case QEvent::KeyPress:             // 6
    case QEvent::KeyRelease:           // 7
    case QEvent::Drop:                 // 63
      return true;
    default:
      return false;
  }
}

void CGlobalState::dispose(CGlobalState *state) {
  if (!state) return;
  if (QCoreApplication *app = QCoreApplication::instance()) app->removeEventFilter(state);
  // A receiver may install another receiver or release the routing from
  // inside its own callbacks; the instance that is calling it then goes away
  // once the call has returned.
  if (state->m_iDispatchDepth > 0)
    state->deleteLater();
  else
    delete state;
}

void CGlobalState::Install(IGlobalStateReceiver *receiver) {
  CGlobalState *previous = g_GlobalState;
  g_GlobalState = nullptr;
  dispose(previous);
  if (!receiver) return;

  auto *state = new CGlobalState;
  state->receiver = receiver;
  g_GlobalState = state;
  receiver->OnGlobalStateBegin();
  if (g_GlobalState != state) return;  // replaced from within the begin call
  if (QCoreApplication *app = QCoreApplication::instance()) app->installEventFilter(state);
}

void CGlobalState::Release() {
  CGlobalState *current = g_GlobalState;
  g_GlobalState = nullptr;
  dispose(current);
}

bool CGlobalState::eventFilter(QObject *watched, QEvent *event) {
  if (!event || !receiver || !isRoutedType(event->type())) return QObject::eventFilter(watched, event);

  ++m_iDispatchDepth;
  const bool finished = receiver->eventFilter(watched, event);
  bool consumed = !finished;
  if (finished && g_GlobalState == this) {
    // Stop filtering first, so that a receiver starting a new mode from its
    // end call keeps the new filter.
    if (QCoreApplication *app = QCoreApplication::instance()) app->removeEventFilter(this);
    receiver->OnGlobalStateEnd();
  }
  --m_iDispatchDepth;
  if (consumed) return true;
  return QObject::eventFilter(watched, event);
}
