/*
 * Exercises the opacity that geometry sets give each pixel, and the pixel finishing that relies on
 * it. A test writes shapes as fractions of the picture into one row of a record, prepares that
 * record for a picture size, and then samples opacities at that size. Preparation turns the
 * fractions into pixel terms in place, so a record must be zeroed and refilled before it is
 * prepared again. The tables, the panorama switch and the armed allocation failure live outside
 * the record and can affect later tests.
 */
#include "engine/framework/geometry.h"

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/pixel_finish.h"
#include "tests/support/fixtures/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kRow = 3;

// Copied byte for byte into the record, so it must stay eight floats in this order. Direction 1
// adds and 2 subtracts; sizes and centre are fractions of the picture.
struct Shape {
  float direction, halfWidth, halfHeight, sharpness, shape, strength, cx, cy;
};

class GeometryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&rec, 0, sizeof rec);
  }
  void TearDown() override {
    // -1 disarms the failure, so a test that stops early cannot make a later allocation fail.
    MP_ArmFrameworkAllocFailure(-1);
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
  // Each set takes eight floats of the row, so set 2 starts at element 16.
  void put(int index, const Shape& s) { std::memcpy(&rec.p[kRow][8 * index], &s, sizeof s); }
  int prepare(int w, int h) { return MP_prepareGeometryTables(w, h, kRow, &rec); }
  // Valid only after prepare(W, H), since the stored centres and sizes are in pixels of that
  // picture.
  float at(int x, int y) { return MP_calcGeometryMethodOpacity(x, y, W, H, kRow, &rec); }

  static constexpr int W = 64, H = 48;
  MP_Params rec;
};

}  // namespace

TEST_F(GeometryTest, NoSetsNeedNoGeometry) {
  rec.geometry_needed = 7;  // stale value from an earlier run
  EXPECT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_EQ(rec.geometry_needed, 0);
  EXPECT_EQ(rec.geometry_addam, 0);
  EXPECT_EQ(rec.geometry_subam, 0);
}

TEST_F(GeometryTest, PreparationListsSetsAndRewritesThemIntoPixels) {
  // The indices have gaps on purpose: the lists must hold the set's own index, not its position
  // among the used sets.
  put(2, {1, 0.25f, 0.5f, 1.0f, 0.5f, 0.8f, 0.5f, 0.25f});
  put(5, {2, 0.1f, 0.1f, 0.0f, 1.0f, 1.0f, 0.2f, 0.2f});
  put(9, {3, 0.1f, 0.1f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f});  // unknown direction: counted, never listed
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_EQ(rec.geometry_needed, 3);
  ASSERT_EQ(rec.geometry_addam, 1);
  EXPECT_EQ(rec.geometry_addidx[0], 2);
  ASSERT_EQ(rec.geometry_subam, 1);
  EXPECT_EQ(rec.geometry_subidx[0], 5);

  const float* s = &rec.p[kRow][16];
  // A half width of 0.25 becomes 0.25075 * 64 = 16.048 pixels, stored as its reciprocal. The added
  // 0.001 keeps the divisor above 0 for a size of 0.
  EXPECT_FLOAT_EQ(s[1], 1.0f / ((0.25f * 0.999f + 0.001f) * W));
  EXPECT_FLOAT_EQ(s[2], 1.0f / ((0.5f * 0.999f + 0.001f) * H));
  EXPECT_FLOAT_EQ(s[3], 0.001f);  // hard edge
  // The exponent grows unevenly with the shape value: about 1 at 0, 2 at 0.5 and 18 at 1.
  EXPECT_NEAR(s[4], 2.0f, 1e-3f);  // shape 0.5: ellipse
  EXPECT_FLOAT_EQ(s[5], 0.8f);
  // Centres become pixels: 0.5 * 64 = 32 across and 0.25 * 48 = 12 down.
  EXPECT_FLOAT_EQ(s[6], 32.0f);
  EXPECT_FLOAT_EQ(s[7], 12.0f);
  EXPECT_NEAR(rec.p[kRow][5 * 8 + 4], 18.0f, 0.1f);  // shape 1: near-rectangle
  EXPECT_NEAR(rec.p[kRow][9 * 8 + 4], 1.002f, 1e-4f);  // shape 0: diamond
  EXPECT_FLOAT_EQ(rec.p[kRow][5 * 8 + 3], 2.0f);      // soft edge
}

