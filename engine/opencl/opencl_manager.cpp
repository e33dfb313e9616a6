/*
 * Loads the OpenCL library, resolves its entry points into member pointers, and builds one
 * context, queue and program per calculation mode. The calls depend on each other: loadLibrary
 * must succeed first, setMaxMemAllocSize then stores an allocation limit, and init refuses a mode
 * whose limit is not above zero. Inside init, buildProgram takes the context and device that were
 * just stored and compiles the embedded source with the define lines in front. releaseMode undoes
 * one mode and serves both the destructor and a repeated init. Most calls leave their code in the
 * shared member err, which the check helpers turn into log lines.
 */
#include "engine/opencl/opencl_manager.h"

#include <QtCore/QFile>

#include <cstring>
#include <iostream>
#include <memory>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/core/state.h"

// The embedded kernel source lives in a static library; its resource must be
// registered by name before the first read.
static void initKernelResource() { Q_INIT_RESOURCE(opencl_kernels); }

// Plain pointer without a lock; instance fills it and release clears it, so a pointer kept from
// instance dangles after release.
OpenCLManager *g_OpenCLManager = nullptr;

namespace {

constexpr char kSeparator[] = "_____________________________________________________________";
// sizeof counts the terminating zero as well, so 61 characters give 62.
static_assert(sizeof(kSeparator) == 61 + 1, "the separator line is 61 underscores");

const char *const kDefaultLibraryFileName = "libOpenCL.so.1";
const char *const kDefaultResourcePath = ":/kernels/MP_calc.cl";

QString &libraryFileName() {
  // The function-local static is built on the first call, so the name is usable regardless of the
  // order in which other files' globals are initialised. The setter writes through the returned
  // reference.
  static QString name = QString::fromLatin1(kDefaultLibraryFileName);
  return name;
}

QString &resourcePath() {
  static QString path = QString::fromLatin1(kDefaultResourcePath);
  return path;
}

// Maps every value other than the GPU mode to the CPU type, so callers have to reject non-OpenCL
// modes with isOpenCLMode first, as setMaxMemAllocSize and init do.
cl_device_type deviceTypeOf(int calcMode) {
  return calcMode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
}

bool isOpenCLMode(int calcMode) {
  return calcMode == MP_CALCMODE_OPENCL_CPU || calcMode == MP_CALCMODE_OPENCL_GPU;
}

// Room the queries give for platforms and devices; the first one is used.
constexpr cl_uint kEntries = 2;
// Size of the text buffers of platform and device queries.
constexpr size_t kInfoText = 512;

}  // namespace

// The array size and the list must change together: with fewer than 62 strings it would still
// compile, and the tail would hold null pointers that programSource then walks over.
const std::array<const char *, 62> &OpenCLManager::programDefines() {
  static const std::array<const char *, 62> names = {
      "FEATURE_FILTERLIST_LAYEREFFECT",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT3",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT4",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT5",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
      "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
      "FEATURE_FILTERLIST_GEOMETRY",
      "CL_COMPILE_ALG_HDR",
      "CL_COMPILE_ALG_TONEMAPPING",
      "CL_DISABLE_PixelTMfattal",
      "CL_DISABLE_PixelTMmeanexp",
      "CL_DISABLE_PixelTMsigmoid",
      "CL_DISABLE_PixelTMmeandiff",
      "CL_DISABLE_PixelTMmeanlin",
      "CL_DISABLE_PixelTMgradlum",
      "CL_DISABLE_PixelTMconstgradlum",
      "CL_DISABLE_PixelTMlummeangrad",
      "CL_DISABLE_PixelTMintense",
      "CL_DISABLE_PixelRadialBlur",
      "CL_DISABLE_PixelDirSharpen",
      "CL_DISABLE_PixelDirBlur",
      "CL_DISABLE_PixelRotate",
      "CL_DISABLE_PixelAddReflector",
      "CL_DISABLE_PixelPlastics",
      "CL_DISABLE_PixelWaxPaint",
      "CL_DISABLE_PixelLightTuner",
      "CL_DISABLE_PixelTiltShift",
      "CL_DISABLE_PixelFocus",
      "CL_DISABLE_PixelUHDLumSharpen",
      "CL_DISABLE_PixelU2HDLumSharpen",
      "CL_DISABLE_PixelHDSharpen",
      "CL_DISABLE_PixelSharpen",
      "CL_DISABLE_PixelImageBloom",
      "CL_DISABLE_PixelColorSmooth",
      "CL_DISABLE_PixelDeNoiseFlatten",
      "CL_DISABLE_PixelDeNoiseColor",
      "CL_DISABLE_PixelColorContrast",
      "CL_DISABLE_PixelLocalContour",
      "CL_DISABLE_PixelBalanceChroma",
      "CL_DISABLE_PixelLocalContrast",
      "CL_DISABLE_PixelVeilingGlare",
      "CL_DISABLE_PixelImageSmooth",
      "CL_DISABLE_PixelChannelSmooth",
      "CL_DISABLE_PixelColorPencilPaint",
      "CL_DISABLE_PixelComicPaint",
      "CL_DISABLE_PixelColorIntensity",
      "CL_DISABLE_PixelLocalWhitebalance",
      "CL_DISABLE_PixelDeNoiseVariance",
      "CL_DISABLE_PixelDeNoiseLumIterHD",
      "CL_DISABLE_PixelDeNoiseMedian",
      "CL_DISABLE_PixelDeNoiseLumUHD",
      "CL_DISABLE_PixelDeNoiseLumU2HD",
      "CL_DISABLE_PixelDeNoiseHD",
      "CL_DISABLE_PixelDeNoiseUHD",
      "CL_DISABLE_PixelDeNoiseU2HD",
      "CL_DISABLE_PixelOilpaint",
      "CL_DISABLE_PixelArtworkEnhance",
      "CL_DISABLE_PixelColorEnhance",
      "CL_DISABLE_PixelEnhance",
      "CL_DISABLE_PixelMandelbrot",
  };
  return names;
}

