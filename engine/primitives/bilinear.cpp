#include "engine/primitives/bilinear.h"

#include "engine/engine.h"
#include "engine/primitives/bilinear_taps.h"

#include <cmath>

using namespace lmv::bilinear;

namespace {

const float kInv65535 = 1.0f / 65535.0f;

inline int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// The clamped rule: integer parts truncated and kept inside the image, the
// neighbour lowered to the last column (row); the fraction comes from the
// unclamped integer part.
inline Taps clampedTaps(float x, float y, int w, int h) {
  Taps t;
  const int xi = (int)x;
  const int yi = (int)y;
  const int left = clampIndex(xi, w);
  const int right = left + 1 >= w ? w - 1 : left + 1;
  const int top = clampIndex(yi, h);
  const int bottom = top + 1 >= h ? h - 1 : top + 1;
  setOffsets(t, left, right, top, bottom, w);
  t.wx = (int)((x - (float)xi) * 16384.0f);
  t.wy = (int)((y - (float)yi) * 16384.0f);
  return t;
}

inline int zoomWeight(float f) { return MP_ZoomTable[((int)(f * 255.0f)) & 255]; }

inline Taps zoomTaps(float x, float y, int w, int h) {
  Taps t = clampedTaps(x, y, w, h);
  t.wx = zoomWeight(x - (float)(int)x);
  t.wy = zoomWeight(y - (float)(int)y);
  return t;
}

// The unsigned-clamp rule of the display members.
inline int uclampIndex(int i, int n) { return (unsigned)i >= (unsigned)n ? n - 1 : i; }

inline Taps uclampTaps(float x, float y, int w, int h) {
  Taps t;
  const int xi = (int)x;
  const int yi = (int)y;
  const int left = uclampIndex(xi, w);
  const int right = uclampIndex(left + 1, w);
  const int top = uclampIndex(yi, h);
  const int bottom = uclampIndex(top + 1, h);
  setOffsets(t, left, right, top, bottom, w);
  t.wx = (int)((x - (float)xi) * 16384.0f);
  t.wy = (int)((y - (float)yi) * 16384.0f);
  return t;
}

// One channel, vertical step first. 16-bit sources shift the vertical step
// by 14, 8-bit sources by 6 (which lifts them to 16-bit units).
template <typename T, int VerticalShift>
inline int blend(const T *img, const Taps &t, int c) {
  const int a = ((int)img[t.topLeft + c] * (16384 - t.wy) + (int)img[t.bottomLeft + c] * t.wy) >> VerticalShift;
  const int b = ((int)img[t.topRight + c] * (16384 - t.wy) + (int)img[t.bottomRight + c] * t.wy) >> VerticalShift;
  return (a * (16384 - t.wx) + b * t.wx) >> 14;
}

inline int blend16(const unsigned short *img, const Taps &t, int c) { return blend<unsigned short, 14>(img, t, c); }
inline int blend8(const unsigned char *img, const Taps &t, int c) { return blend<unsigned char, 6>(img, t, c); }

inline void store3(unsigned short *dst, const unsigned short *img, const Taps &t) {
  dst[0] = (unsigned short)blend16(img, t, 0);
  dst[1] = (unsigned short)blend16(img, t, 1);
  dst[2] = (unsigned short)blend16(img, t, 2);
}

// Top and bottom rows of a row sampler, with the zoom-table row weight.
struct RowTaps {
  int top;
  int bottom;
  int wy;
};

inline RowTaps rowTaps(float y, int h) {
  RowTaps r;
  const int yi = (int)y;
  r.top = clampIndex(yi, h);
  r.bottom = r.top + 1 >= h ? h - 1 : r.top + 1;
  r.wy = zoomWeight(y - (float)yi);
  return r;
}

inline void rowPixel(const unsigned short *top, const unsigned short *bottom, int l3, int r3, int wx, int wy,
                     unsigned short *dst) {
  for (int c = 0; c < 3; ++c) {
    const int a = ((int)top[l3 + c] * (16384 - wy) + (int)bottom[l3 + c] * wy) >> 14;
    const int b = ((int)top[r3 + c] * (16384 - wy) + (int)bottom[r3 + c] * wy) >> 14;
    dst[c] = (unsigned short)((a * (16384 - wx) + b * wx) >> 14);
  }
}

}  // namespace

void MP_getNearestPixel16IntUClamp(float x, float y, int w, int h, const unsigned short *image, int *c1,
                                   int *c2, int *c3) {
  const int xi = uclampIndex((int)x, w);
  const int yi = uclampIndex((int)y, h);
  const unsigned short *p = image + ((long long)yi * w + xi) * 3;
  *c1 = p[0];
  *c2 = p[1];
  *c3 = p[2];
}

