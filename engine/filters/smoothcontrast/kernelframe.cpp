/*
 * Carries out the common steps of a neighbourhood kernel: set-up, weight and luminance tables, row
 * passes in bands, and the final copy. MP_KernelFrameBegin fills the job block, the table passes
 * fill what the workers will read, MP_RunKernelPasses runs the workers, and MP_KernelFrameFinish
 * delivers the result and releases the plane. The pass runners hand jobs the block's address as
 * context and wait before returning, so a block or context on the caller's stack is enough. Jobs
 * of one pass write separate rows or entries and need no locking among themselves.
 */
#include "engine/filters/smoothcontrast/kernelframe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/spline.h"

float (&MP_LUTKernelWeight)[MP_KERNELWEIGHT_STRIDE * MP_KERNELWEIGHT_STRIDE] =
    MP_Table<float[MP_KERNELWEIGHT_STRIDE * MP_KERNELWEIGHT_STRIDE]>();

// Turns squared distance into an index of MP_LUTExp. With radius 100 the scale is 3.27675, so
// offset (100, 0) gives 32767.5 and reads entry 32767, while the corner (100, 100) lies at the end
// of the table.
void MP_MT_CalcKernelWeightTable(TaskFuncParams tp) {
  const auto* block = static_cast<const KernelJobBlock*>(tp.context);
  const int first = std::max(tp.firstRow, -MP_KERNELWEIGHT_HALF);
  const int last = std::min(tp.endRow, MP_KERNELWEIGHT_HALF);
  if (block == nullptr || first > last) return;
  // Half widths may exceed the radius, so the columns reach out to lx_max; otherwise a scan could
  // read weights left by an earlier kernel.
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
  // Weights become 14-bit fixed point, each truncated. Weights of 0.299, 0.587 and 0.114 give
  // 4898, 9617 and 1867, together 16382, so white comes out as 65527 and not 65535. With a weight
  // sum of 1 the total stays near 1.07 billion, inside an int.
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

// Needs a radius of at least 1, since 0 would divide by zero; MP_calcKernelRadiusAndStep keeps to
// that.
float MP_KernelWeightScale(int radius) {
  const float r = static_cast<float>(radius);
  return 65535.0f / (r * 2.0f * r);
}

void MP_calcKernelRadiusAndStep(const MP_Params* params, int row, int* radius, int* step) {
  const float f = params->p[row][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  // Fractions come as they are; a non-number or an absurd value must not
  // reach the integer conversion, and the weight rows end at 500.
  int r0 = f >= 500.0f ? 500 : (f > 0.0f ? static_cast<int>(f) : 0);
  // The step is derived from the full radius, before the reduction below.
  int s = MP_calcLoopstep(params->loopstep, r0, params);
  if (s < 1) s = 1;
  // Makes the sampling grid from -r land on the centre and on +r: radius 50 with step 3 becomes
  // 48. A radius smaller than the step drops to 0 here and is raised to 1 next.
  if (r0 % s != 0) r0 -= r0 % s;
  if (r0 < 1) r0 = 1;
  *radius = r0;
  *step = s;
}

// Radius 10 with 4 jobs ends at -5, 0, 5 and 10. The last value computes to 11, because the
// formula counts rows while the end is inclusive, and the limit brings it back to 10.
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
    // With more jobs than rows some ranges are empty. Radius 1 with 8 jobs starts only jobs 1, 3
    // and 6, one row each; first stays put on a skip, so no row is lost.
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

void MP_RunKernelTablePass(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs, int entries) {
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = block;
  MP_RunBands(worker, tp, entries, jobs);
}

// Several passes give the caller points at which progress can be reported. Height 4000 with 8 jobs
// gives 4000 / 512 = 7.8, so 7 passes.
int MP_KernelPassCount(int height, int jobs) {
  if (jobs < 1) jobs = 1;
  const int q = static_cast<int>(static_cast<float>(height) / static_cast<float>(jobs * 64));
  return q > 1 ? q : 1;
}

int MP_KernelPassJobEnd(int pass, int job, int height, int jobs, int passes) {
  if (jobs < 1) jobs = 1;
  if (passes < 1) passes = 1;
  // Returns the height directly, as single-precision rounding could otherwise leave out the last
  // row. Elsewhere, with height 1000, 4 jobs and 3 passes, pass 1 ends its fourth job at
  // trunc(666.67) = 666.
  if (pass >= passes - 1 && job >= jobs) return height;
  const float h = static_cast<float>(height);
  const float base = (static_cast<float>(pass) / static_cast<float>(passes)) * h;
  const float end = static_cast<float>(job) * h / (static_cast<float>(jobs) * static_cast<float>(passes)) + base;
  const int e = static_cast<int>(end);
  return e < height ? e : height;
}

int MP_RunKernelPasses(TaskFunc worker, KernelJobBlock* block, MP_Params* params, int jobs, int progressEvery) {
  if (jobs < 1) jobs = 1;
  const int height = block->height;
  const int passes = MP_KernelPassCount(height, jobs);
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = block;
  tp.jobCount = jobs;
  int begin = 0;
  for (int l = 0; l < passes; ++l) {
    for (int m = 1; m <= jobs; ++m) {
      const int end = MP_KernelPassJobEnd(l, m, height, jobs, passes);
      // An empty band leaves begin unchanged, so the next band takes over from there. As begin
      // also carries across passes, the bands join without gap or overlap.
      if (end <= begin) continue;
      tp.firstRow = begin;
      tp.endRow = end;
      tp.jobIndex = m - 1;
      RunTask(worker, tp);
      begin = end;
    }
    // Waiting first means that every row below begin is finished when progress is reported.
    WaitForTasks();
    if (progressEvery > 0 && l % progressEvery == 0) MP_ReportKernelProgress(begin, height);
  }
  return passes;
}

int MP_KernelBlendMode(const MP_Params* params, int comboRow) {
  const float v = params->p[comboRow][0];
  // 2147483647.0f rounds up to 2 to the power 31, which an int cannot hold, hence the strict
  // comparison. A non-number fails both tests and gives 0.
  return (v > -2147483648.0f && v < 2147483647.0f) ? static_cast<int>(v) : 0;
}

// In single precision 100 * 0.01f rounds to exactly 1, so full opacity does not by itself call for
// the masked worker.
float MP_KernelOpacity(const MP_Params* params, int comboRow) { return params->p[comboRow][1] * 0.01f; }

KernelJobBlock MP_MakeKernelBlock(int width, int height, const uint16_t* source, uint16_t* output, MP_Params* params,
                                  int comboRow) {
  KernelJobBlock block;
  block.width = width;
  block.height = height;
  block.source = source;
  block.output = output;
  block.params = params;
  // Without a combo row the defaults stay: blend mode 0 and opacity 1.
  if (comboRow >= 0) {
    block.blendMode = MP_KernelBlendMode(params, comboRow);
    block.opacity = MP_KernelOpacity(params, comboRow);
  }
  return block;
}

bool MP_KernelNeedsMaskedWorker(const MP_Params* params, int comboRow) {
  return MP_KernelBlendMode(params, comboRow) >= 1 || MP_KernelOpacity(params, comboRow) < 1.0f ||
         params->geometry_needed != 0;
}

KernelScan MP_KernelScanOf(const KernelJobBlock& block) {
  KernelScan scan;
  scan.width = block.width;
  scan.height = block.height;
  scan.radius = block.radius;
  scan.step = block.loopstep;
  // Borrowed from the record, so the record must outlive the scan.
  scan.lx = block.params->lx;
  scan.panorama = MP_UI_GetPanoramaMode() != 0;
  return scan;
}

// Acquires everything before touching the block, so a failed call leaves the caller's block as it
// was. On success the block owns the luminance plane until MP_KernelFrameFinish; the plane is only
// allocated here, and a kernel must run the luminance pass before reading it.
int MP_KernelFrameBegin(KernelJobBlock* block, int width, int height, const uint16_t* source, MP_Params* params,
                        int comboRow, int geometryRow) {
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_AllocPixels(width, height, 2));
  auto* scratch = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(bytes));
  if (scratch == nullptr || plane == nullptr ||
      MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) {
    // Only the plane is released, and it may be null; the scratch buffer stays with the engine.
    std::free(plane);
    return MP_OUTOFMEMORY;
  }
  *block = KernelJobBlock{};
  block->width = width;
  block->height = height;
  MP_calcKernelRadiusAndStep(params, 0, &block->radius, &block->loopstep);
  // Must follow the radius calculation, whose reduced result it uses.
  block->weightScale = MP_KernelWeightScale(block->radius);
  block->opacity = MP_KernelOpacity(params, comboRow);
  block->blendMode = MP_KernelBlendMode(params, comboRow);
  block->source = source;
  block->output = scratch;
  block->luminance = plane;
  block->params = params;
  return MP_SUCCESS;
}

