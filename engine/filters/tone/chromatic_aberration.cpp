/*
 * Measures how strongly each pixel's colour differs from its surroundings and fades the pixel
 * towards its own luminance by that amount. The entry point first builds a luminance plane, the
 * spatial weights and the luminance difference weights, then fills MP_KernelJob and starts the
 * main pass. There forColumns picks a column mode and fringeStrength walks the window. All of
 * these inputs have to be finished before the first row, since a window reads rows above and below
 * its own. The rows are written to a working image and copied to the destination at the end,
 * because neighbours must still be read unchanged.
 */
#include "engine/filters/tone/chromatic_aberration.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/enhance_luminance_plane.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

// Members of MP_KernelJob for this kernel.
enum { kRadius = 0, kPanorama = 1, kReach = 2, kWidthLimit = 3 };
// Indexes the job's scalar array, whereas the values above index its integer array.
enum { kStrength = 0 };

// 0.3333 / 65535: the mean absolute difference per channel in 0..1 units.
constexpr float kDifferenceScale = 5.085832e-06f;
// A mean difference up to this value gives strength 0 and leaves the pixel as it is. With a job
// strength of 20, a mean of 0.05 gives 0.6, and from 0.07 on the pixel turns fully grey.
constexpr float kThreshold = 0.02f;

// How a window treats columns beyond the picture's sides: no test at all, cut off at the edge, or
// continued on the opposite side. As a template argument it costs no branch in the inner loop.
enum class Columns { kInterior, kClipped, kWrapped };

// Half width of window row ky, held to what the weight rows cover.
inline int halfWidth(const MP_Params* params, int ky, int limit) {
  // The record stores offsets -500..500 shifted up by 500. A negative entry is read as 0, so the
  // window row keeps its middle column.
  const int lx = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
  return lx < 0 ? 0 : (lx > limit ? limit : lx);
}

inline int wrapColumn(int column, int width) {
  // The remainder keeps the sign of its left operand, so it needs the second step: at width 100,
  // column -1 stays -1 and then becomes 99, while 103 becomes 3. A window wider than the picture
  // works too.
  column %= width;
  return column < 0 ? column + width : column;
}

// Fringe strength s of pixel (x, y), 0..1.
template <Columns kMode>
inline float fringeStrength(const MP_KernelJobBlock& job, const MP_Params* params, int x, int y) {
  const int width = job.width;
  const int r = job.integer[kRadius];
  const auto* plane = static_cast<const uint16_t*>(job.buffer[0]);
  const uint16_t* source = job.source;
  const size_t centre = static_cast<size_t>(y) * width + x;
  const int l0 = plane[centre];
  const int r0 = source[3 * centre], g0 = source[3 * centre + 1], b0 = source[3 * centre + 2];
  // Difference weight of neighbour luminance l1: entry l1 - l0 around the middle.
  const float* difference = MP_LUTFloatWide + MP_LUT_WIDE_MIDDLE - l0;
  float sumWeight = 0.0f;
  float sumDifference = 0.0f;
  // Rows are cut off at the top and bottom in all three modes; only columns can wrap.
  const int ky0 = std::max(-r, -y);
  const int ky1 = std::min(r, job.height - 1 - y);
  for (int ky = ky0; ky <= ky1; ++ky) {
    const int lx = halfWidth(params, ky, job.integer[kWidthLimit]);
    int kx0 = -lx, kx1 = lx;
    if constexpr (kMode == Columns::kClipped) {
      kx0 = std::max(-lx, -x);
      kx1 = std::min(lx, width - 1 - x);
    }
    const float* spatial = MP_KernelWeightRow(ky);
    const size_t row = static_cast<size_t>(y + ky) * width;
    for (int kx = kx0; kx <= kx1; ++kx) {
      int column = x + kx;
      if constexpr (kMode == Columns::kWrapped) column = wrapColumn(column, width);
      const size_t i = row + column;
      const uint16_t* n = source + 3 * i;
      // The table pointer was shifted by -l0, so the neighbour's luminance is the index, and l1 -
      // l0 stays within 65535 either side of the middle. Neighbours of similar luminance count
      // most.
      const float w = spatial[kx] * difference[plane[i]];
      sumWeight += w;
      sumDifference += w * static_cast<float>(std::abs(r0 - n[0]) + std::abs(g0 - n[1]) + std::abs(b0 - n[2]));
    }
  }
  // The pixel itself is in its window, so the weight sum is above 0.
  return MP_clampUnitF((sumDifference * kDifferenceScale / sumWeight - kThreshold) * job.scalar[kStrength]);
}

// Calls pixel.template operator()<mode>(x) for every column of a row: the
// left and right borders with clipped (or, in panorama mode, wrapped)
// columns, the interior without tests.
template <class Pixel>
inline void forColumns(const MP_KernelJobBlock& job, Pixel&& pixel) {
  const int width = job.width;
  const int reach = job.integer[kReach];
  const int left = std::min(width, reach);
  // With width 100 and reach 10, columns 0..9 and 89..99 are borders and 10..88 interior. When the
  // reach is at least the width, left and right both equal the width and the first loop handles
  // the whole row.
  const int right = std::max(left, width - reach - 1);
  const bool panorama = job.integer[kPanorama] != 0;
  auto border = [&](int x) {
    if (panorama)
      pixel.template operator()<Columns::kWrapped>(x);
    else
      pixel.template operator()<Columns::kClipped>(x);
  };
  for (int x = 0; x < left; ++x) border(x);
  for (int x = left; x < right; ++x) pixel.template operator()<Columns::kInterior>(x);
  for (int x = right; x < width; ++x) border(x);
}

