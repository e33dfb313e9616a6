#include <cmath>
#include <cstdint>
#include <regex>
#include <string>

#include "tests/engine/measure/measure_test_support.h"

using namespace measuretest;

namespace {

constexpr float kRootHalfPi = 1.2533141f;

// R + G + B of pixel (x, y) = v on one parity of x + y, 0 on the other: the
// noise mask gives |t| = 8v, the Laplacian |t| = 4v at every pixel.
Rgb48 Checker(int w, int h, unsigned short v) {
  return Make(w, h, [v](int x, int y, int c) -> unsigned short { return (c == 0 && (x + y) % 2) ? v : 0; });
}

}  // namespace

TEST_F(MeasureTest, ConstantPicturesEstimateNoDetail) {
  const Rgb48 flat = Uniform(64, 48, 20000, 30000, 40000);
  EXPECT_EQ(MP_EstimateDeNoise(64, 48, flat.data(), 2), 0.0f);
  EXPECT_EQ(MP_EstimateSharpen(64, 48, 3, flat.data()), 0.0f);
  EXPECT_EQ(MP_EstimateContrast(64, 48, flat.data(), 0.4f), 0.0f);
  EXPECT_EQ(MP_EstimateSharpenImageCompare(64, 48, 1, flat.data(), 7), 0.0f);
  const Rgb48 black = Uniform(64, 48, 0, 0, 0);
  EXPECT_EQ(MP_EstimateColor(64, 48, black.data()), 0.0f);
  EXPECT_EQ(MP_EstimateGamma(64, 48, black.data()), 0.0f);
}

TEST_F(MeasureTest, NullAndTooSmallPictures) {
  EXPECT_EQ(MP_EstimateDeNoise(64, 48, nullptr, 2), 0.0f);
  EXPECT_EQ(MP_EstimateColor(64, 48, nullptr), 0.0f);
  EXPECT_EQ(MP_EstimateGamma(64, 48, nullptr), 0.0f);
  EXPECT_EQ(MP_EstimateSharpen(64, 48, 3, nullptr), 0.0f);
  EXPECT_EQ(MP_EstimateSharpenImageCompare(64, 48, 1, nullptr, 7), 0.0f);
  EXPECT_EQ(MP_EstimateContrast(64, 48, nullptr, 0.4f), 0.01f);
  EXPECT_EQ(MP_AddToStack(64, 48, nullptr, nullptr), MP_SUCCESS);
  // Under 5 x 5 (step 1) the interior divisor is not positive: 0, not inf/NaN.
  const Rgb48 c4 = Checker(4, 40, 9000), c40 = Checker(40, 4, 9000);
  EXPECT_EQ(MP_EstimateDeNoise(4, 40, c4.data(), 1), 0.0f);
  EXPECT_EQ(MP_EstimateSharpen(40, 4, 1, c40.data()), 0.0f);
  EXPECT_GT(MP_EstimateDeNoise(5, 5, Checker(5, 5, 9000).data(), 1), 0.0f);
  // Both factors negative would make the product positive: still 0.
  const Rgb48 c3 = Checker(3, 3, 9000);
  EXPECT_EQ(MP_EstimateDeNoise(3, 3, c3.data(), 1), 0.0f);
  EXPECT_EQ(MP_EstimateContrast(3, 3, c3.data(), 0.4f), 0.0f);
  EXPECT_EQ(MP_EstimateSharpenImageCompare(6, 6, 1, Checker(6, 6, 9000).data(), 7), 0.0f);  // window too big
  EXPECT_EQ(MP_EstimateSharpenImageCompare(64, 48, 1, Checker(64, 48, 9000).data(), 0), 0.0f);
}

TEST_F(MeasureTest, DeNoiseUsesTheInteriorGridAndItsDivisor) {
  restart(1);
  // Step 2 on 1000 x 800: rows 1, 3, ..., 797 and columns 1, 3, ..., 997 are
  // mask centres (399 x 499 samples of 8v); the divisor is 6 * 497 * 397.
  // v = 8 keeps the single-precision sum exact (below 2^24).
  const unsigned short v = 8;
  const Rgb48 img = Checker(1000, 800, v);
  const float sum = 8.0f * v * 399.0f * 499.0f;
  const float sigma = kRootHalfPi * (sum * 0.33333f / 65535.0f) / (6.0f * 497.0f * 397.0f);
  EXPECT_NEAR(MP_EstimateDeNoise(1000, 800, img.data(), 2), 10.0f * sigma, 10.0f * sigma * 1e-3f);
  // Step 0 and negative steps behave as step 1.
  const Rgb48 small = Noise(64, 48, 11);
  const float one = MP_EstimateDeNoise(64, 48, small.data(), 1);
  EXPECT_GT(one, 0.0f);
  EXPECT_EQ(MP_EstimateDeNoise(64, 48, small.data(), 0), one);
  EXPECT_EQ(MP_EstimateDeNoise(64, 48, small.data(), -3), one);
}

