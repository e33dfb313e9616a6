/*
 * Works pixel by pixel on the colour alone, with a mask curve deciding how much of the balanced
 * result is mixed in. The entry function takes the run lock, stores strength, iteration count and
 * curve exponent in a shared block, fills two tables from them and then runs the plain or the
 * masked worker. Both workers use the same colour function and only read the block and the tables,
 * so the table pass has to come first.
 */
#include "engine/filters/smoothcontrast/chroma_balance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_curve)[65536] = MP_Table<float[65536]>();  // (ln(1 + i c))^P * R
float (&g_mask)[65536] = MP_Table<float[65536]>();   // mask curve over the luminance
// scalar[0]: sigma; scalar[1]: iterations n; scalar[2]: P; scalar[3]: R.
KernelJobBlock g_block;

// NaN fails the first comparison and comes out as 0.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// R is 1 / (ln 2)^P, so the curve runs from 0 at index 0 to 1 at 65535. Row 2 holds six pairs; the
// spline call takes the even entries first, then the odd ones.
void fillTables(TaskFuncParams tp) {
  const auto* b = static_cast<const KernelJobBlock*>(tp.context);
  const float P = b->scalar[2], R = b->scalar[3];
  for (int i = tp.firstRow; i < tp.endRow; ++i)
    g_curve[i] = std::pow(std::log(1.0f + static_cast<float>(i) * kC), P) * R;
  const float* cp = tp.params->p[2];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
}

inline int tableIndex(float f) {
  const float v = f * 65535.0f;
  return v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0;
}

// The balanced colour mixed by the mask curve: f = (1 - Y) c + Y z.
MP_Color3 balanced(const MP_Color3& in, const KernelJobBlock& b, const MP_Params* p) {
  const float c[3] = {in.r, in.g, in.b};
  auto lum = [p](const float* v) { return p->lumr * v[0] + p->lumg * v[1] + p->lumb * v[2]; };
  const float l0 = lum(c);
  // Below a luminance of 1/15 only part of each step is applied: l0 = 0.02 gives v = 0.3. Black
  // gives v = 0, which leaves x unchanged.
  const float v = std::min(1.0f, 15.0f * l0);
  const float sigma = b.scalar[0];
  const int n = static_cast<int>(b.scalar[1]);
  float x[3] = {c[0], c[1], c[2]};
  for (int it = 0; it < n; ++it) {
    const float t = lum(x);
    float e[3], y[3];
    // For (0.8, 0.2, 0.2) e is 0.641, 0.041 and 0.041, so the first channel loses about 16 times
    // as much as the others. The 0.001 keeps the divisor of k above 0 for black.
    for (int ch = 0; ch < 3; ++ch) e[ch] = x[ch] * x[ch] + 0.001f;
    // Weights summing above 1 by rounding can lift a white pixel's t over 1.
    const float k = sigma * std::sqrt(std::max(0.0f, 1.0f - t) / (e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
    // The floor also keeps lum(y) above 0 for the division that follows.
    for (int ch = 0; ch < 3; ++ch) y[ch] = std::max(0.001f, x[ch] - k * e[ch]);
    // y scaled by t / lum(y) has luminance t again, and so has x, so mixing them by v keeps t.
    // Only the cap at 1 can lower it.
    const float s = t * v / lum(y);
    for (int ch = 0; ch < 3; ++ch) x[ch] = std::min(1.0f, (1.0f - v) * x[ch] + s * y[ch]);
  }
  float u[3];
  for (int ch = 0; ch < 3; ++ch) u[ch] = g_curve[tableIndex(x[ch])];
  const float U = u[0] + u[1] + u[2];
  // With P = 1.25, x = (0.6, 0.2, 0.2) gives u of about (0.615, 0.188, 0.188) and a ratio of
  // 1.008, so the result is about (0.62, 0.19, 0.19): further apart, same sum.
  const float ratio = U > 0.0f ? (x[0] + x[1] + x[2]) / U : 1.0f;
  const float Y = g_mask[tableIndex(l0)];
  float f[3];
  for (int ch = 0; ch < 3; ++ch) f[ch] = (1.0f - Y) * c[ch] + Y * std::min(1.0f, u[ch] * ratio);
  return {f[0], f[1], f[2]};
}

void plainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const MP_Color3 f = balanced(MP_readPixel16(b.source + at * 3), b, tp.params);
    uint16_t* out = b.output + at * 3;
    out[0] = static_cast<uint16_t>(f.r * 65535.0f);
    out[1] = static_cast<uint16_t>(f.g * 65535.0f);
    out[2] = static_cast<uint16_t>(f.b * 65535.0f);
  });
}

void maskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) { return balanced(c, b, tp.params); });
  });
}

// Gives 1 to 20 iterations. The 0.1 keeps a slider at 3/19 from dropping a step when the product
// rounds to just under 3.
int iterationsOf(const MP_Params* params) { return static_cast<int>(held(params->p[1][0]) * 19.0f + 0.1f) + 1; }

}  // namespace

float MP_balanceChromaExponent(const MP_Params* params) {
  const float sigma = held(params->p[0][0]) * 0.1f;
  // P runs from 1.25 at strength 0 to 2.75 at full strength with 20 iterations.
  return (sigma * 1.5f * static_cast<float>(iterationsOf(params)) / 20.0f + 0.5f - 0.375f) * 10.0f;
}

int MP_calcPixelBalanceChroma(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  MP_EngineRunLock lock;
  // A failure returns here, before any pass has written a pixel.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  g_block.scalar[0] = held(params->p[0][0]) * 0.1f;
  g_block.scalar[1] = static_cast<float>(iterationsOf(params));
  const float P = MP_balanceChromaExponent(params);
  g_block.scalar[2] = P;
  // P and R must be in the block before the table pass, which reads them from there.
  g_block.scalar[3] = 1.0f / std::pow(std::log(2.0f), P);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? maskedRows : plainRows, &g_block, params,
                     threads);
  return MP_SUCCESS;
}
