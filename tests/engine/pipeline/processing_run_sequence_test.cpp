// The processing run's kernel calls, seen through the recording executor:
// which kernels an operator stack runs, with which rows, device flags and
// progress arguments, and the device-residency answers behind the flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/framework/kernel_traits.h"
#include "engine/measure/luminance_stats.h"
#include "tests/engine/pipeline/processing_run_support.h"
#include "tests/support/recording_executor.h"

using namespace RunTest;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;

namespace {

constexpr int W = 64, H = 48;

// Answers every call without running a kernel.
int noKernel(const ExecuteKernelCall &) { return MP_SUCCESS; }

struct Flags {
  const char *name;
  bool upload;
  bool download;
};

class RunSequence : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    putImage(picture(W, H), W, H);
    putImage(picture(W, H, 9), W, H, true);
  }
  void TearDown() override {
    MP_UI_SetTM3d(0);
    MP_UI_SetTonemappingMultipleMode(0);
    RunFixture::TearDown();
  }
  // Runs the stack and returns its calls.
  std::vector<RecordedCall> run(CPostProcessing &stack, bool preview = false,
                                RecordingExecutor::Answer answer = &noKernel) {
    RecordingExecutor recorder(std::move(answer));
    stack.Process(W, H, preview);
    return recorder.calls();
  }
  static void expectFlags(const std::vector<RecordedCall> &calls, const std::vector<Flags> &expected) {
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(calls[i].name, expected[i].name);
      EXPECT_EQ(calls[i].upload, expected[i].upload);
      EXPECT_EQ(calls[i].download, expected[i].download);
    }
  }
};

SPostProcessingOperator inactive(SPostProcessingOperator op) {
  op.bActive = false;
  return op;
}
SPostProcessingOperator withPreStep(SPostProcessingOperator op) {
  op.iprecalcSmooth = 1;
  return op;
}
SPostProcessingOperator withBW(SPostProcessingOperator op) {
  op.bCalcBW = true;
  return op;
}

}  // namespace