// Prepending reverses the list: names A, B give "#define B", then "#define A", then the resource
// text. The last entry of programDefines is therefore the first line of the program, and line
// numbers in a build log are shifted by 62 against the resource.
QByteArray OpenCLManager::programSource(const QByteArray &resourceText) {
  QByteArray text = resourceText;
  for (const char *name : programDefines()) {
    text.prepend(QByteArray("#define ") + name + " \r\n");
  }
  return text;
}

// Takes effect at the next loadLibrary; a library that is already loaded and its resolved
// functions are not touched.
void OpenCLManager::setLibraryFileName(const QString &fileName) {
  libraryFileName() = fileName.isEmpty() ? QString::fromLatin1(kDefaultLibraryFileName) : fileName;
}

// Read again on each readProgramResource, so a change affects later builds and leaves programs
// already built as they are.
void OpenCLManager::setProgramResourcePath(const QString &path) {
  resourcePath() = path.isEmpty() ? QString::fromLatin1(kDefaultResourcePath) : path;
}

bool OpenCLManager::readProgramResource(QByteArray *text) {
  // Q_INIT_RESOURCE cannot be used inside a namespace, which is why the helper stands at file
  // scope and is not in the unnamed namespace with the others.
  initKernelResource();
  // Cleared before the open, so a caller never sees old text after a failure.
  text->clear();
  QFile file(resourcePath());
  if (!file.open(QIODevice::ReadOnly)) return false;
  *text = file.readAll();
  return !text->isEmpty();
}

OpenCLManager *OpenCLManager::instance() {
  if (!g_OpenCLManager) g_OpenCLManager = new OpenCLManager();
  return g_OpenCLManager;
}

// Deleting null does nothing, so this may be called when no manager exists or twice in a row.
void OpenCLManager::release() {
  delete g_OpenCLManager;
  g_OpenCLManager = nullptr;
}

OpenCLManager::OpenCLManager() {
  // Reserves capacity only; both lists start empty and can still grow past these numbers.
  wait_events.reserve(256);
  launch_events.reserve(1024);
}

// Frees the slots first, then the CPU mode, then the GPU mode. Because the slots are null by then,
// the slot loop in releaseMode finds nothing more to do.
OpenCLManager::~OpenCLManager() {
  // The executor's slot buffers belong to a context; let them go first.
  for (cl_mem &slot : buffer_slots) {
    // The function pointer is null when the library was never loaded or resolving stopped before
    // this entry.
    if (slot && clReleaseMemObject) {
      err = clReleaseMemObject(slot);
      checkErr(err, "clReleaseMemObject");
    }
    slot = nullptr;
  }
  releaseMode(false);
  releaseMode(true);
  // The ICD loader stays mapped: vendor drivers do not all survive being
  // unloaded and loaded again within one process.
}

