/*
 * Numeric code for colour work: vector normalisation, three hue-window weights and a hue mapping
 * between two colour wheels. Each weight rejects hues outside its window first, then multiplies a
 * linear hue falloff by saturation and value factors and shapes the product with a power set by
 * the tolerance. Both wheel functions share one interpolation routine and differ just in the order
 * of the two tables.
 */
#include "engine/framework/colorspace.h"

#include <cmath>

void MP_NormalizeVec3(float* out, float* v) {
  const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len > 0.0f) {
    v[0] /= len;
    v[1] /= len;
    v[2] /= len;
  } else {
    v[0] = v[1] = v[2] = 0.57735f;
  }
  out[0] = v[0];
  out[1] = v[1];
  out[2] = v[2];
}

// Factors below 0 only arise from inputs outside 0..1; they are held at 0 so
// that a root or fractional power never yields NaN.
static float nonNegative(float x) { return x > 0.0f ? x : 0.0f; }

float MP_calcSkinWeight(float h, float s, float v, float tol) {
  // The shift moves the reds on both sides of hue 0 into one unbroken window around 0.113: hue
  // 0.99 becomes 1.02 and wraps to 0.02, which a tolerance of 1 (0 to 0.226) still accepts.
  h += 0.03f;
  if (h >= 1.0f) h -= 1.0f;
  const float w = (tol * 0.5f + 0.5f) * 0.113f;
  if (h < 0.113f - w || h > 0.113f + w) return 0.0f;
  float f = 1.0f - std::fabs(0.113f - h) / w;
  if (s < 0.35f)
    f *= std::sqrt(nonNegative(1.0f - std::fabs(0.35f - s) / 0.35f));
  else
    f *= nonNegative(1.0f - std::fabs(0.35f - s) / 0.65f);
  if (v < 0.6f) f *= nonNegative(1.0f - std::fabs(0.6f - v) / 0.6f);
  // The exponent runs from 1 at tolerance 0 down to 0.15 at tolerance 1, which lifts middle
  // weights towards 1.
  return std::pow(nonNegative(f), (1.0f - tol) * 0.85f + 0.15f);
}

float MP_calcSkyWeight(float h, float s, float v, float tol) {
  const float w = (tol * 0.5f + 0.5f) * 0.125f;
  if (h < 0.6f - w || h > 0.6f + w) return 0.0f;
  float f = 1.0f - std::fabs(0.6f - h) / w;
  if (s < 0.7f)
    f *= nonNegative(1.0f - std::fabs(0.7f - s) / 0.7f);
  else
    f *= std::sqrt(nonNegative(1.0f - std::fabs(0.7f - s) / 0.3f));
  float base;
  if (v < 0.1f) {
    base = 0.0f;
  } else if (v < 0.45f) {
    // t reaches 1 at v = 0.45, so the darkened ramp meets the plain branch without a step.
    const float t = (v - 0.1f) / 0.35f;
    base = (v - 0.1f) * f / 0.9f * t * t;
  } else {
    base = (v - 0.1f) * f / 0.9f;
  }
  return std::pow(nonNegative(base), (1.0f - tol) * 0.8f + 0.2f);
}

float MP_calcGreenWeight(float h, float s, float v, float tol) {
  const float w = (tol * 0.5f + 0.5f) * 0.173f;
  if (h < 0.31f - w || h > 0.31f + w) return 0.0f;
  float base = 0.0f;
  if (s > 0.025f) base = (1.0f - std::fabs(0.31f - h) / w) * std::sqrt((s - 0.025f) / 0.975f);
  if (v > 0.03f)
    base *= std::pow((v - 0.03f) / 0.97f, 0.25f);
  else
    base = 0.0f;
  return std::pow(nonNegative(base), (1.0f - tol) * 0.8f + 0.2f);
}

namespace {
constexpr int kHuePoints = 25;
constexpr float kRgbHue[kHuePoints] = {0,   17,  27,  34,  40,  45,  50,  55,  60,  70,  80,  93, 120,
                                       154, 180, 206, 222, 240, 254, 266, 279, 300, 326, 342, 360};
constexpr float kRybHue[kHuePoints] = {0,   15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 165, 180,
                                       195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 360};

// Piecewise-linear map from one table to the other. The search starts in the
// half (and quarter) of the table that holds x; both tables rise strictly, so
// the enclosing pair is unique.
float mapHue(float x, const float* from, const float* to) {
  // Example from RGB to RYB: 100 is below from[12] = 120 and above from[6] = 50, so the search
  // covers 6 to 11 and stops at 93..120, giving 165 + 7 / 27 * 15, about 168.9.
  int lo = x >= from[12] ? 12 : 0;
  int hi = lo + 12;
  const int mid = lo + 6;
  if (x >= from[mid]) lo = mid; else hi = mid;
  for (int k = lo; k < hi; ++k) {
    if (from[k] <= x && x < from[k + 1])
      return to[k] + (x - from[k]) / (from[k + 1] - from[k]) * (to[k + 1] - to[k]);
  }
  return x;
}
}  // namespace

float MP_HueRGBtoRYB(float hue) { return mapHue(hue, kRgbHue, kRybHue); }
float MP_HueRYBtoRGB(float hue) { return mapHue(hue, kRybHue, kRgbHue); }
