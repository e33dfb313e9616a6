/*
 * Shifts the channel proportions of dark and bright pixels along two separate power curves, more
 * strongly the further the luminance is from the middle. The entry checks its arguments, prepares
 * the geometry tables, fills the job block, and builds both curve tables in one pass before the
 * rows run. colourRows then calls colour for each pixel, either directly or through MP_finishPixel
 * when blending or geometry is needed.
 */
#include "engine/filters/tone/colour_light_shadow.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;

// Job block: scalar[0] X, scalar[1] Y; integer[0..2] the 14-bit luminance
// weights. MP_LUTFloat1 the highlight curve, MP_LUTFloat2 the shadow curve.
void curveTableJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const float x = job.scalar[0], y = job.scalar[1];
  // Each curve gets its own normaliser, so both reach 1 at entry 65535 whatever their exponents.
  const float normX = 1.0f / std::pow(std::log(2.0f), x);
  const float normY = 1.0f / std::pow(std::log(2.0f), y);
  for (int i = task.firstRow; i < task.endRow; ++i) {
    const float l = std::log(1.0f + static_cast<float>(i) / 65535.0f);
    MP_LUTFloat1[i] = std::pow(l, x) * normX;
    MP_LUTFloat2[i] = std::pow(l, y) * normY;
  }
}

// The raw samples px and the colour c must describe the same pixel: px picks the luminance and the
// curve entries, c supplies the values being mixed.
inline MP_Color3 colour(const uint16_t* px, const MP_Color3& c, const MP_KernelJobBlock& job) {
  // The weights are scaled by 16384, which the shift by 14 takes out again, leaving a luminance on
  // the sample scale. The products are formed in 64 bits so that they cannot overflow an int.
  const int64_t li =
      (static_cast<int64_t>(job.integer[0]) * px[0] + static_cast<int64_t>(job.integer[1]) * px[1] +
       static_cast<int64_t>(job.integer[2]) * px[2]) >> 14;
  const float lf = static_cast<float>(li) / 65535.0f;
  const bool shadows = li < 32767;
  // Li = 16384 gives lf of about 0.25 and t of about 0.5, so half of the curve colour is mixed in.
  // Black gives t = 1.
  const float t = shadows ? (0.5f - lf) * 2.0f : (lf - 0.5f) * 2.0f;
  const float* curve = shadows ? MP_LUTFloat2 : MP_LUTFloat1;
  const float tr = curve[px[0]], tg = curve[px[1]], tb = curve[px[2]];
  const float sum = tr + tg + tb;
  // Black has three curve entries of 0, so k falls back to 1 and the pixel stays black. Otherwise
  // k gives the curve colour the same channel sum as c, and the mix keeps that sum for any t.
  const float k = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
  return {(1.0f - t) * c.r + t * k * tr, (1.0f - t) * c.g + t * k * tg, (1.0f - t) * c.b + t * k * tb};
}

template <bool Full>
void colourRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const uint16_t* px = job.source + i;
      if constexpr (Full) {
        // A copy of the samples, so the curve lookups do not depend on the destination when it is
        // the same memory.
        const uint16_t raw[3] = {px[0], px[1], px[2]};
        MP_finishPixel(px, job.destination + i, x, y, job.width, job.height, job.geometryRow, task.params,
                       job.layerMethod, job.opacity, [&](const MP_Color3& c) { return colour(raw, c, job); });
      } else {
        MP_writePixel16(job.destination + i, colour(px, MP_readPixel16(px), job));
      }
    }
  }
}

// A weight of 0.3 becomes 4915, cut from 4915.2.
int weight14(float w) { return MP_cutToInt(w * 16384.0f); }

}  // namespace

float MP_colourLightShadowExponent(float v) {
  // The offset of 0.01 keeps the exponent above 0 at v = 0, so the curve still maps black to 0.
  // The branches meet at u = 0.5, where both give 0.125. For v = 0.25, u is 0.2575 and the
  // exponent about 0.64.
  float u = 0.99f * v + 0.01f;
  if (u < 0.5f)
    u *= 0.25f;
  else
    u -= 0.375f;
  return u * 10.0f;
}

int MP_calcPixelColorLightShadow(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const MP_BlendRow blend = MP_readBlendRow(params, kBlendRow);
  MP_setKernelJob(width, height, source, destination, blend, kGeometryRow);
  MP_KernelJob.scalar[0] = MP_colourLightShadowExponent(params->p[0][0]);
  MP_KernelJob.scalar[1] = MP_colourLightShadowExponent(params->p[1][0]);
  MP_KernelJob.integer[0] = weight14(params->lumr);
  MP_KernelJob.integer[1] = weight14(params->lumg);
  MP_KernelJob.integer[2] = weight14(params->lumb);
  // Needs the two exponents in the job block, and must finish before the main pass, whose workers
  // index both tables.
  MP_runTablePass(curveTableJob, MP_kernelTask(params), MP_tableJobsCapped());
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? colourRows<true> : colourRows<false>, MP_kernelTask(params),
                   height, 8);
  return MP_SUCCESS;
}