TEST_F(MeasureTest, SharpenColourAndGammaKnownAnswers) {
  restart(1);
  // Laplacian of the checker: 4v at each of 33 x 33 centres (1, 4, ..., 97)
  // of a 101 x 101 picture with step 3; divisor 6 * 31 * 31.
  const Rgb48 c = Checker(101, 101, 3000);
  const float sum = 4.0f * 3000.0f * 33.0f * 33.0f;
  const float sharpen = kRootHalfPi * (sum * 0.33333f / 65535.0f) / (6.0f * 31.0f * 31.0f);
  EXPECT_NEAR(MP_EstimateSharpen(101, 101, 3, c.data()), sharpen, sharpen * 1e-4f);

  struct Case {
    unsigned short r, g, b;
    float colour, colourTolerance, gamma;
  } cases[] = {
      // Grey v: the mean 0.99999 v truncates to v - 1, leaving 1 per channel: about 1 / v.
      {1000, 1000, 1000, 1.0f / 1000.0f, 2e-5f, 1000.0f / 65535.0f},
      {30000, 30000, 30000, 1.0f / 30000.0f, 2e-6f, 30000.0f / 65535.0f},
      // A pure primary: about 4 * 0.33333.
      {65535, 0, 0, 4.0f * 0.33333f, 1e-3f, 65535.0f / 3.0f / 65535.0f},
      {0, 0, 65535, 4.0f * 0.33333f, 1e-3f, 1.0f / 3.0f},
  };
  for (const Case &k : cases) {
    // 63 x 63: 21 x 21 colour samples = (63 * 63) / 9; 32 x 32 gamma samples vs ((63/2) * 63) / 2 = 976.
    const Rgb48 img = Uniform(63, 63, k.r, k.g, k.b);
    EXPECT_NEAR(MP_EstimateColor(63, 63, img.data()), k.colour, k.colourTolerance) << k.r << "," << k.g << "," << k.b;
    EXPECT_NEAR(MP_EstimateGamma(63, 63, img.data()), k.gamma * 1024.0f / 976.0f, 1e-4f);
    const Rgb48 even = Uniform(64, 48, k.r, k.g, k.b);
    EXPECT_NEAR(MP_EstimateGamma(64, 48, even.data()), k.gamma, 1e-4f);
  }
}

TEST_F(MeasureTest, ContrastMeasuresACopyWithinTheBudget) {
  restart(2);
  // 4000 x 3000 at 0.4 MP: 34 steps of 0.95 (after 33 the copy still has
  // about 406,600 pixels) leave 699 x 524.
  const Rgb48 big = Uniform(4000, 3000, 12000, 24000, 36000);
  // (The area reduction of a flat picture may lose one unit here and there.)
  EXPECT_NEAR(MP_EstimateContrast(4000, 3000, big.data(), 0.4f), 0.0f, 1e-5f);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), uint64_t(699) * 524 * 6);
  restart(2);
  // Under the budget: a copy of the same size, measured like the noise
  // estimate (divisor 6 * (W - 4) * (H - 4)).
  const Rgb48 c = Checker(64, 48, 5000);
  const float sum = 8.0f * 5000.0f * 62.0f * 46.0f;
  const float expected = kRootHalfPi * (sum * 0.33333f / 65535.0f) / (6.0f * 60.0f * 44.0f);
  EXPECT_NEAR(MP_EstimateContrast(64, 48, c.data(), 0.4f), expected, expected * 1e-4f);
  EXPECT_EQ(MP_UI_GetScratchBufferSize(), uint64_t(64) * 48 * 6);
  // A budget that is not positive ends at a one-pixel copy, not in a loop.
  EXPECT_EQ(MP_EstimateContrast(64, 48, c.data(), 0.0f), 0.0f);
}

TEST_F(MeasureTest, SharpenImageCompareWindowAndGrid) {
  restart(1);
  // S = 600 x: every offset (dy, dx) differs by 600 dx everywhere. N = 7 on
  // 100 x 100: grid 3..96 (Q = 94 * 94), 49 offsets, so the single band adds
  // sum over offsets of |d| * 94 / Q.
  const Rgb48 ramp = Make(100, 100, [](int x, int, int c) -> unsigned short { return c == 0 ? 600 * x : 0; });
  const float d = 600.0f / 65535.0f * 0.333333f;
  const float expected = (7.0f * 12.0f * d / 94.0f) / 49.0f * 10000.0f;
  EXPECT_NEAR(MP_EstimateSharpenImageCompare(100, 100, 1, ramp.data(), 7), expected, expected * 1e-4f);
  // Each band takes the root of its own sums: two bands of 47 rows give
  // sum |d| * (2 * sqrt(47 * 94)) / Q instead.
  restart(2);
  const float two = (7.0f * 12.0f * d * 2.0f * std::sqrt(47.0f * 94.0f) / (94.0f * 94.0f)) / 49.0f * 10000.0f;
  EXPECT_NEAR(MP_EstimateSharpenImageCompare(100, 100, 1, ramp.data(), 7), two, two * 1e-4f);
}

