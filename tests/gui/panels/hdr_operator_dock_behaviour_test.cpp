// What the HDR merge panel's fusion, deghosting, dynamic-range, depth-map and
// plug-in controls do: the signals and main-window commands they cause, what
// they mirror into the post-processing panel and the RAW development dialog,
// and the two searches measured with a stand-in mean luminance.

#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/settings.h"
#include "gui/panels/_qlabel.h"
#include "gui/panels/deghost_gradient_label.h"
#include "gui/panels/options_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "tests/gui/panels/operator_dock_behaviour_fixture.h"
#include "tests/support/modal_recorder.h"

using namespace OperatorDockTest;
using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

namespace {

// Every pixel of the gradient picture.
QImage GradientPicture(const HDROperatorDockWidget &p) { return p.m_pDeGhostGradientLabel->pixmap().toImage(); }

// Compares all four channels, so a transparent white pixel fails as well.
bool AllWhite(const QImage &image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != 0xFFFFFFFFu) return false;
  // A null image has no pixels and would pass the loops, so it is refused here; a missing picture
  // must not count as white.
  return !image.isNull();
}

// ---- fusion modes and sums ----

TEST_F(PanelBehaviour, ModeButtonsActAsARadioPairAndMirrorIntoThePostProcessingPanel) {
  HDROperatorDockWidget &p = Build();
  p.show();
  // Clears the counters and codes after building and showing, so the exact numbers below belong to
  // the clicks alone.
  ResetCounts();
  p.m_pHDRMode1Button->click();
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 0);
  EXPECT_EQ(window->forced, 1);
  EXPECT_TRUE(p.m_pHDRMode1Button->isChecked());
  EXPECT_FALSE(p.m_pHDRMode2Button->isChecked());
  EXPECT_FALSE(p.m_pHDRModeLightProtectButton->isEnabled());
  // The button is disabled but keeps its checked state, so the setting is still there when mode 2
  // enables it again.
  EXPECT_TRUE(p.m_pHDRModeLightProtectButton->isChecked());
  EXPECT_TRUE(p.m_pScenarioLabel->isHidden());
  EXPECT_TRUE(p.m_pFusionMetricComboBox->isHidden());
  EXPECT_TRUE(post->m_pHDRMode1Button->isChecked());
  EXPECT_FALSE(post->m_pHDRMode2Button->isChecked());
  EXPECT_FALSE(post->m_pHDRModeLightProtectButton->isEnabled());
  EXPECT_TRUE(post->m_pHDRScenarioLabel->isHidden());
  EXPECT_TRUE(post->m_pHDRFusionMetricComboBox->isHidden());
  EXPECT_TRUE(post->m_pHDRFusionMetricBrowserButton->isHidden());
  EXPECT_EQ(codes, QStringList{"0315_HDRFusionSelected"});

  // Again: the button stays checked, nothing changes, nothing is emitted
  // (the click is still counted as a use).
  p.m_pHDRMode1Button->click();
  EXPECT_TRUE(p.m_pHDRMode1Button->isChecked());
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 0);
  // The count stays at 1 because the combo box index did not change, so the second click on the
  // same mode starts no recompute.
  EXPECT_EQ(window->forced, 1);

  p.m_pHDRMode2Button->click();
  EXPECT_EQ(p.m_pFusionComboBox->currentIndex(), 1);
  EXPECT_EQ(window->forced, 2);
  EXPECT_TRUE(p.m_pHDRModeLightProtectButton->isEnabled());
  EXPECT_FALSE(p.m_pScenarioLabel->isHidden());
  EXPECT_FALSE(post->m_pHDRFusionMetricBrowserButton->isHidden());

  // Light protection: one forced signal, its state mirrored.
  p.m_pHDRModeLightProtectButton->click();
  EXPECT_EQ(window->forced, 3);
  // The button was checked up to here, so this click switches it off, and the other panel has to
  // follow.
  EXPECT_FALSE(post->m_pHDRModeLightProtectButton->isChecked());
  // Four clicks give four codes but only three forced signals: the repeated click on mode 1 is
  // recorded without a recompute.
  EXPECT_EQ(codes, (QStringList{"0315_HDRFusionSelected", "0315_HDRFusionSelected", "0316_ultraHDRFusionSelected",
                                "0324_ultraHDRLightProtect"}));
}

