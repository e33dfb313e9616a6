// Brightness, contrast and gamma: the gamma exponent of the slider, neutral
// sliders, the mask weight, brightness and contrast at their ends, a pixel
// computed by hand in double precision, the blend row, and a direct in-place
// call as the looks make it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Sliders, a flat mask at `mask`, blend row 4 at layer method 0 and 100 %.
MP_Params Record(float brightness, float contrast, float gamma, float mask = 1.0f) {
  MP_Params p = tonetest::record(4);
  p.p[0][0] = brightness;
  p.p[1][0] = contrast;
  p.p[2][0] = gamma;
  FilterTest::SetFlatCurve(p, 3, mask);
  return p;
}

// The formula in double precision with the mask m at every luminance.
double Expected(double c, double brightness, double contrast, double gammaSlider, double m) {
  const double b = (brightness - 0.5) * 2.0, k = contrast * 2.0;
  const double g0 = (1.0 - gammaSlider) * 1.99 + 0.005;
  const double gamma = g0 >= 1.0 ? g0 * g0 : g0;
  const double t = std::clamp(((m * b + c - 0.5) * k + 0.5) * m + (1.0 - m) * c, 0.0, 1.0);
  return std::pow(std::floor(t * 65535.0) / 65535.0, gamma) * m + (1.0 - m) * c;
}

class BasicTools : public ToneKernelTest {};

TEST(BasicToolsGamma, SliderToExponent) {
  struct Case {
    float slider, gamma;
  } cases[] = {{0.5f, 1.0f},       {0.49f, 1.0199f * 1.0199f}, {0.51f, 0.9801f},
               {0.0f, 1.995f * 1.995f}, {1.0f, 0.005f},        {0.25f, 1.4975f * 1.4975f}};
  for (const Case& c : cases) EXPECT_NEAR(MP_basicToolsGamma(c.slider), c.gamma, 2e-5f) << c.slider;
  EXPECT_NEAR(MP_basicToolsGamma(0.49f), 1.0402f, 1e-4f);
}

TEST_F(BasicTools, NeutralSlidersKeepEveryChannelOrLowerItByAtMostTwo) {
  const Picture src = TestPictures::Noise(64, 40, 3);
  const Picture out = tonetest::runBoth(MP_calcPixelBasicTools, 64, 40, src, Record(0.5f, 0.5f, 0.5f));
  for (size_t i = 0; i < src.size(); ++i) {
    ASSERT_LE(out[i], src[i]) << i;
    ASSERT_LE(src[i] - out[i], 2) << i;
  }
}

TEST_F(BasicTools, MaskZeroLeavesThePixelWhateverTheSliders) {
  const Picture src = TestPictures::Noise(31, 9, 4);
  for (const MP_Params& p : {Record(1.0f, 0.0f, 0.1f, 0.0f), Record(0.0f, 1.0f, 0.9f, 0.0f)}) {
    const Picture out = tonetest::runBoth(MP_calcPixelBasicTools, 31, 9, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], FilterTest::Converted(src[i])) << i;
  }
  // A mask that is 0 in the shadows only: dark pixels stay, bright ones brighten.
  MP_Params p = Record(0.8f, 0.5f, 0.5f);
  FilterTest::SetCurve(p, 3, {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f});
  const Picture twoTones = {3000, 3000, 3000, 50000, 50000, 50000};
  const Picture out = tonetest::runBoth(MP_calcPixelBasicTools, 2, 1, twoTones, p);
  EXPECT_NEAR(out[0], 3000, 20);
  EXPECT_GT(out[3], 60000);
}

TEST_F(BasicTools, BrightnessAndContrastAtTheirEnds) {
  const Picture src = TestPictures::Noise(16, 8, 5);
  // B = 1, K = 1: every channel white before the gamma, and the gamma keeps 1.
  for (uint16_t v : tonetest::runBoth(MP_calcPixelBasicTools, 16, 8, src, Record(1.0f, 0.5f, 0.3f))) ASSERT_EQ(v, 65535);
  // K = 0: every channel 0.5 before the gamma, then level 32767 of the gamma table.
  for (float gammaSlider : {0.5f, 0.3f, 0.8f}) {
    const double want = std::pow(32767.0 / 65535.0, MP_basicToolsGamma(gammaSlider)) * 65535.0;
    for (uint16_t v : tonetest::runBoth(MP_calcPixelBasicTools, 16, 8, src, Record(0.7f, 0.0f, gammaSlider)))
      ASSERT_NEAR(v, want, 1.0) << gammaSlider;
  }
}

