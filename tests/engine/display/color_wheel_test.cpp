// The colour wheel and its inverse search, the style colour field with its
// marker and its inverse search: hand-computed colours and round trips.

#include "engine/display/color_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/display/diagrams.h"

namespace {

TEST(ColourWheel, CentreUpAndOutsideColours) {
  struct Case {
    float x, y, r, g, b;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 1, 1, 1},               // centre: white
      {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},   // straight up: red, half saturation and value
      {0, 0, 0, 0, 0},                     // outside the disc: black
      {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // right of the centre: hue 90, sector 1
      {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},    // below: hue 180, sector 3 (cyan)
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    float r = -1, g = -1, b = -1;
    MP_UI_ColorWheelToRGB(c.x, c.y, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-5);
    EXPECT_NEAR(g, c.g, 1e-5);
    EXPECT_NEAR(b, c.b, 1e-5);
  }
}

TEST(ColourWheel, SearchFindsWhiteAtTheCentreAndColoursNearTheirPlace) {
  float x = -1, y = -1;
  MP_UI_FindColorWheelPosition(1.0f, 1.0f, 1.0f, &x, &y);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  const float places[][2] = {{0.62f, 0.41f}, {0.3f, 0.6f}, {0.5f, 0.2f}, {0.75f, 0.7f}};
  for (const auto &place : places) {
    SCOPED_TRACE(testing::Message() << place[0] << ", " << place[1]);
    float r, g, b;
    MP_UI_ColorWheelToRGB(place[0], place[1], &r, &g, &b);
    MP_UI_FindColorWheelPosition(r, g, b, &x, &y);
    EXPECT_NEAR(x, place[0], 0.01f);
    EXPECT_NEAR(y, place[1], 0.01f);
    // Positions lie on the 1/256 grid.
    EXPECT_FLOAT_EQ(x * 256.0f, std::round(x * 256.0f));
  }
  // Non-numbers count as 0; null outputs are skipped.
  MP_UI_FindColorWheelPosition(std::nanf(""), 0.0f, 0.0f, &x, &y);
  float r, g, b;
  MP_UI_ColorWheelToRGB(x, y, &r, &g, &b);
  EXPECT_LT(r + g + b, 0.05f);
  MP_UI_FindColorWheelPosition(0.5f, 0.5f, 0.5f, nullptr, nullptr);
}

TEST(ColourWheel, PictureShowsTheWheelColours) {
  std::vector<uint32_t> pixels(16 * 16, 7);
  ASSERT_EQ(MP_UI_DrawColorWheel(pixels.data(), 16, 16, 16), 0);
  EXPECT_EQ(pixels[8 * 16 + 8], 0xFFFFFFFFu);  // (0.5, 0.5)
  EXPECT_EQ(pixels[4 * 16 + 8], 0xFF7F3F3Fu);  // (0.5, 0.25): 127, 63, 63
  EXPECT_EQ(pixels[0], 0xFF000000u);
}

class StyleField : public ::testing::Test {
 protected:
  static constexpr int W = 60, H = 40;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(W * H, 7);
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * W + x]; }
};

TEST_F(StyleField, TopLeftIsMutedRedAndTheBottomFadesToGrey) {
  // 100/256 * 255 = 99.6 and 54/256 * 255 = 53.8, truncated.
  EXPECT_EQ(MP_UI_DrawStyleColorField(pixels.data(), W, H, W, 1.0f, 1.0f, 0), 0x5F5F5Fu);
  EXPECT_EQ(at(0, 0), 0xFF633535u);
  // Segment boundaries across the top row: yellow at a sixth, green at two.
  EXPECT_EQ(at(10, 0), 0xFF636335u);
  EXPECT_EQ(at(20, 0), 0xFF356335u);
  // Down the height every column tends to grey 0.4 (102).
  std::vector<uint32_t> tall(8 * 1000, 7);
  MP_UI_DrawStyleColorField(tall.data(), 8, 1000, 8, 2.0f, 2.0f, 0);
  for (int x = 0; x < 8; ++x) {
    const uint32_t word = tall[999 * 8 + x];
    for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((word >> shift) & 0xFF), 102, 1) << x;
  }
  // The boost lightens by 1.9: 100/256 * 1.9 * 255 = 189.
  MP_UI_DrawStyleColorField(pixels.data(), W, H, W, 1.0f, 1.0f, 1);
  EXPECT_EQ(at(0, 0), 0xFFBD6666u);
}

TEST_F(StyleField, MarkerReturnsTheColourBelowItAndDrawsRingAndFace) {
  // A marker outside the field draws nothing of itself.
  MP_UI_DrawStyleColorField(pixels.data(), W, H, W, 1.0f, 1.0f, 0);
  for (uint32_t word : pixels) ASSERT_TRUE(word != 0xFF191919u && word != 0xFFE5E5E5u);
  const std::vector<uint32_t> plain = pixels;
  const unsigned int colour = MP_UI_DrawStyleColorField(pixels.data(), W, H, W, 0.5f, 0.5f, 0);
  EXPECT_EQ(colour, plain[20 * W + 30] & 0xFFFFFFu);
  EXPECT_EQ(at(30, 20), 0xFFE5E5E5u);  // face 0.9
  EXPECT_EQ(at(33, 20), 0xFF191919u);  // ring 0.1
  EXPECT_EQ(at(27, 23), 0xFF191919u);
  EXPECT_EQ(at(34, 20), plain[20 * W + 34]);
  EXPECT_EQ(MP_UI_DrawStyleColorField(nullptr, W, H, W, 0.5f, 0.5f, 0), 0x5F5F5Fu);
}

TEST_F(StyleField, SearchFindsAFieldColourAgain) {
  for (const auto &place : {std::pair{13, 5}, std::pair{44, 30}, std::pair{0, 0}}) {
    SCOPED_TRACE(testing::Message() << place.first << "," << place.second);
    const float mx = (static_cast<float>(place.first) + 0.5f) / W, my = (static_cast<float>(place.second) + 0.5f) / H;
    const unsigned int colour = MP_UI_DrawStyleColorField(pixels.data(), W, H, W, mx, my, 0);
    float x = -1, y = -1;
    MP_UI_FindStyleColorPosition(W, H, colour, 0, &x, &y);
    const unsigned int found = MP_UI_DrawStyleColorField(pixels.data(), W, H, W, x + 0.5f / W, y + 0.5f / H, 0);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<int>((found >> shift) & 0xFF), static_cast<int>((colour >> shift) & 0xFF), 2);
  }
  float x = 7, y = 7;
  MP_UI_FindStyleColorPosition(W, H, 0x808080, 0, nullptr, &y);
  EXPECT_EQ(y, 7);
  MP_UI_FindStyleColorPosition(0, H, 0x808080, 0, &x, &y);
  EXPECT_EQ(x, 7);
}

}  // namespace
