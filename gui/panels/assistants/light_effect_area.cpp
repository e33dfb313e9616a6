// The light effect of tone mapping: daylight, dusk and night repeat every
// tone-mapping operator's kernel 0, 1 or 2 extra times in a run, and the
// detail protection sets the edge protection of the tone-mapping kernels.
// Both are engine settings shared by every run, so the preset previews are
// only stopped and restarted around a change of the light mode.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/hdr_slider.h"
#include "kit/screen_scale.h"

namespace {

// Both texts are untranslated keys; tr() is applied when the button is built, so the table can be
// constant data.
struct SLightButton {
  const char *text;
  const char *tooltip;
};

// The position in this table is the mode number handed to the engine, so the rows cannot be
// reordered without changing what the buttons do.
const SLightButton kLightButtons[3] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tageslicht"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Dämmerung"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Nacht"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht")},
};


}  // namespace

// Builds the group hidden and brings the engine settings into line with the widgets at the end.
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *group = new QGroupBox(tr("Lichtwirkung"), m_pPanel);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip Lichtwirkung im Tonemapping")));
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group);
  m_pMultipleTonemappingGroup = group;
  auto *column = new QVBoxLayout(group);

  auto *row = new QHBoxLayout();
  for (int mode = 0; mode < 3; ++mode) {
    auto *button = new QPushButton(tr(kLightButtons[mode].text), group);
    button->setToolTip(PPOperators::tooltipFrame(tr(kLightButtons[mode].tooltip)));
    button->setFixedHeight(large ? 32 : 24);
    button->setCheckable(true);
    // Daylight starts checked, which matches the mode 0 set at the end of this method.
    button->setChecked(mode == 0);
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
    row->addWidget(button);
    // The index is the mode itself; the slot and updateLightEffectButtons both depend on that.
    m_pTonemappingMultipleButtons[mode] = button;
  }
  column->addLayout(row);

  m_pTonemappingEdgeProtectSlider =
      new HDRSlider(group, tr("Detailschutz"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                    QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false, 1);
  m_pTonemappingEdgeProtectSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip TM Detailschutz Slider")));
  m_pTonemappingEdgeProtectSlider->slider()->keyInterval = 400.0;
  m_pTonemappingEdgeProtectSlider->setDefaultValueRel(0.0f);
  m_pTonemappingEdgeProtectSlider->resetToDefault();
  column->addWidget(m_pTonemappingEdgeProtectSlider);
  connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

  // Without these two calls the engine would keep whatever mode and edge protection it held
  // before, while the widgets show daylight and 0 %.
  MP_UI_SetTonemappingMultipleMode(0);
  MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());
  group->hide();
}

// Carries the engine's mode back to the buttons. setChecked does not emit clicked, so the slot is
// not entered and no run is requested. The three buttons are created in one loop, so testing the
// first is enough.
void HDRPostProcessingDockWidget::updateLightEffectButtons() {
  if (m_pTonemappingMultipleButtons[0] == nullptr) return;
  const int mode = MP_UI_GetTonemappingMultipleMode();
  // A mode other than 1 or 2 is shown as daylight, so that one button is checked whatever the
  // engine returns: a mode of 3 checks button 0.
  const int shown = mode == 1 || mode == 2 ? mode : 0;
  for (int k = 0; k < 3; ++k) m_pTonemappingMultipleButtons[k]->setChecked(k == shown);
}

// ---- Slots ----

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked() {
  // Has to be read before the new mode is set below; otherwise the comparison would find no change
  // on any click.
  const int before = MP_UI_GetTonemappingMultipleMode();
  int mode = -1;
  for (int k = 0; k < 3; ++k)
    if (sender() == m_pTonemappingMultipleButtons[k]) mode = k;
  // The call did not come from one of the three buttons, so mode and buttons stay as they are.
  if (mode < 0) return;
  // The buttons are exclusive through this slot: a click on the checked
  // one leaves it checked.
  for (int k = 0; k < 3; ++k) m_pTonemappingMultipleButtons[k]->setChecked(k == mode);
  MP_UI_SetTonemappingMultipleMode(mode);
  // A click on the mode already in use repairs the button state above but costs no new run.
  if (mode == before) return;
  stopPresetPreviews();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked() {
  // The engine setting is written before the request, so that the requested run works with the new
  // protection.
  MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());
  requestPostProcessingUpdate(true, true);
}
