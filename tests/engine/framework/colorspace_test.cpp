/*
 * Checks the scalar colour conversions, hue windows and small maths helpers by calling them
 * directly, with no engine started. Known colours pin HSV and HSL in both directions, then a grid
 * over the RGB cube shows that each pair of transforms undoes itself. The tests share only a
 * three-float record and its comparison helper, so they can run in any order. Hues are fractions
 * of a turn for HSV, HSL and the weights, but degrees for the RYB mapping.
 */
#include "engine/framework/colorspace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct Triple {
  float a, b, c;
};
// The tolerance is absolute and hue gets no wrap-around: 0 and 1, both red, would count as
// different.
void expectNear(Triple got, Triple want, const char* what) {
  EXPECT_NEAR(got.a, want.a, 1e-5) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5) << what;
  EXPECT_NEAR(got.c, want.c, 1e-5) << what;
}
}  // namespace

TEST(ColorSpace, HsvAndHslOfKnownColours) {
  struct Case {
    Triple rgb, hsv, hsl;
  };
  // Last row traced: the maximum is 0.8 and the minimum 0.2, so the chroma is 0.6. Hue is (0.4 -
  // 0.2) / 0.6 / 6 = 1/18, HSV saturation 0.6 / 0.8 = 0.75, and lightness (0.8 + 0.2) / 2 = 0.5.
  // Greys have no hue; the table fixes theirs at 0.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 1}, {0, 1, 0.5f}},
      {{0, 1, 0}, {1.0f / 3, 1, 1}, {1.0f / 3, 1, 0.5f}},
      {{0, 0, 1}, {2.0f / 3, 1, 1}, {2.0f / 3, 1, 0.5f}},
      {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}, {0, 0, 0.5f}},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {{1, 1, 0}, {1.0f / 6, 1, 1}, {1.0f / 6, 1, 0.5f}},
      {{1, 0, 1}, {5.0f / 6, 1, 1}, {5.0f / 6, 1, 0.5f}},
      {{0.8f, 0.4f, 0.2f}, {1.0f / 18, 0.75f, 0.8f}, {1.0f / 18, 0.6f, 0.5f}},
  };
  for (const Case& c : cases) {
    Triple hsv, hsl, rgb;
    MP_RGBtoHSV(c.rgb.a, c.rgb.b, c.rgb.c, hsv.a, hsv.b, hsv.c);
    expectNear(hsv, c.hsv, "RGB to HSV");
    MP_RGBtoHSL(c.rgb.a, c.rgb.b, c.rgb.c, hsl.a, hsl.b, hsl.c);
    expectNear(hsl, c.hsl, "RGB to HSL");
    // The way back starts from the table's values, not from the results above, so errors in the
    // two directions cannot cancel out.
    MP_HSVtoRGB(c.hsv.a, c.hsv.b, c.hsv.c, rgb.a, rgb.b, rgb.c);
    expectNear(rgb, c.rgb, "HSV to RGB");
    MP_HSLtoRGB(c.hsl.a, c.hsl.b, c.hsl.c, rgb.a, rgb.b, rgb.c);
    expectNear(rgb, c.rgb, "HSL to RGB");
  }
  // A hue of exactly one turn is red again.
  Triple rgb;
  MP_HSVtoRGB(1.0f, 1, 1, rgb.a, rgb.b, rgb.c);
  expectNear(rgb, {1, 0, 0}, "HSV hue 1");
}

TEST(ColorSpace, TransformsRoundTripOverTheCube) {
  for (int r = 0; r <= 8; ++r)
    for (int g = 0; g <= 8; ++g)
      for (int b = 0; b <= 8; ++b) {
        // Eighths are exact in binary floating point, so the input itself adds no rounding error.
        const Triple in{r / 8.0f, g / 8.0f, b / 8.0f};
        Triple x, out;
        MP_RGBtoHSV(in.a, in.b, in.c, x.a, x.b, x.c);
        ASSERT_TRUE(x.a >= 0 && x.a <= 1 && x.b >= 0 && x.b <= 1);
        MP_HSVtoRGB(x.a, x.b, x.c, out.a, out.b, out.c);
        expectNear(out, in, "HSV round trip");
        MP_RGBtoHSL(in.a, in.b, in.c, x.a, x.b, x.c);
        MP_HSLtoRGB(x.a, x.b, x.c, out.a, out.b, out.c);
        expectNear(out, in, "HSL round trip");
      }
}

