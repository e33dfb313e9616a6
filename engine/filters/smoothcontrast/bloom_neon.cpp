/*
 * Adds two glow effects to RGB48 pictures: a bloom driven by the blurred luminance around a pixel,
 * and a neon light driven by how close a pixel's colour direction is to a chosen colour. Both
 * entry points take the engine run lock, borrow a plane from the scratch buffer, fill the shared
 * job block and a lookup table, and then run banded passes over the rows. Order matters: the plane
 * and table must be complete before the final pass reads them. That final pass has a plain and a
 * masked worker, which share the same colour formula.
 */
#include "engine/filters/smoothcontrast/bloom_neon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"
#include "engine/measure/white_value.h"
#include "engine/primitives/blur.h"

namespace {

// Rows of the parameter record that both effects read for the same purpose; the spline row belongs
// to the bloom alone, and the neon light takes its colour from that same row number.
constexpr int kComboRow = 4;
constexpr int kGeometryRow = 5;
constexpr int kBloomSplineRow = 3;
constexpr float kQ = MP_INV65535F;
constexpr float kPlaneScale = 3.0518509e-05f;  // 1 / 32767 in single precision

// Refilled by every run before its main passes (one kernel runs at a time).
float (&g_mask)[65536] = MP_Table<float[65536]>();   // bloom: mask curve over the luminance plane
float (&g_power)[65536] = MP_Table<float[65536]>();  // neon: (i / 65535)^gamma
// Bloom: scalar[0] strength s, scalar[1..3] tint factors, buffer[0] the
// colour map or null. Neon: scalar[0] gain k, scalar[1..3] neon colour,
// scalar[4] gamma, buffer[0] the similarity plane (int16_t).
KernelJobBlock g_block;

// Limits v to 0..1. A NaN fails the first comparison and becomes 0.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// ---- Image bloom ----------------------------------------------------------------

// Luminance plane from the colour map's per-pixel 15-bit weights.
void mappedPlaneRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const auto* map = static_cast<const uint16_t*>(b.buffer[0]);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* px = b.source + at * 3;
    const uint16_t* m = map + at * 3;
    // The sum needs 64 bits, as three products of 16-bit values can reach about 1.29e10. Weights
    // of 16384 on three samples of 40000 give 60000 after the shift; weights adding up to more
    // than 32768 can pass 65535, hence the clamp.
    const int64_t v = (int64_t(m[0]) * px[0] + int64_t(m[1]) * px[1] + int64_t(m[2]) * px[2]) >> 15;
    b.luminance[at] = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
  });
}

// The row range of this pass counts table entries, not picture rows. The spline takes its six x
// values first, then the six y values, so the even columns are passed before the odd ones.
void fillBloomMask(TaskFuncParams tp) {
  const float* r = tp.params->p[kBloomSplineRow];
  MP_fillSplineLUT(tp.firstRow, tp.endRow, g_mask, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                   r[9], r[11]);
}

// Weighted mean of the luminance plane around (x, y), 0..1.
float meanLuminance(const KernelScan& scan, const KernelJobBlock& b, int x, int y) {
  float sum = 0.0f, weights = 0.0f;
  MP_ScanNeighbourhood(scan, x, y, [&](int sx, int sy, int kx, int ky) {
    const float w = MP_KernelWeight(ky, kx);
    sum += static_cast<float>(b.luminance[static_cast<size_t>(sy) * b.width + sx]) * w;
    weights += w;
  });
  return weights > 0.0f ? sum / weights * kQ : 0.0f;
}

// The bloomed colour of pixel `at` with source colour c (fractions).
MP_Color3 bloomColour(const KernelJobBlock& b, const KernelScan& scan, int x, int y, size_t at, const MP_Color3& c) {
  const int A = b.luminance[at];
  const float L = meanLuminance(scan, b, x, y);
  const float q = MP_LUTSqrt[A];
  // The added 0.001 keeps the reciprocal finite at black, where it is 1000.
  const float e = 1.0f / (static_cast<float>(A) * kQ + 0.001f);
  const float s = b.scalar[0];
  const float m = g_mask[A];
  const float in[3] = {c.r, c.g, c.b};
  float f[3];
  for (int k = 0; k < 3; ++k) {
    const float a = (q * in[k] * e + (1.0f - q)) * L * b.scalar[1 + k];
    const float bloomed = 1.7f * a * a * s + (1.0f - s) * in[k];
    f[k] = m * bloomed + (1.0f - m) * in[k];
  }
  return {f[0], f[1], f[2]};
}

void bloomPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const MP_Color3 f = bloomColour(b, scan, x, y, at, MP_readPixel16(b.source + at * 3));
    MP_writePixel16(b.output + at * 3, f);
  });
}

// The finishing step supplies the colour c, while the luminance and its neighbourhood mean still
// come from the plane at this pixel.
void bloomMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const KernelScan scan = MP_KernelScanOf(b);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) { return bloomColour(b, scan, x, y, at, c); });
  });
}

// ---- Neon light -------------------------------------------------------------------

void fillPower(TaskFuncParams tp) {
  const float gamma = static_cast<const KernelJobBlock*>(tp.context)->scalar[4];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_power[i] = std::pow(static_cast<float>(i) * kQ, gamma);
}

void similarityRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  auto* plane = static_cast<int16_t*>(b.buffer[0]);
  const float neon[3] = {b.scalar[1], b.scalar[2], b.scalar[3]};
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    plane[at] = static_cast<int16_t>(MP_neonSimilarity(b.source + at * 3, neon));
  });
}

// Brings the 15-bit similarity back to 0..1 and applies the gain, so the light lies between 0 and
// about 5.
inline float neonLight(const KernelJobBlock& b, size_t at) {
  return b.scalar[0] * kPlaneScale * static_cast<float>(static_cast<const int16_t*>(b.buffer[0])[at]);
}

void neonPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const float u = neonLight(b, at);
    // The neon light is added on top of the darkened source, whose 16-bit sample is itself the
    // table index. The sum is cut at 1 before conversion.
    for (int k = 0; k < 3; ++k) out[k] = MP_floatToSample16(std::min(1.0f, u * b.scalar[1 + k] + g_power[in[k]]));
  });
}

void neonMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGeometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           const float u = neonLight(b, at);
                           auto lit = [&](float v, int k) {
                             const float i = v * 65535.0f;
                             // The colour arrives as a fraction here, so it is turned back into a
                             // table index. The bounds keep the lookup inside 0..65535 for values
                             // outside 0..1, and a NaN picks entry 0.
                             const int index = i >= 65535.0f ? 65535 : (i > 0.0f ? static_cast<int>(i) : 0);
                             return std::min(1.0f, u * b.scalar[1 + k] + g_power[index]);
                           };
                           return {lit(c.r, 0), lit(c.g, 1), lit(c.b, 2)};
                         });
  });
}

}  // namespace

// Maps 0..1 to 1000..16500 kelvin; 0.5 gives 8750.
float MP_bloomTemperature(float v) { return held(v) * 15500.0f + 1000.0f; }

// Mirrors the gains around their mean, raised by 1, so a channel with a high gain gets a low tint.
// Gains of 1.2, 1.0 and 0.8 give tints of about 0.8, 1.0 and 1.2.
void MP_bloomTint(float kelvin, float tint[3]) {
  float g[3];
  MP_CalcKelvinGains(kelvin, &g[0], &g[1], &g[2]);
  const float m = 1.0f + (g[0] + g[1] + g[2]) * 0.33333f;
  for (int k = 0; k < 3; ++k) tint[k] = m - g[k];
}

int MP_neonSimilarity(const uint16_t* pixel, const float neon[3]) {
  float v[3] = {neon[0] + 0.001f, neon[1] + 0.001f, neon[2] + 0.001f};
  float n[3];
  MP_NormalizeVec3(n, v);
  float d[3];
  for (int k = 0; k < 3; ++k) d[k] = static_cast<float>(pixel[k]) * kQ + 0.001f;
  const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  float D = 0.0f;
  for (int k = 0; k < 3; ++k) D = std::max(D, std::fabs(n[k] - d[k] / len));
  const float a = std::max(0.0f, 1.0f - D - 0.4f) / 0.6f;
  const float a4 = a * a * a * a;
  return static_cast<int>(std::min(a4, 1.0f) * 32767.0f);
}

