// New and reset project: the start state, the step log, the question about
// unsaved changes and the options that decide what is reset.

#include <QtCore/QDir>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>

#include <regex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "gui/mainwindow/info_dock.h"
#include "gui/panels/compare_view.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/luminance_label.h"
#include "gui/panels/main_window_docks.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "gui/preview/image_preview.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "modules/compare/sr_compare_window.h"
#include "modules/crop/crop_top_controls.h"
#include "modules/crop/crop_window.h"
#include "modules/raw/raw_module.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/stencil/stencil_painter.h"
#include "modules/viewers/panorama_view.h"
#include "modules/viewers/sequence_player.h"
#include "tests/gui/mainwindow/project_fixture.h"

using namespace ProjectTest;

namespace {
std::vector<std::string> lines(const std::string &text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}
}  // namespace

TEST_F(ProjectFixture, ResetReturnsToTheStartState) {
  AddSeries();
  window->setProjectPath(scratch(QStringLiteral("work.lmvProject")));
  window->setUndoLevel(3);
  window->saveProjectAct->setEnabled(false);
  window->m_bExampleProject = true;
  window->m_bVideoLoaded = true;
  window->m_sModeText = QStringLiteral("EXPORT");
  window->m_pStencilPainter->SetStencil(0, SStencil());
  window->m_pStencilPainter->SetStencil(1, SStencil());
  window->m_pImagePreview->m_pFitToScreenButton->setChecked(true);
  window->m_pImagePreview->m_pDisplayQualityButton->setChecked(false);
  window->m_pImagePreview->showShowLimitsButton();
  window->m_pImagePreview->m_pShowLimitsButton->click();
  window->m_pImagePreview->m_pLuminanceMapButton->click();
  window->m_pImagePreview->hideLuminanceMapButton();
  window->m_pImagePreview->setPreviewModeButtonVisible(false);
  SSequencePlayerSettings played;
  played.ePlayMode = ePM_BACKWARD;
  played.bImageBlend = false;
  played.fSpeed = 3.0f;
  played.fDir = -1.0f;
  played.fSequencePosRel = 0.6f;
  played.fWeightBlendRel = 0.2f;
  window->m_pSequencePlayer->setSettings(played);
  SCropData &crop = window->m_pCropWindow->Data();
  crop.bCropUsed = 1;
  crop.left.value = 0.3f;
  crop.text = QStringLiteral("Abend");
  crop.helperType = 2;
  // The compare and EXIF docks away from their start states.
  window->m_pCompareDock->OnOrientationChanged(2);
  window->m_pCompareDock->OnFlipSide(true);
  window->m_pCompareDock->Thresholds()->SetHigh(0.5f);
  window->m_pExifDock->showImageInfo(window->m_pCurrentSeries->MasterExposure);
  window->m_pExifDock->Section(0)->SetOpened(false);
  window->m_pExifDock->Section(5)->SetOpened(true);
  // With the step log on, the whole reset runs under the compare dock's
  // update lock: locked before its first line, released after its last.
  MP_UI_SetLogOutput(1);
  testing::internal::CaptureStdout();
  const bool reset = window->newProject();
  const std::string log = testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);
  ASSERT_TRUE(reset);
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  EXPECT_TRUE(window->projectPath().isEmpty());
  EXPECT_EQ(window->undoLevel(), -1);
  EXPECT_FALSE(window->m_bExampleProject);
  EXPECT_FALSE(window->m_bVideoLoaded);
  EXPECT_TRUE(window->m_sModeText.isEmpty());
  EXPECT_EQ(window->m_sImportApplication, QStringLiteral("none"));
  EXPECT_TRUE(window->m_bPendingFit);
  for (QAction *action : {window->saveProjectAct, window->saveProjectAsAct, window->setUndoAct, window->getUndoAct,
                          window->timelineWindowAct, window->showInfoAct, window->frameColorAct})
    EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
  EXPECT_TRUE(window->m_pInfoDockWidgetStart->isVisibleTo(window.get()));
  EXPECT_FALSE(window->m_pInfoDockWidget->isVisibleTo(window.get()));
  EXPECT_FALSE(window->m_pExposureSeriesDock->isVisibleTo(window.get()));
  EXPECT_FALSE(window->m_pPostProcessingDockWidget->isVisibleTo(window.get()));
  // The view's controls are back at their start state.
  HDRImagePreview *preview = window->m_pImagePreview;
  EXPECT_FALSE(preview->m_pPreviewModeButton->isHidden());
  EXPECT_TRUE(preview->m_pPreviewModeAction->isVisible());
  EXPECT_FALSE(preview->m_pFitToScreenButton->isChecked());
  EXPECT_TRUE(preview->m_pDisplayQualityButton->isChecked());
  EXPECT_EQ(MP_UI_GetDisplayQuality(), 1);
  EXPECT_FALSE(preview->m_pShowLimitsButton->isChecked());
  EXPECT_FALSE(preview->m_pShowLimitsAction->isVisible());
  EXPECT_EQ(preview->m_pLuminanceMapAction->isVisible(), true);
  EXPECT_FALSE(preview->m_pLuminanceMapButton->isChecked());
  EXPECT_EQ(MP_UI_GetShowHeatmap(), 0);
  // The sequence player is back at its start settings, paused, with no frame set up.
  const SSequencePlayerSettings player = window->m_pSequencePlayer->settings();
  const SSequencePlayerSettings start;
  EXPECT_EQ(player.ePlayMode, start.ePlayMode);
  EXPECT_EQ(player.bImageBlend, start.bImageBlend);
  EXPECT_FLOAT_EQ(player.fSpeed, start.fSpeed);
  EXPECT_FLOAT_EQ(player.fDir, start.fDir);
  EXPECT_FLOAT_EQ(player.fSequencePosRel, start.fSequencePosRel);
  EXPECT_FLOAT_EQ(player.fWeightBlendRel, start.fWeightBlendRel);
  EXPECT_FALSE(window->m_pSequencePlayer->isPlaying());
  EXPECT_EQ(window->m_pSequencePlayer->frame().uiSteps, 0u);
  const std::vector<std::string> logged = lines(log);
  ASSERT_GE(logged.size(), 3u);
  EXPECT_EQ(logged.front(), "CCompareDockWidget::SetUpdateLocked(): 1");
  EXPECT_EQ(logged.back(), "CCompareDockWidget::SetUpdateLocked(): 0");
  EXPECT_EQ(logged[1], "--------------------------------------------------");
  EXPECT_FALSE(window->m_pCompareDock->UpdateLocked());
  // The compare dock is back at its start: vertical split at the middle,
  // default thresholds, sides not swapped.
  const SCompareSplit &split = window->m_pCompareDock->View()->Split();
  EXPECT_EQ(split.orientation, SCompareSplit::eVertical);
  EXPECT_FLOAT_EQ(split.position.value, 0.5f);
  EXPECT_FALSE(window->m_pCompareDock->Flipped());
  EXPECT_TRUE(window->m_pCompareDock->OrientationButton(0)->isChecked());
  EXPECT_EQ(window->m_pCompareDock->Thresholds()->High(), CLuminanceLabel::kDefaultHigh);
  // The EXIF dock let go of the gone series' metadata and opened its first two sections.
  EXPECT_FALSE(window->m_pExifDock->HasImageInfo());
  for (int i = 0; i < HDRExifDockwidget::kSections; ++i) {
    EXPECT_EQ(window->m_pExifDock->Section(i)->IsOpened(), i < 2) << i;
    EXPECT_TRUE(window->m_pExifDock->Section(i)->isHidden()) << i;
  }
  // The crop window starts again from the whole image, without subtitle or help lines.
  const SCropData &cropAfter = window->m_pCropWindow->Data();
  EXPECT_EQ(cropAfter.bCropUsed, 0);
  EXPECT_EQ(cropAfter.left.value, 0.0f);
  EXPECT_TRUE(cropAfter.text.isEmpty());
  EXPECT_EQ(cropAfter.helperType, 0);
  EXPECT_TRUE(window->m_pCropWindow->TopControls()->HelperButton(CCropTopControls::eHELPER_NONE)->isChecked());
  // The stencil painter was cleared.
  EXPECT_EQ(window->m_pStencilPainter->GetStencilCount(), 0u);
}

