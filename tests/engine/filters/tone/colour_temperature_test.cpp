// Colour temperature: the balanced exponents at the ends and at the neutral
// default, black and white kept, the mask.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

class ColourTemperature : public ToneKernelTest {
 protected:
  static MP_Params Record(float t, float mask) {
    MP_Params p = tonetest::record(2);
    p.p[0][0] = t;
    FilterTest::SetFlatCurve(p, 1, mask);
    return p;
  }
  static Picture Run(const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(MP_calcPixelColorTemperature, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(ColourTemperature, BalancedExponents) {
  struct Case {
    float t;
    float r, g, b;
  };
  const Case cases[] = {
      {0.0f, 1.525f, 1.0f, 0.525f},          // cold end
      {1.0f, 0.54f, 0.83f, 1.31f},           // warm end
      {0.353851852f, 1.0f, 1.0f, 1.0f},      // the default: upper branch with x = 0
      {-10.0f, 4.0f, 1.0f, 0.0f},            // far beyond the range: held to 0..4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    float e[3];
    MP_colourTemperatureExponents(c.t, e);
    EXPECT_NEAR(e[0], c.r, 2e-6f);
    EXPECT_NEAR(e[1], c.g, 2e-6f);
    EXPECT_NEAR(e[2], c.b, 2e-6f);
  }
  // The default as a float lies above the double threshold.
  EXPECT_GT(static_cast<double>(0.353851852f), 0.353851852);
}

TEST_F(ColourTemperature, DefaultAndMaskZeroKeepThePictureBlackAndWhiteStay) {
  const Picture strip = colourtest::Strip();
  Picture converted = strip;
  for (auto& v : converted) v = FilterTest::Converted(v);
  EXPECT_LE(tonetest::maxDiff(Run(strip, Record(0.353851852f, 1.0f)), strip), 1);
  EXPECT_EQ(Run(strip, Record(0.0f, 0.0f)), converted);
  for (float t : {0.0f, 0.2f, 0.7f, 1.0f}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Run(colourtest::Pixel(0, 0, 0), Record(t, 1.0f)), (Picture{0, 0, 0}));
    EXPECT_EQ(Run(colourtest::Pixel(65535, 65535, 65535), Record(t, 1.0f)), (Picture{65535, 65535, 65535}));
  }
}

TEST_F(ColourTemperature, WarmRaisesRedOverBlueAndColdTheOpposite) {
  const Picture grey = colourtest::Pixel(30000, 30000, 30000);
  const Picture warm = Run(grey, Record(1.0f, 1.0f));
  const Picture cold = Run(grey, Record(0.0f, 1.0f));
  // c^e at c = 0.4578 by hand.
  EXPECT_NEAR(warm[0], 65535 * std::pow(30000 / 65535.0, 0.54), 2);
  EXPECT_NEAR(warm[1], 65535 * std::pow(30000 / 65535.0, 0.83), 2);
  EXPECT_NEAR(warm[2], 65535 * std::pow(30000 / 65535.0, 1.31), 2);
  EXPECT_NEAR(cold[0], 65535 * std::pow(30000 / 65535.0, 1.525), 2);
  EXPECT_NEAR(cold[1], 30000, 1);
  EXPECT_NEAR(cold[2], 65535 * std::pow(30000 / 65535.0, 0.525), 2);
  // A half mask goes half way.
  const Picture half = Run(grey, Record(1.0f, 0.5f));
  EXPECT_NEAR(half[0], (warm[0] + 30000) / 2.0, 1.5);
}

}  // namespace
