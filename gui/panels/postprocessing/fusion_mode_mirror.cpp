// The merge panel's fusion mode inside the post-processing panel's HDR
// algorithm group: discrete and integral fusion, light protection and the
// scenario label, below the metric and operator rows. The merge panel keeps
// them in line with its own controls (signals blocked); the plug-in host
// of the work is kept for the panel's send-back controls.

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "engine/core/state.h"
#include "gui/kit/push_buttons.h"
#include "gui/panels/postprocessing/operator_definitions.h"
#include "gui/panels/postprocessing/post_processing_dock.h"

namespace {

QString MergePanelText(const char *key) { return QCoreApplication::translate("HDROperatorDockWidget", key); }

}  // namespace

void HDRPostProcessingDockWidget::InitializeFusionModeMirror() {
  auto *grid = qobject_cast<QGridLayout *>(m_pHDRAlgorithmGroup->layout());
  if (grid == nullptr) return;
  const bool large = MP_UI_GetScreenWidth() >= 3840;
  auto *modes = new QHBoxLayout();
  struct SMode {
    GUI::CPushButton **member;
    const char *icon;
    const char *tip;
  };
  const SMode buttons[] = {
      {&m_pHDRMode1Button, "HDRMode1", "tooltip 32-Bit HDR"},
      {&m_pHDRMode2Button, "HDRMode2", "tooltip 64-Bit ultra HDR"},
      {&m_pHDRModeLightProtectButton, "HDRMode_LightProtect", "tooltip 64-Bit ultra HDR Lightprotect"}};
  for (const SMode &mode : buttons) {
    auto *button = new GUI::CPushButton(m_pHDRAlgorithmGroup);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(mode.icon)));
    button->setToolTip(PPOperators::tooltipFrame(MergePanelText(mode.tip)));
    button->setCheckable(true);
    button->setFlat(true);
    button->setFixedHeight(large ? 40 : 32);
    modes->addWidget(button);
    *mode.member = button;
  }
  m_pHDRModeLightProtectButton->setFixedWidth(32);
  m_pHDRMode2Button->setChecked(true);
  m_pHDRModeLightProtectButton->setChecked(true);
  m_pHDRScenarioLabel = new QLabel(MergePanelText("Szenario"), m_pHDRAlgorithmGroup);
  m_pHDRScenarioLabel->setFixedWidth(80);
  grid->addLayout(modes, grid->rowCount(), 0, 1, 2);
  grid->addWidget(m_pHDRScenarioLabel, grid->rowCount(), 0, 1, 2);
}

void HDRPostProcessingDockWidget::setImportApplication(const QString &application, const QString &mode) {
  importApplication = application;
  importMode = mode;
}
