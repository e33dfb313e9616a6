// Gap-fill denoise: the iteration count, the treated spread band, median and
// mean at the ends of "Glätten", the mask, the seam, the blend, the mask
// table job of row 3 and the failures.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/gapfill_denoise.h"
#include "engine/framework/spline.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

constexpr const char* kName = "MP_calcPixelDeNoiseGapfill";

class GapfillDenoiseTest : public DenoiseTest::Fixture {
 protected:
  MP_Params rec(float threshold, float iterations, float smoothing, float mask = 1.0f, float method = 0.0f,
                float opacity = 100.0f) const {
    MP_Params r = record(threshold, 3, 4, mask, method, opacity);
    r.p[1][0] = iterations;
    r.p[2][0] = smoothing;
    return r;
  }
};

TEST_F(GapfillDenoiseTest, IterationSliderMapsToOneToTenIterations) {
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.30f, 3}, {0.5f, 5}, {1.0f, 10}, {-1.0f, 1}, {4.0f, 10}};
  for (const auto& [slider, n] : cases) EXPECT_EQ(MP_calcGapfillIterations(slider), n) << slider;
}

// A 3 x 3 picture, plane = R: the centre's window holds the R values below,
// spread 9000 / 65535 = 0.137 from the centre 5000; one iteration.
TEST_F(GapfillDenoiseTest, SmoothingZeroTakesTheMedianAndOneTheMean) {
  useWeights(DenoiseTest::kRedOnly);
  const uint16_t values[9] = {1000, 2000, 14000, 3000, 5000, 6000, 7000, 8000, 9000};
  const Samples src = Picture(3, 3, [&](int x, int y) {
    const uint16_t v = values[y * 3 + x];
    return RGB{v, static_cast<uint16_t>(v / 2), 100};
  });
  const Samples median = run(kName, 3, 3, src, rec(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(At(median, 3, 1, 1)[0], 6000);
  EXPECT_EQ(At(median, 3, 1, 1)[1], 3000);
  EXPECT_EQ(At(median, 3, 1, 1)[2], 100);
  const Samples mean = run(kName, 3, 3, src, rec(1.0f, 0.0f, 1.0f));
  EXPECT_NEAR(At(mean, 3, 1, 1)[0], 55000 / 9.0, 1.0);
  EXPECT_NEAR(At(mean, 3, 1, 1)[1], 27500 / 9.0, 1.0);
  EXPECT_EQ(At(mean, 3, 1, 1)[2], 100);
}

// Plane = R; centre 10000 with one neighbour at 10000 + step, the others at
// 10000: the spread is step / 65535.
TEST_F(GapfillDenoiseTest, OnlySpreadsFromTheFloorUpToBelowTheThresholdAreTreated) {
  useWeights(DenoiseTest::kRedOnly);
  struct Case {
    float threshold;
    int step;
    bool treated;
  };
  const Case cases[] = {
      {0.0f, 3000, false},  // "Grenzwert" 0: nothing
      {1.0f, 655, false},   // 0.01: below the floor 0.02
      {1.0f, 1500, true},   // 0.023
      {0.4f, 27000, false}, // 0.41: at the threshold and above is out
      {0.4f, 19660, true},  // 0.3
      {0.04f, 700, true},   // 0.0107: the floor 0.25 x 0.04 = 0.01 is passed
      {0.04f, 600, false},  // 0.00916
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << " step " << c.step);
    const Samples src = Picture(3, 3, [&](int x, int y) {
      const uint16_t v = static_cast<uint16_t>(x == 0 && y == 0 ? 10000 + c.step : 10000);
      return RGB{v, 20000, 30000};
    });
    // Mean only: a treated centre takes (8 x 10000 + 10000 + step) / 9 in R.
    const Samples out = run(kName, 3, 3, src, rec(c.threshold, 0.0f, 1.0f));
    EXPECT_EQ(At(out, 3, 1, 1)[0] != 10000, c.treated) << At(out, 3, 1, 1)[0];
  }
  const Samples noise = TestPictures::Noise(16, 12, 8);
  EXPECT_EQ(run(kName, 16, 12, noise, rec(0.0f, 1.0f, 0.5f)), noise) << "Grenzwert 0 over ten iterations";
}

TEST_F(GapfillDenoiseTest, MaskZeroSeamAndOpacity) {
  const Samples noise = TestPictures::Noise(16, 12, 8, 20000, 24000);
  EXPECT_EQ(run(kName, 16, 12, noise, rec(0.5f, 1.0f, 0.5f, 0.0f)), noise) << "mask 0 in every iteration";

  // Column 11 brighter: column 0 sees it only in panorama mode.
  useWeights(DenoiseTest::kRedOnly);
  const Samples seam = Picture(12, 4, [](int x, int) { return x == 11 ? RGB{14000, 0, 0} : RGB{10000, 0, 0}; });
  EXPECT_EQ(At(run(kName, 12, 4, seam, rec(1.0f, 0.0f, 1.0f)), 12, 0, 1)[0], 10000);
  MP_UI_SetPanoramaMode(1);
  EXPECT_NEAR(At(run(kName, 12, 4, seam, rec(1.0f, 0.0f, 1.0f)), 12, 0, 1)[0], 10000 + 12000 / 9.0, 1.0);
  MP_UI_SetPanoramaMode(0);

  const Samples full = run(kName, 16, 12, noise, rec(0.5f, 0.3f, 0.5f));
  const Samples half = run(kName, 16, 12, noise, rec(0.5f, 0.3f, 0.5f, 1.0f, 0.0f, 50.0f));
  EXPECT_NE(full, noise);
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_NEAR(half[i], (double(noise[i]) + full[i]) / 2.0, 1.5) << i;
}

TEST_F(GapfillDenoiseTest, MaskTableJobFillsItsRangeFromRowThree) {
  MP_Params r{};
  const float y[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};  // the identity curve
  MP_SetCurveRow(r, 3, y);
  MP_SetFlatCurveRow(r, 2, 0.0f);  // another row must not be read
  for (float& v : MP_SplineLUT) v = -1.0f;
  TaskFuncParams tp{};
  tp.params = &r;
  tp.firstRow = 1000;
  tp.endRow = 40000;
  MP_MT_FillSplineLUTRow3(tp);
  EXPECT_EQ(MP_SplineLUT[999], -1.0f);
  EXPECT_EQ(MP_SplineLUT[40000], -1.0f);
  // The curve as the spline evaluator gives it for these points.
  std::vector<float> curve(65536, 0.0f);
  MP_fillSplineLUT(0, 65536, curve.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
  for (int i = 1000; i < 40000; ++i) ASSERT_EQ(MP_SplineLUT[i], curve[i]) << i;
  EXPECT_LT(MP_SplineLUT[1000], 0.05f);
  EXPECT_NEAR(MP_SplineLUT[32768], 0.5f, 0.02f);
}

TEST_F(GapfillDenoiseTest, MissingWorkingImageOrColumnTableLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 7, 2);
  struct Case {
    const char* what;
    int frameworkSuccesses, scratchSuccesses;
    bool panorama;
  };
  const Case cases[] = {{"scratch image", -1, 0, false},
                        {"second image", 0, -1, false},
                        {"panorama column table", 1, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    MP_ArmFrameworkAllocFailure(c.frameworkSuccesses);
    MP_ArmScratchBufferFailure(c.scratchSuccesses);
    int result = 0;
    const Samples out = run(kName, 9, 7, src, rec(0.5f, 0.3f, 0.2f), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
  }
}

}  // namespace
