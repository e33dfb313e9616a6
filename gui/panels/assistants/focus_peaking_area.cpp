// The focus-peaking area of the post-processing panel: a switch that lets
// the run draw the sharp areas over its result, a sharpness limit, a
// preview of the marks, and the focus mask of the shown image at full size,
// saved as a picture or handed to the selective painter as a mask.

#include <QtCore/QSettings>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cstddef>
#include <limits>
#include <new>

#include "engine/core/state.h"
#include "engine/display/focus_peaking.h"
#include "gui/panels/assistants/area_keys.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/panels/postprocessing/result_export_host.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"

namespace {

// Screens from 3840 pixels wide get the bigger button sizes; 3839 still counts as small. The
// builder asks once, so the sizes stay as built.
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }


// The threshold the engine takes: the slider's fraction on 0..65535.
int threshold(const HDRSlider *slider) {
  // The cast cuts the fraction off and does not round: the default of 0.25 gives 16383.75, so the
  // engine gets 16383. Without a slider the limit is 0.
  return slider != nullptr ? static_cast<int>(slider->valueRel() * 65535.0f) : 0;
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeFocusPeakingArea() {
  const bool large = largeScreen();
  const int s = GUI::PanelGroupExtraWidth();
  auto *group = new QGroupBox(tr("Focus-Peaking Title"), m_pPanel);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip Focus-Peaking Area")));
  group->setMinimumWidth(s + 254);
  group->setMaximumWidth(s + 254);
  auto *column = new QVBoxLayout(group);
  m_pPanel->mainLayout()->addWidget(group);
  // From here on the group-box guards in the other methods let calls through, although the button,
  // slider and label are still to be made. Nothing may call updateFocusPeakingControls before the
  // end of this builder.
  m_pFocusPeakingGroupBox = group;

  // The four buttons of the row are made here. The group is their parent and so deletes them; the
  // fallback names a second icon for setThemeIcon.
  const auto button = [&](const char *icon, const QString &tooltip, bool checkable, const char *fallback = nullptr) {
    auto *b = new GUI::CPushButton(group);
    AreaKeys::setThemeIcon(b, icon, fallback);
    b->setToolTip(PPOperators::tooltipFrame(tooltip));
    b->setCheckable(checkable);
    b->setFlat(true);
    return b;
  };
  auto *row = new QHBoxLayout();
  m_pFocusPeakingResetButton = button("ResetFocusPeaking", tr("Tooltip FocusPeaking Reset"), false, "POIReset");
  m_pFocusPeakingResetButton->setFixedSize(large ? QSize(24, 24) : QSize(18, 18));
  m_pFocusPeakingResetButton->setEnabled(false);
  m_pFocusPeakingButton = button("FocusPeaking", tr("tooltip FocusPeaking Button"), true);
  m_pFocusPeakingButton->setText(QStringLiteral("  ") + tr("Focus Peaking"));
  m_pFocusPeakingButton->setFixedHeight(large ? 32 : 24);
  m_pFocusPeakingButton->setChecked(false);
  m_pFocusPeakingTransferMaskButton =
      button("SP_Transfer_Mask_small", tr("Tooltip FocusPeaking TransferMask"), false, "SP_Transfer_Mask");
  m_pFocusPeakingTransferMaskButton->setFixedSize(large ? QSize(54, 32) : QSize(46, 24));
  m_pFocusPeakingTransferMaskButton->setEnabled(false);
  m_pFocusPeakingSaveMaskButton = button("FocusPeakingSaveMask", tr("Tooltip FocusPeaking SaveMask"), false, "PresetSave");
  m_pFocusPeakingSaveMaskButton->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
  m_pFocusPeakingSaveMaskButton->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{m_pFocusPeakingResetButton, m_pFocusPeakingButton,
                                                     m_pFocusPeakingTransferMaskButton, m_pFocusPeakingSaveMaskButton})
    row->addWidget(w);
  column->addLayout(row);
  connect(m_pFocusPeakingResetButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::focusPeakingResetButtonClicked);
  connect(m_pFocusPeakingButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::focusPeakingButtonClicked);
  connect(m_pFocusPeakingTransferMaskButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::focusPeakingTransferMaskButtonClicked);
  connect(m_pFocusPeakingSaveMaskButton, &QPushButton::clicked, this,
          &HDRPostProcessingDockWidget::focusPeakingSaveMaskButtonClicked);
  // The values the pipeline reads on other threads follow the widgets
  // however they change.
  connect(m_pFocusPeakingButton, &QPushButton::toggled, this, [this] { syncFocusPeakingValues(); });

  m_pFocusPeakingValueSlider =
      new HDRSlider(group, tr("Schärfegrenze"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100,
                    10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1.0 #7f7fff"), false, 1);
  m_pFocusPeakingValueSlider->setToolTip(PPOperators::tooltipFrame(tr("tooltip FocusPeakingValue Slider")));
  // Position and default are both 0.25, so a reset returns to the starting value. They are set
  // before the slider's signals are connected, which keeps the building from requesting a run.
  m_pFocusPeakingValueSlider->setValueRel(0.25f);
  m_pFocusPeakingValueSlider->setDefaultValueRel(0.25f);
  m_pFocusPeakingValueSlider->slider()->keyInterval = 400.0;
  column->addWidget(m_pFocusPeakingValueSlider);
  connect(m_pFocusPeakingValueSlider, &HDRSlider::valueUpdated, this,
          &HDRPostProcessingDockWidget::focusPeakingValueSliderChanged);
  // This second connection just copies the value for the pipeline. The rerun hangs on
  // valueUpdated, connected above.
  connect(m_pFocusPeakingValueSlider, &QAbstractSlider::valueChanged, this, [this] { syncFocusPeakingValues(); });

  m_pFocusPeakingPreviewLabel = new QLabel(group);
  m_pFocusPeakingPreviewLabel->setToolTip(PPOperators::tooltipFrame(tr("tooltip FocusPeaking Histogramm Label")));
  m_pFocusPeakingPreviewLabel->setFixedSize(focusPeakingPreviewSize());
  column->addWidget(m_pFocusPeakingPreviewLabel);

  // The button starts unchecked, so this first call hides the slider and the preview label and
  // fills the mirrored values.
  updateFocusPeakingControls();
}

// Copies the switch and the fraction into plain members, so that other threads need not touch the
// widgets. A missing button reads as off, and a missing slider as 0.25, the same value as the
// slider's default.
void HDRPostProcessingDockWidget::syncFocusPeakingValues() {
  m_bFocusPeakingOn = m_pFocusPeakingButton != nullptr && m_pFocusPeakingButton->isChecked();
  m_fFocusPeakingValue = m_pFocusPeakingValueSlider != nullptr ? m_pFocusPeakingValueSlider->valueRel() : 0.25f;
}

// Brings everything that depends on the switch in line with it: the mirrored values, the three
// side buttons and the visibility of slider and preview. It requests no run, so it can be called
// as often as needed.
void HDRPostProcessingDockWidget::updateFocusPeakingControls() {
  if (m_pFocusPeakingGroupBox == nullptr) return;
  syncFocusPeakingValues();
  const bool on = m_pFocusPeakingButton->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{m_pFocusPeakingResetButton, m_pFocusPeakingTransferMaskButton,
                                                     m_pFocusPeakingSaveMaskButton})
    w->setEnabled(on);
  m_pFocusPeakingValueSlider->setVisible(on);
  m_pFocusPeakingPreviewLabel->setVisible(on);
}

// Puts the area back without requesting a run itself, which is left to the caller. setChecked
// emits toggled but not clicked, so focusPeakingButtonClicked is not entered from here.
void HDRPostProcessingDockWidget::resetFocusPeaking() {
  if (m_pFocusPeakingGroupBox == nullptr) return;
  m_pFocusPeakingButton->setChecked(false);
  m_pFocusPeakingValueSlider->resetToDefault();
  updateFocusPeakingControls();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::focusPeakingButtonClicked() {
  // The preset previews are stopped before the new run is requested and restarted after it. Keep
  // the two calls as a pair around the request.
  stopPresetPreviews();
  updateFocusPeakingControls();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

// A moved slider takes the same path as a click. The switch keeps its state, because that path
// reads the button and does not toggle it.
void HDRPostProcessingDockWidget::focusPeakingValueSliderChanged() { focusPeakingButtonClicked(); }

// Unlike resetFocusPeaking this also requests a run, so the marks leave the shown result. As the
// switch is off afterwards, the reset button disables itself too.
void HDRPostProcessingDockWidget::focusPeakingResetButtonClicked() {
  m_pFocusPeakingButton->setChecked(false);
  m_pFocusPeakingValueSlider->resetToDefault();
  updateFocusPeakingControls();
  stopPresetPreviews();
  updateFocusPeakingControls();
  requestPostProcessingUpdate(true, true);
  restartPresetPreviews();
}

std::vector<unsigned short> HDRPostProcessingDockWidget::fullSizeFocusMask(int &width, int &height) {
  // width and height are the shown image's (0 x 0 without one); the mask
  // stays empty without an image or without memory for it.
  std::vector<unsigned short> mask;
  // Both sizes are cleared first because the callers take a width of 0 as the sign that there was
  // no image.
  width = height = 0;
  int w = 0, h = 0;
  const unsigned short *image = currentImage(w, h);
  if (image == nullptr || w <= 0 || h <= 0 ||
      static_cast<size_t>(w) > std::numeric_limits<size_t>::max() / 3 / static_cast<size_t>(h))
    return mask;
  // The sizes are handed out only after the checks and before the memory is requested. A failed
  // allocation therefore returns an empty mask with a real width, which the callers can tell from
  // a missing image.
  width = w;
  height = h;
  try {
    // Three values a pixel: 6000 x 4000 gives 72,000,000 values, or 144 MB. The division in the
    // check above keeps this product from wrapping around in size_t.
    mask.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, 0);
  } catch (const std::bad_alloc &) {
    mask.clear();
    return mask;
  }
  MP_CreateFocusPeakingMask(w, h, image, mask.data(), threshold(m_pFocusPeakingValueSlider));
  return mask;
}

void HDRPostProcessingDockWidget::focusPeakingSaveMaskButtonClicked() {
  // The mode is remembered because the mask needs preview mode off, and the user should find the
  // panel as it was.
  const bool previewBefore = previewModeOn();
  stopPresetPreviews();
  // The mask is built from the full-size result.
  if (previewBefore) togglePreviewMode();
  updateFocusPeakingControls();
  int width = 0, height = 0;
  {
    // The inner block frees the mask, six bytes a pixel, before preview mode is switched back.
    const std::vector<unsigned short> mask = fullSizeFocusMask(width, height);
    if (!mask.empty()) saveFocusPeakingMask(width, height, mask.data());
  }
  // togglePreviewMode only flips the state, so the current mode is compared with the remembered
  // one first. Flipping without the check could leave the panel in the wrong mode.
  if (previewModeOn() != previewBefore) togglePreviewMode();
  if (width == 0)
    GUI::Information(this, tr("Focus-Peaking Maske"), tr("Es ist kein Ergebnisbild vorhanden."), tr("Ok"));
  restartPresetPreviews();
  updateFocusPeakingControls();
}

// Takes the same way to the mask as saving does, with previews stopped and preview mode off, but
// leaves a grey version in the shared bitmap buffer and then opens the selective painter.
void HDRPostProcessingDockWidget::focusPeakingTransferMaskButtonClicked() {
  const bool previewBefore = previewModeOn();
  stopPresetPreviews();
  if (previewBefore) togglePreviewMode();
  updateFocusPeakingControls();
  int width = 0, height = 0;
  bool made = false;
  {
    const std::vector<unsigned short> mask = fullSizeFocusMask(width, height);
    if (!mask.empty()) {
      // The hand-over buffer carries the mask's own (full) size; the
      // painter's paste fits it to its mask slots.
      MP_UI_AllocBitmapBuffer(width, height, 16);
      // The buffer is written to only when it exists in exactly the requested size; otherwise the
      // conversion could run past its end.
      if (MP_BitmapBuffer.buffer != nullptr && MP_BitmapBuffer.width == width && MP_BitmapBuffer.height == height) {
        // The three values of a mask pixel become one 16-bit grey value, which is why the buffer
        // was requested with 16 bits.
        MP_CalcGrey16FromRGB48(mask.data(), reinterpret_cast<unsigned short *>(MP_BitmapBuffer.buffer), width,
                               height);
        made = true;
      }
    }
  }
  if (previewModeOn() != previewBefore) togglePreviewMode();
  // Without a new mask an earlier hand-over picture would reach the painter:
  // nothing is handed over then.
  if (made)
    selectivePainterOpen(true, true);
  else if (width == 0)
    GUI::Information(this, tr("Focus-Peaking Maske"), tr("Es ist kein Ergebnisbild vorhanden."), tr("Ok"));
  restartPresetPreviews();
  updateFocusPeakingControls();
}

void HDRPostProcessingDockWidget::saveFocusPeakingMask(int width, int height, const unsigned short *mask) {
  // Without a current host nothing is saved. The mask still belongs to the caller, whose vector is
  // freed soon after this call returns.
  if (ResultExportHost *host = CurrentResultExportHost()) host->saveFocusPeakingMask(width, height, mask);
}

// ---- Project keys ----

void HDRPostProcessingDockWidget::saveFocusPeakingKeys(QSettings &settings) const {
  // The key names are repeated as text in loadFocusPeakingKeys; a name changed in one place alone
  // would lose the stored setting.
  AreaKeys::CWriter keys(settings);
  keys.checked("m_pFocusPeakingButton", m_pFocusPeakingButton);
  keys.fraction("m_pFocusPeakingValueSlider", m_pFocusPeakingValueSlider);
}

void HDRPostProcessingDockWidget::loadFocusPeakingKeys(QSettings &settings) {
  if (m_pFocusPeakingGroupBox == nullptr) return;
  const AreaKeys::CReader keys(settings);
  keys.checked("m_pFocusPeakingButton", m_pFocusPeakingButton);
  keys.fraction("m_pFocusPeakingValueSlider", m_pFocusPeakingValueSlider);
  // Both widgets are restored by now, so one call brings the mirrored values and the visibility up
  // to date. No run is requested here.
  updateFocusPeakingControls();
}
