// Time of day and season: the hour grading at its table points, pixels
// computed by hand from the grading formulas (with the mask at 0 and at 1),
// the masked path, held hour and day fractions, and the season table's
// year wrap. (The season chain's calls and picture are checked with the
// style looks' chains in tests/engine/filters/artistic/style_looks_test.cpp.)

#include "engine/filters/nature/time_of_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/types.h"
#include "engine/measure/luminance_stats.h"
#include "engine/measure/white_value.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;

constexpr int kW = 32;
constexpr int kH = 20;

class TimeOfDay : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.p[0][0] = 0.5f;
    FilterTest::SetFlatCurve(params, 1, 1.0f);
    FilterTest::SetLayer(params, 2, 0, 100.0f);
    source.resize(static_cast<size_t>(kW) * kH * 3);
    for (size_t i = 0; i < source.size() / 3; ++i) {
      const bool dark = (i % 5) != 0;
      source[i * 3] = dark ? 12000 : 50000;
      source[i * 3 + 1] = dark ? 16000 : 47000;
      source[i * 3 + 2] = dark ? 9000 : 30000;
    }
  }
  MP_Params params;
  Picture source;
};

TEST_F(TimeOfDay, HourGradingAtTheTablePoints) {
  const MP_DaytimeGrade noon = MP_daytimeGrade(0.5f);
  EXPECT_NEAR(noon.hour, 11.9988f, 1e-4);
  EXPECT_NEAR(noon.daylight, 1.000012f, 1e-6);
  EXPECT_NEAR(noon.exponent, 0.99998806f, 1e-6);  // below 1: not squared
  EXPECT_NEAR(noon.kelvin, 6483.9f, 0.5f);
  for (float night : {0.0f, 1.0f}) {
    SCOPED_TRACE(night);
    const MP_DaytimeGrade g = MP_daytimeGrade(night);
    EXPECT_FLOAT_EQ(g.daylight, 0.0f);
    EXPECT_NEAR(g.exponent, 3.980025f, 1e-5);  // 1.995 squared
    EXPECT_NEAR(g.kelvin, 4875.0f, 1e-3);
  }
  // Hour 17: the warmest light, 7975 K.
  EXPECT_NEAR(MP_daytimeGrade(17.0f / (24.0f * 0.9999f)).kelvin, 7975.0f, 0.5f);
  // Fractions outside 0..1 (and non-numbers) are held to it.
  EXPECT_EQ(MP_daytimeGrade(-3.0f).kelvin, MP_daytimeGrade(0.0f).kelvin);
  EXPECT_EQ(MP_daytimeGrade(std::nanf("")).kelvin, MP_daytimeGrade(0.0f).kelvin);
  EXPECT_EQ(MP_daytimeGrade(7.0f).exponent, MP_daytimeGrade(1.0f).exponent);
}

// The two colours of the picture graded by hand from the formulas: the
// normalising power of the measured average luminance, the light colour's
// gains in 14 bits, the daylight power and the mask (all 1 or all 0).
TEST_F(TimeOfDay, PixelsEqualTheGradingComputedByHand) {
  for (float hourFraction : {0.5f, 0.2f, 0.9f}) {
    for (float mask : {1.0f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << hourFraction << " mask " << mask);
      params.p[0][0] = hourFraction;
      FilterTest::SetFlatCurve(params, 1, mask);
      const Picture out = FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params);

      const MP_DaytimeGrade grade = MP_daytimeGrade(hourFraction);
      float kr, kg, kb;
      MP_CalcKelvinGains(grade.kelvin, &kr, &kg, &kb);
      const float e1 = (MP_UI_GetAverageLuminance(kW, kH, source.data()) - 0.5f) * 1.7f + 1.0f;
      const int k16[3] = {static_cast<int>(kr * 16384), static_cast<int>(kg * 16384), static_cast<int>(kb * 16384)};
      const int mean16 = static_cast<int>((kr + kg + kb) / 3.0f * 16384);
      const int m = mask > 0 ? 32767 : 0;
      for (size_t px : {size_t{0}, size_t{1}}) {
        const uint16_t* in = &source[px * 3];
        int n[3];
        for (int c = 0; c < 3; ++c)
          n[c] = static_cast<int>(std::pow(in[c] * 0.000015259022f, e1) * 65535.0f);
        for (int c = 0; c < 3; ++c) {
          long long lit = (static_cast<long long>(n[c]) * (16384 + mean16 - k16[c])) >> 14;
          lit = lit < 0 ? 0 : (lit > 65535 ? 65535 : lit);
          const int day = static_cast<int>(std::pow(static_cast<float>(lit) * 0.000015259022f, grade.exponent) * 65535.0f);
          const long long expected = (static_cast<long long>(m) * day + static_cast<long long>(32767 - m) * n[c]) >> 15;
          EXPECT_NEAR(out[px * 3 + c], expected, 1) << "pixel " << px << " channel " << c;
        }
      }
    }
  }
  // In place: the same picture.
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params, true),
            FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params));
}

// With a blend or geometry the same grading goes through the masked finish:
// inside a set it is the plain grading up to the float conversion; opacity 0
// and pixels outside the set keep the source.
TEST_F(TimeOfDay, MaskedPathBlendsTheSameGrading) {
  const Picture plain = FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params);
  FilterTest::SetLayer(params, 2, 0, 0.0f);
  const Picture none = FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params);
  for (size_t i = 0; i < none.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(source[i])) << i;

  FilterTest::SetLayer(params, 2, 0, 100.0f);
  FilterTest::SetGeometry(params, 3, 0, {1, 0.2f, 0.6f, 1.0f, 1.0f, 1.0f, 0.2f, 0.5f});
  const Picture shaped = FilterTest::RunKernel(MP_calcPixelDaytime, kW, kH, source, params);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * kW + x) * 3 + c;
        if (x >= 18) {
          ASSERT_EQ(shaped[at], FilterTest::Converted(source[at])) << x << "," << y;
        }
      }
  const size_t centre = (10 * kW + 6) * 3;
  EXPECT_NEAR(shaped[centre], plain[centre], 1);
  EXPECT_NE(plain[centre], source[centre]);
}

// "Tag" 1 lands almost on the fifth point, which equals the first: the
// season chain's values at the end of the year are those of its start.
TEST_F(TimeOfDay, SeasonTableWrapsAroundTheYear) {
  auto values = [](float day) {
    MP_Params rec;
    std::memset(&rec, 0, sizeof rec);
    rec.p[0][0] = day;
    const MP_StyleChain chain = MP_seasonChain(rec);
    // Each step's own values apart (the later steps write rows 0..3 again).
    std::vector<float> v;
    for (const MP_StyleStep& step : chain.steps) {
      MP_Params one;
      std::memset(&one, 0, sizeof one);
      step.write(one);
      for (int r = 0; r < 8; ++r) v.push_back(one.p[r][0]);
    }
    return v;
  };
  const std::vector<float> january = values(0.0f), december = values(1.0f);
  ASSERT_EQ(january.size(), december.size());
  for (size_t i = 0; i < january.size(); ++i) EXPECT_NEAR(december[i], january[i], 1e-3) << i;
  // Palette "Rot" at the start of the year and in the autumn point.
  EXPECT_FLOAT_EQ(january[0], 0.25f);
  EXPECT_NEAR(values(0.75f / 0.9999f)[0], 0.95f, 1e-5);
  // Fractions outside 0..1 are held to it.
  EXPECT_EQ(values(-2.0f), january);
  EXPECT_EQ(values(std::nanf("")), january);
  EXPECT_EQ(values(5.0f), december);
}

}  // namespace
