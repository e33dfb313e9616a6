#include <cmath>
#include <cstring>

#include "tests/engine/measure/measure_test_support.h"

using namespace measuretest;

namespace {

// 32-bit display image stored as bytes B, G, R, A.
struct Display {
  int w, h;
  std::vector<unsigned char> bytes;
  Display(int w_, int h_) : w(w_), h(h_), bytes(static_cast<size_t>(w_) * h_ * 4, 0) {}
  void set(int x, int y, unsigned char r, unsigned char g, unsigned char b) {
    unsigned char *p = &bytes[(static_cast<size_t>(y) * w + x) * 4];
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = 255;
  }
};

void SetPhotoWeights() { MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f); }

}  // namespace

TEST_F(MeasureTest, BorderColourSamplesEveryFourthPixelOfTheStripsAndCountsCornersTwice) {
  // 40 x 40: strips of one pixel, ten samples each. Row 0 red 40, row 39 red
  // 80, column 0 red 120 and column 39 red 160 below row 0 and above row 39.
  // The column strips read (0,0) and (39,0) from row 0 again:
  // (10*40 + 10*80 + (40 + 9*120) + (40 + 9*160)) / 40 = 95.
  Display d(40, 40);
  for (int x = 0; x < 40; ++x) {
    d.set(x, 0, 40, 7, 200);
    d.set(x, 39, 80, 7, 200);
  }
  for (int y = 1; y < 39; ++y) {
    d.set(0, y, 120, 7, 200);
    d.set(39, y, 160, 7, 200);
  }
  unsigned char r = 0, g = 0, b = 0;
  MP_UI_CalcBorderColor(40, 40, d.bytes.data(), &r, &g, &b);
  EXPECT_EQ(r, 95);
  EXPECT_EQ(g, 7);
  EXPECT_EQ(b, 200);
}

TEST_F(MeasureTest, BorderColourOfNarrowAndTinyImages) {
  // 24 wide: no column strips; rows 0..3 and 96..99 give the colour.
  Display narrow(24, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 24; ++x) narrow.set(x, y, (y < 4 || y >= 96) ? 10 : 250, 20, 30);
  unsigned char r = 0, g = 0, b = 0;
  MP_UI_CalcBorderColor(24, 100, narrow.bytes.data(), &r, &g, &b);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(g, 20);
  EXPECT_EQ(b, 30);

  // 100 x 20: no row strips; columns 0..3 and 96..99 give the colour.
  Display flat(100, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) flat.set(x, y, (x < 4 || x >= 96) ? 60 : 250, 20, 30);
  MP_UI_CalcBorderColor(100, 20, flat.bytes.data(), &r, &g, &b);
  EXPECT_EQ(r, 60);

  // Nothing sampled (both sides under 25, or no image): the default frame colour.
  Display tiny(10, 10);
  struct Case {
    int w, h;
    const unsigned char *image;
  } cases[] = {{10, 10, tiny.bytes.data()}, {40, 40, nullptr}, {0, 0, tiny.bytes.data()}, {-5, 40, tiny.bytes.data()}};
  for (const Case &c : cases) {
    r = g = b = 0;
    MP_UI_CalcBorderColor(c.w, c.h, c.image, &r, &g, &b);
    EXPECT_EQ(r, 46);
    EXPECT_EQ(g, 46);
    EXPECT_EQ(b, 46);
  }
  MP_UI_CalcBorderColor(40, 40, narrow.bytes.data(), nullptr, nullptr, nullptr);  // null outputs skipped
}

