#pragma once
// Frame shared by the smoothing, contrast and lens kernels and by the other
// filter kernels built on it: the job block that a kernel's splitter fills
// before a pass, the kernel-weight rows, the luminance-plane job and the pass
// arithmetic (job boundaries of the weight-row, table, luminance and main
// passes).
//
// One kernel runs at a time (engine run lock), so the weight rows and the
// kernels' file-scope job blocks and tables are process-wide and not guarded:
// a kernel fills them before its main passes and only reads them while its
// jobs run.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// What every job of a kernel reads through TaskFuncParams::context. The shared
// jobs below read the fixed fields; a kernel that needs more derives its own
// block from this one (and hands the address of the base to the jobs) or uses
// the spare slots.
struct KernelJobBlock {
  int width = 0;
  int height = 0;
  int radius = 0;         // r after the loop-step reduction
  int loopstep = 1;       // sampling step of the neighbourhood loops
  float weightScale = 0;  // 65535 / (2 r r) unless the kernel says otherwise
  float opacity = 1.0f;   // opacity fraction of the combo row
  int blendMode = 0;      // blend mode of the combo row, truncated
  float scalar[8] = {};   // the kernel's own values
  const uint16_t* source = nullptr;  // RGB48
  uint16_t* output = nullptr;        // RGB48 the row workers write
  uint16_t* luminance = nullptr;     // Grey16 plane of MP_MT_CalcLuminancePlane
  MP_Params* params = nullptr;
  void* buffer[4] = {};  // the kernel's own buffers
};

// Kernel-weight rows: 1001 x 1001 floats for row offsets dy and column
// offsets dx of -500..500, (0, 0) in the middle, row stride 1001. They hold
// the weights of the last kernel that filled them.
#define MP_KERNELWEIGHT_HALF 500
#define MP_KERNELWEIGHT_STRIDE (2 * MP_KERNELWEIGHT_HALF + 1)
extern float MP_LUTKernelWeight[MP_KERNELWEIGHT_STRIDE * MP_KERNELWEIGHT_STRIDE];

// Row dy (-500..500) of the weight rows, indexed by dx (-500..500).
inline float* MP_KernelWeightRow(int dy) {
  return MP_LUTKernelWeight + (dy + MP_KERNELWEIGHT_HALF) * MP_KERNELWEIGHT_STRIDE + MP_KERNELWEIGHT_HALF;
}
inline float MP_KernelWeight(int dy, int dx) { return MP_KernelWeightRow(dy)[dx]; }

// Job: weight rows firstRow .. endRow, BOTH INCLUSIVE (nothing when firstRow
// is above endRow). For every dx of -c..c, c = min(500, max(radius,
// params->lx_max)), entry (dy, dx) becomes MP_LUTExp[n] with
// n = min(65535, trunc((float)(dx*dx + dy*dy) * weightScale)); other
// columns keep what they hold. Reads radius and weightScale of the block.
// Rows outside -500..500 are skipped.
void MP_MT_CalcKernelWeightTable(TaskFuncParams tp);

// Job: luminance plane rows firstRow .. endRow-1. With wr = int(lumr * 16384)
// (the same for g and b), plane = (wr R + wg G + wb B) >> 14, limited to
// 0..65535. Reads width, source and luminance of the block and the weights
// of params.
void MP_MT_CalcLuminancePlane(TaskFuncParams tp);

// Factor of the weight rows for radius r: 65535 / (r * 2.0 * r) in single
// precision.
float MP_KernelWeightScale(int radius);

// Radius and loop step of a kernel with a radius slider at p[row][0]:
// r0 = trunc(p[row][0] * 500 * previewscalingfactor * unit_kernel_multiplier),
// step = loopstep + r0 / int(cpu_loopstep_mulitplier) (a divisor below 1
// counts as 1), r0 lowered to a multiple of step, at least 1, at most 500.
void MP_calcKernelRadiusAndStep(const MP_Params* params, int row, int* radius, int* step);

// End row (inclusive) of job i (1..jobs) of the weight-row pass over -r..r:
// -r + trunc(i * (2r + 1) / jobs) in single precision, at most r.
int MP_KernelWeightJobEnd(int i, int jobs, int radius);

// Runs the weight-row pass: `jobs` jobs over rows -radius..radius (empty
// ranges not started), then waits. The block holds radius and weightScale.
void MP_RunKernelWeightPass(KernelJobBlock* block, MP_Params* params, int jobs);

// Runs the luminance-plane pass over the block's height in `jobs` bands
// (empty ones not started), then waits.
void MP_RunLuminancePlanePass(KernelJobBlock* block, MP_Params* params, int jobs);
