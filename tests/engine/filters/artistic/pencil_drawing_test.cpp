// Pencil and coloured-pencil drawing on the CPU: hand-computed strokes on
// one-row pictures, flat pictures, the mask curve, the blend path, panorama
// wrap-around, in place, and the failure path.

#include "engine/filters/artistic/pencil_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Pencil : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    // Weights that sum to 16384 in 14 bits: a grey value is its own luminance.
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    params.previewscalingfactor = 0.08f;  // half height 2
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 2.0f;
    params.p[0][0] = 0.75f;  // e1 = 1 - (0.12 + 0.74) = 0.14
    params.p[1][0] = 0.5f;   // e2 = 0.65
    FilterTest::SetFlatCurve(params, 2, 1.0f);
    FilterTest::SetLayer(params, 3, 0, 100.0f);
    params.lx[500] = 3;  // one row: seven columns
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

// A one-row grey picture.
Picture Row(std::initializer_list<uint16_t> greys) {
  Picture pic;
  for (uint16_t v : greys) pic.insert(pic.end(), {v, v, v});
  return pic;
}

// The line strength of a window with `strong` samples of full difference
// among n (the rest equal to the centre), e2 = 0.65.
double LineStrength(int strong, int n) {
  const double F = (static_cast<double>(strong) / n - 0.4) * 1.66666;
  return F < 0 ? 0.0 : std::pow(std::floor(F * 65535.0) / 65535.0, 0.65);
}

TEST_F(Pencil, EdgeInAOneRowPictureGivesTheHandComputedStroke) {
  // Pixel 3 sees columns 0..6: three white beside four black, m = 3/7,
  // F = (3/7 - 0.4) * 1.66666, f = F^0.65 = 0.138; the pencil draws 1 - f.
  // Pixel 0 sees columns 0..3, all black: no line, white paper.
  const Picture edge = Row({0, 0, 0, 0, 65535, 65535, 65535, 65535});
  const Picture out = RunKernel(MP_calcPixelPencilPaint, 8, 1, edge, params);
  const double f3 = LineStrength(3, 7);
  EXPECT_NEAR(f3, 0.138, 0.001);
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(out[3 * 3 + c], (1.0 - f3) * 65535.0, 2.0);
    EXPECT_EQ(out[0 + c], 65535);
  }
  // Pixel 4 (white) sees columns 1..7: three black differ, m = 3/7 as well.
  EXPECT_NEAR(out[4 * 3], (1.0 - f3) * 65535.0, 2.0);
  // Pixel 2 sees columns 0..5: two white among six, m = 1/3 < 0.4: white.
  EXPECT_EQ(out[2 * 3], 65535);

  // The coloured pencil keeps the pixel's colour where the line is strong:
  // c f + (1 - f); black pixel 3 gives 1 - f, white pixel 4 stays white.
  const Picture colour = RunKernel(MP_calcPixelColorPencilPaint, 8, 1, edge, params);
  EXPECT_NEAR(colour[3 * 3], (1.0 - f3) * 65535.0, 2.0);
  EXPECT_NEAR(colour[4 * 3], 65535, 1);
  EXPECT_NEAR(colour[0], 65535, 1);
}

TEST_F(Pencil, FlatPicturesTurnWhiteAndAZeroMaskKeepsThePhotograph) {
  const Picture flat = TestPictures::Uniform(20, 15, 12000, 30000, 50000);
  for (auto kernel : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
    for (uint16_t v : RunKernel(kernel, 20, 15, flat, params)) ASSERT_EQ(v, 65535);
  }
  FilterTest::SetFlatCurve(params, 2, 0.0f);
  const Picture noise = TestPictures::Noise(20, 15, 4);
  EXPECT_EQ(RunKernel(MP_calcPixelPencilPaint, 20, 15, noise, params), noise);
  const Picture colour = RunKernel(MP_calcPixelColorPencilPaint, 20, 15, noise, params);
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(colour[i], FilterTest::Converted(noise[i])) << i;
}

TEST_F(Pencil, MaskCurveFollowsThePixelsOwnLuminance) {
  // A curve 0 up to 0.4 and 1 from 0.6: a pixel of luminance 0.2 keeps the
  // photograph, one of 0.8 becomes drawing (white paper here: its window
  // varies too little for a line).
  const float rising[6] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
  FilterTest::SetCurve(params, 2, rising);
  const int w = 16, h = 4;
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = x < 8 ? (x % 2 ? 3000 : 13107) : (x % 2 ? 62000 : 52428);
      std::fill_n(&pic[(y * w + x) * 3], 3, v);
    }
  const Picture out = RunKernel(MP_calcPixelPencilPaint, w, h, pic, params);
  EXPECT_NEAR(out[(1 * w + 2) * 3], 13107, 1) << "luminance 0.2: mask 0";
  EXPECT_EQ(out[(1 * w + 12) * 3], 65535) << "luminance 0.8: mask 1";
}

