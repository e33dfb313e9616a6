/*
 * Replaces the channels of a pixel by weighted means over a diamond-shaped search window, or
 * pushes them away from those means, with weights taken from how alike the patches around two
 * pixels are. MP_runChromaHD is the one path for all four kernels: it converts the source to a
 * float plane in the scratch buffer, runs the table pass, then filters tile by tile into a picture
 * of its own and copies that out. The jobs share the global MP_HDJob block and read it through the
 * task context, so it has to stay unchanged until the last wait has returned.
 */
#include "engine/filters/detail/chroma_hd.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/picture_functions.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/core/work_threads.h"
#include "engine/filters/detail/hd_finish.h"
#include "engine/framework/geometry.h"
#include "engine/framework/layer_blend.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kSplineRow = 2;
constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

// The taps of a patch in one fixed order (rows from the top, columns from the
// left), as plane offsets with their factors g * 65535 / sum g, so that the
// weighted sum of squared differences is the range-table index directly.
// Summing in this order makes the interior and the general path agree bit
// for bit where both apply.
template <int K>
struct Taps {
  // The patch is the diamond |dx| + |dy| <= K: 5 taps for K = 1, 13 for K = 2.
  static constexpr int kMax = 2 * K * K + 2 * K + 1;  // the unclipped diamond
  int count = 0;
  std::ptrdiff_t offset[kMax];
  float factor[kMax];

  // The extent has to include the pixel itself, so that there is at least one tap and the division
  // by the sum is defined. The offsets hold for one plane width only.
  void build(const MP_HDPatchWeights& g, const MP_HDPatchExtent& e, int width) {
    float weights[kMax];
    float sum = 0.0f;
    count = 0;
    for (int dy = e.dy0; dy <= e.dy1; ++dy) {
      const int reach = K - (dy < 0 ? -dy : dy);
      const int dx0 = e.dx0 > -reach ? e.dx0 : -reach;
      const int dx1 = e.dx1 < reach ? e.dx1 : reach;
      for (int dx = dx0; dx <= dx1; ++dx) {
        offset[count] = static_cast<std::ptrdiff_t>(dy) * width + dx;
        weights[count] = g.at(dx, dy);
        sum += weights[count];
        ++count;
      }
    }
    // The factors add up to 65535 whatever was clipped, so a patch cut off at the border gives
    // distances on the same scale as a full one. With plane values in 0..1, a difference of 0.1 in
    // all taps gives 0.01 * 65535, about 655.
    for (int i = 0; i < count; ++i) factor[i] = weights[i] * 65535.0f / sum;
  }
};

struct Distance3 {
  float r, g, b;
};

// The three distance indices of a candidate over the first `count` taps;
// `own` holds the pixel's own taps. Count known at compile time for the
// unclipped patch, so the taps unroll.
template <int Count>
inline Distance3 patchDistance(const MP_HDFloat3* candidate, const std::ptrdiff_t* offset, const float* factor,
                               const MP_HDFloat3* own) {
  Distance3 d{0.0f, 0.0f, 0.0f};
  for (int i = 0; i < Count; ++i) {
    const MP_HDFloat3& p = candidate[offset[i]];
    const float dr = p.r - own[i].r, dg = p.g - own[i].g, db = p.b - own[i].b;
    d.r += factor[i] * (dr * dr);
    d.g += factor[i] * (dg * dg);
    d.b += factor[i] * (db * db);
  }
  return d;
}

// Same sum with the tap count known only at run time, for patches clipped at the border.
inline Distance3 patchDistance(const MP_HDFloat3* candidate, const std::ptrdiff_t* offset, const float* factor,
                               const MP_HDFloat3* own, int count) {
  Distance3 d{0.0f, 0.0f, 0.0f};
  for (int i = 0; i < count; ++i) {
    const MP_HDFloat3& p = candidate[offset[i]];
    const float dr = p.r - own[i].r, dg = p.g - own[i].g, db = p.b - own[i].b;
    d.r += factor[i] * (dr * dr);
    d.g += factor[i] * (dg * dg);
    d.b += factor[i] * (db * db);
  }
  return d;
}

