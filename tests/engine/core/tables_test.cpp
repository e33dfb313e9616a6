/*
 * Checks the numeric tables and pictures that are ready once the engine has started. The fixture
 * tests read global arrays directly and never build them, so they depend on the fixture's engine
 * start having run first. Selected entries are compared with hand-worked values, then a shared
 * helper recomputes the float tables entry by entry, before and after an engine restart. The last
 * test uses no fixture and calls the builder of the rarer tables from several threads at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/display/color_wheel.h"
#include "engine/stencil/stencil_match.h"
#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {
class StartUpTables : public EngineFixture {};

// Pixels are stored row by row with three shorts each. Nothing is range-checked, so x and y must
// both lie in 0 to MP_POSITIONPICKER_SIZE - 1.
const unsigned short *PickerPixel(int x, int y) {
  return MP_PositionPickerPicture + (y * MP_POSITIONPICKER_SIZE + x) * 3;
}
}  // namespace

TEST_F(StartUpTables, LookupTablesHoldTheirFunctionsAtTheEnds) {
  EXPECT_EQ(MP_LUTExp[0], 1.0f);
  EXPECT_NEAR(MP_LUTExp[65535], std::exp(-1.0), 1e-6);
  EXPECT_EQ(MP_LUTSqrt[65535], 1.0f);
  // Entry i stands for i / 65535, so 16384 is slightly above a quarter and its root is about
  // 0.500004; hence a tolerance, not equality.
  EXPECT_NEAR(MP_LUTSqrt[16384], 0.5, 1e-4);
  EXPECT_EQ(MP_LUTSqrtInt[0], 0);
  EXPECT_EQ(MP_LUTSqrtInt[65535], 65535);
  EXPECT_NEAR(MP_LUTCubeRoot[8192], std::pow(8192 / 65535.0, 0.33333), 1e-5);
  EXPECT_NEAR(MP_LUTFourthRoot[4096], std::pow(4096 / 65535.0, 0.25), 1e-5);
  EXPECT_EQ(MP_LUTLog2[0], 0.001f);  // log2(1) = 0 is replaced
  EXPECT_NEAR(MP_LUTLog2[65535], 1.0, 1e-6);
  EXPECT_EQ(MP_LUTInvLength[0], 1e8f);
  // The index covers squared lengths from 0 to 3, so the last entry belongs to length sqrt(3).
  // Entry 0 would divide by zero; its length is clamped to 1e-8, giving 1e8.
  EXPECT_NEAR(MP_LUTInvLength[196607], 1.0 / std::sqrt(3.0), 1e-6);
  EXPECT_EQ(MP_LUTSoftPow[0], 0.0f);
  EXPECT_EQ(MP_LUTSoftPow[262143], 65535.0f);
  // 2 * x^0.2 reaches 1 at x = 1/32: saturated from entry 8192 on.
  EXPECT_EQ(MP_LUTSoftPow[8192], 65535.0f);
  EXPECT_LT(MP_LUTSoftPow[8190], 65535.0f);
  // A full turn spans 16384 entries: 4096 is a quarter turn, 8192 a half.
  EXPECT_NEAR(MP_LUTSin[4096], 1.0, 1e-6);
  EXPECT_NEAR(MP_LUTCos[8192], -1.0, 1e-6);
  EXPECT_NEAR(MP_LUTSin[1000] * MP_LUTSin[1000] + MP_LUTCos[1000] * MP_LUTCos[1000], 1.0, 1e-6);
}

TEST_F(StartUpTables, ColourWheelPictureAndFunction) {
  struct Case {
    float x, y, r, g, b;
  };
  // Saturation grows and value falls linearly from centre to rim. In the last case the distance is
  // half the radius, so both are 0.5: green is 0.5, blue 0.5 * (1 - 0.5) = 0.25, and red, midway
  // through the sector, 0.5 * (1 - 0.5 * 0.5) = 0.375.
  const Case cases[] = {
      {0.5f, 0.5f, 1, 1, 1},          // centre: white
      {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // straight up: red, half saturation and value
      {0, 0, 0, 0, 0},                // outside the disc: black
      {1.0f, 0.5f, 0, 0, 0},          // on the rim: value 0
      {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},  // hue 180 + 90 - 360 = 90: sector 1
  };
  for (const Case &c : cases) {
    // Starting at -1, which no case expects, exposes an output left unwritten even where black is
    // the right answer.
    float r = -1, g = -1, b = -1;
    MP_UI_ColorWheelToRGB(c.x, c.y, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(g, c.g, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(b, c.b, 1e-5) << c.x << "," << c.y;
  }
  // Passes simply by returning: null outputs have to be tolerated.
  MP_UI_ColorWheelToRGB(0.3f, 0.3f, nullptr, nullptr, nullptr);

  const unsigned short *centre = MP_ColorWheelPicture + (40 * 80 + 40) * 3;
  EXPECT_EQ(centre[0], 65535);
  EXPECT_EQ(centre[1], 65535);
  EXPECT_EQ(centre[2], 65535);
  const unsigned short *up = MP_ColorWheelPicture + (20 * 80 + 40) * 3;  // (0.5, 0.25)
  // Channels are truncated, not rounded: 0.5 * 65535 = 32767.5 becomes 32767, and 0.25 * 65535 =
  // 16383.75 becomes 16383.
  EXPECT_EQ(up[0], 32767);
  EXPECT_EQ(up[1], 16383);
  const unsigned short *corner = MP_ColorWheelPicture;
  EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);
}

TEST_F(StartUpTables, StencilColourDirectionsAreUnitVectorsBelow255) {
  EXPECT_EQ(g_StencilChromaTable[0], 0u);
  // (31/32, 0, 0): 255 * 0.96875 / 0.96975 = 254.7.
  EXPECT_EQ(g_StencilChromaTable[31 * 1024], 254u << 16);
  // The index packs five bits per channel as r * 1024 + g * 32 + b. Truncating each channel loses
  // less than 1, shortening the vector by at most about 1.7, which the tolerance of 3 covers.
  for (uint32_t entry : {g_StencilChromaTable[31 * 1024 + 31 * 32 + 31],
                         g_StencilChromaTable[5 * 1024 + 17 * 32 + 9]}) {
    const double r = (entry >> 16) & 0xFF, g = (entry >> 8) & 0xFF, b = entry & 0xFF;
    EXPECT_NEAR(std::sqrt(r * r + g * g + b * b), 255.0, 3.0);
  }
}

TEST_F(StartUpTables, PositionPickerPictureShowsTheWholeFractal) {
  // Centred at (-0.65, 0): the middle lies in the main cardioid (black),
  // the corners far outside (coloured).
  const unsigned short *middle = PickerPixel(125, 125);
  EXPECT_EQ(middle[0] + middle[1] + middle[2], 0);
  const unsigned short *corner = PickerPixel(0, 0);
  EXPECT_GT(corner[0] + corner[1] + corner[2], 0);
  // Row 125 lies on the real axis, so rows y and 250 - y mirror each other.
  for (int y = 1; y < 125; y += 7)
    for (int x = 0; x < 250; x += 3)
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(PickerPixel(x, y)[k], PickerPixel(x, 250 - y)[k]) << x << "," << y;
}

namespace {
// Every entry of the float tables against the formula each one states,
// evaluated here in the same single-precision steps, bit for bit.
void ExpectLookupTablesHoldTheirFormulas() {
  // The ASSERT macros leave only this helper at the first mismatch, so a calling test carries on,
  // already marked as failed. Exact equality holds only while the order of operations and the
  // float width here match the table builder's.
  for (int i = 0; i < MP_LUT_SIZE; ++i) {
    const float x = static_cast<float>(i) / 65535.0f;
    const float root = std::sqrt(x);
    const float lg = std::log2(1.0f + x);
    ASSERT_EQ(MP_LUTExp[i], std::exp(static_cast<float>(i) / -65535.0f)) << i;
    ASSERT_EQ(MP_LUTSqrt[i], root) << i;
    ASSERT_EQ(MP_LUTSqrtInt[i], static_cast<int>(root * 65535.0f)) << i;
    ASSERT_EQ(MP_LUTCubeRoot[i], std::pow(x, 0.33333f)) << i;
    ASSERT_EQ(MP_LUTFourthRoot[i], std::sqrt(root)) << i;
    // Only entry 0 has a logarithm of zero, so it alone takes the 0.001 replacement.
    ASSERT_EQ(MP_LUTLog2[i], lg <= 0.0f ? 0.001f : lg) << i;
  }
  for (int i = 0; i < MP_LUT_INVLENGTH_SIZE; ++i) {
    const float len = std::sqrt(3.0f * static_cast<float>(i) / 196607.0f);
    ASSERT_EQ(MP_LUTInvLength[i], 1.0f / std::max(len, 1e-8f)) << i;
  }
  for (int i = 0; i < MP_LUT_SOFTPOW_SIZE; ++i) {
    const float v = 2.0f * std::pow(static_cast<float>(i) / 262143.0f, 0.2f);
    ASSERT_EQ(MP_LUTSoftPow[i], std::min(v, 1.0f) * 65535.0f) << i;
  }
  for (int i = 0; i < MP_LUT_SINCOS_SIZE; ++i) {
    // Unlike the tables above, the angle and the sine are computed in double and narrowed to float
    // last; narrowing earlier could change the final bits.
    const double angle = i * (2.0 * MP_PI / MP_LUT_SINCOS_SIZE);
    ASSERT_EQ(MP_LUTSin[i], static_cast<float>(std::sin(angle))) << i;
    ASSERT_EQ(MP_LUTCos[i], static_cast<float>(std::cos(angle))) << i;
  }
}
}  // namespace

TEST_F(StartUpTables, EngineStartFillsEveryLookupEntryWithItsFormula) {
  ExpectLookupTablesHoldTheirFormulas();
  // A second engine start keeps every entry.
  MP_UI_Exit();
  ASSERT_EQ(MP_UI_Init("", 2, 1920, 1080), MP_SUCCESS);
  ExpectLookupTablesHoldTheirFormulas();
}

TEST(StartUpTablesThreads, RareTablesAreFilledOnceWhenManyThreadsAskAtOnce) {
  // Threads count their successes here and the main thread checks the total after joining them,
  // which also keeps the captured reference valid.
  std::atomic<int> complete{0};
  std::vector<std::thread> askers;
  for (int i = 0; i < 4; ++i) {
    askers.emplace_back([&complete] {
      MP_BuildRareLookupTables();
      // Each caller returns only with the last entries written.
      if (MP_LUTSoftPow[MP_LUT_SOFTPOW_SIZE - 1] == 65535.0f && MP_LUTSqrtInt[MP_LUT_SIZE - 1] == 65535 &&
          MP_LUTCos[0] == 1.0f)
        ++complete;
    });
  }
  for (std::thread &t : askers) t.join();
  EXPECT_EQ(complete.load(), 4);
}
