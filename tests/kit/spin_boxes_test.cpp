// Kit spin boxes and the colour element: sizes by screen class, the value
// and signal rules of CSpinBoxExt, the wheel rule and the colour element.

#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "kit/spin_boxes.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using GUI::CColorElement;
using GUI::CSpinBoxExt;
using KitTest::SignalLog;

class SpinBoxTest : public KitTest::KitWidgetTest {};

TEST_F(SpinBoxTest, SizesFollowTheScreenClass) {
  const int table[][5] = {// width, box w, box h, colour field side
                          {1920, 40, 22, 20, 0},
                          {2560, 43, 24, 22, 0},
                          {3840, 50, 28, 25, 0}};
  for (const auto &row : table) {
    // Ends the old scope before the new one starts. Assignment alone would build the new scope
    // first and destroy the old one afterwards, leaving two alive at once.
    screen.reset();
    screen = std::make_unique<ScreenWidthScope>(row[0]);
    // The widgets are created anew for each row, after the screen width is set, so a size chosen
    // during construction is covered.
    GUI::CSpinBox box(nullptr);
    GUI::CDoubleSpinBox doubleBox(nullptr);
    EXPECT_EQ(box.size(), QSize(row[1], row[2])) << row[0];
    EXPECT_EQ(doubleBox.size(), QSize(row[1], row[2])) << row[0];
    CColorElement element(2, true, nullptr);
    ASSERT_NE(element.ColorField(), nullptr);
    EXPECT_EQ(element.ColorField()->size(), QSize(row[3], row[3])) << row[0];
  }
  GUI::CSpinBox box(nullptr);
  EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
  // Without keyboard tracking QSpinBox holds valueChanged back while digits are typed, so
  // half-entered numbers don't count as changes.
  EXPECT_FALSE(box.keyboardTracking());
  EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
  EXPECT_TRUE(box.alignment() & Qt::AlignRight);
}

TEST_F(SpinBoxTest, ExtBoxClampsAndReportsOnlyRealChanges) {
  CSpinBoxExt box(nullptr, 0, 255);
  SignalLog log;
  log.Track(&box, &CSpinBoxExt::SigValueChanged, 'V');
  // The start is the middle of 0..255 in whole numbers: 255 / 2 = 127.
  EXPECT_EQ(box.value(), 127);
  EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
  EXPECT_TRUE(box.SetValue(300));
  EXPECT_EQ(box.value(), 255);
  EXPECT_EQ(log.Take(), "V");
  // The return value tells whether the value changed. 300 is clamped to 255 again, equal to the
  // current value, so the answer is false and no signal follows.
  EXPECT_FALSE(box.SetValue(300));
  EXPECT_EQ(log.Take(), "");
  EXPECT_TRUE(box.SetValue(-5));
  EXPECT_EQ(box.value(), 0);
  EXPECT_EQ(log.Take(), "V");

  // Silent values count as reported; a step back to the old value reports.
  box.SetValue(40);
  log.Take();
  // A silent change still returns true: the result speaks of the value, not of the signal.
  EXPECT_TRUE(box.SetValue(41, true));
  EXPECT_EQ(log.Take(), "");
  // The step from 41 returns to 40, the last value that was signalled. Had the silent 41 not been
  // remembered as reported, 40 would look unchanged and this signal would be lost.
  box.stepBy(-1);
  EXPECT_EQ(box.value(), 40);
  EXPECT_EQ(log.Take(), "V");

  // Default value: bounded, reset, IsAtDefault.
  box.SetDefaultValue(999);
  EXPECT_FALSE(box.IsAtDefault());
  box.ResetValue(false);
  EXPECT_EQ(box.value(), 255);
  EXPECT_TRUE(box.IsAtDefault());
  EXPECT_EQ(log.Take(), "V");
}

// The box needs a shown, active window, since typing and committing depend on the keyboard focus.
TEST_F(SpinBoxTest, TypingCommitsOnlyWithReturn) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *box = new CSpinBoxExt(&top, 0, 255);
  layout->addWidget(box);
  ASSERT_TRUE(KitTest::ShowActive(&top));
  SignalLog log;
  log.Track(box, &CSpinBoxExt::SigValueChanged, 'V');
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "200");
  EXPECT_EQ(log.Take(), "");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->value(), 200);
  EXPECT_EQ(log.Take(), "V");
}

TEST_F(SpinBoxTest, MarkedTextWhileOffTheReference) {
  QWidget top;
  auto *layout = new QVBoxLayout(&top);
  auto *box = new CSpinBoxExt(&top, 0, 100);
  layout->addWidget(box);
  box->SetMarkOffReference(true);
  box->SetReferenceValue(50);
  box->SetMarkColor(QColor(0x12, 0x34, 0x56));
  top.show();
  // The box starts in the middle of 0..100, which is 50 and equals the reference, so no mark is
  // due yet.
  EXPECT_TRUE(box->IsAtReference());
  EXPECT_FALSE(box->styleSheet().contains("color:"));
  box->SetValue(60);
  EXPECT_FALSE(box->IsAtReference());
  // The mark rule stands at the end of the sheet, where it wins over earlier rules of the same
  // weight. Back at the reference it has to be removed again, not merely overridden.
  EXPECT_TRUE(box->styleSheet().endsWith("QSpinBox { color: #123456; }")) << box->styleSheet().toStdString();
  box->SetValue(50);
  EXPECT_FALSE(box->styleSheet().contains("color:"));
}

