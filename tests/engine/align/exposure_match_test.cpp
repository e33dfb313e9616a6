// Brightness matching of an exposure to a target mean luminance, its curve
// tables and the mean-luminance measure it relies on.

#include <cmath>
#include <memory>

#include "engine/core/params.h"
#include "tests/engine/align/align_test_support.h"

namespace {

using namespace AlignTest;

// Runs two brightness correctors, one using a curve and one using a plain factor, on a full-size
// picture together with its preview. The caller supplies the current mean, usually measured on the
// preview, and both pictures are then changed in place by one mapping. The tests measure the
// result again with the engine's mean luminance. The later tests go below the correctors and check
// the table functions, which take their strength from a parameter record, and the mean itself.
float Mean(const Image &img, int w, int h) { return MP_CalcMeanLuminance(float(w), float(h), img.data()); }

// The table tests steer the strength through p[1][0]. p[0][0] keeps its first value, 0 for the
// factor and 0.5 for the power curve.
std::unique_ptr<MP_Params> Params(float p0, float p1) {
  auto p = std::make_unique<MP_Params>();
  p->p[0][0] = p0;
  p->p[1][0] = p1;
  return p;
}

class ExposureMatchTest : public AlignFixture {
 protected:
  // A full-size exposure and its preview, both from one synthetic view.
  static constexpr int W = 320, H = 240, W2 = 160, H2 = 120;
  SceneView full{W, H, 3};
  SceneView small{W2, H2, 3};
};

using Corrector = int (*)(int, int, int, int, float, float, unsigned short *, void *, unsigned short *);

TEST_F(ExposureMatchTest, BothCorrectorsReachReachableTargets) {
  struct Case {
    const char *name;
    Corrector corrector;
    double ev;
    float target;
  };
  const Case cases[] = {
      {"curve, brighten", MP_MatchLuminanceCurve, -2, 0.5f},
      {"curve, darken", MP_MatchLuminanceCurve, 2, 0.4f},
      {"factor, brighten", MP_MatchExposureFactor, -2, 0.45f},
      {"factor, darken", MP_MatchExposureFactor, 2, 0.3f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Image image = full.Moved(c.ev, 0, 0), preview = small.Moved(c.ev, 0, 0);
    const float current = Mean(preview, W2, H2);
    // The start must lie more than 0.05 from the target; otherwise a corrector that did nothing
    // could pass the 0.01 tolerance below.
    ASSERT_GT(std::fabs(current - c.target), 0.05f);
    ASSERT_EQ(c.corrector(W, H, W2, H2, current, c.target, image.data(), nullptr, preview.data()), MP_SUCCESS);
    EXPECT_NEAR(Mean(preview, W2, H2), c.target, 0.01f);
    // The full image is held to the same target although the current mean passed in came from the
    // preview alone.
    EXPECT_NEAR(Mean(image, W, H), c.target, 0.01f);
  }
}

TEST_F(ExposureMatchTest, FullImageAndPreviewGoThroughTheSameCurve) {
  for (Corrector corrector : {Corrector(MP_MatchLuminanceCurve), Corrector(MP_MatchExposureFactor)}) {
    // Every sample value appears in both pictures; equal values must map
    // to equal values.
    Image image(static_cast<size_t>(W) * H * 3), preview(static_cast<size_t>(W2) * H2 * 3);
    // 97 shares no factor with 40000, so each run of 40000 samples visits every value from 0 to
    // 39999 once. The picture has 230400 samples and the preview 57600, so both hold them all.
    // Index 413 gives 40061, which wraps to 61.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint16_t>((i * 97) % 40000);
    for (size_t i = 0; i < preview.size(); ++i) preview[i] = static_cast<uint16_t>((i * 97) % 40000);
    const Image before = image;
    ASSERT_EQ(corrector(W, H, W2, H2, Mean(preview, W2, H2), 0.5f, image.data(), nullptr, preview.data()), 0);
    for (size_t i = 0; i < preview.size(); ++i) {
      ASSERT_EQ(image[i], preview[i]) << i;  // the same source values at the same places
      // The mean of about 0.31 has to rise to 0.5, so samples must grow. The darkest are left out:
      // a 0, for one, stays 0 under any factor.
      if (before[i] > 1000) {
        ASSERT_GT(image[i], before[i]) << i;
      }
    }
  }
}

TEST_F(ExposureMatchTest, EqualCurrentAndTargetChangeNothing) {
  // The current value is the caller's; with current = target nothing is
  // evaluated even though the pictures' own mean is far off.
  for (Corrector corrector : {Corrector(MP_MatchLuminanceCurve), Corrector(MP_MatchExposureFactor)}) {
    Image image = full.Moved(-2, 0, 0), preview = small.Moved(-2, 0, 0);
    const Image i0 = image, p0 = preview;
    EXPECT_EQ(corrector(W, H, W2, H2, 0.6f, 0.6f, image.data(), nullptr, preview.data()), MP_SUCCESS);
    EXPECT_EQ(image, i0);
    EXPECT_EQ(preview, p0);
  }
}

TEST_F(ExposureMatchTest, HalfAThousandthIsBelowTheFactorsToleranceButNotTheCurves) {
  Image image = full.Moved(-2, 0, 0), preview = small.Moved(-2, 0, 0);
  const Image i0 = image, p0 = preview;
  // The gap is 0.0005, and the factor treats that as already reached. This call has to come first:
  // it leaves the pictures untouched, so the curve below starts from the same ones.
  EXPECT_EQ(MP_MatchExposureFactor(W, H, W2, H2, 0.4995f, 0.5f, image.data(), nullptr, preview.data()), 0);
  EXPECT_EQ(image, i0);
  EXPECT_EQ(preview, p0);
  // The curve searches, measures the darker picture and brightens it.
  EXPECT_EQ(MP_MatchLuminanceCurve(W, H, W2, H2, 0.4995f, 0.5f, image.data(), nullptr, preview.data()), 0);
  EXPECT_NE(preview, p0);
  EXPECT_GT(Mean(preview, W2, H2), Mean(p0, W2, H2) + 0.05f);
}

TEST_F(ExposureMatchTest, TinyPreviewsWorkOnATwoByTwoCopy) {
  int ww = 0, hh = 0;
  // Both sizes fit a quarter of each side with a floor of 2: 400 becomes 100, while 7 and 5 would
  // become 1 and are raised to 2.
  MP_MatchWorkingSize(5, 5, &ww, &hh);
  EXPECT_EQ(ww, 2);
  EXPECT_EQ(hh, 2);
  MP_MatchWorkingSize(400, 7, &ww, &hh);
  EXPECT_EQ(ww, 100);
  EXPECT_EQ(hh, 2);
  for (Corrector corrector : {Corrector(MP_MatchLuminanceCurve), Corrector(MP_MatchExposureFactor)}) {
    // A grey of 10000 has a mean of about 0.153, so reaching 0.4 takes a factor of roughly 2.6,
    // well inside the range.
    Image image = Uniform(5, 5, 10000, 10000, 10000), preview = image;
    EXPECT_EQ(corrector(5, 5, 5, 5, Mean(preview, 5, 5), 0.4f, image.data(), nullptr, preview.data()), 0);
    EXPECT_NEAR(Mean(preview, 5, 5), 0.4f, 0.01f);
  }
}

TEST_F(ExposureMatchTest, UnreachableTargetsStopAtTheEndOfTheRange) {
  Image image = Uniform(8, 8, 100, 100, 100), preview = image;
  // A target out of reach still returns 0. The samples stop at 100 x 11 = 1100, a mean of about
  // 0.017 and far from 0.9.
  EXPECT_EQ(MP_MatchExposureFactor(8, 8, 8, 8, Mean(preview, 8, 8), 0.9f, image.data(), nullptr, preview.data()), 0);
  EXPECT_EQ(preview[0], 1100);  // factor 11
  image = Uniform(8, 8, 100, 100, 100);
  preview = image;
  EXPECT_EQ(MP_MatchLuminanceCurve(8, 8, 8, 8, Mean(preview, 8, 8), 0.99f, image.data(), nullptr, preview.data()), 0);
  // The curve lifts the same 100 much further than the factor can. Only a lower bound is checked;
  // a mean of 0.99 would need about 64880.
  EXPECT_GT(preview[0], 30000);
}

TEST_F(ExposureMatchTest, BadArgumentsLeaveThePicturesAlone) {
  Image image = Uniform(8, 8, 100, 100, 100), preview = image;
  for (Corrector corrector : {Corrector(MP_MatchLuminanceCurve), Corrector(MP_MatchExposureFactor)}) {
    EXPECT_EQ(corrector(8, 8, 8, 8, 0.1f, 0.5f, nullptr, nullptr, preview.data()), MP_ZEROPOINTER);
    EXPECT_EQ(corrector(8, 8, 8, 8, 0.1f, 0.5f, image.data(), nullptr, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(corrector(8, 8, 0, 8, 0.1f, 0.5f, image.data(), nullptr, preview.data()), MP_NORESOLUTION);
    EXPECT_EQ(corrector(-1, 8, 8, 8, 0.1f, 0.5f, image.data(), nullptr, preview.data()), MP_NORESOLUTION);
  }
  // One check after the loop covers all eight refused calls, because both correctors were given
  // the same two buffers.
  EXPECT_EQ(image, Uniform(8, 8, 100, 100, 100));
  EXPECT_EQ(preview, image);
}

TEST_F(ExposureMatchTest, FactorTablesFollowTheBrightnessParameter) {
  struct Case {
    float parameter, factor;
  };
  // From 0.5 upwards the factor is 1 + 20 x (parameter - 0.5), so 0.75 gives 6 and 1 gives 11.
  // Below 0.5 it is the reciprocal of the mirrored value: 0.25 gives 1/6.
  const Case cases[] = {{0.25f, 1.0f / 6.0f}, {0.0f, 1.0f / 11.0f}, {0.5f, 1.0f}, {1.0f, 11.0f}, {0.75f, 6.0f}};
  for (const Case &c : cases) EXPECT_FLOAT_EQ(MP_ExposureFactorOf(c.parameter), c.factor) << c.parameter;

  Image img = {60000, 6000, 0, 65535, 12000, 600};
  Image out(img.size());
  auto p = Params(0, 0.25f);
  EXPECT_EQ(MP_ApplyExposureFactor(2, 1, img.data(), out.data(), 6, 6, p.get()), 0);
  // Fractions are cut off, not rounded: 65535 / 6 = 10922.5 becomes 10922.
  EXPECT_EQ(out, (Image{10000, 1000, 0, 10922, 2000, 100}));
  p->p[1][0] = 1.0f;  // factor 11: everything above 5957 saturates
  EXPECT_EQ(MP_ApplyExposureFactor(2, 1, img.data(), out.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(out, (Image{65535, 65535, 0, 65535, 65535, 6600}));

  // Mean with the factor, from the 12-bit integer weights: 3 x 1365 / 4096.
  const Image grey = Uniform(2, 2, 30000, 30000, 30000);
  p->p[1][0] = 0.25f;
  // 30000 / 6 = 5000 per sample. Each third of 4096 is cut to 1365, so the weights add up to 4095
  // and the mean falls just short of 5000 / 65535.
  EXPECT_NEAR(MP_CalcMeanLuminanceWithFactor(2, 2, grey.data(), p.get()), 4095.0 * 5000 / (65535.0 * 4096), 1e-6);
  p->p[1][0] = 0.5f;
  // Factor 1 must agree with the plain mean. The tolerance leaves room for the missing 1/4096,
  // about 0.0001 here.
  EXPECT_NEAR(MP_CalcMeanLuminanceWithFactor(2, 2, grey.data(), p.get()), Mean(grey, 2, 2), 0.001f);
}

TEST_F(ExposureMatchTest, PowerCurveTable) {
  Image img = {0, 65535, 32768, 16384, 100, 50000};
  Image out(img.size());
  // Exponent 1: the samples stay within one step of themselves.
  auto p = Params(0.5f, 0.5f);
  ASSERT_EQ(MP_ApplyPowerCurve(2, 1, img.data(), out.data(), 6, 6, p.get()), 0);
  for (size_t i = 0; i < img.size(); ++i) EXPECT_NEAR(out[i], img[i], 1) << i;
  // u = 1: exponent 0.5^1.3, brighter in the middle, the ends fixed.
  p->p[1][0] = 1.0f;
  ASSERT_EQ(MP_ApplyPowerCurve(2, 1, img.data(), out.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 65535);
  // The exponent is about 0.406, which lifts the middle sample from 32768 to roughly 49450.
  EXPECT_NEAR(out[2], std::pow(32768 / 65535.0, std::pow(0.5, 1.3)) * 65535, 2);
  // Starts at 2 because samples 0 and 1 are the fixed ends, which cannot get brighter.
  for (size_t i = 2; i < img.size(); ++i) EXPECT_GT(out[i], img[i]) << i;
  // In place works, and a null record or picture is refused.
  Image inPlace = img;
  ASSERT_EQ(MP_ApplyPowerCurve(2, 1, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(inPlace, out);
  EXPECT_EQ(MP_ApplyPowerCurve(2, 1, img.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_ApplyExposureFactor(2, 1, nullptr, out.data(), 6, 6, p.get()), MP_ZEROPOINTER);
}

TEST_F(ExposureMatchTest, MeanLuminanceUsesTheEngineWeights) {
  EXPECT_EQ(MP_CalcMeanLuminance(4, 4, nullptr), 0.0f);
  EXPECT_EQ(MP_CalcMeanLuminance(0, 4, Uniform(1, 1, 1, 1, 1).data()), 0.0f);
  EXPECT_FLOAT_EQ(MP_CalcMeanLuminance(3, 2, Uniform(3, 2, 65535, 65535, 65535).data()), 1.0f);
  const Image red = Uniform(3, 2, 65535, 0, 0);
  EXPECT_NEAR(MP_CalcMeanLuminance(3, 2, red.data()), 0.3333f, 1e-4f);
  // The setter takes no picture: the weights are engine state, and the next mean of the same red
  // picture already uses them.
  MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
  EXPECT_NEAR(MP_CalcMeanLuminance(3, 2, red.data()), 0.2125f, 1e-4f);
  // Half the pixels black, half white.
  Image half = Uniform(2, 1, 0, 0, 0);
  half[3] = half[4] = half[5] = 65535;
  // The new weights still add up to 1, so white counts as 1 and the mean is (0 + 1) / 2.
  EXPECT_NEAR(MP_CalcMeanLuminance(2, 1, half.data()), 0.5f, 1e-6f);
}

}  // namespace
