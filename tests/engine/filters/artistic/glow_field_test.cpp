// What the glow family shares: hand-computed gradient codes, a flat
// picture, the weight tables filled the same whatever ran before, half sizes
// held to the tables, the step limits and the fire's peak, the smoke's swirl
// frequencies, the transposition and the path passes.

#include "engine/filters/artistic/glow_field.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "tests/engine/filters/artistic/glow_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;

class GlowField : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    params = GlowTest::Defaults(GlowTest::Kind::kSmear, 0.04f);  // hw 1, L 1
  }

  // The field of `pic` with the record's half widths, no blur.
  Picture Field(const Picture& pic, int w, int h, int hw) {
    std::vector<float> plane(static_cast<size_t>(w) * h, -1.0f);
    Picture field(pic.size(), 7);
    MP_glowGradientField(w, h, pic.data(), plane.data(), field.data(), hw, 0, &params);
    return field;
  }
  MP_Params params;
};

// Red only, so that the plane holds R / 65535 exactly like the pixel's own
// luminance.
Picture RedRow(std::initializer_list<uint16_t> reds) {
  Picture pic;
  for (uint16_t r : reds) pic.insert(pic.end(), {r, 0, 0});
  return pic;
}

TEST_F(GlowField, OnePixelHasNoGradient) {
  params.lumr = 1.0f;
  params.lumg = params.lumb = 0.0f;
  for (uint16_t v : {uint16_t(0), uint16_t(1234), uint16_t(65535)}) {
    SCOPED_TRACE(v);
    const Picture f = Field(RedRow({v}), 1, 1, 1);
    EXPECT_EQ(f[0], 32767);
    EXPECT_NEAR(f[1], 32767, 1);
    EXPECT_EQ(f[2], 32767);
  }
}

TEST_F(GlowField, RampCodesHaveTheHandComputedSign) {
  // Half size 1, half widths 1: the middle pixel sees d = +656/65535 on the
  // left (weight -1/2) and -655/65535 on the right (weight +1/2), so
  // sA = -0.0100023, nA = 1, gx = -0.100023 and the code is
  // (int)(0.399977 * 65535) = 26212. The picture brightens toward the
  // right, so gx is negative. The border pixels see only their inner
  // neighbour, with weight sum 1/2: gx = -0.100099 (26207) on the left,
  // -0.099947 (26217) on the right; their contrast is that one difference,
  // -0.0050967 (32433) for the darker left pixel, +0.0048898 (33087) for the
  // brighter right one.
  params.lumr = 1.0f;
  params.lumg = params.lumb = 0.0f;
  const Picture row = RedRow({32112, 32768, 33423});
  const Picture f = Field(row, 3, 1, 1);
  const int gx[3] = {26207, 26212, 26217};
  const int rc[3] = {32433, 32767, 33087};
  for (int x = 0; x < 3; ++x) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(f[x * 3 + 0], gx[x], 2);
    EXPECT_NEAR(f[x * 3 + 1], rc[x], 2);
    EXPECT_EQ(f[x * 3 + 2], 32767) << "one row: no vertical gradient";
  }
  // The same ramp running downward lands in channel 3.
  const Picture g = Field(row, 1, 3, 1);
  EXPECT_NEAR(g[1 * 3 + 2], 26212, 2);
  EXPECT_EQ(g[1 * 3 + 0], 32767);
  // Falling toward the right: positive gx.
  const Picture h = Field(RedRow({33423, 32768, 32112}), 3, 1, 1);
  EXPECT_NEAR(h[3], 39322, 2);
}

TEST_F(GlowField, FlatPictureIsZeroInsideAndNearlyZeroContrast) {
  params = GlowTest::Defaults(GlowTest::Kind::kSmear, 0.08f);  // hw 2, row 0 half width 3
  const Picture pic = TestPictures::Uniform(16, 12, 30000, 20000, 10000);
  const Picture f = Field(pic, 16, 12, MP_glowFieldHalfSize(&params));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const size_t i = (static_cast<size_t>(y) * 16 + x) * 3;
      EXPECT_NEAR(f[i + 1], 32767, 3) << x << "," << y;
      if (x >= 3 && x < 13 && y >= 2 && y < 10) {
        EXPECT_EQ(f[i], 32767) << x << "," << y;
        EXPECT_EQ(f[i + 2], 32767) << x << "," << y;
      }
    }
}

