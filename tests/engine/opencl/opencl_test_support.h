#pragma once
// Helpers of the OpenCL manager tests: capturing what the manager prints,
// reaching the control interface of the stand-in OpenCL library, and one
// launch of a kernel of a program through the manager's context and queue.

#include <QtCore/QLibrary>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"

namespace OpenCLTest {

// Collects everything written to std::cout while it lives.
class CoutCapture {
 public:
  CoutCapture() : m_old(std::cout.rdbuf(m_buffer.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(m_old); }
  std::string text() const { return m_buffer.str(); }
  QStringList lines() const {
    return QString::fromStdString(m_buffer.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  std::ostringstream m_buffer;
  std::streambuf *m_old;
};

// The control interface of one stand-in library file.
class FakeOpenCL {
 public:
  explicit FakeOpenCL(const char *path) : m_library(QString::fromUtf8(path)) {
    m_library.load();
    m_reset = reinterpret_cast<void (*)()>(m_library.resolve("fakecl_reset"));
    m_set = reinterpret_cast<void (*)(const char *, long long)>(m_library.resolve("fakecl_set"));
    m_setText =
        reinterpret_cast<void (*)(const char *, const char *)>(m_library.resolve("fakecl_set_text"));
    m_get = reinterpret_cast<long long (*)(const char *)>(m_library.resolve("fakecl_get"));
    m_text = reinterpret_cast<const char *(*)(const char *)>(m_library.resolve("fakecl_text"));
  }
  bool valid() const { return m_reset && m_set && m_setText && m_get && m_text; }
  void reset() { m_reset(); }
  void set(const char *key, long long value) { m_set(key, value); }
  void setText(const char *key, const char *text) { m_setText(key, text); }
  long long get(const char *key) { return m_get(key); }
  std::string text(const char *key) { return m_text(key); }

 private:
  QLibrary m_library;
  void (*m_reset)() = nullptr;
  void (*m_set)(const char *, long long) = nullptr;
  void (*m_setText)(const char *, const char *) = nullptr;
  long long (*m_get)(const char *) = nullptr;
  const char *(*m_text)(const char *) = nullptr;
};

// The 22 functions in the order the manager resolves them.
inline const char *const kFunctionNames[22] = {
    "clGetPlatformIDs",     "clGetPlatformInfo",         "clGetDeviceIDs",
    "clGetDeviceInfo",      "clCreateContext",           "clReleaseContext",
    "clCreateProgramWithSource", "clBuildProgram",       "clGetProgramBuildInfo",
    "clReleaseProgram",     "clCreateCommandQueue",      "clReleaseCommandQueue",
    "clEnqueueWriteBuffer", "clEnqueueReadBuffer",       "clCreateBuffer",
    "clReleaseMemObject",   "clCreateKernel",            "clSetKernelArg",
    "clEnqueueNDRangeKernel", "clReleaseKernel",         "clFlush",
    "clFinish"};

// Runs the named kernel of the program once over width x height work items
// with the kernel arguments every pixel kernel takes (sizex, sizey, source,
// dest, params), on the context and queue of the mode, and reads the whole
// destination back. Returns 0, -1 when a device buffer cannot be had, or -6
// when an OpenCL call fails (all printed). Blocking and self-contained.
inline int RunKernelOnce(OpenCLManager *m, int calcMode, cl_program program, const char *kernelName, unsigned width,
                         unsigned height, const void *source, size_t sourceBytes, void *destination,
                         size_t destinationBytes, const MP_Params *params) {
  const bool gpu = calcMode == MP_CALCMODE_OPENCL_GPU;
  cl_context context = gpu ? m->gpu_context : m->cpu_context;
  cl_command_queue queue = gpu ? m->gpu_queue : m->cpu_queue;
  if (!m->functionsLoaded() || !context || !queue || !program || !params || !source || !destination ||
      sourceBytes == 0 || destinationBytes == 0 || width == 0 || height == 0)
    return -6;

  int result = 0;
  cl_int err = CL_SUCCESS;
  cl_mem sourceBuffer = m->clCreateBuffer(context, CL_MEM_READ_ONLY, sourceBytes, nullptr, &err);
  if (!OpenCLManager::checkErr(err, "clCreateBuffer")) result = -1;
  cl_mem destinationBuffer = nullptr;
  cl_mem paramsBuffer = nullptr;
  if (result == 0) {
    destinationBuffer = m->clCreateBuffer(context, CL_MEM_WRITE_ONLY, destinationBytes, nullptr, &err);
    if (!OpenCLManager::checkErr(err, "clCreateBuffer")) result = -1;
  }
  if (result == 0) {
    // The whole host record goes up, also the bytes past the device's last field.
    paramsBuffer = m->clCreateBuffer(context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    if (!OpenCLManager::checkErr(err, "clCreateBuffer")) result = -1;
  }
  if (result == 0) {
    err = m->clEnqueueWriteBuffer(queue, sourceBuffer, CL_TRUE, 0, sourceBytes, source, 0, nullptr, nullptr);
    if (OpenCLManager::checkErr(err, "clEnqueueWriteBuffer")) {
      err = m->clEnqueueWriteBuffer(queue, paramsBuffer, CL_TRUE, 0, sizeof(MP_Params), params, 0, nullptr, nullptr);
      if (!OpenCLManager::checkErr(err, "clEnqueueWriteBuffer")) result = -6;
    } else {
      result = -6;
    }
  }
  cl_kernel kernel = nullptr;
  if (result == 0) {
    kernel = m->clCreateKernel(program, kernelName, &err);
    if (!OpenCLManager::checkErr(err, "clCreateKernel")) result = -6;
  }
  if (result == 0) {
    const cl_uint sizex = width;
    const cl_uint sizey = height;
    cl_int argErr = m->clSetKernelArg(kernel, 0, sizeof(sizex), &sizex);
    if (argErr == CL_SUCCESS) argErr = m->clSetKernelArg(kernel, 1, sizeof(sizey), &sizey);
    if (argErr == CL_SUCCESS) argErr = m->clSetKernelArg(kernel, 2, sizeof(cl_mem), &sourceBuffer);
    if (argErr == CL_SUCCESS) argErr = m->clSetKernelArg(kernel, 3, sizeof(cl_mem), &destinationBuffer);
    if (argErr == CL_SUCCESS) argErr = m->clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramsBuffer);
    err = argErr;
    if (!OpenCLManager::checkErr(err, "clSetKernelArg")) result = -6;
  }
  if (result == 0) {
    const size_t global[2] = {width, height};
    err = m->clEnqueueNDRangeKernel(queue, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr);
    if (!OpenCLManager::checkErr(err, "clEnqueueNDRangeKernel")) result = -6;
  }
  if (result == 0) {
    err = m->clFinish(queue);
    if (!OpenCLManager::checkErr(err, "clFinish")) result = -6;
  }
  if (result == 0) {
    err = m->clEnqueueReadBuffer(queue, destinationBuffer, CL_TRUE, 0, destinationBytes, destination, 0, nullptr,
                                 nullptr);
    if (!OpenCLManager::checkErr(err, "clEnqueueReadBuffer")) result = -6;
  }
  if (kernel) OpenCLManager::checkErr(m->clReleaseKernel(kernel), "clReleaseKernel");
  for (cl_mem buffer : {sourceBuffer, destinationBuffer, paramsBuffer}) {
    if (buffer) OpenCLManager::checkErr(m->clReleaseMemObject(buffer), "clReleaseMemObject");
  }
  return result;
}

}  // namespace OpenCLTest
