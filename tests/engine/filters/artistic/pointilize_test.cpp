// Abstract painting: pass counts from the brush and preview scale, the
// neighbour choice by hand on a dominant spot, ties keep the pixel, the
// border keeps its colour, failure and in-place paths.

#include "engine/filters/artistic/pointilize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Pointilize : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    FilterTest::SetLayer(params, 2, 0, 100.0f);
  }
  MP_Params params;
};

// A single bright grey pixel at (x0, y0) on a dark grey picture of w x h.
Picture Spot(int w, int h, int x0, int y0) {
  Picture pic(static_cast<size_t>(w) * h * 3, 10000);
  for (int c = 0; c < 3; ++c) pic[(static_cast<size_t>(y0) * w + x0) * 3 + c] = 60000;
  return pic;
}

int Bright(const Picture& pic) {
  int n = 0;
  for (size_t i = 0; i < pic.size(); i += 3) n += pic[i] > 30000;
  return n;
}

TEST_F(Pointilize, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelPointilize"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelPointilize(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelPointilize(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(Pointilize, DominantSpotGrowsOnePixelPerPass) {
  // Hard patches ("Glättung" 0: the winner's colour is copied). The smoothed
  // dominance plane peaks at the bright pixel, so each pass the bright
  // colour moves one ring further out: after n passes a (2n+1)^2 square
  // around the spot is bright (as long as the smoothed plane still rises
  // towards the spot, which holds within the smoothing's reach of 2 pixels:
  // the ring beyond takes the colour, further rings see a flat plane).
  struct Case {
    float brush, scale;
    int passes;  // n = scale^2 * brush * 49 + 1
  };
  const Case cases[] = {{0.0f, 1.0f, 1}, {0.505f, 0.5f, 7}, {0.02f, 1.0f, 1}, {0.05f, 1.0f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brush << " at scale " << c.scale);
    params.p[0][0] = c.brush;
    params.previewscalingfactor = c.scale;
    const Picture out = RunKernel(MP_calcPixelPointilize, 41, 41, Spot(41, 41, 20, 20), params);
    const int rings = c.passes < 3 ? c.passes : 3;  // the smoothed plane is flat beyond 2 pixels
    EXPECT_EQ(Bright(out), (2 * rings + 1) * (2 * rings + 1));
    EXPECT_EQ(out[(20 * 41 + 20) * 3], 60000);
  }
}

TEST_F(Pointilize, FullSizeDefaultRunsTwentyFivePassesPreviewSeven) {
  // With hard patches colour travels exactly one pixel per pass towards
  // rising dominance. On a ramp rising to the right (equal in every row) the
  // first strictly larger neighbour is the upper right one, so after n
  // passes a pixel holds the colour of the pixel n columns to the right.
  const int w = 64, h = 64;
  Picture ramp(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) ramp[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(1000 * x);
  params.p[0][0] = 0.505f;
  for (float scale : {0.5f, 1.0f}) {
    SCOPED_TRACE(scale);
    params.previewscalingfactor = scale;
    const int n = scale < 1.0f ? 7 : 25;
    const Picture out = RunKernel(MP_calcPixelPointilize, w, h, ramp, params);
    EXPECT_EQ(out[(32 * w + 10) * 3], 1000 * (10 + n));
    // Border rows keep their own colour.
    EXPECT_EQ(out[10 * 3], 10000);
  }
}

TEST_F(Pointilize, FlatPictureAndSmoothing) {
  // Equal dominance everywhere: ties keep the pixel itself.
  Picture flat(16 * 8 * 3);
  for (size_t i = 0; i < flat.size(); i += 3) {
    flat[i] = 30000;  // red and blue swap places along the row: equal dominance
    flat[i + 1] = 20000;
    flat[i + 2] = 10000;
    if ((i / 3) % 2) std::swap(flat[i], flat[i + 2]);
  }
  MP_Params even = params;
  even.lumr = even.lumb = 0.2f;  // red and blue weigh the same: swapping them keeps the dominance
  even.lumg = 0.6f;
  even.p[0][0] = 0.2f;
  EXPECT_EQ(RunKernel(MP_calcPixelPointilize, 16, 8, flat, even), flat);

  // "Glättung" 1: c = int(0.98 * 256) = 250, one pass moves a colour 6/256
  // of the way to the winner's.
  params.p[0][0] = 0.0f;
  params.p[1][0] = 1.0f;
  const Picture out = RunKernel(MP_calcPixelPointilize, 11, 11, Spot(11, 11, 5, 5), params);
  EXPECT_EQ(out[(4 * 11 + 5) * 3], (250 * 10000 + 6 * 60000) >> 8);
}

TEST_F(Pointilize, InPlaceEqualsSeparateAndFailureLeavesTheDestination) {
  const Picture source = Spot(20, 12, 7, 5);
  params.p[0][0] = 0.1f;
  EXPECT_EQ(RunKernel(MP_calcPixelPointilize, 20, 12, source, params),
            RunKernel(MP_calcPixelPointilize, 20, 12, source, params, true));
  for (int successes : {0, 1, 2}) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    int result = 0;
    const Picture out = RunKernel(MP_calcPixelPointilize, 20, 12, source, params, false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(source.size(), 7));
  }
  for (int w : {1, 2}) {
    int result = -99;
    const Picture tiny(static_cast<size_t>(w) * 3, 5000);
    EXPECT_EQ(RunKernel(MP_calcPixelPointilize, w, 1, tiny, params, false, &result), tiny);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