TEST_F(GeometryTest, AdditiveAndSubtractiveCoverage) {
  struct Case {
    const char* what;
    std::vector<Shape> shapes;
    float centre, outside;  // opacity at the shape centre (32, 24) and at (2, 2)
  };
  // With strength 0.6 the additive shape gives 0.6 at its centre and the subtractive one 1 - 0.6 =
  // 0.4. Together they give 0.6 - 0.6 = 0, not the product 0.24.
  const Shape add{1, 0.2f, 0.2f, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f};
  Shape sub = add;
  sub.direction = 2;
  Shape fullSub = sub;
  fullSub.strength = 1.0f;
  Shape faint = add;
  faint.strength = 0.002f;
  const Case cases[] = {
      {"only additive", {add}, 0.6f, 0.0f},
      {"only subtractive", {sub}, 0.4f, 1.0f},
      {"subtractive at full strength", {fullSub}, 0.0f, 1.0f},
      {"additive and subtractive of the same set", {add, sub}, 0.0f, 0.0f},
      {"strength below the low clipping", {faint}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // The previous case left prepared pixel values behind, and perhaps more sets than this one
    // has.
    std::memset(&rec, 0, sizeof rec);
    for (size_t i = 0; i < c.shapes.size(); ++i) put(static_cast<int>(i), c.shapes[i]);
    ASSERT_EQ(prepare(W, H), MP_SUCCESS) << c.what;
    EXPECT_NEAR(at(32, 24), c.centre, 1e-4f) << c.what;
    EXPECT_EQ(at(2, 2), c.outside) << c.what;
    float hi = 0.0f;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float o = at(x, y);
        // Opacities between 0 and the low clipping must not occur; such small values have to
        // become exactly 0.
        ASSERT_TRUE(o == 0.0f || (o >= MP_GEOMETRY_LOW_CLIPPING && o <= 1.0f)) << c.what << " " << o;
        hi = std::fmax(hi, o);
      }
    if (c.centre == 0.0f && c.outside == 0.0f) {
      EXPECT_EQ(hi, 0.0f) << c.what << ": zero everywhere";
    }
    if (c.shapes.size() == 1 && c.shapes[0].direction == 2) {
      // Inside a subtractive set the opacity is 1 - v: it falls towards the centre.
      EXPECT_LT(at(32, 24), at(36, 24)) << c.what;
      EXPECT_LT(at(36, 24), at(2, 24)) << c.what;
    }
  }
}

TEST_F(GeometryTest, PanoramaShapesWrapAroundTheSides) {
  const Shape edge{1, 0.1f, 0.2f, 0.0f, 0.5f, 1.0f, 0.0f, 0.5f};
  put(0, edge);
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_GT(at(1, 24), 0.5f);
  // Without wrapping, this pixel is 62 pixels from the centre at x = 0, far beyond the half width
  // of about 6.5.
  EXPECT_EQ(at(W - 2, 24), 0.0f);

  MP_UI_SetPanoramaMode(1);
  std::memset(&rec, 0, sizeof rec);
  put(0, edge);
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  // Across the seam, pixel 62 is 64 - 62 = 2 pixels from the centre, as is pixel 2.
  EXPECT_NEAR(at(W - 2, 24), at(2, 24), 1e-3f);  // the same distance on either side
  EXPECT_GT(at(W - 1, 24), 0.5f);
  EXPECT_EQ(at(W / 2, 24), 0.0f);
}

TEST_F(GeometryTest, FalloffTableRefilledOnlyWhenItsShapeChanges) {
  Shape s{1, 0.2f, 0.2f, 0.3f, 0.4f, 0.9f, 0.5f, 0.5f};
  put(4, s);
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  // Only the change from this baseline matters, because earlier preparations may already have
  // filled tables.
  const int fills = MP_GeometryFalloffFillCount();

  s.cx = 0.3f;  // moved and resized: only the distance terms change
  s.halfWidth = 0.3f;
  std::memset(&rec, 0, sizeof rec);
  put(4, s);
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_EQ(MP_GeometryFalloffFillCount(), fills);
  // The centre lies at 0.3 * 64 = 19.2, so pixel 19 is slightly off it and the tolerance is wider.
  EXPECT_NEAR(at(19, 24), 0.9f, 0.01f);  // the moved centre

  s.sharpness = 0.8f;
  std::memset(&rec, 0, sizeof rec);
  put(4, s);
  ASSERT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_EQ(MP_GeometryFalloffFillCount(), fills + 1);
}

