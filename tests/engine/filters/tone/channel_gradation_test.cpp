// Channel gradation curves: three equal curves are the gradation curve, each
// channel's gain is read at the pixel's luminance (not at its own value),
// raising one curve tints, the logarithmic variant squares its own copy, and
// without scratch tables nothing is written.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Curves(const float (&red)[6], const float (&green)[6], const float (&blue)[6]) {
  MP_Params p = tonetest::record(3);
  FilterTest::SetCurve(p, 0, red);
  FilterTest::SetCurve(p, 1, green);
  FilterTest::SetCurve(p, 2, blue);
  return p;
}

const float kLift[6] = {0.0f, 0.3f, 0.52f, 0.7f, 0.86f, 1.0f};
const float kDiagonal[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

class ChannelGradation : public ToneKernelTest {
 protected:
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    ToneKernelTest::TearDown();
  }
};

TEST_F(ChannelGradation, ThreeEqualCurvesAreTheGradationCurve) {
  const Picture src = TestPictures::Noise(33, 21, 18);
  for (float opacity : {100.0f, 70.0f}) {
    MP_Params channels = Curves(kLift, kLift, kLift);
    channels.p[3][1] = opacity;
    MP_Params single = tonetest::record(1);
    FilterTest::SetCurve(single, 0, kLift);
    single.p[1][1] = opacity;
    const std::pair<tonetest::Kernel, tonetest::Kernel> pairs[] = {
        {MP_calcPixelColorGradation, MP_calcPixelGradationLagrange},
        {MP_calcPixelLogColorGradation, MP_calcPixelLogGradationLagrange}};
    for (const auto& pair : pairs)
      EXPECT_EQ(tonetest::runBoth(pair.first, 33, 21, src, channels), tonetest::runBoth(pair.second, 33, 21, src, single))
          << opacity;
  }
}

TEST_F(ChannelGradation, EachGainIsReadAtTheLuminance) {
  // Pure red 40000 has luminance 0.299 x 40000 = 11960: a flat red curve at
  // 0.1 gives the gain 0.1 / (11960 / 65535), about 0.548, where a gain read
  // at the red value would give 0.164.
  const float flat[6] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  const MP_Params p = Curves(flat, kDiagonal, kDiagonal);
  const Picture out = tonetest::runBoth(MP_calcPixelColorGradation, 1, 1, {40000, 0, 0}, p);
  EXPECT_NEAR(out[0], 40000.0 * 0.1 * 65535.0 / 11960.0, 2.0);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 0);
}

TEST_F(ChannelGradation, RaisingOneCurveTintsAndIsCutAtWhite) {
  const float up[6] = {0.0f, 0.6f, 0.9f, 1.0f, 1.0f, 1.0f};
  const MP_Params p = Curves(kDiagonal, kDiagonal, up);
  Picture greys;
  for (uint16_t v : {6000, 20000, 45000}) greys.insert(greys.end(), {v, v, v});
  const Picture out = tonetest::runBoth(MP_calcPixelColorGradation, 3, 1, greys, p);
  for (int px = 0; px < 3; ++px) {
    // The diagonal curve is close to the identity (its ends lie at -0.01 and 1.01).
    EXPECT_NEAR(out[3 * px], greys[3 * px], 400.0) << px;
    EXPECT_EQ(out[3 * px], out[3 * px + 1]) << px;
    EXPECT_GT(out[3 * px + 2], out[3 * px] + 3000) << "blue lifted " << px;
  }
  // Blue above the pixel's luminance with the blue curve at 1 there: cut.
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelColorGradation, 1, 1, {45000, 45000, 50000}, p)[2], 65535);
  MP_Params full = p;
  full.p[3][1] = 99.9f;
  EXPECT_GE(tonetest::runBoth(MP_calcPixelColorGradation, 1, 1, {45000, 45000, 50000}, full)[2], 65535 - 61);
  // Luminance below 1: black in every channel.
  MP_Params q = p;
  FilterTest::SetLuminance(q);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelColorGradation, 1, 1, {0, 0, 10}, q), (Picture{0, 0, 0}));
}

TEST_F(ChannelGradation, LogarithmicVariantLeavesTheRecordAndRepeats) {
  const Picture src = TestPictures::Noise(20, 9, 19);
  const MP_Params drawn = Curves(kLift, kDiagonal, {0.0f, 0.1f, 0.3f, 0.5f, 0.75f, 1.0f});
  MP_Params squared = drawn;
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 12; ++i) squared.p[r][i] = drawn.p[r][i] * drawn.p[r][i];
  MP_Params record = drawn;
  Picture first = src, second = src;
  ASSERT_EQ(MP_calcPixelLogColorGradation(20, 9, first.data(), first.data(), 6, 6, &record), MP_SUCCESS);
  ASSERT_EQ(MP_calcPixelLogColorGradation(20, 9, second.data(), second.data(), 6, 6, &record), MP_SUCCESS);
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 12; ++i) EXPECT_EQ(record.p[r][i], drawn.p[r][i]);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, tonetest::runBoth(MP_calcPixelColorGradation, 20, 9, src, squared));
}

TEST_F(ChannelGradation, WithoutScratchTablesNothingIsWritten) {
  const Picture src = TestPictures::Noise(8, 5, 20);
  for (tonetest::Kernel k : {MP_calcPixelColorGradation, MP_calcPixelLogColorGradation}) {
    MP_Params p = Curves(kLift, kLift, kLift);
    Picture input = src, out(src.size(), 7);
    MP_ArmScratchBufferFailure(0);
    EXPECT_EQ(k(8, 5, input.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
    MP_ArmScratchBufferFailure(-1);
    EXPECT_EQ(out, Picture(src.size(), 7));
  }
}

}  // namespace
