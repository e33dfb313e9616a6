// The radar (window placement, the split between the two images, pixels
// outside the image, darkened edges and their alpha, accent line, dashed
// frame) and its empty background, with the style grey set in each test.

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
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetStyleGreyColor(0x5F5F5F);
  }
  static constexpr int W = 10, H = 6;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(W * H, kUnwritten);
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * W + x]; }
  int draw(float x, float y, int imageW, int imageH, const unsigned short *left, const unsigned short *right,
           int mode, int locked = 0) {
    return MP_UI_DrawRadarImage(pixels.data(), W, H, W, x, y, imageW, imageH, left, right, mode, locked);
  }
};

// A 40 x 20 image, centre (0.5, 0.5), 10 x 6 view: rows from 20 / 2 - 3 = 7;
// mode 0 columns from 20 - 5 = 15, A left of column 5 and B from it.
TEST_F(RadarPicture, ModeZeroShowsOneWindowFromBothImages) {
  const auto a = coordinates(40, 20, 1), b = coordinates(40, 20, 2);
  ASSERT_EQ(draw(0.5f, 0.5f, 40, 20, a.data(), b.data(), 0), 0);
  EXPECT_EQ(at(2, 2), argb(255, 17, 9, 1));
  EXPECT_EQ(at(7, 3), argb(255, 22, 10, 2));
  // Outer columns and rows halved, alpha of the last pixel (on the image).
  EXPECT_EQ(at(0, 2), argb(255, 7, 4, 0));
  EXPECT_EQ(at(3, 5), argb(255, 9, 6, 0));
  EXPECT_EQ(at(0, 0), argb(255, 3, 1, 0)) << "corner halved twice: (15, 7, 1) / 4";
  // Column 5: B (20, 9, 2) under the accent (71, 71, 71) of grey 0x5F5F5F.
  EXPECT_EQ(at(5, 2), argb(255, 10 + 71, 4 + 71, 1 + 71));
}

TEST_F(RadarPicture, ModeOneShowsHalfAWindowFromEachImageSideBySide) {
  const auto a = coordinates(40, 20, 1), b = coordinates(40, 20, 2);
  ASSERT_EQ(draw(0.5f, 0.5f, 40, 20, a.data(), b.data(), 1), 0);
  // Columns from trunc(20 - 10 / 4) = 18 in both halves.
  EXPECT_EQ(at(2, 2), argb(255, 20, 9, 1));
  EXPECT_EQ(at(7, 2), argb(255, 20, 9, 2));
  // Other modes leave the image area as it was; only edges, line and frame.
  std::fill(pixels.begin(), pixels.end(), 0xFF808080u);
  ASSERT_EQ(draw(0.5f, 0.5f, 40, 20, a.data(), b.data(), 2), 0);
  EXPECT_EQ(at(2, 2), 0xFF808080u);
  EXPECT_EQ(at(0, 2), 0xFF404040u);
}

TEST_F(RadarPicture, WindowStaysInsideAndASmallImageIsCentredOnTransparentBlack) {
  const auto a = coordinates(40, 20, 1), b = coordinates(40, 20, 2);
  ASSERT_EQ(draw(1.0f, 0.0f, 40, 20, a.data(), b.data(), 0), 0);
  EXPECT_EQ(at(2, 2), argb(255, 32, 2, 1));  // window at (30, 0)
  // A 4 x 2 image in the 10 x 6 view: offsets (4 - 10) / 2 = -3 and
  // (2 - 6) / 2 = -2, so columns 3..6 and rows 2..3 show it.
  const auto small = coordinates(4, 2, 1);
  ASSERT_EQ(draw(0.5f, 0.5f, 4, 2, small.data(), small.data(), 0), 0);
  EXPECT_EQ(at(1, 1), 0x3F000000u);
  EXPECT_EQ(at(3, 2), argb(255, 0, 0, 1));
  EXPECT_EQ(at(6, 3), argb(255, 3, 1, 1));
  EXPECT_EQ(at(7, 3), 0x3F000000u);
  // The edges take the alpha of the last pixel written (off the image here).
  EXPECT_EQ(at(0, 2), 0x3F000000u);
  EXPECT_EQ(at(3, 0), 0x3F000000u);
  // No image at all: everything outside; a null destination is refused.
  ASSERT_EQ(draw(0.5f, 0.5f, 0, 0, nullptr, nullptr, 0), 0);
  EXPECT_EQ(at(2, 2), 0x3F000000u);
  EXPECT_EQ(MP_UI_DrawRadarImage(nullptr, W, H, W, 0.5f, 0.5f, 40, 20, a.data(), b.data(), 0, 0), -2);
}

TEST_F(RadarPicture, FrameDashesInThreeTimesTheStyleGrey) {
  constexpr int w = 20, h = 12;
  std::vector<uint32_t> picture(w * h, kUnwritten);
  std::vector<unsigned short> grey(static_cast<size_t>(40) * 20 * 3, 0x4000);
  const auto px = [&](int x, int y) { return picture[static_cast<size_t>(y) * w + x]; };
  struct Case {
    unsigned int style;
    uint32_t dash;
  };
  for (const Case c : {Case{0x5F5F5F, 0xFFFFFFFFu}, Case{0x10201F, 0xFF30605Du}}) {
    SCOPED_TRACE(c.style);
    MP_UI_SetStyleGreyColor(c.style);
    ASSERT_EQ(MP_UI_DrawRadarImage(picture.data(), w, h, w, 0.5f, 0.5f, 40, 20, grey.data(), grey.data(), 0, 1), 0);
    EXPECT_EQ(px(0, 0), c.dash);
    EXPECT_EQ(px(2, 1), c.dash);
    EXPECT_EQ(px(4, 0), argb(255, 32, 32, 32)) << "row + column 4: bit 2 set, a gap";
    EXPECT_EQ(px(4, 3), argb(255, 64, 64, 64));  // inside the frame
    EXPECT_EQ(px(w - 1, 5), c.dash);             // 19 + 5 = 24: bit 2 clear
    EXPECT_EQ(px(w - 1, 1), argb(255, 32, 32, 32));  // 19 + 1 = 20: a gap
    EXPECT_EQ(px(5, h - 1), c.dash);             // the bottom edge
  }
}

TEST(RadarBackground, CentreLineFollowsTheStyleGrey) {
  MP_UI_SetStyleBackgroundColor(0x2E2E2E);
  struct Case {
    unsigned int grey;
    uint32_t line;
  };
  for (const Case c : {Case{0x5F5F5F, 0xFF5E5E5Eu}, Case{0xAFAFAF, 0xFF969696u}}) {
    SCOPED_TRACE(c.grey);
    MP_UI_SetStyleGreyColor(c.grey);
    std::vector<uint32_t> pixels(8 * 3, kUnwritten);
    ASSERT_EQ(MP_UI_DrawRadarBackground(pixels.data(), 8, 3, 8), 0);
    for (int r = 0; r < 3; ++r)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(pixels[r * 8 + x], x == 4 ? c.line : 0xFF2E2E2Eu) << x << "," << r;
  }
  EXPECT_EQ(MP_UI_DrawRadarBackground(nullptr, 8, 3, 8), -2);
}

}  // namespace
