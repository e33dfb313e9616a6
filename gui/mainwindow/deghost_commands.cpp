// Commands the HDR merge panel asks of the main window: rerunning or clearing
// the series deghosting and a recompute without a new detection.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>

#include "engine/core/settings.h"
#include "services/progress.h"
#include "modules/raw/raw_development_window.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "model/exposure_series.h"

void HDRMainWindow::applyDeGhost(bool recompute) {
  if (m_pCurrentSeries == nullptr) return;
  // The dialog holds the settings the panel copied into it; without it the
  // dialog's defaults apply.
  const SDeGhostSettings settings =
      m_pRAWDevelopmentWindow != nullptr ? m_pRAWDevelopmentWindow->deGhostSettings() : SDeGhostSettings();
  {
    HDRProgressThread progress(1, 0);
    // The automatic optimisation merges at preview size only: its detections
    // leave the full-size maps out, and its end paints them once.
    const bool previewOnly = MP_UI_GetDeGhostOptimizeRunning() != 0 && previewModeOn();
    m_pCurrentSeries->ClearManualWeights();
    m_pCurrentSeries->DeGhost(settings.sharpness, settings.gradientSize, settings.gradientMinimum,
                              settings.gradientFlags, previewOnly);
    ProgressFinish(&progress);
  }
  if (recompute) operatorUpdatedForced();
}

void HDRMainWindow::clearDeGhost(bool recompute) {
  if (m_pCurrentSeries == nullptr) return;
  m_pCurrentSeries->ClearManualWeights();
  if (recompute) operatorUpdatedForced();
}

void HDRMainWindow::forceOperatorUpdate() {
  if (m_pCurrentSeries != nullptr) operatorUpdatedForced();
}
