// The micro-structure overlay: zero-mean texture detail added to the HSV
// value of every pixel, one texture for grey pixels and one for each of six
// hue sectors, each read at three scales, weighted by the local contrast and
// damped where it would change the value much.

#include <cmath>
#include <cstdio>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/structure_overlay.h"
#include "engine/framework/colorspace.h"
#include "engine/primitives/bilinear.h"

namespace {

// The hue sectors: centre and the open range (degrees) in which the sector
// takes part, and the scale factors of its three taps. Sector 0 is grey.
struct Sector {
  float centre, low, high;
  float taps[3];
};
constexpr Sector kSectors[7] = {
    {0.0f, 0.0f, 0.0f, {1.01f, 0.43f, 2.71f}},        // grey
    {0.0f, -55.0f, 55.0f, {0.97f, 0.59f, 2.93f}},     // red (wraps at 360)
    {60.0f, 5.0f, 115.0f, {1.07f, 0.53f, 2.77f}},     // yellow
    {120.0f, 65.0f, 175.0f, {1.03f, 0.47f, 2.63f}},   // green
    {180.0f, 125.0f, 235.0f, {0.89f, 0.37f, 3.13f}},  // cyan
    {240.0f, 185.0f, 295.0f, {1.09f, 0.31f, 2.91f}},  // blue
    {300.0f, 245.0f, 355.0f, {1.13f, 0.61f, 3.07f}},  // purple
};

inline float Grey(const uint16_t* px) {
  return (static_cast<float>(px[0]) + static_cast<float>(px[1]) + static_cast<float>(px[2])) * MP_INV65535F *
         0.333333f;
}

// Run values: s overall strength, amount[0..6] per texture, kx / ky the
// texture scale, ox / oy the tap origin (width / 2 x kx, height / 2 x ky);
// group the seven textures.
struct Micro {
  // The zero-mean signal of texture t: three taps minus 3 x 32768.
  static float Signal(const StructureJob& job, int t, float u, float o) {
    const Sector& s = kSectors[t];
    int sum = 0;
    for (float f : s.taps) sum += MP_getBilinearPixel8WrapGInt(u * f - job.ox, o * f - job.oy, job.tw, job.th, job.group[t]);
    return static_cast<float>(sum - 98304);
  }

  template <bool Masked>
  static MP_Color3 effect(const StructureJob& job, const MP_Params*, int x, int y, const uint16_t* in) {
    const EffectJobRecord& r = job.frame;
    const MP_Color3 src = MP_readPixel16(in);
    // The local contrast of the eight neighbours (held to the picture).
    const float centre = Grey(in);
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; ++dy) {
      const int ny = MP_Clamp(y + dy, 0, r.height - 1);
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int nx = MP_Clamp(x + dx, 0, r.width - 1);
        const float d =
            Grey(r.source + (static_cast<size_t>(ny) * static_cast<size_t>(r.width) + static_cast<size_t>(nx)) * 3u) -
            centre;
        sum += d * d;
      }
    }
    const float sigma = std::sqrt(sum * 0.125f);
    const float ao = std::sqrt(MP_MaxF(0.0f, 1.0f - 2.0f * std::fabs(0.5f - sigma)));

    float hue, s, v;
    MP_RGBtoHSV(src.r, src.g, src.b, hue, s, v);
    const float h = hue * 360.0f;
    const float u = static_cast<float>(x) * job.kx, o = static_cast<float>(y) * job.ky;

    float detail = 0.0f;
    if (ao > 0.0f && v > 0.0f && job.s != 0.0f) {
      detail = job.s * job.amount[0] * (1.0f - std::sqrt(std::sqrt(std::sqrt(s)))) * Signal(job, 0, u, o);
      const float rs = std::sqrt(s);
      if (rs > 0.0f) {
        const float red = h > 305.0f ? 1.0f - (360.0f - h) / 55.0f : (h < 55.0f ? 1.0f - h / 55.0f : 0.0f);
        if (red >= 0.001f) detail += Signal(job, 1, u, o) * (job.s * job.amount[1] * red * rs);
        for (int t = 2; t < 7; ++t) {
          const Sector& sec = kSectors[t];
          if (!(h > sec.low && h < sec.high)) continue;
          const float w = 1.0f - std::fabs(sec.centre - h) / 55.0f;
          detail += Signal(job, t, u, o) * (job.s * job.amount[t] * w * rs);
        }
      }
    }
    const float va = v + std::sqrt(v) * ao * detail * 0.0000152590219f;
    const float dm = std::sqrt(std::fabs(va - v));
    const float vn = MP_ClampF((1.0f - dm) * va + dm * v, 0.0f, 1.0f);
    MP_Color3 out;
    MP_HSVtoRGB(h / 360.0f, s, vn, out.r, out.g, out.b);
    return out;
  }
};

}  // namespace

int MP_calcPixelAddMicroStructure(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_StructureFamily& f = kStructureMicro;
  const int first = MP_structureIndex(f, params);
  if (first < 0) return MP_OUTOFMEMORY;
  StructureJob job;
  for (int t = 0; t < 7; ++t) {
    int tw, th;
    job.group[t] = static_cast<const uint8_t*>(MP_structureTexture(f, first + t, &tw, &th));
    if (!job.group[t]) return MP_lightNoTexture(source, destination, width, height);
    if (t == 0) {
      job.tw = tw;
      job.th = th;
    } else if (tw != job.tw || th != job.th) {
      // The taps read every texture with the size of the first.
      std::fprintf(stderr, "%s: texture slot %d holds %d x %d texels, not the %d x %d of slot %d\n", f.kernel,
                   f.firstSlot + first + t, tw, th, job.tw, job.th, f.firstSlot + first);
      return MP_lightNoTexture(source, destination, width, height);
    }
  }
  uint16_t* scratch = MP_effectScratch(width, height);
  if (!scratch) return MP_OUTOFMEMORY;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = scratch;
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const float scale = MP_MaxF(W, H) / 2000.0f;
  job.kx = static_cast<float>(job.tw) * scale / MP_MinF(W, H);
  job.ky = static_cast<float>(job.th) * scale / MP_MinF(W, H);
  job.ox = W * 0.5f * job.kx;
  job.oy = H * 0.5f * job.ky;
  const float strength = MP_lightControl(params, 1);
  job.s = 3.0f * strength * std::sqrt(strength);
  float preview = params->previewscalingfactor;
  if (!(preview > 0.0f)) preview = 0.0f;
  const float e = std::sqrt(preview < 64.0f ? preview : 64.0f);
  for (int t = 0; t < 7; ++t) job.amount[t] = 6.0f * e * MP_lightControl(params, 2 + t);
  const int result = MP_structureRun(job, params, 9, 10, MP_structureRows<Micro, false>,
                                     MP_structureRows<Micro, true>);
  if (result == MP_SUCCESS) MP_effectFinish(scratch, destination, width, height, false);
  return result;
}
