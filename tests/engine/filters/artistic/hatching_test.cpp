// Hatching: the source is never changed, the picture is the same for every
// thread count and every run, the last row stays as it was, strokes of no
// intensity only darken, and a missing scratch buffer is reported with the
// destination untouched.

#include "engine/filters/artistic/hatching.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// Each test starts from the default controls in params and may refill them through Controls.
class Hatching : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Controls();
  }
  void TearDown() override {
    // Disarmed here as well as in the tests, because a failed ASSERT leaves a test at once and
    // would skip its own disarming.
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  // The ASSERT returns from this helper only: on a mismatch the calling test is marked as failed
  // but runs on.
  void useThreads(int threads) {
    restartEngine(threads);
    ASSERT_EQ(MP_UI_GetThreadCount(), threads);
  }
  // The operator's defaults unless given.
  void Controls(float density = 0.495f, float length = 0.7f, float direction = 0.28f, float intensity = 0.5f) {
    // Clears the whole record, so a layer or slider set by an earlier call does not survive into
    // the next run.
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = density;
    params.p[1][0] = length;
    params.p[2][0] = direction;
    params.p[3][0] = intensity;
    FilterTest::SetLayer(params, 4, 0, 100.0f);
  }
  MP_Params params;
};

TEST_F(Hatching, TheKernelIsDispatched) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelHatching")); }

TEST_F(Hatching, TheSourceIsNeverChangedAndInPlaceGivesTheSamePicture) {
  const int w = 48, h = 36;
  Picture source = TestPictures::Noise(w, h, 11);
  const Picture original = source;
  Picture destination(source.size(), 7);
  // Called directly rather than through RunKernel, so that the test holds the source buffer and
  // can compare it after the run.
  EXPECT_EQ(MP_calcPixelHatching(w, h, source.data(), destination.data(), 6, 6, &params), MP_SUCCESS);
  EXPECT_EQ(source, original);
  EXPECT_NE(destination, original);
  // Refilled before each further run, so that all three runs start from the same values whatever a
  // run leaves in the record.
  Controls();
  EXPECT_EQ(RunKernel(MP_calcPixelHatching, w, h, original, params, true), destination);
  Controls();
  EXPECT_EQ(RunKernel(MP_calcPixelHatching, w, h, original, params), destination);
}

TEST_F(Hatching, ThePictureIsTheSameForEveryThreadCount) {
  // Below four threads the band jobs must still be four.
  const int w = 90, h = 70;
  const Picture source = TestPictures::Noise(w, h, 12);
  Picture out[4];
  int k = 0;
  // The counts lie on both sides of the four bands; the one-thread picture, out[0], is what the
  // others are compared with.
  for (int threads : {1, 2, 3, 8}) {
    SCOPED_TRACE(threads);
    useThreads(threads);
    Controls(0.8f, 0.9f, 0.1f, 1.0f);
    out[k++] = RunKernel(MP_calcPixelHatching, w, h, source, params);
  }
  for (int i = 1; i < 4; ++i) EXPECT_EQ(out[0], out[i]) << i;
}

TEST_F(Hatching, TheLastRowStaysAndNoIntensityOnlyDarkens) {
  const int w = 40, h = 30;
  const Picture flat = TestPictures::Uniform(w, h, 40000, 30000, 20000);
  for (float direction : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(direction);
    Controls(0.495f, 0.7f, direction, 0.0f);
    const Picture out = RunKernel(MP_calcPixelHatching, w, h, flat, params);
    // With w = 40 and h = 30 the last row starts at value 29 * 40 * 3 = 3480 of 3600.
    const size_t lastRow = static_cast<size_t>(h - 1) * w * 3;
    for (size_t i = lastRow; i < out.size(); ++i) ASSERT_EQ(out[i], flat[i]);
    // Weight 0 still multiplies by 16383 / 16384 (truncated) per stroke.
    int darker = 0;
    // One stroke takes 40000 to 40000 * 16383 / 16384 = 39997.56, truncated to 39997; crossing
    // strokes lower it further, but no value may rise.
    for (size_t i = 0; i < out.size(); ++i) {
      ASSERT_LE(out[i], flat[i]);
      darker += out[i] < flat[i];
    }
    // A kernel that merely copied the picture would pass the checks above; this one demands that
    // strokes were drawn.
    EXPECT_GT(darker, 0);
  }
}

TEST_F(Hatching, MaskedPathBlendsTheStrokesOverTheSource) {
  const Picture source = TestPictures::Noise(30, 20, 13);
  // At opacity 0 nothing of the strokes may remain. The result is compared with the converted
  // source, not the raw one, because the blend passes the values through its own conversion.
  FilterTest::SetLayer(params, 4, 0, 0.0f);
  Picture converted = source;
  for (uint16_t& v : converted) v = FilterTest::Converted(v);
  EXPECT_EQ(RunKernel(MP_calcPixelHatching, 30, 20, source, params), converted);
}

TEST_F(Hatching, MissingMemoryIsReportedWithTheDestinationAndSourceUntouched) {
  const Picture original = TestPictures::Noise(16, 12, 14);
  const Picture untouched(original.size(), 7);
  // Pass 0 makes the scratch buffer fail, pass 1 the framework allocation; the argument 0 lets no
  // request succeed first.
  for (int failure = 0; failure < 2; ++failure) {
    SCOPED_TRACE(failure);
    if (failure == 0) MP_ArmScratchBufferFailure(0);
    else MP_ArmFrameworkAllocFailure(0);
    Picture source = original;
    Picture destination = untouched;
    EXPECT_EQ(MP_calcPixelHatching(16, 12, source.data(), destination.data(), 6, 6, &params), MP_OUTOFMEMORY);
    EXPECT_EQ(destination, untouched);
    EXPECT_EQ(source, original);
    // Both are disarmed before the next pass; otherwise the scratch failure of pass 0 would still
    // be armed in pass 1 and could hide the path under test there.
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
  }
  EXPECT_EQ(MP_calcPixelHatching(4, 4, nullptr, nullptr, 6, 6, &params), MP_ZEROPOINTER);
  int result = -99;
  // In a picture of one row, that row is also the last one, which the kernel leaves as it was; the
  // run must still report success.
  for (int w : {1, 2}) {
    RunKernel(MP_calcPixelHatching, w, 1, TestPictures::Uniform(w, 1, 9, 9, 9), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
