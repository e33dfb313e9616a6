// Min-max denoise: the hand-computed 3 x 3 example, the strengths that leave
// a picture alone, the mask, the seam in panorama mode, thin pictures, a
// blend through the full worker and the failure of the luminance plane.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/detail/minmax_denoise.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

constexpr const char* kName = "MP_calcPixelDeNoiseMinMax";

class MinMaxDenoiseTest : public DenoiseTest::Fixture {
 protected:
  // Mask and opacity default to full, so a test that passes only a strength sees the bare filter
  // result; an opacity below 100 adds the blend with the source.
  MP_Params rec(float strength, float mask = 1.0f, float method = 0.0f, float opacity = 100.0f) const {
    return record(strength, 1, 2, mask, method, opacity);
  }
};

// Centre R 1000, neighbours R 1100, plane value = R: S = 9800,
// s0 = 0.99 * 0.5^0.25 = 0.8325, gain = (1 - s0^4) * 10 + 1 = 6.197,
// Y = 100 / 65535 * 6.197 = 0.00946, ratio = 9800 * 0.111111 / 1000.001
// = 1.08889, s = s0^0.25 = 0.9552, F = 0.0448 + 0.9552 * (1.08889 *
// 0.99054 + 0.00946) = 1.0841.
TEST_F(MinMaxDenoiseTest, WorkedExampleScalesTheCentreByTheHandComputedFactor) {
  // Red-only weights make the luminance plane equal to R, so green and blue can hold arbitrary
  // values without entering the factor.
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(3, 3, [](int x, int y) {
    return x == 1 && y == 1 ? RGB{1000, 2000, 30000} : RGB{1100, 500, 500};
  });
  const Samples out = run(kName, 3, 3, src, rec(0.5f));
  const uint16_t* c = At(out, 3, 1, 1);
  EXPECT_EQ(c[0], 1084);
  const double F = 1.0841;
  EXPECT_NEAR(c[1], 2000 * F, 1.0);
  // F is rounded to four decimals, an error of up to 0.00005; times 30000 that is 1.5, hence the
  // wider tolerance than for green.
  EXPECT_NEAR(c[2], 30000 * F, 3.0);
  // Hue kept: one factor for all three channels.
  EXPECT_NEAR(double(c[2]) / c[1], 15.0, 0.01);
}

TEST_F(MinMaxDenoiseTest, StrengthZeroUniformOrBlackNeighbourhoodsAndMaskZeroKeepThePicture) {
  const Samples noise = TestPictures::Noise(17, 9, 5);
  EXPECT_EQ(run(kName, 17, 9, noise, rec(0.0f)), noise) << "strength 0";
  EXPECT_EQ(run(kName, 17, 9, noise, rec(0.8f, 0.0f)), noise) << "mask 0";
  const Samples flat = TestPictures::Uniform(6, 5, 4000, 9000, 123);
  EXPECT_EQ(run(kName, 6, 5, flat, rec(1.0f)), flat) << "uniform neighbourhood";
  // Luminance 0 at the centre: F = 1 whatever the neighbours.
  useWeights(DenoiseTest::kRedOnly);
  // Red 0 puts the plane at 0 while green and blue stay non-zero, so a factor other than 1 shows
  // in them; red would hide it, since 0 times anything is 0. Unguarded, the ratio would be 40000 *
  // 0.111111 / 0.001, about 4.4 million.
  const Samples dark = Picture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? RGB{0, 800, 900} : RGB{5000, 1, 1}; });
  const Samples out = run(kName, 3, 3, dark, rec(1.0f));
  EXPECT_EQ(At(out, 3, 1, 1)[1], 800);
  EXPECT_EQ(At(out, 3, 1, 1)[2], 900);
}

