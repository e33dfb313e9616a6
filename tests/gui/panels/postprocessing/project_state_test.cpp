// The panel's keys in a project file: every key written with its value,
// the structure type rule, all remembered structure groups, the stencil
// groups, the file format's spelling and the mode keys the load reads; the
// load restoring them, start values for absent keys and forged values.

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>

#include "engine/core/settings.h"
#include "gui/panels/assistants/position_picker.h"
#include "kit/collapsible.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/film_fixture.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

// Adds to the recording fixture a way to save the dock to a file. The tests then open that file as
// plain QSettings, so they check the stored keys and not just what the panel reads back.
class ProjectState : public RecordingDockTest {
 protected:
  // Saves the dock to a new ini file, flushes it to disk and returns its path. The counter is
  // raised before use, so the first file is project1.ini. A new name for each call keeps keys of
  // an earlier save from showing up in a later one.
  QString save() {
    const QString path = m_dir.filePath(QStringLiteral("project%1.ini").arg(++m_saves));
    QSettings settings(path, QSettings::IniFormat);
    // The settings are passed at root level. The dock opens its own PostProcessingDock group,
    // which is why the tests enter that group, or put it in front of a key, when they read or
    // forge values.
    dock->SaveProject(settings, m_dir.path());
    settings.sync();
    return path;
  }
  // Separate from the base fixture's m_folder, which holds the fusion profiles; saved projects
  // never land among them.
  QTemporaryDir m_dir;
  // Also numbers the case files of the last test, so file names stay unique within one test.
  int m_saves = 0;
};

