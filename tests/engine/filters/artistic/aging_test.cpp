// Aging: the result equals the five real kernels run by hand in order with
// their records; the steps' order, records and progress shares seen through
// watching step kernels; opacity 0 keeps the source; a failing step's error
// leaves the destination untouched.

#include "engine/filters/artistic/aging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/types.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/channel_maps.h"
#include "engine/filters/tone/colour_intensity.h"
#include "engine/filters/tone/fractal_grain.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int kW = 48;
constexpr int kH = 32;

// Each test starts from a cleared record with known values in rows 0 to 3: p[0][0] and p[1][0]
// hold the two amounts that the hand-run test repeats as a and v, row 2 the toning colour from
// column 2 on, row 3 the layer at full opacity.
class Aging : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.7f;
    params.p[1][0] = 0.3f;
    params.p[2][2] = 0.7f;
    params.p[2][3] = 0.5f;
    params.p[2][4] = 0.2f;
    FilterTest::SetLayer(params, 3, 0, 100.0f);
    source.resize(static_cast<size_t>(kW) * kH * 3);
    // Samples run from 5000 to 59999, so none equals the 7 that marks an untouched destination.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(5000 + (i * 7919) % 55000);
  }
  MP_Params params;
  Picture source;
};

void Spline(MP_Params& p, int row, float y0, float y1, float y2, float y3, float y4, float y5) {
  const float ys[6] = {y0, y1, y2, y3, y4, y5};
  FilterTest::SetCurve(p, row, ys);
}

// Sets a layer at full opacity and clears the row behind it. The hand-run test reuses one record
// for all steps, so that row may still hold an earlier step's values: the grain curve in row 3 is
// wiped by the Full(c, 2) of the colour step.
void Full(MP_Params& p, int layerRow) {
  FilterTest::SetLayer(p, layerRow, 0, 100.0f);
  std::memset(p.p[layerRow + 1], 0, sizeof p.p[layerRow + 1]);
}

