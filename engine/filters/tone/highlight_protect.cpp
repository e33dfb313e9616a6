/*
 * Applies one pixel pass several times, with a logarithmic curve table shared by the repetitions.
 * The entry point derives both the repetition count and part of the curve exponent from the
 * strength, so more passes come with a lower exponent. The exponent and the protection factor
 * travel in the job block, and the table has to be filled before protectRows reads it.
 */
#include "engine/filters/tone/highlight_protect.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

// Job block: scalar[0] the curve exponent e, scalar[1] pw. MP_LUTFloat1 the
// curve.
void curveTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float e = job.scalar[0];
  // Scales the curve to end at 1: the last entry is ln(2)^e times this factor.
  const float norm = 1.0f / std::pow(std::log(2.0f), e);
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat1[i] = std::pow(std::log(1.0f + static_cast<float>(i) / 65535.0f), e) * norm;
}

inline int curveIndex(float v) {
  const float s = v * 65535.0f;
  if (!(s > 0.0f)) return 0;
  return s < 65535.0f ? static_cast<int>(s) : 65535;
}

inline MP_Color3 protect(const MP_Color3& c, float pw, const MP_Params* params) {
  const float y = c.r * params->lumr + c.g * params->lumg + c.b * params->lumb;
  // Also keeps the division by y below away from zero and lets a non-number luminance pass the
  // pixel through.
  if (!(y > 0.0f && y < 1.0f)) return c;
  const float a = y * pw * y * y;
  const float s1 = (1.0f - c.r) + (1.0f - c.g) + (1.0f - c.b);
  // Weights that sum below 1 let pure white get past the luminance test; its s1 is 0 and would
  // divide 0 by 0.
  if (!(s1 > 0.0f)) return c;
  // Averages the channels by their distance from 1, so the brightest counts least: (0.9, 0.5, 0.5)
  // gives about 0.536, while the plain mean is 0.633.
  const float w = ((1.0f - c.r) / s1) * c.r + ((1.0f - c.g) / s1) * c.g + ((1.0f - c.b) / s1) * c.b;
  const float k = w * a / y + (1.0f - a);
  const float tr = MP_LUTFloat1[curveIndex(c.r)], tg = MP_LUTFloat1[curveIndex(c.g)],
              tb = MP_LUTFloat1[curveIndex(c.b)];
  const float sum = tr + tg + tb;
  const float l = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
  // Share of the curve in the mix: 0.125 at luminance 0.5, but 0.729 at 0.9.
  const float y3 = y * y * y;
  auto mix = [&](float x, float t) {
    const float curved = t * l;
    return (1.0f - y3) * k * x + y3 * (curved < 1.0f ? curved : 1.0f);
  };
  return {mix(c.r, tr), mix(c.g, tg), mix(c.b, tb)};
}

void protectRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float pw = job.scalar[1];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      MP_finishPixel(job.source + i, job.destination + i, x, y, job.width, job.height, job.geometryRow,
                     task.params, job.layerMethod, job.opacity,
                     [&](const MP_Color3& c) { return protect(c, pw, task.params); });
    }
  }
}

}  // namespace

int MP_calcPixelHighlightProtect(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  int n = MP_cutToInt(params->p[0][0] * 9.0f + 1.0f);
  n = n < 1 ? 1 : (n > 10 ? 10 : n);
  const float cn = std::sqrt(static_cast<float>(20 - n) / 20.0f);
  const float g = cn * 0.45f * params->p[2][0] + 0.25f;
  // Both branches give 1.25 at g = 0.5, so the exponent has no jump there.
  const float e = g < 0.5f ? 2.5f * g : (g - 0.375f) * 10.0f;
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  MP_KernelJob.scalar[0] = e;
  MP_KernelJob.scalar[1] = params->p[1][0];
  MP_runTablePass(curveTableJob, MP_kernelTask(params), MP_tableJobsAll());
  for (int k = 0; k < n; ++k) MP_runMainPasses(protectRows, MP_kernelTask(params), height, 0);
  return MP_SUCCESS;
}
