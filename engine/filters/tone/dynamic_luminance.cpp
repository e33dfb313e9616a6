/*
 * Builds a six-point tone curve, from two sliders or from a luminance histogram, and has the
 * gradation kernel apply it. The slider filters share runDynamic, which chains the curve (once or
 * twice) with the weighted black and white point and then, if needed, blends the result over the
 * source. They work on copies of the record, so the chained kernels see neutral blend and geometry
 * rows and the caller's rows count once, at the end. The histogram filter writes its curve into
 * the caller's record and leaves blending to the gradation kernel.
 */
#include "engine/filters/tone/dynamic_luminance.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/types.h"
#include "engine/filters/tone/composite_rows.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kDynamicLayerRow = 2;
constexpr int kDynamicGeometryRow = 3;
constexpr int kHistogramBins = 16384;

// Both comparisons are false for a NaN, so it ends up as 0 and not as 1.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Writes the curve through (0, 0), (0.2, y1) .. (0.8, y4), (1, 1) into row 0.
void writeCurve(MP_Params& p, const float y[4]) {
  // Row 0 holds x and y in turn: x at even indices, y at odd ones. y[0] therefore lands at index
  // 3, next to x = 0.2 at index 2.
  for (int i = 0; i < 6; ++i) p.p[0][2 * i] = 0.2f * static_cast<float>(i);
  p.p[0][1] = 0.0f;
  for (int i = 0; i < 4; ++i) p.p[0][2 * i + 3] = y[i];
  p.p[0][11] = 1.0f;
}

// The caller's record with the curve in row 0 and the gradation kernel's
// own blend (row 1) and geometry (row 2) rows neutral.
MP_Params gradationRecord(const MP_Params& caller, const float y[4]) {
  // Works on a copy: the caller's rows 1 and 2 have other meanings here (compression, layer) and
  // are still needed for the final blend.
  MP_Params p = caller;
  writeCurve(p, y);
  p.p[1][0] = 0.0f;
  p.p[1][1] = 100.0f;
  std::memset(p.p[2], 0, sizeof p.p[2]);
  return p;
}

// The weighted black and white point at spread 0, unblended.
void weighedPoints(int width, int height, uint16_t* from, uint16_t* to, const MP_Params& caller) {
  MP_Params p = caller;
  p.p[0][0] = 0.0f;
  p.p[1][0] = 0.0f;
  p.p[1][1] = 100.0f;
  std::memset(p.p[2], 0, sizeof p.p[2]);
  MP_calcPixelWeighedBW(width, height, from, to, 6, 6, &p);
}

// Blends the filtered image into the destination over the source with the
// caller's layer row 2 and geometry row 3 (prepared on the caller's record).
void blendBack(int width, int height, const uint16_t* source, uint16_t* destination, uint16_t* filtered,
               MP_Params* params) {
  // The job block is global, so it is filled only now, after the chained kernels have run and
  // directly before the pass that reads it.
  MP_setKernelJob(width, height, source, destination, MP_readBlendRow(params, kDynamicLayerRow),
                  kDynamicGeometryRow);
  MP_KernelJob.buffer[0] = filtered;
  MP_runMainPasses(MP_MT_BlendAuxiliaryImage, MP_kernelTask(params), height, 0);
}

bool blendsWith(int width, int height, MP_Params* record) {
  // A failed preparation counts as blending, which sends the caller down the route with the
  // separate image.
  if (MP_prepareGeometryTables(width, height, kDynamicGeometryRow, record) != MP_SUCCESS) return true;
  return MP_needsFullWorker(MP_readBlendRow(record, kDynamicLayerRow), record);
}

// With twice set the intermediate image is always allocated; otherwise only when a blend has to
// follow. The allocation comes before the first kernel call, so running out of memory leaves the
// destination as it was.
int runDynamic(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
               bool twice) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  float y[4];
  MP_dynamicLuminanceCurve(params->p[0][0], params->p[1][0], y);

  // The question is put to a copy, because preparing the geometry can change the record and the
  // answer is needed before the allocation.
  MP_Params probe = *params;
  const bool blendFirst = blendsWith(width, height, &probe);
  uint16_t* filtered = nullptr;
  if (twice || blendFirst) {
    filtered = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
    if (filtered == nullptr) return MP_OUTOFMEMORY;
  }

  MP_Params curve = gradationRecord(*params, y);
  if (twice) {
    MP_calcPixelGradationLagrange(width, height, source, filtered, 6, 6, &curve);
    // The record is rebuilt for the second pass because the kernel received it through a non-const
    // pointer and may have changed it.
    curve = gradationRecord(*params, y);
    MP_calcPixelGradationLagrange(width, height, filtered, filtered, 6, 6, &curve);
    if (blendsWith(width, height, params)) {
      weighedPoints(width, height, filtered, filtered, *params);
      blendBack(width, height, source, destination, filtered, params);
    } else {
      weighedPoints(width, height, filtered, destination, *params);
    }
  } else {
    // When a blend follows, the destination cannot serve as the working image: it may be the same
    // buffer as the source, whose pixels blendBack still needs.
    uint16_t* target = blendFirst ? filtered : destination;
    MP_calcPixelGradationLagrange(width, height, source, target, 6, 6, &curve);
    weighedPoints(width, height, target, target, *params);
    // The chained kernels ran with a geometry row of their own, so row 3 is prepared on the
    // caller's record here, just before blendBack uses it.
    MP_prepareGeometryTables(width, height, kDynamicGeometryRow, params);
    if (blendFirst) blendBack(width, height, source, destination, filtered, params);
  }
  // Without an intermediate image this is a null pointer, which free ignores.
  std::free(filtered);
  return MP_SUCCESS;
}

