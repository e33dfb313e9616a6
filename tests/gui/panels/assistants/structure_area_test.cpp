// The structure assistant: the type table, the strengths remembered per
// type, the zero and full buttons, the show button and the previews, what
// every preset stack and the current stack receive, and the run skipping
// the optimizer while the detection is shown.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <array>
#include <vector>

#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/assistant_area_fixture.h"
#include "tests/support/fixtures/test_pictures.h"
#include "tests/support/recording_executor.h"

namespace {

class StructureArea : public AssistantAreaTest {
 protected:
  std::array<float, 4> strengths() const {
    std::array<float, 4> values{};
    for (int i = 0; i < 4; ++i) values[i] = dock->m_pStructureSliders[i]->valueRel();
    return values;
  }
  void setStrengths(std::array<float, 4> values) {
    for (int i = 0; i < 4; ++i) dock->m_pStructureSliders[i]->setValueRel(values[i]);
    emit dock->m_pStructureSliders[0]->valueUpdated();
  }
  GUI::CPushButton *type(int t) const { return dock->m_pStructureTypButtons[t]; }
};

TEST_F(StructureArea, StartsAtNoTypeWithItsControlsHidden) {
  EXPECT_TRUE(dock->m_pStructureGroup->isHidden());
  EXPECT_EQ(dock->m_pStructureGroup->title(), QStringLiteral("Struktur-Assistent"));
  EXPECT_EQ(dock->m_pStructureGroup->maximumWidth(), 334);
  EXPECT_EQ(type(0)->text(), QStringLiteral("-"));
  for (int t = 0; t < 11; ++t) {
    EXPECT_TRUE(type(t)->isCheckable()) << t;
    EXPECT_EQ(type(t)->isChecked(), t == 0) << t;
  }
  EXPECT_EQ(dock->structureType(), 0);
  for (QWidget *button : {static_cast<QWidget *>(dock->m_pStructureShowButton), static_cast<QWidget *>(dock->m_pStructureZeroButton),
                          static_cast<QWidget *>(dock->m_pStructureFullButton)})
    EXPECT_FALSE(button->isEnabled());
  for (const HDRSlider *slider : dock->m_pStructureSliders) {
    EXPECT_TRUE(slider->isHidden());
    EXPECT_FLOAT_EQ(slider->valueRel(), 1.0f);
    EXPECT_EQ(slider->slider()->keyInterval, 400.0);
    EXPECT_FALSE(slider->tracking);
  }
  EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->valueRel(), 0.25f);
  EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->defaultValueRel(), 0.25f);
  for (const auto &memory : dock->m_fStructureRecover)
    for (float value : memory) EXPECT_EQ(value, 1.0f);
}