TEST_F(GlowField, SameFieldWhateverRanBefore) {
  // At scale 0.08 the field half size is 2 and the executor's half width of
  // row 0 is 3 (kernel size 2 raised to the next odd number), so the field
  // reads the weights at offset 3. A run with half size 5 before, or tables
  // as a fresh process finds them, must not change the picture.
  params = GlowTest::Defaults(GlowTest::Kind::kSmear, 0.08f);
  ASSERT_EQ(params.lx[500], 3);
  ASSERT_EQ(MP_glowFieldHalfSize(&params), 2);
  const Picture pic = TestPictures::Noise(20, 14, 7);
  std::memset(MP_GradientWeightLUT, 0, sizeof MP_GradientWeightLUT);
  std::memset(MP_GradientWeightAbsLUT, 0, sizeof MP_GradientWeightAbsLUT);
  const Picture fresh = Field(pic, 20, 14, 2);
  Field(TestPictures::Noise(30, 9, 8), 30, 9, 5);
  EXPECT_EQ(Field(pic, 20, 14, 2), fresh);
  EXPECT_FLOAT_EQ(MP_GradientWeightLUT[500 + 3], 2.0f / 4.0f);
  EXPECT_FLOAT_EQ(MP_GradientWeightLUT[500 - 3], -2.0f / 4.0f);
  EXPECT_FLOAT_EQ(MP_GradientWeightAbsLUT[500 - 3], 2.0f / 4.0f);
  EXPECT_EQ(MP_GradientWeightLUT[500], 0.0f);
}

TEST_F(GlowField, HalfSizesAreHeldToTheTables) {
  struct Case {
    float scale, unit;
    int hw;
  } cases[] = {{1.0f, 1.0f, 25},  {0.25f, 1.0f, 6},    {1e-6f, 1.0f, 1},
               {1.0f, 20.0f, 500}, {1.0f, 1000.0f, 500}, {std::numeric_limits<float>::quiet_NaN(), 1.0f, 1},
               {1.0f, std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " x " << c.unit);
    params.previewscalingfactor = c.scale;
    params.unit_kernel_multiplier = c.unit;
    EXPECT_EQ(MP_glowFieldHalfSize(&params), c.hw);
  }
  // Half size 500 with the executor's widths of kernel size 500 (row 0 is
  // 501 wide) on a picture wider than the tables: every read stays inside
  // (the sanitizer build checks), and the ramp still reads as brightening.
  params.previewscalingfactor = 1.0f;
  params.unit_kernel_multiplier = 20.0f;
  MP_calcKernelWidths(500, &params);
  ASSERT_EQ(params.lx[500], 501);
  const int w = 1100;
  Picture ramp(static_cast<size_t>(w) * 2 * 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) ramp[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(x * 50);
  const Picture f = Field(ramp, w, 2, MP_glowFieldHalfSize(&params));
  for (int x = 0; x < w; ++x) EXPECT_LT(f[static_cast<size_t>(x) * 3], 32767) << x;
}

TEST(GlowSteps, StepLimitsAndPeak) {
  MP_Params p = GlowTest::Defaults(GlowTest::Kind::kKirlian, 1.0f);
  EXPECT_EQ(MP_kirlianStepLimit(&p), 1004);
  p.p[1][0] = p.p[2][0] = 1.0f;  // P0 0.013, e 0.999
  EXPECT_EQ(MP_kirlianStepLimit(&p), 4866);
  p.previewscalingfactor = 4.0f;  // e = 1.009: no decay, the cap
  EXPECT_EQ(MP_kirlianStepLimit(&p), 5000);
  EXPECT_EQ(MP_glowStepLimit(0.00009f, 0.999f, 5000), 0) << "already below the threshold";
  EXPECT_EQ(MP_glowStepLimit(0.00015f, 0.5f, 5000), 1);
  EXPECT_EQ(MP_glowStepLimit(0.013f, 0.999f, 100), 100);

  MP_Params f = GlowTest::Defaults(GlowTest::Kind::kFire, 1.0f);
  f.p[2][0] = 1.0f;
  EXPECT_FLOAT_EQ(MP_fireGlowPeak(&f), 20.25f);
  f.p[2][0] = 0.0f;
  EXPECT_FLOAT_EQ(MP_fireGlowPeak(&f), 0.25f);
}

TEST(GlowSteps, SmokeSwirlFrequenciesFollowTheSeededDraws) {
  // The engine's generator written out: state * 214013 + 2531011, draws
  // (state >> 16) & 0x7fff.
  uint32_t state = 0x12345678u;
  auto draw = [&state]() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
  };
  const int rounds = 9;  // "Variation" 0
  for (int k = 0; k < rounds; ++k) {
    const uint32_t a = static_cast<uint32_t>(draw());
    const uint32_t b = static_cast<uint32_t>(draw());
    state = a * 65536u + b;
  }
  const int w = 100, h = 50;
  const float swirl = 0.8f;
  const double e = 1.0 / (w + h) * 3.1415927 * swirl;
  const double factors[6] = {5.71, 3.64, 9.43, 9.93, 5.37, 21.43};
  float got[6];
  MP_smokeSwirlFrequencies(rounds, swirl, w, h, got);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const double expected = ((draw() % 32767) / 32767.0 + 1.5) * factors[k] * e;
    EXPECT_NEAR(got[k], expected, expected * 1e-5);
    EXPECT_GE(got[k], 1.5 * factors[k] * e * 0.9999);
    EXPECT_LE(got[k], 2.5 * factors[k] * e * 1.0001);
  }
  float other[6];
  MP_smokeSwirlFrequencies(rounds + 1, swirl, w, h, other);
  EXPECT_NE(std::memcmp(got, other, sizeof got), 0) << "another variation, other frequencies";
}