TEST_F(MeasureTest, EmptyBandsContributeNothing) {
  // Three rows over 8 or 64 bands leave most bands empty.
  const Rgb48 img = Noise(64, 3, 5);
  restart(1);
  const float noise = MP_EstimateDeNoise(64, 3, img.data(), 1);
  const float sharpen = MP_EstimateSharpen(64, 3, 1, img.data());
  for (int threads : {8, 64}) {
    restart(threads);
    EXPECT_EQ(MP_EstimateDeNoise(64, 3, img.data(), 1), noise);
    EXPECT_EQ(MP_EstimateSharpen(64, 3, 1, img.data()), sharpen);
    const float colour = MP_EstimateColor(64, 3, img.data());
    EXPECT_TRUE(std::isfinite(colour) && colour >= 0.0f);
    EXPECT_GT(MP_EstimateGamma(64, 3, img.data()), 0.0f);
  }
}

TEST_F(MeasureTest, LuminanceWeightsRefinement) {
  // Weighted means in the ratio 0.4 : 0.35 : 0.25: blue falls to 0.2 after 54 powers.
  float r = 0.4f, g = 0.35f, b = 0.25f;
  EXPECT_EQ(MP_RefineLuminanceWeights(&r, &g, &b), 54);
  EXPECT_NEAR(r, 0.4458f, 5e-4f);
  EXPECT_NEAR(g, 0.3547f, 5e-4f);
  EXPECT_NEAR(b, 0.1994f, 5e-4f);
  float e = 1.0f / 3.0f, f = 1.0f / 3.0f, h = 1.0f / 3.0f;
  EXPECT_EQ(MP_RefineLuminanceWeights(&e, &f, &h), 100);
  EXPECT_NEAR(e, 1.0f / 3.0f, 1e-6f);
}

TEST_F(MeasureTest, LuminanceWeightsFromPictures) {
  const float third = 0.33333334f;
  struct Case {
    const char *name;
    Rgb48 image;
    int threaded;
    float r, g, b, tolerance;
  } cases[] = {
      {"grey, pool", Uniform(64, 48, 30000, 30000, 30000), 1, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1e-5f},
      {"grey, caller", Uniform(64, 48, 30000, 30000, 30000), 0, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1e-5f},
      {"black", Uniform(64, 48, 0, 0, 0), 1, third, third, third, 0.0f},
      {"white", Uniform(64, 48, 65535, 65535, 65535), 1, third, third, third, 0.0f},
      {"white, caller", Uniform(64, 48, 65535, 65535, 65535), 0, third, third, third, 0.0f},
  };
  for (const Case &c : cases) {
    MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    MP_UI_CalcLuminanceWeights(c.image.data(), 64, 48, c.threaded);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, c.r, c.tolerance) << c.name;
    EXPECT_NEAR(g, c.g, c.tolerance) << c.name;
    EXPECT_NEAR(b, c.b, c.tolerance) << c.name;
  }
  MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
  MP_UI_CalcLuminanceWeights(nullptr, 64, 48, 1);
  float r, g, b;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_EQ(r, third);
  EXPECT_EQ(g, third);
  EXPECT_EQ(b, third);

  // A colour cast: mid-tone means 0.4 : 0.35 : 0.25 give the refined weights,
  // on the pool and on the caller's thread alike.
  const Rgb48 cast = Uniform(64, 48, 40000, 35000, 25000);
  for (int threaded : {1, 0}) {
    MP_UI_CalcLuminanceWeights(cast.data(), 64, 48, threaded);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.4458f, 2e-3f) << threaded;
    EXPECT_NEAR(g, 0.3547f, 2e-3f) << threaded;
    EXPECT_NEAR(b, 0.1994f, 2e-3f) << threaded;
    EXPECT_NEAR(r + g + b, 1.0f, 1e-5f);
  }
}

