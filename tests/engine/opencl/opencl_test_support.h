#pragma once
// Helpers of the OpenCL manager tests: capturing what the manager prints,
// and reaching the control interface of the stand-in OpenCL library.

#include <QtCore/QLibrary>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <iostream>
#include <sstream>
#include <string>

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

}  // namespace OpenCLTest
