#pragma once
// Kernel executor: the pieces of OpenCLManager::executeKernel that are plain
// rules (device choice, path choice, position-picker sets, record
// completion), the description of one executor call, and the trace of what
// an OpenCL run uploads, launches and reads back.
//
// How a caller uses the executor (OpenCLManager::executeKernel):
// - Every filter run goes through it, one call at a time in the whole
//   process: the caller holds the engine run lock (engine/core/run_lock.h)
//   around its whole run. The executor itself takes no lock.
// - Result: MP_SUCCESS (0) when the kernel ran (on a device or on the CPU) or
//   had nothing to do; MP_ZEROPOINTER (-2) for a null source, destination or
//   record (nothing is touched, no OpenCL call is made); MP_CANCELLED when
//   the engine cancel flag was set before or during the call: the destination
//   is then incomplete (or untouched) and must be discarded; otherwise the
//   code of the CPU kernel. An OpenCL failure is never reported: the CPU
//   kernel of the same name runs instead and its code is the result.
// - Chains: a call with download false may leave its result on the device
//   only; the next call of the chain passes upload false and reads it there.
//   The executor tracks that device copy (OpenCLManager::resident): whenever
//   the next call does not end in a successful whole-picture OpenCL run that
//   reads it, the device copy is first read back into that call's host
//   source, so no earlier effect of a chain is lost. A device copy of another
//   size, layout or device is never read; such a call uploads its host source.
//   A call with download false that ran on the CPU or in stripes writes its
//   host destination as usual.
// - Progress: the executor reports through the engine's progress entry
//   ProgressUpdate(step, fraction) (engine/core/progress_hook.h), which raises
//   the engine progress fraction and, for a step of 0 or more, hands the
//   value to the application's progress sink. CPU kernels report through the
//   progress triple that MP_ExecuteKernelCPU stores.

#include <cstddef>
#include <vector>

struct MP_Params;

// The arguments of one OpenCLManager::executeKernel call.
struct ExecuteKernelCall {
  const char *name;
  unsigned width;
  unsigned height;
  unsigned short *source;
  unsigned short *destination;
  unsigned sourceBytesPerPixel;
  unsigned destinationBytesPerPixel;
  MP_Params *params;
  int progressStep;
  float progressOffset;
  float progressScale;
  bool upload;
  bool download;
};

// One step of an OpenCL run, recorded while OpenCLManager::trace is set.
struct ExecutorEvent {
  enum Kind {
    kUpload,       // source rows firstRow.. (rows) written to the device; yOffset = record's y_offset
    kLaunch,       // one kernel launch: offset, global and local size
    kReadBack,     // rows bufferRow.. of the device result read into host row firstRow..
    kSlotCreated,  // slot `slot` created with `bytes`
    kSlotReleased, // slot `slot` released
    kHostSync,     // the device copy of a chain read back into the host source
  };
  Kind kind;
  int firstRow = 0;   // host picture row (upload, read-back)
  int rows = 0;       // rows uploaded or read back
  int yOffset = 0;    // record's y_offset at an upload
  int bufferRow = 0;  // device buffer row of a read-back
  int sizey = 0;      // kernel argument sizey of an upload's run
  size_t offset[2] = {0, 0};
  size_t global[2] = {0, 0};
  size_t local[2] = {0, 0};
  int slot = -1;
  size_t bytes = 0;
};

// The device image a chain left behind: the content of buffer_slots[slot],
// a width x height picture of bytesPerPixel, created for calcMode. Only a
// valid record with matching size and layout is ever read by a later call.
struct ResidentImage {
  bool valid = false;
  int slot = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned bytesPerPixel = 0;
  int calcMode = 0;
};

// Pictures above this many pixels always run on the CPU.
#define MP_EXECUTOR_MAX_DEVICE_PIXELS 715827881.0

// The device choice of a call: MP_CALCMODE_CPU for an empty picture, a
// picture above MP_EXECUTOR_MAX_DEVICE_PIXELS or a CPU-only kernel;
// otherwise MP_CALCMODE_OPENCL_CPU when its limit is above `bytesNeeded`,
// MP_CALCMODE_OPENCL_GPU when its limit is above `bytesNeeded` (the GPU wins
// when both fit), else the CPU. A force mode other than 0 replaces the
// choice for a kernel that is not CPU-only.
int MP_ChooseCalcMode(double pixels, bool cpuOnly, double bytesNeeded, double openclCpuLimit,
                      double openclGpuLimit, int forceMode);

// True when a call takes the whole-picture path: height < r + 500, a
// whole-picture kernel, or source plus destination of the whole picture
// below 0.9 of the mode's allocation limit.
bool MP_UseWholeImagePath(unsigned width, unsigned height, int scaledRadius, bool needsWholeImage,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                          double modeLimit);

// Writes the position-picker geometry sets 28..31 into row `row` of p for a
// picker at (x, y) of the given size (fractions 0..1); in panorama mode the
// side sets are written only where they wrap around (see the executor).
void MP_WritePickerGeometrySets(MP_Params *params, int row, float x, float y, float size,
                                int panorama);

// 1 + the index of the last of the 32 geometry sets of row `row` with a
// non-zero direction; 0 when none, or when row is outside 0..10.
int MP_GeometrySetsNeeded(const MP_Params *params, int row);

// Names of the calculation modes in the timing line ("none", "CPU",
// "OCL_CPU", "OCL_GPU"; "?" for any other value).
const char *MP_CalcModeName(int calcMode);
