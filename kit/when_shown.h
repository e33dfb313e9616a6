#pragma once
// Runs a function once a widget is on screen: at once (from the event loop)
// when it is visible already, otherwise after its next show.

#include <functional>

class QWidget;

namespace GUI {

void RunWhenShown(QWidget *widget, std::function<void()> run);

}  // namespace GUI
