/*
 * A pixel's hue selects one of six bands, and that band's slider either turns the hue or scales
 * the brightness. Both entry points prepare the geometry tables, fill g_block and put one scalar
 * per band into it before they start a plain or a masked row worker. The workers share analyse and
 * MP_hueBand, and the hue shift also needs its power tables filled first. Block and tables are
 * file-wide, so runs must not overlap.
 */
#include "engine/filters/smoothcontrast/hue_bands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kComboRow = 6;
constexpr int kGeometryRow = 7;

// Power tables of the hue shift: x^0.1, x^0.6, x^0.8 and x^0.5.
float (&g_pow01)[65536] = MP_Table<float[65536]>();
float (&g_pow06)[65536] = MP_Table<float[65536]>();
float (&g_pow08)[65536] = MP_Table<float[65536]>();
float (&g_sqrt)[65536] = MP_Table<float[65536]>();

// Looks up a fraction by truncating it to an entry: 0.25 reads entry 16383. Values below 0 or
// above 1 read the first or last entry.
inline float table(const float* t, float x) { return t[std::clamp(static_cast<int>(x * 65535.0f), 0, 65535)]; }

// The rows of this pass are table entries, not picture rows. Each entry depends only on its own
// index, so threads can fill separate ranges without sharing anything.
void powerTableRows(TaskFuncParams tp) {
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float x = static_cast<float>(i) / 65535.0f;
    g_pow01[i] = std::pow(x, 0.1f);
    g_pow06[i] = std::pow(x, 0.6f);
    g_pow08[i] = std::pow(x, 0.8f);
    g_sqrt[i] = std::sqrt(x);
  }
}

// The colour analysis on the squared channels: value V, saturation S and
// hue h in degrees; false for an achromatic pixel (no hue).
struct Analysis {
  float r2, g2, b2, v, s, h;
};
// On false, h and s are left unset and must not be read. Squaring moves the hue: (0.8, 0.6, 0)
// becomes (0.64, 0.36, 0) with hue 33.75, where the plain channels would give 45, so the bands
// must be judged on this hue only.
inline bool analyse(const MP_Color3& c, Analysis* a) {
  a->r2 = c.r * c.r;
  a->g2 = c.g * c.g;
  a->b2 = c.b * c.b;
  a->v = std::max({a->r2, a->g2, a->b2});
  const float m = std::min({a->r2, a->g2, a->b2});
  const float chroma = a->v - m;
  if (!(chroma > 0.0f) || !(a->v > 0.0f)) return false;
  float h;
  if (a->v == a->r2) h = (a->g2 - a->b2) / chroma;
  else if (a->v == a->g2) h = (a->b2 - a->r2) / chroma + 2.0f;
  else h = (a->r2 - a->g2) / chroma + 4.0f;
  h *= 60.0f;
  if (h < 0.0f) h += 360.0f;
  a->h = h;
  a->s = chroma / a->v;
  return true;
}

KernelJobBlock g_block;

