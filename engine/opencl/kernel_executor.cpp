// The kernel executor of the OpenCL manager: completes the record, chooses
// the CPU or an OpenCL device per call, runs the whole picture or stripes of
// 500 rows, keeps chained pictures on the device and falls back to the CPU
// kernel whenever an OpenCL run fails.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/spline.h"
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"

namespace {

// Each entry keeps its own copy of the kernel name (255 characters and the
// terminator); traits, kernel creation and the log use the copy.
constexpr size_t kNameBuffer = 256;
// Two buffers are needed because executeKernel hands its copy on to executeKernelWhole, which
// copies it again; with one buffer the memcpy would overlap itself. Both are shared by the whole
// file, so a name is valid only until the next call that fills its buffer.
char g_executeName[kNameBuffer];
char g_wholeName[kNameBuffer];

// A longer name is cut to 255 characters and always terminated. The name must not be null;
// executeKernel checks that before it copies.
const char *copyName(char (&buffer)[kNameBuffer], const char *name) {
  size_t length = 0;
  while (length < kNameBuffer - 1 && name[length] != '\0') ++length;
  std::memcpy(buffer, name, length);
  buffer[length] = '\0';
  return buffer;
}

bool isOpenCLMode(int calcMode) {
  return calcMode == MP_CALCMODE_OPENCL_CPU || calcMode == MP_CALCMODE_OPENCL_GPU;
}

// Asks the setting anew on every call, so an abort raised during a run is noticed between stripes
// and launches.
bool cancelled() { return MP_UI_GetAbort() != 0; }

// A scaled radius far beyond any kernel (whose widths stop at 500) is held
// here so that the row arithmetic below cannot overflow.
constexpr int kMaxScaledRadius = 1000000;

// The result lies in 1..kMaxScaledRadius and drops the fraction: radius 7 with multiplier 0.5 is
// 3.5 and becomes 3. The bounds are tested before the cast, which would be undefined for a value
// outside int.
int scaledRadius(int radius, float unitKernelMultiplier) {
  const float scaled = static_cast<float>(radius) * unitKernelMultiplier;
  if (!(scaled >= 1.0f)) return 1;  // also NaN
  if (scaled >= static_cast<float>(kMaxScaledRadius)) return kMaxScaledRadius;
  return static_cast<int>(scaled);
}

int kernelRadiusAtLeastOne(const char *name, const MP_Params *params) {
  const int radius = MP_kernelRadius(name, params);
  return radius < 1 ? 1 : radius;
}

}  // namespace

// ---------------------------------------------------------------------------
// Plain rules.

int MP_ChooseCalcMode(double pixels, bool cpuOnly, double bytesNeeded, double openclCpuLimit,
                      double openclGpuLimit, int forceMode) {
  // Written as a negation so that NaN ends here too. An empty picture returns before the forced
  // mode is looked at.
  if (!(pixels > 0.0)) return MP_CALCMODE_CPU;
  int mode = MP_CALCMODE_CPU;
  if (pixels <= MP_EXECUTOR_MAX_DEVICE_PIXELS && !cpuOnly) {
    // The GPU is tested last and so wins when both devices fit. The comparison is strict: a limit
    // of 0 can never select its device, which usableLimit relies on.
    if (openclCpuLimit > bytesNeeded) mode = MP_CALCMODE_OPENCL_CPU;
    if (openclGpuLimit > bytesNeeded) mode = MP_CALCMODE_OPENCL_GPU;
  }
  // A forced mode overrides the memory limits and the pixel cap, but not a kernel that runs on the
  // CPU only. Values outside the range of modes leave the choice above as it is.
  if (forceMode >= MP_CALCMODE_CPU && forceMode <= MP_CALCMODE_OPENCL_GPU && !cpuOnly)
    mode = forceMode;
  return mode;
}

bool MP_UseWholeImagePath(unsigned width, unsigned height, int scaledRadius, bool needsWholeImage,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                          double modeLimit) {
  // With less than one stripe plus a radius of rows, cutting gains nothing. For radius 20 and
  // stripes of 500 rows, height 519 goes whole, while 520 moves on to the next tests. The sum is
  // made in double, so it cannot overflow.
  if (static_cast<double>(height) < static_cast<double>(scaledRadius) + MP_KERNELSTRIPE_HEIGHT)
    return true;
  if (needsWholeImage) return true;
  // Source and destination together must stay below nine tenths of the limit: 4000 x 3000 pixels
  // at 8 + 8 bytes are 192,000,000 bytes and need a limit above about 213,300,000.
  const double bytes = (static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel) *
                       static_cast<double>(width) * static_cast<double>(height);
  return bytes < 0.9 * modeLimit;
}