TEST_F(ProjectState, AFreshPanelWritesItsStartStateAndTheModeKeys) {
  QSettings file(save(), QSettings::IniFormat);
  file.beginGroup(QStringLiteral("PostProcessingDock"));
  const QStringList keys = file.childKeys();
  // The profile is stored by its text, not by its row. A panel without a chosen profile therefore
  // stores the text of its first row.
  EXPECT_EQ(file.value(QStringLiteral("FusionProfileName")).toString(), QStringLiteral("Profil auswählen"));
  // The misspelt key is the one the file format uses. Writing the correct spelling instead would
  // change the format, so the second check demands that it is absent.
  EXPECT_TRUE(keys.contains(QStringLiteral("ParnoramaMode")));
  EXPECT_FALSE(keys.contains(QStringLiteral("PanoramaMode")));
  EXPECT_EQ(file.value(QStringLiteral("StencilAmount")).toUInt(), 0u);
  // filter() matches substrings, so this rules out a child group with Stencil anywhere in its
  // name. An amount of 0 goes with no groups at all.
  EXPECT_TRUE(file.childGroups().filter(QStringLiteral("Stencil")).isEmpty());
  // One group for each structure type, Typ0 to Typ10, is written whether or not that type was ever
  // selected.
  EXPECT_EQ(file.childGroups().filter(QStringLiteral("StructureDetectionRecoverTyp")).size(), 11);
  // The file counts the values of a type from 1 while the array counts from 0, so Value4 is
  // m_fStructureRecover[type][3]. The remembered values start at 1.
  for (int type = 0; type < 11; ++type)
    EXPECT_EQ(file.value(QStringLiteral("StructureDetectionRecoverTyp%1/Value4").arg(type)).toFloat(), 1.0f);
  // toInt() gives 0 for a missing key as well, so the key count at the end of the test stands
  // behind this check too.
  EXPECT_EQ(file.value(QStringLiteral("StructureDetectionTyp")).toInt(), 0);
  EXPECT_FALSE(file.value(QStringLiteral("SplittedModeExpertChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("SplittedModeFinishChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("POIOnSaveActive")).toBool());
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionX")).toFloat(), 0.5f);
  EXPECT_TRUE(file.value(QStringLiteral("ColorModuleActiveButton")).toBool());
  // Combo boxes are stored by row and buttons as booleans. The grain quality starts on row 1, so a
  // lost key, read as 0, would be noticed here.
  EXPECT_EQ(file.value(QStringLiteral("m_pGrainQualityComboBox")).toInt(), 1);
  EXPECT_TRUE(file.value(QStringLiteral("m_pGrainSpaceButton1")).toBool());
  // Three section states, nine category filters, 5 + 5 optimizer keys, the
  // radar's six, 8 + 8 virtual-detail keys among them.
  for (const char *name : {"ToneMapping", "PostProcess", "Radar", "AIButton", "PanoramaButton", "RadiusDisplay",
                           "FilmTypPrePost", "TonemappingMultipleMode", "OptimizerSharpenTrend", "RadarLocked",
                           "ScaSelectIndex", "m_pVirtualDetailPurpleSlider", "m_pFocusPeakingValueSlider",
                           "m_pGrainAnalogFormButton6", "m_pGrainAnalogMaskButton4"})
    EXPECT_TRUE(keys.contains(QLatin1String(name))) << name;
  // childKeys() lists only the keys directly in the group. The values inside the eleven structure
  // groups are not part of the 112, but a key added to or dropped from the panel's own level must
  // change this number.
  EXPECT_EQ(keys.size(), 112);
}

TEST_F(ProjectState, WidgetsAndStatesAreWrittenAsTheyStand) {
  // With two type buttons checked the higher one is the type.
  dock->m_pStructureTypButtons[3]->setChecked(true);
  dock->m_pStructureTypButtons[7]->setChecked(true);
  // Type 10 is not the selected type, which is 7 here, so this shows that the memory of unselected
  // types is saved too. Index [10][2] becomes StructureDetectionRecoverTyp10/Value3.
  dock->m_fStructureRecover[10][2] = 0.25f;
  dock->m_pGrainAnalogISOSlider->setValueRel(0.8f);
  // The argument is not the new on state: after this call with false the file holds POIActive as
  // true.
  dock->switchPointOfInterestOn(false);
  dock->m_pPOIPositionPicker->setPosition(0.25f, 0.75f, 0);
  // The click also takes the check away from the finish mode, which a fresh panel has checked;
  // both keys are compared below.
  dock->panel()->m_pExpertButton->click();
  dock->m_pSelectivePainterOptimizerButton->setChecked(true);
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("Night"));
  // The list has two rows before the new entry, so Night is row 2. The file must hold its name.
  dock->m_pFusionProfileComboBox->setCurrentIndex(2);
  // A single call fills both the actual and the last position, so RadarActualX reads 0.3 and
  // RadarLastY reads 0.6.
  dock->updateRadar(0.3f, 0.6f);
  QSettings file(save(), QSettings::IniFormat);
  file.beginGroup(QStringLiteral("PostProcessingDock"));
  EXPECT_EQ(file.value(QStringLiteral("StructureDetectionTyp")).toInt(), 7);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("StructureDetectionRecoverTyp10/Value3")).toFloat(), 0.25f);
  // The centre keys hold the sliders' defaults, not their positions.
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("m_pGrainAnalogCenterISOSlider")).toFloat(), 0.015625f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("m_pGrainAnalogISOSlider")).toFloat(), 0.8f);
  EXPECT_TRUE(file.value(QStringLiteral("POIActive")).toBool());
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionX")).toFloat(), 0.25f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("POIPositionY")).toFloat(), 0.75f);
  EXPECT_TRUE(file.value(QStringLiteral("SplittedModeExpertChecked")).toBool());
  EXPECT_FALSE(file.value(QStringLiteral("SplittedModeFinishChecked")).toBool());
  EXPECT_TRUE(file.value(QStringLiteral("SelectivePainterOptimize")).toBool());
  EXPECT_EQ(file.value(QStringLiteral("FusionProfileName")).toString(), QStringLiteral("Night"));
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("RadarActualX")).toFloat(), 0.3f);
  EXPECT_FLOAT_EQ(file.value(QStringLiteral("RadarLastY")).toFloat(), 0.6f);
  EXPECT_TRUE(file.value(QStringLiteral("EnhanceButton")).toBool());
}

