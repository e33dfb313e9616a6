/*
 * Fills lookup tables and runs row workers that shift each pixel's contrast by how far it lies
 * from a range-weighted mean of its surroundings. Two entry points share the file-level tables and
 * the job block, so each holds the engine run lock for its whole run. Strengths go into the block
 * first, then the weight, table and luminance passes run, and only then the row workers, which
 * read all of these. A plain worker writes pixels itself, while a masked one hands its colour
 * maths to MP_finishKernelPixel as a callback.
 */
#include "engine/filters/smoothcontrast/local_contour.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// Differences of two 16-bit values span -65535..65535, so kMid + d stays within 1..131071 and
// needs no bounds check.
constexpr int kMid = 65536;
constexpr float kC = MP_INV65535F;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_range)[2 * kMid] = MP_Table<float[2 * kMid]>();  // 1 / (|d| c + 0.01) at kMid + d
float (&g_power)[65536] = MP_Table<float[65536]>();     // ColorContrast: k z^(1 + 4z), z = i c
float (&g_mask)[65536] = MP_Table<float[65536]>();      // mask curve over the centre luminance
KernelJobBlock g_block;   // scalar[0]: strength k; scalar[1]: 1 for ColorContrast

// The rows of this pass are table indices. Each i writes only its own entries, including the
// mirrored pair in g_range, so bands can be filled in parallel.
void fillTables(TaskFuncParams tp) {
  const float* cp = tp.params->p[2];
  // The row stores six interleaved pairs; the even entries are passed first, then the odd ones.
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, cp[0], cp[2], cp[4], cp[6], cp[8], cp[10], cp[1], cp[3], cp[5],
                   cp[7], cp[9], cp[11]);
  const auto* b = static_cast<const KernelJobBlock*>(tp.context);
  const float k = b->scalar[0];
  const bool power = b->scalar[1] != 0.0f;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // The added constant keeps the weight finite at i = 0: equal luminance weighs about 100, a
    // full-scale difference about 0.99.
    const float w = 1.0f / (static_cast<float>(i) * kC + MP_EPSILON * 10.0f);
    g_range[kMid + i] = w;
    g_range[kMid - i] = w;
    // Entry 0 is 0 and entry 65535 is k, so a channel equal to the mean gets no push. LocalContour
    // never reads this table and skips the costly pow.
    if (power) g_power[i] = k * std::pow(static_cast<float>(i) * kC, static_cast<float>(i * 4) * kC + 1.0f);
  }
}

// Bilateral window sums around (x, y) for the centre luminance l0: W, and
// either the luminance sum (LocalContour) or the channel sums.
struct Sums {
  float W = 0.0f;
  float S[3] = {0.0f, 0.0f, 0.0f};
};

// l0 must lie in 0..65535 because it offsets the g_range index. With Colour false only the
// luminance plane is read, never the source picture; S[1] and S[2] then stay 0.
template <bool Colour>
Sums windowSums(const KernelScan& scan, const KernelJobBlock& b, int x, int y, int l0) {
  Sums s;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const size_t at = static_cast<size_t>(sy) * b.width + sx;
    const int ln = b.luminance[at];
    const float w = g_range[kMid + ln - l0] * MP_KernelWeight(ky, kx);
    s.W += w;
    if constexpr (Colour) {
      const uint16_t* px = b.source + at * 3;
      s.S[0] += static_cast<float>(px[0]) * w;
      s.S[1] += static_cast<float>(px[1]) * w;
      s.S[2] += static_cast<float>(px[2]) * w;
    } else {
      s.S[0] += static_cast<float>(ln) * w;
    }
  });
  return s;
}

// ---- LocalContour -----------------------------------------------------------

// The contour colour e of the source fractions u (not yet mixed by the mask).
MP_Color3 contour(const MP_Color3& u, float gain) {
  // A strong negative gain can push the value below 0 and a positive one above 1, hence the clamp
  // before the mix.
  auto e = [gain](float v) { return MP_ClampF(gain * v * v + v, 0.0f, 1.0f); };
  return {e(u.r), e(u.g), e(u.b)};
}

