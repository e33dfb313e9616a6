// The colour module's engine: the HSV table, the value fall-off and
// RGB selection tables against hand-computed weights, the single-colour
// weight against the table, the layer stack on synthetic pictures (hue
// wheel, grey ramp), the two masks, damaged layer values and the timing lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/colormodule/color_module.h"
#include "engine/colormodule/lut_grading.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class ColourModule : public EngineFixture {};

using Picture = std::vector<unsigned short>;

// The HSV table is filled on first use: a reader asks for it first.
const unsigned short *HsvCell(int r, int g, int b) {
  MP_CM_InitHSVTable();
  return MP_CM_HSVTable + (r * 16384 + g * 128 + b) * 3;
}
unsigned short RgbCell(int r, int g, int b) { return MP_CM_RGBTable[r * 16384 + g * 128 + b]; }

// A 96 x 24 picture: hue along x (fully saturated at the top, fading to
// grey downwards), with the bottom rows a grey ramp from black to white.
constexpr int kW = 96;
constexpr int kH = 24;
Picture HueWheel() {
  Picture pic(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      unsigned short *px = pic.data() + (static_cast<size_t>(y) * kW + x) * 3;
      if (y >= kH - 4) {
        const unsigned short grey = static_cast<unsigned short>(x * 65535 / (kW - 1));
        px[0] = px[1] = px[2] = grey;
        continue;
      }
      const double h = x / static_cast<double>(kW) * 6.0;
      const double s = 1.0 - y / static_cast<double>(kH);
      const double v = 0.4 + 0.6 * ((x * 7 + y * 3) % 11) / 10.0;
      const double f = h - std::floor(h);
      const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
      double rgb[3];
      switch (static_cast<int>(h) % 6) {
        case 0: rgb[0] = v; rgb[1] = t; rgb[2] = p; break;
        case 1: rgb[0] = q; rgb[1] = v; rgb[2] = p; break;
        case 2: rgb[0] = p; rgb[1] = v; rgb[2] = t; break;
        case 3: rgb[0] = p; rgb[1] = q; rgb[2] = v; break;
        case 4: rgb[0] = t; rgb[1] = p; rgb[2] = v; break;
        default: rgb[0] = v; rgb[1] = p; rgb[2] = q; break;
      }
      for (int c = 0; c < 3; ++c) px[c] = static_cast<unsigned short>(rgb[c] * 65535.0);
    }
  }
  return pic;
}

struct Layer {
  float hueMin, hueMax, satMin, satMax, val, softness;
  int inverted;
  float dstHue, dstSat, dstVal, satContrast, valContrast;
};

void SetLayer(SColorModuleData &d, int slot, const Layer &l) {
  d.active[slot] = 1;
  d.srcHueMin[slot] = l.hueMin;
  d.srcHueMax[slot] = l.hueMax;
  d.srcSatMin[slot] = l.satMin;
  d.srcSatMax[slot] = l.satMax;
  d.srcVal[slot] = l.val;
  d.softness[slot] = l.softness;
  d.inverted[slot] = l.inverted;
  d.dstHue[slot] = l.dstHue;
  d.dstSat[slot] = l.dstSat;
  d.dstVal[slot] = l.dstVal;
  d.dstSatContrast[slot] = l.satContrast;
  d.dstValContrast[slot] = l.valContrast;
}

SColorModuleData Record(Picture &src, Picture &dst, int w = kW, int h = kH) {
  SColorModuleData d;
  d.width = w;
  d.height = h;
  d.source = src.data();
  d.destination = dst.data();
  return d;
}

int MaxDifference(const Picture &a, const Picture &b) {
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
  return worst;
}

// Red to green: every hue rotated by a third of a turn, value and saturation kept.
const Layer kRedToGreen = {0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 1.0f / 3.0f, 0.75f, 0.0f, 0.5f, 0.5f};
// Green to blue.
const Layer kGreenToBlue = {1.0f / 3.0f - 0.03f, 1.0f / 3.0f + 0.03f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 2.0f / 3.0f, 0.75f, 0.0f,
                             0.5f, 0.5f};

}  // namespace

TEST(ColourModuleTables, HaveTheirSizes) {
  EXPECT_EQ(sizeof(MP_CM_HSVTable), 12582912u);
  EXPECT_EQ(sizeof(MP_CM_RGBTable), 4194304u);
}

