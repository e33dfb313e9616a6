// The optimizer assistant of the post-processing dock: its steps and
// types, the run's optima on the sliders, switching steps and the learned
// trends, the reset of the trend file, the batch snapshot and the project
// keys.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/assistants/optimizer_trends.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/main_window_hooks.h"
#include "services/helper_services.h"
#include "tests/kit/screen_width_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using Dock = HDRPostProcessingDockWidget;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// Fixture for the optimizer tests. The constructor prepares the kit, an empty trend state and the
// options window but no panel, because the panel reads its options and the trend file while it is
// being built. A test therefore calls learn() or sets an option first, then build(), and
// attachStack() if it wants to count recomputes.
class OptimizerArea : public ::testing::Test {
 protected:
  // The old trend file goes first, so a test that learns nothing starts with every trend at 0. The
  // options window must exist before build(), as the panel takes its start state from it.
  OptimizerArea() : m_screen(1920) {
    GUI::InitKitResources();
    QFile::remove(trendFile());
    options = std::make_unique<HDROptionsWindow>();
    SetEventCodeRecorder([this](const QString &code) { codes << code; });
  }
  // The recorder captures this and is cleared first. The panel is destroyed next, while the
  // options window and the attached stack still exist; left to member order, the stack, declared
  // after the panel, would go before it.
  ~OptimizerArea() override {
    SetEventCodeRecorder(nullptr);
    dock.reset();
    options.reset();
    QFile::remove(trendFile());
  }
  static QString trendFile() { return OptimizerTrends::FilePath(); }
  // Can be called again after dock.reset(). The signal connection belongs to the new panel, but
  // the recompute counter is not set back here.
  void build() {
    ::testing::internal::CaptureStdout();
    dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    QObject::connect(dock.get(), &Dock::updateCurrentPostProcessing, [this] { ++recomputes; });
  }
  // A stack attached, so that changes recompute.
  void attachStack() { dock->setPostProcessing(&stack); }
  // Returns a reference, so tests can write trend and offset directly. Such a write moves no
  // slider and sends no signal.
  Dock::SOptimizerStep &step(int i) { return dock->m_OptimizerSteps[i]; }
  bool allOn() const { return dock->m_pOptimizeAllActiveButton->isChecked(); }
  bool allOff() const { return dock->m_pOptimizeAllInActiveButton->isChecked(); }
  // Writes trends through the file's own writer: one record per group.
  static void learn(const std::vector<OptimizerTrends::SAppend> &records) {
    // A failed assertion in here leaves learn() only, and the calling test goes on. The folder is
    // created first because the file's writer needs a place to write to.
    ASSERT_TRUE(QDir().mkpath(Helper::UserDataFolder()));
    ASSERT_TRUE(OptimizerTrends::Append(trendFile(), records, 1000u));
  }

  // Declared first, so the screen width is set before the constructor body creates widgets and is
  // given back after all other members are gone.
  ScreenWidthScope m_screen;
  std::unique_ptr<HDROptionsWindow> options;
  std::unique_ptr<Dock> dock;
  CPostProcessing stack;
  QStringList codes;
  // Counts the panel's recompute signals. Tests set it to 0 when they want to look at a single
  // action.
  int recomputes = 0;
};

