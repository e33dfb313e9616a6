/*
 * Runs the steps around a local tone-mapping operator: it sizes the neighbourhood, builds the
 * luminance plane and lookup tables, fills the job block and starts the workers over the rows.
 * Settings travel from the record into MP_TMJob, which jobs reach through their context pointer.
 * Each stage reads what earlier ones wrote, so tables and block must be complete before the band
 * passes begin. MP_TMRunLocalOperator shows the whole order in one call. The block, the tables and
 * the luminance job are static, so a caller must hold MP_TMFrameLock from its first step to its
 * last.
 */
#include "engine/tonemap/tm_frame.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/spline.h"
#include "engine/framework/tone_tables.h"

MP_TMJobBlock MP_TMJob;

float (&MP_TMInvDiffLUT)[MP_TM_LUT_ENTRIES] = MP_Table<float[MP_TM_LUT_ENTRIES]>();
float (&MP_TMSqrtLUT)[MP_TM_LUT_ENTRIES] = MP_Table<float[MP_TM_LUT_ENTRIES]>();
float (&MP_TMMaskLUT)[MP_TM_LUT_ENTRIES] = MP_Table<float[MP_TM_LUT_ENTRIES]>();
float (&MP_TMWeightLUT)[MP_TM_WEIGHT_SPAN * MP_TM_WEIGHT_SPAN] =
    MP_Table<float[MP_TM_WEIGHT_SPAN * MP_TM_WEIGHT_SPAN]>();

namespace {

// Recursive, so that a thread already holding the frame can call an entry that locks it again
// without deadlock.
std::recursive_mutex g_frameMutex;
int g_frameDepth = 0;  // nesting of the holding thread (written under the mutex)
// Atomic because MP_TMFrameBusy reads it without taking the mutex.
std::atomic<bool> g_frameBusy{false};
std::atomic<int> g_allocSuccessesLeft{-1};  // -1: never fail

// The single static template every job record is copied from.
TaskFuncParams jobTemplate(MP_Params* params) {
  // The context is the address of MP_TMJob, not a snapshot, so the block must not change while
  // jobs run.
  TaskFuncParams tp{};
  tp.params = params;
  tp.context = &MP_TMJob;
  return tp;
}

// ---- luminance plane ------------------------------------------------------

struct LuminanceJob {
  int width;
  const uint16_t* source;
  uint16_t* plane;
  const uint16_t* colmap;
  int64_t wr, wg, wb;
};
LuminanceJob g_lumJob;

// Rows are packed, three 16-bit values per pixel with no padding. The shift by 14 undoes the 16384
// scale of the weights; map entries count 32768 as 1. Truncated weights can sum to slightly less
// than 1: 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, so white at 65535 gives 65527.
void luminanceRows(TaskFuncParams tp) {
  const LuminanceJob& j = *static_cast<const LuminanceJob*>(tp.context);
  const size_t w = static_cast<size_t>(j.width);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* s = j.source + static_cast<size_t>(y) * w * 3;
    uint16_t* out = j.plane + static_cast<size_t>(y) * w;
    // 64-bit sums: the same low 16 bits as 32-bit arithmetic for every
    // proper weight, and no overflow for a damaged colour map or record.
    if (MP_UI_GetLuminanceAutoPerPixel() < 1 || !j.colmap) {
      for (size_t x = 0; x < w; ++x, s += 3)
        out[x] = static_cast<uint16_t>((j.wr * s[0] + j.wg * s[1] + j.wb * s[2]) >> 14);
    } else {
      const uint16_t* u = j.colmap + static_cast<size_t>(y) * w * 3;
      for (size_t x = 0; x < w; ++x, s += 3, u += 3)
        out[x] = static_cast<uint16_t>((int64_t(u[0]) * s[0] + int64_t(u[1]) * s[1] + int64_t(u[2]) * s[2]) >> 15);
    }
  }
}

// ---- weight table -----------------------------------------------------------