TEST_F(ColourModule, HsvTableHoldsTruncatedHsvPerCell) {
  const unsigned short *red = HsvCell(127, 0, 0);
  EXPECT_EQ(red[0], 0);
  EXPECT_EQ(red[1], 65535);
  EXPECT_EQ(red[2], 65535);
  const unsigned short *blue = HsvCell(0, 0, 127);
  EXPECT_NEAR(blue[0], 43690, 1);  // 2/3 of a turn
  EXPECT_EQ(blue[1], 65535);
  const unsigned short *grey = HsvCell(64, 64, 64);
  EXPECT_EQ(grey[0], 0);
  EXPECT_EQ(grey[1], 0);
  EXPECT_NEAR(grey[2], 64 * 0.007874016 * 65535, 1);
  const unsigned short *black = HsvCell(0, 0, 0);
  EXPECT_EQ(black[0] + black[1] + black[2], 0);
  // Yellow (1, 1, 0) lies at 1/6 of a turn, cyan at 1/2.
  EXPECT_NEAR(HsvCell(127, 127, 0)[0], 65535 / 6.0, 1);
  EXPECT_NEAR(HsvCell(0, 127, 127)[0], 65535 / 2.0, 1);
}

TEST_F(ColourModule, HsvTableMatchesTextbookHsvInEveryCell) {
  // Hue in turns from the largest channel, saturation chroma / max, value
  // max, each in double and truncated to 16 bits; the table's single
  // precision may land one unit lower or higher at a boundary.
  auto word = [](double x) {
    const double w = x * 65535.0;
    return w >= 65535.0 ? 65535 : (w > 0.0 ? static_cast<int>(w) : 0);
  };
  int worst = 0;
  for (int r = 0; r < 128; ++r) {
    for (int g = 0; g < 128; ++g) {
      for (int b = 0; b < 128; ++b) {
        const double R = r * 0.007874016, G = g * 0.007874016, B = b * 0.007874016;
        const double mx = std::max({R, G, B}), mn = std::min({R, G, B}), c = mx - mn;
        double h = 0.0;
        if (c > 0.0) {
          if (r >= g && r >= b)
            h = (G - B) / (6.0 * c);
          else if (g >= b)
            h = 1.0 / 3.0 + (B - R) / (6.0 * c);
          else
            h = 2.0 / 3.0 + (R - G) / (6.0 * c);
          if (h < 0.0) h += 1.0;
        }
        const double sat = mx > 0.0 ? c / mx : 0.0;
        const unsigned short *cell = HsvCell(r, g, b);
        const int expected[3] = {word(h), word(sat), word(mx)};
        for (int k = 0; k < 3; ++k) {
          const int diff = std::abs(cell[k] - expected[k]);
          if (diff > worst) worst = diff;
          ASSERT_LE(diff, 1) << r << "," << g << "," << b << " channel " << k;
        }
      }
    }
  }
  EXPECT_LE(worst, 1);
}

TEST_F(ColourModule, FirstRgbTableFillsTheHsvTableItReads) {
  // Engine start leaves the HSV table to its first user. In a process of
  // its own this case reads the table only after the RGB table asked for it.
  MP_CM_CreateValueTable(0.0f);
  MP_CM_CreateRGBTable(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0);
  const unsigned short *red = MP_CM_HSVTable + (127 * 16384) * 3;
  EXPECT_EQ(red[0], 0);
  EXPECT_EQ(red[1], 65535);
  EXPECT_EQ(red[2], 65535);
  EXPECT_EQ(RgbCell(127, 0, 0), 65535);
  EXPECT_EQ(RgbCell(0, 127, 0), 0);
}

TEST(ColourModuleTables, HsvTableIsFilledOnceWhenManyThreadsAskAtOnce) {
  std::vector<std::thread> askers;
  std::atomic<int> full{0};
  for (int i = 0; i < 4; ++i) {
    askers.emplace_back([&full] {
      MP_CM_InitHSVTable();
      // Every caller returns only with the whole table there, the last cell included.
      const unsigned short *white = MP_CM_HSVTable + (MP_CM_HSV_CELLS - 1) * 3;
      if (white[0] == 0 && white[1] == 0 && white[2] == 65535) ++full;
    });
  }
  for (std::thread &t : askers) t.join();
  EXPECT_EQ(full.load(), 4);
}

