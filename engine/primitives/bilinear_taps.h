#pragma once
// The tap rule shared by the bilinear fetches and by the loops that inline
// the wrapped two-image fetch (the painter's textures fetch it up to 21
// times a pixel): where a fetch reads, how a coordinate wraps, and the
// two-image fetch MP_getBilinearPixel8WrapBytes itself.

#include <cmath>

#include "engine/primitives/bilinear.h"

namespace lmv::bilinear {

// Where a fetch reads: element offsets of the four neighbours (pixel index
// times three) and the 14-bit weights.
struct Taps {
  int topLeft;
  int topRight;
  int bottomLeft;
  int bottomRight;
  int wx;
  int wy;
};

inline void setOffsets(Taps &t, int left, int right, int top, int bottom, int w) {
  t.topLeft = (top * w + left) * 3;
  t.topRight = (top * w + right) * 3;
  t.bottomLeft = (bottom * w + left) * 3;
  t.bottomRight = (bottom * w + right) * 3;
}

// Reduces a coordinate into 0..n for the wrapped members. Far coordinates
// are brought near with fmod first so that the stepping below ends quickly;
// near ones step exactly as they always did.
inline float wrapCoord(float v, int n) {
  const float fn = (float)n;
  if (std::fabs(v) > 10.0f * fn) v = std::fmod(v, fn);
  while (v < 0.0f) v += fn;
  return v;
}

// The wrapped rule. Returns false for an image without pixels.
inline bool wrappedTaps(float x, float y, int w, int h, Taps &t) {
  if (w <= 0 || h <= 0) return false;
  if (!std::isfinite(x) || !std::isfinite(y)) {
    x = 0.0f;
    y = 0.0f;
  }
  x = wrapCoord(x, w);
  y = wrapCoord(y, h);
  int xi = (int)x;
  int yi = (int)y;
  const float fx = x - (float)xi;
  const float fy = y - (float)yi;
  while (xi >= w) xi -= w;
  while (yi >= h) yi -= h;
  const int right = xi + 1 == w ? 0 : xi + 1;
  const int bottom = yi + 1 == h ? 0 : yi + 1;
  setOffsets(t, xi, right, yi, bottom, w);
  t.wx = (int)(fx * 16384.0f);
  t.wy = (int)(fy * 16384.0f);
  return true;
}

}  // namespace lmv::bilinear

// Adds the wrapped fetch of two 24-bit images of one size at (x, y) to the
// accumulator: channels 1..3 of the first image, channels 1 and 3 of the
// second, in 16-bit units. Far coordinates are reduced first.
inline void MP_getBilinearPixel8WrapBytes(float x, float y, int w, int h, const unsigned char *first,
                                          const unsigned char *second, MP_WrapBytesSum *accumulator) {
  lmv::bilinear::Taps t;
  if (!lmv::bilinear::wrappedTaps(x, y, w, h, t)) return;
  MP_WrapBytesSum &sum = *accumulator;
  // Vertical step as top * 256 plus the weighted difference, then the
  // horizontal blend; both images share the taps.
  auto value = [&t](const unsigned char *img, int c) {
    const int l = (int)img[t.topLeft + c] * 256 + ((((int)img[t.bottomLeft + c] - (int)img[t.topLeft + c]) * t.wy) >> 6);
    const int r =
        (int)img[t.topRight + c] * 256 + ((((int)img[t.bottomRight + c] - (int)img[t.topRight + c]) * t.wy) >> 6);
    return (l * (16384 - t.wx) + r * t.wx) >> 14;
  };
  sum.a1 += value(first, 0);
  sum.a2 += value(first, 1);
  sum.a3 += value(first, 2);
  sum.b1 += value(second, 0);
  sum.b3 += value(second, 2);
}