TEST_F(GeometryTest, FailedTableAllocationIsReported) {
  // Tables kept from an earlier preparation would need no new memory, and the armed failure might
  // never be reached.
  MP_freeGeometryTables();
  put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
  MP_ArmFrameworkAllocFailure(3);  // a few tables succeed, then memory runs out
  EXPECT_EQ(prepare(W, H), MP_OUTOFMEMORY);
  // A kernel that ignored the result would still leave every pixel alone.
  EXPECT_EQ(at(32, 24), 0.0f);
  MP_ArmFrameworkAllocFailure(-1);

  std::memset(&rec, 0, sizeof rec);
  put(0, {1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
  EXPECT_EQ(prepare(W, H), MP_SUCCESS);
  EXPECT_NEAR(at(32, 24), 1.0f, 1e-4f);
}

TEST_F(GeometryTest, PixelFinishKeepsUntouchedPixelsUpToTheFloatRoundTrip) {
  // One additive set far from most pixels: those keep their input.
  put(0, {1, 0.05f, 0.05f, 0.5f, 0.5f, 1.0f, 0.9f, 0.9f});
  const int w = 256, h = 256;
  ASSERT_EQ(prepare(w, h), MP_SUCCESS);
  std::vector<uint16_t> src(static_cast<size_t>(w) * h * 3), dst(src.size());
  // 256 * 256 * 3 samples are three times 65536, so each 16-bit value occurs exactly three times.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i % 65536);
  int filterCalls = 0;
  auto invert = [&](const MP_Color3& c) {
    ++filterCalls;
    return MP_Color3{1.0f - c.r, 1.0f - c.g, 1.0f - c.b};
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      MP_finishPixel(&src[i], &dst[i], x, y, w, h, kRow, &rec, 12, 1.0f, invert);
    }
  int kept = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &rec) > 0.0f) continue;
      ++kept;
      for (int k = 0; k < 3; ++k) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + k;
        // volatile forces each step to be rounded to float, so extra precision or a merged
        // multiplication cannot hide the round-trip loss.
        volatile float f = src[i] * (1.0f / 65535.0f);
        volatile float back = f * 65535.0f;
        ASSERT_EQ(dst[i], static_cast<uint16_t>(back)) << src[i];
      }
    }
  EXPECT_GT(kept, w * h / 2);
  // The + 1 turns the strict comparison into at most one filter call per pixel with some opacity.
  EXPECT_LT(filterCalls, w * h - kept + 1);  // no filter work where the opacity is 0
  // The documented samples come back one lower, their neighbours unchanged.
  const uint16_t samples[] = {256, 257, 258, 261, 265, 1000, 65535};
  const uint16_t expected[] = {256, 256, 258, 260, 264, 1000, 65535};
  for (size_t k = 0; k < std::size(samples); ++k) {
    uint16_t in[3] = {samples[k], samples[k], samples[k]}, out[3];
    // Pixel (0, 0) is far from the set at 0.9, so only the float round trip acts. The cast cuts
    // off the fraction, so a result just under 257 becomes 256.
    MP_finishPixel(in, out, 0, 0, w, h, kRow, &rec, 0, 1.0f, invert);
    EXPECT_EQ(out[0], expected[k]) << samples[k];
  }
  // Without geometry the filter acts everywhere: blend 0 at full opacity is the filter.
  MP_Params plain;
  std::memset(&plain, 0, sizeof plain);
  uint16_t in[3] = {0, 65535, 32768}, out[3];
  // The zeroed record has no sets, so the inverted colour replaces the input in full: 0 becomes
  // 65535 and 65535 becomes 0.
  MP_finishPixel(in, out, 0, 0, w, h, kRow, &plain, 0, 1.0f, invert);
  EXPECT_EQ(out[0], 65535);
  EXPECT_EQ(out[1], 0);
}
