/*
 * Keeps a slider and an optional spin box on one clamped value and decides when a change is
 * reported. Both parts signal into SliderUpdated() or SpinBoxUpdated(), which pass the new value
 * through ApplyValue() to the other part and then report it; SetValue() takes the same path.
 * m_iLastEmittedValue holds what receivers were last told, and m_bFinishPending says that a
 * SigControlFinished() is still owed for it. During a drag the finish is held back until the
 * release.
 */
#include "kit/slider.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "engine/engine.h"
#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/opacity_widgets.h"
#include "kit/screen_scale.h"
#include "kit/spin_boxes.h"

namespace GUI {

// The rows run from large to small and the first one reached wins: a span of 100 misses 150, meets
// 60 and gives 5. Spans below 30 give 1.
int AutomaticSingleStep(int span) {
  static const struct {
    int from;
    int step;
  } kSteps[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                {300, 25},     {150, 10},   {60, 5},     {30, 2}};
  for (const auto &row : kSteps)
    if (span >= row.from) return row.step;
  return 1;
}

CSlider::CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText)
    : QWidget(parent), m_iMin(0), m_iMax(100), m_iValue(50), m_iLastEmittedValue(50), m_bWithSpinBox(false) {
  Build(minText, maxText, title, QString(), 0);
}

// Starts at the middle of the range, by integer division, so 0 to 5 starts at 2. The same number
// is recorded as last emitted, so the start value is not reported as a change.
CSlider::CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                 const QString &unit, int min, int max, int spinBoxWidth)
    : QWidget(parent),
      m_iMin(min),
      m_iMax(max),
      m_iValue((min + max) / 2),
      m_iLastEmittedValue((min + max) / 2),
      m_bWithSpinBox(true) {
  Build(minText, maxText, title, unit, spinBoxWidth);
}

