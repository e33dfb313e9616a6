/*
 * Implements compact integer and floating-point entries, and a colour editor made of up to three
 * integer boxes and an optional colour field. A user's edit travels from QSpinBox::valueChanged
 * through CSpinBoxExt::ValueChanged, which drops repeats by comparing with the last recorded
 * value, to SigValueChanged and on to CColorElement, which refreshes its field and signals its
 * owner. Colours set from code go the other way, into the boxes by silent writes, so nothing is
 * signalled back. A current style has to be set before a CColorElement is built, because its
 * colour field is created only then.
 */
#include "kit/spin_boxes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHBoxLayout>

#include "kit/kit_log.h"
#include "kit/numeric_helpers.h"
#include "kit/style_sheets.h"

namespace GUI {

namespace {
const char kNoButtonsSheet[] =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
}  // namespace

CSpinBox::CSpinBox(QWidget *parent) : CSpinBoxBase<QSpinBox>(parent) {}

CSpinBox::CSpinBox(QWidget *parent, int min, int max) : CSpinBoxBase<QSpinBox>(parent) {
  setStyleSheet(QString::fromLatin1(kNoButtonsSheet));
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setRange(min, max);
}

CDoubleSpinBox::CDoubleSpinBox(QWidget *parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}

// Starts at the midpoint of the range, which is also the default, the reference and the last
// recorded value: 0 to 255 gives 127, 0 to 359 gives 179. The base constructor used here sets no
// style sheet; m_sBaseStyle is first applied when the box is shown, so SetBaseStyle can still
// replace it before that.
CSpinBoxExt::CSpinBoxExt(QWidget *parent, int min, int max)
    : CSpinBox(parent),
      m_iDefaultValue((min + max) / 2),
      m_iReferenceValue((min + max) / 2),
      m_iLastEmittedValue((min + max) / 2),
      m_sBaseStyle(QString::fromLatin1(kNoButtonsSheet)) {
  // The range has to come before the value: QSpinBox starts with 0 to 99 and would cut a midpoint
  // of 127 down to 99.
  setRange(min, max);
  setValue((min + max) / 2);
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  // Connected after setValue, so the starting value does not run the slot.
  connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

bool CSpinBoxExt::SetValue(int v, bool silent) {
  // Bounding comes before the comparison, so asking for 300 in a 0 to 255 box that already holds
  // 255 counts as no change.
  v = Helper::ClampInterval(v, minimum(), maximum());
  if (v == value()) return false;
  {
    // Keeps ValueChanged from running, as it would emit even for a silent write. The inner scope
    // ends the blocking before SigValueChanged is emitted below; inside it, that signal would be
    // lost too.
    const QSignalBlocker blocker(this);
    setValue(v);
  }
  if (v != m_iLastEmittedValue) {
    if (!silent) emit SigValueChanged();
    // Recorded for silent writes as well, so a later valueChanged with the same number is not
    // reported as new.
    m_iLastEmittedValue = v;
  }
  // A hidden box is not restyled here; showEvent catches up.
  if (isVisible()) RefreshStyle();
  return true;
}

void CSpinBoxExt::ResetValue(bool silent) {
  if (value() != m_iDefaultValue) SetValue(m_iDefaultValue, silent);
}

// Bounded by the range in force now; the displayed value does not move.
void CSpinBoxExt::SetDefaultValue(int v) { m_iDefaultValue = Helper::ClampInterval(v, minimum(), maximum()); }

void CSpinBoxExt::SetReferenceValue(int v) { m_iReferenceValue = Helper::ClampInterval(v, minimum(), maximum()); }

// Handles changes made through Qt itself: typing, the wheel or a plain setValue. SetValue blocks
// this path and does its own reporting.
void CSpinBoxExt::ValueChanged() {
  if (isVisible()) RefreshStyle();
  if (value() != m_iLastEmittedValue) {
    m_iLastEmittedValue = value();
    emit SigValueChanged();
  }
}

void CSpinBoxExt::showEvent(QShowEvent *event) {
  RefreshStyle();
  CSpinBox::showEvent(event);
}

// Builds the sheet from the base each time, so the colour rule disappears once the value matches
// the reference again and never piles up. The comparison with the present sheet avoids a needless
// restyle, which is costly in Qt.
void CSpinBoxExt::RefreshStyle() {
  QString style = m_sBaseStyle;
  if (m_bMarkOffReference && value() != m_iReferenceValue)
    style += QStringLiteral(" QSpinBox { color: COLOR_TAG; }").replace(QLatin1String("COLOR_TAG"), m_MarkColor.name());
  if (style != styleSheet()) setStyleSheet(style);
}

bool SetSpinBoxValue(QSpinBox *box, int value, bool blockSignals) {
  // A null box also yields true, so the result does not tell whether a value was written.
  if (box == nullptr) return true;
  if (blockSignals) box->blockSignals(true);
  box->setValue(value);
  if (box->signalsBlocked()) box->blockSignals(false);
  return true;
}

bool SetDoubleSpinBoxValue(QDoubleSpinBox *box, double value, bool blockSignals) {
  if (box == nullptr) return true;
  if (blockSignals) box->blockSignals(true);
  box->setValue(value);
  if (box->signalsBlocked()) box->blockSignals(false);
  return true;
}

// ---------------------------------------------------------------------------

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent *event) {
  // Resolved at each show, so the border follows the style that is current at that moment.
  setStyleSheet(ResolveStyle(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
  QWidget::showEvent(event);
}

CColorElement::CColorElement(int mode, bool withColorField, QWidget *parent) : QWidget(parent), m_iMode(mode) {
  // Without a field the side is 0, and Build takes a 0 by 0 size as "no field".
  const int side = withColorField ? ScaleToScreen(20, 1.0f) : 0;
  Build(QSize(side, side));
}

CColorElement::CColorElement(int mode, const QSize &fieldSize, QWidget *parent) : QWidget(parent), m_iMode(mode) {
  Build(fieldSize);
}

void CColorElement::Build(const QSize &fieldSize) {
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  auto *layout = new QHBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  if (m_iMode == 0 || m_iMode == 1) {
    static const char kBase[] =
        "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; height: 0px; }"
        "QSpinBox { border-style: solid; border-width: 2px; }";
    const QString plainBorder = QStringLiteral("QSpinBox:enabled { border-color: %1; }");
    const QString borders[2][3] = {
        {plainBorder.arg(QColor(0xBF2F2F).name()), plainBorder.arg(QColor(0x1F6F1F).name()),
         plainBorder.arg(QColor(0x3F3FDF).name())},
        {QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                        "stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"),
         QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, "
                        "stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }"),
         QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, "
                        "stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }")}};
    // Upper limits per mode and box; hue ends at 359 because 360 degrees is 0 again.
    const int maxima[2][3] = {{255, 255, 255}, {359, 255, 255}};
    for (int i = 0; i < 3; ++i) {
      auto *box = new CSpinBoxExt(this, 0, maxima[m_iMode][i]);
      box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      box->setAlignment(Qt::AlignRight);
      box->SetBaseStyle(QString::fromLatin1(kBase) + borders[m_iMode][i]);
      layout->addWidget(box);
      connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
      m_pBoxes[i] = box;
    }
    // Runs after the loop because FillBoxes does nothing until all three pointers are set. It
    // replaces the midpoints the boxes start with by the components of m_Color, without signals.
    FillBoxes();
  }

