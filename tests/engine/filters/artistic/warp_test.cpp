// Warp light streaks on the CPU: hand-computed rays on tiny pictures,
// invariants (flat pictures, a zero mask, opacity 0, geometry outside the
// sets, in place), the centre rules and the failure path.

#include "engine/filters/artistic/warp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Warp : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.p[0][0] = 1.0f;  // longest rays
    params.p[1][0] = 0.0f;  // no glow
    params.p[2][0] = 0.5f;
    params.p[2][1] = 0.5f;
    FilterTest::SetFlatCurve(params, 3, 1.0f);
    FilterTest::SetLayer(params, 4, 0, 100.0f);
  }
  MP_Params params;
};

double Glow(double a, double o) { return std::min(1.0, (a * a + o * o) * 0.707); }

TEST_F(Warp, RayOfTwoPixelsTowardsTheCornerAveragesItsSamples) {
  // 2 x 1, centre (0, 0). Pixel 1 lies 1 from the centre, the diagonal is
  // sqrt(5): n = int(1 * 5010 / sqrt(5)) = 2240 samples; the first step
  // already leaves pixel 1, so 2239 samples read pixel 0. Pixel 0 is the
  // centre: one sample, its own colour.
  const Picture source = {1000, 30000, 65535, 41000, 2000, 12000};
  params.p[2][0] = 0.0f;
  params.p[2][1] = 0.0f;
  for (float glow : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(glow);
    params.p[1][0] = glow;
    const Picture out = RunKernel(MP_calcPixelWarp, 2, 1, source, params);
    for (int c = 0; c < 3; ++c) {
      const double o0 = source[c] / 65535.0, o1 = source[3 + c] / 65535.0;
      const double a1 = (source[3 + c] + 2239.0 * source[c]) / 2240.0 / 65535.0;
      const double want0 = glow * Glow(o0, o0) + (1 - glow) * o0;
      const double want1 = glow * Glow(a1, o1) + (1 - glow) * a1;
      EXPECT_NEAR(out[c], want0 * 65535.0, 1.0) << "channel " << c;
      EXPECT_NEAR(out[3 + c], want1 * 65535.0, 1.0) << "channel " << c;
    }
  }
}

TEST_F(Warp, FlatPictureKeepsItsColourWithoutGlowAndTakesTheGlowWithFullGlow) {
  const Picture flat = TestPictures::Uniform(40, 30, 20000, 40000, 60000);
  for (float length : {0.0f, 0.4f, 1.0f}) {
    params.p[0][0] = length;
    params.p[1][0] = 0.0f;
    Picture out = RunKernel(MP_calcPixelWarp, 40, 30, flat, params);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], flat[i], 1) << "length " << length << " at " << i;
    params.p[1][0] = 1.0f;
    out = RunKernel(MP_calcPixelWarp, 40, 30, flat, params);
    for (size_t i = 0; i < out.size(); ++i) {
      const double o = flat[i] / 65535.0;
      ASSERT_NEAR(out[i], Glow(o, o) * 65535.0, 1.0) << "length " << length << " at " << i;
    }
  }
  // 60000 / 65535 glows to min(1, 1.414 * 0.838) = 1.
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, 40, 30, flat, params)[2], 65535);
}

TEST_F(Warp, StreaksPullColourFromTheCentreOutwards) {
  // A white disc in the middle of a black picture: with long rays the
  // pixels outside the disc pick up white along their rays, more the nearer
  // they are; without the mask nothing changes.
  const int w = 64, h = 48;
  Picture disc = TestPictures::Uniform(w, h, 0, 0, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x - 32) * (x - 32) + (y - 24) * (y - 24) <= 36) std::fill_n(&disc[(y * w + x) * 3], 3, 65535);
  const Picture out = RunKernel(MP_calcPixelWarp, w, h, disc, params);
  auto at = [&](int x, int y) { return out[(y * w + x) * 3]; };
  EXPECT_EQ(at(32, 24), 65535);
  EXPECT_GT(at(40, 24), 0);
  EXPECT_GT(at(40, 24), at(50, 24));
  EXPECT_GT(at(32, 34), at(32, 44));
  EXPECT_EQ(at(0, 0), 0) << "a corner ray reaches only 78 % of the way to the disc";

  FilterTest::SetFlatCurve(params, 3, 0.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, w, h, disc, params), disc) << "a mask of 0 leaves the picture";
}

