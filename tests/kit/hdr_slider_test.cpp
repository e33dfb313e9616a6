// The slider control: value operations, snapping, the automatic step, and
// input through Qt events (double click, keys, wheel, drag, value box).

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "kit/hdr_slider.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

using Page = QWidget;

// Keeps each caption in the order it was set, so a test can look at the first one with
// `captions.value(0)`, which gives an empty string instead of failing when nothing was set.
class FakeRadiusCaption : public RadiusCaptionTarget {
 public:
  QStringList captions;
  void setRadiusCaption(const QString &text) override { captions << text; }
};

// Fills the style option by hand from the slider's public getters, because QSlider's own way to do
// it is protected, and asks the style for the handle's rectangle. The result depends on the size
// and the current value, so call it after Show() and again after each value change.
QPoint HandleCentre(QSlider *slider) {
  QStyleOptionSlider opt;
  opt.initFrom(slider);
  opt.subControls = QStyle::SC_None;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = slider->orientation();
  opt.maximum = slider->maximum();
  opt.minimum = slider->minimum();
  opt.tickPosition = slider->tickPosition();
  opt.tickInterval = slider->tickInterval();
  opt.upsideDown = slider->invertedAppearance();
  opt.direction = slider->layoutDirection();
  opt.sliderPosition = slider->sliderPosition();
  opt.sliderValue = slider->value();
  opt.singleStep = slider->singleStep();
  opt.pageStep = slider->pageStep();
  return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
}

// Builds the event itself instead of using QTest so that the test picks the timestamp; double
// click timing can then be checked without real waiting. Delivery is synchronous: the slider has
// reacted when this returns.
void SendMouse(QWidget *widget, QEvent::Type type, QPoint pos, ulong timestamp) {
  // `buttons()` describes the state after the event, so a release has no button held while a press
  // has the left one.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
  event.setTimestamp(timestamp);
  QApplication::sendEvent(widget, &event);
}

class HDRSliderTest : public ::testing::Test {
 protected:
  // The page owns the slider through Qt's parent link; `slider` is a plain pointer that is valid
  // as long as `page` is. Recording starts after construction, so signals sent while building
  // would not show up in `emitted`.
  void SetUp() override {
    page = std::make_unique<Page>();
    auto *layout = new QVBoxLayout(page.get());
    slider = new HDRSlider(page.get(), QStringLiteral("Stärke"), QStringLiteral("wenig"), QStringLiteral("viel"),
                           QStringLiteral("%"), 0, 100, false);
    layout->addWidget(slider);
    page->resize(360, 80);
    Record(slider);
  }
  // The caption target is global and may point to a local object of the test body, so it is
  // cleared after each test, before the next page can paint.
  void TearDown() override { SetRadiusCaptionTarget(nullptr); }

  // Waits until the window is exposed, since handle positions, widths and isVisible() mean nothing
  // before the layout has run.
  void Show() {
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  }
  // The three signals go into one list, so a test checks their order relative to each other and
  // not just how often each came.
  void Record(HDRSlider *s) {
    QObject::connect(s, &HDRSlider::valueUpdated, [this] { emitted.push_back("valueUpdated"); });
    QObject::connect(s, &HDRSlider::controlUpdated, [this] { emitted.push_back("controlUpdated"); });
    QObject::connect(s, &HDRSlider::controlFinished, [this] { emitted.push_back("controlFinished"); });
  }
  // Hands over the recorded signals and leaves the list empty, so each expectation covers just
  // what happened since the previous Take().
  std::vector<std::string> Take() { return std::exchange(emitted, {}); }

  // Declared before `page`, so the width is in force when SetUp() builds the slider and stays in
  // force until the page is gone.
  ScreenWidthScope screen{1920};
  std::unique_ptr<Page> page;
  HDRSlider *slider = nullptr;
  std::vector<std::string> emitted;
};

using Signals = std::vector<std::string>;