// The table rows follow the step index, the same index that the eOPT_ constants use. The loop runs
// to kOptimizerSteps, so a new step needs a new row here or the loop reads past the table.
TEST_F(OptimizerArea, StepsTypesAndTheStartWithAllOff) {
  build();
  const struct {
    const char *group;
    const char *text;
  } steps[] = {{"DeNoise", "optimale Entrauschung"},
               {"Gamma", "optimaler Tonwert"},
               {"Contrast", "optimale Klarheit"},
               {"Color", "optimale Dynamik"},
               {"Sharpen", "optimale Schärfe"}};
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(Dock::optimizerGroup(i), steps[i].group);
    EXPECT_EQ(step(i).button->text().trimmed(), QString::fromUtf8(steps[i].text));
    EXPECT_TRUE(step(i).button->isCheckable());
    EXPECT_FALSE(step(i).button->isChecked());
    EXPECT_TRUE(step(i).slider->isHidden());
    EXPECT_FLOAT_EQ(step(i).slider->valueRel(), 0.5f);
    // Before any run has reported, the optimum stands at the middle. With offset 0 the slider
    // shows 0.5 + 0 = 0.5.
    EXPECT_FLOAT_EQ(step(i).optimum, 0.5f);
    EXPECT_EQ(step(i).offset, 0.0f);
  }
  // The twelve types in the run's order.
  ASSERT_EQ(dock->m_pOptimizeTypComboBox->count(), PP_OptimizerTypeCount());
  for (int i = 0; i < PP_OptimizerTypeCount(); ++i)
    EXPECT_EQ(dock->m_pOptimizeTypComboBox->itemText(i), QString::fromUtf8(PP_OptimizerTypeText(i))) << i;
  // The loop above compares the list with the function that supplies its texts. This fixed text of
  // the last entry, index 11, also catches a change in that function.
  EXPECT_EQ(dock->m_pOptimizeTypComboBox->itemText(11), QStringLiteral("Optimierungstyp: Low Key Farbenfroh"));
  EXPECT_TRUE(allOff());
  EXPECT_FALSE(allOn());
  // There is nothing to reset: the fixture removed the trend file, so no trend was read.
  EXPECT_FALSE(dock->m_pOptimizeResetButton->isEnabled());
  EXPECT_FLOAT_EQ(dock->m_pOptimizeOpacitySlider->valueRel(), 1.0f);
  EXPECT_EQ(dock->m_pOptimizeOpacitySlider->name(), QStringLiteral("Deckkraft"));
  for (QWidget *w : std::initializer_list<QWidget *>{dock->m_pOptimizeOpacitySlider, dock->m_pOptimizeProtectLabel,
                                                     dock->m_pOptimizeProtectComboBox, dock->m_pOptimizeSpacerLabel})
    EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(dock->m_pOptimizerGroup->title(), QStringLiteral("Optimierungs-Assistent"));
  EXPECT_TRUE(codes.isEmpty());
  // Nothing asked of the run either.
  const SOptimizerSettings settings = dock->optimizerSettings();
  for (bool on : settings.switches) EXPECT_FALSE(on);
  EXPECT_FLOAT_EQ(settings.opacity, 1.0f);
  EXPECT_EQ(settings.typeIndex, 0);
  EXPECT_EQ(settings.protectType, 0);
}

