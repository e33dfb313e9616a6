/*
 * Applies an overlay gain, measured against blurred 15-bit planes, and mixes it in through a mask
 * curve over the pixel's mean. Both entry points follow one path: run lock, scratch planes,
 * geometry tables, job block, mask table, plane filling, blur, then the row workers that write the
 * destination. The glow fills three planes from the picture, the border light one plane from
 * sliders alone. Jobs share g_block and g_mask, which must be complete before the row workers
 * start. Since the surroundings live in the planes, a row worker reads no source pixel but its
 * own, which lets source and destination be one buffer.
 */
#include "engine/filters/smoothcontrast/intensive_glow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/smoothcontrast/soft_contrast.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

// Undoes the 15-bit storage: a halved white channel, 65535 >> 1 = 32767, comes back as about 1.0.
constexpr float kPlaneScale = 1.0f / 32767.0f;

constexpr int kGlowSplineRow = 2;
constexpr int kGlowComboRow = 3;
constexpr int kGlowGeometryRow = 4;
constexpr int kBorderSplineRow = 6;
constexpr int kBorderComboRow = 7;
constexpr int kBorderGeometryRow = 8;

float (&g_mask)[65536] = MP_Table<float[65536]>();  // "Maskierung" curve, refilled by every run
// scalar[0]: a = |s|. buffer[0..2]: the planes (int16_t) the workers read
// (border light: buffer[0] only).
KernelJobBlock g_block;

// The order of the tests matters: a non-number fails v > 0 and becomes 0, where std::clamp would
// hand it on.
float held(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Truncates before doubling, so the radius is even: 1000 pixels at factor 0.005 give 2.5, then 2,
// then 4. Where the product stays below 1 the radius is 0. The cap keeps the doubled value inside
// an int.
int radiusOf(int width, int height, float factor) {
  const float r = static_cast<float>(std::max(width, height)) * factor * 0.5f;
  return 2 * (r >= 1.0e8f ? 100000000 : (r > 0.0f ? static_cast<int>(r) : 0));
}

// Truncates to an index without interpolation. Negative values and non-numbers read entry 0, and
// the upper test keeps the conversion within uint32_t. The mask wraps instead of clamping, so
// callers keep v at or below 1: a white pixel's mean in glowColour is 0.9999, which reads entry
// 65528.
inline float entry(const float* table, float v) {
  const float i = v * 65535.0f;
  return table[(i > 0.0f && i < 4.0e9f ? static_cast<uint32_t>(i) : 0u) & 0xFFFFu];
}

inline float planeAt(const KernelJobBlock& b, int plane, size_t at) {
  return static_cast<float>(static_cast<const int16_t*>(b.buffer[plane])[at]) * kPlaneScale;
}

// ---- Intensive glow ---------------------------------------------------------------

void channelPlaneRows(TaskFuncParams tp) {
  // Halving makes room for the sign bit, as 65535 would not fit an int16_t. The three planes must
  // be finished before the blur, and before any worker writes the destination, which may be this
  // source.
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* px = b.source + at * 3;
    for (int k = 0; k < 3; ++k) static_cast<int16_t*>(b.buffer[k])[at] = static_cast<int16_t>(px[k] >> 1);
  });
}

MP_Color3 glowColour(const KernelJobBlock& b, size_t at, const MP_Color3& c) {
  const float a = b.scalar[0];
  const float B = entry(g_mask, (c.r + c.g + c.b) * 0.3333f);
  auto channel = [&](float v, int k) {
    const float A = MP_softOverlayGain(v, planeAt(b, k, at), a);
    return (1.0f - B) * v + std::min(A * v, 1.0f) * B;
  };
  return {channel(c.r, 0), channel(c.g, 1), channel(c.b, 2)};
}

void glowPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    MP_writePixel16(b.output + at * 3, glowColour(b, at, MP_readPixel16(b.source + at * 3)));
  });
}

// Shares glowColour with the plain worker, so the filter itself is the same; MP_finishKernelPixel
// adds the geometry test, blend mode and opacity around it.
void glowMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kGlowGeometryRow, tp.params,
                         [&](const MP_Color3& c) { return glowColour(b, at, c); });
  });
}