// A panel changed away from its start state is saved and the file loaded
// into a second, fresh panel: saved again, it writes the same keys with the
// same values (the magnifier keeps its own state), and the engine switches
// come back after they were put to their start values in between.
TEST_F(ProjectState, ASavedPanelLoadsBackIntoAFreshOne) {
  // Fills the film and profile lists the same way for both docks. A project stores a film row and
  // a profile name, and the load can select them only if the entries already exist, so this has to
  // run before LoadProject.
  auto addFilms = [](HDRPostProcessingDockWidget *target) {
    target->setFilmTypes(FilmFixture::Looks(3));
    target->m_pFusionProfileComboBox->addItem(QStringLiteral("Night"));
  };
  addFilms(dock.get());
  HDRPostProcessingPanel *operators = dock->panel();
  operators->m_pTonemappingSection->SetOpened(true);
  operators->m_pTypeButtons[2]->click();
  operators->m_pTypeButtons[8]->click();
  operators->m_pPanoramaButton->click();
  operators->m_pPanoramaModeCheckBox->setChecked(true);
  operators->m_pRadiusDisplayButton->setChecked(true);
  {
    // With signals blocked the selection changes without its handlers running. Night is just a
    // list entry here, with no profile file behind it that could be loaded. The name is still
    // saved, because saving reads the current text.
    const QSignalBlocker block(dock->m_pFusionProfileComboBox);
    dock->m_pFusionProfileComboBox->setCurrentIndex(dock->m_pFusionProfileComboBox->count() - 1);
  }
  dock->m_pGreyScaleColorSlider->setValueRel(0.3f);
  dock->m_pGreyScaleIntensitySlider->setValueRel(0.6f);
  // Rows and film types differ because a separator follows the first entry: type 2 sits on row 3.
  // The checks on the fresh dock below look at both numbers.
  dock->m_pFilmTypComboBox->setCurrentIndex(dock->filmTypeRow(2));
  dock->m_pFilmTypIntensitySlider->setValueRel(0.7f);
  dock->m_pFilmTypGrainingSlider->setValueRel(0.35f);
  dock->m_pTonemappingEdgeProtectSlider->setValueRel(0.8f);
  dock->m_pTonemappingMultipleButtons[2]->click();
  // Set in the engine and not through a button, so the saved value has to come from the engine. 0
  // stands for the pre button and is not the start value, which is 1.
  MP_UI_SetFilmTypPrePost(0);
  dock->setStructureType(4);
  dock->setStructureSliders(0.6f, 0.1f, 0.2f, 0.3f, 0.4f);
  dock->m_fStructureRecover[9][1] = 0.45f;
  dock->m_pSCAComboBox->setCurrentIndex(3);
  dock->m_pOptimizeOpacitySlider->setValueRel(0.4f);
  dock->m_OptimizerSteps[3].trend = 0.65f;
  dock->m_OptimizerSteps[1].button->click();
  dock->m_pOptimizeTypComboBox->setCurrentIndex(2);
  dock->m_pOptimizeProtectComboBox->setCurrentIndex(2);
  dock->switchPointOfInterestOn(false);
  dock->m_pPOIPositionPicker->setPosition(0.2f, 0.9f, 0);
  dock->m_pPOISizeSlider->setValueRel(0.75f);
  dock->m_pPOIOnSaveRemoveButton->setChecked(false);
  dock->panel()->m_pExpertButton->click();
  dock->m_pStencilActiveButton->setChecked(true);
  dock->m_pSelectivePainterActiveButton->setChecked(false);
  dock->m_pSelectivePainterOptimizerButton->setChecked(true);
  dock->m_pColorModuleActiveButton->setChecked(false);
  // Row 1 is the start value, so row 0 shows that a stored 0 is told apart from an absent key.
  dock->m_pGrainQualityComboBox->setCurrentIndex(0);
  dock->m_pGrainAnalogButton->setChecked(true);
  dock->m_pGrainFraktalButton->setChecked(true);
  dock->m_pGrainAnalogISOSlider->setValueRel(0.9f);
  dock->m_pGrainAnalogSizeSlider->setValueRel(0.15f);
  dock->m_pGrainFraktalIterationSlider->setValueRel(0.25f);
  dock->m_pGrainSpaceButton3->click();
  dock->virtualDetailCategoryButton(6)->setChecked(true);
  dock->m_pVirtualDetailBlueSlider->setValueRel(0.85f);
  dock->m_pFocusPeakingButton->setChecked(true);
  dock->m_pFocusPeakingValueSlider->setValueRel(0.3f);
  // Must be taken before the engine switches are reset below, or the file would hold the reset
  // values.
  const QString first = save();

  // The MP_UI switches belong to the process and not to a dock. Without this reset the fresh dock
  // would find the old dock's values in place, and the checks would pass even if the load restored
  // nothing.
  MP_UI_SetTonemappingMultipleMode(0);
  MP_UI_SetTMEdgeProtect(0.0f);
  MP_UI_SetLuminanceAutoPerPixel(0);
  MP_UI_SetFilmTypPrePost(1);
  MP_UI_SetPanoramaMode(0);
  MP_UI_SetRadiusDisplay(0);
  MP_UI_SetStencilActive(0);
  // Repeats the set-up the base fixture does for its own dock: the merge panel and the profile
  // folder are assigned first, because the two list updates after them ask the dock for these.
  auto fresh = std::make_unique<RecordingDock>(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  fresh->merge = merge.get();
  fresh->profiles = dock->profiles;
  fresh->updateHDRAlgorithmLists();
  fresh->updateFusionProfileList();
  addFilms(fresh.get());
  {
    // The inner block closes the file before the checks and the second save begin.
    QSettings file(first, QSettings::IniFormat);
    fresh->LoadProject(file, m_dir.path());
  }
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
  EXPECT_TRUE(fresh->m_pTonemappingMultipleButtons[2]->isChecked());
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.8f);
  EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 0x22221);
  EXPECT_EQ(fresh->structureType(), 4);
  // The widgets are never shown, so isVisible() would be false for all of them. isVisibleTo() asks
  // whether the slider would appear once its group does, which is what the structure type decides.
  EXPECT_TRUE(fresh->m_pStructureSliders[3]->isVisibleTo(fresh->m_pStructureGroup));
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  EXPECT_EQ(MP_UI_GetRadiusDisplay(), 1);
  EXPECT_EQ(MP_UI_GetStencilActive(), 1);
  EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
  EXPECT_EQ(MP_UI_GetColorModuleActive(), 0);
  // The film type comes back with the photographer's intensity and grain.
  EXPECT_EQ(fresh->m_pFilmTypComboBox->currentIndex(), 3);
  EXPECT_EQ(fresh->filmTypeIndex(), 2);  // the row's film type, not the row
  EXPECT_FLOAT_EQ(fresh->m_pFilmTypIntensitySlider->valueRel(), 0.7f);
  EXPECT_FLOAT_EQ(fresh->m_pFilmTypGrainingSlider->valueRel(), 0.35f);
  EXPECT_TRUE(fresh->m_pFilmTypResetButton->isEnabled());
  EXPECT_TRUE(fresh->m_pFilmTypPreButton->isChecked());
  EXPECT_FALSE(fresh->m_pFilmTypPostButton->isChecked());
  // The same film state in the form handed on as settings: filmIndex is again the type 2, not row
  // 3.
  const SFilmSettings film = fresh->filmSettings();
  EXPECT_EQ(film.filmIndex, 2);
  EXPECT_FLOAT_EQ(film.intensity, 0.7f);
  EXPECT_FLOAT_EQ(film.grain, 0.35f);
  EXPECT_TRUE(fresh->isFocusPeakingChecked());
  EXPECT_FLOAT_EQ(fresh->focusPeakingValue(), 0.3f);
  EXPECT_TRUE(fresh->panel()->m_pExpertButton->isChecked());

  // A fixed name cannot clash with the numbered files that save() writes.
  const QString second = m_dir.filePath(QStringLiteral("second.ini"));
  {
    QSettings file(second, QSettings::IniFormat);
    fresh->SaveProject(file, m_dir.path());
  }
  // allKeys() gives full paths including the subgroups, so the structure memories are compared as
  // well. The key lists have to match first; otherwise a key missing on one side would only show
  // up as an empty value.
  QSettings before(first, QSettings::IniFormat), after(second, QSettings::IniFormat);
  ASSERT_EQ(before.allKeys(), after.allKeys());
  int compared = 0;
  for (const QString &name : before.allKeys()) {
    // The prefix covers the plain Radar key as well as RadarLocked, RadarActualX and the others.
    // RadiusDisplay does not match it and is still compared.
    if (name.startsWith(QStringLiteral("PostProcessingDock/Radar"))) continue;
    SCOPED_TRACE(name.toStdString());
    // Compared as text, the form an ini file stores, so that the type held by the QVariant plays
    // no part.
    EXPECT_EQ(before.value(name).toString(), after.value(name).toString());
    ++compared;
  }
  // Guards the loop itself: with a wrong prefix or a nearly empty file it would otherwise pass
  // without having compared much.
  EXPECT_GT(compared, 100);
}