TEST_F(BasicTools, PixelsFollowTheFormulaComputedInDoublePrecision) {
  struct Case {
    float brightness, contrast, gamma, mask;
  } cases[] = {{0.6f, 0.7f, 0.4f, 1.0f}, {0.35f, 0.8f, 0.65f, 0.75f}, {0.5f, 1.0f, 0.5f, 0.4f}, {0.9f, 0.2f, 0.0f, 1.0f}};
  const Picture src = {0, 0, 0, 65535, 65535, 65535, 1000, 30000, 52000, 40000, 12000, 20000, 32768, 32768, 32768};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.brightness) + " " + std::to_string(c.contrast) + " " + std::to_string(c.gamma));
    const Picture out = tonetest::runBoth(MP_calcPixelBasicTools, 5, 1, src,
                                          Record(c.brightness, c.contrast, c.gamma, c.mask));
    for (size_t i = 0; i < src.size(); ++i)
      EXPECT_NEAR(out[i], Expected(src[i] / 65535.0, c.brightness, c.contrast, c.gamma, c.mask) * 65535.0, 2.0) << i;
  }
}

TEST_F(BasicTools, BlendRowMixesWithTheSource) {
  const Picture src = TestPictures::Noise(20, 6, 6);
  const MP_Params full = Record(0.75f, 0.6f, 0.5f);
  MP_Params half = full;
  half.p[4][1] = 50.0f;
  const Picture filtered = tonetest::runBoth(MP_calcPixelBasicTools, 20, 6, src, full);
  const Picture mixed = tonetest::runBoth(MP_calcPixelBasicTools, 20, 6, src, half);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], 0.5 * (src[i] + filtered[i]), 1.0) << i;
}

TEST_F(BasicTools, DamagedSlidersGiveAPictureInsteadOfACrash) {
  // Non-numbers and values far outside 0..1 (a damaged preset): every pixel
  // is still written, and the same record gives the same picture again.
  const Picture src = TestPictures::Noise(16, 5, 8);
  const float nan = std::nanf("");
  const float sliders[][3] = {{nan, nan, nan}, {1e30f, -1e30f, 1e30f}, {-5.0f, 7.0f, -3.0f}, {0.5f, 0.5f, nan}};
  for (const auto& s : sliders) {
    const MP_Params p = Record(s[0], s[1], s[2]);
    EXPECT_EQ(tonetest::runBoth(MP_calcPixelBasicTools, 16, 5, src, p),
              tonetest::runBoth(MP_calcPixelBasicTools, 16, 5, src, p));
  }
  // A gamma slider below its range gives a steep positive exponent
  // (5.975 squared): black stays black, white white.
  const Picture ends = {0, 0, 0, 65535, 65535, 65535};
  const Picture out = tonetest::runBoth(MP_calcPixelBasicTools, 2, 1, ends, Record(0.5f, 0.5f, -2.0f));
  EXPECT_EQ(out[0], 0);
  EXPECT_GE(out[3], 65534);
}

TEST_F(BasicTools, DirectCallInPlaceChangesThePictureAndReportsInsideTheCallersShare) {
  // As the looks call it: their own record, layer method 0 at 100 %, no
  // geometry, the picture as source and destination.
  static std::vector<float> reports;
  reports.clear();
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float value) { reports.push_back(value); });
  const int w = 12, h = 700;
  const Picture src = TestPictures::Noise(w, h, 7);
  MP_Params p = Record(0.6f, 0.55f, 0.45f);
  Picture pic = src;
  MP_SetProgressTriple(2, 0.4f, 0.2f);
  ASSERT_EQ(MP_calcPixelBasicTools(w, h, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
  MP_SetProgressSink(previous);
  EXPECT_EQ(p.geometry_needed, 0);
  for (size_t i = 0; i < src.size(); i += 11)
    ASSERT_NEAR(pic[i], Expected(src[i] / 65535.0, 0.6, 0.55, 0.45, 1.0) * 65535.0, 2.0) << i;
  ASSERT_FALSE(reports.empty());
  for (float r : reports) {
    EXPECT_GE(r, 0.4f);
    EXPECT_LE(r, 0.6f + 1e-6f);
  }
}

}  // namespace