void MP_getBilinearPixel16IntUClamp(float x, float y, int w, int h, const unsigned short *image, int *c1,
                                    int *c2, int *c3) {
  const Taps t = uclampTaps(x, y, w, h);
  *c1 = blend16(image, t, 0);
  *c2 = blend16(image, t, 1);
  *c3 = blend16(image, t, 2);
}

void MP_getBilinearPixel16Zoom(float x, float y, int w, int h, const unsigned short *image, MP_Pixel16 *out) {
  const Taps t = zoomTaps(x, y, w, h);
  out->c1 = (unsigned short)blend16(image, t, 0);
  out->c2 = (unsigned short)blend16(image, t, 1);
  out->c3 = (unsigned short)blend16(image, t, 2);
}

void MP_getBilinearRow16Zoom(float x0, float dx, float y, int w, int h, const unsigned short *image,
                             unsigned short *target) {
  const RowTaps r = rowTaps(y, h);
  const unsigned short *top = image + (long long)r.top * w * 3;
  const unsigned short *bottom = image + (long long)r.bottom * w * 3;
  float x = x0;
  for (int i = 0; i < w; ++i, x += dx) {
    const int xi = (int)x;
    const int left = clampIndex(xi, w);
    const int right = left + 1 >= w ? w - 1 : left + 1;
    rowPixel(top, bottom, left * 3, right * 3, zoomWeight(x - (float)xi), r.wy, target + i * 3);
  }
}

void MP_getBilinearRow16ZoomInside(float x0, float dx, float y, int w, int h, const unsigned short *image,
                                   unsigned short *target) {
  const RowTaps r = rowTaps(y, h);
  const unsigned short *top = image + (long long)r.top * w * 3;
  const unsigned short *bottom = image + (long long)r.bottom * w * 3;
  float x = x0;
  for (int i = 0; i < w; ++i, x += dx) {
    const int xi = (int)x;
    if (xi < 0 || xi >= w) continue;
    const int right = xi + 1 < w ? xi + 1 : w - 1;
    rowPixel(top, bottom, xi * 3, right * 3, zoomWeight(x - (float)xi), r.wy, target + i * 3);
  }
}

void MP_calcBilinearRowTable(float x0, float dx, int w, int *table) {
  for (int i = 0; i < w; ++i) {
    int *e = table + i * 4;
    const float x = x0 + (float)i * dx;
    const int xi = (int)x;
    if (xi >= 0 && xi < w) {
      e[0] = xi * 3;
      e[1] = (xi + 1 < w ? xi + 1 : w - 1) * 3;
      e[2] = zoomWeight(x - (float)xi);
      e[3] = 1;
    } else {
      e[3] = 0;
    }
  }
}

void MP_getBilinearRow16ZoomTable(float, float, float y, int w, int h, const unsigned short *image,
                                  unsigned short *target, const int *table) {
  const RowTaps r = rowTaps(y, h);
  const unsigned short *top = image + (long long)r.top * w * 3;
  const unsigned short *bottom = image + (long long)r.bottom * w * 3;
  for (int i = 0; i < w; ++i) {
    const int *e = table + i * 4;
    rowPixel(top, bottom, e[0], e[1], e[2], r.wy, target + i * 3);
  }
}

void MP_getBilinearRow16ZoomTableInside(float, float, float y, int w, int h, const unsigned short *image,
                                        unsigned short *target, const int *table) {
  const RowTaps r = rowTaps(y, h);
  const unsigned short *top = image + (long long)r.top * w * 3;
  const unsigned short *bottom = image + (long long)r.bottom * w * 3;
  for (int i = 0; i < w; ++i) {
    const int *e = table + i * 4;
    if (e[3] == 0) continue;
    rowPixel(top, bottom, e[0], e[1], e[2], r.wy, target + i * 3);
  }
}

float *MP_getBilinearPixel16(float *out, float x, float y, int w, int h, const unsigned short *image) {
  const Taps t = clampedTaps(x, y, w, h);
  out[0] = (float)blend16(image, t, 0) * kInv65535;
  out[1] = (float)blend16(image, t, 1) * kInv65535;
  out[2] = (float)blend16(image, t, 2) * kInv65535;
  return out;
}

float MP_getBilinearPixel16R(float x, float y, int w, int h, const unsigned short *image) {
  return (float)blend16(image, clampedTaps(x, y, w, h), 0) * kInv65535;
}

float MP_getBilinearPixel16G(float x, float y, int w, int h, const unsigned short *image) {
  return (float)blend16(image, clampedTaps(x, y, w, h), 1) * kInv65535;
}

float MP_getBilinearPixel16B(float x, float y, int w, int h, const unsigned short *image) {
  return (float)blend16(image, clampedTaps(x, y, w, h), 2) * kInv65535;
}

