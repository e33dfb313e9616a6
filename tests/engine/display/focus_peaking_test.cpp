// Focus peaking: the overlay and the mask on hand-computed 8 x 8 pictures
// (a flat picture, a single white pixel on black), the preview's sampling
// step, its bars below and above the threshold column, grid and failure
// paths.

#include "engine/display/focus_peaking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr int kSide = 8;
constexpr uint32_t kUnwritten = 7;

class FocusPeaking : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
};

std::vector<unsigned short> flat(int w, int h, unsigned short r, unsigned short g, unsigned short b) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < image.size(); i += 3) {
    image[i] = r;
    image[i + 1] = g;
    image[i + 2] = b;
  }
  return image;
}

// Black 8 x 8 with one white pixel at (3, 3).
std::vector<unsigned short> whiteDot() {
  std::vector<unsigned short> image = flat(kSide, kSide, 0, 0, 0);
  for (int c = 0; c < 3; ++c) image[(3 * kSide + 3) * 3 + c] = 65535;
  return image;
}

const unsigned short *pixel(const std::vector<unsigned short> &image, int x, int y) {
  return &image[(static_cast<size_t>(y) * kSide + x) * 3];
}

TEST_F(FocusPeaking, FlatPictureTurnsGreyAndThresholdZeroLandsOneBelow) {
  // grey = (1000 + 40000 + 50001) / 3 = 30333; (16383 * 30333) >> 14 = 30331.
  struct Case {
    int threshold;
    unsigned short expected;
  };
  for (const Case c : {Case{0, 30331}, Case{1, 30333}, Case{65535, 30333}}) {
    SCOPED_TRACE(c.threshold);
    std::vector<unsigned short> image = flat(kSide, kSide, 1000, 40000, 50001);
    MP_CalcFocusPeaking(kSide, kSide, image.data(), 255, 0, 0, c.threshold);
    for (unsigned short v : image) ASSERT_EQ(v, c.expected);
  }
  std::vector<unsigned short> image = flat(kSide, kSide, 1000, 40000, 50001);
  std::vector<unsigned short> mask(image.size(), 7);
  MP_CreateFocusPeakingMask(kSide, kSide, image.data(), mask.data(), 32768);
  for (unsigned short v : mask) ASSERT_EQ(v, 0);
}

TEST_F(FocusPeaking, WhiteDotTakesTheColourByItsEdgeMean) {
  // Centre: E = 8 * 65535 * 0.125 / 65536, s = trunc(sqrt(E) * 16383) = 16382,
  // blue (255 * 256 * 16382 + 1 * 65535) >> 14 = 65276, red and green
  // 65535 >> 14 = 3. A neighbour: E = 65535 * 0.125 / 65536, s = 5792, blue
  // 65280 * 5792 >> 14 = 23077, grey 0. Farther pixels have M = 0 < 1: grey 0.
  std::vector<unsigned short> image = whiteDot();
  MP_CalcFocusPeaking(kSide, kSide, image.data(), 0, 0, 255, 1);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const unsigned short *p = pixel(image, x, y);
      const bool centre = x == 3 && y == 3;
      const bool near = !centre && x >= 2 && x <= 4 && y >= 2 && y <= 4;
      const unsigned short grey = centre ? 3 : 0;
      const unsigned short blue = centre ? 65276 : near ? 23077 : 0;
      EXPECT_EQ(p[0], grey);
      EXPECT_EQ(p[1], grey);
      EXPECT_EQ(p[2], blue);
    }
  // Out-of-range colours are held to 0..255; a full step of 65535 reaches
  // even the highest threshold.
  image = whiteDot();
  MP_CalcFocusPeaking(kSide, kSide, image.data(), -40, 900, 0, 65535);
  EXPECT_EQ(pixel(image, 3, 3)[0], 3);
  EXPECT_EQ(pixel(image, 3, 3)[1], 65276);
  EXPECT_EQ(pixel(image, 2, 2)[0], 0);
  EXPECT_EQ(pixel(image, 2, 2)[1], 23077);
}

TEST_F(FocusPeaking, MaskOfAWhiteDotFollowsTheExponent) {
  // Neighbours E = 65535 * 0.125 / 65536, the dot itself 8 times that.
  struct Case {
    int exponent;
    unsigned short centre, neighbour;
  };
  // E^0.5 * 65535: 65534.50 and 23169.94; E^1.5 * 65535: 65533.50 and 2896.20.
  for (const Case c : {Case{0, 65534, 23169}, Case{65535, 65533, 2896}}) {
    SCOPED_TRACE(c.exponent);
    const std::vector<unsigned short> image = whiteDot();
    std::vector<unsigned short> mask(image.size(), 7);
    MP_CreateFocusPeakingMask(kSide, kSide, image.data(), mask.data(), c.exponent);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const bool centre = x == 3 && y == 3;
        const bool near = !centre && x >= 2 && x <= 4 && y >= 2 && y <= 4;
        const unsigned short expected = centre ? c.centre : near ? c.neighbour : 0;
        for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(pixel(mask, x, y)[ch], expected) << x << "," << y;
      }
  }
  // Without the scratch buffer the mask is left alone.
  const std::vector<unsigned short> image = whiteDot();
  std::vector<unsigned short> mask(image.size(), 7);
  MP_ArmScratchBufferFailure(0);
  MP_CreateFocusPeakingMask(kSide, kSide, image.data(), mask.data(), 0);
  for (unsigned short v : mask) ASSERT_EQ(v, 7);
}

