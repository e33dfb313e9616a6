/*
 * Turns eight slider heights into a table of luminance gains and hands it to shared gain row
 * workers through the global kernel job. The steps that can fail, namely the refusal check, the
 * two buffers and the geometry tables, all come before the main passes start.
 */
#include "engine/filters/tone/adjust_luminance.h"

#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/gradation_curve.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"

namespace {
constexpr int kBlendRow = 8;
constexpr int kGeometryRow = 9;
}  // namespace

void MP_adjustLuminanceGains(const MP_Params* params, float* table) {
  float xs[10], ys[10];
  for (int k = 0; k < 10; ++k) xs[k] = static_cast<float>(k) / 9.0f;
  xs[9] = 1.0f;
  ys[0] = 0.0f;
  for (int k = 0; k < 8; ++k) ys[k + 1] = params->p[k][0];
  ys[9] = 1.0f;
  MP_CalcSplineCurve(0.0f, 1.0f, MP_CURVE_ENTRIES - 1, table, 10, xs, ys);
  const float step = 1.0f / 65535.0f;
  table[0] = 0.0f;
  // Each entry becomes curve height over its own level, so multiplying by it moves a luminance
  // onto the curve: height 0.6 at level 0.5 gives gain 1.2. Entry 0 is set apart because its
  // divisor would be zero.
  for (int i = 1; i < MP_CURVE_ENTRIES; ++i) table[i] /= static_cast<float>(i) * step;
}

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  auto* table = static_cast<float*>(MP_UI_GetScratchBuffer(MP_CURVE_ENTRIES * sizeof(float)));
  size_t pixels = 0;
  auto* map = MP_PixelBytes(width, height, 1, &pixels)
                  ? static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, 3 * sizeof(uint16_t)))
                  : nullptr;
  // The map is allocated even when the per-pixel option is off. The table lies in the engine's
  // scratch buffer, so the exits free the map alone.
  if (!table || !map) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  const bool perPixel = MP_UI_GetLuminanceAutoPerPixel() > 0;
  if (perPixel) MP_TMcalcColmap(0.25f, source, map, width, height, 6, 6);
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  MP_adjustLuminanceGains(params, table);
  MP_KernelJob.buffer[0] = table;
  MP_KernelJob.buffer[1] = perPixel ? map : nullptr;
  MP_KernelJob.integer[0] = 0;  // one table for all channels
  MP_KernelJob.integer[1] = 1;  // through 0..1
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? MP_gainRowsFull : MP_gainRowsFast, MP_kernelTask(params),
                   height, 8);
  // Freed only after the main passes, as buffer[1] may point at it while the row workers run.
  std::free(map);
  return MP_SUCCESS;
}
