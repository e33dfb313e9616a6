/*
 * Combines an input colour with a filtered colour by a numbered blend method and fades the result
 * by an opacity. MP_calcLayerMethodOpacity is the outer step: it calls MP_calcLayerMethodColor for
 * a positive method, then fades, then clamps. The main kinds of case in the switch are a formula
 * run per channel through perChannel, a mix whose weight comes from the input's brightness,
 * colourfulness or hue, and a recombination in HSV or HSL. Nothing is kept between calls, and
 * intermediate results may leave 0..1 until the last clamp.
 */
#include "engine/framework/layer_blend.h"

#include "engine/framework/colorspace.h"

#include <cmath>

namespace {

// Added to denominators so that a channel of exactly 0 or 1 does not divide by zero. The price is
// a slight offset: dividing by a full 1 gives 0.999 of the value.
constexpr float kEps = 0.001f;

// Square root of a radicand clamped at 0: filtered colours outside 0..1 must
// not turn a blend into a non-number.
inline float rootClamped(float x) { return std::sqrt(x > 0.0f ? x : 0.0f); }

// The callers pass absolute differences, so the result runs from 0.5 at no difference to 0.731 at
// a difference of 1: a share that grows with the size of the change.
inline float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

// t is the weight of b and is not limited here: 0 gives a, 1 gives b, and a value outside that
// range extrapolates beyond the two colours.
inline MP_Color3 mix(const MP_Color3& a, const MP_Color3& b, float t) {
  const float u = 1.0f - t;
  return {u * a.r + t * b.r, u * a.g + t * b.g, u * a.b + t * b.b};
}

template <typename F>
inline MP_Color3 perChannel(const MP_Color3& a, const MP_Color3& b, F f) {
  return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b)};
}

// a chooses the branch and b is burnt or dodged: a = 0.25, b = 0.8 gives 1 - 0.2 / 0.501 = 0.60,
// and a = 0.75, b = 0.4 gives 0.4 / 0.501 = 0.80. Near a = 0 or 1 the result can lie hundreds
// outside 0..1.
inline float vividLight(float a, float b) {
  return a <= 0.5f ? 1.0f - (1.0f - b) / (2.0f * a + kEps) : b / (2.0f * (1.0f - a) + kEps);
}

// Hue weights of the colour-protecting methods; h is the input hue in turns,
// the window bounds are compared as fractions of a turn.
inline float warmWeight(float h) {
  // Peak at 0 degrees, falling to 0 at 80; the next line climbs from 340 back to 1 at 360, so the
  // weight has no jump where the hue wraps. 40 and 350 degrees both give 0.5.
  if (h < 0.2222222f) return 1.0f - h * 360.0f / 80.0f;
  if (h >= 0.9444444f) return (h * 360.0f - 340.0f) / 20.0f;
  return 0.0f;
}
inline float coolWeight(float h) {
  // Rises from 140 to its peak at 230 degrees, then falls faster, to 0 at 260: 185 and 245 degrees
  // both give 0.5.
  if (h >= 0.3888889f && h < 0.6388889f) return (h * 360.0f - 140.0f) / 90.0f;
  if (h >= 0.6388889f && h < 0.7222222f) return 1.0f - (h * 360.0f - 230.0f) / 30.0f;
  return 0.0f;
}
inline float greenWeight(float h) {
  // Rises from 50 to its peak at 90 degrees and falls to 0 at 150: 70 and 120 degrees both give
  // 0.5.
  if (h >= 0.1388889f && h < 0.25f) return (h * 360.0f - 50.0f) / 40.0f;
  if (h >= 0.25f && h < 0.4166667f) return 1.0f - (h * 360.0f - 90.0f) / 60.0f;
  return 0.0f;
}

struct HSx {
  // v holds the HSV value or the HSL lightness, depending on which helper filled it, so two HSx
  // may be compared only when both came from the same one.
  float h, s, v;
};
inline HSx hsv(const MP_Color3& c) {
  HSx o;
  MP_RGBtoHSV(c.r, c.g, c.b, o.h, o.s, o.v);
  return o;
}
inline HSx hsl(const MP_Color3& c) {
  HSx o;
  MP_RGBtoHSL(c.r, c.g, c.b, o.h, o.s, o.v);
  return o;
}
inline MP_Color3 fromHSV(float h, float s, float v) {
  MP_Color3 c;
  MP_HSVtoRGB(h, s, v, c.r, c.g, c.b);
  return c;
}
inline MP_Color3 fromHSL(float h, float s, float l) {
  MP_Color3 c;
  MP_HSLtoRGB(h, s, l, c.r, c.g, c.b);
  return c;
}

