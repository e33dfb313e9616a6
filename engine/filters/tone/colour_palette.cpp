/*
 * Changes saturation, and in the two spectrum modes lightness, according to how closely a pixel's
 * colour direction matches eight weighted references. runPalette turns the sliders into signed
 * weights in the job block and starts the rows. Each row task builds one Palette record, which
 * normalises its reference table once and points at those weights. For each pixel weightedSum
 * yields a single number, which paletteColour applies in HSV and spectrumColour in HSL.
 */
#include "engine/filters/tone/colour_palette.h"

#include <cmath>
#include <cstring>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/framework/colorspace.h"

namespace {

// Rows 0 to 7 hold the eight weights, so the blend and geometry rows follow them.
constexpr int kBlendRow = 8;
constexpr int kGeometryRow = 9;

enum class Member { kPalette, kSpectrum, kExtendedSpectrum };

// The power sets how quickly a reference loses influence with distance. A similarity of 0.9 still
// counts 0.81 at power 2 but only about 0.28 at power 12.
struct Reference {
  float rgb[3];
  int power;
};

constexpr Reference kPalette[8] = {{{1.0f, 0.01f, 0.01f}, 4},  {{1.0f, 0.5f, 0.01f}, 12}, {{1.0f, 1.0f, 0.01f}, 12},
                                   {{0.01f, 1.0f, 0.01f}, 3},  {{0.01f, 1.0f, 1.0f}, 7},  {{0.01f, 0.01f, 1.0f}, 2},
                                   {{1.0f, 0.01f, 1.0f}, 12},  {{1.0f, 0.05f, 0.5f}, 12}};
constexpr Reference kSpectrum[8] = {{{1.0f, 0.01f, 0.01f}, 7}, {{1.0f, 0.5f, 0.01f}, 7}, {{1.0f, 1.0f, 0.01f}, 7},
                                    {{0.01f, 1.0f, 0.01f}, 7}, {{0.01f, 1.0f, 1.0f}, 7}, {{0.01f, 0.01f, 1.0f}, 7},
                                    {{1.0f, 0.01f, 1.0f}, 7},  {{1.0f, 0.05f, 0.5f}, 7}};
constexpr Reference kExtended[8] = {{{1.0f, 0.25f, 0.01f}, 7}, {{1.0f, 0.75f, 0.01f}, 7}, {{0.5f, 1.0f, 0.01f}, 7},
                                    {{0.01f, 1.0f, 0.5f}, 7},  {{0.01f, 0.5f, 1.0f}, 7},  {{0.51f, 0.01f, 1.0f}, 7},
                                    {{1.0f, 0.01f, 0.75f}, 7}, {{1.0f, 0.05f, 0.25f}, 7}};

// The square root makes weak colours react more strongly in proportion. With s = 0.25, a sum of
// 0.4 gives 0.45, while -0.6 gives -0.05, which is raised to 0.001. The negated test also catches
// a non-number.
inline float saturated(float s, float sum) {
  s = s + std::sqrt(s) * sum;
  if (!(s >= 0.001f)) s = 0.001f;
  return s > 1.0f ? 1.0f : s;
}

// Job block: scalar[0..7] the weights. Each job normalises the references
// for itself.
template <Member kMember>
struct Palette : MP_PlainInput {
  float ref[8][3];
  int power[8];
  // Points into the job block rather than copying, so the weights must be in place before the rows
  // run and stay unchanged during them.
  const float* w = MP_KernelJob.scalar;

  Palette() {
    const Reference* table = kMember == Member::kPalette ? kPalette
                             : kMember == Member::kSpectrum ? kSpectrum
                                                            : kExtended;
    for (int k = 0; k < 8; ++k) {
      float v[3];
      std::memcpy(v, table[k].rgb, sizeof v);
      MP_NormalizeVec3(ref[k], v);
      power[k] = table[k].power;
    }
  }

  float weightedSum(const MP_Color3& c) const {
    // The offset gives black a defined direction, that of a grey, and keeps the length below from
    // being 0. Scaling to unit length makes the match depend on the channel proportions, hardly on
    // the brightness.
    float n[3] = {c.r + 0.001f, c.g + 0.001f, c.b + 0.001f};
    const float scale = 1.0f / std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    n[0] *= scale;
    n[1] *= scale;
    n[2] *= scale;
    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
      // An exact match gives 1. The directions (1, 0, 0) and (0, 1, 0) are 2 apart and give about
      // 0.33.
      const float s =
          1.0f - 0.3333f * (std::fabs(n[0] - ref[k][0]) + std::fabs(n[1] - ref[k][1]) + std::fabs(n[2] - ref[k][2]));
      float p = s;
      // Starts from s itself, so power - 1 multiplications follow and a power below 1 would act
      // like 1.
      for (int i = 1; i < power[k]; ++i) p *= s;
      // The contributions are added without dividing by their total, so several raised sliders
      // near one hue reinforce each other.
      sum += p * w[k];
    }
    return sum;
  }

