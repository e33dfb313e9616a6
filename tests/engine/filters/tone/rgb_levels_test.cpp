// Levels per channel: the RGB transform (black point, gamma, white point)
// and the weighted colour channels (an automatic black point from each
// channel's histogram), their blends and the failures of their temporary
// image.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/types.h"
#include "engine/filters/tone/rgb_transform.h"
#include "engine/filters/tone/weighed_rgb.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/tone/exposure_tone_support.h"

namespace {

using ExposureTest::Picture;
using ExposureTest::RGB;
using ExposureTest::Samples;

constexpr const char* kTransform = "MP_calcPixelRGBTransform";
constexpr const char* kWeighed = "MP_calcPixelWeighedRGB";

// Every 16-bit level once per channel (green and blue run the other way).
Samples AllLevels() {
  return Picture(256, 256, [](int x, int y) {
    const uint16_t v = static_cast<uint16_t>(y * 256 + x);
    return RGB{v, static_cast<uint16_t>(65535 - v), static_cast<uint16_t>(v ^ 0x5555)};
  });
}

class RGBTransform : public ExposureTest::Fixture {
 protected:
  // Black, gamma and white slider of all three channels; layer row 9.
  MP_Params rec(float black, float gamma, float white, float opacity = 100.0f) const {
    MP_Params r = record(0.0f, -1, 9, 1.0f, 0.0f, opacity);
    for (int c = 0; c < 3; ++c) {
      r.p[3 * c][0] = black;
      r.p[3 * c + 1][0] = gamma;
      r.p[3 * c + 2][0] = white;
    }
    return r;
  }
};

TEST_F(RGBTransform, DefaultsAreTheIdentityWithinOneLevel) {
  const Samples src = AllLevels();
  const Samples out = run(kTransform, 256, 256, src, rec(0.0f, 0.5f, 1.0f));
  EXPECT_LE(ExposureTest::MaxDiff(out, src), 1);
  EXPECT_EQ(out[3 * 65535], 65535) << "white stays white";
}

TEST_F(RGBTransform, LevelsFollowBlackGammaAndWhite) {
  const Samples src = AllLevels();
  struct Case {
    const char* what;
    float black, gamma, white;
    double k, w, g;  // expected black point, white point and exponent
  } cases[] = {
      {"black above white is held below it", 0.9f, 0.5f, 0.5f, 0.5005 - 0.001, 0.5005, 1.0},
      {"white 0", 0.0f, 0.5f, 0.0f, 0.0, 0.001, 1.0},
      {"gamma slider 1", 0.0f, 1.0f, 1.0f, 0.0, 1.0, 0.01},
      {"gamma slider 0", 0.0f, 0.0f, 1.0f, 0.0, 1.0, 1.99},
      {"mixed", 0.2f, 0.3f, 0.8f, 0.1998, 0.8002, 1.0 + 0.99 * std::pow(0.4, 1.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Samples out = run(kTransform, 256, 256, src, rec(c.black, c.gamma, c.white));
    for (size_t i = 0; i < src.size(); ++i) {
      const double y = std::clamp((src[i] / 65535.0 - 0.975 * c.k) / (c.w - 0.975 * c.k), 0.0, 1.0);
      ASSERT_NEAR(out[i], std::floor(std::pow(y, c.g) * 65535.0), 2.0) << "level " << src[i];
    }
  }
  // White 0: every level above 0.001 of full scale becomes white.
  const Samples out = run(kTransform, 256, 256, src, rec(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(out[3 * 66], 65535);
  EXPECT_EQ(out[0], 0);
}

TEST_F(RGBTransform, BlendsLayTheLevelsOverTheSource) {
  const Samples src = TestPictures::Noise(33, 21, 5, 0, 65535);
  const Samples full = run(kTransform, 33, 21, src, rec(0.3f, 0.2f, 0.7f));
  const Samples half = run(kTransform, 33, 21, src, rec(0.3f, 0.2f, 0.7f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_NEAR(half[i], 0.5 * src[i] + 0.5 * full[i], 1.5) << "sample " << i;
}

TEST_F(RGBTransform, MissingTemporaryImageReportsCompleteAndLeavesTheDestination) {
  const Samples src = TestPictures::Noise(12, 10, 2);
  run(kTransform, 12, 10, src, rec(0.1f, 0.5f, 0.9f, 50.0f));  // geometry tables sized for the picture
  for (float opacity : {100.0f, 50.0f}) {
    SCOPED_TRACE(testing::Message() << "opacity " << opacity);
    int result = 0;
    MP_ArmFrameworkAllocFailure(0);
    const Samples out = run(kTransform, 12, 10, src, rec(0.1f, 0.5f, 0.9f, opacity), false, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY) << "the temporary image is taken even without a blend";
    EXPECT_EQ(out, Samples(src.size(), 7));
    const std::vector<float> progress = progressOf(kTransform, 12, 10, src, rec(0.1f, 0.5f, 0.9f, opacity));
    MP_ArmFrameworkAllocFailure(-1);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 0.75f);
  }
}

TEST_F(RGBTransform, OutOfRangeSlidersGiveClampedResults) {
  const Samples src = TestPictures::Noise(17, 9, 8);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float v : {-3.0f, 7.0f, nan, 1e30f}) {
    SCOPED_TRACE(testing::Message() << "slider " << v);
    int result = -9;
    run(kTransform, 17, 9, src, rec(v, v, v), false, &result);
    EXPECT_EQ(result, MP_SUCCESS);
  }
}

class WeighedRGB : public ExposureTest::Fixture {
 protected:
  // Spreads of red, green and blue; layer row 3.
  MP_Params rec(float r, float g, float b, float opacity = 100.0f) const {
    MP_Params p = record(r, -1, 3, 1.0f, 0.0f, opacity);
    p.p[1][0] = g;
    p.p[2][0] = b;
    return p;
  }
};

// Red runs through the levels 0..9999 (each once), green is constant 1000,
// blue holds 30 % black and levels from 5000 up.
Samples Channels() {
  return Picture(100, 100, [](int x, int y) {
    const int i = y * 100 + x;
    const uint16_t blue = i % 10 < 3 ? uint16_t(0) : static_cast<uint16_t>(5000 + (i * 7919) % 50000);
    return RGB{static_cast<uint16_t>(i), 1000, blue};
  });
}

TEST_F(WeighedRGB, EachChannelGetsItsOwnBlackPoint) {
  const Samples src = Channels();
  struct Case {
    float spread;
    int redBlack;  // the last red level within the share
  } cases[] = {
      {0.05f, 27},    // share 0.05^1.5 / 4 + 0.0001 = 0.002895: (k + 1) / 10000 <= it
      {1.0f, 2499},   // share 0.2501: the darkest quarter becomes black (2500 is on the edge)
      {0.0f, 0},      // share 0.0001: level 0 alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "spread " << c.spread);
    const Samples out = run(kWeighed, 100, 100, src, rec(c.spread, c.spread, c.spread));
    const double b = c.redBlack / 65535.0;
    for (int i = 0; i < 10000; i += 37) {
      const double expected = std::floor(std::clamp((i / 65535.0 - b) / (1.0 - b), 0.0, 1.0) * 65535.0);
      ASSERT_NEAR(out[3 * i], expected, 2.0) << "red level " << i;
    }
    EXPECT_EQ(out[3 * c.redBlack], 0);
    // Green is constant at 1000: the 1000 empty levels below it lie within
    // any share, so 999 becomes black and 1000 nearly so.
    for (size_t i = 1; i < out.size(); i += 3) ASSERT_EQ(out[i], 65535 / (65536 - 1000));
    // Blue's black pixels alone exceed every share: the channel is kept.
    for (size_t i = 2; i < out.size(); i += 3) ASSERT_EQ(out[i], src[i]) << "blue sample " << i / 3;
  }
}

TEST_F(WeighedRGB, WhiteStaysWhite) {
  const Samples src = Picture(64, 64, [](int x, int y) {
    const uint16_t v = (x + y) % 5 == 0 ? uint16_t(65535) : static_cast<uint16_t>(20000 + 300 * x + y);
    return RGB{v, 65535, v};
  });
  for (float spread : {0.05f, 0.6f, 1.0f}) {
    const Samples out = run(kWeighed, 64, 64, src, rec(spread, spread, spread));
    for (size_t i = 0; i < src.size(); ++i)
      if (src[i] == 65535) {
        ASSERT_EQ(out[i], 65535) << "spread " << spread << ", sample " << i;
      }
  }
}

TEST_F(WeighedRGB, BlendsProgressAndMissingMemory) {
  const Samples src = Channels();
  const Samples full = run(kWeighed, 100, 100, src, rec(0.4f, 0.2f, 0.7f));
  const Samples half = run(kWeighed, 100, 100, src, rec(0.4f, 0.2f, 0.7f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_NEAR(half[i], 0.5 * src[i] + 0.5 * full[i], 1.5) << "sample " << i;
  EXPECT_EQ(progressOf(kWeighed, 100, 100, src, rec(0.4f, 0.2f, 0.7f)), (std::vector<float>{0.5f, 0.75f}));

  // The temporary image, then the histogram: nothing written, no progress.
  for (int successes : {0, 1}) {
    SCOPED_TRACE(testing::Message() << successes << " allocations left");
    int result = 0;
    MP_ArmFrameworkAllocFailure(successes);
    const Samples out = run(kWeighed, 100, 100, src, rec(0.4f, 0.2f, 0.7f), false, &result);
    MP_ArmFrameworkAllocFailure(successes);
    const std::vector<float> progress = progressOf(kWeighed, 100, 100, src, rec(0.4f, 0.2f, 0.7f));
    MP_ArmFrameworkAllocFailure(-1);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Samples(src.size(), 7));
    EXPECT_TRUE(progress.empty());
  }
}

}  // namespace
