// Rainbow on a 200 x 200 black picture with the centre at (100, 160) and
// the band between radii 75 and 125: the hand-computed colour at the top of
// the band's middle, the spectrum from blue inside to red outside, only the
// upper half circle and the chosen arc lit, no rainbow at radius 0, the
// falloff table and the buffer uses.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/nature/weather.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int W = 200, H = 200;

class Rainbow : public EngineFixture {
 protected:
  // "Intensität" 1, "Radius" 0.5 (rho 1: radius 100), "Breite" 1 (h 0.75:
  // radii 75..125), the whole arc, "Position" (0.5, 0.5): centre
  // (100, 0.8 x 200); normal layer at 100 %, no geometry.
  static MP_Params Record() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    FilterTest::SetLuminance(p);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 1.0f;
    p.p[3][0] = 0.0f;
    p.p[4][0] = 1.0f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.5f;
    FilterTest::SetLayer(p, 6, 0, 100.0f);
    return p;
  }
  const Picture black = TestPictures::Uniform(W, H, 0, 0, 0);
};

const uint16_t* At(const Picture& p, int x, int y) { return &p[(static_cast<size_t>(y) * W + x) * 3]; }

TEST_F(Rainbow, IsAStandingKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelRegenbogen")); }

// Pixel (100, 60) lies straight above the centre (arc 0.5) at radius 100,
// the band's middle: spectrum entry 11 (135, 254, 10) / 256 at full
// falloff, veil alpha = (sin(3.655 pi) + cos(2.865 pi)) x 0.145 + 0.3 =
// 0.0397005: ((1 - alpha) x colour + alpha x 0.5) x 65535.
TEST_F(Rainbow, MiddleOfTheBandAtTheTop) {
  const Picture out = RunKernel(MP_calcPixelRegenbogen, W, H, black, Record());
  const uint16_t* px = At(out, 100, 60);
  EXPECT_NEAR(px[0], 34488, 3);
  EXPECT_NEAR(px[1], 63742, 3);
  EXPECT_NEAR(px[2], 3759, 3);
}

// From the inside to the outside of the band the spectrum runs from blue
// through green to red.
TEST_F(Rainbow, SpectrumRunsFromBlueInsideToRedOutside) {
  const Picture out = RunKernel(MP_calcPixelRegenbogen, W, H, black, Record());
  struct Case {
    int radius;
    int strongest;  // channel
  } cases[] = {{80, 2}, {100, 1}, {120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    const uint16_t* px = At(out, 100, 160 - c.radius);
    for (int k = 0; k < 3; ++k) {
      if (k == c.strongest) continue;
      EXPECT_GT(px[c.strongest], px[k]) << k;
    }
  }
  EXPECT_FLOAT_EQ(MP_SplineLUT[20000], std::pow(20000.0f / 65535.0f, 0.85f));
}

// With the centre in the middle of the picture only the upper half circle
// between the band's radii is lit; pixels below the centre never are.
TEST_F(Rainbow, OnlyTheUpperHalfRingIsLit) {
  MP_Params p = Record();
  p.p[5][1] = 0.2f;  // centre row (0.2 + 0.3) x 200 = 100
  const Picture out = RunKernel(MP_calcPixelRegenbogen, W, H, black, p);
  int lit = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint16_t* px = At(out, x, y);
      if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
      ++lit;
      ASSERT_LT(y, 100) << x;
      const double r = std::hypot(100.0 - x, 100.0 - y);
      ASSERT_GT(r, 74.9) << x << "," << y;
      ASSERT_LT(r, 125.1) << x << "," << y;
    }
  EXPECT_GT(lit, 3000);
}

// "Bogen links" 1 and "Bogen rechts" 0 keep only the arc 0.4 .. 0.6.
TEST_F(Rainbow, ShortestArcIsTheTopFifth) {
  MP_Params p = Record();
  p.p[3][0] = 1.0f;
  p.p[4][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelRegenbogen, W, H, black, p);
  int lit = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint16_t* px = At(out, x, y);
      if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
      ++lit;
      const double c = std::atan2(160.0 - y, 100.0 - x) / 3.14159265358979;
      ASSERT_GE(c, 0.399) << x << "," << y;
      ASSERT_LE(c, 0.601) << x << "," << y;
    }
  EXPECT_GT(lit, 100);
}

// "Radius" 0 and "Intensität" 0 add nothing; the picture passes through in
// place and into a separate destination alike.
TEST_F(Rainbow, NothingToDraw) {
  const Picture source = TestPictures::Noise(W, H, 11);
  struct Case {
    int row;
  } cases[] = {{0}, {1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    MP_Params p = Record();
    p.p[c.row][0] = 0.0f;
    EXPECT_EQ(RunKernel(MP_calcPixelRegenbogen, W, H, source, p, false), source);
    EXPECT_EQ(RunKernel(MP_calcPixelRegenbogen, W, H, source, p, true), source);
  }
}

// In place or not, the same picture; opacity 0 keeps the source, half
// opacity half the light; null buffers are refused.
TEST_F(Rainbow, BufferUsesAndOpacity) {
  const Picture source = TestPictures::Noise(W, H, 12, 0, 20000);
  const Picture full = RunKernel(MP_calcPixelRegenbogen, W, H, source, Record(), false);
  EXPECT_NE(full, source);
  EXPECT_EQ(RunKernel(MP_calcPixelRegenbogen, W, H, source, Record(), true), full);
  MP_Params p = Record();
  FilterTest::SetLayer(p, 6, 0, 0.0f);
  const Picture none = RunKernel(MP_calcPixelRegenbogen, W, H, source, p, false);
  for (size_t i = 0; i < none.size(); ++i) ASSERT_NEAR(none[i], source[i], 1) << i;
  FilterTest::SetLayer(p, 6, 0, 50.0f);
  const Picture half = RunKernel(MP_calcPixelRegenbogen, W, H, source, p, false);
  for (size_t i = 0; i < half.size(); ++i) ASSERT_NEAR(half[i], (full[i] + source[i]) / 2, 2) << i;

  Picture buffer = source;
  EXPECT_EQ(MP_calcPixelRegenbogen(W, H, nullptr, buffer.data(), 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelRegenbogen(W, H, buffer.data(), buffer.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(buffer, source);
}

}  // namespace
