#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/local_effects.h"
#include "tests/engine/selectivepainter/effect_scene.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using Px = std::array<int, 3>;

class LocalEffects : public EngineFixture {
 protected:
  // Runs one standard effect over a one-row picture of the given pixels,
  // mask m everywhere, with an optional luminance plane value for the
  // effects that read one.
  std::vector<Px> Run(int effect, const std::vector<Px> &pixels, unsigned short m, float strength = 1.0f,
                      int smart = 0, const std::vector<Px> &reference = {}, unsigned short plane = 0) {
    const int w = static_cast<int>(pixels.size());
    EffectScene s(w, 1, w, 1);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        s.Pixel(s.destination, x, 0)[c] = static_cast<unsigned short>(pixels[x][c]);
        s.Pixel(s.reference, x, 0)[c] = static_cast<unsigned short>(reference.empty() ? 0 : reference[x][c]);
      }
    s.Standard(effect, m, strength, smart);
    std::vector<int> columns(w), rows(1, 0);
    std::iota(columns.begin(), columns.end(), 0);
    std::vector<unsigned short> scratch(static_cast<size_t>(w) * 3, plane);
    MP_CalcSPStandardEffect(&s.params, effect, 0, 0, w, 1, columns.data(), rows.data(), scratch.data(), smart);
    std::vector<Px> out(w);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) out[x][c] = s.Pixel(s.destination, x, 0)[c];
    return out;
  }
};

int Spread(const Px &p) { return *std::max_element(p.begin(), p.end()) - *std::min_element(p.begin(), p.end()); }
int Sum(const Px &p) { return p[0] + p[1] + p[2]; }

TEST_F(LocalEffects, ContrastAtFullWeightDoublesTheDistanceFromMidGreyAndClips) {
  const std::vector<Px> in = {{40000, 40000, 40000}, {20000, 20000, 20000}, {65000, 65000, 65000}, {100, 100, 100}};
  const std::vector<Px> up = Run(MP_SP_CONTRAST_UP, in, 65535);
  EXPECT_EQ(up[0][0], 47232);
  EXPECT_EQ(up[1][0], 7233);
  EXPECT_EQ(up[2][0], 65535);
  EXPECT_EQ(up[3][0], 0);
  // Contrast down at full weight leaves a gain of 1/16384: all to mid-grey.
  for (const Px &p : Run(MP_SP_CONTRAST_DOWN, in, 65535)) EXPECT_NEAR(p[0], 32767, 4);
}

TEST_F(LocalEffects, BlendsWithTheReference) {
  const std::vector<Px> in = {{1000, 2000, 3000}, {60000, 50000, 40000}};
  const std::vector<Px> ref = {{30000, 30000, 30000}, {10, 20, 30}};
  // The effect blend returns the reference where nothing is painted.
  EXPECT_EQ(Run(MP_SP_EFFECTBLEND, in, 0, 1.0f, 0, ref), ref);
  // ... and keeps the picture where it is painted fully.
  EXPECT_EQ(Run(MP_SP_EFFECTBLEND, in, 65535, 1.0f, 0, ref), in);
  // The original blend with an empty mask changes nothing; at full weight it
  // keeps a trace of 1/16384 of the picture.
  EXPECT_EQ(Run(MP_SP_ORIGINALBLEND, in, 0, 1.0f, 0, ref), in);
  const std::vector<Px> back = Run(MP_SP_ORIGINALBLEND, in, 65535, 1.0f, 0, ref);
  for (int x = 0; x < 2; ++x)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back[x][c], (ref[x][c] * 16383 + in[x][c]) >> 14);
  // The colour shift takes the reference's colour at the picture's brightness.
  const std::vector<Px> shifted = Run(MP_SP_COLORSHIFT, {{20000, 20000, 20000}}, 65535, 1.0f, 0, {{10000, 20000, 30000}});
  EXPECT_NEAR(shifted[0][0], 10000, 3);
  EXPECT_NEAR(shifted[0][1], 20000, 3);
  EXPECT_NEAR(shifted[0][2], 30000, 3);
}

