/*
 * Reshapes the tones of a picture through a lookup table made from six curve points. The two
 * luminance kernels turn the curve into a gain per luminance and use the row workers of the curve
 * module; the HSL and HSV kernels look up the third colour component directly in modelRows. Each
 * run checks its arguments, sets the job block and geometry tables, fills the table, attaches it
 * to buffer[0] and then starts the workers. For the gain workers buffer[1] carries the colour map,
 * or null to use the record's weights.
 */
#include "engine/filters/tone/gradation.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/gradation_curve.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kCurveRow = 0;
constexpr int kBlendRow = 1;
constexpr int kGeometryRow = 2;

// The colour model whose third component the HSL / HSV variants reshape.
enum class Model { Hsl, Hsv };

// Replaces only the third component, so hue and saturation go back into the conversion as they
// came out.
template <Model M>
inline MP_Color3 reshape(const MP_Color3& c, const float* table) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  if constexpr (M == Model::Hsl)
    MP_RGBtoHSL(c.r, c.g, c.b, h, s, v);
  else
    MP_RGBtoHSV(c.r, c.g, c.b, h, s, v);
  // The clamp keeps the index within 0..65535 even if the conversion lands slightly outside the
  // unit range; v = 0.5 reads entry 32767. The table holds curve values here, not gains.
  v = table[static_cast<int>(MP_clampUnitF(v) * 65535.0f)];
  MP_Color3 out{};
  if constexpr (M == Model::Hsl)
    MP_HSLtoRGB(h, s, v, out.r, out.g, out.b);
  else
    MP_HSVtoRGB(h, s, v, out.r, out.g, out.b);
  return out;
}

// Full hands the reshaped colour to MP_finishPixel for layer and geometry handling; the other form
// writes it directly. Either way a pixel depends only on itself.
template <Model M, bool Full>
void modelRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* table = static_cast<const float*>(job.buffer[0]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      if constexpr (Full) {
        MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                       task.params, job.layerMethod, job.opacity,
                       [table](const MP_Color3& c) { return reshape<M>(c, table); });
      } else {
        MP_writePixel16(job.destination + i, reshape<M>(MP_readPixel16(job.source + i), table));
      }
    }
  }
}

// The colour map of the per-pixel luminance option, allocated (not filled)
// for a width x height picture; null when it cannot be had.
uint16_t* allocColourMap(int width, int height) {
  // Asking for 1 byte per pixel makes the byte count equal the pixel count, and sizes that
  // MP_PixelBytes rejects give null. The caller releases the map with free.
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return nullptr;
  return static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels, 3 * sizeof(uint16_t)));
}

// Common start of the runs: the job block and the geometry tables; false
// when the geometry tables cannot be had.
bool startRun(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  // The layer method and opacity stored here are read back from the job block when the worker is
  // chosen, so this must run before gainWorker. On false the caller still has its own colour map
  // to free.
  MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, kBlendRow), kGeometryRow);
  return MP_prepareGeometryTables(width, height, kGeometryRow, params) == MP_SUCCESS;
}

// The worker of a gain run after the tables are filled.
TaskFunc gainWorker(MP_Params* params) {
  MP_KernelJob.integer[0] = 0;  // one table for all channels
  MP_KernelJob.integer[1] = 0;  // on the 16-bit scale
  const MP_BlendRow blend{MP_KernelJob.layerMethod, MP_KernelJob.opacity};
  // The full worker is taken only when the layer settings or the record call for it.
  return MP_needsFullWorker(blend, params) ? MP_gainRowsFull : MP_gainRowsFast;
}

template <Model M>
int modelGradation(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  // Nothing is allocated in this function, so the early returns need no cleanup.
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  if (!startRun(width, height, source, destination, params)) return MP_OUTOFMEMORY;
  const MP_CurvePoints points = MP_readCurvePoints(params, kCurveRow, false);
  // The last argument is false because modelRows replaces the component with the table value; a
  // gain table would have to be multiplied.
  MP_fillCurveTables(MP_LUTFloat1, &points, 1, false);
  MP_KernelJob.buffer[0] = MP_LUTFloat1;
  const MP_BlendRow blend{MP_KernelJob.layerMethod, MP_KernelJob.opacity};
  MP_runCurveBands(MP_needsFullWorker(blend, params) ? modelRows<M, true> : modelRows<M, false>,
                   MP_kernelTask(params), width, height);
  MP_ReportKernelProgress(1, 1);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  // Without memory for the colour map the record's weights serve.
  uint16_t* map = nullptr;
  // The map is optional: if the option is off or the allocation fails, map stays null and
  // luminanceIndex falls back to lumr, lumg and lumb.
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    map = allocColourMap(width, height);
    if (map) MP_TMcalcColmap(0.25f, source, map, width, height, 6, 6);
  }
  if (!startRun(width, height, source, destination, params)) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  const MP_CurvePoints points = MP_readCurvePoints(params, kCurveRow, false);
  // With true the table holds output divided by input: where the curve lifts luminance 0.25 to
  // 0.5, the entry is about 2 and all three channels are doubled.
  MP_fillCurveTables(MP_LUTFloat1, &points, 1, true);
  MP_KernelJob.buffer[0] = MP_LUTFloat1;
  MP_KernelJob.buffer[1] = map;
  MP_runCurveBands(gainWorker(params), MP_kernelTask(params), width, height);
  MP_ReportKernelProgress(1, 1);
  // The map may go only now, since the workers read it through buffer[1] during the run.
  std::free(map);
  return MP_SUCCESS;
}

int MP_calcPixelLogGradationLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int, int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  // The squared points are the kernel's own: the caller's row stays as it was.
  const MP_CurvePoints points = MP_readCurvePoints(params, kCurveRow, true);
  // The scratch buffer is not owned here, so only the map is freed on the ways out.
  auto* table = static_cast<float*>(MP_UI_GetScratchBuffer(MP_CURVE_ENTRIES * sizeof(float)));
  uint16_t* map = allocColourMap(width, height);
  if (!table || !map) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  const bool perPixel = MP_UI_GetLuminanceAutoPerPixel() > 0;
  if (perPixel) MP_TMcalcColmap(0.25f, source, map, width, height, 6, 6);
  if (!startRun(width, height, source, destination, params)) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  MP_fillCurveTables(table, &points, 1, true);
  MP_KernelJob.buffer[0] = table;
  // The map is allocated even with the option off but is then never filled; passing null keeps the
  // workers from reading it.
  MP_KernelJob.buffer[1] = perPixel ? map : nullptr;
  MP_runMainPasses(gainWorker(params), MP_kernelTask(params), height, 8);
  std::free(map);
  return MP_SUCCESS;
}

int MP_calcPixelGradationHSLLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int, int, MP_Params* params) {
  return modelGradation<Model::Hsl>(width, height, source, destination, params);
}

int MP_calcPixelGradationHSVLagrange(int width, int height, unsigned short* source, unsigned short* destination,
                                     int, int, MP_Params* params) {
  return modelGradation<Model::Hsv>(width, height, source, destination, params);
}
