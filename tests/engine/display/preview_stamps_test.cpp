// Brush stamp and pixel loupe: the stamp cache (one render per key), the
// shapes of the brush list at the preview's 129 x 129, the failure paths,
// and the loupe's cells, grid and frames.

#include "engine/display/preview_stamps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/framework/framework_alloc.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class BrushStamp : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_ReleaseBrushStamp();
    MP_UI_SetBrushType(0);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_SetBrushType(0);
    EngineFixture::TearDown();
  }
  static uint32_t alphaAt(int i, int j) { return MP_UI_GetBrushStamp(nullptr, nullptr)[i * 129 + j] >> 24; }
};

TEST_F(BrushStamp, IdenticalCallsRenderOnceAndAnyKeyChangeRenders) {
  MP_UI_DrawBrushStamp(129, 129, 255, 0, 0, 1.0f);
  const uint32_t *first = MP_UI_GetBrushStamp(nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  // Mark the cached stamp: an identical call must leave the mark.
  const_cast<uint32_t *>(first)[0] = 0x12345678u;
  MP_UI_DrawBrushStamp(129, 129, 255, 0, 0, 1.0f);
  EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr)[0], 0x12345678u);
  // Only the opacity changes: rendered again (the corner lies outside the circle).
  MP_UI_DrawBrushStamp(129, 129, 255, 0, 0, 2.0f);
  EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr)[0], 0u);
  // The brush type is part of the key too.
  const_cast<uint32_t *>(MP_UI_GetBrushStamp(nullptr, nullptr))[0] = 0x12345678u;
  MP_UI_SetBrushType(2);
  MP_UI_DrawBrushStamp(129, 129, 255, 0, 0, 2.0f);
  EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr)[0], 32u << 24 | 0xFF0000u);
  int w = 0, h = 0;
  MP_UI_GetBrushStamp(&w, &h);
  EXPECT_EQ(w, 129);
  EXPECT_EQ(h, 129);
}

TEST_F(BrushStamp, ShapesOfTheBrushList) {
  // Opacity 1: the alpha is the shape value. Centre (64, 64), t = 64.
  struct Probe {
    int type, row, column;
    uint32_t alpha;
  };
  const Probe probes[] = {
      {0, 64, 64, 31},  // circle: (255 - 0) >> 3 at the centre
      {0, 0, 0, 0},     // outside the circle
      {0, 64, 0, 0},    // on the circle (d^2 = R^2): the whole word 0
      {1, 64, 64, 32},  // soft square: full at the centre
      {1, 64, 32, 16},  // halfway out: (1 - 32 / 64) * 32
      {1, 0, 0, 0},
      {2, 0, 0, 16},    // hard square everywhere
      {3, 64, 32, 16},  // diamond: s = 32
      {3, 32, 32, 0},   // s = 64 is not below cx
      {4, 32, 64, 0},   // wide rectangle: row 32 = u, 2 dy = 64 = t
      {4, 31, 64, 0},   // above the band
      {4, 64, 32, 16},
      {5, 64, 31, 0},   // tall rectangle: left of column width / 4 = 32
      {5, 64, 80, 16},  // columns 32..96; 2 dx = 32
      {6, 33, 64, 16},  // triangle apex up: row u + 1 spans cx - 1 .. cx + 1
      {6, 33, 66, 0},
      {6, 95, 2, 16},   // its wide bottom row (v - 1)
      {6, 96, 64, 0},   // row v is outside
      {7, 32, 2, 16},   // apex down: the wide row on top
      {7, 95, 63, 16},
      {7, 95, 62, 0},
      {8, 64, 0, 0},    // horizontal bar: (1 - 64 / 64) * 32
      {8, 64, 32, 16},
      {8, 55, 64, 0},   // above row 7 * 129 / 16 = 56
      {9, 64, 55, 0},
      {9, 32, 64, 16},  // vertical bar: max(8 dx, dy) = 32
      {11, 64, 64, 0},  // unknown type: zero-filled
  };
  for (const Probe &p : probes) {
    SCOPED_TRACE(testing::Message() << "type " << p.type << " at " << p.row << "," << p.column);
    MP_UI_SetBrushType(p.type);
    MP_UI_DrawBrushStamp(129, 129, 10, 20, 30, 1.0f);
    ASSERT_NE(MP_UI_GetBrushStamp(nullptr, nullptr), nullptr);
    if (p.type == 0 && p.row == 64 && p.column == 0) {
      EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr)[p.row * 129 + p.column], 0u);
      continue;
    }
    EXPECT_EQ(alphaAt(p.row, p.column), p.alpha);
    // The colour stands in every word of the shapes that cover the square.
    if (p.type != 0 && p.type != 11) {
      EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr)[p.row * 129 + p.column] & 0xFFFFFFu, 0x0A141Eu);
    }
  }
}

