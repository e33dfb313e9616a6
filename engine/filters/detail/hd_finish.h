#pragma once
// The end of every pixel of the HD filters' row workers.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/filters/detail/hd_frame.h"
#include "engine/framework/pixel_finish.h"

// Blends the filter's result `t` into the centre colour `c` by the
// "Maskierung" curve at c's luminance; the full worker then applies the layer
// method, its opacity and the geometry opacity. The pixel is stored as 16 bits,
// a value outside 0..1 held at 0 or 65535, never wrapped.
template <bool Full>
inline void MP_HDFinishPixel(uint16_t* px, const MP_Color3& c, const MP_Color3& t, float geometry,
                             const MP_HDJobBlock& job, const MP_Params* params) {
  const float l0 = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
  const float m = MP_HDMaskLUT[MP_HDMaskIndex(l0)];
  const float n = 1.0f - m;
  MP_Color3 r{m * t.r + n * c.r, m * t.g + n * c.g, m * t.b + n * c.b};
  if (Full) {
    MP_calcLayerMethodOpacity(c, r, job.layerMethod, job.layerOpacity);
    MP_calcGeometryMethod(c, r, geometry);
  }
  MP_writePixel16(px, r);
}