// One job: the pixels of rows [firstRow, endRow).
template <int K, bool Full, MP_HDChromaResult Result>
void filterJob(TaskFuncParams task) {
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const int width = job.width;
  const int height = job.height;
  int L = job.searchRadius;
  // Holds L to 0..MP_HD_MAX_SEARCH_RADIUS whatever the job block carries; at 0 the pixel is its
  // own sole candidate and the estimate equals the pixel.
  if (L < 0) L = 0;
  if (L > MP_HD_MAX_SEARCH_RADIUS) L = MP_HD_MAX_SEARCH_RADIUS;
  const auto* plane = reinterpret_cast<const MP_HDFloat3*>(job.floatPlane);
  uint16_t* out = job.destination;

  MP_HDPatchWeights g;
  g.build(K, job.patchSigma);
  Taps<K> interior;
  // Built once per job, as pixels away from the border share the same offsets and factors. The
  // clipped set is rebuilt for each border pixel.
  interior.build(g, {-K, K, -K, K}, width);
  Taps<K> clipped;

  for (int y = task.firstRow; y < task.endRow; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * width + x;
      const MP_HDFloat3* centre = plane + index;
      const MP_Color3 c{centre->r, centre->g, centre->b};
      uint16_t* px = out + index * 3;

      float geometry = 1.0f;
      // With Full false the compiler drops this test and the opacity stays 1. Where the opacity is
      // 0 the pixel is still written, because the output picture starts without the source in it.
      if (Full && params->geometry_needed != 0) {
        geometry = MP_calcGeometryMethodOpacity(x, y, width, height, kGeometryRow, params);
        if (geometry <= 0.0f) {
          MP_writePixel16(px, c);
          continue;
        }
      }

      const Taps<K>* taps = &interior;
      int vFirst = -L, vLast = L;
      MP_HDWindow window{};
      // Interior pixels use the whole patch and the whole window without range tests. For the
      // others the patch is clipped first, and its extent then goes into the window calculation,
      // so the order of the two calls matters.
      const bool inside = MP_HDIsInterior(x, y, width, height, K, L);
      if (!inside) {
        const MP_HDPatchExtent extent = MP_calcHDPatchExtent(x, y, width, height, K);
        clipped.build(g, extent, width);
        taps = &clipped;
        window = MP_calcHDWindow(x, y, width, height, L, extent);
        vFirst = window.vFirst;
        vLast = window.vLast;
      }
      // The pixel's own taps are gathered once here, since they are compared with those of all
      // candidates: 61 of them for an unclipped window with L = 5.
      MP_HDFloat3 own[Taps<K>::kMax];
      for (int i = 0; i < taps->count; ++i) own[i] = centre[taps->offset[i]];

      float wR = 0.0f, wG = 0.0f, wB = 0.0f, sR = 0.0f, sG = 0.0f, sB = 0.0f;
      for (int v = vFirst; v <= vLast; ++v) {
        // The search window is a diamond too: row v reaches L - |v| columns to either side, which
        // makes 2L(L + 1) + 1 candidates.
        const int reach = L - (v < 0 ? -v : v);
        const int uFirst = inside ? -reach : window.uFirst(v);
        const int uLast = inside ? reach : window.uLast(v);
        const MP_HDFloat3* row = centre + static_cast<std::ptrdiff_t>(v) * width;
        for (int u = uFirst; u <= uLast; ++u) {
          const MP_HDFloat3* candidate = row + u;
          // The unrolled form fits here because an unclipped patch has exactly kMax taps; a
          // clipped one has to pass its own count.
          const Distance3 d = inside ? patchDistance<Taps<K>::kMax>(candidate, taps->offset, taps->factor, own)
                                     : patchDistance(candidate, taps->offset, taps->factor, own, taps->count);
          const float r = MP_HDRangeWeight[MP_HDRangeIndex(d.r)];
          const float gg = MP_HDRangeWeight[MP_HDRangeIndex(d.g)];
          const float b = MP_HDRangeWeight[MP_HDRangeIndex(d.b)];
          wR += r;
          wG += gg;
          wB += b;
          sR += r * candidate->r;
          sG += gg * candidate->g;
          sB += b * candidate->b;
        }
      }
      // The pixel itself has weight 1 in every channel, so no sum is below 1.
      const MP_Color3 e{sR / wR, sG / wG, sB / wB};

      MP_Color3 t = e;
      // Mirrors the estimate at the pixel: c = 0.6 and e = 0.5 give 0.7. The value can leave 0..1,
      // as c = 0.9 and e = 0.7 give 1.1.
      if (Result == MP_HD_CHROMA_SHARPEN) t = {2.0f * c.r - e.r, 2.0f * c.g - e.g, 2.0f * c.b - e.b};
      MP_HDFinishPixel<Full>(px, c, t, geometry, job, params);
    }
  }
}