TEST_F(RunSequence, ResidencyAnswersLookAtTheKernelsThatReallyRun) {
  const SPostProcessingOperator dev = makeOp(kDev), dev2 = makeOp(kDev2);
  const SPostProcessingOperator cpu = makeOp(kCpu, {0.5f});
  const SPostProcessingOperator idle = makeOp(kCpu, {0.0f});  // no effect
  struct Case {
    const char *what;
    std::vector<SPostProcessingOperator> ops;
    int index;
    bool upload;
    bool download;
  };
  const Case cases[] = {
      {"alone: both stack ends", {dev}, 0, true, true},
      {"device to device", {dev, dev2}, 0, true, false},
      {"device to device, seen from the second", {dev, dev2}, 1, false, true},
      {"CPU after", {dev, cpu}, 0, true, true},
      {"CPU before", {cpu, dev}, 1, true, true},
      {"inactive operators are skipped ahead", {dev, inactive(dev2), cpu}, 0, true, true},
      {"inactive operators are skipped back", {cpu, inactive(dev2), dev}, 2, true, true},
      {"only inactive ones follow: the end", {dev, inactive(cpu)}, 0, true, true},
      {"no-effect operators are skipped ahead", {dev, idle, dev2}, 0, true, false},
      {"no-effect operators are skipped back", {dev, idle, dev2}, 2, false, true},
      {"a pre-step is the first kernel", {dev, withPreStep(dev2)}, 0, true, true},
      {"a pre-step without effect is the last kernel", {dev, withPreStep(idle), dev2}, 2, true, true},
      {"a pre-step without effect is the first kernel", {dev, withPreStep(idle), dev2}, 0, true, true},
      {"black/white point without effect, ahead", {dev, withBW(idle), dev2}, 0, true, true},
      {"black/white point, back", {dev, withBW(dev2), dev}, 2, true, true},
      {"an effect comes before the black/white point", {dev, withBW(dev2)}, 0, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    CPostProcessing stack;
    stack.m_vOperators = QVector<SPostProcessingOperator>(c.ops.begin(), c.ops.end());
    EXPECT_EQ(stack.needsUpload(c.index), c.upload);
    EXPECT_EQ(stack.needsDownload(c.index), c.download);
  }
}

TEST_F(RunSequence, StacksRunTheirKernelsWithTheDeviceFlags) {
  const SPostProcessingOperator idle = makeOp(kCpu, {0.0f});
  struct Case {
    const char *what;
    std::vector<SPostProcessingOperator> ops;
    int tm3d;
    int multiple;
    bool preview;
    std::vector<Flags> calls;
  };
  const char *lc = PP_KERNEL_LOCALCONTRAST;
  const char *bw = PP_KERNEL_BWPOINT;
  const char *sub = PP_KERNEL_SUBSHARPEN;
  const char *subAvg = PP_KERNEL_SUBDENOISEAVERAGE;
  const char *lumHD = "MP_calcPixelDeNoiseLumHD";
  const char *hd = "MP_calcPixelDeNoiseHD";
  const Case cases[] = {
      {"pre-step of an operator without effect counts as its last kernel",
       {makeOp(kDev), withPreStep(idle), makeOp(kDev2)},
       0, 0, false,
       {{kDev, true, true}, {lc, false, false}, {kCpu, true, false}, {kDev2, true, true}}},
      {"black and white point after the kernel",
       {withBW(makeOp(kDev)), makeOp(kDev2)},
       0, 0, false,
       {{kDev, true, true}, {bw, false, false}, {kDev2, true, true}}},
      {"blend-recover between device kernels",
       {makeOp(kDev), makeOp(kBlend), makeOp(kDev2)},
       0, 0, false,
       {{kDev, true, true}, {kBlend, false, false}, {kDev2, true, true}}},
      {"mask chain",
       {makeOp(kMask), makeOp(kDev), makeOp(kMaskRemove), makeOp(kDev2)},
       0, 0, false,
       {{kMask, true, false}, {kDev, true, true}, {kMaskRemove, false, false}, {kDev2, true, true}}},
      {"tone mapping with TM3d 2 and multiple mode 3: 1 + 3 + 2*2 + 1 calls",
       {makeOp(kTM, {0.3f, 0.4f, 0.0f, 0.2f, 0.6f}, 8)},
       2, 3, false,
       {{kTM, true, false}, {kTM, false, false}, {kTM, false, false}, {kTM, false, false},
        {sub, false, false}, {subAvg, false, false}, {sub, false, false}, {subAvg, false, false},
        {sub, false, true}}},
      {"tone mapping with multiple mode only: the last repeat downloads",
       {makeOp(kTM, {0.3f, 0.4f}, 8), makeOp(kDev)},
       0, 2, false,
       {{kTM, true, false}, {kTM, false, false}, {kTM, false, false}, {kDev, false, true}}},
      {"HD pair", {makeOp(lumHD, {0.5f, 0.5f})}, 0, 0, false,
       {{lumHD, true, false}, {lumHD, false, true}}},
      {"HD pair of the colour kernel", {makeOp(hd, {0.5f, 0.5f})}, 0, 0, false,
       {{hd, true, false}, {hd, false, true}}},
      {"UHD with its device-capable companion",
       {makeOp("MP_calcPixelDeNoiseLumUHD", {0.5f, 0.5f})}, 0, 0, false,
       {{"MP_calcPixelDeNoiseLumUHD", true, true}, {lumHD, true, true}}},
      {"UHD with its CPU companion", {makeOp("MP_calcPixelDeNoiseUHD", {0.5f, 0.5f})}, 0, 0, false,
       {{"MP_calcPixelDeNoiseUHD", true, false}, {hd, false, true}}},
      {"U2HD", {makeOp("MP_calcPixelDeNoiseLumU2HD", {0.5f, 0.5f})}, 0, 0, false,
       {{"MP_calcPixelDeNoiseLumU2HD", true, true}, {lumHD, true, true}}},
      {"U2HD of the colour kernel", {makeOp("MP_calcPixelDeNoiseU2HD", {0.5f, 0.5f})}, 0, 0, false,
       {{"MP_calcPixelDeNoiseU2HD", true, false}, {hd, false, true}}},
      // The companion runs last but the next operator counts the CPU-only
      // first kernel and uploads the host image: the companion must leave
      // its result there.
      {"UHD companion before a device kernel downloads",
       {makeOp("MP_calcPixelDeNoiseLumUHD", {0.5f, 0.5f}), makeOp(kDev)}, 0, 0, false,
       {{"MP_calcPixelDeNoiseLumUHD", true, true}, {lumHD, true, true}, {kDev, true, true}}},
      {"IterHD with strength 0 and iteration row 0: one pass",
       {makeOp(PP_KERNEL_DENOISEITERHD, {0.0f, 0.5f, 0.0f})}, 0, 0, false,
       {{PP_KERNEL_DENOISEITERHD, true, true}}},
      {"preset preview: UHD runs once, never its companion",
       {makeOp("MP_calcPixelDeNoiseLumUHD", {0.5f, 0.5f})}, 0, 0, true,
       {{"MP_calcPixelDeNoiseLumUHD", true, true}}},
      {"preset preview: HD and IterHD run once",
       {makeOp(lumHD, {0.5f, 0.5f}), makeOp(PP_KERNEL_DENOISEITERHD, {0.5f, 0.5f, 1.0f})}, 0, 0, true,
       {{lumHD, true, true}, {PP_KERNEL_DENOISEITERHD, false, true}}},
      {"inactive operators run nothing",
       {inactive(makeOp(kDev)), makeOp(kDev2), inactive(makeOp(kCpu, {0.5f}))}, 0, 0, false,
       {{kDev2, true, true}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    MP_UI_SetTM3d(c.tm3d);
    MP_UI_SetTonemappingMultipleMode(c.multiple);
    CPostProcessing stack;
    stack.m_vOperators = QVector<SPostProcessingOperator>(c.ops.begin(), c.ops.end());
    const std::vector<RecordedCall> calls = run(stack, c.preview);
    expectFlags(calls, c.calls);
    for (const RecordedCall &call : calls) {
      EXPECT_EQ(call.progressStep, c.preview || call.name == bw ? -1 : 5) << call.name;
      EXPECT_EQ(call.width, static_cast<unsigned>(W));
      EXPECT_EQ(call.sourceBytesPerPixel, 6u);
      EXPECT_EQ(call.destinationBytesPerPixel, 6u);
      EXPECT_EQ(call.destination, slotBuffer(c.preview));
    }
  }
}

TEST_F(RunSequence, PreStepRowsAndTheOperatorsOwnRowsAfterIt) {
  // HDLumSharpen keeps its geometry in row 4 and its layer slot in row 3.
  SPostProcessingOperator op = withPreStep(makeOp(kDev, {0.7f, 0.3f}, 5));
  op.pfValues[3].fValues[1] = 40.0f;  // opacity
  op.pfValues[4].fValues[0] = 2.0f;   // a geometry set
  op.pfValues[4].fValues[6] = 0.25f;
  CPostProcessing stack;
  stack.m_vOperators = {op};
  const std::vector<RecordedCall> calls = run(stack);
  ASSERT_EQ(calls.size(), 2u);
  const RecordedCall &pre = calls[0];
  EXPECT_EQ(pre.name, PP_KERNEL_LOCALCONTRAST);
  EXPECT_FLOAT_EQ(pre.rows[0][0], 0.05f);
  EXPECT_FLOAT_EQ(pre.rows[1][0], 0.0f);
  const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
  for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(pre.rows[2][i], curve[i]) << i;
  EXPECT_FLOAT_EQ(pre.rows[3][0], 0.0f);
  EXPECT_FLOAT_EQ(pre.rows[3][1], 40.0f);
  EXPECT_FLOAT_EQ(pre.rows[4][0], 2.0f);
  EXPECT_FLOAT_EQ(pre.rows[4][6], 0.25f);
  for (int r = 5; r < MP_MAX_PARAMETER; ++r) EXPECT_FLOAT_EQ(pre.rows[r][0], 0.0f) << r;
  // Half of the operator's share, from its start.
  EXPECT_FLOAT_EQ(pre.progressOffset, 0.0f);
  EXPECT_FLOAT_EQ(pre.progressScale, 0.5f);

  const RecordedCall &own = calls[1];
  EXPECT_EQ(own.name, kDev);
  EXPECT_FLOAT_EQ(own.rows[0][0], 0.7f);
  EXPECT_FLOAT_EQ(own.rows[1][0], 0.3f);
  EXPECT_FLOAT_EQ(own.rows[2][0], 0.0f);  // not the pre-step's curve
  EXPECT_FLOAT_EQ(own.rows[2][1], 0.0f);
  EXPECT_FLOAT_EQ(own.rows[3][1], 40.0f);
  EXPECT_FLOAT_EQ(own.rows[4][6], 0.25f);
  EXPECT_FLOAT_EQ(own.progressOffset, 0.5f);
  EXPECT_FLOAT_EQ(own.progressScale, 0.5f);
}

TEST_F(RunSequence, BlackAndWhitePointIsMeasuredAfterTheKernel) {
  // The operator's kernel darkens everything; the point step then sees the
  // darkened picture, with rows of its own.
  const RecordingExecutor::Answer darken = [](const ExecuteKernelCall &call) {
    if (std::string(call.name) == kDev)
      std::fill(call.destination, call.destination + W * H * 3, static_cast<unsigned short>(6553));
    return MP_SUCCESS;
  };
  SPostProcessingOperator op = withBW(makeOp(kDev, {0.6f, 0.6f}));
  op.bReadBWPoint = true;
  CPostProcessing stack;
  stack.m_vOperators = {op};
  float before0 = 0, before1 = 0;
  MP_CalcMinMaxLuminance(W, H, slotBuffer(), &before0, &before1);
  const std::vector<RecordedCall> calls = run(stack, false, darken);
  ASSERT_EQ(calls.size(), 2u);
  // The kernel read the picture as it came in.
  EXPECT_FLOAT_EQ(calls[0].lummin, before0);
  EXPECT_FLOAT_EQ(calls[0].lummax, before1);
  EXPECT_FLOAT_EQ(calls[0].rows[0][0], 0.6f);
  EXPECT_EQ(calls[1].name, PP_KERNEL_BWPOINT);
  EXPECT_NEAR(calls[1].lummin, 0.1f, 1e-4f);
  EXPECT_NEAR(calls[1].lummax, 0.1f, 1e-4f);
  for (int r = 0; r < MP_MAX_PARAMETER; ++r) EXPECT_FLOAT_EQ(calls[1].rows[r][0], 0.0f) << r;
}

TEST_F(RunSequence, AGlintDoesNotSetTheAutomaticWhitePoint) {
  // A picture of 200 x 100 whose light runs from grey 8000 to grey 50000,
  // with two glints of white, as a few hot pixels or the grain of a patch
  // made from one exposure give, and two black pixels: the operator's
  // automatic white point and the point step after its kernel read the
  // picture's own brightest light, not the few glints (a ten-thousandth of
  // the picture is set aside). With the glints as the white point, the
  // whole picture would come out darker, and a picture with one glint more
  // or less would change its exposure. The black point stays the darkest
  // pixel.
  constexpr int w = 200, h = 100;
  Image field(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        field[3 * (static_cast<size_t>(y) * w + x) + c] = static_cast<unsigned short>(8000 + (x + y * w) * 42000 / (w * h - 1));
  Image glints = field;
  for (const size_t p : {size_t{10 * w + 20}, size_t{60 * w + 180}})
    std::fill(glints.begin() + 3 * p, glints.begin() + 3 * p + 3, static_cast<unsigned short>(65535));
  for (const size_t p : {size_t{30 * w + 40}, size_t{80 * w + 120}})
    std::fill(glints.begin() + 3 * p, glints.begin() + 3 * p + 3, static_cast<unsigned short>(0));
  SPostProcessingOperator op = withBW(makeOp(kDev, {0.6f, 0.6f}));
  op.bReadBWPoint = true;
  CPostProcessing stack;
  stack.m_vOperators = {op};
  std::vector<RecordedCall> seen[2];
  for (int k = 0; k < 2; ++k) {
    putImage(k == 0 ? field : glints, w, h);
    RecordingExecutor recorder(&noKernel);
    stack.Process(w, h, false);
    seen[k] = recorder.calls();
    ASSERT_EQ(seen[k].size(), 2u);
    EXPECT_EQ(seen[k][1].name, PP_KERNEL_BWPOINT);
  }
  float plainMin = 0, plainMax = 0;
  MP_CalcMinMaxLuminance(w, h, field.data(), &plainMin, &plainMax);
  // Without glints the field's darkest pixel and its brightest two pixels
  // in: within a ten-thousandth.
  for (const RecordedCall &call : seen[0]) {
    EXPECT_EQ(call.lummin, plainMin);
    EXPECT_NEAR(call.lummax, plainMax, 1e-4f);
  }
  // With them the same white point, within a few steps of the field; the
  // plain one would be the glints'. The black point is the black pixels'.
  MP_CalcMinMaxLuminance(w, h, glints.data(), &plainMin, &plainMax);
  ASSERT_EQ(plainMin, 0.0f);
  ASSERT_GT(plainMax, 0.99f);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[1][i].lummin, 0.0f);
    EXPECT_NEAR(seen[1][i].lummax, seen[0][i].lummax, 1e-4f);
  }
}

TEST_F(RunSequence, MeasuringOperatorGetsTheImageOfTheKernelBeforeIt) {
  // The second operator measures the picture when its record is built; the
  // device kernel before it must therefore bring its result home.
  SPostProcessingOperator measuring = makeOp(kDev2);
  measuring.bReadBWPoint = true;
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), measuring};
  const std::vector<RecordedCall> calls = run(stack);
  expectFlags(calls, {{kDev, true, true}, {kDev2, false, true}});
}

