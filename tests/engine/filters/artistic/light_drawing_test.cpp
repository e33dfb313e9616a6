// Light drawing on the CPU: the column-split final pass, one against ten
// iterations with and without blur, a flat picture, the geometry weight
// entering twice, in place and bad input.

#include "engine/filters/artistic/light_drawing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class LightDrawing : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 0.05f;  // blur radius 1: 0 per box pass, no blur
    params.p[0][0] = 1.0f;                // k = (1 - 0.015) * 6
    params.p[1][0] = 0.0f;                // every gradient is an edge
    params.p[2][0] = 0.5f;                // s = 0: the accumulated colour itself
    params.p[3][0] = 0.0f;                // one iteration
    params.p[4][0] = 0.0f;                // nothing of the source added
    FilterTest::SetLayer(params, 5, 0, 100.0f);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

struct ColumnCount {
  int width;
  std::vector<std::atomic<int>>* hits;
};

void CountColumns(TaskFuncParams tp) {
  const ColumnCount& c = *static_cast<const ColumnCount*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = tp.jobIndex; x < c.width; x += tp.jobCount) ++(*c.hits)[static_cast<size_t>(y) * c.width + x];
}

TEST(LightDrawingPasses, ColumnSplitCoversEveryPixelOnce) {
  for (int threads = 1; threads <= 8; ++threads)
    for (int width : {1, 5, 13})
      for (int height : {1, 2, 63, 64, 129, 700}) {
        SCOPED_TRACE(testing::Message() << "T " << threads << " " << width << "x" << height);
        std::vector<std::atomic<int>> hits(static_cast<size_t>(width) * height);
        ColumnCount count{width, &hits};
        TaskFuncParams tp{};
        tp.context = &count;
        MP_RunColumnSplitPasses(CountColumns, tp, height, threads);
        for (size_t i = 0; i < hits.size(); ++i) ASSERT_EQ(hits[i].load(), 1) << i;
      }
}

// Black in columns 0..7, grey 32768 from column 8 on.
Picture Edge(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 8; x < w; ++x) std::fill_n(&pic[(static_cast<size_t>(y) * w + x) * 3], 3, 32768);
  return pic;
}

TEST_F(LightDrawing, OneAndTenIterationsFollowTheAccumulateAndBlurLoop) {
  // The grey column 8 beside the black is an edge with h = 1: E = 32768
  // there, 0 everywhere else. Without blur A adds E x g_j per iteration,
  // g_j = 0.05^0.85 x (0.3 - 0.01 j): the light is k x A.
  const int w = 24, h = 6;
  const Picture edge = Edge(w, h);
  const double k = (1.0 - 0.05 * 0.3) * 6.0;
  const float psfGain = std::pow(0.05f, 0.85f);
  auto expected = [&](int iterations) {
    float a = 0.0f;
    for (int j = 0; j < iterations; ++j) a = static_cast<float>(static_cast<int>(32768.0f * psfGain * (0.3f - j * 0.01f) + a));
    return k * a;
  };
  const Picture one = RunKernel(MP_calcPixelLightPaint, w, h, edge, params);
  params.p[3][0] = 1.0f;
  const Picture ten = RunKernel(MP_calcPixelLightPaint, w, h, edge, params);
  const size_t at8 = (3 * w + 8) * 3, at12 = (3 * w + 12) * 3, at7 = (3 * w + 7) * 3;
  EXPECT_NEAR(one[at8], expected(1), 8.0);
  EXPECT_NEAR(ten[at8], expected(10), 40.0);
  EXPECT_NEAR(static_cast<double>(ten[at8]) / one[at8], 2.55 / 0.3, 0.05) << "gains 0.30 down to 0.21";
  EXPECT_EQ(one[at12], 0) << "inside the flat grey: no edge, no light";
  EXPECT_EQ(ten[at12], 0) << "nothing blurred below a preview scale of 1/15";
  EXPECT_EQ(ten[at7], 0) << "the black side of the edge has nothing to light";

  // With blur (preview scale 1: radius 30, 15 a box pass) ten iterations
  // spread the halo four columns away; one iteration adds the bare edges.
  params.previewscalingfactor = 1.0f;
  const Picture haloTen = RunKernel(MP_calcPixelLightPaint, w, h, edge, params);
  params.p[3][0] = 0.0f;
  const Picture haloOne = RunKernel(MP_calcPixelLightPaint, w, h, edge, params);
  EXPECT_EQ(haloOne[at12], 0);
  EXPECT_GT(haloTen[at12], 0);
  EXPECT_GT(haloTen[at7], 0) << "the halo reaches the black side";
}

TEST_F(LightDrawing, FlatPictureGivesTheBlendedSourceAndTheGeometryWeightCountsTwice) {
  // No edges: A stays 0 and the light is b x S.
  params.p[4][0] = 0.5f;
  const Picture flat = TestPictures::Uniform(16, 12, 40000, 20000, 10000);
  const Picture out = RunKernel(MP_calcPixelLightPaint, 16, 12, flat, params);
  const size_t centre = (6 * 16 + 8) * 3;
  EXPECT_NEAR(out[centre], 20000, 1);
  EXPECT_NEAR(out[centre + 1], 10000, 1);
  EXPECT_NEAR(out[centre + 2], 5000, 1);
  // Intensity 0 and nothing blended: black.
  params.p[4][0] = 0.0f;
  params.p[0][0] = 0.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelLightPaint, 16, 12, flat, params)[centre], 0);
  // A geometry weight w = 0.5 over the picture: e = (1 - w) S inside the
  // effect, then mixed by w again: (1 - w) S + w (1 - w) S = 0.75 S.
  FilterTest::SetGeometry(params, 6, 0, {1, 1.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f, 0.5f});
  const Picture weighted = RunKernel(MP_calcPixelLightPaint, 16, 12, flat, params);
  EXPECT_NEAR(weighted[centre], 30000, 2);
  EXPECT_NEAR(weighted[centre + 2], 7500, 2);
}

TEST_F(LightDrawing, InPlaceBadInputAndTheDispatcher) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelLightPaint"));
  params.previewscalingfactor = 0.5f;
  params.p[3][0] = 0.5f;
  const Picture noise = TestPictures::Noise(20, 14, 9);
  const Picture out = RunKernel(MP_calcPixelLightPaint, 20, 14, noise, params);
  EXPECT_NE(out, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelLightPaint, 20, 14, noise, params, true), out) << "in place";

  Picture src = noise, dst(noise.size(), 7);
  EXPECT_EQ(MP_calcPixelLightPaint(20, 14, nullptr, dst.data(), 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelLightPaint(20, 14, src.data(), nullptr, 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelLightPaint(20, 14, src.data(), dst.data(), 6, 6, nullptr), -2);
  for (int successes : {0, 1}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    EXPECT_EQ(MP_calcPixelLightPaint(20, 14, src.data(), dst.data(), 6, 6, &params), -1);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(dst, Picture(noise.size(), 7)) << "destination untouched";
  }
  // Sliders that are not numbers are held to their ranges; tiny pictures run.
  for (int row : {0, 1, 2, 3, 4}) params.p[row][0] = std::numeric_limits<float>::quiet_NaN();
  for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 2}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    int result = 7;
    RunKernel(MP_calcPixelLightPaint, w, h, TestPictures::Noise(w, h, 2), params, false, &result);
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
