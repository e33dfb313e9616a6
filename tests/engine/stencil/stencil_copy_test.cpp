// The feathered patch copy of clone stencils, against hand-computed weights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/types.h"
#include "engine/stencil/stencil_copy.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = TestPictures::Samples;

constexpr int W = 40, H = 20;

// The fraction of a pixel's centre. The half pixel keeps float rounding from tipping it into a
// neighbour: pixel 8 of 40 gives 8.5 / 40 = 0.2125.
float At(int pixel, int size) { return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(size); }

uint16_t Px(const Samples &pic, int x, int y, int c) { return pic[(y * W + x) * 3 + c]; }

// The weight of the source at offset (dx, dy) of a patch of radius R.
unsigned Weight(int dx, int dy, float R) {
  // Squared distance over squared radius. Call this only for offsets inside the circle: past it t
  // exceeds 1, the weight turns negative, and converting a value of -1 or less to unsigned is
  // undefined.
  const float t = static_cast<float>(dx * dx + dy * dy) / (R * R);
  // 12-bit fixed point, truncated: at (3, 0) with R = 5, t = 9 / 25 = 0.36 and 4096 * (1 - 0.1296)
  // = 3565.2 gives 3565.
  return static_cast<unsigned>(4096.0f * (1.0f - t * t));
}

}  // namespace

TEST(StencilCopy, FeathersFromPureSourceAtTheCentreToTheUntouchedRim) {
  const Samples source = TestPictures::Noise(W, H, 4);
  Samples target = TestPictures::Uniform(W, H, 7, 7, 7);
  const Samples before = target;
  // R = 20 * 0.25 = 5 px; destination (30, 10), source (8, 9).
  ASSERT_EQ(MP_StencilCopyPatch(At(30, W), At(10, H), 0.25f, At(8, W), At(9, H), W, H, target.data(), source.data()),
            MP_SUCCESS);
  int touched = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int dx = x - 30, dy = y - 10;
      for (int c = 0; c < 3; ++c) {
        // The rim itself counts as outside: (5, 0) and (3, 4) both have d^2 = 25 and keep the 7.
        if (dx * dx + dy * dy >= 25) {
          EXPECT_EQ(Px(target, x, y, c), 7) << x << "," << y;
          continue;
        }
        const unsigned w = Weight(dx, dy, 5.0f);
        // The two weights sum to 4096, so the shift by 12 brings the blend back to 16 bits,
        // rounding down. 65535 * 4096 stays below 2^32, so the unsigned sum can't overflow.
        EXPECT_EQ(Px(target, x, y, c), (Px(source, 8 + dx, 9 + dy, c) * w + 7 * (4096 - w)) >> 12)
            << x << "," << y;
        touched += c == 0;
      }
    }
  EXPECT_EQ(touched, 69);  // the offsets with d^2 < 25
  // The centre takes the source pixel itself.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Px(target, 30, 10, c), Px(source, 8, 9, c));
  EXPECT_EQ(Weight(0, 0, 5.0f), 4096u);
  EXPECT_NE(target, before);
}