TEST_F(PanelBehaviour, AtMostOneSumButtonAndEveryClickRecomputes) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  auto checked = [&] {
    return QList<bool>{p.m_pHDRFusionSumButton1->isChecked(), p.m_pHDRFusionSumButton2->isChecked(),
                       p.m_pHDRFusionSumButton3->isChecked()};
  };
  p.m_pHDRFusionSumButton2->click();
  EXPECT_EQ(checked(), (QList<bool>{false, true, false}));
  p.m_pHDRFusionSumButton3->click();
  EXPECT_EQ(checked(), (QList<bool>{false, false, true}));  // 4 sums
  EXPECT_EQ(TakeMergeSettingsSnapshot().SumCount(), 4);
  // Clicking the lit button switches it off and leaves none checked, unlike the mode pair, where
  // one button stays on. No button means a single sum.
  p.m_pHDRFusionSumButton3->click();
  EXPECT_EQ(checked(), (QList<bool>{false, false, false}));
  EXPECT_EQ(TakeMergeSettingsSnapshot().SumCount(), 1);
  p.m_pHDRFusionSumButtonSharpen->click();
  EXPECT_TRUE(p.m_pHDRFusionSumButtonSharpen->isChecked());
  // Each of the four clicks forces one recompute, including the one that switched a button off.
  EXPECT_EQ(window->forced, 4);
  EXPECT_EQ(codes, (QStringList{"0320_FusionSum2Clicked", "0321_FusionSum3Clicked", "0321_FusionSum3Clicked",
                                "0323_FusionSharpenClicked"}));
}

TEST_F(PanelBehaviour, MetricChangeMovesThePostProcessingMetricWithoutItsHandler) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  // The spy listens to the other panel's combo box. Its index must move without a signal, or that
  // panel's own handler would react to a change it did not cause.
  QSignalSpy postChanges(post->m_pHDRFusionMetricComboBox, SIGNAL(currentIndexChanged(int)));
  p.m_pFusionMetricComboBox->setCurrentIndex(5);
  EXPECT_EQ(post->m_pHDRFusionMetricComboBox->currentIndex(), 5);
  EXPECT_EQ(postChanges.count(), 0);
  EXPECT_EQ(window->forced, 1);
  EXPECT_EQ(codes, QStringList{"0318_HDRSzenarioComboBox"});
}

// ---- deghosting ----

TEST_F(PanelBehaviour, GradientPresetSetsButtonsAndSlidersWithOneDeghostRun) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  const int right =
      p.m_pDeGhostGradientComboBox->findText(QStringLiteral("DeGhostGradient Rechter Bildbereich (mittel)"));
  // findText returns -1 for a missing text and entry 0 is the user entry, so only an index above 0
  // can be the preset.
  ASSERT_GT(right, 0);
  // Entry data 11 splits into area (11 - 1) / 3 = 3, the fourth button, and size (11 - 1) % 3 = 1,
  // the middle one near 0.494.
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->itemData(right).toInt(), 11);
  p.m_pDeGhostGradientComboBox->setCurrentIndex(right);
  // Button n is bit n - 1 of the flags, so button 4 alone gives 8.
  EXPECT_EQ(p.getDeGhostGradientFlags(), 1 << 3);  // only button 4
  EXPECT_NEAR(p.m_pDeGhostGradientSlider->valueRel(), 0.494f, 0.006f);
  EXPECT_EQ(p.m_pDeGhostGradientMinimumSlider->valueRel(), 0.0f);
  // The preset changes buttons and sliders, yet only one run may follow, so those inner changes
  // must not start runs of their own.
  EXPECT_EQ(window->applies, 1);
  // The dialog had the new gradient before the run.
  EXPECT_EQ(window->dialogAtCall.gradientFlags, 1 << 3);

  // A gradient slider move after it: "Benutzer", one more run.
  p.m_pDeGhostGradientSlider->setValueRel(0.8f);
  // The test emits the signal itself to stand for a finished slider move. The run count then rises
  // by exactly one, so setting the value adds no run of its own.
  emit p.m_pDeGhostGradientSlider->valueUpdated();
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentIndex(), 0);
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentText(), QStringLiteral("DeGhostGradient Benutzer"));
  EXPECT_EQ(window->applies, 2);
  EXPECT_NEAR(window->dialogAtCall.gradientSize, p.m_pDeGhostGradientSlider->valueRel(), 1e-6f);

  // Reset: the blank separator entry, all off, defaults, one run.
  p.m_pDeGhostGradientMinimumSlider->setValueRel(0.7f);
  p.m_pDeGhostGradientResetButton->click();
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->currentIndex(), 2);
  EXPECT_TRUE(p.m_pDeGhostGradientComboBox->currentText().isEmpty());
  EXPECT_EQ(p.getDeGhostGradientFlags(), 0);
  EXPECT_EQ(p.m_pDeGhostGradientSlider->value(), 50);
  EXPECT_EQ(p.m_pDeGhostGradientMinimumSlider->value(), 0);
  EXPECT_EQ(window->applies, 3);
  // None of the gradient changes took the path that merges again without a new detection.
  EXPECT_EQ(window->forceUpdates, 0);
}