// A project without any of the panel's keys, loaded onto the start state.
TEST_F(ProjectState, AProjectWithoutPanelKeysLeavesTheStartState) {
  // Several settings are first moved away from their start values, so the load has to put them
  // back actively; leaving the panel untouched would fail the checks below.
  dock->m_pTonemappingMultipleButtons[1]->click();
  MP_UI_SetFilmTypPrePost(0);
  dock->m_pStructureTypButtons[5]->click();
  dock->setStructureSliders(0.9f, 0.5f, 0.5f, 0.5f, 0.5f);
  dock->m_pTonemappingEdgeProtectSlider->setValueRel(0.1f);
  dock->tonemappingEdgeProtectSliderClicked();
  HDRPostProcessingPanel *operators = dock->panel();
  // Both sections are opened because the load is expected to close them when their keys are
  // absent.
  operators->m_pTonemappingSection->SetOpened(true);
  operators->m_pPostProcessSection->SetOpened(true);
  const QString empty = m_dir.filePath(QStringLiteral("empty.ini"));
  {
    QSettings file(empty, QSettings::IniFormat);
    // A key from a foreign group makes this a real project file that simply has no
    // PostProcessingDock group.
    file.setValue(QStringLiteral("Series/Name"), QStringLiteral("x"));
  }
  QSettings file(empty, QSettings::IniFormat);
  dock->LoadProject(file, m_dir.path());
  EXPECT_FALSE(operators->m_pTonemappingSection->IsOpened());
  EXPECT_FALSE(operators->m_pPostProcessSection->IsOpened());
  // Every category stays visible, so the catalogue is not cut down to masks.
  for (int type = 1; type <= 8; ++type) EXPECT_TRUE(operators->m_pTypeButtons[type]->isChecked()) << type;
  EXPECT_FALSE(operators->m_pPanoramaButton->isChecked());
  EXPECT_FALSE(operators->m_pPanoramaModeCheckBox->isChecked());
  EXPECT_FALSE(operators->m_pRadiusDisplayButton->isChecked());
  EXPECT_FLOAT_EQ(dock->greyScaleColor(), 0.5f);
  EXPECT_FLOAT_EQ(dock->greyScaleSaturation(), 0.0f);
  EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->filmTypeIndex(), 0);
  EXPECT_FLOAT_EQ(dock->m_pFilmTypIntensitySlider->valueRel(), 1.0f);
  EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  EXPECT_TRUE(dock->m_pTonemappingMultipleButtons[0]->isChecked());
  EXPECT_FLOAT_EQ(dock->m_pTonemappingEdgeProtectSlider->valueRel(), 0.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
  EXPECT_EQ(dock->structureType(), 0);
  EXPECT_TRUE(dock->m_pStructureTypButtons[0]->isChecked());
  // Start values are not the same for all structure sliders: the smooth slider returns to 0.25,
  // the others to 1.
  EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->valueRel(), 0.25f);
  for (const HDRSlider *slider : dock->m_pStructureSliders) EXPECT_FLOAT_EQ(slider->valueRel(), 1.0f);
  // Walks through every type and value, so a load that reset only the selected type's memory would
  // fail.
  for (const auto &memory : dock->m_fStructureRecover)
    for (float value : memory) EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(dock->m_pOptimizeOpacitySlider->valueRel(), 1.0f);
  // Preset to 0, which differs from the expected 0.5, so a call that left them unwritten would be
  // noticed.
  float x = 0.0f, y = 0.0f;
  dock->m_pPOIPositionPicker->getPosition(&x, &y, 0);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  // The signal handler of the fixture writes these entries. filter() also finds the ones with
  // flags appended, and since the list is never emptied here, the clicks before the load are
  // covered too.
  EXPECT_TRUE(dock->calls.filter(QStringLiteral("updateCurrentPostProcessing")).isEmpty());  // nothing computed
}

