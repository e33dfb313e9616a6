// Multi-scale retinex: scale table, gain window, colour restoration against
// hand-computed values, whole runs on uniform pictures with a closed-form
// answer, thread-count independence, the exact extent of the output and
// failed work memory.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/tonemap/tm_test_support.h"

using tmtest::Picture;

namespace {

// The count comes from MP_RetinexScaleCount, not from e directly, because e may lie outside 1..5.
// The vector therefore has exactly the size the scale writer is told to fill.
std::vector<float> scalesFor(int e, int width, int height) {
  const int count = MP_RetinexScaleCount(e);
  std::vector<float> s(count);
  MP_calcRetinexScales(s.data(), count, MP_RetinexSurroundSize(width, height));
  return s;
}

// The colour variant on a uniform picture: every blurred plane is the
// constant value / 256 + 1, so the answer has a closed form.
double uniformColour(int x, int R, int G, int B, double v) {
  // The + 1 here and on each channel (hence R + G + B + 3) keeps the logarithms finite for black.
  // Example: x = 30000 in (30000, 20000, 10000) gives p = 118.19 and a = 4.159 * 5.537 = 23.03;
  // with v = 5 the window starts at 5 and spans 30, so the result is about 39380.
  const double p = x / 256.0 + 1.0;
  const double a = (std::log(128.0 * (x + 1)) - std::log(double(R + G + B + 3))) * (std::log(double(x + 1)) - std::log(p));
  const double minimum = 20.0 - 3.0 * v, range = 6.0 * v;
  return std::fmin(65535.0, std::fmax(0.0, (a - minimum) * 65535.0 / range));
}

// Differs from the colour form in two ways: the blurred plane is the weighted luminance, shared by
// the three channels, and x + 1 is held at 8 or more. w is in the order red, green, blue.
double uniformLuminance(int x, int R, int G, int B, double v, const float w[3]) {
  const double p = (G * double(w[1]) + R * double(w[0]) + B * double(w[2])) / 256.0 + 1.0;
  const double u = std::max(x + 1, 8);
  const double a = (std::log(128.0 * u) - std::log(double(R + G + B + 3))) * (std::log(u) - std::log(p));
  const double minimum = 20.0 - 3.0 * v, range = 6.0 * v;
  return std::fmin(65535.0, std::fmax(0.0, (a - minimum) * 65535.0 / range));
}

// Clearing the whole record first leaves zero in the parameters that a test does not set.
MP_Params weights(float r, float g, float b) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.lumr = r;
  p.lumg = g;
  p.lumb = b;
  return p;
}

}  // namespace

// The expected numbers follow 2 + S / 2 * (i / (count - 1))^2, where S is the longer side / 20 in
// whole numbers, held within 20..250. For 640 x 480, S = 32 and the middle of three scales is 2 +
// 16 / 4 = 6. A count of one yields just 2, and e is held within 1..5.
TEST(RetinexScales, CountSizeAndQuadraticGrowth) {
  struct Case {
    int e, width, height;
    std::vector<float> scales;
  } cases[] = {
      {5, 5000, 3000, {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f}},
      {5, 3000, 9000, {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f}},  // S capped at 250
      // S = 20 for a longer side below 420: scales 2 .. 12.
      {5, 419, 300, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}},
      {3, 640, 480, {2.0f, 6.0f, 18.0f}},  // S = 32
      {2, 64, 48, {2.0f, 12.0f}},
      {1, 5000, 5000, {2.0f}},
      {0, 5000, 5000, {2.0f}},
      {-4, 64, 48, {2.0f}},
      {9, 64, 48, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}},
  };
  for (const Case& c : cases) {
    const std::vector<float> s = scalesFor(c.e, c.width, c.height);
    ASSERT_EQ(s.size(), c.scales.size()) << c.e << " " << c.width;
    for (size_t i = 0; i < s.size(); ++i) EXPECT_FLOAT_EQ(s[i], c.scales[i]) << c.e << " " << c.width << " " << i;
  }
  // 419 / 20 gives 20 and 420 / 20 gives 21, so this pair pins the whole-number division; the next
  // pair pins the cap.
  EXPECT_EQ(MP_RetinexSurroundSize(419, 10), 20);
  EXPECT_EQ(MP_RetinexSurroundSize(420, 10), 21);
  EXPECT_EQ(MP_RetinexSurroundSize(5000, 10), 250);
  EXPECT_EQ(MP_RetinexSurroundSize(99999, 10), 250);
}

