/*
 * Builds the protect area's five-part row of mask list, show switch, softening slider and reset
 * button, and keeps their settings in one record, m_Data. User input runs from widget to slot: the
 * slot stores the new value in m_Data and emits SigUpdate(7), the same flags for each kind of
 * change. The way back is UpdateControls(), which writes m_Data into the widgets and sets which of
 * them are enabled. No slot calls it, so whoever changes the record, through Settings() or a
 * reset, has to have it run afterwards.
 */
#include "modules/raw/raw_module_protect.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "kit/combo_box.h"
#include "kit/dialogs.h"
#include "kit/kit_log.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "kit/slider.h"
#include "modules/combo_choices.h"
#include "modules/raw/raw_module_areas.h"

namespace {

// The H4 and p tags make Qt treat the tip as rich text, which it wraps over several lines. The
// text is inserted unescaped, so markup inside a translation takes effect.
QString wrappedToolTip(const QString &text) {
  return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Must equal the initial value of SData::fSoften: UpdateControls() compares the two exactly, and
// with different values the reset button would stay enabled right after a reset.
constexpr float kDefaultSoften = 0.05f;

}  // namespace

// Two closed ranges with a gap: 108 and 115 are accepted, 109 to 114 and negative numbers are not.
// Keep them in step with the entries of FillProtectMaskChoices().
bool CRawModuleProtectAera::IsKnownType(int type) { return (type >= 0 && type <= 108) || (type >= 115 && type <= 121); }

CRawModuleProtectAera::CRawModuleProtectAera(QWidget *window) : HDRCollapsible(window), m_pWindow(window) {
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
  SetTitle(tr("Bildbereiche schützen"));
  QWidget *content = CreateRawAreaContent(this);
  // The cast is unchecked, so CreateRawAreaContent() has to return a widget whose layout is a
  // QVBoxLayout.
  auto *layout = static_cast<QVBoxLayout *>(content->layout());
  const int s = ScaleToScreen(26);

  auto *first = new QHBoxLayout();
  first->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(first);
  m_pReset = new GUI::CPushButton(content);
  m_pReset->setFixedSize(s, s);
  m_pReset->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
  m_pReset->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Protect Effect Reset Settings")));
  first->addWidget(m_pReset);
  connect(m_pReset, &QAbstractButton::clicked, this, &CRawModuleProtectAera::OnResetToDefaults);
  m_pEffect = new GUI::CComboBox(content, true);
  m_pEffect->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Protect Effect")));
  m_pEffect->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pEffect->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The catalogue reads nothing of the post-processing dock: the list is
  // the same whether the dock exists or not.
  FillProtectMaskChoices(m_pEffect);
  first->addWidget(m_pEffect);
  // Connected only after the list is filled, because the first entry added to an empty combo box
  // changes the current index and would already trigger OnEffectSelected().
  connect(m_pEffect, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRawModuleProtectAera::OnEffectSelected);
  m_pShow = new GUI::CPushButton(content);
  m_pShow->setFixedSize(s, s);
  m_pShow->setIcon(QIcon::fromTheme(QStringLiteral("RawAreaProtectView"), QIcon()));
  m_pShow->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Protect Effect Show")));
  m_pShow->setCheckable(true);
  m_pShow->setChecked(false);
  first->addWidget(m_pShow);
  connect(m_pShow, &QAbstractButton::toggled, this, &CRawModuleProtectAera::OnShowChanged);

  auto *second = new QHBoxLayout();
  second->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(second);
  m_pSoften = new GUI::CSlider(content, tr("Soften"), tr("-"), tr("+"));
  m_pSoften->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pSoften->SetGradient(QStringLiteral(
      "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, "
      "stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, "
      "stop:1 #7f7f7f"));
  m_pSoften->setToolTip(wrappedToolTip(tr("tooltip Raw Adjust Window Protect Effect Soften")));
  m_pSoften->SetDefaultValueRel(kDefaultSoften);
  m_pSoften->SetValueRel(kDefaultSoften, true);
  second->addWidget(m_pSoften);
  // Connected after the start value is set, so that building the area sends no SigUpdate.
  connect(m_pSoften, &GUI::CSlider::SigValueChanged, this, &CRawModuleProtectAera::OnSoften);
  m_Data = SData();
}

void CRawModuleProtectAera::OnEffectSelected(int index) {
  // QComboBox reports index -1 when nothing is selected; the record then keeps its last type.
  if (index < 0 || index >= m_pEffect->count()) return;
  m_Data.iType = m_pEffect->itemData(index, Qt::UserRole).toInt();
  GUI::LogLine(QStringLiteral("CRawModuleProtectAera::OnEffectSelected() - Idx: %1 / Type: %2").arg(index).arg(m_Data.iType));
  emit SigUpdate(7);
}

void CRawModuleProtectAera::OnShowChanged(bool on) {
  GUI::LogLine(QStringLiteral("CRawModuleProtectAera::OnShowChanged(): %1").arg(on ? 1 : 0));
  m_Data.bShow = on;
  emit SigUpdate(7);
}

void CRawModuleProtectAera::OnSoften() {
  const float x = m_pSoften->ValueRel();
  GUI::LogLine(QStringLiteral("CRawModuleProtectAera::OnSoften(): %1").arg(x));
  m_Data.fSoften = x;
  emit SigUpdate(7);
}

// Only the record is reset here, and only after the user agrees. The widgets keep showing the old
// values until UpdateControls() runs.
void CRawModuleProtectAera::OnResetToDefaults() {
  if (!GUI::SecurityQuery(this, tr("Bereichsschutz: Einstellungen zurücksetzen"),
                          tr("Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
                          tr("Ja"), tr("Nein")))
    return;
  m_Data = SData();
  emit SigUpdate(7);
}

void CRawModuleProtectAera::UpdateControls() {
  const bool active = m_Data.iType != 0;
  m_pShow->setEnabled(active);
  m_pSoften->SetEnabled(active);
  // A type without an entry in the list leaves the selection as it is, while m_Data keeps the
  // number.
  const int index = FindComboBoxIndexByData(m_pEffect, m_Data.iType);
  if (index >= 0) GUI::SetComboBoxIndex(m_pEffect, index, false);
  if (m_pShow->isChecked() != m_Data.bShow) {
    // setChecked() emits toggled, which would lead through OnShowChanged() to another SigUpdate
    // while the widgets are merely being refreshed. The earlier blocking state is put back rather
    // than assumed to be off.
    const bool blocked = m_pShow->blockSignals(true);
    m_pShow->setChecked(m_Data.bShow);
    m_pShow->blockSignals(blocked);
  }
  m_pSoften->SetValueRel(m_Data.fSoften, true);
  // Tests all three fields, not just the type: with type 0 and a softening of 0.2 the slider is
  // disabled, yet reset stays available to clear the leftover value.
  m_pReset->setEnabled(m_Data.iType != 0 || m_Data.bShow || m_Data.fSoften != kDefaultSoften);
}
