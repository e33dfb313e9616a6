/*
 * Reduces each pixel to one grey level from its hue, saturation and channel sum. The entry point
 * doubles the six sliders into the job block, where the row workers read them as weights. The
 * float path and the fast path share greyLevel on raw 16-bit channels and differ in how they
 * convert its result.
 */
#include "engine/filters/tone/greyscale.h"

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"

namespace {

constexpr int kBlendRow = 6;
constexpr int kGeometryRow = 7;

// Job block: scalar[0..5] the weights of red, yellow, green, cyan, blue, violet.
inline float greyLevel(float r, float g, float b, const float* w) {
  const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
  const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
  float d = mx - mn;
  // Equal channels would make the hue 0 / 0; the small floor keeps it at 0 and the saturation
  // close to 0.
  if (!(d > 0.0f)) d = 0.001f;
  const float m = (r + g + b) * 0.3333f;
  float s = 0.0f, h = 0.0f;
  if (mx > 0.0f) {
    s = d / mx;
    if (r == mx)
      h = 60.0f * ((g - b) / d);
    else if (g == mx)
      h = 60.0f * ((b - r) / d + 2.0f);
    else
      h = 60.0f * ((r - g) / d + 4.0f);
    // Red as maximum with more blue than green gives a negative angle: (100, 0, 50) yields -30,
    // moved to 330, halfway between violet and red.
    if (h < 0.0f) h += 360.0f;
  }
  float sum;
  if (h < 60.0f)
    sum = (60.0f - h) * w[0] + h * w[1];
  else if (h < 120.0f)
    sum = (120.0f - h) * w[1] + (h - 60.0f) * w[2];
  else if (h < 180.0f)
    sum = (180.0f - h) * w[2] + (h - 120.0f) * w[3];
  else if (h < 240.0f)
    sum = (240.0f - h) * w[3] + (h - 180.0f) * w[4];
  else if (h < 300.0f)
    sum = (300.0f - h) * w[4] + (h - 240.0f) * w[5];
  else
    sum = (360.0f - h) * w[5] + (h - 300.0f) * w[0];
  // The two distances add up to 60, which the factor 1/60 takes out again. Pure yellow has h = 60
  // and s = 1, so sum is 60 w[1] and the result w[1] m.
  return (sum * s * 0.016666668f + (1.0f - s)) * m;
}

struct Greyscale : MP_PlainInput {
  const float* w = MP_KernelJob.scalar;
  float level(const uint16_t* src) const {
    return greyLevel(static_cast<float>(src[0]), static_cast<float>(src[1]), static_cast<float>(src[2]), w);
  }
  MP_Color3 colour(const MP_Color3&, const uint16_t* src, const uint16_t*) const {
    // Weights above 1 can lift the level past 65535, hence the clamp.
    const float v = MP_clampUnitF(level(src) * MP_INV65535F);
    return {v, v, v};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const uint16_t v = MP_rawToSample16(level(src));
    dst[0] = dst[1] = dst[2] = v;
  }
};

template <bool Full>
void greyscaleRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, Greyscale{});
}

}  // namespace

int MP_calcPixelGreyscale(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  for (int k = 0; k < 6; ++k) MP_KernelJob.scalar[k] = params->p[k][0] * 2.0f;
  MP_colourRun(greyscaleRows<false>, greyscaleRows<true>, params, blend, height, 4);
  return MP_SUCCESS;
}