// The post-processing panel's own start states come back with a reset:
// magnifier, point of interest, fusion profile, category filter (panorama
// kept), launcher switches and the grain space and quality.
TEST_F(ProjectFixture, ResetPutsThePostProcessingPanelBack) {
  AddSeries();
  window->saveProjectAct->setEnabled(false);  // nothing to ask about
  HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDockWidget;
  HDRPostProcessingPanel *operators = panel->panel();
  panel->switchPointOfInterestOn(false);
  panel->updateRadar(0.2f, 0.3f);
  operators->m_pRadarLabel->clear();
  panel->m_pFusionProfileComboBox->addItem(QStringLiteral("Kept"));
  {
    const QSignalBlocker block(panel->m_pFusionProfileComboBox);  // no merge here
    panel->m_pFusionProfileComboBox->setCurrentIndex(2);
  }
  operators->m_pTypeButtons[3]->click();
  operators->m_pPanoramaButton->setChecked(true);
  panel->m_pColorModuleActiveButton->setChecked(false);
  panel->m_pSelectivePainterOptimizerButton->setChecked(true);
  panel->m_pSelectivePainterActiveButton->setChecked(false);
  panel->m_pGrainSpaceButton3->setChecked(true);
  panel->m_pGrainQualityComboBox->setCurrentIndex(0);
  ASSERT_TRUE(window->newProject());
  EXPECT_FALSE(panel->m_pPOIButton->isChecked());
  EXPECT_FLOAT_EQ(operators->radarActualX(), 0.5f);
  EXPECT_FALSE(operators->m_pRadarLabel->pixmap().isNull());  // the empty magnifier
  EXPECT_EQ(panel->m_pFusionProfileComboBox->currentIndex(), 0);
  for (int type = 1; type <= 8; ++type) EXPECT_TRUE(operators->m_pTypeButtons[type]->isChecked()) << type;
  EXPECT_TRUE(operators->m_pPanoramaButton->isChecked());
  EXPECT_TRUE(panel->m_pColorModuleActiveButton->isChecked());
  EXPECT_FALSE(panel->m_pSelectivePainterOptimizerButton->isChecked());
  EXPECT_TRUE(panel->m_pSelectivePainterActiveButton->isChecked());
  EXPECT_EQ(panel->GrainSpace(), 0);
  EXPECT_EQ(panel->m_pGrainQualityComboBox->currentIndex(), 1);
}

