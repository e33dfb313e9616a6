// Gradation curves: the gain that puts a pixel's luminance on the curve, the
// fixed end abscissae, black below luminance 1, HSL / HSV keeping grey, the
// logarithmic variant's squared points (and the caller's record left alone),
// damaged support points, the bands by pixel count, the per-pixel luminance
// option without memory, and progress.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/framework/framework_alloc.h"
#include "engine/filters/tone/gradation_curve.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

struct Variant {
  const char* name;
  tonetest::Kernel run;
  bool gain;  // the luminance gain variants
};
const Variant kVariants[] = {{"linear", MP_calcPixelGradationLagrange, true},
                             {"logarithmic", MP_calcPixelLogGradationLagrange, true},
                             {"HSL", MP_calcPixelGradationHSLLagrange, false},
                             {"HSV", MP_calcPixelGradationHSVLagrange, false}};

MP_Params Curve(const float (&y)[6]) {
  MP_Params p = tonetest::record(1);
  FilterTest::SetCurve(p, 0, y);
  return p;
}

const float kDiagonal[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

class Gradation : public ToneKernelTest {
 protected:
  void TearDown() override {
    MP_UI_SetLuminanceAutoPerPixel(0);
    MP_ArmFrameworkAllocFailure(-1);
    MP_ArmScratchBufferFailure(-1);
    ToneKernelTest::TearDown();
  }
};

TEST_F(Gradation, FlatCurvePutsEveryLuminanceOnItKeepingTheColourProportions) {
  // Curve 0.5 everywhere: gain 0.5 / Y per pixel, so each pixel's luminance
  // becomes 32767.5 and its channels keep their ratios.
  MP_Params p = Curve({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  const Picture src = {1000, 1000, 1000, 20000, 20000, 20000, 60000, 60000, 60000, 30000, 10000, 5000};
  const Picture out = tonetest::runBoth(MP_calcPixelGradationLagrange, 4, 1, src, p);
  for (int px = 0; px < 4; ++px) {
    const double y = 0.299 * src[3 * px] + 0.587 * src[3 * px + 1] + 0.114 * src[3 * px + 2];
    const double g = 0.5 * 65535.0 / std::floor(y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[3 * px + c], g * src[3 * px + c], 2.0) << px << " " << c;
  }
}

TEST_F(Gradation, DiagonalPointsGiveNearlyButNotExactlyTheIdentity) {
  // The curve's ends sit at -0.01 and 1.01, so the diagonal points do not
  // make a straight line; the logarithmic variant squares them onto the
  // diagonal again.
  const Picture src = TestPictures::Noise(50, 30, 8, 500, 65000);
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    const Picture out = tonetest::runBoth(v.run, 50, 30, src, Curve(kDiagonal));
    EXPECT_GT(tonetest::maxDiff(out, src), 2);
    EXPECT_LT(tonetest::meanDiff(out, src), 120.0);
  }
}

TEST_F(Gradation, LuminanceBelowOneTurnsBlackInTheGainVariants) {
  // Blue 10 alone weighs 0.721 with the usual weights: index 0, gain 0, even
  // where the curve lifts the shadows.
  MP_Params p = Curve({0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f});
  FilterTest::SetLuminance(p);
  const Picture src = {0, 0, 10, 0, 0, 0, 0, 0, 20};
  for (const Variant& v : kVariants) {
    if (!v.gain) continue;
    SCOPED_TRACE(v.name);
    const Picture out = tonetest::runBoth(v.run, 3, 1, src, p);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[5], 0);
    EXPECT_GT(out[8], 20) << "blue 20 weighs 1.44: index 1, lifted";
    // In the full worker the filtered colour is black too.
    MP_Params q = p;
    q.p[1][1] = 99.0f;
    EXPECT_LE(tonetest::runBoth(v.run, 3, 1, src, q)[2], 1);
  }
}

TEST_F(Gradation, LiftedChannelsAreCutAtWhite) {
  MP_Params p = Curve({0.0f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f});
  const Picture src = {60000, 20000, 3000};
  for (const Variant& v : kVariants) {
    if (!v.gain) continue;
    EXPECT_EQ(tonetest::runBoth(v.run, 1, 1, src, p)[0], 65535) << v.name;
    MP_Params q = p;
    q.p[1][1] = 99.9f;
    EXPECT_GE(tonetest::runBoth(v.run, 1, 1, src, q)[0], 65535 - 61) << v.name;
  }
}

TEST_F(Gradation, HslAndHsvKeepGreyGreyAndMoveOnlyItsLevel) {
  MP_Params p = Curve({0.1f, 0.35f, 0.55f, 0.7f, 0.85f, 1.0f});
  Picture src = TestPictures::Noise(40, 10, 9);
  for (size_t i = 0; i < src.size(); i += 3) src[i + 1] = src[i + 2] = src[i];
  for (const Variant& v : kVariants) {
    if (v.gain) continue;
    SCOPED_TRACE(v.name);
    const Picture out = tonetest::runBoth(v.run, 40, 10, src, p);
    for (size_t i = 0; i < out.size(); i += 3) {
      ASSERT_EQ(out[i], out[i + 1]) << i;
      ASSERT_EQ(out[i], out[i + 2]) << i;
      // The curve lies above the diagonal below 0.8: grey there becomes lighter.
      if (src[i] < 0.8 * 65535) {
        ASSERT_GE(out[i] + 1, src[i]) << i;
      }
    }
    EXPECT_GT(tonetest::meanDiff(out, src), 1000.0);
  }
  // A colour keeps its hue in HSV: the channel order stays.
  const Picture colour = {40000, 20000, 10000};
  const Picture out = tonetest::runBoth(MP_calcPixelGradationHSVLagrange, 1, 1, colour, p);
  EXPECT_GT(out[0], out[1]);
  EXPECT_GT(out[1], out[2]);
}

TEST_F(Gradation, LogarithmicVariantSquaresItsOwnCopyOfThePoints) {
  const Picture src = TestPictures::Noise(30, 20, 10);
  const float drawn[6] = {0.1f, 0.3f, 0.5f, 0.7f, 0.8f, 0.95f};
  MP_Params log = Curve(drawn);
  log.p[0][2] = 0.3f;  // x2 0.3 acts at 0.09
  MP_Params linear = log;
  for (int i = 0; i < 12; ++i) linear.p[0][i] = log.p[0][i] * log.p[0][i];
  const Picture viaSquares = tonetest::runBoth(MP_calcPixelGradationLagrange, 30, 20, src, linear);

  // Two calls on one record: the same picture, the record as it was.
  MP_Params record = log;
  Picture first = src, second = src;
  ASSERT_EQ(MP_calcPixelLogGradationLagrange(30, 20, first.data(), first.data(), 6, 6, &record), MP_SUCCESS);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(record.p[0][i], log.p[0][i]) << i;
  ASSERT_EQ(MP_calcPixelLogGradationLagrange(30, 20, second.data(), second.data(), 6, 6, &record), MP_SUCCESS);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, viaSquares);
  EXPECT_NE(first, src);
}

