// Push buttons, the check box and the button group.

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "kit/push_buttons.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using GUI::CButtonGroup;
using GUI::CCheckBox;
using GUI::CPushButton;
using KitTest::SignalLog;

class PushButtonTest : public KitTest::KitWidgetTest {};

// With one colour over the whole picture, a single pixel is enough to tell which icon a button
// holds.
QIcon SolidIcon(QColor colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

TEST_F(PushButtonTest, TextPrefixOnlyWithIconAndText) {
  // The line printed to standard output is how the test tells a rewritten text from one that was
  // already right.
  const std::string line = "GUI::CPushButton::AdjustText -> Leading spaces added.";
  struct Case {
    bool icon;
    const char *text;
    const char *shown;
    bool logged;
  };
  // With an icon, " Open " is trimmed and given two leading spaces, while "  Open" already has
  // that form and is not touched or logged. A button without an icon keeps its text, and an empty
  // text gets no prefix.
  const Case cases[] = {{true, " Open ", "  Open", true}, {true, "  Open", "  Open", false},
                        {false, "Open", "Open", false}, {true, "", "", false}};
  for (const Case &c : cases) {
    CPushButton button(c.text, nullptr);
    if (c.icon) button.setIcon(SolidIcon(Qt::green));
    // Only the output of show() is captured, so the adjustment has to happen there, after the icon
    // has been set.
    const std::string out = KitTest::StdoutOf([&] { button.show(); });
    EXPECT_EQ(button.text(), c.shown) << c.text;
    EXPECT_EQ(out.find(line) != std::string::npos, c.logged) << c.text;
  }
}

TEST_F(PushButtonTest, IconFollowsTheEnabledState) {
  const QIcon enabled = SolidIcon(Qt::green);
  const QIcon disabled = SolidIcon(Qt::gray);
  // pixmap() is asked for the normal mode even when the button is disabled. A grey pixel therefore
  // means that the button's icon was exchanged, not that Qt greyed it out while drawing.
  auto shownColour = [](const CPushButton &b) { return b.icon().pixmap(16, 16).toImage().pixelColor(8, 8); };

  CPushButton both("Go", nullptr);
  both.SetTag(7);
  both.SetIcons(enabled, disabled);
  // SetIcons discards the tag set before it, so a caller that needs a tag has to set it after the
  // icons.
  EXPECT_EQ(both.Tag(), INT_MIN);
  both.show();
  EXPECT_EQ(shownColour(both), QColor(Qt::green));
  both.setEnabled(false);
  EXPECT_EQ(shownColour(both), QColor(Qt::gray));
  both.setEnabled(true);
  EXPECT_EQ(shownColour(both), QColor(Qt::green));

  CPushButton onlyEnabled("Go", nullptr);
  // Without a picture for the disabled state the enabled one stays. The button is disabled before
  // it is first shown, so this must hold from the first display on.
  onlyEnabled.SetIcons(enabled, QIcon());
  onlyEnabled.setEnabled(false);
  onlyEnabled.show();
  EXPECT_EQ(shownColour(onlyEnabled), QColor(Qt::green));
}

TEST_F(PushButtonTest, ReturnInADialogNeverClicksAKitButton) {
  QDialog dialog;
  auto *layout = new QVBoxLayout(&dialog);
  auto *edit = new QLineEdit(&dialog);
  auto *button = new CPushButton("OK", &dialog);
  layout->addWidget(edit);
  layout->addWidget(button);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  // The key press below depends on keyboard focus, which needs an active window; without one the
  // rest would prove nothing.
  ASSERT_TRUE(KitTest::ShowActive(&dialog));
  // Qt makes push buttons inside a QDialog auto-default, and Return in a line edit would then
  // click one. The kit button has to switch this off itself.
  EXPECT_FALSE(button->isDefault());
  EXPECT_FALSE(button->autoDefault());
  edit->setFocus();
  // The line edit does not use up Return, so the key goes on to the dialog, which looks for a
  // default button to click.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(dialog.isVisible());
  // The owner may still make it the default button afterwards.
  button->setDefault(true);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PushButtonTest, MarkGreenStyleAndTooltips) {
  CPushButton button("B", nullptr);
  button.SetMarkColor(QColor(0, 128, 255));
  button.SetMarked(true);
  EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #0080ff; }");
  button.SetMarked(false);
  EXPECT_EQ(button.styleSheet(), "");

  // The green style is renewed after enable changes (someone else's sheet is replaced).
  button.ApplyGreenStyle();
  const QString green = button.styleSheet();
  EXPECT_TRUE(green.contains("6f8f6f"));
  // The foreign sheet stands in until setEnabled() makes the button put its green sheet back.
  button.setStyleSheet("QPushButton { color: red; }");
  button.setEnabled(false);
  EXPECT_EQ(button.styleSheet(), green);
  CPushButton toggle("T", nullptr);
  // The button must be checkable before ApplyGreenStyle is called, because that call chooses a
  // different sheet for checkable buttons.
  toggle.setCheckable(true);
  toggle.ApplyGreenStyle();
  EXPECT_NE(toggle.styleSheet(), green);
  EXPECT_FALSE(toggle.styleSheet().isEmpty());

  // Suppressed tooltips: the event is taken without showing anything.
  button.setToolTip("tip");
  button.SetTooltipsEnabled(false);
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
  EXPECT_TRUE(QApplication::sendEvent(&button, &help));
}

TEST_F(PushButtonTest, HoverSignalsOnlyWhileEnabled) {
  CPushButton button("H", nullptr);
  SignalLog log;
  log.Track(&button, &CPushButton::SigEnter, 'E');
  log.Track(&button, &CPushButton::SigLeave, 'L');
  // The hover events are built by hand and sent directly, so no real pointer is needed. The old
  // position of the first and the new position of the second lie outside the button.
  QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(-1, -1));
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(1, 1));
  QApplication::sendEvent(&button, &enter);
  QApplication::sendEvent(&button, &leave);
  // Take() returns the letters gathered since the previous call, so the later check sees only what
  // the disabled button sent.
  EXPECT_EQ(log.Take(), "EL");
  button.setEnabled(false);
  QApplication::sendEvent(&button, &enter);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(log.Take(), "");
}