TEST_F(ProjectFixture, ResetWithoutASeriesOnlyClosesModuleWindows) {
  window->setProjectPath(scratch(QStringLiteral("kept.lmvProject")));
  window->setUndoLevel(2);
  window->m_pPanoramaView->show();
  window->m_pRawModule->show();
  window->m_pCompareDock->OnOrientationChanged(1);
  window->m_pExifDock->Section(4)->SetOpened(true);
  window->m_pStencilPainter->SetStencil(0, SStencil());
  ASSERT_TRUE(window->resetProject());
  EXPECT_FALSE(window->m_pPanoramaView->isVisible());
  EXPECT_FALSE(window->m_pRawModule->isVisible());
  EXPECT_EQ(window->projectPath(), scratch(QStringLiteral("kept.lmvProject")));
  EXPECT_EQ(window->undoLevel(), 2);
  // The stencil painter is not cleared.
  EXPECT_EQ(window->m_pStencilPainter->GetStencilCount(), 1u);
  // The docks are not reset either.
  EXPECT_EQ(window->m_pCompareDock->View()->Split().orientation, SCompareSplit::eHorizontal);
  EXPECT_TRUE(window->m_pExifDock->Section(4)->IsOpened());
}

// The reset closes an open compare window under control and returns its
// settings to their defaults for the next opening.
TEST_F(ProjectFixture, ResetClosesTheCompareWindowAndReturnsItsSettings) {
  AddSeries();
  window->saveProjectAct->setEnabled(false);  // nothing to ask about
  CSRCompareWindow *compare = window->m_pSRCompareWindow;
  CSuRe_TopControls *controls = compare->Controls();
  controls->m_iDisplayMode = 2;
  controls->m_bRadar = false;
  controls->m_iZoomStrength = 9;
  controls->m_iZoomMode = 1;
  const std::vector<unsigned short> pixels(40 * 30 * 3, 0x8000);
  SSRCompareShow record;
  record.image1 = record.image2 = pixels.data();
  record.width1 = record.width2 = 40;
  record.height1 = record.height2 = 30;
  bool reset = false;
  QTimer::singleShot(0, [&] { reset = window->newProject(); });
  EXPECT_EQ(compare->Show(record), GUI::CDialog::eCONTROLLED_CLOSED);
  EXPECT_TRUE(reset);
  EXPECT_FALSE(compare->isVisible());
  EXPECT_EQ(controls->m_iDisplayMode, 1);
  EXPECT_TRUE(controls->m_bRadar);
  EXPECT_EQ(controls->m_iZoomStrength, 4);
  EXPECT_EQ(controls->m_iZoomMode, 0);
  EXPECT_FALSE(controls->m_bZoom);
}