  MP_Color3 paletteColour(const MP_Color3& c) const {
    const float v = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
    const float mn = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
    const float delta = v - mn;
    // Black and greys have no hue: their saturation stays 0.
    if (!(v > 0.0f) || !(delta > 0.0f)) return c;
    float h;
    if (c.r == v)
      h = (c.g - c.b) / delta;
    else if (c.g == v)
      h = (c.b - c.r) / delta + 2.0f;
    else
      h = (c.r - c.g) / delta + 4.0f;
    h *= 60.0f;
    if (h < 0.0f) h += 360.0f;
    // Only the saturation changes. Hue and v stay, so the largest channel keeps its value.
    const float s = saturated(delta / v, weightedSum(c));
    const int sector = static_cast<int>(std::floor(h / 60.0f));
    const float f = h / 60.0f - static_cast<float>(sector);
    // With h = 30, s = 0.5 and v = 0.8, the sector is 0 and f = 0.5, giving p = 0.4 and t = 0.6,
    // so the pixel becomes (0.8, 0.6, 0.4).
    const float p = (1.0f - s) * v, q = (1.0f - f * s) * v, t = (1.0f - (1.0f - f) * s) * v;
    switch (sector) {
      case 0: return {v, t, p};
      case 1: return {q, v, p};
      case 2: return {p, v, t};
      case 3: return {p, q, v};
      case 4: return {t, p, v};
      case 5: return {v, p, q};
      // Sectors run from 0 to 5 for h below 360. Anything else, such as 6 if h came out as exactly
      // 360, returns the pixel unchanged.
      default: return c;
    }
  }

  MP_Color3 spectrumColour(const MP_Color3& c) const {
    float h, s, l;
    MP_RGBtoHSL(c.r, c.g, c.b, h, s, l);
    // Taken from the incoming colour, so the saturation and the lightness step use the same sum.
    const float sum = weightedSum(c);
    // A grey keeps saturation 0; only its lightness moves.
    if (s > 0.0f) s = saturated(s, sum);
    const float z = std::fabs(l - 0.5f) * 2.0f;
    const float z2 = z * z;
    // The shift is full at l = 0.5 and fades to 0 at black and white. For l = 0.75, z is 0.5 and
    // the factor 0.9375, so a sum of 0.2 lowers l by about 0.094. A negative sum lightens instead.
    l = l - 0.5f * sum * (1.0f - z2 * z2);
    if (!(l >= 0.001f)) l = 0.001f;
    if (l > 1.0f) l = 1.0f;
    MP_Color3 out;
    MP_HSLtoRGB(h, s, l, out.r, out.g, out.b);
    return out;
  }

  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const {
    if constexpr (kMember == Member::kPalette)
      return paletteColour(c);
    else
      return spectrumColour(c);
  }
  // The pixel is read into a colour value before the write, so src and dst may be the same memory.
  void fast(const uint16_t* src, uint16_t* dst) const { MP_writePixel16(dst, colour(MP_readPixel16(src), src, dst)); }
};

template <Member kMember, bool Full>
void paletteRows(TaskFuncParams task) {
  MP_colourRows<Full>(task, Palette<kMember>{});
}

template <Member kMember>
int runPalette(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  // Sliders 0, 0.5 and 1 become -1, 0 and 1. With all of them at 0.5 the sum is 0 and only the
  // lower limits can alter a pixel.
  for (int k = 0; k < 8; ++k) MP_KernelJob.scalar[k] = 2.0f * params->p[k][0] - 1.0f;
  MP_colourRun(paletteRows<kMember, false>, paletteRows<kMember, true>, params, blend, height, 4);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelColorPalette(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return runPalette<Member::kPalette>(width, height, source, destination, params);
}

int MP_calcPixelColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return runPalette<Member::kSpectrum>(width, height, source, destination, params);
}

int MP_calcPixelExtendedColorSpectrum(int width, int height, unsigned short* source, unsigned short* destination,
                                      int, int, MP_Params* params) {
  return runPalette<Member::kExtendedSpectrum>(width, height, source, destination, params);
}
