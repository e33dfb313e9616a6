#include "engine/filters/lens/vignette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "tests/engine/filters/lens/lens_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Picture = std::vector<uint16_t>;

using LensTest::Blank;

// Vignette: strength, hardness 0.1, aspect 0.5, centre (0.5, 0.5), tint.
std::unique_ptr<MP_Params> VignetteRecord(float strength, float r = 1, float g = 1, float b = 1) {
  auto p = Blank();
  p->p[0][0] = strength;
  p->p[1][0] = 0.1f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = p->p[3][1] = 0.5f;
  p->p[4][2] = r;
  p->p[4][3] = g;
  p->p[4][4] = b;
  p->p[5][1] = 100.0f;
  return p;
}

std::unique_ptr<MP_Params> CenterRecord(float centre, float borders) {
  auto p = Blank();
  p->p[0][0] = centre;
  p->p[1][0] = borders;
  p->p[2][0] = 0.5f;
  p->p[3][0] = p->p[3][1] = 0.5f;
  p->p[4][1] = 100.0f;
  return p;
}

Picture RunKernel(const char* kernel, const Picture& src, int w, int h, MP_Params* p) {
  Picture in = src, dst(src.size(), 7);
  EXPECT_EQ(MP_ExecuteKernelCPU(kernel, w, h, in.data(), dst.data(), 6, 6, p, 0, 0, 1), MP_SUCCESS);
  return dst;
}

size_t At(int w, int x, int y) { return (static_cast<size_t>(y) * w + x) * 3; }

class VignetteTest : public EngineFixture {};

TEST_F(VignetteTest, NeutralStrengthOnlyRaisesZerosOnThePlainPath) {
  const int w = 10, h = 6;
  Picture src = TestPictures::Noise(w, h, 12);
  src[0] = src[4] = src[17] = 0;
  for (const auto& tint : {std::vector<float>{1, 1, 1}, std::vector<float>{0.9f, 0.3f, 0.1f}}) {
    auto p = VignetteRecord(0.5f, tint[0], tint[1], tint[2]);
    Picture want = src;
    for (auto& v : want) v = std::max<uint16_t>(v, 1);
    EXPECT_EQ(RunKernel("MP_calcPixelVignette", src, w, h, p.get()), want);
  }
}

TEST_F(VignetteTest, DarkensTowardsTheBordersAndTintsOnlyWithAColour) {
  const int w = 16, h = 10;
  const Picture src = TestPictures::Uniform(w, h, 40000, 40000, 40000);
  auto p = VignetteRecord(0.0f);  // full darkening: z = 0.05, t = sqrt(3.9)
  const Picture out = RunKernel("MP_calcPixelVignette", src, w, h, p.get());
  EXPECT_NEAR(out[At(w, 8, 5)], 40000, 1);  // the exact centre keeps its value
  EXPECT_LT(out[At(w, 0, 0)], 100);          // the corner goes to black
  for (int x = 9; x < w; ++x) EXPECT_LE(out[At(w, x, 5)], out[At(w, x - 1, 5)]) << x;
  for (size_t i = 0; i < out.size(); i += 3) ASSERT_EQ(out[i], out[i + 2]);  // grey stays grey

  auto grey = VignetteRecord(0.3f, 0.4f, 0.4f, 0.4f), white = VignetteRecord(0.3f);
  EXPECT_EQ(RunKernel("MP_calcPixelVignette", src, w, h, grey.get()),
            RunKernel("MP_calcPixelVignette", src, w, h, white.get()));
  auto blue = VignetteRecord(0.3f, 0.1f, 0.2f, 0.9f);
  const Picture tinted = RunKernel("MP_calcPixelVignette", src, w, h, blue.get());
  EXPECT_GT(tinted[At(w, 1, 1) + 2], tinted[At(w, 1, 1)]);  // the border turns blue

  auto bright = VignetteRecord(0.8f);  // brightening: the borders get lighter
  const Picture lit = RunKernel("MP_calcPixelVignette", src, w, h, bright.get());
  EXPECT_GT(lit[At(w, 0, 0)], 40000);
  EXPECT_NEAR(lit[At(w, 8, 5)], 40000, 1);
}

