/*
 * Checks the selective brush from footprint to mask. Each test calculates a footprint from a
 * synthetic picture, copies it out of the engine, and compares it with a formula or paints with it
 * on a mask. The dab functions take no footprint argument: they use the one calculated last, so a
 * calculation has to precede every dab. Expected masks are rebuilt here in plain integer
 * arithmetic, pixel by pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/state.h"
#include "engine/primitives/blur.h"
#include "engine/selectivepainter/brush_footprint.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Plane = std::vector<unsigned short>;
constexpr int kSide = MP_BRUSH_SIDE;
constexpr int kCentre = MP_BRUSH_CENTRE;

class BrushFootprintTest : public EngineFixture {
 protected:
  // Passing -1 here keeps a scratch buffer failure armed by one test from reaching the next, even
  // when an assertion ends the test early.
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
  // Returns a copy, so a result can still be compared after the next calculation or an engine
  // restart.
  static Plane Footprint() {
    const unsigned short *fp = MP_UI_GetBrushFootprint();
    return Plane(fp, fp + static_cast<size_t>(kSide) * kSide);
  }
  // Reads the footprint at an offset from the cursor, which sits at (kCentre, kCentre). There is
  // no range check: the caller must keep both offsets inside the plane.
  static unsigned short At(const Plane &fp, int dx, int dy) {
    return fp[static_cast<size_t>(kCentre + dy) * kSide + kCentre + dx];
  }
};

// RGB48 picture: columns below `split` black, the rest white.
std::vector<unsigned short> Edge(int w, int h, int split) {
  std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) img[(static_cast<size_t>(y) * w + x) * 3 + k] = x < split ? 0 : 65535;
  return img;
}

// One value everywhere leaves no edge to find, so the brush shape depends on size, opacity and
// softness alone.
std::vector<unsigned short> Flat(int w, int h) { return std::vector<unsigned short>(static_cast<size_t>(w) * h * 3, 30000); }

TEST_F(BrushFootprintTest, EdgeThresholdFollowsTheEdgeDetection) {
  // The threshold falls as edge detection rises. At 0 and 0.0005 it is 65536, more than two 16-bit
  // samples can ever differ by.
  const std::vector<std::pair<float, int>> cases = {{0.0f, 65536}, {0.0005f, 65536}, {0.001f, 12582},
                                                    {0.1f, 5869},  {0.5f, 2021},     {1.0f, 20}};
  for (const auto &[edge, threshold] : cases) {
    SCOPED_TRACE(edge);
    EXPECT_EQ(MP_SP_EdgeThreshold(edge), threshold);
  }
  EXPECT_FLOAT_EQ(MP_UI_ScaleToImageSize(2.0f, 6000, 4000), 2.0f);
  // Half the width and half the height halve the value, although the picture has a quarter of the
  // pixels: the scale follows the side, not the area.
  EXPECT_FLOAT_EQ(MP_UI_ScaleToImageSize(2.0f, 3000, 2000), 1.0f);
}

TEST_F(BrushFootprintTest, WithoutEdgesTheShapesAreAParaboloidAndACone) {
  const auto img = Flat(2000, 1500);
  // Region growing: trunc((R2 - d^2) * opacity * 65535 / R2) over the disc.
  const float rel = 40.0f / 705.0f + 1e-6f;  // r = 40
  MP_UI_CalcBrushFootprint(2, 1000, 700, 2000, 1500, img.data(), rel, 0.5f, 0.0f, 0.0f);
  const Plane grown = Footprint();
  // R2 is 1600, so k is about 20.48. Offset (28, 28) has d^2 = 1568, which leaves 32 * 20.48,
  // truncated to 655.
  const float k = 0.5f * 65535.0f / 1600.0f;
  for (const auto &[dx, dy] : std::vector<std::pair<int, int>>{{1, 0}, {0, -17}, {20, 20}, {-39, 0}, {28, 28}}) {
    SCOPED_TRACE(testing::Message() << dx << "," << dy);
    EXPECT_EQ(At(grown, dx, dy), static_cast<unsigned short>(static_cast<float>(1600 - dx * dx - dy * dy) * k));
  }
  // Half of 65535 is 32767.5, truncated.
  EXPECT_EQ(At(grown, 0, 0), 32767);
  EXPECT_EQ(At(grown, 40, 0), 0);
  EXPECT_EQ(At(grown, 41, 0), 0);
  // 29 * 29 * 2 = 1682 is already beyond 1600, while (28, 28) above is still inside the disc.
  EXPECT_EQ(At(grown, 29, 29), 0);

  // Ray casting: a cone, highest at the centre, falling outwards, zero
  // beyond the radius.
  MP_UI_CalcBrushFootprint(1, 1000, 700, 2000, 1500, img.data(), rel, 1.0f, 0.0f, 0.0f);
  const Plane cone = Footprint();
  EXPECT_EQ(At(cone, 0, 0), 65535);
  for (int d = 1; d < 40; ++d) EXPECT_LE(At(cone, d, 0), At(cone, d - 1, 0));
  // Half way out the cone has about half its peak. Unlike the paraboloid it is checked with a
  // tolerance, and the zeros below are taken three pixels beyond the radius of 40.
  EXPECT_NEAR(At(cone, 20, 0), 65535 / 2, 65535 / 20);
  EXPECT_EQ(At(cone, 43, 0), 0);
  EXPECT_EQ(At(cone, 0, -43), 0);

  // Relative size 0: radius 1. Region growing sets the centre only, ray
  // casting the centre and its four neighbours.
  MP_UI_CalcBrushFootprint(2, 10, 10, 2000, 1500, img.data(), 0.0f, 1.0f, 0.0f, 0.0f);
  Plane tiny = Footprint();
  EXPECT_EQ(At(tiny, 0, 0), 65535);
  // With R2 = 1 the formula already gives 0 at distance 1. Counting over the whole plane also
  // shows that nothing remains of the larger cone calculated before.
  EXPECT_EQ(std::count_if(tiny.begin(), tiny.end(), [](unsigned short v) { return v != 0; }), 1);
  MP_UI_CalcBrushFootprint(1, 10, 10, 2000, 1500, img.data(), 0.0f, 1.0f, 0.0f, 0.0f);
  tiny = Footprint();
  for (const auto &[dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EXPECT_GT(At(tiny, dx, dy), 0);
  EXPECT_EQ(At(tiny, 1, 1), 0);
}

TEST_F(BrushFootprintTest, EdgesStopTheBrush) {
  // Black left of column 1010, white from there; the cursor 10 pixels left
  // of the edge, the brush radius 60.
  const auto img = Edge(2000, 1500, 1010);
  // The added 1e-6 lifts rel * 705 slightly above 60, so rounding in the division cannot leave it
  // a fraction short.
  const float rel = 60.0f / 705.0f + 1e-6f;
  MP_UI_CalcBrushFootprint(2, 1000, 700, 2000, 1500, img.data(), rel, 1.0f, 0.5f, 0.0f);
  const Plane grown = Footprint();
  EXPECT_GT(At(grown, -30, 0), 0);
  EXPECT_GT(At(grown, 2, 0), 0);  // the blurred edge reaches a few pixels further
  // The edge lies at dx = 10; starting at 12 leaves two pixels for the blur.
  for (int dx = 12; dx < 60; ++dx) EXPECT_EQ(At(grown, dx, 0), 0) << dx;
  // The edge runs the full height of the picture, so growth must not get round it on another row
  // either.
  for (int dx = 12; dx < 60; ++dx) EXPECT_EQ(At(grown, dx, 25), 0) << dx;

  // Without edge detection the same brush covers both sides.
  MP_UI_CalcBrushFootprint(2, 1000, 700, 2000, 1500, img.data(), rel, 1.0f, 0.0f, 0.0f);
  EXPECT_GT(At(Footprint(), 30, 0), 0);

  // Ray casting: rays crossing the edge are cut short, rays away from it are not.
  MP_UI_CalcBrushFootprint(1, 1000, 700, 2000, 1500, img.data(), rel, 1.0f, 1.0f, 0.0f);
  const Plane rays = Footprint();
  int reachRight = 0, reachLeft = 0;
  // Keeps the farthest non-zero offset on each side, scanning a little past the radius of 60 so
  // that an overlong ray would show.
  for (int d = 1; d < 64; ++d) {
    if (At(rays, d, 0) > 0) reachRight = d;
    if (At(rays, -d, 0) > 0) reachLeft = d;
  }
  EXPECT_GE(reachLeft, 59);
  EXPECT_LT(reachRight, 20);
}

TEST_F(BrushFootprintTest, TheLargestBrushStaysInsideItsPlane) {
  // Radius 705 in a corner of a small picture: rays run to the plane's
  // border and no further (the sanitizer build watches the writes).
  const auto img = Flat(300, 200);
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    MP_UI_CalcBrushFootprint(type, 0, 0, 300, 200, img.data(), 1.0f, 1.0f, 0.0f, 1.0f);
    const Plane fp = Footprint();
    EXPECT_GT(At(fp, 600, 0), 0);
    EXPECT_EQ(fp[0], 0);  // the plane's corner lies beyond the radius
    std::vector<unsigned short> mask(300 * 200, 0);
    MP_UI_PaintMaskAdd(0, 0, 300, 200, mask.data());
    EXPECT_GT(mask[0], 0);
    // The far corner is about 359 pixels from the cursor, well within radius 705, so a single dab
    // has to reach the whole mask.
    EXPECT_GT(mask[199 * 300 + 299], 0);
  }
}

TEST_F(BrushFootprintTest, RayCastingDoesNotDependOnTheThreadCount) {
  std::mt19937 gen(5);
  std::vector<unsigned short> img(static_cast<size_t>(900) * 700 * 3);
  // Noise puts strong differences everywhere, so rays meet edges at many different distances and a
  // dependence on how the work is split has a chance to show.
  for (auto &v : img) v = static_cast<unsigned short>(gen() % 65536);
  std::vector<Plane> results;
  for (int threads : {1, 8}) {
    restartEngine(threads);
    MP_UI_CalcBrushFootprint(1, 450, 350, 900, 700, img.data(), 0.3f, 0.8f, 0.3f, 0.0f);
    results.push_back(Footprint());
  }
  EXPECT_TRUE(results[0] == results[1]);
}

TEST_F(BrushFootprintTest, SoftnessBlursInOneOrTwoPasses) {
  const auto img = Flat(500, 500);
  const float rel = 20.0f / 705.0f + 1e-6f;  // r = 20
  MP_UI_CalcBrushFootprint(2, 250, 250, 500, 500, img.data(), rel, 1.0f, 0.0f, 0.0f);
  Plane sharp = Footprint();
  // Softness 1: B = trunc(1 * 20 * 0.1) = 2, two passes of radius 1.
  MP_UI_CalcBrushFootprint(2, 250, 250, 500, 500, img.data(), rel, 1.0f, 0.0f, 1.0f);
  const Plane soft = Footprint();
  std::vector<unsigned short> temp(static_cast<size_t>(kSide) * kSide * 3);
  // Blurs the sharp footprint in place, so from here on sharp holds the expected soft one.
  ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(2, 2, kSide, kSide, sharp.data(), sharp.data(), 2, 2,
                                                        temp.data()),
            0);
  EXPECT_TRUE(soft == sharp);
  // The sharp peak was 65535; a lower one proves that softness changed the footprint, which the
  // equality alone would not.
  EXPECT_LT(At(soft, 0, 0), 65535);
}

TEST_F(BrushFootprintTest, DabsMoveTowardsTheirTargetByTheFootprint) {
  const auto img = Flat(300, 200);
  MP_UI_CalcBrushFootprint(2, 150, 100, 300, 200, img.data(), 30.0f / 705.0f + 1e-6f, 1.0f, 0.0f, 0.0f);
  const Plane fp = Footprint();
  const int w = 300, h = 200;
  // Maps a mask pixel to the footprint for a cursor at (cx, cy). Pixels outside the plane count as
  // 0, which leaves them unchanged.
  auto footprintAt = [&](int x, int y, int cx, int cy) -> int {
    const int fx = x - cx + kCentre, fy = y - cy + kCentre;
    return (fx < 0 || fy < 0 || fx >= kSide || fy >= kSide) ? 0 : fp[static_cast<size_t>(fy) * kSide + fx];
  };
  // Reference for one dab: two passes, each moving m towards t by wgt / 16384. The comparison with
  // t is repeated per pass, so a value at or past the target stays put, and the truncated mean
  // never overshoots it.
  auto twoPasses = [](int m, int f, int t, int direction) {
    // The weight is at most 8191, just under half of 16384. Footprint values below 8 give weight 0
    // and change nothing. The sum stays below 2^30, so int is wide enough.
    const int wgt = f >> 3;
    for (int pass = 0; pass < 2; ++pass)
      if (direction > 0 ? m < t : m > t) m = ((16384 - wgt) * m + wgt * t) >> 14;
    return m;
  };

  // Mode 1 on 0 under 65535: 32763 after one pass, 49146 after both.
  std::vector<unsigned short> mask(static_cast<size_t>(w) * h, 0);
  MP_UI_PaintMaskAdd(150, 100, w, h, mask.data());
  EXPECT_EQ(mask[100 * w + 150], 49146);
  EXPECT_EQ(twoPasses(0, 65535, 65535, 1), 49146);

  std::mt19937 gen(9);
  std::vector<unsigned short> random(static_cast<size_t>(w) * h);
  for (auto &v : random) v = static_cast<unsigned short>(gen() % 65536);
  // One signature for all four dabs; the lambdas drop the target for the two that take none and
  // run to the end of the range, 65535 or 0.
  struct Case {
    const char *what;
    void (*dab)(int, int, int, int, unsigned short *, int);
    int target, direction;
  };
  const std::vector<Case> cases = {
      {"add", [](int x, int y, int w, int h, unsigned short *m, int) { MP_UI_PaintMaskAdd(x, y, w, h, m); }, 65535, 1},
      {"add clip", MP_UI_PaintMaskAddClip, 30000, 1},
      {"subtract", [](int x, int y, int w, int h, unsigned short *m, int) { MP_UI_PaintMaskSubtract(x, y, w, h, m); }, 0, -1},
      {"subtract clip", MP_UI_PaintMaskSubtractClip, 30000, -1},
  };
  // Cursors: inside, in a corner, and beyond the mask.
  for (const Case &c : cases)
    for (const auto &[cx, cy] : std::vector<std::pair<int, int>>{{150, 100}, {0, 0}, {299, 199}, {-20, 100}}) {
      SCOPED_TRACE(testing::Message() << c.what << " at " << cx << "," << cy);
      std::vector<unsigned short> m = random;
      c.dab(cx, cy, w, h, m.data(), c.target);
      int changed = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const size_t i = static_cast<size_t>(y) * w + x;
          // Always compared with the mask before the dab, so pixels outside the brush are checked
          // to be unchanged too.
          ASSERT_EQ(m[i], twoPasses(random[i], footprintAt(x, y, cx, cy), c.target, c.direction)) << x << "," << y;
          if (c.direction > 0) {
            ASSERT_GE(m[i], random[i]);
          } else {
            ASSERT_LE(m[i], random[i]);
          }
          if (c.target == 30000 && (c.direction > 0 ? random[i] >= 30000 : random[i] <= 30000)) {
            ASSERT_EQ(m[i], random[i]);
          }
          changed += m[i] != random[i];
        }
      // For the cursor at -20 no change is demanded, but the exact comparison above still covers
      // the columns that radius 30 reaches.
      if (cx >= 0) {
        EXPECT_GT(changed, 0);
      }
    }
  std::vector<unsigned short> copy = random;
  // A null mask and a zero width are both accepted and paint nothing.
  MP_UI_PaintMaskAdd(150, 100, w, h, nullptr);
  MP_UI_PaintMaskAdd(150, 100, 0, h, copy.data());
  EXPECT_EQ(copy, random);
}

TEST_F(BrushFootprintTest, SmoothingMovesTowardsTheBoxMeanOfTheOldMask) {
  const int w = 120, h = 90;
  const auto img = Flat(w, h);
  MP_UI_CalcBrushFootprint(2, 60, 45, w, h, img.data(), 35.0f / 705.0f + 1e-6f, 1.0f, 0.0f, 0.0f);
  const Plane fp = Footprint();

  // The box mean of a uniform mask is its own value, and blending equal values with weights that
  // add up to 16384 gives it back exactly.
  std::vector<unsigned short> uniform(static_cast<size_t>(w) * h, 23456);
  MP_UI_PaintMaskSmooth(60, 45, w, h, uniform.data());
  EXPECT_EQ(uniform, std::vector<unsigned short>(static_cast<size_t>(w) * h, 23456));

  std::mt19937 gen(4);
  std::vector<unsigned short> random(static_cast<size_t>(w) * h);
  for (auto &v : random) v = static_cast<unsigned short>(gen() % 65536);
  // Reference: every pixel from the old mask, k = 4 below 8 megapixels.
  std::vector<unsigned short> expected = random;
  const int k = 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // No range check is needed as in the dab test: mask pixels lie at most 60 from the cursor.
      const int fx = x - 60 + kCentre, fy = y - 45 + kCentre;
      const int v = fp[static_cast<size_t>(fy) * kSide + fx];
      if (v <= 7) continue;
      // The brush of radius 35 stays far enough from the borders that every blended pixel averages
      // a full 9 x 9 box, 81 samples. The mean is truncated before it is weighted.
      long long sum = 0, count = 0;
      for (int yy = std::max(y - k, 0); yy <= std::min(y + k, h - 1); ++yy)
        for (int xx = std::max(x - k, 0); xx <= std::min(x + k, w - 1); ++xx, ++count)
          sum += random[static_cast<size_t>(yy) * w + xx];
      const int wgt = v >> 3;
      const int m = random[static_cast<size_t>(y) * w + x];
      expected[static_cast<size_t>(y) * w + x] = static_cast<unsigned short>(((16384 - wgt) * m + wgt * (sum / count)) >> 14);
    }
  for (int threads : {1, 8}) {
    SCOPED_TRACE(threads);
    // The footprint is calculated again after the restart instead of being expected to survive it.
    // Both thread counts must match a reference that reads only old values, so already smoothed
    // neighbours must not leak in.
    restartEngine(threads);
    std::vector<unsigned short> m = random;
    MP_UI_CalcBrushFootprint(2, 60, 45, w, h, img.data(), 35.0f / 705.0f + 1e-6f, 1.0f, 0.0f, 0.0f);
    MP_UI_PaintMaskSmooth(60, 45, w, h, m.data());
    EXPECT_EQ(m, expected);
  }
  std::vector<unsigned short> m = random;
  MP_ClearBuffer();
  // With the failure armed, smoothing must leave the mask exactly as it was, not partly blended.
  MP_ArmScratchBufferFailure(0);
  MP_UI_PaintMaskSmooth(60, 45, w, h, m.data());
  EXPECT_EQ(m, random);
}

}  // namespace