// Needs s.W > 0. With slider 0.6, k is 0.3; l0 = 0.5 and m = 0.45 give 0.05 * 6 = 0.3, and contour
// then lifts a channel of 0.5 to 0.575.
float contourGain(const Sums& s, int l0, float k) {
  const float m = (s.S[0] * kC) / s.W;
  const float v = 1.0f - std::fabs(static_cast<float>(l0) * kC - m) * (20.0f * k);
  return 1.0f - v;
}

void contourPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const int l0 = b.luminance[at];
    const Sums s = windowSums<false>(scan, b, x, y, l0);
    // Catches an empty window before contourGain divides by W; the negated test also catches a NaN
    // sum.
    if (!(s.W > 0.0f)) {
      // Six bytes are the three 16-bit channels. In an in-place run the pixel is already there,
      // and memcpy must not get overlapping ranges.
      if (out != src) std::memcpy(out, src, 6);
      return;
    }
    const MP_Color3 u = MP_readPixel16(src);
    const MP_Color3 e = contour(u, contourGain(s, l0, b.scalar[0]));
    const float M = g_mask[l0];
    out[0] = static_cast<uint16_t>((e.r * M + (1.0f - M) * u.r) * 65535.0f);
    out[1] = static_cast<uint16_t>((e.g * M + (1.0f - M) * u.g) * 65535.0f);
    out[2] = static_cast<uint16_t>((e.b * M + (1.0f - M) * u.b) * 65535.0f);
  });
}

void contourMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& u) {
                           const int l0 = b.luminance[at];
                           const Sums s = windowSums<false>(scan, b, x, y, l0);
                           if (!(s.W > 0.0f)) return u;
                           const MP_Color3 e = contour(u, contourGain(s, l0, b.scalar[0]));
                           const float M = g_mask[l0];
                           return MP_Color3{(1.0f - M) * u.r + M * e.r, (1.0f - M) * u.g + M * e.g,
                                            (1.0f - M) * u.b + M * e.b};
                         });
  });
}

// ---- ColorContrast ---------------------------------------------------------------

// The contrast colour e of the source fractions u for the window sums and the
// centre luminance l0 (a fraction).
MP_Color3 colourContrast(const MP_Color3& u, const Sums& s, float l0, float k) {
  // Folds the division by the weight sum and the scaling from 16-bit to fractions into one factor,
  // so W must be above 0.
  const float q = (1.0f / s.W) * kC;
  const float h = k / 7.0f;
  const float in[3] = {u.r, u.g, u.b};
  float e[3];
  for (int c = 0; c < 3; ++c) {
    const float m = s.S[c] * q;
    // Blends the centre luminance towards the channel mean by h, which runs from -2/7 to 6/7 for k
    // in -2..6; a negative h moves the target away from the mean.
    float t = m * h + (1.0f - h) * l0;
    const float d = in[c] - m;
    // The table holds only magnitudes, so the sign of d picks add or subtract. The bit mask keeps
    // the index inside the 65536 entries.
    if (d < 0.0f)
      t -= g_power[static_cast<int>(-d * 65535.0f) & 0xFFFF];
    else
      t += g_power[static_cast<int>(d * 65535.0f) & 0xFFFF];
    // For k = 2, m = 0.4 and in = l0 = 0.5, t is 0.471 + 0.080 = 0.551 and e about 0.55. The
    // epsilon avoids dividing by zero on black.
    e[c] = MP_ClampF(t * in[c] * (1.0f / (l0 + MP_EPSILON)), 0.0f, 1.0f);
  }
  return {e[0], e[1], e[2]};
}