TEST_F(Gradation, UnorderedCoincidentAndDamagedPointsGiveAFiniteCurve) {
  const Picture src = TestPictures::Noise(24, 8, 11);
  const float ordered[12] = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 1.0f};
  // The same inner points in another order give the same curve.
  MP_Params sorted = tonetest::record(1), shuffled = tonetest::record(1);
  std::copy(ordered, ordered + 12, sorted.p[0]);
  std::copy(ordered, ordered + 12, shuffled.p[0]);
  std::swap(shuffled.p[0][2], shuffled.p[0][6]);
  std::swap(shuffled.p[0][3], shuffled.p[0][7]);
  std::swap(shuffled.p[0][4], shuffled.p[0][8]);
  std::swap(shuffled.p[0][5], shuffled.p[0][9]);
  for (const Variant& v : kVariants)
    EXPECT_EQ(tonetest::runBoth(v.run, 24, 8, src, shuffled), tonetest::runBoth(v.run, 24, 8, src, sorted)) << v.name;

  // Coincident, out-of-range and non-number values: a finite table, and
  // points held to 0..1.
  const float nan = std::nanf("");
  const float damaged[][12] = {
      {0.0f, 0.0f, 0.5f, 0.2f, 0.5f, 0.4f, 0.5f, 0.6f, 0.5f, 0.8f, 1.0f, 1.0f},
      {0.0f, -3.0f, 7.0f, 0.2f, -1.0f, 9.0f, nan, 0.6f, 0.3f, nan, 1.0f, 1e30f},
  };
  for (const auto& row : damaged) {
    MP_Params p = tonetest::record(1);
    std::copy(row, row + 12, p.p[0]);
    const MP_CurvePoints q = MP_readCurvePoints(&p, 0, false);
    for (int k = 0; k < 6; ++k) {
      EXPECT_TRUE(q.x[k] >= 0.0f && q.x[k] <= 1.0f);
      EXPECT_TRUE(q.y[k] >= 0.0f && q.y[k] <= 1.0f);
    }
    for (int k = 2; k < 5; ++k) EXPECT_LE(q.x[k - 1], q.x[k]);
    for (const Variant& v : kVariants) {
      SCOPED_TRACE(v.name);
      tonetest::runBoth(v.run, 24, 8, src, p);
      if (v.run == MP_calcPixelLogGradationLagrange) continue;  // its table lies in the scratch buffer
      for (int i = 0; i < 65536; ++i) ASSERT_TRUE(std::isfinite(MP_LUTFloat1[i])) << i;
    }
  }
}

