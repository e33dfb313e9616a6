// Per-channel colour maps: negative, channel gamma, colour balance (with its
// exponents held above 0), sigmoid, channel mixing and sepia (with its
// fast worker's luminance index held to the table).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/colour_strip.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

// Adds no state of its own: a test builds a record with Sliders, changes single fields such as the
// opacity where needed, and passes it to Run with a picture of three values per pixel.
class ChannelMaps : public ToneKernelTest {
 protected:
  // The width follows from the picture size, so the pixel count must be a multiple of rows; with
  // the default of one row every pixel lies side by side.
  static Picture Run(Kernel k, const Picture& pic, const MP_Params& p, int rows = 1) {
    return tonetest::runBoth(k, static_cast<int>(pic.size() / 3) / rows, rows, pic, p);
  }
  // Value k goes to column 0 of row k. Opacity sits in column 1 of blendRow, so tests can change
  // it afterwards without touching a slider.
  static MP_Params Sliders(int blendRow, std::initializer_list<float> values) {
    MP_Params p = tonetest::record(blendRow);
    int k = 0;
    for (float v : values) p.p[k++][0] = v;
    return p;
  }
};

TEST_F(ChannelMaps, NegativeTwiceIsTheSource) {
  const Picture noise = TestPictures::Noise(23, 11, 4);
  const MP_Params p = tonetest::record(0);
  const Picture once = Run(MP_calcPixelNegative, noise, p, 11);
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(once[i], 65535 - noise[i]) << i;
  EXPECT_EQ(Run(MP_calcPixelNegative, once, p, 11), noise);
  MP_Params full = p;
  // An opacity just under 100 takes the blending path instead of the fast one. The source then
  // adds at most 0.00001 x 65535, about 0.66 of a level, hence the tolerance of 1.
  full.p[0][1] = 99.999f;
  EXPECT_LE(tonetest::maxDiff(Run(MP_calcPixelNegative, noise, full, 11), once), 1);
}

// The middle position means exponent 1. The trip through float may truncate a value to one level
// lower but must not raise it, so the two bounds are not symmetric.
TEST_F(ChannelMaps, GammaAndBalanceAtTheMiddleKeepThePicture) {
  const Picture noise = TestPictures::Noise(23, 11, 8);
  for (Kernel k : {MP_calcPixelGammaColor, MP_calcPixelColorBalance}) {
    const Picture out = Run(k, noise, Sliders(3, {0.5f, 0.5f, 0.5f}), 11);
    for (size_t i = 0; i < noise.size(); ++i) {
      ASSERT_LE(out[i], noise[i]) << i;
      ASSERT_GE(out[i] + 1, noise[i]) << i;
    }
  }
}

// The exponent falls linearly from 1.995 at slider 0 through 1 at 0.5 to 0.005 at slider 1. For
// 20000 that gives about 65147 in red, 20000 in green and 6140 in blue.
TEST_F(ChannelMaps, GammaPerChannel) {
  const Picture grey = colourtest::Pixel(20000, 20000, 20000);
  const Picture out = Run(MP_calcPixelGammaColor, grey, Sliders(3, {1.0f, 0.5f, 0.0f}));
  const double c = 20000 / 65535.0;
  EXPECT_NEAR(out[0], 65535 * std::pow(c, 0.005), 2);
  EXPECT_NEAR(out[1], 20000, 1);
  EXPECT_NEAR(out[2], 65535 * std::pow(c, 1.995), 2);
}