TEST(ColorSpace, RybHueMapping) {
  const float pairs[][2] = {{0, 0}, {60, 120}, {120, 180}, {240, 255}, {300, 315}, {342, 345}};
  for (auto& p : pairs) {
    EXPECT_NEAR(MP_HueRGBtoRYB(p[0]), p[1], 1e-4) << p[0];
    EXPECT_NEAR(MP_HueRYBtoRGB(p[1]), p[0], 1e-4) << p[1];
  }
  // Three sevenths of a 15 degree step above 30. A straight line from 0 -> 0 to 60 -> 120 would
  // give 60, so the mapping bends between those pairs.
  EXPECT_NEAR(MP_HueRGBtoRYB(30), 30 + 3.0f / 7.0f * 15.0f, 1e-4);  // about 36.43
  EXPECT_NEAR(MP_HueRGBtoRYB(30), 36.43f, 0.005f);
  // No enclosing pair: returned unchanged.
  EXPECT_EQ(MP_HueRGBtoRYB(360), 360);
  EXPECT_EQ(MP_HueRGBtoRYB(-10), -10);
  EXPECT_EQ(MP_HueRYBtoRGB(400), 400);
  // The two mappings invert each other all round the wheel.
  for (float h = 0; h < 360; h += 7.5f) EXPECT_NEAR(MP_HueRYBtoRGB(MP_HueRGBtoRYB(h)), h, 2e-3) << h;
}

TEST(ColorSpace, HueWindowWeights) {
  // Centre of each window with tolerance 0: full weight; far away: none.
  EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 0.6f, 0.0f), 1.0f, 1e-4);
  EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 1.0f, 0.0f), 1.0f, 1e-4);
  // Outside a window the weight must be exactly 0, hence the exact comparison.
  EXPECT_EQ(MP_calcSkinWeight(0.5f, 0.35f, 1.0f, 0.0f), 0.0f);
  EXPECT_NEAR(MP_calcSkyWeight(0.6f, 0.7f, 1.0f, 0.0f), 1.0f, 1e-5);
  EXPECT_EQ(MP_calcSkyWeight(0.1f, 0.7f, 1.0f, 0.0f), 0.0f);
  EXPECT_EQ(MP_calcSkyWeight(0.6f, 0.7f, 0.05f, 0.0f), 0.0f);  // too dark for sky
  EXPECT_NEAR(MP_calcGreenWeight(0.31f, 1.0f, 1.0f, 0.0f), 1.0f, 1e-5);
  EXPECT_EQ(MP_calcGreenWeight(0.31f, 0.01f, 1.0f, 0.0f), 0.0f);  // grey is no vegetation
  EXPECT_EQ(MP_calcGreenWeight(0.9f, 1.0f, 1.0f, 0.0f), 0.0f);

  // Skin hue wraps: a red just below one turn lies in the window.
  EXPECT_GT(MP_calcSkinWeight(0.99f, 0.35f, 1.0f, 1.0f), 0.0f);
  // A larger tolerance widens the window.
  EXPECT_EQ(MP_calcSkyWeight(0.5f, 0.7f, 1.0f, 0.0f), 0.0f);
  EXPECT_GT(MP_calcSkyWeight(0.5f, 0.7f, 1.0f, 1.0f), 0.0f);

  // Weights stay within 0..1 and are never NaN, also for samples a little
  // outside 0..1.
  for (float h = -0.1f; h <= 1.1f; h += 0.05f)
    for (float s = -0.1f; s <= 1.1f; s += 0.1f)
      for (float v = -0.1f; v <= 1.1f; v += 0.1f)
        for (float tol : {0.0f, 0.5f, 1.0f})
          for (float w : {MP_calcSkinWeight(h, s, v, tol), MP_calcSkyWeight(h, s, v, tol),
                          MP_calcGreenWeight(h, s, v, tol)})
            ASSERT_TRUE(w >= 0.0f && w <= 1.01f) << h << " " << s << " " << v << " " << tol << " -> " << w;
}

TEST(ColorSpace, ScalarHelpersAndNormalisation) {
  EXPECT_EQ(MP_SignF(-0.0f), 0.0f);
  EXPECT_EQ(MP_SignF(0.0f), 0.0f);
  // Even a tiny value has a sign: there is no dead zone around zero.
  EXPECT_EQ(MP_SignF(1e-30f), 1.0f);
  EXPECT_EQ(MP_SignF(-2.0f), -1.0f);
  EXPECT_EQ(MP_ClampF(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(MP_ClampF(-1.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(MP_Clamp(70000, 0, 65535), 65535);
  EXPECT_EQ(MP_Min(-3, 2), -3);
  EXPECT_EQ(MP_Max(-3, 2), 2);
  EXPECT_EQ(MP_MinF(0.25f, 0.5f), 0.25f);
  EXPECT_EQ(MP_MaxF(0.25f, 0.5f), 0.5f);

  // A zero vector has no direction; it becomes the unit diagonal, 1 / sqrt(3) = 0.57735 each. Both
  // the output and the input array are overwritten.
  float v[3] = {0, 0, 0}, out[3] = {9, 9, 9};
  MP_NormalizeVec3(out, v);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(out[i], 0.57735f);
    EXPECT_FLOAT_EQ(v[i], 0.57735f);
  }
  // Length 5, so the result is 0.6, 0, 0.8.
  float w[3] = {3, 0, 4};
  MP_NormalizeVec3(out, w);
  EXPECT_FLOAT_EQ(w[0], 0.6f);
  EXPECT_FLOAT_EQ(w[2], 0.8f);
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  EXPECT_FLOAT_EQ(out[1], 0.0f);
}
