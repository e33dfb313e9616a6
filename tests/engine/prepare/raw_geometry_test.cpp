// RAW geometry: the neutral mapping, black outside the source, the
// automatic fit under rotation and its switch, and the out-of-memory rule.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/types.h"
#include "engine/prepare/prepare_memory.h"
#include "engine/prepare/raw_geometry.h"
#include "engine/primitives/bilinear.h"
#include "tests/engine/prepare/prepare_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

using namespace PrepareTest;

namespace {

// Rows 4 and 8 stay 0 on purpose: the zoom is 1 + p[4][0], so 0 means zoom 1, and p[8][0] below 1
// keeps the automatic fit off. The slots set to 0.5 have their neutral position there, so a test
// can move one slot and see that effect alone.
MP_Params neutralRecord() {
  MP_Params p = zeroRecord();
  for (int r : {0, 1, 2, 3, 5}) p.p[r][0] = 0.5f;
  p.p[6][0] = p.p[6][1] = 0.5f;
  p.p[7][0] = p.p[7][1] = 0.5f;
  for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;
  return p;
}

// A bright gradient: no source pixel is black, so a black output pixel can
// only come from a mapping outside the source.
Image brightGradient(int w, int h) {
  Image img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = px(img, w, x, y);
      // Red encodes the column and green the row, so a sample taken from the wrong place shows in
      // its value. With w = 64 red runs from 5000 to 44375. Blue stays between 20000 and 28900,
      // falling back to 20000 when x + y reaches 90.
      p[0] = static_cast<unsigned short>(5000 + x * 40000 / w);
      p[1] = static_cast<unsigned short>(5000 + y * 40000 / h);
      p[2] = static_cast<unsigned short>(20000 + (x + y) * 100 % 9000);
    }
  return img;
}