TEST_F(MinMaxDenoiseTest, StrongEdgeStaysAndFlatNoiseIsEvenedOut) {
  useWeights(DenoiseTest::kRedOnly);
  // Left half 2000 +- 20, right half 50000: the edge range is far above 1 / gain.
  const Samples src = Picture(16, 8, [](int x, int y) {
    // The remainder runs from 0 to 4, so the dark half takes the values 1980, 1990, 2000, 2010 and
    // 2020.
    const uint16_t v = x < 8 ? uint16_t(2000 + ((x * 7 + y * 3) % 5 - 2) * 10) : uint16_t(50000);
    return RGB{v, v, v};
  });
  const Samples out = run(kName, 16, 8, src, rec(0.5f));
  // Measures only columns 1 to 5 and rows 1 to 6, whose windows touch neither the bright half nor
  // a repeated border. The source spread there is 40, so the filtered one must be below 20.
  auto spread = [&](const Samples& pic) {
    int lo = 65535, hi = 0;
    for (int y = 1; y < 7; ++y)
      for (int x = 1; x < 6; ++x) lo = std::min<int>(lo, At(pic, 16, x, y)[0]), hi = std::max<int>(hi, At(pic, 16, x, y)[0]);
    return hi - lo;
  };
  EXPECT_LT(spread(out), spread(src) / 2) << "flat noise smoothed";
  for (int y = 0; y < 8; ++y) {
    // Where the range drives Y to 1 the ratio drops out: F = 1 - s + s * 1 = 1, and the pixel
    // keeps its value although its window crosses the edge.
    EXPECT_NEAR(At(out, 16, 7, y)[0], At(src, 16, 7, y)[0], 25) << "dark side of the edge, row " << y;
    EXPECT_EQ(At(out, 16, 8, y)[0], 50000) << "bright side of the edge, row " << y;
  }
  // A second run (as the HDR creation does) smooths further.
  EXPECT_LE(spread(run(kName, 16, 8, out, rec(0.5f))), spread(out));
}

TEST_F(MinMaxDenoiseTest, PanoramaModeTakesTheFirstColumnsNeighboursAcrossTheSeam) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(5, 3, [](int x, int) { return x == 4 ? RGB{1100, 1100, 1100} : RGB{1000, 1000, 1000}; });
  const Samples plain = run(kName, 5, 3, src, rec(0.5f));
  EXPECT_EQ(At(plain, 5, 0, 1)[0], 1000) << "clamped columns: a uniform window";
  // The mode is global state, not part of the record, so the plain run has to come first.
  MP_UI_SetPanoramaMode(1);
  const Samples wrapped = run(kName, 5, 3, src, rec(0.5f));
  // Wrapped, three of the nine samples are 1100: S = 9300, ratio 1.0333 and F about 1.03, well
  // clear of the 1010 limit.
  EXPECT_GT(At(wrapped, 5, 0, 1)[0], 1010) << "the last column is the left neighbour";
  EXPECT_EQ(At(wrapped, 5, 2, 1)[0], 1000) << "the middle is unaffected";
}

TEST_F(MinMaxDenoiseTest, ThinPicturesUseTheirOwnRowOrColumnAsNeighbours) {
  const struct {
    int w, h;
    bool panorama;
  } cases[] = {{1, 1, false}, {1, 1, true}, {1, 9, false}, {1, 9, true}, {9, 1, false}, {9, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.panorama ? " panorama" : ""));
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Samples src = TestPictures::Noise(c.w, c.h, 11, 1000, 1200);
    const Samples out = run(kName, c.w, c.h, src, rec(0.7f));
    // The destination is prefilled with 7, and filtered values stay near the source range of 1000
    // to 1200, so a 7 left over means a sample that was not written.
    for (uint16_t v : out) EXPECT_NE(v, 7);
    if (c.w * c.h == 1) {
      // All nine window samples are the pixel itself, which makes this the uniform case with
      // factor 1.
      EXPECT_EQ(out, src);
    }
  }
}

TEST_F(MinMaxDenoiseTest, FullWorkerBlendsTheFilteredPixelByTheOpacity) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? RGB{1000, 1000, 1000} : RGB{1100, 1100, 1100}; });
  const Samples half = run(kName, 3, 3, src, rec(0.5f, 1.0f, 0.0f, 50.0f));
  // The filtered centre is 1084 as in the worked example, so half opacity gives 1042.
  EXPECT_NEAR(At(half, 3, 1, 1)[0], (1000 + 1084) / 2, 1);
  const Samples none = run(kName, 3, 3, src, rec(0.5f, 1.0f, 0.0f, 0.0f));
  EXPECT_NEAR(At(none, 3, 1, 1)[0], 1000, 1);
}

TEST_F(MinMaxDenoiseTest, NoLuminancePlaneLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(8, 8, 3);
  // 0 lets no allocation succeed before the failure; -1 disarms it again, without which later
  // allocations would still be affected.
  MP_ArmFrameworkAllocFailure(0);
  int result = 0;
  const Samples out = run(kName, 8, 8, src, rec(0.5f), false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Samples(src.size(), 7));
  // A picture too large for any plane: refused before anything is read.
  Samples tiny(3, 0);
  MP_Params r = rec(0.5f);
  // Called directly because no real picture of this size could be built for the helper. The 2^60
  // pixels do not fit a 32-bit count, and the buffer holds a single pixel, so the size must be
  // rejected before the first access.
  EXPECT_EQ(MP_calcPixelDeNoiseMinMax(1 << 30, 1 << 30, tiny.data(), tiny.data(), 6, 6, &r), MP_OUTOFMEMORY);
}

}  // namespace