TEST_F(StructureArea, EachTypeShowsItsClassesAndColours) {
  struct Case {
    int type;
    const char *first;
    const char *third;
    bool fourthShown;
    std::array<int, 4> colours;
  };
  const Case cases[] = {
      {1, "organisch", "Wolken/Nebel", true, {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
      {2, "Himmel", "Beton/Wolken", true, {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
      {6, "Sand/Steine", "Himmel/Wolken", true, {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
      {7, "Schnee/Wolken", "organisch", true, {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
      {8, "hohe Schärfe", "geringe Schärfe", false, {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
      {9, "Lichter", "Schatten", false, {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
      // The caption is shown as the program has always written it.
      {10, "kräftige Farbe", "gringe Farbe", false, {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}},
      {0, "leer", "leer", false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    dock->setStructureType(c.type);
    EXPECT_EQ(dock->structureType(), c.type);
    for (int t = 0; t < 11; ++t) EXPECT_EQ(type(t)->isChecked(), t == c.type) << t;
    const bool chosen = c.type > 0;
    EXPECT_EQ(dock->m_pStructureSliders[0]->name(), QString::fromUtf8(c.first));
    EXPECT_EQ(dock->m_pStructureSliders[2]->name(), QString::fromUtf8(c.third));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dock->m_pStructureSliders[i]->isHidden(), !chosen) << i;
    EXPECT_EQ(dock->m_pStructureSliders[3]->isHidden(), !c.fourthShown);
    EXPECT_EQ(dock->m_pStructureSmoothSlider->isHidden(), !chosen);
    EXPECT_EQ(dock->m_pStructureSeparators[0]->isHidden(), !chosen);
    EXPECT_EQ(dock->m_pStructureZeroButton->isEnabled(), chosen);
    EXPECT_EQ(dock->m_pStructureShowButton->isEnabled(), chosen);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dock->m_iStructureColors[i], c.colours[i]) << i;
  }
  // The groove of a class runs from dark to the class's light colour; type
  // 0 leaves the grooves of the type before.
  EXPECT_TRUE(dock->m_pStructureSliders[1]->slider()->styleSheet().contains(
      QStringLiteral("stop:0 #3f3f3f, stop:1 #afaf5f")));
  // No type outside 0..10: every button unchecked, nothing else changes.
  dock->setStructureType(4);
  dock->setStructureType(11);
  for (int t = 0; t < 11; ++t) EXPECT_FALSE(type(t)->isChecked()) << t;
  EXPECT_EQ(dock->m_pStructureSliders[1]->name(), QStringLiteral("Blüten"));
  EXPECT_EQ(dock->m_iStructureColors[1], 0xDF1F1F);
  EXPECT_EQ(dock->structureType(), 0);
}

// Leaving a type stores its strengths, coming back restores them; a type
// never used starts at 100 % for all four.
TEST_F(StructureArea, EachTypeRemembersItsStrengths) {
  struct Step {
    int click;
    std::array<float, 4> set;       // moved to after the click; negative: none
    std::array<float, 4> expected;  // right after the click
  };
  const Step steps[] = {
      {1, {0.3f, 0.4f, 0.5f, 0.6f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {3, {0.1f, 0.2f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {1, {-1.0f, -1.0f, -1.0f, -1.0f}, {0.3f, 0.4f, 0.5f, 0.6f}},
      {10, {-1.0f, -1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
      {3, {-1.0f, -1.0f, -1.0f, -1.0f}, {0.1f, 0.2f, 1.0f, 1.0f}},
      {1, {-1.0f, -1.0f, -1.0f, -1.0f}, {0.3f, 0.4f, 0.5f, 0.6f}},
  };
  int n = 0;
  for (const Step &step : steps) {
    SCOPED_TRACE(++n);
    type(step.click)->click();
    EXPECT_EQ(dock->structureType(), step.click);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(strengths()[i], step.expected[i]) << i;
    if (step.set[0] >= 0.0f) {
      std::array<float, 4> values = strengths();
      for (int i = 0; i < 4; ++i)
        if (step.set[i] >= 0.0f) values[i] = step.set[i];
      setStrengths(values);
    }
  }
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[1][3], 0.6f);
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[3][1], 0.2f);
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[10][0], 1.0f);
}

// Zero and full change the sliders but not the memory: clicking the
// selected type again (which its click unchecks) brings the remembered
// strengths back and files the full ones under type 0.
TEST_F(StructureArea, ZeroAndFullPushOnceAndLeaveTheMemory) {
  attach();
  ASSERT_GE(presetStacks().size(), 2);
  type(2)->click();
  setStrengths({0.3f, 0.4f, 0.5f, 0.6f});
  clear();
  dock->m_pStructureZeroButton->click();
  for (float value : strengths()) EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(recomputes(), 1);
  EXPECT_EQ(stops(), 1);
  EXPECT_EQ(restarts(), 1);
  dock->m_pStructureZeroButton->click();
  EXPECT_EQ(recomputes(), 1);
  EXPECT_EQ(stops(), 1);
  for (const CPostProcessing *target : everyStack()) {
    EXPECT_EQ(target->m_iStructureType, 2);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(target->m_fStructureValues[i], 0.0f) << i;
    EXPECT_FLOAT_EQ(target->m_fStructureValues[0], 0.25f);
    EXPECT_EQ(target->m_iStructureColors[1], 0xDFAF1F);
    EXPECT_FALSE(target->m_bShowStructure);
  }
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[2][0], 0.3f);

  clear();
  dock->m_pStructureFullButton->click();
  dock->m_pStructureFullButton->click();
  EXPECT_EQ(recomputes(), 1);
  for (float value : strengths()) EXPECT_EQ(value, 1.0f);
  for (const CPostProcessing *target : presetStacks()) EXPECT_EQ(target->m_fStructureValues[3], 1.0f);

  type(2)->click();
  EXPECT_EQ(dock->structureType(), 2);
  EXPECT_FLOAT_EQ(strengths()[0], 0.3f);
  EXPECT_FLOAT_EQ(strengths()[3], 0.6f);
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[0][0], 1.0f);
}

// The fourth strength of a three-class type is hidden but still handed on.
TEST_F(StructureArea, AHiddenFourthStrengthStillReachesTheStacks) {
  attach();
  type(9)->click();
  dock->m_pStructureSliders[3]->setValueRel(0.7f);
  move(dock->m_pStructureSmoothSlider, 0.5f);
  EXPECT_TRUE(dock->m_pStructureSliders[3]->isHidden());
  for (const CPostProcessing *target : everyStack()) {
    EXPECT_FLOAT_EQ(target->m_fStructureValues[4], 0.7f);
    EXPECT_FLOAT_EQ(target->m_fStructureValues[0], 0.5f);
    EXPECT_EQ(target->m_iStructureColors[3], 0x0F0F0F);
  }
  EXPECT_FLOAT_EQ(dock->m_fStructureRecover[9][3], 0.7f);
}

// While the detection is shown, type clicks (and the show button itself)
// recompute without stopping or restarting the preset previews; slider
// moves always do. Type 0 switches the show button off and disables it.
TEST_F(StructureArea, TheShowButtonLeavesThePreviewsAlone) {
  attach();
  type(1)->click();
  clear();
  dock->m_pStructureShowButton->click();
  EXPECT_EQ(recomputes(), 1);
  EXPECT_EQ(stops(), 0);
  EXPECT_EQ(restarts(), 0);
  EXPECT_EQ(dock->structureType(), 1);
  for (const CPostProcessing *target : everyStack()) EXPECT_TRUE(target->m_bShowStructure);
  type(5)->click();
  EXPECT_EQ(recomputes(), 2);
  EXPECT_EQ(stops(), 0);
  move(dock->m_pStructureSliders[0], 0.5f);
  EXPECT_EQ(recomputes(), 3);
  EXPECT_EQ(stops(), 1);
  EXPECT_EQ(restarts(), 1);
  type(0)->click();
  EXPECT_FALSE(dock->m_pStructureShowButton->isChecked());
  EXPECT_FALSE(dock->m_pStructureShowButton->isEnabled());
  EXPECT_EQ(stops(), 2);
  for (const CPostProcessing *target : everyStack()) {
    EXPECT_FALSE(target->m_bShowStructure);
    EXPECT_EQ(target->m_iStructureType, 0);
    EXPECT_EQ(target->m_iStructureColors[0], 0xFFFFFF);
  }
}

// The dock's show button reaches the run through the current stack: the
// optimizer's steps are left out while it is on.
TEST_F(StructureArea, TheRunSkipsTheOptimizerWhileTheDetectionIsShown) {
  dock->m_OptimizerSteps[eOPT_GAMMA].button->click();
  attach();
  type(1)->click();
  const int w = 64, h = 48;
  const std::vector<unsigned short> image = TestPictures::Noise(w, h, 11, 4096, 50000);
  const auto optimizerKernels = [&](bool shown) {
    if (dock->m_pStructureShowButton->isChecked() != shown) dock->m_pStructureShowButton->click();
    EXPECT_TRUE(CPostProcessing::SetSourceImage(image.data(), w, h, 0, 0, false));
    LmvTest::RecordingExecutor executor;
    ::testing::internal::CaptureStdout();
    stack.Process(w, h, false);
    ::testing::internal::GetCapturedStdout();
    int count = 0;
    for (const std::string &name : executor.names())
      if (name == "MP_calcPixelautomaticbwpoint" || name == "MP_calcPixelBasicTools" ||
          name == "MP_calcPixelDynamicLuminance")
        ++count;
    return count;
  };
  EXPECT_GT(optimizerKernels(false), 0);
  EXPECT_EQ(optimizerKernels(true), 0);
  CPostProcessing::ReleaseBuffers();
}

}  // namespace
