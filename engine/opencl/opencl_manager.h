#pragma once
// The process-wide OpenCL manager. It opens the system's OpenCL ICD loader at
// run time (nothing of OpenCL is linked), resolves the 22 OpenCL functions
// the engine uses, passes the largest device allocation of a calculation mode
// to the engine, and creates a context, a command queue and the program built
// from the embedded kernel source for the OpenCL CPU device or for the GPU.
// Every OpenCL failure is printed on standard output and never shown to the
// user; without OpenCL everything runs on the CPU.
//
// Created, initialised and released on the GUI thread; in between only the
// kernel executor uses it, one call at a time. Nothing here is locked.

#include <CL/cl.h>

#include <QtCore/QByteArray>
#include <QtCore/QLibrary>
#include <QtCore/QString>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/opencl/kernel_executor.h"

struct MP_Params;

class OpenCLManager {
 public:
  // The singleton, created on first use.
  static OpenCLManager *instance();
  // Destroys the singleton; a later instance() creates a new one.
  static void release();

  // Opens the ICD loader and resolves the 22 functions; true when all are set.
  bool loadLibrary();
  // Finds the largest allocation of the first device of the mode's type and
  // hands it (minus 128 KiB) to the engine. 0 or -1.
  int setMaxMemAllocSize(int calcMode);
  // Creates context, queue and program for the mode's first device. 0 or -1.
  int init(int calcMode);

  // Print helpers: true when code is 0, otherwise a line (and the build log).
  static bool checkErr(cl_int code, const char *name);
  bool checkBuildErr(cl_int code, const char *name, cl_device_id device, cl_program program);
  static bool checkFuncPtr(const void *pointer, const char *name);

  // The 62 names put in front of the kernel source as "#define <name> \r\n",
  // in the order they are put there (each one goes to the front).
  static const std::array<const char *, 62> &programDefines();
  // The finished program text: the define lines in front of the resource text.
  static QByteArray programSource(const QByteArray &resourceText);
  // The build options of every program.
  static const char *buildOptions() { return "-cl-mad-enable"; }

  // Creates a program from the resource text (with the define lines in front)
  // on the context of the mode and builds it for the mode's device. Returns
  // the program, null when it could not be created; *buildResult receives the
  // build's result code. init builds the embedded program with it; the caller
  // owns the returned program.
  cl_program buildProgram(int calcMode, const QByteArray &resourceText, cl_int *buildResult,
                          double stamp);

  // ---- kernel executor (see engine/opencl/kernel_executor.h) ----

  // Runs one kernel over one picture on the chosen device, or on the CPU.
  // Width and height in pixels, bytes per pixel 6 (RGB48) or 2 (Grey16);
  // source and destination may be the same buffer. progressStep < 0 posts
  // no progress step. upload false: the source is the device copy the
  // previous call of a chain left (download false). Returns MP_SUCCESS,
  // MP_ZEROPOINTER, MP_CANCELLED or the CPU kernel's code.
  int executeKernel(const char *kernelName, unsigned width, unsigned height,
                    unsigned short *source, unsigned short *destination,
                    unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                    MP_Params *params, int progressStep, float progressOffset,
                    float progressScale, bool upload, bool download);
  // The whole-picture path of executeKernel (called only by it).
  int executeKernelWhole(const char *kernelName, unsigned width, unsigned height,
                         unsigned short *source, unsigned short *destination,
                         unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                         MP_Params *params, int progressStep, float progressOffset,
                         float progressScale, bool upload, bool download);
  // Launches a kernel whose arguments are set over `rows` rows starting at
  // buffer row firstRow, in packs of at most pixelsPerPack pixels. 0 or -6.
  int enqueueKernelRange(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                         int pixelsPerPack, cl_command_queue queue, int progressStep,
                         float progressOffset, float progressScale);
  // Fills lx and lx_max of the record for the radius.
  static void calcKernelWidths(int radius, MP_Params *params);

  // ---- per-kernel device choice (engine/opencl/kernel_speed_check.h) ----

  // Measures CPU against OpenCL for the 14 kernels with a force-CPU flag.
  void compareKernelSpeeds();
  // Runs the call once forced to the CPU and once free; 1 when the CPU is to
  // be used for the kernel (see compareKernelTimes), else 0.
  int compareKernelSpeed(const char *kernelName, unsigned width, unsigned height,
                         unsigned short *source, unsigned short *destination,
                         unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel,
                         MP_Params *params, bool upload, bool download, double copyTime);
  // The rule of compareKernelSpeed: 1 when (cpuMs + copyMs) / openclMs is
  // below 0.98f; prints the kernel's comparison line.
  static int compareKernelTimes(const char *kernelName, double cpuMs, double copyMs,
                                double openclMs);
  // Sets the engine's pixel pack unit (8192) and logs it.
  void calcPixelPerKernelPack();

  // Test seam: while set, executeKernel hands every call to the hook and
  // returns its result. A call the hook makes to executeKernel itself runs
  // the real executor (so a recorder can pass calls through).
  using ExecuteKernelHook = std::function<int(const ExecuteKernelCall &)>;
  void setExecuteKernelHook(ExecuteKernelHook hook) { m_executeHook = std::move(hook); }