// Safe to call for a mode that was never initialised: each handle is tested before its release and
// set to null afterwards, so a second call releases nothing twice. Slots of the other mode stay
// alive, because slot_mode tells whose context holds them.
void OpenCLManager::releaseMode(bool gpu) {
  // Slot buffers live in the mode's context: they go with it.
  const int mode = gpu ? MP_CALCMODE_OPENCL_GPU : MP_CALCMODE_OPENCL_CPU;
  for (int slot = 0; slot < 2; ++slot)
    if (buffer_slots[slot] && slot_mode[slot] == mode) releaseSlot(slot);
  // The resident image is a device copy, so it ends with its mode; a copy held by the other mode
  // stays valid.
  if (resident.calcMode == mode) resident.valid = false;
  // The list of missing kernels describes the program about to be released. Kept any longer, it
  // would send kernels to the CPU that a newly built program may well contain.
  m_missingKernels[gpu ? 1 : 0].clear();
  m_missingProgram[gpu ? 1 : 0] = nullptr;
  cl_program &program = gpu ? gpu_program : cpu_program;
  cl_command_queue &queue = gpu ? gpu_queue : cpu_queue;
  cl_context &context = gpu ? gpu_context : cpu_context;
  // Program and queue were created from the context, so the context is released last.
  if (program) {
    err = clReleaseProgram(program);
    checkErr(err, "clReleaseProgram");
    program = nullptr;
  }
  if (queue) {
    err = clReleaseCommandQueue(queue);
    checkErr(err, "clReleaseCommandQueue");
    queue = nullptr;
  }
  if (context) {
    err = clReleaseContext(context);
    checkErr(err, gpu ? "clReleaseContext2" : "clReleaseContext");
    context = nullptr;
  }
  (gpu ? gpu_device : cpu_device) = nullptr;
}

// Only reports and leaves the member err alone; whether a failure ends the work is up to the
// caller. reportDevice, for example, ignores the result, while setMaxMemAllocSize returns on it.
bool OpenCLManager::checkErr(cl_int code, const char *name) {
  if (code == CL_SUCCESS) return true;
  std::cout << "ERROR checkErr: " << name << " (" << code << ")" << std::endl;
  return false;
}

// Returns true only for CL_SUCCESS. On failure it also prints the compiler's log when there is a
// program to ask; a null program, as after a failed creation, gets the error line alone.
bool OpenCLManager::checkBuildErr(cl_int code, const char *name, cl_device_id device,
                                  cl_program program) {
  if (code == CL_SUCCESS) return true;
  std::cout << "ERROR checkBuildErr: " << name << " (" << code << ")" << std::endl;
  if (!program || !clGetProgramBuildInfo) return false;
  size_t size = 0;
  // The first query asks for the length only. If it fails, size becomes 0 and an empty line is
  // printed in place of the log.
  if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) != CL_SUCCESS)
    size = 0;
  // The extra byte guarantees a terminator whatever the driver wrote: a reported size of 100
  // allocates 101 zeroed bytes and index 100 is set to zero below. nothrow makes a failed
  // allocation return null, so the method ends without an exception.
  std::unique_ptr<char[]> log(new (std::nothrow) char[size + 1]());
  if (!log) return false;
  if (size > 0 &&
      clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.get(), nullptr) !=
          CL_SUCCESS)
    log[0] = '\0';
  log[size] = '\0';
  std::cout << log.get() << std::endl;
  return false;
}

// Logs successes too, so the output of loadLibrary shows exactly which entry was the last one
// resolved.
bool OpenCLManager::checkFuncPtr(const void *pointer, const char *name) {
  std::cout << (pointer ? "SUCCESS " : "ERROR ") << "checkFuncPtr: " << name << " " << pointer
            << std::endl;
  return pointer != nullptr;
}

