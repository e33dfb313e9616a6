/*
 * Denoises or sharpens an RGB48 picture by averaging, for each pixel, the neighbours whose
 * surrounding luminance patch resembles its own. MP_runLuminanceHD gets the memory and calls
 * MP_runLuminanceHDPasses, which fills the shared job block MP_HDJob, runs the table and float4
 * plane passes and then the filter tiles. pickWorker chooses the filterJob instance for patch
 * size, finish and result, and the jobs reach their input through the address of the job block.
 * The tables and the whole plane must be ready before the first tile, because a job reads
 * candidates from rows outside its own band.
 */
#include "engine/filters/detail/luminance_hd.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>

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

// The taps of a patch in one fixed order (rows from the top, columns from the
// left), as plane offsets with their factors g * 65535 / sum g. Summing a
// candidate's distance in this order makes the interior path and the general
// path agree bit for bit where both apply.
template <int K>
struct Taps {
  // 5 taps for K = 1 and 13 for K = 2; a clipped patch has fewer, so the fixed arrays hold it as
  // well.
  static constexpr int kMax = 2 * K * K + 2 * K + 1;  // the unclipped diamond
  int count = 0;
  std::ptrdiff_t offset[kMax];
  float factor[kMax];

  // Needs an extent that leaves at least one tap, since the weights are divided by their sum at
  // the end. The offsets depend on the row width, so a set of taps is valid for one picture width
  // only.
  void build(const MP_HDPatchWeights& g, const MP_HDPatchExtent& e, int width) {
    float weights[kMax];
    float sum = 0.0f;
    count = 0;
    for (int dy = e.dy0; dy <= e.dy1; ++dy) {
      const int reach = K - (dy < 0 ? -dy : dy);
      // Each row is the narrower of the diamond and the extent: with K = 2, dy = -1 and an extent
      // of dx 0..2, reach is 1 and the taps are dx = 0 and 1.
      const int dx0 = e.dx0 > -reach ? e.dx0 : -reach;
      const int dx1 = e.dx1 < reach ? e.dx1 : reach;
      for (int dx = dx0; dx <= dx1; ++dx) {
        offset[count] = static_cast<std::ptrdiff_t>(dy) * width + dx;
        weights[count] = g.at(dx, dy);
        sum += weights[count];
        ++count;
      }
    }
    // The factors add up to 65535 however many taps were cut off, so distances at the border and
    // in the interior share one scale: a difference of 0.01 on every tap gives about 6.55 in both
    // cases.
    for (int i = 0; i < count; ++i) factor[i] = weights[i] * 65535.0f / sum;
  }
};

// The distance index of a candidate: sum of factor * d^2 over the first
// `count` taps, d the luminance difference between the candidate's tap and
// the pixel's own tap. Count known at compile time for the unclipped patch.
template <int Count>
inline float patchDistance(const MP_HDFloat4* candidate, const std::ptrdiff_t* offset, const float* factor,
                           const float* own) {
  float distance = 0.0f;
  for (int i = 0; i < Count; ++i) {
    const float d = candidate[offset[i]].l - own[i];
    distance += factor[i] * (d * d);
  }
  return distance;
}

// The same sum with the count known only at run time, for patches cut by the border.
inline float patchDistance(const MP_HDFloat4* candidate, const std::ptrdiff_t* offset, const float* factor,
                           const float* own, int count) {
  float distance = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float d = candidate[offset[i]].l - own[i];
    distance += factor[i] * (d * d);
  }
  return distance;
}

// The colour of a record.
inline MP_Color3 colourOf(const MP_HDFloat4& p) { return {p.r, p.g, p.b}; }