// Methods 50..58 (HSV) and 60..68 (HSL) share one scheme; k = 0..8.
MP_Color3 hueSpaceBlend(const MP_Color3& a, const MP_Color3& b, int k, bool useHSL) {
  const HSx A = useHSL ? hsl(a) : hsv(a);
  const HSx B = useHSL ? hsl(b) : hsv(b);
  // Starts as the input colour; each case replaces just the components the method takes from the
  // filtered one. The geometric case keeps the input hue: saturations 0.25 and 1 give 0.5.
  float h = A.h, s = A.s, v = A.v;
  switch (k) {
    case 0: h = B.h; break;                                   // hue
    case 1: s = B.s; break;                                   // saturation
    case 2: h = B.h; s = B.s; break;                          // colour
    case 3: v = B.v; break;                                   // luminance
    case 4: s = rootClamped(A.s * B.s); v = rootClamped(A.v * B.v); break;  // geometric
    case 5: v = MP_MinF(A.v, B.v); break;
    case 6: v = MP_MaxF(A.v, B.v); break;
    case 7: s = MP_MinF(A.s, B.s); break;
    default: s = MP_MaxF(A.s, B.s); break;
  }
  return useHSL ? fromHSL(h, s, v) : fromHSV(h, s, v);
}

// The three weights sum to 0.999, so white has a mean of 0.999 and a weight of 1 minus the mean
// stays at 0.001 there instead of reaching 0.
inline float mean0333(const MP_Color3& c) { return 0.333f * (c.r + c.g + c.b); }

}  // namespace

