#pragma once
// The masked finish of the lens and tone kernels: like MP_finishPixel, but a
// pixel the geometry leaves out (opacity 0 or below) keeps its 16-bit source
// value exactly instead of passing through single precision.

#include <cstdint>
#include <cstring>

#include "engine/framework/pixel_finish.h"

template <typename Filter>
inline void MP_finishLensPixel(const uint16_t* in, uint16_t* out, int x, int y, int width, int height,
                               int geometryRow, const MP_Params* params, int method, float opacity,
                               Filter&& filter) {
  float o = 1.0f;
  if (params->geometry_needed != 0) {
    o = MP_calcGeometryMethodOpacity(x, y, width, height, geometryRow, params);
    if (!(o > 0.0f)) {
      if (out != in) std::memmove(out, in, 6);
      return;
    }
  }
  const MP_Color3 input = MP_readPixel16(in);
  MP_Color3 filtered = filter(input);
  MP_calcLayerMethodOpacity(input, filtered, method, opacity);
  if (o < 1.0f) MP_calcGeometryMethod(input, filtered, o);
  MP_writePixel16(out, filtered);
}

// A fraction held to 0..1; a non-number counts as 0.
inline float MP_lensFraction(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The plain store: clamped to 0..1, then trunc(v x 65535.0).
inline uint16_t MP_lensPlainSample(float v) {
  const double c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0;
  return static_cast<uint16_t>(c * 65535.0);
}
