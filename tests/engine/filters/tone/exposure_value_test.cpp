// Exposure value and the shadow and highlight normalisation: gains, curves
// and stretches against values computed by hand, the measured dark and
// bright colours, the sample step, the progress and the failures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/balance_shadow_light.h"
#include "engine/filters/tone/exposure_value.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"

namespace {

using ExposureTest::At;
using ExposureTest::Picture;
using ExposureTest::RGB;
using ExposureTest::Samples;

constexpr const char* kExposure = "MP_calcPixelExposureValue";
constexpr const char* kBalance = "MP_calcPixelBalanceShadowLight";
constexpr const char* kBalanceRGB = "MP_calcPixelBalanceRGBShadowLight";

// A grey ramp in steps of 16 (levels 0..65520) and white at the end.
Samples Ramp() {
  return Picture(64, 64, [](int x, int y) {
    const int i = y * 64 + x;
    const uint16_t v = static_cast<uint16_t>(i == 4095 ? 65535 : i * 16);
    return RGB{v, v, v};
  });
}

class ExposureValue : public ExposureTest::Fixture {
 protected:
  MP_Params rec(float exposure, float fine, float opacity = 100.0f) const {
    MP_Params p = record(exposure, -1, 2, 1.0f, 0.0f, opacity);
    p.p[1][0] = fine;
    return p;
  }
};

TEST_F(ExposureValue, NeutralControlsKeepThePicture) {
  const Samples src = TestPictures::Noise(31, 17, 3);
  EXPECT_LE(ExposureTest::MaxDiff(run(kExposure, 31, 17, src, rec(0.5f, 0.5f)), src), 1);
}

TEST_F(ExposureValue, BrightestSettingGainsAndClips) {
  const Samples src = Ramp();
  const Samples out = run(kExposure, 64, 64, src, rec(1.0f, 1.0f));  // v = 1: gain 6.5, exponent 1 / 1.5
  for (size_t i = 0; i < src.size(); i += 3) {
    const double x = src[i] / 65535.0;
    const double expected = std::min(1.0, std::pow(x * 6.5, 1.0 / 1.5));
    ASSERT_NEAR(out[i], std::floor(expected * 65535.0), 1.0) << "level " << src[i];
    if (x > 0.1539) {
      ASSERT_EQ(out[i], 65535) << "level " << src[i];
    }
  }
}

TEST_F(ExposureValue, DarkestSettingStretchesTheRangeItKeeps) {
  // v = -1: gain 1 / 4.75, exponent 2, stretch 0.1 over lo = 0, hi = (1 / 4.75)^2.
  const Samples src = Ramp();
  const Samples out = run(kExposure, 64, 64, src, rec(0.0f, 0.0f));
  const double hi = std::pow(1.0 / 4.75, 2.0);
  for (size_t i = 0; i < src.size(); i += 3) {
    const double w = std::pow(src[i] / 65535.0 / 4.75, 2.0);
    ASSERT_NEAR(out[i], std::floor((w * 0.1 / hi + w * 0.9) * 65535.0), 1.0) << "level " << src[i];
  }
  EXPECT_NEAR(out[src.size() - 1], std::floor((0.1 + 0.9 * hi) * 65535.0), 1.0) << "white";

  // A uniform picture: the range is a single level, hi = lo + 0.001, so
  // only the unstretched share 0.9 remains.
  const Samples flat = TestPictures::Uniform(8, 8, 40000, 40000, 40000);
  const double w = std::pow(40000 / 65535.0 / 4.75, 2.0);
  for (uint16_t v : run(kExposure, 8, 8, flat, rec(0.0f, 0.0f))) ASSERT_NEAR(v, std::floor(0.9 * w * 65535.0), 1.0);
}

TEST_F(ExposureValue, FineControlAddsATenthAndOnlyTheMappingReportsProgress) {
  const Samples src = Ramp();
  // E = 0.2, J = 1: v = (0.1 + 0.2) / 1.1.
  const double v = 0.3 / 1.1, k = 1.0 + 5.5 * v, e = 1.0 / (1.0 + 0.5 * v * v);
  const Samples out = run(kExposure, 64, 64, src, rec(0.6f, 1.0f));
  for (size_t i = 0; i < src.size(); i += 3)
    ASSERT_NEAR(out[i], std::floor(std::min(1.0, std::pow(src[i] / 65535.0 * k, e)) * 65535.0), 1.0);
  EXPECT_EQ(progressOf(kExposure, 64, 64, src, rec(0.6f, 1.0f)), std::vector<float>{0.75f});
}

TEST_F(ExposureValue, MissingWorkingImageLeavesTheDestination) {
  const Samples src = TestPictures::Noise(12, 10, 2);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  const Samples out = run(kExposure, 12, 10, src, rec(0.2f, 0.5f), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Samples(src.size(), 7));
}

class Normalisation : public ExposureTest::Fixture {
 protected:
  // Shadow and highlight slider (0.5 = strength 1) of every channel.
  MP_Params rec(const char* kernel, float shadows, float lights) const {
    const bool rgb = kernel == kBalanceRGB;
    MP_Params p = record(shadows, -1, rgb ? 6 : 2);
    for (int c = 0; c < (rgb ? 3 : 1); ++c) {
      p.p[2 * c][0] = shadows;
      p.p[2 * c + 1][0] = lights;
    }
    return p;
  }
};

TEST_F(Normalisation, StrengthsZeroKeepThePicture) {
  const Samples src = TestPictures::Noise(40, 30, 8);
  for (const char* k : {kBalance, kBalanceRGB}) {
    SCOPED_TRACE(k);
    EXPECT_LE(ExposureTest::MaxDiff(run(k, 40, 30, src, rec(k, 0.0f, 0.0f)), src), 1);
  }
}

// Noise between 6000 and 62000 with one dark pixel (3000, 3000, 3000). With
// fewer than 400 samples the default strength marks no sample: only black
// would count as dark, so the dark colour is black and the dark pixel keeps
// a value. With 1000 samples the darkest two are marked, the dark pixel lies
// below the second one's bin and becomes black. The brightest sample is the
// bright colour and becomes white (with 380 samples it is the only bright
// one).
TEST_F(Normalisation, FewSamplesMarkOnlyBlackAsDark) {
  for (int w : {19, 50}) {
    SCOPED_TRACE(testing::Message() << w * 20 << " samples");
    Samples src = TestPictures::Noise(w, 20, 31, 6000, 62000);
    for (int c = 0; c < 3; ++c) src[3 * 7 + c] = 3000;
    size_t brightest = 0;
    for (size_t i = 0; i < src.size(); i += 3)
      if (src[i] + src[i + 1] + src[i + 2] > src[brightest] + src[brightest + 1] + src[brightest + 2]) brightest = i;
    const Samples out = run(kBalanceRGB, w, 20, src, rec(kBalanceRGB, 0.5f, 0.5f));
    for (int c = 0; c < 3; ++c) {
      if (w * 20 < 400) {
        EXPECT_GE(out[brightest + c], 65534);
        EXPECT_NEAR(out[3 * 7 + c], std::floor(3000.0 / src[brightest + c] * 65535.0), 1.0);
      } else {
        EXPECT_EQ(out[3 * 7 + c], 0);
      }
    }
    // The plain kernel bends the dark level below the dark mean: the dark
    // pixel keeps a little.
    const Samples bent = run(kBalance, w, 20, src, rec(kBalance, 0.5f, 0.5f));
    if (w * 20 >= 400) {
      EXPECT_GT(bent[3 * 7], 0);
      EXPECT_LT(bent[3 * 7], 400);
    }
  }
}

// Reddish dark pixels and a bluish bright majority: red's dark mean lies
// above its bright mean, so red becomes a hard threshold at the dark mean.
TEST_F(Normalisation, CrossedLevelsBecomeAThreshold) {
  const Samples src = Picture(100, 100, [](int x, int y) {
    const int i = y * 100 + x;
    if (i < 20) return RGB{20000, 0, 0};          // darkest: 20 < 25 = 0.25 % of the samples
    if (i < 30) return RGB{30000, 40000, 40000};  // brightest
    return RGB{10000, 40000, 40000};
  });
  const Samples out = run(kBalanceRGB, 100, 100, src, rec(kBalanceRGB, 0.5f, 0.5f));
  EXPECT_LE(out[0], 1) << "at the threshold";
  EXPECT_EQ(out[3 * 20], 65535) << "above it";
  EXPECT_EQ(out[3 * 50], 0) << "below it";
  EXPECT_EQ(out[3 * 50 + 1], 65535) << "green is stretched to the bright mean";
}

TEST_F(Normalisation, SampleStepFollowsTheSmallerSide) {
  const struct {
    int w, h, q;
  } cases[] = {{500, 4000, 1}, {4000, 500, 1}, {501, 900, 2}, {1000, 1000, 2},
               {1001, 5000, 3}, {1500, 1500, 3}, {1501, 1501, 4}, {1, 1, 1}};
  for (const auto& c : cases) EXPECT_EQ(MP_balanceSampleStep(c.w, c.h), c.q) << c.w << " x " << c.h;

  // 600 x 600 is sampled at every second pixel: a dark pixel at an odd
  // column is not seen, one at an even column sets the dark colour.
  for (int x : {301, 300}) {
    SCOPED_TRACE(testing::Message() << "dark pixel at column " << x);
    Samples src = TestPictures::Uniform(600, 600, 30000, 30000, 30000);
    for (int i = 0; i < 3000; ++i) src[3 * (i * 97 % 360000) + 1] = 50000;  // some bright pixels
    for (int c = 0; c < 3; ++c) src[3 * (300 * 600 + x) + c] = 1000;
    const Samples out = run(kBalanceRGB, 600, 600, src, rec(kBalanceRGB, 0.5f, 0.5f));
    EXPECT_EQ(out[3 * (300 * 600 + x)] == 0, x % 2 == 0);
  }
}

TEST_F(Normalisation, MissingHistogramLeavesTheDestination) {
  const Samples src = TestPictures::Noise(12, 10, 2);
  for (const char* k : {kBalance, kBalanceRGB}) {
    int result = 0;
    MP_ArmFrameworkAllocFailure(0);
    const Samples out = run(k, 12, 10, src, rec(k, 0.5f, 0.5f), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY) << k;
    EXPECT_EQ(out, Samples(src.size(), 7)) << k;
  }
}

}  // namespace