// Both the trend file and the option are set before build(), since the panel evaluates them in its
// constructor.
TEST_F(OptimizerArea, TheStartOptionSwitchesEveryStepOnWithItsTrend) {
  learn({{QStringLiteral("Gamma"), 0.2f}, {QStringLiteral("Sharpen"), -0.9f}});
  options->m_pResetPPOptimizerCheckBox->setChecked(true);
  build();
  EXPECT_TRUE(allOn());
  EXPECT_FALSE(allOff());
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    EXPECT_TRUE(step(i).button->isChecked()) << i;
    EXPECT_FALSE(step(i).slider->isHidden()) << i;
  }
  // The trend is the learned shift, the offset the shift in force now. Switching a step on copies
  // the first into the second, so both are 0.2 here.
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).trend, 0.2f);
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).offset, 0.2f);
  EXPECT_FLOAT_EQ(step(eOPT_SHARPEN).offset, -0.9f);
  EXPECT_TRUE(dock->m_pOptimizeResetButton->isEnabled());
  EXPECT_FALSE(dock->m_pOptimizeProtectComboBox->isHidden());
  // Once the run reports, the slider shows optimum + trend, clamped.
  dock->reportOptimizerValue(eOPT_GAMMA, 0.5f);
  // 0.3 - 0.9 = -0.6 is held at 0, the slider's lower end. Gamma stays inside the range with 0.5 +
  // 0.2 = 0.7; its check tolerates a slider that is off by one hundredth.
  dock->reportOptimizerValue(eOPT_SHARPEN, 0.3f);
  EXPECT_NEAR(step(eOPT_GAMMA).slider->valueRel(), 0.7f, 0.011f);
  EXPECT_FLOAT_EQ(step(eOPT_SHARPEN).slider->valueRel(), 0.0f);
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(OptimizerArea, TheGrooveMarksTheOptimumAndTheShift) {
  // The arguments are the optimum and the shown value. The band between them gets hard edges from
  // neighbouring stops 0.001 outside it: base grey up to 0.299, band from 0.3 to 0.5, base grey
  // again from 0.501.
  EXPECT_EQ(Dock::optimizerGradient(0.3f, 0.5f),
            QStringLiteral("stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #bfbfbf, stop:0.500000 #bfbfbf, "
                           "stop:0.501000 #5f5f5f, stop:1 #5f5f5f"));
  // With the value below the optimum the band runs from value to optimum and takes the darker tone
  // 9f instead of bf, so the groove also tells the direction of the shift.
  EXPECT_EQ(Dock::optimizerGradient(0.6f, 0.4f),
            QStringLiteral("stop:0 #5f5f5f, stop:0.399000 #5f5f5f, stop:0.400000 #9f9f9f, stop:0.600000 #9f9f9f, "
                           "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"));
  // Without a shift the band shrinks to a single stop at the optimum, in the lighter tone.
  EXPECT_EQ(Dock::optimizerGradient(0.5f, 0.5f),
            QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
                           "stop:1 #5f5f5f"));

  build();
  attachStack();
  step(eOPT_CONTRAST).button->click();
  recomputes = 0;
  // Written after the click, because switching the step on has just set the offset to its trend,
  // which is 0 here.
  step(eOPT_CONTRAST).offset = 0.8f;
  // The run's report moves the slider silently: no recompute, no new offset.
  dock->reportOptimizerValue(eOPT_CONTRAST, 0.3f);
  // 0.3 + 0.8 = 1.1 is held at 1.0.
  EXPECT_FLOAT_EQ(step(eOPT_CONTRAST).slider->valueRel(), 1.0f);
  EXPECT_FLOAT_EQ(step(eOPT_CONTRAST).slider->defaultValueRel(), 0.3f);
  // The offset must not be read back from the clamped slider: 1.0 - 0.3 would turn the shift of
  // 0.8 into 0.7, and each report could lose more of it.
  EXPECT_FLOAT_EQ(step(eOPT_CONTRAST).offset, 0.8f);
  // The gradient checked next ends at 0.99 although the slider stands at 1.0. The closing edge
  // then lies at 0.991, still before the final stop at 1.
  EXPECT_EQ(recomputes, 0);
  // A light band from the optimum to the top.
  EXPECT_TRUE(step(eOPT_CONTRAST).slider->slider()->styleSheet().contains(Dock::optimizerGradient(0.3f, 0.99f)))
      << step(eOPT_CONTRAST).slider->slider()->styleSheet().toStdString();
  // A non-number report is ignored.
  dock->reportOptimizerValue(eOPT_CONTRAST, NAN);
  EXPECT_FLOAT_EQ(step(eOPT_CONTRAST).optimum, 0.3f);
}

