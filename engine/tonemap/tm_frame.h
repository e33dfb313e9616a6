#pragma once
// The local tone-mapping frame shared by the classic tone-mapping operators.
//
// A classic operator compares every pixel's luminance t with a
// luminance-weighted neighbourhood around it and turns the resulting sums
// into a tone-mapped colour. Everything around the operator's own rule lives
// here, and an operator's kernel entry is a fixed sequence of frame steps:
//
//   MP_TMFrameLock lock;                          // one classic tone mapping at a time
//   MP_TMFrameSetup setup;
//   if (MP_TMBeginCall(w, h, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;
//   ... obtain the operator's buffers (luminance plane, colour map, result
//       image) and an MP_TMColumnTable; on failure free and return -1
//   MP_TMPrepareLuminance(w, h, source, plane, colmap, bpp..., params);
//   MP_calcTMWeightLUT(setup.radius, scale);      // 1 / R^2 or 65535 / (2 R^2)
//   MP_TMRunLUTPass(operatorLUTJob, params, MP_UI_GetThreadCount());
//   MP_TMPrepareToneTables(params);
//   MP_TMFillJobBlock(...); MP_TMJob.strength = ...; (operator fields)
//   MP_TMRunBandPasses(worker, params);           // worker from MP_TMSelectWorker
//   ... copy the result image when it is not the destination, free, return 0
//
// The neighbourhood walk, the 3 x 3 neighbourhood and the per-pixel
// finishing chain are templates over an operator policy in tm_workers.h.
//
// Process-wide state. The job block, the weight table, the inverse-difference,
// square-root and mask tables, the power and damping tables and the engine
// scratch buffer are shared by all classic operators (and by the tone-mapping
// step of the iterative pipeline). Only one such computation may run at a
// time in the process: every entry holds MP_TMFrameLock for its whole run,
// and a second caller waits until the first has finished.
//
// Jobs run on task group 0 of the engine pool; every pass is waited for
// before the next starts, jobs only read the job block and the tables and
// write their own rows (or table entries).

#include <cstdint>
#include <mutex>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// Offsets -500 .. 500 of the weight table in either direction.
#define MP_TM_WEIGHT_SPAN (2 * MP_MAX_TM_KERNELSIZE + 1)
#define MP_TM_LUT_ENTRIES 65536
// The single-precision value of 1/65535 used by every per-pixel formula.
#define MP_TM_INV65535 1.5259022e-05f

// ---------------------------------------------------------------------------
// Serialisation

// Held by every classic tone-mapping entry (and the iterative tone-mapping
// step) for its whole run. The holding thread may take it again: a caller
// that drives several tone-mapping steps in a row (the iterative pipeline)
// can hold it across all of them and still call the entries, which take it
// themselves; other threads wait until the outermost holder releases it.
class MP_TMFrameLock {
 public:
  MP_TMFrameLock();
  ~MP_TMFrameLock();
  MP_TMFrameLock(const MP_TMFrameLock&) = delete;
  MP_TMFrameLock& operator=(const MP_TMFrameLock&) = delete;
};
// True while some thread holds the lock (diagnostics and tests).
bool MP_TMFrameBusy();

// ---------------------------------------------------------------------------
// The job block

// One static record read by every job of the running call through the
// context pointer of its TaskFuncParams. Operators with fields of their own
// add them at the end.
struct MP_TMJobBlock {
  int width = 0;
  int height = 0;
  int radius = 1;    // R
  int loopstep = 1;  // s
  float weightScale = 0.0f;
  float strength = 0.0f;  // the operator's strength value
  float microDetail = 0.0f;  // p[4][0]; read by no worker
  float detail = 0.0f;       // p[3][0]; read by no worker
  float lightCompression = 0.0f;  // p[2][0]
  float layerOpacity = 1.0f;      // p[6][1] * 0.01
  int layerMethod = 0;            // trunc(p[6][0])
  int panorama = 0;               // MP_UI_GetPanoramaMode() of the call
  const uint16_t* source = nullptr;
  uint16_t* result = nullptr;
  const uint16_t* luminance = nullptr;
  const uint16_t* colmap = nullptr;
  const int* columns = nullptr;  // MP_TMColumnTable of the call (3w entries)
  // Operator fields.
  float meanGradExponent = 0.0f;  // mean-gradient operator: 1 - 0.5 S
};
extern MP_TMJobBlock MP_TMJob;

