#pragma once
// Values that carry their own range. Relative positions and selections of the
// crop window, the compare views and the geometry painter are kept in the unit
// records (0..1), their pixel rectangles in the integer records. Every clamp
// accepts its bounds in either order.

#include <QtCore/QRect>

// A float clamped into its own range.
struct SBoundedFloat {
  float value = 0.0f;
  float minimum = 0.0f;
  float maximum = 1.0f;

  SBoundedFloat();                   // range 0..1, value 0
  explicit SBoundedFloat(float v);   // range 0..1, value clamped into it
  float Set(float v);                // stores v clamped into the range (NaN: the lower end), returns it
};

struct SBoundedPointF {
  SBoundedFloat x;
  SBoundedFloat y;

  SBoundedPointF();  // both ranges 0..0, both values 0
  void Set(float px, float py);
  void Reset();  // both values 0, each clamped into its range
};

struct SUnitPointF : SBoundedPointF {
  SUnitPointF();  // ranges 0..1, position 0, 0
  SUnitPointF(float px, float py);
};

struct SBoundedRectF {
  SBoundedPointF topLeft;      // left, top
  SBoundedPointF bottomRight;  // right, bottom

  SBoundedRectF();  // all ranges 0..0, all values 0
  void Set(float left, float top, float right, float bottom);
};

struct SUnitRectF : SBoundedRectF {
  SUnitRectF();  // all ranges 0..1, rectangle 0, 0, 0, 0
};

// A 32-bit integer that stays inside its own range: every assignment of the
// value and every change of the range clamps the value into the closed
// interval between minimum and maximum (in either order).
struct SBoundedInt {
  int value = 0;
  int minimum = 0;
  int maximum = 0;

  // Stores v clamped into the range and returns it.
  int Set(int v);
  // Takes the new range and clamps the value into it.
  void SetRange(int a, int b);
};

// A point of two bounded integers; both ranges 0..0, both values 0.
struct SBoundedPoint {
  SBoundedInt x;
  SBoundedInt y;
};

// A pixel rectangle whose corners stay inside their ranges. Right and bottom
// are inclusive; the operations below set the ranges of left and right (x)
// and of top and bottom (y) together.
struct SBoundedRect {
  SBoundedPoint topLeft;      // left, top
  SBoundedPoint bottomRight;  // right, bottom

  SBoundedRect() = default;  // all ranges 0..0, all values 0

  int Left() const { return topLeft.x.value; }
  int Top() const { return topLeft.y.value; }
  int Right() const { return bottomRight.x.value; }
  int Bottom() const { return bottomRight.y.value; }
  // Right - left <= 0 or bottom - top <= 0.
  bool IsEmpty() const;

  // Each value clamped into its own range.
  void Set(int left, int top, int right, int bottom);
  void SetLeft(int v) { topLeft.x.Set(v); }
  void SetTop(int v) { topLeft.y.Set(v); }
  void SetRight(int v) { bottomRight.x.Set(v); }
  void SetBottom(int v) { bottomRight.y.Set(v); }

  // The range of left and right (top and bottom), both values re-clamped.
  void SetRangeX(int first, int second);
  void SetRangeY(int first, int second);
  // Left and top move to the minimum of their ranges, right and bottom to
  // the maximum: the rectangle covers its whole permitted area.
  void ExpandToRanges();
  // The ranges shrink to the current rectangle, which then cannot grow.
  void LimitRangesToRect();

  // A rectangle inside the frame: it takes the frame's x range from its left
  // value and its y range from its top value, and places each side at the
  // frame's left (top) plus the fraction of its width (height), each product
  // in single precision rounded half away from zero. A frame whose width or
  // height is negative counts as 0; a fraction that is not a number counts
  // as 0.
  static SBoundedRect FromRelative(const SBoundedRect &frame, const SBoundedRectF &fractions);

  // The rectangle with the corners (left, top) and (right, bottom), from the values alone.
  QRect ToRect() const;
};