// Fills sets 28 to 31 so that they surround the picker position and leave a gap around it. For
// size 1, m is 1.15; a set of half extent 1 centred at y + 1.15 begins at y + 0.15, and its
// counterpart ends at y - 0.15.
void MP_WritePickerGeometrySets(MP_Params *params, int row, float x, float y, float size,
                                int panorama) {
  if (!params || row < 0 || row >= MP_MAX_PARAMETER) return;
  const float m = (size * 1.3f + 0.2f) * 0.1f + 1.0f;
  auto write = [&](int set, float centreX, float centreY, float halfWidth) {
    // A set takes eight consecutive floats, so set 28 starts at index 224 of the row.
    float *g = &params->p[row][set * 8];
    g[0] = 2.0f;  // direction
    g[1] = halfWidth;
    g[2] = 1.0f;  // half height
    g[3] = 1.0f;  // sharpness
    g[4] = 1.0f;  // shape exponent
    g[5] = 1.0f;  // strength
    g[6] = centreX;
    g[7] = centreY;
  };
  write(28, x, y + m, 1.0f);
  write(29, x, y - m, 1.0f);
  if (!panorama) {
    write(30, x + m, y, 1.0f);
    write(31, x - m, y, 1.0f);
    return;
  }
  // In panorama mode the side sets only cover what wraps around the edges.
  const float e = x + m - 1.0f;
  // Here e is the inner edge of the side set. For x = 0.5 and m = 1.15 it is 0.65, which leaves d
  // = 0.35 up to the picture's edge: centre 0.825, half width about 0.175. The factor 1.001 widens
  // the set slightly beyond that span.
  if (e < 1.0f) {
    const float d = 1.0f - e;
    write(30, 1.0f - d * 0.5f, y, d * 1.001f * 0.5f);
  }
  // The mirror case: w is the inner edge on the other side, 0.35 in the same example, so the set
  // spans 0 to 0.35 around 0.175. Nothing is written when that edge lies at or beyond 0.
  const float w = x - m + 1.0f;
  if (w > 0.0f) write(31, w * 0.5f, y, w * 1.001f * 0.5f);
}

// Gives the highest used set plus one, not the number of used sets: if only set 2 has a non-zero
// direction, the result is 3. Unused sets in between are therefore included.
int MP_GeometrySetsNeeded(const MP_Params *params, int row) {
  if (!params || row < 0 || row >= MP_MAX_PARAMETER) return 0;
  int needed = 0;
  for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
    if (params->p[row][set * 8] != 0.0f) needed = set + 1;
  return needed;
}

const char *MP_CalcModeName(int calcMode) {
  switch (calcMode) {
    case MP_CALCMODE_NONE: return "none";
    case MP_CALCMODE_CPU: return "CPU";
    case MP_CALCMODE_OPENCL_CPU: return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU: return "OCL_GPU";
    default: return "?";
  }
}

void OpenCLManager::calcKernelWidths(int radius, MP_Params *params) {
  MP_calcKernelWidths(radius, params);
}

// ---------------------------------------------------------------------------
// Helpers.

bool OpenCLManager::modeReady(int calcMode) const {
  if (!m_loaded) return false;
  if (calcMode == MP_CALCMODE_OPENCL_CPU) return cpu_context && cpu_queue && cpu_program;
  if (calcMode == MP_CALCMODE_OPENCL_GPU) return gpu_context && gpu_queue && gpu_program;
  return false;
}

// Releases the buffer if there is one and clears the slot's records in either case, so calling it
// for an empty slot is allowed. If the chain's current picture lived in this slot, its record is
// invalidated too, since its buffer is gone.
void OpenCLManager::releaseSlot(int slot) {
  if (buffer_slots[slot] && clReleaseMemObject) {
    err = clReleaseMemObject(buffer_slots[slot]);
    checkErr(err, "clReleaseMemObject");
    ExecutorEvent event{ExecutorEvent::kSlotReleased};
    event.slot = slot;
    record(event);
  }
  buffer_slots[slot] = nullptr;
  slot_bytes[slot] = 0;
  slot_mode[slot] = 0;
  if (resident.slot == slot) resident.valid = false;
}

// The entry point is looked up once, at the first call, and a failed lookup is not repeated.
// Without it the handles are just dropped; the list is empty afterwards in both cases.
void OpenCLManager::releaseEvents(std::vector<cl_event> &events) {
  if (!m_releaseEventLooked) {
    m_releaseEventLooked = true;
    m_clReleaseEvent = reinterpret_cast<decltype(m_clReleaseEvent)>(library.resolve("clReleaseEvent"));
  }
  if (m_clReleaseEvent)
    for (cl_event event : events)
      if (event) m_clReleaseEvent(event);
  events.clear();
}

// A noted name counts only for the program it was noted with. After a program is replaced, the old
// list no longer matches its handle and the kernel is tried again.
bool OpenCLManager::kernelMissing(int calcMode, const char *name) const {
  if (!isOpenCLMode(calcMode)) return false;
  const int i = calcMode == MP_CALCMODE_OPENCL_GPU ? 1 : 0;
  const cl_program program = i ? gpu_program : cpu_program;
  return program && m_missingProgram[i] == program && m_missingKernels[i].count(name) > 0;
}

// The list belongs to one program per device. The first miss under another program clears the old
// names before the new one is added.
void OpenCLManager::noteMissingKernel(int calcMode, const char *name) {
  if (!isOpenCLMode(calcMode)) return;
  const int i = calcMode == MP_CALCMODE_OPENCL_GPU ? 1 : 0;
  const cl_program program = i ? gpu_program : cpu_program;
  if (m_missingProgram[i] != program) {
    m_missingKernels[i].clear();
    m_missingProgram[i] = program;
  }
  m_missingKernels[i].insert(name);
}

// A limit of 0 fails the strict comparison in MP_ChooseCalcMode, so a kernel known to be absent
// from a device's program goes straight to the other device or the CPU, unless a mode is forced.
double OpenCLManager::usableLimit(int calcMode, const char *name) const {
  return kernelMissing(calcMode, name) ? 0.0 : MP_UI_GetMaxMemAllocSize(calcMode);
}

bool OpenCLManager::residentMatches(unsigned width, unsigned height, unsigned bytesPerPixel) const {
  return resident.valid && resident.width == width && resident.height == height &&
         resident.bytesPerPixel == bytesPerPixel;
}

