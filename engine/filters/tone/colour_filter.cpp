#include "engine/filters/tone/colour_filter.h"

#include <cmath>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"

namespace {

constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

constexpr float kWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Job block: scalar[0..2] the channel weights, scalar[3] the normaliser,
// scalar[4] the colour kept c.
struct ColourFilter : MP_PlainInput {
  const float* s = MP_KernelJob.scalar;
  // Filtered colour of (r, g, b) on a scale whose top is `top`.
  MP_Color3 filter(float r, float g, float b, float top) const {
    float o = (r * s[0] + g * s[1] + b * s[2]) * s[3];
    if (o > top) o = top;
    const float c = s[4];
    const float t = (1.0f - c) * o;
    // The mean's floor only keeps a black pixel from dividing by zero: a
    // thousandth of one 16-bit step on either scale. A higher floor would
    // darken the deepest shadows even at intensity 0, where o equals the
    // mean and every colour is to stay as it is.
    const float floor = top * (0.001f / 65535.0f);
    float m = (r + g + b) * 0.33333f;
    if (!(m > floor)) m = floor;
    const float u = o / m * c;
    return {u * r + t, u * g + t, u * b + t};
  }
  MP_Color3 colour(const MP_Color3& c0, const uint16_t*, const uint16_t*) const {
    const MP_Color3 f = filter(c0.r, c0.g, c0.b, 1.0f);
    return {MP_clampUnitF(f.r), MP_clampUnitF(f.g), MP_clampUnitF(f.b)};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const MP_Color3 f = filter(src[0], src[1], src[2], 65535.0f);
    dst[0] = MP_rawToSample16(f.r);
    dst[1] = MP_rawToSample16(f.g);
    dst[2] = MP_rawToSample16(f.b);
  }
};

template <bool Full>
void colourFilterRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, ColourFilter{});
}

}  // namespace

void MP_colourFilterWeights(float hue, float intensity, float weights[3]) {
  const float hp = hue * 6.0f;
  const int whole = MP_cutToInt(hp);
  const int i0 = ((whole % 6) + 6) % 6;
  const int i1 = (i0 + 1) % 6;
  float phi = hp - std::floor(hp);
  if (!(phi >= 0.0f && phi < 1.0f)) phi = 0.0f;  // a non-number or a position beyond float steps
  const float d = intensity * 4.0f;
  for (int c = 0; c < 3; ++c) {
    const float f = phi * kWheel[i1][c] + (1.0f - phi) * kWheel[i0][c];
    weights[c] = f * d + (1.0f - d) * 0.5f;
  }
}

int MP_calcPixelColorFilter(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  float* s = MP_KernelJob.scalar;
  MP_colourFilterWeights(params->p[0][0], params->p[1][0], s);
  const float sum = s[0] + s[1] + s[2];
  s[3] = sum > 0.0f ? 1.0f / sum : 1.0f;
  s[4] = 1.0f - params->p[2][0];
  MP_colourRun(colourFilterRows<false>, colourFilterRows<true>, params, blend, height, 4);
  return MP_SUCCESS;
}