TEST_F(SpinBoxTest, WheelActsOnlyWithFocus) {
  QScrollArea area;
  auto *content = new QWidget();
  auto *layout = new QVBoxLayout(content);
  auto *button = new QPushButton("other", content);
  auto *box = new CSpinBoxExt(content, 0, 255);
  auto *doubleBox = new GUI::CDoubleSpinBox(content);
  layout->addWidget(button);
  layout->addWidget(box);
  layout->addWidget(doubleBox);
  layout->addSpacing(1200);
  area.setWidget(content);
  area.resize(200, 200);
  ASSERT_TRUE(KitTest::ShowActive(&area));
  button->setFocus();
  QScrollBar *bar = area.verticalScrollBar();
  KitTest::SendWheel(box, -120);
  EXPECT_EQ(box->value(), 127);
  EXPECT_GT(bar->value(), 0);
  // Scrolls back to the top so that the next check shows movement caused by the double box's own
  // wheel event.
  bar->setValue(0);
  KitTest::SendWheel(doubleBox, -120);
  EXPECT_EQ(doubleBox->value(), 0.0);
  EXPECT_GT(bar->value(), 0);

  bar->setValue(0);
  box->setFocus();
  // With the focus the box accepts the wheel: one notch up takes 127 to 128, and the panel stays
  // where it is.
  EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
  KitTest::SendWheel(box, 120);
  EXPECT_EQ(box->value(), 128);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(SpinBoxTest, FreeSettersBlockOnlyWhenAsked) {
  QSpinBox box;
  QDoubleSpinBox doubleBox;
  int changes = 0;
  QObject::connect(&box, &QSpinBox::valueChanged, [&] { ++changes; });
  QObject::connect(&doubleBox, &QDoubleSpinBox::valueChanged, [&] { ++changes; });
  EXPECT_TRUE(GUI::SetSpinBoxValue(&box, 5, true));
  // The last argument blocks the signals for this call alone; the box checked below is unblocked
  // again afterwards.
  EXPECT_TRUE(GUI::SetDoubleSpinBoxValue(&doubleBox, 1.5, true));
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(box.signalsBlocked());
  EXPECT_EQ(box.value(), 5);
  // The new values differ from 5 and 1.5 on purpose: Qt emits valueChanged just for a real change,
  // so equal values would leave the count at 0.
  GUI::SetSpinBoxValue(&box, 6, false);
  GUI::SetDoubleSpinBoxValue(&doubleBox, 2.5, false);
  EXPECT_EQ(changes, 2);
}

TEST_F(SpinBoxTest, ColourElementModesAndField) {
  CColorElement rgb(0, true, nullptr);
  SignalLog log;
  log.Track(&rgb, &CColorElement::SigValueChanged, 'V');
  EXPECT_EQ(rgb.Color(), QColor(0, 0, 0, 255));
  // Setting the colour from code fills the three boxes without a report, although the boxes
  // change; an edit in a box, further down, does report.
  rgb.SetColor(QColor(10, 20, 30));
  EXPECT_EQ(log.Take(), "");
  EXPECT_EQ(rgb.ComponentBox(0)->value(), 10);
  EXPECT_EQ(rgb.ComponentBox(1)->value(), 20);
  EXPECT_EQ(rgb.ComponentBox(2)->value(), 30);
  EXPECT_EQ(rgb.ColorField()->pixmap().toImage().pixelColor(0, 0), QColor(10, 20, 30));

  // An edit of a component box changes the colour and reports.
  rgb.ComponentBox(1)->setValue(200);
  EXPECT_EQ(rgb.Color(), QColor(10, 200, 30));
  EXPECT_EQ(log.Take(), "V");

  // Disabled, the field turns black; enabled, it shows the colour again.
  rgb.setEnabled(false);
  EXPECT_EQ(rgb.ColorField()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::black));
  rgb.setEnabled(true);
  // Black was just the disabled look. The colour itself was kept and is painted again.
  EXPECT_EQ(rgb.ColorField()->pixmap().toImage().pixelColor(0, 0), QColor(10, 200, 30));

  rgb.SetReadOnly(true);
  EXPECT_TRUE(rgb.ComponentBox(0)->isReadOnly());

  // Mode 1: hue, saturation, lightness; grey has hue 0.
  CColorElement hsl(1, false, nullptr);
  EXPECT_EQ(hsl.ColorField(), nullptr);
  EXPECT_EQ(hsl.ComponentBox(0)->maximum(), 359);
  // QColor gives hue -1 for grey, which lies outside the box's 0..359, so the element shows 0. The
  // lightness is the mean of the largest and smallest channel, here 128.
  hsl.SetColor(QColor(128, 128, 128));
  EXPECT_EQ(hsl.ComponentBox(0)->value(), 0);
  EXPECT_EQ(hsl.ComponentBox(1)->value(), 0);
  EXPECT_EQ(hsl.ComponentBox(2)->value(), 128);
  // Pure red also has hue 0, so the saturation of 255 is what tells it from grey.
  hsl.SetColor(QColor(255, 0, 0));
  EXPECT_EQ(hsl.ComponentBox(0)->value(), 0);
  EXPECT_EQ(hsl.ComponentBox(1)->value(), 255);
  hsl.SetColor(QColor(0, 0, 255));
  EXPECT_EQ(hsl.ComponentBox(0)->value(), 240);

  // Mode 2 without a field, or a field of 0 x 0: nothing at all.
  CColorElement empty(2, QSize(0, 0), nullptr);
  EXPECT_EQ(empty.ColorField(), nullptr);
  EXPECT_EQ(empty.ComponentBox(0), nullptr);
  EXPECT_TRUE(empty.findChildren<QWidget *>().isEmpty());
  CColorElement sized(2, QSize(30, 12), nullptr);
  ASSERT_NE(sized.ColorField(), nullptr);
  EXPECT_EQ(sized.ColorField()->size(), QSize(30, 12));
}

}  // namespace