// m_loaded is the only reliable sign of success: when resolving stops halfway, the earlier
// pointers are set although the call returned false. The other methods therefore test m_loaded and
// not single pointers.
bool OpenCLManager::loadLibrary() {
  m_loaded = false;
  // Forgets the result of the separate clReleaseEvent lookup, so that a pointer from a previously
  // loaded library is not used with a new one.
  m_releaseEventLooked = false;
  m_clReleaseEvent = nullptr;
  // The system ICD loader by its SONAME: a bare name goes through the normal
  // library search and is never taken from the working directory.
  library.setFileName(libraryFileName());
  if (!library.load()) {
    std::cout << "OpenCL.dll could not be loaded" << std::endl;
    return false;
  }
  std::cout << "OpenCL.dll loaded" << std::endl;

  // Resolves one entry and stops at the first missing one; the later
  // entries stay unresolved.
#define LMV_RESOLVE(fn)                                                        \
  fn = reinterpret_cast<decltype(fn)>(library.resolve(#fn));                   \
  if (!checkFuncPtr(reinterpret_cast<const void *>(fn), #fn)) return false;
  // In a member function each name means the pointer member, so decltype gives its exact function
  // type, and the stringised name serves as both symbol and log label. The macro contains a return
  // false and fits only functions returning bool.
  LMV_RESOLVE(clGetPlatformIDs)
  LMV_RESOLVE(clGetPlatformInfo)
  LMV_RESOLVE(clGetDeviceIDs)
  LMV_RESOLVE(clGetDeviceInfo)
  LMV_RESOLVE(clCreateContext)
  LMV_RESOLVE(clReleaseContext)
  LMV_RESOLVE(clCreateProgramWithSource)
  LMV_RESOLVE(clBuildProgram)
  LMV_RESOLVE(clGetProgramBuildInfo)
  LMV_RESOLVE(clReleaseProgram)
  LMV_RESOLVE(clCreateCommandQueue)
  LMV_RESOLVE(clReleaseCommandQueue)
  LMV_RESOLVE(clEnqueueWriteBuffer)
  LMV_RESOLVE(clEnqueueReadBuffer)
  LMV_RESOLVE(clCreateBuffer)
  LMV_RESOLVE(clReleaseMemObject)
  LMV_RESOLVE(clCreateKernel)
  LMV_RESOLVE(clSetKernelArg)
  LMV_RESOLVE(clEnqueueNDRangeKernel)
  LMV_RESOLVE(clReleaseKernel)
  LMV_RESOLVE(clFlush)
  LMV_RESOLVE(clFinish)
#undef LMV_RESOLVE
  m_loaded = true;
  return true;
}

// A result of 0 does not mean the mode is usable: a device that is unavailable or lacks a compiler
// also returns 0, with the limit left at zero. The stored limit is what init goes by.
int OpenCLManager::setMaxMemAllocSize(int calcMode) {
  std::cout << kSeparator << std::endl << "OpenCLManager::setMaxMemAllocSize" << std::endl;
  if (!isOpenCLMode(calcMode)) return -1;
  // Resetting the limit first means that every early return below leaves the mode disabled, even
  // if an earlier call had found a usable device.
  MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
  if (!m_loaded) {
    std::cout << "ERROR checkErr: OpenCL library not loaded (-1)" << std::endl;
    return -1;
  }
  const cl_device_type device_type = deviceTypeOf(calcMode);
  std::cout << "Device Type: " << device_type << std::endl;

  cl_uint num_platforms = 0;
  std::cout << "call clGetPlatformIDs(0, NULL, &num_platforms)" << std::endl;
  err = clGetPlatformIDs(0, nullptr, &num_platforms);
  std::cout << err << " - num_platforms:" << num_platforms << std::endl;
  if (!checkErr(err, "clGetPlatformIDs")) return -1;

  cl_platform_id platforms[kEntries] = {nullptr, nullptr};
  std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)" << std::endl;
  // At most two ids are written, but num_platforms still receives the number available, which may
  // be larger, so it must not serve as a bound for the array.
  err = clGetPlatformIDs(kEntries, platforms, &num_platforms);
  std::cout << err << std::endl;
  if (!checkErr(err, "clGetPlatformIDs")) return -1;

  cl_device_id devices[kEntries] = {nullptr, nullptr};
  cl_uint num_devices = 0;
  std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)"
            << std::endl;
  err = clGetDeviceIDs(platforms[0], device_type, kEntries, devices, &num_devices);
  std::cout << err << std::endl;
  // Only the bare code is logged here, without an ERROR line; a platform without a device of this
  // type ends here with CL_DEVICE_NOT_FOUND.
  if (err != CL_SUCCESS) return -1;

  cl_bool available = CL_FALSE;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), "
               "&available, NULL)"
            << std::endl;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
  std::cout << err << std::endl;
  if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;

  cl_bool compileravailable = CL_FALSE;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , "
               "sizeof(compileravailable), &compileravailable, NULL)"
            << std::endl;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compileravailable),
                        &compileravailable, nullptr);
  std::cout << err << std::endl;
  if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;
  // The program is built from source at run time, so a device without a compiler is as unusable as
  // one that is not available.
  if (!available || !compileravailable) return 0;

  cl_ulong max_mem_alloc_size = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, "
               "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)"
            << std::endl;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size),
                        &max_mem_alloc_size, nullptr);
  std::cout << err << std::endl;
  if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

  char device_version[kInfoText] = {};
  size_t device_version_size_ret = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), "
               "device_version, &device_version_size_ret)"
            << std::endl;
  err = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version,
                        &device_version_size_ret);
  std::cout << err << std::endl;
  if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;
  device_version[kInfoText - 1] = '\0';

  // Compares the first ten characters, so "OpenCL 1.0 ..." is turned down while "OpenCL 1.2 ..."
  // differs at the tenth and passes.
  if (std::strncmp(device_version, "OpenCL 1.0", 10) == 0) {
    MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
    return -1;
  }
  // Example: a device reporting 268435456 bytes (256 MiB) gets a limit of 268304384. The
  // subtraction is done in double, so a report below 131072 turns negative rather than wrapping to
  // a huge unsigned value, and init rejects it.
  MP_UI_SetMaxMemAllocSize(calcMode, static_cast<double>(max_mem_alloc_size) - 131072.0);
  return 0;
}

