#include "tests/kit/kit_widget_support.h"

#include <QtGui/QWindow>

// The window system's entry for wheel input. Its header is not installed with
// the public Qt headers; the function itself is exported by QtGui and is the
// path real wheel events take, so delivery and propagation are Qt's own.
class Q_GUI_EXPORT QWindowSystemInterface {
 public:
  static bool handleWheelEvent(QWindow *window, const QPointF &local, const QPointF &global, QPoint pixelDelta,
                               QPoint angleDelta, Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase,
                               Qt::MouseEventSource source);
};

namespace KitTest {

void SendWheel(QWidget *widget, int deltaY) {
  QWidget *top = widget->window();
  const QPoint pos = widget->rect().center();
  const QPoint inWindow = widget->mapTo(top, pos);
  QWindowSystemInterface::handleWheelEvent(top->windowHandle(), QPointF(inWindow), QPointF(widget->mapToGlobal(pos)),
                                           QPoint(), QPoint(0, deltaY), Qt::NoModifier, Qt::NoScrollPhase,
                                           Qt::MouseEventNotSynthesized);
  QCoreApplication::processEvents();
}

}  // namespace KitTest