  // The text of the embedded kernel source, read from the resource; false
  // when the resource cannot be opened (text empty) or is empty.
  static bool readProgramResource(QByteArray *text);

  // Test seams: the file the loader opens ("libOpenCL.so.1", the system ICD
  // loader found through the normal library search) and the resource the
  // program is built from (":/kernels/MP_calc.cl"). Empty restores the default.
  static void setLibraryFileName(const QString &fileName);
  static void setProgramResourcePath(const QString &path);

  // ---- state (read by the kernel executor) ----
  cl_int err = 0;  // result of the last OpenCL call
  cl_context cpu_context = nullptr;
  cl_command_queue cpu_queue = nullptr;
  cl_program cpu_program = nullptr;
  cl_context gpu_context = nullptr;
  cl_command_queue gpu_queue = nullptr;
  cl_program gpu_program = nullptr;
  cl_mem buffer_slots[2] = {nullptr, nullptr};  // the executor's whole-image buffers
  int src_slot = 0;
  int dst_slot = 1;
  size_t slot_bytes[2] = {0, 0};  // size each slot buffer was created with
  int slot_mode[2] = {0, 0};      // calc mode whose context holds the slot
  ResidentImage resident;         // the chain's device copy, if any
  // Test seam: while set, OpenCL runs append what they upload, launch and
  // read back.
  std::vector<ExecutorEvent> *trace = nullptr;
  std::vector<cl_event> wait_events;    // uploads every launch waits for
  std::vector<cl_event> launch_events;  // launches a read-back waits for
  std::string device_opencl_version;    // the device's OpenCL C version text
  // Copy of the OpenCL C version text; empty while OpenCL was never initialised.
  QString openCLVersionText() const { return QString::fromStdString(device_opencl_version); }
  QLibrary library;
  // The device each mode was initialised for (first device of its type).
  cl_device_id cpu_device = nullptr;
  cl_device_id gpu_device = nullptr;

  // The 22 resolved functions, in the order they are resolved. Inside the
  // manager's member functions these names mean the resolved entries.
  decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
  decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
  decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
  decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
  decltype(&::clCreateContext) clCreateContext = nullptr;
  decltype(&::clReleaseContext) clReleaseContext = nullptr;
  decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
  decltype(&::clBuildProgram) clBuildProgram = nullptr;
  decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
  decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
  decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
  decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
  decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
  decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
  decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
  decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
  decltype(&::clCreateKernel) clCreateKernel = nullptr;
  decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
  decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
  decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
  decltype(&::clFlush) clFlush = nullptr;
  decltype(&::clFinish) clFinish = nullptr;

  // True once loadLibrary has resolved all 22 functions.
  bool functionsLoaded() const { return m_loaded; }

  OpenCLManager(const OpenCLManager &) = delete;
  OpenCLManager &operator=(const OpenCLManager &) = delete;

 private:
  OpenCLManager();
  ~OpenCLManager();

  // Prints the device report of init and stores the OpenCL C version.
  void reportDevice(cl_device_id device);
  // Releases program, queue and context of one mode, in that order.
  void releaseMode(bool gpu);

  // Executor helpers (kernel_executor.cpp).
  bool modeReady(int calcMode) const;
  int cpuRun(const char *name, unsigned width, unsigned height, unsigned short *source,
             unsigned short *destination, unsigned sourceBytesPerPixel,
             unsigned destinationBytesPerPixel, MP_Params *params, int progressStep,
             float progressOffset, float progressScale);
  int stripeRun(const char *name, unsigned width, unsigned height, unsigned short *source,
                unsigned short *destination, unsigned sourceBytesPerPixel,
                unsigned destinationBytesPerPixel, MP_Params *params, int scaledRadius,
                int progressStep, float progressOffset, float progressScale);
  bool residentMatches(unsigned width, unsigned height, unsigned bytesPerPixel) const;
  void syncResidentToHost(unsigned width, unsigned height, unsigned bytesPerPixel,
                          unsigned short *hostSource);
  void releaseSlot(int slot);
  void releaseEvents(std::vector<cl_event> &events);
  // Kernels the mode's current program turned out not to hold (creation
  // failed with CL_INVALID_KERNEL_NAME): later calls run them on the CPU
  // without an OpenCL attempt.
  bool kernelMissing(int calcMode, const char *name) const;
  void noteMissingKernel(int calcMode, const char *name);
  double usableLimit(int calcMode, const char *name) const;
  void record(const ExecutorEvent &event) {
    if (trace) trace->push_back(event);
  }

  bool m_loaded = false;
  cl_program m_missingProgram[2] = {nullptr, nullptr};
  std::set<std::string> m_missingKernels[2];
  ExecuteKernelHook m_executeHook;
  bool m_inExecuteHook = false;
  // clReleaseEvent, looked up on first use (not among the 22 required).
  decltype(&::clReleaseEvent) m_clReleaseEvent = nullptr;
  bool m_releaseEventLooked = false;
};

// The singleton, null while none exists.
extern OpenCLManager *g_OpenCLManager;
