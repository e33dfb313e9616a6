/*
 * Turns each pixel's luminance into a triangle wave and rescales the colour to it. The entry point
 * checks its arguments, prepares the geometry tables, fills one job and hands the rows to the pass
 * runner. The row function is built in two forms, with and without layer blending, and both call
 * the same pixel function.
 */
#include "engine/filters/artistic/solarize.h"

#include <cmath>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kStrengthRow = 0;
constexpr int kLayerRow = 1;
constexpr int kGeometryRow = 2;

struct SolarizeJob {
  // Must stay the first member: the pass runner is given &job.art, and SolarizeRows casts the
  // context back to SolarizeJob.
  ArtJobBlock art;
  float strength = 1.999f;  // k
};

MP_Color3 Solarized(const MP_Color3& o, float k, const MP_Params* p) {
  const float l = p->lumg * o.g + p->lumr * o.r + p->lumb * o.b;
  float t = l * k;
  // With l at most 1 and k at most 5.999, t stays below 6, so two subtractions suffice. For l =
  // 0.9, k = 1.999: t = 1.799, folded to 0.201.
  if (t >= 2.0f) t -= 2.0f;
  if (t >= 2.0f) t -= 2.0f;
  // The negated test also returns NaN pixels unchanged; for black, top below would be 0.
  if (!(t > 0.0f && l > 0.0f)) return o;
  if (t > 1.0f) t = 2.0f - t;
  // n cancels out: each channel ends as o * t / max(o).
  const float n = 1.0f / std::sqrt(o.r * o.r + o.g * o.g + o.b * o.b + 0.001f);
  const float r = n * o.r, g = n * o.g, b = n * o.b;
  const float top = r > g ? (r > b ? r : b) : (g > b ? g : b);
  const float s = t / top;
  return {r * s, g * s, b * s};
}

template <bool Masked>
void SolarizeRows(TaskFuncParams tp) {
  const SolarizeJob& job = *static_cast<const SolarizeJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      auto effect = [&](const MP_Color3& o) { return Solarized(o, job.strength, tp.params); };
      if constexpr (Masked) {
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity, effect);
      } else {
        MP_writePixel16(b.destination + i, effect(MP_readPixel16(b.sourceImage + i)));
      }
    }
  }
}

}  // namespace

int MP_calcPixelColorSolarize(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Done before any row runs, so a failure leaves the destination unwritten.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  SolarizeJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = destination;
  job.art.geometryRow = kGeometryRow;
  job.strength = MP_artFraction(params->p[kStrengthRow][0]) * 5.0f + 0.999f;
  MP_artReadLayerRow(job.art, params, kLayerRow);
  const bool blend = MP_artNeedsBlend(job.art, params);
  MP_artRunPasses(blend ? SolarizeRows<true> : SolarizeRows<false>, &job.art, params, 1.0f, 8);
  return MP_SUCCESS;
}