TEST_F(Warp, CentreAtTheRightEdgeIsTheLastColumn) {
  const Picture noise = TestPictures::Noise(64, 8, 11);
  params.p[2][0] = 1.0f;
  params.p[2][1] = 1.0f;
  const Picture edge = RunKernel(MP_calcPixelWarp, 64, 8, noise, params);
  params.p[2][0] = 63.0f / 64.0f;
  params.p[2][1] = 7.0f / 8.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, 64, 8, noise, params), edge);
  // A centre outside the picture on the other side (a damaged preset) is
  // held to the first column and row instead of reading before the picture.
  params.p[2][0] = -3.0f;
  params.p[2][1] = -0.5f;
  const Picture low = RunKernel(MP_calcPixelWarp, 64, 8, noise, params);
  params.p[2][0] = 0.0f;
  params.p[2][1] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, 64, 8, noise, params), low);
}

TEST_F(Warp, OpacityGeometryInPlaceAndRepeatability) {
  const int w = 48, h = 36;
  const Picture noise = TestPictures::Noise(w, h, 3);
  params.p[1][0] = 0.6f;
  const Picture plain = RunKernel(MP_calcPixelWarp, w, h, noise, params);
  EXPECT_NE(plain, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, w, h, noise, params), plain) << "equal settings, equal pictures";
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, w, h, noise, params, true), plain) << "in place";
  // Through the dispatcher by name.
  Picture src = noise, dst(noise.size());
  MP_Params copy = params;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelWarp", w, h, src.data(), dst.data(), 6, 6, &copy, -1, 0, 1), 0);
  EXPECT_EQ(dst, plain);

  FilterTest::SetLayer(params, 4, 0, 0.0f);
  Picture out = RunKernel(MP_calcPixelWarp, w, h, noise, params);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(noise[i])) << i;

  // An additive set over the left third only.
  FilterTest::SetLayer(params, 4, 0, 100.0f);
  FilterTest::SetGeometry(params, 5, 0, {1, 1.0f / 6.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f / 6.0f, 0.5f});
  out = RunKernel(MP_calcPixelWarp, w, h, noise, params);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y * w + x) * 3;
      if (x >= 17) {
        ASSERT_EQ(out[i], FilterTest::Converted(noise[i])) << x << "," << y;
      } else if (x >= 4 && x <= 12 && y >= 9 && y <= 27) {
        ASSERT_NEAR(out[i], plain[i], 1) << "fully inside the set: the plain result, " << x << "," << y;
      }
    }
  }
}

TEST_F(Warp, BenchmarkClosingRowsRunAndTheScratchFailureLeavesTheDestination) {
  // The closing phase of the benchmark: length 0.4, glow 0.9, a moving
  // centre, a flat mask curve.
  params.p[0][0] = 0.4f;
  params.p[1][0] = 0.9f;
  params.p[2][0] = 0.35f * std::sin(0.00051f * 30000.0f) + 0.5f;
  params.p[2][1] = 0.35f * std::cos(0.00063f * 30000.0f) + 0.5f;
  const Picture noise = TestPictures::Noise(320, 240, 5, 10000, 50000);
  const Picture out = RunKernel(MP_calcPixelWarp, 320, 240, noise, params);
  EXPECT_NE(out, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelWarp, 320, 240, noise, params), out);
  // On a flat picture of 60000 / 65535 = 0.9155 the glow is
  // min(1, 0.707 * 2 * 0.9155^2 = 1.185) = 1 and the streak
  // 0.9 * 1 + 0.1 * 0.9155 = 0.99155.
  const Picture flat = TestPictures::Uniform(64, 48, 60000, 60000, 60000);
  const double o = 60000.0 / 65535.0, want = 0.9 * Glow(o, o) + 0.1 * o;
  EXPECT_NEAR(want, 0.99155, 1e-5);
  for (uint16_t v : RunKernel(MP_calcPixelWarp, 64, 48, flat, params)) ASSERT_NEAR(v, want * 65535.0, 1.0);

  // A size whose scratch image cannot be had: -1 before anything is read or written.
  Picture tiny(3, 5), dst(3, 9);
  MP_Params copy = params;
  EXPECT_EQ(MP_calcPixelWarp(1 << 30, 1 << 30, tiny.data(), dst.data(), 6, 6, &copy), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Picture(3, 9));
}

}  // namespace
