/*
 * Gives pictures two film looks, bleach bypass and Sin City (with an inverse), computing each
 * pixel from its own colour alone. An entry point prepares the geometry tables, fills g_block,
 * runs a table pass and then a plain or a masked row worker. Both looks refill the same g_tableA
 * and g_tableB with different contents, so the table pass must be finished before the rows start,
 * and runs must not overlap. Plain workers write their samples directly, while masked ones go
 * through MP_finishLensPixel for layer method, opacity and geometry.
 */
#include "engine/filters/lens/film_looks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/lens/lens_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kStep = 1.5259022e-05f;  // 1/65535 in single precision

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_tableA)[65536] = MP_Table<float[65536]>();  // contrast gain (bleach) or gradation (Sin City)
float (&g_tableB)[65536] = MP_Table<float[65536]>();  // mask curve (bleach) or colour curve (Sin City)
// Bleach: scalar[0..5] the curve's y values, scalar[6] D, scalar[7] 1 - D.
// Sin City: buffer[0] the params' spline row, scalar[0..2] the key colour.
KernelJobBlock g_block;

// Table index of a fraction: trunc(v x 65535.0) modulo 65536.
inline int tableIndex(float v) {
  // Zero, negative and NaN input goes to entry 0. Above 1 the index wraps instead of stopping at
  // the end: 1.0 gives 65535, but 1.00002 gives 0.
  if (!(v > 0.0f)) return 0;
  return static_cast<int>(static_cast<int64_t>(static_cast<double>(v) * 65535.0) & 0xFFFF);
}

// A parameter row stores six curve points as x, y pairs; the spline call wants all x values first
// and then all y values.
void fillSplineRow(int start, int end, float* table, const float* row) {
  MP_fillSplineLUT(start, end, table, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5],
                   row[7], row[9], row[11]);
}

// ---- Bleach bypass -----------------------------------------------------------

constexpr int kBleachMaskRow = 2;
constexpr int kBleachComboRow = 3;
constexpr int kBleachGeometryRow = 4;

// Fills one slice of both bleach tables. The curve's y values come from the block's scalars, which
// therefore have to be set before this pass.
void bleachTables(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float* y = b.scalar;
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_tableA, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y[0], y[1], y[2], y[3],
                   y[4], y[5]);
  // Turns the curve into a gain, curve(x) / x, so that one factor on all three channels moves the
  // luminance along the curve and keeps their ratios until they clip. A curve value of 0.3 at
  // luminance 0.4 gives 0.75. Entry 0 is divided by one step instead of by 0.
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_tableA[i] /= static_cast<float>(i > 0 ? i : 1) * kStep;
  fillSplineRow(tp.firstRow, tp.endRow, g_tableB, tp.params->p[kBleachMaskRow]);
}

// Works on fractions for the masked path and mirrors the arithmetic that bleachPlainRows does in
// 16-bit units. A change to one has to be made in the other, or the look would shift as soon as a
// mask or opacity is used.
MP_Color3 bleachColour(const MP_Params& p, const KernelJobBlock& b, const MP_Color3& c) {
  const float D = b.scalar[6], keep = b.scalar[7];
  const int i = tableIndex(p.lumg * c.g + p.lumr * c.r + p.lumb * c.b);
  const float a = g_tableA[i];
  const float r1 = std::min(a * c.r, 1.0f), g1 = std::min(a * c.g, 1.0f), b1 = std::min(a * c.b, 1.0f);
  // n is the share D of the boosted colour's luminance, and each channel keeps 1 - D of itself.
  // With D = 0.5, r1 = 0.8 and a luminance of 0.4 the red becomes 0.4 + 0.2 = 0.6; with D = 1 all
  // channels end up as the same grey before the mask mix.
  const float n = (p.lumg * g1 + p.lumr * r1 + p.lumb * b1) * D;
  const float m = g_tableB[i];
  return {(1.0f - m) * c.r + m * (r1 * keep + n), (1.0f - m) * c.g + m * (g1 * keep + n),
          (1.0f - m) * c.b + m * (b1 * keep + n)};
}

// Truncates after holding the value to 0..65535; the negated test also sends NaN to 0.
inline uint16_t sample16(float v) {
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
}

void bleachPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const MP_Params& p = *tp.params;
  const float D = b.scalar[6], keep = b.scalar[7];
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const float R = in[0], G = in[1], B = in[2];
    const float l16 = G * p.lumg + R * p.lumr + B * p.lumb;
    // The luminance is already in 16-bit units, so it is truncated straight to an index, with the
    // same wrap as in tableIndex.
    const int i = l16 > 0.0f ? (static_cast<int>(l16) & 0xFFFF) : 0;
    // The gain is a ratio, so the table serves 16-bit samples as well as fractions; only the
    // clipping limit differs.
    const float a = g_tableA[i];
    const float r1 = std::min(a * R, 65535.0f), g1 = std::min(a * G, 65535.0f), b1 = std::min(a * B, 65535.0f);
    const float n = (p.lumg * g1 + p.lumr * r1 + p.lumb * b1) * D;
    const float m = g_tableB[i];
    out[0] = sample16((r1 * keep + n) * m + (1.0f - m) * R);
    out[1] = sample16((g1 * keep + n) * m + (1.0f - m) * G);
    out[2] = sample16((b1 * keep + n) * m + (1.0f - m) * B);
  });
}

void bleachMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishLensPixel(b.source + at * 3, b.output + at * 3, x, y, b.width, b.height, kBleachGeometryRow,
                       tp.params, b.blendMode, b.opacity,
                       [&](const MP_Color3& c) { return bleachColour(*tp.params, b, c); });
  });
}

// ---- Sin City ------------------------------------------------------------------

constexpr int kCityCurveRow = 0;
constexpr int kCityColourRow = 1;
constexpr int kCityComboRow = 2;
constexpr int kCityGeometryRow = 3;

void cityTables(TaskFuncParams tp) {
  fillSplineRow(tp.firstRow, tp.endRow, g_tableA, tp.params->p[kCityCurveRow]);
  // Scales ln(x + 1)^3 so that x = 1 gives 1. At x = 0.5 the curve gives only about 0.2, so weak
  // channels fall much further than strong ones and colours gain saturation.
  const float z = 1.0f / static_cast<float>(std::pow(std::log(2.0), 3.0));
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const double x = static_cast<double>(static_cast<float>(i) * kStep);
    g_tableB[i] = static_cast<float>(std::pow(std::log(x + 1.0), 3.0)) * z;
  }
}

// Unit vector of the key colour. The offset of 0.001 keeps a black key from being a zero vector,
// which has no direction; cityColour adds the same offset to the pixel so that the two can be
// compared.
void keyDirection(const MP_Params& p, float k[3]) {
  const float* row = p.p[kCityColourRow];
  float v[3] = {MP_lensFraction(row[2]) + 0.001f, MP_lensFraction(row[3]) + 0.001f,
                MP_lensFraction(row[4]) + 0.001f};
  MP_NormalizeVec3(k, v);
}

// Mixes a saturated version of the pixel with its grey tone, by how far the pixel's colour
// direction lies from the key direction k.
template <bool inverse>
MP_Color3 cityColour(const MP_Params& p, const float k[3], const MP_Color3& c) {
  const float r = c.r + 0.001f, g = c.g + 0.001f, b = c.b + 0.001f;
  const float L = std::sqrt(r * r + g * g + b * b);
  // Mean absolute difference of the two unit vectors, so hue and saturation count but brightness
  // hardly does. A pixel in the key's direction gives 0; pure red against a pure green key gives
  // about 0.67.
  const float delta = (std::fabs(k[1] - g / L) + std::fabs(k[0] - r / L) + std::fabs(k[2] - b / L)) * 0.333333f;
  const float cr = g_tableB[tableIndex(c.r)], cg = g_tableB[tableIndex(c.g)], cb = g_tableB[tableIndex(c.b)];
  const float sum = cr + cg + cb;
  // Restores the channel sum that the colour curve lowered, apart from what the limit of 1 cuts
  // off. For black both sums are 0, and the factor 1 avoids the division.
  const float q = sum > 0.0f ? (c.g + c.r + c.b) / sum : 1.0f;
  const MP_Color3 colour{std::min(cr * q, 1.0f), std::min(cg * q, 1.0f), std::min(cb * q, 1.0f)};
  const float grey = g_tableA[tableIndex(p.lumg * c.g + p.lumr * c.r + p.lumb * c.b)];
  float w;  // share of the colour
  if constexpr (inverse) {
    // Up to a delta of about 0.17 kk is 0 and the pixel turns fully grey; beyond that colour
    // returns quickly. A delta of 0.5 gives kk = 0.4, v = 0.13 and a colour share of 0.87.
    const float kk = std::max(0.0f, delta * 1.2f - 0.2f);
    const float v = (1.0f - kk) * (1.0f - kk) * (1.0f - kk) * (1.0f - kk);
    w = 1.0f - v;
  } else {
    // The eighth power keeps colour only close to the key: a delta of 0 gives a share of 1, 0.1
    // gives 0.43 and 0.5 gives about 0.004.
    const float s = 1.0f - delta;
    const float s2 = s * s, s4 = s2 * s2;
    w = s4 * s4;
  }
  return {colour.r * w + (1.0f - w) * grey, colour.g * w + (1.0f - w) * grey, colour.b * w + (1.0f - w) * grey};
}

