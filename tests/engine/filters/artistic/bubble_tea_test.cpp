// Bubble-tea look: sphere shading by hand on a grey picture, black between
// small spheres, a black picture stays black, opacity 0 keeps the source,
// failure and in-place paths.

#include "engine/filters/artistic/bubble_tea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class BubbleTea : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.0f;  // S = 3: cells of 3 x 3
    params.p[1][0] = 0.0f;  // flat cell colours
    params.p[2][0] = 0.5f;  // light straight above: L = (0, 0, 1)
    params.p[2][1] = 0.5f;
    FilterTest::SetLayer(params, 3, 0, 100.0f);
  }
  MP_Params params;
};

Picture Grey(int w, int h, uint16_t v) { return Picture(static_cast<size_t>(w) * h * 3, v); }

// The shaded level of a pixel at offset (dx, dy) from its sphere's centre
// with light (0, 0, 1), radius e, cell size n and colour m.
double Shaded(double m, double dx, double dy, double e, double n) {
  const double s = 1.0 - std::sqrt(dx * dx + dy * dy) / (e + 0.001);
  const double z = std::sqrt(s);
  const double nx = dx / n, ny = dy / n;
  const double c = z / std::sqrt(nx * nx + ny * ny + z * z);
  return std::fmin(1.0, m * (std::pow(c, 16.0) + z));
}

TEST_F(BubbleTea, IsDispatchedAndRefusesNullPictures) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelBubble"));
  Picture pic(3, 1000);
  EXPECT_EQ(MP_calcPixelBubble(1, 1, nullptr, pic.data(), 6, 6, &params), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelBubble(1, 1, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(BubbleTea, SphereShadingByHand) {
  // Grey 0.3 in 3 x 3 cells: radius (0.9 + 0.5) * 0.3333 * 3 = 1.39986;
  // centre (1, 1) of the first cell: shade 1 + 1 = 2, level 0.6; its side
  // neighbour (2, 1) at distance 1; the corner (0, 0) at distance 1.414 lies
  // outside every sphere and stays black.
  const double m = 19661.0 / 65535.0;
  const double e = (3.0 * static_cast<float>(m) + 0.5) * 0.3333 * 3.0;
  const Picture out = RunKernel(MP_calcPixelBubble, 9, 9, Grey(9, 9, 19661), params);
  auto at = [&](int x, int y) { return static_cast<int>(out[(y * 9 + x) * 3]); };
  EXPECT_NEAR(at(1, 1), Shaded(m, 0, 0, e, 3) * 65535.0, 2.0);
  EXPECT_NEAR(at(2, 1), Shaded(m, 1, 0, e, 3) * 65535.0, 2.0);
  EXPECT_NEAR(at(4, 4), Shaded(m, 0, 0, e, 3) * 65535.0, 2.0);
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(at(2, 2), 0);
}

TEST_F(BubbleTea, DarkPicturesGiveSmallSpheresOnBlack) {
  // Grey 0.1: radius 0.8 covers only the cell centres; a black picture
  // stays black.
  const Picture out = RunKernel(MP_calcPixelBubble, 6, 6, Grey(6, 6, 6554), params);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool centre = x % 3 == 1 && y % 3 == 1;
      SCOPED_TRACE(testing::Message() << x << "," << y);
      if (centre) EXPECT_NEAR(out[(y * 6 + x) * 3], 0.2 * 65535.0, 2.0);
      else EXPECT_EQ(out[(y * 6 + x) * 3], 0);
    }
  EXPECT_EQ(RunKernel(MP_calcPixelBubble, 6, 6, Grey(6, 6, 0), params), Grey(6, 6, 0));
}

TEST_F(BubbleTea, OpacityZeroKeepsTheSourceEvenBetweenSpheres) {
  Picture source(12 * 7 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 7919) % 65536);
  FilterTest::SetLayer(params, 3, 0, 0.0f);
  const Picture out = RunKernel(MP_calcPixelBubble, 12, 7, source, params);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(source[i])) << i;
}

TEST_F(BubbleTea, InPlaceEqualsSeparateAndMissingScratchLeavesTheDestination) {
  Picture source(20 * 13 * 3);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
  params.p[1][0] = 0.6f;
  params.p[2][0] = 0.65f;
  params.p[2][1] = 0.35f;
  for (float opacity : {100.0f, 60.0f}) {
    SCOPED_TRACE(opacity);
    FilterTest::SetLayer(params, 3, 0, opacity);
    EXPECT_EQ(RunKernel(MP_calcPixelBubble, 20, 13, source, params),
              RunKernel(MP_calcPixelBubble, 20, 13, source, params, true));
  }
  MP_ArmScratchBufferFailure(0);
  int result = 0;
  const Picture out = RunKernel(MP_calcPixelBubble, 20, 13, source, params, false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(source.size(), 7));
  for (int w : {1, 2}) {
    RunKernel(MP_calcPixelBubble, w, 1, Grey(w, 1, 65535), params, false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

}  // namespace
