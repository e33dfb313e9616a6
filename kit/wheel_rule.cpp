/*
 * Keeps an unfocused slider, spin box or combo box from reacting to the wheel, through one event
 * filter on the application. InstallWheelRule creates the filter and treats widgets that already
 * exist; later ones are handled when Qt polishes them.
 */
#include "kit/wheel_rule.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

namespace GUI {

namespace {

class CWheelRule : public QObject {
 public:
  explicit CWheelRule(QObject *parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish) return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || !IsWheelGuardedControl(widget)) return false;
    if (type == QEvent::Polish) {
      // Only WheelFocus is lowered, so a stricter policy such as NoFocus stays. StrongFocus still
      // accepts Tab and click.
      if (widget->focusPolicy() == Qt::WheelFocus && !widget->hasFocus()) widget->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (widget->hasFocus()) return false;
    // Ignored and filtered: the control never sees the turn, and Qt hands a
    // real wheel event on to the parent under the mouse.
    event->ignore();
    return true;
  }
};

CWheelRule *s_Rule = nullptr;

}  // namespace

bool IsWheelGuardedControl(const QWidget *widget) {
  // QScrollBar derives from QAbstractSlider, so it must be ruled out before the test below would
  // accept it.
  if (widget == nullptr || qobject_cast<const QScrollBar *>(widget) != nullptr) return false;
  return qobject_cast<const QAbstractSlider *>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox *>(widget) != nullptr ||
         qobject_cast<const QComboBox *>(widget) != nullptr;
}

void InstallWheelRule() {
  auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
  if (app == nullptr || s_Rule != nullptr) return;
  s_Rule = new CWheelRule(app);
  // The application owns the filter as its child; clearing the pointer on destruction keeps s_Rule
  // from dangling and lets a later QApplication install the rule again.
  QObject::connect(s_Rule, &QObject::destroyed, [] { s_Rule = nullptr; });
  app->installEventFilter(s_Rule);
  // Controls that exist already are lowered now.
  for (QWidget *widget : QApplication::allWidgets())
    if (IsWheelGuardedControl(widget) && widget->focusPolicy() == Qt::WheelFocus && !widget->hasFocus())
      widget->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace GUI
