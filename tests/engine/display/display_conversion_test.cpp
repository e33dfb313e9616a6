// Display conversion: hand-computed display words, the clipping colours,
// the fixed-point column stepping, the gamma table and its rebuild, the
// row bands (every row written once, also while the cancel flag is set),
// the 24-bit conversion and the zoomed compare view.

#include "engine/display/display_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;

class DisplayConversion : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetShowLimits(0);
    MP_UI_SetGamma(2.2f);
  }
  void TearDown() override {
    MP_UI_SetShowLimits(0);
    MP_UI_SetAbort(0);
    EngineFixture::TearDown();
  }
};

// One pixel drawn 1:1 through the scaled draw.
uint32_t drawOne(const unsigned short (&rgb)[3], int gamma) {
  uint32_t out = kUnwritten;
  MP_UI_DrawRGB48Scaled(1, 1, 1, 1, 0, 0, 0, 1, 1, rgb, &out, gamma);
  return out;
}

TEST_F(DisplayConversion, KnownDisplayWords) {
  struct Case {
    unsigned short rgb[3];
    int limits;
    int gamma;
    uint32_t expected;
  };
  const Case cases[] = {
      {{0x12FF, 0x3400, 0xFFFF}, 0, 0, 0xFF1234FFu},  // high bytes, no rounding
      {{65535, 65535, 65535}, 0, 0, 0xFFFFFFFFu},
      {{0, 0, 0}, 0, 0, 0xFF000000u},
      // Clipping colours from L = (R + 2G + B) >> 2; the gamma flag has no say.
      {{57344, 57344, 57344}, 1, 0, 0xFFFFFF00u},
      {{57344, 57344, 57344}, 1, 1, 0xFFFFFF00u},
      {{65535, 65535, 65535}, 1, 1, 0xFFFF0000u},
      {{8191, 8191, 8191}, 1, 0, 0xFFFF00FFu},
      {{8192, 8192, 8192}, 1, 1, 0xFF202020u},
      {{0, 0, 0}, 1, 0, 0xFF0000FFu},
      // Green counts twice: L = (0 + 2 * 65535 + 0) >> 2 = 32767, grey 0x7F.
      {{0, 65535, 0}, 1, 0, 0xFF7F7F7Fu},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2] << " limits " << c.limits
                                    << " gamma " << c.gamma);
    MP_UI_SetShowLimits(c.limits);
    EXPECT_EQ(drawOne(c.rgb, c.gamma), c.expected);
    if (c.limits == 0 && c.gamma == 0) {
      uint32_t converted = kUnwritten;
      MP_UI_ConvertRGB48ToARGB(1, 1, c.rgb, &converted);
      EXPECT_EQ(converted, c.expected);
    }
  }
}

TEST_F(DisplayConversion, HalvingTakesEverySecondColumnAndRow) {
  // 8 x 4 source whose red holds the column and green the row (high bytes).
  std::vector<unsigned short> source(8 * 4 * 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      source[(y * 8 + x) * 3] = static_cast<unsigned short>(x << 8);
      source[(y * 8 + x) * 3 + 1] = static_cast<unsigned short>(y << 8);
    }
  // Destination rows 6 pixels apart: the two past the picture stay untouched.
  std::vector<uint32_t> out(6 * 2, kUnwritten);
  MP_UI_DrawRGB48Scaled(4, 2, 6, 8, 0, 0, 0, 8, 4, source.data(), out.data(), 0);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ((out[i * 6 + j] >> 16) & 0xFF, static_cast<uint32_t>(2 * j)) << i << "," << j;
      EXPECT_EQ((out[i * 6 + j] >> 8) & 0xFF, static_cast<uint32_t>(2 * i)) << i << "," << j;
    }
    EXPECT_EQ(out[i * 6 + 4], kUnwritten);
    EXPECT_EQ(out[i * 6 + 5], kUnwritten);
  }
  // A rectangle starting inside the source: column (x0 * 16384 + j * dx) >> 14.
  std::vector<uint32_t> part(3, kUnwritten);
  MP_UI_DrawRGB48Scaled(3, 1, 3, 8, 0, 1.5f, 2, 7.5f, 4, source.data(), part.data(), 0);
  EXPECT_EQ((part[0] >> 16) & 0xFF, 1u);  // 1.5 -> 1
  EXPECT_EQ((part[1] >> 16) & 0xFF, 3u);  // 3.5 -> 3
  EXPECT_EQ((part[2] >> 16) & 0xFF, 5u);
  EXPECT_EQ((part[0] >> 8) & 0xFF, 2u);
}