TEST_F(HDRSliderTest, RelativeValuesOnZeroToHundred) {
  // Values outside 0..1 end at the limits: 1.7 gives 100 and -0.2 gives 0. The row 0.999 shows
  // that 99.9 is not cut down to 99.
  const struct {
    float x;
    int value;
  } cases[] = {{0.29f, 29}, {1.0f, 100}, {1.7f, 100}, {-0.2f, 0}, {0.0f, 0}, {0.5f, 50}, {0.999f, 100}};
  for (const auto &c : cases) {
    slider->setValueRel(c.x);
    EXPECT_EQ(slider->value(), c.value) << c.x;
    // The wrapper, the inner QSlider and the number box each hold a value, so all three are
    // compared after every set.
    EXPECT_EQ(slider->slider()->value(), c.value) << c.x;
    EXPECT_EQ(slider->spinBox()->value(), c.value) << c.x;
  }
  slider->setValueRel(0.29f);
  EXPECT_NEAR(slider->valueRel(), 0.29f, 1e-6);
  EXPECT_TRUE(Take().empty());  // setting values never reports

  // Halves go up: 0.125 is 12.5 and gives 13, 0.375 is 37.5 and gives 38, while 0.0625 is 6.25 and
  // gives 6.
  const struct {
    float x;
    int value;
  } rounded[] = {{0.125f, 13}, {0.124f, 12}, {1.5f, 100}, {-0.3f, 0}, {0.0625f, 6}, {0.375f, 38}};
  for (const auto &c : rounded) {
    slider->setValueRelRounded(c.x);
    EXPECT_EQ(slider->value(), c.value) << c.x;
  }
  // Whole values are clamped too, and the box receives the clamped number, not the 250 that was
  // passed.
  slider->setValueSilently(250);
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(slider->spinBox()->value(), 100);
  EXPECT_FLOAT_EQ(slider->valueRelClamped(), 1.0f);
  slider->setValueSilently(-40);
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(HDRSliderTest, DefaultValueOperations) {
  EXPECT_EQ(slider->defaultValue(), 50);  // half of the range at construction
  // Each row goes through both setters. 0.257 is 25.7 of 100, so the plain setter keeps 25 and the
  // rounding one 26; 1.3 and -1.0 are held at the limits in both.
  const struct {
    float x;
    int truncated;
    int rounded;
  } cases[] = {{0.5f, 50, 50}, {0.257f, 25, 26}, {0.125f, 12, 13}, {1.3f, 100, 100}, {-1.0f, 0, 0}};
  for (const auto &c : cases) {
    slider->setDefaultValueRel(c.x);
    EXPECT_EQ(slider->defaultValue(), c.truncated) << c.x;
    slider->setDefaultValueRelRounded(c.x);
    EXPECT_EQ(slider->defaultValue(), c.rounded) << c.x;
  }
  // The absolute setter clamps to 0..100 like the relative ones. The 40 set last stays in force
  // for the reset below.
  slider->setDefaultValue(150);
  EXPECT_EQ(slider->defaultValue(), 100);
  slider->setDefaultValue(-3);
  EXPECT_EQ(slider->defaultValue(), 0);
  slider->setDefaultValue(40);
  EXPECT_NEAR(slider->defaultValueRel(), 0.4f, 1e-6);

  // A baseline value is never reported; after a reset the next interaction
  // reports even without a change.
  slider->setValueRelAsBaseline(0.4f);
  // Called directly as the end of an edit. The value still equals the baseline of 40, so the
  // interaction finishes without a valueUpdated.
  slider->spinboxUpdated();
  EXPECT_EQ(Take(), (Signals{"controlFinished"}));
  // The default is 40 and the value is already 40, so the valueUpdated expected below cannot come
  // from a changed number; it comes from the reset having dropped the baseline.
  slider->resetToDefault();
  EXPECT_EQ(slider->value(), 40);
  EXPECT_TRUE(Take().empty());
  slider->spinboxUpdated();
  EXPECT_EQ(Take(), (Signals{"valueUpdated", "controlFinished"}));
}

TEST_F(HDRSliderTest, SnappingToTheNearestMultiple) {
  // Lives on the stack although it has a parent: it is destroyed at the end of the test body,
  // before the page, and takes itself off the page's child list, so it is not deleted twice. The
  // ninth argument, 90, is the snap step.
  HDRSlider angle(page.get(), QStringLiteral("Winkel"), QString(), QString(), QStringLiteral("°"), 0, 360, 5, 90,
                  false, QStringLiteral(" "), false, 1);
  // With a step of 90 the middle between two multiples goes up: 44 falls to 0, 45 rises to 90, 134
  // stays with 90 and 135 reaches 180. 400 and -10 end at the limits.
  const struct {
    int in;
    int out;
  } cases[] = {{44, 0}, {45, 90}, {134, 90}, {135, 180}, {136, 180}, {359, 360}, {400, 360}, {-10, 0}};
  for (const auto &c : cases) {
    angle.setValueSilently(c.in);
    EXPECT_EQ(angle.value(), c.out) << c.in;
    EXPECT_EQ(angle.slider()->value(), c.out) << c.in;
    EXPECT_EQ(angle.spinBox()->value(), c.out) << c.in;
  }
  HDRSlider noSnap(page.get(), QStringLiteral("Winkel"), QString(), QString(), QStringLiteral("°"), 0, 360, 5, 0,
                   false, QStringLiteral(" "), false, 1);
  // A snap step of 0 is stored as 1, which leaves every whole number where it is, so 44 stays 44.
  EXPECT_EQ(noSnap.snapStep(), 1);
  noSnap.setValueSilently(44);
  EXPECT_EQ(noSnap.value(), 44);
}

TEST_F(HDRSliderTest, AutomaticStepFollowsTheSpan) {
  // The step depends on the distance between the limits, not on the maximum: -100..100 and 0..200
  // both span 200 and both get 10. 1..1000 spans 999 and gets 50.
  const struct {
    int min, max, step;
  } cases[] = {{0, 100, 5},     {0, 200, 10},       {0, 360, 25},      {1, 1000, 50},     {0, 10, 1},
               {0, 40, 2},      {0, 60, 5},         {-100, 100, 10},   {0, 3000, 100},    {0, 5000, 250},
               {0, 10000, 500}, {0, 20000, 1000},   {0, 40000, 2000},  {0, 100000, 4000}, {0, 200000, 8000}};
  for (const auto &c : cases) EXPECT_EQ(HDRSlider::automaticStep(c.min, c.max), c.step) << c.min << ".." << c.max;

  // This constructor form takes no step, so it uses the automatic one: 25 for 0..360, passed on to
  // the inner slider as well.
  HDRSlider automatic(page.get(), QStringLiteral("a"), QString(), QString(), QString(), 0, 360, false);
  EXPECT_EQ(automatic.singleStep(), 25);
  EXPECT_EQ(automatic.slider()->singleStep(), 25);
  // With a divisor of 10 the slider works in tenths inside: the range 0..10 becomes 0..100 and the
  // step 3 becomes 30.
  HDRSlider fixed(page.get(), QStringLiteral("b"), QString(), QString(), QString(), 0, 10, 3, 1, false,
                  QStringLiteral(" "), false, 10);
  EXPECT_EQ(fixed.singleStep(), 30);  // multiplied by the divisor
  EXPECT_EQ(fixed.maximum(), 100);
  // 47 tenths are 4.7, which the box shows as 5.
  fixed.setValueSilently(47);
  EXPECT_EQ(fixed.spinBox()->value(), 5);  // the box shows value / divisor, rounded
}

TEST_F(HDRSliderTest, DoubleClickWithinTwoHundredMillisecondsResets) {
  Show();
  // The gap runs from the first press to the second, and 200 itself still counts as a double
  // click.
  const struct {
    ulong gap;
    bool resets;
  } cases[] = {{150, true}, {200, true}, {250, false}};
  ulong t = 100000;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.gap);
    // 80 differs from the default of 50, so a reset can be told from no reset.
    slider->setValueRelAsBaseline(0.8f);
    QSlider *s = slider->slider();
    const QPoint handle = HandleCentre(s);
    SendMouse(s, QEvent::MouseButtonPress, handle, t);
    SendMouse(s, QEvent::MouseButtonRelease, handle, t + 10);
    // A single click on the handle does not move it, so it just finishes. Taking the signals here
    // keeps them out of the check after the second click.
    EXPECT_EQ(Take(), (Signals{"controlFinished"}));
    SendMouse(s, QEvent::MouseButtonPress, handle, t + c.gap);
    SendMouse(s, QEvent::MouseButtonRelease, handle, t + c.gap + 10);
    EXPECT_EQ(slider->value(), c.resets ? 50 : 80);
    EXPECT_EQ(Take(), c.resets ? (Signals{"valueUpdated", "controlFinished"}) : (Signals{"controlFinished"}));
    // Puts the next round far beyond the limit, so its first press cannot pair with the last press
    // of this round.
    t += 10000;
  }
  // Reset switched off (the zoom slider of the image view).
  slider->resetOnDoubleClick = false;
  slider->setValueRelAsBaseline(0.8f);
  const QPoint handle = HandleCentre(slider->slider());
  SendMouse(slider->slider(), QEvent::MouseButtonPress, handle, t);
  SendMouse(slider->slider(), QEvent::MouseButtonRelease, handle, t + 10);
  SendMouse(slider->slider(), QEvent::MouseButtonPress, handle, t + 100);
  SendMouse(slider->slider(), QEvent::MouseButtonRelease, handle, t + 110);
  EXPECT_EQ(slider->value(), 80);
}

