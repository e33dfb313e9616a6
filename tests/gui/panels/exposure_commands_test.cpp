// Weight presets and their marker, master modes, the project key, and the
// main window's exposure, display, alignment and ordering commands.

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>

#include <cstring>
#include <vector>

#include "engine/pipeline/post_processing.h"
#include "gui/panels/exposure_group_box.h"
#include "gui/panels/main_window_docks.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "services/helper_services.h"
#include "tests/gui/panels/exposure_panel_fixture.h"

namespace ExposurePanelTest {
namespace {

// These tests work through the real window and panel and look at the model afterwards. Whether a
// command merged is seen from the preview result: it is filled with a mark first, and a merge
// writes over it.
class ExposureCommands : public PanelFixture {
 protected:
  // Marks the preview result so that a merge shows by overwriting it.
  void MarkResult(CExposureSeries *series) {
    // Three samples per pixel. The 7 is merely a constant that a real picture will not show in
    // every sample.
    for (int i = 0; i < series->WidthPrev * series->HeightPrev * 3; ++i) series->ImagePrev[i] = 7;
  }
  // False as soon as one sample differs, so even a merge that changes only part of the picture
  // counts.
  bool ResultMarked(CExposureSeries *series) {
    for (int i = 0; i < series->WidthPrev * series->HeightPrev * 3; ++i)
      if (series->ImagePrev[i] != 7) return false;
    return true;
  }
  // The names are copied as text, so an order noted before a command can still be compared after
  // the exposures have moved.
  QStringList Names(CExposureSeries *series) {
    QStringList names;
    for (CExposure *e : series->Exposures) names << e->GetFileName();
    return names;
  }
};

// The checked state of the quick buttons from left to right. They stand for only some of the
// presets: button 0 belongs to preset 1, and button 3 to preset 7.
std::vector<bool> PresetButtons(const HDRExposureDockWidget &panel) {
  std::vector<bool> on;
  for (GUI::CPushButton *b : panel.m_pWeightPresetButtons) on.push_back(b->isChecked());
  return on;
}

}  // namespace

TEST_F(ExposureCommands, PresetKeepsItsSelectorAndNoMarkerReachesMergeOrProject) {
  CExposureSeries *series = PlainSeries(4);
  MarkResult(series);
  // Changing the index works like a choice by the user: it sets the weights, moves the sliders and
  // merges. Preset 1 gives every exposure 0.5, which the slider shows as 50.
  panel()->m_pWeightPresetComboBox->setCurrentIndex(1);  // equal weights
  for (CExposure *e : series->Exposures) EXPECT_FLOAT_EQ(e->GlobalWeight, 0.5f);
  EXPECT_EQ(panel()->groupBox(0)->m_pWeightSlider->value(), 50);
  EXPECT_EQ(panel()->weightPresetIndex(), 1);
  EXPECT_EQ(PresetButtons(*panel()), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_FALSE(ResultMarked(series));  // the preset merged

  // The next merge and the project see only real weights.
  series->CreateHDR(true);
  const QString path = scratch(QStringLiteral("weights.lmvProject"));
  ASSERT_TRUE(window->saveProjectTo(path));
  QSettings project(path, QSettings::IniFormat);
  for (int i = 0; i < 4; ++i) {
    // The position is padded to four digits, so the first exposure is looked up under
    // Exposure0000/GlobalWeight.
    const QString key = QStringLiteral("Exposure%1/GlobalWeight").arg(i, 4, 10, QLatin1Char('0'));
    ASSERT_TRUE(project.contains(key)) << key.toStdString();
    EXPECT_FLOAT_EQ(project.value(key).toFloat(), 0.5f) << key.toStdString();
  }
  EXPECT_EQ(project.value(QStringLiteral("ExposureDock/Preset")).toInt(), 1);
}

TEST_F(ExposureCommands, PresetWithoutAnyListenerLeavesNoMarker) {
  CExposureSeries *series = PlainSeries(3);
  // Cuts every receiver off the first box's signal. Nobody answers it then, so the panel has to
  // replace the mark by a real weight on its own.
  QObject::disconnect(panel()->groupBox(0), &HDRExposureGroupBox::globalWeightChanged, nullptr, nullptr);
  panel()->m_pWeightPresetComboBox->setCurrentIndex(5);
  for (CExposure *e : series->Exposures) EXPECT_GE(e->GlobalWeight, 0.0f);
  // The weight and the slider must agree even without a receiver; otherwise the box would show one
  // value and the merge would use another.
  EXPECT_FLOAT_EQ(series->Exposures.at(0)->GlobalWeight, panel()->groupBox(0)->m_pWeightSlider->valueRel());
}

TEST_F(ExposureCommands, MarkedWeightKeepsThePresetAndAHandChangeSwitchesToCustom) {
  CExposureSeries *series = PlainSeries(3);
  panel()->ResetPresetToIndex(6);
  CExposure *first = series->Exposures.at(0);
  // A negative weight tells globalWeightChanged that the change comes from a preset and not from
  // the user, so the selection must not jump to custom.
  first->GlobalWeight = -1.0f;
  window->globalWeightChanged(first, 0.25f);
  EXPECT_EQ(panel()->weightPresetIndex(), 6);
  // The merge weighs by the preset in force; the marker is gone.
  EXPECT_GE(first->GlobalWeight, 0.0f);

  HDRExposureGroupBox *box = panel()->groupBox(1);
  // Moved without a signal and then reported by hand, so the change arrives exactly once. With no
  // mark on the weight it counts as the user's own, and the selection goes to 0, custom, with no
  // button lit.
  box->m_pWeightSlider->setValueSilently(30);
  box->sliderWeightValueChanged();
  EXPECT_EQ(panel()->weightPresetIndex(), 0);
  EXPECT_EQ(PresetButtons(*panel()), (std::vector<bool>(5, false)));
  EXPECT_FLOAT_EQ(series->Exposures.at(1)->GlobalWeight, 0.3f);
}

TEST_F(ExposureCommands, PresetInForceIsNotAppliedAgainAndBadIndexesChangeNothing) {
  CExposureSeries *series = PlainSeries(3);
  // Set directly in the model as a tracer: if the preset were applied again, it would overwrite
  // this value.
  series->Exposures.at(1)->GlobalWeight = 0.9f;
  ASSERT_EQ(panel()->weightPresetIndex(), 7);
  panel()->m_pWeightPresetButtons[3]->click();  // Midtones, already in force
  EXPECT_FLOAT_EQ(series->Exposures.at(1)->GlobalWeight, 0.9f);
  // A click on a checkable button normally unchecks it, so the panel has to set the check again
  // when the preset is already in force.
  EXPECT_TRUE(panel()->m_pWeightPresetButtons[3]->isChecked());
  // Indexes 0 to 8 are the valid ones; these lie just below, just above and far beyond them.
  for (int bad : {-1, 9, 42}) panel()->comboBoxIndexChanged(bad);
  EXPECT_FLOAT_EQ(series->Exposures.at(1)->GlobalWeight, 0.9f);
}

TEST_F(ExposureCommands, ProjectWithoutPresetKeySelectsCustomWithoutChangingWeights) {
  CExposureSeries *series = PlainSeries(3);
  series->Exposures.at(2)->GlobalWeight = 0.8f;
  // A settings file that does not exist reads as one without keys, which is the case of a project
  // without a stored preset.
  QSettings empty(scratch(QStringLiteral("empty.ini")), QSettings::IniFormat);
  panel()->LoadProject(empty, QString());
  EXPECT_EQ(panel()->weightPresetIndex(), 0);
  EXPECT_EQ(PresetButtons(*panel()), (std::vector<bool>(5, false)));
  EXPECT_FLOAT_EQ(series->Exposures.at(2)->GlobalWeight, 0.8f);
  QSettings stored(scratch(QStringLiteral("stored.ini")), QSettings::IniFormat);
  // Loading a preset only selects it. The weights are stored in the project for each exposure, and
  // applying the preset here would wipe out changes made by hand.
  stored.setValue(QStringLiteral("ExposureDock/Preset"), 8);
  panel()->LoadProject(stored, QString());
  EXPECT_EQ(panel()->weightPresetIndex(), 8);
  EXPECT_FLOAT_EQ(series->Exposures.at(2)->GlobalWeight, 0.8f);
  // A damaged value counts as missing.
  for (const QVariant &bad : {QVariant(99), QVariant(-3), QVariant(QStringLiteral("sieben"))}) {
    stored.setValue(QStringLiteral("ExposureDock/Preset"), bad);
    panel()->LoadProject(stored, QString());
    EXPECT_EQ(panel()->weightPresetIndex(), 0) << bad.toString().toStdString();
  }
}

TEST_F(ExposureCommands, MasterModeClickMovesTheMasterAndIsStored) {
  CExposureSeries *series = PlainSeries(5);  // brighter with every position
  const QString file = Helper::UserDataFolder() + QStringLiteral("mastermode.ini");
  struct Case {
    int mode;
    int master;
  };
  // The modes are not tried in rising order. The expected master goes from 3 to 1 to 2, so each
  // click has to move it.
  for (const Case c : {Case{6, 3}, Case{4, 1}, Case{5, 2}}) {
    SCOPED_TRACE(c.mode);
    panel()->m_pMasterModeButtons[c.mode - 1]->click();
    EXPECT_EQ(panel()->masterMode(), c.mode);
    // Mode numbers start at 1 and the buttons at 0. Just one button may be checked after each
    // click.
    for (int m = 0; m < 6; ++m) EXPECT_EQ(panel()->m_pMasterModeButtons[m]->isChecked(), m == c.mode - 1);
    EXPECT_EQ(series->MasterExposure, series->Exposures.at(c.master));
    // The window itself is not shown, so the label is asked whether it would be visible inside its
    // box.
    EXPECT_TRUE(panel()->groupBox(c.master)->m_pMasterLabel->isVisibleTo(panel()->groupBox(c.master)));
    // A new settings object reads the stored mode each time, which shows that the click has
    // written it at once.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("MasterMode")).toInt(), c.mode);
  }
  // The file lies in the user data folder and not in the test's scratch place; left there, it
  // would hand the last mode to whatever reads it next.
  QFile::remove(file);
}

TEST_F(ExposureCommands, SwitchingOffWithRealTimeOffComputesNothingAndLightsRefresh) {
  CExposureSeries *series = PlainSeries(3);
  CGlobalOptions::instance()->realtimeMode = false;
  MarkResult(series);
  // Switched off first, so that finding it enabled afterwards proves that the command lit it: the
  // result is out of date and the user has to ask for the new one.
  window->m_pImagePreview->setRefreshEnabled(false);
  window->activateExposure(series->Exposures.at(0), false);
  EXPECT_FALSE(series->Exposures.at(0)->Active);
  EXPECT_TRUE(ResultMarked(series));
  EXPECT_TRUE(window->m_pImagePreview->isRefreshEnabled());
  EXPECT_TRUE(window->m_pExposureSeriesDock->isVisibleTo(window.get()));

  // With real-time mode on, the same command merges at once. The mark set earlier is still whole
  // at this point, as the check above has shown.
  CGlobalOptions::instance()->realtimeMode = true;
  window->activateExposure(series->Exposures.at(1), false);
  EXPECT_FALSE(ResultMarked(series));
  // Without an exposure only the docks are arranged.
  MarkResult(series);
  // Real-time mode is still on here, so an untouched mark shows that the missing exposure, and not
  // the mode, prevents the merge.
  window->activateExposure(nullptr, true);
  EXPECT_TRUE(ResultMarked(series));
}

TEST_F(ExposureCommands, ExposureValueChangesOnlyWhenItDiffersAndRenewsSynthetics) {
  CExposureSeries *series = SceneSeries(3, 48, 32);
  CExposure *master = series->MasterExposure;
  auto *synthetic = new CExposure();
  // Derived from the master at exposure value 0.8. It has no picture of its own to return to, so
  // it goes out of date whenever the master changes.
  ASSERT_TRUE(synthetic->ReExpose(master, 0.8f));
  series->Exposures.append(synthetic);
  // Three channels of two bytes make 6 bytes a pixel; the vector below counts in 16-bit samples
  // and therefore uses half of it.
  const size_t bytes = size_t(synthetic->WidthPrev) * synthetic->HeightPrev * 6;
  std::vector<unsigned short> before(synthetic->ImagePrev, synthetic->ImagePrev + bytes / 2);
  std::vector<unsigned short> masterBefore(master->Image, master->Image + size_t(master->Width) * master->Height * 3);

  MarkResult(series);
  // The value is the one already in force, so neither the pixels nor the merge may be touched.
  window->synExposureValueChanged(master, master->ExposureValue);
  EXPECT_TRUE(ResultMarked(series));
  EXPECT_EQ(std::memcmp(master->Image, masterBefore.data(), masterBefore.size() * 2), 0);

  window->synExposureValueChanged(master, 0.7f);
  EXPECT_FLOAT_EQ(master->ExposureValue, 0.7f);
  EXPECT_NE(std::memcmp(master->Image, masterBefore.data(), masterBefore.size() * 2), 0);
  // The synthetic exposure was made again from the brighter master.
  EXPECT_NE(std::memcmp(synthetic->ImagePrev, before.data(), bytes), 0);
  // Renewing the synthetic exposure changes its pixels but not its setting: it is still the 0.8
  // chosen for it.
  EXPECT_FLOAT_EQ(synthetic->ExposureValue, 0.8f);
  EXPECT_FALSE(ResultMarked(series));
}

TEST_F(ExposureCommands, SingleAlignmentStepsRecordAndRerunTheStage) {
  CExposureSeries *series = SceneSeries(3, 64, 48);
  window->alignScrollClicked();
  EXPECT_TRUE(codes.contains(QStringLiteral("0440_SingleAlignScroll")));
  // In the post-processing stage the presets' previews pause and start again.
  window->m_pExposureSeriesDock->hide();
  // setChecked puts the window into the stage without the work a triggered action would start, so
  // the counters read next belong to the alignment step alone.
  window->postProcessingAct->setChecked(true);
  const int stops = window->m_pPresetsDockWidget->stopPreviewsCalls;
  const int restarts = window->m_pPresetsDockWidget->restartPreviewsCalls;
  window->alignMikroClicked();
  EXPECT_TRUE(codes.contains(QStringLiteral("0444_SingleAlignMikro")));
  // The command pauses the previews (the preset run that their restart
  // starts pauses them again inside its update); the stage rerun restarts
  // them once, and the preview timer runs afterwards.
  EXPECT_GT(window->m_pPresetsDockWidget->stopPreviewsCalls, stops);
  // Stops may come more than once, but the restart has to come exactly once; a second one would
  // start the preset previews over again.
  EXPECT_EQ(window->m_pPresetsDockWidget->restartPreviewsCalls, restarts + 1);
  EXPECT_TRUE(window->m_pPresetsDockWidget->previewsRunning());
  EXPECT_EQ(series->Exposures.size(), 3);
}

// In the post-processing stage an alignment step merges the moved exposures
// again and the unchanged stack is run over the new merge: the picture on
// screen changes, and the rerun mark is gone afterwards.
TEST_F(ExposureCommands, AnAlignmentStepInThePostProcessingStageShowsTheNewPicture) {
  SceneSeries(3, 160, 120, -1, -1, 6.0);
  window->show();
  // This time the action is triggered, so the stage is really entered and the stack and its
  // picture exist.
  window->postProcessingAct->trigger();
  CPostProcessing *stack = window->m_pCurrentPostProcessing;
  ASSERT_NE(stack, nullptr);
  ASSERT_FALSE(window->m_pExposureSeriesDock->isVisible());
  // Lets pending updates finish before the picture is taken; otherwise a late repaint could look
  // like a change.
  QApplication::processEvents();
  const QImage before = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
  // The same picture again when nothing moved.
  window->showLimitsClicked();
  window->showLimitsClicked();
  QApplication::processEvents();
  // Two null images would compare as equal, so the picture has to be there before the comparison
  // means anything.
  ASSERT_FALSE(before.isNull());
  ASSERT_EQ(window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(), before);

  window->alignScrollClicked();
  QApplication::processEvents();
  // The same stack object must still be in use: the step runs the existing stack again and does
  // not build a new one.
  EXPECT_EQ(window->m_pCurrentPostProcessing, stack);
  EXPECT_NE(window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage(), before);
  EXPECT_FALSE(stack->m_bForceUpdate);
  window->hide();
}

TEST_F(ExposureCommands, SingleAlignmentRunsBehindAnAlignmentWindowShownAtOnce) {
  SceneSeries(3, 48, 32);
  QStringList titles;
  int shows = 0;
  // The progress window is created by a factory, out of the test's reach, so it reports its titles
  // and shows through these static pointers.
  TitleRecordingWindow::titles = &titles;
  TitleRecordingWindow::shows = &shows;
  SetProgressWindowFactory([]() -> ProgressWindowInterface * { return new TitleRecordingWindow(); });
  // Without a show delay the window is shown while the progress object is
  // made, before the alignment starts.
  window->alignRotateClicked();
  // Copied as soon as the command returns. A window that appeared only during the wait below would
  // not be counted.
  const int showsWhenAligning = shows;
  QTest::qWait(20);
  // The pointers lead to locals of this test and are cleared before these go, as a window could
  // still write through them.
  TitleRecordingWindow::titles = nullptr;
  TitleRecordingWindow::shows = nullptr;
  EXPECT_TRUE(codes.contains(QStringLiteral("0441_SingleAlignRotate")));
  EXPECT_GE(showsWhenAligning, 1);
  EXPECT_TRUE(titles.contains(QStringLiteral("Bildausrichtung"))) << titles.join(QLatin1Char('|')).toStdString();
}

TEST_F(ExposureCommands, AlignmentIsRefusedInFilterPluginMode) {
  SceneSeries(3, 48, 32);
  window->m_sModeText = QStringLiteral("FILTER");
  QString text;
  // Set up before the command, which blocks in the message box until its button is clicked; the
  // text is picked up on the way.
  ProjectTest::ClickInNextBox(QStringLiteral("Ok"), &text);
  window->alignZoomClicked();
  EXPECT_EQ(text, QStringLiteral("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."));
  // The refusal comes before the step is recorded, so a command that did nothing leaves no trace
  // in the codes.
  EXPECT_FALSE(codes.contains(QStringLiteral("0442_SingleAlignZoom")));
  window->m_sModeText.clear();
}

TEST_F(ExposureCommands, HeatMapSwitchRecomputesEvenWithoutChange) {
  CExposureSeries *series = PlainSeries(3);
  // The result is already up to date here. The heat map changes how it is computed and not the
  // exposures, so the switch has to merge although no input is different.
  series->CreateHDR(true);
  MarkResult(series);
  window->showHeatmapClicked();
  EXPECT_FALSE(ResultMarked(series));
}

TEST_F(ExposureCommands, OrderingCommands) {
  CExposureSeries *series = PlainSeries(5);
  const QStringList names = Names(series);
  window->invertExposureOrder();
  EXPECT_EQ(Names(series), (QStringList{names[4], names[3], names[2], names[1], names[0]}));

  series = PlainSeries(7);
  struct Case {
    int n;
    std::vector<bool> active;
  };
  // skipImages(n) keeps the positions that are multiples of n: with 3 and seven exposures these
  // are 0, 3 and 6. The case of 2 comes first, so that 1 has to switch exposures on again; 0 keeps
  // everything as well.
  for (const Case &c : {Case{2, {true, false, true, false, true, false, true}}, Case{1, std::vector<bool>(7, true)},
                        Case{0, std::vector<bool>(7, true)}, Case{3, {true, false, false, true, false, false, true}}}) {
    SCOPED_TRACE(c.n);
    window->skipImages(c.n);
    std::vector<bool> active;
    for (CExposure *e : series->Exposures) active.push_back(e->Active);
    EXPECT_EQ(active, c.active);
  }
  // Only three of the seven are active at this point, so the reset has four to switch back on.
  window->resetExposureAnalysis();
  for (CExposure *e : series->Exposures) EXPECT_TRUE(e->Active);

  // A single exposure is its own reverse; the command must leave it in place.
  series = PlainSeries(1);
  const QStringList one = Names(series);
  window->invertExposureOrder();
  EXPECT_EQ(Names(series), one);
}

TEST_F(ExposureCommands, CommandsWithoutSeriesDoNothing) {
  // Everything below must return without a series to work on. That none of it crashes is the main
  // thing tested here.
  window->m_pCurrentSeries = nullptr;
  window->invertExposureOrder();
  window->skipImages(2);
  window->resetExposureAnalysis();
  window->analyseExposureSeriesImages();
  window->showHeatmapClicked();
  window->showLimitsClicked();
  window->alignDetailClicked();
  panel()->m_pMasterModeButtons[0]->click();
  panel()->comboBoxIndexChanged(3);
  // The filter finds the code of any single alignment step, so not even the attempt may be
  // recorded.
  EXPECT_TRUE(codes.filter(QStringLiteral("SingleAlign")).isEmpty());
  // The master mode is stored by the click even without a series, so the file has to be removed
  // here too.
  QFile::remove(Helper::UserDataFolder() + QStringLiteral("mastermode.ini"));
}

}  // namespace ExposurePanelTest
