// Underwater, posterize and C64 colours: hand-computed values and the
// block rules of the palette look.

#include "engine/filters/artistic/colour_looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;

class ColourLooks : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    FilterTest::SetLayer(params, 1, 0, 100.0f);
  }
  MP_Params params;
};

const uint16_t* Pixel(const Picture& p, int w, int x, int y) { return &p[(static_cast<size_t>(y) * w + x) * 3]; }

// The 14-bit keep factor of a loss L: 16384 - trunc(L * 16384).
uint32_t Keep(double loss) {
  loss = std::min(1.0, std::max(0.0, loss));
  return 16384u - static_cast<uint32_t>(static_cast<float>(loss) * 16384.0f);
}

TEST_F(ColourLooks, UnderWaterAtDepthZeroTakesRedFromTheBottomRowsOnly) {
  constexpr int W = 4, H = 256;
  const Picture source = TestPictures::Uniform(W, H, 50000, 40000, 30000);
  params.p[0][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelUnderWater, W, H, source, params);
  EXPECT_EQ(Pixel(out, W, 0, 0)[0], 50000) << "the top row loses nothing";
  for (int y : {0, 100, H - 1}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(Pixel(out, W, 2, y)[1], 40000);
    EXPECT_EQ(Pixel(out, W, 2, y)[2], 30000);
  }
  // Bottom row: d = 255 / 256 * 0.2, red loses d * 1.5 (about 30 %).
  const double d = 255.0 / 256.0 * 0.2;
  const uint16_t red = Pixel(out, W, 3, H - 1)[0];
  EXPECT_EQ(red, (50000u * Keep(d * 1.5)) >> 14);
  EXPECT_NEAR(red / 50000.0, 0.7, 0.002);
}

TEST_F(ColourLooks, UnderWaterAtDepthOneTakesRedAndGreenAndMostOfTheBlue) {
  constexpr int W = 3, H = 5;
  const Picture source = TestPictures::Uniform(W, H, 65535, 65535, 65535);
  for (float depth : {1.0f, 4.0f}) {  // a slider beyond its range is held to 1
    params.p[0][0] = depth;
    const Picture out = RunKernel(MP_calcPixelUnderWater, W, H, source, params);
    for (int y = 0; y < H; ++y) {
      SCOPED_TRACE(y);
      EXPECT_EQ(Pixel(out, W, 1, y)[0], 0);
      EXPECT_EQ(Pixel(out, W, 1, y)[1], 0);
      EXPECT_LE(Pixel(out, W, 1, y)[2], 65535 / 4);
      const double dd = static_cast<double>(static_cast<float>(y) / H * 0.2f + 1.0f);
      EXPECT_EQ(Pixel(out, W, 1, y)[2], (65535u * Keep((dd - 0.5) * 1.5)) >> 14);
    }
  }
}

TEST_F(ColourLooks, PosterizeDropsLuminanceToItsStepAndKeepsTheHue) {
  // "Abstufungen" 0: step s = 0.3 * 0.99 + 0.005 = 0.302.
  params.p[0][0] = 0.0f;
  const double s = 0.302;
  struct Case {
    uint16_t r, g, b;
  };
  const Case cases[] = {{0, 0, 0}, {39321, 39321, 39321}, {19000, 19000, 19000}, {60000, 30000, 12000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
    const Picture out = RunKernel(MP_calcPixelPosterize, 1, 1, {c.r, c.g, c.b}, params);
    // Luminance index with 14-bit weights, then the step factor.
    const uint32_t I = (3481u * c.r + 11721u * c.g + 1181u * c.b) >> 14;
    const double v = I / 65535.0;
    const double t = I == 0 ? 0.0 : (v - std::fmod(v, s)) / v * 0.99 + 0.005;
    const uint16_t in[3] = {c.r, c.g, c.b};
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[ch], std::min(65535.0, in[ch] * t), 2.0) << ch;
    if (c.r == 0) {
      EXPECT_EQ(out, Picture({0, 0, 0}));
    }
  }
  // Just below the first step (0.29 < 0.302) a grey falls to almost black;
  // just above it (0.31) it comes down to the step.
  const Picture below = RunKernel(MP_calcPixelPosterize, 1, 1, {19005, 19005, 19005}, params);
  EXPECT_LT(below[1], 19005 * 0.006);
  const Picture above = RunKernel(MP_calcPixelPosterize, 1, 1, {20316, 20316, 20316}, params);
  EXPECT_NEAR(above[1], 0.302 * 0.99 * 65535 + 0.005 * 20316, 40.0);
  // A coloured pixel keeps the ratios of its channels.
  const Picture colour = RunKernel(MP_calcPixelPosterize, 1, 1, {60000, 30000, 12000}, params);
  EXPECT_NEAR(static_cast<double>(colour[0]) / colour[1], 2.0, 0.001);
  EXPECT_NEAR(static_cast<double>(colour[0]) / colour[2], 5.0, 0.002);
}