TEST(GradationBands, CountFollowsThePixelCount) {
  struct Case {
    int width, height, threads, bands;
  } cases[] = {
      {100, 1249, 8, 2},  {100, 1249, 2, 2},  {100, 1249, 1, 1},   // below 125,000
      {100, 1250, 8, 4},  {100, 2499, 6, 4},  {100, 2499, 4, 4},   // below 250,000
      {100, 2499, 3, 3},  {100, 4999, 16, 8}, {100, 4999, 5, 5},   // below 500,000
      {100, 5000, 16, 16}, {6000, 4000, 8, 8}, {6000, 4000, 64, 64},
      {1, 1, 4, 2},       {65536, 65536, 3, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MP_curveBandCount(c.width, c.height, c.threads), c.bands)
        << c.width << " x " << c.height << " on " << c.threads;
}

TEST_F(Gradation, PerPixelLuminanceWithoutMemoryForTheColourMap) {
  const Picture src = TestPictures::Noise(20, 12, 12);
  const MP_Params p = Curve({0.0f, 0.35f, 0.55f, 0.7f, 0.85f, 1.0f});
  const Picture global = tonetest::runBoth(MP_calcPixelGradationLagrange, 20, 12, src, p);
  MP_UI_SetLuminanceAutoPerPixel(8737);
  const Picture perPixel = tonetest::runBoth(MP_calcPixelGradationLagrange, 20, 12, src, p);
  EXPECT_NE(perPixel, global);
  EXPECT_NE(tonetest::runBoth(MP_calcPixelLogGradationLagrange, 20, 12, src, p), perPixel);
  MP_Params squared = p;
  for (int i = 0; i < 12; ++i) squared.p[0][i] = std::sqrt(p.p[0][i]);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelLogGradationLagrange, 20, 12, src, squared), perPixel)
      << "the logarithmic variant honours the option as well";
  // No memory for the map: the linear variant goes on with the record's
  // weights, the logarithmic one refuses and leaves the destination.
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelGradationLagrange, 20, 12, src, p), global);
  Picture input = src, out(src.size(), 7);
  MP_Params q = p;
  EXPECT_EQ(MP_calcPixelLogGradationLagrange(20, 12, input.data(), out.data(), 6, 6, &q), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(src.size(), 7));
  MP_ArmFrameworkAllocFailure(-1);
  // Without the scratch table the same.
  MP_UI_SetLuminanceAutoPerPixel(0);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelLogGradationLagrange(20, 12, input.data(), out.data(), 6, 6, &q), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(src.size(), 7));
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelGradationLagrange, 20, 12, src, p), global) << "the linear one needs none";
}

TEST_F(Gradation, ProgressOnceForTheBandedVariantsAndEveryEighthPassForTheLogarithmic) {
  static std::vector<float> reports;
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float value) { reports.push_back(value); });
  restartEngine(1);
  const Picture src = TestPictures::Noise(4, 64 * 20, 13);  // 20 passes on one thread
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    reports.clear();
    MP_Params p = Curve(kDiagonal);
    Picture pic = src;
    MP_SetProgressTriple(1, 0.5f, 0.25f);
    ASSERT_EQ(v.run(4, 64 * 20, pic.data(), pic.data(), 6, 6, &p), MP_SUCCESS);
    const std::vector<float> want = v.run == MP_calcPixelLogGradationLagrange
                                        ? std::vector<float>{0.5f + 0.25f / 20, 0.5f + 0.25f * 9 / 20,
                                                             0.5f + 0.25f * 17 / 20}
                                        : std::vector<float>{0.75f};
    ASSERT_EQ(reports.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(reports[i], want[i]);
  }
  MP_SetProgressSink(previous);
}

}  // namespace
