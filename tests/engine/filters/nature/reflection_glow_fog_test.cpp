// Water reflection, light glow and fog band on the CPU: the exact mirror
// about the horizon, one ripple for both workers, the glow's weight at the
// light source and its circle, the fog band's width, disc and texture slot,
// and the failure paths.

#include "engine/filters/nature/reflection_glow_fog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// Row y of a w x h picture holds 1000 x (y + 1) in every sample.
Picture Rows(int w, int h) {
  Picture p(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < w * 3; ++i) p[static_cast<size_t>(y) * w * 3 + i] = static_cast<uint16_t>(1000 * (y + 1));
  return p;
}

MP_Params Reflection(float intensity, float angle, float refraction, float horizon) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[0][0] = intensity;
  p.p[1][0] = angle;
  p.p[2][0] = refraction;
  p.p[3][0] = 0.5f;
  p.p[3][1] = horizon;
  FilterTest::SetLayer(p, 4, 0, 100.0f);
  return p;
}

MP_Params Glow(float size, float form, float rays, float strength) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.p[0][0] = 0.6f;
  p.p[1][0] = size;
  p.p[2][0] = form;
  p.p[3][0] = rays;
  p.p[4][0] = strength;
  p.p[5][0] = p.p[5][1] = 0.5f;
  p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
  FilterTest::SetLayer(p, 7, 0, 100.0f);
  return p;
}

MP_Params Fog(float typ, float width, float x1, float y1, float x2, float y2) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[0][0] = typ;
  p.p[1][0] = width;
  p.p[2][0] = 1.0f;  // "Dichte"
  p.p[3][0] = 0.0f;  // "Struktur": no dependence on the brightness
  p.p[4][0] = x1;
  p.p[4][1] = y1;
  p.p[4][2] = x2;
  p.p[4][3] = y2;
  p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.5f;
  FilterTest::SetLayer(p, 6, 0, 100.0f);
  return p;
}

class SceneLight : public EngineFixture {
 protected:
  void TearDown() override {
    for (int slot = MP_FOG_FIRST_SLOT; slot < MP_FOG_FIRST_SLOT + 8; ++slot) MP_UI_ReleaseTexture(slot);
    MP_UI_SetVideoFrameNr(0);
    EngineFixture::TearDown();
  }
  // A uniform fog texture of grey level v in the slot of "Typ" 0.
  static void LoadFog(uint8_t v, int size = 16) {
    MP_UI_AllocTexture(MP_FOG_FIRST_SLOT, size, size, 3, 1);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(MP_FOG_FIRST_SLOT));
    ASSERT_NE(t, nullptr);
    std::memset(t, v, static_cast<size_t>(size) * size * 3);
  }
};

TEST_F(SceneLight, DispatchReachesTheKernels) {
  for (const char* name : {"MP_calcPixelReflection", "MP_calcPixelLensGlow", "MP_calcPixelTiltFog"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(name));
  }
}

// The horizon at the bottom edge: no row lies at or below it, and both the
// separate and the in-place run give the source sample for sample.
TEST_F(SceneLight, ReflectionWithTheHorizonAtTheBottomReturnsTheSource) {
  const int w = 24, h = 18;
  const Picture source = TestPictures::Noise(w, h, 3);
  const MP_Params p = Reflection(1.0f, 0.25f, 0.7f, 1.0f);
  EXPECT_EQ(RunKernel(MP_calcPixelReflection, w, h, source, p), source);
  EXPECT_EQ(RunKernel(MP_calcPixelReflection, w, h, source, p, true), source);
}

// "Winkel" 0.25, "Brechung" 0, "Intensitaet" 1: row y below the horizon row
// 10 shows row 20 - y faded by 1 - sqrt((y - 10) / 20).
TEST_F(SceneLight, ReflectionIsAnExactMirrorAboutTheHorizon) {
  const int w = 6, h = 20;
  const Picture source = Rows(w, h);
  const Picture out = RunKernel(MP_calcPixelReflection, w, h, source, Reflection(1.0f, 0.25f, 0.0f, 0.5f));
  for (int y = 0; y < h; ++y) {
    SCOPED_TRACE(y);
    double expected = 1000.0 * (y + 1);
    if (y >= 10) expected = (1.0 - std::sqrt((y - 10) / 20.0)) * 1000.0 * (20 - y + 1);
    for (int x = 0; x < w; ++x) ASSERT_NEAR(out[(y * w + x) * 3 + 1], expected, 1.0) << x;
  }
}

