// Colour filter: the filter weights from the hue wheel, colours kept at
// intensity 0, grey at full decolouring, the wheel's wrap, negative weights
// clamped, black kept.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

class ColourFilter : public ToneKernelTest {
 protected:
  static MP_Params Record(float hue, float intensity, float decolour) {
    MP_Params p = tonetest::record(3);
    p.p[0][0] = hue;
    p.p[1][0] = intensity;
    p.p[2][0] = decolour;
    return p;
  }
  static Picture Run(const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(MP_calcPixelColorFilter, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(ColourFilter, WeightsFollowTheWheel) {
  struct Case {
    float hue, intensity;
    float r, g, b;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.5f, 0.5f, 0.5f},          // intensity 0: equal weights
      {0.0f, 0.25f, 1.0f, 0.1f, 0.1f},         // d = 1: the red filter itself
      {1.0f, 0.25f, 1.0f, 0.1f, 0.1f},         // hp = 6 wraps to red
      {0.25f, 0.25f, 0.55f, 1.0f, 0.1f},       // hp = 1.5: between yellow and green
      {0.0f, 1.0f, 2.5f, -1.1f, -1.1f},        // d = 4: 0.1 x 4 - 1.5
      {5.5f / 6.0f, 0.25f, 1.0f, 0.1f, 0.55f}, // between magenta and red
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hue) + " / " + std::to_string(c.intensity));
    float w[3];
    MP_colourFilterWeights(c.hue, c.intensity, w);
    EXPECT_NEAR(w[0], c.r, 1e-5f);
    EXPECT_NEAR(w[1], c.g, 1e-5f);
    EXPECT_NEAR(w[2], c.b, 1e-5f);
  }
}

TEST_F(ColourFilter, IntensityZeroKeepsColoursAndFullDecolouringGivesTheFilteredGrey) {
  const Picture strip = colourtest::Strip();
  const Picture kept = Run(strip, Record(0.3f, 0.0f, 0.0f));
  for (size_t i = 0; i < strip.size(); ++i) {
    // u = mean / (sum x 0.33333) is a hair above 1.
    ASSERT_GE(kept[i], strip[i]) << i;
    ASSERT_LE(kept[i], strip[i] + 1) << i;
  }
  // Red filter at d = 1, fully decoloured: grey o = (R + 0.1 G + 0.1 B) / 1.2.
  const Picture grey = Run(strip, Record(0.0f, 0.25f, 1.0f));
  for (size_t i = 0; i < strip.size(); i += 3) {
    SCOPED_TRACE(i / 3);
    const double o = (strip[i] + 0.1 * strip[i + 1] + 0.1 * strip[i + 2]) / 1.2;
    EXPECT_NEAR(grey[i], o, 1.0);
    EXPECT_EQ(grey[i], grey[i + 1]);
    EXPECT_EQ(grey[i], grey[i + 2]);
  }
}

TEST_F(ColourFilter, DeepShadowsKeepTheirColourAtIntensityZeroInBothWorkers) {
  // Means far below a thousandth of white: the floor of the mean must not
  // darken them. Opacity 100 % takes the fast worker; 50 % the full one,
  // which mixes the filtered colour half into the source.
  const Picture dark = {10, 20, 30, 1, 0, 0, 0, 0, 1, 60, 65, 70, 5, 5, 5, 0, 0, 0};
  for (float opacity : {100.0f, 50.0f}) {
    SCOPED_TRACE(opacity);
    MP_Params p = Record(0.3f, 0.0f, 0.0f);
    p.p[3][1] = opacity;
    EXPECT_EQ(Run(dark, p), dark);
  }
}

TEST_F(ColourFilter, RedFilterLightensRedsDarkensBluesAndKeepsBlack) {
  const MP_Params p = Record(1.0f, 0.25f, 0.0f);  // hp = 6: the same red filter as 0
  EXPECT_EQ(Run(colourtest::Strip(), p), Run(colourtest::Strip(), Record(0.0f, 0.25f, 0.0f)));
  const Picture red = Run(colourtest::Pixel(30000, 10000, 10000), p);
  const Picture blue = Run(colourtest::Pixel(10000, 10000, 30000), p);
  EXPECT_GT(red[0], 30000);
  EXPECT_LT(blue[2], 30000);
  // The hue stays: each channel is scaled by the same u.
  EXPECT_NEAR(double(red[0]) / red[1], 3.0, 0.001);
  EXPECT_EQ(Run(colourtest::Pixel(0, 0, 0), p), (Picture{0, 0, 0}));
}

TEST_F(ColourFilter, NegativeWeightsClampAtBlack) {
  // Intensity 500 %: green and blue weigh -1.1, red 2.5; a blue pixel's
  // filtered brightness is below 0 and every channel ends at 0.
  const MP_Params p = Record(0.0f, 1.0f, 0.0f);
  EXPECT_EQ(Run(colourtest::Pixel(1000, 1000, 60000), p), (Picture{0, 0, 0}));
  // Fully decoloured, so is the grey.
  EXPECT_EQ(Run(colourtest::Pixel(1000, 1000, 60000), Record(0.0f, 1.0f, 1.0f)), (Picture{0, 0, 0}));
  MP_Params full = p;
  full.p[3][1] = 50.0f;
  const Picture half = Run(colourtest::Pixel(1000, 1000, 60000), full);
  EXPECT_NEAR(half[2], 30000, 2);  // half of the source, half of black
}

}  // namespace