TEST_F(Aging, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelAging"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelAging(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelAging(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Aging, EqualsTheFiveKernelsRunByHand) {
  const float a = 0.7f, v = 0.3f;
  MP_Params c;
  // The copy carries over what no step below sets, such as the preview scale.
  std::memcpy(&c, &params, sizeof c);
  Picture image(source.size());
  Picture src = source;
  // Grain: ISO A * 0.13, "Zufall" V^0.81, iterations A * 0.5 + 0.5.
  c.p[0][0] = a * 0.13f;
  // With a = 0.7 and v = 0.3 the grain record holds 0.091, about 0.377 and 0.85.
  c.p[1][0] = std::pow(v, 0.81f);
  c.p[2][0] = a * 0.5f + 0.5f;
  Spline(c, 3, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
  Full(c, 4);
  ASSERT_EQ(MP_calcPixelFractalGrain(kW, kH, src.data(), image.data(), 6, 6, &c), MP_SUCCESS);
  // Colour intensity 0.5 - A * 0.25 with a flat mask.
  c.p[0][0] = 0.5f - a * 0.25f;
  Spline(c, 1, 1, 1, 1, 1, 1, 1);
  Full(c, 2);
  // From here on each kernel reads and writes the same picture, so every step builds on the one
  // before.
  ASSERT_EQ(MP_calcPixelColorIntensity(kW, kH, image.data(), image.data(), 6, 6, &c), MP_SUCCESS);
  // Sepia: mask strongest (A) at black, toning colour of the operator.
  Spline(c, 0, a, 0.9f * a, 0.6f * a, 0.4f * a, 0.1f * a, 0.0f);
  c.p[1][2] = 0.7f;
  c.p[1][3] = 0.5f;
  c.p[1][4] = 0.2f;
  Full(c, 2);
  ASSERT_EQ(MP_calcPixelSepia(kW, kH, image.data(), image.data(), 6, 6, &c), MP_SUCCESS);
  // Contrast 0.5 - A * 0.2.
  c.p[0][0] = 0.5f;
  c.p[1][0] = 0.5f - a * 0.2f;
  c.p[2][0] = 0.5f;
  Spline(c, 3, 1, 1, 1, 1, 1, 1);
  Full(c, 4);
  ASSERT_EQ(MP_calcPixelBasicTools(kW, kH, image.data(), image.data(), 6, 6, &c), MP_SUCCESS);
  // Finer grain: ISO A * 0.11, "Zufall" (1 - V)^0.75.
  c.p[0][0] = a * 0.11f;
  c.p[1][0] = std::pow(1.0f - v, 0.75f);
  // The contrast step left 0.5 here and a flat curve in row 3, so both are written again.
  c.p[2][0] = a * 0.5f + 0.5f;
  Spline(c, 3, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f);
  Full(c, 4);
  ASSERT_EQ(MP_calcPixelFractalGrain(kW, kH, image.data(), image.data(), 6, 6, &c), MP_SUCCESS);

  EXPECT_EQ(RunKernel(MP_calcPixelAging, kW, kH, source, params), image);
  EXPECT_EQ(RunKernel(MP_calcPixelAging, kW, kH, source, params, true), image);
  // Without this check the test would also pass if all kernels merely copied.
  EXPECT_NE(image, source);
}

// Watching step kernels: each records its number, the record it was given
// and the progress triple it runs under, and copies its input.
struct Seen {
  int step;
  float row0, row1, offset, scale;
  bool fromCallerSource;
};
// The steps are plain function pointers and can't capture anything, so they reach the test's log,
// source address and failing step through these globals.
std::vector<Seen>* g_seen = nullptr;
const unsigned short* g_source = nullptr;
int g_failAt = -1;

// The step number is a template argument, which gives each of the five table entries its own
// function.
template <int Step>
int Watch(int w, int h, unsigned short* src, unsigned short* dst, int, int, MP_Params* p) {
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  // Logged before the failure check, so a failing step still appears in the list.
  g_seen->push_back({Step, p->p[0][0], p->p[1][0], offset, scale, src == g_source});
  if (Step == g_failAt) return MP_OUTOFMEMORY;
  // A step may get one buffer as both input and output, and memcpy must not run on overlapping
  // memory.
  if (src != dst) std::memcpy(dst, src, static_cast<size_t>(w) * h * 6);
  return MP_SUCCESS;
}

TEST_F(Aging, StepsRunInOrderWithTheirRecordsAndProgressShares) {
  std::vector<Seen> seen;
  g_seen = &seen;
  const MP_AgingSteps steps{{Watch<0>, Watch<1>, Watch<2>, Watch<3>, Watch<4>}};
  Picture src = source;
  Picture dst(source.size(), 7);
  g_source = src.data();
  g_failAt = -1;
  // Offset 0.2 and scale 0.5 split into five shares of 0.1, so step 3 runs from 0.5 to 0.6.
  MP_SetProgressTriple(3, 0.2f, 0.5f);
  EXPECT_EQ(MP_runAging(kW, kH, src.data(), dst.data(), &params, steps), MP_SUCCESS);
  int key = 0;
  float offset = 0.0f, scale = 0.0f;
  MP_GetProgressTriple(&key, &offset, &scale);
  EXPECT_EQ(key, 3);
  EXPECT_FLOAT_EQ(offset, 0.2f);  // the caller's triple is back
  EXPECT_FLOAT_EQ(scale, 0.5f);
  ASSERT_EQ(seen.size(), 5u);
  const float row0[5] = {0.7f * 0.13f, 0.5f - 0.7f * 0.25f, 0.0f, 0.5f, 0.7f * 0.11f};  // sepia row 0: spline x0
  for (int s = 0; s < 5; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(seen[s].step, s);
    EXPECT_NEAR(seen[s].row0, row0[s], 1e-6);
    EXPECT_NEAR(seen[s].offset, 0.2f + 0.1f * s, 1e-6);
    EXPECT_NEAR(seen[s].scale, 0.1f, 1e-6);
    EXPECT_EQ(seen[s].fromCallerSource, s == 0);
  }
  EXPECT_NEAR(seen[3].row1, 0.5f - 0.7f * 0.2f, 1e-6);
  EXPECT_EQ(dst, source);  // the watching steps copy

  // A failing step: its error, the destination untouched, no later step.
  for (int failAt : {0, 2}) {
    SCOPED_TRACE(failAt);
    seen.clear();
    g_failAt = failAt;
    Picture out(source.size(), 7);
    EXPECT_EQ(MP_runAging(kW, kH, src.data(), out.data(), &params, steps), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(source.size(), 7));
    EXPECT_EQ(seen.size(), static_cast<size_t>(failAt + 1));
  }
  g_failAt = -1;
  g_seen = nullptr;
}

TEST_F(Aging, OpacityZeroReturnsTheSourceAndMissingImageLeavesTheDestination) {
  FilterTest::SetLayer(params, 3, 0, 0.0f);
  const Picture out = RunKernel(MP_calcPixelAging, kW, kH, source, params);
  // Even at opacity 0 the samples go through the float conversion, which can lower one by 1, as
  // 257 becomes 256.
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(source[i])) << i;

  FilterTest::SetLayer(params, 3, 0, 100.0f);
  // No framework allocation may succeed from here on; the -1 below lifts this again for later
  // tests.
  MP_ArmFrameworkAllocFailure(0);
  int result = 0;
  const Picture failed = RunKernel(MP_calcPixelAging, kW, kH, source, params, false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(failed, Picture(source.size(), 7));
}

}  // namespace