// At the ends of "Intensität" and "Schärfe" the falloff of the corners is 0
// in single precision. Brightening holds the inverted factor finite, so no
// channel becomes a NaN (0 times an infinite factor): on the masked path at
// half opacity a channel whose tint is 0 comes out as the blend of the
// source and (1 - t) times it, v (1 - t / 2) with t = sqrt(3.9), where a NaN
// would have been written as black; the red channel, brightened by the
// largest factor, is white.
TEST_F(VignetteTest, SliderEndsKeepTheFactorFinite) {
  const int w = 24, h = 16;
  const Picture src = TestPictures::Noise(w, h, 21, 1000, 60000);
  struct Case {
    float strength, hardness;
    bool masked;
  };
  const Case cases[] = {{1.0f, 1.0f, true},  {1.0f, 1.0f, false}, {1.0f, 0.0f, true},
                        {0.0f, 1.0f, true},  {0.0f, 1.0f, false}, {0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "strength " << c.strength << ", hardness " << c.hardness
                                      << (c.masked ? ", masked" : ", plain"));
    auto p = VignetteRecord(c.strength, 1.0f, 0.0f, 0.0f);  // a red tint: green and blue tint to 0
    p->p[1][0] = c.hardness;
    if (c.masked) p->p[5][1] = 50.0f;
    const Picture out = RunKernel("MP_calcPixelVignette", src, w, h, p.get());
    EXPECT_NEAR(out[At(w, 12, 8) + 1], src[At(w, 12, 8) + 1], 1.0)
        << "the exact centre keeps its value";
    if (!(c.strength == 1.0f && c.hardness == 1.0f)) continue;
    // The corner: falloff 0 in single precision.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
      const size_t i = At(w, x, y);
      if (c.masked) {
        const double kept = 1.0 - std::sqrt(3.9) / 2.0;
        EXPECT_EQ(out[i], 65535) << x << "," << y;
        EXPECT_NEAR(out[i + 1], src[i + 1] * kept, 1.0) << x << "," << y;
        EXPECT_NEAR(out[i + 2], src[i + 2] * kept, 1.0) << x << "," << y;
        EXPECT_GT(out[i + 1], 0) << x << "," << y;
      } else {
        EXPECT_EQ(out[i], 65535) << x << "," << y;
        EXPECT_EQ(out[i + 1], 0) << x << "," << y;
        EXPECT_EQ(out[i + 2], 0) << x << "," << y;
      }
    }
  }
}

TEST_F(VignetteTest, ExcludedPixelsKeepTheirExactValueAndInPlaceMatches) {
  const int w = 8, h = 4;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(257 + 4 * (i % 3));
  for (const char* k : {"MP_calcPixelVignette", "MP_calcPixelCenterLight"}) {
    SCOPED_TRACE(k);
    const bool vignette = std::strcmp(k, "MP_calcPixelVignette") == 0;
    auto p = vignette ? VignetteRecord(0.1f) : CenterRecord(0.9f, 0.1f);
    const Picture whole = RunKernel(k, src, w, h, p.get());
    Picture inPlace = src;
    ASSERT_EQ(MP_ExecuteKernelCPU(k, w, h, inPlace.data(), inPlace.data(), 6, 6, p.get(), 0, 0, 1), MP_SUCCESS);
    EXPECT_EQ(inPlace, whole);
    const float set[8] = {1, 0.25f, 1, 1, 0.5f, 1, 0.25f, 0.5f};
    std::copy(set, set + 8, p->p[vignette ? 6 : 5]);
    const Picture part = RunKernel(k, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
      for (int x = w / 2 + 1; x < w; ++x)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(part[At(w, x, y) + c], src[At(w, x, y) + c]) << x << "," << y;
  }
}

TEST_F(VignetteTest, CenterLightExponents) {
  struct Case {
    float d, ac, ab, e;
  };
  const Case cases[] = {{0, 1, 0, 0},     {0, -1, 0, 2},    {0.25f, 1, 0, 0.5f}, {0.5f, 1, 1, 1},
                        {0.75f, 0, 1, 3.375f}, {2, 0, 1, 8}, {2, 0, -0.5f, 0.125f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.ac << " " << c.ab);
    EXPECT_NEAR(MP_centerLightExponent(c.d, c.ac, c.ab), c.e, 1e-6);
  }
}

TEST_F(VignetteTest, CenterLightByHand) {
  const int w = 8, h = 6;
  const Picture src = TestPictures::Noise(w, h, 21, 100, 60000);
  auto full = CenterRecord(1.0f, 0.5f);  // "Mitte" 100 %: exponent 0 at the exact centre
  const Picture out = RunKernel("MP_calcPixelCenterLight", src, w, h, full.get());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[At(w, 4, 3) + c], 65535);
  auto neutral = CenterRecord(0.5f, 0.5f);  // exponents 1: only the round trip
  const Picture same = RunKernel("MP_calcPixelCenterLight", src, w, h, neutral.get());
  for (size_t i = 0; i < src.size(); ++i) ASSERT_LE(src[i] - same[i], 1u) << i;
  auto dark = CenterRecord(0.5f, 0.0f);  // "Ränder" 0 %: ab = 1, corners to the power up to 8
  const Picture corners = RunKernel("MP_calcPixelCenterLight", src, w, h, dark.get());
  EXPECT_LT(corners[0], src[0]);
}

TEST_F(VignetteTest, NullBuffersAreRefused) {
  auto p = VignetteRecord(0.2f);
  Picture pic(12, 0);
  EXPECT_EQ(MP_calcPixelVignette(2, 2, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelCenterLight(2, 2, pic.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
}

}  // namespace
