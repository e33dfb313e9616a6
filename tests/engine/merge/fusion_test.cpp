// Weight normalisation, the three fusion methods, the luminance bounds and
// the dynamic range.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/framework/tone_tables.h"
#include "engine/merge/fusion.h"
#include "engine/merge/hdr_weights.h"
#include "tests/engine/merge/fusion_test_support.h"
#include "tests/engine/merge/merge_test_support.h"

using MergeTest::Series;

namespace {

// Puts the fusion settings, which are global and outlive a single test, into a known state. In
// these tests the smoothing value picks the method: 0 is the discrete formula, 1 the integral and
// a larger value such as 2 the curve fusion. SetUp starts with the discrete one and with empty
// luminance bounds, so a test switches to another method itself.
class Fusion : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_calcSignedCurveTable(0.5f);  // V[m] = m * 32767 / 32768
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_UI_SetHDRWeightFloor(0.0f);
    MP_UI_SetHDRWeightType(0);
    MP_UI_SetFocusStackMode(0);
    MP_UI_SetFusionPostPass(0);
    MP_FusionResetLuminanceBounds();
  }
  void TearDown() override {
    MP_UI_SetFocusStackMode(0);
    // SetUp does not touch this setting, and the variants test ends with it at 2, so it is put
    // back here.
    MP_UI_SetFocusStackNormalize(1);
    MP_UI_SetHDRCurveSmoothing(1.0f);
    EngineFixture::TearDown();
  }
  // The output curve of the fusion as a reference, in double precision.
  static double Output(double v, double contrast) {
    // L is the steepness, 0.1 at contrast 0.5 and 0.8 at both ends. M shifts the curve, from 1.732
    // at contrast 0 to 0.01 at contrast 1.
    const double L = std::fabs(contrast - 0.5) * 2.0 * 0.7 + 0.1, M = 1.732 - contrast * 1.722;
    auto S = [&](double x) { return 1.0 / (std::exp(-(10.0 * x - 5.0) * L) * M + 1.0); };
    // Subtracting S(0) and dividing by S(1) - S(0) pins 0 to 0 and 1 to 65535 whatever the
    // contrast. At contrast 0.5 the middle v = 0.5 gives (0.5345 - 0.4105) / 0.2438 = 0.508, about
    // 33320.
    return std::clamp((S(v) - S(0.0)) * 65535.0 / (S(1.0) - S(0.0)), 0.0, 65535.0);
  }
};

// The sum of 40000 calls for a factor of 65535 / 40000 = 1.638. The expected values correspond to
// 419 / 256 = 1.637, truncated: 30000 * 419 / 256 = 49101 and 10000 * 419 / 256 = 16367. Together
// they make 65468, hence "about one".
TEST_F(Fusion, NormalisationScalesWeightsToAboutOneAndLeavesSingleMapsAlone) {
  Series s(4, 3, 2);
  std::fill(s.weights[0].begin(), s.weights[0].end(), 30000);
  std::fill(s.weights[1].begin(), s.weights[1].end(), 10000);
  s.weights[0][5] = 0;
  s.weights[1][5] = 0;  // a zero sum stays zero
  MP_FusionWeightsBand(&s.context, 0, 3, 0);
  EXPECT_EQ(s.weights[0][0], 49101);
  EXPECT_EQ(s.weights[1][0], 16367);
  EXPECT_EQ(s.weights[0][5], 0);

  Series one(4, 3, 2);
  std::fill(one.weights[0].begin(), one.weights[0].end(), 30000);
  one.context.weightMaps[1] = nullptr;
  MP_FusionWeightsBand(&one.context, 0, 3, 0);
  EXPECT_EQ(one.weights[0][0], 30000);
  // Rows outside the band stay.
  Series band(4, 3, 2);
  std::fill(band.weights[0].begin(), band.weights[0].end(), 30000);
  std::fill(band.weights[1].begin(), band.weights[1].end(), 10000);
  // The band is half-open and holds row 1 alone, so with width 4 pixels 4 to 7 change; pixels 0
  // and 8 probe the rows on both sides.
  MP_FusionWeightsBand(&band.context, 1, 2, 0);
  EXPECT_EQ(band.weights[0][0], 30000);
  EXPECT_EQ(band.weights[0][4], 49101);
  EXPECT_EQ(band.weights[0][8], 30000);
}