// One job: the pixels of rows [firstRow, endRow).
template <int K, bool Full, MP_HDLumResult Result>
void filterJob(TaskFuncParams task) {
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const int width = job.width;
  const int height = job.height;
  int L = job.searchRadius;
  // The radius is held to the supported range. With L = 0 the pixel is its own only candidate, so
  // the estimate equals the pixel.
  if (L < 0) L = 0;
  if (L > MP_HD_MAX_SEARCH_RADIUS) L = MP_HD_MAX_SEARCH_RADIUS;
  const auto* plane = reinterpret_cast<const MP_HDFloat4*>(job.floatPlane);
  uint16_t* out = job.destination;

  MP_HDPatchWeights g;
  g.build(K, job.patchSigma);
  Taps<K> interior;
  // The interior taps are the same for every unclipped pixel, so they are built once per job; the
  // clipped set is rebuilt for each border pixel.
  interior.build(g, {-K, K, -K, K}, width);
  Taps<K> clipped;

  for (int y = task.firstRow; y < task.endRow; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t index = static_cast<std::size_t>(y) * width + x;
      const MP_HDFloat4* centre = plane + index;
      const MP_Color3 c = colourOf(*centre);
      uint16_t* px = out + index * 3;

      float geometry = 1.0f;
      // Full is a template constant, so the fast worker drops this test and leaves geometry at 1.
      if (Full && params->geometry_needed != 0) {
        geometry = MP_calcGeometryMethodOpacity(x, y, width, height, job.geometryRow, params);
        // Outside the geometry the pixel is settled before the costly search. It must still be
        // written, because the target is a separate picture that has to be complete.
        if (geometry <= 0.0f) {
          MP_writePixel16(px, c);
          continue;
        }
      }

      // Taps and candidate window: unclipped in the interior, cut by the
      // border elsewhere (sum g over the taps actually used).
      const Taps<K>* taps = &interior;
      int vFirst = -L, vLast = L;
      MP_HDWindow window{};
      const bool inside = MP_HDIsInterior(x, y, width, height, K, L);
      if (!inside) {
        const MP_HDPatchExtent extent = MP_calcHDPatchExtent(x, y, width, height, K);
        clipped.build(g, extent, width);
        taps = &clipped;
        // The window depends on the clipped extent as well as on the border: patchDistance reads
        // every tap of a candidate without a bounds check, so candidate plus tap has to stay
        // inside the plane.
        window = MP_calcHDWindow(x, y, width, height, L, extent);
        vFirst = window.vFirst;
        vLast = window.vLast;
      }
      // The pixel's own luminances are the same for every candidate, so they are gathered once, in
      // tap order, and own[i] pairs with offset[i].
      float own[Taps<K>::kMax];
      for (int i = 0; i < taps->count; ++i) own[i] = centre[taps->offset[i]].l;

      float sumW = 0.0f, sumR = 0.0f, sumG = 0.0f, sumB = 0.0f;
      for (int v = vFirst; v <= vLast; ++v) {
        // The search window is a diamond too: for L = 3 the row v = -1 has reach 2 and covers u =
        // -2..2, and the unclipped window has 25 candidates in all.
        const int reach = L - (v < 0 ? -v : v);
        const int uFirst = inside ? -reach : window.uFirst(v);
        const int uLast = inside ? reach : window.uLast(v);
        const MP_HDFloat4* row = centre + static_cast<std::ptrdiff_t>(v) * width;
        for (int u = uFirst; u <= uLast; ++u) {
          const MP_HDFloat4* candidate = row + u;
          // An unclipped patch has exactly kMax taps, so the version with the fixed count applies;
          // a clipped one passes its own count.
          const float distance =
              inside ? patchDistance<Taps<K>::kMax>(candidate, taps->offset, taps->factor, own)
                     : patchDistance(candidate, taps->offset, taps->factor, own, taps->count);
          // The weight comes from a table look-up instead of an exponential per candidate. One
          // weight serves all three channels, so they are averaged in the same proportions.
          const float w = MP_HDRangeWeight[MP_HDRangeIndex(distance)];
          sumW += w;
          sumR += w * candidate->r;
          sumG += w * candidate->g;
          sumB += w * candidate->b;
        }
      }
      // The pixel itself has weight 1, so sumW >= 1.
      const MP_Color3 e{sumR / sumW, sumG / sumW, sumB / sumW};

      MP_Color3 t = e;
      // t0 mirrors the estimate at the pixel, and a further fifth of that step gives c + 1.2 (c -
      // e): c = 0.5 and e = 0.4 give t0 = 0.6 and t = 0.62. The value can leave 0..1 here, as c =
      // 0.95 and e = 0.85 give 1.07.
      if (Result == MP_HD_LUM_SHARPEN) {
        const MP_Color3 t0{2.0f * c.r - e.r, 2.0f * c.g - e.g, 2.0f * c.b - e.b};
        t = {t0.r + 0.2f * (t0.r - c.r), t0.g + 0.2f * (t0.g - c.g), t0.b + 0.2f * (t0.b - c.b)};
      }
      MP_HDFinishPixel<Full>(px, c, t, geometry, job, params);
    }
  }
}

