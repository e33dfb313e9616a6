// The point of interest of the post-processing panel: a switch, a position
// and a size handed to the engine, which places geometry sets around the
// point during interactive runs; the preview is centred on it.

#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "engine/core/settings.h"
#include "gui/panels/assistants/position_picker.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/post_processing_host.h"
#include "gui/preview/image_preview.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {
// On the slider's relative scale, as setDefaultValueRel and valueRel use it, not in the percent
// figures of the slider's 10 to 200 range.
constexpr float kDefaultSizeFraction = 0.475f;

}  // namespace

// Builds the controls, connects them and ends by handing the default state to the engine. That
// last call reads the switch, slider, picker and reset button, so it has to follow their creation.
void HDRPostProcessingDockWidget::InitializePointOfInterestArea() {
  const int step = GUI::PanelGroupExtraWidth();
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *layout = new QVBoxLayout();
  m_pPOIGroupBox = new QGroupBox(tr("Point of Interest"), m_pPanel);
  m_pPOIGroupBox->setMinimumWidth(254 + step);
  m_pPOIGroupBox->setMaximumWidth(254 + step);
  m_pPanel->mainLayout()->addWidget(m_pPOIGroupBox);
  m_pPOIGroupBox->setToolTip(PPOperators::tooltipFrame(tr("tooltip Point of Interest")));
  m_pPOIGroupBox->setLayout(layout);

  auto *row = new QHBoxLayout();
  m_pPOIResetButton = new GUI::CPushButton(m_pPanel);
  m_pPOIResetButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip POIResetButton")));
  m_pPOIResetButton->setIcon(QIcon::fromTheme(QStringLiteral("POIReset")));
  m_pPOIResetButton->setFixedSize(18, large ? 22 : 18);
  m_pPOIResetButton->setCheckable(false);
  m_pPOIResetButton->setEnabled(false);
  connect(m_pPOIResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::POIResetButtonClicked);
  row->addWidget(m_pPOIResetButton);

  m_pPOIButton = new GUI::CPushButton(m_pPanel);
  m_pPOIButton->setIcon(QIcon::fromTheme(QStringLiteral("PointOfInterest")));
  m_pPOIButton->setText(QStringLiteral("  ") + tr("Point of Interest aktivieren"));
  m_pPOIButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip Point of Interest aktivieren")));
  m_pPOIButton->setCheckable(true);
  m_pPOIButton->setFixedHeight(large ? 34 : 26);
  m_pPOIButton->setChecked(false);
  connect(m_pPOIButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::POIButtonClicked);
  row->addWidget(m_pPOIButton);

  m_pPOIOnSaveRemoveButton = new GUI::CPushButton(m_pPanel);
  m_pPOIOnSaveRemoveButton->setToolTip(PPOperators::tooltipFrame(tr("Tooltip POIOnSaveRemove Button")));
  m_pPOIOnSaveRemoveButton->setIcon(QIcon::fromTheme(QStringLiteral("POIOnSaveRemove")));
  m_pPOIOnSaveRemoveButton->setFixedSize(22, large ? 28 : 22);
  m_pPOIOnSaveRemoveButton->setCheckable(true);
  row->addWidget(m_pPOIOnSaveRemoveButton);
  layout->insertLayout(layout->count(), row);

  m_pPOISizeSlider = new HDRSlider(m_pPanel, tr("Größe"), tr("-"), tr("+"), QStringLiteral("%"), 10, 200, false);
  layout->addWidget(m_pPOISizeSlider);
  m_pPOISizeSlider->setGradient(QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"));
  m_pPOISizeSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip POISize Slider")));
  m_pPOISizeSlider->setDefaultValueRel(kDefaultSizeFraction);
  m_pPOISizeSlider->slider()->keyInterval = 400.0;
  m_pPOISizeSlider->hide();
  // Set before the connection below: POISliderChanged reads the position picker, which is not
  // created until after it.
  m_pPOISizeSlider->resetToDefault();
  connect(m_pPOISizeSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::POISliderChanged);

  m_pPOIPositionPicker = new HDRPositionPicker(ePickerPosition, tr("Position"), nullptr);
  m_pPOIPositionPicker->setFixedWidth(230 + step);
  layout->addWidget(m_pPOIPositionPicker);
  m_pPOIPositionPicker->setToolTip(PPOperators::tooltipFrame(tr("tooltip POI Position")));
  m_pPOIPositionPicker->show();
  m_pPOIPositionPicker->setEnabled(true);
  m_pPOIPositionPicker->setPositionType(0);
  // The centre of the image. applyPointOfInterest compares with a literal 0.5 for both axes, so a
  // new default has to be changed there as well.
  m_pPOIPositionPicker->setDefaultPosition(0.5f, 0.5f, 0);
  m_pPOIPositionPicker->setCoordinatesVisible(false);
  m_pPOIPositionPicker->refreshControls(true);
  connect(m_pPOIPositionPicker, &HDRPositionPicker::valueUpdated, this,
          &HDRPostProcessingDockWidget::POIPositionChanged);

  m_pPOIButton->setChecked(false);
  m_pPOIPositionPicker->refreshControls(true);
  m_pPOISizeSlider->resetToDefault();
  m_pPOIOnSaveRemoveButton->setChecked(true);
  applyPointOfInterest();
}

// Brings the controls' visibility, the engine and the reset button in line with the switch. It
// does not rerun the stack; callers decide that, and they call this first so that the rerun works
// with the new values.
void HDRPostProcessingDockWidget::applyPointOfInterest() {
  if (m_pPOIButton == nullptr) return;
  const bool on = m_pPOIButton->isChecked();
  m_pPOIPositionPicker->setVisible(on);
  m_pPOISizeSlider->setVisible(on);
  float x = 0.5f, y = 0.5f;
  m_pPOIPositionPicker->getPosition(&x, &y, 0);
  const float size = m_pPOISizeSlider->valueRel();
  // Position and size are passed on even when the point is off; the first argument carries the
  // state.
  MP_UI_SetPositionPicker(on ? 1 : 0, x, y, size);
  // The tolerance absorbs rounding: x = 0.5005 still counts as the default, x = 0.502 enables the
  // button. The switch and the remove-on-save button have no influence on it.
  m_pPOIResetButton->setEnabled(std::fabs(size - m_pPOISizeSlider->defaultValueRel()) > 0.001f ||
                                std::fabs(x - 0.5f) > 0.001f || std::fabs(y - 0.5f) > 0.001f);
}

// Restores the defaults, with the point off and remove-on-save on, and informs the engine, but
// leaves a rerun to the caller.
void HDRPostProcessingDockWidget::ResetPointOfInterest() {
  if (m_pPOIButton == nullptr) return;
  m_pPOIButton->setChecked(false);
  m_pPOIPositionPicker->refreshControls(true);
  m_pPOISizeSlider->resetToDefault();
  m_pPOIOnSaveRemoveButton->setChecked(true);
  applyPointOfInterest();
}

// Setting the check state from code does not emit clicked, so POIButtonClicked does not run and
// the new state has to be applied here.
void HDRPostProcessingDockWidget::switchPointOfInterestOff(bool recompute) {
  if (m_pPOIButton == nullptr) return;
  m_pPOIButton->setChecked(false);
  applyPointOfInterest();
  if (recompute) recomputeLive();
}

// Unlike a click on the button, this neither leaves preview mode nor centres the preview.
void HDRPostProcessingDockWidget::switchPointOfInterestOn(bool recompute) {
  if (m_pPOIButton == nullptr) return;
  m_pPOIButton->setChecked(true);
  applyPointOfInterest();
  if (recompute) recomputeLive();
}

void HDRPostProcessingDockWidget::POIButtonClicked() {
  applyPointOfInterest();
  const bool on = m_pPOIButton->isChecked();
  // Leaving preview mode already recomputes, so it takes the place of recomputeLive; doing both
  // would run the stack twice. It needs the point on, the option set and preview mode active.
  if (on && pointOfInterestLeavesPreviewMode() && previewModeOn())
    togglePreviewMode();  // leaves preview mode and recomputes at full size
  else
    recomputeLive();
  // Switching off ends here: there is no point to centre on and no event to record.
  if (!on) return;
  recordEventCode(QStringLiteral("0408_PointOfInterest"));
  float x = 0.5f, y = 0.5f;
  m_pPOIPositionPicker->getPosition(&x, &y, 0);
  centrePreview(x, y);
}

// The engine gets the new position before the rerun, and the preview then moves to the same point.
void HDRPostProcessingDockWidget::POIPositionChanged() {
  applyPointOfInterest();
  recomputeLive();
  float x = 0.5f, y = 0.5f;
  m_pPOIPositionPicker->getPosition(&x, &y, 0);
  centrePreview(x, y);
}

// The point itself has not moved, so the preview is not centred again.
void HDRPostProcessingDockWidget::POISliderChanged() {
  applyPointOfInterest();
  recomputeLive();
}

void HDRPostProcessingDockWidget::POIResetButtonClicked() {
  // Read before the switch is cleared below. It limits the rerun to the case where the point was
  // on; resetting a point that was off just updates the controls and the engine.
  const bool wasOn = m_pPOIButton->isChecked();
  m_pPOIButton->setChecked(false);
  m_pPOIPositionPicker->refreshControls(true);
  m_pPOISizeSlider->resetToDefault();
  m_pPOIOnSaveRemoveButton->setChecked(true);
  applyPointOfInterest();
  if (wasOn) recomputeLive();
}

// ---- The main window as the point of interest sees it ----

void HDRPostProcessingDockWidget::centrePreview(float x, float y) {
  // Without a host the request is dropped.
  if (PostProcessingHost *host = CurrentPostProcessingHost()) host->centrePreview(x, y);
}

// Finds the option by its object name, so renaming the check box would turn this off without an
// error. A missing options window or check box counts as not set, and the point then leaves
// preview mode alone.
bool HDRPostProcessingDockWidget::pointOfInterestLeavesPreviewMode() const {
  if (g_pOptionsWindow == nullptr) return false;
  const auto *option = g_pOptionsWindow->findChild<QCheckBox *>(QStringLiteral("m_pAutoPOIFullsizeCheckBox"));
  return option != nullptr && option->isChecked();
}