TEST_F(PanelBehaviour, EachPresetOfTheTable) {
  HDROperatorDockWidget &p = Build();
  // Indexed by area, in the order of the presets and not of the buttons: the first area belongs to
  // button 2 and the second to button 1.
  const int buttons[6] = {2, 1, 3, 4, 5, 6};  // lower, upper, left, right, centre, border
  const float sizes[3] = {0.744f, 0.494f, 0.244f};
  // The data runs through three sizes for each area. For d = 8 the area is 7 / 3 = 2, button 3
  // with flag 4, and the size is 7 % 3 = 1, about 0.494.
  for (int d = 1; d <= 18; ++d) {
    SCOPED_TRACE(d);
    const int index = p.m_pDeGhostGradientComboBox->findData(d);
    // Entries 0 to 2 are the user entry, the full one and a blank one, so a preset has to come
    // after them.
    ASSERT_GT(index, 2);
    p.m_pDeGhostGradientComboBox->setCurrentIndex(index);
    EXPECT_EQ(p.getDeGhostGradientFlags(), 1 << (buttons[(d - 1) / 3] - 1));
    EXPECT_NEAR(p.m_pDeGhostGradientSlider->valueRel(), sizes[(d - 1) % 3], 0.011f);
  }
  p.m_pDeGhostGradientComboBox->setCurrentIndex(1);  // "Vollständig"
  EXPECT_EQ(p.getDeGhostGradientFlags(), 0);
  // 26 entries are more than the 18 presets and the three leading ones, so a preset has to be
  // found by its data, not by its position.
  EXPECT_EQ(p.m_pDeGhostGradientComboBox->count(), 26);
}

TEST_F(PanelBehaviour, GradientPictureFollowsTheButtons) {
  HDROperatorDockWidget &p = Build();
  EXPECT_TRUE(AllWhite(GradientPicture(p)));
  p.m_pDeGhostGradientButton4->click();  // right area
  const QImage right = GradientPicture(p);
  // Stops the test if the sizes differ, because the pixel reads below count on a picture with real
  // width and height.
  ASSERT_EQ(right.size(), p.m_pDeGhostGradientLabel->size());
  const int mid = right.height() / 2;
  // With the right area chosen, the middle row gets brighter from left to right, and its left end
  // lies in the darker half of the grey range.
  EXPECT_LT(qGray(right.pixel(0, mid)), qGray(right.pixel(right.width() - 1, mid)));
  EXPECT_LT(qGray(right.pixel(0, mid)), 128);
  p.m_pDeGhostGradientButton4->click();
  EXPECT_TRUE(AllWhite(GradientPicture(p)));
  // Switching the button on and off again asks for one run each.
  EXPECT_EQ(window->applies, 2);
}

