// Average denoise and the step between repeated tone mappings: hand-computed
// 3 x 3 blocks, the settings that leave a picture alone, the neighbourhood
// sizes at the edges with and without panorama mode, the held range of a mix
// above 1 and the failures.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/detail/average_denoise.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

constexpr const char* kAverage = "MP_calcPixelDeNoiseAverage";
constexpr const char* kSub = "MP_calcPixelSubDeNoiseAverage";

class AverageDenoiseTest : public DenoiseTest::Fixture {
 protected:
  MP_Params average(float sharpness, float mask = 1.0f, float method = 0.0f, float opacity = 100.0f) const {
    return record(sharpness, 1, 2, mask, method, opacity);
  }
  // Strength w in p[0][0], mix v in p[1][0], geometry row 2 cleared.
  MP_Params sub(float w, float v) const {
    MP_Params rec = record(w, -1, -1);
    rec.p[1][0] = v;
    return rec;
  }
  static Samples Spot(uint16_t centre, uint16_t around) {
    return Picture(3, 3, [=](int x, int y) {
      const uint16_t v = x == 1 && y == 1 ? centre : around;
      return RGB{v, v, v};
    });
  }
};

// Centre 1000, neighbours 1100, luminance = R: the neighbours' fixed-point
// luminance is 1100 * 16383 >> 14 = 1099, so each differs by 99 (100 if the
// centre's float luminance truncates to 999); mean 1088.89.
// "Schärfe" 1: e = (99 / 65535)^1.005 = 0.00146, a = 8 e / 9 = 0.0013,
// result 1088.89 - a * 88.89 = 1088.77. "Schärfe" 0: e = (99 / 65535)^0.005
// = 0.968, a = 0.8605, result 1088.89 - 0.8605 * 88.89 = 1012.4.
TEST_F(AverageDenoiseTest, BlockMeanIsHeldBackByTheEdgeMeasure) {
  useWeights(DenoiseTest::kRedOnly);
  const struct {
    float sharpness;
    int centre;
  } cases[] = {{1.0f, 1088}, {0.0f, 1012}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Schärfe " << c.sharpness);
    EXPECT_NEAR(At(run(kAverage, 3, 3, Spot(1000, 1100), average(c.sharpness)), 3, 1, 1)[0], c.centre, 1);
  }
  // Mask 0: nothing moves beyond the float round trip; opacity 50 %: half way.
  EXPECT_NEAR(At(run(kAverage, 3, 3, Spot(1000, 1100), average(1.0f, 0.0f)), 3, 1, 1)[0], 1000, 1);
  EXPECT_NEAR(At(run(kAverage, 3, 3, Spot(1000, 1100), average(1.0f, 1.0f, 0.0f, 50.0f)), 3, 1, 1)[0], 1044, 1);
}

TEST_F(AverageDenoiseTest, PanoramaModeReadsTheOppositeEdgeColumn) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(5, 3, [](int x, int) { return x == 4 ? RGB{30000, 30000, 30000} : RGB{1000, 1000, 1000}; });
  EXPECT_NEAR(At(run(kAverage, 5, 3, src, average(1.0f)), 5, 0, 1)[0], 1000, 1);
  MP_UI_SetPanoramaMode(1);
  EXPECT_GT(At(run(kAverage, 5, 3, src, average(1.0f)), 5, 0, 1)[0], 5000);
}

// w = v = 1, centre 1000, neighbours 1100, luminance = R: L0 = 999,
// Lm = (9800 * 16383 / 9) >> 14 = 1088, Mx = 1088 / 9 = 120,
// D = 879 / 9 / 65535 = 0.00149; result 1000 + (1 - D) * 88.89 = 1088.76.
TEST_F(AverageDenoiseTest, SubStepMovesTowardsTheMeanUnlessStrengthOrMixIsZero) {
  useWeights(DenoiseTest::kRedOnly);
  EXPECT_EQ(At(run(kSub, 3, 3, Spot(1000, 1100), sub(1.0f, 1.0f)), 3, 1, 1)[0], 1088);
  const Samples noise = TestPictures::Noise(13, 11, 77);
  for (const auto& wv : {std::array<float, 2>{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "w " << wv[0] << ", v " << wv[1]);
    EXPECT_EQ(run(kSub, 13, 11, noise, sub(wv[0], wv[1])), noise);
  }
}

// A single bright pixel (9000) in the first column, w = v = 1, luminance =
// R: the result is c + (1 - D) (S / n - c).
// - Without panorama mode n = 6 (two columns): Lm = (9000 * 16383 / 6) >> 14
//   = 1499, Mx = 1499 / 6 = 249, D = (8999 - 249) / 6 / 65535 = 0.02225,
//   result 9000 - 0.97775 * 7500 = 1666.9.
// - In panorama mode n = 9 (the last column wrapped in): Lm = 999, Mx = 111,
//   D = 8888 / 9 / 65535 = 0.01507, result 9000 - 0.98493 * 8000 = 1120.6.
//   The last column (c = 0) sees the pixel across the seam: 999.8; the first
//   row leaves the row above out (n = 6): 1499.0.
TEST_F(AverageDenoiseTest, SubStepCountsSixOrNinePixelsAtTheEdges) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(4, 3, [](int x, int y) { return x == 0 && y == 1 ? RGB{9000, 9000, 9000} : RGB{0, 0, 0}; });
  const Samples plain = run(kSub, 4, 3, src, sub(1.0f, 1.0f));
  EXPECT_EQ(At(plain, 4, 0, 1)[0], 1666);
  MP_UI_SetPanoramaMode(1);
  const Samples wrapped = run(kSub, 4, 3, src, sub(1.0f, 1.0f));
  EXPECT_EQ(At(wrapped, 4, 0, 1)[0], 1120);
  EXPECT_EQ(At(wrapped, 4, 3, 1)[0], 999) << "the last column sees the first across the seam";
  EXPECT_EQ(At(wrapped, 4, 0, 0)[0], 1499) << "the first row leaves the row above out";
}

// The processing run hands mixes up to 20 / 14: the step then reaches
// beyond the mean, and values beyond the 16-bit range are held at its ends
// instead of wrapping around.
TEST_F(AverageDenoiseTest, SubStepHoldsAMixAboveOneToTheSixteenBitRange) {
  useWeights(DenoiseTest::kRedOnly);
  const float v = 20.0f / 14.0f;
  EXPECT_EQ(At(run(kSub, 3, 3, Spot(65000, 65535), sub(1.0f, v)), 3, 1, 1)[0], 65535);
  EXPECT_EQ(At(run(kSub, 3, 3, Spot(100, 0), sub(1.0f, v)), 3, 1, 1)[0], 0);
  // Inside the range it simply overshoots the mean (1088.9).
  EXPECT_GT(At(run(kSub, 3, 3, Spot(1000, 1100), sub(1.0f, v)), 3, 1, 1)[0], 1100);
}

TEST_F(AverageDenoiseTest, NoTemporaryImageLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 8, 31);
  for (const char* name : {kAverage, kSub}) {
    SCOPED_TRACE(name);
    int result = 0;
    MP_ArmScratchBufferFailure(0);
    const Samples out = run(name, 9, 8, src, name == kSub ? sub(1.0f, 1.0f) : average(0.5f), false, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
  }
}

}  // namespace
