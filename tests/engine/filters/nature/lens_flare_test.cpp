// The lens flare on the CPU: the shape exponent, the twenty elements summed
// at one pixel from the element table, the circle and the streaks, bad
// positions and the failure paths.

#include "engine/filters/nature/lens_flare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

MP_Params Record(float intensity, float size, float form, float strength, float lx = 0.5f, float ly = 0.5f) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.p[0][0] = intensity;
  p.p[1][0] = size;
  p.p[2][0] = form;
  p.p[3][0] = 0.15f;  // 10 streaks
  p.p[4][0] = strength;
  p.p[5][0] = lx;
  p.p[5][1] = ly;
  p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
  FilterTest::SetLayer(p, 7, 0, 100.0f);
  return p;
}

class LensFlare : public EngineFixture {};

TEST_F(LensFlare, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelLensFlare")); }

TEST_F(LensFlare, ShapeExponent) {
  EXPECT_EQ(MP_lensFlareExponent(0.5f), 2.0f);
  EXPECT_EQ(MP_lensFlareExponent(0.5003f), 2.0f);  // within 0.001 of 2
  EXPECT_NE(MP_lensFlareExponent(0.5004f), 2.0f);
  EXPECT_NEAR(MP_lensFlareExponent(0.0f), 0.4f, 1e-6f);
  EXPECT_NEAR(MP_lensFlareExponent(1.0f), 3.6f, 1e-6f);
}

// Light source at the centre of a black 64 x 64 picture, "Groesse" 0.5
// (radius 32 x size), white tint, I = 1, no streak modulation: the pixel 5
// columns right of the centre sums every element whose circle holds it,
// from the element table (colour weights, size, kind, streak weight).
TEST_F(LensFlare, OnePixelSumsTheElementTable) {
  struct E {
    double r, g, b, size;
    int kind;
    double sw;
  };
  const E table[20] = {{0.12, 0.12, 0.26, 0.11, 3, 0.5}, {0.12, 0.28, 0.16, 0.04, 2, 0.2},
                       {0.16, 0.15, 0.10, 0.15, 1, 0.2}, {0.80, 0.80, 0.80, 2.00, 2, 1},
                       {0.80, 0.80, 0.80, 2.00, 5, 0},   {0.08, 0.04, 0.04, 0.43, 4, 0.3},
                       {0.10, 0.10, 0.26, 0.10, 3, 0.5}, {0.12, 0.12, 0.26, 0.20, 3, 0.5},
                       {0.15, 0.20, 0.25, 0.13, 3, 0.5}, {0.18, 0.17, 0.12, 0.11, 3, 0.5},
                       {0.10, 0.30, 0.10, 0.01, 2, 0.2}, {0.10, 0.20, 0.10, 0.02, 2, 0.2},
                       {0.18, 0.17, 0.12, 0.12, 3, 0.5}, {0.18, 0.17, 0.12, 0.17, 3, 0.5},
                       {0.18, 0.17, 0.12, 0.08, 3, 0.5}, {0.08, 0.14, 0.06, 0.09, 3, 0.5},
                       {0.06, 0.08, 0.16, 0.04, 2, 0.2}, {0.19, 0.17, 0.04, 0.28, 3, 0.5},
                       {0.10, 0.10, 0.10, 0.50, 4, 0.3}, {0.09, 0.05, 0.03, 0.90, 4, 0.3}};
  const double d = 5.0, n = 1.0 / std::sqrt(3.0);
  double sum[3] = {0, 0, 0};
  for (const E& e : table) {
    const double r = 32.0 * e.size;
    if (!(d < r) || (e.kind == 4 && !(d > 0.85 * r))) continue;
    const double v = (0.5 * e.sw + 1.0 - e.sw) * (1.0 - d / r);
    double w = 0;
    if (e.kind == 1 || e.kind == 3) {
      const double u = e.kind == 1 ? 1.0 - v : 1.0 - std::pow(v, 0.75);
      w = u < 0.9 ? u / 0.9 : 1.0 - (u - 0.9) * 10.0;
    } else if (e.kind == 2) {
      w = v * v;
    } else if (e.kind == 4) {
      const double u = 1.0 - v;
      w = u < 0.9 ? 0.0 : (u < 0.95 ? (u - 0.9) * 20.0 : 1.0 - (u - 0.95) * 20.0);
    } else {
      w = v * v * v * v;
    }
    sum[0] += w * e.r * n;
    sum[1] += w * e.g * n;
    sum[2] += w * e.b * n;
  }
  ASSERT_GT(sum[0], 0.1);
  const int w = 64, h = 64;
  const Picture out = RunKernel(MP_calcPixelLensFlare, w, h, Picture(w * h * 3, 0), Record(0.5f, 0.5f, 0.5f, 0.0f));
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(out[(32 * w + 37) * 3 + c], std::fmin(1.0, sum[c]) * 65535.0, 3.0);
  }
}