TEST_F(MeasureTest, LuminanceWeightsOfAGradedPictureAreNormalised) {
  // A graded picture with a blue cast and grain, like the measurement
  // benchmark's 24 MP one at 160 x 120. Expected weights come from a
  // double-precision reference of the caller's-thread formula: weighted means
  // with w = 1.5 - |r + g + b - 1.5| on every 4th row and column, normalised,
  // then raised to 1.01 and normalised again while all three exceed 0.2.
  const int w = 160, h = 120;
  uint32_t seed = 12345;
  Rgb48 img(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const float base = (0.15f + 0.7f * x / w) * (0.3f + 0.7f * y / h);
      for (int c = 0; c < 3; ++c)
        img[(static_cast<size_t>(y) * w + x) * 3 + c] =
            static_cast<unsigned short>(base * (0.8f + 0.15f * c) * 65535.0f + static_cast<float>(seed >> 26));
    }
  double m[3] = {0, 0, 0}, weight = 0;
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4) {
      const unsigned short *p = img.data() + (static_cast<size_t>(y) * w + x) * 3;
      const double r = p[0] / 65535.0, g = p[1] / 65535.0, b = p[2] / 65535.0;
      const double f = 1.5 - std::fabs(r + g + b - 1.5);
      weight += f;
      m[0] += f * r;
      m[1] += f * g;
      m[2] += f * b;
    }
  auto normalise = [&m] {
    const double sum = m[0] + m[1] + m[2];
    for (double &v : m) v /= sum;
  };
  for (double &v : m) v /= weight;
  normalise();
  for (int i = 0; i < 100 && m[0] > 0.2 && m[1] > 0.2 && m[2] > 0.2; ++i) {
    for (double &v : m) v = std::pow(v, 1.01);
    normalise();
  }
  for (int threads : {1, 3, 8}) {
    restart(threads);
    for (int threaded : {1, 0}) {
      MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
      MP_UI_CalcLuminanceWeights(img.data(), w, h, threaded);
      float r = -1, g = -1, b = -1;
      MP_UI_GetLuminanceWeights(&r, &g, &b);
      const std::string what = std::to_string(threads) + " threads, pool " + std::to_string(threaded);
      EXPECT_NEAR(r, m[0], 2e-3) << what;
      EXPECT_NEAR(g, m[1], 2e-3) << what;
      EXPECT_NEAR(b, m[2], 2e-3) << what;
      EXPECT_NEAR(r + g + b, 1.0f, 1e-5f) << what;
      // The blue cast stays in the weights' order.
      EXPECT_TRUE(r < g && g < b) << what;
    }
  }
}

TEST_F(MeasureTest, AddToStackSumsAndWraps) {
  const Rgb48 img = Noise(37, 29, 9);
  std::vector<unsigned int> acc(img.size(), 0);
  MP_AddToStack(37, 29, acc.data(), img.data());
  EXPECT_EQ(MP_AddToStack(37, 29, acc.data(), img.data()), MP_SUCCESS);
  for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(acc[i], 2u * img[i]) << i;
  std::vector<unsigned int> high(img.size(), 0xFFFFFFF0u);
  MP_AddToStack(37, 29, high.data(), img.data());
  for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(high[i], 0xFFFFFFF0u + static_cast<unsigned int>(img[i])) << i;
}

TEST_F(MeasureTest, EstimatesPrintTimingLinesOnlyWhenLoggingOutsideRealtimeRuns) {
  const Rgb48 img = Noise(64, 48, 2);
  struct Case {
    const char *pattern;
    std::function<void()> run;
  } cases[] = {
      {"Estimate DeNoise - -?\\d+\\.\\d{6}", [&] { MP_EstimateDeNoise(64, 48, img.data(), 2); }},
      {"Estimate Color - \\d+\\.\\d{6}", [&] { MP_EstimateColor(64, 48, img.data()); }},
      {"Estimate Gamma - \\d+\\.\\d{6}", [&] { MP_EstimateGamma(64, 48, img.data()); }},
      {"Estimate Sharpen - \\d+\\.\\d{6}", [&] { MP_EstimateSharpen(64, 48, 3, img.data()); }},
      {"Estimate Contrast \\(0\\.400000 MP\\) - \\d+\\.\\d{6}", [&] { MP_EstimateContrast(64, 48, img.data(), 0.4f); }},
      {"Estimate Sharpen ImageCompare \\(NxN:7\\) - \\d+\\.\\d{6}",
       [&] { MP_EstimateSharpenImageCompare(64, 48, 1, img.data(), 7); }},
  };
  for (const Case &c : cases) {
    MP_UI_SetLogOutput(1);
    MP_UI_SetRealtimePreviewRun(0);
    testing::internal::CaptureStdout();
    c.run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::regex_match(out, std::regex(std::string(" *\\d+\\.\\d{4} ms ") + c.pattern + "\r\n")))
        << out;
    MP_UI_SetRealtimePreviewRun(1);
    testing::internal::CaptureStdout();
    c.run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.pattern;
    MP_UI_SetRealtimePreviewRun(0);
    MP_UI_SetLogOutput(0);
    testing::internal::CaptureStdout();
    c.run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.pattern;
  }
  MP_UI_SetLogOutput(1);
}
