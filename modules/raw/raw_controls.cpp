/*
 * Builds the widgets of the RAW panel from their descriptors and converts between stored floats
 * and what the widgets display. Each constructor hands its group and descriptor to the common
 * base, which takes the next process-wide number, and then sets up the look, reference and
 * tooltip. For sliders and spin boxes ShowValue carries a stored value into the widget and
 * ReadValue brings it back. A control starts inactive, so SetActive(true) has to come before a
 * show request; until then MayShow turns the request into a hide.
 */
#include "modules/raw/raw_controls.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "kit/kit_log.h"
#include "kit/labels_frames.h"
#include "kit/numeric_helpers.h"
#include "kit/screen_scale.h"
#include "modules/raw/raw_module_controls.h"

namespace {

// Numbers of the controls, unique within the process.
int s_iNextControlNumber = 0;

QColor styleBlendColor() { return QColor::fromRgb(MP_UI_GetStyleBlendColor()); }

// The leading tag makes Qt treat the tooltip as rich text, which wraps long lines. The text goes
// in unescaped, so a "<" or "&" in it is read as markup.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

int RawModuleColumnExtra() {
  switch (GUI::CurrentScreenClass()) {
    case GUI::eSC_VERY_LARGE:
      return 250;
    case GUI::eSC_LARGE:
      return 150;
    default:
      return 80;
  }
}

// Numbers start at 0 and are not reused when a control is destroyed. The plain counter relies on
// controls being built on the GUI thread, as Qt demands of widgets.
CRawModuleControlBase::CRawModuleControlBase(int group)
    : m_iControlNumber(s_iNextControlNumber++), m_iGroupIndex(group) {}

// Hide requests pass in any state. SetActive(false) only changes the flag, so a control already on
// screen stays there until the next setVisible call.
bool CRawModuleControlBase::MayShow(bool visible) const {
  if (visible && !m_bActive) {
    GUI::LogLine(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.")
                     .arg(m_iControlNumber));
    return false;
  }
  return true;
}

CRawModuleSlider::CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc)
    : CRawModuleControl(parent, group, desc, desc.strCaption, desc.strMinText, desc.strMaxText, desc.strUnit,
                        desc.iMin, desc.iMax, 40) {
  SetGradient(desc.strGradient);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  SetValueRel(0.0f, true);
  SetDefaultValueRel(0.0f);
  SetMarkOffReference(true);
  // The reference, which IsAtDefault compares with, is the descriptor's default, while the
  // double-click target set above is 0 until SetResetTarget moves it. The two can differ.
  SetReferenceValueRel(desc.StoredDefault());
  SetMarkColor(styleBlendColor());
  setToolTip(wrappedToolTip(desc.strToolTip));
}

void CRawModuleSlider::ShowValue(float stored) { SetValueRel(SRawModuleData::Limit(stored), true); }

float CRawModuleSlider::ReadValue() const { return SRawModuleData::Limit(ValueRel()); }

void CRawModuleSlider::SetResetTarget(float stored) { SetDefaultValueRel(SRawModuleData::Limit(stored)); }

CRawModuleSpinBox::CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc)
    : CRawModuleControl(parent, group, desc, desc.iMin, desc.iMax) {
  SetMarkOffReference(true);
  // The reference is given in box positions, not as a stored value, so it needs no ToPosition as
  // the values in ShowValue do.
  SetReferenceValue(desc.iDefault);
  SetMarkColor(styleBlendColor());
  SetValue(desc.iMin, true);
  // The descriptor's own style comes first, so these rules win over equally specific ones in it
  // and the arrow buttons take no space.
  const QString style = desc.strStyleSheet + QStringLiteral(
                                                 " QSpinBox::up-button { width: 0px; height: 0px; } "
                                                 "QSpinBox::down-button { width: 0px; height: 0px; }");
  SetBaseStyle(style);
  setStyleSheet(style);
  setToolTip(wrappedToolTip(desc.strToolTip));
}

void CRawModuleSpinBox::ShowValue(float stored) {
  // Limit works on stored values, so it has to run before the conversion to a box position.
  SetValue(Desc().ToPosition(SRawModuleData::Limit(stored)), true);
}

float CRawModuleSpinBox::ReadValue() const { return Desc().ToStored(value()); }

void CRawModuleSpinBox::SetResetTarget(float stored) {
  SetDefaultValue(Desc().ToPosition(SRawModuleData::Limit(stored)));
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc)
    : CRawModuleControl(parent, group, desc) {
  setText(desc.strCaption);
  SetMarkOffReference(true);
  SetReferenceState(desc.bDefault);
  SetMarkColor(styleBlendColor());
  setToolTip(wrappedToolTip(desc.strToolTip));
}

void CRawModuleCheckBox::ShowValue(const SRawModuleData &data) {
  const int id = Desc().eValue;
  // The id test comes first so that BoolValue is not called with another id; a control with id 2,
  // for instance, is shown unchecked.
  SetChecked((id == 0 || id == 1) && data.BoolValue(id), true);
}

CRawModuleCustomControl::CRawModuleCustomControl(QWidget *parent, int group, const SRawModuleCustomControlDesc &desc)
    : CRawModuleControl(parent, group, desc) {}

// The panel is passed twice, once as the panel pointer the base keeps and once as the parent
// widget that owns this control.
CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls *panel, int group,
                                                                   const SRawModuleSeperatorDesc &desc)
    : CRawModuleLayoutControlBase(panel, panel, group, desc) {
  m_sTypeName = QStringLiteral("Seperator");
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  setMinimumWidth(10);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  int height = desc.iHeight;
  if (desc.bLine) {
    layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
    layout->addSpacing(4);
    // The line and the 4 pixels below it get extra room on top of the descriptor's height: iHeight
    // 10 gives 17 with a line and 10 without.
    height += 7;
  }
  setFixedHeight(height);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls *panel, int group,
                                                                 const SRawModuleHeadlineDesc &desc)
    : CRawModuleLayoutControlBase(panel, panel, group, desc) {
  m_sTypeName = QStringLiteral("Headline");
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  setMinimumWidth(10);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *label = new QLabel(this);
  QFont font = label->font();
  const int screen = MP_UI_GetScreenWidth();
  // The two steps add up: 12 pixels below a screen width of 2560, 14 from 2560 and 16 from 3840.
  font.setPixelSize(12 + (screen >= 2560 ? 2 : 0) + (screen >= 3840 ? 2 : 0));
  font.setBold(true);
  label->setFont(font);
  label->setText(desc.strText);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label, 1, Qt::AlignVCenter);
  layout->addSpacing(8);
}

void CRawModuleGroup::AddControl(QWidget *widget, int controlNumber) {
  // Numbers are kept in the order of adding and not checked for duplicates, so each control should
  // be added once.
  m_Numbers.append(controlNumber);
  AddWidget(widget, true, true);
}
