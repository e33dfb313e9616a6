// Weight-map brushes: shapes, falloff, clamping, flattening and smoothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/settings.h"
#include "engine/merge/hdr_weights.h"
#include "engine/merge/weight_brush.h"
#include "engine/primitives/blur.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class WeightBrush : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetBrushType(0);
    MP_UI_SetPaintPanoramaMode(0);
  }
  void TearDown() override {
    MP_UI_SetBrushType(0);
    MP_UI_SetPaintPanoramaMode(0);
    MP_MergeSimulateOutOfMemory(0);
    EngineFixture::TearDown();
  }
  static constexpr int W = 40, H = 32;
  std::vector<short> map = std::vector<short>(W * H, 0);
  short &at(int x, int y) { return map[y * W + x]; }
  // Pixels of row y that differ from 0.
  int rowCount(int y) const {
    int n = 0;
    for (int x = 0; x < W; ++x) n += map[y * W + x] != 0;
    return n;
  }
  int total() const {
    return static_cast<int>(std::count_if(map.begin(), map.end(), [](short v) { return v != 0; }));
  }
};

TEST_F(WeightBrush, CircleFallsOffWithTheSquaredDistance) {
  MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, 1.0f);
  EXPECT_EQ(at(20, 16), 32767);
  EXPECT_EQ(at(26, 16), 20970);  // trunc(64 * 327.67)
  EXPECT_EQ(at(20, 22), 20970);
  EXPECT_EQ(at(30, 16), 0);      // on the rim
  EXPECT_EQ(at(20, 6), 0);
  EXPECT_EQ(at(28, 22), 0);      // 8 and 6 away: outside the circle
  EXPECT_GT(at(27, 22), 0);
}

TEST_F(WeightBrush, HardSquareAddsAQuarterAndClampsAtTheTop) {
  MP_UI_SetBrushType(2);
  for (int stroke = 1; stroke <= 4; ++stroke) MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, 1.0f);
  EXPECT_EQ(at(20, 16), 32764);
  EXPECT_EQ(at(10, 6), 32764);
  EXPECT_EQ(at(30, 26), 32764);
  EXPECT_EQ(at(9, 16), 0);
  EXPECT_EQ(total(), 21 * 21);
  MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, 1.0f);
  EXPECT_EQ(at(20, 16), 32767);
}

TEST_F(WeightBrush, AmountsAreClampedAndNeverReachMinus32768) {
  MP_UI_SetBrushType(2);
  at(20, 16) = -32000;
  MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 0.0f, -1.0f);
  EXPECT_EQ(at(20, 16), -32767);
  at(20, 16) = -32000;
  for (float amount : {-5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    at(5, 5) = 0;
    MP_PaintWeightmapBrush(W, H, 5.0f, 5.0f, map.data(), 0.0f, amount);
    EXPECT_EQ(at(5, 5), -8191) << amount;  // taken as -1
  }
  at(5, 5) = 0;
  MP_PaintWeightmapBrush(W, H, 5.0f, 5.0f, map.data(), 0.0f, 7.0f);
  EXPECT_EQ(at(5, 5), 8191);  // taken as 1

  MP_UI_SetBrushType(0);
  at(20, 16) = -32000;
  MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, -1.0f);
  EXPECT_EQ(at(20, 16), -32767);
  EXPECT_TRUE(std::none_of(map.begin(), map.end(), [](short v) { return v == -32768; }));
}

TEST_F(WeightBrush, ShapesCoverTheirRowsAndColumns) {
  struct Case {
    int type;
    int rows;         // rows touched
    int topRow;       // first row touched
    int topCount;     // pixels in it
    int bottomCount;  // pixels in the last row touched
    int widest;       // most pixels in one row
  };
  const Case cases[] = {
      {0, 21, 6, 1, 1, 21},
      {6, 10, 11, 1, 19, 19},  // apex up: rows y - 5 .. y + 4
      {7, 10, 11, 21, 3, 21},  // apex down
      {8, 3, 15, 21, 21, 21},  // |dy| <= 1
      {9, 21, 6, 3, 3, 3},     // |dx| <= 1
      {4, 11, 11, 21, 21, 21}, // |dy| <= 5
      {5, 21, 6, 11, 11, 11},  // |dx| <= 5
      {1, 21, 6, 21, 21, 21},
      {3, 19, 7, 1, 1, 19},    // |dx| + |dy| < 10
  };
  for (const Case &c : cases) {
    MP_UI_SetBrushType(c.type);
    std::fill(map.begin(), map.end(), short(0));
    // Flatten marks exactly the shape: start from a filled map.
    std::fill(map.begin(), map.end(), short(1));
    MP_FlattenWeightmapBrush(W, H, 20.5f, 16.7f, map.data(), 10.9f);
    for (short &v : map) v = v == 0 ? 1 : 0;
    int rows = 0, first = -1, last = -1, widest = 0;
    for (int y = 0; y < H; ++y) {
      const int n = rowCount(y);
      if (n == 0) continue;
      ++rows;
      if (first < 0) first = y;
      last = y;
      widest = std::max(widest, n);
    }
    EXPECT_EQ(rows, c.rows) << "type " << c.type;
    EXPECT_EQ(first, c.topRow) << "type " << c.type;
    EXPECT_EQ(rowCount(first), c.topCount) << "type " << c.type;
    EXPECT_EQ(rowCount(last), c.bottomCount) << "type " << c.type;
    EXPECT_EQ(widest, c.widest) << "type " << c.type;
  }
}

