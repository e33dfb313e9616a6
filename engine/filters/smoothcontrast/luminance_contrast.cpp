/*
 * Computes two picture-wide kernels on one scheme: a luminance plane is written from the source,
 * box-blurred in place, then read back per pixel to turn the pixel's own luminance into a
 * brightness gain. Each entry fills g_block, from which the row workers take sizes, strengths and
 * buffers. Plane pass, blur and colour pass must run in that order, as each needs the result of
 * the one before. Luminance contrast also needs its two lookup tables filled first; clarity works
 * into a picture of its own and copies it at the end.
 */
#include "engine/filters/smoothcontrast/luminance_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/picture_functions.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr float kQ = MP_INV65535F;
constexpr float kPlaneScale = 1.0f / 32767.0f;

// LuminanceContrast rows.
constexpr int kContrastSplineRow = 3;
constexpr int kContrastComboRow = 4;
constexpr int kContrastGeometryRow = 5;
// SoftAstroDetail rows.
constexpr int kClarityComboRow = 2;
constexpr int kClarityGeometryRow = 3;

// Refilled by every run before its passes (one kernel runs at a time).
float (&g_gamma)[65536] = MP_Table<float[65536]>();  // (i / 65535)^gamma
float (&g_mask)[65536] = MP_Table<float[65536]>();   // "Maskierung" curve over luminance
// scalar[0]: a = |s|; scalar[1]: the plane is inverted; scalar[2]: the final
// mix (d, or m); scalar[3]: gamma. buffer[0]: plane (int16_t); buffer[1]:
// the colour map in use or null.
KernelJobBlock g_block;

// A non-number fails the first comparison and so gives 0; std::clamp would pass it on.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

int radiusOf(int width, int height, float factor) {
  const float r = static_cast<float>(std::max(width, height)) * factor * 0.5f;
  return 2 * (r >= 1.0e8f ? 100000000 : (r > 0.0f ? static_cast<int>(r) : 0));
}

// Table entry at trunc(v * 65535) reduced to 16 bits.
inline float entry(const float* table, float v) {
  // The range test precedes the cast because converting a negative, non-number or too large float
  // is undefined; those read entry 0. Values above 1 wrap through the mask: 1.5 gives 98302, which
  // reads entry 32766.
  const float i = v * 65535.0f;
  return table[(i > 0.0f && i < 4.0e9f ? static_cast<uint32_t>(i) : 0u) & 0xFFFFu];
}

inline float planeAt(const KernelJobBlock& b, size_t at) {
  return static_cast<float>(static_cast<const int16_t*>(b.buffer[0])[at]) * kPlaneScale;
}

inline const uint16_t* mapOf(const KernelJobBlock& b) { return static_cast<const uint16_t*>(b.buffer[1]); }

void fillGamma(TaskFuncParams tp) {
  const float gamma = static_cast<const KernelJobBlock*>(tp.context)->scalar[3];
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_gamma[i] = std::pow(static_cast<float>(i) * kQ, gamma);
}

// ---- Luminance contrast ----------------------------------------------------------

MP_Color3 contrastColour(const KernelJobBlock& b, const MP_Params* params, size_t at, const MP_Color3& c) {
  // The gain A is shared by the three channels, and the mask B sets how much of the gained,
  // gamma-corrected value replaces the plain one. Even at B = 0 the screen step brightens: v = 0.5
  // gives X = 0.5 and Y = 0.75, and d = 0.5 brings the result to 0.625.
  const float L = MP_softPixelLuminance(mapOf(b), params, at, c.r, c.g, c.b);
  const float A = MP_softOverlayGain(L, planeAt(b, at), b.scalar[0]);
  const float B = entry(g_mask, L);
  const float d = b.scalar[2];
  auto channel = [&](float v) {
    // Without this clamp a product just above 1 would wrap to a low table entry and turn a
    // highlight dark.
    const float c1 = std::clamp(A * v, 0.0f, 1.0f);
    const float X = (1.0f - B) * v + entry(g_gamma, c1) * B;
    const float Y = 1.0f - (1.0f - X) * (1.0f - v);
    return d * Y + (1.0f - d) * v;
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

void contrastPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    MP_writePixel16(b.output + at * 3, contrastColour(b, tp.params, at, MP_readPixel16(b.source + at * 3)));
  });
}

void contrastMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kContrastGeometryRow, tp.params,
                         [&](const MP_Color3& c) { return contrastColour(b, tp.params, at, c); });
  });
}

// ---- Clarity --------------------------------------------------------------------------

void clarityPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float m = b.scalar[2];
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const float v[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
    const float L = MP_softPixelLuminance(mapOf(b), tp.params, at, v[0], v[1], v[2]) * kQ;
    const float A = MP_softOverlayGain(L, planeAt(b, at), b.scalar[0]);
    for (int k = 0; k < 3; ++k) {
      // The gained share is multiplied by at most 1, so a channel is kept or darkened, not raised:
      // at half scale with A = 1.5 and m = 1 it falls to 0.5 * 0.75 = 0.375 of full scale, and
      // from A = 2 on it stays as it was.
      const float r = (1.0f - m) * v[k] + m * (v[k] * kQ) * (std::min(A * v[k], 65535.0f) * kQ) * 65535.0f;
      out[k] = r >= 65535.0f ? uint16_t(65535) : (r > 0.0f ? static_cast<uint16_t>(r) : uint16_t(0));
    }
  });
}

void clarityMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  const float m = b.scalar[2];
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kClarityGeometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           const float L = MP_softPixelLuminance(mapOf(b), tp.params, at, c.r, c.g, c.b);
                           const float A = MP_softOverlayGain(L, planeAt(b, at), b.scalar[0]);
                           auto channel = [&](float v) { return (1.0f - m) * v + std::min(A * v, 1.0f) * v * m; };
                           return {channel(c.r), channel(c.g), channel(c.b)};
                         });
  });
}

// Blurs the plane in place with `passes` box passes: wrapped in panorama
// mode, else with a temporary of the blur's own (without one the plane stays
// as it is).
void blurPlane(int16_t* plane, int width, int height, int radius, int passes) {
  if (MP_UI_GetPanoramaMode() != 0) {
    MP_Params blur;
    // The wrapping blur takes its settings from a parameter record, so a zeroed local one carries
    // them and the caller's record stays untouched.
    std::memset(&blur, 0, sizeof blur);
    blur.p[0][0] = static_cast<float>(radius);
    blur.p[1][0] = static_cast<float>(passes);
    MP_BlurShortBufferWrap(width, height, plane, plane, 2, 2, &blur);
  } else {
    MP_MT_BlurShortBuffer(radius, passes, width, height, plane, plane, 2, 2);
  }
}

}  // namespace

float MP_luminanceContrastGamma(float v) {
  const float t = (1.0f - held(v)) * 2.0f;
  return t <= 1.0f ? t * 0.9f + 0.1f : t * t * t;
}

int MP_luminanceContrastRadius(int width, int height, float v) {
  return radiusOf(width, height, (held(v) + 0.001f) * 0.25f);
}