TEST(StencilCopy, EdgeCases) {
  const Samples pic = TestPictures::Noise(W, H, 8);
  {
    SCOPED_TRACE("source = destination, one buffer: unchanged");
    Samples image = pic;
    // Both pixels of a pair are the same one here, and (v * w + v * (4096 - w)) >> 12 is exactly
    // v, so blending in place changes nothing.
    MP_StencilCopyPatch(0.5f, 0.5f, 0.3f, 0.5f, 0.5f, W, H, image.data(), image.data());
    EXPECT_EQ(image, pic);
  }
  {
    SCOPED_TRACE("a source circle past the border copies only where both pixels lie inside");
    Samples target = TestPictures::Uniform(W, H, 7, 7, 7);
    // Source centre at column 1: offsets dx < -1 have no source pixel.
    MP_StencilCopyPatch(At(20, W), At(10, H), 0.25f, At(1, W), At(10, H), W, H, target.data(), pic.data());
    for (int c = 0; c < 3; ++c) {
      // Column 17 would need source column -2 and column 18 column -1; column 19 is the first with
      // a source, column 0.
      EXPECT_EQ(Px(target, 17, 10, c), 7);
      EXPECT_EQ(Px(target, 18, 10, c), 7);
      const unsigned w = Weight(-1, 0, 5.0f);
      EXPECT_EQ(Px(target, 19, 10, c), (Px(pic, 0, 10, c) * w + 7 * (4096 - w)) >> 12);
      EXPECT_EQ(Px(target, 20, 10, c), Px(pic, 1, 10, c));
    }
  }
  {
    SCOPED_TRACE("positions and radii that are no numbers or huge stay inside the buffers");
    // Starts as a copy of the source. In the radius calls source and destination coincide, so a
    // patch of any size must still leave target equal to pic.
    Samples target = pic;
    for (float bad : {NAN, INFINITY, -1e30f, 1e30f}) {
      EXPECT_EQ(MP_StencilCopyPatch(bad, 0.5f, 0.1f, 0.5f, 0.5f, W, H, target.data(), pic.data()), MP_SUCCESS);
      EXPECT_EQ(MP_StencilCopyPatch(0.5f, 0.5f, 0.1f, 0.5f, bad, W, H, target.data(), pic.data()), MP_SUCCESS);
      EXPECT_EQ(MP_StencilCopyPatch(0.5f, 0.5f, bad, 0.5f, 0.5f, W, H, target.data(), pic.data()), MP_SUCCESS);
    }
    EXPECT_EQ(target, pic);
  }
  EXPECT_EQ(MP_StencilCopyPatch(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, W, H, nullptr, pic.data()), MP_ZEROPOINTER);
  Samples target = pic;
  EXPECT_EQ(MP_StencilCopyPatch(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, W, H, target.data(), nullptr), MP_ZEROPOINTER);
  // An empty picture counts as success and does nothing, while a null buffer is reported.
  EXPECT_EQ(MP_StencilCopyPatch(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, 0, H, target.data(), pic.data()), MP_SUCCESS);
  EXPECT_EQ(target, pic);
}

TEST(StencilCopy, ApplyCopiesSkipsEntriesOutsideTheImageAndAppliesTheRest) {
  const Samples source = TestPictures::Noise(W, H, 2);
  // Entry 1's source x is 1.5: skipped; entries 0 and 2 are applied in order.
  const float dx[] = {At(10, W), At(20, W), At(30, W)}, dy[] = {At(10, H), At(10, H), At(10, H)};
  const float sx[] = {At(5, W), 1.5f, At(35, W)}, sy[] = {At(5, H), At(5, H), At(15, H)};
  // 0.1 * 20 = 2 px, and the destinations lie 10 px apart, so no patch overlaps another and each
  // centre can be checked by itself.
  const float r[] = {0.1f, 0.1f, 0.1f};
  Samples applied = TestPictures::Uniform(W, H, 7, 7, 7);
  MP_StencilApplyCopies(3, dx, dy, r, sx, sy, W, H, applied.data(), source.data());
  Samples expected = TestPictures::Uniform(W, H, 7, 7, 7);
  for (int i : {0, 2}) MP_StencilCopyPatch(dx[i], dy[i], r[i], sx[i], sy[i], W, H, expected.data(), source.data());
  EXPECT_EQ(applied, expected);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(Px(applied, 10, 10, c), Px(source, 5, 5, c));
    EXPECT_EQ(Px(applied, 20, 10, c), 7);
    EXPECT_EQ(Px(applied, 30, 10, c), Px(source, 35, 15, c));
  }
  // Null arrays or buffers: no effect.
  Samples untouched = TestPictures::Uniform(W, H, 7, 7, 7);
  const Samples seven = untouched;
  MP_StencilApplyCopies(3, dx, nullptr, r, sx, sy, W, H, untouched.data(), source.data());
  MP_StencilApplyCopies(3, dx, dy, r, sx, sy, W, H, untouched.data(), nullptr);
  MP_StencilApplyCopies(3, dx, dy, r, sx, sy, W, H, nullptr, source.data());
  EXPECT_EQ(untouched, seven);
}