// Purely informative except for the last step, which stores the OpenCL C version. A failing query
// is logged and the report goes on; the variables start at zero, so there is something defined to
// print.
void OpenCLManager::reportDevice(cl_device_id device) {
  cl_uint compute_units = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, "
               "sizeof(compute_units), &compute_units, NULL)"
            << std::endl;
  err = clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(compute_units), &compute_units,
                        nullptr);
  checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
  std::cout << "Compute units: " << compute_units << std::endl;

  cl_uint dimensions = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
               "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)"
            << std::endl;
  err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions,
                        nullptr);
  checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
  std::cout << "Max. workitem dimensions: " << dimensions << std::endl;

  // A device reports at least 3 dimensions; more than a handful is nonsense.
  std::vector<size_t> sizes(dimensions > 0 && dimensions <= 16 ? dimensions : 0, 0);
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
               "sizeof(max_work_item_sizes), max_work_item_sizes, NULL)"
            << std::endl;
  // The device writes one size_t per dimension, so the vector must have the reported length: 3
  // dimensions need 24 bytes with 8-byte size_t. With a count of 0 or above 16 the vector is empty
  // and the query is skipped.
  if (!sizes.empty()) {
    err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizes.size() * sizeof(size_t),
                          sizes.data(), nullptr);
    checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
  }
  std::cout << "Max. workitem sizes: ";
  for (size_t i = 0; i < sizes.size(); ++i) std::cout << (i ? "/" : "") << sizes[i];
  std::cout << std::endl;

  size_t work_group_size = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, "
               "sizeof(max_work_group_size), &max_work_group_size, NULL)"
            << std::endl;
  err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(work_group_size),
                        &work_group_size, nullptr);
  checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
  std::cout << "Max. workgroup size: " << work_group_size << std::endl;

  cl_ulong max_mem_alloc_size = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, "
               "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)"
            << std::endl;
  err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size),
                        &max_mem_alloc_size, nullptr);
  checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
  // Dividing by a double keeps the fraction: 268435456 bytes print as 256 and 1572864 as 1.5.
  std::cout << "Max. memory allocsize: " << static_cast<float>(max_mem_alloc_size / 1048576.0)
            << " MB" << std::endl;

  // These three properties are all cl_ulong, so one loop with one variable type can read them. A
  // property of another type must not be added here, because the size passed would not match.
  const struct {
    cl_device_info info;
    const char *call;
    const char *label;
  } sizeQueries[] = {
      {CL_DEVICE_GLOBAL_MEM_SIZE,
       "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
       "&global_mem_size, NULL)",
       "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE"},
      {CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE,
       "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
       "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)",
       "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE"},
      {CL_DEVICE_LOCAL_MEM_SIZE,
       "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
       "&local_mem_size, NULL)",
       "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE"},
  };
  for (const auto &query : sizeQueries) {
    cl_ulong value = 0;
    std::cout << query.call << std::endl;
    // The values themselves are not printed; only the call text and a possible error line reach
    // the log.
    err = clGetDeviceInfo(device, query.info, sizeof(value), &value, nullptr);
    checkErr(err, query.label);
  }

  char device_name[kInfoText] = {};
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), "
               "device_name, NULL)"
            << std::endl;
  err = clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(device_name), device_name, nullptr);
  checkErr(err, "clGetDeviceInfo:CL_DEVICE_NAME");
  device_name[kInfoText - 1] = '\0';
  std::cout << "Device: " << device_name << std::endl;

  char opencl_c_version[kInfoText] = {};
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, "
               "sizeof(device_opencl_version), device_opencl_version, NULL)"
            << std::endl;
  // The result is neither checked nor stored in err. The buffer starts zeroed, so a device that
  // does not know this query leaves an empty version text.
  clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(opencl_c_version), opencl_c_version,
                  nullptr);
  opencl_c_version[kInfoText - 1] = '\0';
  std::cout << opencl_c_version << std::endl;
  // One string serves both modes, so it describes the device of the latest init that got this far.
  device_opencl_version = opencl_c_version;
}

