#pragma once
// Rounding, range, interpolation and angle arithmetic shared by every panel
// and module window. Rounding is half away from zero everywhere in the user
// interface; a clamp between two bounds accepts the bounds in either order.

#include <QtCore/QtGlobal>

namespace Helper {

// Clamps v into the closed interval between a and b, whichever is smaller.
template <typename T>
constexpr T ClampInterval(T v, T a, T b) {
  const T lo = a <= b ? a : b;
  const T hi = a <= b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

// (int)(x + 0.5) for x >= 0, (int)(x - 0.5) otherwise: half away from zero.
int RoundToInt(float x);

// x rounded to n decimals; n > 8 leaves x unchanged.
float RoundToDecimals(float x, unsigned n);

// log(x) / log(base); 0 unless base > 1 and x >= 1.
float LogBase(float base, float x);

// |a - b| below the single-precision epsilon of 1.
bool IsEqual(float a, float b);

// lo <= v <= hi, false when the bounds are reversed.
bool IsInRange(int v, int lo, int hi);

// 0 <= index < count.
bool IsValidIndex(int index, int count);

// a + (b - a) t rounded, clamped between a and b (t outside 0..1 gives a or b).
int Interpolate(int a, int b, float t);
quint16 InterpolateUShort(quint16 a, quint16 b, float t);

// Like Interpolate with the weight rising from 0 at t = 0 to 1 at t = 0.5 and
// falling back to 0 at t = 1; 0 outside 0..1.
int InterpolateTriangle(int a, int b, float t);

// v wrapped into lo..hi with the period hi - lo + 1; with hi < lo only clamped.
int WrapToRange(int v, int lo, int hi);

// Angle in degrees wrapped into 0..360. 360 itself gives 0, but a larger
// multiple of 360 gives 360 (kept as it is: callers rely on it).
float WrapAngle(float deg);

// Phase of value in a period, optionally shifted by an offset, in 0..1.
float NormalizedPhase(float value, float period, float offset);

}  // namespace Helper