TEST_F(BrushStamp, OpacityScalesAndCapsTheAlpha) {
  MP_UI_SetBrushType(1);
  MP_UI_DrawBrushStamp(129, 129, 0, 0, 0, 4.0f);
  EXPECT_EQ(alphaAt(64, 64), 128u);   // 32 * 4
  EXPECT_EQ(alphaAt(64, 32), 64u);
  MP_UI_DrawBrushStamp(129, 129, 0, 0, 0, 100.0f);
  EXPECT_EQ(alphaAt(64, 64), 255u);   // capped
  MP_UI_DrawBrushStamp(129, 129, 0, 0, 0, -1.0f);
  EXPECT_EQ(alphaAt(64, 64), 0u);     // never below 0
}

TEST_F(BrushStamp, FailedAllocationLeavesNoStampAndTheNextCallRetries) {
  MP_UI_DrawBrushStamp(129, 129, 1, 2, 3, 1.0f);
  ASSERT_NE(MP_UI_GetBrushStamp(nullptr, nullptr), nullptr);
  MP_ArmFrameworkAllocFailure(0);
  MP_UI_DrawBrushStamp(129, 129, 1, 2, 3, 0.5f);
  EXPECT_EQ(MP_UI_GetBrushStamp(nullptr, nullptr), nullptr);
  MP_ArmFrameworkAllocFailure(-1);
  MP_UI_DrawBrushStamp(129, 129, 1, 2, 3, 0.5f);
  EXPECT_NE(MP_UI_GetBrushStamp(nullptr, nullptr), nullptr);
  MP_UI_DrawBrushStamp(0, 129, 1, 2, 3, 0.5f);
  int w = -1;
  EXPECT_EQ(MP_UI_GetBrushStamp(&w, nullptr), nullptr);
  EXPECT_EQ(w, 0);
}

TEST(PixelLoupe, CellsGridAndFrames) {
  // 7 x 7 source words; cell (c, r) holds 0x00rrcc00 (alpha 0: forced to 0xFF).
  uint32_t source[49];
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) source[r * 7 + c] = static_cast<uint32_t>(r << 16 | c << 8);
  std::vector<uint32_t> out(105 * 105, 7);
  MP_UI_DrawPixelLoupe(105, 105, 7, 7, source, out.data());
  const auto at = [&](int x, int y) { return out[y * 105 + x]; };
  for (int i = 0; i < 105; ++i) {
    EXPECT_EQ(at(i, 0), 0xFFFFFFFFu) << i;  // outer frame
    EXPECT_EQ(at(i, 104), 0xFFFFFFFFu) << i;
    EXPECT_EQ(at(0, i), 0xFFFFFFFFu) << i;
    EXPECT_EQ(at(104, i), 0xFFFFFFFFu) << i;
  }
  // Cells of 15: interiors 1..13 show the pixel.
  EXPECT_EQ(at(15 * 2 + 7, 15 * 5 + 7), 0xFF050200u);
  EXPECT_EQ(at(15 * 2 + 1, 15 * 5 + 13), 0xFF050200u);
  // Grid lines: white around the centre cell (3, 3), dark elsewhere.
  for (int k = 45; k < 60; ++k) {
    EXPECT_EQ(at(k, 45), 0xFFFFFFFFu) << k;
    EXPECT_EQ(at(k, 59), 0xFFFFFFFFu) << k;
    EXPECT_EQ(at(45, k), 0xFFFFFFFFu) << k;
    EXPECT_EQ(at(59, k), 0xFFFFFFFFu) << k;
  }
  EXPECT_EQ(at(44, 50), 0xFF2E2E2Eu);  // the neighbour cell's own line
  EXPECT_EQ(at(60, 50), 0xFF2E2E2Eu);
  EXPECT_EQ(at(15, 7), 0xFF2E2E2Eu);
  EXPECT_EQ(at(52, 52), 0xFF030300u);  // the picked pixel in the centre

  // Nothing drawn without cells or buffers.
  std::vector<uint32_t> untouched(105 * 105, 7);
  MP_UI_DrawPixelLoupe(105, 105, 0, 7, source, untouched.data());
  MP_UI_DrawPixelLoupe(105, 105, 7, 7, nullptr, untouched.data());
  for (uint32_t word : untouched) ASSERT_EQ(word, 7u);
}

}  // namespace