TEST_F(Fusion, FocusStackNormalisationVariants) {
  MP_UI_SetFocusStackMode(1);
  // Ties are the main point of the table: in variant 0 two maps at 500 share the value as 250
  // each, in variant 1 both get the full 65535. The smaller map drops to 0 in both.
  struct Case {
    int variant, choice;
    uint16_t in[3];
    uint16_t out[3];
  } cases[] = {
      {0, 0, {500, 500, 200}, {250, 250, 0}},
      {0, 0, {0, 0, 0}, {0, 0, 0}},
      {1, 0, {500, 500, 200}, {65535, 65535, 0}},
      {1, 0, {200, 254, 254}, {0, 0, 65535}},   // max <= 254: only the last map, and only as a maximum
      {1, 0, {254, 254, 100}, {0, 0, 0}},
      {1, 1, {254, 254, 100}, {65535, 0, 0}},   // choice flag: the first map is the designated one
      {2, 0, {500, 400, 300}, {500, 400, 300}},  // unknown variant: unchanged
  };
  for (const Case &c : cases) {
    MP_UI_SetFocusStackNormalize(c.variant);
    Series s(2, 1, 3);
    for (int k = 0; k < 3; ++k) std::fill(s.weights[k].begin(), s.weights[k].end(), c.in[k]);
    MP_FusionWeightsBand(&s.context, 0, 1, c.choice);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.weights[k][1], c.out[k]) << "variant " << c.variant << " map " << k;
  }
}

TEST_F(Fusion, SingleExposureDiscreteOutputCurveValues) {
  // Expected output for inputs of 65535 and 32768. Contrast 0 pulls the middle down to 24295,
  // contrast 1 lifts it to 63729, and 0.5 leaves it almost in place.
  struct Case {
    float contrast;
    uint16_t full, half;
  } cases[] = {{0.5f, 65526, 33316}, {0.0f, 65532, 24295}, {1.0f, 65534, 63729}};
  // A single exposure falls back to the discrete formula in every mode.
  for (float sigma : {0.0f, 1.0f, 2.0f}) {
    MP_UI_SetHDRCurveSmoothing(sigma);
    for (const Case &c : cases) {
      Series s(3, 1, 1);
      s.fillPixel(0, 0, 65535, 32768, 0);
      s.fillPixel(0, 1, 0, 65535, 32768);
      std::fill(s.weights[0].begin(), s.weights[0].end(), 65535);
      s.context.contrast = c.contrast;
      MP_FuseExposuresBand(&s.context, 0, 1);
      EXPECT_NEAR(s.result[0], c.full, 1) << c.contrast << " sigma " << sigma;
      EXPECT_NEAR(s.result[1], c.half, 1) << c.contrast << " sigma " << sigma;
      EXPECT_EQ(s.result[2], 0);
      EXPECT_EQ(s.result[3], 0);
    }
  }
}

TEST_F(Fusion, ZeroWeightsGiveThePlainMeanInEveryMethod) {
  const int n = 3;
  Series s(5, 2, n);
  const uint16_t values[n][3] = {{1000, 50000, 20000}, {30000, 60000, 0}, {65535, 2000, 40000}};
  for (int k = 0; k < n; ++k)
    for (size_t p = 0; p < 10; ++p) s.fillPixel(k, p, values[k][0], values[k][1], values[k][2]);
  // Every weight becomes 32: the discrete factor of each exposure is
  // ((2^30 / 96 >> 1) * 16 >> 15) / 2^29 = 2730 / 2^29, just below 1 / (3 * 65535).
  const double discreteFactor = 2730.0 / 536870912.0;
  for (int c = 0; c < 3; ++c) {
    // For red the sum is 96535, so the curve gets 96535 * 2730 / 2^29 = 0.4909 where the exact
    // mean is 0.4910.
    const double sum = values[0][c] + values[1][c] + values[2][c];
    MP_UI_SetHDRCurveSmoothing(0.0f);
    MP_FuseExposuresBand(&s.context, 0, 2);
    EXPECT_NEAR(s.result[3 * 7 + c], Output(sum * discreteFactor, 0.5), 1) << "discrete " << c;
    // Integral with the weight floor 1: every colour weighs alike.
    MP_UI_SetHDRCurveSmoothing(1.0f);
    // The floor f turns a curve value w into (1 - f) * w + f, so f = 1 gives 1 for any colour and
    // the fusion has to return the plain mean.
    MP_UI_SetHDRWeightFloor(1.0f);
    MP_FuseExposuresBand(&s.context, 0, 2);
    EXPECT_NEAR(s.result[3 * 7 + c], Output(sum / 3.0 / 65535.0, 0.5), 1) << "integral " << c;
    MP_UI_SetHDRWeightFloor(0.0f);
  }
  // Curve fusion of identical exposures with the floor 1 stays near their colour.
  MP_UI_SetHDRCurveSmoothing(2.0f);
  Series same(2, 1, n);
  for (int k = 0; k < n; ++k)
    for (size_t p = 0; p < 2; ++p) same.fillPixel(k, p, 30000, 30000, 30000);
  MP_FuseExposuresBand(&same.context, 0, 1);
  EXPECT_NEAR(same.result[0], Output(30000.0 / 65535.0, 0.5), 900);
}

