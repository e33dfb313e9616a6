// New and reset project: the window back to the state of an empty start, in
// a fixed order of steps, with the only question about unsaved changes.

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include <cstdio>

#include "services/global_options.h"
#include "gui/windows/about_window.h"
#include "engine/engine.h"
#include "engine/framework/colour_map.h"
#include "engine/selectivepainter/work_buffers.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/assistants/preset_choosers.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "model/hosts/panel_hosts.h"
#include "gui/panels/presets/preset_combine_window.h"
#include "modules/geometry/geometry_painter.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/crop/crop_window.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/benchmark_window.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/tm_style_window.h"
#include "modules/viewers/sequence_player.h"
#include "modules/viewers/rawformat_window.h"
#include "modules/viewers/shortcut_window.h"
#include "modules/viewers/algorithm_browser.h"
#include "modules/viewers/history_view.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/colormodule/color_module.h"
#include "modules/raw/raw_module.h"

namespace {
// format must hold exactly one floating-point conversion, which receives the milliseconds since
// stamp. The flush brings each line out at once, so the last line printed shows how far a reset
// got.
void printStep(const char *format, double stamp) {
  if (MP_UI_GetLogOutput() == 0) return;
  std::printf(format, MP_GetElapsedMs(stamp));
  std::fflush(stdout);
}

// The text is an argument to "%s", not the format itself, so a percent sign in it is printed as it
// stands.
void printLine(const char *text) {
  if (MP_UI_GetLogOutput() == 0) return;
  std::printf("%s\n", text);
  std::fflush(stdout);
}

// A check box that does not exist counts as not ticked.
bool checked(const QCheckBox *box) { return box != nullptr && box->isChecked(); }
}  // namespace

