// Iterative denoise: the pass count, "Schärfe" 0 leaving only the variance
// pass, noise reduction with edges kept, the mask, the caller's record, the
// progress halves and the failures (a failed variance pass included).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/detail/iterative_denoise.h"
#include "engine/filters/detail/variance_denoise.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

// Runs the iterative denoise kernel on small synthetic pictures and compares the result with the
// variance kernel's output, with the source or with a fill value. The fixture turns slider values
// into an operator record with its kernel widths computed, and the picture tests hand that record
// to the inherited run helper. The progress test calls the dispatcher itself, since it needs its
// own step key, base and span and must look at the record afterwards. Failure counters and the
// progress sink outlast a single kernel run, so the tests that set them put them back.
constexpr const char* kName = "MP_calcPixelDeNoiseIterative";

class IterativeDenoiseTest : public DenoiseTest::Fixture {
 protected:
  // Row 2 holds the sharpness here, so record gets rows 3 and 4, one further down than the 2 and 3
  // used for the plain variance record.
  MP_Params rec(float radius, float iterations, float sharpness, float mask = 1.0f, float method = 0.0f,
                float opacity = 100.0f) const {
    MP_Params r = record(radius, 3, 4, mask, method, opacity);
    r.p[1][0] = iterations;
    r.p[2][0] = sharpness;
    r.kernel_exponent = 1.0f;
    const int R = static_cast<int>(radius * 50.0f);
    // A radius under one pixel is held to 1: slider 0.06 gives 0.06 * 50 = 3, while 0.01 gives
    // 0.5, truncated to 0 and raised to 1.
    MP_calcKernelWidths(R < 1 ? 1 : R, &r);
    return r;
  }
};

TEST_F(IterativeDenoiseTest, IterationSliderMapsToOneToTenPasses) {
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.333f, 3}, {0.334f, 4}, {1.0f, 10}, {-2.0f, 1}, {9.0f, 10}};
  for (const auto& [slider, n] : cases) EXPECT_EQ(MP_calcIterativePasses(slider), n) << slider;
}

TEST_F(IterativeDenoiseTest, SharpnessZeroLeavesOnlyTheVariancePass) {
  const Samples noise = TestPictures::Noise(21, 15, 6, 10000, 30000);
  const Samples out = run(kName, 21, 15, noise, rec(0.06f, 1.0f, 0.0f));
  // The variance kernel alone, with this kernel's radius, exponent and mask.
  MP_Params v = record(0.06f, 2, 3);
  v.p[1][0] = 0.0f;
  v.kernel_exponent = 1.0f;
  // 3 is the radius that rec derives from slider 0.06; another width would make the two outputs
  // differ.
  MP_calcKernelWidths(3, &v);
  const Samples variance = run("MP_calcPixelDeNoiseVariance", 21, 15, noise, v);
  // Without this check the next one would also hold if both kernels merely copied their input.
  EXPECT_NE(variance, noise);
  EXPECT_EQ(out, variance);
}

TEST_F(IterativeDenoiseTest, FlatNoiseIsReducedTheEdgeKeptAndMaskZeroKeepsThePicture) {
  useWeights(DenoiseTest::kRedOnly);
  const Samples src = Picture(32, 24, [](int x, int y) {
    // The remainder runs from 0 to 12, so n lies between -240 and 240, small against the step of
    // 32000 at column 16.
    const int n = ((x * 37 + y * 91) % 13 - 6) * 40;
    const uint16_t v = static_cast<uint16_t>((x < 16 ? 8000 : 40000) + n);
    return RGB{v, static_cast<uint16_t>(v / 2), static_cast<uint16_t>(v / 4)};
  });
  const Samples out = run(kName, 32, 24, src, rec(0.06f, 0.334f, 0.6f));
  auto spread = [](const Samples& pic, int x0, int x1) {
    int lo = 65535, hi = 0;
    for (int y = 4; y < 20; ++y)
      for (int x = x0; x < x1; ++x) lo = std::min<int>(lo, At(pic, 32, x, y)[0]), hi = std::max<int>(hi, At(pic, 32, x, y)[0]);
    return hi - lo;
  };
  // Columns 3 to 11 and 20 to 28 stay more than the radius of 3 away from the edge, so the spread
  // measures noise and not the step.
  EXPECT_LT(spread(out, 3, 12) * 2, spread(src, 3, 12));
  EXPECT_LT(spread(out, 20, 29) * 2, spread(src, 20, 29));
  for (int y = 0; y < 24; ++y) EXPECT_GT(At(out, 32, 16, y)[0] - At(out, 32, 15, y)[0], 25000) << y;
  EXPECT_EQ(run(kName, 32, 24, src, rec(0.06f, 0.334f, 0.6f, 0.0f)), src) << "mask 0 in both stages";
}

std::vector<float> g_progress;
// Keeps only reports for step key 3, the key the progress test passes to the dispatcher.
void Record(int stepKey, float value) {
  if (stepKey == 3) g_progress.push_back(value);
}

TEST_F(IterativeDenoiseTest, CallersRecordStaysAndProgressSplitsTheSpan) {
  const Samples noise = TestPictures::Noise(20, 140, 9);
  const MP_Params before = rec(0.06f, 0.334f, 0.5f);
  MP_Params r = before;
  Samples dst(noise.size(), 7);
  Samples src = noise;
  g_progress.clear();
  const MP_ProgressSink old = MP_SetProgressSink(Record);
  ASSERT_EQ(MP_ExecuteKernelCPU(kName, 20, 140, src.data(), dst.data(), 6, 6, &r, 3, 0.2f, 0.4f), MP_SUCCESS);
  MP_SetProgressSink(old);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(std::memcmp(r.p[row], before.p[row], sizeof(r.p[row])), 0) << "row " << row;
  }
  ASSERT_FALSE(g_progress.empty());
  // The variance pass reports within [0.2, 0.4], the four min-max passes
  // at 0.45, 0.5, 0.55 and 0.6.
  std::vector<float> late;
  for (float v : g_progress) {
    EXPECT_GE(v, 0.2f - 1e-6f);
    EXPECT_LE(v, 0.6f + 1e-6f);
    // The small margin keeps a variance report of exactly 0.4 out of the late list, which must
    // hold one value per min-max pass.
    if (v > 0.4f + 1e-6f) late.push_back(v);
  }
  ASSERT_EQ(late.size(), 4u);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(late[j], 0.4f + 0.05f * (j + 1), 1e-5f);
  // The variance pass gets only half of the span, so reading back 0.2 and 0.4 shows that the
  // caller's values are in force again after the run.
  int stepKey = 0;
  float base = 0.0f, span = 0.0f;
  MP_GetProgressTriple(&stepKey, &base, &span);
  EXPECT_FLOAT_EQ(base, 0.2f);
  EXPECT_FLOAT_EQ(span, 0.4f);
}

TEST_F(IterativeDenoiseTest, NoBlockOrAFailedVariancePassLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(9, 7, 2);
  struct Case {
    const char* what;
    int frameworkSuccesses, scratchSuccesses;
  };
  // Each number is how many allocations succeed before one fails, and -1 switches the failure off.
  // With 1, the working block is granted and the next framework allocation fails.
  const Case cases[] = {{"working block", 0, -1},
                        {"variance pass without a luminance plane", 1, -1},
                        {"variance pass without a scratch image", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MP_ArmFrameworkAllocFailure(c.frameworkSuccesses);
    MP_ArmScratchBufferFailure(c.scratchSuccesses);
    int result = 0;
    const Samples out = run(kName, 9, 7, src, rec(0.06f, 0.334f, 0.5f), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
  }
}

}  // namespace