// The window starts at 20 - 3v and is 6v wide. A width of 0 would make the output mapping divide
// by zero, so it is replaced by 1.
TEST(RetinexGainWindow, ZeroWidthMapsAroundTwenty) {
  float minimum = 0, range = 0;
  MP_RetinexGainWindow(0.0f, &minimum, &range);
  EXPECT_EQ(minimum, 20.0f);
  EXPECT_EQ(range, 1.0f);  // 0 becomes 1
  MP_RetinexGainWindow(2.5f, &minimum, &range);
  EXPECT_FLOAT_EQ(minimum, 12.5f);
  EXPECT_FLOAT_EQ(range, 15.0f);

  // The output worker with v = 0: (a' - 20) * 65535, clamped; NaN is black.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The fraction is cut off, not rounded: 20.25 gives 0.25 * 65535 = 16383.75 and is stored as
  // 16383. The two extra output samples of 777 show a write past the range.
  std::vector<float> acc = {-5.0f, 19.5f, 20.0f, 20.25f, 20.5f, 21.0f, 25.0f, nan, 1e30f};
  std::vector<uint16_t> out(acc.size() + 2, 777);
  MP_TMIterJobBlock b;
  b.accumulation = acc.data();
  b.destination = out.data();
  MP_RetinexGainWindow(0.0f, &b.minimum, &b.range);
  TaskFuncParams tp{};
  tp.context = &b;
  tp.firstRow = 0;
  // For this worker the range counts single samples, while the restore workers below count pixels
  // of three samples.
  tp.endRow = static_cast<int>(acc.size());
  MP_MT_RetinexToRGB48(tp);
  const std::vector<uint16_t> expected = {0, 0, 0, 16383, 32767, 65535, 65535, 0, 65535, 777, 777};
  EXPECT_EQ(out, expected);
}

TEST(RetinexRestore, BlackPixelAndLowValuesOfTheLuminanceVariant) {
  // The accumulators hold sums over the scales, which the worker turns into means with
  // invScaleCount. The 9.0 entries are markers: one must survive the first call, and both must be
  // ignored as input by the second.
  const float acc0[6] = {1.5f, 3.0f, -2.0f, 9.0f, 9.0f, 1.2f};
  std::vector<float> acc(acc0, acc0 + 6);
  const uint16_t px[6] = {0, 0, 0, 0, 7, 3};
  MP_TMIterJobBlock b;
  b.stride = 3;
  b.source = px;
  b.accumulation = acc.data();
  b.invScaleCount = 1.0f / 3.0f;
  TaskFuncParams tp{};
  tp.context = &b;
  tp.firstRow = 0;
  tp.endRow = 1;
  MP_MT_RetinexColorRestore(tp);
  // Black pixel: a' = (log 128 - log 3) (0 - a / count).
  const double k = std::log(128.0) - std::log(3.0);
  EXPECT_NEAR(acc[0], k * (0 - 1.5 / 3), 1e-5);
  EXPECT_NEAR(acc[1], k * (0 - 3.0 / 3), 1e-5);
  EXPECT_NEAR(acc[2], k * (0 + 2.0 / 3), 1e-5);
  EXPECT_EQ(acc[3], 9.0f) << "the next pixel is outside the range";

  // Luminance variant, pixel (0, 7, 3): every value 0..7 counts as 7
  // (u = 8), and the shared value comes from slot 2 before any slot changes.
  tp.firstRow = 1;
  tp.endRow = 2;
  MP_MT_LumRetinexColorRestore(tp);
  // 1024 is 128 * 8 and 13 is 0 + 7 + 3 + 3, which gives about 7.33. Had a slot used its own 9.0
  // instead of the 1.2 in slot 2, the result would be negative.
  const double expected = (std::log(1024.0) - std::log(13.0)) * (std::log(8.0) - 1.2 / 3);
  for (int c = 3; c < 6; ++c) EXPECT_NEAR(acc[c], expected, 1e-5) << c;
}

