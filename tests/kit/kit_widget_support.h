#pragma once
// Shared pieces of the kit widget tests: the kit's style settings for a
// scope, a fixture with the engine at a chosen screen width and the style
// settings of a first start, a recorder of signal sequences, real wheel
// events that propagate like those of the window system, and captured log
// lines.

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

namespace KitTest {

// The kit's current style settings while the scope lives, as the main window
// sets them while it exists (a first start's settings unless told otherwise);
// none afterwards.
class StyleScope {
 public:
  explicit StyleScope(const GUI::SStyleSettings &start = GUI::SStyleSettings()) : settings(start) { Apply(); }
  ~StyleScope() { GUI::ClearCurrentStyle(); }
  StyleScope(const StyleScope &) = delete;
  StyleScope &operator=(const StyleScope &) = delete;

  // Hands the changed settings to the kit, as the main window does after a change of style.
  void Apply() { GUI::SetCurrentStyle(settings); }

  GUI::SStyleSettings settings;
};

class KitWidgetTest : public ::testing::Test {
 protected:
  explicit KitWidgetTest(int screenWidth = 1920) : m_screenWidth(screenWidth) {}
  void SetUp() override {
    screen = std::make_unique<ScreenWidthScope>(m_screenWidth);
    GUI::InitKitResources();
    style = std::make_unique<StyleScope>();
  }
  void TearDown() override {
    style.reset();
    screen.reset();
  }
  int m_screenWidth;
  std::unique_ptr<ScreenWidthScope> screen;
  std::unique_ptr<StyleScope> style;
};

// Appends a letter per emitted signal, so a sequence reads "VF" for a change
// followed by a finish.
class SignalLog : public QObject {
 public:
  template <typename Sender, typename Signal>
  void Track(Sender *sender, Signal signal, char letter) {
    QObject::connect(sender, signal, this, [this, letter] { text.push_back(letter); });
  }
  std::string Take() {
    std::string out;
    out.swap(text);
    return out;
  }
  std::string text;
};

// A wheel turn over the widget's centre, delivered through the window system
// interface like a real mouse wheel: the window hands it to the widget under
// the position, and an ignored event travels on to the parents.
void SendWheel(QWidget *widget, int deltaY);

// Shows the window of the widget and waits until it is active, so focus
// changes reach the widgets.
inline bool ShowActive(QWidget *top) {
  top->show();
  QApplication::setActiveWindow(top);
  top->activateWindow();
  return QTest::qWaitForWindowActive(top);
}

template <typename F>
std::string StdoutOf(F &&f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace KitTest