  if (fieldSize.width() != 0 || fieldSize.height() != 0) {
    if (m_iMode == 0 || m_iMode == 1) layout->addSpacing(5);
    // The colour field only inside the running application, whose style
    // settings its border is resolved with.
    if (CurrentStyle() != nullptr) {
      // One pixel is enough: the label stretches it over its fixed size.
      m_FieldPixmap = QPixmap(1, 1);
      m_pField = new CNestedColorFieldLabel(this);
      m_pField->setFixedSize(fieldSize);
      m_pField->setScaledContents(true);
      layout->addWidget(m_pField);
      FillField();
    }
  }
}

CSpinBoxExt *CColorElement::ComponentBox(int i) const { return i >= 0 && i < 3 ? m_pBoxes[i] : nullptr; }

// Emits no signal, so an owner may call it from its own SigValueChanged handler without a loop.
void CColorElement::SetColor(const QColor &colour) {
  if (colour == m_Color) return;
  m_Color = colour;
  FillBoxes();
  FillField();
}

void CColorElement::SetReadOnly(bool readOnly) {
  if (m_iMode != 0 && m_iMode != 1) return;
  if (m_pBoxes[0] == nullptr || m_pBoxes[1] == nullptr || m_pBoxes[2] == nullptr) return;
  for (CSpinBoxExt *box : m_pBoxes) box->setReadOnly(readOnly);
}

void CColorElement::FillBoxes() {
  if (m_pBoxes[0] == nullptr || m_pBoxes[1] == nullptr || m_pBoxes[2] == nullptr) return;
  if (m_iMode == 0) {
    m_pBoxes[0]->SetValue(m_Color.red(), true);
    m_pBoxes[1]->SetValue(m_Color.green(), true);
    m_pBoxes[2]->SetValue(m_Color.blue(), true);
  } else if (m_iMode == 1) {
    m_pBoxes[0]->SetValue(m_Color.hue(), true);  // -1 (no hue) is bounded to 0
    m_pBoxes[1]->SetValue(m_Color.saturation(), true);
    m_pBoxes[2]->SetValue(m_Color.lightness(), true);
  }
}

void CColorElement::FillField() {
  if (m_pField == nullptr || m_FieldPixmap.isNull()) return;
  // A disabled element shows black while m_Color keeps the real colour for when it is enabled
  // again.
  m_FieldPixmap.fill(isEnabled() ? m_Color : QColor(Qt::black));
  m_pField->setPixmap(m_FieldPixmap);
}

void CColorElement::OnComponentChanged() {
  LogLine(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
  if (m_iMode == 0 && m_pBoxes[0] != nullptr && m_pBoxes[1] != nullptr && m_pBoxes[2] != nullptr)
    m_Color = QColor(m_pBoxes[0]->value(), m_pBoxes[1]->value(), m_pBoxes[2]->value(), 255);
  FillField();
  emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent *event) {
  // Qt also sends this event when a parent is enabled or disabled, and isEnabled() already gives
  // the new state.
  if (event->type() == QEvent::EnabledChange) FillField();
  QWidget::changeEvent(event);
}

}  // namespace GUI
