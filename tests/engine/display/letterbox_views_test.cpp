// Letterboxed module views on hand-computed 8 x 8 pictures: the fit
// rectangles, the crop window's grey ring, the compare dock's split and
// cross-hatch, the geometry preview's dimming and its refusal while a
// calculation runs, and the texture slots by tag.

#include "engine/display/letterbox_views.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;
constexpr uint32_t kBackground = 0xFF2E2E2Eu;

std::vector<unsigned short> flat(int w, int h, unsigned short r, unsigned short g, unsigned short b) {
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (size_t i = 0; i < image.size(); i += 3) image[i] = r, image[i + 1] = g, image[i + 2] = b;
  return image;
}

uint32_t grey(unsigned v) { return 0xFF000000u | v * 0x010101u; }

class LetterboxViews : public EngineFixture {
 protected:
  static constexpr int W = 8, H = 8;
  std::vector<uint32_t> view = std::vector<uint32_t>(W * H, kUnwritten);
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetStyleBackgroundColor(0x2E2E2E);
  }
  void TearDown() override {
    MP_UI_SetCalcRunning(0);
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  uint32_t at(int x, int y) const { return view[static_cast<size_t>(y) * W + x]; }
};

TEST(FitRect, IntegerAndFloatFits) {
  struct Case {
    int W, H, w, h;
    float l, t, r, b;
  };
  const Case cases[] = {
      {100, 100, 200, 100, 0.0f, 0.25f, 1.0f, 0.75f},  // wider: fh = 50, top 25
      {100, 50, 200, 100, 0.0f, 0.0f, 1.0f, 1.0f},     // the view's aspect: second branch, left 0, right W
      {100, 100, 100, 200, 0.25f, 0.0f, 0.75f, 1.0f},  // taller: fw = 50, left 25
      {100, 100, 0, 10, 0.0f, 0.0f, 1.0f, 1.0f},       // an empty picture takes the view
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " in " << c.W << " x " << c.H);
    float l = -9, t = -9, r = -9, b = -9;
    EXPECT_EQ(MP_UI_CalcFitRectInt(c.W, c.H, c.w, c.h, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, c.l);
    EXPECT_FLOAT_EQ(t, c.t);
    EXPECT_FLOAT_EQ(r, c.r);
    EXPECT_FLOAT_EQ(b, c.b);
  }
  // The float fit keeps fractions: 3 x 2 in 100 x 100 spans 66.67 rows from 16.67.
  float l, t, r, b;
  EXPECT_EQ(MP_UI_CalcFitRect(100, 100, 3, 2, &l, &t, &r, &b), 1);
  EXPECT_FLOAT_EQ(l, 0.0f);
  EXPECT_NEAR(t, 1.0f / 6.0f, 1e-6);
  EXPECT_NEAR(b, 5.0f / 6.0f, 1e-6);
  EXPECT_EQ(MP_UI_CalcFitRect(100, 100, 3, 2, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(LetterboxViews, CropOfTheWholePictureGreysOnlyItsOuterRing) {
  // (64, 128, 192): grey ((64 + 256 + 192) >> 2) + 32) >> 1 = 80.
  const auto image = flat(8, 8, 0x4000, 0x8000, 0xC000);
  ASSERT_EQ(MP_UI_DrawCropView(W, H, view.data(), 8, 8, image.data(), 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            1);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool ring = x == 0 || y == 0 || x == W - 1 || y == H - 1;
      EXPECT_EQ(at(x, y), ring ? grey(80) : 0xFF4080C0u) << x << "," << y;
    }
  // An 8 x 4 picture is letterboxed into rows 2..5; the crop (0.5, 0, 1, 1)
  // starts at left + nearest(7 * 0.5) - 1 = 3, so column 4 is the first in colour.
  const auto wide = flat(8, 4, 0x4000, 0x8000, 0xC000);
  ASSERT_EQ(MP_UI_DrawCropView(W, H, view.data(), 8, 4, wide.data(), 0.5f, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            1);
  EXPECT_EQ(at(0, 0), kBackground);
  EXPECT_EQ(at(5, 7), kBackground);
  EXPECT_EQ(at(3, 3), grey(80));
  EXPECT_EQ(at(4, 3), 0xFF4080C0u);
}

TEST_F(LetterboxViews, CropAnswersTheRectangleOrRefusesNulls) {
  const auto image = flat(16, 8, 1, 1, 1);
  float l = 0, t = 0, r = 0, b = 0;
  ASSERT_EQ(MP_UI_DrawCropView(W, H, view.data(), 16, 8, image.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
  EXPECT_FLOAT_EQ(t, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.75f);
  for (uint32_t w : view) ASSERT_EQ(w, kUnwritten) << "only the rectangle was asked for";
  EXPECT_EQ(MP_UI_DrawCropView(W, H, view.data(), 16, 8, nullptr, 0, 0, 1, 1, &l, nullptr, &r, &b), 0);
  EXPECT_EQ(l, -1.0f);
  EXPECT_EQ(r, -1.0f);
  EXPECT_EQ(MP_UI_DrawCropView(W, H, nullptr, 16, 8, image.data(), 0, 0, 1, 1, &l, &t, &r, &b), 0);
  EXPECT_EQ(t, -1.0f);
}

class CompareView : public LetterboxViews {
 protected:
  std::vector<unsigned short> a = flat(8, 8, 0x1000, 0x1000, 0x1000);  // 16
  std::vector<unsigned short> b = flat(8, 8, 0xF000, 0xF000, 0xF000);  // 240
  int draw(float x1, float y1, float x2, float y2, int swap = 0, int mode = 0, float l1 = 0, float l2 = 1,
           int gammaA = 0) {
    return MP_UI_DrawCompareView(W, H, view.data(), 8, 8, a.data(), b.data(), gammaA, 0, x1, y1, x2, y2, swap, l1, l2,
                                 mode, 1);
  }
};

TEST_F(CompareView, SplitLinesChooseTheColumnsAndRowsOfEachPicture) {
  struct Case {
    const char *name;
    float x1, y1, x2, y2;
    int swap;
    int firstB;  // first column of B in every row (W: none)
  };
  const Case cases[] = {
      {"vertical at 0.5: left + trunc(7 / 2)", 0.5f, 0.0f, 0.5f, 1.0f, 0, 3},
      {"vertical at 1: the last column stays B", 1.0f, 0.0f, 1.0f, 1.0f, 0, 7},
      {"swapped", 0.5f, 0.0f, 0.5f, 1.0f, 1, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(draw(c.x1, c.y1, c.x2, c.y2, c.swap), 1);
    const uint32_t left = c.swap ? grey(240) : grey(16), right = c.swap ? grey(16) : grey(240);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) ASSERT_EQ(at(x, y), x < c.firstB ? left : right) << x << "," << y;
  }
  // A horizontal line at 0.5: rows above top + trunc(7 * 0.5) = 3 show A
  // (but for the last column, which always shows B).
  ASSERT_EQ(draw(0.2f, 0.5f, 0.8f, 0.5f), 1);
  EXPECT_EQ(at(6, 2), grey(16));
  EXPECT_EQ(at(7, 2), grey(240));
  EXPECT_EQ(at(0, 3), grey(240));
  // A diagonal from the top-left to the bottom-right corner, points given
  // bottom first: the split moves one column per row.
  ASSERT_EQ(draw(1.0f, 1.0f, 0.0f, 0.0f), 1);
  EXPECT_EQ(at(2, 4), grey(16));
  EXPECT_EQ(at(6, 4), grey(240));
  EXPECT_EQ(at(0, 0), grey(240));
}

TEST_F(CompareView, HighlightInvertsSixOfEveryFourByFourBlock) {
  b = a;
  ASSERT_EQ(draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 2, 0.0f, 1.0f), 1);
  for (int by = 0; by < H; by += 4)
    for (int bx = 0; bx < W; bx += 4) {
      int inverted = 0;
      for (int y = by; y < by + 4; ++y) {
        int inRow = 0;
        for (int x = bx; x < bx + 4; ++x) inRow += at(x, y) == grey(255 - 16) ? 1 : 0;
        EXPECT_EQ(inRow, y % 2 == 0 ? 2 : 1) << "row " << y;
        inverted += inRow;
      }
      EXPECT_EQ(inverted, 6);
    }
  // Mode 3 with levels (0.5, 0.6) flags the dark picture (luminance 4096).
  ASSERT_EQ(draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 3, 0.5f, 0.6f), 1);
  EXPECT_EQ(at(0, 0), grey(239));
  EXPECT_EQ(at(1, 0), grey(16));
  // Mode 1 flags only levels within 1/22 around either level: 0.0625 is near 0.07.
  ASSERT_EQ(draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 1, 0.07f, 0.9f), 1);
  EXPECT_EQ(at(0, 0), grey(239));
  ASSERT_EQ(draw(0.5f, 0.0f, 0.5f, 1.0f, 0, 1, 0.2f, 0.9f), 1);
  EXPECT_EQ(at(0, 0), grey(16));
}

TEST_F(CompareView, GammaColourModeAndFailures) {
  MP_UI_SetGamma(2.0f);
  // trunc((4096 / 65535)^2 * 65535) = 256 -> 1.
  ASSERT_EQ(draw(1.0f, 0.0f, 1.0f, 1.0f, 0, 0, 0, 1, 1), 1);
  EXPECT_EQ(at(0, 0), grey(1));
  EXPECT_EQ(at(7, 0), grey(240));
  // Colour mode 0 shows the mean of the three channels.
  const auto colour = flat(8, 8, 0x3000, 0x6000, 0x9000);
  ASSERT_EQ(MP_UI_DrawCompareView(W, H, view.data(), 8, 8, colour.data(), colour.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                                  1, 0, 0),
            1);
  EXPECT_EQ(at(0, 0), grey(96));
  std::fill(view.begin(), view.end(), kUnwritten);
  EXPECT_EQ(MP_UI_DrawCompareView(W, H, view.data(), 8, 8, nullptr, b.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0, 1, 0, 1), 0);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(draw(0.5f, 0.0f, 0.5f, 1.0f), 0);
  for (uint32_t w : view) ASSERT_EQ(w, kUnwritten);
}

TEST_F(LetterboxViews, GeometryPreviewDimsUnderShapesAndWaitsForTheCalculation) {
  const auto image = flat(8, 8, 0x8000, 0x8000, 0x8000);
  // Without shapes: the picture's high bytes.
  ASSERT_EQ(MP_UI_DrawGeometryPreview(W, H, view.data(), 8, 8, image.data(), nullptr, 0, 0.5f), 1);
  EXPECT_EQ(at(3, 3), grey(128));
  // Shape values given, none active: ((256 - 128) * 32768) >> 17 = 32.
  const float none[8] = {};
  ASSERT_EQ(MP_UI_DrawGeometryPreview(W, H, view.data(), 8, 8, image.data(), none, 8, 0.5f), 1);
  EXPECT_EQ(at(3, 3), grey(32));
  // A huge count is held to one parameter row.
  std::vector<float> many(100000, 0.0f);
  ASSERT_EQ(MP_UI_DrawGeometryPreview(W, H, view.data(), 8, 8, image.data(), many.data(), 100000, 0.5f), 1);
  EXPECT_EQ(at(3, 3), grey(32));
  std::fill(view.begin(), view.end(), kUnwritten);
  MP_UI_SetCalcRunning(1);
  EXPECT_EQ(MP_UI_DrawGeometryPreview(W, H, view.data(), 8, 8, image.data(), nullptr, 0, 0.5f), 0);
  MP_UI_SetCalcRunning(0);
  EXPECT_EQ(MP_UI_DrawGeometryPreview(W, H, nullptr, 8, 8, image.data(), nullptr, 0, 0.5f), 0);
  for (uint32_t w : view) ASSERT_EQ(w, kUnwritten);
}

class TextureSlotView : public LetterboxViews {
 protected:
  static constexpr int kSlot = 17, S = 16;
  std::vector<uint32_t> big = std::vector<uint32_t>(S * S, kUnwritten);
  void TearDown() override {
    MP_UI_ReleaseTexture(kSlot);
    LetterboxViews::TearDown();
  }
  void fill16(int tag, unsigned short r, unsigned short g, unsigned short b) {
    MP_UI_AllocTexture(kSlot, S, S, 6, tag);
    auto *p = static_cast<unsigned short *>(MP_UI_GetTextureData(kSlot));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < S * S; ++i) p[3 * i] = r, p[3 * i + 1] = g, p[3 * i + 2] = b;
  }
  uint32_t px(int x, int y) const { return big[static_cast<size_t>(y) * S + x]; }
};

TEST_F(TextureSlotView, MagentaKeyShowsOnlyTheCheckerboard) {
  fill16(1, 65535, 0, 65535);
  ASSERT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), kSlot), 1);
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) ASSERT_EQ(px(x, y), grey(((x >> 3) ^ (y >> 3)) & 1 ? 0x4F : 0x2F)) << x << "," << y;
}

