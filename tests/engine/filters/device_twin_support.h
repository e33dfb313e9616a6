#pragma once
// What the device-twin tests of the filter kernels share: the picture sizes
// every twin is run at, and one run of a kernel of the manager's program on
// PoCL's CPU device.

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

// Runs `kernel` once over the picture; the destination starts filled with 7.
inline FilterTest::Picture Run(OpenCLManager* manager, const char* kernel, const Size& size,
                               const FilterTest::Picture& source, const MP_Params& params) {
  FilterTest::Picture destination(source.size(), 7);
  OpenCLTest::CoutCapture errors;
  const int result = manager->runKernelOnce(MP_CALCMODE_OPENCL_CPU, manager->cpu_program, kernel, size.width,
                                            size.height, source.data(), source.size() * 2, destination.data(),
                                            destination.size() * 2, &params);
  EXPECT_EQ(result, 0) << kernel << errors.text();
  return destination;
}

}  // namespace DeviceTwin