TEST_F(ProjectFixture, UnsavedChangesAreAskedAboutOnlyWhenEverySwitchAllows) {
  window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
  // "Abbrechen": the work stays.
  CExposureSeries *series = AddSeries();
  QString shown;
  ClickInNextBox(QStringLiteral("Abbrechen"), &shown);
  EXPECT_FALSE(window->resetProject());
  EXPECT_EQ(shown, QStringLiteral("Warnung"));
  EXPECT_EQ(window->m_pCurrentSeries, series);
  // "Nein": reset without saving.
  ClickInNextBox(QStringLiteral("Nein"));
  EXPECT_TRUE(window->resetProject());
  EXPECT_EQ(window->m_pCurrentSeries, nullptr);
  EXPECT_EQ(fileDialogs, 0);

  // Never asked: ask switch off, nothing unsaved, an example, confirmations off.
  const std::function<void()> silencers[] = {
      [] { MP_UI_SetAskForSave(0); },
      [this] { window->saveProjectAct->setEnabled(false); },
      [this] { window->m_bExampleProject = true; },
      [this] { window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false); },
  };
  for (const auto &silence : silencers) {
    AddSeries();
    silence();
    EXPECT_TRUE(window->resetProject());  // a box would block here
    EXPECT_EQ(window->m_pCurrentSeries, nullptr);
    MP_UI_SetAskForSave(1);
    window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
  }
}

TEST_F(ProjectFixture, StepLogListsEveryStepInOrderOnlyWithLogOutput) {
  AddSeries();
  window->saveProjectAct->setEnabled(false);
  MP_UI_SetLogOutput(1);
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(window->resetProject());
  const std::string log = ::testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);

  const char *const steps[] = {"CloseControlled()",
                               "endPaintMode()",
                               "SetDeGhostValuesFromRAWDevelopment()",
                               "Reset Areas",
                               "FreeAllTextures()",
                               "RemoveAutomaticExposureImageFiles()",
                               "ClearAllSelectedExposureDockStates()",
                               "SAFE_DELETE(m_pExposureSeries)",
                               "editExposureLatitude()",
                               "hideAllSubWindows()",
                               "MP_ClearBuffer()",
                               "MP_ClearAutoAdaptBuffer()",
                               "MP_free_TMcalcColmap()",
                               "g_Options.init()",
                               "ResetAllPresets()",
                               "ClearAllPreviews()",
                               "ResetRadar, POI, SelectivePainter",
                               "m_pHDROperatorDock->ResetPreset()",
                               "Reset DepthMap",
                               "Reset SubWindows",
                               "updateDockWidgets(eNONE)"};
  const std::string dashes(50, '-');
  std::vector<std::string> stepLines, frame;
  const std::regex stepPattern(R"(^ +\d+\.\d{4} ms - (.*) \r$)");
  for (const std::string &line : lines(log)) {
    std::smatch m;
    if (std::regex_match(line, m, stepPattern)) stepLines.push_back(m[1]);
    if (line == dashes || line == "----------------- newProject() -------------------") frame.push_back(line);
  }
  ASSERT_EQ(stepLines.size(), 21u) << log;
  for (size_t i = 0; i < 21; ++i) EXPECT_EQ(stepLines[i], steps[i]);
  EXPECT_EQ(frame, (std::vector<std::string>{dashes, "----------------- newProject() -------------------", dashes,
                                             dashes}));

  AddSeries();
  window->saveProjectAct->setEnabled(false);
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(window->resetProject());
  const std::string quiet = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(quiet.find(" ms - "), std::string::npos);
  EXPECT_EQ(quiet.find(dashes), std::string::npos);
}