TEST_F(ColourLooks, PosterizeWithLuminanceWeightsAboveOneStaysInsideItsTable) {
  // Weights of a damaged record: each held to 1, the index to the last entry.
  params.lumr = params.lumg = params.lumb = 3.0f;
  params.p[0][0] = 1.0f;  // steps of 0.005
  const Picture out = RunKernel(MP_calcPixelPosterize, 1, 1, {65535, 65535, 65535}, params);
  // White keeps (nearly) its level: the factor of the top entry is about 0.995.
  EXPECT_GE(out[0], 0.99 * 65535);
  EXPECT_EQ(out[0], out[1]);
}

TEST_F(ColourLooks, C64OnWhiteGivesThePaletteWhiteOf65280) {
  params.p[0][0] = 0.0f;  // blocks of 2 x 1
  const Picture out = RunKernel(MP_calcPixelC64, 5, 3, TestPictures::Uniform(5, 3, 65535, 65535, 65535), params);
  EXPECT_EQ(out, TestPictures::Uniform(5, 3, 65280, 65280, 65280));
}

TEST_F(ColourLooks, C64TieGoesToTheLowerPaletteIndex) {
  // Grey 88 lies 20 from palette grey 68 (index 11) and from 108 (index 12).
  params.p[0][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelC64, 2, 1, TestPictures::Uniform(2, 1, 88 * 256, 88 * 256, 88 * 256), params);
  EXPECT_EQ(out, TestPictures::Uniform(2, 1, 68 * 256, 68 * 256, 68 * 256));
}

TEST_F(ColourLooks, C64EdgeBlocksAreClippedAndAverageOnlyTheirOwnPixels) {
  // "Raster" 1/9: n = 2, blocks of 4 x 2. A 5 x 3 picture: black except its
  // last column and last row, which are white. The edge blocks (column 4,
  // row 2) hold only white pixels; the corner block too.
  params.p[0][0] = 1.0f / 9.0f;
  constexpr int W = 5, H = 3;
  Picture source(W * H * 3, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (x == W - 1 || y == H - 1)
        for (int c = 0; c < 3; ++c) source[(y * W + x) * 3 + c] = 65535;
  const Picture out = RunKernel(MP_calcPixelC64, W, H, source, params);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool white = x == W - 1 || y == H - 1;
      EXPECT_EQ(Pixel(out, W, x, y)[1], white ? 65280 : 0);
    }
  // The inner block (4 x 2, all black) stays black: its mean is not diluted.
}

TEST_F(ColourLooks, C64BlendsThePaletteColourWithTheLayerRow) {
  params.p[0][0] = 0.0f;
  FilterTest::SetLayer(params, 1, 0, 50.0f);
  const Picture out = RunKernel(MP_calcPixelC64, 2, 1, TestPictures::Uniform(2, 1, 65535, 65535, 65535), params);
  const double want = (0.5 * 65535 + 0.5 * 65280);
  EXPECT_NEAR(out[0], want, 1.0);
}

}  // namespace