// Scales with the longer side: 4000 pixels and v = 0.5 give 4000 x 0.075 x 0.48 - 1 = 143. Small
// pictures are held at 2.
float MP_neonBlurRadius(int width, int height, float v) {
  const float side = static_cast<float>(std::max(width, height));
  return MP_MaxF(side * (held(v) * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
}

int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Held to the end of the call, because the job block, the tables and the scratch plane are
  // shared by all runs.
  MP_EngineRunLock lock;
  size_t planeBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(planeBytes));
  if (plane == nullptr) return MP_OUTOFMEMORY;
  uint16_t* map = MP_KernelColourMap(params->p[0][0], source, width, height);
  // A null map is normal when per-pixel luminance is off; when it is on, null means the map could
  // not be made. The map is this function's to free, on the error path below as well, whereas the
  // scratch plane is not freed here.
  if (map == nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) {
    std::free(map);
    return MP_OUTOFMEMORY;
  }

  const int threads = std::max(1, MP_UI_GetThreadCount());
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  g_block.geometryRow = kGeometryRow;
  MP_calcKernelRadiusAndStep(params, 0, &g_block.radius, &g_block.loopstep);
  const float r = static_cast<float>(g_block.radius);
  // Scales a squared distance so that the full radius lands on 65535. It needs the radius from the
  // call above and must be set before the weight pass.
  g_block.weightScale = 65535.0f / (r * r);
  g_block.luminance = plane;
  g_block.buffer[0] = map;
  MP_RunKernelWeightPass(&g_block, params, std::min(16, threads));
  MP_RunKernelTablePass(fillBloomMask, &g_block, params, std::min(16, threads));
  // The plane must be finished for the whole picture before the main pass, whose neighbourhood
  // mean also reads rows outside its own band.
  if (map != nullptr) {
    MP_RunKernelPasses(mappedPlaneRows, &g_block, params, threads, 0);
  } else {
    MP_RunLuminancePlanePass(&g_block, params, threads);
  }
  g_block.scalar[0] = held(params->p[1][0]) * 0.5f;
  MP_bloomTint(MP_bloomTemperature(params->p[2][0]), &g_block.scalar[1]);

  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? bloomMaskedRows : bloomPlainRows, &g_block,
                     params, threads);
  // The job block still points at the map until the next run refills it, so it may be freed only
  // once the passes are done.
  std::free(map);
  return MP_SUCCESS;
}

int MP_calcPixelNeonLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_EngineRunLock lock;
  size_t planeBytes = 0;
  if (!MP_PixelBytes(width, height, 4, &planeBytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<int16_t*>(MP_UI_GetScratchBuffer(planeBytes));
  if (plane == nullptr) return MP_OUTOFMEMORY;
  // Four bytes per pixel hold two int16_t planes, and planeBytes / 4 is the pixel count: 100 x 50
  // pixels take 20000 bytes, and the blur's work plane starts at element 5000.
  int16_t* temporary = plane + planeBytes / 4;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const int threads = std::max(1, MP_UI_GetThreadCount());
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kComboRow);
  g_block.geometryRow = kGeometryRow;
  const float darken = held(params->p[2][0]);
  g_block.scalar[0] = held(params->p[0][0]) * 5.0f;
  // The neon colour sits in columns 2 to 4 of row 3.
  for (int k = 0; k < 3; ++k) g_block.scalar[1 + k] = held(params->p[3][2 + k]);
  // Squaring makes the slider gentle at its low end: 0 gives gamma 1 (no darkening), 0.5 gives 3.5
  // and 1 gives 11.
  g_block.scalar[4] = darken * darken * 10.0f + 1.0f;
  g_block.buffer[0] = plane;
  MP_RunKernelTablePass(fillPower, &g_block, params, std::min(16, threads));
  MP_RunKernelPasses(similarityRows, &g_block, params, threads, 0);

  // Two box passes of half the radius each; a blur that cannot run leaves
  // the similarity as it is.
  const float R = MP_neonBlurRadius(width, height, params->p[1][0]);
  if (MP_UI_GetPanoramaMode() != 0) {
    MP_Params blur;
    std::memset(&blur, 0, sizeof blur);
    blur.p[0][0] = R;
    blur.p[1][0] = 2.0f;
    MP_BlurShortBufferWrap(width, height, plane, plane, 2, 2, &blur);
  } else {
    // The limit is tested before the cast because converting a float beyond the int range is
    // undefined; a NaN also takes the limit.
    MP_MT_BlurShortBufferTemp(R < 1.0e8f ? static_cast<int>(R) : 100000000, 2, width, height, plane, plane, 2, 2,
                              temporary);
  }

  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kComboRow) ? neonMaskedRows : neonPlainRows, &g_block,
                     params, threads, 8);
  return MP_SUCCESS;
}
