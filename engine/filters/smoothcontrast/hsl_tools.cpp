/*
 * Each 16-bit pixel is turned into hue, saturation and value, the three are shifted, and the
 * result is turned back into RGB. The public functions forward to run, whose Kind picks the plain
 * hue turn (0), the turn on the red-yellow-blue wheel (1) or the change near a reference colour
 * (2). run stores the sliders in g_block, fills g_mask where the kind needs it, and only then
 * starts the row workers, which read this file-wide state. Runs must therefore not overlap.
 */
#include "engine/filters/smoothcontrast/hsl_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/core/work_threads.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

// Job block: scalar[0] the hue offset in degrees, scalar[1] the saturation
// and scalar[2] the value offset, scalar[3] the tolerance, scalar[4..6] the
// reference colour's hue, saturation and value; g_mask the mask table.
KernelJobBlock g_block;
float (&g_mask)[65536] = MP_Table<float[65536]>();
// Overwritten at the start of each run; the masked worker reads it to find the geometry row.
int g_geometryRow = 5;

struct Hsv {
  float h, s, v;
  // Also set for black. toRgb then returns v on all three channels and ignores h and s.
  bool grey;  // no hue: all channels equal
};

// The largest channel picks the 120 degree sector, and the other two place the hue inside it.
// Example: (0.8, 0.2, 0.4) has d = 0.6, so h = -0.333 * 60 = -20, wrapped to 340, and s = 0.6 /
// 0.8 = 0.75.
Hsv toHsv(const MP_Color3& c) {
  Hsv o{0.0f, 0.0f, std::max({c.r, c.g, c.b}), false};
  const float d = o.v - std::min({c.r, c.g, c.b});
  if (!(d > 0.0f) || !(o.v > 0.0f)) {
    o.grey = true;
    return o;
  }
  float h;
  if (o.v == c.r) h = (c.g - c.b) / d;
  else if (o.v == c.g) h = (c.b - c.r) / d + 2.0f;
  else h = (c.r - c.g) / d + 4.0f;
  h *= 60.0f;
  if (h < 0.0f) h += 360.0f;
  o.h = h;
  o.s = d / o.v;
  return o;
}

MP_Color3 toRgb(const Hsv& x, const MP_Color3& source) {
  if (x.grey) return {x.v, x.v, x.v};
  float h = x.h;
  // A hue turned by up to 180 degrees can reach almost 540, so one subtraction is enough. Callers
  // have already lifted negative hues.
  if (h >= 360.0f) h -= 360.0f;
  const float f6 = h * 0.016666666f;
  const int i = static_cast<int>(std::floor(f6));
  // f is the position inside the 60 degree sector i. Hue 340 with s = 0.75 and v = 0.8 gives i = 5
  // and f = 0.667, hence p = 0.2 and q = 0.4, which is (0.8, 0.2, 0.4) again.
  const float f = f6 - static_cast<float>(i);
  const float p = (1.0f - x.s) * x.v, q = (1.0f - f * x.s) * x.v, t = (1.0f - (1.0f - f) * x.s) * x.v;
  switch (i) {
    case 0: return {x.v, t, p};
    case 1: return {q, x.v, p};
    case 2: return {p, x.v, t};
    case 3: return {p, q, x.v};
    case 4: return {t, p, x.v};
    case 5: return {x.v, p, q};
    default: return source;
  }
}

template <bool Ryb>
MP_Color3 hslColour(const MP_Color3& c, const MP_Params* params) {
  // The mask weight comes from the luminance of the unchanged colour, so the value offset cannot
  // influence its own mask.
  const float y = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
  const float w = g_mask[std::clamp(static_cast<int>(y * 65535.0f), 0, 65535)];
  Hsv x = toHsv(c);
  x.v = std::clamp(x.v + g_block.scalar[2], 0.0f, 1.0f);
  if (!x.grey) {
    // The floor of 0.001 keeps a trace of the hue even when the offset would remove all
    // saturation.
    x.s = std::clamp(x.s + g_block.scalar[1], 0.001f, 1.0f);
    if constexpr (Ryb) {
      // The turn is added on the painters' wheel and wrapped into one circle before the way back:
      // 300 + 180 = 480 becomes 120.
      float r = MP_HueRGBtoRYB(x.h) + g_block.scalar[0];
      if (r < 0.0f) r += 360.0f;
      x.h = MP_HueRYBtoRGB(r >= 360.0f ? r - 360.0f : r);
    } else {
      x.h += g_block.scalar[0];
      if (x.h < 0.0f) x.h += 360.0f;
    }
  }
  const MP_Color3 n = toRgb(x, c);
  return {(1.0f - w) * c.r + w * n.r, (1.0f - w) * c.g + w * n.g, (1.0f - w) * c.b + w * n.b};
}