TEST_F(PushButtonTest, ContextMenuButtonRules) {
  struct Case {
    int menu;
    bool onlyWhenChecked, checked, enabled, emits;
  };
  // In order: no menu id; an id without restriction, which emits although unchecked; restricted
  // and unchecked; restricted and checked, which emits; disabled, which stays silent despite a
  // valid id.
  const Case cases[] = {{-1, false, false, true, false}, {3, false, false, true, true}, {3, true, false, true, false},
                        {3, true, true, true, true},     {3, false, false, false, false}};
  for (const Case &c : cases) {
    GUI::CContextMenuPushButton button(nullptr);
    // This has to come before setChecked(), which has no effect on a button that is not checkable.
    button.setCheckable(true);
    button.setChecked(c.checked);
    button.SetMenuId(c.menu);
    button.SetMenuOnlyWhenChecked(c.onlyWhenChecked);
    button.setEnabled(c.enabled);
    int menu = 0;
    QPoint where;
    QObject::connect(&button, &GUI::CContextMenuPushButton::SigContextMenu, [&](int id, QPoint pos) {
      menu = id;
      where = pos;
    });
    // The local and global positions differ, so the check on where shows that the signal carries
    // the global one, as needed to open a menu on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
    QApplication::sendEvent(&button, &event);
    EXPECT_EQ(menu == 3, c.emits) << c.menu << c.onlyWhenChecked << c.checked << c.enabled;
    if (c.emits) {
      EXPECT_EQ(where, QPoint(103, 204));
    }
  }
}