// Blurring a constant changes nothing, so the mean over the scales equals each single scale. That
// is why e varies between the cases but is not an argument of uniformColour.
TEST_F(TonemapTest, ColourRetinexOfAUniformPictureHasItsClosedForm) {
  const int w = 40, h = 30;
  struct Case {
    uint16_t r, g, b;
    float v;
    int e;
  } cases[] = {{30000, 20000, 10000, 5.0f, 3}, {65535, 65535, 65535, 2.0f, 5}, {0, 1000, 60000, 4.0f, 1},
               {4000, 4000, 4000, 1.0f, 2}};
  for (const Case& c : cases) {
    const Picture src = tmtest::uniform(w, h, c.r, c.g, c.b);
    Picture dst(src.size(), 1);
    ASSERT_EQ(MP_calcRetinexMSR(src.data(), dst.data(), w, h, 3, c.v, c.e, -1, 0.0f, 1.0f), MP_SUCCESS);
    const uint16_t rgb[3] = {c.r, c.g, c.b};
    for (int ch = 0; ch < 3; ++ch) {
      const double want = uniformColour(rgb[ch], c.r, c.g, c.b, c.v);
      for (size_t i = ch; i < dst.size(); i += 3) ASSERT_NEAR(dst[i], want, 2.0) << ch << " " << i;
    }
  }
}

TEST_F(TonemapTest, LuminanceRetinexOfAUniformPictureHasItsClosedForm) {
  const int w = 33, h = 21;
  const float wts[3] = {0.2f, 0.7f, 0.1f};
  const MP_Params p = weights(wts[0], wts[1], wts[2]);
  // (5, 0, 7) lies wholly below the floor of 8, so its three channels must come out equal; the
  // other two cases have channels above it.
  for (auto [r, g, b] : {std::tuple{30000, 20000, 10000}, std::tuple{5, 0, 7}, std::tuple{65535, 100, 900}}) {
    const Picture src = tmtest::uniform(w, h, r, g, b);
    Picture dst(src.size(), 1);
    ASSERT_EQ(MP_calcLumRetinexMSR(src.data(), dst.data(), w, h, 3, 3.0f, 3, -1, 0.0f, 1.0f, &p, nullptr), MP_SUCCESS);
    const int rgb[3] = {r, g, b};
    for (int ch = 0; ch < 3; ++ch) {
      const double want = uniformLuminance(rgb[ch], r, g, b, 3.0, wts);
      for (size_t i = ch; i < dst.size(); i += 3) ASSERT_NEAR(dst[i], want, 2.0) << ch << " " << r;
    }
  }
}