TEST_F(ColourModule, ValueTableFallsOffBelowTheThreshold) {
  MP_CM_CreateValueTable(0.0f);
  for (int i : {0, 1, 32768, 65535}) EXPECT_EQ(MP_SharedFloatTable[i], 1.0f) << i;

  MP_CM_CreateValueTable(1.0f);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  EXPECT_EQ(MP_SharedFloatTable[65535], 1.0f);
  // v = 0.5 under threshold 1: d = 0.5, 1 - 1/16.
  EXPECT_NEAR(MP_SharedFloatTable[32768], 0.9375, 1e-4);

  MP_CM_CreateValueTable(0.5f);
  // v = 0.25: d = 0.5; at and above the threshold 1.
  EXPECT_NEAR(MP_SharedFloatTable[16384], 0.9375, 1e-4);
  EXPECT_EQ(MP_SharedFloatTable[32768], 1.0f);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
}

TEST_F(ColourModule, RgbTableWeightsByHand) {
  // Greens 0.3 .. 0.4, saturation 0.5 .. 1, softness 0.2: margins 0.1 and
  // 0.1 / 2 pi = 0.0159.
  MP_CM_CreateValueTable(0.0f);
  MP_CM_CreateRGBTable(0.3f, 0.4f, 0.5f, 1.0f, 0.0f, 0.2f, 0);
  EXPECT_EQ(RgbCell(0, 127, 0), 65535) << "pure green lies in the core";
  EXPECT_EQ(RgbCell(64, 64, 64), 0) << "grey lies outside";
  EXPECT_EQ(RgbCell(127, 0, 0), 0);
  // (64, 127, 64): hue 1/3, saturation 1 - 64/127 = 0.49606 in the lower
  // saturation band: (1 - 0.03937) squared = 0.92281. The table's truncated
  // saturation moves a weight on this slope by up to 2 / 0.1 units.
  EXPECT_NEAR(RgbCell(64, 127, 64), 0.92281 * 65535, 22);
  // (30, 127, 0): hue (1 - 30/127) / 6 = 0.12730 ... outside; (0, 127, 80)
  // hue 1/3 + 80/127/6 = 0.43832, 0.03832 above the range: outside the margin.
  EXPECT_EQ(RgbCell(0, 127, 80), 0);
  // (0, 127, 68): hue 0.42257, 0.02257 above 0.4: still outside (margin 0.0159);
  // (0, 127, 60): hue 0.41207: 1 - 0.01207 / 0.015915 = 0.24162, squared 0.05838.
  EXPECT_EQ(RgbCell(0, 127, 68), 0);
  EXPECT_NEAR(RgbCell(0, 127, 60), 0.05838 * 65535, 130);  // truncated hue: 2 / 0.0159 units

  // Softness 0: only the core, all or nothing.
  MP_CM_CreateRGBTable(0.3f, 0.4f, 0.5f, 1.0f, 0.0f, 0.0f, 0);
  EXPECT_EQ(RgbCell(64, 127, 64), 0);
  EXPECT_EQ(RgbCell(0, 127, 60), 0);
  for (int i = 0; i < MP_CM_HSV_CELLS; i += 97) {
    ASSERT_TRUE(MP_CM_RGBTable[i] == 0 || MP_CM_RGBTable[i] == 65535) << i;
  }

  // Inverted: the core stores 0 and everything outside the margins 65535.
  MP_CM_CreateRGBTable(0.3f, 0.4f, 0.5f, 1.0f, 0.0f, 0.2f, 1);
  EXPECT_EQ(RgbCell(0, 127, 0), 0);
  EXPECT_EQ(RgbCell(127, 0, 0), 65535);
  EXPECT_NEAR(RgbCell(64, 127, 64), (1.0 - 0.92281) * 65535, 22);

  // Threshold 1 fades the core towards black: half-bright green keeps 1 - 0.5^4.
  MP_CM_CreateValueTable(1.0f);
  MP_CM_CreateRGBTable(0.3f, 0.4f, 0.5f, 1.0f, 1.0f, 0.2f, 0);
  EXPECT_NEAR(RgbCell(0, 64, 0), (1.0 - std::pow(1.0 - 64 * 0.007874016, 4)) * 65535, 3);
  EXPECT_EQ(RgbCell(0, 0, 0), 0);
}