TEST_F(ProjectFixture, ResetOptionsDecideWhichAreasGoBackToDefaults) {
  struct Case {
    bool algorithms, grain, detail;
  };
  for (const Case c : {Case{false, false, false}, Case{true, true, true}}) {
    AddSeries();
    window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->setChecked(c.algorithms);
    window->m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(c.grain);
    window->m_pOptionsWindow->m_pResetVirtualDetailCheckBox->setChecked(c.detail);
    window->m_pExposureSeriesDock->ResetPresetToIndex(3);
    // The HDR merge panel away from its defaults: another preset and
    // operator, discrete fusion, the depth map changed.
    HDROperatorDockWidget *hdr = window->m_pHDROperatorDock;
    hdr->m_pHDRPresetComboBox->setCurrentIndex(10);
    hdr->m_pHDRMode1Button->click();
    hdr->m_pDepthmapSmoothSlider->setValueRel(0.9f);
    hdr->m_pDepthmapErodeSlider->setValueRel(0.9f);
    hdr->m_pDepthmapInvertButton->setChecked(true);
    // The weighted black and white point off, a stored fusion profile chosen.
    hdr->m_pBWCheckBox->setChecked(false);
    QDir().mkpath(HDROperatorDockWidget::fusionProfilesFolder());
    ASSERT_TRUE(hdr->writeFusionProfile(HDROperatorDockWidget::fusionProfilesFolder() + QStringLiteral("Mine.pfp")));
    hdr->listFusionProfiles();
    {
      const QSignalBlocker block(hdr->m_pFusionProfileComboBox);  // the profile is the panel's state already
      hdr->m_pFusionProfileComboBox->setCurrentIndex(hdr->m_pFusionProfileComboBox->findText(QStringLiteral("Mine")));
    }
    ASSERT_EQ(hdr->m_pFusionProfileComboBox->currentText(), QStringLiteral("Mine"));
    ASSERT_EQ(hdr->getCurrentOperatorIndex(), 3);
    // Grain and virtual detail away from their start: fractal grain on, the
    // analog ISO moved silently (its reset button does not follow until the
    // controls are refreshed), a material category on.
    HDRPostProcessingDockWidget *finish = window->m_pPostProcessingDockWidget;
    finish->m_pGrainFraktalButton->setChecked(true);
    finish->m_pGrainAnalogISOSlider->setValueRel(0.5f);
    finish->m_pGrainAnalogResetButton->setEnabled(false);
    finish->virtualDetailCategoryButton(3)->setChecked(true);
    // The changes above recomputed the result; nothing is left unsaved.
    window->saveProjectAct->setEnabled(false);
    ASSERT_TRUE(window->resetProject());
    // The exposure panel's weight preset goes back to 7 only with the algorithms.
    EXPECT_EQ(window->m_pExposureSeriesDock->weightPresetIndex(), c.algorithms ? 7 : 3);
    // Back to the start's integral fusion, or kept as set.
    EXPECT_EQ(hdr->m_pFusionComboBox->currentIndex(), c.algorithms ? 1 : 0);
    EXPECT_EQ(hdr->m_pHDRMode1Button->isChecked(), !c.algorithms);
    EXPECT_EQ(hdr->m_pHDRMode2Button->isChecked(), c.algorithms);
    // No model is installed: the start preset's "(AI)" operator is hidden,
    // so the operator is the plain average at its defaults under the custom
    // entry, as a start without the model shows it.
    EXPECT_EQ(hdr->m_pHDRPresetComboBox->currentIndex(), c.algorithms ? 0 : 10);
    EXPECT_EQ(hdr->getCurrentOperatorIndex(), c.algorithms ? 0 : 3);
    if (c.algorithms) {
      EXPECT_EQ(hdr->operatorSlider(0, 2)->valueRel(), 0.0f);
    }
    EXPECT_EQ(hdr->m_pBWCheckBox->isChecked(), c.algorithms);
    EXPECT_EQ(hdr->m_pFusionProfileComboBox->currentIndex() == 0, c.algorithms);
    EXPECT_EQ(finish->m_pGrainFraktalButton->isChecked(), !c.grain);
    EXPECT_EQ(finish->m_pGrainAnalogISOSlider->value(), c.grain ? 100 : 3200);
    EXPECT_EQ(finish->isVirtualDetailActive(), !c.detail);
    // These run whatever the options say.
    EXPECT_EQ(hdr->m_pDepthmapSmoothSlider->value(), 50);
    EXPECT_EQ(hdr->m_pDepthmapErodeSlider->value(), 0);
    EXPECT_FALSE(hdr->m_pDepthmapInvertButton->isChecked());
    // The grain controls are refreshed either way: the analog reset is
    // offered exactly while the ISO stays away from its default.
    EXPECT_EQ(finish->m_pGrainAnalogResetButton->isEnabled(), !c.grain);
  }
  window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->setChecked(false);
  window->m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(false);
  window->m_pOptionsWindow->m_pResetVirtualDetailCheckBox->setChecked(false);
}