TEST_F(HDRSliderTest, QtDoubleClickOnTheHandleResets) {
  Show();
  slider->setValueRelAsBaseline(0.8f);
  const QPoint handle = HandleCentre(slider->slider());
  SendMouse(slider->slider(), QEvent::MouseButtonPress, handle, 5000);
  SendMouse(slider->slider(), QEvent::MouseButtonRelease, handle, 5050);
  // Qt delivers the second press of a double click as MouseButtonDblClick instead of
  // MouseButtonPress, so the slider has to react to that type too. It comes 120 ms after the first
  // press.
  SendMouse(slider->slider(), QEvent::MouseButtonDblClick, handle, 5120);
  SendMouse(slider->slider(), QEvent::MouseButtonRelease, handle, 5170);
  EXPECT_EQ(slider->value(), 50);
}

TEST_F(HDRSliderTest, KeyRepeatIsThrottledToOneStepPerHundredMilliseconds) {
  Show();
  QSlider *s = slider->slider();
  slider->setValueRelAsBaseline(0.0f);
  // Two presses in quick succession: only the first moves the value.
  QElapsedTimer timer;
  timer.start();
  // The automatic step for 0..100 is 5, so one accepted key press moves the value from 0 to 5.
  QTest::keyClick(s, Qt::Key_Right);
  QTest::keyClick(s, Qt::Key_Right);
  const qint64 pair = timer.elapsed();
  // On a slow machine the second press may come after the 100 ms and rightly move the value, so
  // the result is checked only when the pair was quick enough.
  if (pair < 100) {
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(Take(), (Signals{"valueUpdated", "controlFinished"}));
  }
  // A key repeat every 30 ms: at most one step per 100 ms of elapsed time.
  QTest::qWait(120);
  // The wait above outlasts the throttle time of the first part, so the first key press of the
  // loop is accepted again.
  slider->setValueRelAsBaseline(0.0f);
  Take();
  timer.restart();
  for (int i = 0; i < 12; ++i) QTest::keyClick(s, Qt::Key_Right, Qt::NoModifier, 30);
  const qint64 elapsed = timer.elapsed();
  const int steps = slider->value() / 5;
  EXPECT_GE(steps, 1);
  // The limit follows the measured time, not the nominal delay. If the loop took 360 ms, at most 1
  // + 3 = 4 steps may be counted: one at once and one for each full 100 ms.
  EXPECT_LE(steps, 1 + elapsed / 100) << elapsed << " ms";
  // Twelve steps would mean that each press had moved the value, whatever the elapsed time
  // allowed.
  EXPECT_LT(steps, 12);
}