TEST_F(PanelBehaviour, ReactionsCopyIntoTheDialogAndAskForTheirCommand) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  // The local method opens with its check box (the group is not asked here).
  p.m_pDeGhostLocalCheckBox->click();
  EXPECT_TRUE(window->dialogAtCall.local);
  EXPECT_TRUE(p.m_pDeGhostLocalComboBox->isEnabled());
  p.m_pDeGhostLocalCheckBox->click();
  EXPECT_FALSE(window->dialogAtCall.local);
  EXPECT_FALSE(p.m_pDeGhostLocalComboBox->isEnabled());
  p.m_pDeGhostPanoramaCheckBox->click();
  EXPECT_TRUE(window->dialogAtCall.panorama);
  p.m_pDeGhostSlider->setValueRel(0.9f);
  emit p.m_pDeGhostSlider->valueUpdated();
  EXPECT_NEAR(window->dialogAtCall.sharpness, p.m_pDeGhostSlider->valueRel(), 1e-6f);
  // setCurrentIndex signals only on a real change, so the run counted below also shows that the
  // box did not stand at 0 before.
  p.m_pDeGhostLocalComboBox->setCurrentIndex(0);
  EXPECT_EQ(window->dialogAtCall.localMethod, 0);
  // Five actions, five runs: local on, local off, panorama, the sharpness slider and the method.
  EXPECT_EQ(window->applies, 5);
  // The blend only merges again.
  p.m_pDeGhostBlendSlider->setValueRel(0.2f);
  emit p.m_pDeGhostBlendSlider->valueUpdated();
  EXPECT_NEAR(window->dialogAtCall.blend, p.m_pDeGhostBlendSlider->valueRel(), 1e-6f);
  EXPECT_EQ(window->forceUpdates, 1);
  // The number of detection runs has not moved, so the blend reuses the existing detection.
  EXPECT_EQ(window->applies, 5);
  // The counters only count up, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(window->forced + window->updated, 0);
}