TEST_F(GlowField, TransposedPictureHoldsTheColumnsAsRows) {
  const int w = 7, h = 5;
  const Picture pic = TestPictures::Noise(w, h, 3);
  Picture out(pic.size(), 7);
  MP_glowTransposeRGB48(pic.data(), out.data(), w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(out[(static_cast<size_t>(x) * h + y) * 3 + c], pic[(static_cast<size_t>(y) * w + x) * 3 + c]);
}

struct StartCount {
  int columns;
  std::vector<std::atomic<int>>* hits;
};

void CountStarts(TaskFuncParams tp) {
  const StartCount& c = *static_cast<const StartCount*>(tp.context);
  const GlowColumns cols = MP_glowJobColumns(tp, c.columns);
  for (int r = tp.firstRow; r < tp.endRow; ++r)
    for (int x = cols.first; x < cols.end; x += cols.step) ++(*c.hits)[static_cast<size_t>(r) * c.columns + x];
}

TEST_F(GlowField, PathPassesStartEveryColumnOnceOrEveryEvenOne) {
  for (int threads : {1, 3, 8}) {
    restartEngine(threads);
    for (int rows : {1, 5, 17, 400})
      for (int step : {1, 2})
        for (const int columns : {1, 2, 9, 10, 31}) {
          SCOPED_TRACE(testing::Message() << "T " << threads << " rows " << rows << " step " << step << " columns "
                                          << columns);
          std::vector<std::atomic<int>> hits(static_cast<size_t>(rows) * columns);
          StartCount count{columns, &hits};
          TaskFuncParams tp{};
          tp.context = &count;
          MP_glowRunPathPasses(CountStarts, tp, rows, 2.0f, step);
          for (int r = 0; r < rows; ++r)
            for (int x = 0; x < columns; ++x)
              ASSERT_EQ(hits[static_cast<size_t>(r) * columns + x].load(), step == 1 || x % 2 == 0 ? 1 : 0)
                  << r << "," << x;
        }
  }
}

}  // namespace