TEST_F(HDRSliderTest, WheelWithoutFocusIsLeftToThePage) {
  Show();
  slider->setValueRelAsBaseline(0.5f);
  // An ignored wheel event travels on to the parent widgets, so the page
  // under the mouse scrolls instead of the value changing.
  for (QWidget *target : {static_cast<QWidget *>(slider->slider()), static_cast<QWidget *>(slider)}) {
    // A precondition of the case: with focus the wheel may be meant for the slider.
    ASSERT_FALSE(target->hasFocus());
    const QPoint centre = target->rect().center();
    QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The event starts out accepted, so the check below fails if the flag is merely left as it
    // was; the refusal has to come from handling the event.
    event.accept();
    QApplication::sendEvent(target, &event);
    EXPECT_FALSE(event.isAccepted());
  }
  EXPECT_EQ(slider->value(), 50);
  EXPECT_TRUE(Take().empty());
}

TEST_F(HDRSliderTest, DragReportsOnReleaseWithoutTrackingAndWhileMovingWithIt) {
  Show();
  // The same drag runs twice on one slider: without tracking the value is reported on release,
  // with tracking on each move.
  for (bool trackingOn : {false, true}) {
    SCOPED_TRACE(trackingOn);
    slider->tracking = trackingOn;
    // Starts each round at 20 with a fresh baseline, so the second round does not depend on where
    // the first drag ended.
    slider->setValueRelAsBaseline(0.2f);
    QSlider *s = slider->slider();
    const QPoint start = HandleCentre(s);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_TRUE(s->isSliderDown());
    QTest::mouseMove(s, start + QPoint(40, 0));
    const int during = s->value();
    ASSERT_GT(during, 20);
    // Holds in both modes. Without tracking, box and handle run ahead of `slider->value()` until
    // the release.
    EXPECT_EQ(slider->spinBox()->value(), during);  // the number follows the handle
    QTest::mouseMove(s, start + QPoint(80, 0));
    const int end = s->value();
    if (trackingOn) {
      EXPECT_EQ(slider->value(), end);
      // One pair for each of the two moves; Take() was not called between them.
      EXPECT_EQ(Take(), (Signals{"valueUpdated", "controlUpdated", "valueUpdated", "controlUpdated"}));
    } else {
      EXPECT_EQ(slider->value(), 20);  // the value waits for the release
      EXPECT_TRUE(Take().empty());
    }
    // Released where the last move ended, so the release adds no movement of its own. With
    // tracking the value has already been reported and just the finish is left.
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, start + QPoint(80, 0));
    EXPECT_EQ(slider->value(), end);
    EXPECT_EQ(Take(), trackingOn ? (Signals{"controlFinished"}) : (Signals{"valueUpdated", "controlFinished"}));
  }
}

