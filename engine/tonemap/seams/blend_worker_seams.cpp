// Seam: the artistic filters replace this file with their own worker.
#include "engine/tonemap/seams/blend_worker_seams.h"

#include <cstddef>

#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_iter_job.h"

// Blends the filtered picture without a mask curve, so layer method, opacity and geometry alone
// decide the mix. params must be set, as it is read for each pixel.
void MP_MT_LayerGeometryBlend(TaskFuncParams tp) {
  const auto& b = *static_cast<const MP_TMIterJobBlock*>(tp.context);
  const MP_Params* p = tp.params;
  const std::ptrdiff_t w = b.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) * w + x) * 3;
      const MP_Color3 o = MP_readPixel16(b.source + i);
      float g = 1.0f;
      if (p->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, 7, p);
        // Skips the blend but still writes the source pixel, because the destination may be
        // another image.
        if (g <= 0.0f) {
          MP_writePixel16(b.destination + i, o);
          continue;
        }
      }
      MP_Color3 r = MP_readPixel16(b.filtered + i);
      // The layer result replaces r before geometry fades it; swapping the two calls would fade
      // the unlayered colour.
      MP_calcLayerMethodOpacity(o, r, b.layerMethod, b.opacity);
      MP_calcGeometryMethod(o, r, g);
      MP_writePixel16(b.destination + i, r);
    }
  }
}