// Brings the chain's picture from the device into the host source. It is read only if size, slot,
// byte count and device still agree with the record. The record is dropped on every path, so a
// second call does nothing.
void OpenCLManager::syncResidentToHost(unsigned width, unsigned height, unsigned bytesPerPixel,
                                       unsigned short *hostSource) {
  if (!resident.valid) return;
  const int slot = resident.slot;
  const size_t bytes = static_cast<size_t>(width) * height * bytesPerPixel;
  if (residentMatches(width, height, bytesPerPixel) && buffer_slots[slot] &&
      slot_bytes[slot] == bytes && slot_mode[slot] == resident.calcMode &&
      modeReady(resident.calcMode)) {
    cl_command_queue queue =
        resident.calcMode == MP_CALCMODE_OPENCL_GPU ? gpu_queue : cpu_queue;
    // The read is blocking because callers use the host source right after this returns.
    err = clEnqueueReadBuffer(queue, buffer_slots[slot], CL_TRUE, 0, bytes, hostSource, 0, nullptr,
                              nullptr);
    if (checkErr(err, "clEnqueueReadBuffer")) {
      ExecutorEvent event{ExecutorEvent::kHostSync};
      event.rows = static_cast<int>(height);
      event.slot = slot;
      event.bytes = bytes;
      record(event);
    }
  }
  // From here on the host holds the current picture.
  resident.valid = false;
}

// ---------------------------------------------------------------------------
// executeKernel

int OpenCLManager::executeKernel(const char *kernelName, unsigned width, unsigned height,
                                 unsigned short *source, unsigned short *destination,
                                 unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                                 MP_Params *params, int progressStep, float progressOffset,
                                 float progressScale, bool upload, bool download) {
  // While the hook runs, the flag is set, so a hook that calls executeKernel itself reaches the
  // real code below instead of calling itself forever. The guard resets the flag on return and
  // also when an exception leaves the hook.
  if (m_executeHook && !m_inExecuteHook) {
    struct Guard {
      bool &flag;
      explicit Guard(bool &f) : flag(f) { flag = true; }
      ~Guard() { flag = false; }
    } guard(m_inExecuteHook);
    const ExecuteKernelCall call{kernelName,          width,         height,
                                 source,              destination,   sourceBytesPerPixel,
                                 destinationBytesPerPixel, params,   progressStep,
                                 progressOffset,      progressScale, upload,
                                 download};
    return m_executeHook(call);
  }

  // Nothing is touched, and no OpenCL call made, without both pictures and
  // the record.
  if (!kernelName || !source || !destination || !params) return MP_ZEROPOINTER;
  // Both sizes are cast to int further down, in the record and for the CPU kernel, so larger
  // values must stop here.
  if (width > static_cast<unsigned>(INT_MAX) || height > static_cast<unsigned>(INT_MAX))
    return MP_NORESOLUTION;
  if (cancelled()) return MP_CANCELLED;

  MP_StartTimer();
  const char *name = copyName(g_executeName, kernelName);
  // The video times go into the record before the effect test, because that test receives the
  // record.
  params->videoposinseconds = MP_UI_GetVideoPosInSeconds();
  params->videodurationinseconds = MP_UI_GetVideoDuration();

  if (!MP_kernelHasEffect(name, params)) {
    // The identity of a chain's picture: bring a device copy home first.
    if (!upload) syncResidentToHost(width, height, sourceBytesPerPixel, source);
    MP_kernelSkipWithoutEffect(name, static_cast<int>(width), static_cast<int>(height), source,
                               destination, static_cast<int>(sourceBytesPerPixel),
                               static_cast<int>(destinationBytesPerPixel), params);
    // The skip has handled the picture in host memory, so a device copy must no longer count as
    // the chain's current picture.
    resident.valid = false;
    return MP_SUCCESS;
  }

  // Reset first, so that a kernel without a geometry row does not inherit the count of an earlier
  // call with the same record.
  params->geometry_needed = 0;
  const int geometryRow = MP_kernelGeometryRow(name);
  if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER) {
    int pickerOn = 0;
    float x = 0.0f, y = 0.0f, size = 0.0f;
    if (MP_UI_GetInteractiveRun() == 1) {
      MP_UI_GetPositionPicker(&pickerOn, &x, &y, &size);
      if (pickerOn == 1)
        MP_WritePickerGeometrySets(params, geometryRow, x, y, size, MP_UI_GetPanoramaMode());
    }
    // Counted after the picker has written its sets; otherwise they would not be included in the
    // number the kernel receives.
    params->geometry_needed = MP_GeometrySetsNeeded(params, geometryRow);
  }

  const int splineRow = MP_kernelSplineRow(name);
  if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
    const float *row = params->p[splineRow];
    MP_calcSplineCoefficients(row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5],
                              row[7], row[9], row[11], params);
  }

  params->panoramamode = MP_UI_GetPanoramaMode();
  params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
  params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
  params->width = static_cast<int>(width);
  params->height = static_cast<int>(height);
  // A whole run starts at picture row 0. stripeRun overwrites this with the first row of each
  // stripe.
  params->y_offset = 0;

  // Taken after the fields above are filled, since the radius is derived from the record. It is at
  // least 1 and not yet scaled by the unit multiplier.
  const int radius = kernelRadiusAtLeastOne(name, params);

  // Device choice: one stripe pair of the largest stripe must fit.
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  // (radius + 250) * 2 equals 2 * radius + 500 rows, the size of stripeRun's buffers before
  // scaling. For radius 20, width 4000 and 8 + 8 bytes that is 540 * 4000 * 16 = 34,560,000 bytes.
  // The unscaled radius is used because the multiplier is read only after the mode is set.
  const double stripePairBytes =
      (static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel) *
      (static_cast<double>(radius) + 250.0) * 2.0 * static_cast<double>(width);
  const int chosen =
      MP_ChooseCalcMode(pixels, MP_kernelIsCPUOnly(name) != 0, stripePairBytes,
                        usableLimit(MP_CALCMODE_OPENCL_CPU, name),
                        usableLimit(MP_CALCMODE_OPENCL_GPU, name), MP_UI_GetCalcForceMode());
  MP_UI_SetCalcMode(chosen);
  // The mode is read back from the setting and that value is used from here on, as stripeRun and
  // enqueueKernelRange also read the setting.
  const int mode = MP_UI_GetCalcMode();

  // Read after the mode is set. The other places that change the mode, executeKernelWhole and
  // cpuRun, read it again in the same order.
  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  params->anim_count = MP_UI_GetAnimCount();
  const float loopstepMultiplier = MP_kernelRadiusFactor(name) * MP_UI_GetSampleRate() * 17.5f;
  params->gpu_loopstep_mulitplier = loopstepMultiplier;
  params->cpu_loopstep_mulitplier = loopstepMultiplier;

  const int r = scaledRadius(radius, params->unit_kernel_multiplier);
  // The widths must belong to the scaled radius that also decides the path and the stripe overlap.
  calcKernelWidths(r, params);

  int result = MP_SUCCESS;
  const char *pathName = "komplett";
  if (MP_UseWholeImagePath(width, height, r, MP_kernelNeedsWholeImage(name) != 0,
                           sourceBytesPerPixel, destinationBytesPerPixel,
                           MP_UI_GetMaxMemAllocSize(mode))) {
    result = executeKernelWhole(name, width, height, source, destination, sourceBytesPerPixel,
                                destinationBytesPerPixel, params, progressStep, progressOffset,
                                progressScale, upload, download);
  } else {
    // Stripes and the CPU read the host source: a chain's device copy comes home first.
    if (!upload) syncResidentToHost(width, height, sourceBytesPerPixel, source);
    // Starts as a failure, so that CPU mode, which skips the stripe run, and a failed stripe run
    // both end in cpuRun.
    int stripeResult = -6;
    if (isOpenCLMode(mode))
      stripeResult = stripeRun(name, width, height, source, destination, sourceBytesPerPixel,
                               destinationBytesPerPixel, params, r, progressStep, progressOffset,
                               progressScale);
    if (stripeResult != 0) {
      result = cpuRun(name, width, height, source, destination, sourceBytesPerPixel,
                      destinationBytesPerPixel, params, progressStep, progressOffset,
                      progressScale);
    } else {
      pathName = "zerlegt";
    }
    // Both branches above leave their result in the host destination, so no device copy is current
    // any more.
    resident.valid = false;
  }

  // An abort replaces any other result, including success. The runs below report a cancelled run
  // as 0 and leave it to this line to tell the caller.
  if (cancelled()) result = MP_CANCELLED;
  if (MP_UI_GetLogOutput() != 0) {
    // The mode is asked again because a fallback may have switched it to the CPU since it was
    // chosen.
    std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_StopTimer(), name,
                MP_CalcModeName(MP_UI_GetCalcMode()), pathName, r, MP_KERNELSTRIPE_HEIGHT, result);
    std::fflush(stdout);
  }
  return result;
}

