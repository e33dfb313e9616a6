/*
 * Pulls finished 16-bit RGB pixels towards a grey made from a curve and a mask plane, and reads
 * single pixels at float coordinates. MP_MT_MaskedBlend checks the pointers and the size once,
 * then hands context and params to MP_MaskedBlendRows through the thread rule; the worker repeats
 * none of these checks. Bands share the context without changing it and write only their own rows
 * of the destination, so they need no locking. The fetchers stand apart from the blend and do
 * their own checks.
 */
#include "engine/framework/masked_blend.h"

#include "engine/core/params.h"
#include "engine/framework/geometry.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;

// The negated test also sends NaN to 0, and the upper limit is tested before the cast because
// converting an out-of-range float to an integer is undefined. Fractions are cut: 0.5 gives
// 32767.5 and is stored as 32767.
inline uint16_t toSample(float v) {
  const float s = v * 65535.0f;
  if (!(s > 0.0f)) return 0;
  if (s >= 65535.0f) return 65535;
  return static_cast<uint16_t>(s);
}

// Index 0..extent-1 of a clamped coordinate: truncated towards zero after
// clamping, which equals truncating first.
inline int clampedIndex(float v, int extent) {
  if (!(v > 0.0f)) return 0;
  const float hi = static_cast<float>(extent - 1);
  if (v >= hi) return extent - 1;
  return static_cast<int>(v);
}

// Index of a wrapped coordinate: truncated towards zero, then reduced modulo
// the extent (so -0.5 reads 0 and -1.5 reads extent-1).
inline int wrappedIndex(float v, int extent) {
  // fmod of an infinity is NaN, which must not reach the integer cast below.
  if (!std::isfinite(v)) return 0;
  // With extent 100, -1.5 truncates to -1, fmod keeps -1, and adding the extent gives 99.
  float m = std::fmod(std::trunc(v), static_cast<float>(extent));
  if (m < 0.0f) m += static_cast<float>(extent);
  int i = static_cast<int>(m);
  return i >= extent ? extent - 1 : (i < 0 ? 0 : i);
}

}  // namespace

void MP_MaskedBlendRows(TaskFuncParams tp) {
  const MP_MaskedBlendContext& c = *static_cast<const MP_MaskedBlendContext*>(tp.context);
  const MP_Params* params = tp.params;
  const bool geometry = params && params->geometry_needed != 0;
  // The slider gives 0..1 x 16384; keep the fixed-point products in range.
  const int s = c.strength < 0 ? 0 : (c.strength > 16384 ? 16384 : c.strength);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(c.width);
    uint16_t* px = c.destination + rowStart * 3;
    for (int x = 0; x < c.width; ++x, px += 3) {
      float e = 1.0f;
      if (geometry) {
        e = MP_calcGeometryMethodOpacity(x, y, c.width, c.height, c.geometryRow, params);
        // Skipping leaves the samples bit-exact, without the float round trip below; px still
        // advances in the loop header.
        if (!(e > 0.0f)) continue;
      }
      const size_t i = rowStart + static_cast<size_t>(x);
      float curve = c.curve[c.luminance[i]];
      curve = curve > 0.0f ? (curve < 1.0f ? curve : 1.0f) : 0.0f;
      // The largest product, 16383 x 65535, fits in 31 bits. A full curve on a white mask gives
      // 65531, not 65535.
      const int32_t grey = (static_cast<int32_t>(curve * 16383.0f) * static_cast<int32_t>(c.mask[i])) >> 14;
      for (int k = 0; k < 3; ++k) {
        const int32_t old = px[k];
        // The two weights add up to 16384, so the sum stays within int32_t: s = 8192, grey 40000
        // and old 20000 give 30000.
        const int32_t mixed = (s * grey + old * (16384 - s)) >> 14;
        px[k] = toSample((1.0f - e) * (static_cast<float>(old) * kInv65535) +
                         e * (static_cast<float>(mixed) * kInv65535));
      }
    }
  }
}

void MP_MT_MaskedBlend(MP_MaskedBlendContext* context, MP_Params* params) {
  if (!context || !context->destination || !context->luminance || !context->mask || !context->curve) return;
  if (context->width <= 0 || context->height <= 0) return;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = context;
  base.params = params;
  MP_RunThreadRule(MP_MaskedBlendRows, base, context->height);
}

void MP_getPixel16Clamped(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                          int* b) {
  if (!image || width <= 0 || height <= 0) {
    *r = *g = *b = 0;
    return;
  }
  const size_t i = (static_cast<size_t>(clampedIndex(y, height)) * static_cast<size_t>(width) +
                    static_cast<size_t>(clampedIndex(x, width))) * 3;
  *r = image[i];
  *g = image[i + 1];
  *b = image[i + 2];
}

void MP_getPixel8Clamped(float x, float y, int width, int height, const uint8_t* image, int* r, int* g,
                         int* b) {
  if (!image || width <= 0 || height <= 0) {
    *r = *g = *b = 0;
    return;
  }
  const size_t i = (static_cast<size_t>(clampedIndex(y, height)) * static_cast<size_t>(width) +
                    static_cast<size_t>(clampedIndex(x, width))) * 3;
  *r = image[i] << 8;
  *g = image[i + 1] << 8;
  *b = image[i + 2] << 8;
}

MP_Color3 MP_getPixel16Wrapped(float x, float y, int width, int height, const uint16_t* image) {
  if (!image || width <= 0 || height <= 0) return {0.0f, 0.0f, 0.0f};
  const size_t i = (static_cast<size_t>(wrappedIndex(y, height)) * static_cast<size_t>(width) +
                    static_cast<size_t>(wrappedIndex(x, width))) * 3;
  return {image[i] * kInv65535, image[i + 1] * kInv65535, image[i + 2] * kInv65535};
}