// Shift: scalar[0..5] the turn angles.
template <bool Masked>
MP_Color3 shifted(const MP_Color3& in) {
  Analysis a;
  if (!analyse(in, &a)) return in;
  float d = 0.0f;
  const int band = MP_hueBand(a.h, &d);
  // 1 at the band's centre, 0 at its border. Hue 33.75 lies in band 1 with d = 26.25, so x = 0.125
  // and only an eighth of the turned colour is mixed in at full saturation.
  const float x = 1.0f - d / 30.0f;
  float w = x;
  // Exponents below 1 widen the effect inside a band. Halfway out (x = 0.5) bands 0 and 1 keep
  // 0.5, band 2 gets 0.57, bands 3 and 5 get 0.66 and band 4 gets 0.71.
  if (band == 2) w = table(g_pow08, x);
  else if (band == 3 || band == 5) w = table(g_pow06, x);
  else if (band == 4) w = Masked ? std::sqrt(std::max(x, 0.0f)) : table(g_sqrt, x);
  float h = a.h + g_block.scalar[band];
  // The turn is at most 180 degrees either way, so one correction suffices. The second test also
  // catches a tiny negative hue that rounds to exactly 360 after the addition.
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  const float s = std::clamp(a.s, 0.001f, 1.0f);
  // The tenth root hardly lowers the weight of pale colours: s = 0.1 still gives 0.79 and s =
  // 0.001 about 0.5.
  w *= table(g_pow01, s);
  const float h6 = h / 60.0f;
  const int n = std::clamp(static_cast<int>(std::floor(h6)), 0, 5);
  const float t = h6 - static_cast<float>(n);
  // These are still squared values. The square-root table brings them back before they are blended
  // with the unsquared input.
  const float v = a.v, p = v * (1.0f - s), q = v * (1.0f - t * s), u = v * (1.0f - (1.0f - t) * s);
  float o[3];
  switch (n) {
    case 0: o[0] = v; o[1] = u; o[2] = p; break;
    case 1: o[0] = q; o[1] = v; o[2] = p; break;
    case 2: o[0] = p; o[1] = v; o[2] = u; break;
    case 3: o[0] = p; o[1] = q; o[2] = v; break;
    case 4: o[0] = u; o[1] = p; o[2] = v; break;
    default: o[0] = v; o[1] = p; o[2] = q; break;
  }
  const float i3[3] = {in.r, in.g, in.b};
  MP_Color3 out;
  float* dst[3] = {&out.r, &out.g, &out.b};
  for (int k = 0; k < 3; ++k) *dst[k] = w * table(g_sqrt, o[k]) + (1.0f - w) * i3[k];
  return out;
}

void shiftPlainRows(TaskFuncParams tp) {
  MP_ForEachRowPixel(tp, g_block.width, [&](int, int, size_t i) {
    const uint16_t* src = g_block.source + 3 * i;
    uint16_t* dst = g_block.output + 3 * i;
    const MP_Color3 in = MP_readPixel16(src);
    // This analysis only finds the pixels to copy bit for bit; shifted repeats it for the others.
    // The copy is skipped when working in place, since std::copy must not be given a destination
    // that starts inside its source range.
    Analysis a;
    if (!analyse(in, &a)) {
      // No hue: the pixel stays exactly as it is.
      if (dst != src) std::copy(src, src + 3, dst);
      return;
    }
    const MP_Color3 out = shifted<false>(in);
    // The cast truncates, so the clamp before it must keep the product within 0..65535.
    dst[0] = static_cast<uint16_t>(std::clamp(out.r * 65535.0f, 0.0f, 65535.0f));
    dst[1] = static_cast<uint16_t>(std::clamp(out.g * 65535.0f, 0.0f, 65535.0f));
    dst[2] = static_cast<uint16_t>(std::clamp(out.b * 65535.0f, 0.0f, 65535.0f));
  });
}

// Pixels without hue need no special case here, because shifted returns its input for them and
// MP_finishKernelPixel does the writing.
void shiftMaskedRows(TaskFuncParams tp) {
  MP_ForEachRowPixel(tp, g_block.width, [&](int x, int y, size_t i) {
    MP_finishKernelPixel(g_block.source + 3 * i, g_block.output + 3 * i, x, y, g_block, kGeometryRow, tp.params,
                         [](const MP_Color3& in) { return shifted<true>(in); });
  });
}