template <bool inverse>
void cityPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  float k[3];
  // Computed once per task, as the key is the same for every pixel.
  keyDirection(*tp.params, k);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const MP_Color3 c = cityColour<inverse>(*tp.params, k, MP_readPixel16(b.source + at * 3));
    uint16_t* out = b.output + at * 3;
    out[0] = MP_lensPlainSample(c.r);
    out[1] = MP_lensPlainSample(c.g);
    out[2] = MP_lensPlainSample(c.b);
  });
}

template <bool inverse>
void cityMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  float k[3];
  keyDirection(*tp.params, k);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishLensPixel(b.source + at * 3, b.output + at * 3, x, y, b.width, b.height, kCityGeometryRow, tp.params,
                       b.blendMode, b.opacity,
                       [&](const MP_Color3& c) { return cityColour<inverse>(*tp.params, k, c); });
  });
}

// Replaces the whole block, scalars included, so values for the table pass have to be stored after
// this call.
void beginBlock(int width, int height, const unsigned short* source, unsigned short* destination,
                MP_Params* params, int comboRow) {
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, comboRow);
}

template <bool inverse>
int runSinCity(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_prepareGeometryTables(width, height, kCityGeometryRow, params);
  beginBlock(width, height, source, destination, params, kCityComboRow);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(cityTables, &g_block, params, threads);
  // The worker is chosen once per run, so an unmasked run skips the blending work for every pixel.
  const TaskFunc worker =
      MP_KernelNeedsMaskedWorker(params, kCityComboRow) ? cityMaskedRows<inverse> : cityPlainRows<inverse>;
  MP_RunKernelPasses(worker, &g_block, params, threads, 8);
  return MP_SUCCESS;
}

}  // namespace

// Strength 0 gives 0.2 and 0.4, the points of a straight line; strength 1 gives 0.04 and 0.16.
void MP_bleachContrastPoints(float strength, float* g1, float* g2) {
  const float f = MP_lensFraction(strength);
  *g1 = std::pow(0.2f, f + 1.0f);
  *g2 = std::pow(0.4f, f + 1.0f);
}

int MP_calcPixelBleachBypass(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  float g1, g2;
  MP_bleachContrastPoints(params->p[0][0], &g1, &g2);
  MP_prepareGeometryTables(width, height, kBleachGeometryRow, params);
  beginBlock(width, height, source, destination, params, kBleachComboRow);
  // The upper points mirror the lower ones. At strength 1 the values are 0, 0.04, 0.16, 0.84, 0.96
  // and 1 over x = 0, 0.2 .. 1, an S-curve that darkens shadows and lifts highlights; at strength
  // 0 they match x, and the gain is about 1.
  const float y[6] = {0.0f, g1, g2, 1.0f - g2, 1.0f - g1, 1.0f};
  std::copy(y, y + 6, g_block.scalar);
  const float D = MP_lensFraction(params->p[1][0]);
  g_block.scalar[6] = D;
  g_block.scalar[7] = 1.0f - D;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(bleachTables, &g_block, params, threads);
  const TaskFunc worker = MP_KernelNeedsMaskedWorker(params, kBleachComboRow) ? bleachMaskedRows : bleachPlainRows;
  MP_RunKernelPasses(worker, &g_block, params, threads, 4);
  return MP_SUCCESS;
}

int MP_calcPixelSinCity(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  return runSinCity<false>(width, height, source, destination, params);
}

// Same run with the opposite weighting: colours near the key turn grey and the others stay.
int MP_calcPixelInvSinCity(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return runSinCity<true>(width, height, source, destination, params);
}
