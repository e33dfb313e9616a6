#include "engine/filters/artistic/warp.h"

#include <cmath>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kLengthRow = 0;
constexpr int kGlowRow = 1;
constexpr int kCentreRow = 2;
constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

struct WarpJob {
  ArtJobBlock art;
  float length = 1.0f;   // ray length 1 .. 501
  float glow = 0.0f;     // share of the glow term
  float centreX = 0.0f;  // centre in pixels, inside the picture
  float centreY = 0.0f;
};

// Pixels whose rays are walked side by side: each ray's steps depend on the
// step before, so one ray keeps the processor waiting; several rays of
// neighbouring pixels (whose sample counts differ by a step or two) fill
// those waits. Each ray takes exactly its own steps in its own order, and the
// sums are integers, so the colours are those of one ray at a time.
constexpr int kRayBlock = 16;

// The sums of the samples on the rays of pixels x .. x + count - 1 of row y
// (count at most kRayBlock), the pixel itself included, and their counts.
struct RaySums {
  int n[kRayBlock];
  int r[kRayBlock], g[kRayBlock], b[kRayBlock];
};

void WalkRays(const WarpJob& job, int x, int y, int count, RaySums& sums) {
  const ArtJobBlock& b = job.art;
  const uint16_t* src = b.sourceImage;
  const float x0 = job.centreX;
  const float y0 = job.centreY;
  const int n0 = static_cast<int>(job.length * 10.0f);
  const int N = n0 < 1 ? 1 : n0;
  const float D = std::sqrt(static_cast<float>(b.width) * static_cast<float>(b.width) +
                            static_cast<float>(b.height) * static_cast<float>(b.height));
  float a[kRayBlock], px[kRayBlock], py[kRayBlock];
  int shortest = INT32_MAX;
  for (int j = 0; j < count; ++j) {
    const uint16_t* own = src + (static_cast<size_t>(y) * b.width + (x + j)) * 3;
    sums.r[j] = own[0];
    sums.g[j] = own[1];
    sums.b[j] = own[2];
    const float dx = x0 - static_cast<float>(x + j);
    const float dy = y0 - static_cast<float>(y);
    const float dist = std::sqrt(dx * dx + dy * dy);
    int n = static_cast<int>(dist * static_cast<float>(N) / D);
    if (n < 1) n = 1;
    sums.n[j] = n;
    a[j] = static_cast<float>(N) * 0.0003f / static_cast<float>(n);
    px[j] = static_cast<float>(x + j);
    py[j] = static_cast<float>(y);
    if (n < shortest) shortest = n;
  }
  // Each step stays between the pixel and the centre, both inside the picture.
  auto step = [&](int j) {
    py[j] = py[j] + (y0 - py[j]) * a[j];
    px[j] = px[j] + (x0 - px[j]) * a[j];
    const uint16_t* s = src + (static_cast<size_t>(static_cast<int>(py[j])) * b.width + static_cast<int>(px[j])) * 3;
    sums.r[j] += s[0];
    sums.g[j] += s[1];
    sums.b[j] += s[2];
  };
  if (count == kRayBlock) {
    for (int k = 1; k < shortest; ++k)
      for (int j = 0; j < kRayBlock; ++j) step(j);
  } else {
    for (int k = 1; k < shortest; ++k)
      for (int j = 0; j < count; ++j) step(j);
  }
  for (int j = 0; j < count; ++j)
    for (int k = shortest; k < sums.n[j]; ++k) step(j);
}

