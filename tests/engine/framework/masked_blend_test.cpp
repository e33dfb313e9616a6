/*
 * Checks the in-place blend of an RGB image towards a grey mask, and the pixel fetches that clamp
 * or wrap float coordinates. The blend tests share a fixture: a test adjusts the planes, calls run
 * and reads dest. Since run overwrites dest, a second run needs dest refilled first. Expected
 * values are worked in 14-bit fixed point, where 16384 is full strength. The fetch test uses no
 * fixture and builds its own pictures.
 */
#include "engine/framework/masked_blend.h"

#include "engine/core/types.h"
#include "engine/framework/geometry.h"
#include "tests/support/fixtures/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

class MaskedBlendTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // With a zeroed record the blend reaches the whole image, which the first test relies on when
    // it checks every channel.
    std::memset(&rec, 0, sizeof rec);
    // One entry for each 16-bit luminance, so no value in lum can index past the end.
    curve.assign(65536, 1.0f);
  }
  void run(int strength) {
    // The context holds raw pointers into the vectors, so it is rebuilt on each run. The 5 is the
    // same index the geometry test uses in rec.p and in the geometry calls.
    MP_MaskedBlendContext c{dest.data(), lum.data(), mask.data(), curve.data(), strength, W, H, 5};
    MP_MT_MaskedBlend(&c, &rec);
  }
  static constexpr int W = 40, H = 30;
  MP_Params rec;
  std::vector<uint16_t> dest = std::vector<uint16_t>(W * H * 3, 10000);
  std::vector<uint16_t> lum = std::vector<uint16_t>(W * H, 0);
  std::vector<uint16_t> mask = std::vector<uint16_t>(W * H, 40000);
  std::vector<float> curve;
};

}  // namespace

TEST_F(MaskedBlendTest, PullsTowardsTheCurveWeightedGrey) {
  run(16384);
  for (uint16_t v : dest) ASSERT_EQ(v, 39997);  // (16383 * 40000) >> 14

  // Half strength: half way between the channel and the grey value.
  std::fill(dest.begin(), dest.end(), 10000);
  run(8192);
  EXPECT_EQ(dest[0], (8192 * 39997 + 10000 * 8192) >> 14);

  // The curve, indexed by the luminance, scales the grey value.
  std::fill(dest.begin(), dest.end(), 10000);
  // The weight is 0.5 x 16383 = 8191.5, cut to 8191, so the grey value becomes 19997.
  curve[1000] = 0.5f;
  std::fill(lum.begin(), lum.end(), 1000);
  run(16384);
  EXPECT_EQ(dest[3], (8191 * 40000) >> 14);
}

TEST_F(MaskedBlendTest, StrengthSlidesFromTheResultToTheGreyMask) {
  // Mask 16384 and 0: q = (16383 x 16384) >> 14 = 16383 and 0. Strength
  // 16384: the mask alone; 8192: halfway, (8192 x 16383 + 8192 x 30000) >> 14
  // = 23191; 0: unchanged (within the fraction round trip).
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = i % 2 == 0 ? 16384 : 0;
  struct Case {
    int strength;
    int first, second;  // channel 0 of pixels 0 and 1, from 30000
  };
  for (const Case& c : {Case{16384, 16383, 0}, Case{8192, 23191, 15000}, Case{0, 30000, 30000}}) {
    SCOPED_TRACE(c.strength);
    std::fill(dest.begin(), dest.end(), 30000);
    run(c.strength);
    EXPECT_NEAR(dest[0], c.first, 1);
    EXPECT_NEAR(dest[3], c.second, 1);
  }
}

TEST_F(MaskedBlendTest, PixelsOutsideTheAdditiveSetsKeepTheirValues) {
  // An additive set in the top-left corner only.
  const float set[8] = {1, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f, 0.05f, 0.05f};
  // The set must be in the record before the tables are prepared from it; run then passes the same
  // record.
  std::memcpy(&rec.p[5][0], set, sizeof set);
  ASSERT_EQ(MP_prepareGeometryTables(W, H, 5, &rec), MP_SUCCESS);
  // Values of 250 to 269 lie far below the grey value of 39997, so even a slight blend outside the
  // set would show.
  for (size_t i = 0; i < dest.size(); ++i) dest[i] = static_cast<uint16_t>(250 + i % 20);
  const auto before = dest;
  run(16384);
  EXPECT_NE(dest[(1 * W + 1) * 3], before[(1 * W + 1) * 3]);  // inside the set
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (MP_calcGeometryMethodOpacity(x, y, W, H, 5, &rec) > 0.0f) continue;
      for (int k = 0; k < 3; ++k) {
        const size_t i = (static_cast<size_t>(y) * W + x) * 3 + k;
        ASSERT_EQ(dest[i], before[i]);  // exactly as they were
      }
    }
}