TEST_F(FocusPeaking, EdgesOfTheLastRowAndColumnUseClampedNeighbours) {
  // A white column at the right edge: the column left of it sees three white
  // neighbours (sum 3 * 65535), the edge column itself three black ones.
  std::vector<unsigned short> image = flat(kSide, kSide, 0, 0, 0);
  for (int y = 0; y < kSide; ++y)
    for (int c = 0; c < 3; ++c) image[(y * kSide + kSide - 1) * 3 + c] = 65535;
  std::vector<unsigned short> mask(image.size(), 7);
  MP_CreateFocusPeakingMask(kSide, kSide, image.data(), mask.data(), 0);
  // sqrt(3 * 65535 * 0.125 / 65536) * 65535 = 40131.5 for both sides of the step.
  for (int y = 0; y < kSide; ++y) {
    EXPECT_EQ(pixel(mask, kSide - 2, y)[0], 40131) << y;
    EXPECT_EQ(pixel(mask, kSide - 1, y)[0], 40131) << y;
    EXPECT_EQ(pixel(mask, kSide - 3, y)[0], 0) << y;
  }
}

TEST(FocusPeakingSampleStep, StepKReachesTwiceTheSquareOfKPlusOneInMillions) {
  struct Case {
    int64_t pixels;
    int step;
  };
  for (const Case c : {Case{1, 1}, Case{8000000, 1}, Case{8000001, 2}, Case{10000000, 2}, Case{18000000, 2},
                       Case{18000001, 3}, Case{162000000, 8}, Case{200000000, 9}, Case{200000001, 10},
                       Case{4000000000LL, 10}}) {
    SCOPED_TRACE(c.pixels);
    EXPECT_EQ(MP_FocusPeakingSampleStep(c.pixels), c.step);
  }
}

class FocusPeakingPreview : public FocusPeaking {
 protected:
  static constexpr int W = 100, H = 50;
  std::vector<uint32_t> target = std::vector<uint32_t>(W * H, kUnwritten);
  uint32_t at(int x, int y) const { return target[static_cast<size_t>(y) * W + x]; }
  static bool grey(uint32_t word) {
    return ((word >> 16) & 0xFF) == (word & 0xFF) && ((word >> 8) & 0xFF) == (word & 0xFF);
  }
};

TEST_F(FocusPeakingPreview, FlatSourceFillsOnlyTheFirstBinsAndDrawsTheGrid) {
  // Every sample has M = 0: after smoothing (radius 655) only the first few
  // columns hold counts, the first of them the most (a full bar).
  const std::vector<unsigned short> source = flat(40, 30, 9000, 9000, 9000);
  ASSERT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, source.data(), 40, 30, 0, 0, 255, 65535), 1);
  EXPECT_EQ(at(0, H - 3), 0xFF404040u) << "first column, grey q = 64";
  EXPECT_EQ(at(51, 0), 0xFF202020u);
  EXPECT_EQ(at(51, H - 2), 0xFF202020u);
  // Grid: dotted rows H - 1, H - 1 - 10, ... at even columns; columns at fifths.
  for (int y : {H - 1, 39, 29, 19, 9}) {
    EXPECT_EQ(at(50, y), 0xFF606060u) << y;
    EXPECT_EQ(at(51, y), 0xFF202020u) << y;
  }
  for (int x : {20, 40, 60, 80}) {
    EXPECT_EQ(at(x, 0), 0xFF606060u) << x;
    EXPECT_EQ(at(x, 1), 0xFF202020u) << x;
  }
}

TEST_F(FocusPeakingPreview, ThresholdColumnSplitsGreyBarsFromTintedOnes) {
  // Edges of every strength: a horizontal ramp with a growing step per column.
  std::vector<unsigned short> source(64 * 16 * 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c)
        source[(y * 64 + x) * 3 + c] = static_cast<unsigned short>((x * x * 16 + y * 37) & 0xFFFF);
  struct Case {
    int threshold;
    int tintedFrom;  // first column with tinted bars (W when none)
  };
  for (const Case c : {Case{65535, W}, Case{0, 0}, Case{32768, 50}}) {
    SCOPED_TRACE(c.threshold);
    std::fill(target.begin(), target.end(), kUnwritten);
    ASSERT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, source.data(), 64, 16, 0, 0, 255, c.threshold),
              1);
    for (int x = 0; x < W; ++x)
      for (int y = 0; y < H; ++y) {
        const uint32_t word = at(x, y);
        ASSERT_NE(word, kUnwritten);
        if (word == 0xFF202020u || word == 0xFF606060u) continue;
        // Bars and outline: grey left of the threshold column, blue-tinted from it.
        if (x < c.tintedFrom - 1) {
          ASSERT_TRUE(grey(word)) << x << "," << y << std::hex << " " << word;
        }
        if (x > c.tintedFrom) {
          ASSERT_GT(word & 0xFF, (word >> 16) & 0xFF) << x << "," << y;
        }
      }
  }
}

TEST_F(FocusPeakingPreview, RefusesNullsSmallDiagramsAndMissingMemory) {
  const std::vector<unsigned short> source = flat(8, 8, 1000, 1000, 1000);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(nullptr, W, H, W, source.data(), 8, 8, 0, 0, 255, 0), 0);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, nullptr, 8, 8, 0, 0, 255, 0), 0);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, source.data(), 0, 8, 0, 0, 255, 0), 0);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), 4, H, W, source.data(), 8, 8, 0, 0, 255, 0), 0);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, source.data(), 8, 8, 0, 0, 255, 0), 0);
  MP_ArmScratchBufferFailure(-1);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_UI_DrawFocusPeakingPreview(target.data(), W, H, W, source.data(), 8, 8, 0, 0, 255, 0), 0);
  for (uint32_t word : target) ASSERT_EQ(word, kUnwritten);
}

}  // namespace