// No stack is attached. The run finds the panel through PP_FinishingPanel(), which is why the test
// first asserts that the panel built here is the registered one.
TEST_F(OptimizerArea, ARunReportsTheOptimaOfTheCheckedSteps) {
  build();
  step(eOPT_DENOISE).button->click();
  step(eOPT_GAMMA).button->click();
  ASSERT_EQ(PP_FinishingPanel(), static_cast<IFinishingPanel *>(dock.get()));
  // A noisy ramp, 96 x 64.
  const int w = 96, h = 64;
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  unsigned seed = 7;
  // The samples are interleaved by three, so (i / 3) % w is the column. The largest possible value
  // is 95 * 500 + 3000 + 2999 = 53499, so the clamp never cuts. The fixed seed gives the same
  // picture in every run, with separate noise for each channel.
  for (size_t i = 0; i < image.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    image[i] = static_cast<unsigned short>(std::clamp<int>(static_cast<int>((i / 3) % w) * 500 + 3000 +
                                                               static_cast<int>((seed >> 16) % 3000),
                                                           0, 65535));
  }
  CPostProcessing run;
  ::testing::internal::CaptureStdout();
  run.OptimizerDeNoise(w, h, false, image.data(), w, h);
  run.Optimizer(w, h, false, image.data(), w, h);
  ::testing::internal::GetCapturedStdout();
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    SCOPED_TRACE(i);
    const bool reported = i == eOPT_DENOISE || i == eOPT_GAMMA;
    if (reported) {
      // 0.5 is the start value, so any other number shows that a report arrived.
      EXPECT_NE(step(i).optimum, 0.5f);
      EXPECT_GE(step(i).optimum, 0.0f);
      EXPECT_LE(step(i).optimum, 1.0f);
      // No trends were learned, so the offsets are 0 and both the slider and its default position
      // must lie at the optimum.
      EXPECT_NEAR(step(i).slider->valueRel(), step(i).optimum, 0.011f);
      EXPECT_NEAR(step(i).slider->defaultValueRel(), step(i).optimum, 0.011f);
    } else {
      // Compared exactly: a step that is switched off must not have been touched by the run.
      EXPECT_EQ(step(i).optimum, 0.5f);
    }
  }
}

TEST_F(OptimizerArea, SwitchingStepsTakesTheTrendAndOneAllButtonIsChecked) {
  learn({{QStringLiteral("Color"), 0.3f}});
  build();
  attachStack();
  EXPECT_FLOAT_EQ(step(eOPT_COLOR).trend, 0.3f);
  EXPECT_TRUE(dock->m_pOptimizeResetButton->isEnabled());

  // A step switched on starts from its trend; its slider and the opacity row show.
  step(eOPT_COLOR).button->click();
  EXPECT_FLOAT_EQ(step(eOPT_COLOR).offset, 0.3f);
  EXPECT_NEAR(step(eOPT_COLOR).slider->valueRel(), 0.8f, 0.011f);
  EXPECT_FALSE(step(eOPT_COLOR).slider->isHidden());
  EXPECT_TRUE(step(eOPT_GAMMA).slider->isHidden());
  EXPECT_FALSE(dock->m_pOptimizeOpacitySlider->isHidden());
  // The all-on button is already checked with a single step on. It means "not everything is off",
  // and the two buttons are always opposites.
  EXPECT_TRUE(allOn() && !allOff());
  EXPECT_EQ(recomputes, 1);

  // The photographer's shift: slider fraction minus optimum.
  step(eOPT_COLOR).slider->setValueRel(0.35f);
  // Setting the value and emitting the signal together play one finished slider move, which counts
  // as one recompute. The new offset is 0.35 - 0.5 = -0.15.
  emit step(eOPT_COLOR).slider->valueUpdated();
  EXPECT_NEAR(step(eOPT_COLOR).offset, -0.15f, 1e-5f);
  EXPECT_EQ(recomputes, 2);
  EXPECT_NEAR(dock->optimizerSettings().offsets[eOPT_COLOR], -0.15f, 1e-5f);

  // All off keeps the shift; all on replaces it by the trend again.
  dock->m_pOptimizeAllInActiveButton->click();
  EXPECT_TRUE(allOff() && !allOn());
  EXPECT_NEAR(step(eOPT_COLOR).offset, -0.15f, 1e-5f);
  EXPECT_TRUE(dock->m_pOptimizeOpacitySlider->isHidden());
  dock->m_pOptimizeAllActiveButton->click();
  EXPECT_TRUE(allOn() && !allOff());
  EXPECT_FLOAT_EQ(step(eOPT_COLOR).offset, 0.3f);
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) EXPECT_TRUE(step(i).button->isChecked()) << i;
  // Clicking the checked all-on button again keeps it the only one checked.
  dock->m_pOptimizeAllActiveButton->click();
  EXPECT_TRUE(allOn() && !allOff());
  // Only the two all-buttons left a code. The single step's button and its slider, used before
  // them, recorded none.
  EXPECT_EQ(codes, (QStringList{QStringLiteral("0453_OptimizerOff"), QStringLiteral("0452_OptimizerOn"),
                                QStringLiteral("0452_OptimizerOn")}));
  // One each for the step's button, its slider, all off, all on and the repeated all on, which
  // recomputes although it changes no button.
  EXPECT_EQ(recomputes, 5);

  // The type, the opacity and the protect choice recompute, even with no step on.
  dock->m_pOptimizeAllInActiveButton->click();
  codes.clear();
  recomputes = 0;
  dock->m_pOptimizeTypComboBox->setCurrentIndex(9);
  dock->m_pOptimizeOpacitySlider->setValueRel(0.4f);
  emit dock->m_pOptimizeOpacitySlider->valueUpdated();
  EXPECT_EQ(codes, (QStringList{QStringLiteral("0451_OptimizerTypeChanged"), QStringLiteral("0455_OptimizerOpacity")}));
  EXPECT_EQ(recomputes, 2);
  EXPECT_EQ(dock->optimizerSettings().typeIndex, 9);
  EXPECT_FLOAT_EQ(dock->optimizerSettings().opacity, 0.4f);

  // Without a stack nothing recomputes.
  dock->setPostProcessing(nullptr);
  step(eOPT_GAMMA).button->click();
  // Still the two from the type and the opacity; the click on the step added none.
  EXPECT_EQ(recomputes, 2);
}

