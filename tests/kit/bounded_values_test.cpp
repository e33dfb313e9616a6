// Integer values, points and rectangles that clamp on every assignment, and
// the relative rectangle placed into a frame.

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "kit/bounded_values.h"

namespace {

QString Corners(const SBoundedRect &r) {
  return QStringLiteral("%1,%2,%3,%4").arg(r.Left()).arg(r.Top()).arg(r.Right()).arg(r.Bottom());
}

// A frame as the views keep it: x range 0..w, y range 0..h, covering both.
SBoundedRect Frame(int w, int h) {
  SBoundedRect frame;
  frame.SetRangeX(0, w);
  frame.SetRangeY(0, h);
  frame.ExpandToRanges();
  return frame;
}

// Fractions stored as they come, bypassing the clamp, as a damaged record
// might hold them.
SBoundedRectF Fractions(float l, float t, float r, float b) {
  SBoundedRectF f;
  f.topLeft.x.value = l;
  f.topLeft.y.value = t;
  f.bottomRight.x.value = r;
  f.bottomRight.y.value = b;
  return f;
}

TEST(BoundedInt, ClampsIntoItsRangeInEitherOrder) {
  const struct {
    int first, second, assigned, stored;
  } cases[] = {
      {0, 10, 15, 10}, {0, 10, -3, 0}, {0, 10, 7, 7},   {10, 0, 15, 10},
      {10, 0, -3, 0},  {0, 0, 42, 0},  {-5, -1, 0, -1}, {INT_MIN, INT_MAX, INT_MIN, INT_MIN},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.second << " <- " << c.assigned);
    SBoundedInt v;
    v.SetRange(c.first, c.second);
    EXPECT_EQ(v.Set(c.assigned), c.stored);
    EXPECT_EQ(v.value, c.stored);
  }
  // A new range re-clamps the value that is already there.
  SBoundedInt v;
  v.SetRange(0, 100);
  v.Set(80);
  v.SetRange(50, 20);
  EXPECT_EQ(v.value, 50);
  EXPECT_EQ(SBoundedPoint().x.value, 0);
  EXPECT_EQ(SBoundedPoint().y.maximum, 0);
}

TEST(BoundedRect, RangesHoldTheCornersThroughEveryOperation) {
  SBoundedRect r;
  r.Set(5, 5, 9, 9);
  EXPECT_EQ(Corners(r), "0,0,0,0");  // a new rectangle's ranges are 0..0
  EXPECT_TRUE(r.IsEmpty());

  r.SetRangeX(0, 200);
  r.SetLeft(150);
  r.SetRangeX(0, 100);
  EXPECT_EQ(r.Left(), 100);
  r.SetRangeX(0, 200);
  EXPECT_EQ(r.Left(), 100);  // a wider range does not move it back

  r.SetRangeX(0, 639);
  r.SetRangeY(0, 479);
  r.ExpandToRanges();
  EXPECT_EQ(Corners(r), "0,0,639,479");
  EXPECT_EQ(r.ToRect(), QRect(0, 0, 640, 480));
  EXPECT_FALSE(r.IsEmpty());

  r.SetRangeX(0, 500);
  r.SetRangeY(0, 500);
  r.Set(10, 20, 110, 220);
  r.LimitRangesToRect();
  EXPECT_EQ(Corners(r), "10,20,110,220");
  r.SetLeft(0);
  r.SetRight(500);
  r.SetTop(-7);
  r.SetBottom(221);
  EXPECT_EQ(Corners(r), "10,20,110,220");
  r.SetLeft(60);
  r.SetRight(40);
  EXPECT_EQ(Corners(r), "60,20,40,220");
  EXPECT_TRUE(r.IsEmpty());  // right left of left: the users leave it alone

  const SBoundedRect copy = r;
  EXPECT_EQ(copy.bottomRight.x.minimum, 10);
  EXPECT_EQ(copy.bottomRight.x.maximum, 110);
}

TEST(BoundedRect, FromRelativePlacesTheFractionsInsideTheFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char *name;
    SBoundedRect frame;
    SBoundedRectF fractions;
    const char *corners;
  } cases[] = {
      {"quarters round half away", Frame(100, 50), Fractions(0.25f, 0.25f, 0.75f, 0.75f), "25,13,75,38"},
      {"edges", Frame(100, 50), Fractions(0.0f, 0.0f, 1.0f, 1.0f), "0,0,100,50"},
      {"outside the frame is clamped", Frame(100, 50), Fractions(-0.5f, -1.0f, 1.5f, 3.0f), "0,0,100,50"},
      {"not a number counts as 0", Frame(100, 50), Fractions(nan, nan, nan, 0.5f), "0,0,0,25"},
      {"infinite fractions", Frame(100, 50), Fractions(-inf, -inf, inf, inf), "0,0,100,50"},
      {"frame ranges still 0..0", [] {
         SBoundedRect f;
         f.topLeft.x.value = 10;
         f.bottomRight.x.value = 90;
         return f;
       }(), Fractions(0.25f, 0.25f, 0.75f, 0.75f), "0,0,0,0"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Corners(SBoundedRect::FromRelative(c.frame, c.fractions)), c.corners);
  }

  // The frame's inner part: offset corners and ranges from the left and top values.
  SBoundedRect inner = Frame(640, 480);
  inner.Set(40, 30, 240, 130);
  SBoundedRect placed = SBoundedRect::FromRelative(inner, Fractions(0.5f, 0.5f, 1.0f, 1.0f));
  EXPECT_EQ(Corners(placed), "140,80,240,130");
  EXPECT_EQ(placed.bottomRight.x.maximum, 640);

  // An empty frame puts left and right both on its left.
  inner.Set(40, 30, 40, 20);
  placed = SBoundedRect::FromRelative(inner, Fractions(0.25f, 0.25f, 0.75f, 0.75f));
  EXPECT_EQ(Corners(placed), "40,30,40,30");
}

TEST(BoundedFloat, NotANumberTakesTheLowerEnd) {
  SBoundedFloat f;
  f.minimum = 5.0f;
  f.maximum = 2.0f;
  EXPECT_EQ(f.Set(std::numeric_limits<float>::quiet_NaN()), 2.0f);
  SUnitPointF p(std::numeric_limits<float>::quiet_NaN(), 0.5f);
  EXPECT_EQ(p.x.value, 0.0f);
  EXPECT_EQ(p.y.value, 0.5f);
}

}  // namespace
