// The smart colour space of the post-processing panel: how the luminance is
// derived from the colour channels for the whole run (fixed weights, weights
// from the image's mean, or a per-pixel colour map, optionally protecting
// contours). The same choice is the options window's two luminance boxes,
// which follow the combo. The show button makes the run end with a view of
// the colour space instead of the result.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/settings.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/screen_scale.h"
#include "model/main_window_hooks.h"

namespace {

const char *const kModeTexts[4] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "inaktiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Bildmittelwert"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling Konturenschutz"),
};

// The engine's per-pixel luminance flags of the two supersampling entries.
constexpr int kSupersamplingFlags = 0x2221;
constexpr int kContourProtectionFlags = 0x22221;


}  // namespace

void HDRPostProcessingDockWidget::InitializeSCAArea() {
  const bool large = GUI::CurrentScreenClass() == GUI::eSC_VERY_LARGE;
  auto *group = new QGroupBox(tr("intelligenter Farbraum (SCA)"), m_pPanel);
  group->setToolTip(PPOperators::tooltipFrame(tr("tooltip intelligenter Farbraum (SCA) Groupbox")));
  group->setMinimumWidth(254 + GUI::PanelGroupExtraWidth());
  group->setMaximumWidth(254 + GUI::PanelGroupExtraWidth());
  m_pPanel->mainLayout()->addWidget(group);
  m_pSCAGroup = group;
  auto *column = new QVBoxLayout(group);
  auto *row = new QHBoxLayout();

  m_pSCAComboBox = new GUI::CComboBox(group);
  m_pSCAComboBox->setToolTip(PPOperators::tooltipFrame(tr("Tooltip SCA ComboBox")));
  m_pSCAComboBox->setFixedHeight(large ? 32 : 24);
  for (const char *text : kModeTexts) m_pSCAComboBox->addItem(QIcon(), tr(text));
  m_pSCAComboBox->setMaxVisibleItems(m_pSCAComboBox->count());
  m_pSCAComboBox->setCurrentIndex(1);
  row->addWidget(m_pSCAComboBox);
  connect(m_pSCAComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::SCAComboBoxClicked);

  m_pSCAActiveButton = new GUI::CPushButton(group);
  m_pSCAActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView")));
  m_pSCAActiveButton->setToolTip(PPOperators::tooltipFrame(tr("tooltip SCA anzeigen an/aus")));
  m_pSCAActiveButton->setFixedSize(22, large ? 28 : 22);
  m_pSCAActiveButton->setCheckable(true);
  row->addWidget(m_pSCAActiveButton);
  connect(m_pSCAActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::SCAActiveButtonClicked);
  column->addLayout(row);

  applySCAMode();
  m_pSCAActiveButton->hide();
  // The options window's boxes follow the combo, and the combo follows the
  // mode the options window sets itself (options read again, defaults, a
  // cancel): the mode the runs take is always the one the combo shows and a
  // project stores.
  if (g_pOptionsWindow != nullptr)
    connect(g_pOptionsWindow, &HDROptionsWindow::luminanceModeSet, this,
            &HDRPostProcessingDockWidget::followOptionsSCAMode);
}

void HDRPostProcessingDockWidget::followOptionsSCAMode() {
  if (m_pSCAComboBox == nullptr || g_pOptionsWindow == nullptr) return;
  // Both supersampling entries check both boxes; the engine's flags tell
  // contour protection apart.
  const int index = !g_pOptionsWindow->m_pLuminanceAutoCheckBox->isChecked()           ? 0
                    : !g_pOptionsWindow->m_pLuminanceAutoPerPixelCheckBox->isChecked() ? 1
                    : MP_UI_GetLuminanceAutoPerPixel() == kContourProtectionFlags       ? 3
                                                                                         : 2;
  {
    const QSignalBlocker block(m_pSCAComboBox);
    m_pSCAComboBox->setCurrentIndex(index);
  }
  SSCAMode mode;
  if (scaMode(index, &mode)) MP_UI_SetLuminanceAutoPerPixel(mode.flags);
}

bool HDRPostProcessingDockWidget::scaMode(int index, SSCAMode *mode) {
  static const SSCAMode kModes[4] = {
      {0, false, false}, {0, true, false}, {kSupersamplingFlags, true, true}, {kContourProtectionFlags, true, true}};
  if (index < 0 || index > 3) return false;
  if (mode != nullptr) *mode = kModes[index];
  return true;
}

void HDRPostProcessingDockWidget::applySCAMode() {
  SSCAMode mode;
  if (m_pSCAComboBox == nullptr || !scaMode(m_pSCAComboBox->currentIndex(), &mode)) return;
  MP_UI_SetLuminanceAutoPerPixel(mode.flags);
  if (g_pOptionsWindow != nullptr) g_pOptionsWindow->setLuminanceAutoMode(mode.automatic, mode.perPixel);
}

bool HDRPostProcessingDockWidget::scaViewOn() const {
  return m_pSCAActiveButton != nullptr && m_pSCAActiveButton->isChecked();
}

// ---- Slots ----

void HDRPostProcessingDockWidget::SCAComboBoxClicked() {
  applySCAMode();
  ::recordEventCode(QStringLiteral("0409_SCAChanged"));
  requestPostProcessingUpdate(true, true);
}

void HDRPostProcessingDockWidget::SCAActiveButtonClicked() { requestPostProcessingUpdate(true, true); }