// Single values: the fusion profile's last matching entry, the grey pair
// read only as a pair, and forged types reading as Qt's null values.
TEST_F(ProjectState, StoredValuesAreReadAsTheirOwnFormOrNotAtAll) {
  // Two entries with the same text show which one the load takes when a name is ambiguous: the
  // last.
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("Twice"));
  dock->m_pFusionProfileComboBox->addItem(QStringLiteral("Twice"));
  // No film, a separator, three looks: row 4 holds film type 3.
  dock->setFilmTypes(FilmFixture::Looks(3));
  // One stored file and the state expected after loading it. The first key in values decides
  // whether profileRow counts; for the other cases the profile row must stay where the test put
  // it.
  struct Case {
    const char *name;
    QList<QPair<QString, QVariant>> values;
    int profileRow;  // -1: the last entry
    float greyColor;
    int filmEntry;
    bool enhanceChecked;
  };
  // The film list has rows 0 to 4 with the separator on row 1. Stored row 4 is accepted; 1, -3 and
  // 7 name no film and end on row 0, as does "abc", which reads as 0. A lone grey colour of 0.2 is
  // ignored and the default 0.5 stays; together with the saturation it is taken.
  const QList<Case> cases = {
      {"two profiles of one name", {{"FusionProfileName", "Twice"}}, -1, 0.5f, 0, true},
      {"a profile that is gone", {{"FusionProfileName", "Gone"}}, 0, 0.5f, 0, true},
      {"grey colour alone", {{"GreyScaleColor", 0.2}}, 0, 0.5f, 0, true},
      {"grey pair", {{"GreyScaleColor", 0.2}, {"GreyScaleSaturation", 0.4}}, 0, 0.2f, 0, true},
      {"film entry", {{"FilmTyp", 4}}, 0, 0.5f, 4, true},
      {"film entry on a separator line", {{"FilmTyp", 1}}, 0, 0.5f, 0, true},
      {"negative film entry", {{"FilmTyp", -3}}, 0, 0.5f, 0, true},
      {"film entry beyond the list", {{"FilmTyp", 7}}, 0, 0.5f, 0, true},
      {"forged film entry", {{"FilmTyp", "abc"}}, 0, 0.5f, 0, true},
      {"category off", {{"EnhanceButton", false}}, 0, 0.5f, 0, false},
      {"forged category", {{"EnhanceButton", ""}}, 0, 0.5f, 0, false},
      {"category kept", {{"EnhanceButton", true}}, 0, 0.5f, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one dock, so a category switched off by one case has to be switched on again
    // before the next.
    dock->resetCategoryFilter();
    {
      const QSignalBlocker block(dock->m_pFusionProfileComboBox);
      // Row 1 is neither the first nor the last row, so both expected results, row 0 and the last
      // entry, are visible changes. Blocked signals keep the selection from starting a profile
      // load.
      dock->m_pFusionProfileComboBox->setCurrentIndex(1);
    }
    const QString path = m_dir.filePath(QStringLiteral("case%1.ini").arg(++m_saves));
    {
      // The writer goes out of scope here, which puts its values on disk before the file is opened
      // for the load.
      QSettings file(path, QSettings::IniFormat);
      for (const auto &value : c.values) file.setValue(QStringLiteral("PostProcessingDock/") + value.first, value.second);
    }
    QSettings file(path, QSettings::IniFormat);
    dock->LoadProject(file, m_dir.path());
    // Without a stored name the load must leave the profile selection alone, which is row 1 from
    // above.
    const bool profileKey = c.values.first().first == QStringLiteral("FusionProfileName");
    const int row = c.profileRow < 0 ? dock->m_pFusionProfileComboBox->count() - 1 : c.profileRow;
    EXPECT_EQ(dock->m_pFusionProfileComboBox->currentIndex(), profileKey ? row : 1);
    EXPECT_FLOAT_EQ(dock->greyScaleColor(), c.greyColor);
    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), c.filmEntry);
    // Row 4 holds film type 3, since the separator counts as a row but not as a film type. The
    // other cases all end on row 0, which is type 0.
    EXPECT_EQ(dock->filmTypeIndex(), c.filmEntry == 4 ? 3 : 0);
    // Type button 1 is the one stored under EnhanceButton; cases without that key must find it
    // checked.
    EXPECT_EQ(dock->panel()->m_pTypeButtons[1]->isChecked(), c.enhanceChecked);
  }
}

}  // namespace