TEST_F(PanelBehaviour, GroupSwitchAsksAndNoKeepsEverything) {
  HDROperatorDockWidget &p = Build();
  window->show();
  p.show();
  // With this option on, switching the correction off asks first; it is cleared further down to
  // reach the path without a question.
  options->m_pAutoSafeBoxCheckBox->setChecked(true);
  {
    // Puts the group into its starting state without its handlers, so no question or run comes
    // before the part under test.
    const QSignalBlocker block(p.m_pDeGhostGroupBox);
    p.m_pDeGhostGroupBox->setChecked(true);
  }
  raw->m_pDeGhostGroupBox->setChecked(true);
  ResetCounts();
  // A modal question blocks its caller until it is answered, so the click on "Nein" has to be
  // prepared before the action starts.
  const auto boxes = RunRecordingModals(
      [&] {
        p.m_pDeGhostGroupBox->setChecked(false);
        // Qt emits clicked only for a user's click and not for setChecked, so the test sends it
        // after changing the state.
        emit p.m_pDeGhostGroupBox->clicked(false);
      },
      ClickButton(QStringLiteral("Nein")));
  // An assertion, because the next lines read the first box and would go out of range if no
  // question had come up.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("automatische Geisterbildkorrektur deaktivieren?"));
  EXPECT_EQ(boxes[0].buttons, (QStringList{"Ja", "Nein"}));
  // The group was already switched off when the question came, so "Nein" has to check it again.
  // The dialog was not touched.
  EXPECT_TRUE(p.m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(raw->m_pDeGhostGroupBox->isChecked());
  EXPECT_EQ(window->clears + window->applies, 0);

  // "Ja" clears; switching on again without questions reruns the detection.
  RunRecordingModals(
      [&] {
        p.m_pDeGhostGroupBox->setChecked(false);
        emit p.m_pDeGhostGroupBox->clicked(false);
      },
      ClickButton(QStringLiteral("Ja")));
  EXPECT_EQ(window->clears, 1);
  EXPECT_FALSE(raw->m_pDeGhostGroupBox->isChecked());
  EXPECT_FALSE(p.m_pDeGhostLocalComboBox->isEnabled());
  options->m_pAutoSafeBoxCheckBox->setChecked(false);
  // No modal helper is used here: the option is off, so nothing should wait for an answer.
  p.m_pDeGhostGroupBox->setChecked(true);
  emit p.m_pDeGhostGroupBox->clicked(true);
  EXPECT_EQ(window->applies, 1);
  EXPECT_TRUE(window->dialogAtCall.group);
}

TEST_F(PanelBehaviour, DialogSettingsComeBackSilently) {
  HDROperatorDockWidget &p = Build();
  // Fills the dialog with values that differ from a fresh panel, so that each check below shows a
  // real copy.
  raw->m_pDeGhostGroupBox->setChecked(true);
  raw->m_pDeGhostLocalCheckBox->setChecked(true);
  raw->m_pDeGhostGradientButtons[5]->setChecked(true);
  raw->m_pDeGhostGradientSlider->setValueRel(1.0f);
  ResetCounts();
  p.SetDeGhostValuesFromRAWDevelopment();
  EXPECT_TRUE(p.m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(p.m_pDeGhostLocalComboBox->isEnabled());
  // Dialog button index 5 becomes bit 5, value 32, which is the panel's sixth button.
  EXPECT_EQ(p.getDeGhostGradientFlags(), 1 << 5);
  EXPECT_EQ(p.m_pDeGhostGradientSlider->valueRel(), 1.0f);
  // The copy runs silently, so the method has to redraw the gradient picture itself; otherwise it
  // would still be white.
  EXPECT_FALSE(AllWhite(GradientPicture(p)));
  // Data flows from the dialog to the panel here. A signal on the way would start work for values
  // the dialog already holds.
  EXPECT_EQ(window->applies + window->clears + window->forceUpdates + window->forced + window->updated, 0);
}

// ---- deghost optimisation ----

// Means of a stand-in merge: method i has the means lo[i] at blend 0 and
// hi[i] at blend 1, and blend(b) in between (as in a real merge, every
// method has one uncorrected mean, which the search reads once).
struct SOptimiseCase {
  const char *name;
  std::vector<float> lo, hi;
  // b is the blend slider's value; m0 and m1 are the chosen method's means at blend 0 and 1.
  std::function<float(float b, float m0, float m1)> blend;
  int method;      // where the method search stops
  int forceCalls;  // measurements: the uncorrected result once, each method fully corrected, the bisection
};

TEST_F(PanelBehaviour, OptimisationSearchesMethodThenBlend) {
  const auto linear = [](float b, float m0, float m1) { return m0 + (m1 - m0) * b; };
  // 0.5 lands on the target 0.2 m0 + 0.8 m1 exactly.
  const auto onTarget = [](float b, float m0, float m1) {
    // The bisection starts at 0.5, so it ends after one measurement, and the cases using this
    // curve test the method search alone.
    return b == 0.5f ? 0.2f * m0 + 0.8f * m1 : m0 + (m1 - m0) * b;
  };
  // Never within the tolerance: stuck at the uncorrected mean below 1.
  const auto stuck = [](float b, float m0, float m1) { return b < 1.0f ? m0 : m1; };
  // In the bisection case the target is 0.2 * 0.6 + 0.8 * 0.1 = 0.2. Blend 0.5 gives 0.35, 0.75
  // gives 0.225, 0.875 gives 0.1625 and 0.8125 gives 0.194, which is close enough: one step plus
  // three. In the method cases a drop of 0.2 from the uncorrected mean ends the search, while
  // drops of 0.01 to 0.04 do not.
  const SOptimiseCase cases[] = {
      {"first method wide enough", {0.5f, 0.5f}, {0.2f, 0.49f}, onTarget, 0, 2 + 1},
      {"second method", {0.5f, 0.5f, 0.5f}, {0.49f, 0.3f, 0.1f}, onTarget, 1, 3 + 1},
      {"none: the last stays", {0.5f, 0.5f, 0.5f, 0.5f}, {0.49f, 0.48f, 0.47f, 0.46f}, onTarget, 3, 5 + 1},
      {"bisection", {0.6f}, {0.1f}, linear, 0, 2 + 1 + 3},
      {"seven steps at most", {0.6f}, {0.1f}, stuck, 0, 2 + 1 + 7},
  };
  for (const SOptimiseCase &c : cases) {
    SCOPED_TRACE(c.name);
    StubMeanPanel &p = BuildStub();
    p.mean = [&c](const HDROperatorDockWidget &panel) {
      const size_t i = static_cast<size_t>(panel.m_pDeGhostLocalComboBox->currentIndex());
      // The combo box may offer more methods than the case has means; methods past the end take
      // the last value instead of reading outside the list.
      const float m0 = i < c.lo.size() ? c.lo[i] : c.lo.back();
      const float m1 = i < c.hi.size() ? c.hi[i] : c.hi.back();
      return c.blend(panel.m_pDeGhostBlendSlider->valueRel(), m0, m1);
    };
    {
      // Starts with the local detection off and its handler silent, so the checked box found
      // afterwards is the search's own doing.
      const QSignalBlocker block(p.m_pDeGhostLocalCheckBox);
      p.m_pDeGhostLocalCheckBox->setChecked(false);
    }
    ResetCounts();
    p.m_pDeGhostOptimizeButton->click();
    EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentIndex(), c.method);
    EXPECT_TRUE(p.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(window->forceUpdates, c.forceCalls);
    // value(0) returns an empty string if no code was recorded, so the check fails instead of
    // reading outside the list.
    EXPECT_EQ(codes.value(0), QStringLiteral("0307_DeghostAutomatic"));
    // The running flag is noted at each measurement. It has to be 1 every time and back at 0 after
    // the search.
    EXPECT_EQ(p.runningFlags, std::vector<int>(static_cast<size_t>(c.forceCalls), 1));
    EXPECT_EQ(MP_UI_GetDeGhostOptimizeRunning(), 0);
    // Once at the start, once at the end.
    EXPECT_EQ(window->forced, 2);
    // One detection for the local detection switched on with the first
    // method, one per further method, one at the end for the full-size maps;
    // none merges: the measurement after it does.
    EXPECT_EQ(window->applies, 0);
    // If the search stops at method 1 this makes 3: switching on with method 0, moving to method 1
    // and the final run.
    EXPECT_EQ(window->quietApplies, c.method + 2);
  }
}

// A stronger intensity leaves fewer copies of a moving object: the search
// never ends below the intensity it started from.
TEST_F(PanelBehaviour, OptimisationNeverEndsBelowTheIntensityItStartedFrom) {
  // The means are 0.6 at blend 0 and 0.1 at blend 1, the same numbers as in the bisection case
  // above.
  const auto linear = [](float b) { return 0.6f - 0.5f * b; };  // the bisection ends at 0.8125
  // One start lies below the bisection's result of 0.8125 and one above it, so the first ends at
  // 0.8125 and the second keeps 0.9.
  for (const float start : {0.5f, 0.9f}) {
    SCOPED_TRACE(start);
    StubMeanPanel &p = BuildStub();
    p.mean = [&](const HDROperatorDockWidget &panel) { return linear(panel.m_pDeGhostBlendSlider->valueRel()); };
    p.m_pDeGhostBlendSlider->setValueRel(start);
    ResetCounts();
    p.m_pDeGhostOptimizeButton->click();
    EXPECT_NEAR(p.m_pDeGhostBlendSlider->valueRel(), std::max(start, 0.8125f), 0.003f);
    // Both ends, the bisection's three steps, and the start's intensity
    // measured again where the search ended below it.
    EXPECT_EQ(window->forceUpdates, 2 + 1 + 3 + (start > 0.8125f ? 1 : 0));
  }
}

TEST_F(PanelBehaviour, OptimisationWithoutASeriesStopsAtTheFirstMethodWithHalfBlend) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  p.m_pDeGhostOptimizeButton->click();
  EXPECT_EQ(p.m_pDeGhostLocalComboBox->currentIndex(), 0);
  EXPECT_NEAR(p.m_pDeGhostBlendSlider->valueRel(), 0.5f, 0.003f);
  // With each mean at 0 the target is 0 too, and blend 0.5 already meets it. That leaves three
  // measurements: uncorrected, fully corrected and half.
  EXPECT_EQ(window->forceUpdates, 3);
}

// ---- dynamic range ----

TEST_F(PanelBehaviour, DynamicRangeSearchFirstFractionByExponent) {
  struct SCase {
    // A pointer to the member function lets one loop call all three handlers directly, without
    // looking up their buttons.
    void (HDROperatorDockWidget::*button)();
    float first;
    const char *code;
  };
  // For a mean of 0.5 the expected fractions match 0.5 raised to 6, 2.2 and 0.5, which is 0.0156,
  // 0.2176 and 0.7071.
  const SCase cases[] = {{&HDROperatorDockWidget::sigmoidDarkButtonClicked, 0.016f, "0304_DynamicHighContrast"},
                         {&HDROperatorDockWidget::sigmoidOptimalButtonClicked, 0.218f, "0305_DynamicNormal"},
                         {&HDROperatorDockWidget::sigmoidBrightButtonClicked, 0.707f, "0306_DynamicCompressed"}};
  for (const SCase &c : cases) {
    SCOPED_TRACE(c.code);
    StubMeanPanel &p = BuildStub();
    p.mean = [](const HDROperatorDockWidget &) { return 0.5f; };
    std::vector<float> fractions;
    // The slider is read while the signal is being sent, which records the fraction of each round;
    // afterwards only the last one would be left.
    QObject::connect(&p, &HDROperatorDockWidget::operatorUpdatedForced,
                     [&] { fractions.push_back(p.m_pSigmoidSlider->valueRel()); });
    ResetCounts();
    const auto boxes = RunRecordingModals([&] { (p.*c.button)(); });
    EXPECT_TRUE(boxes.isEmpty());  // preview mode already on
    EXPECT_TRUE(CGlobalOptions::instance()->previewMode.load());
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(fractions.size(), 2u);  // equal means stop the second iteration
    EXPECT_NEAR(fractions[0], c.first, 0.006f);
    EXPECT_EQ(codes, QStringList{c.code});
  }
}

TEST_F(PanelBehaviour, DynamicRangeSearchEndsOnSteadyMeansOrAfterTen) {
  struct SCase {
    std::vector<float> means;
    size_t merges;
  };
  // The first list stops at the fourth merge, where 0.3 to 0.295 is a change of only 0.005, so the
  // final 0.1 is not used. The second jumps by 0.6 each time and runs into the limit of ten.
  const SCase cases[] = {{{0.9f, 0.5f, 0.3f, 0.295f, 0.1f}, 4u}, {{0.2f, 0.8f}, 10u}};
  for (const SCase &c : cases) {
    StubMeanPanel &p = BuildStub();
    size_t call = 0;
    // The index wraps around, so two values are enough for ten rounds of a mean that does not
    // settle.
    p.mean = [&](const HDROperatorDockWidget &) { return c.means[call++ % c.means.size()]; };
    ResetCounts();
    p.optimizeDynamicRange(2.2f);
    EXPECT_EQ(static_cast<size_t>(window->forced), c.merges);
  }
  // Without a series the mean reads 0: fraction 1, done in the second round.
  HDROperatorDockWidget &plain = Build();
  ResetCounts();
  plain.optimizeDynamicRange(6.0f);
  EXPECT_EQ(plain.m_pSigmoidSlider->valueRel(), 1.0f);
  EXPECT_EQ(window->forced, 2);
}

TEST_F(PanelBehaviour, PreviewModeIsAskedForAndSwitchedBack) {
  StubMeanPanel &p = BuildStub();
  p.mean = [](const HDROperatorDockWidget &) { return 0.5f; };
  // The fixture starts with preview mode on; switching it off is what makes the search ask.
  CGlobalOptions::instance()->previewMode = false;
  std::vector<bool> previewDuring;
  QObject::connect(&p, &HDROperatorDockWidget::operatorUpdatedForced,
                   [&] { previewDuring.push_back(CGlobalOptions::instance()->previewMode.load()); });
  const auto boxes = RunRecordingModals([&] { p.sigmoidOptimalButtonClicked(); }, ClickButton(QStringLiteral("Ja")));
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0].title, QStringLiteral("HDR-Dynamik Optimierung"));
  // Both merges of the search ran with preview mode on, so it was switched before the first one
  // and not between them.
  EXPECT_EQ(previewDuring, (std::vector<bool>{true, true}));
  // The user's own setting comes back after the search, even though the question was answered with
  // "Ja".
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode.load());
}