// ---------------------------------------------------------------------------
// CPU run

int OpenCLManager::cpuRun(const char *name, unsigned width, unsigned height,
                          unsigned short *source, unsigned short *destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                          MP_Params *params, int progressStep, float progressOffset,
                          float progressScale) {
  // Also the fallback after a failed device run. The mode is switched first, then the multiplier
  // is read again and the widths are recomputed, because those in the record were made for the
  // mode tried before.
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  params->y_offset = 0;  // a failed stripe run may have left its last offset
  calcKernelWidths(scaledRadius(kernelRadiusAtLeastOne(name, params), params->unit_kernel_multiplier),
                   params);
  resident.valid = false;  // only the host destination is written
  return MP_ExecuteKernelCPU(name, static_cast<int>(width), static_cast<int>(height), source,
                             destination, static_cast<int>(sourceBytesPerPixel),
                             static_cast<int>(destinationBytesPerPixel), params, progressStep,
                             progressOffset, progressScale);
}

// ---------------------------------------------------------------------------
// Whole-picture path

int OpenCLManager::executeKernelWhole(const char *kernelName, unsigned width, unsigned height,
                                      unsigned short *source, unsigned short *destination,
                                      unsigned sourceBytesPerPixel,
                                      unsigned destinationBytesPerPixel, MP_Params *params,
                                      int progressStep, float progressOffset, float progressScale,
                                      bool upload, bool download) {
  const char *name = copyName(g_wholeName, kernelName);
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  // Chosen again with both whole pictures as the need. The caller tested only a stripe pair, so a
  // kernel that needs the whole image may have passed there and still not fit a device here.
  const double wholeBytes =
      (static_cast<double>(sourceBytesPerPixel) + destinationBytesPerPixel) * pixels;
  const int chosen =
      MP_ChooseCalcMode(pixels, MP_kernelIsCPUOnly(name) != 0, wholeBytes,
                        usableLimit(MP_CALCMODE_OPENCL_CPU, name),
                        usableLimit(MP_CALCMODE_OPENCL_GPU, name), MP_UI_GetCalcForceMode());
  MP_UI_SetCalcMode(chosen);
  const int mode = MP_UI_GetCalcMode();
  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();

  // Remains a failure if the chosen mode is the CPU or its device is not ready, which leads to
  // cpuRun at the end.
  int result = -6;
  if (isOpenCLMode(mode) && modeReady(mode)) {
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    cl_context context = gpu ? gpu_context : cpu_context;
    cl_command_queue queue = gpu ? gpu_queue : cpu_queue;
    cl_program program = gpu ? gpu_program : cpu_program;
    const size_t sourceBytes = static_cast<size_t>(width) * height * sourceBytesPerPixel;
    const size_t destinationBytes = static_cast<size_t>(width) * height * destinationBytesPerPixel;

    // upload false reads the chain's device copy, but only one of exactly
    // this picture on this device; otherwise the host source goes up.
    bool useResident = false;
    if (!upload) {
      useResident = residentMatches(width, height, sourceBytesPerPixel) &&
                    resident.calcMode == mode && resident.slot == src_slot &&
                    buffer_slots[src_slot] && slot_bytes[src_slot] == sourceBytes &&
                    slot_mode[src_slot] == mode;
      // Must happen before the slots are checked below: a slot of another size or device is
      // released there, and a picture that exists only in it would be lost.
      if (!useResident) syncResidentToHost(width, height, sourceBytesPerPixel, source);
    }
    const bool doUpload = !useResident;

    result = 0;
    // The two slots change roles after each chained call. A resident source already has the right
    // size and device, so the loop leaves it alone and replaces at most the destination.
    const std::pair<int, size_t> wanted[2] = {{src_slot, sourceBytes},
                                              {dst_slot, destinationBytes}};
    for (const auto &[slot, bytes] : wanted) {
      // A slot of another size or another device's context is replaced.
      if (buffer_slots[slot] && (slot_bytes[slot] != bytes || slot_mode[slot] != mode))
        releaseSlot(slot);
      if (!buffer_slots[slot] && result == 0) {
        buffer_slots[slot] = clCreateBuffer(context, CL_MEM_READ_WRITE, bytes, nullptr, &err);
        if (!checkErr(err, "clCreateBuffer") || !buffer_slots[slot]) {
          buffer_slots[slot] = nullptr;
          // A failed allocation stops further ones but does not end the method, as the slots,
          // events and the chain's picture still have to be put in order below.
          result = -1;
        } else {
          slot_bytes[slot] = bytes;
          slot_mode[slot] = mode;
          ExecutorEvent event{ExecutorEvent::kSlotCreated};
          event.slot = slot;
          event.bytes = bytes;
          record(event);
        }
      }
    }
    cl_mem paramsBuffer = nullptr;
    if (result == 0) {
      paramsBuffer = clCreateBuffer(context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
      if (!checkErr(err, "clCreateBuffer") || !paramsBuffer) {
        paramsBuffer = nullptr;
        result = -1;
      }
    }

    if (result == 0) {
      // Events left from an earlier run would otherwise enter this run's wait lists.
      releaseEvents(wait_events);
      releaseEvents(launch_events);
      if (doUpload) {
        cl_event uploaded = nullptr;
        // The write does not block, so the device may read the host source until clFinish below.
        // Its event goes into wait_events, which holds back the launches until the data has
        // arrived.
        err = clEnqueueWriteBuffer(queue, buffer_slots[src_slot], CL_FALSE, 0, sourceBytes, source,
                                   0, nullptr, &uploaded);
        if (checkErr(err, "clEnqueueWriteBuffer")) {
          wait_events.push_back(uploaded);
          ExecutorEvent event{ExecutorEvent::kUpload};
          event.rows = static_cast<int>(height);
          event.sizey = static_cast<int>(height);
          record(event);
        } else {
          result = -6;
        }
      }
      if (result == 0) {
        cl_event paramsUploaded = nullptr;
        err = clEnqueueWriteBuffer(queue, paramsBuffer, CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                   nullptr, &paramsUploaded);
        if (checkErr(err, "clEnqueueWriteBuffer"))
          wait_events.push_back(paramsUploaded);
        else
          result = -6;
      }
      cl_kernel kernel = nullptr;
      if (result == 0) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(err, "clCreateKernel")) {
          // Only an unknown name is remembered, so that later calls avoid this device. Other
          // errors count for this call alone and the kernel is tried again next time.
          if (err == CL_INVALID_KERNEL_NAME) noteMissingKernel(mode, name);
          kernel = nullptr;
          result = -6;
        }
      }
      if (result == 0) {
        const cl_uint sizex = width;
        const cl_uint sizey = height;
        // The order is what a kernel must declare: width, height, source, destination, record.
        // Setting stops at the first error, so argErr holds the error that caused it.
        cl_int argErr = clSetKernelArg(kernel, 0, sizeof(sizex), &sizex);
        if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 1, sizeof(sizey), &sizey);
        if (argErr == CL_SUCCESS)
          argErr = clSetKernelArg(kernel, 2, sizeof(cl_mem), &buffer_slots[src_slot]);
        if (argErr == CL_SUCCESS)
          argErr = clSetKernelArg(kernel, 3, sizeof(cl_mem), &buffer_slots[dst_slot]);
        if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramsBuffer);
        err = argErr;
        if (!checkErr(err, "clSetKernelArg")) result = -6;
      }
      if (result == 0 &&
          enqueueKernelRange(kernel, 0, width, height, MP_GetPixelPerKernelPack(name, params), queue,
                             progressStep, progressOffset, progressScale) != 0)
        result = -6;
      // The read waits for the launches through their events. Without download the result stays in
      // the destination slot and becomes the source of the next call.
      if (result == 0 && !cancelled() && download) {
        err = clEnqueueReadBuffer(queue, buffer_slots[dst_slot], CL_FALSE, 0, destinationBytes,
                                  destination, static_cast<cl_uint>(launch_events.size()),
                                  launch_events.empty() ? nullptr : launch_events.data(), nullptr);
        if (checkErr(err, "clEnqueueReadBuffer")) {
          ExecutorEvent event{ExecutorEvent::kReadBack};
          event.rows = static_cast<int>(height);
          record(event);
        } else {
          result = -6;
        }
      }
      // Runs after a failure as well: an upload may already be queued and still be reading the
      // host source or the record. Only after clFinish may the kernel and the buffers be released.
      err = clFlush(queue);
      if (!checkErr(err, "clFlush")) result = -6;
      err = clFinish(queue);
      if (!checkErr(err, "clFinish")) result = -6;
      if (kernel) checkErr(clReleaseKernel(kernel), "clReleaseKernel");
    }

    // The CPU takes over: a chain's device copy must reach the host first.
    if (result != 0 && useResident) {
      // syncResidentToHost does nothing unless this flag is set.
      resident.valid = true;
      syncResidentToHost(width, height, sourceBytesPerPixel, source);
    }
    resident.valid = false;
    // A download ends the chain, so both slots are given back. Otherwise they stay allocated for
    // the next call.
    if (download) {
      releaseSlot(0);
      releaseSlot(1);
    } else {
      // The picture just written becomes the next source. The swap is made after a failure too,
      // but then the record stays invalid and the next call uploads from the host.
      std::swap(src_slot, dst_slot);
      if (result == 0 && !cancelled()) {
        resident.valid = true;
        resident.slot = src_slot;
        resident.width = width;
        resident.height = height;
        // The bytes per pixel of the destination, because the next call compares them with those
        // of its source.
        resident.bytesPerPixel = destinationBytesPerPixel;
        resident.calcMode = mode;
      }
    }
    if (paramsBuffer) checkErr(clReleaseMemObject(paramsBuffer), "clReleaseMemObject");
    releaseEvents(wait_events);
    releaseEvents(launch_events);
  } else if (!upload) {
    // cpuRun reads host memory only, so the chain's picture has to be there before it starts.
    syncResidentToHost(width, height, sourceBytesPerPixel, source);
  }

  // Any device failure repeats the entire picture on the CPU, and the caller receives the CPU
  // kernel's result instead of the device error. A chained call then has its output in the host
  // destination, not in a slot.
  if (result != 0)
    return cpuRun(name, width, height, source, destination, sourceBytesPerPixel,
                  destinationBytesPerPixel, params, progressStep, progressOffset, progressScale);
  return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// Stripe run