// Needs a prior loadLibrary and a positive limit from setMaxMemAllocSize for the same mode. When
// either is absent it returns -1 before releasing anything, so objects from an earlier init of the
// mode stay in place.
int OpenCLManager::init(int calcMode) {
  const double stamp = MP_GetTimeStamp();
  std::cout << kSeparator << std::endl << "OpenCLManager::init" << std::endl;
  if (!isOpenCLMode(calcMode)) return -1;
  const bool gpu = calcMode == MP_CALCMODE_OPENCL_GPU;
  std::cout << (gpu ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU") << std::endl;
  if (!m_loaded) {
    std::cout << "ERROR checkErr: OpenCL library not loaded (-1)" << std::endl;
    return -1;
  }

  cl_platform_id platforms[kEntries] = {nullptr, nullptr};
  cl_uint num_platforms = 0;
  std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)" << std::endl;
  err = clGetPlatformIDs(kEntries, platforms, &num_platforms);
  checkErr(err, "clGetPlatformIDs");

  // Relies on the five platform properties having consecutive codes from CL_PLATFORM_PROFILE
  // (0x0900) to CL_PLATFORM_EXTENSIONS (0x0904). The texts are discarded; only failures show in
  // the log.
  for (cl_uint i = 0; i < 5; ++i) {
    char param_value[kInfoText] = {};
    size_t param_value_size_ret = 0;
    std::cout << "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), "
                 "param_value, &param_value_size_ret)"
              << std::endl;
    err = clGetPlatformInfo(platforms[0], CL_PLATFORM_PROFILE + i, sizeof(param_value), param_value,
                            &param_value_size_ret);
    checkErr(err, "clGetPlatformInfo");
  }

  cl_device_id devices[kEntries] = {nullptr, nullptr};
  cl_uint num_devices = 0;
  std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)"
            << std::endl;
  err = clGetDeviceIDs(platforms[0], deviceTypeOf(calcMode), kEntries, devices, &num_devices);
  // Both conditions are needed, since the array was preset to null and devices[0] is used without
  // further tests below.
  const bool haveDevice = checkErr(err, "clGetDeviceIDs") && devices[0] != nullptr;

  int result = 0;
  // Written as a negated comparison so that zero, negative values and NaN all count as no usable
  // limit.
  if (!haveDevice || !(MP_UI_GetMaxMemAllocSize(calcMode) > 0.0)) {
    result = -1;
  } else {
    // A second init of the same mode replaces its objects instead of leaking them.
    releaseMode(gpu);
    reportDevice(devices[0]);

    // A list of name and value pairs ended by a zero; without the closing zero the driver would
    // read past the array.
    cl_context_properties context_properties[3] = {
        CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platforms[0]), 0};
    std::cout << "call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)"
              << std::endl;
    // The device count is 1, so only devices[0] joins the context even when the query returned
    // two.
    cl_context context = clCreateContext(context_properties, 1, devices, nullptr, nullptr, &err);
    checkErr(err, "clCreateContext");

    cl_command_queue queue = nullptr;
    if (context) {
      // An out-of-order queue may run commands in any order, so its users must state dependencies
      // through events or wait with clFinish.
      queue = clCreateCommandQueue(context, devices[0], CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE,
                                   &err);
      // Only this error leads to a second attempt, with properties 0 for an in-order queue. Any
      // other failure leaves the queue null and is logged.
      if (err == CL_INVALID_QUEUE_PROPERTIES) {
        std::cout << (gpu ? "call clCreateCommandQueue(gpu_context, devices[0], "
                            "command_queue_properties, &err)"
                          : "call clCreateCommandQueue(cpu_context, devices[0], "
                            "command_queue_properties, &err)")
                  << std::endl;
        queue = clCreateCommandQueue(context, devices[0], 0, &err);
      }
      checkErr(err, "clCreateCommandQueue");
    }

    // Must come before buildProgram, which takes context and device from these members and not
    // from arguments. Null handles are stored too; releaseMode skips them.
    if (gpu) {
      gpu_context = context;
      gpu_queue = queue;
      gpu_device = devices[0];
    } else {
      cpu_context = context;
      cpu_queue = queue;
      cpu_device = devices[0];
    }

    QByteArray text;
    // checkErr only prints here, so the build still runs, in that case on the define lines alone.
    if (!readProgramResource(&text)) checkErr(-1, "MP_calc.cl");

    cl_int buildResult = CL_SUCCESS;
    cl_program program = buildProgram(calcMode, text, &buildResult, stamp);
    // The program is kept even if its build failed, so that releaseMode can free it. After a
    // failed GPU build init returns -1, yet context and queue exist until the mode is released.
    if (gpu) {
      gpu_program = program;
      if (buildResult != CL_SUCCESS) result = -1;
    } else {
      cpu_program = program;  // a failed CPU-device build is only printed
    }
  }

  std::cout << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms - OpenCL Init" << std::endl;
  return result;
}

