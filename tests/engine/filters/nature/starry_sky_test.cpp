// The starry sky on the CPU: the star count, the sky weight of a star-free
// sky worked by hand, repeatable twinkling per video time, tiny pictures
// with large stars, and the failure paths.

#include "engine/filters/nature/starry_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

MP_Params Record(float density, float size, float sharpness, float horizon) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.previewscalingfactor = 1.0f;
  p.p[0][0] = density;
  p.p[1][0] = size;
  p.p[2][0] = sharpness;
  p.p[3][0] = 0.5f;
  p.p[3][1] = horizon;
  p.p[4][2] = 0.2f;
  p.p[4][3] = 0.3f;
  p.p[4][4] = 0.5f;
  FilterTest::SetLayer(p, 5, 0, 100.0f);
  return p;
}

class StarrySky : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetVideoFrameNr(0);
    EngineFixture::TearDown();
  }
};

TEST_F(StarrySky, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelStars")); }

// N = p^2 x 10000 in float: 0.15 gives 225.00002, so 226 stars.
TEST_F(StarrySky, StarCount) {
  EXPECT_EQ(MP_starCount(0.15f), 226);
  EXPECT_EQ(MP_starCount(0.0f), 0);
  EXPECT_EQ(MP_starCount(1.0f), 10000);
  EXPECT_EQ(MP_starCount(3.0f), MP_STARS_MAX);
  EXPECT_EQ(MP_starCount(std::numeric_limits<float>::quiet_NaN()), 0);
}

// "Dichte" 0 over a picture of the sky's own colour ("Himmelschaerfe" 0:
// F(i) = i / 65535, 1 at a perfect match): sky row y darkens by
// (1 - w) with w = (h_r - y) / h_r x (1 - lum^2); rows from the horizon on
// stay as they were.
TEST_F(StarrySky, StarlessSkyDarkensByTheSkyWeight) {
  const int w = 8, h = 20;
  const uint16_t R = 13107, G = 19660, B = 32767;  // 0.2, 0.3, 0.5
  const Picture source = TestPictures::Uniform(w, h, R, G, B);
  const Picture out = RunKernel(MP_calcPixelStars, w, h, source, Record(0.0f, 0.35f, 0.0f, 0.5f));
  const double lum = 0.2125 * R / 65535.0 + 0.7154 * G / 65535.0 + 0.0721 * B / 65535.0;
  for (int y = 0; y < h; ++y) {
    SCOPED_TRACE(y);
    const double weight = y < 10 ? (10.0 - y) / 10.0 * (1.0 - lum * lum) : 0.0;
    EXPECT_NEAR(out[(y * w + 3) * 3 + 2], (1.0 - weight) * B, 3.0);
    EXPECT_NEAR(out[(y * w + 3) * 3 + 0], (1.0 - weight) * R, 3.0);
  }
  EXPECT_EQ(out[(12 * w) * 3], R);
}

// The horizon at the top: no sky row; the plain path copies the picture,
// separately and in place.
TEST_F(StarrySky, HorizonAtTheTopCopiesThePicture) {
  const int w = 30, h = 20;
  const Picture source = TestPictures::Noise(w, h, 4);
  const MP_Params p = Record(0.5f, 0.5f, 0.3f, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p), source);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p, true), source);
}

// The same video position gives the same sky; another one changes the
// twinkling star sizes; a dark sky shows the stars.
TEST_F(StarrySky, SkyIsRepeatablePerVideoTime) {
  const int w = 64, h = 48;
  const Picture source = TestPictures::Uniform(w, h, 1300, 1900, 3200);
  const MP_Params p = Record(0.3f, 0.35f, 0.0f, 0.75f);
  const Picture a = RunKernel(MP_calcPixelStars, w, h, source, p);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p), a);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p, true), a);
  int brighter = 0;
  for (size_t i = 0; i < a.size(); ++i) brighter += a[i] > source[i];
  EXPECT_GT(brighter, 20);
  MP_UI_SetVideoFrameNr(45);
  const Picture later = RunKernel(MP_calcPixelStars, w, h, source, p);
  EXPECT_NE(later, a);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p), later);
  // Below the horizon (row 36 on) nothing changes at any time.
  for (size_t i = static_cast<size_t>(36) * w * 3; i < a.size(); ++i) ASSERT_EQ(later[i], source[i]) << i;
}

// Stars far larger than the picture wrap around it as often as they need
// and never reach outside the star layer.
TEST_F(StarrySky, LargeStarsOnATinyPicture) {
  const int w = 3, h = 2;
  const Picture source = TestPictures::Uniform(w, h, 1000, 1500, 2500);
  const MP_Params p = Record(0.1f, 1.0f, 0.0f, 1.0f);
  const Picture out = RunKernel(MP_calcPixelStars, w, h, source, p);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, p), out);
  EXPECT_NE(out, source);
}

TEST_F(StarrySky, MaskedAndFailures) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 2, 0, 8000);
  MP_Params p = Record(0.4f, 0.5f, 0.0f, 0.8f);
  const Picture full = RunKernel(MP_calcPixelStars, w, h, source, p);
  p.p[5][1] = 50.0f;
  const Picture half = RunKernel(MP_calcPixelStars, w, h, source, p);
  for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(half[i], 0.5 * (source[i] + full[i]), 1.5) << i;

  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, Record(0.4f, 0.5f, 0.0f, 0.8f), false, &result), untouched);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(RunKernel(MP_calcPixelStars, w, h, source, Record(0.4f, 0.5f, 0.0f, 0.8f), false, &result), untouched);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
}

}  // namespace