TEST_F(ColourModule, WrappingHueRangeHasTheSameSoftEdges) {
  // Reds 0.9 .. 0.1 across hue 0 against greens 1/3 +- 0.1: the cell
  // (127, k, 0) lies k / 762 above red as (k, 127, 0) lies below green, and
  // (127, 0, k) below red as (0, 127, k) above green. The tables' truncated
  // hues move a weight by up to 2 / margin = 42 units.
  MP_CM_CreateValueTable(0.0f);
  MP_CM_CreateRGBTable(0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.6f, 0);
  std::vector<unsigned short> reds;
  for (int k = 0; k < 128; ++k) reds.insert(reds.end(), {RgbCell(127, k, 0), RgbCell(127, 0, k)});
  MP_CM_CreateRGBTable(1.0f / 3.0f - 0.1f, 1.0f / 3.0f + 0.1f, 0.0f, 1.0f, 0.0f, 0.6f, 0);
  int soft = 0;
  for (int k = 0; k < 128; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(reds[2 * k], RgbCell(k, 127, 0), 45);
    EXPECT_NEAR(reds[2 * k + 1], RgbCell(0, 127, k), 45);
    if (reds[2 * k] > 0 && reds[2 * k] < 65535) ++soft;
  }
  EXPECT_GT(soft, 5) << "the comparison covers the soft band";
  // Symmetric around hue 0.
  for (int k = 0; k < 128; ++k) EXPECT_NEAR(reds[2 * k], reds[2 * k + 1], 45) << k;
}