// ---------------------------------------------------------------------------
// Radius, loop step and worker choice

enum class MP_TMWorkerKind { Geometry, Wide, Small };

struct MP_TMFrameSetup {
  int kernelSize = 0;  // k
  int loopstep = 1;    // s
  int reduced = 0;     // k' = k - (k mod s)
  int radius = 1;      // R = max(k', 1)
  MP_TMWorkerKind worker = MP_TMWorkerKind::Small;
};

// k = trunc(p[0][0] * 500 * previewscalingfactor * unit_kernel_multiplier),
// formed in single precision from left to right and held to 0 .. 500 (a
// damaged preset cannot reach beyond the weight table).
int MP_TMKernelSize(const MP_Params* params);

// Loop step, k' and R for a kernel size; the loop step is at least 1 even
// for a record whose loopstep is 0.
MP_TMFrameSetup MP_TMcalcRadius(int kernelSize, const MP_Params* params);

// trunc(v) held to lo .. hi; a non-number gives 0 clamped into the range.
// Record values from presets pass through it before they become integers.
inline int MP_TMTruncClamped(float v, int lo, int hi) {
  if (!(v == v)) v = 0.0f;
  if (v <= static_cast<float>(lo)) return lo;
  if (v >= static_cast<float>(hi)) return hi;
  return static_cast<int>(v);
}

// The layer method trunc(p[6][0]); values beyond any method stay above 0.
inline int MP_TMLayerMethod(const MP_Params* params) { return MP_TMTruncClamped(params->p[6][0], -1, 1000); }

// Geometry worker when geometry_needed != 0, a layer method is set or the
// layer opacity is below 100 %; else the wide worker when k' > 1; else the
// 3 x 3 worker.
MP_TMWorkerKind MP_TMChooseWorker(const MP_Params* params, int reduced);

// Entry steps 1 to 4 and the worker choice: zero-area pictures and failed
// geometry preparation give MP_OUTOFMEMORY (nothing written anywhere else).
int MP_TMBeginCall(int width, int height, MP_Params* params, MP_TMFrameSetup* setup);

// ---------------------------------------------------------------------------
// Buffers

// Column numbers of the horizontal neighbourhood: entry j (0 .. 3w-1) holds
// (j - w) mod w in panorama mode, else clamp(j - w, 0, w - 1). Built once per
// call before any row is written and shared read-only by all jobs, so a
// failed allocation is reported before the picture is touched.
class MP_TMColumnTable {
 public:
  MP_TMColumnTable() = default;
  ~MP_TMColumnTable();
  MP_TMColumnTable(const MP_TMColumnTable&) = delete;
  MP_TMColumnTable& operator=(const MP_TMColumnTable&) = delete;
  // False when the table cannot be allocated.
  bool build(int width, int panorama);
  const int* data() const { return table_; }

 private:
  int* table_ = nullptr;
};

// Allocation of the frame's heap buffers (colour-map image, column table).
// Tests arm a failure: after `successes` further allocations succeed, every
// later one fails until disarmed with -1.
void* MP_TMAlloc(uint64_t bytes);
void MP_TMFree(void* p);
void MP_ArmTMAllocFailure(int successes);

// ---------------------------------------------------------------------------
// Luminance plane, weight table and the other tables

// Entry steps 6 and 7: the colour map (only while the per-pixel luminance
// flags are above 0), then the luminance plane.
void MP_TMPrepareLuminance(int width, int height, const uint16_t* source, uint16_t* plane,
                           uint16_t* colmap, int sourceBytesPerPixel, int destinationBytesPerPixel,
                           MP_Params* params);

