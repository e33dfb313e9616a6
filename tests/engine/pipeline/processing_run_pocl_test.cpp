// The processing run on PoCL's OpenCL CPU device against the same run forced
// to the CPU. The manager is brought up the way start-up does it (library,
// allocation limit, init); its program is the embedded kernel source built
// by the manager's own builder, with one test kernel appended:
// "MP_calcPixelWarp", a whole-picture kernel whose CPU side is not built
// yet, here the point kernel v / 2 + 1000 per sample. Where it takes part the
// result is compared with a host reference of the same formulas instead of
// the CPU run.
//
// Each case keeps the picture on the device between operators and then
// reaches a call that cannot read the device copy (a kernel the program does
// not hold, a stripe run, a CPU pass of the tone mapping): the device result
// must come home first, or the earlier operators' effect would be lost.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using namespace RunTest;
using OpenCLTest::CoutCapture;

namespace {

const char *const kWarpTwin = R"CL(
__kernel void MP_calcPixelWarp(const unsigned int sizex, const unsigned int sizey,
                               __global const ushort *source, __global ushort *dest,
                               STRUCTTYPE Params *params)
{
  const int x = get_global_id(0);
  const int y = get_global_id(1);
  if (x >= (int)sizex || y >= (int)sizey) return;
  for (int c = 0; c < 3; ++c) {
    const size_t i = 3 * ((size_t)y * sizex + x) + c;
    dest[i] = (ushort)(source[i] / 2 + 1000);
  }
}
)CL";

const char *const kExpose = "MP_calcPixelSyntheticExposePicture";
const char *const kConvert = "MP_calcPixelColorSpaceConversion";

SPostProcessingOperator convertOp() {
  SPostProcessingOperator op = makeOp(kConvert, {}, 5);
  // Coefficients in whole 1/1024 steps, which the CPU kernel's fixed point
  // holds exactly.
  const float into[9] = {0.75f, 0.125f, 0.125f, 0.0625f, 0.875f, 0.0625f, 0.0f, 0.125f, 0.875f};
  const float back[9] = {1.125f, -0.125f, 0.0f, 0.0f, 1.0f, 0.0f, -0.0625f, 0.0f, 1.0625f};
  std::memcpy(op.pfValues[3].fValues, into, sizeof into);
  std::memcpy(op.pfValues[4].fValues, back, sizeof back);
  return op;
}

int maxDifference(const Image &a, const Image &b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
  return worst;
}

size_t countOf(const std::vector<ExecutorEvent> &events, ExecutorEvent::Kind kind) {
  return static_cast<size_t>(
      std::count_if(events.begin(), events.end(), [&](const ExecutorEvent &e) { return e.kind == kind; }));
}

class RunPocl : public PoclFixture<RunFixture> {
 protected:
  static void SetUpTestSuite() { StartDevice(PoclTest::Program::kEmbeddedAndTests, kWarpTwin, true); }

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PoclFixture::SetUp());
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    manager->resident.valid = false;
  }
  void TearDown() override {
    manager->trace = nullptr;
    MP_UI_SetTM3d(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    RunFixture::TearDown();
  }

  // Runs the stack over the picture on the device (events in `events`), and
  // forced to the CPU; returns both results.
  std::pair<Image, Image> runBoth(CPostProcessing &stack, const Image &input, int w, int h) {
    putImage(input, w, h);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    stack.Process(w, h, false);
    const Image cpu = slotImage();

    putImage(input, w, h);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    events.clear();
    manager->trace = &events;
    stack.Process(w, h, false);
    manager->trace = nullptr;
    return {slotImage(), cpu};
  }

  std::vector<ExecutorEvent> events;
};

}  // namespace

TEST_F(RunPocl, PortedKernelsChainedOnTheDeviceGiveTheCpuResult) {
  const int w = 64, h = 48;
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kExpose, {0.8f}), convertOp(), makeOp(kExpose, {0.3f})};
  const auto [device, cpu] = runBoth(stack, picture(w, h), w, h);
  // One upload and one read-back for the whole chain, three launches.
  EXPECT_EQ(countOf(events, ExecutorEvent::kUpload), 1u);
  EXPECT_EQ(countOf(events, ExecutorEvent::kReadBack), 1u);
  EXPECT_GE(countOf(events, ExecutorEvent::kLaunch), 3u);
  EXPECT_LE(maxDifference(device, cpu), 2);
  EXPECT_GT(maxDifference(cpu, picture(w, h)), 1000);
}