// The option is global engine state, so it is switched off again straight after each call that
// needs it. The first run passes the map with the option off and so must use the record's weights.
TEST_F(TonemapTest, LuminanceRetinexTakesPerPixelWeightsFromTheColourMap) {
  // With the option on, a colour map holding the record's weights (scaled to
  // 32767) gives the same luminance plane as the weights themselves.
  const int w = 24, h = 16;
  const Picture src = tmtest::gradient(w, h);
  const MP_Params p = weights(0.25f, 0.5f, 0.25f);
  Picture map(src.size());
  for (size_t i = 0; i < map.size(); i += 3) {
    map[i] = 8192;
    map[i + 1] = 16383;
    map[i + 2] = 8192;
  }
  Picture plain(src.size()), perPixel(src.size());
  ASSERT_EQ(MP_calcLumRetinexMSR(src.data(), plain.data(), w, h, 3, 2.0f, 2, -1, 0, 1, &p, map.data()), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(1);
  ASSERT_EQ(MP_calcLumRetinexMSR(src.data(), perPixel.data(), w, h, 3, 2.0f, 2, -1, 0, 1, &p, map.data()), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  // The map holds the weights only to the nearest step of 1 / 32767, so the two planes may differ
  // slightly and exact equality cannot be asked for.
  EXPECT_LE(tmtest::maxDiff(plain, perPixel), 40);
  // A different map changes the result.
  for (size_t i = 0; i < map.size(); i += 3) map[i] = 30000, map[i + 1] = 1000, map[i + 2] = 1767;
  MP_UI_SetLuminanceAutoPerPixel(1);
  ASSERT_EQ(MP_calcLumRetinexMSR(src.data(), perPixel.data(), w, h, 3, 2.0f, 2, -1, 0, 1, &p, map.data()), MP_SUCCESS);
  MP_UI_SetLuminanceAutoPerPixel(0);
  EXPECT_GT(tmtest::maxDiff(plain, perPixel), 100);
}

// The 16 samples after the image are guards, and a changed one means that a worker ran past its
// last row. The pictures are compared exactly, since the split into threads must not alter even
// rounding.
TEST_F(TonemapTest, RetinexIsTheSameForAnyThreadCountAndWritesExactlyTheImage) {
  const int w = 70, h = 45;
  const Picture src = tmtest::gradient(w, h);
  const size_t n = src.size();
  std::vector<Picture> colour, lum;
  const MP_Params p = weights(0.3f, 0.4f, 0.3f);
  for (int threads : {1, 3, 8}) {
    restart(threads);
    Picture a(n + 16, 4242), b(n + 16, 4242);
    ASSERT_EQ(MP_calcRetinexMSR(src.data(), a.data(), w, h, 3, 2.0f, 5, -1, 0, 1), MP_SUCCESS);
    ASSERT_EQ(MP_calcLumRetinexMSR(src.data(), b.data(), w, h, 3, 2.0f, 5, -1, 0, 1, &p, nullptr), MP_SUCCESS);
    for (size_t i = n; i < n + 16; ++i) {
      ASSERT_EQ(a[i], 4242) << "written beyond N x c at " << i;
      ASSERT_EQ(b[i], 4242) << "written beyond N x c at " << i;
    }
    colour.push_back(a);
    lum.push_back(b);
  }
  EXPECT_EQ(colour[0], colour[1]);
  EXPECT_EQ(colour[0], colour[2]);
  EXPECT_EQ(lum[0], lum[1]);
  EXPECT_EQ(lum[0], lum[2]);
  // The picture is really processed: a gradient does not come out flat.
  EXPECT_GT(tmtest::maxDiff(colour[0], Picture(n + 16, colour[0][0])), 1000);
  // The last call's scale table: five scales for a longer side of 70.
  EXPECT_FLOAT_EQ(MP_RetinexScaleTable()[4], 12.0f);
}

TEST_F(TonemapTest, RetinexReportsProgressPerScaleAndChannel) {
  // Static because the sink is a lambda without captures; the clear keeps a repeated run from
  // seeing old values.
  static std::vector<float> seen;
  seen.clear();
  MP_SetProgressSink([](int key, float value) {
    if (key == 12) seen.push_back(value);
  });
  const int w = 20, h = 10;
  const Picture src = tmtest::gradient(w, h);
  Picture dst(src.size());
  ASSERT_EQ(MP_calcRetinexMSR(src.data(), dst.data(), w, h, 3, 2.0f, 2, 12, 0.2f, 0.5f), MP_SUCCESS);
  // 3 channels x 2 scales, then 0.7, 0.8 and 0.9 of the span.
  std::vector<float> want;
  // The six filter steps share 70 % of the span: from 0.2 in steps of 0.0583 up to 0.55. The first
  // later report is 0.2 + 0.7 * 0.5, again 0.55, so that value is expected twice.
  for (int m = 1; m <= 6; ++m) want.push_back(0.2f + m * (0.7f * 0.5f) / 6.0f);
  for (float f : {0.7f, 0.8f, 0.9f}) want.push_back(0.2f + f * 0.5f);
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-6f) << i;
}

// The output may be touched only once all work memory has been obtained, so the 999 fill must
// survive each failure.
TEST_F(TonemapTest, RetinexWithoutWorkMemoryWritesNothing) {
  const int w = 16, h = 12;
  const Picture src = tmtest::gradient(w, h);
  const MP_Params p = weights(0.3f, 0.4f, 0.3f);
  // P1, P2 and the line buffers come one after another: fail each in turn.
  for (int successes = 0; successes < 4; ++successes) {
    Picture a(src.size(), 999), b(src.size(), 999);
    MP_ArmTMAllocFailure(successes);
    EXPECT_EQ(MP_calcRetinexMSR(src.data(), a.data(), w, h, 3, 2.0f, 3, -1, 0, 1), MP_OUTOFMEMORY) << successes;
    // Armed anew because the first call has already used up the permitted successes; -1 then
    // disarms the failure for the code that follows.
    MP_ArmTMAllocFailure(successes);
    EXPECT_EQ(MP_calcLumRetinexMSR(src.data(), b.data(), w, h, 3, 2.0f, 3, -1, 0, 1, &p, nullptr), MP_OUTOFMEMORY);
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(a, Picture(src.size(), 999));
    EXPECT_EQ(b, Picture(src.size(), 999));
  }
  Picture d(src.size(), 5);
  // An empty picture reports the same code as failed memory, whereas a null source has its own;
  // the destination stays untouched in both cases.
  EXPECT_EQ(MP_calcRetinexMSR(src.data(), d.data(), 0, h, 3, 2.0f, 3, -1, 0, 1), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcRetinexMSR(nullptr, d.data(), w, h, 3, 2.0f, 3, -1, 0, 1), MP_ZEROPOINTER);
  EXPECT_EQ(d, Picture(src.size(), 5));
}