TEST_F(Fusion, CurveFusionWithTooFewSamplesFusesDiscretely) {
  // n = 3: N = trunc(5 sigma) is 0 for sigma 0.1 and 1 for 0.3.
  Series s(4, 2, 3);
  for (int k = 0; k < 3; ++k)
    for (size_t p = 0; p < 8; ++p) s.fillPixel(k, p, 10000 * (k + 1), 5000 + p * 100, 40000);
  for (int k = 0; k < 3; ++k) std::fill(s.weights[k].begin(), s.weights[k].end(), 20000 * (k + 1));
  MP_UI_SetHDRCurveSmoothing(0.0f);
  MP_FuseExposuresBand(&s.context, 0, 2);
  const std::vector<uint16_t> discrete = s.result;
  // Guards the comparison below: two black pictures would be equal too.
  ASSERT_GT(discrete[0], 0);
  for (float sigma : {0.1f, 0.3f}) {
    std::fill(s.result.begin(), s.result.end(), 0);
    MP_UI_SetHDRCurveSmoothing(sigma);
    MP_FuseExposuresBand(&s.context, 0, 2);
    EXPECT_EQ(s.result, discrete) << sigma;
  }
  // With enough samples the curve fusion gives its own, non-black result.
  MP_UI_SetHDRCurveSmoothing(2.0f);
  std::fill(s.result.begin(), s.result.end(), 0);
  MP_FuseExposuresBand(&s.context, 0, 2);
  EXPECT_GT(s.result[0], 1000);
  EXPECT_GT(s.result[2], 1000);
}

TEST_F(Fusion, HighlightsComeFromTheMoreWeightedExposureAndManualWeightsSetThePostPassFlag) {
  Series s(2, 1, 2);
  s.fillPixel(0, 0, 10000, 10000, 10000);
  s.fillPixel(1, 0, 60000, 60000, 60000);
  s.fillPixel(0, 1, 10000, 10000, 10000);
  s.fillPixel(1, 1, 60000, 60000, 60000);
  // Both pixels start alike, with equal weights for a dark and a bright exposure. The manual
  // weight then takes the bright one out of pixel 1, which must come out darker than pixel 0.
  std::fill(s.weights[0].begin(), s.weights[0].end(), 32768);
  std::fill(s.weights[1].begin(), s.weights[1].end(), 32768);
  s.manual[1][1] = -20000;  // push exposure 1 out of pixel 1
  MP_FuseExposuresBand(&s.context, 0, 1);
  EXPECT_LT(s.result[3], s.result[0]);
  EXPECT_EQ(MP_UI_GetFusionPostPass(), 1);
  // Without manual weights the flag stays as the caller left it.
  MP_UI_SetFusionPostPass(0);
  // The manual maps stay attached; it is their zero values that must leave the flag alone.
  s.manual[1][1] = 0;
  MP_FuseExposuresBand(&s.context, 0, 1);
  EXPECT_EQ(MP_UI_GetFusionPostPass(), 0);
}

TEST_F(Fusion, MissingResultOrMemoryLeavesTheRowsUntouched) {
  Series s(3, 2, 2);
  std::fill(s.result.begin(), s.result.end(), 777);
  s.fillPixel(0, 0, 60000, 60000, 60000);
  s.context.result = nullptr;
  MP_FuseExposuresBand(&s.context, 0, 2);
  s.context.result = s.result.data();
  // From here until the call with 0 the band functions get no working memory. That covers the
  // normalisation too, which would otherwise scale 100 and 300 to about a quarter and three
  // quarters of 65535.
  MP_MergeSimulateOutOfMemory(1);
  MP_FuseExposuresBand(&s.context, 0, 2);
  std::fill(s.weights[0].begin(), s.weights[0].end(), 100);
  std::fill(s.weights[1].begin(), s.weights[1].end(), 300);
  MP_FusionWeightsBand(&s.context, 0, 2, 0);
  // Switched off before the first ASSERT, which leaves the test on failure and would skip this
  // line.
  MP_MergeSimulateOutOfMemory(0);
  for (uint16_t v : s.result) ASSERT_EQ(v, 777);
  EXPECT_EQ(s.weights[0][0], 100);
  // No slot taking part: nothing written.
  Series none(3, 2, 1);
  std::fill(none.result.begin(), none.result.end(), 5);
  // Image and weight map stay attached; the missing manual map alone takes the slot out.
  none.context.manualWeightMaps[0] = nullptr;
  MP_FuseExposuresBand(&none.context, 0, 2);
  for (uint16_t v : none.result) ASSERT_EQ(v, 5);
}

struct BandJob {
  SFusionContext *context;
};

