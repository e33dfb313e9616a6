/*
 * Deblurs the destination in place, channel by channel and level by level, so that each level
 * starts from the result of the one before. A round derives a plane and a detail map, estimates a
 * kernel and applies it in row passes, while the untouched copy waits for the final blend. The
 * steps share one job record, whose channel and radius must be set before they run.
 */
#include "engine/filters/detail/kernel_rgb_sharpen.h"

#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"

int MP_kernelRGBSharpenJobs(int threads, int width, int height) {
  const double pixels = static_cast<double>(width) * height;
  // On 4 threads, 2000 x 1500 is 3,000,000 pixels, so k is 2 and 8 jobs result; a thread count of
  // 0 or less counts as 1.
  const int k = pixels < 2000000.0 ? 1 : (pixels < 5000000.0 ? 2 : 4);
  return (threads > 0 ? threads : 1) * k;
}

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  // Ten bytes a pixel hold the RGB copy (6) and two 16-bit planes (2 each), laid end to end in
  // that order.
  if (!MP_PixelBytes(width, height, 10, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  MP_DeblurWorkspace ws;
  if (!scratch || MP_allocDeblurWorkspace(&ws) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // Taken before the geometry is prepared, so putting it back also undoes that preparation; this
  // is why the preparation follows each restore below.
  const MP_Params entry = *params;
  if (MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params) != MP_SUCCESS) {
    MP_freeDeblurWorkspace(&ws);
    return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t* copy = scratch;
  uint16_t* planeA = scratch + pixels * 3;
  uint16_t* planeB = planeA + pixels;

  const MP_DeblurSettings set = MP_readDeblurSettings(params);
  const MP_DeblurPlan plan = MP_planDeblurLevels(set);
  const int threads = MP_UI_GetThreadCount();
  const int jobs = MP_kernelRGBSharpenJobs(threads, width, height);
  MP_calcNoiseWeightTable(set.noise, threads);
  std::memcpy(copy, source, pixels * 6);
  if (destination != source) std::memcpy(destination, source, pixels * 6);
  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  ProgressUpdate(key, offset);
  // A picture with a side under 4 pixels has no kernel window: it stays as it is.
  if (MP_deblurKernelRadius(1, width, height) < 1) {
    MP_freeDeblurWorkspace(&ws);
    return MP_SUCCESS;
  }

  MP_DeblurJob& job = MP_startDeblurJob(width, height, set, plan, destination, planeA, planeB, &ws, params);

  int radii[MP_DeblurPlan::kMaxLevels];
  const int levels = MP_deblurLevelRadii(plan, width, height, false, radii);
  const float L = static_cast<float>(plan.levels);
  // 1000 rows on 4 threads give 2 x (1000 / 256) = 6 passes; fewer than 256 rows would give 0,
  // raised to 1.
  const int passes = [&] {
    const int p = 2 * (height / (64 * threads));
    return p > 1 ? p : 1;
  }();
  for (int c = 0; c < 3 && !MP_KernelRunWasCancelled(); ++c) {
    for (int count = 1; count <= levels && !MP_KernelRunWasCancelled(); ++count) {
      job.channel = c;
      job.radius = radii[count - 1];
      MP_calcDeblurChannelPlane(threads);
      MP_calcDetailMap(0.5f, 0.0f, 1.0f, threads, width, height, planeA, planeB, params);
      MP_estimateBlurKernel(threads);
      const int kept = MP_prepareBlurKernel(&ws, job.radius, set.exponent, set.keep);
      *params = entry;
      MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
      // A kernel of at most its centre leaves the channel as it is, in place or not.
      if (kept <= 1) continue;
      const MP_DeblurLayout layout = params->geometry_needed != 0 ? MP_DeblurLayout::Columns : MP_DeblurLayout::Block8;
      for (int p = 0; p < passes; ++p) {
        int first = static_cast<int>(static_cast<float>(p) / static_cast<float>(passes) * static_cast<float>(height));
        int end = static_cast<int>(static_cast<float>(p + 1) / static_cast<float>(passes) * static_cast<float>(height));
        first = first < height ? first : height;
        // The float edges truncate, to 166, 333, 500, 666 and 833 for those 1000 rows, and the
        // last pass is pinned to the height so that rounding loses no row.
        end = p + 1 == passes || end > height ? height : end;
        if (end <= first) continue;
        MP_runDeblurFactorPass(layout, c, first, end, jobs);
        ProgressUpdate(key, offset + scale *
                                         (static_cast<float>(c) + static_cast<float>(count - 1) / L +
                                          static_cast<float>(end) / static_cast<float>(height) / L) /
                                         3.0f);
      }
    }
  }

  *params = entry;
  MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
  // Reached after a cancel too, so the levels done so far are still blended with the copy.
  MP_blendDeblurResult(copy, jobs);
  MP_freeDeblurWorkspace(&ws);
  return MP_SUCCESS;
}
