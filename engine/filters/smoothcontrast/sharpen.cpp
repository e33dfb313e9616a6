/*
 * Sharpens by stretching each pixel's luminance within a window set by the darkest and brightest
 * values of its 3 x 3 neighbourhood, then scaling all three channels by one factor. Both entries
 * take the engine lock, let beginRun set up the shared g_block and the luminance plane, add their
 * strengths and start a row worker. Neighbours are read from the plane and not from the picture,
 * so the workers can write over the source while other rows are still being computed.
 */
#include "engine/filters/smoothcontrast/sharpen.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/geometry.h"

namespace {

constexpr int kSharpenComboRow = 2;
constexpr int kSharpenGeometryRow = 3;
// SubSharpen has no combo row, so its geometry row follows the two sliders directly.
constexpr int kSubGeometryRow = 2;

float (&g_maskTable)[65536] = MP_Table<float[65536]>();  // "Maskierung" curve over luminance, refilled every run
KernelJobBlock g_block;    // scalar[0]: strength; scalar[1]: neighbourhood weight J

// A fraction held to lo..hi; a non-number counts as lo.
float held(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// Extremes of the 3 x 3 block of the plane around (x, y): rows repeated at
// the top and bottom, columns repeated at the sides or wrapped in panorama
// mode.
void extremes(const KernelJobBlock& b, bool panorama, int x, int y, int* lo, int* hi) {
  int mn = 65535, mx = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    const int sy = std::clamp(y + dy, 0, b.height - 1);
    const uint16_t* row = b.luminance + static_cast<size_t>(sy) * b.width;
    for (int dx = -1; dx <= 1; ++dx) {
      int sx = x + dx;
      sx = panorama ? MP_wrapColumn(sx, b.width) : std::clamp(sx, 0, b.width - 1);
      const int v = row[sx];
      mn = v < mn ? v : mn;
      mx = v > mx ? v : mx;
    }
  }
  *lo = mn;
  *hi = mx;
}

// The sharpened colour of MP_calcPixelSharpen before the mask weight's mix
// is stored: fractions, not clamped.
MP_Color3 sharpened(const KernelJobBlock& b, bool panorama, int x, int y, size_t at, const MP_Color3& c) {
  // The plane is 16-bit, so A is a valid index into the mask table. A weight of 0 returns the
  // source colour, a weight of 1 the fully scaled one.
  const int A = b.luminance[at];
  int N = 0, M = 0;
  extremes(b, panorama, x, y, &N, &M);
  const float F = MP_sharpenFactor(A, N, M, b.scalar[0]);
  const float w = g_maskTable[A];
  return {w * (c.r * F) + (1.0f - w) * c.r, w * (c.g * F) + (1.0f - w) * c.g, w * (c.b * F) + (1.0f - w) * c.b};
}

void sharpenPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const MP_Color3 out = sharpened(b, panorama, x, y, at, MP_readPixel16(b.source + at * 3));
    MP_writePixel16(b.output + at * 3, out);
  });
}

void sharpenMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kSharpenGeometryRow, tp.params,
                         [&](const MP_Color3& c) { return sharpened(b, panorama, x, y, at, c); });
  });
}

// SubSharpen in 16-bit units: the channels of the pixel times F, limited to
// 0..65535 (not yet truncated).
void subSharpened(const KernelJobBlock& b, const MP_Params* params, bool panorama, int x, int y, size_t at,
                  float out[3]) {
  const uint16_t* px = b.source + at * 3;
  const int wr = static_cast<int>(params->lumr * 16384.0f);
  const int wg = static_cast<int>(params->lumg * 16384.0f);
  const int wb = static_cast<int>(params->lumb * 16384.0f);
  // P is the neighbourhood weight with 14 fractional bits. It can reach 65536 (J = 4), which makes
  // 16384 - P negative and pushes the window beyond the real extremes; such products need the
  // 64-bit type.
  const int64_t P = static_cast<int64_t>(b.scalar[1] * 16384.0f);
  const int U = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
  int N = 0, M = 0;
  extremes(b, panorama, x, y, &N, &M);
  const int64_t V = (16384 - P) * U;
  // The factor equals 1 / (2 * 16384 * 65535), so lo is half the weighted minimum as a fraction
  // and hi half the weighted maximum plus 0.5. With J = 1 these are N / 2 and M / 2 + 0.5; with J
  // = 0 the neighbours drop out and the quotient is u / (u + 0.001), close to 1.
  const float lo = static_cast<float>(V + P * N) * 4.656684e-10f;
  const float hi = static_cast<float>(V + P * M) * 4.656684e-10f + 0.5f;
  const float u = static_cast<float>(U) * MP_INV65535F;
  const float c = b.scalar[0];
  float F = (1.0f - c) + c * (u - lo) / ((hi - lo) * (u + 0.001f));
  if (!(F == F)) F = 1.0f;  // a degenerate window leaves the pixel as it is
  for (int ch = 0; ch < 3; ++ch) out[ch] = std::clamp(static_cast<float>(px[ch]) * F, 0.0f, 65535.0f);
}

void subPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    float v[3];
    subSharpened(b, tp.params, panorama, x, y, at, v);
    uint16_t* out = b.output + at * 3;
    for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<uint16_t>(v[ch]);
  });
}

void subMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const float g = MP_calcGeometryMethodOpacity(x, y, b.width, b.height, kSubGeometryRow, tp.params);
    // Written as a negation so that a non-number also counts as outside the geometry. The source
    // pixel must still be copied when the output is another buffer.
    if (!(g > 0.0f)) {
      if (out != in) std::copy(in, in + 3, out);
      return;
    }
    float v[3];
    subSharpened(b, tp.params, panorama, x, y, at, v);
    for (int ch = 0; ch < 3; ++ch) {
      if (g < 1.0f) v[ch] = (1.0f - g) * static_cast<float>(in[ch]) + g * v[ch];
      out[ch] = static_cast<uint16_t>(std::clamp(v[ch], 0.0f, 65535.0f));
    }
  });
}

// Scratch plane, geometry tables and luminance plane of a run; false when
// the scratch buffer cannot be had (nothing done).
bool beginRun(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
              int geometryRow, int threads) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 2, &bytes)) return false;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (plane == nullptr) return false;
  // Failing geometry tables also end the run here, before the block is built or the destination
  // written.
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return false;
  // Replaces the whole block, so callers set strengths, blend mode and opacity after beginRun; the
  // plane pointer must be in place before the luminance pass.
  g_block = MP_MakeKernelBlock(width, height, source, destination, params);
  g_block.luminance = plane;
  MP_RunLuminancePlanePass(&g_block, params, threads);
  return true;
}

}  // namespace

// Ratio of the stretched luminance to the old one, faded in by q for small ranges and by s. With N
// = 30000, M = 50000 and s = q = 1 the window is 15000..57768: A = 50000 gives about 1.07, A =
// 30000 about 0.77, so local differences grow.
float MP_sharpenFactor(int A, int N, int M, float s) {
  // A flat block has nothing to stretch, and A = 0 would divide by zero. The window itself is at
  // least 32768 wide.
  if (M - N <= 0 || A <= 0) return 1.0f;
  const float q = std::min(1.0f, static_cast<float>(M - N) * MP_SHARPEN_GATE);
  const int lo = N >> 1;
  const int hi = (M >> 1) + 32768;
  const float v = static_cast<float>(A - lo) / (static_cast<float>(hi - lo) * static_cast<float>(A) * MP_INV65535F);
  return (1.0f - s) + s * ((1.0f - q) + q * v);
}

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params) {
  MP_EngineRunLock lock;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  if (!beginRun(width, height, source, destination, params, kSharpenGeometryRow, threads)) return MP_OUTOFMEMORY;
  MP_RunKernelSplinePass(g_maskTable, params, 1, std::min(16, threads));
  g_block.scalar[0] = held(params->p[0][0], 0.0f, 1.0f);
  // beginRun builds the block without a combo row, so blend mode and opacity are filled in here
  // for the masked worker.
  g_block.blendMode = MP_KernelBlendMode(params, kSharpenComboRow);
  g_block.opacity = MP_KernelOpacity(params, kSharpenComboRow);
  const TaskFunc worker =
      MP_KernelNeedsMaskedWorker(params, kSharpenComboRow) ? sharpenMaskedRows : sharpenPlainRows;
  MP_RunKernelPasses(worker, &g_block, params, threads, 8);
  return MP_SUCCESS;
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  MP_EngineRunLock lock;
  const int threads = std::max(1, MP_UI_GetThreadCount());
  if (!beginRun(width, height, source, destination, params, kSubGeometryRow, threads)) return MP_OUTOFMEMORY;
  g_block.scalar[0] = held(params->p[0][0], 0.0f, 1.0f);
  g_block.scalar[1] = held(params->p[1][0], 0.0f, 4.0f);
  // With no blend mode or opacity to apply, geometry alone decides whether the masked worker is
  // needed.
  MP_RunKernelPasses(params->geometry_needed != 0 ? subMaskedRows : subPlainRows, &g_block, params, threads, 8);
  return MP_SUCCESS;
}