TEST_F(PanelBehaviour, DynamicRangeText) {
  HDROperatorDockWidget &p = Build();
  // A marker text: an update without a series has to leave the label alone instead of clearing it
  // or writing a zero range.
  p.m_pDynamicRangeLabel->setText(QStringLiteral("untouched"));
  p.updateDynamicRangeLabel();  // no series
  EXPECT_EQ(p.m_pDynamicRangeLabel->text(), QStringLiteral("untouched"));
  auto *series = new CExposureSeries();
  window->m_pCurrentSeries = series;
  // The EV numbers match the base-2 logarithm of the range plus one: log2(1001) and log2(1000)
  // both round to 9.97, and log2(2) is 1.00. Without the added one, 999 would read 9.96 and 1
  // would read 0.00. The number is padded to five characters, hence the space after the bracket.
  const std::pair<float, const char *> cases[] = {{1000.0f, "Dynamik: 1000:1 ( 9.97 EV)"},
                                                  {999.0f, "Dynamik: 999:1 ( 9.97 EV)"},
                                                  {1.0f, "Dynamik: 1:1 ( 1.00 EV)"}};
  for (const auto &[range, text] : cases) {
    series->DynamicRange = range;
    p.updateDynamicRangeLabel();
    EXPECT_EQ(p.m_pDynamicRangeLabel->text(), QString::fromUtf8(text));
  }
  // The test made the series and deletes it itself, so the window has to let go of it first;
  // otherwise it would keep a pointer to freed memory.
  window->m_pCurrentSeries = nullptr;
  delete series;
}