template <int K, MP_HDLumResult Result>
TaskFunc pickByWorker(bool full) {
  return full ? filterJob<K, true, Result> : filterJob<K, false, Result>;
}

// Turns the run-time choices into template arguments once per run, so the pixel loop has no
// branches for them. Only patch radii 1 and 2 have workers: K below 1 runs as 1 and K above 2 as
// 2.
TaskFunc pickWorker(int K, bool full, MP_HDLumResult result) {
  if (result == MP_HD_LUM_SHARPEN)
    return K <= 1 ? pickByWorker<1, MP_HD_LUM_SHARPEN>(full) : pickByWorker<2, MP_HD_LUM_SHARPEN>(full);
  return K <= 1 ? pickByWorker<1, MP_HD_LUM_DENOISE>(full) : pickByWorker<2, MP_HD_LUM_DENOISE>(full);
}

}  // namespace

void MP_MT_HDFloat4PlaneBand(TaskFuncParams task) {
  // Rows are written at their own place in the plane, so bands with separate rows never touch the
  // same record.
  const MP_HDJobBlock& job = *static_cast<const MP_HDJobBlock*>(task.context);
  const MP_Params* params = task.params;
  const float k = MP_INV65535F;
  const std::size_t width = static_cast<std::size_t>(job.width);
  auto* plane = reinterpret_cast<MP_HDFloat4*>(job.floatPlane);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const uint16_t* s = job.source + static_cast<std::size_t>(y) * width * 3;
    MP_HDFloat4* p = plane + static_cast<std::size_t>(y) * width;
    for (std::size_t x = 0; x < width; ++x, s += 3, ++p) {
      const float R = s[0] * k, G = s[1] * k, B = s[2] * k;
      *p = {R, G, B, params->lumg * G + params->lumr * R + params->lumb * B};
    }
  }
}

// Reads size, source and plane from MP_HDJob, which must therefore be filled before the call.
void MP_HDRunFloat4PlanePass(MP_Params* params) {
  TaskFuncParams base{};
  base.params = params;
  base.context = &MP_HDJob;
  MP_RunThreadRule(MP_MT_HDFloat4PlaneBand, base, MP_HDJob.height);
}

MP_HDRadii MP_calcHDLumRadii(const MP_HDLumMember& member, const MP_Params* params) {
  MP_HDRadii radii = MP_calcHDRadii(member.variant, params->p[1][0]);
  // Only the patch shrinks to the 5-tap cross; the search radius still follows the quality.
  if (member.crossPatchOnly) radii.K = 1;
  return radii;
}

int MP_calcHDLumTileCount(const MP_HDLumMember& member, int width, int height, int L, int threads) {
  if (threads < 1) threads = 1;
  // The product is formed in float, so a large picture cannot overflow int. 6000 x 4000 with 8
  // threads has a side of about 4899, and 4899 / 512 gives 9 tiles.
  const float side = std::sqrt(static_cast<float>(width) * static_cast<float>(height));
  int tiles = static_cast<int>(side / static_cast<float>(threads * 64));
  if (tiles < 1) tiles = 1;
  if (member.variant != MP_HD_VARIANT_HD) {
    // Whole division: L from 8 to 15 gives 1 and changes nothing, while L = 16 gives 2 and would
    // turn 9 tiles into 18.
    const int factor = L / 8;
    if (factor > 1) tiles *= factor;
  }
  return tiles;
}