TEST_F(PushButtonTest, OpacityButtonPaintsFaded) {
  GUI::COpacityPushButton button(nullptr);
  button.setText("X");
  button.resize(40, 24);
  // A flat black background without a border makes pixel (2, 2) plain background, clear of the
  // text.
  button.setStyleSheet("QPushButton { background: #000000; border: none; }");
  QImage full(button.size(), QImage::Format_ARGB32);
  full.fill(Qt::white);
  // Without the DrawWindowBackground flag the white of the image stays beneath the button and can
  // show through when it is faded.
  button.render(&full, QPoint(), QRegion(), QWidget::DrawChildren);
  button.SetOpacity(0.25f);
  QImage faded(button.size(), QImage::Format_ARGB32);
  faded.fill(Qt::white);
  button.render(&faded, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_LT(qGray(full.pixel(2, 2)), 40);
  // Black at opacity 0.25 over white gives about 0.75 * 255 = 191, well above 150, while the full
  // button stays near 0.
  EXPECT_GT(qGray(faded.pixel(2, 2)), 150);
}

TEST_F(PushButtonTest, CheckBoxReportsRealChangesAndMarksOffReference) {
  CCheckBox box("Protect", nullptr);
  SignalLog log;
  log.Track(&box, &CCheckBox::SigValueChanged, 'V');
  EXPECT_FALSE(box.isChecked());
  EXPECT_EQ(box.text(), "Protect");
  box.click();
  EXPECT_EQ(log.Take(), "V");
  box.SetChecked(true);
  EXPECT_EQ(log.Take(), "");
  // The second argument silences the signal but the state still changes. The next call proves it:
  // had the box stayed checked, SetChecked(false) would be a real change and report "V".
  box.SetChecked(false, true);
  EXPECT_EQ(log.Take(), "");
  box.SetChecked(false);
  EXPECT_EQ(log.Take(), "");

  const QString marked =
      "QCheckBox::indicator:checked { background: #ff0000; }QCheckBox::indicator:unchecked { background: #ff0000; }";
  for (bool reference : {false, true}) {
    CCheckBox mark(nullptr);
    mark.SetMarkOffReference(true);
    mark.SetReferenceState(reference);
    // A new box is unchecked, so the first call changes nothing. The mark must be right even then,
    // for example with reference true and state false.
    for (bool state : {false, true, false}) {
      mark.SetChecked(state);
      EXPECT_EQ(mark.styleSheet() == marked, state != reference) << reference << state;
      EXPECT_EQ(mark.IsAtReference(), state == reference);
    }
  }
}

class ButtonGroupTest : public KitTest::KitWidgetTest {
 protected:
  // The ids 0, 10 and 20 differ from the array positions, so mixing up the two shows. On a second
  // call the old group is destroyed before the buttons it held.
  void Build(bool allowNone) {
    group = std::make_unique<CButtonGroup>(allowNone, nullptr);
    for (int i = 0; i < 3; ++i) {
      buttons[i] = std::make_unique<QPushButton>();
      buttons[i]->setCheckable(true);
      group->AddButton(buttons[i].get(), i * 10);
    }
    QObject::connect(group.get(), &CButtonGroup::SigButtonPressed, [this](int id) { pressed.push_back(id); });
  }
  std::vector<bool> Checked() const {
    return {buttons[0]->isChecked(), buttons[1]->isChecked(), buttons[2]->isChecked()};
  }
  // Members are destroyed in reverse order, so at the end of a test the buttons go before the
  // group.
  std::unique_ptr<CButtonGroup> group;
  std::unique_ptr<QPushButton> buttons[3];
  std::vector<int> pressed;
};

TEST_F(ButtonGroupTest, ExclusivityFollowsAllowNone) {
  for (bool allowNone : {false, true}) {
    Build(allowNone);
    buttons[1]->click();
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
    buttons[2]->click();
    EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(pressed, (std::vector<int>{10, 20}));
    pressed.clear();
    buttons[2]->click();  // the checked one
    if (allowNone) {
      EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
      // The id -1 reports that no button is checked any more.
      EXPECT_EQ(pressed, std::vector<int>{-1});
    } else {
      EXPECT_EQ(Checked(), (std::vector<bool>{false, false, true}));
      EXPECT_TRUE(pressed.empty());
    }
    // Build() does not empty this list, so it is cleared here for the next round.
    pressed.clear();
  }
}

TEST_F(ButtonGroupTest, SetCurrentAndAddButtonRules) {
  Build(false);
  group->SetCurrent(10);
  EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
  group->SetCurrent(99);  // no such id: all unchecked, still reported
  EXPECT_EQ(Checked(), (std::vector<bool>{false, false, false}));
  group->SetCurrent(20, true);
  // The 20 is missing because its call passed true, which suppresses the report; the two calls
  // without that argument were both reported.
  EXPECT_EQ(pressed, (std::vector<int>{10, 99}));

  QPushButton extra;
  extra.setCheckable(true);
  group->AddButton(nullptr, 5);
  // The id -1 is refused, as the group uses it to report that nothing is checked.
  group->AddButton(&extra, -1);
  group->AddButton(&extra, 10);            // id used
  group->AddButton(buttons[0].get(), 7);   // button present
  EXPECT_EQ(group->Count(), 3);
  // The same button is accepted now, so the refused attempts left no trace of it in the group.
  group->AddButton(&extra, 30);
  EXPECT_EQ(group->Count(), 4);
  group->SetEnabled(false);
  EXPECT_FALSE(extra.isEnabled());
  EXPECT_FALSE(buttons[0]->isEnabled());

  // The shared setter always leaves the signals unblocked.
  int toggles = 0;
  QObject::connect(&extra, &QPushButton::toggled, [&] { ++toggles; });
  GUI::SetChecked(&extra, true, true);
  EXPECT_EQ(toggles, 0);
  EXPECT_FALSE(extra.signalsBlocked());
  GUI::SetChecked(&extra, false, false);
  EXPECT_EQ(toggles, 1);
}

}  // namespace

namespace {

// Records wheel events that reach the button's own handler.
class WheelCountingButton : public GUI::CPushButton {
 public:
  using GUI::CPushButton::CPushButton;
  int wheels = 0;

 protected:
  // The base handler is not called; counting and accepting the event is enough to show that it
  // arrived.
  void wheelEvent(QWheelEvent *event) override {
    ++wheels;
    event->accept();
  }
};

TEST_F(PushButtonTest, WheelWhileDisabledReachesTheButtonOnlyWithItsFlag) {
  for (bool flag : {false, true}) {
    WheelCountingButton button("W", nullptr, flag);
    button.setEnabled(false);
    // QWidget drops wheel events while it is disabled. A count of 1 therefore means that the
    // button passed the event on itself, as its third constructor argument asks.
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&button, &wheel);
    EXPECT_EQ(button.wheels, flag ? 1 : 0) << flag;
  }
}

}  // namespace