TEST_F(ColourModule, SelectionWeightOfACellColourEqualsItsTableWeight) {
  struct Case {
    const char *name;
    float hMin, hMax, sMin, sMax, val, soft;
    int inv;
  };
  const Case cases[] = {
      {"greens", 0.3f, 0.4f, 0.5f, 1.0f, 0.0f, 0.2f, 0},
      {"wrapping reds", 0.9f, 0.1f, 0.2f, 0.9f, 0.3f, 0.5f, 0},
      {"upper edge past 1", 0.85f, 0.98f, 0.3f, 1.0f, 0.0f, 1.0f, 0},
      {"lower edge below 0", 0.01f, 0.1f, 0.3f, 1.0f, 0.5f, 0.8f, 0},
      {"inverted, no softness", 0.5f, 0.7f, 0.4f, 0.8f, 0.6f, 0.0f, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    MP_CM_CreateValueTable(c.val);
    MP_CM_CreateRGBTable(c.hMin, c.hMax, c.sMin, c.sMax, c.val, c.soft, c.inv);
    // The table works on truncated hue, saturation and value: a weight moves
    // by up to 2 / margin units for hue and saturation and 4 / t for the
    // fall-off. Without softness the core edge is a step, so cells right at
    // it may fall on either side.
    const double m = c.soft * 0.5, mh = m / 6.2831855;
    const double tolerance = 3.0 + (c.val > 0.0f ? 4.0 / c.val : 0.0) + (m > 0.0 ? 2.0 / m + 2.0 / mh : 0.0);
    int selected = 0, off = 0, count = 0;
    for (int r = 0; r < 128; r += 3) {
      for (int g = 0; g < 128; g += 5) {
        for (int b = 0; b < 128; b += 7) {
          const float w = MP_CM_CalcSelectionWeight(r * 0.007874016f, g * 0.007874016f, b * 0.007874016f, c.hMin,
                                                    c.hMax, c.sMin, c.sMax, c.val, c.soft, c.inv != 0, false);
          const int cell = RgbCell(r, g, b);
          if (std::abs(w * 65535.0 - cell) > tolerance) ++off;
          if (cell > 0 && cell < 65535) ++selected;
          ++count;
        }
      }
    }
    if (c.soft > 0.0f) {
      EXPECT_EQ(off, 0);
      EXPECT_GT(selected, 0);
    } else {
      EXPECT_LE(off, count / 200);
    }
  }
  // Hues just above 0 lie in the soft band of 0.85 .. 0.98 with softness 1:
  // hue 5/762 is 0.02656 past 0.98, margin 0.0796: (1 - 0.3337)^2.
  EXPECT_NEAR(MP_CM_CalcSelectionWeight(1.0f, 5 * 0.007874016f, 0.0f, 0.85f, 0.98f, 0.3f, 1.0f, 0.0f, 1.0f, false,
                                        false),
              0.444, 0.003);
}

TEST_F(ColourModule, NeutralLayerChangesSelectedPixelsByAtMostOneUnit) {
  // Destination hue at the hue centre, saturation at the saturation centre,
  // value at the source value, contrasts neutral.
  const Layer neutral[] = {{0.2f, 0.5f, 0.3f, 0.9f, 0.4f, 0.6f, 0, 0.35f, 0.6f, 0.4f, 0.5f, 0.5f},
                           {0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 1.0f, 0, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f},
                           {0.0f, 1.0f, 0.0f, 1.0f, 0.7f, 0.3f, 1, 0.5f, 0.5f, 0.7f, 0.5f, 0.5f}};
  for (const Layer &layer : neutral) {
    Picture src = HueWheel(), dst(src.size(), 7);
    SColorModuleData d = Record(src, dst);
    SetLayer(d, 6, layer);
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    EXPECT_LE(MaxDifference(src, dst), 1) << layer.hueMin;
  }
}

TEST_F(ColourModule, LayerMovesSelectedHuesAndLeavesTheRest) {
  // Pure red, pure blue, mid grey.
  Picture src = {65535, 0, 0, 0, 0, 65535, 32768, 32768, 32768}, dst(9, 7);
  SColorModuleData d = Record(src, dst, 3, 1);
  SetLayer(d, 0, kRedToGreen);
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_LE(dst[0], 1);
  EXPECT_EQ(dst[1], 65535);
  EXPECT_LE(dst[2], 1);
  for (int i = 3; i < 9; ++i) EXPECT_EQ(dst[i], src[i]) << "unselected pixels are copied, index " << i;

  // Inverted: everything outside the reds changes fully, the red not at all.
  // A value shift of -0.5 (source value 1, destination 0.5) halves the blue;
  // the grey 0.5 lies in the full fall-off of threshold 1 but outside the
  // selection, so it changes fully too.
  Layer dim = {0.95f, 0.05f, 0.5f, 1.0f, 1.0f, 0.0f, 1, 0.0f, 0.75f, 0.5f, 0.5f, 0.5f};
  d = Record(src, dst, 3, 1);
  SetLayer(d, 0, dim);
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_EQ(dst[0], 65535);
  EXPECT_EQ(dst[1] + dst[2], 0);
  EXPECT_NEAR(dst[5], 32767, 1);
  EXPECT_NEAR(dst[6], 1, 2);
  EXPECT_EQ(dst[6], dst[7]);
}

TEST_F(ColourModule, LayersApplyInSlotOrderInPlaceAsWithTwoBuffers) {
  // Red -> green in slot 2, green -> blue in slot 5: the red ends blue.
  Picture src = {65535, 0, 0, 0, 65535, 0}, dst(6, 7);
  SColorModuleData d = Record(src, dst, 2, 1);
  SetLayer(d, 2, kRedToGreen);
  SetLayer(d, 5, kGreenToBlue);
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  for (int px = 0; px < 2; ++px) {
    EXPECT_LE(dst[px * 3], 200) << px;
    EXPECT_LE(dst[px * 3 + 1], 200) << px;
    EXPECT_EQ(dst[px * 3 + 2], 65535) << px;
  }

  // Ten layers each lift the value by 0.05: grey 0.1 ends at 0.6.
  Picture grey(3, 6554), out(3, 7);
  d = Record(grey, out, 1, 1);
  for (int i = 0; i < MP_CM_LAYERS; ++i) SetLayer(d, i, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0.5f, 0.5f, 0.05f, 0.5f, 0.5f});
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_NEAR(out[0], 0.6 * 65535, 12);

  // In place on the wheel equals the result into a second buffer.
  Picture wheel = HueWheel(), separate(wheel.size(), 7);
  d = Record(wheel, separate);
  SetLayer(d, 0, {0.2f, 0.5f, 0.3f, 0.9f, 0.4f, 0.6f, 0, 0.6f, 0.3f, 0.8f, 0.7f, 0.3f});
  SetLayer(d, 1, {0.9f, 0.1f, 0.1f, 1.0f, 0.2f, 0.4f, 1, 0.1f, 0.9f, 0.2f, 0.2f, 0.8f});
  SetLayer(d, 9, {0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1.0f, 0, 0.5f, 0.5f, 0.6f, 0.5f, 0.5f});
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_GT(MaxDifference(wheel, separate), 1000);
  d.destination = d.source;
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_EQ(wheel, separate);
}

