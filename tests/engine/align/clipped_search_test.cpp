// The searches of a mostly clipped exposure on its two-level bitmaps (0 the
// scene's side, 1 the clipped one, MP_MTB_EXCLUDED for the master's samples
// near its split): the shift climb and the turn search skip most samples
// and split the work, and must find exactly what the plain comparisons
// MP_CompareShiftedExcluding and MP_CompareRotatedMTBExcluding find.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/align/clipped_shift.h"
#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

struct Disc {
  double x, y, r;
};

// A mostly clipped scene: a few dark discs (0) in white (1), seen through a
// placement q = c + R(degrees) (p - c) + (dx, dy) about the middle c. The
// master's copy leaves the rim of every disc out (MP_MTB_EXCLUDED), as the
// band around its split does; `extra` discs show only in this picture.
Bitmap TwoLevel(int w, int h, const std::vector<Disc> &discs, double dx, double dy, double degrees, bool excludeRims,
                const std::vector<Disc> &extra = {}) {
  const double cx = w * 0.5, cy = h * 0.5, a = -degrees * std::numbers::pi / 180.0;
  Bitmap b(static_cast<size_t>(w) * h, 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The scene point seen at (x, y).
      const double qx = x - dx - cx, qy = y - dy - cy;
      const double px = cx + qx * std::cos(a) - qy * std::sin(a), py = cy + qx * std::sin(a) + qy * std::cos(a);
      unsigned char v = 1;
      for (const Disc &d : discs) {
        const double dist = std::hypot(px - d.x, py - d.y);
        if (excludeRims && std::fabs(dist - d.r) < 0.75) v = MP_MTB_EXCLUDED;
        else if (dist < d.r && v != MP_MTB_EXCLUDED) v = 0;
      }
      for (const Disc &d : extra)
        if (std::hypot(px - d.x, py - d.y) < d.r) v = 0;
      b[static_cast<size_t>(y) * w + x] = v;
    }
  return b;
}

// Sizes that are no multiple of the sample grid or of the skipped blocks.
constexpr int W = 803, H = 611;
const std::vector<Disc> kDiscs = {{200, 150, 40}, {610, 420, 55}, {420, 300, 18}, {90, 540, 30}, {780, 40, 25}};

class ClippedSearchTest : public AlignFixture {};

TEST_F(ClippedSearchTest, TheShiftClimbFindsWhatAClimbOnThePlainComparisonFinds) {
  const struct {
    const char *name;
    double dx, dy;
    int radius;
    MP_ShiftSearch from;
  } cases[] = {
      {"still", 0, 0, 20, {}},
      {"moved right and up, from no shift", 5, -3, 20, {}},
      {"moved left and down, from a candidate", -6, 7, 20, {-4, 5, 0.0f}},
      {"moved far, reach beyond the picture", 13, 11, 2000, {10, 10, 0.0f}},
      {"candidate outside the reach", 3, 2, 4, {9, 9, 0.0f}},
  };
  const Bitmap reference = TwoLevel(W, H, kDiscs, 0, 0, 0, true);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // A disc the master does not show keeps scene samples far from its own.
    const Bitmap exposure = TwoLevel(W, H, kDiscs, c.dx, c.dy, 0, false, {{330, 520, 20}});
    struct Pair {
      const unsigned char *reference, *bitmap;
    } pair{reference.data(), exposure.data()};
    const MP_ShiftCompare plain = [](const void *context, int dx, int dy) {
      const Pair &p = *static_cast<const Pair *>(context);
      return MP_CompareShiftedExcluding(p.reference, p.bitmap, W, H, dx, dy);
    };
    const bool inside = std::abs(c.from.dx) <= c.radius && std::abs(c.from.dy) <= c.radius;
    const MP_ShiftSearch expected =
        MP_ClimbShifts(plain, &pair, c.radius, inside ? c.from.dx : 0, inside ? c.from.dy : 0);
    const MP_ShiftSearch found = MP_ClimbShiftExcluding(reference.data(), exposure.data(), W, H, c.radius, c.from);
    EXPECT_EQ(found.dx, expected.dx);
    EXPECT_EQ(found.dy, expected.dy);
    EXPECT_EQ(found.agreement, expected.agreement);
    EXPECT_EQ(found.agreement, MP_CompareShiftedExcluding(reference.data(), exposure.data(), W, H, found.dx, found.dy));
    // The exposure's content lies (dx, dy) from the master's.
    EXPECT_EQ(found.dx, static_cast<int>(c.dx));
    EXPECT_EQ(found.dy, static_cast<int>(c.dy));
  }
}

TEST_F(ClippedSearchTest, TheTurnSearchJudgesLikeThePlainComparisonOnEveryThread) {
  const Bitmap reference = TwoLevel(W, H, kDiscs, 0, 0, 0, true);
  // The exposure turned by about the largest turn the search tries (the
  // third of ten squared steps up to five degrees), and one not turned.
  for (const double degrees : {0.45, -0.45, 0.0}) {
    SCOPED_TRACE(degrees);
    const Bitmap exposure = TwoLevel(W, H, kDiscs, 0, 0, degrees, false, {{330, 520, 20}});
    const float start = MP_CompareShiftedExcluding(reference.data(), exposure.data(), W, H, 0, 0);
    const MP_RotationSearch alone =
        MP_SearchRotationExcluding(1, -1, reference.data(), exposure.data(), W, H, start);
    const MP_RotationSearch shared =
        MP_SearchRotationExcluding(1, 3, reference.data(), exposure.data(), W, H, start);
    EXPECT_EQ(shared.angle, alone.angle);
    EXPECT_EQ(shared.cx, alone.cx);
    EXPECT_EQ(shared.cy, alone.cy);
    EXPECT_EQ(shared.agreement, alone.agreement);
    if (degrees == 0.0) {
      // Nothing beats the upright exposure.
      EXPECT_EQ(alone.angle, 0.0f);
      continue;
    }
    ASSERT_NE(alone.angle, 0.0f);
    EXPECT_EQ(alone.agreement, MP_CompareRotatedMTBExcluding(reference.data(), exposure.data(), W, H, alone.angle,
                                                             alone.cx, alone.cy));
    EXPECT_GT(alone.agreement, start + 0.02f);
    // The exposure is read through the found turn: its direction and size
    // are the placement's (a few small discs cannot pin its centre down).
    EXPECT_NEAR(alone.angle * 180.0f / std::numbers::pi_v<float>, degrees, 0.01);
  }
}

}  // namespace
