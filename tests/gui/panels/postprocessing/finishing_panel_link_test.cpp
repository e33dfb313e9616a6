// The dock as the panel the finishing stages of a run read: registered
// while it is the newest dock alive, and its answers following the areas'
// widgets.

#include <gtest/gtest.h>

#include <memory>

#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/combo_box.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "tests/kit/screen_width_fixture.h"

namespace {

std::unique_ptr<HDRPostProcessingDockWidget> makeDock() {
  ::testing::internal::CaptureStdout();
  auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                            Qt::WindowFlags());
  ::testing::internal::GetCapturedStdout();
  return dock;
}

class FinishingPanelLink : public ::testing::Test {
 protected:
  FinishingPanelLink() : m_screen(1920) { GUI::InitKitResources(); }
  ScreenWidthScope m_screen;
};

TEST_F(FinishingPanelLink, TheNewestLiveDockIsTheRegisteredPanel) {
  ASSERT_EQ(PP_FinishingPanel(), nullptr);
  auto first = makeDock();
  EXPECT_EQ(PP_FinishingPanel(), static_cast<IFinishingPanel *>(first.get()));
  {
    auto second = makeDock();
    EXPECT_EQ(PP_FinishingPanel(), static_cast<IFinishingPanel *>(second.get()));
  }
  // The older dock takes the place of the one that went.
  EXPECT_EQ(PP_FinishingPanel(), static_cast<IFinishingPanel *>(first.get()));
  first.reset();
  EXPECT_EQ(PP_FinishingPanel(), nullptr);
}

TEST_F(FinishingPanelLink, AnswersFollowTheWidgets) {
  auto dock = makeDock();
  IFinishingPanel *panel = PP_FinishingPanel();
  ASSERT_EQ(panel, static_cast<IFinishingPanel *>(dock.get()));

  // At start every switch of every area is off.
  EXPECT_FALSE(panel->focusPeakingOn());
  EXPECT_FALSE(panel->scaViewOn());
  EXPECT_EQ(panel->filmSettings().filmIndex, 0);
  const SGrainSettings grain = panel->grainSettings();
  EXPECT_FALSE(grain.analogOn);
  EXPECT_FALSE(grain.fractalOn);
  EXPECT_EQ(grain.qualityIndex, 1);
  EXPECT_EQ(PP_GrainSpace(grain), 0);
  const SVirtualDetailSettings detail = panel->virtualDetailSettings();
  for (bool on : detail.materials) EXPECT_FALSE(on);
  const SOptimizerSettings optimizer = panel->optimizerSettings();
  for (bool on : optimizer.switches) EXPECT_FALSE(on);
  EXPECT_FLOAT_EQ(optimizer.opacity, 1.0f);

  dock->m_pFocusPeakingButton->setChecked(true);
  // The space buttons are offered once a grain kind is on.
  dock->m_pGrainAnalogButton->click();
  dock->m_pGrainSpaceButton3->click();
  dock->m_pGrainQualityComboBox->setCurrentIndex(2);
  dock->virtualDetailCategoryButton(4)->setChecked(true);
  dock->m_OptimizerSteps[eOPT_CONTRAST].button->setChecked(true);
  dock->m_pSCAActiveButton->setChecked(true);

  EXPECT_TRUE(panel->focusPeakingOn());
  EXPECT_TRUE(panel->scaViewOn());
  const SGrainSettings grainOn = panel->grainSettings();
  EXPECT_TRUE(grainOn.analogOn);
  EXPECT_FALSE(grainOn.fractalOn);
  EXPECT_EQ(grainOn.qualityIndex, 2);
  EXPECT_EQ(PP_GrainSpace(grainOn), 2);
  const SVirtualDetailSettings detailOn = panel->virtualDetailSettings();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(detailOn.materials[i], i == 3) << i;
  const SOptimizerSettings optimizerOn = panel->optimizerSettings();
  for (int i = 0; i < eOPT_STEP_COUNT; ++i) EXPECT_EQ(optimizerOn.switches[i], i == eOPT_CONTRAST) << i;
}

}  // namespace
