#pragma once
// Values that carry their own range. Relative positions and selections of the
// crop window, the compare views and the geometry painter are kept in the unit
// records (0..1). Every clamp accepts its bounds in either order.

#include <QtCore/QRect>

// A float clamped into its own range.
struct SBoundedFloat {
  float value = 0.0f;
  float minimum = 0.0f;
  float maximum = 1.0f;

  SBoundedFloat();                   // range 0..1, value 0
  explicit SBoundedFloat(float v);   // range 0..1, value clamped into it
  float Set(float v);                // stores v clamped into the range, returns it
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

// A 32-bit integer with its range.
struct SBoundedInt {
  int value = 0;
  int minimum = 0;
  int maximum = 0;
};

struct SBoundedRect {
  SBoundedInt left;
  SBoundedInt top;
  SBoundedInt right;
  SBoundedInt bottom;

  // The rectangle with the corners (left, top) and (right, bottom), from the values alone.
  QRect ToRect() const;
};
