/*
 * Mixes red towards the mean of green and blue where their ratio passes a threshold. The threshold
 * goes into the shared job block before the row workers start, since RedEyes reads it on
 * construction.
 */
#include "engine/filters/tone/red_eyes.h"

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"

namespace {

constexpr int kBlendRow = 1;
constexpr int kGeometryRow = 2;

// Job block: scalar[0] theta.
struct RedEyes : MP_PlainInput {
  float theta = MP_KernelJob.scalar[0];
  float red(float r, float g, float b) const {
    const float n = (g + b) * 0.5f;
    const float rho = r / (n > 0.0f ? n : 0.001f);
    // For theta = 2, red 0.8 with green and blue 0.3 has rho 2.67, so t = 0.5 and red becomes
    // 0.55.
    if (!(rho > theta)) return r;
    float t = (rho - theta) * 0.75f;
    if (t > 1.0f) t = 1.0f;
    return (1.0f - t) * r + t * n;
  }
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const { return {red(c.r, c.g, c.b), c.g, c.b}; }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const uint16_t g = src[1], b = src[2];
    // The ratio does not depend on scale, so raw samples serve as well as 0..1 values.
    dst[0] = MP_rawToSample16(red(src[0], g, b));
    dst[1] = g;
    dst[2] = b;
  }
};

template <bool Full>
void redEyesRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, RedEyes{});
}

}  // namespace

int MP_calcPixelRedEyes(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  MP_KernelJob.scalar[0] = (1.0f - params->p[0][0]) * 5.0f;
  MP_colourRun(redEyesRows<false>, redEyesRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}
