// The wave distortion on the CPU: no amplitude and no reflection, the
// reflection gain, one set of wave speeds for the plain and the masked path,
// the animation counter, and luminance weights that sum above 1.

#include "engine/filters/nature/wave_distort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/filters/nature/geometry_test_support.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

constexpr int W = 50, H = 36;

class WaveDistort : public GeometryTest::Fixture {
 protected:
  MP_Params params = GeometryTest::Defaults(GeometryTest::Find("MP_calcPixelWaveDistort"));
  const Picture source = TestPictures::Noise(W, H, 17, 2000, 40000);
};

TEST_F(WaveDistort, WithoutAmplitudeOnlyTheReflectionGainActs) {
  params.p[2][0] = 0.0f;
  params.p[3][0] = 0.0f;
  // A curve at 0: no reflection, the picture itself (through the conversion;
  // the zoom step about the centre may move a point by a float rounding,
  // which can take a bilinear weight of 2/16384 from the neighbour: up to 5
  // units between noise samples 38,000 apart).
  FilterTest::SetFlatCurve(params, 5, 0.0f);
  Picture out = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], source[i], 8) << i;
  // A curve at 1: every pixel gains 1.001 .. 1.501 in wave bands.
  FilterTest::SetFlatCurve(params, 5, 1.0f);
  out = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  double low = 10, high = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double ratio = out[i] / double(source[i]);
    ASSERT_GE(ratio, 0.9995) << i;
    ASSERT_LE(ratio, 1.5015) << i;
    low = std::min(low, ratio);
    high = std::max(high, ratio);
  }
  EXPECT_GT(high - low, 0.1) << "bands of different gain";
}

TEST_F(WaveDistort, OpacityDoesNotMoveTheWaves) {
  params.anim_count = 37.0f;
  const Picture full = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  FilterTest::SetLayer(params, 6, 0, 99.0f);
  const Picture most = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  for (size_t i = 0; i < full.size(); ++i)
    ASSERT_NEAR(most[i], 0.99 * full[i] + 0.01 * source[i], 2.0) << "sample " << i;
}

TEST_F(WaveDistort, TheAnimationCounterMovesTheWaves) {
  const Picture first = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  EXPECT_EQ(RunKernel(MP_calcPixelWaveDistort, W, H, source, params), first);
  params.anim_count = 3.0f;
  const Picture later = RunKernel(MP_calcPixelWaveDistort, W, H, source, params);
  EXPECT_NE(later, first);
  EXPECT_EQ(RunKernel(MP_calcPixelWaveDistort, W, H, source, params), later);
}

TEST_F(WaveDistort, BrightPixelsWithHeavyLuminanceWeightsStayOnTheCurveTable) {
  // Weights summing to 3 put the luminance of a white pixel at 3: the curve
  // index is held to the table's last entry.
  params.lumr = params.lumg = params.lumb = 1.0f;
  const Picture white = TestPictures::Uniform(W, H, 65535, 65535, 65535);
  int result = -1;
  const Picture out = RunKernel(MP_calcPixelWaveDistort, W, H, white, params, false, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(out[(static_cast<size_t>(H / 2) * W + W / 2) * 3], 65535);
}

}  // namespace
