/*
 * Two kernels that change a pixel according to its scaled distance from a chosen centre. An entry
 * point lets begin() reset the shared block and set the geometry scalars, then adds its own
 * amounts, so that order is fixed. The vignette also fills a falloff table in a separate pass
 * before its row workers look values up in it, while the centre light computes an exponent for
 * each pixel. Either kernel then runs a plain worker or a masked one that finishes through blend
 * mode, opacity and geometry.
 */
#include "engine/filters/lens/vignette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/lens/lens_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"

namespace {

// Refilled by every run (one kernel runs at a time).
float (&g_falloff)[65536] = MP_Table<float[65536]>();
// The smallest falloff a brightening vignette inverts: factors up to 65535.
constexpr float kSmallestFalloff = 1.0f / 65535.0f;
// scalar: 0 k (Vignette) or ac (CenterLight), 1 z or ab, 2 t, 3 sx, 4 sy,
// 5 cx, 6 cy, 7 falloff exponent; buffer[0]: the tint (three floats) or null.
KernelJobBlock g_block;
// The block only points here while a tint is active, so the values must stay unchanged until the
// workers are done.
float g_tint[3];

// Squares are kept, not a root, because the vignette adds z * z before taking its own root.
struct Offset {
  float dx2, dy2;
};
// With aspect 0 the distance is measured in units of the shorter side: in a 200 x 100 picture
// centred at 0.5, x = 150 gives 0.25 * 2 = 0.5, which is 50 pixels over 100.
inline Offset offsetOf(const KernelJobBlock& b, int x, int y) {
  const float dx = (static_cast<float>(x) / b.width - b.scalar[5]) * b.scalar[3];
  const float dy = (static_cast<float>(y) / b.height - b.scalar[6]) * b.scalar[4];
  return {dx * dx, dy * dy};
}

// The row range of the job is used as a range of table indices here. Tabulating the power spares
// the workers a pow for each pixel.
void falloffTable(TaskFuncParams tp) {
  const float e = static_cast<const KernelJobBlock*>(tp.context)->scalar[7];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_falloff[i] = std::pow(static_cast<float>(i) / 65535.0f, e);
}

// Vignette of one pixel; channels on any scale (the tint mixes them with
// their luminance, the factor does not depend on the scale).
inline void vignettePixel(const KernelJobBlock& b, const MP_Params& p, int x, int y, float v[3]) {
  const Offset o = offsetOf(b, x, y);
  const float z = b.scalar[1], t = b.scalar[2];
  // The ratio is 1 at the centre and shrinks outwards. z lies between 0.05 and 2, so the root
  // cannot be zero.
  const float c = z / std::sqrt(o.dx2 + o.dy2 + z * z);
  const int i = c > 0.0f ? std::min(65535, static_cast<int>(c * 65535.0f)) : 0;
  float W = g_falloff[i];
  float tinted[3] = {v[0], v[1], v[2]};
  if (b.buffer[0]) {
    // The tint weight comes from the falloff before any inversion: at W of 0.75 or more the pixel
    // keeps its own colour, at 0.25 or less only the tinted luminance remains, and W = 0.5 mixes
    // them equally.
    const float K = std::clamp(2.0f * (W - 0.25f), 0.0f, 1.0f);
    const float lum = p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2];
    for (int ch = 0; ch < 3; ++ch) tinted[ch] = lum * g_tint[ch] * (1.0f - K) + v[ch] * K;
  }
  // Brightening inverts the falloff. A hard vignette's falloff reaches 0 in
  // single precision (0.5^108 is far below its range), and 1 / 0 would turn
  // a pixel full white or, times a zero channel, into a NaN: the factor is
  // held to the 16-bit range.
  if (b.scalar[0] > 0.0f) W = 1.0f / std::max(W, kSmallestFalloff);
  // Without a tint, t = 0.5 and W = 0.4 scale the pixel by 0.5 + 0.2 = 0.7. t can reach about
  // 1.97, which makes the first term negative, so a result may drop below zero.
  for (int ch = 0; ch < 3; ++ch) v[ch] = (1.0f - t) * v[ch] + t * W * tinted[ch];
}

void vignettePlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + at * 3;
    // Works on the 16-bit scale. The floor of 1 lets brightening lift a black sample, which the
    // filter of the masked worker leaves at 0 when there is no tint.
    float v[3] = {static_cast<float>(std::max<uint16_t>(in[0], 1)), static_cast<float>(std::max<uint16_t>(in[1], 1)),
                  static_cast<float>(std::max<uint16_t>(in[2], 1))};
    vignettePixel(b, *tp.params, x, y, v);
    uint16_t* out = b.output + at * 3;
    // Negative results and non-numbers fail the first comparison and are stored as 0.
    for (int ch = 0; ch < 3; ++ch)
      out[ch] = v[ch] > 0.0f ? (v[ch] < 65535.0f ? static_cast<uint16_t>(v[ch]) : uint16_t(65535)) : uint16_t(0);
  });
}

void vignetteMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishLensPixel(b.source + at * 3, b.output + at * 3, x, y, b.width, b.height, 6, tp.params, b.blendMode,
                       b.opacity, [&](const MP_Color3& c) {
                         float v[3] = {c.r, c.g, c.b};
                         vignettePixel(b, *tp.params, x, y, v);
                         return MP_Color3{v[0], v[1], v[2]};
                       });
  });
}

inline float centerExponent(const KernelJobBlock& b, int x, int y) {
  const Offset o = offsetOf(b, x, y);
  return MP_centerLightExponent(std::sqrt(o.dx2 + o.dy2), b.scalar[0], b.scalar[1]);
}

void centerPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const float e = centerExponent(b, x, y);
    const MP_Color3 c = MP_readPixel16(b.source + at * 3);
    uint16_t* out = b.output + at * 3;
    // For channels in 0..1 an exponent below 1 brightens and one above 1 darkens. An exponent of
    // 0, reached at the exact centre when ac is 1, turns every channel to 1, black included.
    out[0] = MP_lensPlainSample(std::pow(c.r, e));
    out[1] = MP_lensPlainSample(std::pow(c.g, e));
    out[2] = MP_lensPlainSample(std::pow(c.b, e));
  });
}

void centerMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishLensPixel(b.source + at * 3, b.output + at * 3, x, y, b.width, b.height, 5, tp.params, b.blendMode,
                       b.opacity, [&](const MP_Color3& c) {
                         const float e = centerExponent(b, x, y);
                         return MP_Color3{std::pow(c.r, e), std::pow(c.g, e), std::pow(c.b, e)};
                       });
  });
}

// Common set-up: block, aspect scales and centre from rows 2 and 3.
void begin(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
           int comboRow) {
  // Replaces the whole block, so callers set scalars 0 to 2 and 7 afterwards. Width and height
  // must already be known to be positive, as the shorter one is a divisor below.
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, comboRow);
  const float a = MP_lensFraction(params->p[2][0]);
  const float m = static_cast<float>(std::min(width, height));
  // A 300 x 200 picture gets scales 1.5 and 1 for a = 0, 1.25 and 1 for a = 0.5, and 1 and 1 for a
  // = 1.
  g_block.scalar[3] = (static_cast<float>(width) / m) * (1.0f - a) + a;
  g_block.scalar[4] = (static_cast<float>(height) / m) * (1.0f - a) + a;
  g_block.scalar[5] = MP_lensFraction(params->p[3][0]);
  g_block.scalar[6] = MP_lensFraction(params->p[3][1]);
}

}  // namespace

// Both pieces give 1 at d = 0.5, so no edge shows there. With ac = 0.5 the centre gets exponent
// 0.5; with ab = 0.5, d = 0.75 gives 1.25 cubed, about 1.95. From d = 1 outwards the value is
// constant.
float MP_centerLightExponent(float d, float ac, float ab) {
  if (d < 0.5f) return 1.0f - (1.0f - 2.0f * d) * ac;
  const float s = 1.0f + ab * std::min(2.0f * d - 1.0f, 1.0f);
  return s * s * s;
}

int MP_calcPixelVignette(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, 6, params);
  begin(width, height, source, destination, params, 5);
  // Slider 0.5 gives k = 0 and t = 0, which leaves the colour unmixed. Below it k is negative and
  // the borders darken, above it they brighten; 0.75 gives k = 0.975, z = 1.025 and t of about
  // 1.4.
  const float k = 3.9f * (MP_lensFraction(params->p[0][0]) - 0.5f);
  g_block.scalar[0] = k;
  g_block.scalar[1] = 2.0f - std::fabs(k);
  g_block.scalar[2] = std::sqrt(std::fabs(2.0f * k));
  // The exponent runs from 3 at hardness 0 through 36.75 at 0.5 to 108 at 1.
  const float s = 1.0f + 5.0f * MP_lensFraction(params->p[1][0]);
  g_block.scalar[7] = 3.0f * s * s;
  for (int c = 0; c < 3; ++c) g_tint[c] = MP_lensFraction(params->p[4][2 + c]);
  // Equal channels count as no tint, so a black, grey or white pick leaves the colours alone.
  const bool tinted = !(g_tint[0] == g_tint[1] && g_tint[1] == g_tint[2]);
  g_block.buffer[0] = tinted ? g_tint : nullptr;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  // Needs scalar 7 set, and must come before the row passes that read the table.
  MP_RunKernelTablePass(falloffTable, &g_block, params, std::min(16, threads));
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 5) ? vignetteMaskedRows : vignettePlainRows, &g_block,
                     params, threads, 4);
  return MP_SUCCESS;
}

int MP_calcPixelCenterLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, 5, params);
  begin(width, height, source, destination, params, 4);
  g_block.scalar[0] = 2.0f * MP_lensFraction(params->p[0][0]) - 1.0f;
  // The sign is opposite to the line above so that a higher slider brightens in both cases: 0.75
  // gives ac = 0.5 or ab = -0.5, and either pulls the exponent below 1.
  g_block.scalar[1] = 1.0f - 2.0f * MP_lensFraction(params->p[1][0]);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, 4) ? centerMaskedRows : centerPlainRows, &g_block, params,
                     threads, 4);
  return MP_SUCCESS;
}