// ---- Border light ---------------------------------------------------------------------

void borderPlainRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    const uint16_t* in = b.source + at * 3;
    uint16_t* out = b.output + at * 3;
    const MP_Color3 c = MP_readPixel16(in);
    const float L = (c.r + c.g + c.b) * 0.33333f;
    const float A = MP_softOverlayGain(L, planeAt(b, 0, at), b.scalar[0]);
    const float B = entry(g_mask, L);
    // One factor for all three channels keeps their ratios until one reaches the cap. With B = 0.5
    // and A = 1.5, F is 1.25, so 40000 becomes 50000 while 60000 would be 75000 and is held to
    // 65535.
    const float F = B * A + (1.0f - B);
    for (int k = 0; k < 3; ++k) {
      const float v = std::min(F * static_cast<float>(in[k]), 65535.0f);
      // The comparison also sends a non-number to 0, so the integer conversion never sees one.
      out[k] = v > 0.0f ? static_cast<uint16_t>(v) : uint16_t(0);
    }
  });
}

void borderMaskedRows(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  MP_ForEachRowPixel(tp, b.width, [&](int x, int y, size_t at) {
    MP_finishKernelPixel(b.source + at * 3, b.output + at * 3, x, y, b, kBorderGeometryRow, tp.params,
                         [&](const MP_Color3& c) -> MP_Color3 {
                           const float L = (c.r + c.g + c.b) * 0.33333f;
                           const float A = MP_softOverlayGain(L, planeAt(b, 0, at), b.scalar[0]);
                           const float B = entry(g_mask, L);
                           // The cap applies to the lifted part before the mask mix, whereas
                           // borderPlainRows caps after it. Bright pixels can therefore differ
                           // between the two workers: v = 0.8, A = 1.5, B = 0.5 gives 0.9 here and
                           // 1.0 there.
                           auto channel = [&](float v) { return (1.0f - B) * v + std::min(A * v, 1.0f) * B; };
                           return {channel(c.r), channel(c.g), channel(c.b)};
                         });
  });
}

struct BorderJob {
  const MP_Params* params;
  int width, height;
  int16_t* plane;
};

void borderPlaneJob(TaskFuncParams tp) {
  const auto& job = *static_cast<const BorderJob*>(tp.context);
  MP_softBorderlightPlane(job.params, job.width, job.height, job.plane);
}

// Four planes of width x height 16-bit values in the scratch buffer.
int16_t* scratchPlanes(int width, int height) {
  // Eight bytes per pixel make the four planes. The memory belongs to the engine, so callers do
  // not free it, and a size that MP_PixelBytes refuses gives null.
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 8, &bytes)) return nullptr;
  return static_cast<int16_t*>(MP_UI_GetScratchBuffer(bytes));
}

}  // namespace

int MP_softRGBContrastRadius(int width, int height, float v) {
  return radiusOf(width, height, held(v) * 0.025f + 0.005f);
}

int MP_softBorderlightRadius(int width, int height, float v) {
  return radiusOf(width, height, held(v) * 0.25f + 0.05f);
}

void MP_softBorderlightPlane(const MP_Params* params, int width, int height, int16_t* plane) {
  // The gain receives only the magnitude of the strength, so its sign has to be expressed here by
  // mirroring the edge values. An edge slider at 0.25 gives 24575, or 32767 - 24575 = 8192 when
  // the strength is negative.
  const bool negative = held(params->p[1][0]) * 8.0f - 4.0f < 0.0f;
  auto edge = [&](int row) {
    const int v = static_cast<int>((1.0f - held(params->p[row][0])) * 32767.0f);
    return static_cast<int16_t>(negative ? 32767 - v : v);
  };
  const int16_t left = edge(2), right = edge(3), top = edge(4), bottom = edge(5);
  for (int y = 0; y < height; ++y) {
    int16_t* row = plane + static_cast<size_t>(y) * width;
    // The top row is tested first, so a picture of height 1 shows only the top value. Top and
    // bottom rows also own the corners.
    if (y == 0) {
      std::fill(row, row + width, top);
    } else if (y == height - 1) {
      std::fill(row, row + width, bottom);
    } else {
      std::fill(row, row + width, int16_t(16384));
      row[0] = left;
      row[width - 1] = right;
    }
  }
}