TEST_F(LocalEffects, GreyStaysGrey) {
  const std::vector<Px> greys = {{0, 0, 0}, {1234, 1234, 1234}, {32768, 32768, 32768}, {65535, 65535, 65535}};
  for (int effect : {MP_SP_SATURATION_UP, MP_SP_SATURATION_DOWN})
    for (int smart : {0, 1}) {
      SCOPED_TRACE(testing::Message() << MP_SPStandardEffectName(effect) << " smart " << smart);
      EXPECT_EQ(Run(effect, greys, 65535, 1.0f, smart), greys);
    }
  for (int layer = 0; layer < SSePa_EffectParams::kColorFilterSlots; ++layer) {
    SCOPED_TRACE(layer);
    EffectScene s(4, 1, 4, 1);
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 3; ++c) s.Pixel(s.destination, x, 0)[c] = static_cast<unsigned short>(greys[x][c]);
    s.params.ColorFilterMask[layer] = s.Mask(65535);
    s.params.ColorFilterStrength[layer] = 1.0f;
    const int columns[4] = {0, 1, 2, 3}, rows[1] = {0};
    const MP_SPColorFilterLayer f = MP_SPColorFilterLayerOf(layer);
    MP_CalcSPEffects_ColorFilter(&s.params, layer, 0, 0, 4, 1, columns, rows, f.hue, f.width);
    for (int x = 0; x < 4; ++x) {
      const unsigned short *p = s.Pixel(s.destination, x, 0);
      EXPECT_EQ(p[0], p[1]);
      EXPECT_EQ(p[1], p[2]);
      EXPECT_NEAR(p[0], greys[x][0], 1);  // gain 1 up to the factor 3 x 0.33333
    }
  }
}

TEST_F(LocalEffects, ColorFilterBrightensItsHueAndDarkensTheOpposite) {
  float q[3];
  MP_SPColorFilterWeights(0.0f, 0.45f, q);  // red: R weight 1.8 x 1 + (1 - 1.8) x 0.5
  EXPECT_NEAR(q[0], 1.4f, 1e-6f);
  EXPECT_NEAR(q[1], 0.1f * 1.8f - 0.4f, 1e-6f);
  EXPECT_NEAR(q[2], 0.1f * 1.8f - 0.4f, 1e-6f);
  EffectScene s(2, 1, 2, 1);
  const Px red = {50000, 10000, 10000}, cyan = {10000, 40000, 40000};
  for (int c = 0; c < 3; ++c) {
    s.Pixel(s.destination, 0, 0)[c] = static_cast<unsigned short>(red[c]);
    s.Pixel(s.destination, 1, 0)[c] = static_cast<unsigned short>(cyan[c]);
  }
  s.params.ColorFilterMask[0] = s.Mask(65535);
  s.params.ColorFilterStrength[0] = 1.0f;
  const int columns[2] = {0, 1}, rows[1] = {0};
  MP_CalcSPEffects_ColorFilter(&s.params, 0, 0, 0, 2, 1, columns, rows, 0.0f, 0.45f);
  EXPECT_GT(s.Pixel(s.destination, 0, 0)[0], red[0]);
  EXPECT_LT(s.Pixel(s.destination, 1, 0)[1], cyan[1]);
}

TEST_F(LocalEffects, RedEyeAndSharpenEdgeCases) {
  // Red without green and blue is pulled fully to black at full weight.
  const std::vector<Px> eye = Run(MP_SP_REDEYES, {{50000, 0, 0}, {20000, 30000, 30000}}, 65535);
  EXPECT_LE(eye[0][0], 3);
  EXPECT_EQ(eye[0][1], 0);
  EXPECT_EQ(eye[1][1], 30000);  // only red changes
  EXPECT_EQ(eye[1][2], 30000);

  // Sharpen: a flat neighbourhood is left alone.
  EXPECT_EQ(Run(MP_SP_SHARPEN, {{30000, 20000, 10000}, {30000, 20000, 10000}}, 65535, 1.0f, 0, {}, 20000),
            (std::vector<Px>{{30000, 20000, 10000}, {30000, 20000, 10000}}));

  // A black pixel in a non-flat neighbourhood keeps its channels (no
  // division by its zero luminance); its bright neighbour is sharpened.
  EffectScene s(3, 1, 3, 1);
  const unsigned short values[3] = {0, 30000, 30000};
  for (int x = 0; x < 3; ++x)
    for (int c = 0; c < 3; ++c) s.Pixel(s.destination, x, 0)[c] = static_cast<unsigned short>(x == 0 ? 500 : 30000);
  s.Standard(MP_SP_SHARPEN, 65535);
  std::vector<unsigned short> plane(9, 0);
  for (int x = 0; x < 3; ++x) plane[x] = values[x];
  const int columns[3] = {0, 1, 2}, rows[1] = {0};
  for (int smart : {0, 1}) {
    MP_CalcSPStandardEffect(&s.params, MP_SP_SHARPEN, 0, 0, 3, 1, columns, rows, plane.data(), smart);
    EXPECT_EQ(s.Pixel(s.destination, 0, 0)[0], 500);
    EXPECT_NE(s.Pixel(s.destination, 1, 0)[0], 30000);
  }
}