TEST_F(RunSequence, BlendRecoverReadsTheCopyOfTheIncomingImage) {
  const Image incoming = slotImage();
  Image seenByBlend;
  const RecordingExecutor::Answer answer = [&](const ExecuteKernelCall &call) {
    if (std::string(call.name) == kDev)
      std::fill(call.destination, call.destination + W * H * 3, static_cast<unsigned short>(100));
    if (std::string(call.name) == kBlend) seenByBlend.assign(call.source, call.source + W * H * 3);
    return MP_SUCCESS;
  };
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), makeOp(kBlend, {0.5f})};
  const std::vector<RecordedCall> calls = run(stack, false, answer);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NE(calls[1].source, slotBuffer());
  EXPECT_EQ(calls[1].destination, slotBuffer());
  EXPECT_EQ(seenByBlend, incoming);
}

TEST_F(RunSequence, BlendRecoverWithoutItsCopyIsLeftOut) {
  PP_SetSourceCopyAllocator([](size_t) -> void * { return nullptr; });
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), makeOp(kBlend, {0.5f}), makeOp(kDev2)};
  const std::vector<RecordedCall> calls = run(stack);
  expectFlags(calls, {{kDev, true, true}, {kDev2, true, true}});
  // The executor refuses a blend without a source and leaves the picture.
  const Image before = slotImage();
  MP_Params record{};
  EXPECT_EQ(OpenCLManager::instance()->executeKernel(kBlend, W, H, nullptr, slotBuffer(), 6, 6,
                                                     &record, -1, 0, 0, true, true),
            MP_ZEROPOINTER);
  EXPECT_EQ(slotImage(), before);
}

