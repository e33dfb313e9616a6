/*
 * Deblurs all three channels together: at each level one kernel, estimated from a luminance plane,
 * drives a common factor pass over the destination in bands of rows. Later levels build on earlier
 * ones, and the copy of the source is kept for the blend at the end. The steps exchange data
 * through the shared job record, so the radius has to be in it before the plane, detail map and
 * kernel steps run in that order.
 */
#include "engine/filters/detail/kernel_sharpen.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/mask_planes.h"

int MP_calcPixelKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 10, &bytes)) return MP_OUTOFMEMORY;
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  MP_DeblurWorkspace ws;
  if (!scratch || MP_allocDeblurWorkspace(&ws) != MP_SUCCESS) return MP_OUTOFMEMORY;
  const MP_Params entry = *params;
  if (MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params) != MP_SUCCESS) {
    MP_freeDeblurWorkspace(&ws);
    return MP_OUTOFMEMORY;
  }
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint16_t* copy = scratch;
  uint16_t* planeA = scratch + pixels * 3;
  uint16_t* planeB = planeA + pixels;
  uint16_t* map = nullptr;
  // Stays null when the setting is off or the allocation fails; the run then goes on without a map
  // instead of returning an error.
  if (MP_UI_GetLuminanceAutoPerPixel() > 0) map = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));

  const MP_DeblurSettings set = MP_readDeblurSettings(params);
  const MP_DeblurPlan plan = MP_planDeblurLevels(set);
  const int threads = MP_UI_GetThreadCount();
  MP_calcNoiseWeightTable(set.noise, threads);
  std::memcpy(copy, source, pixels * 6);
  if (destination != source) std::memcpy(destination, source, pixels * 6);
  int key = -1;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  ProgressUpdate(key, offset);

  MP_DeblurJob& job = MP_startDeblurJob(width, height, set, plan, destination, planeA, planeB, &ws, params);
  job.colourMap = map;

  // A picture with a side under 4 pixels has no kernel window: it stays as it is.
  const bool tooSmall = MP_deblurKernelRadius(1, width, height) < 1;
  const float L = static_cast<float>(plan.levels);
  int radii[MP_DeblurPlan::kMaxLevels];
  // With 0 levels the loop is skipped and the unfilled radii are never read; the common exit below
  // still frees the map and the workspace.
  const int levels = tooSmall ? 0 : MP_deblurLevelRadii(plan, width, height, false, radii);
  for (int processed = 1; processed <= levels && !MP_KernelRunWasCancelled(); ++processed) {
    job.radius = radii[processed - 1];
    // The level before may have changed the destination, so a map built from its earlier state
    // would no longer match.
    if (map) MP_TMcalcColmap(params->p[kDeblurRadiusRow][0], destination, map, width, height, sourceBytesPerPixel,
                             destinationBytesPerPixel);
    MP_calcDeblurLuminancePlane(threads);
    MP_calcDetailMap(0.5f, 0.0f, 1.0f, threads, width, height, planeA, planeB, params);
    MP_estimateBlurKernel(threads);
    const int kept = MP_prepareBlurKernel(&ws, job.radius, set.exponent, set.keep);
    *params = entry;
    MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
    // A kernel of at most its centre leaves the picture as it is (up to the
    // slight lift of dark flat pixels), whether in place or not.
    if (kept <= 1) continue;
    const int bands = [&] {
      const int b = 2 * (height / (64 * threads));
      return b > 1 ? b : 1;
    }();
    const MP_DeblurLayout layout = params->geometry_needed != 0 ? MP_DeblurLayout::Columns : MP_DeblurLayout::Block8;
    for (int b = 0; b < bands; ++b) {
      // Neighbouring bands compute their common edge with the same expression, so they meet
      // without gap or overlap: 300 rows on 4 threads make 2 bands, 0..149 and 150..299.
      int first = static_cast<int>(static_cast<float>(b) / static_cast<float>(bands) * static_cast<float>(height));
      int end = static_cast<int>(static_cast<float>(b + 1) / static_cast<float>(bands) * static_cast<float>(height));
      first = first < height ? first : height;
      end = b + 1 == bands || end > height ? height : end;
      if (end <= first) continue;
      MP_runDeblurFactorPass(layout, -1, first, end, threads);
      // Computed from the level number, not added up, so a level skipped above leaves no lasting
      // gap: at L 5, level 3 with half its rows done gives 0.4 + 0.1 = 0.5.
      ProgressUpdate(key, offset + scale * ((static_cast<float>(processed - 1) / L) +
                                            static_cast<float>(end) / static_cast<float>(height) * (1.0f / L)));
    }
  }

  *params = entry;
  MP_prepareGeometryTables(width, height, kDeblurGeometryRow, params);
  // When the picture is too small, the destination already equals the source from the first copy,
  // so there is nothing to blend.
  if (!tooSmall) MP_blendDeblurResult(copy, threads);
  std::free(map);
  MP_freeDeblurWorkspace(&ws);
  return MP_SUCCESS;
}
