#pragma once
// Frame shared by the tone and colour kernels: the engine-wide kernel job
// block and look-up tables through which an entry hands one run to its row
// workers, the reading of the blend row, the choice between the full worker
// (layer method, opacity, geometry) and the fast one, and the job schedules
// of table pre-passes and main passes.
//
// Only one kernel runs at a time (engine run lock), so the job block and the
// tables exist once and are not guarded: an entry writes them before it
// submits the first job of a pass and the jobs only read them.

#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/taskpool.h"

// What an entry hands to its workers (TaskFuncParams::context points here).
struct MP_KernelJobBlock {
  int width = 0;
  int height = 0;
  const uint16_t* source = nullptr;  // RGB48
  uint16_t* destination = nullptr;   // RGB48 the workers write
  void* buffer[2] = {};              // working planes and images
  int layerMethod = 0;               // blend row slot 0, cut to an integer
  float opacity = 1.0f;              // blend row slot 1 x 0.01
  int geometryRow = -1;              // parameter row of the geometry sets
  // The kernel's own values (each kernel names what it keeps where).
  float scalar[8] = {};
  int integer[8] = {};
  const uint16_t* table[3] = {};     // per-channel 16-bit level tables
};
extern MP_KernelJobBlock MP_KernelJob;

// Engine look-up tables filled by a kernel's pre-passes and read by its
// workers during the same run; no kernel relies on what another left.
#define MP_LUT_WIDE_SIZE 131072
#define MP_LUT_WIDE_MIDDLE 65536
extern float (&MP_LUTFloat1)[65536];
extern float (&MP_LUTFloat2)[65536];
extern float (&MP_LUTFloat3)[65536];
extern float (&MP_LUTFloatWide)[MP_LUT_WIDE_SIZE];  // entry MP_LUT_WIDE_MIDDLE + d for d = -65536..65535
extern int (&MP_LUTInt)[3 * 65536];                 // red, green, blue back to back

// What an entry answers before it does anything: MP_ZEROPOINTER for a null
// picture or record, MP_SUCCESS for an empty picture (nothing to do), and
// MP_TONE_GO_ON when the run goes on.
#define MP_TONE_GO_ON 1
int MP_toneRefusal(int width, int height, const unsigned short* source, const unsigned short* destination,
                   const MP_Params* params);

// A control value cut towards 0 to an integer; a non-number gives 0 and
// values beyond the 32-bit range the range limit.
int MP_cutToInt(float value);

// The blend row: slot 0 the layer method cut to an integer, slot 1 the
// opacity in percent.
struct MP_BlendRow {
  int method = 0;
  float opacity = 1.0f;
};
MP_BlendRow MP_readBlendRow(const MP_Params* params, int row);

// The full worker is needed when the layer method is above 0, the opacity
// is below 1 (or not a number) or geometry sets are active; the geometry
// tables must have been prepared before.
bool MP_needsFullWorker(const MP_BlendRow& blend, const MP_Params* params);

// Fills MP_KernelJob's common members for a run.
void MP_setKernelJob(int width, int height, const uint16_t* source, uint16_t* destination,
                     const MP_BlendRow& blend, int geometryRow);

// A template task record for the jobs of a run: the parameter record and
// the job block.
TaskFuncParams MP_kernelTask(MP_Params* params);

// Table pre-pass: `jobs` jobs over entries 0..entries-1, job i ending at
// min(entries, trunc(i x entries / jobs)) in single precision; then waits.
void MP_runTablePass(TaskFunc func, TaskFuncParams base, int jobs, int entries = 65536);
// The engine thread count T and min(16, T): the two job counts of table pre-passes.
int MP_tableJobsAll();
int MP_tableJobsCapped();

// Main pass of the frame: max(1, trunc(H / (64 T))) passes of T jobs, a
// wait after each; after pass l with l a multiple of `progressInterval`
// (0: never) the run's progress triple reports the rows done so far.
void MP_runMainPasses(TaskFunc func, TaskFuncParams base, int height, int progressInterval);

// Single pass of T jobs over the rows (job m ending at trunc(m x H / T)),
// then waits; no progress.
void MP_runSinglePass(TaskFunc func, TaskFuncParams base, int height);
