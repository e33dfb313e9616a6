// The stencil painter's variation view: small spots stand out, stretched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/stencil/stencil_variation.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Samples = TestPictures::Samples;

class StencilVariation : public EngineFixture {};

constexpr int W = 64, H = 48;

// A flat grey picture with a dark dust spot of radius 3 around (40, 20).
Samples DustPicture(uint16_t r, uint16_t g, uint16_t b) {
  Samples pic = TestPictures::Uniform(W, H, r, g, b);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if ((x - 40) * (x - 40) + (y - 20) * (y - 20) <= 9)
        for (int c = 0; c < 3; ++c) pic[(y * W + x) * 3 + c] = pic[(y * W + x) * 3 + c] / 3;
  return pic;
}

uint16_t Grey(const Samples &pic, int x, int y) {
  const uint16_t *p = &pic[(y * W + x) * 3];
  return static_cast<uint16_t>((p[0] + 2 * p[1] + p[2]) / 4);
}

}  // namespace

TEST_F(StencilVariation, TheDustSpotStandsOutStretched) {
  const Samples pic = DustPicture(30000, 30000, 30000);
  // From the default intensity on the variation outweighs the colours.
  for (float intensity : {0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(intensity);
    Samples out(pic.size(), 7);
    MP_StencilCalcVariation(intensity, W, H, pic.data(), out.data());
    // Flat surroundings show no variation; the ring around the spot does,
    // brightest after the stretch.
    const uint16_t far = Grey(out, 5, 40);
    EXPECT_EQ(Grey(out, 6, 40), far);
    uint16_t spot = 0;
    for (int y = 12; y < 29; ++y)
      for (int x = 32; x < 49; ++x) spot = std::max(spot, Grey(out, x, y));
    EXPECT_GT(spot, far + 20000) << far;
    EXPECT_GT(spot, 50000);
  }
}

TEST_F(StencilVariation, OppositeEdgesThatDifferShowNoVariation) {
  // Flat near every edge but brighter at the right than at the left and at
  // the bottom than at the top, ramps in between and a dust spot in the
  // middle. The grey plane's blur must not carry one edge into the other.
  auto ramp = [](int v, int from, int to, int top) {
    return v <= from ? 0 : v >= to ? top : (v - from) * top / (to - from);
  };
  Samples pic(static_cast<size_t>(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool dust = (x - 32) * (x - 32) + (y - 24) * (y - 24) <= 9;
      const int v = 8000 + ramp(x, 19, 44, 20000) + ramp(y, 13, 34, 15000);
      for (int c = 0; c < 3; ++c) pic[(y * W + x) * 3 + c] = static_cast<uint16_t>(dust ? v / 3 : v);
    }
  // At intensity 1 only the variation remains, so flat fields of any
  // brightness look alike.
  Samples out(pic.size(), 7);
  MP_StencilCalcVariation(1.0f, W, H, pic.data(), out.data());
  // The flat field inside, out of reach of both the ramps and the rims
  // (the blur spreads 6 pixels, the variation one more), against the rims.
  const uint16_t flat = Grey(out, 10, 6);
  const struct {
    int x, y;
  } rims[] = {{0, 5}, {2, 5}, {5, 5}, {63, 5}, {60, 5}, {53, 5}, {5, 0},  {5, 3},
              {5, 6}, {5, 47}, {5, 44}, {5, 41}, {0, 0}, {63, 47}, {63, 0}, {0, 47}};
  for (const auto &p : rims) EXPECT_EQ(Grey(out, p.x, p.y), flat) << p.x << ", " << p.y;
  uint16_t spot = 0;
  for (int y = 16; y < 33; ++y)
    for (int x = 24; x < 41; ++x) spot = std::max(spot, Grey(out, x, y));
  EXPECT_GT(spot, flat + 20000);
}

TEST_F(StencilVariation, AtFullIntensityOnlyTheVariationRemains) {
  // Two pictures with equal grey planes ((R + 2G + B) / 8) but other
  // colours: at intensity 1 the map replaces the colours completely.
  const Samples a = DustPicture(20000, 30000, 40000);
  const Samples b = DustPicture(40000, 30000, 20000);
  Samples outA(a.size(), 7), outB(b.size(), 7);
  MP_StencilCalcVariation(1.0f, W, H, a.data(), outA.data());
  MP_StencilCalcVariation(1.0f, W, H, b.data(), outB.data());
  EXPECT_EQ(outA, outB);
  for (size_t i = 0; i < outA.size(); i += 3) {
    ASSERT_EQ(outA[i], outA[i + 1]);
    ASSERT_EQ(outA[i], outA[i + 2]);
  }
  // Below full intensity some colour stays.
  MP_StencilCalcVariation(0.0f, W, H, a.data(), outA.data());
  MP_StencilCalcVariation(0.0f, W, H, b.data(), outB.data());
  EXPECT_NE(outA, outB);
}

TEST_F(StencilVariation, BadInputHasNoEffect) {
  const Samples pic = DustPicture(30000, 30000, 30000);
  Samples out(pic.size(), 7);
  const Samples sevens = out;
  MP_StencilCalcVariation(0.5f, W, H, nullptr, out.data());
  MP_StencilCalcVariation(0.5f, 0, H, pic.data(), out.data());
  MP_StencilCalcVariation(0.5f, W, H, pic.data(), nullptr);
  EXPECT_EQ(out, sevens);
  // Intensities out of range or no number are held in 0..1; a 1 x 1 picture
  // works.
  Samples held(pic.size()), one(pic.size());
  MP_StencilCalcVariation(7.0f, W, H, pic.data(), held.data());
  MP_StencilCalcVariation(1.0f, W, H, pic.data(), one.data());
  EXPECT_EQ(held, one);
  MP_StencilCalcVariation(NAN, W, H, pic.data(), held.data());
  Samples tiny = TestPictures::Uniform(1, 1, 100, 200, 300), tinyOut(3, 7);
  MP_StencilCalcVariation(0.5f, 1, 1, tiny.data(), tinyOut.data());
}