TEST_F(RunSequence, MaskChainForcesTheCpuBlendsThroughTheMaskAndEndsAtMaskRemove) {
  // Each mask kernel marks the left half "no effect" in the mask plane;
  // every other kernel paints the picture flat with 100, 200, ... in call
  // order. Mask removal runs for real and frees the engine buffers.
  const int total = W * H * 3;
  std::vector<bool> planeWasFull;
  unsigned short fill = 0;
  const RecordingExecutor::Answer answer = [&](const ExecuteKernelCall &call) {
    const std::string name = call.name;
    unsigned short *plane = MP_UI_GetGrey16Buffer1();
    if (name == kMask) {
      planeWasFull.push_back(plane && std::all_of(plane, plane + W * H, [](unsigned short v) { return v == 0xFFFF; }));
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x) plane[y * W + x] = 0;
      return MP_SUCCESS;
    }
    if (name == kMaskRemove)
      return OpenCLManager::instance()->executeKernel(call.name, call.width, call.height, call.source,
                                                       call.destination, 6, 6, call.params, -1, 0, 0,
                                                       call.upload, call.download);
    fill = static_cast<unsigned short>(fill + 100);
    std::fill(call.destination, call.destination + total, fill);
    return MP_SUCCESS;
  };
  MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev2), makeOp(kMask), makeOp(kDev), makeOp(kMaskRemove),
                        makeOp(kDev2), makeOp(kMask), makeOp(kDev)};
  const std::vector<RecordedCall> calls = run(stack, false, answer);
  ASSERT_EQ(calls.size(), 7u);
  // The CPU from the first mask operator on, and the force mode restored.
  EXPECT_EQ(calls[0].forceMode, MP_CALCMODE_OPENCL_CPU);
  for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i].forceMode, MP_CALCMODE_CPU) << i;
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_OPENCL_CPU);
  // Both masks start from a full mask: the first one because it opens the
  // chain, the second because mask removal ended it.
  ASSERT_EQ(planeWasFull.size(), 2u);
  EXPECT_TRUE(planeWasFull[0]);
  EXPECT_TRUE(planeWasFull[1]);
  // 100, then 200 through the first mask; the operator after the removal
  // (300) is not blended; 400 goes through the second mask over the 300,
  // the full mask weighing it by 16383/16384 (399). Had the removal not
  // ended the chain, the left half would show 200.
  const Image result = slotImage();
  const int throughFullMask = (16383 * 400 + 300) >> 14;
  ASSERT_EQ(throughFullMask, 399);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      ASSERT_EQ(result[(y * W + x) * 3], x < W / 2 ? 300 : throughFullMask) << x << "," << y;
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);

  // Without a removal the chain goes on: 100, then 200 and 300 both through
  // the mask, so the left half keeps 100.
  putImage(picture(W, H), W, H);
  fill = 0;
  planeWasFull.clear();
  stack.m_vOperators = {makeOp(kDev2), makeOp(kMask), makeOp(kDev), makeOp(kDev2)};
  run(stack, false, answer);
  const Image chained = slotImage();
  EXPECT_EQ(chained[0], 100);
  // The right half: 200 over 100, then 300 over that, each through the full
  // mask (199, then 299).
  EXPECT_EQ(chained[(W - 1) * 3], (16383 * 300 + ((16383 * 200 + 100) >> 14)) >> 14);
  EXPECT_EQ(chained[(W - 1) * 3], 299);
}