// Both workers ripple alike: at opacity 99 % the masked result lies 1 %
// from the plain one towards the source. The ripple moves with the video.
TEST_F(SceneLight, ReflectionRipplesAlikeInBothWorkersAndMoveWithTheVideo) {
  const int w = 16, h = 40;
  const Picture source = Rows(w, h);
  MP_UI_SetVideoFrameNr(37);
  MP_Params p = Reflection(1.0f, 0.3f, 0.8f, 0.4f);
  const Picture plain = RunKernel(MP_calcPixelReflection, w, h, source, p);
  p.p[4][1] = 99.0f;
  const Picture masked = RunKernel(MP_calcPixelReflection, w, h, source, p);
  for (size_t i = 0; i < source.size(); ++i)
    ASSERT_NEAR(masked[i], 0.99 * plain[i] + 0.01 * source[i], 2.0) << i;
  MP_UI_SetVideoFrameNr(0);
  p.p[4][1] = 100.0f;
  const Picture still = RunKernel(MP_calcPixelReflection, w, h, source, p);
  EXPECT_NE(still, plain);
  for (size_t i = 0; i < static_cast<size_t>(16) * w * 3; ++i) ASSERT_EQ(still[i], plain[i]) << i;
}

// At the light source D = 0, c = 1 and E = 0.5: weight 1.25. With "Form"
// 0.5 the glow is a circle of radius 12 (("Groesse" 0.2 x 2 x 30)^2 = 144):
// D = 3^2 + 4^2 = 25 lights like (5, 0); from 12 pixels on nothing changes.
TEST_F(SceneLight, GlowAtTheSourceAndOnItsCircle) {
  const int w = 40, h = 30;
  const Picture black(static_cast<size_t>(w) * h * 3, 0);
  const Picture out = RunKernel(MP_calcPixelLensGlow, w, h, black, Glow(0.2f, 0.5f, 0.2f, 0.0f));
  const float strength = 1.001f / std::sqrt(3.0f * 1.001f * 1.001f) * 0.6f * 65535.0f;
  auto at = [&](int x, int y) { return out[(y * w + x) * 3]; };
  EXPECT_EQ(at(20, 15), static_cast<uint16_t>(strength * 1.25f));
  EXPECT_EQ(at(25, 15), at(23, 19));
  EXPECT_EQ(at(25, 15), at(20, 10));
  EXPECT_EQ(at(25, 15), at(16, 12));
  const float c = 1.0f - std::sqrt(25.0f / 144.0f);
  EXPECT_NEAR(at(25, 15), strength * (0.25f * c * c + c * c * c * c), 1.0f);
  EXPECT_GT(at(31, 15), 0);
  EXPECT_EQ(at(32, 15), 0);
  EXPECT_EQ(at(20, 3), 0);
  EXPECT_EQ(at(0, 0), 0);
}

// Rays break the circle; the in-place run equals the separate one; at
// opacity 50 % the masked path lies halfway between source and glow.
TEST_F(SceneLight, GlowRaysInPlaceAndMasked) {
  const int w = 40, h = 30;
  const Picture source = TestPictures::Noise(w, h, 9, 1000, 20000);
  MP_Params p = Glow(0.3f, 0.5f, 0.2f, 1.0f);
  const Picture rays = RunKernel(MP_calcPixelLensGlow, w, h, Picture(source.size(), 0), p);
  bool differ = false;
  for (int k = 1; k < 8 && !differ; ++k) differ = rays[(15 * w + 20 + k) * 3] != rays[((15 + k) * w + 20) * 3];
  EXPECT_TRUE(differ);
  const Picture separate = RunKernel(MP_calcPixelLensGlow, w, h, source, p);
  EXPECT_EQ(RunKernel(MP_calcPixelLensGlow, w, h, source, p, true), separate);
  p.p[7][1] = 50.0f;
  const Picture half = RunKernel(MP_calcPixelLensGlow, w, h, source, p);
  for (size_t i = 0; i < source.size(); ++i) ASSERT_NEAR(half[i], 0.5 * (source[i] + separate[i]), 1.5) << i;
  EXPECT_EQ(RunKernel(MP_calcPixelLensGlow, w, h, source, p, true), half);
}

// "Breite" 1 (k = 0) fogs every pixel alike: amount T = 200 x 256 / 65535
// on a black picture, colour 0.5.
TEST_F(SceneLight, FogOfFullWidthCoversThePicture) {
  LoadFog(200);
  const int w = 20, h = 12;
  const Picture out =
      RunKernel(MP_calcPixelTiltFog, w, h, Picture(static_cast<size_t>(w) * h * 3, 0), Fog(0.0f, 1.0f, 0.1f, 0.2f, 0.9f, 0.3f));
  const float T = 200.0f * 256.0f / 65535.0f;
  const uint16_t expected = static_cast<uint16_t>(T * 0.5f * 65535.0f);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], expected, 1) << i;
}

