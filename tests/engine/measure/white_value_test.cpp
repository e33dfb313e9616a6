#include <cmath>
#include <limits>
#include <string>

#include "tests/engine/measure/measure_test_support.h"

using namespace measuretest;

namespace {

float Sq(float level) { return (level / 255.0f) * (level / 255.0f); }

}  // namespace

TEST(WhiteValue, KelvinGainsKnownAnswers) {
  struct Case {
    float kelvin, r, g, b;
  } cases[] = {
      {10000.0f, Sq(204.1f), Sq(219.2f), 1.0f},                // about 0.6406, 0.7389, 1
      {6500.0f, 1.0f, Sq(100.04f * std::log(6500.0f) - 623.6f), 1.0f},  // green 254.71: 0.9977
      {6501.0f, 1.0f, Sq(251.15f), 1.0f},                      // green on the power side
      {800.0f, 1.0f, Sq(45.13f), 0.0f},                        // red on the power side, clamped
      {799.0f, 0.0f, Sq(45.00f), 0.0f},                        // red on the logarithm: below 0
      {0.0f, 0.0f, 0.0f, 0.0f},                                // log 0 = -inf: all clamped to 0
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f},
  };
  for (const Case &c : cases) {
    float r = -1, g = -1, b = -1;
    MP_CalcKelvinGains(c.kelvin, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 2e-4f) << c.kelvin;
    EXPECT_NEAR(g, c.g, 2e-4f) << c.kelvin;
    EXPECT_NEAR(b, c.b, 2e-4f) << c.kelvin;
    float wr = -1, wg = -1, wb = -1;
    MP_GetWhiteValue(c.kelvin, 4, 4, nullptr, &wr, &wg, &wb);  // a temperature: no image read
    EXPECT_EQ(wr, r);
    EXPECT_EQ(wg, g);
    EXPECT_EQ(wb, b);
  }
  float r = 0;
  MP_CalcKelvinGains(10000.0f, &r, nullptr, nullptr);  // null outputs skipped
  EXPECT_NEAR(r, 0.6406f, 1e-4f);
  float g = 0;
  MP_CalcKelvinGains(10000.0f, nullptr, &g, nullptr);
  EXPECT_NEAR(g, 0.7389f, 1e-4f);
}

TEST(WhiteValue, MeasuredFromTheSampledPixelsAndPrinted) {
  // 8 wide: only x = 0 of rows 0 and 4 is sampled; the other pixels are noise.
  Rgb48 img = Noise(8, 8, 3);
  for (int y : {0, 4}) {
    unsigned short *p = &img[static_cast<size_t>(y) * 8 * 3];
    p[0] = 65535;
    p[1] = 32768;
    p[2] = 0;
  }
  testing::internal::CaptureStdout();
  float r = -1, g = -1, b = -1;
  MP_GetWhiteValueFromPicture(8, 8, img.data(), &r, &g, &b);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_NEAR(g, 32768.0f / 65535.0f, 1e-6f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(out, "MP_GetWhiteValueFromPicture: 1.000000 - 0.500008 - 0.000000 \r\n");

  // A negative temperature measures and squares; the line is printed also
  // with the engine's logging off.
  MP_UI_SetLogOutput(0);
  const Rgb48 grey = Uniform(64, 48, 32768, 32768, 32768);
  testing::internal::CaptureStdout();
  MP_GetWhiteValue(-1.0f, 64, 48, grey.data(), &r, &g, &b);
  EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
  MP_UI_SetLogOutput(1);
  for (float v : {r, g, b}) EXPECT_NEAR(v, 0.25f, 1e-4f);

  // Nothing to sample (no image, width 4 or less, no rows): neutral 1, 1, 1.
  struct Case {
    float w, h;
    const unsigned short *image;
  } none[] = {{64, 48, nullptr}, {4, 48, grey.data()}, {64, 0, grey.data()}};
  for (const Case &c : none) {
    testing::internal::CaptureStdout();
    MP_GetWhiteValue(-1.0f, c.w, c.h, c.image, &r, &g, &b);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 1.0f);
  }
}
