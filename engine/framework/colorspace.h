#pragma once
// Small numeric helpers shared by every kernel family: scalar minimum,
// maximum, sign and clamp, 3-vector normalisation, the RGB <-> HSV and
// RGB <-> HSL transforms (the device program holds the same formulas under
// the same names), the skin, sky and vegetation hue weights, and the mapping
// of a hue between the RGB colour wheel and the painters' RYB wheel.
//
// Colours are floats 0..1 per channel. Hue is in turns (0..1) for the HSV and
// HSL functions and the weights, in degrees (0..360) for the RYB mapping.
// All functions are pure.

#include <cmath>

inline float MP_MinF(float a, float b) { return a <= b ? a : b; }
inline float MP_MaxF(float a, float b) { return a >= b ? a : b; }
inline int MP_Min(int a, int b) { return a < b ? a : b; }
inline int MP_Max(int a, int b) { return a > b ? a : b; }
// 0 for +0 and -0, 1 above 0, -1 otherwise.
inline float MP_SignF(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
inline float MP_ClampF(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }
inline int MP_Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// Scales v (3 floats) in place to unit length and copies it to out; a vector
// of length 0 becomes (0.57735, 0.57735, 0.57735).
void MP_NormalizeVec3(float* out, float* v);

// Sorting form of RGB -> HSV; grey and black give h = 0, s = 0.
inline void MP_RGBtoHSV(float r, float g, float b, float& h, float& s, float& v) {
  float k = 0.0f;
  if (b > g) {
    const float t = g; g = b; b = t;
    k = -1.0f;
  }
  if (g > r) {
    const float t = r; r = g; g = t;
    k = -1.0f / 3.0f - k;
  }
  const float chroma = r - (g < b ? g : b);
  h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
  s = chroma / (r + 1e-20f);
  v = r;
}

// HSV -> RGB; the sector index wraps, so a hue of exactly 1 is red.
inline void MP_HSVtoRGB(float h, float s, float v, float& r, float& g, float& b) {
  if (s == 0.0f) {
    r = g = b = v;
    return;
  }
  const float h6 = h * 6.0f;
  const float fi = std::floor(h6);
  const float f = h6 - fi;
  int i = static_cast<int>(fi) % 6;
  if (i < 0) i += 6;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
}

inline void MP_RGBtoHSL(float r, float g, float b, float& h, float& s, float& l) {
  const float mx = MP_MaxF(r, MP_MaxF(g, b));
  const float mn = MP_MinF(r, MP_MinF(g, b));
  l = (mx + mn) * 0.5f;
  if (mx == mn) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  const float d = mx - mn;
  s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
  if (mx == r)
    h = (g - b) / d + (g < b ? 6.0f : 0.0f);
  else if (mx == g)
    h = (b - r) / d + 2.0f;
  else
    h = (r - g) / d + 4.0f;
  h /= 6.0f;
}

// The hue step of MP_HSLtoRGB.
inline float MP_hue2rgb(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

inline void MP_HSLtoRGB(float h, float s, float l, float& r, float& g, float& b) {
  if (s == 0.0f) {
    r = g = b = l;
    return;
  }
  const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float p = 2.0f * l - q;
  r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
  g = MP_hue2rgb(p, q, h);
  b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

// Hue-window weights 0..1 recognising skin, sky and vegetation colours from
// hue, saturation and value (0..1); a larger tolerance (0..1) widens the
// window and softens the falloff.
float MP_calcSkinWeight(float hue, float saturation, float value, float tolerance);
float MP_calcSkyWeight(float hue, float saturation, float value, float tolerance);
float MP_calcGreenWeight(float hue, float saturation, float value, float tolerance);

// Hue in degrees between the RGB colour wheel and the RYB wheel, by linear
// interpolation between 25 corresponding points; a hue outside 0..<360 is
// returned unchanged.
float MP_HueRGBtoRYB(float hue);
float MP_HueRYBtoRGB(float hue);
