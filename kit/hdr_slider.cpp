/*
 * Builds a labelled slider with a number box and keeps three copies of one value in step: that of
 * HDRSlider, that of the inner _QSlider and, divided by m_iDivisor, that of the spin box. User
 * input reaches sliderUpdated or spinboxUpdated, which snap it through setValueSilently, compare
 * it with m_iLastEmittedValue and emit the control's signals. The value setters and resetToDefault
 * use setValueSilently alone, which blocks all three senders, so they report nothing. In radius
 * mode each paint first fits the range to the engine's kernel multiplier.
 */
#include "kit/hdr_slider.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/screen_scale.h"

namespace {

RadiusCaptionTarget *s_RadiusCaptionTarget = nullptr;

constexpr double kDoubleClickMs = 200.0;

// Milliseconds on a monotonic clock with an arbitrary start, so only differences between two
// readings mean anything.
double steadyMs() {
  using namespace std::chrono;
  return duration_cast<duration<double, std::milli>>(steady_clock::now().time_since_epoch()).count();
}

const char kArrowFreeSpinBoxSheet[] =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

}  // namespace

// The pointer is not owned and is used whenever a radius slider paints, so the target must stay
// alive until it is replaced or set to nullptr here.
void SetRadiusCaptionTarget(RadiusCaptionTarget *target) { s_RadiusCaptionTarget = target; }

// ---------------------------------------------------------------------------

_QSlider::_QSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::mousePressEvent(QMouseEvent *event) {
  // The event's own time stamp is the time of the press; synthetic events
  // without one fall back to the clock.
  m_dMousePressTime = event->timestamp() != 0 ? static_cast<double>(event->timestamp()) : steadyMs();
  // The time is stored before this call because the base class may emit sliderPressed from it, and
  // sliderClicked then asks for the press time.
  QSlider::mousePressEvent(event);
}

void _QSlider::mouseReleaseEvent(QMouseEvent *event) {
  // Tested before the base class runs, since that call ends a drag and would make a released
  // handle look like a click on the groove.
  if (!isSliderDown()) {
    // A press on the groove: the release position picks the value; the
    // width covers minimum - 1 to maximum + 1.
    const double x = event->position().x();
    const double w = std::max(1, width());
    // With a range of 0..100 and a width of 100, x = 50 gives 0.5 * 102 - 1 = 50. The extra step
    // at each end makes the limits easy to hit: x = 0 gives -1 and x = 100 gives 101, which
    // setValue clamps to 0 and 100.
    const double v = x / w * (static_cast<double>(maximum()) - minimum() + 2.0) + (minimum() - 1.0);
    setValue(static_cast<int>(std::trunc(v)));
  }
  QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent *event) {
  // Without the focus the wheel scrolls the page under the mouse.
  if (hasFocus()) {
    QSlider::wheelEvent(event);
  } else {
    event->ignore();
  }
}

void _QSlider::keyPressEvent(QKeyEvent *event) {
  const double now = steadyMs();
  // This limits how often held keys move the slider, and with it how often the listeners have to
  // react. A swallowed press leaves lastKeyTime alone, so the interval counts from the last key
  // that was passed on.
  if (now - lastKeyTime >= keyInterval) {
    lastKeyTime = now;
    QSlider::keyPressEvent(event);
  } else {
    event->accept();  // key repeat faster than the interval is swallowed
  }
}

