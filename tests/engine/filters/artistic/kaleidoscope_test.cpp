// Kaleidoscope: a quarter of light spreads to all four quarters, a picture
// symmetric under the turn comes out as the contrast step alone, failure and
// in-place paths.

#include "engine/filters/artistic/kaleidoscope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kW = 64;
constexpr int kH = 64;

class Kaleidoscope : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 1.0f / 13.0f;  // 4 corners: quarter turns
    params.p[1][0] = 0.5f;          // no twist
    params.p[2][0] = 0.0f;          // no zoom
    params.p[3][0] = 0.5f;
    params.p[4][0] = 0.5f;  // centre (32, 32): quarter turns land on pixels
    params.p[4][1] = 0.5f;
    FilterTest::SetLayer(params, 5, 0, 100.0f);
  }
  Picture Fill(float (*level)(int, int)) const {
    Picture pic(static_cast<size_t>(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c)
          pic[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<uint16_t>(level(x, y) * (1.0f + 0.1f * c));
    return pic;
  }
  // The contrast step alone: the weighted black-and-white point with the
  // kernel's strength and no blend.
  Picture ContrastOnly(const Picture& source) const {
    MP_Params p;
    std::memcpy(&p, &params, sizeof p);
    p.p[0][0] = params.p[3][0] * 0.99f + 0.01f;
    p.p[1][0] = 0.0f;
    p.p[1][1] = 100.0f;
    std::memset(p.p[2], 0, sizeof p.p[2]);
    return RunKernel(MP_calcPixelWeighedBW, kW, kH, source, p);
  }
  MP_Params params;
};

TEST_F(Kaleidoscope, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelKaleidoskop"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelKaleidoskop(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelKaleidoskop(1, 1, pic.data(), nullptr, 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelKaleidoskop(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Kaleidoscope, TurnSymmetricPictureComesOutAsTheContrastStepAlone) {
  // A level growing with the distance from the centre is symmetric under
  // every turn; the samples at 0.9995 of the distance are never brighter
  // than the pixel itself beyond the bilinear rounding.
  const Picture source = Fill([](int x, int y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    return 12000.0f + 400.0f * std::sqrt(dx * dx + dy * dy);
  });
  for (float corners : {0.0f, 1.0f / 13.0f, 1.0f}) {  // 3, 4 and 16 corners
    SCOPED_TRACE(corners);
    params.p[0][0] = corners;
    const Picture out = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params);
    const Picture expected = ContrastOnly(source);
    int worst = 0;
    for (size_t i = 0; i < out.size(); ++i) worst = std::max(worst, std::abs(out[i] - expected[i]));
    EXPECT_LE(worst, 700) << "largest difference from the contrast step alone";
  }
}

TEST_F(Kaleidoscope, FourCornersCopyABrightQuarterIntoEveryQuarter) {
  // Bright top-left quarter, dark elsewhere: after the quarter turns every
  // quarter holds the bright pattern, so the quarters agree up to the
  // quarter turn about the centre.
  const Picture source = Fill([](int x, int y) { return (x < 32 && y < 32) ? 40000.0f + 300.0f * (x % 7) : 3000.0f; });
  params.p[3][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params);
  auto at = [&](int x, int y, int c) { return static_cast<int>(out[(static_cast<size_t>(y) * kW + x) * 3 + c]); };
  for (int y = 4; y < 28; ++y)
    for (int x = 4; x < 28; ++x) {
      // (dx, dy) -> (-dy, dx) about (32, 32): a quarter turn.
      const int tx = 64 - y, ty = x;
      EXPECT_GT(at(tx, ty, 0), 30000) << x << "," << y;
      EXPECT_GT(at(x, 64 - y, 0), 30000) << x << "," << y;
      EXPECT_GT(at(64 - x, 64 - y, 0), 30000) << x << "," << y;
    }
}

TEST_F(Kaleidoscope, InPlaceEqualsSeparateBuffersAndOpacityZeroKeepsTheSource) {
  const Picture source = Fill([](int x, int y) { return 500.0f * ((x * 3 + y * 5) % 97); });
  const Picture separate = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params);
  const Picture inPlace = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params, true);
  EXPECT_EQ(separate, inPlace);
  EXPECT_NE(separate, source);

  FilterTest::SetLayer(params, 5, 0, 0.0f);
  const Picture faded = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params);
  for (size_t i = 0; i < source.size(); ++i) ASSERT_EQ(faded[i], FilterTest::Converted(source[i])) << i;
}

TEST_F(Kaleidoscope, MissingWorkingImageLeavesTheDestinationUntouched) {
  const Picture source = Fill([](int x, int) { return 1000.0f * x; });
  for (int successes : {0, 1}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    int result = 0;
    const Picture out = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params, false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(source.size(), 7));
  }
}

TEST_F(Kaleidoscope, TinyPicturesAndCornerCentre) {
  params.p[4][0] = 0.0f;  // centre in the corner: turned samples wrap
  params.p[4][1] = 0.0f;
  params.p[0][0] = 1.0f;
  for (int w : {1, 2, 5}) {
    SCOPED_TRACE(w);
    Picture source(static_cast<size_t>(w) * 3 * 3, 20000);
    int result = -99;
    RunKernel(MP_calcPixelKaleidoskop, w, 3, source, params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
