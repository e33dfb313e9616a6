// The copy of clone stencils (see the header).
#include "engine/stencil/stencil_copy.h"

#include <algorithm>

#include "engine/core/types.h"
#include "engine/stencil/stencil_pixels.h"

// Blends source into target inside a circle, with a weight that falls from the centre to the rim.
// The clipping is done once on the offset ranges, so the pixel loops need no bounds checks.
int MP_StencilCopyPatch(float destX, float destY, float radius, float srcX, float srcY, int width, int height,
                        uint16_t *target, const uint16_t *source) {
  if (!target || !source) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float r = StencilPixels::Radius(radius, width, height);
  const int ri = static_cast<int>(r);
  const float r2 = r * r;
  const int dcx = StencilPixels::Centre(destX, width), dcy = StencilPixels::Centre(destY, height);
  const int scx = StencilPixels::Centre(srcX, width), scy = StencilPixels::Centre(srcY, height);
  // Offsets whose destination and source pixels both lie inside.
  const int y0 = std::max({-ri, -dcy, -scy}), y1 = std::min({ri, height - 1 - dcy, height - 1 - scy});
  // With width 100, ri 10, dcx 3 and scx 50 the offsets run from -3 to 10. If no offset fits both
  // centres, the range is empty and nothing is copied.
  const int x0 = std::max({-ri, -dcx, -scx}), x1 = std::min({ri, width - 1 - dcx, width - 1 - scx});
  for (int dy = y0; dy <= y1; ++dy) {
    uint16_t *to = target + (static_cast<size_t>(dcy + dy) * width + dcx) * 3;
    const uint16_t *from = source + (static_cast<size_t>(scy + dy) * width + scx) * 3;
    for (int dx = x0; dx <= x1; ++dx) {
      const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
      const float d2 = fx * fx + fy * fy;
      // Beyond the rim the weight would turn negative, which the unsigned conversion below cannot
      // hold.
      if (d2 >= r2) continue;
      const float t = d2 / r2;
      // At d2 / r2 = 0.5 the weight is 3072 and keep is 1024, so source 40000 over target 20000
      // gives 35000. The two weights always add up to 4096, and 65535 * 4096 still fits 32 bits.
      const unsigned w = static_cast<unsigned>(4096.0f * (1.0f - t * t));
      const unsigned keep = 4096u - w;
      uint16_t *d = to + dx * 3;
      const uint16_t *s = from + dx * 3;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint16_t>((s[c] * w + d[c] * keep) >> 12);
    }
  }
  return MP_SUCCESS;
}

namespace {
// A NaN fails both comparisons and is therefore rejected like a position outside the image.
bool InsideUnit(float v) { return v >= 0.0f && v <= 1.0f; }
}  // namespace

void MP_StencilApplyCopies(int count, const float *destX, const float *destY, const float *radius,
                           const float *srcX, const float *srcY, int width, int height, uint16_t *target,
                           const uint16_t *source) {
  if (!destX || !destY || !radius || !srcX || !srcY || !target || !source) return;
  for (int i = 0; i < count; ++i) {
    // Only this entry is dropped; the rest of the list still runs.
    if (!InsideUnit(destX[i]) || !InsideUnit(destY[i]) || !InsideUnit(srcX[i]) || !InsideUnit(srcY[i])) continue;
    // When target and source are one buffer, a later patch can pick up pixels that an earlier one
    // wrote, so the list order affects the result.
    MP_StencilCopyPatch(destX[i], destY[i], radius[i], srcX[i], srcY[i], width, height, target, source);
  }
}
