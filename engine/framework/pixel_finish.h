#pragma once
// The per-pixel finish of every filter kernel's row worker: read the input
// pixel, look up its geometry opacity, let the kernel compute the filtered
// colour (only where the opacity is above 0), combine it with the layer blend
// method and opacity of the kernel's layer row, fade by the geometry opacity
// and store 16 bits.
//
// A pixel the geometry leaves alone (opacity 0) is stored as its input
// converted to float and back: samples such as 257, 261 or 265 come back one
// lower, because sample x (1/65535) x 65535 in single precision falls just
// below the integer.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"

// 1/65535 in single precision (1.5259022e-05).
#define MP_INV65535F (1.0f / 65535.0f)

// A colour 0..1 to a 16-bit sample, truncated; below 0 (or a non-number) 0,
// above 1 65535.
inline uint16_t MP_floatToSample16(float v) {
  const float s = v * 65535.0f;
  if (!(s > 0.0f)) return 0;
  return s >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(s);
}

inline MP_Color3 MP_readPixel16(const uint16_t* px) {
  return {px[0] * MP_INV65535F, px[1] * MP_INV65535F, px[2] * MP_INV65535F};
}

inline void MP_writePixel16(uint16_t* px, const MP_Color3& c) {
  px[0] = MP_floatToSample16(c.r);
  px[1] = MP_floatToSample16(c.g);
  px[2] = MP_floatToSample16(c.b);
}

// Finishes pixel (x, y): `in` and `out` point at its three samples (they may
// be the same). `filter` is called as filter(const MP_Color3& input) ->
// MP_Color3 only when the geometry opacity is above 0.
template <typename Filter>
inline void MP_finishPixel(const uint16_t* in, uint16_t* out, int x, int y, int width, int height,
                           int geometryRow, const MP_Params* params, int method, float opacity,
                           Filter&& filter) {
  const MP_Color3 input = MP_readPixel16(in);
  float o = 1.0f;
  if (params->geometry_needed != 0) {
    o = MP_calcGeometryMethodOpacity(x, y, width, height, geometryRow, params);
    if (o <= 0.0f) {
      MP_writePixel16(out, input);
      return;
    }
  }
  MP_Color3 filtered = filter(input);
  MP_calcLayerMethodOpacity(input, filtered, method, opacity);
  if (o < 1.0f) MP_calcGeometryMethod(input, filtered, o);
  MP_writePixel16(out, filtered);
}
