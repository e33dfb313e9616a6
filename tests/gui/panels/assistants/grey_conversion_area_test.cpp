// The grey conversion: the colour-filter table, the reset button's rule,
// what every preset stack and the current stack receive, and the hue
// colours of GetColorTone (the colour-tones groove uses them too).

#include <QtWidgets/QGroupBox>

#include <cmath>

#include "engine/pipeline/post_processing.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/assistants/assistant_area_fixture.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

class GreyConversionArea : public AssistantAreaTest {
 protected:
  int hue() const { return dock->m_pGreyScaleColorSlider->value(); }
  int intensity() const { return dock->m_pGreyScaleIntensitySlider->value(); }
};

TEST_F(GreyConversionArea, StartsNeutralWithTheResetDisabled) {
  EXPECT_TRUE(dock->m_pGreyConversionGroup->isHidden());
  EXPECT_EQ(dock->m_pGreyConversionGroup->title(), QStringLiteral("Grauwandlung"));
  EXPECT_EQ(hue(), 180);
  EXPECT_EQ(intensity(), 0);
  EXPECT_FLOAT_EQ(dock->greyScaleColor(), 0.5f);
  EXPECT_EQ(dock->greyScaleSaturation(), 0.0f);
  EXPECT_FALSE(dock->m_pFarbfilterResetButton->isEnabled());
  // Square filter buttons of 80 / 9 + 18 pixels on a normal screen.
  for (const GUI::CPushButton *button : dock->m_pFarbfilterButtons) {
    EXPECT_FALSE(button->isCheckable());
    EXPECT_EQ(button->width(), 26);
  }
  for (const HDRSlider *slider : {dock->m_pGreyScaleColorSlider, dock->m_pGreyScaleIntensitySlider}) {
    EXPECT_EQ(slider->slider()->keyInterval, 400.0);
    EXPECT_FALSE(slider->tracking);
  }
}

// Each button records its event code, sets hue and intensity, hands both
// to every stack and recomputes once between stopped and restarted previews.
TEST_F(GreyConversionArea, TheColourFilterTable) {
  attach();
  ASSERT_GE(presetStacks().size(), 2);
  struct Case {
    int button;  // -1: reset, else the filter's row position
    const char *code;
    int hue;
    int intensity;
  };
  const Case cases[] = {
      {1, "0471_ColorFilterRed", 0, 100},     {-1, "0478_ColorFilterReset", 180, 0},
      {2, "0472_ColorFilterOrange", 30, 100}, {3, "0473_ColorFilterYellow", 60, 100},
      {4, "0474_ColorFilterGreen", 120, 100}, {5, "0475_ColorFilterCyan", 180, 100},
      {6, "0476_ColorFilterBlue", 240, 100},  {7, "0477_ColorFilterPurple", 300, 100},
      {0, "0470_ColorFilterWhite", 180, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    clear();
    (c.button < 0 ? dock->m_pFarbfilterResetButton : dock->m_pFarbfilterButtons[c.button])->click();
    EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
    EXPECT_EQ(hue(), c.hue);
    EXPECT_EQ(intensity(), c.intensity);
    EXPECT_EQ(dock->m_pFarbfilterResetButton->isEnabled(), c.intensity != 0);
    EXPECT_EQ(recomputes(), 1);
    EXPECT_EQ(stops(), 1);
    EXPECT_EQ(restarts(), 1);
    EXPECT_LT(dock->calls.indexOf(QStringLiteral("stop previews")),
              dock->calls.indexOf(QStringLiteral("restart previews")));
    for (const CPostProcessing *target : everyStack()) {
      EXPECT_FLOAT_EQ(target->m_fGreyScaleColor, c.hue / 360.0f);
      EXPECT_FLOAT_EQ(target->m_fGreyScaleSaturation, c.intensity / 300.0f);
    }
  }
}

// The sliders record their own codes; the reset button follows the values,
// and moving the hue back to 180 with no intensity disables it again.
TEST_F(GreyConversionArea, TheSlidersAndTheResetRule) {
  attach();
  dock->m_pFarbfilterButtons[4]->click();
  clear();
  move(dock->m_pGreyScaleIntensitySlider, 0.0f);
  EXPECT_TRUE(dock->m_pFarbfilterResetButton->isEnabled());  // green hue, no intensity
  move(dock->m_pGreyScaleColorSlider, 0.5f);
  EXPECT_FALSE(dock->m_pFarbfilterResetButton->isEnabled());
  EXPECT_EQ(codes, (QStringList{QStringLiteral("0480_ColorFilterIntensity"), QStringLiteral("0479_ColorFilterColor")}));
  EXPECT_EQ(recomputes(), 2);
  EXPECT_FLOAT_EQ(stack.m_fGreyScaleColor, 0.5f);
  EXPECT_EQ(stack.m_fGreyScaleSaturation, 0.0f);
  // A neutral press still records and recomputes.
  clear();
  dock->m_pFarbfilterButtons[0]->click();
  EXPECT_EQ(codes.size(), 1);
  EXPECT_EQ(recomputes(), 1);
  EXPECT_FALSE(dock->m_pFarbfilterResetButton->isEnabled());
  // Without a stack nothing is recomputed, the presets still get the values.
  dock->setPostProcessing(nullptr);
  clear();
  dock->m_pFarbfilterButtons[6]->click();
  EXPECT_EQ(recomputes(), 0);
  for (const CPostProcessing *target : presetStacks()) EXPECT_FLOAT_EQ(target->m_fGreyScaleColor, 240.0f / 360.0f);
}

// Between the six corners red, yellow, green, cyan, blue, magenta (0.1 for
// an absent channel) and the tone of the opposite hue.
TEST(GreyConversionColorTone, TonesAndOppositesAroundTheCircle) {
  struct Case {
    float hue;
    float tone[3];
    float opposite[3];
  };
  const Case cases[] = {
      {0.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
      {0.25f, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}},
      {1.0f / 12.0f, {1.0f, 0.55f, 0.1f}, {0.1f, 0.55f, 1.0f}},
      {0.5f, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
      {0.75f, {0.55f, 0.1f, 1.0f}, {0.55f, 1.0f, 0.1f}},
      // Sector 6 wraps to sector 0.
      {1.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hue);
    float t[3] = {-1, -1, -1}, o[3] = {-1, -1, -1};
    Dock::GetColorTone(c.hue, &t[0], &t[1], &t[2], &o[0], &o[1], &o[2]);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(t[k], c.tone[k], 1e-5f) << k;
      EXPECT_NEAR(o[k], c.opposite[k], 1e-5f) << k;
    }
  }
  // Only the outputs given are written.
  float green = -1.0f, oppositeBlue = -1.0f;
  Dock::GetColorTone(1.0f / 3.0f, nullptr, &green, nullptr, nullptr, nullptr, &oppositeBlue);
  EXPECT_NEAR(green, 1.0f, 1e-5f);
  EXPECT_NEAR(oppositeBlue, 1.0f, 1e-5f);
  Dock::GetColorTone(0.3f, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
