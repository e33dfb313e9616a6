// Exposure weight displays: the effective weight (weight plus twice the
// signed curve of the manual value), the grey thumbnail's saturation, and
// the weight-colour view's blend against the plain, gamma and clipping
// pictures.

#include "engine/display/weight_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/settings.h"
#include "engine/display/display_conversion.h"
#include "engine/framework/tone_tables.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr uint32_t kUnwritten = 7;

class WeightDisplay : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    MP_UI_SetShowLimits(0);
    MP_calcSignedCurveTable(1.0f);
  }
  void TearDown() override {
    MP_UI_SetShowLimits(0);
    EngineFixture::TearDown();
  }
  static uint32_t grey(int g) { return 0xFF000000u | static_cast<uint32_t>(g) * 0x010101u; }
};

TEST_F(WeightDisplay, ThumbnailAddsTwiceTheManualCurveAndSaturates) {
  const short *curve = MP_GetSignedCurveTable();
  ASSERT_EQ(curve[32768], 0);
  struct Case {
    unsigned short weight;
    short manual;
    uint32_t expected;
  };
  const int positive = curve[20000 + 32768];
  ASSERT_GT(positive, 0);
  const Case cases[] = {
      {0x4000, 0, grey(0x40)},                                // manual 0 leaves the weight
      {0x4000, 20000, grey(std::min(255, (0x4000 + 2 * positive) >> 8))},
      {65535, 32767, grey(255)},                              // saturates at 255
      {65535, -32767, grey(0)},                               // large negative: black
      {0x00FF, 0, grey(0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.weight << " manual " << c.manual);
    uint32_t out = kUnwritten;
    MP_UI_DrawWeightmap(1, 1, 1, 1, 0, 0, 0, 1, 1, &c.weight, &c.manual, &out);
    EXPECT_EQ(out, c.expected);
  }
  // Missing maps or an empty destination: nothing drawn.
  const unsigned short weight = 1000;
  const short manual = 0;
  uint32_t out = kUnwritten;
  MP_UI_DrawWeightmap(1, 1, 1, 1, 0, 0, 0, 1, 1, nullptr, &manual, &out);
  MP_UI_DrawWeightmap(1, 1, 1, 1, 0, 0, 0, 1, 1, &weight, nullptr, &out);
  MP_UI_DrawWeightmap(0, 1, 1, 1, 0, 0, 0, 1, 1, &weight, &manual, &out);
  EXPECT_EQ(out, kUnwritten);
}

// A 4 x 3 picture with varied channels and weight maps.
class WeightColor : public WeightDisplay {
 protected:
  void SetUp() override {
    WeightDisplay::SetUp();
    image.resize(kW * kH * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>(i * 5003 % 65536);
    for (int k = 0; k < 3; ++k) {
      weights[k].resize(kW * kH);
      manuals[k].assign(kW * kH, 0);
      for (int p = 0; p < kW * kH; ++p) weights[k][p] = static_cast<unsigned short>((p + 1) * 4000 * (k + 1) % 65536);
    }
    out.assign(kW * kH, kUnwritten);
  }
  void draw(float blend, int gamma, bool withWeights = true) {
    MP_UI_DrawWeightColor(kW, kH, kW, kW, kH, 0, 0, kW, kH, image.data(), blend,
                          withWeights ? weights[0].data() : nullptr, withWeights ? weights[1].data() : nullptr,
                          withWeights ? weights[2].data() : nullptr, manuals[0].data(), manuals[1].data(),
                          manuals[2].data(), out.data(), gamma);
  }
  static constexpr int kW = 4, kH = 3;
  std::vector<unsigned short> image, weights[3];
  std::vector<short> manuals[3];
  std::vector<uint32_t> out;
};

TEST_F(WeightColor, BlendZeroIsThePlainOrGammaPicture) {
  for (int gamma : {0, 1}) {
    SCOPED_TRACE(gamma);
    draw(0.0f, gamma);
    std::vector<uint32_t> plain(kW * kH, kUnwritten);
    MP_UI_DrawRGB48Scaled(kW, kH, kW, kW, 0, 0, 0, kW, kH, image.data(), plain.data(), gamma);
    EXPECT_EQ(out, plain);
  }
}

TEST_F(WeightColor, BlendOneShowsTheWeightsAlone) {
  // Only weight map 1: red is its high byte, green and blue are 0.
  MP_UI_DrawWeightColor(kW, kH, kW, kW, kH, 0, 0, kW, kH, image.data(), 1.0f, weights[0].data(), nullptr, nullptr,
                        nullptr, nullptr, nullptr, out.data(), 0);
  for (int p = 0; p < kW * kH; ++p) {
    EXPECT_EQ(out[p], 0xFF000000u | static_cast<uint32_t>(weights[0][p] >> 8) << 16) << p;
  }
  // A full weight gives 255; a strongly negative manual value clamps to 0.
  weights[1].assign(kW * kH, 65535);
  manuals[2].assign(kW * kH, -32767);
  draw(1.0f, 0);
  for (int p = 0; p < kW * kH; ++p) {
    EXPECT_EQ((out[p] >> 8) & 0xFF, 255u) << p;
    EXPECT_EQ(out[p] & 0xFF, 0u) << p;
  }
}

TEST_F(WeightColor, HalfBlendMixesInFixedPoint) {
  const unsigned short pixel[3] = {40000, 0, 65535};
  const unsigned short w1 = 20000;
  uint32_t word = kUnwritten;
  MP_UI_DrawWeightColor(1, 1, 1, 1, 1, 0, 0, 1, 1, pixel, 0.5f, &w1, nullptr, nullptr, nullptr, nullptr, nullptr,
                        &word, 0);
  // (8192 * 40000 + 8192 * 20000) >> 22 = 117; blue (8192 * 65535) >> 22 = 127.
  EXPECT_EQ(word, 0xFF000000u | 117u << 16 | 0u << 8 | 127u);
}

TEST_F(WeightColor, ClippingColoursUnderTheWeights) {
  // A clipped highlight at blend 0 shows the highlight colour: red 255, green
  // falling, blue 0; the rest of the picture its clipping grey or blue.
  image.assign(kW * kH * 3, 20000);
  image[0] = image[1] = image[2] = 61440;  // L = 61440: green 255 - (4096 >> 5) = 127
  MP_UI_SetShowLimits(1);
  draw(0.0f, 1);
  EXPECT_EQ(out[0], 0xFFFF7F00u);
  EXPECT_EQ(out[1], 0xFF4E4E4Eu);  // grey 20000 >> 8
}

TEST_F(WeightColor, NothingDrawnWithoutPictureOrDestination) {
  MP_UI_DrawWeightColor(kW, kH, kW, kW, kH, 0, 0, kW, kH, nullptr, 0.5f, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, out.data(), 0);
  MP_UI_DrawWeightColor(0, kH, kW, kW, kH, 0, 0, kW, kH, image.data(), 0.5f, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, out.data(), 0);
  MP_UI_DrawWeightColor(kW, kH, kW, kW, kH, 0, 0, kW, kH, image.data(), 0.5f, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, 0);
  for (uint32_t word : out) EXPECT_EQ(word, kUnwritten);
}

}  // namespace
