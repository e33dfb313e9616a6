// Polygonize on the CPU: the grid sizes, flat cells, merging, outlines,
// equal pictures for one and eight threads, separate buffers against in
// place, the picture too narrow for a cell, the radius clamp and the
// allocation failures.

#include "engine/filters/artistic/polygonize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Polygonize : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 1.0f;
    params.p[0][0] = 0.1f;  // edge radius 5
    params.p[1][0] = 0.0f;  // 5 cells along the longer side
    params.p[3][0] = 1.0f;  // quadrilaterals
    params.p[7][2] = params.p[7][3] = params.p[7][4] = 0.1f;
    FilterTest::SetLayer(params, 8, 0, 100.0f);
    MP_calcKernelWidths(5, &params);
  }
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

size_t DistinctColours(const Picture& pic) {
  std::set<std::tuple<uint16_t, uint16_t, uint16_t>> colours;
  for (size_t i = 0; i < pic.size(); i += 3) colours.insert({pic[i], pic[i + 1], pic[i + 2]});
  return colours.size();
}

TEST_F(Polygonize, GridSizesFollowTheFinenessAndTheLongerSide) {
  struct Case {
    int w, h;
    float fineness;
    int across, down;
  };
  const Case cases[] = {{64, 64, 0.0f, 5, 5}, {300, 200, 1.0f, 200, 133}, {200, 300, 1.0f, 133, 200},
                        {61, 5, 0.0f, 5, 0}, {100, 100, 7.0f, 200, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.fineness);
    int m = -1, p = -1;
    MP_polygonizeGrid(c.w, c.h, c.fineness, &m, &p);
    EXPECT_EQ(m, c.across);
    EXPECT_EQ(p, c.down);
  }
  // Minimum fineness on a square: 36 nodes, 50 triangles, 25 quadrilaterals.
  const Picture noise = TestPictures::Noise(64, 64, 3);
  const Picture quads = RunKernel(MP_calcPixelPolygonize, 64, 64, noise, params);
  EXPECT_LE(DistinctColours(quads), 25u);
  EXPECT_GE(DistinctColours(quads), 20u);
  params.p[3][0] = 0.0f;
  const Picture triangles = RunKernel(MP_calcPixelPolygonize, 64, 64, noise, params);
  EXPECT_LE(DistinctColours(triangles), 50u);
  EXPECT_GT(DistinctColours(triangles), 25u);
}

TEST_F(Polygonize, FullMergeJoinsPolygonsOfCloseColours) {
  // Every polygon's mean of noise in 30000..31000 lies within 4096 of the
  // first one: all merge into label 0, one colour, the picture's mean.
  const Picture noise = TestPictures::Noise(48, 48, 6, 30000, 31000);
  params.p[3][0] = 0.0f;
  EXPECT_GT(DistinctColours(RunKernel(MP_calcPixelPolygonize, 48, 48, noise, params)), 1u);
  params.p[6][0] = 1.0f;
  const Picture merged = RunKernel(MP_calcPixelPolygonize, 48, 48, noise, params);
  ASSERT_EQ(DistinctColours(merged), 1u);
  EXPECT_NEAR(merged[0], 30500, 50);
  // Below 1/4096 nothing merges.
  params.p[6][0] = 0.0002f;
  EXPECT_GT(DistinctColours(RunKernel(MP_calcPixelPolygonize, 48, 48, noise, params)), 1u);
}

TEST_F(Polygonize, OutlinesTakeTheOutlineColourByTheirStrength) {
  const int w = 60, h = 40;
  const Picture noise = TestPictures::Noise(w, h, 12);
  const Picture flat = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  params.p[4][0] = 1.0f;
  const Picture full = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  // At a preview scale of 0.5 the outline is a 50 % mix (the edge radius
  // shrinks with the scale too, so the mosaic is compared at that scale).
  params.previewscalingfactor = 0.5f;
  const Picture half = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  params.p[4][0] = 0.0f;
  const Picture flatHalf = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  const int colour = static_cast<int>(0.1f * 65535.0f);
  size_t outlined = 0;
  for (size_t i = 0; i < flat.size(); ++i) {
    if (full[i] != flat[i]) {
      ++outlined;
      ASSERT_EQ(full[i], colour) << i;
    }
    if (half[i] != flatHalf[i]) {
      ASSERT_EQ(half[i], (colour * 8192 + 8192 * flatHalf[i]) >> 14) << i;
    }
  }
  EXPECT_GT(outlined, flat.size() / 20);
  EXPECT_LT(outlined, flat.size() / 2);
}

