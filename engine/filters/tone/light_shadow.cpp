/*
 * Bends the highlights and shadows of each pixel with two power curves, each mixed in by a weight
 * taken from the pixel's luminance. Both entry points may first build a map of per-pixel luminance
 * weights, then call prepare, which fills the job block and the tables and returns the worker to
 * run. The table scale depends on that worker, so the tables and the worker must come from the
 * same prepare call. The entry points differ in the clip step, in where the map lives and in how
 * the rows are run.
 */
#include "engine/filters/tone/light_shadow.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 4;
constexpr int kGeometryRow = 5;

// Job block: scalar[0] W, scalar[1] K, scalar[2] the highlight exponent A^2,
// scalar[3] the shadow exponent S, scalar[4] the table scale (1 for the
// full worker, 65535 for the fast one); integer[0] 1 when the clip runs;
// buffer[0] the colour map or null. MP_LUTFloat1 the highlight table,
// MP_LUTFloat2 the shadow table.
void curveTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float highlight = job.scalar[2], shadow = job.scalar[3], scale = job.scalar[4];
  for (int i = task.firstRow; i < task.endRow; ++i) {
    const float x = static_cast<float>(i) / 65535.0f;
    MP_LUTFloat1[i] = MP_clampUnitF(std::pow(x, highlight)) * scale;
    // The offset keeps the base above 0, so the shadow curve can lift even black: with an exponent
    // of 0.05 entry 0 is about 0.71 before scaling.
    MP_LUTFloat2[i] = MP_clampUnitF(std::pow(0.999f * x + 0.001f, shadow)) * scale;
  }
}

// A table index for a value on the table's scale; out-of-range values (a
// record whose weights sum above 1) stay inside the table.
inline int tableIndex(float v) {
  if (!(v > 0.0f)) return 0;
  return v < 65535.0f ? static_cast<int>(v) : 65535;
}

// One pixel on the scale `unit` (1 or 65535): the luminance weights come
// from the map (units of 1/32767) or the record.
inline void adjust(float& r, float& g, float& b, const MP_KernelJobBlock& job, const MP_Params* params,
                   const uint16_t* weights, float unit) {
  float lum = weights ? (weights[0] * r + weights[1] * g + weights[2] * b) / 32767.0f
                      : params->lumr * r + params->lumg * g + params->lumb * b;
  // From here lum is on 0..1 for both workers, as the clip limits and mixing weights expect, while
  // r, g and b stay on the scale of unit.
  lum /= unit;
  if (job.integer[0]) {
    // Scales the channels by one common factor, which keeps their proportions: luminance 1 with a
    // limit of 0.8 multiplies each by 0.8. lum itself stays as it was, so the weights below still
    // follow the luminance before the clip.
    if (lum > job.scalar[0]) {
      const float k = job.scalar[0] / lum;
      r *= k;
      g *= k;
      b *= k;
    }
    // The pixel enters the curves as black, but the shadow table's entry 0 is above 0 and can
    // raise it again.
    if (job.scalar[1] > lum) r = g = b = 0.0f;
  }
  const float toIndex = 65535.0f / unit;
  // The highlight weight grows with the square of the luminance and the shadow weight falls
  // linearly from one half: luminance 0.9 gives 0.81 and 0.05, luminance 0.5 gives 0.25 for both.
  const float h = lum * lum;
  auto highlight = [&](float x) { return h * MP_LUTFloat1[tableIndex(x * toIndex)] + (1.0f - h) * x; };
  const float s = (1.0f - lum) * 0.5f;
  auto shadow = [&](float y) { return s * MP_LUTFloat2[tableIndex(y * toIndex)] + (1.0f - s) * y; };
  // The shadow curve works on the result of the highlight curve, so swapping the two changes the
  // picture. The weights were fixed beforehand, so the order of the channels does not matter.
  r = shadow(highlight(r));
  g = shadow(highlight(g));
  b = shadow(highlight(b));
}

// Limits before the cast, because converting a float outside the 16-bit range is undefined; a
// non-number becomes 0 and fractions are cut.
inline uint16_t rawSample(float v) {
  if (!(v > 0.0f)) return 0;
  return v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535);
}