TEST_F(ColourModule, WithoutActiveLayerTheSourceIsCopied) {
  Picture src = HueWheel(), dst(src.size(), 7);
  SColorModuleData d = Record(src, dst);
  d.srcHueMin[0] = 0.5f;  // values of an inactive slot are ignored
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_EQ(dst, src);
  const Picture before = src;
  d.destination = d.source;
  ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
  EXPECT_EQ(src, before);
}

TEST_F(ColourModule, NullBuffersAndOversizedMasksWriteNothing) {
  Picture src = HueWheel(), dst(src.size(), 7);
  Picture mask(static_cast<size_t>(kW) * kH, 7);
  EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
  SColorModuleData d = Record(src, dst);
  SetLayer(d, 0, kRedToGreen);
  d.source = nullptr;
  EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_ZEROPOINTER);
  d.source = src.data();
  d.destination = nullptr;
  EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_ZEROPOINTER);
  EXPECT_EQ(dst, Picture(src.size(), 7));

  EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, mask.data(), kW, kH), MP_ZEROPOINTER);
  EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, src.data(), nullptr, kW, kH), MP_ZEROPOINTER);
  EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, nullptr, mask.data(), kW, kH), MP_ZEROPOINTER);
  EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), nullptr, kW, kH), MP_ZEROPOINTER);
  // A side beyond 16 bits is refused before anything is read.
  EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, src.data(), mask.data(), 65536, 1),
            MP_NORESOLUTION);
  EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), mask.data(), 1, 70000), MP_NORESOLUTION);
  EXPECT_EQ(mask, Picture(mask.size(), 7));
}

TEST_F(ColourModule, DamagedLayerValuesActAsDefaultsOrTheirLimits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The layer defaults: reds 0.95 .. 0.05, saturation 0.8 .. 1, value 1,
  // softness 0.5, destination hue 0, saturation 0.9, value 1, contrasts 0.5.
  const Layer defaults = {0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, 0, 0.0f, 0.9f, 1.0f, 0.5f, 0.5f};
  const Layer damaged = {nan, nan, nan, nan, nan, nan, 0, nan, nan, nan, nan, nan};
  // Out of range: each value held to 0..1.
  const Layer wild = {-3.0f, 7.0f, -inf, inf, 2.0f, 9.0f, 5, -1.0f, 4.0f, -2.0f, 3.0f, -8.0f};
  const Layer limits = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
  const Layer *pairs[][2] = {{&damaged, &defaults}, {&wild, &limits}};
  for (auto &pair : pairs) {
    Picture src = HueWheel(), a(src.size(), 7), b(src.size(), 7);
    SColorModuleData d = Record(src, a);
    SetLayer(d, 0, *pair[0]);
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    d = Record(src, b);
    SetLayer(d, 0, *pair[1]);
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    EXPECT_EQ(a, b);
  }
  EXPECT_EQ(MP_CM_CalcSelectionWeight(nan, nan, nan, nan, nan, nan, nan, nan, nan, false, false),
            MP_CM_CalcSelectionWeight(0, 0, 0, 0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, false, false));
}

TEST_F(ColourModule, SelectionMaskTakesTheTableCellOfEachPixel) {
  Picture src = HueWheel();
  Picture mask(static_cast<size_t>(kW) * kH, 7);
  ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.3f, 0.45f, 0.3f, 1.0f, 0.5f, 0.4f, 0, src.data(), mask.data(), kW,
                                              kH),
            0);
  int selected = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    const unsigned short *px = src.data() + i * 3;
    ASSERT_EQ(mask[i], RgbCell(px[0] >> 9, px[1] >> 9, px[2] >> 9)) << i;
    if (mask[i] > 0) ++selected;
  }
  EXPECT_GT(selected, 20);
  EXPECT_LT(selected, static_cast<int>(mask.size()) / 2);
}

TEST_F(ColourModule, PickableMaskMarksColoursInsideBothRanges) {
  // Black, white, saturated red, dim red, mid grey, pale red (S = 0.1).
  Picture src = {0, 0, 0, 65535, 65535, 65535, 65535, 0, 0, 20000, 0, 0, 32768, 32768, 32768, 65535, 58982, 58982};
  Picture mask(6, 7);
  ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.2f, 1.0f, 0.1f, 1.0f, src.data(), mask.data(), 3, 2), 0);
  EXPECT_EQ(mask, (Picture{65535, 65535, 0, 0, 65535, 65535}));
  // With every range open only black stays unpickable at a value minimum above 0.
  ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.0f, 1.0f, 0.01f, 1.0f, src.data(), mask.data(), 6, 1), 0);
  EXPECT_EQ(mask, (Picture{65535, 0, 0, 0, 0, 0}));
}

