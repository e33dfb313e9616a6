// Cubes: the staggered grid of the defaults by hand (one opaque texel per
// sprite marks each cell's corner), cell means, transparency, curve weights,
// saturation, empty texture slot and missing scratch buffer.

#include "engine/filters/artistic/cubify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr uint16_t kUnit = 43691;  // shading 43691 * 1.5 / 65535 = 1.0000229

class Cubify : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.43f;   // z = 4
    params.p[1][0] = 0.0f;    // mean colours
    params.p[2][0] = 0.125f;  // m = 1
    FilterTest::SetFlatCurve(params, 3, 1.0f);  // pure cube image
    FilterTest::SetLayer(params, 4, 0, 100.0f);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(3);
    EngineFixture::TearDown();
  }
  // A 512 x 512 sprite sheet whose texel (x, y) of every band is `opaque`
  // (shading kUnit, or `shade`) or transparent (red 0).
  static void Sheet(bool (*opaque)(int, int), uint16_t shade = kUnit) {
    TextureTest::Put16(3, 512, 512, [=](int x, int y, int) { return opaque(x, y % 64) ? shade : uint16_t(0); });
  }
  MP_Params params;
};

Picture Uniform(int w, int h, uint16_t v) { return Picture(static_cast<size_t>(w) * h * 3, v); }

TEST_F(Cubify, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelCubify"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelCubify(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelCubify(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Cubify, DefaultGridPutsCellsTwentyApartInRowsSixteenApart) {
  // Only texel (0, 0) of each sprite is opaque, so each cell paints its top
  // left pixel (xc - 10, yc - 10). Cell rows: yc = -20 + 16k, so corners at
  // y = -30 + 16k; even rows xc = -20 + 20j (x = 10, 30, 50), odd rows
  // xc = -10 + 20j (x = 0, 20, 40, 60).
  Sheet([](int x, int y) { return x == 0 && y == 0; });
  const int w = 64, h = 40;
  const Picture out = RunKernel(MP_calcPixelCubify, w, h, Uniform(w, h, 20000), params);
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (out[(static_cast<size_t>(y) * w + x) * 3] != 0) lit.insert({x, y});
  const std::set<std::pair<int, int>> expected = {{10, 2}, {30, 2}, {50, 2},           // k = 2, even
                                                  {0, 18}, {20, 18}, {40, 18}, {60, 18},  // k = 3, odd
                                                  {10, 34}, {30, 34}, {50, 34}};       // k = 4, even
  EXPECT_EQ(lit, expected);
  EXPECT_NEAR(out[(2 * w + 10) * 3], 20000, 1);
}

TEST_F(Cubify, CellTakesTheIntegerMeanUnderItsOpaqueTexels) {
  // Texels (0, 0) and (1, 0): cell corner pixels (10, 2) and (11, 2) share
  // the mean of their two source values.
  Sheet([](int x, int y) { return y == 0 && x < 2; });
  const int w = 40, h = 8;
  Picture source = Uniform(w, h, 5000);
  for (int c = 0; c < 3; ++c) {
    source[(2 * w + 10) * 3 + c] = 1000;
    source[(2 * w + 11) * 3 + c] = 2001;
  }
  const Picture out = RunKernel(MP_calcPixelCubify, w, h, source, params);
  EXPECT_NEAR(out[(2 * w + 10) * 3], 1500, 1);
  EXPECT_NEAR(out[(2 * w + 11) * 3], 1500, 1);
}

TEST_F(Cubify, TransparencyShadingAndCurve) {
  struct Case {
    const char* what;
    float transparency, curve;
    uint16_t shade;
    bool fromSource;  // expected: the source through the float conversion, else shaded by the sprite
  };
  const int w = 30, h = 20;
  Picture source(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(30000 + (i * 37) % 29000);
  const Case cases[] = {
      {"transparency 1 shows the picture", 1.0f, 1.0f, kUnit, false},
      {"curve 0 keeps the source", 0.0f, 0.0f, kUnit, true},
      {"shading 1.5 brightens and saturates above 43690", 1.0f, 1.0f, 65535, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet([](int, int) { return true; }, c.shade);
    params.p[1][0] = c.transparency;
    FilterTest::SetFlatCurve(params, 3, c.curve);
    const Picture out = RunKernel(MP_calcPixelCubify, w, h, source, params);
    for (size_t i = 0; i < out.size(); ++i) {
      const double shaded = std::min(65535.0, std::floor(source[i] * (c.shade * 1.5 / 65535.0)));
      const int want = c.fromSource ? FilterTest::Converted(source[i]) : static_cast<int>(shaded);
      ASSERT_NEAR(out[i], want, 1) << i;
    }
  }
}

TEST_F(Cubify, InPlaceEqualsSeparate) {
  Sheet([](int x, int y) { return (x + y) % 3 != 0; }, 50000);
  Picture source(24 * 18 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 7919) % 60000);
  params.p[1][0] = 0.4f;
  FilterTest::SetFlatCurve(params, 3, 0.6f);
  EXPECT_EQ(RunKernel(MP_calcPixelCubify, 24, 18, source, params),
            RunKernel(MP_calcPixelCubify, 24, 18, source, params, true));
}

TEST_F(Cubify, EmptySlotCopiesTheSourceAndMissingScratchLeavesTheDestination) {
  const Picture source = Uniform(8, 6, 12345);
  MP_UI_ReleaseTexture(3);
  testing::internal::CaptureStderr();
  int result = -99;
  EXPECT_EQ(RunKernel(MP_calcPixelCubify, 8, 6, source, params, false, &result), source);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MP_calcPixelCubify: the texture of slot 3 (2d_cubes.dat) is not available\n");
  EXPECT_EQ(result, MP_NOTEXTURE);

  Sheet([](int, int) { return true; });
  MP_ArmScratchBufferFailure(0);
  const Picture out = RunKernel(MP_calcPixelCubify, 8, 6, source, params, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));

  for (int w : {1, 3}) {  // smaller than one cell
    SCOPED_TRACE(w);
    RunKernel(MP_calcPixelCubify, w, 1, Picture(static_cast<size_t>(w) * 3, 30000), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