void CSlider::Build(QString minText, QString maxText, const QString &title, const QString &unit, int spinBoxWidth) {
  // Empty end texts are replaced by the limits themselves.
  if (minText.isEmpty()) minText = QString::number(m_iMin);
  if (maxText.isEmpty()) maxText = QString::number(m_iMax);

  auto *outer = new QVBoxLayout(this);
  auto *grid = new QGridLayout();
  auto *left = new QHBoxLayout();
  auto *middle = new QHBoxLayout();
  auto *right = new QHBoxLayout();
  auto *sliderRow = new QHBoxLayout();
  for (QBoxLayout *layout : std::initializer_list<QBoxLayout *>{outer, left, middle, right, sliderRow}) {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addLayout(left, 0, 0);
  grid->addLayout(middle, 0, 1);
  grid->addLayout(right, 0, 2);
  outer->addSpacing(4);
  outer->addLayout(grid);
  outer->addLayout(sliderRow);

  const int width = MP_UI_GetScreenWidth();
  // Index into the three font size tables: a screen 2560 wide gets 11 pixels for the end texts, 14
  // for the title and 12 for the unit.
  const int sizeClass = width >= 3840 ? 2 : (width >= 2560 ? 1 : 0);
  const int endSize[3] = {9, 11, 13};
  const int titleSize[3] = {12, 14, 16};
  const int unitSize[3] = {10, 12, 14};
  const QString fontStyle = QStringLiteral("font: %1px;");

  m_pMinLabel = new COpacityLabel(minText, this);
  m_pMinLabel->SetStyleText(fontStyle.arg(endSize[sizeClass]));
  m_pMaxLabel = new COpacityLabel(maxText, this);
  m_pMaxLabel->SetStyleText(fontStyle.arg(endSize[sizeClass]));
  m_pTitleLabel = new COpacityLabel(title, this);
  m_pTitleLabel->SetStyleText(fontStyle.arg(titleSize[sizeClass]));

  left->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
  left->addStretch();

  if (m_bWithSpinBox) {
    middle->addSpacing(2);
    // With a spin box the title goes behind the stretch of the left column and so stands next to
    // the box; without one it is centred in the middle column.
    left->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pSpinBox = new CSpinBoxExt(this, m_iMin, m_iMax);
    if (spinBoxWidth > 0) m_pSpinBox->setFixedWidth(ScaleToScreen(spinBoxWidth, 1.5f));
    // Set before the signal is connected, so the start value cannot call SpinBoxUpdated() while
    // the slider does not exist yet.
    m_pSpinBox->SetValue(m_iValue, true);
    right->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    right->addSpacing(2);
    m_pUnitLabel = new COpacityLabel(unit, this);
    m_pUnitLabel->SetStyleText(fontStyle.arg(unitSize[sizeClass]));
    right->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    middle->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
  }
  right->addStretch();
  right->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

  m_pSlider = new COpacitySlider(m_iMin, m_iMax, this);
  m_pSlider->SetValue(m_iValue, true);
  sliderRow->addWidget(m_pSlider);
  connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
  // The release uses the same slot as a value change, because a drag may end without a further
  // change while its finish is still owed.
  connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

  m_pSlider->setSingleStep(std::clamp(AutomaticSingleStep(m_iMax - m_iMin), 1, 1000));
  // Comes last, since it passes the opacity to the labels and the slider created above.
  SetOpacity(1.0f);
}

// Clamps the value and hands it to both parts without emitting this widget's own signals. The
// result is also true when only a part was out of step, so callers leave it to ReportChange() to
// compare with the last reported value.
bool CSlider::ApplyValue(int v) {
  v = Helper::ClampInterval(v, m_iMin, m_iMax);
  bool changed = false;
  if (m_pSlider != nullptr) changed = m_pSlider->SetValue(v, true) || changed;
  if (m_pSpinBox != nullptr) changed = m_pSpinBox->SetValue(v, true) || changed;
  if (v != m_iValue) {
    m_iValue = v;
    changed = true;
  }
  return changed;
}

// Emits (or, silent, only records) the change and the finish still owed.
void CSlider::ReportChange(bool silent) {
  // Compares with the last reported value, not the previous one: an untracked drag from 50 to 70
  // is reported once at the release, and one that returns to 50 not at all.
  if (m_iValue != m_iLastEmittedValue) {
    // Value and flag are stored before the signal, because a receiver may call SetValue() from it.
    // That inner call then reports its own change and the finish, and the outer call finds nothing
    // left to send.
    m_iLastEmittedValue = m_iValue;
    m_bFinishPending = true;
    if (!silent) emit SigValueChanged();
  }
  if (m_bFinishPending) {
    m_bFinishPending = false;
    if (!silent) emit SigControlFinished();
  }
}

void CSlider::SetValue(int v, bool silent) {
  if (ApplyValue(v)) ReportChange(silent);
}

void CSlider::SetValueRel(float t, bool silent) { SetValue(Helper::Interpolate(m_iMin, m_iMax, t), silent); }

// Position within the range: 15 in a range of 10 to 30 gives 0.25. An empty range gives 0 instead
// of a division by zero.
float CSlider::ValueRel() const {
  if (m_iMax - m_iMin <= 0) return 0.0f;
  const float t = static_cast<float>(m_iValue - m_iMin) / static_cast<float>(m_iMax - m_iMin);
  return std::clamp(t, 0.0f, 1.0f);
}

// Switches the two parts, not this widget or its labels, which is why IsEnabled() asks the parts.
void CSlider::SetEnabled(bool enabled) {
  if (m_pSlider != nullptr) m_pSlider->setEnabled(enabled);
  if (m_pSpinBox != nullptr) m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const {
  return (m_pSlider != nullptr && m_pSlider->isEnabled()) || (m_pSpinBox != nullptr && m_pSpinBox->isEnabled());
}

void CSlider::SetSingleStep(int step) {
  if (m_pSlider == nullptr) return;
  if (step <= 0) step = AutomaticSingleStep(m_iMax - m_iMin);
  m_pSlider->setSingleStep(std::clamp(step, 1, 1000));
}

void CSlider::SetDefaultValue(int v) {
  if (m_pSlider != nullptr) m_pSlider->SetDefaultValue(v);
}

void CSlider::SetDefaultValueRel(float t) {
  if (m_pSlider != nullptr) m_pSlider->SetDefaultValue(Helper::Interpolate(m_iMin, m_iMax, t));
}

void CSlider::SetReferenceValueRel(float t) {
  if (m_pSlider != nullptr) m_pSlider->SetReferenceValue(Helper::Interpolate(m_iMin, m_iMax, t));
}

void CSlider::SetMarkOffReference(bool on) {
  if (m_pSlider != nullptr) m_pSlider->SetMarkOffReference(on);
}

void CSlider::SetMarkColor(const QColor &colour) {
  if (m_pSlider != nullptr) m_pSlider->SetMarkColor(colour);
}

// False while marking is off, even if the value equals the reference.
bool CSlider::IsAtReference() const {
  return m_pSlider != nullptr && m_pSlider->MarkOffReference() && m_pSlider->value() == m_pSlider->ReferenceValue();
}

void CSlider::SetSnapFirstStep(bool on) {
  if (m_pSlider != nullptr) m_pSlider->SetSnapFirstStep(on);
}

void CSlider::SetShiftStep(bool on) {
  if (m_pSlider != nullptr) m_pSlider->SetShiftStep(on);
}

void CSlider::SetGradient(const QString &stops) {
  if (m_pSlider != nullptr) m_pSlider->SetGradient(stops);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action) {
  if (m_pSlider != nullptr) m_pSlider->triggerAction(action);
}

void CSlider::SetOpacity(float opacity) {
  if (m_bWithSpinBox) opacity = 1.0f;
  // The unit label is null without a spin box, hence the test in the loop.
  for (COpacityLabel *label : std::initializer_list<COpacityLabel *>{m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel})
    if (label != nullptr) label->SetOpacity(opacity);
  if (m_pSlider != nullptr) m_pSlider->SetOpacity(opacity);
}

void CSlider::SingleStepMinus() {
  if (m_pSlider != nullptr) m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus() {
  if (m_pSlider != nullptr) m_pSlider->SingleStepPlus();
}

// A tracked drag from 50 over 60 to 70 emits SigValueChanged() for both steps; at the release the
// value equals the last one emitted, so only SigControlFinished() follows. Without tracking, both
// signals come at the release.
void CSlider::SliderUpdated() {
  if (m_pSlider == nullptr) return;
  ApplyValue(m_pSlider->value());
  if (!m_pSlider->isSliderDown()) {
    ReportChange(false);
  } else if (m_bTracking && m_iValue != m_iLastEmittedValue) {
    // The finish follows at the release, which comes back here through SigSliderReleased().
    m_iLastEmittedValue = m_iValue;
    // Without this flag the release would find no difference in value and send no finish.
    m_bFinishPending = true;
    emit SigValueChanged();
  }
}

// A spin box entry has no drag phase, so change and finish are reported together.
void CSlider::SpinBoxUpdated() {
  if (m_pSpinBox == nullptr) return;
  ApplyValue(m_pSpinBox->value());
  ReportChange(false);
}

// Takes Return and Enter whether or not the spin box has the focus, so they do not travel on to a
// parent dialog, where they could press its default button. From the spin box the focus moves to
// the slider, which ends the entry; other keys are handled as usual.
bool CSlider::event(QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::event(event);
    if (m_pSpinBox != nullptr && m_pSpinBox->hasFocus() && m_pSlider != nullptr) {
      m_pSlider->setFocus(Qt::OtherFocusReason);
      LogLine(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
    }
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace GUI