TEST_F(Pencil, BlendPathInPlaceAndPanorama) {
  const int w = 24, h = 18;
  for (int k = -2; k <= 2; ++k) params.lx[500 + k] = 3 - std::abs(k);
  const Picture noise = TestPictures::Noise(w, h, 8);
  for (auto kernel : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
    MP_Params p = params;
    const Picture plain = RunKernel(kernel, w, h, noise, p);
    EXPECT_NE(plain, noise);
    EXPECT_EQ(RunKernel(kernel, w, h, noise, p, true), plain) << "in place";
    // The masked worker with method 0 and full opacity gives the plain result.
    FilterTest::SetGeometry(p, 4, 0, {1, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
    const Picture masked = RunKernel(kernel, w, h, noise, p);
    for (int y = 6; y < 12; ++y)
      for (int x = 8; x < 16; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
          ASSERT_NEAR(masked[i], plain[i], 1) << x << "," << y;
        }
    std::memset(p.p[4], 0, sizeof p.p[4]);
    FilterTest::SetLayer(p, 3, 0, 0.0f);
    const Picture none = RunKernel(kernel, w, h, noise, p);
    for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(noise[i])) << i;
  }

  // Panorama: pixel 0 of a black row with white at its right end sees the
  // white across the wrap; without panorama it sees black only.
  const Picture edge = Row({0, 0, 0, 0, 0, 0, 0, 0, 65535, 65535, 65535});
  std::memset(params.lx, 0, sizeof params.lx);
  params.lx[500] = 3;
  EXPECT_EQ(RunKernel(MP_calcPixelPencilPaint, 11, 1, edge, params)[0], 65535);
  MP_UI_SetPanoramaMode(1);
  const Picture wrapped = RunKernel(MP_calcPixelPencilPaint, 11, 1, edge, params);
  EXPECT_NEAR(wrapped[0], (1.0 - LineStrength(3, 7)) * 65535.0, 2.0);
  // A half width wider than the picture stays one wrap on each side.
  params.lx[500] = 40;
  EXPECT_EQ(RunKernel(MP_calcPixelPencilPaint, 11, 1, edge, params).size(), edge.size());
}

TEST_F(Pencil, BenchmarkRowsThroughTheDispatcherAndTheScratchFailure) {
  // Phase 5 of the benchmark at t = 21000 ms: line width 0.75, a moving
  // hardness and curve, a normal layer, an empty geometry row; the window of
  // a full-size run.
  const float t = 21000.0f;
  params.previewscalingfactor = 1.0f;
  params.p[1][0] = 0.25f * std::sin(0.0027f * t) + 0.5f;
  const float g[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
  float ys[6];
  for (int i = 0; i < 6; ++i) ys[i] = 0.5f * std::sin(g[i] * t) + 0.5f;
  FilterTest::SetCurve(params, 2, ys);
  MP_calcKernelWidths(25, &params);
  const Picture noise = TestPictures::Noise(96, 64, 2, 20000, 40000);
  Picture src = noise, dst(noise.size(), 7);
  MP_Params p = params;
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelPencilPaint", 96, 64, src.data(), dst.data(), 6, 6, &p, -1, 0, 1), 0);
  EXPECT_EQ(src, noise) << "the source is not written";
  EXPECT_EQ(RunKernel(MP_calcPixelPencilPaint, 96, 64, noise, params), dst);
  EXPECT_EQ(RunKernel(MP_calcPixelPencilPaint, 96, 64, noise, params, true), dst);

  Picture tiny(3, 5), untouched(3, 9);
  for (auto kernel : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
    MP_Params q = params;
    EXPECT_EQ(kernel(1 << 30, 1 << 30, tiny.data(), untouched.data(), 6, 6, &q), -1);
    EXPECT_EQ(untouched, Picture(3, 9));
  }
}

TEST_F(Pencil, LargeMultipliersBadSlidersAndTinyPicturesRunInRange) {
  // Multiplier 4 at full preview scale: half height 100 over the executor's
  // widths; multiplier 40: 1000 rows held to the 500 of the half-width table,
  // whose entries the executor zeroes; a preview scale that is not a number
  // gives the smallest window.
  struct Case {
    float scale, multiplier;
    int widths;
  } cases[] = {{1.0f, 4.0f, 100}, {1.0f, 40.0f, 1000}, {std::nanf(""), 1.0f, 1}};
  for (const Case& c : cases) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{17, 9}}) {
      SCOPED_TRACE(testing::Message() << "scale " << c.scale << " multiplier " << c.multiplier << " " << w << "x"
                                      << h);
      MP_Params p = params;
      p.previewscalingfactor = c.scale;
      p.unit_kernel_multiplier = c.multiplier;
      MP_calcKernelWidths(c.widths, &p);
      const Picture noise = TestPictures::Noise(w, h, 6);
      for (auto kernel : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
        int result = 7;
        const Picture out = RunKernel(kernel, w, h, noise, p, false, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(7)) < static_cast<long>(out.size()), true);
      }
    }
  }
}

}  // namespace
