// The unprocessed-image blend (two images: the unprocessed one as source,
// the current one as destination) and the colour mix.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

class OriginalBlend : public ToneKernelTest {
 protected:
  static MP_Params Record(float slider, float mask) {
    MP_Params p = tonetest::record(2);
    p.p[0][0] = slider;
    FilterTest::SetFlatCurve(p, 1, mask);
    return p;
  }
  // The unprocessed image `original` blended into `current`.
  static Picture Blend(const Picture& original, const Picture& current, MP_Params p, int w, int h) {
    Picture source = original, destination = current;
    EXPECT_EQ(MP_calcPixelOriginalBlend(w, h, source.data(), destination.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(source, original) << "the unprocessed image is only read";
    return destination;
  }
};

TEST_F(OriginalBlend, MixFactorAndMaskDecideHowMuchOfTheUnprocessedImageComesBack) {
  const int w = 29, h = 7;
  const Picture original = TestPictures::Noise(w, h, 5, 1000, 64000);
  const Picture current = TestPictures::Noise(w, h, 9, 1000, 64000);
  EXPECT_EQ(Blend(original, current, Record(0.5f, 1.0f), w, h), current) << "c = 0";
  EXPECT_EQ(Blend(original, current, Record(1.0f, 0.0f), w, h), current) << "mask 0";
  const Picture back = Blend(original, current, Record(1.0f, 1.0f), w, h);
  EXPECT_LE(tonetest::maxDiff(back, original), 1) << "c = 1: the unprocessed image up to truncation";
  const Picture away = Blend(original, current, Record(0.0f, 1.0f), w, h);
  for (size_t i = 0; i < away.size(); ++i) {
    const int doubled = 2 * current[i] - original[i];
    ASSERT_NEAR(away[i], doubled < 0 ? 0 : (doubled > 65535 ? 65535 : doubled), 1) << i;
  }
  const Picture half = Blend(original, current, Record(0.75f, 1.0f), w, h);
  for (size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], (original[i] + current[i]) / 2.0, 1.0) << i;
}

TEST_F(OriginalBlend, InPlaceLeavesTheImageAndTheFullWorkerFollowsTheFastOne) {
  const int w = 31, h = 9;
  const Picture original = TestPictures::Noise(w, h, 5, 1000, 64000);
  const Picture current = TestPictures::Noise(w, h, 9, 1000, 64000);
  MP_Params p = Record(0.9f, 1.0f);
  Picture image = current;
  ASSERT_EQ(MP_calcPixelOriginalBlend(w, h, image.data(), image.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(image, current);

  const Picture fast = Blend(original, current, Record(0.9f, 1.0f), w, h);
  MP_Params covered = Record(0.9f, 1.0f);
  tonetest::additiveSet(covered, 3, 0.5f, 0.5f, 2.0f, 2.0f);
  const Picture full = Blend(original, current, covered, w, h);
  EXPECT_LE(tonetest::maxDiff(fast, full), 1);
  // A set over the left half only: the right half keeps the current image.
  MP_Params left = Record(1.0f, 1.0f);
  tonetest::additiveSet(left, 3, 0.0f, 0.5f, 0.45f, 2.0f);
  const Picture part = Blend(original, current, left, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = w - 5; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = 3 * (static_cast<size_t>(y) * w + x) + c;
        ASSERT_EQ(part[i], FilterTest::Converted(current[i])) << x << "," << y;
      }
}

class ColourMix : public ToneKernelTest {
 protected:
  static MP_Params Record(float strength, float r, float g, float b) {
    MP_Params p = tonetest::record(2);
    FilterTest::SetLuminance(p);
    p.p[0][0] = strength;
    p.p[1][2] = r;
    p.p[1][3] = g;
    p.p[1][4] = b;
    return p;
  }
  static Picture Run(const Picture& pic, const MP_Params& p) {
    return tonetest::runBoth(MP_calcPixelColorMix, static_cast<int>(pic.size() / 3), 1, pic, p);
  }
};

TEST_F(ColourMix, StrengthMixesTheColourAtEachPixelsLuminance) {
  const Picture strip = colourtest::Strip();
  EXPECT_EQ(Run(strip, Record(0.0f, 0.9f, 0.7f, 0.3f)), [&] {
    Picture converted = strip;
    for (auto& v : converted) v = FilterTest::Converted(v);
    return converted;
  }());
  const MP_Params full = Record(1.0f, 0.9f, 0.7f, 0.3f);
  const Picture mixed = Run(strip, full);
  const double colourLum = 0.9 * 0.2125 + 0.7 * 0.7154 + 0.3 * 0.0721 + 0.001;
  for (size_t i = 0; i < strip.size(); i += 3) {
    SCOPED_TRACE(i / 3);
    const double l = (0.2125 * strip[i] + 0.7154 * strip[i + 1] + 0.0721 * strip[i + 2]) / 65535.0;
    const double colour[3] = {0.9, 0.7, 0.3};
    for (int c = 0; c < 3; ++c) {
      const double v = l / colourLum * colour[c];
      EXPECT_NEAR(mixed[i + c], v >= 1.0 ? 65535 : v * 65535.0, 2.0);
    }
  }
  EXPECT_EQ(Run(colourtest::Pixel(0, 0, 0), full), (Picture{0, 0, 0}));
}

TEST_F(ColourMix, ABlackColourMixesTheNeutralGrey) {
  const Picture strip = colourtest::Strip();
  const Picture grey = Run(strip, Record(1.0f, 0.0f, 0.0f, 0.0f));
  for (size_t i = 0; i < strip.size(); i += 3) {
    SCOPED_TRACE(i / 3);
    const double l = (0.2125 * strip[i] + 0.7154 * strip[i + 1] + 0.0721 * strip[i + 2]);
    EXPECT_NEAR(grey[i], l * 0.57734996 / 0.57834996, 2.0);
    EXPECT_EQ(grey[i], grey[i + 1]);
    EXPECT_EQ(grey[i], grey[i + 2]);
  }
}

}  // namespace