MP_Color3 MP_calcLayerMethodColor(const MP_Color3& a, const MP_Color3& b, int method) {
  switch (method) {
    case 1: return perChannel(a, b, [](float x, float y) { return MP_MaxF(x, y); });
    case 2: return perChannel(a, b, [](float x, float y) { return MP_MinF(x, y); });
    case 3: return perChannel(a, b, [](float x, float y) { return x * y; });
    case 4: return perChannel(a, b, [](float x, float y) { return (x + y) * 0.5f; });
    case 5: return perChannel(a, b, [](float x, float y) { return rootClamped((x + y) * x * y * 0.5f); });
    // Doubles the change made by the filter: x = 0.4, y = 0.5 gives 0.6.
    case 6: return perChannel(a, b, [](float x, float y) { return 2.0f * (y - x) + x; });
    case 7: return perChannel(a, b, [](float x, float y) { return std::fabs(y - x); });
    case 8: return perChannel(a, b, [](float x, float y) { return 1.0f - std::fabs(1.0f - y - x); });
    case 9: return perChannel(a, b, [](float x, float y) { return 1.0f - (1.0f - x) * (1.0f - y); });
    case 10: return perChannel(a, b, [](float x, float y) { return x + y - 2.0f * x * y; });
    case 11:
      return perChannel(a, b, [](float x, float y) { return y > x ? x * x / (y + kEps) : y * y / (x + kEps); });
    case 12:
      return perChannel(a, b, [](float x, float y) {
        // A negative filtered value is raised to 0 before the square root below. x = 0 yields bp
        // squared, x = 0.5 leaves bp, x = 1 yields its root.
        const float bp = MP_MaxF(y, 0.0f);
        return x <= 0.5f ? bp + (2.0f * x - 1.0f) * (bp - bp * bp)
                         : bp + (2.0f * x - 1.0f) * (std::sqrt(bp) - bp);
      });
    case 13:
      return perChannel(a, b, [](float x, float y) {
        return x <= 0.5f ? 2.0f * x * y : 1.0f - 2.0f * (1.0f - x) * (1.0f - y);
      });
    case 14: return perChannel(a, b, [](float x, float y) { return y / (1.0f - x + kEps); });
    case 15: return perChannel(a, b, [](float x, float y) { return 1.0f - (1.0f - y) / (x + kEps); });
    case 16: return perChannel(a, b, [](float x, float y) { return x + y; });
    case 17: return perChannel(a, b, [](float x, float y) { return x + y - 1.0f; });
    case 18: return perChannel(a, b, [](float x, float y) { return y + 2.0f * x - 1.0f; });
    case 19: return perChannel(a, b, [](float x, float y) { return vividLight(x, y); });
    case 20:
      return perChannel(a, b, [](float x, float y) {
        // Holds y between 2x - 1 and 2x: x = 0.3, y = 0.9 gives 0.6, and x = 0.8, y = 0.4 also
        // gives 0.6.
        if (y < 2.0f * x - 1.0f) return 2.0f * x - 1.0f;
        if (y > 2.0f * x) return 2.0f * x;
        return y;
      });
    case 21: return perChannel(a, b, [](float x, float y) { return vividLight(x, y) < 0.5f ? 0.0f : 1.0f; });
    case 22: return perChannel(a, b, [](float x, float y) { return y * y / (1.0f - x + kEps); });
    // y may exceed 1, so the difference is held at 0 to keep the denominator positive.
    case 23: return perChannel(a, b, [](float x, float y) { return x * x / (MP_MaxF(0.0f, 1.0f - y) + kEps); });
    case 24: return perChannel(a, b, [](float x, float y) { return MP_MinF(x, y) - MP_MaxF(x, y) + 1.0f; });
    case 25: return perChannel(a, b, [](float x, float y) { return y / (x + kEps); });
    case 26: return perChannel(a, b, [](float x, float y) { return rootClamped(x * x * x + y * y * y); });
    case 27: return perChannel(a, b, [](float x, float y) { return rootClamped((x * x + y * y) * 0.5f); });
    case 28: {
      const float qe = mean0333(b);
      return perChannel(a, b, [qe](float x, float y) { return y - 0.5f * (qe - x); });
    }
    case 29: {
      const float qe = mean0333(b);
      return perChannel(a, b, [qe](float x, float y) { return y + 0.5f * (qe - x); });
    }
    case 30: {
      const float qe = 0.33333f * (b.r + b.g + b.b);
      // The brightness of the filtered pixel picks one formula for all three channels, whereas
      // method 13 decides per channel from the input.
      if (qe < 0.5f) return perChannel(a, b, [](float x, float y) { return 2.0f * x * y; });
      return perChannel(a, b, [](float x, float y) { return 1.0f - 2.0f * (1.0f - x) * (1.0f - y); });
    }
    case 31: return perChannel(a, b, [](float x, float y) { return x + y * (1.0f - y); });
    case 32: return mix(a, b, 1.0f - mean0333(a));
    case 33: return mix(a, b, 1.0f - 2.0f * std::fabs(0.5f - mean0333(a)));
    case 34: return mix(a, b, mean0333(a));
    case 35:
    case 36: {
      const float q0 = mean0333(a);
      // Mean distance of the channels from their grey: close to 0 for greys, 0.444 for pure red.
      // For that red, method 35 takes about 0.10 of the filtered colour and method 36 about 0.82.
      const float d = 0.333f * (std::fabs(q0 - a.r) + std::fabs(q0 - a.g) + std::fabs(q0 - a.b));
      if (method == 35) {
        const float u = 1.0f - d;
        return mix(a, b, u * u * u * u);
      }
      return mix(a, b, std::sqrt(std::sqrt(d)));  // d >= 0
    }
    case 37: return {b.r, a.g, a.b};
    case 38: return {a.r, b.g, a.b};
    case 39: return {a.r, a.g, b.b};
    case 40: return {a.r, b.g, b.b};
    case 41: return {b.r, a.g, b.b};
    case 42: return {b.r, b.g, a.b};
    case 43: {
      const float u = 1.0f - mean0333(a);
      return mix(a, b, u * u);
    }
    case 44: {
      const float q = mean0333(a);
      return mix(a, b, q * q);
    }
    // The cap acts before the fade, which sets this apart from method 16: 0.8 + 0.8 at opacity 0.5
    // ends at 0.9 here, but at 1 there.
    case 45: return perChannel(a, b, [](float x, float y) { return MP_MinF(x + y, 1.0f); });
    case 46: {
      const float w = 1.0f - mean0333(a);
      return perChannel(a, b, [w](float x, float y) { return MP_MinF(x + w * y, 1.0f); });
    }
    case 47: return perChannel(a, b, [](float x, float y) { return MP_MinF(y + std::fabs(y - x), 1.0f); });
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
      return hueSpaceBlend(a, b, method - 50, false);
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
      return hueSpaceBlend(a, b, method - 60, true);
    case 69: {
      const HSx A = hsv(a), B = hsv(b);
      const float dv = B.v - A.v;
      // Hue and saturation come from the filter, while the value moves only part of the way: a
      // difference of 0.4 is scaled by 0.55 to 0.22.
      return fromHSV(B.h, B.s, A.v + sigmoid(0.5f * std::fabs(dv)) * dv);
    }
    case 70: {
      const HSx A = hsv(a), B = hsv(b);
      const float ds = B.s - A.s;
      return fromHSV(B.h, A.s + sigmoid(std::fabs(ds)) * ds, B.v);
    }
    case 71: {
      const HSx A = hsv(a);
      return mix(a, b, rootClamped((1.0f - 2.0f * std::fabs(0.5f - A.v)) * A.s));
    }
    case 72: case 73: case 74: case 75: {
      auto limited = [](float x, float y) { return x + sigmoid(std::fabs(y - x)) * (y - x); };
      if (method == 72) return perChannel(a, b, limited);
      // Methods 73 to 75 damp the change of one channel and take the other two from the filter
      // unaltered.
      MP_Color3 o = b;
      if (method == 73) o.r = limited(a.r, b.r);
      if (method == 74) o.g = limited(a.g, b.g);
      if (method == 75) o.b = limited(a.b, b.b);
      return o;
    }
    case 76: case 77: case 78: case 79: case 80: case 81: {
      const HSx A = hsv(a);
      const float w = method <= 77 ? warmWeight(A.h) : (method <= 79 ? coolWeight(A.h) : greenWeight(A.h));
      // The saturation factor lets greys, whose hue means nothing, count as outside the colour
      // range. Hue 40 degrees with saturation 0.5 gives a warm t of 0.5.
      const float t = rootClamped(w) * rootClamped(A.s);
      // The even methods keep the input where the hue matches; the odd ones apply the filter
      // there.
      const bool protect = (method == 76 || method == 78 || method == 80);
      return mix(a, b, protect ? 1.0f - t : t);
    }
    case 82: return mix(a, b, rootClamped(1.0f - mean0333(a)));
    case 83: return mix(a, b, rootClamped(mean0333(a)));
    case 84: {
      const float u = 1.0f - mean0333(a);
      return mix(a, b, 1.0f - u * u);
    }
    case 85: return mix(a, b, mean0333(a));
    case 86: return mix(a, b, 2.0f * std::fabs(0.5f - mean0333(a)));
    case 87: return mix(a, b, 1.0f - mean0333(a));
    case 88: {
      const float q = mean0333(a);
      return mix(a, b, 1.0f - q * q);
    }
    // Methods 89 to 91 swap the changes, not the values, of two channels: here red receives the
    // change of blue and blue that of red.
    case 89: return {a.r + (b.b - a.b), b.g, a.b + (b.r - a.r)};
    case 90: return {a.r + (b.g - a.g), a.g + (b.r - a.r), b.b};
    case 91: return {b.r, a.g + (b.b - a.b), a.b + (b.g - a.g)};
    default: return b;  // 0, unassigned and out-of-range numbers: the filtered colour
  }
}

MP_Color3 MP_calcLayerMethodOpacity(const MP_Color3& color0, MP_Color3& colore, int method,
                                    float opacity) {
  // Works on a copy, because colore is both the filtered input and the place of the result.
  MP_Color3 c = colore;
  if (method > 0) c = MP_calcLayerMethodColor(color0, c, method);
  // The fade uses the unclamped combination, so an overshoot still counts: input 0.5, combination
  // 1.5 and opacity 0.5 give 1, not 0.75.
  if (opacity < 1.0f) {
    const float u = 1.0f - opacity;
    c = {u * color0.r + opacity * c.r, u * color0.g + opacity * c.g, u * color0.b + opacity * c.b};
  }
  colore = {MP_clampUnitF(c.r), MP_clampUnitF(c.g), MP_clampUnitF(c.b)};
  return colore;
}