TEST_F(HDRSliderTest, ClickOnTheGroovePicksTheValueAtTheReleasePosition) {
  Show();
  slider->setValueRelAsBaseline(0.0f);
  QSlider *s = slider->slider();
  const QPoint at(s->width() * 3 / 4, s->height() / 2);
  QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, at);
  // The width maps to 102 units starting at -1, a little past both ends of the range. Three
  // quarters of the width is 0.75 * 102 - 1 = 75.5, cut to 75. The formula uses the whole pixel
  // actually clicked, as the division above drops a remainder.
  const int expected = static_cast<int>(static_cast<double>(at.x()) / s->width() * 102.0 - 1.0);
  EXPECT_EQ(slider->value(), expected);
  EXPECT_EQ(Take(), (Signals{"valueUpdated", "controlFinished"}));
}

TEST_F(HDRSliderTest, ValueBoxReportsOnlyWhenEditingEnds) {
  Show();
  slider->setValueRelAsBaseline(0.1f);
  HDRSliderSpinBox *box = slider->spinBox();
  box->setFocus();
  // Selects the old number so that typing replaces the 10 instead of adding digits to it.
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("42"));
  // The typed digits are in the box but not yet in the slider; Return ends the edit and passes the
  // 42 on once.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(slider->value(), 10);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(slider->value(), 42);
  EXPECT_EQ(slider->slider()->value(), 42);
  EXPECT_EQ(Take(), (Signals{"valueUpdated", "controlFinished"}));
}