TEST_F(RunSequence, ToneMappingPassesRowsAndProgressSlices) {
  MP_UI_SetTM3d(2);
  MP_UI_SetTonemappingMultipleMode(3);
  SPostProcessingOperator op = makeOp(kTM, {0.3f, 0.4f, 0.0f, 0.2f, 0.6f}, 8);
  op.pfValues[7].fValues[0] = 1.0f;  // geometry of the operator
  op.pfValues[7].fValues[6] = 0.5f;
  CPostProcessing stack;
  stack.m_vOperators = {op, makeOp(kDev)};
  const std::vector<RecordedCall> calls = run(stack);
  ASSERT_EQ(calls.size(), 10u);
  const float S = 0.5f, U = S / 25.0f;  // two operators; 2L + 21 slices
  float x = 0.4f;
  x = x * std::pow(x, 2.71f) + (1.0f - x) * x;
  EXPECT_NEAR(calls[0].rows[1][0], x, 1e-6f);
  EXPECT_FLOAT_EQ(calls[0].rows[3][0], 0.2f);
  EXPECT_FLOAT_EQ(calls[0].progressOffset, 0.0f);
  EXPECT_NEAR(calls[0].progressScale, 17 * U, 1e-6f);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const RecordedCall &c = calls[1 + k];
    x = x * 0.5f + 0.25f;
    EXPECT_NEAR(c.rows[1][0], x, 1e-6f);
    EXPECT_FLOAT_EQ(c.rows[0][0], 0.0f);
    EXPECT_FLOAT_EQ(c.rows[3][0], 0.0f);
    EXPECT_FLOAT_EQ(c.rows[4][0], 0.0f);
    EXPECT_FLOAT_EQ(c.rows[7][6], 0.5f);
    EXPECT_NEAR(c.progressOffset, (17 + k) * U, 1e-6f);
    EXPECT_NEAR(c.progressScale, U, 1e-6f);
  }
  const float T = 1.7f * 2.0f;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const RecordedCall &sharpen = calls[2 + 2 * k];
    const RecordedCall &average = calls[3 + 2 * k];
    EXPECT_FLOAT_EQ(sharpen.rows[0][0], 0.6f);  // the larger of macro and micro detail
    EXPECT_NEAR(sharpen.rows[1][0], k / T, 1e-6f);
    EXPECT_FLOAT_EQ(sharpen.rows[2][0], 1.0f);
    EXPECT_FLOAT_EQ(average.rows[2][6], 0.5f);
    EXPECT_NEAR(sharpen.progressOffset, (18 + 2 * k) * U, 1e-6f);
    EXPECT_NEAR(average.progressOffset, (19 + 2 * k) * U, 1e-6f);
  }
  // The closing pass ends where the next operator begins.
  EXPECT_EQ(calls[8].name, PP_KERNEL_SUBSHARPEN);
  EXPECT_NEAR(calls[8].progressOffset + calls[8].progressScale, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(calls[9].progressOffset, 0.5f);
}