// Red holds the column and green the row, so a fetched colour names the pixel it came from. Blue
// is at full scale, which shows how each fetch scales its result.
TEST(PixelFetch, ClampedAndWrappedCoordinates) {
  const int w = 100, h = 50;
  std::vector<uint16_t> img(w * h * 3);
  std::vector<uint8_t> img8(w * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      img[i] = static_cast<uint16_t>(x);
      img[i + 1] = static_cast<uint16_t>(y);
      img[i + 2] = 65535;
      img8[i] = static_cast<uint8_t>(x);
      img8[i + 1] = static_cast<uint8_t>(y);
      img8[i + 2] = 255;
    }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Clamped {
    float x, y;
    int col, row;
  };
  // Coordinates are cut to whole pixels and held to the picture: 12.9 reads column 12 and 1e6
  // reads row 49. NaN reads 0, and infinities go to the nearer edge.
  const Clamped clamped[] = {{-3.2f, 1e6f, 0, 49}, {-0.7f, 0.7f, 0, 0}, {99.9f, 49.99f, 99, 49},
                             {12.9f, 7.1f, 12, 7},  {nan, -inf, 0, 0},   {inf, 1e30f, 99, 49}};
  for (const Clamped& c : clamped) {
    int r, g, b;
    MP_getPixel16Clamped(c.x, c.y, w, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, c.col) << c.x;
    EXPECT_EQ(g, c.row) << c.y;
    EXPECT_EQ(b, 65535);
    MP_getPixel8Clamped(c.x, c.y, w, h, img8.data(), &r, &g, &b);
    // The 8-bit fetch widens by a shift of 8, so 255 becomes 65280 and not 65535.
    EXPECT_EQ(r, c.col << 8) << c.x;
    EXPECT_EQ(g, c.row << 8) << c.y;
    EXPECT_EQ(b, 65280);
  }
  struct Wrapped {
    float x, y;
    int col, row;
  };
  // The fraction is cut towards zero before wrapping: -1.5 becomes -1 and reads column 99, while
  // -0.5 reads column 0. For -4294967296 the remainder by 100 is -96, so column 4; limiting it to
  // the 32-bit range first would give 52. NaN and infinities read 0.
  const Wrapped wrapped[] = {{-1.5f, 0, 99, 0},  {250, 0, 50, 0},         {-0.5f, -0.5f, 0, 0},
                             {0, -51, 0, 49},    {1e9f, 3, 0, 3},         {-4294967296.0f, 2, 4, 2},
                             {nan, 7, 0, 7},     {inf, -inf, 0, 0},       {199.9f, 100.2f, 99, 0}};
  for (const Wrapped& c : wrapped) {
    const MP_Color3 px = MP_getPixel16Wrapped(c.x, c.y, w, h, img.data());
    // Compared exactly, so the fetch has to scale by the float reciprocal; a division by 65535 can
    // round differently.
    EXPECT_EQ(px.r, c.col * (1.0f / 65535.0f)) << c.x;
    EXPECT_EQ(px.g, c.row * (1.0f / 65535.0f)) << c.y;
    EXPECT_EQ(px.b, 65535 * (1.0f / 65535.0f));
  }
  // An empty picture reads black instead of memory before or after it.
  int r = 1, g = 1, b = 1;
  // The outputs start at 1, so a sum of 0 shows that they were written and not just left alone.
  MP_getPixel16Clamped(3, 3, 0, 50, img.data(), &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  MP_getPixel8Clamped(3, 3, 100, 0, img8.data(), &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(MP_getPixel16Wrapped(3, 3, 0, 0, img.data()).r, 0.0f);
}