TEST_F(Polygonize, EqualPicturesForOneAndEightThreadsAndForSeparateBuffers) {
  const int w = 96, h = 64;
  const Picture noise = TestPictures::Noise(w, h, 305);
  params.p[1][0] = 0.6f;
  params.p[2][0] = 0.5f;  // relief
  params.p[4][0] = 0.3f;
  params.p[5][0] = 0.4f;  // structure
  params.p[6][0] = 0.2f;
  restartEngine(1);
  const Picture one = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  restartEngine(8);
  const Picture eight = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(RunKernel(MP_calcPixelPolygonize, w, h, noise, params, true), eight) << "in place";
  // Through the dispatcher with separate buffers: the source is read, not
  // what the destination held before.
  Picture src = noise, dst(noise.size(), 7);
  MP_Params copy = params;
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelPolygonize"));
  ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelPolygonize", w, h, src.data(), dst.data(), 6, 6, &copy, -1, 0, 1),
            MP_SUCCESS);
  EXPECT_EQ(dst, eight);
  EXPECT_EQ(src, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelPolygonize, w, h, noise, params), eight) << "again";
  restartEngine(1);
  EXPECT_EQ(RunKernel(MP_calcPixelPolygonize, w, h, noise, params), eight) << "again 1";
}

TEST_F(Polygonize, PictureTooNarrowForACellKeepsThePicture) {
  // 61 x 5 at minimum fineness: P = int(5 / 61 * 5) = 0, no triangle; and a
  // picture one pixel high. Both come out as the picture, not black.
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{61, 5}, Case{7, 1}, Case{1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const Picture noise = TestPictures::Noise(c.w, c.h, 17);
    EXPECT_EQ(RunKernel(MP_calcPixelPolygonize, c.w, c.h, noise, params), noise);
    EXPECT_EQ(RunKernel(MP_calcPixelPolygonize, c.w, c.h, noise, params, true), noise);
  }
}

TEST_F(Polygonize, LargeKernelMultiplierAndFailedAllocationsLeaveTheDestination) {
  const int w = 48, h = 32;
  const Picture noise = TestPictures::Noise(w, h, 1);
  MP_calcKernelWidths(500, &params);
  params.p[0][0] = 1.0f;
  params.p[2][0] = 0.3f;
  params.unit_kernel_multiplier = 10.0f;  // edge radius 500
  const Picture at500 = RunKernel(MP_calcPixelPolygonize, w, h, noise, params);
  params.unit_kernel_multiplier = 16.0f;  // 800, held to 500; relief widths beyond the table
  int result = -99;
  RunKernel(MP_calcPixelPolygonize, w, h, noise, params, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  params.unit_kernel_multiplier = 4.0f;
  RunKernel(MP_calcPixelPolygonize, w, h, noise, params, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
  EXPECT_NE(at500, noise);

  params.unit_kernel_multiplier = 1.0f;
  for (int successes = 0; successes < 10; ++successes) {
    SCOPED_TRACE(successes);
    MP_ArmFrameworkAllocFailure(successes);
    const Picture out = RunKernel(MP_calcPixelPolygonize, w, h, noise, params, false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Picture(noise.size(), 7));
  }
  Picture out(9, 7);
  MP_Params record = params;
  EXPECT_EQ(MP_calcPixelPolygonize(3, 1, nullptr, out.data(), 6, 6, &record), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelPolygonize(3, 1, out.data(), nullptr, 6, 6, &record), MP_ZEROPOINTER);
}

}  // namespace