bool black(const unsigned short *p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

class RawGeometry : public EngineFixture {
 protected:
  void TearDown() override {
    // Runs even after a fatal assertion, so a simulated failure cannot carry over into the next
    // test.
    MP_PrepareSimulateOutOfMemory(0);
    EngineFixture::TearDown();
  }
  Image run(const Image &in, int w, int h, MP_Params p) {
    // Filled with 1 rather than 0, so a pixel the kernel failed to write is not mistaken for a
    // black one.
    Image out(in.size(), 1);
    Image src = in;
    EXPECT_EQ(MP_calcPixelRAWGeometry(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
  }
  static int countBlack(const Image &img, int w, int h, bool borderOnly) {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Skips inner pixels when only the outermost rows and columns count.
        if (borderOnly && y != 0 && y != h - 1 && x != 0 && x != w - 1) continue;
        if (black(px(img, w, x, y))) ++n;
      }
    return n;
  }
};

TEST_F(RawGeometry, NeutralRowsSampleEachPixelAtItsOwnDistanceTimes09995) {
  for (auto [w, h] : {std::pair{64, 48}, std::pair{3, 3}, std::pair{5, 41}}) {
    const Image in = brightGradient(w, h);
    const Image out = run(in, w, h, neutralRecord());
    // The centre is half the size, not half of size - 1. For w = 64, column 0 samples 32 - 32 *
    // 0.9995 = 0.016 and column 63 samples 62.98, so the slight pull towards the centre keeps each
    // position inside the source.
    const float cx = w * 0.5f, cy = h * 0.5f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float want[3];
        MP_getBilinearPixel16(want, cx + (x - cx) * 0.9995f, cy + (y - cy) * 0.9995f, w, h, in.data());
        const unsigned short *o = px(out, w, x, y);
        ASSERT_FALSE(black(o)) << w << "x" << h << " at " << x << "," << y;
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(o[c], want[c] * 65535.0f, 2.0) << w << "x" << h << " at " << x << "," << y;
      }
  }
  // In place, the same picture.
  const int w = 30, h = 20;
  Image img = brightGradient(w, h);
  MP_Params p = neutralRecord();
  const Image separate = run(img, w, h, p);
  // Equality requires that pixels already written in this pass never feed a later sample, because
  // source and destination are the same memory here.
  ASSERT_EQ(MP_calcPixelRAWGeometry(w, h, img.data(), img.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(img, separate);
}

TEST_F(RawGeometry, MappingOutsideTheSourceGivesBlackNeverAClampedEdge) {
  const int w = 60, h = 40;
  const Image in = brightGradient(w, h);
  struct Case {
    int row, slot;
    float value;
    bool columns;  // the shift moves columns (else rows)
    bool lowSide;  // the black band lies at the low end
  };
  // Shifts of a fifth of the picture: the band that maps beyond the edge is black.
  const Case cases[] = {{6, 0, 1.0f, true, true}, {6, 0, 0.0f, true, false}, {6, 1, 1.0f, false, true},
                        {6, 1, 0.0f, false, false}};
  for (const Case &k : cases) {
    MP_Params p = neutralRecord();
    p.p[k.row][k.slot] = k.value;
    const Image out = run(in, w, h, p);
    const int size = k.columns ? w : h;
    // With w = 60 the band is 12 columns, with h = 40 it is 8 rows.
    const int band = size / 5;
    for (int i = 0; i < size; ++i) {
      // Counts from the side where black is expected, so one pair of checks serves both
      // directions: with the band at the high end, column 59 of 60 gives 0.
      const int fromEdge = k.lowSide ? i : size - 1 - i;
      for (int j = 0; j < (k.columns ? h : w); ++j) {
        const unsigned short *o = k.columns ? px(out, w, i, j) : px(out, w, j, i);
        // Positions within one pixel of the band's edge are left unchecked, since the 0.9995 scale
        // and interpolation blur the exact limit. For a band of 12, distances 0 to 10 must be
        // black and those from 14 on must not.
        if (fromEdge < band - 1) {
          ASSERT_TRUE(black(o)) << "slot " << k.slot << " value " << k.value << " at " << i;
        } else if (fromEdge > band + 1) {
          ASSERT_FALSE(black(o)) << "slot " << k.slot << " value " << k.value << " at " << i;
        }
      }
    }
  }
}

TEST_F(RawGeometry, AutomaticFitLeavesNoBlackBorderAtAnyRotation) {
  const int w = 64, h = 48;
  const Image in = brightGradient(w, h);
  for (float rotation : {0.0f, 0.2f, 0.5f, 0.77f, 1.0f}) {
    MP_Params p = neutralRecord();
    p.p[3][0] = rotation;
    p.p[8][0] = 1.0f;
    const Image fitted = run(in, w, h, p);
    EXPECT_EQ(countBlack(fitted, w, h, false), 0) << "rotation " << rotation;

    // The chosen zoom is the smallest that fits: one percent less shows black.
    const float zoom = MP_RAWGeometryFitZoom(w, h, &p);
    // The bound lies just below 1 because the neutral mapping already shrinks distances by 0.9995,
    // which leaves room for a fit slightly under 1.
    EXPECT_GE(zoom, 0.999f);
    MP_Params smaller = p;
    smaller.p[8][0] = 0.0f;
    // The slot holds the zoom minus 1, so a fit of 1 becomes -0.01 and a fit of 1.5 becomes 0.485.
    // The automatic fit must be off here, or it would hide the border this check looks for.
    smaller.p[4][0] = zoom * 0.99f - 1.0f;
    EXPECT_GT(countBlack(run(in, w, h, smaller), w, h, true), 0) << "rotation " << rotation;
  }
}

TEST_F(RawGeometry, FitSwitchNeedsAWholeOne) {
  const int w = 40, h = 30;
  const Image in = brightGradient(w, h);
  MP_Params p = neutralRecord();
  p.p[3][0] = 1.0f;  // 20 degrees: the corners leave the source at zoom 1
  // A value just short of 1 tells a switch that needs the full 1 from one that rounds or turns on
  // halfway.
  p.p[8][0] = 0.99f;
  const Image off = run(in, w, h, p);
  EXPECT_TRUE(black(px(off, w, 0, 0)));
  EXPECT_TRUE(black(px(off, w, w - 1, h - 1)));
  p.p[8][0] = 1.0f;
  EXPECT_EQ(countBlack(run(in, w, h, p), w, h, false), 0);
}

TEST_F(RawGeometry, DistortionBulgesAndPerspectiveKeepTheCentreAndFitTheBorder) {
  const int w = 64, h = 48;
  const Image in = brightGradient(w, h);
  struct Case {
    int row, slot;
    float value;
  };
  // Each case moves a single slot away from neutral, with the fit on, so a failure points to one
  // correction.
  const Case cases[] = {{0, 0, 0.0f}, {0, 0, 1.0f}, {1, 0, 0.1f}, {2, 0, 0.9f},
                        {9, 0, 0.0f}, {9, 1, 1.0f}, {9, 2, 0.2f}, {9, 3, 0.8f}, {5, 0, 0.9f}};
  for (const Case &k : cases) {
    MP_Params p = neutralRecord();
    p.p[k.row][k.slot] = k.value;
    p.p[8][0] = 1.0f;
    const Image out = run(in, w, h, p);
    EXPECT_EQ(countBlack(out, w, h, true), 0) << "row " << k.row << " slot " << k.slot;
    // Compared with the neutral picture under the same fit: a kernel that ignored the slot would
    // still pass the border check above, but not this one.
    EXPECT_NE(out, run(in, w, h, [] {
      MP_Params n = neutralRecord();
      n.p[8][0] = 1.0f;
      return n;
    }())) << "row " << k.row << " slot " << k.slot << " changes the picture";
  }
}

TEST_F(RawGeometry, WithoutScratchBufferNothingIsWritten) {
  const int w = 16, h = 12;
  Image in = brightGradient(w, h);
  // 777 is neither black nor a value the gradient can hold, so even a partly written output shows
  // up in the final comparison.
  Image out(in.size(), 777);
  MP_Params p = neutralRecord();
  MP_PrepareSimulateOutOfMemory(1);
  EXPECT_EQ(MP_calcPixelRAWGeometry(w, h, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Image(in.size(), 777));
}

}  // namespace
