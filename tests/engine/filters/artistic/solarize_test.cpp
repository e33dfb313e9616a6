// Colour solarize: the triangle wave of the luminance by hand, grey stays
// grey, black stays black, hue ratios stay.

#include "engine/filters/artistic/solarize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Solarize : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);  // the weights add up to 1: a grey's luminance is its level
    FilterTest::SetLayer(params, 1, 0, 100.0f);
  }
  MP_Params params;
};

TEST_F(Solarize, GreyFollowsTheTriangleWaveAndStaysGrey) {
  struct Case {
    float strength;  // slider; k = p * 5 + 0.999
    uint16_t grey;
    double wave;  // expected level
  };
  const Case cases[] = {
      {0.2f, 0, 0.0},                      // black stays black
      {0.2f, 32768, 0.5 * 1.999},          // l 0.5: t = 0.9995, the brightest
      {0.2f, 65535, 2.0 - 1.999},          // l 1: t = 1.999 folds to 0.001
      {0.2f, 16384, 0.25 * 1.999},         // rising side
      {1.0f, 65535, 2.0 - (5.999 - 4.0)},  // maximum strength: 5.999 - 4 = 1.999 -> 0.001
      {1.0f, 13107, 2.0 - 0.2 * 5.999},    // t = 1.1998 folds to 0.8002
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.strength << " grey " << c.grey);
    params.p[0][0] = c.strength;
    const Picture out = RunKernel(MP_calcPixelColorSolarize, 1, 1, {c.grey, c.grey, c.grey}, params);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
    EXPECT_NEAR(out[0], c.wave * 65535.0, 8.0);
  }
}

TEST_F(Solarize, ColourKeepsTheRatiosOfItsChannels) {
  // (0.8, 0.4, 0.2): l = 0.2125 * 0.8 + 0.7154 * 0.4 + 0.0721 * 0.2 = 0.47278,
  // t = 0.94509 at k = 1.999; the largest channel becomes t.
  params.p[0][0] = 0.2f;
  const Picture out = RunKernel(MP_calcPixelColorSolarize, 1, 1, {52428, 26214, 13107}, params);
  const double l = 0.2125 * 0.8 + 0.7154 * 0.4 + 0.0721 * 0.2;
  const double t = l * 1.999;
  EXPECT_NEAR(out[0], t * 65535.0, 8.0);
  EXPECT_NEAR(out[1], t * 0.5 * 65535.0, 8.0);
  EXPECT_NEAR(out[2], t * 0.25 * 65535.0, 8.0);
}

}  // namespace