// Returns false only when the user cancels the save question in step 6; by then the tool windows
// are closed and steps 3 to 5 have run. Without a series it stops after step 1 and returns true.
// Past the question nothing can abort, and the order matters: work that needs the series comes
// before step 14, which deletes it. The windows and docks are optional, hence the null tests
// throughout.
bool HDRMainWindow::resetProject() {
  const char *const dashes = "--------------------------------------------------";
  // 1
  printLine(dashes);
  printLine("----------------- newProject() -------------------");
  printLine(dashes);
  // One variable is reused: it is set again ahead of the timed steps, so a logged time covers the
  // work since the last stamp and not the whole reset.
  double stamp = MP_GetTimeStamp();
  for (QDialog *dialog : std::initializer_list<QDialog *>{
           m_pPanoramaView, m_pAboutWindow, m_pShortcutWindow, m_pRawformatWindow, m_pTMStyleWindow,
           m_pGrainDefaultWindow, m_pGradientWindow, m_pHistoryView})
    if (dialog != nullptr && dialog->isVisible()) dialog->reject();
  if (m_pPresetCombineWindow != nullptr && m_pPresetCombineWindow->isVisible()) m_pPresetCombineWindow->close();
  if (m_pBenchmarkWindow != nullptr && m_pBenchmarkWindow->isVisible()) m_pBenchmarkWindow->exitClicked();
  if (m_pOptionsWindow != nullptr && m_pOptionsWindow->isVisible()) m_pOptionsWindow->close();
  if (m_pAlgorithmBrowser != nullptr && m_pAlgorithmBrowser->isVisible()) m_pAlgorithmBrowser->cancelByReset();
  // Unlike the dialogs above, these are closed through CloseControlled() whether or not they are
  // visible.
  for (GUI::CDialog *dialog : std::initializer_list<GUI::CDialog *>{m_pRawModule, m_pSequencePlayer,
                                                                    m_pSRCompareWindow, m_pSelectivePainter})
    if (dialog != nullptr) dialog->CloseControlled();
  if (m_pCropWindow != nullptr) m_pCropWindow->CloseAll();
  if (m_pStencilPainter != nullptr) m_pStencilPainter->CloseControlled();
  if (m_pGeometryPainter != nullptr) m_pGeometryPainter->CloseControlled();
  // trigger() toggles a checkable action and runs its handlers. The isChecked() test is needed
  // because without it a window that is not in full screen would be switched into it. The weight
  // map action in step 4 follows the same pattern.
  if (showFullscreenAct != nullptr && showFullscreenAct->isChecked()) showFullscreenAct->trigger();
  printStep(" %11.4f ms - CloseControlled() \r\n", stamp);
  // 2
  if (m_pCurrentSeries == nullptr) return true;
  // 3 - 4
  stamp = MP_GetTimeStamp();
  m_bVideoLoaded = false;
  m_sVideoFilePath.clear();
  MP_UI_SetVideoFrameNr(0);
  OptionsApplyLuminanceWeights();
  MP_UI_SetExposureEditMode(0);
  if (editWeightMapsAct != nullptr && editWeightMapsAct->isChecked()) editWeightMapsAct->trigger();
  printStep(" %11.4f ms - endPaintMode() \r\n", stamp);
  // 5
  stamp = MP_GetTimeStamp();
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
  printStep(" %11.4f ms - SetDeGhostValuesFromRAWDevelopment() \r\n", stamp);
  // 6
  stamp = MP_GetTimeStamp();
  // The question appears only when the option asks for it and the save action is enabled; a
  // disabled save action stands for nothing to save. Any answer other than eSAVE_CANCELLED lets
  // the reset go on.
  if (MP_UI_GetAskForSave() != 0 && saveProjectAct != nullptr && saveProjectAct->isEnabled() &&
      askSaveChanges(true) == eSAVE_CANCELLED)
    return false;
  // 7
  const bool previews = postProcessingAct != nullptr && postProcessingAct->isChecked();
  // The previews are stopped while the series still exists, well before step 14 deletes it and
  // step 20 clears them.
  if (previews && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->stopPreviews();
  // 8
  m_bExampleProject = false;
  m_sPluginSourcePath.clear();
  m_sPluginExportFile.clear();
  m_sModeText.clear();
  m_sPluginInputPath.clear();
  m_sPluginOutputPath.clear();
  setImportApplication(QStringLiteral("none"), QString());
  // 9
  if (m_pOptionsWindow != nullptr) {
    // The options window was closed in step 1, but its check boxes are still read here and in step
    // 22, so the window object has to outlive its closing.
    if (checked(m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox)) {
      if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->resetAlgorithmChoice();
      if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->resetAlgorithmChoice();
    }
    if (m_pPostProcessingDockWidget != nullptr) {
      if (checked(m_pOptionsWindow->m_pResetGrainEngineCheckBox)) m_pPostProcessingDockWidget->resetGrainEngine();
      // Runs whether or not the grain engine was reset, and after that reset, so the controls are
      // updated from the final choice.
      m_pPostProcessingDockWidget->updateGrainControls();
      if (checked(m_pOptionsWindow->m_pResetVirtualDetailCheckBox)) m_pPostProcessingDockWidget->resetVirtualDetail();
    }
  }
  // The stamp dates from before step 6, so this time includes the wait for the user's answer to
  // the save question.
  printStep(" %11.4f ms - Reset Areas \r\n", stamp);
  // 10: the texture slots stay allocated.
  stamp = MP_GetTimeStamp();
  m_bPendingFit = true;
  printStep(" %11.4f ms - FreeAllTextures() \r\n", stamp);
  // 11 - 12
  stamp = MP_GetTimeStamp();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->clearSearchFilter();
  // Called while m_pCurrentSeries is still set; step 14 takes it away.
  RemoveAutomaticExposureImageFiles();
  printStep(" %11.4f ms - RemoveAutomaticExposureImageFiles() \r\n", stamp);
  // 13
  stamp = MP_GetTimeStamp();
  // The dock is handed the series itself, so this cannot move below its deletion.
  if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->ClearAllSelectedExposureDockStates(m_pCurrentSeries);
  printStep(" %11.4f ms - ClearAllSelectedExposureDockStates() \r\n", stamp);
  // 14
  stamp = MP_GetTimeStamp();
  DeleteSeries(m_pCurrentSeries);
  // Cleared at once, so that the member calls in the following steps find no series instead of a
  // dangling pointer.
  m_pCurrentSeries = nullptr;
  printStep(" %11.4f ms - SAFE_DELETE(m_pExposureSeries) \r\n", stamp);
  // 15
  stamp = MP_GetTimeStamp();
  editExposureLatitude();
  printStep(" %11.4f ms - editExposureLatitude() \r\n", stamp);
  // 16
  stamp = MP_GetTimeStamp();
  hideAllSubWindows();
  printStep(" %11.4f ms - hideAllSubWindows() \r\n", stamp);
  // 17
  stamp = MP_GetTimeStamp();
  MP_ClearBuffer();
  printStep(" %11.4f ms - MP_ClearBuffer() \r\n", stamp);
  stamp = MP_GetTimeStamp();
  MP_ClearAutoAdaptBuffer();
  printStep(" %11.4f ms - MP_ClearAutoAdaptBuffer() \r\n", stamp);
  stamp = MP_GetTimeStamp();
  MP_free_TMcalcColmap();
  printStep(" %11.4f ms - MP_free_TMcalcColmap() \r\n", stamp);
  // 18
  stamp = MP_GetTimeStamp();
  // The options are initialised before the preview, preset and dock resets that follow. Moved
  // below them, init() could overwrite option values that those resets set.
  CGlobalOptions::instance()->init();
  if (m_pImagePreview != nullptr) m_pImagePreview->resetControls();
  printStep(" %11.4f ms - g_Options.init() \r\n", stamp);
  // 19 - 20
  if (frameColorAct != nullptr) frameColorAct->setEnabled(false);
  stamp = MP_GetTimeStamp();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->ResetAllPresets();
  printStep(" %11.4f ms - ResetAllPresets() \r\n", stamp);
  stamp = MP_GetTimeStamp();
  if (m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->ClearAllPreviews();
  printStep(" %11.4f ms - ClearAllPreviews() \r\n", stamp);
  // 21
  stamp = MP_GetTimeStamp();
  // These resets do not depend on the check boxes of the options window, unlike those in step 9.
  if (m_pPostProcessingDockWidget != nullptr) {
    m_pPostProcessingDockWidget->resetRadarAndPoi();
    m_pPostProcessingDockWidget->resetCategoryFilter();
    m_pPostProcessingDockWidget->ResetFusionProfileChoice();
    m_pPostProcessingDockWidget->ResetColorModuleSwitch();
    m_pPostProcessingDockWidget->ResetSelectivePainterSwitches();
    m_pPostProcessingDockWidget->ResetGrainSpace();
    m_pPostProcessingDockWidget->ResetGrainQuality();
    m_pPostProcessingDockWidget->resetSelectivePainterArea();
    m_pPostProcessingDockWidget->resetFocusPeaking();
  }
  printStep(" %11.4f ms - ResetRadar, POI, SelectivePainter \r\n", stamp);
  // 22 - 23
  const bool resetAlgorithms = m_pOptionsWindow != nullptr && checked(m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox);
  stamp = MP_GetTimeStamp();
  // The check box that guards the algorithm choice in step 9 also guards this block and the
  // exposure preset in step 24. Unticked, or without an options window, all of them keep the
  // user's selection for the next project.
  if (resetAlgorithms && m_pHDROperatorDock != nullptr) {
    m_pHDROperatorDock->resetWeightedBWPoint();
    m_pHDROperatorDock->resetFusionProfileSelection();
    m_pHDROperatorDock->ResetPreset();
  }
  printStep(" %11.4f ms - m_pHDROperatorDock->ResetPreset() \r\n", stamp);
  stamp = MP_GetTimeStamp();
  // The depth map is reset regardless of that check box.
  if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->resetDepthMap();
  printStep(" %11.4f ms - Reset DepthMap \r\n", stamp);
  // 24 - 25
  stamp = MP_GetTimeStamp();
  if (resetAlgorithms && m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->ResetPresetToIndex(7);
  if (m_pExifDock != nullptr) m_pExifDock->resetSections();
  // Step 1 only closed these windows; here their contents are cleared. The objects stay alive and
  // serve the next project.
  if (m_pPanoramaView != nullptr) m_pPanoramaView->resetClicked();
  if (m_pCropWindow != nullptr) m_pCropWindow->Reset(true, false);
  if (m_pCompareDock != nullptr) m_pCompareDock->reset();
  if (m_pTimelineDock != nullptr) m_pTimelineDock->clearEntries();
  if (m_pStencilPainter != nullptr) m_pStencilPainter->Clear();
  if (m_pSequencePlayer != nullptr) m_pSequencePlayer->Reset();
  if (m_pSelectivePainter != nullptr) m_pSelectivePainter->Clear();
  if (m_pColorModule != nullptr) m_pColorModule->Clear();
  if (m_pRawModule != nullptr) m_pRawModule->Clear();
  if (m_pSRCompareWindow != nullptr) m_pSRCompareWindow->resetView();
  printStep(" %11.4f ms - Reset SubWindows \r\n", stamp);
  // 26 - 27
  stamp = MP_GetTimeStamp();
  // Disabling the save action also silences step 6: a further reset asks nothing until the action
  // is enabled again.
  if (saveProjectAct != nullptr) saveProjectAct->setEnabled(false);
  if (saveProjectAsAct != nullptr) saveProjectAsAct->setEnabled(false);
  m_sProjectPath.clear();
  syncTimelineAction();
  setUndoLevel(-1);
  m_iResultsSinceUndo = 0;
  // Comes after syncTimelineAction() and setUndoLevel(), so the three actions are disabled here
  // whatever those calls did to them.
  for (QAction *action : {setUndoAct, getUndoAct, timelineWindowAct})
    if (action != nullptr) action->setEnabled(false);
  // 28 - 29
  updateToolBar(false);
  updateDockWidgets(0);
  printStep(" %11.4f ms - updateDockWidgets(eNONE) \r\n", stamp);
  // 30
  if (m_pInfoDockWidget != nullptr) {
    // Both info docks receive the start page text, but only m_pInfoDockWidgetStart is shown. This
    // one is hidden and its action disabled, so that action cannot bring it back in the empty
    // state.
    m_pInfoDockWidget->setSizeLimited(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->setInfoText(m_sStartPageText);
  }
  if (showInfoAct != nullptr) showInfoAct->setEnabled(false);
  if (m_pInfoDockWidgetStart != nullptr) {
    m_pInfoDockWidgetStart->setInfoText(m_sStartPageText);
    m_pInfoDockWidgetStart->show();
  }
  // 31
  refreshWindowTitle();
  printLine(dashes);
  return true;
}

// The compare dock stays locked for the whole reset, including its own reset() in step 24. The
// result is held in a variable so that the unlock also runs after a cancelled question; returning
// resetProject() directly would leave the dock locked.
bool HDRMainWindow::newProject() {
  if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(true, false);
  const bool reset = resetProject();
  if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(false, false);
  return reset;
}

// In filter plugin mode no reset takes place: checkPluginMode() handles the command, and the
// caller gets false, the same value as for a cancelled reset.
bool HDRMainWindow::newProjectFromAction() {
  if (isFilterPluginMode()) {
    checkPluginMode(true);
    return false;
  }
  return newProject();
}
