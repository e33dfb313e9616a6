#pragma once
// What the device-twin tests of the filter kernels share: the picture sizes
// every twin is run at, one run of a kernel of the manager's program (or of
// another program) on PoCL's CPU device, and a program built like the
// manager's but without one of its define lines, for twins that the start-up
// define list switches off.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"

namespace DeviceTwin {

struct Size {
  int width, height;
};
// A 1 x 1 picture, an odd size, and a width that is not a multiple of 256.
inline const Size kSizes[] = {{1, 1}, {37, 23}, {300, 2}};

// Runs `kernel` of `program` once over the picture; the destination starts
// filled with 7.
inline FilterTest::Picture Run(OpenCLManager* manager, cl_program program, const char* kernel, const Size& size,
                               const FilterTest::Picture& source, const MP_Params& params) {
  FilterTest::Picture destination(source.size(), 7);
  OpenCLTest::CoutCapture errors;
  const int result =
      OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, program, kernel, size.width, size.height,
                                source.data(), source.size() * 2, destination.data(), destination.size() * 2, &params);
  EXPECT_EQ(result, 0) << kernel << errors.text();
  return destination;
}

// The same with the manager's program.
inline FilterTest::Picture Run(OpenCLManager* manager, const char* kernel, const Size& size,
                               const FilterTest::Picture& source, const MP_Params& params) {
  return Run(manager, manager->cpu_program, kernel, size, source, params);
}

// The manager's program text with every define line but `define` (an #undef
// of it follows the define lines), built for the CPU device. Null when it
// does not build; `failure` then says why. The caller releases it.
inline cl_program BuildWithout(OpenCLManager* manager, const char* define, std::string* failure) {
  QByteArray text;
  if (!OpenCLManager::readProgramResource(&text)) {
    *failure = "the embedded program source cannot be read";
    return nullptr;
  }
  text.prepend(QByteArray("#undef ") + define + "\r\n");
  OpenCLTest::CoutCapture out;
  cl_int result = CL_SUCCESS;
  cl_program program = manager->buildProgram(MP_CALCMODE_OPENCL_CPU, text, &result, 0.0);
  if (result != CL_SUCCESS || !program) {
    if (program) manager->clReleaseProgram(program);
    *failure = "the program without " + std::string(define) + " did not build: " + out.text();
    return nullptr;
  }
  return program;
}

}  // namespace DeviceTwin
