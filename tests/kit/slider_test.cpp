// The kit slider: construction, the automatic step table, the signal rules of
// every kind of interaction, the click state of groove jumps and double-click
// resets, stepping rules, key throttling, the wheel and the handle mark.

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>

#include <functional>

#include "kit/opacity_widgets.h"
#include "kit/slider.h"
#include "kit/spin_boxes.h"
#include "tests/kit/kit_widget_support.h"

namespace {

using GUI::COpacitySlider;
using GUI::CSlider;
using KitTest::SignalLog;

// Rebuilds by hand the style option a QSlider fills for itself, because QSlider::initStyleOption
// is protected and the tests need the same geometry from outside. The horizontal state is set
// whatever the orientation, so the helper suits horizontal sliders.
QStyleOptionSlider OptionOf(const QSlider *s) {
  QStyleOptionSlider o;
  o.initFrom(s);
  o.subControls = QStyle::SC_None;
  o.activeSubControls = QStyle::SC_None;
  o.orientation = s->orientation();
  o.maximum = s->maximum();
  o.minimum = s->minimum();
  o.tickPosition = s->tickPosition();
  o.tickInterval = s->tickInterval();
  // Must come before the next line: it reads the direction initFrom copied from the widget, which
  // is then forced to left-to-right. Swapped, a right-to-left slider would lose its mirroring.
  o.upsideDown = s->invertedAppearance() != (o.direction == Qt::RightToLeft);
  o.direction = Qt::LeftToRight;
  // Position and value are separate: during a drag without tracking the position follows the mouse
  // while the value waits for the release. The handle rectangle follows the position.
  o.sliderPosition = s->sliderPosition();
  o.sliderValue = s->value();
  o.singleStep = s->singleStep();
  o.pageStep = s->pageStep();
  o.state |= QStyle::State_Horizontal;
  return o;
}

// The result is in the slider's own coordinates and holds for the current position alone, so tests
// must ask again after the handle has moved.
QRect HandleRect(const QSlider *s) {
  const QStyleOptionSlider o = OptionOf(s);
  return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
}

QRect GrooveRect(const QSlider *s) {
  const QStyleOptionSlider o = OptionOf(s);
  return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, s);
}

