// The processing run on PoCL's OpenCL CPU device against the same run forced
// to the CPU. The manager is brought up the way start-up does it (library,
// allocation limit, init); its program is the embedded kernel source built
// by the manager's own builder. The whole-picture kernel of these cases is
// the warp light streaks ("MP_calcPixelWarp"), whose device twin follows its
// CPU kernel to 2 units on smooth pictures.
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

// The warp with long rays, full glow and a mask of 1 over the whole
// picture: a strong change of every pixel.
SPostProcessingOperator warpOp() {
  SPostProcessingOperator op = makeOp(kDev2, {1.0f, 1.0f, 0.4f}, 6);
  op.pfValues[2].fValues[1] = 0.6f;
  for (int i = 0; i < 6; ++i) {
    op.pfValues[3].fValues[2 * i] = 0.2f * static_cast<float>(i);
    op.pfValues[3].fValues[2 * i + 1] = 1.0f;
  }
  op.pfValues[4].fValues[1] = 100.0f;
  return op;
}

// Smooth colour ramps: the warp's rays land on the same pixels on the device
// and the CPU up to neighbours of nearly the same colour.
Image ramps(int w, int h) {
  Image pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<unsigned short>(4096 + 50000.0 * x / (w - 1));
      px[1] = static_cast<unsigned short>(4096 + 50000.0 * y / (h - 1));
      px[2] = static_cast<unsigned short>(30000);
    }
  return pic;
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
  const Image input = ramps(w, h);
  CPostProcessing stack;
  stack.m_vOperators = {warpOp(), convertOp()};
  const auto [device, cpu] = runBoth(stack, input, w, h);
  EXPECT_EQ(countOf(events, ExecutorEvent::kHostSync), 1u);
  EXPECT_GT(countOf(events, ExecutorEvent::kUpload), 2u);  // one whole, then stripes
  EXPECT_LE(maxDifference(device, cpu), 2);
  EXPECT_GT(maxDifference(cpu, input), 1000);
}