void MP_HDRunLuminanceTiles(const MP_HDLumMember& member, MP_Params* params, bool fullWorker, int tiles) {
  const TaskFunc worker = pickWorker(MP_HDJob.patchRadius, fullWorker, member.result);
  const int height = MP_HDJob.height;
  const int jobs = MP_WorkThreadCount();
  if (tiles < 1) tiles = 1;
  for (int t = 0; t < tiles; ++t) {
    // The end of a tile and the start of the next come from the same expression, so no row is lost
    // or filtered twice: 1000 rows in 3 tiles give 0..333, 333..666 and 666..1000, each end
    // excluded.
    int first = static_cast<int>(static_cast<float>(t) / static_cast<float>(tiles) * static_cast<float>(height));
    int end = static_cast<int>(static_cast<float>(t + 1) / static_cast<float>(tiles) * static_cast<float>(height));
    if (first < 0) first = 0;
    // The last tile is set to end at the height, so rounding in float cannot drop the final rows.
    if (end > height || t == tiles - 1) end = height;
    // With more tiles than rows some tiles are empty; they start no jobs but still count as
    // progress.
    if (end > first) {
      // The jobs share the tile in row bands: each writes whole rows, so no
      // two jobs write into the same cache line of the destination.
      TaskFuncParams task{};
      task.params = params;
      task.context = &MP_HDJob;
      task.jobCount = jobs;
      int begin = first;
      for (int j = 1; j <= jobs; ++j) {
        const int bandEnd = first + MP_BandEnd(j, jobs, end - first);
        // A tile with fewer rows than jobs gives empty bands. They are skipped and begin stays
        // where it is, so the next band continues without a gap.
        if (bandEnd <= begin) continue;
        task.firstRow = begin;
        task.endRow = bandEnd;
        task.jobIndex = j - 1;
        RunTask(worker, task);
        begin = bandEnd;
      }
      // The tile is finished before its progress is reported, and no job is still using the job
      // block when the function returns.
      WaitForTasks();
    }
    MP_ReportKernelProgress(t + 1, tiles);
  }
}

int MP_runLuminanceHDPasses(const MP_HDLumMember& member, int width, int height, const unsigned short* source,
                            unsigned short* target, MP_Params* params, void* plane) {
  const MP_HDRadii radii = MP_calcHDLumRadii(member, params);
  // The strength row may come from a preset or project file: held to 0..1
  // like "Qualität" (MP_calcHDRadii).
  const float s = MP_clampUnitF(params->p[0][0]);
  const float h = MP_calcHDStrength(s, params->previewscalingfactor, MP_HD_STRENGTH_LUMINANCE);
  // Done before the job block or the target is touched, so a failure leaves both as they were.
  if (MP_prepareGeometryTables(width, height, member.geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const bool full = MP_HDNeedsFullWorker(params, member.layerRow);

  // Starting from an empty block clears what a former run left, such as the mask, filtered image
  // and colour map pointers. Callers that need those fields must set them after this function.
  MP_HDJob = MP_HDJobBlock{};
  MP_HDJob.width = width;
  MP_HDJob.height = height;
  // The row holds percent: 80 becomes 0.8.
  MP_HDJob.layerOpacity = params->p[member.layerRow][1] * 0.01f;
  MP_HDJob.patchSigma = MP_HD_PATCH_SIGMA;
  MP_HDJob.layerMethod = static_cast<int>(params->p[member.layerRow][0]);
  MP_HDJob.geometryRow = member.geometryRow;
  MP_HDJob.patchRadius = radii.K;
  MP_HDJob.searchRadius = radii.L;
  MP_HDJob.source = source;
  MP_HDJob.destination = target;
  MP_HDJob.floatPlane = static_cast<float*>(plane);

  // Tables and plane come first, as the tiles read both. Once the plane is complete the tiles no
  // longer need the source.
  MP_HDRunTablePass(params, h, member.splineRow);
  MP_HDRunFloat4PlanePass(params);
  MP_HDRunLuminanceTiles(member, params, full,
                         MP_calcHDLumTileCount(member, width, height, radii.L, MP_WorkThreadCount()));
  return MP_SUCCESS;
}

int MP_runLuminanceHD(const MP_HDLumMember& member, int width, int height, const unsigned short* source,
                      unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  // Counted in 64 bits, because the byte size soon passes the range of int: 24 million pixels need
  // 384 million bytes of plane. A size of zero or below counts as no pixels.
  const uint64_t pixels =
      width > 0 && height > 0 ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) : 0;
  void* scratch = MP_UI_GetScratchBuffer(pixels * sizeof(MP_HDFloat4));
  if (!scratch) return MP_OUTOFMEMORY;
  if (pixels == 0) return MP_SUCCESS;
  // The tiles go to a picture of their own, which reaches the destination
  // only when the run was not cancelled: a cancel between two tiles leaves
  // the destination (also the source, in place) as it was.
  const std::unique_ptr<unsigned short, decltype(&std::free)> output(
      static_cast<unsigned short*>(MP_AllocPixels(width, height, 6)), &std::free);
  if (!output) return MP_OUTOFMEMORY;
  const int result = MP_runLuminanceHDPasses(member, width, height, source, output.get(), params, scratch);
  // A cancelled run still returns the result of the passes; only the copy is left out.
  if (result == MP_SUCCESS && !MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(output.get(), destination, width, height);
  return result;
}
