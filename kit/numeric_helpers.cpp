/*
 * Provides stateless rounding, comparison, interpolation and wrapping. The interpolation functions
 * all end in Interpolate(), which rounds and then clamps, and the wrapping functions clamp last to
 * absorb floating-point error.
 */
#include "kit/numeric_helpers.h"

#include <cmath>

namespace Helper {

namespace {
constexpr float kFloatEpsilon = 1.1920929e-6f;
}

// The cast truncates toward zero, so the half takes the sign of x: -2.5 becomes -3. The shifted
// value must fit an int.
int RoundToInt(float x) { return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

float RoundToDecimals(float x, unsigned n) {
  if (n > 8) return x;
  if (n == 0) return static_cast<float>(RoundToInt(x));
  const float p = std::pow(10.0f, static_cast<float>(n));
  if (!(p > 0.0f)) return x;
  // For x = 1.256 and n = 2, 125.6 rounds to 126 and gives 1.26. The scaled value must fit an int.
  return static_cast<float>(RoundToInt(p * x)) / p;
}

float LogBase(float base, float x) {
  // The negated comparisons also reject not-a-number.
  if (!(base > 1.0f) || !(x >= 1.0f)) return 0.0f;
  return std::log(x) / std::log(base);
}

// The tolerance is absolute: from 16 upward neighbouring floats lie further apart, so only
// identical values match.
bool IsEqual(float a, float b) { return std::fabs(a - b) < kFloatEpsilon; }

bool IsInRange(int v, int lo, int hi) { return lo <= v && v <= hi && lo <= hi; }

bool IsValidIndex(int index, int count) { return count - 1 >= 0 && IsInRange(index, 0, count - 1); }

int Interpolate(int a, int b, float t) {
  const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
  return ClampInterval(RoundToInt(v), a, b);
}

quint16 InterpolateUShort(quint16 a, quint16 b, float t) {
  return static_cast<quint16>(Interpolate(static_cast<int>(a), static_cast<int>(b), t));
}

int InterpolateTriangle(int a, int b, float t) {
  float w = 0.0f;
  if (t < 0.0f || t > 1.0f)
    w = 0.0f;
  else if (t <= 0.5f)
    w = 2.0f * t;
  else
    w = 1.0f - 2.0f * (t - 0.5f);
  return Interpolate(a, b, w);
}

int WrapToRange(int v, int lo, int hi) {
  if (hi >= lo) {
    // In 0..9 the period is 10: 12 moves down one period to 2, and -3 moves up to 7.
    const float d = static_cast<float>(hi) - static_cast<float>(lo) + 1.0f;
    if (v < lo)
      v = static_cast<int>(static_cast<float>(v) + d * std::ceil((static_cast<float>(lo) - v) / d));
    else if (v > hi)
      v = static_cast<int>(static_cast<float>(v) + d * std::floor((static_cast<float>(hi) - v) / d));
  }
  return ClampInterval(v, lo, hi);
}

float WrapAngle(float deg) {
  if (deg < 0.0f)
    deg = deg + 360.0f * std::ceil(-deg / 360.0f);
  else if (deg > 360.0f)
    deg = deg + 360.0f * std::floor((360.0f - deg) / 360.0f);
  else if (deg == 360.0f)
    deg = 0.0f;
  return ClampInterval(deg, 0.0f, 360.0f);
}

float NormalizedPhase(float value, float period, float offset) {
  if (!(value > 0.0f) || !(period > 0.0f)) return 0.0f;
  float q = value / period;
  // Only a positive offset wraps. A quotient of 1.5 is otherwise clamped to 1, while an offset of
  // 0.25 turns it into 0.75.
  if (offset > 0.0f) q = (q + offset) - std::floor(q + offset);
  return ClampInterval(q, 0.0f, 1.0f);
}

}  // namespace Helper