TEST_F(TextureSlotView, TagsChooseTheirColours) {
  struct Case {
    int tag;
    unsigned short r, g, b;
    uint32_t expected;
  };
  const Case cases[] = {
      {0, 0x1000, 0x8000, 0x1000, grey(0x80)},            // grey from the middle channel
      {1, 0x1200, 0x3400, 0x5600, 0xFF123456u},           // plain colour
      {2, 0, 32768, 65535, 0xFF3F7FBFu},                  // (v + 32767) >> 9: 63, 127, 191
      {3, 0x4000, 0x8000, 0xFFFF, grey((0x4000 + 0x8000) >> 9)},  // grey of red and green
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    fill16(c.tag, c.r, c.g, c.b);
    ASSERT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), kSlot), 1);
    EXPECT_EQ(px(5, 9), c.expected);
  }
  // An unknown tag leaves the displayed area as it was (after the background).
  fill16(9, 1, 2, 3);
  std::fill(big.begin(), big.end(), kUnwritten);
  ASSERT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), kSlot), 1);
  EXPECT_EQ(px(5, 9), kBackground);
}

TEST_F(TextureSlotView, EmptyOrUnknownSlotsAndNullViewsGiveZero) {
  MP_UI_ReleaseTexture(kSlot);
  EXPECT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), kSlot), 0);
  EXPECT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), -1), 0);
  EXPECT_EQ(MP_UI_DrawTextureSlot(S, S, big.data(), MP_TEXTURE_SLOTS), 0);
  fill16(1, 1, 2, 3);
  EXPECT_EQ(MP_UI_DrawTextureSlot(S, S, nullptr, kSlot), 0);
  for (uint32_t w : big) ASSERT_EQ(w, kUnwritten);
}

}  // namespace