// The power spends more of the slider on small radii (v = 0.5 becomes about 0.31). The fixed share
// leaves a base radius at v = 0: a longer side of 6010 gives 90.15, cut to 90, doubled to 180.
int MP_softAstroDetailRadius(int width, int height, float v) {
  const float e = std::pow(held(v), 1.7f);
  return radiusOf(width, height, (e * 0.95f + 0.05f) * 0.6f);
}

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Held until the function returns, because g_block and both tables are shared between runs.
  MP_EngineRunLock lock;
  auto* plane = static_cast<int16_t*>(MP_AllocPixels(width, height, 2));
  auto* map = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  // Evaluated left to right, so the geometry tables are prepared only once both buffers exist. The
  // destination is still untouched here, and freeing a null pointer does nothing.
  if (plane == nullptr || map == nullptr || MP_prepareGeometryTables(width, height, kContrastGeometryRow, params) != MP_SUCCESS) {
    std::free(plane);
    std::free(map);
    return MP_OUTOFMEMORY;
  }
  // The map is taken from the source before any pass can overwrite it, which matters when source
  // and destination are one buffer. With the option off the allocated map stays unused.
  const bool perPixel = MP_UI_GetLuminanceAutoPerPixel() > 0;
  if (perPixel) MP_TMcalcColmap(params->p[0][0], source, map, width, height, 6, 6);

  const int threads = std::max(1, MP_UI_GetThreadCount());
  const float v = held(params->p[0][0]);
  // This assignment replaces the whole block, so the scalars and buffers have to be set after it.
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kContrastComboRow);
  g_block.geometryRow = kContrastGeometryRow;
  g_block.scalar[0] = 2.0f * v;                 // |s|, s = -2 v
  g_block.scalar[1] = v > 0.0f ? 1.0f : 0.0f;  // inverted for every s < 0
  // v = 0 gives a mix of 0 and leaves the colours as they are; v = 0.25 already gives 0.5.
  g_block.scalar[2] = std::sqrt(v);             // d = (-s / 2)^0.5
  g_block.scalar[3] = MP_luminanceContrastGamma(params->p[2][0]);
  g_block.buffer[0] = plane;
  g_block.buffer[1] = perPixel ? map : nullptr;

  MP_RunKernelTablePass(fillGamma, &g_block, params, threads);
  MP_RunKernelSplinePass(g_mask, params, kContrastSplineRow, threads);
  MP_RunKernelPasses(MP_MT_SoftLuminancePlane, &g_block, params, threads, 0);
  blurPlane(plane, width, height, MP_luminanceContrastRadius(width, height, params->p[1][0]), 3);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kContrastComboRow) ? contrastMaskedRows : contrastPlainRows,
                     &g_block, params, threads, 8);
  std::free(plane);
  std::free(map);
  return MP_SUCCESS;
}

int MP_calcPixelSoftAstroDetail(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_EngineRunLock lock;
  // Read before the passes, so that the later exits can report the end of this run's share, offset
  // + scale, on failure as well as on success.
  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  size_t planeBytes = 0;
  // The plane lies in the engine's scratch buffer, so no path here frees it, unlike the colour
  // map.
  void* scratch = MP_PixelBytes(width, height, 2, &planeBytes) ? MP_UI_GetScratchBuffer(planeBytes) : nullptr;
  if (scratch == nullptr || MP_prepareGeometryTables(width, height, kClarityGeometryRow, params) != MP_SUCCESS) {
    ProgressUpdate(key, offset + scale);
    return MP_OUTOFMEMORY;
  }
  auto* plane = static_cast<int16_t*>(scratch);
  // Without its colour map the run keeps the record's weights.
  uint16_t* map = MP_KernelColourMap(params->p[0][0], source, width, height);

  const int threads = std::max(1, MP_UI_GetThreadCount());
  const float v = held(params->p[0][0]);
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kClarityComboRow);
  g_block.geometryRow = kClarityGeometryRow;
  // Gain strength falls as the slider rises while the mix grows: v = 0.5 gives a = 4.5 and m about
  // 0.59, v = 0 gives m = 0 and an unchanged picture.
  g_block.scalar[0] = 6.0f - 3.0f * v;  // |s|, s = 3 v - 6
  g_block.scalar[1] = 1.0f;             // s < 0 always: the plane is inverted
  g_block.scalar[2] = std::pow(v, 0.75f);
  g_block.buffer[0] = plane;
  g_block.buffer[1] = map;

  // The result goes to a picture of its own, which reaches the destination
  // only when the run was not cancelled.
  const std::unique_ptr<unsigned short, decltype(&std::free)> output(
      static_cast<unsigned short*>(MP_AllocPixels(width, height, 6)), &std::free);
  if (!output) {
    std::free(map);
    ProgressUpdate(key, offset + scale);
    return MP_OUTOFMEMORY;
  }
  g_block.output = output.get();
  MP_RunKernelPasses(MP_MT_SoftLuminancePlane, &g_block, params, MP_softPlaneJobs(width, height, threads), 0);
  blurPlane(plane, width, height, MP_softAstroDetailRadius(width, height, params->p[1][0]), 2);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kClarityComboRow) ? clarityMaskedRows : clarityPlainRows,
                     &g_block, params, threads, 8);
  // A cancelled run leaves the destination as it was, yet still frees the map and returns
  // MP_SUCCESS.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(output.get(), destination, width, height);
  std::free(map);
  ProgressUpdate(key, offset + scale);
  return MP_SUCCESS;
}