TEST_F(WeightBrush, FalloffOfTheBarsAndTriangles) {
  struct Case {
    int type, dx, dy, expected;
  };
  // Radius 10, amount 1: trunc(q * 32767).
  const Case cases[] = {
      {1, 5, 2, 16383},  {1, 0, 0, 32767}, {4, 4, 3, 13106}, {5, 3, 4, 13106}, {8, 2, 1, 6553},
      {9, 1, 2, 6553},   {3, 3, 4, 4915},  {6, 0, 0, 8191},  {7, 0, 0, 8191},
  };
  for (const Case &c : cases) {
    MP_UI_SetBrushType(c.type);
    std::fill(map.begin(), map.end(), short(0));
    MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, 1.0f);
    EXPECT_EQ(at(20 + c.dx, 16 + c.dy), c.expected) << "type " << c.type;
  }
}

TEST_F(WeightBrush, FlattenWithTheDiamondReachesTheLastRowAndColumn) {
  MP_UI_SetBrushType(3);
  std::fill(map.begin(), map.end(), short(500));
  MP_FlattenWeightmapBrush(W, H, W - 1.0f, H - 1.0f, map.data(), 6.0f);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = std::abs(x - (W - 1)) + std::abs(y - (H - 1)) < 6;
      ASSERT_EQ(at(x, y), inside ? 0 : 500) << x << "," << y;
    }
}

TEST_F(WeightBrush, UnknownTypesNullMapsAndFarPositionsChangeNothing) {
  std::fill(map.begin(), map.end(), short(77));
  const std::vector<short> before = map;
  for (int type : {10, 11, -1, 1000}) {
    MP_UI_SetBrushType(type);
    MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f, 1.0f);
    MP_FlattenWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f);
    MP_SmoothWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 10.0f);
  }
  EXPECT_EQ(map, before);

  MP_UI_SetBrushType(0);
  MP_PaintWeightmapBrush(W, H, 20.0f, 16.0f, nullptr, 10.0f, 1.0f);
  MP_FlattenWeightmapBrush(W, H, 20.0f, 16.0f, nullptr, 10.0f);
  MP_SmoothWeightmapBrush(W, H, 20.0f, 16.0f, nullptr, 10.0f);
  for (float x : {-100.0f, W + 100.0f, 1e30f, -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    MP_PaintWeightmapBrush(W, H, x, 16.0f, map.data(), 10.0f, 1.0f);
    MP_FlattenWeightmapBrush(W, H, 16.0f, x, map.data(), 10.0f);
    MP_SmoothWeightmapBrush(W, H, x, x, map.data(), 10.0f);
  }
  EXPECT_EQ(map, before);

  // A circle centred left of the picture touches only the part inside.
  MP_PaintWeightmapBrush(W, H, -5.0f, 16.0f, map.data(), 10.0f, 1.0f);
  EXPECT_GT(at(0, 16), 77);
  EXPECT_GT(at(4, 16), 77);
  EXPECT_EQ(at(5, 16), 77);
  EXPECT_EQ(at(0, 5), 77);
}

TEST_F(WeightBrush, SmoothingAUniformMapKeepsItAndTheRim) {
  // The blur's own result on a uniform window: each pixel of the shape is a
  // mix of -1000 and that value.
  std::vector<short> window(86 * 86, short(-1000));
  MP_Params blur{};
  blur.p[0][0] = 35.0f;
  blur.p[1][0] = 1.0f;
  ASSERT_EQ(MP_BlurShortBuffer(86, 86, window.data(), window.data(), 2, 2, &blur), 0);
  const short blurred = window[43 * 86 + 43];
  ASSERT_NEAR(blurred, -1000, 8);
  for (int type = 0; type <= 9; ++type) {
    MP_UI_SetBrushType(type);
    std::fill(map.begin(), map.end(), short(-1000));
    MP_SmoothWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 8.0f);
    for (short v : map) {
      ASSERT_GE(v, std::min<short>(blurred, -1000)) << "type " << type;
      ASSERT_LE(v, std::max<short>(blurred, -1000)) << "type " << type;
    }
  }
  // A step: the circle's rim (a = 0) keeps its value, the centre moves halfway
  // towards the blurred copy.
  MP_UI_SetBrushType(0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) at(x, y) = x < 20 ? 0 : 10000;
  const std::vector<short> before = map;
  MP_SmoothWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 8.0f);
  EXPECT_EQ(at(28, 16), before[16 * W + 28]);
  EXPECT_EQ(at(12, 16), before[16 * W + 12]);
  EXPECT_LT(at(20, 16), 10000);
  EXPECT_GT(at(19, 16), 0);
  EXPECT_EQ(at(20, 4), before[4 * W + 20]);  // outside the circle

  // Without work memory nothing happens.
  MP_MergeSimulateOutOfMemory(1);
  const std::vector<short> kept = map;
  MP_SmoothWeightmapBrush(W, H, 20.0f, 16.0f, map.data(), 8.0f);
  EXPECT_EQ(map, kept);
}