// Adapts the band function to the task signature. The tasks share one context and write to
// separate rows, from firstRow up to but not including endRow.
void FuseBandTask(TaskFuncParams p) {
  MP_FuseExposuresBand(static_cast<SFusionContext *>(p.context), p.firstRow, p.endRow);
}

TEST_F(Fusion, BandsOnSeveralThreadsGiveTheSameResultAndBoundsAsOneThread) {
  const int width = 32, height = 64, n = 3;
  Series s(width, height, n);
  for (int k = 0; k < n; ++k) {
    s.images[k] = MergeTest::TexturedPicture(width, height, 11 + k);
    for (size_t p = 0; p < s.weights[k].size(); ++p) s.weights[k][p] = static_cast<uint16_t>((p * 37 + k * 9001) % 60000);
  }
  // The new pictures brought their own storage, so the context points at the old buffers until it
  // is bound again.
  s.bind();
  for (float sigma : {0.0f, 1.0f}) {
    MP_UI_SetHDRCurveSmoothing(sigma);
    MP_FusionResetLuminanceBounds();
    MP_FuseExposuresBand(&s.context, 0, height);
    const std::vector<uint16_t> single = s.result;
    float one[3];
    MP_FusionGetLuminanceBounds(&one[0], &one[1], &one[2]);
    // The three values are the maximum, the minimum and the next value above the minimum, in that
    // order.
    EXPECT_LT(one[1], one[2]);
    EXPECT_LT(one[2], one[0]);

    // 64 one-row bands spread over 8 alignment-thread groups, started in
    // reverse order, all running at once.
    std::fill(s.result.begin(), s.result.end(), 0);
    // Without this reset the bounds of the single run would stay and hide values the bands failed
    // to gather.
    MP_FusionResetLuminanceBounds();
    for (int band = 63; band >= 0; --band) {
      TaskFuncParams p{};
      p.firstRow = band;
      p.endRow = band + 1;
      p.context = &s.context;
      RunTaskInGroup(FuseBandTask, p, 1 + band % 8);
    }
    for (int g = 1; g <= 8; ++g) WaitForTaskGroup(g);
    float many[3];
    MP_FusionGetLuminanceBounds(&many[0], &many[1], &many[2]);
    // Exact equality is meant: neither pixels nor bounds may depend on the order in which the
    // bands finish.
    EXPECT_EQ(s.result, single) << sigma;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(many[i], one[i]) << sigma << " bound " << i;
  }
}

TEST_F(Fusion, DynamicRangeFromTheBounds) {
  MP_FusionSetLuminanceBounds(0.9f, 0.1f, 0.18f);
  float b = 0, c = 0;
  // b is 0.1 ^ 1.39 = 0.0407 and c is 1; the range is their ratio, 1 / 0.0407 = 24.5.
  EXPECT_NEAR(MP_FusionDynamicRange(nullptr, &b, &c), 24.5, 0.1);
  EXPECT_NEAR(b, std::pow(0.1, 1.39), 1e-4);
  EXPECT_FLOAT_EQ(c, 1.0f);
  // The next value equal to the minimum: b = 0, the ratio falls back to 1.
  MP_FusionSetLuminanceBounds(0.9f, 0.1f, 0.1f);
  EXPECT_EQ(MP_FusionDynamicRange(nullptr, nullptr, nullptr), 1.0);
}

TEST_F(Fusion, WeightCurveTypesAndFloor) {
  const float r = 0.2f, g = 0.5f, b = 0.8f;
  // These inputs give m = 0.5, p = 0.08 and q = 0.711, which keeps the curves apart: type 0 yields
  // 0.5, type 1 0.846 and type 6 0.163.
  const float m = (r + g + b) * 0.33333f, p = r * g * b, q = std::sqrt(m * 0.99f + 0.01f);
  const float expected[8] = {1 - m, (1 - p) * (1 - p), 1 - std::min({r, g, b}), (1 - q) * (1 - m),
                             0.9f * q * (1 - p) + 0.1f * (1 - m), 0.9f * m * (1 - p) + 0.1f * (1 - m),
                             q * (1 - p) * (1 - m) * (1 - m), 0.0f};
  for (int t = 0; t < 8; ++t) EXPECT_NEAR(MP_FusionWeightCurve(t, r, g, b), expected[t], 1e-5) << t;
  MP_UI_SetHDRWeightFloor(0.1f);
  EXPECT_NEAR(MP_FusionWeightCurve(0, r, g, b), 0.9f * (1 - m) + 0.1f, 1e-5);
  // An unknown type has the curve value 0, so the floor is all that is left: 0.9 * 0 + 0.1.
  EXPECT_NEAR(MP_FusionWeightCurve(-1, r, g, b), 0.1f, 1e-6);
}

}  // namespace