TEST_F(ChannelMaps, BalanceExponentsStayBetweenTheirLimits) {
  struct Case {
    const char* what;
    float s[3];
    float e[3];
  };
  // The expected exponents fit this rule: start from 1.995 - 1.99 x slider, subtract half of each
  // other channel's distance from 1, then hold the result between 0.005 and 4. With red at 1, its
  // distance is 0.995, so green and blue become 1 - 0.4975 = 0.5025.
  const Case cases[] = {
      {"middle", {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
      {"Cyan-Rot at 1", {1.0f, 0.5f, 0.5f}, {0.005f, 0.5025f, 0.5025f}},
      // The compensation of two raised channels reaches below 0: held at the
      // uncompensated minimum, so that black stays black.
      {"two sliders at 1", {1.0f, 1.0f, 0.5f}, {0.005f, 0.005f, 0.005f}},
      {"all at 0: the compensation cancels", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
      {"all at 1", {1.0f, 1.0f, 1.0f}, {0.005f, 0.005f, 0.005f}},
      {"one at 0", {0.0f, 0.5f, 0.5f}, {1.995f, 0.5025f, 0.5025f}},
      {"far beyond the range", {-3.0f, 0.5f, 0.5f}, {4.0f, 0.005f, 0.005f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float e[3];
    const MP_Params p = Sliders(3, {c.s[0], c.s[1], c.s[2]});
    MP_colourBalanceExponents(&p, e);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(e[ch], c.e[ch], 1e-5f) << ch;
  }
  // Run at both opacities so that the fast and the blending path each meet exponents held at the
  // minimum.
  for (float opacity : {100.0f, 99.999f}) {
    SCOPED_TRACE(opacity);
    MP_Params p = Sliders(3, {1.0f, 1.0f, 0.5f});
    p.p[3][1] = opacity;
    const Picture out = Run(MP_calcPixelColorBalance, colourtest::Strip(), p);
    EXPECT_EQ(Picture(out.end() - 3, out.end()), (Picture{0, 0, 0})) << "black stays black";
    // With exponent 0.005 even level 1 rises to about 62000, while 0 stays 0. An exponent of 0
    // would turn black into white, since pow(0, 0) is 1.
    for (uint16_t v : out) EXPECT_TRUE(v == 0 || v > 60000);
  }
}

TEST_F(ChannelMaps, SigmoidIsAnSCurveThatKeepsBlackAndWhite) {
  // Value 0.5 (e = 1) and spread 0 (k = 1) in every channel.
  const MP_Params p = Sliders(6, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f});
  Picture ramp;
  // 4369 is 65535 / 15, so the 16 greys hit both ends exactly. The counter must be an int: a
  // uint16_t would wrap before it could exceed 65535.
  for (int v = 0; v <= 65535; v += 4369) ramp.insert(ramp.end(), {uint16_t(v), uint16_t(v), uint16_t(v)});
  const Picture out = Run(MP_calcPixelSigmoidColor, ramp, p);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out.back(), 65535);
  auto sigma = [](double t) { return 1.0 / (1.0 + std::exp(-t)); };
  for (size_t i = 0; i < ramp.size(); i += 3) {
    const double c = ramp[i] / 65535.0;
    // Subtracting sigma(-1) and dividing by the span pins 0 to 0 and 1 to 1. For 13107, c is 0.2
    // and f about 0.185, so roughly 12111 is expected.
    const double f = (sigma(2.0 * c - 1.0) - sigma(-1.0)) / (sigma(1.0) - sigma(-1.0));
    EXPECT_NEAR(out[i], f * 65535.0, 2.0) << ramp[i];
    if (i > 0) {
      EXPECT_GT(out[i], out[i - 3]);
    }
    if (c > 0.0 && c < 0.5) {
      EXPECT_LT(out[i], ramp[i]);  // an S: darker below the middle
    }
  }
  // Steeper and brighter in red only.
  const Picture red = Run(MP_calcPixelSigmoidColor, colourtest::Pixel(20000, 20000, 20000),
                          Sliders(6, {0.9f, 1.0f, 0.5f, 0.0f, 0.5f, 0.0f}));
  EXPECT_GT(red[0], red[1]);
  EXPECT_EQ(red[1], red[2]);
}

// The first slider alone at 1 swaps red and green exactly and leaves blue untouched. With all
// three at one half, each result must stay within the pixel's own smallest and largest channel,
// less one level for truncation.
TEST_F(ChannelMaps, ExchangeMixesChannels) {
  const Picture strip = colourtest::Strip();
  const Picture swapped = Run(MP_calcPixelColorExchange, strip, Sliders(3, {1.0f, 0.0f, 0.0f}));
  for (size_t i = 0; i < strip.size(); i += 3) {
    ASSERT_EQ(swapped[i], strip[i + 1]) << i / 3;
    ASSERT_EQ(swapped[i + 1], strip[i]) << i / 3;
    ASSERT_EQ(swapped[i + 2], strip[i + 2]) << i / 3;
  }
  const Picture mixed = Run(MP_calcPixelColorExchange, strip, Sliders(3, {0.5f, 0.5f, 0.5f}));
  for (size_t i = 0; i < strip.size(); i += 3) {
    const uint16_t lo = std::min({strip[i], strip[i + 1], strip[i + 2]});
    const uint16_t hi = std::max({strip[i], strip[i + 1], strip[i + 2]});
    for (int c = 0; c < 3; ++c) {
      ASSERT_GE(mixed[i + c] + 1, lo) << i / 3;
      ASSERT_LE(mixed[i + c], hi) << i / 3;
    }
  }
}

// Row 0 holds the mask curve over luminance, row 1 the sepia colour in columns 2 to 4, and row 2
// the blend settings. A mask of 0 leaves the picture as it is; 1 applies the full tint.
MP_Params SepiaRecord(float mask) {
  MP_Params p = tonetest::record(2);
  FilterTest::SetFlatCurve(p, 0, mask);
  p.p[1][2] = 0.9f;
  p.p[1][3] = 0.8f;
  p.p[1][4] = 0.6f;
  return p;
}

TEST_F(ChannelMaps, SepiaTintsGreysByTheColour) {
  const Picture strip = colourtest::Strip();
  EXPECT_EQ(Run(MP_calcPixelSepia, strip, SepiaRecord(0.0f)), strip);
  // Each factor is the colour's offset from its own mean, 2.3 / 3, added to 1. The three factors
  // therefore sum to 3, and a neutral colour would not tint at all.
  const double tint[3] = {0.9 - 2.3 / 3 + 1, 0.8 - 2.3 / 3 + 1, 0.6 - 2.3 / 3 + 1};  // 1.1333, 1.0333, 0.8333
  for (float opacity : {100.0f, 99.999f}) {
    SCOPED_TRACE(opacity);
    MP_Params p = SepiaRecord(1.0f);
    p.p[2][1] = opacity;
    // The brightest grey covers clipping: 62000 x 1.1333 is about 70267, so red is expected at
    // 65535, while green and blue stay below white.
    for (uint16_t y : {20000, 40000, 62000}) {
      SCOPED_TRACE(y);
      const Picture out = Run(MP_calcPixelSepia, colourtest::Pixel(y, y, y), p);
      // The fast worker's 14-bit weights sum to 16382 of 16384 and its tints
      // are scaled by 16383: up to 3 / 16384 low, 14 levels at white.
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], std::min(65535.0, y * tint[c]), 15.0) << c;
    }
  }
}

TEST_F(ChannelMaps, SepiaFastWorkerHoldsItsLuminanceIndexToTheTable) {
  // Weights summing to 3 carry the 14-bit luminance of (65535, 30000,
  // 30000) to 125535, past the mask table: held at its end, the pixel gets
  // what weights (1, 0, 0) give it, whose luminance is exactly 65535.
  MP_Params heavy = SepiaRecord(0.0f);
  // The curve has to vary with luminance: a flat one would return the same mask for any index, and
  // the comparison below could not tell a wrong index from a right one.
  FilterTest::SetCurve(heavy, 0, {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f});
  MP_Params red = heavy;
  heavy.lumr = heavy.lumg = heavy.lumb = 1.0f;
  red.lumr = 1.0f;
  red.lumg = red.lumb = 0.0f;
  const Picture pixel = colourtest::Pixel(65535, 30000, 30000);
  const Picture atEnd = Run(MP_calcPixelSepia, pixel, red);
  // Shows that the mask at the table's end really changes this pixel; otherwise the equality below
  // could hold with no tint applied.
  EXPECT_NE(atEnd, pixel);
  EXPECT_EQ(Run(MP_calcPixelSepia, pixel, heavy), atEnd);
}

}  // namespace