void weightRows(TaskFuncParams tp) {
  const MP_TMJobBlock& b = *static_cast<const MP_TMJobBlock*>(tp.context);
  const int r = b.radius;
  const float scale = b.weightScale;
  for (int ky = tp.firstRow; ky <= tp.endRow; ++ky) {  // inclusive end
    // The row pointer is centred on kx = 0, which makes the negative indices below valid. The cast
    // is needed because the accessor returns a read-only row.
    float* row = const_cast<float*>(MP_TMWeightRow(ky));
    for (int kx = -r; kx <= r; ++kx) {
      const float f = static_cast<float>(kx * kx + ky * ky) * scale;
      int idx = 65535;
      // The range is tested in floating point before the conversion, since an oversized float has
      // no defined int value. Such values and non-numbers keep the last entry. With scale 65535 /
      // (2 R^2), the corner kx = ky = R lands at the end of the table.
      if (f < 65535.0f) idx = f > 0.0f ? static_cast<int>(f) : 0;
      row[kx] = MP_LUTExp[idx];
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Serialisation

MP_TMFrameLock::MP_TMFrameLock() {
  g_frameMutex.lock();
  ++g_frameDepth;
  g_frameBusy.store(true);
}

MP_TMFrameLock::~MP_TMFrameLock() {
  // The flag is cleared before the mutex is released; the other way round, this store could
  // overwrite the true set by the next holder.
  if (--g_frameDepth == 0) g_frameBusy.store(false);
  g_frameMutex.unlock();
}

bool MP_TMFrameBusy() { return g_frameBusy.load(); }

// ---------------------------------------------------------------------------
// Radius, loop step and worker choice

int MP_TMKernelSize(const MP_Params* params) {
  // The fraction is dropped: 0.1 with a preview factor of 0.25 and a multiplier of 1 gives 12.5,
  // hence 12.
  const float k = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  if (!(k > 0.0f)) return 0;  // also NaN
  if (k >= static_cast<float>(MP_MAX_TM_KERNELSIZE)) return MP_MAX_TM_KERNELSIZE;
  return static_cast<int>(k);
}

MP_TMFrameSetup MP_TMcalcRadius(int kernelSize, const MP_Params* params) {
  MP_TMFrameSetup s;
  s.kernelSize = kernelSize;
  int step = MP_calcLoopstep(params->loopstep, kernelSize, params);
  if (step < 1) step = 1;  // a record with loopstep 0 would divide by zero below
  s.loopstep = step;
  // Rounds down to a multiple of the step: size 50 with step 4 gives 48, and size 3 gives 0. The
  // radius is still held to 1, because callers divide by its square.
  s.reduced = kernelSize - kernelSize % step;
  s.radius = s.reduced > 1 ? s.reduced : 1;
  s.worker = MP_TMChooseWorker(params, s.reduced);
  return s;
}

MP_TMWorkerKind MP_TMChooseWorker(const MP_Params* params, int reduced) {
  if (params->geometry_needed != 0 || MP_TMLayerMethod(params) > 0 || params->p[6][1] * 0.01f < 1.0f)
    return MP_TMWorkerKind::Geometry;
  if (reduced > 1) return MP_TMWorkerKind::Wide;
  return MP_TMWorkerKind::Small;
}

int MP_TMBeginCall(int width, int height, MP_Params* params, MP_TMFrameSetup* setup) {
  if (width <= 0 || height <= 0 || !params) return MP_OUTOFMEMORY;
  const int k = MP_TMKernelSize(params);
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  *setup = MP_TMcalcRadius(k, params);
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// Buffers

void* MP_TMAlloc(uint64_t bytes) {
  int left = g_allocSuccessesLeft.load();
  // A failed exchange reloads left, so concurrent callers cannot spend the same permit twice.
  // Armed with 1, the first allocation succeeds and later ones return null, as the counter stays
  // at 0.
  while (left >= 0) {
    if (left == 0) return nullptr;
    if (g_allocSuccessesLeft.compare_exchange_weak(left, left - 1)) break;
  }
  return MP_AllocBytes(bytes);
}

void MP_TMFree(void* p) { std::free(p); }

void MP_ArmTMAllocFailure(int successes) { g_allocSuccessesLeft.store(successes < 0 ? -1 : successes); }

MP_TMColumnTable::~MP_TMColumnTable() { MP_TMFree(table_); }

bool MP_TMColumnTable::build(int width, int panorama) {
  MP_TMFree(table_);
  // Cleared at once, so that a failed rebuild leaves data() null rather than pointing at freed
  // memory.
  table_ = nullptr;
  // The upper limit keeps 3 * width within an int.
  if (width <= 0 || width > (1 << 28)) return false;
  table_ = static_cast<int*>(MP_TMAlloc(uint64_t(3) * uint64_t(width) * sizeof(int)));
  if (!table_) return false;
  for (int j = 0; j < 3 * width; ++j) {
    const int c = j - width;
    // The second modulo is needed because % keeps the sign of a negative column. For width 4,
    // column -1 becomes 3 in panorama mode and 0 otherwise; column 5 becomes 1 or 3.
    if (panorama) table_[j] = ((c % width) + width) % width;
    else table_[j] = c < 0 ? 0 : (c > width - 1 ? width - 1 : c);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Luminance plane, weight table, LUT passes

void MP_TMPrepareLuminance(int width, int height, const uint16_t* source, uint16_t* plane, uint16_t* colmap,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  // The map has to be filled before the plane, whose row jobs test the same setting and then read
  // it.
  if (MP_UI_GetLuminanceAutoPerPixel() > 0)
    // A failed blur still leaves usable (unblurred) proportions in the map.
    (void)MP_TMcalcColmap(params->p[0][0], source, colmap, width, height, sourceBytesPerPixel,
                          destinationBytesPerPixel);
  MP_calcTMLuminancePlane(width, height, source, plane, colmap, params);
}

void MP_calcTMLuminancePlane(int width, int height, const uint16_t* source, uint16_t* plane,
                             const uint16_t* colmap, const MP_Params* params) {
  if (width <= 0 || height <= 0 || !source || !plane || !params) return;
  g_lumJob.width = width;
  g_lumJob.source = source;
  g_lumJob.plane = plane;
  g_lumJob.colmap = colmap;
  // Weights are fractions; a damaged record cannot overflow the conversion.
  g_lumJob.wr = MP_TMTruncClamped(params->lumr * 16384.0f, -(1 << 20), 1 << 20);
  // The bound of 1 << 20 corresponds to a weight of 64, so three products with 16-bit samples fit
  // easily in 64 bits.
  g_lumJob.wg = MP_TMTruncClamped(params->lumg * 16384.0f, -(1 << 20), 1 << 20);
  g_lumJob.wb = MP_TMTruncClamped(params->lumb * 16384.0f, -(1 << 20), 1 << 20);
  TaskFuncParams tp{};
  tp.params = const_cast<MP_Params*>(params);
  tp.context = &g_lumJob;
  MP_RunThreadRule(luminanceRows, tp, height);
}

// Stores the clamped radius and the scale in the job block first, because the row jobs read them
// there.
int MP_calcTMWeightLUT(int radius, float scale) {
  if (radius < 0) radius = 0;
  if (radius > MP_MAX_TM_KERNELSIZE) radius = MP_MAX_TM_KERNELSIZE;
  MP_TMJob.radius = radius;
  MP_TMJob.weightScale = scale;
  int threads = MP_UI_GetThreadCount();
  if (threads < 1) threads = 1;
  const int n = radius >= 5 ? (threads < 16 ? threads : 16) : 1;
  TaskFuncParams tp = jobTemplate(nullptr);
  const float rows = static_cast<float>(2 * radius + 1);
  int started = 0;
  int begin = -radius;
  for (int j = 1; j <= n; ++j) {
    // Bands include both ends. Radius 10 with 4 jobs gives -10..-5, -4..0, 1..5 and 6..10.
    int end = -radius + static_cast<int>(static_cast<float>(j) * rows / static_cast<float>(n));
    if (end > radius || j == n) end = radius;
    // More jobs than rows produce empty bands: with radius 5 and 16 jobs, the fourth would end at
    // -3 after the third already did.
    if (end < begin) continue;
    tp.firstRow = begin;
    tp.endRow = end;
    tp.jobIndex = j - 1;
    tp.jobCount = n;
    RunTask(weightRows, tp);
    ++started;
    begin = end + 1;
  }
  WaitForTasks();
  return started;
}

void MP_TMFillSharedTables(int first, int end, const MP_Params* params) {
  if (first < 0) first = 0;
  if (end > MP_TM_LUT_ENTRIES) end = MP_TM_LUT_ENTRIES;
  for (int i = first; i < end; ++i) {
    const float x = static_cast<float>(i) * MP_TM_INV65535;
    // The offset keeps entry 0 finite, at about 1000.
    MP_TMInvDiffLUT[i] = 1.0f / (x + 0.001f);
    MP_TMSqrtLUT[i] = std::sqrt(x);
  }
  const float* q = params->p[5];
  // The spline takes the even entries of the row first, then the odd ones. Writing only [first,
  // end) lets several jobs fill the same table side by side.
  MP_fillSplineLUT(first, end, MP_TMMaskLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
}

int MP_TMRunLUTPass(TaskFunc job, MP_Params* params, int n) {
  if (n < 1) n = 1;
  TaskFuncParams tp = jobTemplate(params);
  tp.jobCount = n;
  int started = 0;
  int begin = 0;
  for (int j = 1; j <= n; ++j) {
    // Here the end is exclusive, unlike in the weight bands. Three jobs end at 21845, 43690 and
    // 65536; the last is forced to the table size so that rounding cannot drop entries.
    int end = static_cast<int>(static_cast<float>(j) * 65536.0f / static_cast<float>(n));
    if (end > MP_TM_LUT_ENTRIES || j == n) end = MP_TM_LUT_ENTRIES;
    if (end <= begin) continue;
    tp.firstRow = begin;
    tp.endRow = end;
    tp.jobIndex = j - 1;
    RunTask(job, tp);
    ++started;
    begin = end;
  }
  WaitForTasks();
  return started;
}

void MP_TMPrepareToneTables(const MP_Params* params) {
  MP_calcTMPowerTable(params->p[2][0]);
  MP_calcTMDampTable(params->tmedgeprotectexp, params->tmedgeprotectmul);
}

// ---------------------------------------------------------------------------
// Band passes

void MP_TMFillJobBlock(int width, int height, const MP_TMFrameSetup& setup, const uint16_t* source,
                       uint16_t* result, const uint16_t* plane, const uint16_t* colmap, const int* columns,
                       const MP_Params* params) {
  // Leaves strength, weightScale and meanGradExponent as they are, so values set earlier survive.
  // The pointers are borrowed and must stay valid until the band passes have finished; columns may
  // be null.
  MP_TMJob.width = width;
  MP_TMJob.height = height;
  MP_TMJob.radius = setup.radius;
  MP_TMJob.loopstep = setup.loopstep;
  MP_TMJob.microDetail = params->p[4][0];
  MP_TMJob.detail = params->p[3][0];
  MP_TMJob.lightCompression = params->p[2][0];
  MP_TMJob.layerOpacity = params->p[6][1] * 0.01f;
  MP_TMJob.layerMethod = MP_TMLayerMethod(params);
  MP_TMJob.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
  MP_TMJob.source = source;
  MP_TMJob.result = result;
  MP_TMJob.luminance = plane;
  MP_TMJob.colmap = colmap;
  MP_TMJob.columns = columns;
}

int MP_TMRunBandPasses(TaskFunc worker, MP_Params* params, bool reportProgress) {
  // Takes the height from the job block, so MP_TMFillJobBlock must have run for this picture.
  return MP_RunPassRule(worker, jobTemplate(params), MP_TMJob.height, reportProgress);
}

void MP_calcTMSharedLUTPass(TaskFuncParams tp) { MP_TMFillSharedTables(tp.firstRow, tp.endRow, tp.params); }

int MP_TMRunLocalOperator(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params, float weightNumerator, TaskFunc lutPass,
                          TaskFunc (*selectWorker)(MP_TMWorkerKind)) {
  // Declared first and therefore destroyed last, so the column table is freed while the frame is
  // still held.
  MP_TMFrameLock lock;
  MP_TMFrameSetup setup;
  if (MP_TMBeginCall(width, height, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;

  size_t planeBytes = 0, mapBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes) || !MP_PixelBytes(width, height, 6, &mapBytes))
    return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(planeBytes));
  if (!plane) return MP_OUTOFMEMORY;
  auto* colmap = static_cast<uint16_t*>(MP_TMAlloc(mapBytes));
  if (!colmap) return MP_OUTOFMEMORY;
  MP_TMColumnTable columns;
  if (!columns.build(width, MP_UI_GetPanoramaMode())) {
    // The plane is not freed on any path because it lives in the engine's scratch buffer.
    MP_TMFree(colmap);
    return MP_OUTOFMEMORY;
  }

  MP_TMPrepareLuminance(width, height, source, plane, colmap, sourceBpp, destinationBpp, params);
  const float r = static_cast<float>(setup.radius);
  MP_calcTMWeightLUT(setup.radius, weightNumerator / (r * r));
  const float strength = params->p[1][0] + 0.001f;
  MP_TMJob.strength = strength;  // LUT passes may read it
  // Set before the LUT pass for the same reason as the strength. A setting of 0.5 gives strength
  // 0.501 and exponent 0.7495.
  MP_TMJob.meanGradExponent = 1.0f - 0.5f * strength;
  MP_TMRunLUTPass(lutPass, params, MP_UI_GetThreadCount());
  MP_TMPrepareToneTables(params);

  MP_TMFillJobBlock(width, height, setup, source, destination, plane, colmap, columns.data(), params);
  MP_TMJob.strength = strength;
  MP_TMRunBandPasses(selectWorker(setup.worker), params);

  // Freed only after the band passes, whose job block points to this map.
  MP_TMFree(colmap);
  return MP_SUCCESS;
}
