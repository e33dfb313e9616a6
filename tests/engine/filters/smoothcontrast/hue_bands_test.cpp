// Hue shift and hue exposure: band membership at the borders, pure colours
// turned and exposed by hand values, neutral sliders leaving the picture,
// grey and black pixels untouched, and in-place use.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <array>
#include <cstring>
#include <initializer_list>

#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/hue_bands.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Bands(const float (&f)[6]) {
  MP_Params p = tonetest::record(6);
  for (int k = 0; k < 6; ++k) p.p[k][0] = f[k];
  return p;
}
MP_Params Neutral() { return Bands({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}); }

class HueBands : public ToneKernelTest {};

TEST(HueBandsTable, BordersBelongToTheBandAboveWithWeightZero) {
  struct Case {
    float h;
    int band;
    float d;
  } cases[] = {{0.0f, 0, 0.0f},    {29.9f, 0, 29.9f},  {30.0f, 1, 30.0f},  {60.0f, 1, 0.0f},
               {90.0f, 2, 30.0f},  {150.0f, 3, 30.0f}, {180.0f, 3, 0.0f},  {210.0f, 4, 30.0f},
               {270.0f, 5, 30.0f}, {329.9f, 5, 29.9f}, {330.0f, 0, 30.0f}, {345.0f, 0, 15.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    float d = -1.0f;
    EXPECT_EQ(MP_hueBand(c.h, &d), c.band);
    EXPECT_NEAR(d, c.d, 1e-3f);
  }
}

Picture Pixels(std::initializer_list<std::array<uint16_t, 3>> list) {
  Picture p;
  for (const auto& c : list) p.insert(p.end(), c.begin(), c.end());
  return p;
}

TEST_F(HueBands, PureColoursTurnAndExposeByHand) {
  // A turn of 180 degrees in every band: red becomes cyan.
  const Picture red = Pixels({{65535, 0, 0}});
  const Picture cyan = tonetest::runBoth(MP_calcPixelHueShift, 1, 1, red, Bands({1, 1, 1, 1, 1, 1}));
  EXPECT_LE(tonetest::maxDiff(cyan, Pixels({{0, 65535, 65535}})), 1);
  // Half red, red amount +1: the gain 1 + sqrt(1) x 1 x 1 doubles it; -1 makes it black.
  const Picture half = Pixels({{32768, 0, 0}});
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHueExpose, 1, 1, half, Bands({1, .5f, .5f, .5f, .5f, .5f})),
                              Pixels({{65535, 0, 0}})), 1);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelHueExpose, 1, 1, half, Bands({0, .5f, .5f, .5f, .5f, .5f})),
            Pixels({{0, 0, 0}}));
  // Blue amount leaves pure red alone (weight 0 outside the band).
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHueExpose, 1, 1, half, Bands({.5f, .5f, .5f, .5f, 1, .5f})),
                              half), 1);
}

TEST_F(HueBands, GreyAndBlackStayAsTheyAreWhateverTheSliders) {
  const Picture greys = Pixels({{0, 0, 0}, {1, 1, 1}, {257, 257, 257}, {32768, 32768, 32768}, {65535, 65535, 65535}});
  for (const MP_Params& p : {Neutral(), Bands({0.9f, 0.1f, 0.7f, 0.3f, 1.0f, 0.0f})}) {
    EXPECT_EQ(tonetest::runBoth(MP_calcPixelHueShift, 5, 1, greys, p), greys);
    EXPECT_EQ(tonetest::runBoth(MP_calcPixelHueExpose, 5, 1, greys, p), greys);
    // The masked worker too (half opacity).
    MP_Params half = p;
    half.p[6][1] = 50.0f;
    EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHueShift, 5, 1, greys, half), greys), 1);
    EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHueExpose, 5, 1, greys, half), greys), 1);
  }
}

TEST_F(HueBands, NeutralSlidersKeepThePicture) {
  const int w = 64, h = 48;
  const Picture src = TestPictures::Noise(w, h, 41, 13000, 65535);
  // The exposure's gain is exactly 1.
  EXPECT_LE(tonetest::maxDiff(tonetest::runBoth(MP_calcPixelHueExpose, w, h, src, Neutral()), src), 1);
  // The shift comes back through the square-root table.
  const Picture shifted = tonetest::runBoth(MP_calcPixelHueShift, w, h, src, Neutral());
  EXPECT_LE(tonetest::maxDiff(shifted, src), 8);
  EXPECT_LT(tonetest::meanDiff(shifted, src), 2.0);
  // A real turn changes it.
  EXPECT_GT(tonetest::meanDiff(tonetest::runBoth(MP_calcPixelHueShift, w, h, src, Bands({.6f, .4f, .7f, .3f, .55f, .45f})), src), 100.0);
}

}  // namespace
