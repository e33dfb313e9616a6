// Red-eye correction: red pulled to the green-blue mean where it dominates
// by more than the threshold.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

class RedEyes : public ToneKernelTest {
 protected:
  static Picture Run(const Picture& pic, float correction, float opacity = 100.0f) {
    MP_Params p = tonetest::record(1);
    p.p[0][0] = correction;
    p.p[1][1] = opacity;
    return tonetest::runBoth(MP_calcPixelRedEyes, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(RedEyes, RedIsPulledToTheMeanOfGreenAndBlue) {
  struct Case {
    const char* what;
    float correction;
    Picture in, out;
  };
  const Case cases[] = {
      // theta = 2.5: rho = 5, t = 1.
      {"default, red five times the rest", 0.5f, {32768, 6554, 6554}, {6554, 6554, 6554}},
      // rho = 3: t = (3 - 2.5) x 0.75 = 0.375, R' = 0.625 x 30000 + 0.375 x 10000.
      {"default, red three times the rest", 0.5f, {30000, 10000, 10000}, {22500, 10000, 10000}},
      {"pure red turns black", 0.5f, {50000, 0, 0}, {0, 0, 0}},
      {"grey unchanged", 0.5f, {30000, 30000, 30000}, {30000, 30000, 30000}},
      {"grey unchanged at theta 1", 0.8f, {30000, 30000, 30000}, {30000, 30000, 30000}},
      {"weak correction leaves red at 4 x", 0.0f, {40000, 10000, 10000}, {40000, 10000, 10000}},
      // theta = 0: rho 1.4 >= 1.333 replaces red fully.
      {"full correction, rho 1.4", 1.0f, {14000, 10000, 10000}, {10000, 10000, 10000}},
      // rho 1.2: t = 0.9, R' = 0.1 x 12000 + 0.9 x 10000.
      {"full correction, rho 1.2", 1.0f, {12000, 10000, 10000}, {10200, 10000, 10000}},
      {"green and blue stay", 0.5f, {40000, 2000, 8000}, {5000, 2000, 8000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture out = Run(c.in, c.correction);
    EXPECT_NEAR(out[0], c.out[0], 1);
    EXPECT_EQ(out[1], c.out[1]);
    EXPECT_EQ(out[2], c.out[2]);
    // The full worker (opacity just under 100 %) agrees.
    const Picture full = Run(c.in, c.correction, 99.999f);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(full[ch], c.out[ch], 2) << ch;
  }
}

TEST_F(RedEyes, TheStripLosesOnlyItsReds) {
  const Picture strip = colourtest::Strip();
  const Picture out = Run(strip, 0.5f);
  const auto pixels = colourtest::StripPixels();
  for (size_t k = 0; k < pixels.size(); ++k) {
    SCOPED_TRACE(k);
    const size_t i = 3 * k;
    EXPECT_EQ(out[i + 1], strip[i + 1]);
    EXPECT_EQ(out[i + 2], strip[i + 2]);
    // Only pure red (beyond 2.5 times the rest) changes: it turns black;
    // reds of saturation 0.6 lie at the threshold.
    if (pixels[k].hue == 0.0f && pixels[k].saturation == 1.0f)
      EXPECT_EQ(out[i], 0);
    else
      EXPECT_NEAR(out[i], strip[i], 5);
  }
}

}  // namespace