TEST_F(HDRSliderTest, DisabledBoxStillShowsItsNumber) {
  // Compared as exact text, so any change to the style sheet the slider sets has to be repeated
  // here.
  const QString arrowFree = QStringLiteral(
      "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
  // Disabled before the first show: the look survives the show.
  slider->setEnabledSilently(false);
  Show();
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_EQ(slider->spinBox()->styleSheet(), arrowFree);
  // The number is drawn: two values give two different pictures of the box.
  slider->setValueSilently(11);
  // grab() paints the box into an image at once. If the number were not painted in the disabled
  // state, 11 and 88 would give equal pictures.
  const QImage eleven = slider->spinBox()->grab().toImage();
  slider->setValueSilently(88);
  const QImage eightyEight = slider->spinBox()->grab().toImage();
  EXPECT_NE(eleven, eightyEight);
  slider->setEnabledSilently(true);
  EXPECT_TRUE(slider->spinBox()->isEnabled());
  EXPECT_EQ(slider->spinBox()->styleSheet(), arrowFree);
  EXPECT_TRUE(Take().empty());
}

TEST_F(HDRSliderTest, EveryFormShowsItsValueFromConstructionOnAndTheNumberFitsItsBox) {
  for (int width : {1920, 2560, 3840}) {
    // Created before `host` and so destroyed after it: the sliders are built, shown and deleted
    // under the same screen width.
    ScreenWidthScope wide(width);
    QWidget host;
    auto *column = new QVBoxLayout(&host);
    // One slider for each constructor form, owned by `host`. The last has a range of 0..3 and a
    // divisor of 100, so it runs from 0 to 300 inside.
    HDRSlider *sliders[] = {
        new HDRSlider(&host, QStringLiteral("Intensität"), QStringLiteral("schwach"), QStringLiteral("stark"),
                      QStringLiteral("%"), 0, 100, 1, 1, false, QString(), false, 1),
        new HDRSlider(&host, QStringLiteral("Radius"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("px"),
                      0, 500, true),
        new HDRSlider(&host, QStringLiteral("Schärfe"), QStringLiteral("scharf"), QStringLiteral("weich"), false),
        new HDRSlider(&host, QStringLiteral("Gamma"), QStringLiteral("-"), QStringLiteral("+"), QString(), 0, 3, 1,
                      1, false, QString(), false, 100)};
    // Values in the sliders' inner units. 500 is the top of its range and has three digits, a
    // demanding case for the box width.
    const int values[] = {73, 500, 0, 250};
    for (int i = 0; i < 4; ++i) {
      column->addWidget(sliders[i]);
      sliders[i]->setValueSilently(values[i]);
    }
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::to_string(width) + " " + sliders[i]->name().toStdString());
      HDRSliderSpinBox *box = sliders[i]->spinBox();
      // Repeats the box's rounding in whole numbers: 250 with divisor 100 gives (250 + 50) / 100 =
      // 3, and with divisor 1 the value is unchanged.
      const QString expected = QString::number((values[i] + sliders[i]->divisor() / 2) / sliders[i]->divisor());
      EXPECT_EQ(box->text(), expected);
      EXPECT_TRUE(box->isVisible());
      // Four pixels are asked for beyond the text itself, so that the number does not touch the
      // edges.
      EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(expected) + 4);
      EXPECT_GE(box->height(), box->fontMetrics().height());
    }
  }
}

TEST_F(HDRSliderTest, RadiusModeRescalesTheRangeWithTheKernelMultiplier) {
  FakeRadiusCaption caption;
  SetRadiusCaptionTarget(&caption);
  Show();
  slider->isRadius = true;
  slider->setDefaultValue(40);
  slider->setValueRelAsBaseline(0.25f);
  // The range is rescaled while painting, so each change of the multiplier needs a grab() before
  // it can be seen.
  slider->grab();  // multiplier 0.5: the range stays 0..100
  EXPECT_EQ(slider->maximum(), 100);
  EXPECT_EQ(caption.captions.value(0), QStringLiteral("Stärke"));
  EXPECT_FLOAT_EQ(MP_UI_GetRadiusDisplayValue(), 25.0f);

  MP_UI_SetUnitKernelMultiplier(1.0f);
  slider->grab();
  // The maximum grows in proportion to the multiplier, with 100 belonging to 0.5; at 1.0 it is
  // 200.
  EXPECT_EQ(slider->maximum(), 200);
  EXPECT_EQ(slider->slider()->maximum(), 200);
  EXPECT_EQ(slider->spinBox()->maximum(), 200);
  EXPECT_EQ(slider->value(), 50);          // the same fraction of the new range
  EXPECT_EQ(slider->defaultValue(), 80);   // the default keeps its fraction too
  EXPECT_FLOAT_EQ(MP_UI_GetRadiusDisplayValue(), 50.0f);
  // Value and maximum have changed, but through the rescaling and not through the user, so nothing
  // is reported.
  EXPECT_TRUE(Take().empty());

  MP_UI_SetUnitKernelMultiplier(0.25f);
  slider->grab();
  EXPECT_EQ(slider->maximum(), 50);
  // From 200 down to 50 the value 50 becomes 12.5, and the fraction is dropped.
  EXPECT_EQ(slider->value(), 12);
}