// The stamp is the caller's start time, so the creation time printed here counts from the start of
// init. Since the program is returned even when the build fails, callers have to check
// *buildResult as well as the pointer.
cl_program OpenCLManager::buildProgram(int calcMode, const QByteArray &resourceText,
                                       cl_int *buildResult, double stamp) {
  const bool gpu = calcMode == MP_CALCMODE_OPENCL_GPU;
  cl_context context = gpu ? gpu_context : cpu_context;
  cl_device_id device = gpu ? gpu_device : cpu_device;
  *buildResult = CL_INVALID_PROGRAM;
  if (!m_loaded) return nullptr;

  // The source is 8-bit text; its length counts the terminating zero too.
  const QByteArray source = programSource(resourceText);
  // Points into source, which must therefore outlive the create call; OpenCL copies the text
  // during that call.
  const char *strings[1] = {source.constData()};
  const size_t lengths[1] = {static_cast<size_t>(source.size()) + 1};
  const char *options = buildOptions();

  std::cout << "Creating program from source" << std::endl;
  std::cout << "call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)" << std::endl;
  cl_program program = nullptr;
  if (context) {
    program = clCreateProgramWithSource(context, 1, strings, lengths, &err);
  } else {
    err = CL_INVALID_CONTEXT;
  }
  checkErr(err, "clCreateProgramWithSource");
  std::cout << static_cast<long long>(MP_GetElapsedMs(stamp)) << " ms - clCreateProgramWithSource"
            << std::endl;

  if (gpu) {
    std::cout << "call clBuildProgram(gpu_program, 1, devices, " << options << ", NULL, NULL )"
              << std::endl;
  }
  // A null program never reports success: the creation error, or CL_INVALID_CONTEXT when the mode
  // has no context, stays in err, and a null returned together with CL_SUCCESS becomes
  // CL_INVALID_PROGRAM.
  if (program) {
    err = clBuildProgram(program, 1, &device, options, nullptr, nullptr);
  } else if (err == CL_SUCCESS) {
    err = CL_INVALID_PROGRAM;
  }
  *buildResult = err;
  checkBuildErr(err, "clBuildProgram", device, program);
  return program;
}