int OpenCLManager::stripeRun(const char *name, unsigned width, unsigned height,
                             unsigned short *source, unsigned short *destination,
                             unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                             MP_Params *params, int r, int progressStep, float progressOffset,
                             float progressScale) {
  // Returns 0 when done or cancelled. Any other value makes executeKernel compute the whole
  // picture with cpuRun.
  const int mode = MP_UI_GetCalcMode();
  if (!modeReady(mode)) return -6;
  const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
  cl_context context = gpu ? gpu_context : cpu_context;
  cl_command_queue queue = gpu ? gpu_queue : cpu_queue;
  cl_program program = gpu ? gpu_program : cpu_program;

  const size_t sourceRowBytes = static_cast<size_t>(width) * sourceBytesPerPixel;
  const size_t destinationRowBytes = static_cast<size_t>(width) * destinationBytesPerPixel;
  const size_t outputBytes = destinationRowBytes * height;
  // Every stripe is assembled here first, so source and destination may be
  // the same buffer: no output reaches the destination before all stripes
  // have read their source rows.
  auto *assembly = static_cast<unsigned char *>(MP_UI_GetScratchBuffer(outputBytes));
  if (!assembly) return -1;

  // One set of buffers serves every stripe and is sized for an inner one with overlap on both
  // sides: 540 rows for r = 20. Stripes at the picture's top and bottom fill only part of it.
  const size_t stripeRows = 2 * static_cast<size_t>(r) + MP_KERNELSTRIPE_HEIGHT;
  int result = 0;
  cl_mem buffers[3] = {nullptr, nullptr, nullptr};
  const size_t sizes[3] = {sourceRowBytes * stripeRows, destinationRowBytes * stripeRows,
                           sizeof(MP_Params)};
  const cl_mem_flags flags[3] = {CL_MEM_READ_ONLY, CL_MEM_WRITE_ONLY, CL_MEM_READ_ONLY};
  for (int i = 0; i < 3 && result == 0; ++i) {
    buffers[i] = clCreateBuffer(context, flags[i], sizes[i], nullptr, &err);
    if (!checkErr(err, "clCreateBuffer") || !buffers[i]) {
      buffers[i] = nullptr;
      result = -1;
    }
  }
  cl_kernel kernel = nullptr;
  if (result == 0) {
    kernel = clCreateKernel(program, name, &err);
    if (!checkErr(err, "clCreateKernel")) {
      if (err == CL_INVALID_KERNEL_NAME) noteMissingKernel(mode, name);
      kernel = nullptr;
      result = -6;
    }
  }

  const int pack = result == 0 ? MP_GetPixelPerKernelPack(name, params) : 0;
  for (size_t s = 0; s < height && result == 0 && !cancelled(); s += MP_KERNELSTRIPE_HEIGHT) {
    releaseEvents(wait_events);
    releaseEvents(launch_events);
    // Rows r above (none above the picture) and r below (none below it).
    const size_t first = s > static_cast<size_t>(r) ? s - r : 0;
    // With height 1200 and r = 20, the stripes at s = 0, 500 and 1000 load rows 0..519, 480..1019
    // and 980..1199. Their output begins at buffer row 0, 20 and 20 and has 500, 500 and 200 rows.
    const size_t end = std::min<size_t>(height, s + MP_KERNELSTRIPE_HEIGHT + r);
    const size_t rows = end - first;
    const size_t outputRow = s - first;
    const size_t outputRows = std::min<size_t>(MP_KERNELSTRIPE_HEIGHT, height - s);
    // Tells the kernel which picture row lies in buffer row 0. It must be set before the record is
    // uploaded below.
    params->y_offset = static_cast<int>(first);

    cl_event uploaded = nullptr;
    cl_event paramsUploaded = nullptr;
    err = clEnqueueWriteBuffer(queue, buffers[0], CL_FALSE, 0, rows * sourceRowBytes,
                               reinterpret_cast<const unsigned char *>(source) + first * sourceRowBytes,
                               0, nullptr, &uploaded);
    if (checkErr(err, "clEnqueueWriteBuffer")) {
      wait_events.push_back(uploaded);
      err = clEnqueueWriteBuffer(queue, buffers[2], CL_FALSE, 0, sizeof(MP_Params), params, 0,
                                 nullptr, &paramsUploaded);
      if (checkErr(err, "clEnqueueWriteBuffer"))
        wait_events.push_back(paramsUploaded);
      else
        result = -6;
    } else {
      result = -6;
    }
    if (result == 0) {
      ExecutorEvent event{ExecutorEvent::kUpload};
      event.firstRow = static_cast<int>(first);
      event.rows = static_cast<int>(rows);
      event.yOffset = params->y_offset;
      event.sizey = static_cast<int>(rows);
      record(event);

      const cl_uint sizex = width;
      // The kernel gets the number of rows in the buffer, not the picture's height, which it finds
      // in the record.
      const cl_uint sizey = static_cast<cl_uint>(rows);
      cl_int argErr = clSetKernelArg(kernel, 0, sizeof(sizex), &sizex);
      if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 1, sizeof(sizey), &sizey);
      if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 2, sizeof(cl_mem), &buffers[0]);
      if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 3, sizeof(cl_mem), &buffers[1]);
      if (argErr == CL_SUCCESS) argErr = clSetKernelArg(kernel, 4, sizeof(cl_mem), &buffers[2]);
      err = argErr;
      if (!checkErr(err, "clSetKernelArg")) result = -6;
    }
    // Only the output rows are launched. The overlap rows are loaded for the kernel to read and
    // are not computed.
    if (result == 0 &&
        enqueueKernelRange(kernel, static_cast<unsigned>(outputRow), width,
                           static_cast<unsigned>(outputRows), pack, queue, -1, 0.0f, 0.0f) != 0)
      result = -6;
    if (result == 0 && !cancelled()) {
      // Skips the overlap in the buffer and writes at the stripe's own place. In the example
      // above, the second stripe copies buffer rows 20..519 to picture rows 500..999, so stripes
      // neither overlap nor leave gaps.
      err = clEnqueueReadBuffer(queue, buffers[1], CL_FALSE, outputRow * destinationRowBytes,
                                outputRows * destinationRowBytes, assembly + s * destinationRowBytes,
                                static_cast<cl_uint>(launch_events.size()),
                                launch_events.empty() ? nullptr : launch_events.data(), nullptr);
      if (checkErr(err, "clEnqueueReadBuffer")) {
        ExecutorEvent event{ExecutorEvent::kReadBack};
        event.firstRow = static_cast<int>(s);
        event.rows = static_cast<int>(outputRows);
        event.bufferRow = static_cast<int>(outputRow);
        record(event);
      } else {
        result = -6;
      }
    }
    err = clFlush(queue);
    if (!checkErr(err, "clFlush")) result = -6;
    // The queue must be empty before the next stripe: the uploads do not block, the record's
    // y_offset is about to change, and the same device buffers are filled again.
    err = clFinish(queue);
    if (!checkErr(err, "clFinish")) result = -6;

    const float fraction =
        static_cast<float>(s + MP_KERNELSTRIPE_HEIGHT) * progressScale / static_cast<float>(height) +
        progressOffset;
    if (progressStep >= 0)
      ProgressUpdate(progressStep, fraction);
    else
      MP_UI_SetProgress(fraction);
  }

  // A cancelled run leaves the destination untouched.
  if (result == 0 && !cancelled()) std::memcpy(destination, assembly, outputBytes);
  if (kernel) checkErr(clReleaseKernel(kernel), "clReleaseKernel");
  for (cl_mem buffer : buffers)
    if (buffer) checkErr(clReleaseMemObject(buffer), "clReleaseMemObject");
  releaseEvents(wait_events);
  releaseEvents(launch_events);
  // A cancelled run also returns 0 here, which keeps executeKernel from starting the CPU run after
  // an abort.
  return result;
}