TEST_F(WeightBrush, PanoramaSmoothingWrapsAroundTheSides) {
  // A bright band at the right edge: in panorama mode a brush at the left
  // edge sees it through the wrap, otherwise it sees the repeated left edge.
  auto run = [&](int mode) {
    MP_UI_SetPaintPanoramaMode(mode);
    MP_UI_SetBrushType(2);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) at(x, y) = x >= W - 4 ? 20000 : 0;
    MP_SmoothWeightmapBrush(W, H, 1.0f, 16.0f, map.data(), 2.0f);
    return at(0, 16);
  };
  EXPECT_EQ(run(0), 0);
  EXPECT_GT(run(1), 0);
}

TEST_F(WeightBrush, SmoothingStrokeEqualsItsDabsOneByOne) {
  // The stroke's dabs share one work window; each must see only its own
  // surroundings, as separate calls do. Positions near the edges take the
  // clamped or wrapped copy; a position that is not a number and one far
  // outside are passed over without ending the stroke.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> positions = {3.0f, 2.0f,  12.5f, 9.0f, nan,   4.0f, 20.0f, 16.0f,
                                        -500.0f, 3.0f, 27.0f, 22.0f, 38.0f, 30.0f, 21.0f, 15.0f};
  const int count = static_cast<int>(positions.size() / 2);
  for (int type = 0; type <= 9; ++type)
    for (int panorama : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", panorama " << panorama);
      MP_UI_SetBrushType(type);
      MP_UI_SetPaintPanoramaMode(panorama);
      std::vector<short> start(W * H);
      for (int i = 0; i < W * H; ++i) start[i] = static_cast<short>(((i * 7919) % 4001 - 2000) * 8);
      std::vector<short> oneByOne = start;
      for (int i = 0; i < count; ++i)
        MP_SmoothWeightmapBrush(W, H, positions[2 * i], positions[2 * i + 1], oneByOne.data(), 6.0f);
      map = start;
      MP_SmoothWeightmapStroke(W, H, positions.data(), count, map.data(), 6.0f);
      EXPECT_EQ(map, oneByOne);
      EXPECT_NE(map, start);
    }
}

TEST_F(WeightBrush, SoftenDabIsHalfwayToTheEngineBlurOfItsWindow) {
  // The hard square (type 2) blends every pixel of the brush square halfway
  // towards the box blur (radius 35, one pass) of the window around it: the
  // expected values come from the engine's whole-window blur, for a dab well
  // inside a map of full-range noise, so the window's far edge and the
  // clamping of the blur's last row and column count too.
  constexpr int kW = 200, kH = 180, kR = 20, kMargin = 35, kX = 97, kY = 88;
  std::vector<short> big(kW * kH);
  unsigned seed = 12345;
  for (short &v : big) {
    seed = seed * 1664525u + 1013904223u;
    v = static_cast<short>(static_cast<int>(seed >> 16) % 65535 - 32767);
  }
  const int n = 2 * kR + 2 * kMargin, left = kX - kR - kMargin, top = kY - kR - kMargin;
  std::vector<short> window(n * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) window[y * n + x] = big[(top + y) * kW + left + x];
  MP_Params blur{};
  blur.p[0][0] = static_cast<float>(kMargin);
  blur.p[1][0] = 1.0f;
  ASSERT_EQ(MP_BlurShortBuffer(n, n, window.data(), window.data(), 2, 2, &blur), 0);
  std::vector<short> expected = big;
  for (int y = kY - kR; y <= kY + kR; ++y)
    for (int x = kX - kR; x <= kX + kR; ++x) {
      const float v = 0.5f * big[y * kW + x] + 0.5f * window[(y - top) * n + (x - left)];
      expected[y * kW + x] = static_cast<short>(std::clamp(static_cast<int>(v), -32767, 32767));
    }
  MP_UI_SetBrushType(2);
  MP_SmoothWeightmapBrush(kW, kH, static_cast<float>(kX), static_cast<float>(kY), big.data(), static_cast<float>(kR));
  EXPECT_EQ(big, expected);
}

}  // namespace
