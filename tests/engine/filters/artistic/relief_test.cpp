// Wax and foil relief on the CPU: the flat-picture factors, a hand-computed
// three-pixel slope, the seamless panorama wrap, the radius clamp, in place,
// blending and the failure paths.

#include "engine/filters/artistic/relief.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

struct ReliefKernel {
  const char* name;
  FilterTest::Kernel kernel;
  bool foil;
};
const ReliefKernel kKernels[] = {{"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint, false},
                                 {"MP_calcPixelPlastics", MP_calcPixelPlastics, true}};

class Relief : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 1.0f;
    params.p[0][0] = 0.1f;  // K = 5
    params.p[1][0] = 0.5f;  // e = 1.001
    params.p[2][0] = 0.4f;
    params.p[2][1] = 0.4f;
    FilterTest::SetLayer(params, 3, 0, 100.0f);
    MP_calcKernelWidths(5, &params);
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

// The power table entry the kernels look up for a cosine.
double TableShade(double cosine, double e) {
  const int i = std::abs(static_cast<int>(static_cast<float>(cosine) * 65535.0f));
  return std::pow(i / 65535.0, e) * (e * 0.5 + 1.0);
}

TEST_F(Relief, FlatPicturesTakeOneFactorEverywhere) {
  // gx = gy = 0: cos = Lz / |L|. Wax multiplies by the shading, foil keeps
  // the brighter of pixel and highlight.
  const double e = 1.001;
  struct Case {
    float lightX, lightY;
    uint16_t grey;
  };
  const Case cases[] = {{0.4f, 0.4f, 30000}, {0.5f, 0.5f, 30000}, {0.75f, 0.25f, 5000}, {0.75f, 0.25f, 60000},
                        {0.5f, 0.5f, 50000}};
  for (const ReliefKernel& k : kKernels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << k.name << " light " << c.lightX << "," << c.lightY << " grey " << c.grey);
      params.p[2][0] = c.lightX;
      params.p[2][1] = c.lightY;
      const double lx = c.lightX - 0.5, ly = c.lightY - 0.5;
      const double s = TableShade(0.1 / std::sqrt(lx * lx + ly * ly + 0.01), e);
      const Picture flat = TestPictures::Uniform(24, 16, c.grey, c.grey, c.grey);
      const Picture out = RunKernel(k.kernel, 24, 16, flat, params);
      const double want = k.foil ? std::max(c.grey / 65535.0, std::min(1.0, s)) * 65535.0
                                 : std::min(65535.0, c.grey * s);
      for (uint16_t v : out) ASSERT_NEAR(v, want, 1.0);
    }
  }
  // The factors the operators start with: wax (0.577)^e (1 + e/2), foil
  // 0.1 / 0.3674 = 0.272.
  EXPECT_NEAR(TableShade(0.1 / std::sqrt(0.03), e), std::pow(0.57735, e) * (1 + e / 2), 1e-4);
  EXPECT_NEAR(0.1 / std::sqrt(0.0625 + 0.0625 + 0.01), 0.1 / 0.3674, 1e-4);
}

TEST_F(Relief, ThreePixelSlopeIsShadedByItsAngleToTheLight) {
  // Luminance = red (weights 1, 0, 0). K = 1 on a 3 x 1 picture: the middle
  // pixel sees its two neighbours with weights -1/2 and +1/2, so
  // gx = 10 * 0.5 (l0 - l2) / 1, gy = 0; the edge pixels see one neighbour.
  params.lumr = 1.0f;
  params.lumg = 0.0f;
  params.lumb = 0.0f;
  params.p[0][0] = 0.02f;  // K = 1
  params.p[2][0] = 0.4f;   // L = (-0.1, 0, 0.1)
  params.p[2][1] = 0.5f;
  MP_calcKernelWidths(1, &params);
  ASSERT_GE(params.lx[500], 1);
  const Picture source = {10000, 20000, 30000, 30000, 20000, 10000, 50000, 40000, 30000};
  const double e = 1.001;
  auto shadeOf = [&](double gx) {
    const double c = (gx * -0.1 + 0.1) / (std::sqrt(gx * gx + 1.0) * std::sqrt(0.02));
    return TableShade(c, e);
  };
  const double l0 = 10000 / 65535.0, l1 = 30000 / 65535.0, l2 = 50000 / 65535.0;
  // Pixel 0: neighbour +1 only, weight 1/2: gx = (l0 - l1) * 0.5 * 10 / 0.5.
  const double s0 = shadeOf((l0 - l1) * 10.0);
  const double s1 = shadeOf((0.5 * (l0 - l2)) * 10.0);
  const double s2 = shadeOf((l2 - l1) * -10.0);
  const double shades[3] = {s0, s1, s2};
  for (const ReliefKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    const Picture out = RunKernel(k.kernel, 3, 1, source, params);
    for (int x = 0; x < 3; ++x) {
      for (int c = 0; c < 3; ++c) {
        const double o = source[x * 3 + c];
        const double want = k.foil ? std::max(o, std::min(1.0, shades[x]) * 65535.0) : std::min(65535.0, o * shades[x]);
        EXPECT_NEAR(out[x * 3 + c], want, 2.0) << "pixel " << x << " channel " << c;
      }
    }
  }
  // Pixel 1 falls towards the light on its left: its normal leans towards
  // the light, so it is lit more than a flat pixel.
  EXPECT_GT(s1, shadeOf(0.0));
}