TEST_F(DisplayConversion, EmptyDestinationsAndNullBuffersDrawNothing) {
  const unsigned short rgb[3] = {1000, 2000, 3000};
  uint32_t out[4] = {kUnwritten, kUnwritten, kUnwritten, kUnwritten};
  MP_UI_DrawRGB48Scaled(0, 4, 1, 1, 0, 0, 0, 1, 1, rgb, out, 0);
  MP_UI_DrawRGB48Scaled(4, 0, 4, 1, 0, 0, 0, 1, 1, rgb, out, 1);
  MP_UI_DrawRGB48Scaled(0.9f, 4, 1, 1, 0, 0, 0, 1, 1, rgb, out, 0);  // truncated to 0
  MP_UI_DrawRGB48Scaled(1, 1, 1, 1, 0, 0, 0, 1, 1, nullptr, out, 0);
  MP_UI_DrawRGB48Scaled(1, 1, 1, 1, 0, 0, 0, 1, 1, rgb, nullptr, 0);
  MP_UI_ConvertRGB48ToARGB(0, 1, rgb, out);
  MP_UI_ConvertRGB48ToARGB(1, -1, rgb, out);
  MP_UI_ConvertRGB48ToARGB(1, 1, nullptr, out);
  for (uint32_t word : out) EXPECT_EQ(word, kUnwritten);
}

TEST_F(DisplayConversion, GammaTableFollowsTheEngineGammaOnEveryCall) {
  const unsigned short rgb[3] = {16384, 32768, 50000};
  for (float gamma : {2.2f, 0.45f, 1.0f}) {
    SCOPED_TRACE(gamma);
    MP_UI_SetGamma(gamma);
    const uint32_t word = drawOne(rgb, 1);
    for (int i : {0, 1, 255, 16384, 32768, 50000, 65534, 65535}) {
      const int expected = static_cast<int>(std::pow(static_cast<float>(i) / 65535.0f, gamma) * 65535.0f);
      EXPECT_EQ(g_DisplayGammaTable[i], expected) << i;
    }
    const auto t = [](unsigned short v) { return static_cast<uint32_t>(g_DisplayGammaTable[v] >> 8); };
    EXPECT_EQ(word, 0xFF000000u | t(rgb[0]) << 16 | t(rgb[1]) << 8 | t(rgb[2]));
  }
  // Gamma 1: the plain conversion, an entry at most one lower through truncation.
  for (int i = 0; i < 65536; ++i) ASSERT_LE(i - g_DisplayGammaTable[i], 1) << i;
  EXPECT_EQ(g_DisplayGammaTable[65535], 65535);
  // Gamma 2.2 darkens (the exponent is gamma itself, not its inverse).
  MP_UI_SetGamma(2.2f);
  EXPECT_LT((drawOne(rgb, 1) >> 8) & 0xFF, (drawOne(rgb, 0) >> 8) & 0xFF);
}

TEST_F(DisplayConversion, BandsWriteEveryRowOnceAtAnyThreadCount) {
  for (int threads : {1, 3, 8}) {
    restartEngine(threads);
    for (int height : {1, 2, 7, 65}) {
      SCOPED_TRACE(testing::Message() << threads << " threads, height " << height);
      const int width = 5;
      std::vector<unsigned short> source(static_cast<size_t>(width) * height * 3);
      for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
      std::vector<uint32_t> out(static_cast<size_t>(width) * height + 1, kUnwritten);
      MP_UI_ConvertRGB48ToARGB(width, height, source.data(), out.data());
      for (int p = 0; p < width * height; ++p) {
        const uint32_t expected = 0xFF000000u | (source[p * 3] >> 8) << 16 | (source[p * 3 + 1] >> 8) << 8 |
                                  (source[p * 3 + 2] >> 8);
        ASSERT_EQ(out[p], expected) << p;
      }
      EXPECT_EQ(out.back(), kUnwritten);
    }
  }
}

TEST_F(DisplayConversion, PictureIsWholeWhileTheCancelFlagIsSet) {
  // A cancelled run leaves the flag set until the next run starts; the
  // picture shown meanwhile must not keep unwritten rows.
  restartEngine(4);
  std::vector<unsigned short> source(16 * 9 * 3, 0x8000);
  std::vector<uint32_t> out(16 * 9, kUnwritten);
  std::vector<unsigned char> rgb(16 * 9 * 3, 7);
  MP_UI_SetAbort(1);
  MP_UI_ConvertRGB48ToARGB(16, 9, source.data(), out.data());
  MP_ConvertRGB48ToRGB24(16, 9, 16, 0, source.data(), rgb.data());
  MP_UI_SetAbort(0);
  for (uint32_t word : out) ASSERT_EQ(word, 0xFF808080u);
  for (unsigned char byte : rgb) ASSERT_EQ(byte, 0x80);
}