// A slider with spin box in a shown window, its signals recorded.
class SliderTest : public KitTest::KitWidgetTest {
 public:
  // The signals are tracked last, so nothing emitted while the window is built and shown gets into
  // the log. The layout's parent widget owns the slider. Range 0..100 gives the tests their start
  // value 50 and automatic step 5.
  void SetUp() override {
    KitWidgetTest::SetUp();
    top = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(top.get());
    slider = new CSlider(top.get(), "Strength", "", "", "%", 0, 100, 0);
    layout->addWidget(slider);
    top->resize(300, 80);
    ASSERT_TRUE(KitTest::ShowActive(top.get()));
    log.Track(slider, &CSlider::SigValueChanged, 'V');
    log.Track(slider, &CSlider::SigControlFinished, 'F');
  }
  // Destroys the window, and the slider with it, while the log and the base fixture's set-up still
  // exist. The raw slider pointer dangles from here on.
  void TearDown() override {
    top.reset();
    KitWidgetTest::TearDown();
  }
  COpacitySlider *inner() const { return slider->Slider(); }
  // The point of the groove that a jump maps to value v.
  QPoint GroovePointFor(int v) const {
    const QRect h = HandleRect(inner());
    const QRect g = GrooveRect(inner());
    const int lo = g.left();
    // The x range of the handle's left edge. The maximum with lo keeps the travel from going
    // negative when the groove is narrower than the handle.
    const int hi = std::max(lo, g.right() - h.width());
    // Rounds to the nearest pixel. With lo 0, hi 200 and v 20 this gives 200 * 20 / 100 = 40; a
    // handle 11 pixels wide then adds 5, so the click lands at 45, where the handle's middle will
    // be after the jump.
    const int x = lo + static_cast<int>((hi - lo) * v / 100.0 + 0.5);
    return QPoint(x + ((h.left() + h.right()) / 2 - h.left()), h.center().y());
  }
  // Sends the events of a real double click in order: press, release, double click, release. The
  // first click has therefore taken full effect before the second press arrives.
  void DoubleClick(QPoint pos) {
    QTest::mousePress(inner(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(inner(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(inner(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(inner(), Qt::LeftButton, {}, pos);
  }

  std::unique_ptr<QWidget> top;
  CSlider *slider = nullptr;
  SignalLog log;
};

TEST_F(SliderTest, ConstructionRangesStartValuesAndEndTexts) {
  struct Case {
    int min, max, start, step;
    const char *minText, *maxText;
  };
  // The start is the middle of the range, in whole numbers: 0..100 gives 50, -50..50 gives 0, and
  // 0..1 gives 0 because the half is dropped. Empty end texts are replaced by the limits
  // themselves.
  const Case cases[] = {{0, 100, 50, 5, "0", "100"}, {-50, 50, 0, 5, "-50", "50"}, {0, 1, 0, 1, "0", "1"}};
  for (const Case &c : cases) {
    CSlider s(nullptr, "T", "", "", "px", c.min, c.max, 0);
    EXPECT_EQ(s.Value(), c.start) << c.min << ".." << c.max;
    EXPECT_EQ(s.Slider()->value(), c.start);
    EXPECT_EQ(s.SpinBox()->value(), c.start);
    EXPECT_EQ(s.Slider()->singleStep(), c.step);
    EXPECT_EQ(s.MinLabel()->text(), c.minText);
    EXPECT_EQ(s.MaxLabel()->text(), c.maxText);
  }
  // The short constructor takes no range or unit: it falls back to 0..100 and creates neither spin
  // box nor unit label, so callers must expect null from both getters.
  CSlider plain(nullptr, "Title", "", "");
  EXPECT_EQ(plain.Value(), 50);
  EXPECT_EQ(plain.Slider()->singleStep(), 5);
  EXPECT_EQ(plain.MinLabel()->text(), "0");
  EXPECT_EQ(plain.MaxLabel()->text(), "100");
  EXPECT_EQ(plain.SpinBox(), nullptr);
  EXPECT_EQ(plain.UnitLabel(), nullptr);
  CSlider named(nullptr, "Title", "dark", "bright");
  EXPECT_EQ(named.MinLabel()->text(), "dark");
  EXPECT_EQ(named.MaxLabel()->text(), "bright");
}

TEST_F(SliderTest, AutomaticSingleStepTable) {
  // Each row is a span and its step. The rows sit in pairs on both sides of a threshold, such as
  // 7500 giving 500 and 7499 giving 250, so a comparison off by one fails here.
  const int table[][2] = {{20000, 1000}, {15000, 1000}, {14999, 500}, {7500, 500}, {7499, 250}, {3000, 250},
                          {2999, 100},   {1500, 100},   {1499, 50},   {750, 50},   {749, 25},   {300, 25},
                          {299, 10},     {150, 10},     {149, 5},     {60, 5},     {59, 2},     {30, 2},
                          {29, 1},       {1, 1},        {0, 1}};
  for (const auto &row : table) {
    // The minimum is 1000 rather than 0, which shows that the step depends on maximum minus
    // minimum and not on the maximum. Span 0 is the range 1000..1000 and still needs a step of 1.
    CSlider s(nullptr, "", "", "", "", 1000, 1000 + row[0], 0);
    EXPECT_EQ(s.Slider()->singleStep(), row[1]) << "span " << row[0];
  }
  // Explicit steps are clamped to 1..1000; zero or negative take the automatic step.
  slider->SetSingleStep(7);
  EXPECT_EQ(inner()->singleStep(), 7);
  slider->SetSingleStep(5000);
  EXPECT_EQ(inner()->singleStep(), 1000);
  slider->SetSingleStep(-3);
  // Span 100 lies between 60 and 149, so the automatic step is 5. The explicit 1000 set before
  // leaves no trace.
  EXPECT_EQ(inner()->singleStep(), 5);
  slider->SetSingleStep(0);
  EXPECT_EQ(inner()->singleStep(), 5);
}

TEST_F(SliderTest, EveryInteractionGivesOneChangeThenOneFinish) {
  struct Case {
    const char *name;
    std::function<void(SliderTest &)> act;
    int value;
    // The expected signals in order of arrival, V for a change and F for the end of the
    // interaction. An empty string means that nothing may be emitted.
    const char *sequence;
  };
  const Case cases[] = {
      {"key step", [](SliderTest &t) { QTest::keyClick(t.inner(), Qt::Key_Right); }, 55, "VF"},
      {"key step down", [](SliderTest &t) { QTest::keyClick(t.inner(), Qt::Key_Left); }, 45, "VF"},
      {"slot step", [](SliderTest &t) { t.slider->SingleStepPlus(); }, 55, "VF"},
      {"double-click reset",
       [](SliderTest &t) {
         // Moves the handle off the default 50 without a signal, so the reset has something to
         // change. The handle's centre is looked up after this move, or the double click would hit
         // the groove.
         t.slider->SetValue(80, true);
         t.log.Take();
         t.DoubleClick(HandleRect(t.inner()).center());
       },
       50, "VF"},
      {"groove jump", [](SliderTest &t) { QTest::mouseClick(t.inner(), Qt::LeftButton, {}, t.GroovePointFor(20)); },
       20, "VF"},
      {"spin-box entry",
       [](SliderTest &t) {
         // Selecting the text makes the typed digits replace the old number instead of being
         // inserted into it.
         t.slider->SpinBox()->setFocus();
         t.slider->SpinBox()->selectAll();
         QTest::keyClicks(t.slider->SpinBox(), "33");
         EXPECT_EQ(t.log.text, "") << "typing alone commits nothing";
         QTest::keyClick(t.slider->SpinBox(), Qt::Key_Return);
       },
       33, "VF"},
      {"SetValue", [](SliderTest &t) { t.slider->SetValue(70); }, 70, "VF"},
      {"SetValue beyond the maximum", [](SliderTest &t) { t.slider->SetValue(300); }, 100, "VF"},
      {"SetValue below the minimum", [](SliderTest &t) { t.slider->SetValue(-300); }, 0, "VF"},
      {"SetValueRel", [](SliderTest &t) { t.slider->SetValueRel(0.25f); }, 25, "VF"},
      {"SetValue of the current value", [](SliderTest &t) { t.slider->SetValue(50); }, 50, ""},
      {"silent SetValue", [](SliderTest &t) { t.slider->SetValue(60, true); }, 60, ""},
  };
  for (const Case &c : cases) {
    // Each case starts from 50, set silently. Since a silent value counts as reported, the case
    // that sets 50 again must stay quiet.
    slider->SetValue(50, true);
    inner()->setFocus();
    QTest::qWait(120);  // let the key throttle of the previous case run out
    // Empties the log after the focus change and the wait, so that what follows comes from the
    // action alone.
    log.Take();
    c.act(*this);
    EXPECT_EQ(log.Take(), c.sequence) << c.name;
    // The outer widget, the inner slider and the spin box each hold the value. All three are
    // compared, because an update path that misses one would still give the right signals.
    EXPECT_EQ(slider->Value(), c.value) << c.name;
    EXPECT_EQ(inner()->value(), c.value) << c.name;
    EXPECT_EQ(slider->SpinBox()->value(), c.value) << c.name;
  }
}

TEST_F(SliderTest, RepeatedAndSilentSetValueEmitNothingMore) {
  slider->SetValue(300);
  EXPECT_EQ(log.Take(), "VF");
  // 300 is clamped to 100, which is already the value. The comparison must use the clamped number;
  // comparing 300 with 100 would report a change again.
  slider->SetValue(300);
  EXPECT_EQ(log.Take(), "");
  // A silent value counts as already reported.
  slider->SetValue(20, true);
  slider->SetValue(20);
  EXPECT_EQ(log.Take(), "");
  // A silent change still lets a later real change report.
  slider->SetValue(30);
  EXPECT_EQ(log.Take(), "VF");
}

// Runs the same drag from 10 to 40 with tracking off and on, and reads the log once before and
// once after the release to tell when each signal came.
TEST_F(SliderTest, DragReportsAtReleaseOrWhileTracking) {
  for (bool tracking : {false, true}) {
    slider->SetValue(10, true);
    slider->SetTracking(tracking);
    log.Take();
    const QRect handle = HandleRect(inner());
    const QRect groove = GrooveRect(inner());
    const int span = groove.width() - handle.width();
    // The pixels between the handle positions for 10 and 40. With a span of 200 these are 20 and
    // 80, so dx is 60 and the moves below go 20, 40 and 60 pixels from the start.
    const int dx = QStyle::sliderPositionFromValue(0, 100, 40, span) - QStyle::sliderPositionFromValue(0, 100, 10, span);
    // Pressing the handle itself starts a drag. A press on the groove would be a jump and would
    // give signals of its own.
    const QPoint from = handle.center();
    QTest::mousePress(inner(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(inner(), from + QPoint(dx * i / 3, 0));
    const std::string during = log.Take();
    QTest::mouseRelease(inner(), Qt::LeftButton, {}, from + QPoint(dx, 0));
    EXPECT_EQ(slider->Value(), 40) << "tracking " << tracking;
    if (tracking) {
      // Each of the three moves reaches a new value and reports it, so the release has nothing
      // left but the finish.
      EXPECT_EQ(during, "VVV");
      EXPECT_EQ(log.Take(), "F");
    } else {
      EXPECT_EQ(during, "");
      EXPECT_EQ(log.Take(), "VF");
    }
  }
}

TEST_F(SliderTest, DoubleClickResetsOnlyOnTheHandle) {
  slider->SetDefaultValue(30);
  // On the groove the first click already jumps; the double click does not reset.
  const QPoint groovePoint = GroovePointFor(85);
  // The first click brings the handle to 85, right under the mouse, so the second press lands on
  // the handle. The value must stay 85, which means the reset depends on where the first press
  // fell, not just on the current position.
  DoubleClick(groovePoint);
  EXPECT_EQ(slider->Value(), 85);
  // On the handle it resets to the default value.
  DoubleClick(HandleRect(inner()).center());
  EXPECT_EQ(slider->Value(), 30);
  // The release that ends a reset does not jump to the mouse position.
  EXPECT_EQ(inner()->value(), 30);
}

// Covers a slider so narrow that the handle has no room to move, where turning a mouse position
// into a value has no range to divide by.
TEST_F(SliderTest, GrooveJumpWithoutTravelLeavesTheValue) {
  COpacitySlider bare(0, 100, nullptr);
  bare.show();
  const int handleWidth = HandleRect(&bare).width();
  // One pixel more than the handle. If the groove fills a width of 11 and the handle takes 10, the
  // groove's right edge is 10 and the travel is 10 - 10 = 0.
  bare.setFixedWidth(handleWidth + 1);
  QTest::qWait(1);
  const QRect handle = HandleRect(&bare);
  // Picks the one column the handle leaves free: the left edge if the handle starts further right,
  // otherwise the last pixel.
  const int x = handle.left() > 0 ? 0 : bare.width() - 1;
  // Fatal, because a click on the handle would leave the value alone for another reason and prove
  // nothing about the groove.
  ASSERT_FALSE(handle.contains(QPoint(x, handle.center().y())));
  QTest::mouseClick(&bare, Qt::LeftButton, {}, QPoint(x, handle.center().y()));
  EXPECT_EQ(bare.value(), 50);
}

TEST_F(SliderTest, SnapFirstStepQuantisesOnlyFromTheMinimum) {
  struct Case {
    int min, from, expected;
    bool logged;
  };
  // With step 5, a plain step from the minimum 1 would give 6; it is quantised to 5 and logged.
  // From 5 the step to 10 is ordinary. From the minimum 10 the result 15 is already a multiple of
  // 5, so nothing is quantised or logged.
  const Case cases[] = {{1, 1, 5, true}, {1, 5, 10, false}, {10, 10, 15, false}};
  const std::string line = "GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.";
  for (const Case &c : cases) {
    CSlider s(nullptr, "", "", "", "", c.min, 1000, 0);
    s.SetSnapFirstStep(true);
    s.SetSingleStep(5);
    s.SetValue(c.from, true);
    const std::string out = KitTest::StdoutOf([&] { s.SingleStepPlus(); });
    EXPECT_EQ(s.Value(), c.expected) << c.min << " from " << c.from;
    EXPECT_EQ(out.find(line) != std::string::npos, c.logged) << out;
  }
  // Stepping down never snaps.
  CSlider down(nullptr, "", "", "", "", 1, 1000, 0);
  down.SetSnapFirstStep(true);
  down.SetSingleStep(5);
  down.SetValue(13, true);
  down.SingleStepMinus();
  // 13 - 5 = 8, which is not a multiple of 5: the downward step is taken as it is.
  EXPECT_EQ(down.Value(), 8);
}

TEST_F(SliderTest, ShiftStepsTenfoldOnlyWithShiftAlone) {
  slider->SetShiftStep(true);
  struct Case {
    Qt::KeyboardModifiers modifiers;
    int moved;
  };
  // The automatic step is 5, so Shift alone moves 50, from 20 to 70, well inside the range. Adding
  // Control brings back the plain step.
  const Case cases[] = {{Qt::NoModifier, 5}, {Qt::ShiftModifier, 50}, {Qt::ShiftModifier | Qt::ControlModifier, 5}};
  for (const Case &c : cases) {
    slider->SetValue(20, true);
    QTest::keyClick(inner(), Qt::Key_Right, c.modifiers);
    EXPECT_EQ(slider->Value(), 20 + c.moved) << c.modifiers.toInt();
  }
  slider->SetShiftStep(false);
  slider->SetValue(20, true);
  // With the option off, Shift is ignored rather than blocking the key: 20 becomes 25.
  QTest::keyClick(inner(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(slider->Value(), 25);
}

TEST_F(SliderTest, OtherKeysAreThrottledArrowsAreNot) {
  inner()->setFocus();
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(inner(), Qt::Key_End);
  EXPECT_EQ(slider->Value(), 100);
  QTest::keyClick(inner(), Qt::Key_Home);  // within 100 ms: dropped
  // The clock started before the End key, so it can only overstate the gap between the two keys.
  // Below 90 ms, Home surely fell inside the interval; otherwise the check is skipped.
  if (clock.elapsed() < 90) {  // a stalled machine may take longer
    EXPECT_EQ(slider->Value(), 100);
  }
  // Past the interval the next key counts again. The wait follows the
  // interval's own timer, so a loaded machine cannot fire the key early.
  auto *interval = inner()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(interval, nullptr);
  QTest::qWait(150);
  ASSERT_TRUE(QTest::qWaitFor([interval] { return !interval->isActive(); }, 5000));
  QTest::keyClick(inner(), Qt::Key_Home);
  EXPECT_EQ(slider->Value(), 0);
  // The arrows follow Home at once, inside the interval it started, and both count: 0, 5, 10.
  QTest::keyClick(inner(), Qt::Key_Right);
  QTest::keyClick(inner(), Qt::Key_Right);
  EXPECT_EQ(slider->Value(), 10);
  // The page step is 0: Page Up moves nothing.
  QTest::qWait(150);
  // The interval must be over before Page Up is sent. Otherwise the throttle could drop the key
  // and the value would stay 10 without the page step being tested.
  ASSERT_TRUE(QTest::qWaitFor([interval] { return !interval->isActive(); }, 5000));
  QTest::keyClick(inner(), Qt::Key_PageUp);
  EXPECT_EQ(slider->Value(), 10);
}

TEST_F(SliderTest, WheelScrollsThePanelUnlessTheSliderHasFocus) {
  QScrollArea area;
  auto *content = new QWidget();
  auto *layout = new QVBoxLayout(content);
  auto *s = new CSlider(content, "Wheel", "", "", "", 0, 100, 0);
  auto *button = new QPushButton("other", content);
  layout->addWidget(button);
  layout->addWidget(s);
  // Makes the content much taller than the 200-pixel area, so that the scroll bar has somewhere to
  // go.
  layout->addSpacing(1200);
  area.setWidget(content);
  area.resize(300, 200);
  ASSERT_TRUE(KitTest::ShowActive(&area));
  // Gives the focus to another widget, so the slider and its spin box both face the wheel without
  // it.
  button->setFocus();
  QScrollBar *bar = area.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);
  // One notch down. The slider leaves the value alone and lets the event travel up to the scroll
  // area, which moves the bar.
  KitTest::SendWheel(s->Slider(), -120);
  EXPECT_EQ(s->Value(), 50);
  EXPECT_GT(bar->value(), 0);
  KitTest::SendWheel(s->SpinBox(), -120);
  EXPECT_EQ(s->Value(), 50);

  bar->setValue(0);  // bring the slider back under the mouse
  s->Slider()->setFocus();
  ASSERT_TRUE(s->Slider()->hasFocus());
  // The focus policy changes with the focus: WheelFocus while the slider has it, StrongFocus after
  // losing it, so that turning the wheel over an unfocused slider doesn't focus it.
  EXPECT_EQ(s->Slider()->focusPolicy(), Qt::WheelFocus);
  KitTest::SendWheel(s->Slider(), 120);
  EXPECT_EQ(s->Value(), 55) << "one notch, one step";
  EXPECT_EQ(bar->value(), 0);
  button->setFocus();
  EXPECT_EQ(s->Slider()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(SliderTest, HandleIsMarkedWhileOffTheReference) {
  slider->SetMarkOffReference(true);
  // Relative to the range: 0.5 of 0..100 is the value 50.
  slider->SetReferenceValueRel(0.5f);
  slider->SetValue(50);
  EXPECT_TRUE(slider->IsAtReference());
  EXPECT_FALSE(inner()->styleSheet().contains("handle"));
  slider->SetValue(60);
  EXPECT_FALSE(slider->IsAtReference());
  EXPECT_TRUE(inner()->styleSheet().contains("QSlider::handle:horizontal { background: #ff0000; }"));
  EXPECT_TRUE(inner()->styleSheet().contains("QSlider::handle:horizontal:hover { background: #ff4c4c; }"));
  slider->SetValue(50);
  EXPECT_FALSE(inner()->styleSheet().contains("handle"));
  // Marking off: never at the reference, never marked.
  slider->SetMarkOffReference(false);
  slider->SetValue(10);
  // False here doesn't mean that the value differs from the reference; with marking off the answer
  // is false in either case.
  EXPECT_FALSE(slider->IsAtReference());
  EXPECT_FALSE(inner()->styleSheet().contains("handle"));
  // The gradient becomes the groove style and stays under a mark.
  slider->SetGradient("stop:0 #3f3f3f, stop:1 #bfbfbf");
  // Compares the whole sheet, so a leftover handle rule from the earlier marking would fail the
  // test.
  EXPECT_EQ(inner()->styleSheet(),
            "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3f3f3f, stop:1 "
            "#bfbfbf); }");
}

TEST_F(SliderTest, OpacityAndRelativeValues) {
  slider->SetOpacity(0.25f);
  // The slider built with a spin box keeps its parts at full opacity, while the one from the short
  // constructor passes 0.25 on to its slider and labels.
  EXPECT_FLOAT_EQ(inner()->Opacity(), 1.0f);
  EXPECT_FLOAT_EQ(slider->TitleLabel()->Opacity(), 1.0f);
  CSlider plain(nullptr, "T", "", "");
  plain.SetOpacity(0.25f);
  EXPECT_FLOAT_EQ(plain.Slider()->Opacity(), 0.25f);
  EXPECT_FLOAT_EQ(plain.MinLabel()->Opacity(), 0.25f);

  slider->SetValue(25);
  EXPECT_FLOAT_EQ(slider->ValueRel(), 0.25f);
  // A range of 5..5 has span 0. The relative value must come out as 0 instead of a division by
  // zero.
  CSlider flat(nullptr, "", "", "", "", 5, 5, 0);
  EXPECT_FLOAT_EQ(flat.ValueRel(), 0.0f);
  CSlider reversed(nullptr, "", "", "", "", 100, 0, 0);
  EXPECT_FLOAT_EQ(reversed.ValueRel(), 0.0f);
  // For reversed limits the test fixes no exact value, just that the result stays between 0 and
  // 100.
  reversed.SetValue(-40);
  EXPECT_GE(reversed.Value(), 0);
  EXPECT_LE(reversed.Value(), 100);
}

// A QDialog answers Return by clicking its default button, which here accepts and closes the
// dialog. The spin box must therefore consume the key after committing its number.
TEST_F(SliderTest, ReturnInTheSpinBoxNeverReachesTheDialog) {
  QDialog dialog;
  auto *layout = new QVBoxLayout(&dialog);
  auto *s = new CSlider(&dialog, "T", "", "", "", 0, 100, 0);
  auto *ok = new QPushButton("OK", &dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(s);
  layout->addWidget(ok);
  ASSERT_TRUE(KitTest::ShowActive(&dialog));
  s->SpinBox()->setFocus();
  s->SpinBox()->selectAll();
  QTest::keyClicks(s->SpinBox(), "12");
  // Captures the output of the Return key alone. The same key press commits 12, moves the focus to
  // the slider and prints the message checked below.
  const std::string out = KitTest::StdoutOf([&] { QTest::keyClick(s->SpinBox(), Qt::Key_Return); });
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(s->Value(), 12);
  EXPECT_TRUE(s->Slider()->hasFocus());
  EXPECT_NE(out.find("GUI::CSlider::event() -> Focus of spinbox removed."), std::string::npos);
}

}  // namespace
