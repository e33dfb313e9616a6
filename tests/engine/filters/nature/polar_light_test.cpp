// Polar light on a black 120 x 100 picture: no light at "Intensität" 0, a
// vertical line lighting one column, "Höhe" 0 one row, the ray profile
// brightest near its bottom and the curtain brightest in the line's middle,
// lines reaching out of the picture, "Variante", the same aurora for every
// thread count and both buffer uses, opacity and the failure paths.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/nature/weather.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int W = 120, H = 100;

class PolarLight : public EngineFixture {
 protected:
  // The definition's defaults with "Intensität" 1: "Höhe" 0.25,
  // "Fluktuation" 0.7, "Variante" 0.3, the line (0.1, 0.15)-(0.9, 0.35),
  // colour (0.55, 0.98, 0.69), normal layer at 100 %, no geometry.
  static MP_Params Record() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.7f;
    p.p[3][0] = 0.3f;
    Line(p, 0.1f, 0.15f, 0.9f, 0.35f);
    p.p[5][2] = 0.55f;
    p.p[5][3] = 0.98f;
    p.p[5][4] = 0.69f;
    FilterTest::SetLayer(p, 6, 0, 100.0f);
    return p;
  }
  static void Line(MP_Params& p, float x1, float y1, float x2, float y2) {
    p.p[4][0] = x1;
    p.p[4][1] = y1;
    p.p[4][2] = x2;
    p.p[4][3] = y2;
  }
  const Picture black = TestPictures::Uniform(W, H, 0, 0, 0);
};

uint16_t Green(const Picture& p, int x, int y) { return p[(static_cast<size_t>(y) * W + x) * 3 + 1]; }

TEST_F(PolarLight, IsAStandingKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelPolarLight")); }

// "Intensität" 0: no sample passes the brightness threshold.
TEST_F(PolarLight, NoIntensityLeavesThePicture) {
  const Picture source = TestPictures::Noise(W, H, 13);
  MP_Params p = Record();
  p.p[0][0] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelPolarLight, W, H, source, p, false), source);
  EXPECT_EQ(RunKernel(MP_calcPixelPolarLight, W, H, source, p, true), source);
}

// A vertical line through column 60: every ray falls on that column (the
// fraction is 0, so its right neighbour gets nothing).
TEST_F(PolarLight, VerticalLineLightsOneColumn) {
  MP_Params p = Record();
  Line(p, 0.5f, 0.2f, 0.5f, 0.6f);
  const Picture out = RunKernel(MP_calcPixelPolarLight, W, H, black, p);
  int lit = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (Green(out, x, y) == 0) continue;
      ASSERT_EQ(x, 60) << y;
      ++lit;
    }
  EXPECT_GT(lit, 10);
}

// Without fluctuation every sample sits on the line; "Höhe" 0 makes every
// ray one pixel high, so a horizontal line lights its own row only.
TEST_F(PolarLight, NoHeightLightsOneRow) {
  MP_Params p = Record();
  p.p[1][0] = 0.0f;
  p.p[2][0] = 0.0f;
  Line(p, 0.1f, 0.5f, 0.9f, 0.5f);
  const Picture out = RunKernel(MP_calcPixelPolarLight, W, H, black, p);
  int lit = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (Green(out, x, y) == 0) continue;
      ASSERT_EQ(y, 50) << x;
      ++lit;
    }
  EXPECT_GT(lit, 80);
}

