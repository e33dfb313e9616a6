/*
 * Sorts the application's events while a merge is running, so that Esc becomes an abort request
 * and other input cannot start new work. setWatching() counts its nested callers and installs the
 * filter only for the outermost one. poll() pumps the event queue from inside the merge, and each
 * event it delivers passes through eventFilter(). The engine's abort flag carries the request,
 * while m_bRaised records whether this watch set it.
 */
#include "gui/mainwindow/merge_cancel_watch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "engine/core/settings.h"

namespace {

bool onGuiThread() {
  return QCoreApplication::instance() != nullptr &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Whether the input is aimed at a window that keeps taking it.
bool takesInput(QObject *object) {
  if (auto *widget = qobject_cast<QWidget *>(object))
    return widget->window()->property(CMergeCancelWatch::kTakesInput).toBool();
  // Input from the platform reaches the QWindow before the widget behind it. Without this lookup
  // it would be dropped there, and a stop button would never see its click.
  if (auto *handle = qobject_cast<QWindow *>(object))
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->windowHandle() == handle) return top->property(CMergeCancelWatch::kTakesInput).toBool();
  return false;
}

}  // namespace

void CMergeCancelWatch::setWatching(bool on) {
  if (!onGuiThread()) return;
  if (on) {
    // With two nested watches the depth goes 0, 1, 2 and back; the filter is installed at the
    // first step and removed at the last.
    if (m_iDepth++ > 0) return;
    m_bRaised = false;
    QCoreApplication::instance()->installEventFilter(this);
    return;
  }
  if (m_iDepth == 0 || --m_iDepth > 0) return;
  QCoreApplication::instance()->removeEventFilter(this);
  // An Esc after the merge's last check: the merge finished, nothing is
  // left to cancel.
  if (m_bRaised) MP_UI_SetAbort(0);
  m_bRaised = false;
}

void CMergeCancelWatch::poll() {
  // processEvents() may run a handler that calls poll() again; m_bPolling makes that inner call
  // return at once.
  if (m_iDepth == 0 || m_bPolling || !onGuiThread()) return;
  m_bPolling = true;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  m_bPolling = false;
}

bool CMergeCancelWatch::eventFilter(QObject *object, QEvent *event) {
  if (!isInput(event->type())) return QObject::eventFilter(object, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken as a key: no shortcut fires, the press follows as a key event.
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    // A flag that was already set is not claimed as this watch's own, so setWatching(false) leaves
    // it standing.
    if (MP_UI_GetAbort() == 0) {
      MP_UI_SetAbort(1);
      m_bRaised = true;
    }
    return true;
  }
  if (takesInput(object)) return QObject::eventFilter(object, event);
  return true;
}
