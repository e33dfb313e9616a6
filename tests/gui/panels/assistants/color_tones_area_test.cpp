// The colour-tones area of the post-processing dock: built hidden, the
// eight presets on the three sliders (and as their double-click defaults),
// the reset, when the sliders show, and the saturation groove from a
// near-neutral grey to the colour of the hue.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "kit/hdr_slider.h"
#include "kit/push_buttons.h"
#include "tests/gui/panels/postprocessing/recording_dock.h"

namespace {

class ColorTonesArea : public RecordingDockTest {
 protected:
  HDRSlider *opacity() const { return dock->m_pColorTonesOpacitySlider; }
  HDRSlider *saturation() const { return dock->m_pColorTonesSaturationSlider; }
  HDRSlider *hue() const { return dock->m_pColorTonesHueSlider; }
  QList<int> checkedPresets() const {
    QList<int> checked;
    for (int i = 0; i < 8; ++i)
      if (dock->m_pColorTonesButtons[i]->isChecked()) checked << i + 1;
    return checked;
  }
  bool slidersShown() const { return !opacity()->isHidden() && !saturation()->isHidden() && !hue()->isHidden(); }
  bool slidersHidden() const { return opacity()->isHidden() && saturation()->isHidden() && hue()->isHidden(); }
  static QString groove(const QString &stops) {
    return QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
           QStringLiteral("); }");
  }
};

TEST_F(ColorTonesArea, BuiltHiddenWithNoPresetAndHiddenSlidersAtZero) {
  EXPECT_TRUE(dock->m_pColorTonesGroupBox->isHidden());
  EXPECT_EQ(dock->m_pColorTonesContainer, nullptr);
  EXPECT_EQ(dock->m_pColorTonesGroupBox->title(), QStringLiteral("Farbtonungen"));
  EXPECT_EQ(dock->m_pColorTonesGroupBox->minimumWidth(), 334);
  EXPECT_EQ(dock->m_pColorTonesGroupBox->maximumWidth(), 334);
  EXPECT_TRUE(checkedPresets().isEmpty());
  EXPECT_TRUE(slidersHidden());
  EXPECT_FALSE(dock->m_pColorTonesResetButton->isEnabled());
  EXPECT_EQ(dock->m_pColorTonesResetButton->size(), QSize(18, 18));
  for (HDRSlider *slider : {opacity(), saturation(), hue()}) EXPECT_EQ(slider->value(), 0);
  // The hue runs 0..360 although its ends read -180° and 180°.
  EXPECT_EQ(hue()->minimum(), 0);
  EXPECT_EQ(hue()->maximum(), 360);
  EXPECT_EQ(hue()->lowLabel()->text(), QStringLiteral("-180°"));
  EXPECT_EQ(hue()->highLabel()->text(), QStringLiteral("180°"));
  EXPECT_EQ(opacity()->maximum(), 100);
  EXPECT_EQ(opacity()->name(), QStringLiteral("Deckkraft"));
}

// Neither mode shows the colour-tones or the film-type group, even with
// every tool-bar button on, and their tool-bar buttons stay hidden.
TEST_F(ColorTonesArea, NeitherModeShowsTheToningOrFilmGroup) {
  host.show();
  dock->show();
  QTest::qWait(1);
  for (GUI::CPushButton *button : {dock->panel()->m_pExpertButton, dock->panel()->m_pFinishButton}) {
    button->click();
    dock->m_pToolbarAllOnButton->click();
    EXPECT_FALSE(dock->m_pColorTonesGroupBox->isVisible());
    EXPECT_FALSE(dock->m_pFilmTypGroupBox->isVisible());
    EXPECT_TRUE(dock->toolbarButton("Colortones")->isHidden());
    EXPECT_TRUE(dock->toolbarButton("Filmtypes")->isHidden());
  }
}

TEST_F(ColorTonesArea, EachPresetSetsItsValuesAndBecomesTheDefaults) {
  attach();
  const int expected[8][3] = {{50, 50, 24},  {75, 75, 222}, {50, 35, 90}, {50, 60, 180},
                              {40, 60, 144}, {60, 25, 270}, {50, 40, 57}, {50, 35, 10}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    dock->calls.clear();
    codes.clear();
    dock->m_pColorTonesButtons[k]->click();
    EXPECT_EQ(checkedPresets(), QList<int>{k + 1});
    EXPECT_EQ(opacity()->value(), expected[k][0]);
    EXPECT_EQ(saturation()->value(), expected[k][1]);
    EXPECT_EQ(hue()->value(), expected[k][2]);
    EXPECT_EQ(opacity()->defaultValue(), expected[k][0]);
    EXPECT_EQ(saturation()->defaultValue(), expected[k][1]);
    EXPECT_EQ(hue()->defaultValue(), expected[k][2]);
    EXPECT_TRUE(slidersShown());
    EXPECT_TRUE(dock->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(codes, QStringList{"0416_ColorTonesButton"});
    EXPECT_EQ(dock->calls, (QStringList{"stop previews", "updateCurrentPostProcessing MF", "restart previews"}));
  }

  // The checked preset clicked again stays checked and sets its values once more.
  dock->m_pColorTonesButtons[1]->click();
  hue()->setValueRel(0.5f);
  dock->m_pColorTonesButtons[1]->click();
  EXPECT_EQ(checkedPresets(), QList<int>{2});
  EXPECT_EQ(hue()->value(), 222);

  // A slider move keeps the preset and recomputes.
  dock->calls.clear();
  opacity()->setValueRel(0.9f);
  emit opacity()->valueUpdated();
  EXPECT_EQ(checkedPresets(), QList<int>{2});
  EXPECT_TRUE(slidersShown());
  EXPECT_EQ(dock->calls, (QStringList{"stop previews", "updateCurrentPostProcessing MF", "restart previews"}));

  // The reset: no preset, all three at 0 and hidden, the reset disabled.
  codes.clear();
  dock->m_pColorTonesResetButton->click();
  EXPECT_TRUE(checkedPresets().isEmpty());
  for (HDRSlider *slider : {opacity(), saturation(), hue()}) {
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->defaultValue(), 0);
  }
  EXPECT_TRUE(slidersHidden());
  EXPECT_FALSE(dock->m_pColorTonesResetButton->isEnabled());
  EXPECT_EQ(codes, QStringList{"0417_ColorTonesReset"});
}

TEST_F(ColorTonesArea, TheSaturationGrooveRunsFromGreyToTheHue) {
  using Dock = HDRPostProcessingDockWidget;
  // Red: grey (149, 146, 146) to red (252, 24, 24); green and blue corners.
  EXPECT_EQ(Dock::colorTonesGradient(1.0f, 0.1f, 0.1f), QStringLiteral("stop:0.0 #959292, stop:1.0 #fc1818"));
  EXPECT_EQ(Dock::colorTonesGradient(0.1f, 1.0f, 0.1f), QStringLiteral("stop:0.0 #929592, stop:1.0 #18fc18"));
  EXPECT_EQ(Dock::colorTonesGradient(0.1f, 0.1f, 1.0f), QStringLiteral("stop:0.0 #929295, stop:1.0 #1818fc"));
  float r = 0, g = 0, b = 0;

  // The hue colour of the slider and its opposite.
  dock->m_pColorTonesButtons[3]->click();  // hue 180: cyan
  float cr = 0, cg = 0, cb = 0;
  dock->colorTonesHueColors(&r, &g, &b, &cr, &cg, &cb);
  EXPECT_FLOAT_EQ(r, 0.1f);
  EXPECT_FLOAT_EQ(g, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FLOAT_EQ(cr, 1.0f);
  EXPECT_FLOAT_EQ(cg, 0.1f);
  EXPECT_FLOAT_EQ(cb, 0.1f);
  dock->colorTonesHueColors(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(saturation()->slider()->styleSheet(), groove(QStringLiteral("stop:0.0 #909494, stop:1.0 #11b3b3")));

  // Moving the hue recolours the groove at once; 360 is red as 0 is.
  for (int value : {0, 360}) {
    SCOPED_TRACE(value);
    hue()->setValueSilently(value);
    emit hue()->valueUpdated();
    EXPECT_EQ(saturation()->slider()->styleSheet(), groove(QStringLiteral("stop:0.0 #959292, stop:1.0 #fc1818")));
  }
}

}  // namespace