// Without fluctuation on a horizontal line at row 50 with "Höhe" 1, each
// ray is about 42 rows high: the profile rises to its peak in the lower
// part of the ray and drops at its bottom; the curtain fades towards the
// line's ends (column 12 .. 108).
TEST_F(PolarLight, RayProfileAndFadingEnds) {
  MP_Params p = Record();
  p.p[1][0] = 1.0f;
  p.p[2][0] = 0.0f;
  Line(p, 0.1f, 0.5f, 0.9f, 0.5f);
  const Picture out = RunKernel(MP_calcPixelPolarLight, W, H, black, p);
  int top = -1, bottom = -1, peak = -1;
  for (int y = 0; y < H; ++y) {
    const uint16_t g = Green(out, 60, y);
    if (g == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    if (peak < 0 || g > Green(out, 60, peak)) peak = y;
  }
  ASSERT_GE(top, 0);
  EXPECT_NEAR(bottom - top + 1, 42, 3);
  EXPECT_GT(peak - top, (bottom - top) * 7 / 10);
  EXPECT_LT(Green(out, 60, top) * 10, Green(out, 60, peak));
  EXPECT_LT(Green(out, 60, bottom) * 2, Green(out, 60, peak));
  auto column = [&](int x) {
    int sum = 0;
    for (int y = 0; y < H; ++y) sum += Green(out, x, y);
    return sum;
  };
  EXPECT_GT(column(60), 3 * column(15));
  EXPECT_GT(column(60), 3 * column(105));
}

// A line reaching beyond the picture draws only inside it and never into
// the first column; a line wholly outside draws nothing.
TEST_F(PolarLight, LinesOutsideThePicture) {
  MP_Params p = Record();
  Line(p, -0.8f, -0.5f, 1.8f, 1.9f);
  int result = -99;
  const Picture out = RunKernel(MP_calcPixelPolarLight, W, H, black, p, false, &result);
  ASSERT_EQ(result, MP_SUCCESS);
  EXPECT_NE(out, black);
  for (int y = 0; y < H; ++y) ASSERT_EQ(Green(out, 0, y), 0) << y;
  Line(p, -0.9f, 0.5f, -0.2f, 0.5f);
  EXPECT_EQ(RunKernel(MP_calcPixelPolarLight, W, H, black, p, false), black);
}

// Equal controls give the same aurora for every thread count; "Variante"
// another one. With separate buffers the rays go onto the picture in the
// destination, never onto its old content, and the source stays.
TEST_F(PolarLight, RepeatableForEveryThreadCountAndBothBufferUses) {
  const Picture source = TestPictures::Noise(W, H, 14, 0, 30000);
  const Picture reference = RunKernel(MP_calcPixelPolarLight, W, H, source, Record(), true);
  EXPECT_NE(reference, source);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    restartEngine(threads);
    EXPECT_EQ(RunKernel(MP_calcPixelPolarLight, W, H, source, Record(), true), reference);
  }
  Picture src = source, dst(source.size(), 7);
  MP_Params p = Record();
  ASSERT_EQ(MP_calcPixelPolarLight(W, H, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(src, source);
  EXPECT_EQ(dst, reference);
  p = Record();
  p.p[3][0] = 0.5f;
  EXPECT_NE(RunKernel(MP_calcPixelPolarLight, W, H, source, p, true), reference);
}

// Half opacity blends the lit picture with the unchanged copy.
TEST_F(PolarLight, HalfOpacityIsHalfTheLight) {
  const Picture full = RunKernel(MP_calcPixelPolarLight, W, H, black, Record(), true);
  MP_Params p = Record();
  FilterTest::SetLayer(p, 6, 0, 50.0f);
  const Picture half = RunKernel(MP_calcPixelPolarLight, W, H, black, p, false);
  for (size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], full[i] / 2, 2) << i;
}

// No scratch buffer: the call fails before anything is written; null
// buffers are refused.
TEST_F(PolarLight, NoScratchBufferAndNullBuffers) {
  const Picture source = TestPictures::Noise(W, H, 15);
  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  const Picture out = RunKernel(MP_calcPixelPolarLight, W, H, source, Record(), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);

  Picture buffer = source;
  MP_Params p = Record();
  EXPECT_EQ(MP_calcPixelPolarLight(W, H, nullptr, buffer.data(), 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelPolarLight(W, H, buffer.data(), nullptr, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelPolarLight(W, H, buffer.data(), buffer.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(buffer, source);
}

}  // namespace
