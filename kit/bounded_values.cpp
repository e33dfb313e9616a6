/*
 * Keeps numbers inside ranges by sending every assignment through a clamping Set(); points and
 * rectangles are built from such numbers. A range has to be in place before its value, because a
 * default point or rectangle has the range 0..0 and turns any input into 0. The fields are public,
 * so a direct write to a value or bound is not clamped until the next Set(). FromRelative() joins
 * both families, turning fractions of a frame into pixels.
 */
#include "kit/bounded_values.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/numeric_helpers.h"

SBoundedFloat::SBoundedFloat() = default;

SBoundedFloat::SBoundedFloat(float v) { Set(v); }

float SBoundedFloat::Set(float v) {
  // NaN fails every comparison of the clamp; it takes the lower end instead.
  value = std::isnan(v) ? std::min(minimum, maximum) : Helper::ClampInterval(v, minimum, maximum);
  return value;
}

namespace {
// Changes the bounds only and leaves the value alone, unlike SBoundedInt::SetRange(); the
// constructors below assign the values afterwards.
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

// The delegated constructor sets the ranges first; with the base's 0..0 both coordinates would be
// clamped to 0.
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

int SBoundedInt::Set(int v) {
  value = Helper::ClampInterval(v, minimum, maximum);
  return value;
}

// Narrowing loses the old value: 50 becomes 20 when the range turns into 0..20, and widening it
// again does not bring 50 back.
void SBoundedInt::SetRange(int a, int b) {
  minimum = a;
  maximum = b;
  Set(value);
}

// A rectangle with left equal to right counts as empty, although ToRect() gives it a width of 1.
bool SBoundedRect::IsEmpty() const { return Right() - Left() <= 0 || Bottom() - Top() <= 0; }

// The sides are clamped independently and never swapped, so left may end up greater than right.
void SBoundedRect::Set(int left, int top, int right, int bottom) {
  SetLeft(left);
  SetTop(top);
  SetRight(right);
  SetBottom(bottom);
}

void SBoundedRect::SetRangeX(int first, int second) {
  topLeft.x.SetRange(first, second);
  bottomRight.x.SetRange(first, second);
}

void SBoundedRect::SetRangeY(int first, int second) {
  topLeft.y.SetRange(first, second);
  bottomRight.y.SetRange(first, second);
}

void SBoundedRect::ExpandToRanges() {
  SetLeft(topLeft.x.minimum);
  SetTop(topLeft.y.minimum);
  SetRight(bottomRight.x.maximum);
  SetBottom(bottomRight.y.maximum);
}

// The values already lie on the new bounds and do not change; a following ExpandToRanges()
// therefore has no effect.
void SBoundedRect::LimitRangesToRect() {
  const int left = Left(), top = Top(), right = Right(), bottom = Bottom();
  SetRangeX(left, right);
  SetRangeY(top, bottom);
}

namespace {
// start + extent x fraction, the product in single precision rounded half away
// from zero. The product is kept far inside the int range so that a damaged
// fraction cannot overflow; the caller's clamp puts the sum into its range.
int PlaceFraction(int start, int extent, float fraction) {
  float product = static_cast<float>(extent) * fraction;
  if (std::isnan(product)) product = 0.0f;
  product = std::clamp(product, -1.0e9f, 1.0e9f);
  const long long sum = static_cast<long long>(start) + Helper::RoundToInt(product);
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

SBoundedRect SBoundedRect::FromRelative(const SBoundedRect &frame, const SBoundedRectF &fractions) {
  SBoundedRect rect;
  // Must precede the sides, which the initial range 0..0 would clamp to 0.
  rect.SetRangeX(frame.topLeft.x.minimum, frame.topLeft.x.maximum);
  rect.SetRangeY(frame.topLeft.y.minimum, frame.topLeft.y.maximum);
  // Subtracts in 64 bits because the distance between two ints may not fit an int. No 1 is added,
  // so fraction 1 lands exactly on the frame's right side: with left 100 and right 300 the width
  // is 200, 0.25 gives 150 and 1.0 gives 300.
  const int width = std::max(0, static_cast<int>(std::clamp<long long>(
                                    static_cast<long long>(frame.Right()) - frame.Left(), INT_MIN, INT_MAX)));
  const int height = std::max(0, static_cast<int>(std::clamp<long long>(
                                     static_cast<long long>(frame.Bottom()) - frame.Top(), INT_MIN, INT_MAX)));
  rect.SetLeft(PlaceFraction(frame.Left(), width, fractions.topLeft.x.value));
  rect.SetTop(PlaceFraction(frame.Top(), height, fractions.topLeft.y.value));
  rect.SetRight(PlaceFraction(frame.Left(), width, fractions.bottomRight.x.value));
  rect.SetBottom(PlaceFraction(frame.Top(), height, fractions.bottomRight.y.value));
  return rect;
}

QRect SBoundedRect::ToRect() const { return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom())); }