// Every standard effect, plain and smart, on a colourful mid-tone pixel
// brighter than its surroundings (luminance plane 15000): the direction of
// the change, and no change at all with an empty mask.
TEST_F(LocalEffects, EachEffectAndItsSmartVariant) {
  const Px pixel = {40000, 30000, 20000};
  const Px ref = {20000, 30000, 40000};
  struct Case {
    int effect;
    std::function<bool(const Px &)> holds;
    const char *what;
  };
  const std::vector<Case> cases = {
      {MP_SP_ORIGINALBLEND, [&](const Px &p) { return p[0] < pixel[0] && p[2] > pixel[2]; }, "towards the reference"},
      {MP_SP_DARKEN, [&](const Px &p) { return Sum(p) < Sum(pixel); }, "darker"},
      {MP_SP_BRIGHTEN, [&](const Px &p) { return Sum(p) > Sum(pixel); }, "brighter"},
      {MP_SP_SATURATION_UP, [&](const Px &p) { return Spread(p) > Spread(pixel); }, "more colourful"},
      {MP_SP_SATURATION_DOWN, [&](const Px &p) { return Spread(p) < Spread(pixel); }, "less colourful"},
      {MP_SP_COLORSHIFT, [&](const Px &p) { return p[0] < p[2]; }, "takes the reference's hue"},
      {MP_SP_DETAILS_UP, [&](const Px &p) { return Sum(p) > Sum(pixel); }, "brighter than its darker surroundings"},
      {MP_SP_DETAILS_DOWN, [&](const Px &p) { return Sum(p) < Sum(pixel); }, "pulled to its surroundings"},
      {MP_SP_CONTRAST_UP, [&](const Px &p) { return p[0] > pixel[0] && p[2] < pixel[2]; }, "away from mid-grey"},
      {MP_SP_CONTRAST_DOWN, [&](const Px &p) { return p[0] < pixel[0] && p[2] > pixel[2]; }, "towards mid-grey"},
      {MP_SP_REDEYES, [&](const Px &p) { return p[0] < pixel[0] && p[1] == pixel[1]; }, "less red"},
      {MP_SP_BEAUTY, [&](const Px &p) { return Sum(p) < Sum(pixel); }, "pulled to its surroundings"},
      {MP_SP_EFFECTBLEND, [&](const Px &p) { return p[0] < pixel[0] && p[2] > pixel[2]; }, "partly the reference"},
  };
  for (const Case &c : cases) {
    const bool smartToo = MP_SPStandardEffectHasSmartVariant(c.effect);
    for (int smart : {0, 1}) {
      if (smart && !smartToo) continue;
      SCOPED_TRACE(testing::Message() << MP_SPStandardEffectName(c.effect) << " smart " << smart << ": " << c.what);
      const Px out = Run(c.effect, {pixel}, 65535, 0.8f, smart, {ref}, 15000)[0];
      EXPECT_TRUE(c.holds(out)) << out[0] << " " << out[1] << " " << out[2];
      if (c.effect != MP_SP_EFFECTBLEND) {
        EXPECT_EQ(Run(c.effect, {pixel}, 0, 0.8f, smart, {ref}, 15000)[0], pixel);
      }
    }
  }
  // Smart variants soften the strongest changes: a bright pixel darkens more
  // under the smart darkening, a dark one brightens more under the smart
  // brightening, than a mid-tone one relative to the plain kernel.
  const Px dark = {3000, 3000, 3000};
  EXPECT_GT(Run(MP_SP_BRIGHTEN, {dark}, 65535, 1.0f, 1)[0][0], dark[0]);
  EXPECT_LE(Run(MP_SP_BRIGHTEN, {dark}, 65535, 1.0f, 1)[0][0], Run(MP_SP_BRIGHTEN, {dark}, 65535, 1.0f, 0)[0][0]);
}

TEST_F(LocalEffects, HandComputedCurves) {
  // Darken at full weight: (0.999 c)^4; brighten: the fourth root of
  // 0.999 c + 0.001.
  const Px mid = {32768, 32768, 32768}, black = {0, 0, 0};
  EXPECT_NEAR(Run(MP_SP_DARKEN, {mid}, 65535)[0][0], 4079, 1);
  EXPECT_NEAR(Run(MP_SP_BRIGHTEN, {black}, 65535)[0][0], 11630, 2);
  EXPECT_NEAR(Run(MP_SP_BRIGHTEN, {mid}, 65535)[0][0], 55122, 2);
  // Saturation up at full weight doubles the distance from the grey mean.
  const Px up = Run(MP_SP_SATURATION_UP, {{30000, 25000, 20000}, {60000, 30000, 0}}, 65535)[0];
  EXPECT_EQ(up[0], 30000 + 2 * ((16383 * 5000) >> 14));
  EXPECT_EQ(up[1], 25000);
  EXPECT_EQ(up[2], 20000 + 2 * ((16383 * -5000) >> 14));  // the shift rounds down: 10000
  const Px clipped = Run(MP_SP_SATURATION_UP, {{60000, 30000, 0}}, 65535)[0];
  EXPECT_EQ(clipped[0], 65535);
  EXPECT_EQ(clipped[2], 0);
}

}  // namespace
