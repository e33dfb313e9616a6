// Greyscale conversion: the channel mean in single precision at the default
// weights, hue weights acting in proportion to saturation, greys and black
// kept, and the clamp at white.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using colourtest::StripPixels;
using tonetest::Picture;

class Greyscale : public ToneKernelTest {
 protected:
  // Weights red, yellow, green, cyan, blue, violet as slider values.
  static MP_Params Record(const float (&sliders)[6]) {
    MP_Params p = tonetest::record(6);
    for (int k = 0; k < 6; ++k) p.p[k][0] = sliders[k];
    return p;
  }
  static Picture Run(const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(MP_calcPixelGreyscale, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(Greyscale, DefaultWeightsGiveTheSinglePrecisionChannelMean) {
  const Picture out = Run(colourtest::Pixel(30000, 20000, 10000), Record({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
  // 60000 x 0.3333 = 19997.9997: single precision rounds it to 19998, a
  // double-precision path would truncate to 19997.
  EXPECT_EQ(out, (Picture{19998, 19998, 19998}));

  const Picture strip = colourtest::Strip();
  const Picture grey = Run(strip, Record({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
  for (size_t i = 0; i < strip.size(); i += 3) {
    SCOPED_TRACE(i / 3);
    const float mean = (float(strip[i]) + float(strip[i + 1]) + float(strip[i + 2])) * 0.3333f;
    EXPECT_NEAR(grey[i], std::trunc(mean), 1.0);
    EXPECT_EQ(grey[i], grey[i + 1]);
    EXPECT_EQ(grey[i], grey[i + 2]);
  }
}

TEST_F(Greyscale, HueWeightsActInProportionToSaturation) {
  // Red weight 1.6, yellow 0.4, the rest 1.
  const MP_Params p = Record({0.8f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f});
  for (const auto& px : StripPixels()) {
    SCOPED_TRACE("hue " + std::to_string(px.hue) + " saturation " + std::to_string(px.saturation));
    const Picture out = Run(colourtest::Pixel(px.rgb[0], px.rgb[1], px.rgb[2]), p);
    const double mean = (px.rgb[0] + px.rgb[1] + px.rgb[2]) * 0.3333;
    double weight = 1.0;  // greys and the hues whose weight is 1
    if (px.hue == 0.0f) weight = 1.6;
    if (px.hue == 60.0f) weight = 0.4;
    // v = (w S + 1 - S) m: a grey (S = 0) keeps its mean whatever the weights.
    const double expected = (weight * px.saturation + 1.0 - px.saturation) * mean;
    EXPECT_NEAR(out[0], expected, 2.0);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[0], out[2]);
  }
  EXPECT_EQ(Run(colourtest::Pixel(0, 0, 0), p), (Picture{0, 0, 0}));
}

TEST_F(Greyscale, WeightsAboveOneClampAtWhite) {
  // Pure yellow (hue exactly 60) at weight 2: 2 x 43688 is beyond white.
  const Picture out = Run(colourtest::Pixel(65535, 65535, 0), Record({0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(out, (Picture{65535, 65535, 65535}));
  // Through the full worker (opacity just below 100 %) as well.
  MP_Params p = Record({0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f});
  p.p[6][1] = 99.99f;
  const Picture full = Run(colourtest::Pixel(65535, 65535, 0), p);
  for (uint16_t v : full) EXPECT_GE(v, 65528);  // blue is 0.01 % of its black
}

}  // namespace