// Belongs after each successful MP_KernelFrameBegin, on a cancelled run too, since it also frees
// the plane. All jobs must have finished, because they read the plane and write the scratch
// buffer.
void MP_KernelFrameFinish(KernelJobBlock* block, uint16_t* destination) {
  // A cancelled run leaves the destination as it was.
  if (!MP_KernelRunWasCancelled())
    std::memcpy(destination, block->output,
                static_cast<size_t>(block->width) * static_cast<size_t>(block->height) * 6);
  std::free(block->luminance);
  block->luminance = nullptr;
}

namespace {

struct SplinePass {
  float* table;
  const float* row;
};

void fillSplineRange(TaskFuncParams tp) {
  const auto* pass = static_cast<const SplinePass*>(tp.context);
  const float* r = pass->row;
  // The row stores its twelve values interleaved: the even slots are passed first, then the odd
  // ones.
  MP_fillSplineLUT(tp.firstRow, tp.endRow, pass->table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5],
                   r[7], r[9], r[11]);
}

}  // namespace

void MP_RunKernelSplinePass(float* table, const MP_Params* params, int row, int jobs) {
  SplinePass pass{table, params->p[row]};
  TaskFuncParams tp{};
  tp.context = &pass;
  MP_RunBands(fillSplineRange, tp, 65536, jobs < 1 ? 1 : jobs);
}