// The same run with a program that leaves out the two HD noise kernels: the
// embedded source with their switches in front, as if the host's define
// lines held them.
class RunPoclWithoutHDTwins : public RunPocl {
 protected:
  static void SetUpTestSuite() {
    static QByteArray text;
    text = "#define CL_DISABLE_PixelDeNoiseLumHD \r\n#define CL_DISABLE_PixelHDLumSharpen \r\n";
    QByteArray embedded;
    if (OpenCLManager::readProgramResource(&embedded)) text += embedded;
    text += kWarpTwin;
    StartDevice(PoclTest::Program::kTestsOnly, text.constData(), true);
  }
};

TEST_F(RunPoclWithoutHDTwins, KernelsMissingFromTheProgramReadTheDeviceResult) {
  // Neither noise reduction is CPU-only nor in the program: each call fails
  // to create its kernel and runs on the CPU, after the exposure before it
  // left its result on the device only.
  const int w = 64, h = 48;
  for (const char *missing : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"}) {
    SCOPED_TRACE(missing);
    CPostProcessing stack;
    stack.m_vOperators = {makeOp(kExpose, {0.8f}), makeOp(missing, {0.5f, 0.5f}), convertOp()};
    const auto [device, cpu] = runBoth(stack, picture(w, h), w, h);
    EXPECT_GE(countOf(events, ExecutorEvent::kHostSync), 1u);
    EXPECT_LE(maxDifference(device, cpu), 2);
    EXPECT_GT(maxDifference(cpu, picture(w, h)), 1000);
  }
}

TEST_F(RunPocl, ToneMappingWithDetailPassesReadsTheDeviceResult) {
  // The tone mapping's main pass and its detail passes run on the CPU with
  // upload false after the exposure stayed on the device.
  MP_UI_SetTM3d(1);
  const int w = 64, h = 48;
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kExpose, {0.8f}), makeOp("MP_calcPixelTMmeanlog", {0.5f, 0.5f, 0.0f, 0.3f, 0.3f}, 8),
                        convertOp()};
  const auto [device, cpu] = runBoth(stack, picture(w, h), w, h);
  EXPECT_GE(countOf(events, ExecutorEvent::kHostSync), 1u);
  EXPECT_LE(maxDifference(device, cpu), 2);

  // Without the exposure the result is far off: the comparison above sees
  // whether the exposure reached the tone mapping.
  CPostProcessing withoutExposure;
  withoutExposure.m_vOperators = {stack.m_vOperators[1], stack.m_vOperators[2]};
  putImage(picture(w, h), w, h);
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  withoutExposure.Process(w, h, false);
  EXPECT_GT(maxDifference(slotImage(), cpu), 1000);
}

TEST_F(RunPocl, WholePictureRunFollowedByStripesReadsTheDeviceResult) {
  // 48 x 1234 pixels need 710,784 bytes as source and destination: below
  // the allocation limit, so the whole-picture kernel runs on the device,
  // but above 0.9 of it, so the point kernels run in stripes.
  const int w = 48, h = 1234;
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 750000.0);
  const Image input = picture(w, h);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev2), convertOp()};
  putImage(input, w, h);
  events.clear();
  manager->trace = &events;
  stack.Process(w, h, false);
  manager->trace = nullptr;
  const Image device = slotImage();
  EXPECT_EQ(countOf(events, ExecutorEvent::kHostSync), 1u);
  EXPECT_GT(countOf(events, ExecutorEvent::kUpload), 2u);  // one whole, then stripes

  // Reference: the test kernel's formula, then the CPU conversion.
  Image expected(input.size());
  for (size_t i = 0; i < input.size(); ++i) expected[i] = static_cast<unsigned short>(input[i] / 2 + 1000);
  const SPostProcessingOperator convert = convertOp();
  MP_Params record{};
  for (int k = 0; k < convert.pfValues.size(); ++k)
    std::memcpy(record.p[k], convert.pfValues[k].fValues, sizeof record.p[k]);
  ASSERT_EQ(MP_ExecuteKernelCPU(kConvert, w, h, expected.data(), expected.data(), 6, 6, &record, -1, 0, 0),
            MP_SUCCESS);
  EXPECT_LE(maxDifference(device, expected), 2);
}