TEST_F(MeasureTest, AverageLuminanceKnownAnswers) {
  SetPhotoWeights();
  struct Case {
    int w, h;
    unsigned short r, g, b;
    float expected;
  } cases[] = {
      // integer weights 54, 183, 18: a white sample is (65535 * 255) >> 8 = 65279
      {64, 48, 65535, 65535, 65535, 65279.0f / 65536.0f},
      {64, 48, 65535, 0, 0, 13823.0f / 65536.0f},  // (65535 * 54) >> 8
      {64, 48, 0, 0, 65535, 4607.0f / 65536.0f},   // (65535 * 18) >> 8
      // 9 x 9: samples at 0, 4, 8 (nine) over the nominal four: clamped
      {9, 9, 65535, 65535, 65535, 1.0f},
      // 10 x 10 quarter grey: nine samples of 16320 / 65536 divided by 4
      {10, 10, 16384, 16384, 16384, 9.0f * 16320.0f / 65536.0f / 4.0f},
      {64, 48, 0, 0, 0, 0.0f},
  };
  for (const Case &c : cases) {
    const Rgb48 img = Uniform(c.w, c.h, c.r, c.g, c.b);
    EXPECT_NEAR(MP_UI_GetAverageLuminance(float(c.w), float(c.h), img.data()), c.expected, 2e-6f)
        << c.w << "x" << c.h << " " << c.r << "," << c.g << "," << c.b;
  }
  // Only every fourth pixel of every fourth row is read.
  const Rgb48 grid = Make(16, 16, [](int x, int y, int) { return (x % 4 == 0 && y % 4 == 0) ? 65535 : 0; });
  EXPECT_NEAR(MP_UI_GetAverageLuminance(16, 16, grid.data()), 65279.0f / 65536.0f, 2e-6f);
  EXPECT_EQ(MP_UI_GetAverageLuminance(16, 16, nullptr), 0.0f);
  // A side under 4 pixels divides by the samples taken: no division by 0.
  const Rgb48 small = Uniform(3, 3, 65535, 65535, 65535);
  EXPECT_NEAR(MP_UI_GetAverageLuminance(3, 3, small.data()), 65279.0f / 65536.0f, 2e-6f);
}

TEST_F(MeasureTest, MeanLuminanceSingleAndMultiThreaded) {
  SetPhotoWeights();
  const Rgb48 white = Uniform(64, 48, 65535, 65535, 65535);
  EXPECT_NEAR(MP_CalcMeanLuminance(64, 48, white.data()), 1.0f, 1e-6f);
  EXPECT_NEAR(MP_MT_CalcMeanLuminance(64, 48, white.data()), 1.0f, 1e-6f);
  // Half the pixels green, the rest black: 0.7154 / 2.
  const Rgb48 half = Make(64, 48, [](int x, int, int c) { return (c == 1 && x < 32) ? 65535 : 0; });
  EXPECT_NEAR(MP_CalcMeanLuminance(64, 48, half.data()), 0.7154f / 2, 1e-5f);
  EXPECT_NEAR(MP_MT_CalcMeanLuminance(64, 48, half.data()), 0.7154f / 2, 1e-5f);
  // Width truncated from the float argument.
  EXPECT_NEAR(MP_CalcMeanLuminance(32.9f, 48.5f, Uniform(32, 48, 65535, 0, 0).data()), 0.2125f, 1e-5f);
  for (float v : {MP_CalcMeanLuminance(64, 48, nullptr), MP_MT_CalcMeanLuminance(64, 48, nullptr),
                  MP_CalcMeanLuminance(0, 48, white.data()), MP_MT_CalcMeanLuminance(64, 0, white.data())})
    EXPECT_EQ(v, 0.0f);
}

TEST_F(MeasureTest, MeanAndMinMaxDoNotDependOnTheThreadCount) {
  const Rgb48 img = Noise(720, 700, 7);  // over 500,000 pixels: up to 8 bands
  float mean1 = 0, min1 = 0, max1 = 0;
  for (int threads : {1, 3, 8, 64}) {
    restart(threads);
    SetPhotoWeights();
    const float mean = MP_MT_CalcMeanLuminance(720, 700, img.data());
    float mn = -1, mx = -1, smn = -1, smx = -1;
    MP_MT_CalcMinMaxLuminance(720, 700, img.data(), &mn, &mx);
    MP_CalcMinMaxLuminance(720, 700, img.data(), &smn, &smx);
    EXPECT_EQ(mn, smn) << threads;
    EXPECT_EQ(mx, smx) << threads;
    EXPECT_NEAR(mean, MP_CalcMeanLuminance(720, 700, img.data()), 1e-5f) << threads;
    if (threads == 1) {
      mean1 = mean;
      min1 = mn;
      max1 = mx;
    }
    EXPECT_NEAR(mean, mean1, 1e-5f) << threads;
    EXPECT_EQ(mn, min1) << threads;
    EXPECT_EQ(mx, max1) << threads;
  }
}

