// Ornament: symmetric under both mirrors, the same for 1 and 8 threads and
// on every run, reseeding changes it, zero length leaves the picture, the
// plain mix by hand, failure and in-place paths.

#include "engine/filters/artistic/ornament.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kW = 96;
constexpr int kH = 64;

class Ornament : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.05f;  // discs of 3.45 px
    params.p[2][0] = 0.35f;
    params.p[3][0] = 0.2f;
    params.p[4][0] = 0.5f;
    params.p[5][0] = 0.5f;
    params.p[6][0] = 0.5f;
    params.p[7][2] = params.p[7][3] = params.p[7][4] = 1.0f;
    FilterTest::SetLayer(params, 8, 0, 100.0f);
  }
  MP_Params params;
};

Picture Grey(int w, int h, uint16_t v) { return Picture(static_cast<size_t>(w) * h * 3, v); }

TEST_F(Ornament, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelOrnament"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelOrnament(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelOrnament(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Ornament, SymmetricUnderBothMirrors) {
  for (int h : {kH, 40}) {  // also a picture whose exchanged stamps fit only partly
    SCOPED_TRACE(h);
    const Picture out = RunKernel(MP_calcPixelOrnament, kW, h, Grey(kW, h, 10000), params);
    int painted = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint16_t v = out[(static_cast<size_t>(y) * kW + x) * 3];
        painted += v > 10000;
        ASSERT_EQ(v, out[(static_cast<size_t>(y) * kW + (kW - 1 - x)) * 3]) << x << "," << y;
        ASSERT_EQ(v, out[(static_cast<size_t>(h - 1 - y) * kW + x) * 3]) << x << "," << y;
      }
    EXPECT_GT(painted, 50);
    EXPECT_LT(painted, kW * h);
  }
}

TEST_F(Ornament, SameForOneAndEightThreadsAndOnEveryRun) {
  const Picture source = Grey(kW, kH, 20000);
  restartEngine(1);
  const Picture one = RunKernel(MP_calcPixelOrnament, kW, kH, source, params);
  restartEngine(8);
  const Picture eight = RunKernel(MP_calcPixelOrnament, kW, kH, source, params);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(eight, RunKernel(MP_calcPixelOrnament, kW, kH, source, params));
  EXPECT_EQ(eight, RunKernel(MP_calcPixelOrnament, kW, kH, source, params, true));

  params.p[6][0] = 0.5001f;  // one reseeding more
  EXPECT_NE(eight, RunKernel(MP_calcPixelOrnament, kW, kH, source, params));
}

TEST_F(Ornament, ZeroLengthDrawsNothingAndTheMixIsByHand) {
  Picture source(static_cast<size_t>(kW) * kH * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 131) % 65536);
  for (int row : {0, 2}) {  // "Länge" 0 or "Ausdehnung" 0: one point of radius 0
    SCOPED_TRACE(row);
    MP_Params p = params;
    p.p[row][0] = 0.0f;
    EXPECT_EQ(RunKernel(MP_calcPixelOrnament, kW, kH, source, p), source);
  }
  // Plain mix: (C16 * (M >> 2) + s * (16384 - (M >> 2))) >> 14; a red
  // ornament over grey leaves green = blue = s * (16384 - q) >> 14 and red
  // = (65535 q + s (16384 - q)) >> 14 for the same q.
  params.p[7][3] = params.p[7][4] = 0.0f;
  const uint16_t s = 30000;
  const Picture out = RunKernel(MP_calcPixelOrnament, kW, kH, Grey(kW, kH, s), params);
  int checked = 0;
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i + 1], out[i + 2]);
    // Recover q from green: green = s (16384 - q) >> 14; check red for it.
    for (int q = 0; q <= 16383; ++q)
      if (((s * (16384 - q)) >> 14) == out[i + 1]) {
        if ((((65535u * q) + s * (16384u - q)) >> 14) == out[i]) {
          ++checked;
          break;
        }
      }
  }
  EXPECT_EQ(checked, kW * kH);
}

TEST_F(Ornament, MissingScratchOrTableLeavesTheDestination) {
  const Picture source = Grey(kW, kH, 20000);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  Picture out = RunKernel(MP_calcPixelOrnament, kW, kH, source, params, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    out = RunKernel(MP_calcPixelOrnament, kW, kH, source, params, false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(source.size(), 7));
  }
  for (int w : {1, 2}) {
    RunKernel(MP_calcPixelOrnament, w, 1, Grey(w, 1, 100), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