TEST_F(OptimizerArea, TheResetAsksDeletesTheTrendFileAndDisablesItself) {
  learn({{QStringLiteral("DeNoise"), 0.25f}});
  build();
  step(eOPT_DENOISE).button->click();
  dock->reportOptimizerValue(eOPT_DENOISE, 0.4f);
  ASSERT_TRUE(dock->m_pOptimizeResetButton->isEnabled());
  // This option decides whether the reset asks first. With it on, each click below must open
  // exactly one dialog.
  options->m_pAutoSafeBoxCheckBox->setChecked(true);

  // "Nein" leaves file, trends and offsets.
  auto no = RunRecordingModals([&] { dock->m_pOptimizeResetButton->click(); }, ClickButton(QStringLiteral("Nein")));
  ASSERT_EQ(no.size(), 1);
  EXPECT_EQ(no[0].title, QStringLiteral("Alle Trends löschen?"));
  EXPECT_EQ(no[0].text, QStringLiteral("Sollen alle Trends gelöscht werden?"));
  EXPECT_TRUE(QFile::exists(trendFile()));
  EXPECT_FLOAT_EQ(step(eOPT_DENOISE).offset, 0.25f);
  EXPECT_TRUE(codes.isEmpty());

  auto yes = RunRecordingModals([&] { dock->m_pOptimizeResetButton->click(); }, ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(yes.size(), 1);
  // A yes clears three things together: the file, the learned trends and the offsets in force. If
  // the offsets stayed, the slider would still stand at 0.4 + 0.25 = 0.65.
  EXPECT_FALSE(QFile::exists(trendFile()));
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    EXPECT_EQ(step(i).offset, 0.0f) << i;
    EXPECT_EQ(step(i).trend, 0.0f) << i;
  }
  // The slider is back at its optimum.
  EXPECT_NEAR(step(eOPT_DENOISE).slider->valueRel(), 0.4f, 0.011f);
  EXPECT_FLOAT_EQ(dock->m_pOptimizeOpacitySlider->valueRel(), 1.0f);
  EXPECT_FALSE(dock->m_pOptimizeResetButton->isEnabled());
  // The code is recorded once the question is answered with yes; the refused attempt before it
  // left no trace.
  EXPECT_EQ(codes, QStringList{QStringLiteral("0454_OptimizerReset")});

  // Without the question the reset happens at once.
  learn({{QStringLiteral("Gamma"), 0.5f}});
  // The panel is already built, so the newly written file has to be read in explicitly. The
  // button's enabled state is then refreshed by its own call.
  dock->SetupOptimizerTrends();
  dock->updateOptimizerResetEnabled();
  ASSERT_TRUE(dock->m_pOptimizeResetButton->isEnabled());
  options->m_pAutoSafeBoxCheckBox->setChecked(false);
  auto none = RunRecordingModals([&] { dock->m_pOptimizeResetButton->click(); });
  EXPECT_TRUE(none.isEmpty());
  EXPECT_FALSE(QFile::exists(trendFile()));
  EXPECT_EQ(step(eOPT_GAMMA).trend, 0.0f);
  EXPECT_FALSE(dock->m_pOptimizeResetButton->isEnabled());
}