// The streak colour of a pixel before the blend, from its ray sums.
MP_Color3 WarpEffect(const WarpJob& job, const uint16_t* own, int n, int sr, int sg, int sb, const MP_Params* params) {
  const MP_Color3 o = MP_readPixel16(own);
  const float f = MP_INV65535F / static_cast<float>(n);
  const MP_Color3 A{static_cast<float>(sr) * f, static_cast<float>(sg) * f, static_cast<float>(sb) * f};
  auto streak = [&](float av, float ov) {
    float g = (av * av + ov * ov) * 0.707f;
    if (g > 1.0f) g = 1.0f;
    return job.glow * g + (1.0f - job.glow) * av;
  };
  const MP_Color3 Z{streak(A.r, o.r), streak(A.g, o.g), streak(A.b, o.b)};
  const float lum = params->lumr * o.r + params->lumg * o.g + params->lumb * o.b;
  const float m = MP_SharedFloatTable[static_cast<unsigned>(static_cast<int>(lum * 65535.0f)) & 0xFFFFu];
  return {m * Z.r + (1.0f - m) * o.r, m * Z.g + (1.0f - m) * o.g, m * Z.b + (1.0f - m) * o.b};
}

// Rows of the streak picture; Blend: through the layer method, opacity and
// geometry sets of the blend row, otherwise written as they are.
template <bool Blend>
void WarpRows(TaskFuncParams tp) {
  const WarpJob& job = *static_cast<const WarpJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  // With geometry sets a pixel outside them takes no ray at all, so rays are
  // walked one at a time, only where the blend asks for them.
  const bool oneByOne = Blend && tp.params->geometry_needed != 0;
  RaySums sums;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x0 = 0; x0 < b.width; x0 += kRayBlock) {
      const int count = b.width - x0 < kRayBlock ? b.width - x0 : kRayBlock;
      if (!oneByOne) WalkRays(job, x0, y, count, sums);
      for (int j = 0; j < count; ++j) {
        const int x = x0 + j;
        const size_t i = row + static_cast<size_t>(x) * 3;
        const uint16_t* own = b.sourceImage + i;
        auto effect = [&](const MP_Color3&) {
          int k = j;
          if (oneByOne) {
            WalkRays(job, x, y, 1, sums);
            k = 0;
          }
          return WarpEffect(job, own, sums.n[k], sums.r[k], sums.g[k], sums.b[k], tp.params);
        };
        if constexpr (Blend)
          MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                         b.layerMethod, b.opacity, effect);
        else
          MP_writePixel16(b.destination + i, effect(MP_Color3{}));
      }
    }
  }
}

// A centre at or beyond the right (lower) edge is taken as the last column
// (row); one left of (above) the picture, or not a number, as the first, so
// that no sample leaves the picture.
float CentreInside(float c, int size) {
  if (c >= static_cast<float>(size)) return static_cast<float>(size - 1);
  if (!(c >= 0.0f)) return 0.0f;
  return c;
}

// Ray length 1 + p * 500; a slider value outside 0..1 (a damaged preset) is
// held to that range, so the sample count stays bounded.
float RayLength(float p) {
  if (!(p > 0.0f)) p = 0.0f;
  if (p > 1.0f) p = 1.0f;
  return p * static_cast<float>(MP_MAX_WARP_KERNELSIZE) + 1.0f;
}

}  // namespace

int MP_calcPixelWarp(int width, int height, unsigned short* source, unsigned short* destination,
                     int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 6u;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  WarpJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = scratch;
  job.art.geometryRow = kGeometryRow;
  job.art.table = MP_SharedFloatTable;
  job.length = RayLength(params->p[kLengthRow][0]);
  job.glow = params->p[kGlowRow][0];
  job.centreX = CentreInside(static_cast<float>(width) * params->p[kCentreRow][0], width);
  job.centreY = CentreInside(static_cast<float>(height) * params->p[kCentreRow][1], height);
  MP_artReadLayerRow(job.art, params, kLayerRow);

  const int t = MP_artThreadCount();
  MP_artRunTableJobs(MP_fillSplineTableJob, &job.art, params, t < 16 ? t : 16);
  const bool blend = MP_artNeedsBlend(job.art, params);
  // Eight times finer passes than usual, so that progress moves on long rays.
  MP_artRunPasses(blend ? WarpRows<true> : WarpRows<false>, &job.art, params, 8.0f, 1);
  // A cancelled run leaves rows of the scratch image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
  return MP_SUCCESS;
}
