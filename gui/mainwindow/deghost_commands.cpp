// Commands the HDR merge panel asks of the main window: rerunning or clearing
// the series deghosting, a recompute without a new detection, and the
// send-back of the result to the host application in plug-in mode.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>

#include "app/services/progress.h"
#include "app/ui/raw_development_window.h"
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
    m_pCurrentSeries->ClearManualWeights();
    m_pCurrentSeries->DeGhost(settings.sharpness, settings.gradientSize, settings.gradientMinimum,
                              settings.gradientFlags);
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

void HDRMainWindow::exportToHostApplication() {
  // External editors 1, 2 and 3 of the options (entries 0, 1, 2).
  int editor = -1;
  if (m_sImportApplication == QLatin1String("Photoshop"))
    editor = 0;
  else if (m_sImportApplication == QLatin1String("Lightroom"))
    editor = 1;
  else if (m_sImportApplication == QLatin1String("Photoshop Elements"))
    editor = 2;
  if (editor < 0 || m_pCurrentSeries == nullptr || g_pOptionsWindow == nullptr) return;

  const bool wasPreview = previewModeOn();
  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  if (wasPreview) switchPreviewModeForSave(false);
  g_pOptionsWindow->setExternalEditorIndex(editor);
  // The result goes to the program's own data folder, from where the host's
  // editor opens it.
  QDir().mkpath(dataFolderPath());
  const QString path = dataFolderPath() + QStringLiteral("hostexport.tif");
  saveResultImage(path, true);
  if (QFileInfo::exists(path)) g_pOptionsWindow->startExternalProgram(path);
  if (wasPreview) switchPreviewModeForSave(true);
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
}
