/*
 * Mixes each pixel with white by a share looked up at its luminance. The entry point puts the
 * strength and the integer weights into the job block and the mask into MP_LUTFloat1, and both
 * must stand before MP_colourRun starts a worker that reads them. The float path works on 0..1
 * values, the fast path on raw 16-bit samples.
 */
#include "engine/filters/tone/grey_tint.h"

#include <cstdint>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/gradation_curve.h"

namespace {

constexpr int kMaskRow = 1;
constexpr int kBlendRow = 2;
constexpr int kGeometryRow = 3;

// Job block: scalar[0] c; integer[0..2] the 14-bit luminance weights;
// MP_LUTFloat1 the mask table.
struct GreyTint : MP_PlainInput {
  const MP_Params* params;
  const MP_KernelJobBlock& job = MP_KernelJob;
  MP_Color3 colour(const MP_Color3& x, const uint16_t*, const uint16_t*) const {
    const float l = params->lumr * x.r + params->lumg * x.g + params->lumb * x.b;
    const float cm = job.scalar[0] * MP_LUTFloat1[MP_lutIndexWrapped(l * 65535.0f)];
    return {x.r * (1.0f - cm) + cm, x.g * (1.0f - cm) + cm, x.b * (1.0f - cm) + cm};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const int* n = job.integer;
    const int64_t v[3] = {src[0], src[1], src[2]};
    // The sum needs 64 bits: three channels at 65535 with weights of 16384 reach about 3.2
    // billion, beyond a signed 32-bit integer.
    int64_t y = (v[0] * n[0] + v[1] * n[1] + v[2] * n[2]) >> 14;
    y = y < 0 ? 0 : (y > 65535 ? 65535 : y);
    const float cm = job.scalar[0] * MP_LUTFloat1[y];
    // The white share is added on the 16-bit scale: with cm 0.25 a sample of 10000 becomes 7500 +
    // 16383.75 = 23883.75 before conversion.
    const float keep = 1.0f - cm, add = 65535.0f * cm;
    for (int c = 0; c < 3; ++c) dst[c] = MP_rawToSample16(static_cast<float>(v[c]) * keep + add);
  }
};

template <bool Full>
void greyTintRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, GreyTint{{}, task.params});
}

}  // namespace

int MP_calcPixelColorTint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  MP_KernelJob.scalar[0] = params->p[0][0];
  MP_KernelJob.integer[0] = MP_cutToInt(params->lumr * 16384.0f);
  MP_KernelJob.integer[1] = MP_cutToInt(params->lumg * 16384.0f);
  MP_KernelJob.integer[2] = MP_cutToInt(params->lumb * 16384.0f);
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloat1, &mask, 1, false);
  MP_colourRun(greyTintRows<false>, greyTintRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}
