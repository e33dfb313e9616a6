/*
 * Paints a label, a group box and a slider at an adjustable opacity and gives the slider its own
 * input handling. Arrow keys, wheel steps and groove clicks go through SetValue(), which blocks
 * Qt's signals and reports the change itself. Dragging and the double-click reset arrive through
 * Qt's valueChanged and ValueChanged() instead. Both routes share m_iLastEmittedValue, so one
 * change is not reported twice. RefreshStyle() rebuilds the style sheet from the groove gradient
 * and the reference mark, and showEvent() catches up on changes made while hidden.
 */
#include "kit/opacity_widgets.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QStyleOptionSlider>

#include <algorithm>

#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"

namespace GUI {

COpacityLabel::COpacityLabel(const QString &text, QWidget *parent) : COpacityBase<QLabel>(parent) { setText(text); }

void COpacityLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  // The default text option wraps at words and starts at the top left; the label's own alignment
  // is not consulted.
  painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent *event) {
  if (!m_sStyleText.isEmpty() && m_sStyleText != styleSheet()) setStyleSheet(m_sStyleText);
  QWidget::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget *parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// ---------------------------------------------------------------------------

COpacitySlider::COpacitySlider(int min, int max, QWidget *parent)
    : COpacityBase<QSlider>(parent),
      m_iDefaultValue((min + max) / 2),
      m_iReferenceValue((min + max) / 2),
      m_iLastEmittedValue((min + max) / 2) {
  // The range comes before the value because setValue() bounds its argument to the current range.
  // The signals are connected only at the end, so these initial changes are not reported.
  setRange(min, max);
  setValue((min + max) / 2);
  setOrientation(Qt::Horizontal);
  setSingleStep(1);
  // With no page step, a press on the groove does not page the handle, which leaves the jump to
  // mouseReleaseEvent().
  setPageStep(0);
  // Makes Qt send the hover events that event() turns into handle highlighting.
  setAttribute(Qt::WA_Hover);
  m_pKeyTimer = new QTimer(this);
  m_pKeyTimer->setSingleShot(true);
  m_pKeyTimer->setInterval(100);
  connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
  connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

// With silent set the value still counts as reported, so a later ValueChanged() for it emits
// nothing.
bool COpacitySlider::SetValue(int v, bool silent) {
  v = Helper::ClampInterval(v, minimum(), maximum());
  if (v == value()) return false;
  {
    // Keeps setValue() from reaching ValueChanged(), and also from other listeners of
    // valueChanged. The inner scope ends the blocking before SigValueChanged() is emitted, which
    // would otherwise be lost.
    const QSignalBlocker blocker(this);
    setValue(v);
  }
  if (v != m_iLastEmittedValue) {
    if (!silent) emit SigValueChanged();
    m_iLastEmittedValue = v;
  }
  if (isVisible()) RefreshStyle();
  return true;
}

// Bounded to the range in force at this call, so the range has to be set first.
void COpacitySlider::SetDefaultValue(int v) { m_iDefaultValue = Helper::ClampInterval(v, minimum(), maximum()); }

void COpacitySlider::SetReferenceValue(int v) { m_iReferenceValue = Helper::ClampInterval(v, minimum(), maximum()); }

void COpacitySlider::SetGradient(const QString &stops) {
  m_sGrooveStyle = stops.isEmpty() ? QString()
                                   : QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, "
                                                    "y1:0, x2:1, y2:0, ") +
                                         stops + QStringLiteral("); }");
  if (isVisible()) RefreshStyle();
}

int COpacitySlider::EffectiveStep() const {
  const bool shiftOnly = QGuiApplication::keyboardModifiers() == Qt::ShiftModifier;
  return m_bShiftStepsTenfold && shiftOnly ? singleStep() * 10 : singleStep();
}

void COpacitySlider::SingleStepMinus() {
  if (isEnabled()) SetValue(value() - EffectiveStep(), false);
}

void COpacitySlider::SingleStepPlus() {
  if (!isEnabled()) return;
  const int step = EffectiveStep();
  int next = value() + step;
  // Brings a slider whose minimum is off the step grid onto it. With minimum 1 and step 10, the
  // first step would reach 11 but is cut to 10, and the next ones give 20 and 30. The zero test
  // protects the remainder from a division by zero.
  if (m_bSnapFirstStep && step != 0 && value() == minimum() && next % step != 0) {
    next = step * (next / step);
    LogLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised."));
  }
  SetValue(next, false);
}

void COpacitySlider::ValueChanged() {
  RefreshStyle();
  // Qt can signal a value that has already been reported; only a different one is passed on.
  if (value() != m_iLastEmittedValue) {
    m_iLastEmittedValue = value();
    emit SigValueChanged();
  }
}

void COpacitySlider::SliderReleased() {
  RefreshStyle();
  emit SigSliderReleased();
}

void COpacitySlider::RefreshStyle() {
  QString style = m_sGrooveStyle;
  // The handle is coloured only while the value is off the reference, so returning to it drops the
  // rule from the sheet.
  if (m_bMarkOffReference && value() != m_iReferenceValue) {
    QString mark = QStringLiteral(
        " QSlider::handle:horizontal { background: COLOR_TAG0; }"
        " QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    mark.replace(QLatin1String("COLOR_TAG0"), m_MarkColor.name());
    mark.replace(QLatin1String("COLOR_TAG1"), m_MarkColor.lighter(130).name());
    style += mark;
  }
  // This is called on every value change, so an identical sheet is not set again.
  if (style != styleSheet()) setStyleSheet(style);
}

bool COpacitySlider::IsOnHandle(const QPoint &pos) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The style supplies the handle's rectangle, so hit testing agrees with what paintEvent() draws.
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(pos);
}

void COpacitySlider::UpdateHover(const QPoint &pos) {
  const int hovered = IsOnHandle(pos) ? static_cast<int>(QStyle::SC_SliderHandle) : 0;
  // Hover moves arrive with every mouse movement; repainting is needed only when the pointer
  // enters or leaves the handle.
  if (hovered == m_iHoveredControl) return;
  m_iHoveredControl = hovered;
  repaint();
}

bool COpacitySlider::event(QEvent *event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
      UpdateHover(static_cast<QHoverEvent *>(event)->position().toPoint());
      break;
    case QEvent::KeyPress: {
      auto *key = static_cast<QKeyEvent *>(event);
      // The arrows are consumed here, before keyPressEvent(), so its key timer does not slow them
      // down.
      if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Down) {
        LogLine(QStringLiteral("GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down"));
        if (isEnabled()) SetValue(value() - EffectiveStep(), false);
        event->accept();
        return true;
      }
      if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Up) {
        LogLine(QStringLiteral("GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up"));
        SingleStepPlus();
        event->accept();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QSlider::event(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent *event) {
  m_bJumped = false;
  QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  // A first click on the groove may already have brought the handle under the pointer. m_bJumped
  // tells that apart from a real double click on the handle. The test must precede the base call,
  // whose default runs mousePressEvent() and clears the flag.
  if (IsOnHandle(pos) && !m_bJumped) {
    QAbstractSlider::setValue(m_iDefaultValue);
    UpdateHover(pos);
    // The reset may move the handle away from the pointer. Without this flag the release that
    // follows would count as a groove click and jump back.
    m_bDoubleClicked = true;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  if (!IsOnHandle(pos) && !m_bDoubleClicked) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int lo = groove.left();
    const int hi = std::max(lo, groove.right() - handle.width());
    // A groove that leaves the handle no travel has no position to jump to.
    if (hi > lo) {
      // Shifts the click by half the handle so that its centre lands there. With range 0..100,
      // groove 0..110 and a handle 10 wide, the left edge travels 0..100; a click at 54 gives 50,
      // fraction 0.5 and value 50.
      int x = pos.x() - ((handle.left() + handle.right()) / 2 - handle.left());
      x = std::clamp(x, lo, hi);
      const float fraction = static_cast<float>(x - lo) / static_cast<float>(hi - lo);
      const int target = minimum() + Helper::RoundToInt(static_cast<float>(maximum() - minimum()) * fraction);
      SetValue(target, false);
      UpdateHover(pos);
      m_bJumped = true;
    }
  }
  m_bDoubleClicked = false;
  QSlider::mouseReleaseEvent(event);
}

void COpacitySlider::wheelEvent(QWheelEvent *event) {
  if (!hasFocus()) {
    event->ignore();  // the parent (a scrolling panel) takes it
    return;
  }
  if (pageStep() > 0) {
    QAbstractSlider::wheelEvent(event);
    return;
  }
  // QAbstractSlider limits a wheel turn to one page step, which is 0 here, so
  // it would never move: each notch (120 units) moves one single step instead.
  int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  // Undoes the system's inverted scrolling so that the slider follows the physical direction.
  if (event->inverted()) delta = -delta;
  m_iWheelRemainder += delta;
  // Small touchpad turns add up: three of 50 make 150, which is one notch with 30 left over.
  // Division truncates toward zero, so both directions behave alike.
  const int notches = m_iWheelRemainder / 120;
  m_iWheelRemainder -= notches * 120;
  if (notches != 0 && isEnabled()) SetValue(value() + notches * EffectiveStep(), false);
  // Accepted even when no full notch has built up, so the parent does not scroll meanwhile.
  event->accept();
}

void COpacitySlider::keyPressEvent(QKeyEvent *event) {
  if (m_pKeyTimer->isActive()) return;  // dropped: at most one key per interval
  QAbstractSlider::keyPressEvent(event);
  m_pKeyTimer->start();
}

void COpacitySlider::focusInEvent(QFocusEvent *event) {
  // While focused, the slider accepts focus by wheel; focusOutEvent() takes that away so that
  // scrolling over an unfocused slider does not focus it.
  setFocusPolicy(Qt::WheelFocus);
  QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent *event) {
  setFocusPolicy(Qt::StrongFocus);
  QSlider::focusOutEvent(event);
}

void COpacitySlider::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  QStyleOptionSlider option;
  initStyleOption(&option);
  // Limits drawing to the groove and handle, leaving out tick marks.
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  option.activeSubControls = static_cast<QStyle::SubControl>(m_iHoveredControl);
  style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent *event) {
  RefreshStyle();
  QSlider::showEvent(event);
}

}  // namespace GUI