// Turns the run-time flag into a template argument, so that the inner loops carry no test for it.
template <int K, MP_HDChromaResult Result>
TaskFunc pickByWorker(bool full) {
  return full ? filterJob<K, true, Result> : filterJob<K, false, Result>;
}

// A patch radius up to 1 selects the K = 1 worker and any larger one K = 2, so a new radius needs
// its own instantiation here.
TaskFunc pickWorker(int K, bool full, MP_HDChromaResult result) {
  if (result == MP_HD_CHROMA_SHARPEN)
    return K <= 1 ? pickByWorker<1, MP_HD_CHROMA_SHARPEN>(full) : pickByWorker<2, MP_HD_CHROMA_SHARPEN>(full);
  return K <= 1 ? pickByWorker<1, MP_HD_CHROMA_DENOISE>(full) : pickByWorker<2, MP_HD_CHROMA_DENOISE>(full);
}


constexpr MP_HDChromaMember kDeNoiseHD{MP_HD_VARIANT_HD, MP_HD_CHROMA_DENOISE};
constexpr MP_HDChromaMember kDeNoiseUHD{MP_HD_VARIANT_UHD, MP_HD_CHROMA_DENOISE};
constexpr MP_HDChromaMember kDeNoiseU2HD{MP_HD_VARIANT_U2HD, MP_HD_CHROMA_DENOISE};
constexpr MP_HDChromaMember kSharpenHD{MP_HD_VARIANT_HD, MP_HD_CHROMA_SHARPEN};

}  // namespace

void MP_MT_HDFloat3PlaneBand(TaskFuncParams task) {
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const float k = MP_INV65535F;
  const std::size_t width = static_cast<std::size_t>(job.width);
  auto* plane = reinterpret_cast<MP_HDFloat3*>(job.floatPlane);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const uint16_t* s = job.source + static_cast<std::size_t>(y) * width * 3;
    MP_HDFloat3* p = plane + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x, s += 3, ++p) *p = {s[0] * k, s[1] * k, s[2] * k};
  }
}

int MP_calcHDChromaTileHeight(MP_HDVariant variant, int threads) {
  if (threads < 1) threads = 1;
  // Integer division: 8 threads give 512 / 6 = 85 rows, one thread gives 10.
  if (variant == MP_HD_VARIANT_UHD) return 64 * threads / 6;
  if (variant == MP_HD_VARIANT_U2HD) return 8 * threads;
  return 16 * threads;
}

int MP_calcHDChromaTileCount(MP_HDVariant variant, int height, int threads) {
  const int D = MP_calcHDChromaTileHeight(variant, threads);
  // The fraction is dropped, so tiles come out taller than the nominal height: 1000 rows at 128
  // per tile give 7 tiles of about 143 rows. A picture lower than one tile makes a single tile.
  const int tiles = static_cast<int>(static_cast<float>(height) / static_cast<float>(D));
  return tiles > 1 ? tiles : 1;
}

bool MP_HDChromaReportsEveryTile(MP_HDVariant variant, const MP_HDRadii& radii, float quality) {
  if (variant == MP_HD_VARIANT_U2HD) return radii.L >= 5;
  // The added 0.1 keeps a slider at k / 9 from falling to k - 1 through rounding: 5 / 9 gives 5.1
  // and so 5, while 0.5 gives 4.6 and so 4.
  int q = static_cast<int>(MP_clampUnitF(quality) * 9.0f + 0.1f);
  return q >= 5;
}

int MP_HDChromaBandEnd(int tile, int band, int tiles, int jobs, int height) {
  if (tiles < 1) tiles = 1;
  if (jobs < 1) jobs = 1;
  if (tile >= tiles - 1 && band >= jobs) return height;
  const float h = static_cast<float>(height);
  // For 100 rows, 2 tiles and 4 jobs, the first tile's bands end at 12, 25, 37 and 50, and the
  // second tile's first band at 62. The very last band skips this formula, so float rounding
  // cannot lose the bottom row.
  const int end = static_cast<int>(static_cast<float>(band) * h / static_cast<float>(jobs * tiles) +
                                   static_cast<float>(tile) / static_cast<float>(tiles) * h);
  return end < height ? end : height;
}

