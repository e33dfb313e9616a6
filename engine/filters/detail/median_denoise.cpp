/*
 * Replaces each channel of a pixel with a mix of its 3 x 3 median and its source value, then fades
 * that by the mask curve at the pixel's luminance. The entry function gets its memory and tables
 * first, fills the shared job block and the mask table, and picks one of four row workers before
 * the passes start. The workers read the source and write a separate scratch image, because
 * neighbouring rows still need the unfiltered values. That image reaches the destination in one
 * copy at the end.
 */
#include "engine/filters/detail/median_denoise.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/shared_tables.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/denoise_window.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kStrengthRow = 0;
constexpr int kMaskRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

struct MedianJob {
  // Must stay the first member: the passes are handed this block's address, and the workers cast
  // the context back to MedianJob.
  KernelJobBlock frame;
  float strength = 0.0f;
  // Panorama mode: 3 * width channel offsets, entry i = 3 * (i mod width),
  // so column x + d (d = -1, 0, 1) is entry x + width + d.
  const int* columns = nullptr;
};
MedianJob g_job;

// Mask lookup: the weighted luminance of the 16-bit channels, truncated and
// taken modulo 65536.
inline float MaskAt(const MP_Params* params, const uint16_t* px) {
  const float l = params->lumr * px[0] + params->lumg * px[1] + params->lumb * px[2];
  // The bounds keep the float to int conversion defined. A NaN or negative sum gives 0, and a huge
  // one gives 2147483647, whose low 16 bits select entry 65535. A sum of 65536 wraps to entry 0.
  const int i = l > 0.0f ? (l < 2147483520.0f ? static_cast<int>(l) : 2147483647) : 0;
  return MP_SplineLUT[i & 0xFFFF];
}

// Full selects the path through MP_finishPixel with layer blending and geometry, and Panorama
// selects the wrapping column table. Both are template parameters, so the pixel loop carries no
// test for either.
template <bool Full, bool Panorama>
void Rows(TaskFuncParams tp) {
  const MedianJob& job = *static_cast<const MedianJob*>(tp.context);
  const KernelJobBlock& b = job.frame;
  const int w = b.width;
  const float s = job.strength;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // The size_t cast comes first so that the row offset is not multiplied in int, which large
    // images could overflow.
    const uint16_t* up = b.source + static_cast<size_t>(MP_denoiseRow(y - 1, b.height)) * w * 3;
    const uint16_t* row = b.source + static_cast<size_t>(y) * w * 3;
    const uint16_t* down = b.source + static_cast<size_t>(MP_denoiseRow(y + 1, b.height)) * w * 3;
    uint16_t* out = b.output + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      int l, c, r;
      if constexpr (Panorama) {
        // With w = 4, x = 0 reads entry 3, offset 9, the last column; x = 3 reads entry 8 for its
        // right neighbour, offset 0, the first column.
        l = job.columns[x + w - 1];
        c = job.columns[x + w];
        r = job.columns[x + w + 1];
      } else {
        l = 3 * MP_denoiseColumn(x - 1, w, false);
        c = 3 * x;
        r = 3 * MP_denoiseColumn(x + 1, w, false);
      }
      const uint16_t* in = row + c;
      auto mixed = [&](int k) {
        const uint16_t med = MP_denoiseMedian9(up[l + k], up[c + k], up[r + k], row[l + k], row[c + k], row[r + k],
                                     down[l + k], down[c + k], down[r + k]);
        // In 16-bit units: strength 0.25, median 1000 and source 2000 give 250 + 1500 = 1750.
        return s * static_cast<float>(med) + (1.0f - s) * static_cast<float>(in[k]);
      };
      if constexpr (Full) {
        MP_finishPixel(in, out + 3 * x, x, y, w, b.height, kGeometryRow, tp.params, b.blendMode, b.opacity,
                       [&](const MP_Color3& o) {
                         const float m = MaskAt(tp.params, in);
                         MP_Color3 f{mixed(0) * MP_INV65535F, mixed(1) * MP_INV65535F, mixed(2) * MP_INV65535F};
                         // A mask of 1 or more keeps the filtered colour as it is, so curve values
                         // above 1 never extrapolate past it.
                         if (m < 1.0f) {
                           f.r = m * f.r + (1.0f - m) * o.r;
                           f.g = m * f.g + (1.0f - m) * o.g;
                           f.b = m * f.b + (1.0f - m) * o.b;
                         }
                         return f;
                       });
      } else {
        const float m = MaskAt(tp.params, in);
        for (int k = 0; k < 3; ++k) {
          float v = mixed(k);
          if (m < 1.0f) v = m * v + (1.0f - m) * static_cast<float>(in[k]);
          // Truncates rather than rounds, so 1750.9 becomes 1750. The comparisons are ordered so
          // that NaN ends as 0.
          out[3 * x + k] = v > 0.0f ? (v < 65535.0f ? static_cast<uint16_t>(v) : uint16_t(65535)) : uint16_t(0);
        }
      }
    }
  }
}

// Indexed [full][panorama]; the order of the entries has to match the template arguments.
constexpr TaskFunc kWorkers[2][2] = {{Rows<false, false>, Rows<false, true>}, {Rows<true, false>, Rows<true, true>}};

}  // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, unsigned short* source, unsigned short* destination, int,
                              int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // The workers write RGB48 pixels whatever byte count the caller names.
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  int* columns = nullptr;
  if (panorama) {
    // Built once for the run: no worker may run without it.
    columns = static_cast<int*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * 3, sizeof(int)));
    if (!columns) return MP_OUTOFMEMORY;
    for (int i = 0; i < 3 * width; ++i) columns[i] = 3 * (i % width);
  }

  g_job = MedianJob{};
  KernelJobBlock& b = g_job.frame;
  b.width = width;
  b.height = height;
  b.source = source;
  b.output = scratch;
  b.params = params;
  b.blendMode = MP_KernelBlendMode(params, kLayerRow);
  b.opacity = MP_KernelOpacity(params, kLayerRow);
  g_job.strength = params->p[kStrengthRow][0];
  g_job.columns = columns;

  const int threads = MP_UI_GetThreadCount();
  MP_MT_fillSplineLUT(MP_SplineLUT, params, kMaskRow);
  const bool full = MP_KernelNeedsMaskedWorker(params, kLayerRow);
  MP_RunKernelPasses(kWorkers[full][panorama], &b, params, threads, 8);
  // Freed only after the passes have returned, since the workers read it through g_job.columns.
  // Outside panorama mode it is null, which free accepts.
  std::free(columns);
  // A cancelled run leaves rows of the scratch image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
  return MP_SUCCESS;
}
