/*
 * Fills a curve table and two tables symmetric about their middle entry, so that a signed
 * luminance difference can index them directly. A job writes only the entries at plus and minus
 * its own v, so separate bands do not collide.
 */
#include "engine/filters/smoothcontrast/range_weight_tables.h"

#include <cmath>

#include "engine/core/params.h"
#include "engine/core/table_storage.h"
#include "engine/framework/pixel_finish.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/framework/spline.h"

float (&MP_RangeWeightLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_SIGNED_TABLE_ENTRIES]>();
float (&MP_KeepShareLUT)[MP_SHARED_SIGNED_TABLE_ENTRIES] = MP_Table<float[MP_SHARED_SIGNED_TABLE_ENTRIES]>();

namespace {
constexpr int kMaskRow = 2;
constexpr int kZero = MP_SHARED_SIGNED_TABLE_ENTRIES / 2;
}  // namespace

void MP_MT_FillRangeWeightTables(TaskFuncParams task) {
  const auto* block = static_cast<const KernelJobBlock*>(task.context);
  if (block == nullptr || task.params == nullptr) return;
  const int first = task.firstRow < 0 ? 0 : task.firstRow;
  const int end = task.endRow > kZero ? kZero : task.endRow;
  if (first >= end) return;
  const float* c = task.params->p[kMaskRow];
  MP_fillSplineLUT(first, end, MP_SplineLUT, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                   c[11]);
  const float e = block->scalar[0];
  for (int v = first; v < end; ++v) {
    const float u = static_cast<float>(v) * MP_INV65535F;
    // The 0.05 bounds the weight: 20 at u = 0, about 0.95 at u = 1.
    const float weight = 1.0f / (u + 0.05f);
    // Zero is set apart because std::pow(0, 0) is 1, and a negative exponent would give infinity.
    const float keep = v == 0 ? 0.0f : std::pow(u, e);
    MP_RangeWeightLUT[kZero + v] = weight;
    MP_RangeWeightLUT[kZero - v] = weight;
    MP_KeepShareLUT[kZero + v] = keep;
    MP_KeepShareLUT[kZero - v] = keep;
  }
}
