#include "engine/filters/smoothcontrast/kernelframe.h"

#include <algorithm>

#include "engine/core/tables.h"
#include "engine/framework/kernel_extent.h"

float MP_LUTKernelWeight[MP_KERNELWEIGHT_STRIDE * MP_KERNELWEIGHT_STRIDE];

void MP_MT_CalcKernelWeightTable(TaskFuncParams tp) {
  const auto* block = static_cast<const KernelJobBlock*>(tp.context);
  const int first = std::max(tp.firstRow, -MP_KERNELWEIGHT_HALF);
  const int last = std::min(tp.endRow, MP_KERNELWEIGHT_HALF);
  if (block == nullptr || first > last) return;
  int c = block->radius;
  if (tp.params != nullptr) c = std::max<int>(c, tp.params->lx_max);
  c = std::clamp(c, 0, MP_KERNELWEIGHT_HALF);
  const float scale = block->weightScale;
  for (int dy = first; dy <= last; ++dy) {
    float* row = MP_KernelWeightRow(dy);
    for (int dx = -c; dx <= c; ++dx) {
      const float d = static_cast<float>(dx * dx + dy * dy) * scale;
      // The scale is positive; a negative or non-number product reads entry 0.
      const int n = d >= 65535.0f ? 65535 : (d > 0.0f ? static_cast<int>(d) : 0);
      row[dx] = MP_LUTExp[n];
    }
  }
}

void MP_MT_CalcLuminancePlane(TaskFuncParams tp) {
  const auto* block = static_cast<const KernelJobBlock*>(tp.context);
  if (block == nullptr || tp.params == nullptr || block->source == nullptr || block->luminance == nullptr) return;
  const int wr = static_cast<int>(tp.params->lumr * 16384.0f);
  const int wg = static_cast<int>(tp.params->lumg * 16384.0f);
  const int wb = static_cast<int>(tp.params->lumb * 16384.0f);
  const int width = block->width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* px = block->source + static_cast<size_t>(y) * width * 3;
    uint16_t* out = block->luminance + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x, px += 3) {
      const int l = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
      // Weights that sum above 1 (or below 0) would wrap around in 16 bits.
      out[x] = static_cast<uint16_t>(std::clamp(l, 0, 65535));
    }
  }
}

float MP_KernelWeightScale(int radius) {
  const float r = static_cast<float>(radius);
  return 65535.0f / (r * 2.0f * r);
}

void MP_calcKernelRadiusAndStep(const MP_Params* params, int row, int* radius, int* step) {
  const float f = params->p[row][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  // Fractions come as they are; a non-number or an absurd value must not
  // reach the integer conversion, and the weight rows end at 500.
  int r0 = f >= 500.0f ? 500 : (f > 0.0f ? static_cast<int>(f) : 0);
  int s = MP_calcLoopstep(params->loopstep, r0, params);
  if (s < 1) s = 1;
  if (r0 % s != 0) r0 -= r0 % s;
  if (r0 < 1) r0 = 1;
  *radius = r0;
  *step = s;
}

int MP_KernelWeightJobEnd(int i, int jobs, int radius) {
  const int e = -radius + static_cast<int>(static_cast<float>(i) * static_cast<float>(2 * radius + 1) /
                                           static_cast<float>(jobs));
  return std::min(e, radius);
}

void MP_RunKernelWeightPass(KernelJobBlock* block, MP_Params* params, int jobs) {
  if (jobs < 1) jobs = 1;
  const int r = block->radius;
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = block;
  tp.jobCount = jobs;
  int first = -r;
  for (int i = 1; i <= jobs; ++i) {
    const int end = MP_KernelWeightJobEnd(i, jobs, r);
    if (end < first) continue;
    tp.firstRow = first;
    tp.endRow = end;
    tp.jobIndex = i - 1;
    RunTask(MP_MT_CalcKernelWeightTable, tp);
    first = end + 1;
  }
  WaitForTasks();
}

void MP_RunLuminancePlanePass(KernelJobBlock* block, MP_Params* params, int jobs) {
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = block;
  MP_RunBands(MP_MT_CalcLuminancePlane, tp, block->height, jobs);
}