TEST_F(OptimizerArea, SavingAppendsTheShiftsOfTheCheckedStepsAndLearnsThem) {
  build();
  step(eOPT_DENOISE).button->click();
  step(eOPT_GAMMA).button->click();
  // Set directly, after the clicks, to have values finer than the hundredths the file keeps.
  step(eOPT_DENOISE).offset = 0.999f;
  step(eOPT_GAMMA).offset = -0.057f;
  dock->SaveOptimizerTrends();
  const QSettings settings(trendFile(), QSettings::IniFormat);
  EXPECT_EQ(settings.childGroups(), (QStringList{QStringLiteral("DeNoise"), QStringLiteral("Gamma")}));
  // The file holds whole hundredths, cut towards zero: 0.999 becomes 99 and -0.057 becomes -5.
  // Rounding would give 100 and -6. The 0 in the key is the first record of the group, as the file
  // did not exist before.
  EXPECT_EQ(settings.value(QStringLiteral("DeNoise/0/trend")).toInt(), 99);
  EXPECT_EQ(settings.value(QStringLiteral("Gamma/0/trend")).toInt(), -5);
  // The trends follow the file at once; the offsets stay.
  EXPECT_FLOAT_EQ(step(eOPT_DENOISE).trend, 0.99f);
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).trend, -0.05f);
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).offset, -0.057f);
}

// The snapshot has to cover the switches, the offsets and the trends, since each of them is
// changed between storing and restoring.
TEST_F(OptimizerArea, TheBatchSnapshotComesBackExactly) {
  learn({{QStringLiteral("Sharpen"), 0.4f}});
  build();
  step(eOPT_GAMMA).button->click();
  step(eOPT_GAMMA).offset = -0.123f;
  dock->storeOptimizerState();
  // The batch switches everything on and the trend file changes meanwhile.
  dock->setAllOptimizersOn();
  learn({{QStringLiteral("Gamma"), 0.9f}});
  dock->SetupOptimizerTrends();
  dock->restoreOptimizerState();
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step(i).button->isChecked(), i == eOPT_GAMMA);
    // Compared exactly, so the offset must come back as stored and not by way of a slider
    // position. Sharpen carries its trend of 0.4 as offset although its step is off.
    EXPECT_EQ(step(i).offset, i == eOPT_GAMMA ? -0.123f : i == eOPT_SHARPEN ? 0.4f : 0.0f);
    // Gamma's trend is 0 again, not the 0.9 that was read from the file after the snapshot.
    EXPECT_EQ(step(i).trend, i == eOPT_SHARPEN ? 0.4f : 0.0f);
  }
  EXPECT_TRUE(allOn() && !allOff());
  // Switching everything on through setAllOptimizersOn() records nothing, unlike a click on the
  // all-on button.
  EXPECT_TRUE(codes.isEmpty());
}