// The full variant hands its result to MP_finishPixel with the layer method, opacity and geometry
// row; the fast one writes its samples directly.
template <bool Full>
void lightShadowRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const auto* map = static_cast<const uint16_t*>(job.buffer[0]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const uint16_t* weights = map ? map + i : nullptr;
      if constexpr (Full) {
        MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                       task.params, job.layerMethod, job.opacity, [&](const MP_Color3& c) {
                         MP_Color3 f = c;
                         adjust(f.r, f.g, f.b, job, task.params, weights, 1.0f);
                         return f;
                       });
      } else {
        // Reading the three channels into locals first lets source and destination be the same
        // buffer.
        float r = job.source[i], g = job.source[i + 1], b = job.source[i + 2];
        adjust(r, g, b, job, task.params, weights, 65535.0f);
        job.destination[i] = rawSample(r);
        job.destination[i + 1] = rawSample(g);
        job.destination[i + 2] = rawSample(b);
      }
    }
  }
}

// Slider 0 gives 1.95, 0.5 gives 1 (a straight line) and 1 gives 0.05, so the exponent stays above
// 0 across the slider's range.
float curveExponent(float slider) { return (1.0f - slider) * 1.9f + 0.05f; }

// Geometry, worker choice, tables and the job block; null when the
// geometry tables cannot be had.
TaskFunc prepare(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
                 bool clip, const uint16_t* map) {
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return nullptr;
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  const bool full = MP_needsFullWorker(blend, params);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  const float a = curveExponent(params->p[2][0]);
  MP_KernelJob.scalar[0] = 0.5f + 0.5f * params->p[0][0];
  MP_KernelJob.scalar[1] = 0.5f * params->p[1][0];
  // Squaring widens the highlight range to 3.8025 at slider 0 and 0.0025 at slider 1, with 1 still
  // in the middle.
  MP_KernelJob.scalar[2] = a * a;
  MP_KernelJob.scalar[3] = curveExponent(params->p[3][0]);
  MP_KernelJob.scalar[4] = full ? 1.0f : 65535.0f;
  MP_KernelJob.integer[0] = clip ? 1 : 0;
  // The job slot is not const, but the worker reads the map through a const pointer.
  MP_KernelJob.buffer[0] = const_cast<uint16_t*>(map);
  MP_runTablePass(curveTableJob, MP_kernelTask(params), MP_tableJobsCapped());
  return full ? lightShadowRows<true> : lightShadowRows<false>;
}

}  // namespace

int MP_calcPixelLightShadow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  uint16_t* map = nullptr;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    map = static_cast<uint16_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * height * 3, 2));
    if (!map) return MP_OUTOFMEMORY;
    // The map is taken from the source before the worker starts, since a shared buffer would
    // already hold changed pixels afterwards.
    MP_TMcalcColmap(0.25f, source, map, width, height, 6, 6);
  }
  const TaskFunc worker = prepare(width, height, source, destination, params, true, map);
  if (worker) MP_runMainPasses(worker, MP_kernelTask(params), height, 8);
  // Reached with or without a worker, so the map is also released when prepare fails; null is fine
  // here.
  std::free(map);
  return worker ? MP_SUCCESS : MP_OUTOFMEMORY;
}

int MP_calcPixelLightShadowNoClip(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params, unsigned short* work1, unsigned short* work2) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  if (!work1 || !work2) return MP_ZEROPOINTER;
  uint16_t* map = nullptr;
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) {
    // The map uses the caller's second work buffer, which must hold three 16-bit values per pixel
    // and is not freed here.
    map = work2;
    MP_TMcalcColmap(0.25f, source, map, width, height, 6, 6);
  }
  const TaskFunc worker = prepare(width, height, source, destination, params, false, map);
  if (!worker) return MP_OUTOFMEMORY;
  MP_runSinglePass(worker, MP_kernelTask(params), height);
  MP_ReportKernelProgress(1, 1);
  return MP_SUCCESS;
}
