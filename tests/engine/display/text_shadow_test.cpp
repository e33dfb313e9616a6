// The text shadow: hand-counted squares of text pixels around empty pixels,
// the square clipped at the layer's edge, the grown box kept inside the
// layer area, and text or far pixels left alone.

#include "engine/display/text_shadow.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixtures/engine_fixture.h"

namespace {

class TextShadow : public EngineFixture {
 protected:
  static constexpr int S = 30;
  std::vector<unsigned short> image = std::vector<unsigned short>(S * S * 3, 10000);
  std::vector<unsigned short> layer = std::vector<unsigned short>(S * S * 3, 0);
  void text(int x, int y) { layer[(y * S + x) * 3] = 65535; }
  unsigned short channel(int x, int y, int c = 0) const { return image[(y * S + x) * 3 + c]; }
  void shadow(int boxLeft, int boxRight, int boxTop, int boxBottom) {
    MP_UI_CalcTextShadow(image.data(), layer.data(), S, S, S, boxLeft, boxRight, boxTop, boxBottom, 0, S, 0, S);
  }
};

TEST_F(TextShadow, SixtyTextPixelsInTheFullSquareKeep129Parts) {
  // Around (15, 15): 60 of the other 120 pixels of its 11 x 11 square hold
  // text. f = trunc(61 / 121 * 256) = 129; 10000 * 129 >> 8 = 5039.
  int placed = 0;
  for (int y = 10; y <= 20 && placed < 60; ++y)
    for (int x = 10; x <= 20 && placed < 60; ++x)
      if (x != 15 || y != 15) text(x, y), ++placed;
  shadow(10, 20, 10, 20);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(channel(15, 15, c), 5039);
  EXPECT_EQ(channel(10, 10), 10000) << "text pixels themselves stay";
  EXPECT_EQ(channel(15, 27), 10000) << "no text within 5 rows";
  EXPECT_EQ(channel(26, 15), 10000) << "outside the box grown by 5";
}

TEST_F(TextShadow, SquareIsClippedAtTheLayerEdge) {
  // Pixel (0, 0): clipped square 6 x 6 = 36 pixels with 9 text pixels:
  // f = trunc(27 / 36 * 256) = 192, 10000 * 192 >> 8 = 7500.
  for (int y = 3; y < 6; ++y)
    for (int x = 3; x < 6; ++x) text(x, y);
  shadow(3, 5, 3, 5);
  EXPECT_EQ(channel(0, 0), 7500);
  // Layer area starting at (2, 2) of the image: the same layer pixel now
  // lies at image (2, 2); image rows and columns before the area stay.
  std::fill(image.begin(), image.end(), 10000);
  constexpr int L = S - 2;
  std::vector<unsigned short> shifted(L * L * 3, 0);
  for (int y = 3; y < 6; ++y)
    for (int x = 3; x < 6; ++x) shifted[(y * L + x) * 3] = 1;
  MP_UI_CalcTextShadow(image.data(), shifted.data(), S, L, L, 5, 7, 5, 7, 2, S, 2, S);
  EXPECT_EQ(channel(2, 2), 7500);
  EXPECT_EQ(channel(1, 1), 10000);
  EXPECT_EQ(channel(0, 0), 10000);
}

TEST_F(TextShadow, NullBuffersAndEmptyLayersChangeNothing) {
  text(15, 15);
  MP_UI_CalcTextShadow(nullptr, layer.data(), S, S, S, 10, 20, 10, 20, 0, S, 0, S);
  MP_UI_CalcTextShadow(image.data(), nullptr, S, S, S, 10, 20, 10, 20, 0, S, 0, S);
  MP_UI_CalcTextShadow(image.data(), layer.data(), S, 0, S, 10, 20, 10, 20, 0, S, 0, S);
  for (unsigned short v : image) ASSERT_EQ(v, 10000);
}

}  // namespace