// ---------------------------------------------------------------------------

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
                     const QString &unit, int min, int max, int step, int snapStep, bool trackingOn,
                     const QString &gradientStops, bool compact, int divisor)
    : QAbstractSlider(parent) {
  build(name, lowText, highText, unit, min, max, step, snapStep, trackingOn, gradientStops, compact, divisor,
        true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
                     const QString &unit, int min, int max, bool compact)
    : QAbstractSlider(parent) {
  // Step 5 asks build for an automatic step, snap step 1 turns snapping off, and the one-character
  // gradient text is ignored by setGradient.
  build(name, lowText, highText, unit, min, max, 5, 1, false, QStringLiteral(" "), compact, 1, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &name, const QString &lowText, const QString &highText,
                     bool compact)
    : QAbstractSlider(parent) {
  build(name, lowText, highText, tr("%"), 0, 100, 5, 1, false, QStringLiteral(" "), compact, 1, true);
}

HDRSlider::HDRSlider(QWidget *parent, const QString &lowText, const QString &highText)
    : QAbstractSlider(parent) {
  // The placeholder texts stay out of sight, because the final false makes build hide the name,
  // the number box and the unit.
  build(QStringLiteral("UNDEFINED"), lowText, highText, QStringLiteral("UNDEFINED"), 0, 100, 5, 1, false,
        QStringLiteral(" "), false, 1, false);
}

// Picks a round step near a twentieth of the span. A span of 100 gives 5.1, cut to 5, and so a
// step of 5; a span of 1000 gives 50 and a step of 50; a span of 30 gives 1 and a step of 1. The
// subtraction is done in double so that extreme limits cannot overflow.
int HDRSlider::automaticStep(int min, int max) {
  const double span = static_cast<double>(max) - static_cast<double>(min);
  const long long h = static_cast<long long>(std::trunc(span / 20.0 + 0.1));
  if (h < 2) return 1;
  if (h == 2) return 2;
  if (h <= 7) return 5;
  if (h <= 15) return 10;
  if (h <= 36) return 25;
  if (h <= 74) return 50;
  if (h <= 174) return 100;
  if (h <= 374) return 250;
  if (h <= 749) return 500;
  if (h <= 1499) return 1000;
  if (h <= 2999) return 2000;
  if (h <= 5999) return 4000;
  return 8000;
}

void HDRSlider::build(const QString &name, const QString &lowText, const QString &highText,
                      const QString &unit, int min, int max, int step, int snapStep, bool trackingOn,
                      const QString &gradientStops, bool compact, int divisor, bool showValueBox) {
  // The value box shows value / divisor; a divisor below 1 would divide by zero.
  m_iDivisor = std::max(1, divisor);
  tracking = trackingOn;
  resetOnDoubleClick = true;
  isRadius = false;
  m_bFontsApplied = false;
  // No press yet: the first press never counts as the second of a double click.
  m_dLastPressTime = -std::numeric_limits<double>::infinity();
  // INT_MAX marks that nothing has been reported yet, so the next user action emits valueUpdated
  // whatever value it ends on.
  m_iLastEmittedValue = INT_MAX;
  // Internally the range is in divisor units: 0..10 with divisor 100 becomes 0..1000 on the
  // slider, while the number box keeps 0..10.
  m_iRangeMin = min * m_iDivisor;
  m_iRangeMax = max * m_iDivisor;
  m_sName = name;
  m_sUnit = unit;
  setRange(m_iRangeMin, m_iRangeMax);

  const int screenWidth = MP_UI_GetScreenWidth();
  // One size step from 2560 pixels and another from 3840, so the name font is 12, 14 or 16 pixels.
  const int n = (screenWidth >= 2560 ? 1 : 0) + (screenWidth >= 3840 ? 1 : 0);
  m_iNameFontPx = 12 + 2 * n;
  m_iUnitFontPx = 10 + 2 * n;
  m_iLowFontPx = 9 + 2 * n;
  m_iHighFontPx = 9 + 2 * n;
  const int a = screenWidth >= 3840 ? 250 : (screenWidth >= 2560 ? 150 : 80);
  const bool veryLarge = screenWidth >= 3840;

  // A step of 5 is the request for an automatic one; other values are used as given. Both are
  // scaled by the divisor, so one step moves the shown number by whole units.
  setSingleStep(step == 5 ? automaticStep(min, max) * m_iDivisor : step * m_iDivisor);
  setPageStep(0);

  // Needs the range set above, as the default is the middle of it: 50 for 0..100.
  setDefaultValueRel(0.5f);
  m_iSnapStep = snapStep == 0 ? 1 : snapStep;

  auto *mainLayout = new QVBoxLayout(this);
  mainLayout->setAlignment(Qt::AlignTop);
  mainLayout->setSpacing(0);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  auto *topRow = new QHBoxLayout();
  topRow->setSpacing(0);
  topRow->setContentsMargins(0, 0, 0, 0);
  auto *bottomRow = new QHBoxLayout();
  bottomRow->setSpacing(0);
  bottomRow->setContentsMargins(0, 0, 0, 0);
  mainLayout->addLayout(topRow);
  mainLayout->addLayout(bottomRow);

  m_pLowLabel = new QLabel(lowText, this);
  m_pLowLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  m_pHighLabel = new QLabel(highText, this);
  m_pHighLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  m_pNameLabel = new QLabel(name, this);
  m_pUnitLabel = new QLabel(unit, this);

  m_pSpinBox = new HDRSliderSpinBox(this);
  m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
  m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
  m_pSpinBox->setKeyboardTracking(false);  // reports only when editing ends
  m_pSpinBox->setRange(m_iRangeMin / m_iDivisor, m_iRangeMax / m_iDivisor);
  if (veryLarge) m_pSpinBox->setFixedHeight(26);

  topRow->addWidget(m_pLowLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
  if (!compact) {
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pNameLabel->setMinimumWidth(a / 6 + 90);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSpinBox->setFixedWidth(ScaleToScreen(40, 1.5f));
    topRow->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    topRow->addSpacing(2);
    topRow->addWidget(m_pSpinBox);
    topRow->addSpacing(2);
    topRow->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    auto *block = new QHBoxLayout();
    block->setSpacing(0);
    block->setContentsMargins(0, 0, 0, 0);
    // Only the compact layout creates these spacers; setSpinBoxVisible tests for them and narrows
    // them when the box is hidden.
    m_pSpacerBefore = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSpacerAfter = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSpinBox->setFixedWidth(a / 6 + 40);
    m_pSpinBox->setAlignment(m_pSpinBox->alignment() | Qt::AlignVCenter);
    block->addStretch(8);
    block->addWidget(m_pNameLabel, 0, Qt::AlignVCenter);
    block->addSpacerItem(m_pSpacerBefore);
    block->addWidget(m_pSpinBox, 0, Qt::AlignVCenter);
    block->addSpacerItem(m_pSpacerAfter);
    block->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
    block->addStretch(8);
    topRow->addLayout(block);
  }
  topRow->addWidget(m_pHighLabel, 0, Qt::AlignRight | Qt::AlignBottom);
  // Connected after the box has its range, so clamping there triggers nothing. The slot uses
  // m_pSlider, so the box's value must not change before the slider is created below.
  connect(m_pSpinBox, SIGNAL(valueChanged(int)), this, SLOT(spinboxUpdated()));

  if (!showValueBox) {
    m_pNameLabel->hide();
    setSpinBoxVisible(false);
  }

  m_pSlider = new _QSlider(this);
  m_pSlider->setFixedHeight(14);
  m_pSlider->setRange(m_iRangeMin, m_iRangeMax);
  m_pSlider->setSingleStep(singleStep());
  m_pSlider->setPageStep(pageStep());
  // The inner slider always reports while dragged, which keeps the number box moving; whether
  // listeners hear of it is decided by the separate `tracking` flag in sliderUpdated.
  m_pSlider->setTracking(true);
  setGradient(gradientStops);
  bottomRow->addWidget(m_pSlider);
  // Slots run in the order of connection, so the box already shows the new number when
  // sliderUpdated emits to the outside.
  connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(updateSpinBoxValue(int)));
  connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(sliderUpdated()));
  // A release is handled separately because the value need not change at that moment, yet
  // controlFinished has to follow.
  connect(m_pSlider, SIGNAL(sliderReleased()), this, SLOT(sliderUpdated()));
  connect(m_pSlider, SIGNAL(sliderPressed()), this, SLOT(sliderClicked()));
}

// The one place that writes all three copies. The order of the blocks does not matter to
// listeners, since each sender is blocked while it is written, and each control clamps to its own
// range.
void HDRSlider::setValueSilently(int v) {
  if (m_iSnapStep > 1) {
    // Nearest multiple of the snap step; exactly halfway rounds up.
    const double s = m_iSnapStep;
    // With step 5, 13 gives floor(15.5 / 5) * 5 = 15 and 12 gives 10. Multiples count from zero,
    // not from the minimum.
    const double snapped = std::floor((static_cast<double>(v) + s / 2.0) / s) * s;
    v = static_cast<int>(std::clamp(snapped, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  }
  {
    const QSignalBlocker block(this);
    setValue(v);
  }
  {
    const QSignalBlocker block(m_pSpinBox);
    // Adding half the divisor rounds to the nearest shown unit: with divisor 100, 250 shows 3 and
    // 249 shows 2. The wider type keeps the addition from overflowing.
    const long long shown = (static_cast<long long>(v) + m_iDivisor / 2) / m_iDivisor;
    m_pSpinBox->setValue(static_cast<int>(std::clamp<long long>(shown, INT_MIN, INT_MAX)));
  }
  {
    const QSignalBlocker block(m_pSlider);
    m_pSlider->setValue(v);
  }
}

float HDRSlider::valueRel() const {
  const double span = static_cast<double>(maximum()) - minimum();
  if (span == 0.0) return 0.0f;  // only radius mode can make the range empty
  return static_cast<float>((static_cast<double>(value()) - minimum()) / span);
}

void HDRSlider::setValueRel(float x) {
  const double f = std::clamp(static_cast<double>(x), 0.0, 1.0);
  // The span is widened because the product is cut, not rounded. In 0..100, value 29 reads back as
  // a float just below 0.29; times 100 it would be cut to 28, while times 101 gives 29.29 and so
  // 29. The maximum caps the result at x = 1.
  const double extra = std::max(1, m_iDivisor / 100);
  const double span = static_cast<double>(maximum()) - minimum() + extra;
  const double v = minimum() + std::trunc(span * f);
  setValueSilently(static_cast<int>(std::min(v, static_cast<double>(maximum()))));
}

void HDRSlider::setValueRelAsBaseline(float x) {
  setValueRel(x);
  // Counts the value as already reported, so a click that leaves it unchanged emits no
  // valueUpdated. It is read back from the slider because snapping and clamping may have altered
  // it.
  m_iLastEmittedValue = m_pSlider->value();
}

void HDRSlider::setValueRelRounded(float x) {
  // Rounds where setValueRel cuts: 0.25 in 0..10 gives 2.5 and so 3, against 2 there. An x outside
  // 0..1 is caught by the clamp on the result.
  const double v = minimum() + std::round((static_cast<double>(maximum()) - minimum()) * static_cast<double>(x));
  setValueSilently(static_cast<int>(std::clamp(v, static_cast<double>(minimum()), static_cast<double>(maximum()))));
}

float HDRSlider::valueRelClamped() const {
  const int span = maximum() - minimum();
  if (span <= 0) return 0.0f;
  const float r = static_cast<float>(value() - minimum()) / static_cast<float>(span);
  return std::clamp(r, 0.0f, 1.0f);
}

// std::clamp requires a lower bound not above the upper one; the inner max guarantees that.
void HDRSlider::setDefaultValue(int v) { m_iDefaultValue = std::clamp(v, minimum(), std::max(minimum(), maximum())); }

float HDRSlider::defaultValueRel() const {
  const double span = static_cast<double>(maximum()) - minimum();
  if (span == 0.0) return 0.0f;
  return static_cast<float>((static_cast<double>(m_iDefaultValue) - minimum()) / span);
}

void HDRSlider::setDefaultValueRel(float x) {
  const double f = std::clamp(static_cast<double>(x), 0.0, 1.0);
  // The fraction is cut, so 0.5 in 0..5 gives 2, whereas setDefaultValueRelRounded gives 3.
  const double v = minimum() + std::trunc((static_cast<double>(maximum()) - minimum()) * f);
  setDefaultValue(static_cast<int>(v));
}

void HDRSlider::setDefaultValueRelRounded(float x) {
  const double v = minimum() + std::round((static_cast<double>(maximum()) - minimum()) * static_cast<double>(x));
  setDefaultValue(static_cast<int>(std::clamp(v, static_cast<double>(minimum()), static_cast<double>(maximum()))));
}

void HDRSlider::resetToDefault() {
  setValueSilently(m_iDefaultValue);
  // Forgets the last report, so the next user action is announced even if it returns to the value
  // reported before the reset.
  m_iLastEmittedValue = INT_MAX;
}

void HDRSlider::setEnabledSilently(bool on) {
  {
    const QSignalBlocker block(this);
    setEnabled(on);
  }
  restyleSpinBox();
}

void HDRSlider::restyleSpinBox() {
  // The same sheet in both states: a disabled control still shows its number,
  // greyed by the style's disabled look, so the user sees the value that
  // applies once the control is switched on again.
  m_pSpinBox->setStyleSheet(QString::fromLatin1(kArrowFreeSpinBoxSheet));
}

void HDRSlider::setSpinBoxVisible(bool on) {
  m_pSpinBox->setVisible(on);
  m_pUnitLabel->setVisible(on);
  if (m_pSpacerBefore && m_pSpacerAfter) {
    const int w = on ? 4 : 0;
    m_pSpacerBefore->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSpacerAfter->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A spacer's new size takes effect only once the layout's cached geometry is dropped.
    if (layout()) layout()->invalidate();
  }
}

void HDRSlider::setGradient(const QString &stops) {
  // A text of at most one character, such as the " " passed by the short constructors, keeps the
  // normal groove. Longer text is pasted into the gradient, so it must be a list of stops in style
  // sheet syntax.
  if (stops.size() <= 1) return;
  m_pSlider->setStyleSheet(
      QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
      QStringLiteral("); }"));
}

void HDRSlider::setName(const QString &text) {
  m_sName = text;
  m_pNameLabel->setText(text);
}

void HDRSlider::updateSpinBoxValue(int v) {
  // Without the block the box would send its rounded number back through spinboxUpdated: with
  // divisor 100, a drag to 249 would show 2 and pull the slider to 200.
  const QSignalBlocker block(m_pSpinBox);
  m_pSpinBox->setValue((v + m_iDivisor / 2) / m_iDivisor);
}

// Runs for value changes and for the release. With tracking off, a drag passes through without any
// signal until the handle is let go; with it on, each change gives controlUpdated. Keys, wheel and
// groove clicks arrive with the handle up and finish at once.
void HDRSlider::sliderUpdated() {
  const bool down = m_pSlider->isSliderDown();
  if (!down || tracking) {
    setValueSilently(m_pSlider->value());
    // Compared after snapping, so moves within one snap step are not reported twice. The new value
    // is recorded before the emit, which keeps a nested call from a listener from repeating it.
    if (m_pSlider->value() != m_iLastEmittedValue) {
      m_iLastEmittedValue = m_pSlider->value();
      emit valueUpdated();
    }
  }
  if (!down) {
    emit controlFinished();
  } else if (tracking) {
    emit controlUpdated();
  }
}

void HDRSlider::spinboxUpdated() {
  // A typed number lands on whole shown units: 3 with divisor 100 sets 300. Snapping may change
  // it, in which case the box is rewritten too.
  setValueSilently(m_pSpinBox->value() * m_iDivisor);
  // Holds until the end of the method, so a listener that changes the box during the emits does
  // not start this slot again.
  const QSignalBlocker block(m_pSpinBox);
  if (m_pSlider->value() != m_iLastEmittedValue) {
    m_iLastEmittedValue = m_pSlider->value();
    emit valueUpdated();
  }
  emit controlFinished();
}

void HDRSlider::sliderClicked() {
  const double pressTime = m_pSlider->lastMousePressTime();
  // Two presses on the handle 180 ms apart reset the value; at 250 ms they are separate clicks.
  // INT_MAX below makes sure that the release which follows reports the default through
  // sliderUpdated.
  if (resetOnDoubleClick && pressTime - m_dLastPressTime <= kDoubleClickMs) {
    setValueSilently(m_iDefaultValue);
    m_iLastEmittedValue = INT_MAX;
  }
  m_dLastPressTime = pressTime;
}

void HDRSlider::wheelEvent(QWheelEvent *event) {
  if (hasFocus()) {
    QAbstractSlider::wheelEvent(event);
  } else {
    event->ignore();
  }
}

void HDRSlider::applyRadiusRange() {
  const double m = MP_UI_GetUnitKernelMultiplier();
  // Computed from the unscaled m_iRangeMax, so repeated calls do not build on each other: a
  // multiplier of 0.75 and a maximum of 100 give 150.
  const int newMax = static_cast<int>(std::trunc(m * m_iRangeMax * 2.0 + 0.5));
  // Runs only when the range really changes. The setters below request a repaint, so doing this on
  // every paint would keep the widget painting.
  if (newMax != maximum()) {
    const QSignalBlocker blockSelf(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockSpinBox(m_pSpinBox);
    // Position, default and maximum are read before setRange, which may clamp the value and
    // replaces the old maximum.
    const float r = valueRel();
    const int oldDefault = m_iDefaultValue;
    const int oldMax = maximum();
    setRange(m_iRangeMin, newMax);
    if (oldMax > 0) {
      // Keeps the default at the same fraction of the range: 50 of 0..100 becomes 75 when the
      // maximum grows to 150. An old maximum of 0 would divide by zero, so the default then stays.
      const double d = (static_cast<double>(oldDefault) - minimum()) * newMax / oldMax + m_iRangeMin + 0.5;
      setDefaultValue(static_cast<int>(std::trunc(d)));
    }
    m_pSlider->setRange(m_iRangeMin, newMax);
    m_pSpinBox->setRange(m_iRangeMin / m_iDivisor, newMax / m_iDivisor);
    setValueRel(r);
  }
  // Done on every paint, even with an unchanged range, so caption and displayed radius follow the
  // radius slider that painted last.
  if (s_RadiusCaptionTarget) s_RadiusCaptionTarget->setRadiusCaption(m_sName);
  MP_UI_SetRadiusDisplayValue(static_cast<float>(minimum() + valueRel() * (static_cast<double>(maximum()) - minimum())));
}

void HDRSlider::paintEvent(QPaintEvent *event) {
  // Asking the engine at paint time means a new multiplier takes effect with the next repaint,
  // before the base class draws.
  if (isRadius) applyRadiusRange();
  QAbstractSlider::paintEvent(event);
}

void HDRSlider::showEvent(QShowEvent *event) {
  // The label fonts are applied at the first show only; later shows leave the style sheets as they
  // are.
  if (!m_bFontsApplied) {
    m_bFontsApplied = true;
    const auto applyFont = [](QLabel *label, int px) {
      if (px > 0) label->setStyleSheet(QString::asprintf("font: %dpx;", px));
    };
    applyFont(m_pNameLabel, m_iNameFontPx);
    applyFont(m_pUnitLabel, m_iUnitFontPx);
    applyFont(m_pLowLabel, m_iLowFontPx);
    applyFont(m_pHighLabel, m_iHighFontPx);
    // Keeps the disabled look when the control was disabled before its first show.
    restyleSpinBox();
  }
  QAbstractSlider::showEvent(event);
}