TEST_F(MeasureTest, MinMaxLuminanceKnownAnswers) {
  SetPhotoWeights();
  // Fixed-point weights 3481, 11721, 1181 (sum 16383).
  const Rgb48 white = Uniform(64, 48, 65535, 65535, 65535);
  float mn = 0, mx = 0;
  MP_CalcMinMaxLuminance(64, 48, white.data(), &mn, &mx);
  EXPECT_FLOAT_EQ(mx, 16383.0f * 65535.0f / 1073725440.0f);
  EXPECT_FLOAT_EQ(mn, mx);
  // One red, one green, one blue pixel on grey 1000.
  Rgb48 img = Uniform(8, 8, 1000, 1000, 1000);
  img[0] = 65535, img[1] = 0, img[2] = 0;
  img[3 * 9 + 1] = 65535, img[3 * 9] = 0, img[3 * 9 + 2] = 0;
  img[3 * 63 + 2] = 5, img[3 * 63] = 0, img[3 * 63 + 1] = 0;
  for (auto fn : {MP_CalcMinMaxLuminance, MP_MT_CalcMinMaxLuminance}) {
    fn(8, 8, img.data(), &mn, &mx);
    EXPECT_FLOAT_EQ(mn, 5.0f * 1181.0f / 1073725440.0f);
    EXPECT_FLOAT_EQ(mx, 65535.0f * 11721.0f / 1073725440.0f);
    fn(8, 8, img.data(), nullptr, &mx);  // either output may be null
    fn(8, 8, img.data(), &mn, nullptr);
    // No image, no rows: the fixed values.
    fn(8, 8, nullptr, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(mx, 0.0f);
    fn(8, 0, img.data(), &mn, &mx);
    EXPECT_FLOAT_EQ(mn, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(mx, 0.0f);
  }
}

TEST_F(MeasureTest, MinMaxLuminanceSparingSetsAsideTheMostExtremePixels) {
  SetPhotoWeights();
  // 200 x 100 of grey 30000 with a ramp of grey 20000 .. 40000 down the
  // first column; two glints at white and two black pixels. A
  // ten-thousandth of 20,000 pixels is 2: the glints and the black pixels
  // are set aside, and the points are the ramp's ends (the luminance of a
  // grey v is v x 16383).
  Rgb48 img = Uniform(200, 100, 30000, 30000, 30000);
  for (int y = 0; y < 100; ++y)
    for (int c = 0; c < 3; ++c) img[3 * static_cast<size_t>(y) * 200 + c] = static_cast<unsigned short>(20000 + y * 20000 / 99);
  for (const size_t p : {size_t{5 * 200 + 50}, size_t{70 * 200 + 150}})
    for (int c = 0; c < 3; ++c) img[3 * p + c] = 65535;
  for (const size_t p : {size_t{20 * 200 + 90}, size_t{90 * 200 + 10}})
    for (int c = 0; c < 3; ++c) img[3 * p + c] = 0;
  const float level = 16383.0f / 1073725440.0f;
  for (const int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    restart(threads);
    SetPhotoWeights();
    float mn = 0, mx = 0;
    MP_CalcMinMaxLuminanceSparing(200, 100, img.data(), 1.0e-4, 1.0e-4, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, 20000.0f * level);
    EXPECT_FLOAT_EQ(mx, 40000.0f * level);
    // Each end by its own share: sparing only the brightest keeps the black
    // pixels' point, sparing only the darkest the glints'.
    MP_CalcMinMaxLuminanceSparing(200, 100, img.data(), 0.0, 1.0e-4, &mn, &mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_FLOAT_EQ(mx, 40000.0f * level);
    MP_CalcMinMaxLuminanceSparing(200, 100, img.data(), 1.0e-4, 0.0, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, 20000.0f * level);
    EXPECT_FLOAT_EQ(mx, 65535.0f * level);
    // The single pixels set the plain points.
    MP_CalcMinMaxLuminance(200, 100, img.data(), &mn, &mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_FLOAT_EQ(mx, 65535.0f * level);
    // Sparing one pixel of each end: the second glint and the second black
    // pixel.
    MP_CalcMinMaxLuminanceSparing(200, 100, img.data(), 1.5 / 20000.0, 1.5 / 20000.0, &mn, &mx);
    EXPECT_EQ(mn, 0.0f);
    EXPECT_FLOAT_EQ(mx, 65535.0f * level);
    // Three of each: the ramp's second step at either end.
    MP_CalcMinMaxLuminanceSparing(200, 100, img.data(), 3.5 / 20000.0, 3.5 / 20000.0, &mn, &mx);
    EXPECT_FLOAT_EQ(mn, static_cast<float>(20000 + 20000 / 99) * level);
    EXPECT_FLOAT_EQ(mx, static_cast<float>(20000 + 98 * 20000 / 99) * level);
  }
  // Where the share sets aside no pixel (a smaller picture, no share, a
  // share that is not a number), the plain points, and the plain answers
  // for no image.
  const Rgb48 small = Make(64, 48, [](int x, int y, int c) { return static_cast<unsigned short>(x * 1000 + y * 10 + c); });
  float a0 = 0, a1 = 0, b0 = 0, b1 = 0;
  MP_CalcMinMaxLuminance(64, 48, small.data(), &a0, &a1);
  for (const double share : {1.0e-4, 0.0, -1.0, std::nan("")}) {
    MP_CalcMinMaxLuminanceSparing(64, 48, small.data(), share, share, &b0, &b1);
    EXPECT_EQ(b0, a0) << share;
    EXPECT_EQ(b1, a1) << share;
  }
  MP_CalcMinMaxLuminanceSparing(200, 100, nullptr, 1.0e-4, 1.0e-4, &b0, &b1);
  EXPECT_FLOAT_EQ(b0, 2147483647.0f / 1073725440.0f);
  EXPECT_EQ(b1, 0.0f);
}

TEST_F(MeasureTest, MinMaxBandCountFollowsThePictureSize) {
  struct Case {
    int threads, w, h, bands;
  } cases[] = {
      {8, 300, 300, 1},   {64, 300, 300, 1},  {8, 400, 400, 2},    {1, 400, 400, 1},   {8, 600, 600, 4},
      {64, 600, 600, 4},  {2, 600, 600, 2},   {16, 900, 900, 8},   {16, 1000, 1000, 16}, {1, 2000, 2000, 1},
  };
  for (const Case &c : cases) {
    restart(c.threads);
    EXPECT_EQ(MP_MT_CalcMinMaxLuminanceBandCount(float(c.w), float(c.h)), c.bands)
        << c.threads << " threads " << c.w << "x" << c.h;
  }
}

TEST_F(MeasureTest, WeightedSharpnessKnownAnswers) {
  restart(1);
  // 3 x 3, one bright centre: the samples (1,0), (1,1), (1,2) see U = 3v, 24v,
  // 3v (the top row is its own upper neighbour, the last its own lower one).
  // Mean of w * V / Vmax = 65535 * (2 * (1/8)^(1/8) + 1) / 3.
  Rgb48 dot = Uniform(3, 3, 0, 0, 0);
  for (int c = 0; c < 3; ++c) dot[3 * 4 + c] = 1000;
  const std::vector<unsigned short> full(9, 65535), none(9, 0);
  const double expected = 65535.0 * (2.0 * std::pow(0.125, 0.125) + 1.0) / 3.0;
  EXPECT_NEAR(MP_CalcWeightedSharpness(dot.data(), full.data(), 3, 3), expected, 0.05);
  EXPECT_EQ(MP_CalcWeightedSharpness(dot.data(), none.data(), 3, 3), 0.0);
  // A uniform picture: every U is 0.
  const Rgb48 flat = Uniform(64, 48, 30000, 30000, 30000);
  const std::vector<unsigned short> w(64 * 48, 65535);
  EXPECT_EQ(MP_CalcWeightedSharpness(flat.data(), w.data(), 64, 48), 0.0);
  EXPECT_EQ(MP_CalcWeightedSharpness(nullptr, w.data(), 64, 48), 0.0);
  EXPECT_EQ(MP_CalcWeightedSharpness(flat.data(), nullptr, 64, 48), 0.0);
  // Two columns: no samples; the total count of 0 divides as 1.
  EXPECT_EQ(MP_CalcWeightedSharpness(flat.data(), w.data(), 2, 48), 0.0);
}

TEST_F(MeasureTest, WeightedSharpnessSamplesEverySecondPixelFromAMillionPixels) {
  restart(1);
  // Bright dots at odd columns of even rows. From a million pixels the grid
  // (rows 0, 2, ..., columns 1, 3, ...) meets only dots, all with U = 8 * S
  // (row 0 is weighted 0 here: it is its own upper neighbour), so the score is
  // 499 / 500 of the full weight. Under a million pixels every pixel is
  // sampled and the dark ones score far less.
  auto dots = [](int x, int y, int) -> unsigned short { return (x % 2 == 1 && y % 2 == 0) ? 20000 : 0; };
  auto weights = [](int w, int h) {
    std::vector<unsigned short> m(static_cast<size_t>(w) * h, 65535);
    std::fill(m.begin(), m.begin() + w, 0);
    return m;
  };
  const Rgb48 big = Make(1200, 1000, dots);
  EXPECT_NEAR(MP_CalcWeightedSharpness(big.data(), weights(1200, 1000).data(), 1200, 1000), 65535.0 * 499 / 500,
              65.0);
  const Rgb48 small = Make(600, 400, dots);
  EXPECT_LT(MP_CalcWeightedSharpness(small.data(), weights(600, 400).data(), 600, 400), 61000.0);
}
