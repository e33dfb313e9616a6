// The magnifier picture (window placement, the split between the two
// images, pixels outside the image, edges, centre line, lock frame) and its
// empty background.

#include "engine/display/module_views.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;

// Pixel (x, y) of a w-wide RGB48 image: red = x << 8, green = y << 8, blue = tag << 8.
std::vector<unsigned short> coordinates(int w, int h, unsigned short tag) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(x << 8);
      p[1] = static_cast<unsigned short>(y << 8);
      p[2] = static_cast<unsigned short>(tag << 8);
    }
  return image;
}

uint32_t argb(int a, int r, int g, int b) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

class RadarPicture : public EngineFixture {
 protected:
  static constexpr int W = 10, H = 6;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(W * H, kUnwritten);
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * W + x]; }
  int draw(float x, float y, int imageW, int imageH, const unsigned short *left, const unsigned short *right,
           int mode, int locked = 0) {
    return MP_UI_DrawRadarImage(pixels.data(), W, H, W, x, y, imageW, imageH, left, right, mode, locked);
  }
};

// A 40 x 20 image, centre (0.5, 0.5): the 10 x 6 window starts at (15, 7).
TEST_F(RadarPicture, ModeZeroSplitsOneWindowBetweenTheImages) {
  const auto left = coordinates(40, 20, 1), right = coordinates(40, 20, 2);
  ASSERT_EQ(draw(0.5f, 0.5f, 40, 20, left.data(), right.data(), 0), 0);
  EXPECT_EQ(at(2, 2), argb(255, 17, 9, 1));  // left half, merged image
  EXPECT_EQ(at(7, 3), argb(255, 22, 10, 2));  // right half, result, same window
  // Outer rows and columns at half brightness; the middle column is the line.
  EXPECT_EQ(at(0, 2), argb(255, 7, 4, 0));
  EXPECT_EQ(at(3, 5), argb(255, 9, 6, 0));
  EXPECT_NE(at(5, 2), argb(255, 20, 9, 2));
  EXPECT_EQ(at(5, 2), at(5, 3));
}

TEST_F(RadarPicture, ModeOneShowsHalfAWindowFromEachImageSideBySide) {
  const auto left = coordinates(40, 20, 1), right = coordinates(40, 20, 2);
  ASSERT_EQ(draw(0.5f, 0.5f, 40, 20, left.data(), right.data(), 1), 0);
  // Window 5 x 6 starting at (18, 7) in both halves.
  EXPECT_EQ(at(2, 2), argb(255, 20, 9, 1));
  EXPECT_EQ(at(7, 2), argb(255, 20, 9, 2));
}

TEST_F(RadarPicture, TheWindowStaysInsideAndASmallImageIsCentredWithTransparentBlackAround) {
  const auto left = coordinates(40, 20, 1), right = coordinates(40, 20, 2);
  ASSERT_EQ(draw(1.0f, 0.0f, 40, 20, left.data(), right.data(), 0), 0);
  EXPECT_EQ(at(2, 2), argb(255, 32, 2, 1));  // window at (30, 0)
  // A 4 x 2 image in a 10 x 6 picture: columns 3..6, rows 2..3.
  const auto small = coordinates(4, 2, 1);
  ASSERT_EQ(draw(0.5f, 0.5f, 4, 2, small.data(), small.data(), 0), 0);
  EXPECT_EQ(at(1, 1), 0x3F000000u);
  EXPECT_EQ(at(3, 2), argb(255, 0, 0, 1));
  EXPECT_EQ(at(6, 3), argb(255, 3, 1, 1));
  EXPECT_EQ(at(7, 3), 0x3F000000u);
  // No image at all: everything outside.
  ASSERT_EQ(draw(0.5f, 0.5f, 0, 0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(at(2, 2), 0x3F000000u);
  EXPECT_EQ(draw(0.5f, 0.5f, 40, 20, left.data(), right.data(), 0, 0), 0);
  EXPECT_EQ(MP_UI_DrawRadarImage(nullptr, W, H, W, 0.5f, 0.5f, 40, 20, left.data(), right.data(), 0, 0), -2);
}

TEST_F(RadarPicture, LockedAddsADashedFrameThreePixelsWide) {
  constexpr int w = 20, h = 12;
  std::vector<uint32_t> picture(w * h, kUnwritten);
  std::vector<unsigned short> grey(static_cast<size_t>(40) * 20 * 3, 0x4000);
  ASSERT_EQ(MP_UI_DrawRadarImage(picture.data(), w, h, w, 0.5f, 0.5f, 40, 20, grey.data(), grey.data(), 0, 1), 0);
  const auto px = [&](int x, int y) { return picture[static_cast<size_t>(y) * w + x]; };
  const uint32_t dash = px(0, 0);
  EXPECT_NE(dash, argb(255, 32, 32, 32));
  for (int d = 0; d < 3; ++d) EXPECT_EQ(px(1, d), dash) << d;  // three rows deep
  EXPECT_EQ(px(4, 3), argb(255, 64, 64, 64));                  // inside the frame
  EXPECT_EQ(px(8, 0), argb(255, 32, 32, 32));                  // the gap after six pixels
  EXPECT_EQ(px(8, 1), argb(255, 64, 64, 64));
  EXPECT_EQ(px(w - 1, 3), dash);                               // the right edge
}

TEST(RadarBackground, OpaqueBackgroundWithALighterMiddleColumn) {
  std::vector<uint32_t> pixels(8 * 3, kUnwritten);
  ASSERT_EQ(MP_UI_DrawRadarBackground(pixels.data(), 8, 3, 8), 0);
  const uint32_t background = 0xFF000000u | (MP_UI_GetStyleBackgroundColor() & 0xFFFFFFu);
  EXPECT_EQ(pixels[0], background);
  EXPECT_EQ(pixels[8 + 7], background);
  EXPECT_GT(pixels[4] & 0xFF, background & 0xFF);
  EXPECT_EQ(MP_UI_DrawRadarBackground(nullptr, 8, 3, 8), -2);
}

}  // namespace