TEST_F(HDRSliderTest, FormsAndLabels) {
  HDRSlider plain(page.get(), QStringLiteral("links"), QStringLiteral("rechts"));
  HDRSlider percent(page.get(), QStringLiteral("Deckkraft"), QString(), QString(), true);
  // Both join the layout before Show(), so they appear together with the page; isVisible() is
  // false for a widget whose page is hidden.
  page->layout()->addWidget(&plain);
  page->layout()->addWidget(&percent);
  Show();
  EXPECT_TRUE(plain.lowLabel()->isVisible());
  EXPECT_TRUE(plain.highLabel()->isVisible());
  // The form with two texts shows just those two: name, number box and unit stay hidden, and the
  // name has a placeholder.
  EXPECT_FALSE(plain.nameLabel()->isVisible());
  EXPECT_FALSE(plain.spinBox()->isVisible());
  EXPECT_FALSE(plain.unitLabel()->isVisible());
  EXPECT_EQ(plain.name(), QStringLiteral("UNDEFINED"));
  EXPECT_EQ(plain.maximum(), 100);

  EXPECT_EQ(percent.unit(), QStringLiteral("%"));
  EXPECT_TRUE(percent.spinBox()->isVisible());
  // Whole-number division: 80 / 6 is 13, so the compact box is 53 pixels wide.
  EXPECT_EQ(percent.spinBox()->width(), 80 / 6 + 40);  // compact box
  EXPECT_EQ(slider->spinBox()->width(), 40);           // standard box below 2560
  EXPECT_EQ(slider->nameLabel()->styleSheet(), QStringLiteral("font: 12px;"));
  EXPECT_EQ(slider->lowLabel()->styleSheet(), QStringLiteral("font: 9px;"));
  EXPECT_EQ(slider->spinBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);
  EXPECT_FALSE(slider->spinBox()->keyboardTracking());

  percent.setName(QStringLiteral("Opazität"));
  EXPECT_EQ(percent.nameLabel()->text(), QStringLiteral("Opazität"));
  percent.setSpinBoxVisible(false);
  EXPECT_FALSE(percent.spinBox()->isVisible());
  EXPECT_TRUE(percent.nameLabel()->isVisible());

  // The caller gives just the colour stops; the slider puts them into a left-to-right gradient for
  // the groove.
  slider->setGradient(QStringLiteral("stop:0 #000000, stop:1 #ffffff"));
  EXPECT_EQ(slider->slider()->styleSheet(),
            QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                           "stop:0 #000000, stop:1 #ffffff); }"));
  // Blank text is ignored and does not clear the gradient that was set before.
  slider->setGradient(QStringLiteral(" "));
  EXPECT_TRUE(slider->slider()->styleSheet().contains(QLatin1String("#ffffff")));  // unchanged
}

TEST(HDRSliderScreenTest, SizesFollowTheScreenClass) {
  // A `boxHeight` of -1 means that no height is checked. The compact widths use whole-number
  // division: 53, 65 and 81.
  const struct {
    int width;
    int nameFont, lowFont, box, compactBox, boxHeight;
  } cases[] = {{1920, 12, 9, 40, 80 / 6 + 40, -1}, {2560, 14, 11, 45, 150 / 6 + 40, -1},
               {3840, 16, 13, 55, 250 / 6 + 40, 26}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.width);
    // Has to come before the page, because the sliders take their sizes from the screen width
    // while they are built.
    ScreenWidthScope screen(c.width);
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *standard = new HDRSlider(&page, QStringLiteral("n"), QString(), QString(), QString(), 0, 100, false);
    auto *compact = new HDRSlider(&page, QStringLiteral("n"), QString(), QString(), QString(), 0, 100, true);
    layout->addWidget(standard);
    layout->addWidget(compact);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(standard->spinBox()->width(), c.box);
    EXPECT_EQ(compact->spinBox()->width(), c.compactBox);
    if (c.boxHeight > 0) {
      EXPECT_EQ(standard->spinBox()->height(), c.boxHeight);
    }
    EXPECT_EQ(standard->nameLabel()->styleSheet(), QString::asprintf("font: %dpx;", c.nameFont));
    EXPECT_EQ(standard->highLabel()->styleSheet(), QString::asprintf("font: %dpx;", c.lowFont));
  }
}

}  // namespace
