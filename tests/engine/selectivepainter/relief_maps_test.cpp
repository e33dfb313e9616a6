/*
 * Checks the relief painter's intermediate maps on small synthetic inputs whose results can be
 * worked out by hand. The luminance and gradient tests share one plane layout: width x height
 * luminance values first, then an x and y gradient pair per pixel, so the gradient is calculated
 * from values already in the same buffer. The exponent test compares the calculated exponents with
 * the lookup tables, which MP_CalcSPPhongTable has to fill before they are read. The UV map tests
 * go through engine texture slots 3 and 4, which the fixture releases after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/relief_maps.h"
#include "tests/engine/selectivepainter/effect_scene.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class ReliefMaps : public EngineFixture {
 protected:
  void TearDown() override {
    // The last test arms a scratch buffer failure with 0; passing -1 here keeps that setting from
    // outlasting the test.
    MP_ArmScratchBufferFailure(-1);
    for (int slot : {3, 4}) MP_UI_ReleaseTexture(slot);
    EngineFixture::TearDown();
  }
  // A 3-byte texture of the given grey pattern in engine slot `slot`.
  void Texture(int slot, int w, int h, unsigned char (*grey)(int x, int y)) {
    // The pattern is a plain function pointer, so the lambdas given by the tests must not capture
    // anything.
    MP_UI_AllocTexture(slot, w, h, 3, 1);
    auto *t = static_cast<unsigned char *>(MP_UI_GetTextureData(slot));
    // ASSERT_NE returns from the function it stands in, which is why this helper has to return
    // void.
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) t[(static_cast<size_t>(y) * w + x) * 3 + c] = grey(x, y);
  }
};

TEST_F(ReliefMaps, LuminanceOfWhiteIsJustBelowFullAndOnlyTheWidenedRegionIsWritten) {
  EffectScene s(12, 10, 12, 10);
  // White gives 3 x 65535 x 5461 >> 14 = 65531, because 3 x 5461 = 16383 is one short of 2^14.
  for (auto &v : s.destination) v = 65535;
  s.Pixel(s.destination, 5, 5)[0] = 0;  // (0 + 65535 + 65535) x 5461 >> 14 = 43687
  // The 7 is a marker that no expected luminance equals, so an untouched value can be told from a
  // written one.
  std::vector<unsigned short> plane(EffectScene::Size(12, 10) * 3, 7);
  MP_CalcSPLuminanceMap(&s.params, plane.data(), 4, 4, 7, 6, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // The region 4..7 by 4..6, ends excluded, grows by 2 on each side to 2..9 by 2..8.
      const bool inside = x >= 2 && x < 9 && y >= 2 && y < 8;
      const unsigned short expected = !inside ? 7 : (x == 5 && y == 5 ? 43687 : 65531);
      EXPECT_EQ(plane[static_cast<size_t>(y) * 12 + x], expected);
    }
}

TEST_F(ReliefMaps, GradientIsFlatOnAUniformImageAndWrapsAtTheBorders) {
  const int w = 9, h = 7;
  EffectScene s(w, h, w, h);
  // The plane starts at 0, so a flat gradient of 32768 can only be there if it was written.
  std::vector<unsigned short> plane(EffectScene::Size(w, h) * 3, 0);
  for (int i = 0; i < w * h; ++i) plane[i] = 20000;
  MP_CalcGradientFromLuminanceMap(&s.params, plane.data(), 0, 0, w, h, 1, 1.0f);
  for (int i = 0; i < w * h * 2; ++i) ASSERT_EQ(plane[static_cast<size_t>(w) * h + i], 32768) << i;

  // A bright last column: column 0 sees it as its left neighbour (wrap), so
  // its x gradient is negative; column w - 2 sees it on its right.
  for (int y = 0; y < h; ++y) plane[static_cast<size_t>(y) * w + (w - 1)] = 20000 + 1600;
  MP_CalcGradientFromLuminanceMap(&s.params, plane.data(), 0, 0, w, h, 0, 1.0f);
  const unsigned short *g = plane.data() + static_cast<size_t>(w) * h;
  const int row = 3;
  // Each of the three rows adds right minus left, 20000 - 21600 = -1600; the sum -4800 shifted by
  // 4 is -300, which gives 32468.
  EXPECT_EQ(g[2 * (row * w + 0)], 32768 - (3 * 1600 >> 4));
  EXPECT_EQ(g[2 * (row * w + w - 2)], 32768 + (3 * 1600 >> 4));
  EXPECT_EQ(g[2 * (row * w + 4)], 32768);
  EXPECT_EQ(g[2 * (row * w + 0) + 1], 32768);  // no vertical change
  // The scale weakens the gradient before the shift: trunc(4800 x 0.5) >> 4.
  MP_CalcGradientFromLuminanceMap(&s.params, plane.data(), 0, 0, w, h, 0, 0.5f);
  EXPECT_EQ(g[2 * (row * w + w - 2)], 32768 + (2400 >> 4));
}

TEST_F(ReliefMaps, GammaAndLightingExponents) {
  SSePa_EffectParams p;
  struct Case {
    float r, g, b;
    float er, eg, eb;
  };
  // Moving red to either end lowers green and blue to 0.5025 alike, while red itself goes to 1.995
  // at 0 and to 0.005 at 1.
  const Case cases[] = {
      {0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f},
      {0.0f, 0.5f, 0.5f, 1.995f, 0.5025f, 0.5025f},
      {1.0f, 0.5f, 0.5f, 0.005f, 0.5025f, 0.5025f},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
    p.TextureGammaR[2] = c.r;
    p.TextureGammaG[2] = c.g;
    p.TextureGammaB[2] = c.b;
    float e[3];
    MP_SPGammaExponents(&p, 2, e);
    EXPECT_NEAR(e[0], c.er, 1e-5f);
    EXPECT_NEAR(e[1], c.eg, 1e-5f);
    EXPECT_NEAR(e[2], c.eb, 1e-5f);
  }

  // The 400 x 300 = 120000 pixels enter as 120000 / 120001, which puts the exponent for a
  // specularity of 1 at about 1.199998, just under 1.2.
  p.Width = p.MaskWidth = 400;
  p.Height = p.MaskHeight = 300;
  p.TextureSpecularity[2] = 1.0f;
  const float exponent = MP_SPLightingExponent(&p, 2);
  EXPECT_LT(exponent, 1.2f);
  EXPECT_GT(exponent, 1.1999f);
  p.TextureSpecularity[2] = 256.0f;  // e = 1: 256 times the base term
  EXPECT_NEAR(MP_SPLightingExponent(&p, 2), 1.0f + 0.2f * 256.0f * 120000.0f / 120001.0f, 1e-3f);

  // The tables follow the exponents: identity gamma, flat surface lit 1.5.
  p.TextureGammaR[2] = p.TextureGammaG[2] = p.TextureGammaB[2] = 0.5f;
  // Back to 1, because the table is compared below with the exponent stored before the specularity
  // was raised to 256.
  p.TextureSpecularity[2] = 1.0f;
  MP_CalcSPPhongTable(&p, 2);
  for (int i : {0, 1000, 32768, 65535}) {
    EXPECT_NEAR(MP_SPGammaTable(1)[i], i / 65535.0f, 1e-6f);
    EXPECT_NEAR(MP_SPLightingTable()[i], std::pow(i / 65535.0f, exponent) + 0.5f, 1e-6f);
  }
  EXPECT_FLOAT_EQ(MP_SPLightingTable()[65535], 1.5f);
}

TEST_F(ReliefMaps, UVMapBumpWindowFollowsTheTextureWidth) {
  // One bright column at x = 100: the x bump four texels to its left is seen
  // only by the 9 x 9 window (textures wider than 499).
  Texture(3, 500, 20, [](int x, int) { return static_cast<unsigned char>(x == 100 ? 255 : 0); });
  Texture(4, 499, 20, [](int x, int) { return static_cast<unsigned char>(x == 100 ? 255 : 0); });
  SSePa_EffectParams p;
  for (int slot : {3, 4}) {
    SCOPED_TRACE(slot);
    p.TextureIndex[0] = slot;
    const unsigned char *uv = MP_CalcSPUVMap(&p, 0);
    ASSERT_NE(uv, nullptr);
    const int width = MP_UI_GetTextureWidth(slot);
    const auto texel = [&](int x, int y, int c) { return static_cast<int>(uv[(static_cast<size_t>(y) * width + x) * 3 + c]); };
    // Byte 1 of a texel carries the grey value itself; bytes 0 and 2 carry the x and y bumps, with
    // 128 meaning flat.
    EXPECT_EQ(texel(100, 5, 1), 255);
    EXPECT_EQ(texel(99, 5, 1), 0);
    if (slot == 3) {
      // 2295 >> 5 = 71 gives 199 on the left, while -2295 >> 5 = -72 gives 56 on the right, so the
      // two sides are not exact mirror images.
      EXPECT_EQ(texel(96, 5, 0), 128 + std::min(9 * 255 >> 5, 127));  // 9 rows x 255 >> 5
      EXPECT_EQ(texel(104, 5, 0), 128 + (-9 * 255 >> 5));  // the shift rounds down
    } else {
      EXPECT_EQ(texel(96, 5, 0), 128);
      // The 7 x 7 window reaches three texels, so x = 97 is the first to see the column: 1785 >> 4
      // = 111, below the ceiling of 127, gives 239.
      EXPECT_EQ(texel(97, 5, 0), 128 + std::min(7 * 255 >> 4, 127));  // 7 rows x 255 >> 4, cut at 127
    }
    EXPECT_EQ(texel(100, 5, 0), 128);  // symmetric around the column
    EXPECT_EQ(texel(96, 5, 2), 128);   // no vertical change
  }
}

TEST_F(ReliefMaps, UniformTextureHasFlatBumpsAndAMissingScratchBufferGivesNoMap) {
  Texture(3, 37, 23, [](int, int) { return static_cast<unsigned char>(90); });
  SSePa_EffectParams p;
  p.TextureIndex[5] = 3;
  const unsigned char *uv = MP_CalcSPUVMap(&p, 5);
  ASSERT_NE(uv, nullptr);
  for (int i = 0; i < 37 * 23; ++i) {
    ASSERT_EQ(uv[3 * i], 128);
    ASSERT_EQ(uv[3 * i + 1], 90);
    ASSERT_EQ(uv[3 * i + 2], 128);
  }
  p.TextureIndex[5] = 4;  // empty slot
  EXPECT_EQ(MP_CalcSPUVMap(&p, 5), nullptr);
  p.TextureIndex[5] = 3;
  // The same slot gave a map above, so the null result comes from the armed failure together with
  // the cleared buffer.
  MP_ArmScratchBufferFailure(0);
  MP_ClearBuffer();
  EXPECT_EQ(MP_CalcSPUVMap(&p, 5), nullptr);
}

}  // namespace