Picture RollColumns(const Picture& pic, int w, int h, int shift) {
  Picture out(pic.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) out[(y * w + (x + shift) % w) * 3 + c] = pic[(y * w + x) * 3 + c];
  return out;
}

TEST_F(Relief, PanoramaModeShadesAcrossTheSideEdgesSeamlessly) {
  // With wrap-around, turning the picture sideways turns the result the same
  // way; without it the edge columns see a one-sided kernel.
  const int w = 32, h = 12;
  const Picture noise = TestPictures::Noise(w, h, 21);
  for (const ReliefKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    MP_UI_SetPanoramaMode(1);
    const Picture out = RunKernel(k.kernel, w, h, noise, params);
    EXPECT_EQ(RunKernel(k.kernel, w, h, RollColumns(noise, w, h, 11), params), RollColumns(out, w, h, 11));
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(RunKernel(k.kernel, w, h, noise, params), out);
  }
}

TEST_F(Relief, RadiusBeyondTheHalfWidthTableIsHeldTo500) {
  // A kernel-size multiplier of 4 or 16 asks for K = 200 or 800; the table of
  // half widths and the gradient weights end at 500, so 800 reads as 500.
  MP_calcKernelWidths(500, &params);
  const int w = 40, h = 24;
  const Picture noise = TestPictures::Noise(w, h, 8);
  params.p[0][0] = 1.0f;
  for (const ReliefKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    params.unit_kernel_multiplier = 10.0f;  // K = 500 exactly
    const Picture at500 = RunKernel(k.kernel, w, h, noise, params);
    params.unit_kernel_multiplier = 16.0f;
    EXPECT_EQ(RunKernel(k.kernel, w, h, noise, params), at500);
    params.unit_kernel_multiplier = 4.0f;
    int result = -99;
    RunKernel(k.kernel, w, h, noise, params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
  EXPECT_EQ(MP_reliefRadius(800.0f), 500);
  EXPECT_EQ(MP_reliefRadius(0.3f), 1);
  EXPECT_EQ(MP_reliefRadius(std::nanf("")), 1);
}

TEST_F(Relief, InPlaceByNameBlendingAndFailures) {
  const int w = 30, h = 20;
  const Picture noise = TestPictures::Noise(w, h, 4);
  for (const ReliefKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    const Picture plain = RunKernel(k.kernel, w, h, noise, params);
    EXPECT_NE(plain, noise);
    EXPECT_EQ(RunKernel(k.kernel, w, h, noise, params, true), plain) << "in place";
    Picture src = noise, dst(noise.size(), 7);
    MP_Params copy = params;
    ASSERT_EQ(MP_ExecuteKernelCPU(k.name, w, h, src.data(), dst.data(), 6, 6, &copy, -1, 0, 1), MP_SUCCESS);
    EXPECT_EQ(dst, plain);

    // Opacity 0: the picture through the float conversion.
    MP_Params faded = params;
    FilterTest::SetLayer(faded, 3, 0, 0.0f);
    const Picture none = RunKernel(k.kernel, w, h, noise, faded);
    for (size_t i = 0; i < none.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(noise[i])) << i;
    // Half opacity: halfway between picture and effect (where the effect is
    // not saturated: the blend mixes before it clamps).
    FilterTest::SetLayer(faded, 3, 0, 50.0f);
    const Picture half = RunKernel(k.kernel, w, h, noise, faded);
    for (size_t i = 0; i < half.size(); ++i)
      if (plain[i] < 65000) {
        ASSERT_NEAR(half[i], (noise[i] + plain[i]) / 2.0, 1.5) << i;
      }
    // An additive geometry set over the left third: outside it the picture.
    MP_Params masked = params;
    FilterTest::SetGeometry(masked, 4, 0, {1, 1.0f / 6.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f / 6.0f, 0.5f});
    const Picture part = RunKernel(k.kernel, w, h, noise, masked);
    for (int y = 0; y < h; ++y)
      for (int x = 12; x < w; ++x)
        ASSERT_EQ(part[(y * w + x) * 3], FilterTest::Converted(noise[(y * w + x) * 3])) << x << "," << y;

    Picture tiny(3, 5), out(3, 9);
    MP_Params record = params;
    EXPECT_EQ(k.kernel(1 << 30, 1 << 30, tiny.data(), out.data(), 6, 6, &record), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(3, 9)) << "the destination stays untouched";
    EXPECT_EQ(k.kernel(w, h, nullptr, out.data(), 6, 6, &record), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(w, h, tiny.data(), nullptr, 6, 6, &record), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(w, h, tiny.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(k.kernel(0, h, tiny.data(), out.data(), 6, 6, &record), MP_SUCCESS);
  }
}

}  // namespace
