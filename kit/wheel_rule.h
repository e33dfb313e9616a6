#pragma once
// The one rule of the mouse wheel over value controls: a wheel turn over a
// slider, spin box or combo box changes its value only while that control
// has keyboard focus. Otherwise the turn travels on to the parents, so the
// dock or module panel under the mouse scrolls instead.
//
// The rule is an application-wide event filter, installed once at start-up;
// it covers the kit's controls and the plain Qt controls of the panels alike.
// It also keeps the wheel from handing focus to a control (Qt's WheelFocus
// policy is lowered to StrongFocus when a control is polished), since a
// control that took the focus on the first notch would edit on the next.
// Scroll bars are not value controls here: they keep scrolling.

class QWidget;

namespace GUI {

// Installs the rule on the running QApplication; later calls do nothing.
void InstallWheelRule();

// Whether the widget is a value control the rule applies to.
bool IsWheelGuardedControl(const QWidget *widget);

}  // namespace GUI