float *MP_getBilinearPixel8(float *out, float x, float y, int w, int h, const unsigned char *image) {
  const Taps t = clampedTaps(x, y, w, h);
  out[0] = (float)blend8(image, t, 0) * kInv65535;
  out[1] = (float)blend8(image, t, 1) * kInv65535;
  out[2] = (float)blend8(image, t, 2) * kInv65535;
  return out;
}

float *MP_getBilinearPixel8RG(float *out, float x, float y, int w, int h, const unsigned char *image) {
  const Taps t = clampedTaps(x, y, w, h);
  out[0] = (float)blend8(image, t, 0) * kInv65535;
  out[1] = (float)blend8(image, t, 1) * kInv65535;
  return out;
}

void MP_getBilinearPixel16Int(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                              int *c3) {
  const Taps t = clampedTaps(x, y, w, h);
  *c1 = blend16(image, t, 0);
  *c2 = blend16(image, t, 1);
  *c3 = blend16(image, t, 2);
}

void MP_getBilinearPixel16IntAdd(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                                 int *c3) {
  const Taps t = clampedTaps(x, y, w, h);
  *c1 += blend16(image, t, 0);
  *c2 += blend16(image, t, 1);
  *c3 += blend16(image, t, 2);
}

void MP_getBilinearPixel16IntB(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                               int *c3) {
  const float xmax = (float)(w - 1), ymax = (float)(h - 1);
  x = x > 0.0f ? (x < xmax ? x : xmax) : 0.0f;  // a non-number counts as 0
  y = y > 0.0f ? (y < ymax ? y : ymax) : 0.0f;
  MP_getBilinearPixel16IntAdd(x, y, w, h, image, c1, c2, c3);
}

void MP_getBilinearPixel16Short(float x, float y, int w, int h, const unsigned short *image, unsigned short *c1,
                                unsigned short *c2, unsigned short *c3) {
  const Taps t = clampedTaps(x, y, w, h);
  *c1 = (unsigned short)blend16(image, t, 0);
  *c2 = (unsigned short)blend16(image, t, 1);
  *c3 = (unsigned short)blend16(image, t, 2);
}

void MP_getBilinearPixel16RG(float x, float y, int w, int h, const unsigned short *image, unsigned short *c1,
                             unsigned short *c2) {
  const Taps t = clampedTaps(x, y, w, h);
  *c1 = (unsigned short)blend16(image, t, 0);
  *c2 = (unsigned short)blend16(image, t, 1);
}

int MP_getBilinearPixel8GInt(float x, float y, int w, int h, const unsigned char *image) {
  return blend8(image, clampedTaps(x, y, w, h), 1);
}

int MP_getBilinearPixel16GInt(float x, float y, int w, int h, const unsigned short *image) {
  return blend16(image, clampedTaps(x, y, w, h), 1);
}

int MP_getBilinearPixel16RInt(float x, float y, int w, int h, const unsigned short *image) {
  return MP_getBilinearPixel16GInt(x, y, w, h, image);
}

float *MP_getBilinearPixel8Wrap(float *out, float x, float y, int w, int h, const unsigned char *image) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) {
    out[0] = out[1] = out[2] = 0.0f;
    return out;
  }
  out[0] = (float)blend8(image, t, 0) * kInv65535;
  out[1] = (float)blend8(image, t, 1) * kInv65535;
  out[2] = (float)blend8(image, t, 2) * kInv65535;
  return out;
}

float *MP_getBilinearPixel16Wrap(float *out, float x, float y, int w, int h, const unsigned short *image) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) {
    out[0] = out[1] = out[2] = 0.0f;
    return out;
  }
  out[0] = (float)blend16(image, t, 0) * kInv65535;
  out[1] = (float)blend16(image, t, 1) * kInv65535;
  out[2] = (float)blend16(image, t, 2) * kInv65535;
  return out;
}

void MP_getBilinearPixel16WrapInt(float x, float y, int w, int h, const unsigned short *image, int *c1, int *c2,
                                  int *c3) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) {
    *c1 = *c2 = *c3 = 0;
    return;
  }
  *c1 = blend16(image, t, 0);
  *c2 = blend16(image, t, 1);
  *c3 = blend16(image, t, 2);
}

float MP_getBilinearPixel8WrapG(float x, float y, int w, int h, const unsigned char *image) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) return 0.0f;
  return (float)blend8(image, t, 1) * kInv65535;
}

int MP_getBilinearPixel8WrapGInt(float x, float y, int w, int h, const unsigned char *image) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) return 0;
  return blend8(image, t, 1);
}

float MP_getBilinearPixel16WrapG(float x, float y, int w, int h, const unsigned short *image) {
  Taps t;
  if (!wrappedTaps(x, y, w, h, t)) return 0.0f;
  return (float)blend16(image, t, 1) * kInv65535;
}
