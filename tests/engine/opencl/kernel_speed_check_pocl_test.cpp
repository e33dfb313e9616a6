// One real speed check on PoCL: it measures every kernel, writes
// "kernel.ini" and logs its choices and the pack unit.

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <string>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/opencl/kernel_speed_check.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/kernel_ini_fixture.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using KernelIniTest::fileLines;
using KernelIniTest::KernelIni;
using OpenCLTest::CoutCapture;

TEST_F(KernelIni, RealSpeedCheckOnPoclWritesTheFile) {
  PoclTest::Device pocl = PoclTest::Start();
  // Everything below needs the running device, so a failed start ends the test here.
  ASSERT_TRUE(pocl.failure.empty()) << pocl.failure;
  OpenCLManager *manager = pocl.manager;
  // A limit of 0 rules out the GPU mode, so the runs that are not forced to the CPU cannot choose
  // it.
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  CoutCapture out;
  ::testing::internal::CaptureStdout();
  // The fixture removed the file, so the read must ask for a measurement.
  ASSERT_FALSE(readKernelIni());
  manager->compareKernelSpeeds();
  ASSERT_TRUE(writeKernelIni());
  manager->calcPixelPerKernelPack();
  const std::string timing = ::testing::internal::GetCapturedStdout();
  // The slash picks out timing lines, which have the form name/mode/...; the choice lines have "
  // --> " after the name.
  EXPECT_EQ(timing.find("MP_calcPixelHDRlumentropy/"), std::string::npos)
      << "no timing lines during the comparisons";
  EXPECT_NE(out.text().find("MP_calcPixelHDRlumentropy --> "), std::string::npos) << out.text();
  EXPECT_NE(out.text().find("MaxPixelPerKernelPack: 8192"), std::string::npos);
  const QStringList lines = fileLines();
  // One section line, the counter and 14 flags.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[1], "forceCPU_MP_loaded=0");
  // This flag is set to 0 without a measurement, so its value does not depend on the machine's
  // speed.
  EXPECT_EQ(lines[13], "forceCPU_MP_calcPixelHDRloglinear=0");
  EXPECT_EQ(MP_UI_GetLogOutput(), 1);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
  PoclTest::Stop(pocl);
}