// The window sums read neighbouring source pixels, so the output must stay apart from the source
// until all rows are done; otherwise later windows would average changed colours.
void colourPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* src = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const int l0 = b.luminance[at];
    const Sums s = windowSums<true>(scan, b, x, y, l0);
    if (!(s.W > 0.0f)) {
      std::memcpy(out, src, 6);
      return;
    }
    const MP_Color3 u = MP_readPixel16(src);
    const MP_Color3 e = colourContrast(u, s, static_cast<float>(l0) * kC, b.scalar[0]);
    // Scaling the mask weight up front blends and converts to 16 bits in one step: (65535 - O) u +
    // O e equals 65535 ((1 - M) u + M e).
    const float O = g_mask[l0] * 65535.0f;
    out[0] = static_cast<uint16_t>((65535.0f - O) * u.r + e.r * O);
    out[1] = static_cast<uint16_t>((65535.0f - O) * u.g + e.g * O);
    out[2] = static_cast<uint16_t>((65535.0f - O) * u.b + e.b * O);
  });
}

void colourMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  const MP_Params* params = tp.params;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, params,
                         [&](const MP_Color3& u) {
                           // The centre luminance comes from the colour, not from the plane.
                           const float l0 = u.g * params->lumg + u.r * params->lumr + u.b * params->lumb;
                           const float l16 = l0 * 65535.0f;
                           // L0 indexes g_range and g_mask, so it is held to 0..65535, and a NaN
                           // falls through to 0. colourContrast still gets the unrounded l0.
                           const int L0 = l16 >= 65535.0f ? 65535 : (l16 > 0.0f ? static_cast<int>(l16) : 0);
                           const Sums s = windowSums<true>(scan, b, x, y, L0);
                           if (!(s.W > 0.0f)) return u;
                           const MP_Color3 e = colourContrast(u, s, l0, b.scalar[0]);
                           const float M = g_mask[L0];
                           return MP_Color3{(1.0f - M) * u.r + M * e.r, (1.0f - M) * u.g + M * e.g,
                                            (1.0f - M) * u.b + M * e.b};
                         });
  });
}

// A strength fraction held to 0..1 (a non-number counts as the neutral
// point) and mapped by (f - neutral) * span.
float strength(float f, float neutral, float span) {
  // f == f is false only for NaN. The callers' spans give -1.5..1.5 for LocalContour and -2..6 for
  // ColorContrast.
  const float v = f == f ? (f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f)) : neutral;
  return (v - neutral) * span;
}

}  // namespace

int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  MP_EngineRunLock lock;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (plane == nullptr) return MP_OUTOFMEMORY;
  // Everything that can fail comes before the first pass, so an error return leaves the
  // destination unwritten.
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  MP_calcKernelRadiusAndStep(params, 0, &g_block.radius, &g_block.loopstep);
  // Derived from the radius, so it must follow the call that sets it.
  g_block.weightScale = MP_KernelWeightScale(g_block.radius);
  g_block.luminance = plane;
  // Both scalars must be set before the table pass, because fillTables reads them.
  g_block.scalar[0] = strength(params->p[1][0], 0.5f, 3.0f);
  g_block.scalar[1] = 0.0f;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  // The workers read only the luminance plane around a pixel, so writing straight to the
  // destination cannot disturb neighbouring windows.
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? contourMaskedRows : contourPlainRows,
                     &g_block, params, threads);
  return MP_SUCCESS;
}

int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params) {
  MP_EngineRunLock lock;
  if (MP_KernelFrameBegin(&g_block, width, height, source, params, kComboRow, kGeometryRow) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  g_block.scalar[0] = strength(params->p[1][0], 0.25f, 8.0f);
  // Makes fillTables build g_power, which colourContrast needs; a table left from an earlier run
  // would carry that run's strength.
  g_block.scalar[1] = 1.0f;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  MP_RunKernelWeightPass(&g_block, params, threads);
  MP_RunKernelTablePass(fillTables, &g_block, params, threads);
  MP_RunLuminancePlanePass(&g_block, params, threads);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? colourMaskedRows : colourPlainRows, &g_block,
                     params, threads);
  // The destination is first handed over here, after the workers have finished reading the source.
  MP_KernelFrameFinish(&g_block, destination);
  return MP_SUCCESS;
}
