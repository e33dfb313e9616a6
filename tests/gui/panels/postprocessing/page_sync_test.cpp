// A parameter page and the stack's records in step: loading, resetting and
// writing back with the rerun thresholds, and the real-time sweep.

#include <QtWidgets/QStackedWidget>

#include <cmath>
#include <limits>

#include "engine/core/settings.h"
#include "gui/panels/assistants/position_picker.h"
#include "kit/combo_box.h"
#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "kit/spin_boxes.h"
#include "tests/gui/panels/assistants/picker_values.h"
#include "tests/gui/panels/postprocessing/stack_fixture.h"
#include "tests/support/modal_recorder.h"

namespace {

using MainWindowTest::ClickButton;
using MainWindowTest::RunRecordingModals;

// Helpers for acting on both sides of the synchronisation: moveSlider changes the page as a user
// would, slot reaches straight into the stack's records.
class PageSync : public StackFixture {
 protected:
  // The value is set without a signal and then announced once by hand, so the panel sees exactly
  // one change for each call.
  void moveSlider(HDRSlider *slider, int value) {
    slider->setValueSilently(value);
    emit slider->valueUpdated();
  }
  // Returns a reference into the fixture's own stack, so it does not reach the stacks some tests
  // attach themselves. Use it at once: adding or moving operators can invalidate it.
  float &slot(int row, int k, int value = 0) { return stack.m_vOperators[row].pfValues[k].fValues[value]; }
};

TEST_F(PageSync, SelectingLoadsTheRecordIntoTheSharedPage) {
  add("MP_calcPixelAlpha");
  add("MP_calcPixelBeta");
  add("MP_calcPixelAlpha");
  // Written behind the page's back, so the controls can show these values only if selecting the
  // operator loads them.
  slot(0, 0) = 0.75f;
  slot(0, 2) = 3.0f;   // blend method 3
  slot(0, 2, 1) = 40;  // opacity
  slot(1, 0) = 0.4f;
  slot(1, 0, 1) = 0.6f;
  slot(2, 2) = 1234.0f;  // a method no entry carries
  resetCounts();

  panel->selectOperator(0);
  // Rows 0 and 2 are both Alpha and share this one page, so the reference stays good for the last
  // selection too.
  const SOperatorPage &alpha = page("MP_calcPixelAlpha");
  EXPECT_EQ(panel->m_pParameterPages->currentIndex(), catalogueIndex("MP_calcPixelAlpha"));
  EXPECT_FLOAT_EQ(alpha.sliders[0]->valueRel(), 0.75f);
  EXPECT_EQ(alpha.comboBoxes[0]->currentData().toInt(), 3);
  EXPECT_EQ(alpha.opacitySpinBoxes[0]->value(), 40);
  // Alpha has a radius slider.
  EXPECT_TRUE(panel->m_pRadiusDisplayButton->isEnabled());

  panel->selectOperator(1);
  const SOperatorPage &beta = page("MP_calcPixelBeta");
  EXPECT_FLOAT_EQ(PickerPoints(beta.positionPickers[0])[0], 0.4f);
  EXPECT_FLOAT_EQ(PickerPoints(beta.positionPickers[0])[1], 0.6f);
  // A leftover radius of 7 must be cleared to 0 when an operator without a radius slider is
  // selected.
  MP_UI_SetRadiusDisplayValue(7.0f);
  panel->selectOperator(1);
  EXPECT_FALSE(panel->m_pRadiusDisplayButton->isEnabled());
  EXPECT_EQ(MP_UI_GetRadiusDisplayValue(), 0.0f);

  panel->selectOperator(2);
  // An unknown blend method selects the last entry of the combo box.
  EXPECT_EQ(alpha.comboBoxes[0]->currentIndex(), alpha.comboBoxes[0]->count() - 1);
  // Loading changes nothing and recomputes nothing.
  EXPECT_EQ(recomputes, 0);
  EXPECT_FLOAT_EQ(slot(0, 0), 0.75f);
}

TEST_F(PageSync, ChangesAreWrittenAndRerunOnlyAboveTheThresholdsAndWhenTicked) {
  add("MP_calcPixelAlpha");
  // The pages belong to the catalogue, not to the stack, so these pointers outlive
  // clearOperatorStack() in the loop below.
  HDRSlider *strength = page("MP_calcPixelAlpha").sliders[1];
  GUI::CComboBox *combo = page("MP_calcPixelAlpha").comboBoxes[0];
  GUI::CDoubleSpinBox *opacity = page("MP_calcPixelAlpha").opacitySpinBoxes[0];
  struct Case {
    const char *name;
    bool ticked;
    std::function<void()> change;
    int reruns;
    int recomputes;
  };
  // Reruns and recomputes are counted apart: a step of 0.0001 is written and recomputed but marks
  // no rerun, while 0.0003 does both. Comparisons with NaN are false, so a plain "difference above
  // threshold" would miss the last case; it must count as a change.
  const Case cases[] = {
      // 0.5 -> 0.5001: below 0.0002 of the range, written, no rerun.
      {"slider below the threshold", true, [&] { moveSlider(strength, 5001); }, 0, 1},
      {"slider by 0.0003", true, [&] { moveSlider(strength, 5003); }, 1, 1},
      {"slider unticked", false, [&] { moveSlider(strength, 9000); }, 0, 0},
      {"opacity 100 -> 99", true, [&] { opacity->setValue(99); }, 1, 1},
      {"blend mode", true, [&] { combo->setCurrentIndex(2); }, 1, 1},
      {"NaN in the slot", true, [&] { slot(0, 1) = std::numeric_limits<float>::quiet_NaN(); moveSlider(strength, 5000); }, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new Alpha with its defaults, 0.5, opacity 100 and method 0, so one
    // case's change does not shift the next one's difference.
    panel->clearOperatorStack();
    add("MP_calcPixelAlpha");
    // Unticking comes before resetCounts() so that its own effect on the counters is not charged
    // to the change.
    if (!c.ticked) entry(0)->setCheckState(Qt::Unchecked);
    resetCounts();
    c.change();
    EXPECT_EQ(reruns, c.reruns);
    EXPECT_EQ(recomputes, c.recomputes);
    // All three slots are compared in every case: unticked or below the threshold, the record
    // still follows the page.
    EXPECT_FLOAT_EQ(slot(0, 1), strength->valueRel());
    EXPECT_EQ(slot(0, 2, 1), static_cast<float>(opacity->value()));
    EXPECT_EQ(slot(0, 2), static_cast<float>(combo->currentData().toInt()));
  }
  // A blend change shows on the entry's layer icon.
  combo->setCurrentIndex(1);
  EXPECT_EQ(entry(0)->icon().name(), QStringLiteral("Layer_01_lighten"));
  combo->setCurrentIndex(0);
  EXPECT_EQ(entry(0)->icon().name(), QStringLiteral("Layer_00_normal"));

  // An opacity change while a calculation runs is ignored.
  resetCounts();
  MP_UI_SetCalcRunning(1);
  // The spin box moves to 50, but the record must not follow while the running flag is set.
  opacity->setValue(50);
  MP_UI_SetCalcRunning(0);
  EXPECT_EQ(recomputes, 0);
  EXPECT_NE(slot(0, 2, 1), 50.0f);
}

TEST_F(PageSync, ResetWritesTheDefaultsAndRecomputesOnlyWhenTicked) {
  add("MP_calcPixelAlpha");
  add("MP_calcPixelBeta");
  slot(0, 0) = 0.9f;
  slot(0, 2) = 2.0f;
  slot(1, 0) = 0.01f;
  // Separates the two effects of a reset: row 0 gets its defaults without a rerun, and row 1,
  // still ticked, gets them with one.
  entry(0)->setCheckState(Qt::Unchecked);
  resetCounts();
  panel->resetOperator(entry(0));
  EXPECT_FLOAT_EQ(slot(0, 0), 0.25f);
  EXPECT_EQ(slot(0, 2), 0.0f);
  EXPECT_EQ(slot(0, 2, 1), 100.0f);
  EXPECT_EQ(reruns, 0);
  panel->resetOperator(entry(1));
  EXPECT_FLOAT_EQ(slot(1, 0), 0.25f);
  EXPECT_EQ(reruns, 1);
}

// Operators the catalogue does not know keep their name, show no page, take
// no writes and cannot be copied; they still tick, move and go.
TEST_F(PageSync, AnOperatorMissingFromTheCatalogueIsShownUnavailableAndKeptAsItIs) {
  CPostProcessing loaded;
  SPostProcessingOperator unknown;
  unknown.Kernel = QStringLiteral("MP_calcPixelFromElsewhere");
  unknown.uiKernelHash = CPostProcessing::kernelHash(unknown.Kernel);
  unknown.name = QStringLiteral("Fremd");
  unknown.bActive = false;
  unknown.pfValues.append(SOperatorParameter());
  unknown.pfValues[0].fValues[0] = 0.3f;
  SPostProcessingOperator known;
  known.Kernel = QStringLiteral("MP_calcPixelAlpha");
  known.uiKernelHash = CPostProcessing::kernelHash(known.Kernel);
  known.name = QStringLiteral("Alpha (english)");
  known.pfValues = panel->templateSlots(catalogueIndex("MP_calcPixelAlpha"));
  loaded.m_vOperators = {unknown, known};
  panel->attachStack(&loaded, nullptr);

  ASSERT_EQ(list()->count(), 2);
  EXPECT_EQ(entry(0)->text(), QStringLiteral("Fremd"));
  EXPECT_TRUE(HDRPostProcessingPanel::isUnavailableEntry(entry(0)));
  EXPECT_EQ(entry(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(loaded.m_vOperators[0].name, QStringLiteral("Fremd"));
  EXPECT_EQ(loaded.m_vOperators[1].name, QStringLiteral("Alpha"));  // the catalogue's name
  EXPECT_EQ(list()->currentRow(), 0);
  // isVisibleTo() asks whether the pages would show if the panel did, so the test does not depend
  // on the panel being on screen.
  EXPECT_FALSE(panel->m_pParameterPages->isVisibleTo(panel));

  // The Alpha page is hidden but still wired. Its change must not end up in row 0, the current
  // row, whose kernel has no page.
  moveSlider(page("MP_calcPixelAlpha").sliders[0], 10000);
  EXPECT_EQ(loaded.m_vOperators[0].pfValues[0].fValues[0], 0.3f);
  EXPECT_EQ(panel->copyOperator(entry(0)), nullptr);
  panel->resetOperator(entry(0));
  EXPECT_EQ(loaded.m_vOperators[0].pfValues[0].fValues[0], 0.3f);
  entry(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(loaded.m_vOperators[0].bActive);
  list()->setContextItem(entry(0));
  // Moves row 0 below Alpha. The record has to travel whole, with its kernel and its 0.3.
  list()->bottomAction()->trigger();
  EXPECT_EQ(loaded.m_vOperators[1].Kernel, unknown.Kernel);
  EXPECT_EQ(loaded.m_vOperators[1].pfValues[0].fValues[0], 0.3f);
  panel->selectOperator(0);
  EXPECT_TRUE(panel->m_pParameterPages->isVisibleTo(panel));
}

TEST_F(PageSync, AttachingShowsTheStackWithItsTicksAndBindsThePickers) {
  CPostProcessing loaded;
  for (const char *kernel : {"MP_calcPixelBeta", "MP_calcPixelAlpha", "MP_calcPixelGamma"}) {
    SPostProcessingOperator op;
    op.Kernel = QLatin1String(kernel);
    op.uiKernelHash = CPostProcessing::kernelHash(op.Kernel);
    op.pfValues = panel->templateSlots(catalogueIndex(kernel));
    loaded.m_vOperators.append(op);
  }
  loaded.m_vOperators[1].bActive = false;
  panel->attachStack(&loaded, nullptr);
  QList<bool> ticks;
  for (int row = 0; row < 3; ++row) ticks.append(entry(row)->checkState() == Qt::Checked);
  EXPECT_EQ(ticks, (QList<bool>{true, false, true}));
  EXPECT_EQ(list()->currentRow(), 0);
  EXPECT_EQ(panel->m_pParameterPages->currentIndex(), catalogueIndex("MP_calcPixelBeta"));
  const SOperatorPage &beta = page("MP_calcPixelBeta");
  EXPECT_EQ(beta.positionPickers[0]->postProcessing(), &loaded);
  EXPECT_EQ(beta.splinePickers[0]->postProcessing(), &loaded);
  EXPECT_EQ(page("MP_calcPixelAlpha").geometryPickers[0]->postProcessing(), &loaded);
  // The colour picker is the one kind checked here that is not given the stack.
  EXPECT_EQ(beta.colorPickers[0]->postProcessing(), nullptr);
  EXPECT_EQ(recomputes, 0);
  EXPECT_EQ(panel->m_checkStates, ticks);

  CPostProcessing empty;
  panel->attachStack(&empty, nullptr);
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(list()->currentRow(), -1);
}

// ---- The real-time sweep ----

class Sweep : public PageSync {
 protected:
  // Page and record both start at 0.25, because the sweep begins where the slider stands. The
  // sample rate and exponent get known values so that their restoration can be checked.
  Sweep() {
    add("MP_calcPixelAlpha");
    strength = page("MP_calcPixelAlpha").sliders[1];
    play = page("MP_calcPixelAlpha").sliderButtons[1];
    strength->setValueRelAsBaseline(0.25f);
    slot(0, 1) = 0.25f;
    MP_UI_SetSampleRate(0.65f);
    MP_UI_SetKernelExponent(2.0f);
    // Plays the part of the calculation: it records what a run would see and advances the panel's
    // clock by costMs, so timing does not depend on the machine. It can also press Escape after a
    // given number of runs.
    onRecompute = [this] {
      written.append(slot(0, 1));
      sampleRates.append(MP_UI_GetSampleRate());
      exponents.append(MP_UI_GetKernelExponent());
      panel->now += costMs;
      if (escapeAfter > 0 && written.size() == escapeAfter) MP_UI_SetEscapePressed(1);
    };
    resetCounts();
  }
  // These settings are global and outlive the fixture, so they are put back for the tests that
  // follow.
  ~Sweep() override {
    MP_UI_SetSampleRate(0.65f);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetEscapePressed(0);
  }
  HDRSlider *strength = nullptr;
  GUI::CPushButton *play = nullptr;
  QList<float> written, sampleRates, exponents;
  double costMs = 0.0;
  int escapeAfter = 0;
};

TEST_F(Sweep, RunsUpDownAndBackInFifteenHundredSteps) {
  play->click();
  // From 0.25 the path goes up 0.75, down 1 and up 0.25, a distance of 2 in 1500 steps of about
  // 0.00133. With costMs at 0 no step is skipped.
  ASSERT_EQ(written.size(), 1500);
  EXPECT_EQ(liveRuns, 1500);
  EXPECT_EQ(reruns, 1500);
  EXPECT_GE(*std::max_element(written.begin(), written.end()), 0.999f);
  EXPECT_LE(*std::min_element(written.begin(), written.end()), 0.001f);
  // Up first: the top comes before the bottom.
  const qsizetype top = std::max_element(written.begin(), written.end()) - written.begin();
  const qsizetype bottom = std::min_element(written.begin(), written.end()) - written.begin();
  EXPECT_LT(top, bottom);
  EXPECT_NEAR(written[0], 0.25f + 0.0013333f, 0.0002f);
  EXPECT_FLOAT_EQ(written.last(), 0.25f);
  EXPECT_FLOAT_EQ(strength->valueRel(), 0.25f);
  // The last run is left out, as it is not held to the reduced preview settings.
  for (float rate : sampleRates.mid(0, 1499)) ASSERT_EQ(rate, 0.45f);
  for (float exponent : exponents.mid(0, 1499)) ASSERT_GE(exponent, 3.5f);
  EXPECT_EQ(MP_UI_GetSampleRate(), 0.65f);
  EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
  EXPECT_EQ(MP_UI_GetRealtimePreviewRun(), 0);
  EXPECT_EQ(codes, (QStringList{"0407_RealtimePreview"}));
  EXPECT_EQ(panel->statistics, (QStringList{"m_iAnimModeUsed"}));
  ASSERT_GE(panel->captions.size(), 2);
  // One step from 0.25 gives about 0.2513, shown as 2513 on the slider's scale of 10000.
  EXPECT_EQ(panel->captions.first(), QStringLiteral("Stärke 2513%"));
  EXPECT_TRUE(panel->captions.last().isEmpty());
}

TEST_F(Sweep, ASlowRecomputeSkipsTheStepsItsTimeCovers) {
  costMs = 10.0;  // floor(10 / 3.5) = 2 steps skipped after each
  play->click();
  EXPECT_EQ(written.size(), 501);  // steps 0, 3, ..., 1497 and the last
  // The final step runs even though the stride of 3 from 1497 would pass it; without it the slider
  // would not return to its start.
  EXPECT_FLOAT_EQ(written.last(), 0.25f);
}

TEST_F(Sweep, EscapeEndsItAtOnceWhereItStands) {
  escapeAfter = 100;
  play->click();
  // The 100 runs up to Escape and one closing run at the position reached.
  ASSERT_EQ(written.size(), 101);
  // A hundred steps of 0.00133 bring it to about 0.383, so it must not have jumped back to 0.25.
  EXPECT_GT(strength->valueRel(), 0.25f + 0.1f);
  EXPECT_FLOAT_EQ(written.last(), strength->valueRel());
  EXPECT_EQ(MP_UI_GetSampleRate(), 0.65f);
  EXPECT_EQ(MP_UI_GetRealtimePreviewRun(), 0);
}

TEST_F(Sweep, AnUntickedEntryIsWrittenButNeverRerun) {
  entry(0)->setCheckState(Qt::Unchecked);
  // The record still holds 0.25, so finding 0.5 there afterwards proves that the sweep wrote it.
  strength->setValueRel(0.5f);  // the page moved without a write
  resetCounts();
  play->click();
  EXPECT_EQ(recomputes, 0);
  EXPECT_FLOAT_EQ(slot(0, 1), 0.5f);
}

TEST_F(Sweep, OutsidePreviewModeItAsksFirstAndRestoresTheMode) {
  panel->preview = false;
  QList<MainWindowTest::ModalRecord> asked = RunRecordingModals([&] { play->click(); }, ClickButton("Nein"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, QStringLiteral("Titel Echtzeit-Wiedergabe"));
  EXPECT_EQ(asked[0].text, QStringLiteral("Message Echtzeit-Wiedergabe nur im Preview Mode"));
  EXPECT_EQ(asked[0].buttons, (QStringList{"Ja", "Nein"}));
  EXPECT_TRUE(written.isEmpty());
  EXPECT_TRUE(codes.isEmpty());
  EXPECT_EQ(panel->previewToggles, 0);

  bool previewDuring = false;
  // Replaces the fixture's recorder, so written and the other lists no longer grow from here on.
  onRecompute = [&] { previewDuring = panel->preview; };
  asked = RunRecordingModals([&] { play->click(); }, ClickButton("Ja"));
  EXPECT_EQ(asked.size(), 1);
  EXPECT_TRUE(previewDuring);
  EXPECT_FALSE(panel->preview);
  // One toggle into preview mode before the sweep and one back out after it.
  EXPECT_EQ(panel->previewToggles, 2);
}

}  // namespace