// Expose: scalar[0..5] the amounts; lumr, lumg, lumb of the record.
MP_Color3 exposed(const MP_Color3& in, const MP_Params* params) {
  Analysis a;
  if (!analyse(in, &a)) return in;
  // The luminance cancels out of the factor below and serves only for the zero test, which leaves
  // such a pixel unscaled.
  const float lum = params->lumr * in.r + params->lumg * in.g + params->lumb * in.b;
  float d = 0.0f;
  const int band = MP_hueBand(a.h, &d);
  // At the centre of a band a fully saturated colour is doubled by amount 1 and turned black by
  // amount -1. Halfway to the border the square root still leaves 0.71 of the amount.
  const float w = 1.0f - d * 0.0333333f;
  // The new luminance lum (1 + sqrt(w) S A) over the old one.
  const float k = lum != 0.0f ? (1.0f + std::sqrt(std::max(w, 0.0f)) * a.s * g_block.scalar[band]) : 1.0f;
  return {std::clamp(in.r * k, 0.0f, 1.0f), std::clamp(in.g * k, 0.0f, 1.0f), std::clamp(in.b * k, 0.0f, 1.0f)};
}

void exposePlainRows(TaskFuncParams tp) {
  MP_ForEachRowPixel(tp, g_block.width, [&](int, int, size_t i) {
    const uint16_t* src = g_block.source + 3 * i;
    uint16_t* dst = g_block.output + 3 * i;
    const MP_Color3 in = MP_readPixel16(src);
    Analysis a;
    if (!analyse(in, &a)) {
      // No hue: the pixel stays exactly as it is.
      if (dst != src) std::copy(src, src + 3, dst);
      return;
    }
    MP_writePixel16(dst, exposed(in, tp.params));
  });
}

void exposeMaskedRows(TaskFuncParams tp) {
  MP_ForEachRowPixel(tp, g_block.width, [&](int x, int y, size_t i) {
    MP_finishKernelPixel(g_block.source + 3 * i, g_block.output + 3 * i, x, y, g_block, kGeometryRow, tp.params,
                         [&](const MP_Color3& in) { return exposed(in, tp.params); });
  });
}

// A slider that is not finite becomes 0.5, which means no turn and no exposure change.
float fraction(float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.5f; }

int threads() { return std::max(1, MP_UI_GetThreadCount()); }

}  // namespace

int MP_hueBand(float h, float* distance) {
  // Band 0 lies across the end of the circle, so it is tested apart and its distance is measured
  // to 0 or to 360.
  if (h >= 330.0f || h < 30.0f) {
    *distance = h >= 330.0f ? 360.0f - h : h;
    return 0;
  }
  // Hue 100 gives 70 / 60 = 1, plus 1 is band 2, and the distance to 120 is 20. Hue 90 also falls
  // in band 2, at distance 30. The clamp keeps the result a valid slider index.
  const int band = static_cast<int>((h - 30.0f) / 60.0f) + 1;
  const int b = std::clamp(band, 1, 5);
  *distance = std::fabs(h - 60.0f * static_cast<float>(b));
  return b;
}

int MP_calcPixelHueShift(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, kGeometryRow, params);
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  // Set after the block has been assigned as a whole, which would wipe earlier values. Slider 0.75
  // gives a turn of 90 degrees.
  for (int k = 0; k < 6; ++k) g_block.scalar[k] = fraction(params->p[k][0]) * 360.0f - 180.0f;
  // shifted reads the tables for every coloured pixel, so this pass must be finished before the
  // row workers start.
  MP_RunKernelTablePass(powerTableRows, &g_block, params, std::min(16, threads()));
  const bool masked = MP_KernelNeedsMaskedWorker(params, kComboRow);
  MP_RunKernelPasses(masked ? shiftMaskedRows : shiftPlainRows, &g_block, params, threads(), 8);
  return MP_SUCCESS;
}

int MP_calcPixelHueExpose(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, kGeometryRow, params);
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  // Maps the slider to -1..1, so 0.75 gives 0.5. No table pass follows, because exposed computes
  // its one root directly.
  for (int k = 0; k < 6; ++k) g_block.scalar[k] = 2.0f * fraction(params->p[k][0]) - 1.0f;
  const bool masked = MP_KernelNeedsMaskedWorker(params, kComboRow);
  MP_RunKernelPasses(masked ? exposeMaskedRows : exposePlainRows, &g_block, params, threads(), 8);
  return MP_SUCCESS;
}