TEST_F(RunSequence, PerPixelLuminanceIsOffForTheRepeatedPassesOnly) {
  MP_UI_SetTonemappingMultipleMode(1);
  MP_UI_SetTM3d(1);
  MP_UI_SetLuminanceAutoPerPixel(3);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kTM, {0.3f, 0.4f}, 8)};
  const std::vector<RecordedCall> calls = run(stack);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].luminanceAutoPerPixel, 3);
  EXPECT_EQ(calls[1].luminanceAutoPerPixel, 0);
  // With the flags on the later passes fetch and leave the host image.
  for (size_t i = 1; i < calls.size(); ++i) {
    EXPECT_TRUE(calls[i].upload) << i;
    EXPECT_TRUE(calls[i].download) << i;
  }
  EXPECT_EQ(MP_UI_GetLuminanceAutoPerPixel(), 3);
}

TEST_F(RunSequence, DeNoisePairsSplitTheShareAndBlendOnce) {
  struct Case {
    const char *kernel;
    const char *second;
    float firstShare;
    float blend;
    float firstBlend;
  };
  const Case cases[] = {
      {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 0.75f, 5.0f, 0.0f},
      {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD", 0.75f, 38.0f, 38.0f},
      {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD", 0.75f, 37.0f, 37.0f},
      {"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD", 0.75f, 43.0f, 0.0f},
      {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseLumHD", 0.85f, 42.0f, 42.0f},
      {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD", 0.85f, 1.0f, 0.0f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kernel);
    SPostProcessingOperator op = makeOp(c.kernel, {0.6f, 1.5f, 0.0f, c.blend}, 5);
    CPostProcessing stack;
    stack.m_vOperators = {op};
    const std::vector<RecordedCall> calls = run(stack);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, c.kernel);
    EXPECT_EQ(calls[1].name, c.second);
    EXPECT_FLOAT_EQ(calls[0].rows[0][0], 0.6f);
    EXPECT_FLOAT_EQ(calls[0].rows[1][0], 1.5f);
    EXPECT_FLOAT_EQ(calls[0].rows[3][0], c.firstBlend);
    EXPECT_FLOAT_EQ(calls[1].rows[3][0], c.blend);
    EXPECT_NEAR(calls[1].rows[0][0], 0.6f * 0.33333f, 1e-6f);
    const bool hd = std::string(c.kernel) == c.second;
    EXPECT_NEAR(calls[1].rows[1][0], hd ? 0.75f : 1.0f, 1e-6f);  // x 0.5, or held to 1 and 0.8 x + 0.2
    EXPECT_FLOAT_EQ(calls[0].progressOffset, 0.0f);
    EXPECT_NEAR(calls[0].progressScale, c.firstShare, 1e-6f);
    EXPECT_NEAR(calls[1].progressOffset, c.firstShare, 1e-6f);
    EXPECT_NEAR(calls[1].progressScale, 1.0f - c.firstShare, 1e-6f);
  }
}

TEST_F(RunSequence, IterHDIterationsRowsAndBlend) {
  EXPECT_EQ(PP_IterHDIterations(0.0f, 0.0f), 1);
  EXPECT_EQ(PP_IterHDIterations(0.0f, 1.0f), 1);
  EXPECT_EQ(PP_IterHDIterations(0.5f, 0.0f), 1);
  EXPECT_EQ(PP_IterHDIterations(0.5f, 0.1f), 20);  // trunc(20.9)
  // 0.002 x 0.9659^(i-1) > 0.001 up to i = 20.
  EXPECT_EQ(PP_IterHDIterations(0.002f, 1.0f), 20);
  // A damaged iteration row stays within the slider's 200 passes.
  EXPECT_EQ(PP_IterHDIterations(1.0f, 1e30f), 200);
  EXPECT_EQ(PP_IterHDIterations(1.0f, -5.0f), 1);
  EXPECT_EQ(PP_IterHDIterations(1.0f, std::nanf("")), 1);

  SPostProcessingOperator op = makeOp(PP_KERNEL_DENOISEITERHD, {0.5f, 0.8f, 0.02f, 0.0f, 7.0f}, 6);
  CPostProcessing stack;
  stack.m_vOperators = {op};
  ProgressLog progress;
  const std::vector<RecordedCall> calls = run(stack);
  const int u = PP_IterHDIterations(0.5f, 0.02f);  // trunc(4.98) = 4
  ASSERT_EQ(u, 4);
  ASSERT_EQ(calls.size(), 4u);
  for (int k = 1; k <= u; ++k) {
    SCOPED_TRACE(k);
    const RecordedCall &c = calls[k - 1];
    EXPECT_NEAR(c.rows[0][0], 0.5f * std::pow(0.9659f, k - 1.0f), 1e-6f);
    EXPECT_NEAR(c.rows[1][0], 0.8f * std::pow(0.5f, k - 1.0f), 1e-6f);
    EXPECT_FLOAT_EQ(c.rows[4][0], k < u ? 0.0f : 7.0f);
    EXPECT_EQ(c.upload, k == 1);
    EXPECT_EQ(c.download, k == u);
    EXPECT_NEAR(c.progressOffset, k / 5.0f, 1e-6f);
    EXPECT_NEAR(c.progressScale, 0.2f, 1e-6f);
  }
  const std::vector<float> step5 = progress.of(5);
  for (int k = 1; k <= u; ++k)
    EXPECT_NE(std::find_if(step5.begin(), step5.end(), [&](float v) { return std::fabs(v - k / 5.0f) < 1e-6f; }),
              step5.end())
        << k;
}

TEST_F(RunSequence, MoreSlotsThanRowsUseElevenRows) {
  SPostProcessingOperator op = makeOp(kDev, {}, 17);
  for (int k = 0; k < 17; ++k) op.pfValues[k].fValues[0] = 0.01f * (k + 1);
  CPostProcessing stack;
  stack.m_vOperators = {op};
  const std::vector<RecordedCall> calls = run(stack);
  ASSERT_EQ(calls.size(), 1u);
  for (int k = 0; k < MP_MAX_PARAMETER; ++k) EXPECT_FLOAT_EQ(calls[0].rows[k][0], 0.01f * (k + 1)) << k;
}
