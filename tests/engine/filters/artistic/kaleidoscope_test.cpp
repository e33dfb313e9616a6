// Kaleidoscope: a quarter of light spreads to all four quarters, a picture
// symmetric under the turn comes out as the contrast step alone, failure and
// in-place paths.

#include "engine/filters/artistic/kaleidoscope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/previous_output.h"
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
  for (int successes : {0, 1, 2}) {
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

// The pictures the kernel gave before its turning passes were made faster
// (hashes recorded from the earlier code), on a picture with structure and
// noise: corner counts, twist, zoom, an off-centre centre and a blend.
TEST_F(Kaleidoscope, KeepsTheRecordedPictures) {
  struct Case {
    float corners, twist, zoom, contrast, cx, cy, opacity;
    uint64_t hash;
  };
  const Case cases[] = {
      {1.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 100.0f, 0x4d15089948620424ull},
      {1.0f, 0.1f, 0.6f, 0.8f, 0.37f, 0.61f, 100.0f, 0xd24c0fc938bdbc4bull},
      {0.0f, 0.9f, 0.3f, 0.2f, 0.05f, 0.9f, 60.0f, 0x632d6b8acd5f6c3cull},
      {0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.0f, 100.0f, 0x937bf79e25d0c506ull},
  };
  constexpr int w = 93, h = 67;
  const Picture source = PreviousOutput::StructuredNoise(w, h);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.corners << " " << c.twist << " " << c.zoom << " " << c.cx << " " << c.cy);
    params.p[0][0] = c.corners;
    params.p[1][0] = c.twist;
    params.p[2][0] = c.zoom;
    params.p[3][0] = c.contrast;
    params.p[4][0] = c.cx;
    params.p[4][1] = c.cy;
    FilterTest::SetLayer(params, 5, 0, c.opacity);
    const Picture out = RunKernel(MP_calcPixelKaleidoskop, w, h, source, params);
    const Picture inPlace = RunKernel(MP_calcPixelKaleidoskop, w, h, source, params, true);
    EXPECT_EQ(out, inPlace);
    EXPECT_EQ(PreviousOutput::Hash(out), c.hash) << std::hex << PreviousOutput::Hash(out);
  }
}

// A cancel during the turning passes: the kernel stops, the destination
// (and, in place, the source) stays as it was.
int g_cancelAfter = 0;
void CancelOnProgress(int, float) {
  if (--g_cancelAfter == 0) MP_UI_SetAbort(1);
}

TEST_F(Kaleidoscope, ACancelLeavesTheDestinationAsItWas) {
  params.p[0][0] = 1.0f;
  const Picture source = PreviousOutput::StructuredNoise(kW, kH);
  const MP_ProgressSink previous = MP_SetProgressSink(CancelOnProgress);
  for (int reports : {1, 5, 14}) {
    for (bool inPlace : {false, true}) {
      SCOPED_TRACE(testing::Message() << reports << (inPlace ? " in place" : ""));
      g_cancelAfter = reports;
      MP_SetProgressTriple(1, 0.0f, 1.0f);
      int result = -99;
      const Picture out = RunKernel(MP_calcPixelKaleidoskop, kW, kH, source, params, inPlace, &result);
      const bool cancelled = MP_KernelRunWasCancelled();
      MP_UI_SetAbort(0);
      EXPECT_TRUE(cancelled);
      EXPECT_EQ(result, MP_SUCCESS);
      EXPECT_EQ(out, inPlace ? source : Picture(source.size(), 7));
    }
  }
  MP_SetProgressSink(previous);
}

}  // namespace