// Both ends at the centre: a disc of radius 0.25 in width- and
// height-relative units ("Breite" 0.5, k = 2); outside it the source is
// kept exactly, in place as well.
TEST_F(SceneLight, FogWithCoincidentEndsIsADisc) {
  LoadFog(255);
  const int w = 40, h = 20;
  const Picture source = TestPictures::Uniform(w, h, 3000, 3000, 3000);
  const MP_Params p = Fog(0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
  const Picture out = RunKernel(MP_calcPixelTiltFog, w, h, source, p);
  auto at = [&](int x, int y) { return out[(y * w + x) * 3]; };
  EXPECT_GT(at(20, 10), 3000);
  EXPECT_GT(at(29, 10), 3000);  // 9 / 40 = 0.225
  EXPECT_EQ(at(28, 10), at(20, 14));  // 8 / 40 = 4 / 20 = 0.2
  EXPECT_EQ(at(31, 10), 3000);  // 11 / 40 = 0.275
  EXPECT_EQ(at(20, 16), 3000);  // 6 / 20 = 0.3
  EXPECT_GT(at(20, 10), at(29, 10));
  EXPECT_EQ(RunKernel(MP_calcPixelTiltFog, w, h, source, p, true), out);
}

// "Typ" picks slots 520..527 as (int)(Typ x 7 + 0.05); an empty slot writes
// the source, reports "texture not available" and names the slot and file.
TEST_F(SceneLight, FogTypeSlotsAndEmptySlot) {
  const int w = 12, h = 8;
  const Picture source = TestPictures::Noise(w, h, 4);
  struct Case {
    float typ;
    const char* log;
  };
  for (const Case& c : {Case{0.0f, "slot 520 (nat_fog01.dat)"}, Case{0.07f, "slot 520 (nat_fog01.dat)"},
                        Case{0.5f, "slot 523 (nat_fog04.dat)"}, Case{1.0f, "slot 527 (nat_fog08.dat)"}}) {
    SCOPED_TRACE(c.typ);
    int result = 0;
    testing::internal::CaptureStderr();
    const Picture out = RunKernel(MP_calcPixelTiltFog, w, h, source, Fog(c.typ, 0.5f, 0, 0, 1, 1), false, &result);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, MP_NOTEXTURE);
    EXPECT_EQ(out, source);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
  }
}

// The column bands of the reflection and the row bands of glow and fog
// cover every pixel once whatever the thread count (a 700-row picture has
// passes of 64 x T rows at T = 1 and 3).
TEST_F(SceneLight, ResultsDoNotDependOnTheThreadCount) {
  LoadFog(180);
  const int w = 37, h = 700;
  const Picture source = TestPictures::Noise(w, h, 11);
  auto runAll = [&]() {
    std::vector<Picture> out;
    out.push_back(RunKernel(MP_calcPixelReflection, w, h, source, Reflection(0.8f, 0.3f, 0.6f, 0.3f)));
    out.push_back(RunKernel(MP_calcPixelLensGlow, w, h, source, Glow(0.4f, 0.3f, 0.5f, 0.7f)));
    out.push_back(RunKernel(MP_calcPixelTiltFog, w, h, source, Fog(0.0f, 0.6f, 0.1f, 0.1f, 0.9f, 0.8f)));
    return out;
  };
  restartEngine(1);
  LoadFog(180);
  const std::vector<Picture> one = runAll();
  for (int threads : {3, 8}) {
    SCOPED_TRACE(threads);
    restartEngine(threads);
    LoadFog(180);
    const std::vector<Picture> many = runAll();
    for (size_t k = 0; k < one.size(); ++k) EXPECT_EQ(many[k], one[k]) << k;
  }
}

TEST_F(SceneLight, FailedBuffersLeaveTheDestinationUntouched) {
  const int w = 20, h = 14;
  const Picture source = TestPictures::Noise(w, h, 5);
  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(RunKernel(MP_calcPixelReflection, w, h, source, Reflection(1, 0.25f, 0, 0.5f), false, &result),
            untouched);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(RunKernel(MP_calcPixelLensGlow, w, h, source, Glow(0.3f, 0.5f, 0.2f, 0.3f), false, &result),
            untouched);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  // The glow's column table.
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(RunKernel(MP_calcPixelLensGlow, w, h, source, Glow(0.3f, 0.5f, 0.2f, 0.3f), false, &result),
            untouched);
  MP_ArmFrameworkAllocFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  unsigned short* none = nullptr;
  MP_Params p = Glow(0.3f, 0.5f, 0.2f, 0.3f);
  EXPECT_EQ(MP_calcPixelLensGlow(w, h, none, none, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelReflection(w, h, none, none, 6, 6, &p), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelTiltFog(w, h, none, none, 6, 6, &p), MP_ZEROPOINTER);
}

}  // namespace