TEST_F(PanelBehaviour, DepthMapAndBlackWhitePointOnlyAskForARecompute) {
  HDROperatorDockWidget &p = Build();
  ResetCounts();
  p.m_pDepthmapSmoothSlider->setValueRel(0.9f);
  emit p.m_pDepthmapSmoothSlider->valueUpdated();
  p.m_pDepthmapErodeSlider->setValueRel(0.3f);
  emit p.m_pDepthmapErodeSlider->valueUpdated();
  p.m_pBWCheckBox->click();
  // Two sliders and the check box force one recompute each, and none of them records an event
  // code.
  EXPECT_EQ(window->forced, 3);
  EXPECT_TRUE(codes.isEmpty());
  p.m_pDepthmapInvertButton->click();
  EXPECT_EQ(window->forced, 4);
  p.m_pDepthmapSaveButton->click();
  // Saving records a code but forces no recompute, so the forced count stays at 4.
  EXPECT_EQ(window->depthMapSaves, 1);
  EXPECT_EQ(codes, (QStringList{"0313_DepthMapInvert", "0314_DepthMapSaved"}));
  EXPECT_EQ(window->applies + window->clears + window->forceUpdates + window->updated, 0);
}

// ---- plug-in buttons ----

TEST_F(PanelBehaviour, PluginButtonsShowForTheirHostOnly) {
  HDROperatorDockWidget &p = Build();
  struct SCase {
    const char *application;
    const char *mode;
    QList<bool> shown;  // Lightroom, Photoshop, Photoshop Elements, cancel
  };
  // The same panel runs through all rows, so each call also has to hide what the row before had
  // shown. Host names match exactly: "Photoshop Elements" does not bring up the Photoshop button,
  // and "lightroom" in lower case shows nothing. The cancel button depends on the mode alone, as
  // the Gimp row shows.
  const SCase cases[] = {
      {"Photoshop Elements", "", {false, false, true, false}},
      {"Photoshop", "", {false, true, false, false}},
      {"Lightroom", "FILTER", {true, false, false, true}},
      {"lightroom", "", {false, false, false, false}},
      {"Gimp", "FILTER", {false, false, false, true}},
      {"none", "", {false, false, false, false}},
  };
  for (const SCase &c : cases) {
    SCOPED_TRACE(c.application);
    p.setImportApplication(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
    // isHidden reports the button's own setting, so the panel does not have to be on screen.
    EXPECT_EQ((QList<bool>{!p.m_pExportLRButton->isHidden(), !p.m_pExportPSButton->isHidden(),
                           !p.m_pExportPSEButton->isHidden(), !p.m_pExportCancelButton->isHidden()}),
              c.shown);
  }
  EXPECT_EQ(p.m_pExportPSEButton->text(), QStringLiteral("  Export -> Photoshop Elements"));
  EXPECT_EQ(p.m_pExportCancelButton->height(), 36);
  EXPECT_EQ(p.m_pExportLRButton->height(), 46);
  // click() works on a hidden button as long as it is enabled, so all three can be pressed
  // although the last row hid them.
  for (QPushButton *button : {p.m_pExportLRButton, p.m_pExportPSButton, p.m_pExportPSEButton}) button->click();
  EXPECT_EQ(window->hostExports, 3);
}

TEST_F(PanelBehaviour, CancelLeavesWithoutAskingToSave) {
  HDROperatorDockWidget &p = Build();
  // The window has to be visible first, or the check that it is gone would pass without any exit.
  window->show();
  // Sets the flag, so that the 0 read afterwards must come from the cancel button.
  MP_UI_SetAskForSave(1);
  ::testing::internal::CaptureStdout();
  p.m_pExportCancelButton->click();
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(MP_UI_GetAskForSave(), 0);
  // The printed line shows that the window's exit path ran and that the window was not merely
  // hidden.
  EXPECT_NE(printed.find("HDRMainWindow::exit()"), std::string::npos);
  EXPECT_FALSE(window->isVisible());
  // The flag is shared state outside the fixture's window, so it is set again for the tests that
  // follow.
  MP_UI_SetAskForSave(1);
}

}  // namespace
