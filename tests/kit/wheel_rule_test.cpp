// The application-wide wheel rule: over an unfocused value control of a
// scrolling panel the wheel scrolls the panel and leaves the value alone, for
// the kit's controls and plain Qt controls alike; a focused control still
// turns with the wheel.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <functional>

#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/opacity_widgets.h"
#include "kit/slider.h"
#include "kit/wheel_rule.h"
#include "tests/kit/kit_widget_support.h"

namespace {

// Builds a tall scrolling panel with the kit's own controls and plain Qt ones, and turns the wheel
// over them to see whether the value or the panel moves. SetUp installs the wheel rule before any
// control exists and keeps a plain pointer to each control, while the scroll area owns them. The
// two wheel tests need an active window, as focus decides the result. Each table row pairs a
// target widget with a function that reads its value, because the target may be an inner part such
// as a slider's bar.
class WheelRuleTest : public KitTest::KitWidgetTest {
 protected:
  void SetUp() override {
    KitTest::KitWidgetTest::SetUp();
    GUI::InstallWheelRule();
    area = std::make_unique<QScrollArea>();
    auto *content = new QWidget();
    auto *layout = new QVBoxLayout(content);
    other = new QPushButton("other", content);
    layout->addWidget(other);
    kitSlider = new GUI::CSlider(content, "Strength", "", "", "%", 0, 100, 0);
    kitSlider->SetValue(50, true);
    layout->addWidget(kitSlider);
    kitCombo = new GUI::CComboBox(content);
    kitCombo->addItems({"a", "b", "c"});
    kitCombo->setCurrentIndex(1);
    layout->addWidget(kitCombo);
    operatorSlider = new HDRSlider(content, "Night-day", "night", "day", "min", -360, 360, false);
    operatorSlider->setValue(0);
    layout->addWidget(operatorSlider);
    plainSlider = new QSlider(Qt::Horizontal, content);
    plainSlider->setRange(0, 100);
    plainSlider->setValue(50);
    layout->addWidget(plainSlider);
    plainSpin = new QSpinBox(content);
    plainSpin->setRange(0, 100);
    plainSpin->setValue(50);
    layout->addWidget(plainSpin);
    plainCombo = new QComboBox(content);
    plainCombo->addItems({"a", "b", "c"});
    plainCombo->setCurrentIndex(1);
    layout->addWidget(plainCombo);
    // Makes the content far taller than the 300-pixel area, so the panel has room to scroll below
    // its last control.
    layout->addSpacing(1500);
    // The area takes ownership of the content here, so the plain pointers stay valid until
    // TearDown resets the area.
    area->setWidget(content);
    area->resize(260, 300);
  }
  void TearDown() override {
    area.reset();
    KitTest::KitWidgetTest::TearDown();
  }

  std::unique_ptr<QScrollArea> area;
  QPushButton *other = nullptr;
  GUI::CSlider *kitSlider = nullptr;
  GUI::CComboBox *kitCombo = nullptr;
  HDRSlider *operatorSlider = nullptr;
  QSlider *plainSlider = nullptr;
  QSpinBox *plainSpin = nullptr;
  QComboBox *plainCombo = nullptr;
};

TEST_F(WheelRuleTest, UnfocusedControlsKeepTheirValueAndThePanelScrolls) {
  ASSERT_TRUE(KitTest::ShowActive(area.get()));
  struct Case {
    const char *name;
    QWidget *target;
    std::function<int()> value;
  };
  const Case cases[] = {
      {"kit slider", kitSlider->Slider(), [this] { return kitSlider->Value(); }},
      {"kit combo box", kitCombo, [this] { return kitCombo->currentIndex(); }},
      {"operator slider bar", operatorSlider->slider(), [this] { return operatorSlider->value(); }},
      {"operator slider value box", operatorSlider->spinBox(), [this] { return operatorSlider->value(); }},
      {"plain slider", plainSlider, [this] { return plainSlider->value(); }},
      {"plain spin box", plainSpin, [this] { return plainSpin->value(); }},
      {"plain combo box", plainCombo, [this] { return plainCombo->currentIndex(); }},
  };
  QScrollBar *bar = area->verticalScrollBar();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    bar->setValue(0);
    // Bringing the target into view moves the bar, so the position to compare with is read only
    // after this.
    area->ensureWidgetVisible(c.target);
    const int scrolled = bar->value();
    // Focus goes to the push button, so no value control holds it when the wheel turns.
    other->setFocus();
    const int before = c.value();
    KitTest::SendWheel(c.target, -120);
    KitTest::SendWheel(c.target, -120);
    EXPECT_EQ(c.value(), before);
    EXPECT_FALSE(c.target->hasFocus());
    EXPECT_NE(bar->value(), scrolled);
  }
}

TEST_F(WheelRuleTest, FocusedControlsStillTurn) {
  ASSERT_TRUE(KitTest::ShowActive(area.get()));
  struct Case {
    const char *name;
    QWidget *target;
    std::function<int()> value;
  };
  const Case cases[] = {
      {"kit slider", kitSlider->Slider(), [this] { return kitSlider->Value(); }},
      {"kit combo box", kitCombo, [this] { return kitCombo->currentIndex(); }},
      {"plain spin box", plainSpin, [this] { return plainSpin->value(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    area->ensureWidgetVisible(c.target);
    c.target->setFocus();
    ASSERT_TRUE(c.target->hasFocus());
    const int before = c.value();
    // The values start inside their ranges, 50 of 0..100 or index 1 of three, so a step in either
    // direction can change them.
    KitTest::SendWheel(c.target, -120);
    EXPECT_NE(c.value(), before);
  }
}

TEST_F(WheelRuleTest, ValueControlsDoNotTakeFocusFromTheWheel) {
  for (QWidget *w : std::initializer_list<QWidget *>{plainSlider, plainSpin, plainCombo, operatorSlider->spinBox()}) {
    // Polishing is forced without showing the widget, so the policy is read after any change made
    // at that point.
    w->ensurePolished();
    EXPECT_NE(w->focusPolicy(), Qt::WheelFocus) << w->metaObject()->className();
  }
  // A scroll bar is a QAbstractSlider like QSlider, yet it must stay unguarded, since the wheel
  // has to be able to move it.
  QScrollBar bar(Qt::Vertical);
  EXPECT_FALSE(GUI::IsWheelGuardedControl(&bar));
  EXPECT_TRUE(GUI::IsWheelGuardedControl(plainSpin));
}

}  // namespace