// Main-pass rows: the fast worker writes trunc(raw (1 - s) + L0 s) per
// channel, the full one the colour c0 (1 - s) + L0 / 65535 s through the
// blend tail (layer method, opacity, geometry).
template <bool kFull>
void aberrationRows(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const auto* plane = static_cast<const uint16_t*>(job.buffer[0]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    forColumns(job, [&]<Columns kMode>(int x) {
      const uint16_t* in = job.source + 3 * (row + x);
      uint16_t* out = job.destination + 3 * (row + x);
      if constexpr (kFull) {
        // The strength and the luminance are taken from the source at (x, y), while the fade is
        // applied to the colour MP_finishPixel passes in.
        MP_finishPixel(in, out, x, y, job.width, job.height, job.geometryRow, params, job.layerMethod, job.opacity,
                       [&](const MP_Color3& c0) {
                         const float s = fringeStrength<kMode>(job, params, x, y);
                         const float grey = static_cast<float>(plane[row + x]) * MP_INV65535F * s;
                         return MP_Color3{c0.r * (1.0f - s) + grey, c0.g * (1.0f - s) + grey,
                                          c0.b * (1.0f - s) + grey};
                       });
      } else {
        const float s = fringeStrength<kMode>(job, params, x, y);
        const float grey = static_cast<float>(plane[row + x]) * s;
        for (int c = 0; c < 3; ++c) {
          // A sample of 40000 with luminance 30000 and s = 0.25 becomes 37500. Since s stays in
          // 0..1 the value cannot go negative, so only the top is capped.
          const float v = static_cast<float>(in[c]) * (1.0f - s) + grey;
          out[c] = static_cast<uint16_t>(v < 65535.0f ? v : 65535.0f);
        }
      }
    });
  }
}

// Difference weights 1 / (|d| / 65535 + 0.05) for d = +-i, i in the job's range.
void differenceWeightJob(TaskFuncParams task) {
  const float step = 1.0f / 65535.0f;
  for (int i = task.firstRow; i < task.endRow; ++i) {
    // The weight runs from 20 at equal luminance down to about 0.95 at the full distance. The 0.05
    // keeps the division finite at i = 0, where both writes hit the middle entry.
    const float w = 1.0f / (static_cast<float>(i) * step + 0.05f);
    MP_LUTFloatWide[MP_LUT_WIDE_MIDDLE + i] = w;
    MP_LUTFloatWide[MP_LUT_WIDE_MIDDLE - i] = w;
  }
}

}  // namespace

int MP_chromaticAberrationRadius(const MP_Params* params) {
  const float radius = params->p[0][0] * static_cast<float>(MP_MAX_CA_KERNELSIZE) * params->previewscalingfactor *
                       params->unit_kernel_multiplier;
  // The lower bound also keeps the later division by r * r from hitting 0, and the upper one keeps
  // ky inside the record's table of half widths.
  return std::clamp(MP_cutToInt(radius), 1, MP_MAX_KERNEL_HEIGHT);
}

int MP_calcPixelChromaticAberration(int width, int height, unsigned short* source, unsigned short* destination,
                                    int, int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_SUCCESS;
  const int r = MP_chromaticAberrationRadius(params);
  const float strength = 20.0f * params->p[1][0];
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return MP_OUTOFMEMORY;
  // Eight bytes per pixel: two for the luminance plane and six for the working image that follows
  // it. A picture of 4000 x 3000 needs 96,000,000 bytes.
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 8));
  if (!scratch) return MP_OUTOFMEMORY;
  uint16_t* plane = scratch;
  uint16_t* work = scratch + pixels;
  if (MP_prepareGeometryTables(width, height, 3, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const MP_EnhanceLuminanceJob planeJob{width, source, plane};
  MP_RunEnhanceLuminancePlanePass(&planeJob, height, params);

  // Spatial weights exp(-(kx^2 + ky^2) / r^2), never below exp(-1), over every
  // column a window row reaches.
  KernelJobBlock weights;
  weights.width = width;
  weights.height = height;
  weights.radius = r;
  weights.weightScale = 65535.0f / static_cast<float>(r * r);
  weights.params = params;
  MP_RunKernelWeightPass(&weights, params, MP_tableJobsCapped());
  // Window rows can be wider than r, so the larger value counts, but not beyond the half width a
  // weight row holds.
  const int widthLimit = std::min(MP_KERNELWEIGHT_HALF, std::max<int>(r, params->lx_max));

  MP_runTablePass(differenceWeightJob, MP_kernelTask(params), MP_tableJobsCapped());

  const MP_BlendRow blend = MP_readBlendRow(params, 2);
  // The job's destination is the working image, not the caller's buffer, so the source stays
  // intact even when both buffers are the same.
  MP_setKernelJob(width, height, source, work, blend, 3);
  MP_KernelJob.buffer[0] = plane;
  MP_KernelJob.integer[kRadius] = r;
  MP_KernelJob.integer[kPanorama] = MP_UI_GetPanoramaMode() > 0 ? 1 : 0;
  MP_KernelJob.integer[kWidthLimit] = widthLimit;
  int reach = 0;
  // Uses the same clamped half widths as the window loop. That is what entitles the interior
  // columns to skip their bounds test.
  for (int ky = -r; ky <= r; ++ky) reach = std::max(reach, halfWidth(params, ky, widthLimit));
  MP_KernelJob.integer[kReach] = reach;
  MP_KernelJob.scalar[kStrength] = strength;
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? aberrationRows<true> : aberrationRows<false>, MP_kernelTask(params), height, 1);

  // A cancelled run leaves the destination as it was.
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, work, pixels * 6);
  return MP_SUCCESS;
}