TEST_F(OptimizerArea, ProjectKeysRoundTripAndBadValuesFallBack) {
  build();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("project.ini"));
  dock->m_pOptimizeTypComboBox->setCurrentIndex(7);
  step(eOPT_GAMMA).button->click();
  step(eOPT_SHARPEN).button->click();
  // Color stays switched off, which shows that trends are saved for unchecked steps too.
  step(eOPT_COLOR).trend = 0.35f;
  step(eOPT_GAMMA).trend = -0.2f;
  dock->m_pOptimizeOpacitySlider->setValueRel(0.4f);
  const int protectRow = dock->m_pOptimizeProtectComboBox->count() - 1;
  dock->m_pOptimizeProtectComboBox->setCurrentIndex(protectRow);
  // The row and the protect type it stands for are kept apart: the project stores the row, and the
  // type is compared again after loading.
  const int protectType = dock->optimizerSettings().protectType;
  {
    // The inner block ends the QSettings object, which writes its changes to the file before the
    // next one opens it.
    QSettings settings(file, QSettings::IniFormat);
    dock->SaveProject(settings, folder.path());
  }
  {
    const QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/OptimizeType")).toInt(), 7);
    EXPECT_TRUE(settings.value(QStringLiteral("PostProcessingDock/OptimizerGammaChecked")).toBool());
    EXPECT_FALSE(settings.value(QStringLiteral("PostProcessingDock/OptimizerDeNoiseChecked")).toBool());
    EXPECT_FLOAT_EQ(settings.value(QStringLiteral("PostProcessingDock/OptimizerColorTrend")).toFloat(), 0.35f);
    EXPECT_FLOAT_EQ(settings.value(QStringLiteral("PostProcessingDock/m_pOptimizeOpacitySlider")).toFloat(), 0.4f);
    EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/m_pOptimizeProtectComboBox")).toInt(), protectRow);
  }
  // Without this, build() would create the new panel while the old one still exists, because the
  // assignment destroys the old object last.
  dock.reset();
  build();
  attachStack();
  {
    QSettings settings(file, QSettings::IniFormat);
    dock->LoadProject(settings, folder.path());
  }
  // Loading recomputes nothing.
  EXPECT_EQ(recomputes, 0);
  EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 7);
  for (int i = 0; i < Dock::kOptimizerSteps; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(step(i).button->isChecked(), i == eOPT_GAMMA || i == eOPT_SHARPEN);
    EXPECT_EQ(step(i).slider->isHidden(), !(i == eOPT_GAMMA || i == eOPT_SHARPEN));
  }
  EXPECT_FLOAT_EQ(step(eOPT_COLOR).trend, 0.35f);
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).trend, -0.2f);
  // A checked step starts from its trend.
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).offset, -0.2f);
  EXPECT_FLOAT_EQ(dock->m_pOptimizeOpacitySlider->valueRel(), 0.4f);
  EXPECT_EQ(dock->m_pOptimizeProtectComboBox->currentIndex(), protectRow);
  EXPECT_EQ(dock->optimizerSettings().protectType, protectType);
  EXPECT_TRUE(allOn());

  // Values out of range or no numbers fall back to the start.
  {
    QSettings settings(file, QSettings::IniFormat);
    // One past the last type, index 11.
    settings.setValue(QStringLiteral("PostProcessingDock/OptimizeType"), 12);
    settings.setValue(QStringLiteral("PostProcessingDock/m_pOptimizeProtectComboBox"), 100000);
    settings.setValue(QStringLiteral("PostProcessingDock/OptimizerColorTrend"), QStringLiteral("nan"));
    settings.setValue(QStringLiteral("PostProcessingDock/OptimizerGammaTrend"), 7.5);
    settings.remove(QStringLiteral("PostProcessingDock/m_pOptimizeOpacitySlider"));
  }
  {
    QSettings settings(file, QSettings::IniFormat);
    dock->LoadProject(settings, folder.path());
  }
  // The panel still holds type 7, the last protect row and an opacity of 0.4 from the first load,
  // so these checks prove that bad or absent values are replaced and not just skipped.
  EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->m_pOptimizeProtectComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->optimizerSettings().protectType, 0);
  EXPECT_EQ(step(eOPT_COLOR).trend, 0.0f);
  // A number out of range is held to the nearest limit, 7.5 to 1.0, while text that is no number
  // gives 0, as for Color above.
  EXPECT_FLOAT_EQ(step(eOPT_GAMMA).trend, 1.0f);
  EXPECT_FLOAT_EQ(dock->m_pOptimizeOpacitySlider->valueRel(), 1.0f);
  EXPECT_EQ(recomputes, 0);
}