int MP_calcPixelSoftRGBContrast(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Taken before the scratch buffer, g_mask and g_block are touched, and held until return,
  // because all of them are shared by the whole process.
  MP_EngineRunLock lock;
  int16_t* planes = scratchPlanes(width, height);
  // Must precede the choice of worker below, which reads the geometry_needed flag of the same
  // record.
  if (planes == nullptr || MP_prepareGeometryTables(width, height, kGlowGeometryRow, params) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kGlowComboRow);
  g_block.geometryRow = kGlowGeometryRow;
  g_block.scalar[0] = held(params->p[1][0]) * 2.0f;
  for (int k = 0; k < 3; ++k) g_block.buffer[k] = planes + k * pixels;
  // The fourth plane is the blur's work space; no row worker reads it.
  int16_t* temporary = planes + 3 * pixels;

  MP_RunKernelSplinePass(g_mask, params, kGlowSplineRow, std::min(16, threads));
  MP_RunKernelPasses(channelPlaneRows, &g_block, params, threads, 0);
  const int radius = MP_softRGBContrastRadius(width, height, params->p[0][0]);
  for (int k = 0; k < 3; ++k) {
    auto* plane = static_cast<int16_t*>(g_block.buffer[k]);
    // A panorama joins at its left and right edges, so the wrapping blur is used. It takes its
    // values from a record, hence a zeroed local one that leaves the caller's sliders alone.
    if (MP_UI_GetPanoramaMode() != 0) {
      MP_Params blur;
      std::memset(&blur, 0, sizeof blur);
      blur.p[0][0] = static_cast<float>(radius);
      blur.p[1][0] = 2.0f;
      MP_BlurShortBufferWrap(width, height, plane, plane, 2, 2, &blur);
    } else {
      MP_MT_BlurShortBufferTemp(radius, 2, width, height, plane, plane, 2, 2, temporary);
    }
  }
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kGlowComboRow) ? glowMaskedRows : glowPlainRows, &g_block,
                     params, threads, 8);
  return MP_SUCCESS;
}

int MP_calcPixelSoftBorderlight(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params) {
  if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MP_EngineRunLock lock;
  int16_t* planes = scratchPlanes(width, height);
  if (planes == nullptr || MP_prepareGeometryTables(width, height, kBorderGeometryRow, params) != MP_SUCCESS)
    return MP_OUTOFMEMORY;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const int threads = std::max(1, MP_UI_GetThreadCount());
  g_block = MP_MakeKernelBlock(width, height, source, destination, params, kBorderComboRow);
  g_block.geometryRow = kBorderGeometryRow;
  // A slider of 0.25 gives s = -2 and so a = 2; the lost sign is already accounted for in the
  // plane. The middle position, 0.5, gives a = 0.
  g_block.scalar[0] = std::fabs(held(params->p[1][0]) * 8.0f - 4.0f);
  g_block.buffer[0] = planes;

  MP_RunKernelSplinePass(g_mask, params, kBorderSplineRow, std::min(16, threads));
  // The border plane is one job's work.
  BorderJob job{params, width, height, planes};
  // The job record lives on this stack frame, which works because MP_RunBands returns only after
  // its jobs are done.
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = &job;
  MP_RunBands(borderPlaneJob, tp, 1, 1);
  // Blurs in place with the second scratch plane as work space. The plane must be complete here,
  // and the row workers must not start earlier, since they read it through buffer[0].
  MP_MT_BlurShortBufferTemp(MP_softBorderlightRadius(width, height, params->p[0][0]), 2, width, height, planes,
                            planes, 2, 2, planes + pixels);
  MP_RunKernelPasses(MP_KernelNeedsMaskedWorker(params, kBorderComboRow) ? borderMaskedRows : borderPlainRows,
                     &g_block, params, threads, 8);
  return MP_SUCCESS;
}