uint16_t* MP_KernelColourMap(float strength, const uint16_t* source, int width, int height) {
  if (MP_UI_GetLuminanceAutoPerPixel() <= 0) return nullptr;
  auto* map = static_cast<uint16_t*>(MP_AllocPixels(width, height, 6));
  if (map != nullptr) MP_TMcalcColmap(strength, source, map, width, height, 6, 6);
  return map;
}

int MP_ScanWidestRow(const KernelScan& scan) {
  int widest = 0;
  for (int ky = -scan.radius; ky <= scan.radius; ++ky) {
    const int w = scan.lx[MP_MAX_KERNEL_HEIGHT + ky];
    // Limits the half width just as MP_ScanNeighbourhood does, so the result bounds the columns
    // really visited. If it is 5, pixels with five columns on either side need no edge handling.
    widest = std::max(widest, w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w));
  }
  return widest;
}

// Lays the planes one after another, so buffer[0] needs room for 3 x width x height samples. In a
// 4 x 2 picture a plane has 8 samples, and the green of pixel 5 goes from source[16] to
// planes[13].
void MP_SplitChannelPlanes(TaskFuncParams tp) {
  const KernelJobBlock& b = *static_cast<const KernelJobBlock*>(tp.context);
  auto* planes = static_cast<uint16_t*>(b.buffer[0]);
  const size_t plane = static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
  MP_ForEachRowPixel(tp, b.width, [&](int, int, size_t at) {
    planes[at] = b.source[at * 3];
    planes[plane + at] = b.source[at * 3 + 1];
    planes[2 * plane + at] = b.source[at * 3 + 2];
  });
}