// ---------------------------------------------------------------------------
// Launches

int OpenCLManager::enqueueKernelRange(cl_kernel kernel, unsigned firstRow, unsigned width,
                                      unsigned rows, int pixelsPerPack, cl_command_queue queue,
                                      int progressStep, float progressOffset,
                                      float progressScale) {
  // An abort is not an error: a non-zero result would make the callers fall back to the CPU. They
  // test for it themselves before they read anything back.
  if (cancelled()) return 0;
  double stamp = MP_GetTimeStamp();
  if (width == 0 || rows == 0) return 0;

  const int mode = MP_UI_GetCalcMode();
  const cl_device_type type =
      mode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
  cl_platform_id platforms[2] = {nullptr, nullptr};
  cl_uint platformCount = 0;
  err = clGetPlatformIDs(2, platforms, &platformCount);
  if (!checkErr(err, "clGetPlatformIDs, num_entries")) return -6;
  cl_device_id devices[2] = {nullptr, nullptr};
  cl_uint deviceCount = 0;
  // The size limits below are taken from the first device of this type on the first platform. If
  // there is none, the call reports an error and the run falls back to the CPU.
  err = clGetDeviceIDs(platforms[0], type, 2, devices, &deviceCount);
  if (!checkErr(err, "clGetDeviceIDs, platforms")) return -6;
  cl_uint dimensions = 0;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                        &dimensions, nullptr);
  if (!checkErr(err, "max_work_item_dimensions")) return -6;
  // Keeps the next query within the 16 entries of itemSizes and makes sure that entry 0 gets
  // filled.
  if (dimensions < 1 || dimensions > 16) return -6;
  size_t itemSizes[16] = {};
  err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, dimensions * sizeof(size_t),
                        itemSizes, nullptr);
  if (!checkErr(err, "max_work_item_sizes")) return -6;
  size_t groupSize = 0;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize,
                        nullptr);
  if (!checkErr(err, "max_work_group_size")) return -6;

  const size_t group = std::min<size_t>(groupSize, 256);
  // A group is one row high and at most 256 pixels wide, and never wider than the picture. A
  // device that allows 1024 gives 256 for a picture 1000 wide.
  const size_t localWidth = std::min<size_t>({itemSizes[0], group, static_cast<size_t>(width)});
  if (localWidth == 0) return -6;
  // The global size has to be a multiple of the group size, so the main block covers whole groups
  // only: 768 of 1000 columns. The 232 left over get launches of their own. The division is why a
  // localWidth of 0 returns before this.
  const size_t mainWidth = (width / localWidth) * localWidth;
  const size_t pack = pixelsPerPack > 0 ? static_cast<size_t>(pixelsPerPack) : 0;
  const double totalPixels = static_cast<double>(width) * static_cast<double>(rows);
  double pixelsDone = 0.0;

  int result = 0;
  // Runs one block and waits for it to finish. It reports failure through the captured result,
  // which its callers test before they go on.
  auto launch = [&](size_t x, size_t rowOffset, size_t globalWidth, size_t launchRows,
                    size_t local) {
    // The offset shifts the kernel's global ids, so it sees real buffer coordinates and starts
    // below the overlap rows of a stripe.
    const size_t offset[2] = {x, static_cast<size_t>(firstRow) + rowOffset};
    const size_t global[2] = {globalWidth, launchRows};
    const size_t localSize[2] = {local, 1};
    cl_event launched = nullptr;
    err = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, localSize,
                                 static_cast<cl_uint>(wait_events.size()),
                                 wait_events.empty() ? nullptr : wait_events.data(), &launched);
    if (!checkErr(err, "clEnqueueNDRangeKernel")) {
      result = -6;
      return;
    }
    // Collected for the read-back, which waits for the launches in this list.
    launch_events.push_back(launched);
    ExecutorEvent event{ExecutorEvent::kLaunch};
    std::copy(offset, offset + 2, event.offset);
    std::copy(global, global + 2, event.global);
    std::copy(localSize, localSize + 2, event.local);
    record(event);

    // Counts across the main block and the leftover columns, so progress rises steadily from
    // progressOffset to progressOffset + progressScale.
    pixelsDone += static_cast<double>(globalWidth) * static_cast<double>(launchRows);
    const float fraction =
        static_cast<float>(pixelsDone * progressScale / totalPixels) + progressOffset;
    // ProgressUpdate is called at most once in 100 ms, and the stamp restarts with it. The
    // launches in between only store the value.
    if (progressStep >= 0 && MP_GetElapsedMs(stamp) >= 100.0) {
      stamp = MP_GetTimeStamp();
      ProgressUpdate(progressStep, fraction);
    } else {
      MP_UI_SetProgress(fraction);
    }
    // Waiting after each launch keeps one pack at a time on the device, so an abort takes effect
    // before the next pack and the progress counts finished work.
    err = clFinish(queue);
    if (!checkErr(err, "clFinish")) result = -6;
  };
  // Rows in packs of whole rows, then the rest; no launch when no row fits.
  auto launchColumns = [&](size_t x, size_t globalWidth, size_t local) {
    // With a pack of 100000 pixels and 768 columns, 130 rows fit; 500 rows then run as three
    // launches of 130 and one of 110. If not even one row fits, the result is a failure and the
    // CPU takes over.
    const size_t packRows = std::min<size_t>(pack / globalWidth, rows);
    if (packRows == 0) {
      result = -6;
      return;
    }
    size_t done = 0;
    while (done + packRows <= rows && result == 0 && !cancelled()) {
      launch(x, done, globalWidth, packRows, local);
      done += packRows;
    }
    // The remaining rows are fewer than a pack, so they fit into one launch.
    if (done < rows && result == 0 && !cancelled()) launch(x, done, globalWidth, rows - done, local);
  };

  launchColumns(0, mainWidth, localWidth);
  // The leftover columns are narrower than localWidth and form a single group per row, which
  // satisfies the multiple rule again.
  if (mainWidth < width && result == 0) {
    const size_t rest = width - mainWidth;
    launchColumns(mainWidth, rest, rest);
  }
  return result;
}
