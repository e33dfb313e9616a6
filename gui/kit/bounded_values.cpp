/*
 * Keeps floats inside the ranges they carry, for single values, points and rectangles. Set on a
 * point or rectangle ends in SBoundedFloat::Set, which clamps each coordinate by itself. SetRange
 * changes only the limits and leaves the value alone, so the unit constructors widen the base's
 * 0..0 ranges first and store the position afterwards.
 */
#include "gui/kit/bounded_values.h"

#include "gui/kit/numeric_helpers.h"

SBoundedFloat::SBoundedFloat() = default;

SBoundedFloat::SBoundedFloat(float v) { Set(v); }

float SBoundedFloat::Set(float v) {
  value = Helper::ClampInterval(v, minimum, maximum);
  return value;
}

namespace {
void SetRange(SBoundedFloat &f, float lo, float hi) {
  f.minimum = lo;
  f.maximum = hi;
}
}  // namespace

SBoundedPointF::SBoundedPointF() {
  SetRange(x, 0.0f, 0.0f);
  SetRange(y, 0.0f, 0.0f);
  x.value = 0.0f;
  y.value = 0.0f;
}

void SBoundedPointF::Set(float px, float py) {
  x.Set(px);
  y.Set(py);
}

void SBoundedPointF::Reset() { Set(0.0f, 0.0f); }

SUnitPointF::SUnitPointF() {
  SetRange(x, 0.0f, 1.0f);
  SetRange(y, 0.0f, 1.0f);
  Reset();
}

SUnitPointF::SUnitPointF(float px, float py) : SUnitPointF() { Set(px, py); }

SBoundedRectF::SBoundedRectF() = default;

void SBoundedRectF::Set(float left, float top, float right, float bottom) {
  topLeft.Set(left, top);
  bottomRight.Set(right, bottom);
}

SUnitRectF::SUnitRectF() {
  SetRange(topLeft.x, 0.0f, 1.0f);
  SetRange(topLeft.y, 0.0f, 1.0f);
  SetRange(bottomRight.x, 0.0f, 1.0f);
  SetRange(bottomRight.y, 0.0f, 1.0f);
  Set(0.0f, 0.0f, 0.0f, 0.0f);
}

// QRect counts both corners as inside: left 2 and right 5 give a width of 4.
QRect SBoundedRect::ToRect() const { return QRect(QPoint(left.value, top.value), QPoint(right.value, bottom.value)); }