TEST_F(ColourModule, RecordResetAndEquality) {
  Picture src(3), dst(3);
  SColorModuleData a = Record(src, dst, 1, 1);
  SetLayer(a, 4, kRedToGreen);
  a.kind = eMASK;
  SColorModuleData b = a;
  b.kind = eRESULT;
  EXPECT_TRUE(a == b) << "the kind is not compared";
  b.dstValContrast[4] = 0.51f;
  EXPECT_FALSE(a == b);
  b = a;
  b.destination = src.data();
  EXPECT_FALSE(a == b);
  b = a;
  b.srcVal[4] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(b == b) << "a non-number equals nothing, so the calculation is never skipped";
  a.Reset();
  EXPECT_EQ(a.kind, eMASK);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.source, nullptr);
  EXPECT_EQ(a.active[4], 0);
  EXPECT_EQ(a.srcHueMin[4], 0.0f);
}

TEST_F(ColourModule, TimingLinesOnlyWhileLoggingIsOn) {
  Picture src = HueWheel(), dst(src.size(), 7);
  Picture mask(static_cast<size_t>(kW) * kH);
  auto run = [&] {
    testing::internal::CaptureStdout();
    SColorModuleData d = Record(src, dst);
    SetLayer(d, 3, kRedToGreen);
    MP_UI_CalcCMEffects(&d);
    MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, src.data(), mask.data(), kW, kH);
    MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), mask.data(), kW, kH);
    return testing::internal::GetCapturedStdout();
  };
  MP_UI_SetLogOutput(1);
  const std::string on = run();
  EXPECT_NE(on.find("ms - Time since last MP_UI_CalcCMEffects\r\n"), std::string::npos);
  EXPECT_NE(on.find(" Layer  3: "), std::string::npos) << on;
  EXPECT_NE(on.find("ms - MP_CM_CalcCMLayer \r\n"), std::string::npos);
  EXPECT_NE(on.find("ms - MP_UI_CalcCMEffects Full \r\n"), std::string::npos);
  EXPECT_NE(on.find("ms - MP_CM_CreateGrey16MaskBySelection \r\n"), std::string::npos);
  EXPECT_NE(on.find("ms - MP_CM_CreateGrey16MaskByPickablilty \r\n"), std::string::npos);
  MP_UI_SetLogOutput(0);
  EXPECT_EQ(run(), "");
  MP_UI_SetLogOutput(1);
}

TEST_F(ColourModule, EveryEntryWaitsForTheRunOfAnotherThread) {
  Picture src = HueWheel(), dst(src.size(), 7);
  Picture mask(static_cast<size_t>(kW) * kH);
  std::vector<float> cube(2 * 2 * 2 * 3, 0.5f), graded(cube.size());
  SColorModuleData d = Record(src, dst);
  SetLayer(d, 0, kRedToGreen);
  const std::pair<const char *, std::function<void()>> entries[] = {
      {"stack", [&] { MP_UI_CalcCMEffects(&d); }},
      {"value table", [] { MP_CM_CreateValueTable(0.5f); }},
      {"rgb table", [] { MP_CM_CreateRGBTable(0.2f, 0.4f, 0.1f, 1.0f, 0.5f, 0.3f, 0); }},
      {"selection mask",
       [&] { MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, src.data(), mask.data(), kW, kH); }},
      {"pickable mask", [&] { MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), mask.data(), kW, kH); }},
      {"cube grading",
       [&] {
         MP_calcLUTtoLUTCalc(2, cube.data(), graded.data(), 1, 0.9f, 0.5f, 0.5f, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0.5f,
                             0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f,
                             0.5f, 0.35385185f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                             0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                             0, 0, 0, 0, 0, 0, 0);
       }},
      {"cube application", [&] { MP_calcLUTtoImage(kW, kH, 2, cube.data(), 0, src.data()); }},
  };
  for (const auto &entry : entries) {
    SCOPED_TRACE(entry.first);
    std::atomic<bool> done{false};
    MP_LockEngineRun();  // a run of this thread is under way
    std::thread other([&] {
      entry.second();
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done) << "the entry must wait for the running calculation";
    MP_UnlockEngineRun();
    other.join();
    EXPECT_TRUE(done);
  }
}