// Histogram of the luminance (every 7th pixel of every 7th row) and the
// running fractions; one kernel runs at a time.
int32_t g_histogram[kHistogramBins];

}  // namespace

// Intensity 0.5 gives l = k = 0 and so the straight line, whatever the compression. Example: I =
// 0.75, g = 0.5 gives l = 0.5 and k = 0.25, so y[0] = 0.2 + 0.04 + 0.08 = 0.32 and y[3] = 0.8 -
// 0.04 + 0.07 = 0.83. With the sliders held to 0..1 the points stay between 0.05 and 0.94, so no
// clamp is needed.
void MP_dynamicLuminanceCurve(float intensity, float compression, float y[4]) {
  const float I = held(intensity), g = held(compression);
  const float l = 2.0f * (I - 0.5f);
  const float k = 2.0f * (I >= 0.5f ? I - 0.5f : 0.5f - I) * g;
  static const float kCompress[4] = {0.16f, 0.08f, -0.08f, -0.16f};
  static const float kBrighter[4] = {0.16f, 0.21f, 0.19f, 0.14f};
  static const float kDarker[4] = {0.15f, 0.24f, 0.26f, 0.19f};
  for (int i = 0; i < 4; ++i)
    y[i] = 0.2f * static_cast<float>(i + 1) + kCompress[i] * k + (l >= 0.0f ? kBrighter[i] : kDarker[i]) * l;
}

int MP_calcPixelDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  return runDynamic(width, height, source, destination, params, false);
}

int MP_calcPixelDoubleDynamicLuminance(int width, int height, unsigned short* source, unsigned short* destination,
                                       int, int, MP_Params* params) {
  return runDynamic(width, height, source, destination, params, true);
}

int MP_calcPixelHistogramEqualize(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  // Fixed-point weights: with a sum of 16383, a grey of 32768 falls into bin 16383 x 32768 >> 16 =
  // 8191.
  const int64_t wr = static_cast<int64_t>(params->lumr * 16383.0f);
  const int64_t wg = static_cast<int64_t>(params->lumg * 16383.0f);
  const int64_t wb = static_cast<int64_t>(params->lumb * 16383.0f);
  // The array outlives the call, so the counts of the previous picture must be cleared.
  std::fill(g_histogram, g_histogram + kHistogramBins, 0);
  for (int y = 0; y < height; y += 7) {
    const uint16_t* row = source + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; x += 7) {
      const uint16_t* px = row + static_cast<size_t>(x) * 3;
      // Weights summing above 1 would reach past the last bin: held to it.
      const int64_t bin = (wr * px[0] + wg * px[1] + wb * px[2]) >> 16;
      ++g_histogram[std::clamp<int64_t>(bin, 0, kHistogramBins - 1)];
    }
  }
  // Running fractions over bins 10 .. 16373; the darkest ten and the
  // brightest nine bins take no part.
  float total = 0.0f;
  for (int b = 10; b <= 16374; ++b) total += static_cast<float>(g_histogram[b]);
  // Keeps the division below defined when no sample falls into the counted bins, as in an
  // all-black picture; the fractions are then 0.
  total = std::max(0.001f, total);
  // The bins at 0.2, 0.4, 0.6 and 0.8 of 16384, truncated. They must ascend, since the loop waits
  // for one mark at a time.
  const int marks[4] = {3276, 6553, 9830, 13107};
  float fraction[4] = {};
  float running = 0.0f;
  for (int b = 10, m = 0; b < 16374 && m < 4; ++b) {
    running += static_cast<float>(g_histogram[b]);
    if (b == marks[m]) fraction[m++] = running / total;
  }
  // The strength has to be read before writeCurve, which overwrites row 0 and leaves p[0][0] at 0.
  // A record that is used again needs its strength set anew.
  const float S = held(params->p[0][0]);
  const float share[4] = {0.35f, 0.7f, 0.7f, 0.35f};
  float y[4];
  for (int i = 0; i < 4; ++i) {
    const float x = 0.2f * static_cast<float>(i + 1);
    // Example: at x = 0.4 with 90 % of the samples at or below the mark and S = 1, y = 0.4 + 0.5 x
    // 0.7 = 0.75; S = 0.5 gives 0.575.
    y[i] = std::clamp(x - (x - fraction[i]) * share[i] * S, 0.01f, 0.99f);
  }
  writeCurve(*params, y);
  params->p[1][0] = static_cast<float>(MP_cutToInt(params->p[1][0]));
  params->p[1][1] = params->p[1][1] * 0.01f * 100.0f;
  MP_calcPixelGradationLagrange(width, height, source, destination, 6, 6, params);
  return MP_SUCCESS;
}