// Fills the plane in T row jobs: without colour map
// (trunc(lumr*16384) R + trunc(lumg*16384) G + trunc(lumb*16384) B) >> 14,
// with it (uR R + uG G + uB B) >> 15; the low 16 bits are stored.
void MP_calcTMLuminancePlane(int width, int height, const uint16_t* source, uint16_t* plane,
                             const uint16_t* colmap, const MP_Params* params);

// W[ky][kx] = exponent table[min(65535, trunc((kx^2 + ky^2) * scale))] for
// ky, kx in -R .. R, in min(16, T) jobs when R >= 5, else one. Returns the
// number of jobs started. Entries beyond R keep older values; the walk never
// reads them.
int MP_calcTMWeightLUT(int radius, float scale);

// The process-wide tables of 65,536 floats filled by the operators' LUT
// passes, and the weight table (row-major, 1001 x 1001, centre at 500, 500).
extern float (&MP_TMInvDiffLUT)[MP_TM_LUT_ENTRIES];  // 1 / (i/65535 + 0.001)
extern float (&MP_TMSqrtLUT)[MP_TM_LUT_ENTRIES];     // sqrt(i/65535)
extern float (&MP_TMMaskLUT)[MP_TM_LUT_ENTRIES];     // the mask curve of row 5
extern float (&MP_TMWeightLUT)[MP_TM_WEIGHT_SPAN * MP_TM_WEIGHT_SPAN];
inline const float* MP_TMWeightRow(int ky) {
  return MP_TMWeightLUT + (MP_MAX_TM_KERNELSIZE + ky) * MP_TM_WEIGHT_SPAN + MP_MAX_TM_KERNELSIZE;
}

// Fills inverse-difference, square-root and mask entries [first, end) (the
// LUT-pass part every operator shares); the mask comes from p[5].
void MP_TMFillSharedTables(int first, int end, const MP_Params* params);

// Entry step 9: entries 0 .. 65535 split into n jobs (e(j) = min(65536,
// trunc(j * 65536 / n))), all started, then waited for. The jobs receive
// the record and the job block. Returns the number of jobs.
int MP_TMRunLUTPass(TaskFunc job, MP_Params* params, int n);

// Entry step 10: power table of p[2][0], damping table of
// tmedgeprotectexp / tmedgeprotectmul.
void MP_TMPrepareToneTables(const MP_Params* params);

// ---------------------------------------------------------------------------
// Band passes

// Entry step 11, common part: fills the frame fields of the job block from
// the record and the call (the operator then sets its strength and fields).
void MP_TMFillJobBlock(int width, int height, const MP_TMFrameSetup& setup, const uint16_t* source,
                       uint16_t* result, const uint16_t* plane, const uint16_t* colmap,
                       const int* columns, const MP_Params* params);

// Runs the worker over the rows in P = max(1, trunc(h / (64 T))) passes of T
// jobs each, waiting after each pass and (unless reportProgress is false)
// reporting its progress through the triple of the running kernel. Returns
// the number of jobs started.
int MP_TMRunBandPasses(TaskFunc worker, MP_Params* params, bool reportProgress = true);

// A whole call of a local operator that works straight into the destination:
// plane in the scratch buffer, colour map on the heap, column table, weight
// table with scale weightNumerator / R^2, the operator's LUT pass, tone
// tables, then the band passes of the worker selectWorker picks for the
// call. Sets the job's strength (p[1][0] + 0.001) and the mean-gradient
// exponent derived from it. Returns 0, or -1 when memory is missing.
int MP_TMRunLocalOperator(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params, float weightNumerator, TaskFunc lutPass,
                          TaskFunc (*selectWorker)(MP_TMWorkerKind));

// ---------------------------------------------------------------------------
// LUT-pass job shared by several operators

// Fills the inverse-difference, square-root and mask tables for the entries
// [first, end) of its record (MP_TMFillSharedTables).
void MP_calcTMSharedLUTPass(TaskFuncParams tp);
