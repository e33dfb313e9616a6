// The panel's modes, its area tool bar with "pptoolbar.ini", the
// information assistant and the small resets and queries of the panel.

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTextStream>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

#include "gui/panels/_qlistwidget.h"
#include "kit/collapsible.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

// Switches the dock between finish and expert mode and compares which areas are visible, which
// area buttons are checked and what the tool bar file holds. The buttons take their states from
// that file when the dock is first shown, so a case that needs its own file writes it before
// showPanel(). The fixture removes the file before and after every case to keep states from
// leaking between them. The information assistant's cases build on the same fixture, because their
// rows are refreshed by the click into expert mode.
class PanelModes : public RecordingDockTest {
 protected:
  explicit PanelModes(int screenWidth = 1920) : RecordingDockTest(screenWidth) {
    QFile::remove(HDRPostProcessingDockWidget::toolbarFilePath());
    dock->m_pFusionProfileComboBox->addItem(QStringLiteral("Landscape"));  // the profile frame needs one
  }
  ~PanelModes() override { QFile::remove(HDRPostProcessingDockWidget::toolbarFilePath()); }

  // The host comes first because a child counts as visible only when its ancestors are shown. The
  // short wait lets the event loop handle pending events before a test looks at the areas.
  void showPanel() {
    host.show();
    dock->show();
    QTest::qWait(1);
  }
  // Truncating replaces the whole file, so keys that are not in `text` are absent afterwards. The
  // file is closed when the function returns, before the dock reads it.
  void writeToolbarFile(const QString &text) {
    // The directory may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(HDRPostProcessingDockWidget::toolbarFilePath()).absolutePath());
    QFile file(HDRPostProcessingDockWidget::toolbarFilePath());
    // In a helper this assertion ends only the helper; the calling test goes on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }
  // The titles of the controlled areas shown now, in column order.
  QStringList shownAreas() const {
    // The order of this table is the order of the returned list, so the expected lists have to
    // follow it.
    const struct {
      const char *name;
      QWidget *area;
    } areas[] = {
        {"radar", dock->panel()->m_pRadarSection},
        {"point of interest", dock->m_pPOIGroupBox},
        {"fusion profile", dock->m_pFusionProfileGroup},
        {"HDR algorithm", dock->m_pHDRAlgorithmGroup},
        {"information assistant", dock->m_pExpertInfoGroup},
        {"SCA", dock->m_pSCAGroup},
        {"tone-mapping list", dock->panel()->m_pTonemappingSection},
        {"catalogue", dock->panel()->m_pPostProcessSection},
        {"optimizer", dock->m_pOptimizerGroup},
        {"virtual detail", dock->m_pVirtualDetailGroupBox},
        {"grain", dock->m_pGrainEngineGroupBox},
        {"selective painter", dock->m_pSelectivePainterGroup},
        {"colour module", dock->m_pColorModuleGroup},
        {"stencil", dock->m_pStencilGroup},
        {"focus peaking", dock->m_pFocusPeakingGroupBox},
        {"chosen filters", dock->panel()->m_pStackGroup},
        {"parameter pages", dock->panel()->m_pParameterPages},
    };
    QStringList shown;
    // Null areas are skipped. isVisible() also depends on the ancestors, so the list is empty
    // until showPanel() has run.
    for (const auto &a : areas)
      if (a.area != nullptr && a.area->isVisible()) shown << QString::fromLatin1(a.name);
    return shown;
  }
  QStringList checkedButtons() const {
    QStringList checked;
    for (int i = 0; i < HDRPostProcessingDockWidget::kToolbarButtons; ++i)
      if (dock->m_pToolbarButtons[i]->isChecked()) checked << HDRPostProcessingDockWidget::toolbarKey(i);
    return checked;
  }
  // A click runs the panel's whole mode change. The case that uses setChecked() instead calls
  // SetupDockWidgetByMode() itself.
  void expertMode() { dock->panel()->m_pExpertButton->click(); }
  void finishMode() { dock->panel()->m_pFinishButton->click(); }
};

// Finish mode has 12 areas and expert mode 9, and they share five: radar, point of interest,
// fusion profile, HDR algorithm and SCA. With the parameter pages that makes 12 + 9 - 5 + 1 = 17
// areas.
const QStringList kFinishAreas = {"radar",          "point of interest", "fusion profile", "HDR algorithm",
                                  "SCA",            "optimizer",         "virtual detail", "grain",
                                  "selective painter", "colour module",  "stencil",        "focus peaking"};
// The parameter pages are left out because they appear only once an operator has been added.
const QStringList kExpertAreas = {"radar", "point of interest", "fusion profile", "HDR algorithm",
                                  "information assistant", "SCA", "tone-mapping list", "catalogue",
                                  "chosen filters"};

TEST_F(PanelModes, WithoutAFileSeventeenButtonsAreOnAndTheAreasWaitForTheFirstShow) {
  EXPECT_TRUE(dock->panel()->m_pFinishButton->isChecked());
  EXPECT_FALSE(dock->panel()->m_pExpertButton->isChecked());
  EXPECT_EQ(checkedButtons().size(), 17);
  // Counts the defaults separately from the checked buttons, so that the table of defaults and the
  // state of the buttons are both held to 17.
  int defaults = 0;
  for (int i = 0; i < HDRPostProcessingDockWidget::kToolbarButtons; ++i)
    defaults += HDRPostProcessingDockWidget::toolbarDefault(i) ? 1 : 0;
  EXPECT_EQ(defaults, 17);
  // Checked buttons alone do not show the areas; they remain hidden until the dock is shown.
  for (QWidget *area : {static_cast<QWidget *>(dock->m_pPOIGroupBox), static_cast<QWidget *>(dock->m_pGrainEngineGroupBox)})
    EXPECT_TRUE(area->isHidden());
  showPanel();
  EXPECT_EQ(shownAreas(), kFinishAreas);
  // Showing the panel only reads the settings; a file is first written by a click.
  EXPECT_FALSE(QFile::exists(HDRPostProcessingDockWidget::toolbarFilePath()));
}

TEST_F(PanelModes, ExpertModeShowsTheStackAreasAndTheParameterPagesOnlyWithAnOperator) {
  showPanel();
  expertMode();
  EXPECT_EQ(shownAreas(), kExpertAreas);
  // The button keeps its checked state while it is hidden, so the pages appear as soon as an
  // operator exists.
  EXPECT_TRUE(dock->toolbarButton("EffectParams")->isChecked());
  EXPECT_TRUE(dock->toolbarButton("EffectParams")->isHidden());
  attach();
  dock->panel()->addNewOperator(dock->panel()->m_catalogueItems.at(0));
  EXPECT_FALSE(dock->toolbarButton("EffectParams")->isHidden());
  EXPECT_TRUE(shownAreas().contains(QStringLiteral("parameter pages")));
  // Finish mode hides the expert areas and keeps their buttons' states.
  finishMode();
  EXPECT_EQ(shownAreas(), kFinishAreas);
  for (const char *name : {"ExpertInfo", "Tonemapping", "EffectList", "ChoosenEffects", "EffectParams"})
    EXPECT_TRUE(dock->toolbarButton(name)->isChecked()) << name;
  expertMode();
  // The operator survives the trip through finish mode, so the parameter pages return at the end
  // of the list.
  EXPECT_EQ(shownAreas(), kExpertAreas + QStringList{"parameter pages"});
  EXPECT_TRUE(dock->toolbarButton("Sharpen")->isHidden());
}

TEST_F(PanelModes, BothModesCheckedShowTheFinishColumnAndNeitherKeepsTheButtons) {
  showPanel();
  expertMode();
  // Sets the state directly, so expert mode stays checked too and both modes are on at once.
  dock->panel()->m_pFinishButton->setChecked(true);
  dock->SetupDockWidgetByMode();
  EXPECT_EQ(shownAreas(), kFinishAreas);
  // The areas follow finish mode, but the buttons keep the set they had in expert mode, where this
  // one is hidden.
  EXPECT_TRUE(dock->toolbarButton("Sharpen")->isHidden());
  dock->panel()->m_pFinishButton->setChecked(false);
  dock->panel()->m_pExpertButton->setChecked(false);
  dock->SetupDockWidgetByMode();
  EXPECT_EQ(shownAreas(), kFinishAreas);
}

TEST_F(PanelModes, AClickWritesAllKeysAndAllOnAndAllOffTouchOnlyTheAreaButtons) {
  showPanel();
  dock->toolbarButton("Grain")->click();
  EXPECT_FALSE(shownAreas().contains(QStringLiteral("grain")));
  {
    // A fresh settings object reads what the click wrote. The block ends its life before the file
    // is overwritten below.
    QSettings file(HDRPostProcessingDockWidget::toolbarFilePath(), QSettings::IniFormat);
    // One click stores all keys, not just the one of the button that changed.
    EXPECT_EQ(file.allKeys().size(), 36);
    EXPECT_FALSE(file.value(QStringLiteral("m_pToolbarGrainButton")).toBool());
    EXPECT_TRUE(file.value(QStringLiteral("m_pToolbarRadarButton")).toBool());
  }
  // All on: the 17 area buttons on, the others off even where the file had them on.
  writeToolbarFile(QStringLiteral("[General]\nm_pToolbarLUTButton=true\nm_pToolbarGrainButton=false\n"));
  dock->m_pToolbarAllOnButton->click();
  // The count alone would not show which buttons are on, so the LUT button is checked separately.
  EXPECT_EQ(checkedButtons().size(), 17);
  EXPECT_FALSE(dock->toolbarButton("LUT")->isChecked());
  // Read from the file again: the value true written above must have been replaced by the click.
  EXPECT_EQ(QSettings(HDRPostProcessingDockWidget::toolbarFilePath(), QSettings::IniFormat)
                .value(QStringLiteral("m_pToolbarLUTButton"))
                .toBool(),
            false);
  EXPECT_EQ(shownAreas(), kFinishAreas);
  // All off in finish mode also switches the expert-only buttons off.
  dock->m_pToolbarAllOffButton->click();
  EXPECT_TRUE(checkedButtons().isEmpty());
  EXPECT_TRUE(shownAreas().isEmpty());
  // Entering expert mode brings no area back, which shows that the expert buttons were switched
  // off although they were not on display.
  expertMode();
  EXPECT_TRUE(shownAreas().isEmpty());
}

TEST_F(PanelModes, FileValuesReadByTheSettingsRules) {
  // The values are converted to bool by Qt's rules: an empty text, 0 and false count as false, and
  // other text such as yes or 1 as true. Buttons whose keys are absent keep their defaults.
  writeToolbarFile(
      QStringLiteral("[General]\nm_pToolbarRadarButton=\nm_pToolbarPOIButton=yes\nm_pToolbarSRButton=1\n"
                     "m_pToolbarGrainButton=0\nm_pToolbarLUTButton=true\n"));
  showPanel();
  EXPECT_FALSE(dock->toolbarButton("Radar")->isChecked());
  EXPECT_TRUE(dock->toolbarButton("POI")->isChecked());
  EXPECT_TRUE(dock->toolbarButton("SR")->isChecked());
  EXPECT_FALSE(dock->toolbarButton("Grain")->isChecked());
  // The LUT button stays on, unseen and without effect, until all on or all off.
  EXPECT_TRUE(dock->toolbarButton("LUT")->isChecked());
  EXPECT_TRUE(dock->toolbarButton("LUT")->isHidden());
  // This is the finish column without radar and grain, the two areas the file switched off.
  EXPECT_EQ(shownAreas(), (QStringList{"point of interest", "fusion profile", "HDR algorithm", "SCA", "optimizer",
                                       "virtual detail", "selective painter", "colour module", "stencil",
                                       "focus peaking"}));
  dock->m_pToolbarAllOffButton->click();
  EXPECT_FALSE(dock->toolbarButton("LUT")->isChecked());
}

TEST_F(PanelModes, ShowingTheDockFollowsTheMergePanelsOperatorSilently) {
  merge->selectOperator(3);
  {
    // With signals blocked, the panel does not react to this change, so the combo box and the
    // merge panel disagree until the dock is shown.
    const QSignalBlocker block(dock->m_pHDRAlgorithmComboBox);
    dock->m_pHDRAlgorithmComboBox->setCurrentIndex(0);
  }
  showPanel();
  EXPECT_EQ(dock->m_pHDRAlgorithmComboBox->currentIndex(), 3);
  // Taking over the operator must request nothing from the host and add no code.
  EXPECT_TRUE(dock->calls.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(PanelModes, ExportButtonsFollowTheHostByExactName) {
  showPanel();
  // The name is compared in full and with its case: lightroom matches no button, and Photoshop
  // Elements does not also show the Photoshop one. The cancel button depends on the mode FILTER
  // alone, even when the name is unknown.
  const struct {
    const char *application, *mode;
    bool lightroom, photoshop, elements, cancel;
  } cases[] = {
      {"Lightroom", "FILTER", true, false, false, true},
      {"Photoshop", "", false, true, false, false},
      {"Photoshop Elements", "FILTER", false, false, true, true},
      {"lightroom", "FILTER", false, false, false, true},
      {"none", "", false, false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    dock->setImportApplication(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
    EXPECT_EQ(dock->m_pExportLRButton->isVisible(), c.lightroom);
    EXPECT_EQ(dock->m_pExportPSButton->isVisible(), c.photoshop);
    EXPECT_EQ(dock->m_pExportPSEButton->isVisible(), c.elements);
    EXPECT_EQ(dock->m_pExportCancelButton->isVisible(), c.cancel);
  }
}

TEST_F(PanelModes, GrainSpaceQualityAndTheHelpText) {
  // The third button outranks the others, so {false, true, true} and {true, false, true} both give
  // 2. With none checked the answer is 0.
  const struct {
    bool rgb, hsv, hsl;
    int space;
  } spaces[] = {{true, false, false, 0}, {false, true, false, 1}, {false, true, true, 2}, {true, false, true, 2},
                {false, false, false, 0}};
  for (const auto &s : spaces) {
    dock->m_pGrainSpaceButton1->setChecked(s.rgb);
    dock->m_pGrainSpaceButton2->setChecked(s.hsv);
    dock->m_pGrainSpaceButton3->setChecked(s.hsl);
    EXPECT_EQ(dock->GrainSpace(), s.space);
  }
  // The last row left all three buttons unchecked, so the reset has to check the first one itself.
  dock->ResetGrainSpace();
  EXPECT_EQ(dock->GrainSpace(), 0);
  EXPECT_TRUE(dock->m_pGrainSpaceButton1->isChecked());
  // With a stack attached, a rerun caused by the reset would be recorded and show up.
  attach();
  dock->m_pGrainQualityComboBox->setCurrentIndex(2);
  // Drops what the change of quality above requested.
  dock->calls.clear();
  dock->ResetGrainQuality();
  EXPECT_EQ(dock->m_pGrainQualityComboBox->currentText(), QStringLiteral("GrainQuality 2 - ausgewogen"));
  EXPECT_TRUE(dock->calls.isEmpty());
  QString finish, expert;
  dock->infoText(finish);
  expertMode();
  dock->infoText(expert);
  EXPECT_EQ(finish, expert);
  EXPECT_TRUE(finish.endsWith(QStringLiteral("</br>")));
}

TEST_F(PanelModes, ResetOfTheSelectivePainterSwitches) {
  // Both switches are set to the opposite of what the reset must produce.
  dock->m_pSelectivePainterOptimizerButton->setChecked(true);
  dock->m_pSelectivePainterActiveButton->setChecked(false);
  dock->ResetSelectivePainterSwitches();
  EXPECT_FALSE(dock->m_pSelectivePainterOptimizerButton->isChecked());
  EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
}

class InfoAssistant : public PanelModes {
 protected:
  // Uses isHidden() because the rows are also read in finish mode, where the group around them is
  // not visible. The label for no active functions comes last in the list.
  QStringList shownRows() const {
    QStringList rows;
    for (int i = 0; i < HDRPostProcessingDockWidget::kInfoRows; ++i)
      if (!dock->m_InfoRows[i].label->isHidden()) rows << dock->m_InfoRows[i].label->text();
    if (!dock->m_pInfoNothingLabel->isHidden()) rows << dock->m_pInfoNothingLabel->text();
    return rows;
  }
};

TEST_F(InfoAssistant, RowsFollowTheFunctionsAtEachRefreshOnly) {
  showPanel();
  EXPECT_EQ(shownRows(), QStringList{"keine Sonderfunktionen aktiv"});
  // Switched on in finish mode: seen at the next expert-mode click.
  dock->m_OptimizerSteps[1].button->click();
  dock->m_pFocusPeakingButton->click();
  dock->setFilmTypes(FilmFixture::Looks(1));
  dock->m_pFilmTypComboBox->setCurrentIndex(dock->filmTypeRow(1));
  // The rows still show the old state, as none of the three changes refreshes them.
  EXPECT_EQ(shownRows(), QStringList{"keine Sonderfunktionen aktiv"});
  expertMode();
  // The rows come in the order of their table, not in the order in which the functions were
  // switched on.
  EXPECT_EQ(shownRows(), (QStringList{"Fotofilm aktiv", "Optimierungs-Assistent aktiv", "Focus-Peaking aktiv"}));
  EXPECT_TRUE(dock->m_pExpertInfoGroup->isVisible());
  // Clearing the optimizer switches all five steps off.
  dock->m_OptimizerSteps[0].button->setChecked(true);
  dock->m_InfoRows[HDRPostProcessingDockWidget::eINFO_OPTIMIZER].clear->click();
  for (const auto &step : dock->m_OptimizerSteps) EXPECT_FALSE(step.button->isChecked());
  // The film type's clear leaves the film type: its row stays.
  dock->m_InfoRows[HDRPostProcessingDockWidget::eINFO_FILMTYPE].clear->click();
  dock->m_InfoRows[HDRPostProcessingDockWidget::eINFO_FOCUSPEAKING].clear->click();
  EXPECT_FALSE(dock->m_pFocusPeakingButton->isChecked());
  EXPECT_EQ(shownRows(), QStringList{"Fotofilm aktiv"});
  dock->m_pFilmTypComboBox->setCurrentIndex(0);
  // Choosing another film type does not refresh the rows by itself; this click does, and the row
  // disappears.
  dock->m_InfoRows[HDRPostProcessingDockWidget::eINFO_FILMTYPE].clear->click();
  EXPECT_EQ(shownRows(), QStringList{"keine Sonderfunktionen aktiv"});
  // Rows 1, 4 and 5 never show; an icon leads to finish mode.
  dock->RecalcExpertInfoArea();
  for (int row : {HDRPostProcessingDockWidget::eINFO_COLORFILTER, HDRPostProcessingDockWidget::eINFO_HSLBLEND,
                  HDRPostProcessingDockWidget::eINFO_COLORTONE})
    EXPECT_TRUE(dock->m_InfoRows[row].label->isHidden());
  // Its row appears only after the refresh by the next expert-mode click, before its icon is used.
  dock->m_pGrainAnalogButton->click();
  expertMode();
  dock->m_InfoRows[HDRPostProcessingDockWidget::eINFO_GRAINANALOG].icon->click();
  EXPECT_TRUE(dock->panel()->m_pFinishButton->isChecked());
  EXPECT_FALSE(dock->m_pExpertInfoGroup->isVisible());
}

class InfoAssistantWidth : public PanelModes, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The first value of the pair is the screen width and the second the expected width of the
  // group.
  InfoAssistantWidth() : PanelModes(GetParam().first) {}
};

TEST_P(InfoAssistantWidth, FollowsTheScreen) {
  // Equal minimum and maximum fix the width, so the layout cannot stretch or shrink the group.
  EXPECT_EQ(dock->m_pExpertInfoGroup->minimumWidth(), GetParam().second);
  EXPECT_EQ(dock->m_pExpertInfoGroup->maximumWidth(), GetParam().second);
}

// Each width is 24 more than the magnifier's on the same screen, for example 310 + 24 = 334 at
// 1920.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, InfoAssistantWidth,
                         ::testing::Values(std::make_pair(1920, 334), std::make_pair(2560, 404),
                                           std::make_pair(3840, 504)));

}  // namespace