MP_Color3 adjustColour(const MP_Color3& c) {
  Hsv x = toHsv(c);
  const float tau = g_block.scalar[3];
  const float hr = g_block.scalar[4], sr = g_block.scalar[5], vr = g_block.scalar[6];
  float e = std::fabs(hr - x.h);
  // The shorter way round the circle: hues 350 and 10 are 20 degrees apart, not 340.
  e = std::min(e, 360.0f - e);
  // The weight is 1 at the reference colour and falls with the distance in hue, saturation and
  // value. The hue part reaches 0 at 360 * (1 - tau) degrees: 162 for tau = 0.55, 18 for tau =
  // 0.95. A grey pixel enters with hue 0 and saturation 0.
  const float weight = std::max(0.0f, 1.0f - e / 360.0f - tau) / (1.0f - tau) * (1.0f - std::fabs(sr - x.s)) *
                       (1.0f - std::fabs(vr - x.v));
  x.v = std::clamp(x.v + weight * g_block.scalar[2] * 0.25f, 0.0f, 1.0f);
  if (!x.grey) {
    // The change is proportional to the saturation already there. At full weight the slider ends
    // give 3s, or -s, which the clamp lifts to 0.001.
    x.s = std::clamp(x.s + weight * g_block.scalar[1] * x.s * 2.0f, 0.001f, 1.0f);
    x.h += g_block.scalar[0] * 360.0f * weight;
    if (x.h < 0.0f) x.h += 360.0f;
  }
  return toRgb(x, c);
}

// Kind and Masked are template arguments, so the choice of colour function and of the finishing
// step costs nothing per pixel.
template <int Kind, bool Masked>
void rows(TaskFuncParams tp) {
  auto colour = [&](const MP_Color3& c) {
    if constexpr (Kind == 0) return hslColour<false>(c, tp.params);
    else if constexpr (Kind == 1) return hslColour<true>(c, tp.params);
    else return adjustColour(c);
  };
  MP_ForEachRowPixel(tp, g_block.width, [&](int x, int y, size_t i) {
    const uint16_t* src = g_block.source + 3 * i;
    uint16_t* dst = g_block.output + 3 * i;
    if constexpr (Masked) {
      MP_finishKernelPixel(src, dst, x, y, g_block, g_geometryRow, tp.params, colour);
    } else {
      MP_writePixel16(dst, colour(MP_readPixel16(src)));
    }
  });
}

// A slider that is not finite counts as 0.5, which is the neutral position for the hue, saturation
// and value offsets.
float fraction(float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.5f; }

template <int Kind>
int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const int combo = Kind == 2 ? 5 : 4;
  g_geometryRow = Kind == 2 ? 6 : 5;
  MP_prepareGeometryTables(width, height, g_geometryRow, params);
  // This assignment replaces the whole block, so the scalars must be set after it.
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, combo);
  const float dh = fraction(params->p[0][0]) - 0.5f;
  // adjustColour multiplies by 360 itself, so Kind 2 stores a fraction of a turn (-0.5..0.5) and
  // the other kinds store degrees.
  g_block.scalar[0] = Kind == 2 ? dh : dh * 360.0f;
  g_block.scalar[1] = fraction(params->p[1][0]) * 2.0f - 1.0f;
  g_block.scalar[2] = fraction(params->p[2][0]) * 2.0f - 1.0f;
  if constexpr (Kind == 2) {
    // The tenth root rises steeply: slider 0 gives 0.55, but 0.5 already gives about 0.92, a hue
    // reach of roughly 28 degrees.
    g_block.scalar[3] = std::pow(fraction(params->p[3][0]), 0.1f) * 0.4f + 0.55f;
    const MP_Color3 ref{fraction(params->p[4][2]), fraction(params->p[4][3]), fraction(params->p[4][4])};
    const Hsv r = toHsv(ref);
    g_block.scalar[4] = r.h;
    g_block.scalar[5] = r.s;
    g_block.scalar[6] = r.v;
  } else {
    // hslColour reads g_mask, so the curve must be complete before the pixel passes start.
    // adjustColour does not use it.
    MP_RunKernelSplinePass(g_mask, params, 3, MP_WorkThreadCount());
  }
  const bool masked = MP_KernelNeedsMaskedWorker(params, combo);
  MP_RunKernelPasses(masked ? rows<Kind, true> : rows<Kind, false>, &g_block, params, MP_WorkThreadCount(), 8);
  return MP_SUCCESS;
}

}  // namespace

// The two unnamed pixel sizes are ignored here and in the two functions below: the workers step
// three 16-bit channels per pixel.
int MP_calcPixelHSL(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                    MP_Params* params) {
  return run<0>(width, height, source, destination, params);
}

int MP_calcPixelRYBHSL(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  return run<1>(width, height, source, destination, params);
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return run<2>(width, height, source, destination, params);
}
