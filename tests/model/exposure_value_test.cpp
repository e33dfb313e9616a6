// The exposure of a frame against another: from the camera's record and,
// without one, from the pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/exposure_value.h"

namespace {

// Each row is a frame against its reference, and the expected value is log2 of the time ratio,
// plus twice log2 of the inverse f-number ratio, plus log2 of the ISO ratio. F2.8 against f/4
// gives 2 * log2(4 / 2.8), about 1.03, and also covers both spellings of the aperture.
TEST(ExposureValue, FromTheRecord) {
  struct Case {
    const char *name;
    float seconds, refSeconds;
    const char *f, *refF;
    // -1 marks a frame without a recorded ISO.
    int iso, refIso;
    double ev;
  };
  const Case cases[] = {
      {"four times the time", 1.0f / 15, 1.0f / 60, "F8", "F8", 100, 100, 2.0},
      {"a quarter of the time", 1.0f / 240, 1.0f / 60, "", "", -1, -1, -2.0},
      {"one stop wider aperture", 1.0f / 60, 1.0f / 60, "F2.8", "f/4", -1, -1, 2.0 * std::log2(4.0 / 2.8)},
      {"twice the ISO", 1.0f / 60, 1.0f / 60, "F8", "F8", 200, 100, 1.0},
      {"ISO of one frame only is left out", 1.0f / 30, 1.0f / 60, "F8", "F8", 200, -1, 1.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto ev = RecordedExposureDifference(c.seconds, c.refSeconds, QString::fromLatin1(c.f),
                                               QString::fromLatin1(c.refF), c.iso, c.refIso);
    // Stops the test here, because dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(ev.has_value());
    EXPECT_NEAR(*ev, c.ev, 1e-5);
  }
  // Without a positive, finite time on both sides there is no ratio to take, so the result is
  // empty rather than infinite or NaN.
  EXPECT_FALSE(RecordedExposureDifference(0.0f, 1.0f / 60, "", "", -1, -1).has_value());
  EXPECT_FALSE(RecordedExposureDifference(1.0f / 60, 0.0f, "", "", -1, -1).has_value());
  EXPECT_FALSE(RecordedExposureDifference(NAN, 1.0f / 60, "", "", -1, -1).has_value());
}

TEST(ExposureValue, FromThePictures) {
  // A ramp scene in linear light, taken at 0 EV and at -1.5 EV through a
  // gamma-2.2 response, clipped at white.
  const int w = 64, h = 32;
  const auto render = [&](double ev) {
    std::vector<unsigned short> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // At 0 EV the last row runs from 2^-6 to 2^1 and reaches white at x = 54; at +2 EV it does
        // so at x = 36, and at -1.5 EV nowhere.
        const double linear = std::exp2(-6.0 + 7.0 * x / (w - 1) + ev) * (0.8 + 0.2 * y / (h - 1));
        // Clipping comes before the power, which keeps the result within 65535 for the cast.
        const double v = std::pow(std::min(1.0, linear), 1.0 / 2.2) * 65535.0;
        for (int c = 0; c < 3; ++c) rgb[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(v);
      }
    return rgb;
  };
  const std::vector<unsigned short> reference = render(0.0), darker = render(-1.5), brighter = render(2.0);
  // The sign is that of the first picture against the second, so the darker one comes out
  // negative.
  EXPECT_NEAR(*PictureExposureDifference(darker.data(), reference.data(), w, h), -1.5, 0.05);
  EXPECT_NEAR(*PictureExposureDifference(brighter.data(), reference.data(), w, h), 2.0, 0.05);
  EXPECT_NEAR(*PictureExposureDifference(reference.data(), reference.data(), w, h), 0.0, 1e-9);
  // A black frame shares no well-exposed pixel with the reference.
  const std::vector<unsigned short> black(reference.size(), 0);
  EXPECT_FALSE(PictureExposureDifference(black.data(), reference.data(), w, h).has_value());
  EXPECT_FALSE(PictureExposureDifference(nullptr, reference.data(), w, h).has_value());
}

TEST(ExposureValue, Text) {
  EXPECT_EQ(ExposureValueText(2.0), QStringLiteral("+2.0 EV"));
  EXPECT_EQ(ExposureValueText(-1.26), QStringLiteral("-1.3 EV"));
  // A value that rounds to zero loses its sign, from either side.
  EXPECT_EQ(ExposureValueText(0.04), QStringLiteral("\u00b10.0 EV"));
  EXPECT_EQ(ExposureValueText(-0.04), QStringLiteral("\u00b10.0 EV"));
}

}  // namespace
