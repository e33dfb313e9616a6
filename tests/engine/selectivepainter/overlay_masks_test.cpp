/*
 * Checks how the painter lays composite images and textures over a picture through a mask, with
 * expected pixels worked out from the integer weights and the lighting formula. EffectScene holds
 * the picture, the masks and the parameter struct, whose effect settings are arrays indexed by
 * slot. A composite needs its tables computed before the mask call, and a texture needs relief,
 * Phong table and UV map prepared first. Column and row vectors translate image coordinates to
 * mask coordinates. Texture slot 7 is engine state shared between tests and is emptied after each
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/overlay_masks.h"
#include "engine/selectivepainter/relief_maps.h"
#include "tests/engine/selectivepainter/effect_scene.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class OverlayMasks : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmFrameworkAllocFailure(-1);
    // The test of the empty slot relies on 7 holding no texture, whatever order the tests run in.
    // The release also runs after tests that never filled the slot.
    MP_UI_ReleaseTexture(7);
    EngineFixture::TearDown();
  }
  // Maps each image column or row to the same mask column or row, for scenes whose mask is as
  // large as the image.
  static std::vector<int> Identity(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
  }
  // A neutral composite slot over the whole scene.
  static void NeutralComposite(EffectScene &s, int slot, std::vector<unsigned short> &image) {
    s.params.CompositeMask[slot] = s.Mask(65535);
    s.params.CompositeImage[slot] = image.data();
    s.params.CompositeActive[slot] = 1;
    s.params.CompositeStrength[slot] = 1.0f;
    s.params.CompositeZoom[slot] = 1.0f;
    s.params.CompositeLuminance[slot] = 1.0f;
    s.params.CompositeContrast[slot] = 0.5f;
    s.params.CompositeSaturation[slot] = 0.5f;
    s.params.CompositeTemperature[slot] = 0.35f;
    s.params.CompositeAspect[slot] = 1.0f;
  }
  // The tables come first because the mask step takes its colours from them. They are shared
  // rather than kept per slot, so they are computed again before each run.
  void Composite(EffectScene &s, int slot) {
    const std::vector<int> columns = Identity(s.w), rows = Identity(s.h);
    MP_CalcSPCompositeTable(&s.params, slot);
    MP_CalcSPCompositeMask(&s.params, slot, 0, 0, s.w, s.h, columns.data(), rows.data());
  }
};

TEST_F(OverlayMasks, NeutralCompositeLiesExactlyOverThePictureAndKeepsA16383Trace) {
  EffectScene s(16, 12, 16, 12);
  EffectScene::Ramp(s.destination, 16, 12);
  const std::vector<unsigned short> before = s.destination;
  std::vector<unsigned short> image(s.destination.size());
  EffectScene::Ramp(image, 16, 12, 5);
  NeutralComposite(s, 2, image);
  Composite(s, 2);
  // Identity placement (sx = x); at full weight the blend weights are 0 and
  // 16383 of 16384.
  for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(s.destination[i], (16383 * image[i]) >> 14) << i;

  // The picture laid over itself: only the 16383/16384 weight acts.
  s.destination = before;
  s.Bind();
  // A separate copy serves as the composite image, so writing the picture does not change the
  // source while it is being read.
  std::vector<unsigned short> same = before;
  s.params.CompositeImage[2] = same.data();
  Composite(s, 2);
  for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(s.destination[i], (16383 * before[i]) >> 14) << i;
}

TEST_F(OverlayMasks, CompositeOfTheMaskSizeIsStretchedOverTheImage) {
  // Masks and composite at half the image size: image pixel (x, y) reads the
  // composite at (x / 2, y / 2), exactly on a composite pixel for even x, y.
  EffectScene s(16, 12, 8, 6);
  std::vector<unsigned short> image(EffectScene::Size(8, 6) * 3);
  EffectScene::Ramp(image, 8, 6, 2);
  NeutralComposite(s, 0, image);
  std::vector<int> columns(16), rows(12);
  // Two image pixels share one mask column, and the same holds for the rows, because the mask has
  // half the size of the image.
  for (int x = 0; x < 16; ++x) columns[x] = x / 2;
  for (int y = 0; y < 12; ++y) rows[y] = y / 2;
  MP_CalcSPCompositeTable(&s.params, 0);
  MP_CalcSPCompositeMask(&s.params, 0, 0, 0, 16, 12, columns.data(), rows.data());
  // Odd coordinates fall between composite pixels and would be interpolated, so they are skipped.
  // Image pixel (6, 4) reads composite pixel (3, 2), which starts at index (2 * 8 + 3) * 3 = 57.
  for (int y = 0; y < 12; y += 2)
    for (int x = 0; x < 16; x += 2)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(s.Pixel(s.destination, x, y)[c], (16383 * image[(static_cast<size_t>(y / 2) * 8 + x / 2) * 3 + c]) >> 14)
            << x << "," << y;
}

TEST_F(OverlayMasks, ZoomedOutCompositeWithoutTilingLeavesABorder) {
  EffectScene s(40, 40, 40, 40);
  for (auto &v : s.destination) v = 1000;
  std::vector<unsigned short> image(s.destination.size(), 50000);
  NeutralComposite(s, 0, image);
  // 0.9^5 is about 0.59, so the image covers some 23.6 of the 40 pixels, roughly from 8 to 32.
  // Column 39 and the corner lie outside and keep 1000; (20, 20) lies inside.
  s.params.CompositeZoom[0] = 0.9f;  // k = 1 / 0.9^5: the image covers the middle 59 %
  Composite(s, 0);
  EXPECT_EQ(s.Pixel(s.destination, 0, 0)[0], 1000);
  EXPECT_EQ(s.Pixel(s.destination, 39, 20)[1], 1000);
  EXPECT_EQ(s.Pixel(s.destination, 20, 20)[0], (16383 * 50000) >> 14);
  // With tiling the image repeats into the border.
  for (auto &v : s.destination) v = 1000;
  // The corner that kept its value before must now take the composite colour, 50000 * 16383 /
  // 16384 cut to 49996.
  s.params.CompositeTiling[0] = 1;
  Composite(s, 0);
  EXPECT_EQ(s.Pixel(s.destination, 0, 0)[0], (16383 * 50000) >> 14);
}

TEST_F(OverlayMasks, CompositeColourStepAndTables) {
  SSePa_EffectParams p;
  p.CompositeLuminance[1] = 1.0f;
  MP_CalcSPCompositeTable(&p, 1);
  // At luminance 1 the table has to be an exact identity, otherwise a neutral composite would
  // shift colours.
  for (int i = 0; i < 65536; i += 97) ASSERT_EQ(MP_SPCompositeLuminanceTable()[i], i);
  p.CompositeLuminance[1] = 0.5f;  // base 1.5: exponent 1.5^4, darker
  MP_CalcSPCompositeTable(&p, 1);
  // 1.5^4 is 5.0625, which takes the mid value 32768 down to 1961.
  EXPECT_EQ(MP_SPCompositeLuminanceTable()[32768], static_cast<int>(std::pow(32768.0 / 65535.0, 5.0625) * 65535.0));

  // The neutral temperature (0.35) makes identity tables; contrast 1024 and
  // saturation 0 are neutral.
  EffectScene s(2, 2, 2, 2);
  std::vector<unsigned short> image(12, 0);
  NeutralComposite(s, 0, image);
  // MP_SPCompositeColor is given neither parameters nor a slot, so the neutral temperature has to
  // reach it through tables left by this run.
  Composite(s, 0);
  const MP_SPColor3i same = MP_SPCompositeColor(1000, 30000, 65535, 1024, 0);
  EXPECT_EQ(same.r, 1000);
  EXPECT_EQ(same.g, 30000);
  EXPECT_EQ(same.b, 65535);
  // Full contrast acts at mid-grey and fades out at black and white.
  const MP_SPColor3i strong = MP_SPCompositeColor(36768, 65535, 0, 2048, 0);
  EXPECT_GT(strong.r, 36768 + 3000);
  EXPECT_EQ(strong.g, 65535);
  EXPECT_EQ(strong.b, 0);
  // Saturation pushes channels away from their mean; grey is kept.
  const MP_SPColor3i grey = MP_SPCompositeColor(20000, 20000, 20000, 1024, 2048);
  EXPECT_EQ(grey.r, 20000);
  EXPECT_EQ(grey.b, 20000);
}

TEST_F(OverlayMasks, PerspectiveProfiles) {
  SSePa_EffectParams p;
  const int n = 11;
  std::vector<float> columns(n), rows(n);
  struct Case {
    float perspective;
    // Both ends and the middle are enough to tell the shapes apart: rising, falling, or split in
    // two at index 5.
    std::vector<float> expected;  // at i = 0, 5, 10
  };
  // The factor is twice the perspective, so 0.25 gives 0.5. Above 0.5 the profile splits: for 0.75
  // the first part climbs from 0.5 to 1.0 at i = 4, then the second starts at 6 / 5 * 0.5 + 0.5 =
  // 1.1 and falls to 0.6.
  const Case cases[] = {
      {0.0f, {0.0f, 0.0f, 0.0f}},
      {0.25f, {0.0f, 0.25f, 0.5f}},               // i / 10 x 0.5
      {-0.25f, {0.55f, 0.3f, 0.05f}},             // (11 - i) / 10 x 0.5
      {1.0f, {1.1f, 0.6f, 0.1f}},                 // split at 0: (11 - i) / 10
      {0.75f, {0.5f, 1.1f, 0.6f}},                // q = 0.5, split at 5: 0.5 + i / 4 x 0.5, then (11 - i) / 5 x 0.5 + 0.5
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.perspective);
    p.TexturePerspectiveH[4] = c.perspective;
    // The two directions are independent: with no vertical perspective the row profile must be all
    // zero, whatever the columns do.
    p.TexturePerspectiveV[4] = 0.0f;
    MP_CalcSPPerspectiveProfiles(columns.data(), rows.data(), n, n, &p, 4);
    EXPECT_NEAR(columns[0], c.expected[0], 1e-5f);
    EXPECT_NEAR(columns[5], c.expected[1], 1e-5f);
    EXPECT_NEAR(columns[10], c.expected[2], 1e-5f);
    for (float r : rows) EXPECT_EQ(r, 0.0f);
  }
}

TEST_F(OverlayMasks, TextureMask) {
  EXPECT_EQ(MP_SPTextureSamples(0), 1);
  EXPECT_EQ(MP_SPTextureSamples(1), 5);
  EXPECT_EQ(MP_SPTextureSamples(2), 9);
  EXPECT_EQ(MP_SPTextureSamples(3), 13);
  EXPECT_EQ(MP_SPTextureSamples(4), 21);
  // A quality outside 0 to 4 falls back to a single sample.
  EXPECT_EQ(MP_SPTextureSamples(9), 1);

  // A uniformly grey texture taking its own colour over flat relief gives the
  // texture's grey scaled by the light value, whatever the quality.
  const int w = 24, h = 16;
  MP_UI_AllocTexture(7, 32, 32, 3, 1);
  auto *texels = static_cast<unsigned char *>(MP_UI_GetTextureData(7));
  // Three bytes per texel, all equal, so each sampling pattern averages to the same grey.
  for (int i = 0; i < 32 * 32 * 3; ++i) texels[i] = 128;
  for (int quality = 0; quality <= 4; ++quality) {
    SCOPED_TRACE(quality);
    EffectScene s(w, h, w, h);
    for (auto &v : s.destination) v = 26214;  // grey 0.4
    SSePa_EffectParams &p = s.params;
    p.TextureMask[0] = s.Mask(65535);
    p.TextureActive[0] = 1;
    p.TextureStrength[0] = 1.0f;
    p.TextureIndex[0] = 7;
    p.TextureQuality[0] = quality;
    p.TextureScale[0] = 1.0f;
    p.TextureLuminance[0] = 1.0f;
    p.TextureGammaR[0] = p.TextureGammaG[0] = p.TextureGammaB[0] = 0.5f;
    p.TextureColorSource[0] = 1.0f;
    p.TextureSpecularity[0] = 1.0f;
    std::vector<unsigned short> relief(EffectScene::Size(w, h) * 3, 0);
    // The order matters: the luminance map fills the relief buffer, the gradient step then
    // replaces it in place, and the texture call reads the gradient together with the Phong table
    // and the UV map.
    MP_CalcSPLuminanceMap(&p, relief.data(), 0, 0, w, h, 0);
    MP_CalcGradientFromLuminanceMap(&p, relief.data(), 0, 0, w, h, 0, 1.0f);
    MP_CalcSPPhongTable(&p, 0);
    const unsigned char *uv = MP_CalcSPUVMap(&p, 0);
    ASSERT_NE(uv, nullptr);
    const std::vector<int> columns = Identity(w), rows = Identity(h);
    ASSERT_EQ(MP_CalcSPTextureMask(&p, 0, 0, 0, w, h, w, h, columns.data(), rows.data(), relief.data(), uv),
              MP_SUCCESS);
    // 3 * 5461 is 16383, so equal channels lose one part in 16384: 26214 becomes 26212.4, which is
    // cut to 26212 below.
    const double lum = (26214.0 * 3 * 5461) / 16384;  // the luminance plane: 26212
    // Comes to about 0.7074 for this grey.
    const double light = (1.5 * std::floor(lum) / 65535.0 + 1.0 / 2048.0 + 26214.0 / 65535.0) * 2.0 * std::pow(0.5, 1.5);
    // A texel byte is widened by 256, so 128 becomes 32768, and the lit result is about 23181. The
    // tolerance of 2 absorbs the cuts to integers along the way.
    const double expected = (128.0 * 256.0 / 65535.0) * light * 65535.0;
    for (int i = 0; i < w * h * 3; ++i) ASSERT_NEAR(s.destination[i], expected, 2.0) << i;
  }
}

TEST_F(OverlayMasks, TextureMaskThatCannotRunLeavesThePicture) {
  const int w = 8, h = 8;
  EffectScene s(w, h, w, h);
  EffectScene::Ramp(s.destination, w, h);
  const std::vector<unsigned short> before = s.destination;
  s.params.TextureMask[0] = s.Mask(65535);
  s.params.TextureStrength[0] = 1.0f;
  s.params.TextureIndex[0] = 7;
  std::vector<unsigned short> relief(EffectScene::Size(w, h) * 3, 32768);
  const std::vector<int> columns = Identity(w), rows = Identity(h);
  // Three bytes are enough for both calls: the first finds no texture, and the second uses one of
  // a single texel.
  const unsigned char uv[3] = {128, 128, 128};
  // The slot is empty.
  EXPECT_EQ(MP_CalcSPTextureMask(&s.params, 0, 0, 0, w, h, w, h, columns.data(), rows.data(), relief.data(), uv),
            MP_ZEROPOINTER);
  // The profiles cannot be allocated.
  MP_UI_AllocTexture(7, 1, 1, 3, 1);
  // Armed after the texture has been allocated, so the failure strikes inside the mask call and
  // not while the slot is being filled.
  MP_ArmFrameworkAllocFailure(1);
  EXPECT_EQ(MP_CalcSPTextureMask(&s.params, 0, 0, 0, w, h, w, h, columns.data(), rows.data(), relief.data(), uv),
            MP_OUTOFMEMORY);
  // Covers both refused calls at once: neither an empty slot nor a failed allocation may leave a
  // partly textured picture.
  EXPECT_EQ(s.destination, before);
}

}  // namespace