int MP_runChromaHD(const MP_HDChromaMember& member, int width, int height, const unsigned short* source,
                   unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  // Slider rows may come from preset or project files: held to 0..1 so that
  // the quality index stays inside its tables and L inside 1..50.
  const float quality = MP_clampUnitF(params->p[1][0]);
  const MP_HDRadii radii = MP_calcHDRadii(member.variant, quality);
  const float h = MP_calcHDStrength(MP_clampUnitF(params->p[0][0]), params->previewscalingfactor, MP_HD_STRENGTH_CHROMA);

  // A width or height of 0 or less counts as an empty picture, which ends below with nothing
  // written.
  const uint64_t pixels =
      width > 0 && height > 0 ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) : 0;
  void* scratch = MP_UI_GetScratchBuffer(pixels * sizeof(MP_HDFloat3));
  if (!scratch) return MP_OUTOFMEMORY;
  if (pixels == 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The tiles go to a picture of their own, which reaches the destination
  // only when the run was not cancelled: a cancel between two tiles leaves
  // the destination (also the source, in place) as it was.
  const std::unique_ptr<unsigned short, decltype(&std::free)> output(
      static_cast<unsigned short*>(MP_AllocPixels(width, height, 6)), &std::free);
  if (!output) return MP_OUTOFMEMORY;
  const bool full = MP_HDNeedsFullWorker(params, kLayerRow);

  // Reset first, so that no field of an earlier run remains.
  MP_HDJob = MP_HDJobBlock{};
  MP_HDJob.width = width;
  MP_HDJob.height = height;
  MP_HDJob.layerOpacity = params->p[kLayerRow][1] * 0.01f;
  MP_HDJob.patchSigma = MP_HD_PATCH_SIGMA;
  MP_HDJob.layerMethod = static_cast<int>(params->p[kLayerRow][0]);
  MP_HDJob.geometryRow = kGeometryRow;
  MP_HDJob.patchRadius = radii.K;
  MP_HDJob.searchRadius = radii.L;
  MP_HDJob.source = source;
  MP_HDJob.destination = output.get();
  MP_HDJob.floatPlane = static_cast<float*>(scratch);

  // Has to come before the filter jobs, which look up their range weights in a table.
  MP_HDRunTablePass(params, h, kSplineRow);

  const int jobs = MP_WorkThreadCount();
  TaskFuncParams base{};
  base.params = params;
  base.context = &MP_HDJob;
  MP_RunThreadRule(MP_MT_HDFloat3PlaneBand, base, height, jobs);

  const TaskFunc worker = pickWorker(radii.K, full, member.result);
  const int tiles = MP_calcHDChromaTileCount(member.variant, height, jobs);
  const bool everyTile = MP_HDChromaReportsEveryTile(member.variant, radii, quality);
  // Carried on across the tiles: each band starts where the last non-empty one ended, so rounding
  // can leave neither gaps nor overlaps between bands.
  int begin = 0;
  for (int t = 0; t < tiles; ++t) {
    TaskFuncParams task = base;
    task.jobCount = jobs;
    for (int j = 1; j <= jobs; ++j) {
      const int end = MP_HDChromaBandEnd(t, j, tiles, jobs, height);
      // With more jobs than rows in a tile some bands are empty; their rows fall to a later band.
      if (end <= begin) continue;
      task.firstRow = begin;
      task.endRow = end;
      task.jobIndex = j - 1;
      RunTask(worker, task);
      begin = end;
    }
    // All bands of the tile have to be finished before begin is reported as the number of rows
    // done.
    WaitForTasks();
    if (everyTile || t % 4 == 0) MP_ReportKernelProgress(begin, height);
  }
  // A cancelled run returns MP_SUCCESS as well, so the return value does not tell whether the
  // destination was written.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(output.get(), destination, width, height);
  return MP_SUCCESS;
}

int MP_calcPixelDeNoiseHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return MP_runChromaHD(kDeNoiseHD, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseUHD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return MP_runChromaHD(kDeNoiseUHD, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseU2HD(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params) {
  return MP_runChromaHD(kDeNoiseU2HD, width, height, source, destination, params);
}

int MP_calcPixelHDSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return MP_runChromaHD(kSharpenHD, width, height, source, destination, params);
}