// The post-processing panel's HDR algorithm combo goes back to its first
// entry only with "HDR-Algorithmen zurücksetzen"; its selective painter area
// returns to its start either way: optimize off, the stage on in the button
// and in the engine.
TEST_F(ProjectFixture, ResetPutsTheAlgorithmChoiceAndSelectivePainterAreaBack) {
  for (const bool algorithms : {false, true}) {
    SCOPED_TRACE(algorithms);
    AddSeries();
    window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->setChecked(algorithms);
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDockWidget;
    ASSERT_GT(panel->m_pHDRAlgorithmComboBox->count(), 3);
    {
      const QSignalBlocker block(panel->m_pHDRAlgorithmComboBox);  // no merge here
      panel->m_pHDRAlgorithmComboBox->setCurrentIndex(3);
    }
    panel->m_pSelectivePainterOptimizerButton->setChecked(true);
    panel->m_pSelectivePainterActiveButton->setChecked(false);
    MP_UI_SetSelectivePainterActive(0);
    window->saveProjectAct->setEnabled(false);  // nothing to ask about
    ASSERT_TRUE(window->resetProject());
    EXPECT_EQ(panel->m_pHDRAlgorithmComboBox->currentIndex(), algorithms ? 0 : 3);
    EXPECT_FALSE(panel->m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_TRUE(panel->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
  }
  window->m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->setChecked(false);
}

TEST_F(ProjectFixture, NewProjectIsRefusedInFilterPluginMode) {
  CExposureSeries *series = AddSeries();
  window->m_sModeText = QStringLiteral("FILTER");
  QString shown;
  ClickInNextBox(QStringLiteral("Ok"), &shown);
  EXPECT_FALSE(window->newProjectFromAction());
  EXPECT_EQ(shown, HDRMainWindow::pluginModeText(1));
  EXPECT_EQ(window->m_pCurrentSeries, series);
  window->m_sModeText.clear();
}
