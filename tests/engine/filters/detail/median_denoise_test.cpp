// Median denoise: outliers take their neighbours' value, edges stay, the
// channels are filtered on their own, the strength and mask mix, the four
// workers (fast or full, with or without panorama mode) and the failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/detail/median_denoise.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/detail/denoise_test_support.h"

namespace {

using DenoiseTest::At;
using DenoiseTest::Picture;
using DenoiseTest::Samples;
using RGB = std::array<uint16_t, 3>;

constexpr const char* kName = "MP_calcPixelDeNoiseMedian";

class MedianDenoiseTest : public DenoiseTest::Fixture {
 protected:
  MP_Params rec(float strength, float mask = 1.0f, float method = 0.0f, float opacity = 100.0f) const {
    return record(strength, 1, 2, mask, method, opacity);
  }
};

TEST_F(MedianDenoiseTest, OutlierTakesItsNeighboursValueAndAStraightEdgeStaysPut) {
  const Samples spot = Picture(5, 5, [](int x, int y) { return x == 2 && y == 2 ? RGB{60000, 10, 30000} : RGB{1234, 5678, 910}; });
  EXPECT_EQ(run(kName, 5, 5, spot, rec(1.0f)), TestPictures::Uniform(5, 5, 1234, 5678, 910));
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical edge" : "horizontal edge");
    const Samples edge = Picture(8, 8, [&](int x, int y) {
      return (vertical ? x : y) < 3 ? RGB{100, 200, 300} : RGB{40000, 41000, 42000};
    });
    EXPECT_EQ(run(kName, 8, 8, edge, rec(1.0f)), edge);
  }
}

TEST_F(MedianDenoiseTest, ChannelsAreFilteredOnTheirOwn) {
  // Every window sample is the median of its channel; the colours differ, so
  // the output colour of the centre (5, 5, 5) occurs nowhere in its window.
  const uint16_t r[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const uint16_t g[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  const uint16_t b[9] = {5, 9, 1, 8, 2, 7, 3, 6, 4};
  const Samples src = Picture(3, 3, [&](int x, int y) {
    const int i = y * 3 + x;
    return RGB{uint16_t(r[i] * 1000), uint16_t(g[i] * 1000), uint16_t(b[(i + 3) % 9] * 1000)};
  });
  const Samples out = run(kName, 3, 3, src, rec(1.0f));
  const uint16_t* c = At(out, 3, 1, 1);
  EXPECT_EQ(c[0], 5000);
  EXPECT_EQ(c[1], 5000);
  EXPECT_EQ(c[2], 5000);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(src[3 * i] == 5000 && src[3 * i + 1] == 5000 && src[3 * i + 2] == 5000);
}

TEST_F(MedianDenoiseTest, StrengthAndMaskMixTheMedianWithTheSource) {
  const Samples spot = Picture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? RGB{20000, 20000, 20000} : RGB{10000, 10000, 10000}; });
  const Samples noise = TestPictures::Noise(9, 7, 21);
  const struct {
    float strength, mask;
    int centre;
  } cases[] = {{0.0f, 1.0f, 20000}, {1.0f, 0.0f, 20000}, {0.25f, 1.0f, 17500}, {1.0f, 0.5f, 15000}, {0.5f, 0.5f, 17500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << ", mask " << c.mask);
    EXPECT_NEAR(At(run(kName, 3, 3, spot, rec(c.strength, c.mask)), 3, 1, 1)[0], c.centre, 1);
    if (c.centre == 20000) {
      EXPECT_EQ(run(kName, 9, 7, noise, rec(c.strength, c.mask)), noise) << "nothing moves";
    }
  }
}

// The four workers: full (opacity 50 %) or fast, with or without panorama
// mode. Columns 1 and 4 of a 5-wide picture are bright: the first column's
// window holds six bright samples only when it wraps to column 4.
TEST_F(MedianDenoiseTest, FourWorkersCoverBlendAndSeam) {
  const Samples src = Picture(5, 3, [](int x, int) { return x == 1 || x == 4 ? RGB{60000, 60000, 60000} : RGB{0, 0, 0}; });
  const struct {
    bool panorama;
    float opacity;
    int firstColumn, lastColumn;
  } cases[] = {{false, 100.0f, 0, 60000}, {true, 100.0f, 60000, 0}, {false, 50.0f, 0, 60000}, {true, 50.0f, 30000, 30000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.panorama ? "panorama" : "plain") << ", opacity " << c.opacity);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    const Samples out = run(kName, 5, 3, src, rec(1.0f, 1.0f, 0.0f, c.opacity));
    for (int y = 0; y < 3; ++y) EXPECT_NEAR(At(out, 5, 0, y)[0], c.firstColumn, 1) << "row " << y;
    // The last column repeats itself (six bright samples) or wraps to the dark column 0.
    EXPECT_NEAR(At(out, 5, 4, 1)[0], c.lastColumn, 1);
  }
}

TEST_F(MedianDenoiseTest, ThinPicturesRepeatTheirEdges) {
  for (bool panorama : {false, true}) {
    MP_UI_SetPanoramaMode(panorama ? 1 : 0);
    const Samples row = Picture(5, 1, [](int x, int) { return x == 2 ? RGB{9000, 9000, 9000} : RGB{100, 200, 300}; });
    EXPECT_EQ(run(kName, 5, 1, row, rec(1.0f)), TestPictures::Uniform(5, 1, 100, 200, 300)) << panorama;
    const Samples column = Picture(1, 5, [](int, int y) { return y == 2 ? RGB{9000, 9000, 9000} : RGB{100, 200, 300}; });
    EXPECT_EQ(run(kName, 1, 5, column, rec(1.0f)), TestPictures::Uniform(1, 5, 100, 200, 300)) << panorama;
    const Samples one = TestPictures::Uniform(1, 1, 4, 5, 6);
    EXPECT_EQ(run(kName, 1, 1, one, rec(1.0f)), one) << panorama;
  }
}

TEST_F(MedianDenoiseTest, MissingScratchOrColumnTableLeavesTheDestinationUntouched) {
  const Samples src = TestPictures::Noise(8, 6, 9);
  run(kName, 8, 6, src, rec(1.0f));  // geometry tables and scratch sized for the picture
  MP_UI_SetPanoramaMode(1);
  MP_ArmFrameworkAllocFailure(0);
  int result = 0;
  const Samples out = run(kName, 8, 6, src, rec(1.0f), false, &result);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY) << "no panorama column table";
  EXPECT_EQ(out, Samples(src.size(), 7));

  for (int panorama : {0, 1}) {
    MP_UI_SetPanoramaMode(panorama);
    MP_ArmScratchBufferFailure(0);
    const Samples none = run(kName, 8, 6, src, rec(1.0f), false, &result);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY) << "no scratch image, panorama " << panorama;
    EXPECT_EQ(none, Samples(src.size(), 7));
  }
}

}  // namespace
