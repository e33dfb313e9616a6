/*
 * Prepares what the HD kernels need before and during their pixel loops: radii and strength from
 * the sliders, two lookup tables, patch weights, and the limits of patch and search window at the
 * border. A kernel first runs the table pass, which puts strength and curve row into the shared
 * job block and fills the tables from it. For each pixel the patch extent is computed first,
 * because the window is narrowed by it.
 */
#include "engine/filters/detail/hd_frame.h"

#include <cmath>

#include "engine/core/table_storage.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

MP_HDJobBlock MP_HDJob{};
float (&MP_HDRangeWeight)[MP_HD_TABLE_ENTRIES] = MP_Table<float[MP_HD_TABLE_ENTRIES]>();
float (&MP_HDMaskLUT)[MP_HD_TABLE_ENTRIES] = MP_Table<float[MP_HD_TABLE_ENTRIES]>();

namespace {

// Patch radius of the HD variant by quality index.
const int kHDPatchRadius[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

}  // namespace

// A quality of 0.5 gives q = 4: HD returns K 2 and L 5, UHD K 2 and L 15, while U2HD returns L 25.
MP_HDRadii MP_calcHDRadii(MP_HDVariant variant, float quality) {
  const float s = MP_clampUnitF(quality);
  if (variant == MP_HD_VARIANT_U2HD) {
    const int L = static_cast<int>(s * 49.0f + 1.0f + MP_EPSILON);
    return {2, L};
  }
  int q = static_cast<int>(s * 9.0f + 0.1f);
  if (q > 9) q = 9;
  if (variant == MP_HD_VARIANT_UHD) return {2, q + 11};
  return {kHDPatchRadius[q], q + 1};
}

float MP_calcHDStrength(float strength, float previewScalingFactor, float constant) {
  const float psf = previewScalingFactor;
  // 1 - psf held at 0 so that a factor a little above 1 cannot take a root
  // of a negative number.
  const float rest = 1.0f - psf > 0.0f ? 1.0f - psf : 0.0f;
  // With psf 0.75 the root is 0.5, so the strength is 0.5 x 0.75 = 0.375 of its full-size value,
  // plus the floor.
  return (1.0f - std::sqrt(rest)) * (constant * (strength * strength) * psf) + MP_HD_STRENGTH_FLOOR;
}

bool MP_HDNeedsFullWorker(const MP_Params* params, int layerRow) {
  // The cast drops fractions, so a stored 0.9 counts as no layer method.
  const float method = static_cast<float>(static_cast<int>(params->p[layerRow][0]));
  return params->geometry_needed != 0 || method > 0.0f || params->p[layerRow][1] * 0.01f < 1.0f;
}

void MP_MT_HDFillTables(TaskFuncParams task) {
  const auto* job = static_cast<const MP_HDJobBlock*>(task.context);
  const int first = task.firstRow < 0 ? 0 : task.firstRow;
  const int end = task.endRow > MP_HD_TABLE_ENTRIES ? MP_HD_TABLE_ENTRIES : task.endRow;
  const float h = job->strength;
  const float inverse = 1.0f / (h * h);
  const float k = MP_INV65535F;
  for (int i = first; i < end; ++i) {
    const float fi = static_cast<float>(i);
    // With h 0.1 a distance of 0.1 weighs exp(-1), about 0.37. At the strength floor, entry 1
    // already underflows to 0, so only exact matches count.
    MP_HDRangeWeight[i] = std::exp(-((fi * k) * fi * k) * inverse);
  }
  const float* row = task.params->p[job->splineRow];
  MP_fillSplineLUT(first, end, MP_HDMaskLUT, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3],
                   row[5], row[7], row[9], row[11]);
}

void MP_HDRunTablePass(MP_Params* params, float strength, int splineRow) {
  // Both values must be stored before the pass starts, since its jobs read them through the
  // context.
  MP_HDJob.strength = strength;
  MP_HDJob.splineRow = splineRow;
  TaskFuncParams base{};
  base.params = params;
  base.context = &MP_HDJob;
  MP_RunTableRule(MP_MT_HDFillTables, base);
}

void MP_HDPatchWeights::build(int K, float sigma) {
  if (K < 0) K = 0;
  if (K > MP_HD_MAX_PATCH_RADIUS) K = MP_HD_MAX_PATCH_RADIUS;
  const float s2 = sigma * sigma;
  for (int dy = -MP_HD_MAX_PATCH_RADIUS; dy <= MP_HD_MAX_PATCH_RADIUS; ++dy)
    for (int dx = -MP_HD_MAX_PATCH_RADIUS; dx <= MP_HD_MAX_PATCH_RADIUS; ++dx) {
      // Entries beyond K are set to 0 rather than left unset, so at() is defined for every offset
      // up to the maximum radius.
      const bool inside = dx >= -K && dx <= K && dy >= -K && dy <= K;
      g[dy + MP_HD_MAX_PATCH_RADIUS][dx + MP_HD_MAX_PATCH_RADIUS] =
          inside ? std::exp(-static_cast<float>(dx * dx + dy * dy) / s2) : 0.0f;
    }
}

MP_HDPatchExtent MP_calcHDPatchExtent(int x, int y, int width, int height, int K) {
  MP_HDPatchExtent e;
  // At x = 1 with K 2, dx0 is -1, so the patch starts at column 0.
  e.dx0 = -K > -x ? -K : -x;
  e.dx1 = K < width - 1 - x ? K : width - 1 - x;
  e.dy0 = -K > -y ? -K : -y;
  e.dy1 = K < height - 1 - y ? K : height - 1 - y;
  return e;
}

MP_HDWindow MP_calcHDWindow(int x, int y, int width, int height, int L, const MP_HDPatchExtent& patch) {
  MP_HDWindow w{x, y, width, height, L, patch, 0, 0};
  // The patch's top row must stay inside: y = 3 with dy0 = -2 allows v down to -1. The bound is
  // never above 0, so row v = 0 remains.
  const int lowV = -(y + patch.dy0);
  const int highV = height - 1 - (y + patch.dy1);
  w.vFirst = -L > lowV ? -L : lowV;
  w.vLast = L < highV ? L : highV;
  return w;
}

int MP_HDWindow::uFirst(int v) const {
  // The diamond narrows with |v|: L 3 at v = 2 leaves u from -1 to 1 before the border cut.
  const int Lv = L - (v < 0 ? -v : v);
  const int low = -(x + patch.dx0);
  return -Lv > low ? -Lv : low;
}

int MP_HDWindow::uLast(int v) const {
  const int Lv = L - (v < 0 ? -v : v);
  const int high = width - 1 - (x + patch.dx1);
  return Lv < high ? Lv : high;
}