TEST_F(DisplayConversion, Rgb24TakesHighBytesFromStridedRows) {
  // 2 x 2 picture in a source three pixels wide: the third column is skipped.
  const unsigned short source[2 * 3 * 3] = {0x0100, 0x0200, 0x0300, 0x0400, 0x0500, 0x0600, 0xFFFF, 0xFFFF, 0xFFFF,
                                            0x07FF, 0x0800, 0x0900, 0x0A00, 0x0B00, 0xFF00, 0xFFFF, 0xFFFF, 0xFFFF};
  unsigned char out[2 * 2 * 3 + 1];
  std::fill(std::begin(out), std::end(out), 7);
  MP_ConvertRGB48ToRGB24(2, 2, 3, 0, source, out);
  const unsigned char expected[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], expected[i]) << i;
  EXPECT_EQ(out[12], 7);
  MP_ConvertRGB48ToRGB24(2, 2, 3, 0, nullptr, out);  // nothing written
  EXPECT_EQ(out[0], 1);
}

// Two flat pictures, A dark grey and B light grey, so every pixel tells
// which picture it came from.
class ZoomedView : public DisplayConversion {
 protected:
  void SetUp() override {
    DisplayConversion::SetUp();
    a.assign(4 * 4 * 3, 0x2000);
    b.assign(6 * 2 * 3, 0xC000);
    out.assign(8 * 3, kUnwritten);
    view = {a.data(), 4, 4, b.data(), 6, 2, out.data(), 8, 3, 0, 0.0f, 0.0f, 1.0f, 1.0f, 0, 1};
  }
  std::vector<unsigned short> a, b;
  std::vector<uint32_t> out;
  SZoomedView view{};
  static constexpr uint32_t kA = 0xFF202020u, kB = 0xFFC0C0C0u;
};

TEST_F(ZoomedView, ModesAndSplitChooseThePicture) {
  struct Case {
    int mode, split;
    float right;
    const char *row;  // per column: 'A', 'B' or '0' (transparent black)
  };
  const Case cases[] = {
      {0, 3, 1.0f, "BBBAAAAA"}, {1, 3, 1.0f, "AAABBBBB"}, {2, 0, 1.0f, "AAAAAAAA"},
      {3, 0, 1.0f, "BBBBBBBB"}, {2, 4, 2.0f, "BBBBAAAA"},
      // Side by side over a doubled region: x = 2k / 8 passes 1 after column 4.
      {3, 8, 2.0f, "AAAAA000"},
  };
  for (int interpolation : {1, 0}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " split " << c.split << " interpolation "
                                      << interpolation);
      view.mode = c.mode;
      view.split = c.split;
      view.right = c.right;
      view.interpolation = interpolation;
      std::fill(out.begin(), out.end(), kUnwritten);
      ASSERT_EQ(MP_UI_DrawZoomedView(&view), MP_SUCCESS);
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 8; ++k) {
          const uint32_t expected = c.row[k] == 'A' ? kA : c.row[k] == 'B' ? kB : 0u;
          EXPECT_EQ(out[i * 8 + k], expected) << "row " << i << " column " << k;
        }
    }
  }
}

TEST_F(ZoomedView, SamplesBilinearAtPixelCentresOrNearest) {
  // A 2 x 1 picture A: black, then white. A 4-wide view over it samples
  // x = 0, 0.25, 0.5, 0.75: bilinear at 2x - 0.5 (raised to 0): 0, 0, 0.5,
  // 1.0; nearest at trunc(2x): 0, 0, 1, 1.
  const unsigned short ramp[6] = {0, 0, 0, 65535, 65535, 65535};
  view = {ramp, 2, 1, ramp, 2, 1, out.data(), 4, 1, 0, 0.0f, 0.0f, 1.0f, 1.0f, 2, 1};
  MP_UI_DrawZoomedView(&view);
  EXPECT_EQ(out[0] & 0xFF, 0u);
  EXPECT_EQ(out[1] & 0xFF, 0u);
  EXPECT_EQ(out[2] & 0xFF, 127u);  // half of 65535 in 14-bit weights, high byte
  EXPECT_EQ(out[3] & 0xFF, 255u);
  view.interpolation = 0;
  MP_UI_DrawZoomedView(&view);
  EXPECT_EQ(out[1] & 0xFF, 0u);
  EXPECT_EQ(out[2] & 0xFF, 255u);
}

TEST_F(ZoomedView, MissingBuffersAreRefused) {
  SZoomedView missing = view;
  missing.destination = nullptr;
  EXPECT_EQ(MP_UI_DrawZoomedView(&missing), MP_ZEROPOINTER);
  missing = view;
  missing.imageA = nullptr;
  EXPECT_EQ(MP_UI_DrawZoomedView(&missing), MP_ZEROPOINTER);
  missing = view;
  missing.imageB = nullptr;
  EXPECT_EQ(MP_UI_DrawZoomedView(&missing), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_DrawZoomedView(nullptr), MP_ZEROPOINTER);
  for (uint32_t word : out) EXPECT_EQ(word, kUnwritten);
}

}  // namespace
