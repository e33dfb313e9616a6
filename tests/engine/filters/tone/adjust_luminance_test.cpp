// Tonal value adjustment: sliders on the diagonal keep the picture, a slider
// at 0 darkens its zone to black, the defaults stay close to the identity,
// luminance below 1 turns black, overshooting curves are cut at white, and
// both buffers it needs are checked before anything is written.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Zones(const std::vector<float>& zones) {
  MP_Params p = tonetest::record(8);
  for (int k = 0; k < 8; ++k) p.p[k][0] = zones[k];
  return p;
}

MP_Params Diagonal() {
  std::vector<float> zones(8);
  for (int k = 0; k < 8; ++k) zones[k] = static_cast<float>(k + 1) / 9.0f;
  return Zones(zones);
}

// Grey pixels at luminance level v.
Picture Greys(const std::vector<uint16_t>& levels) {
  Picture pic;
  for (uint16_t v : levels) pic.insert(pic.end(), {v, v, v});
  return pic;
}

class AdjustLuminance : public ToneKernelTest {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    MP_UI_SetLuminanceAutoPerPixel(0);
    ToneKernelTest::TearDown();
  }
};

TEST_F(AdjustLuminance, SlidersOnTheDiagonalKeepThePictureUpToTruncation) {
  const Picture src = TestPictures::Noise(48, 20, 14, 300, 65535);
  const Picture out = tonetest::runBoth(MP_calcPixelAdjustLuminance, 48, 20, src, Diagonal());
  EXPECT_LE(tonetest::maxDiff(out, src), 1);
  // The gain table of the diagonal: 1 everywhere but at level 0.
  std::vector<float> gains(65536);
  const MP_Params p = Diagonal();
  MP_adjustLuminanceGains(&p, gains.data());
  EXPECT_EQ(gains[0], 0.0f);
  for (int i : {1, 100, 7281, 32768, 65535}) EXPECT_NEAR(gains[i], 1.0f, i < 100 ? 2e-3f : 1e-4f) << i;
}

TEST_F(AdjustLuminance, DefaultsStayCloseToTheIdentity) {
  const Picture src = TestPictures::Noise(48, 20, 15, 3000, 65535);
  const Picture out = tonetest::runBoth(MP_calcPixelAdjustLuminance, 48, 20, src,
                                        Zones({0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f}));
  EXPECT_LT(tonetest::meanDiff(out, src), 300.0);
  EXPECT_NE(out, src);
}

TEST_F(AdjustLuminance, SliderAtZeroPullsItsZoneToBlack) {
  // "dunkle Mitteltöne" (4/9) at 0: grey at 4/9 becomes black, tones two
  // zones away are hardly touched.
  MP_Params p = Diagonal();
  p.p[3][0] = 0.0f;
  const uint16_t zone = static_cast<uint16_t>(65535.0 * 4.0 / 9.0);
  const Picture src = Greys({zone, static_cast<uint16_t>(zone - 500), static_cast<uint16_t>(65535.0 * 8.0 / 9.0)});
  const Picture out = tonetest::runBoth(MP_calcPixelAdjustLuminance, 3, 1, src, p);
  EXPECT_LE(out[0], 10);
  EXPECT_LT(out[3], 2500);
  EXPECT_NEAR(out[6], src[6], 0.05 * src[6]);
}

TEST_F(AdjustLuminance, LuminanceBelowOneIsBlackAndOvershootIsCut) {
  MP_Params p = Zones({0.5f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  FilterTest::SetLuminance(p);
  const Picture src = {0, 0, 10, 30000, 9000, 2000, 50000, 60000, 64000};
  const Picture out = tonetest::runBoth(MP_calcPixelAdjustLuminance, 3, 1, src, p);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 65535) << "a steep rise: the red channel is cut";
  // Luminance 58151 (t = 0.887) on the flat top: gain about 1 / t.
  EXPECT_NEAR(out[6], 50000 / 0.8873, 300.0);
  EXPECT_EQ(out[7], 65535);
  EXPECT_EQ(out[8], 65535);
  // The same in the full worker.
  MP_Params q = p;
  q.p[8][1] = 99.99f;
  const Picture full = tonetest::runBoth(MP_calcPixelAdjustLuminance, 3, 1, src, q);
  EXPECT_EQ(full[2], 0);
  EXPECT_GE(full[3], 65530);
}

TEST_F(AdjustLuminance, PerPixelLuminanceChoosesTheZonesFromTheColourMap) {
  // Strongly coloured pixels: their own colour proportions put them into
  // other zones than the record's weights do.
  Picture src = TestPictures::Noise(24, 16, 18);
  for (size_t i = 0; i < src.size(); i += 3) src[i + 2] /= 8;
  MP_Params p = Diagonal();
  p.p[2][0] = 0.1f;
  p.p[5][0] = 0.9f;
  const Picture global = tonetest::runBoth(MP_calcPixelAdjustLuminance, 24, 16, src, p);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  const Picture perPixel = tonetest::runBoth(MP_calcPixelAdjustLuminance, 24, 16, src, p);
  MP_UI_SetLuminanceAutoPerPixel(0);
  EXPECT_NE(perPixel, global);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelAdjustLuminance, 24, 16, src, p), global);
}

TEST_F(AdjustLuminance, WithoutTableOrColourMapNothingIsWritten) {
  const Picture src = TestPictures::Noise(10, 6, 16);
  for (int which = 0; which < 2; ++which) {
    if (which == 0)
      MP_ArmScratchBufferFailure(0);
    else
      MP_ArmFrameworkAllocFailure(0);
    MP_Params p = Diagonal();
    Picture input = src, out(src.size(), 7);
    EXPECT_EQ(MP_calcPixelAdjustLuminance(10, 6, input.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY) << which;
    EXPECT_EQ(out, Picture(src.size(), 7));
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
  }
}

TEST_F(AdjustLuminance, DamagedSlidersGiveFiniteOutput) {
  const Picture src = TestPictures::Noise(16, 4, 17);
  const float nan = std::nanf("");
  for (const MP_Params& p : {Zones({nan, nan, nan, nan, nan, nan, nan, nan}),
                             Zones({1e30f, -1e30f, 1e30f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}),
                             Zones({0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, -5.0f})}) {
    std::vector<float> gains(65536);
    MP_adjustLuminanceGains(&p, gains.data());
    for (int i = 0; i < 65536; ++i) ASSERT_FALSE(std::isnan(gains[i])) << i;
    tonetest::runBoth(MP_calcPixelAdjustLuminance, 16, 4, src, p);
  }
}

}  // namespace