// "Form" 0.5 and "Staerke" 0: every element is a circle about the centre,
// so the flare is unchanged by a quarter turn; ten streaks at full strength
// are not. "Intensitaet" 0 leaves the picture as it was (up to the
// conversion).
TEST_F(LensFlare, CircleStreaksAndZeroIntensity) {
  const int w = 48, h = 48;
  const Picture black(w * h * 3, 0);
  const Picture round = RunKernel(MP_calcPixelLensFlare, w, h, black, Record(0.6f, 0.4f, 0.5f, 0.0f));
  const Picture streaked = RunKernel(MP_calcPixelLensFlare, w, h, black, Record(0.6f, 0.4f, 0.5f, 1.0f));
  bool turned = false;
  for (int y = 1; y < h; ++y)
    for (int x = 1; x < w; ++x) {
      ASSERT_EQ(round[(y * w + x) * 3], round[(x * w + y) * 3]) << x << "," << y;
      ASSERT_EQ(round[(y * w + x) * 3], round[(y * w + (w - x)) * 3]) << x << "," << y;
      turned = turned || streaked[(y * w + x) * 3] != streaked[(x * w + y) * 3];
    }
  EXPECT_TRUE(turned);
  EXPECT_GT(round[(24 * w + 30) * 3], 0);

  const Picture source = TestPictures::Noise(w, h, 3);
  Picture converted = source;
  for (auto& v : converted) v = FilterTest::Converted(v);
  EXPECT_EQ(RunKernel(MP_calcPixelLensFlare, w, h, source, Record(0.0f, 0.4f, 0.3f, 1.0f)), converted);
}

// A light source that is not a number or far off the picture places no
// element on it; the picture only passes the conversion.
TEST_F(LensFlare, PositionsOffThePictureDrawNothing) {
  const int w = 30, h = 20;
  const Picture source = TestPictures::Noise(w, h, 8);
  Picture converted = source;
  for (auto& v : converted) v = FilterTest::Converted(v);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float lx : {nan, 1e30f, -1e30f}) {
    SCOPED_TRACE(lx);
    EXPECT_EQ(RunKernel(MP_calcPixelLensFlare, w, h, source, Record(1.0f, 0.3f, 0.2f, 1.0f, lx, lx)), converted);
  }
}

TEST_F(LensFlare, MaskedInPlaceAndFailures) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 6, 0, 30000);
  MP_Params p = Record(0.6f, 0.5f, 0.3f, 0.5f, 0.7f, 0.3f);
  const Picture full = RunKernel(MP_calcPixelLensFlare, w, h, source, p);
  EXPECT_EQ(RunKernel(MP_calcPixelLensFlare, w, h, source, p, true), full);
  p.p[7][1] = 50.0f;
  const Picture half = RunKernel(MP_calcPixelLensFlare, w, h, source, p);
  for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(half[i], 0.5 * (source[i] + full[i]), 1.5) << i;
  EXPECT_EQ(RunKernel(MP_calcPixelLensFlare, w, h, source, p, true), half);

  int result = 0;
  MP_ArmScratchBufferFailure(0);
  const Picture out = RunKernel(MP_calcPixelLensFlare, w, h, source, Record(0.6f, 0.5f, 0.5f, 0.0f), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));
}

}  // namespace
