// Finish and expert mode: two checkable buttons, exactly one of them checked.

#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/push_buttons.h"
#include "model/main_window_hooks.h"

void HDRPostProcessingPanel::modeButtonClicked() {
  const QObject *source = sender();
  if (source == m_pExpertButton) {
    // The click has already toggled the button: checked now means newly chosen.
    if (m_pExpertButton->isChecked()) recordEventCode(QStringLiteral("0701_ExpertMode"));
    m_pExpertButton->setChecked(true);
    m_pFinishButton->setChecked(false);
    RecalcExpertInfoArea();
  } else if (source == m_pFinishButton) {
    m_pExpertButton->setChecked(false);
    m_pFinishButton->setChecked(true);
  }
  SetupDockWidgetByMode();
}

void HDRPostProcessingPanel::finishModeButtonClicked() {
  m_pExpertButton->setChecked(false);
  m_pFinishButton->setChecked(true);
  SetupDockWidgetByMode();
}