// The area with three steps on, shifted both ways from their optima, as PNG
// files (into LMV_RENDER_DIR when set) in German and English.
class OptimizerAreaRender : public ::testing::TestWithParam<const char *> {};

TEST_P(OptimizerAreaRender, AreaToPng) {
  QTemporaryDir temporary;
  // Without the variable the pictures go to the temporary folder, which is deleted at the end of
  // the test.
  QString folder = qEnvironmentVariable("LMV_RENDER_DIR");
  if (folder.isEmpty()) folder = temporary.path();
  QDir().mkpath(folder);
  const QString locale = QString::fromLatin1(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../translations/translation_%1.qm").arg(locale)));
  // Installed before the panel is built, so that texts looked up in its constructor are already
  // translated. The block below ends the widgets before the translator is taken away again.
  QCoreApplication::installTranslator(&translator);
  {
    ScreenWidthScope screen(1920);
    GUI::InitKitResources();
    QMainWindow host;
    ::testing::internal::CaptureStdout();
    Dock dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
    ::testing::internal::GetCapturedStdout();
    for (int i : {eOPT_DENOISE, eOPT_GAMMA, eOPT_SHARPEN}) dock.m_OptimizerSteps[i].button->click();
    // The offsets follow the clicks, which would overwrite them, and come before the reports,
    // which place the sliders: Gamma at 0.45 + 0.2 = 0.65, Sharpen at 0.6 - 0.15 = 0.45.
    dock.m_OptimizerSteps[eOPT_GAMMA].offset = 0.2f;
    dock.m_OptimizerSteps[eOPT_SHARPEN].offset = -0.15f;
    dock.reportOptimizerValue(eOPT_DENOISE, 0.35f);
    dock.reportOptimizerValue(eOPT_GAMMA, 0.45f);
    dock.reportOptimizerValue(eOPT_SHARPEN, 0.6f);
    dock.m_pOptimizeTypComboBox->setCurrentIndex(5);
    host.setCentralWidget(&dock);
    host.resize(dock.panel()->sizeHint().width() + 40, 2600);
    host.show();
    // Runs the event loop for a moment, so that showing and layout are done before the picture is
    // taken.
    QTest::qWait(50);
    ASSERT_TRUE(dock.m_pOptimizerGroup->isVisible());
    const QString path = folder + QStringLiteral("/optimizer_area_%1.png").arg(locale);
    EXPECT_TRUE(dock.m_pOptimizerGroup->grab().toImage().save(path)) << path.toStdString();
    // setCentralWidget() gave the window ownership of the panel. The panel lives on the stack, so
    // it is taken back before the window could delete it.
    host.takeCentralWidget();
  }
  QCoreApplication::removeTranslator(&translator);
}

// The locale is part of the translation's name and of the picture's name, so the two runs do not
// overwrite each other's file.
INSTANTIATE_TEST_SUITE_P(Languages, OptimizerAreaRender, ::testing::Values("de_DE", "en_GB"));

}  // namespace
