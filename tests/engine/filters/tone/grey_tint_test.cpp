// Grey tint: no bleaching keeps the picture, full bleaching with a full mask
// turns it white, white stays, the mask and the fast worker's luminance
// index with weights summing above 1.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

class GreyTint : public ToneKernelTest {
 protected:
  static MP_Params Record(float bleach, float mask) {
    MP_Params p = tonetest::record(2);
    p.p[0][0] = bleach;
    FilterTest::SetFlatCurve(p, 1, mask);
    return p;
  }
  static Picture Run(const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(MP_calcPixelColorTint, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(GreyTint, BleachingTowardsWhite) {
  const Picture strip = colourtest::Strip();
  EXPECT_EQ(Run(strip, Record(0.0f, 1.0f)), strip);
  EXPECT_EQ(Run(strip, Record(0.8f, 0.0f)), strip);
  EXPECT_EQ(Run(strip, Record(1.0f, 1.0f)), Picture(strip.size(), 65535));
  const Picture half = Run(strip, Record(0.5f, 1.0f));
  for (size_t i = 0; i < strip.size(); ++i) ASSERT_NEAR(half[i], (strip[i] + 65535) / 2.0, 1.0) << i;
  for (float b : {0.1f, 0.6f}) EXPECT_EQ(Run(colourtest::Pixel(65535, 65535, 65535), Record(b, 0.3f)),
                                          (Picture{65535, 65535, 65535}));
}

TEST_F(GreyTint, HeavyLuminanceWeightsStayInsideTheMaskTable) {
  // Weights summing to 3 carry the fast worker's 14-bit luminance of
  // (65535, 30000, 30000) to 125535, past the mask table: held at its end,
  // the pixel gets what weights (1, 0, 0) give it (luminance exactly 65535).
  MP_Params heavy = Record(0.5f, 0.0f);
  FilterTest::SetCurve(heavy, 1, {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f});
  MP_Params red = heavy;
  heavy.lumr = heavy.lumg = heavy.lumb = 1.0f;
  red.lumr = 1.0f;
  red.lumg = red.lumb = 0.0f;
  const Picture pixel = colourtest::Pixel(65535, 30000, 30000);
  const Picture atEnd = Run(pixel, red);
  EXPECT_NE(atEnd, pixel);
  EXPECT_EQ(Run(pixel, heavy), atEnd);
}

}  // namespace
