// The spot light on the CPU: a test-made 600 x 600 texture in slot 740, the
// widening and gamma of a texel, the default 45-degree turn, the integer
// plain path against the float masked path, and the failure paths.

#include "engine/filters/nature/spot_light.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/shared_tables.h"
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

constexpr int kSlot = 740;
constexpr int W = 100, H = 100;

void LoadSpot(uint8_t value, int size = 600) {
  MP_UI_AllocTexture(kSlot, size, size, 3, 1);
  auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(kSlot));
  ASSERT_NE(t, nullptr);
  std::memset(t, value, static_cast<size_t>(size) * size * 3);
}

// The canvas on the 100 x 100 picture exactly (R = 50 at the centre): the
// texture covers canvas pixels 499..1098, picture pixels 43..93.
MP_Params Record() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[1][0] = 0.99f / 2.99f;
  p.p[2][0] = 0.625f;  // unturned
  p.p[3][0] = 1.0f;    // I = 1
  p.p[4][0] = 0.0f;    // gamma 1
  p.p[5][0] = p.p[5][1] = 0.5f;
  p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
  FilterTest::SetLayer(p, 7, 0, 100.0f);
  return p;
}

// The plain path's 15-bit addition of light l onto source s.
int PlainSum(int s, int l, float intensity, float colour) {
  const int i15 = static_cast<int>(intensity * 32767.0f), c15 = static_cast<int>(colour * 32767.0f);
  const int v = ((i15 * ((c15 * l) >> 15)) >> 15) + s;
  return v > 65535 ? 65535 : v;
}

class SpotLight : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadSpot(255);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(kSlot);
    EngineFixture::TearDown();
  }
  const Picture black = Picture(static_cast<size_t>(W) * H * 3, 0);
};

TEST_F(SpotLight, DispatchReachesTheKernel) { EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelStructureSpot")); }

// 255 widens to 65280 before the gamma curve: at gamma 1 the light is
// 65280, at gamma 4 a texel 128 gives (32768 / 65535)^4 x 65535.
TEST_F(SpotLight, TexelsWidenBeforeTheGammaCurve) {
  struct Case {
    uint8_t texel;
    float sharpness;
    double light;
  } cases[] = {{255, 0.0f, 65280.0}, {128, 1.0f, std::floor(std::pow(32768.0 / 65535.0, 4.0) * 65535.0)},
               {128, 0.0f, 32768.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.texel) + " sharpness " + std::to_string(c.sharpness));
    LoadSpot(c.texel);
    MP_Params p = Record();
    p.p[4][0] = c.sharpness;
    const Picture out = RunKernel(MP_calcPixelStructureSpot, W, H, black, p);
    const uint16_t* px = &out[(70 * W + 70) * 3];
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(px[ch], PlainSum(0, static_cast<int>(c.light), 1.0f, 1.0f), 3) << ch;
    EXPECT_EQ(MP_IntLUT[65535], 65535);
  }
}

// The default "Winkel" 0.5 turns the canvas by 45 degrees: a pixel near the
// texture's lower right corner (canvas 1080, 1080) comes from beyond the
// canvas and stays dark, while 0.625 leaves the texture unturned.
TEST_F(SpotLight, DefaultAngleTurnsTheCanvasByFortyFiveDegrees) {
  MP_Params p = Record();
  Picture out = RunKernel(MP_calcPixelStructureSpot, W, H, black, p);
  EXPECT_GT(out[(92 * W + 92) * 3], 60000);
  EXPECT_EQ(out[(30 * W + 30) * 3], 0);
  p.p[2][0] = 0.5f;
  out = RunKernel(MP_calcPixelStructureSpot, W, H, black, p);
  EXPECT_EQ(out[(92 * W + 92) * 3], 0);
  EXPECT_GT(out[(70 * W + 70) * 3], 60000);
}

// Plain (integer) and masked (float) paths agree within a few units; light
// on white stays 65535; intensity 0 or a black colour leaves the picture.
TEST_F(SpotLight, PlainAndMaskedPathsAddTheColouredLight) {
  const Picture source = TestPictures::Noise(W, H, 3, 0, 40000);
  struct Case {
    float intensity, r, g, b;
  } cases[] = {{1.0f, 1.0f, 0.5f, 0.0f}, {0.3f, 0.2f, 1.0f, 0.7f}, {0.0f, 1.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intensity);
    MP_Params p = Record();
    p.p[3][0] = c.intensity;
    p.p[6][2] = c.r;
    p.p[6][3] = c.g;
    p.p[6][4] = c.b;
    const Picture plain = RunKernel(MP_calcPixelStructureSpot, W, H, source, p);
    FilterTest::SetLayer(p, 7, 0, 99.999f);
    const Picture masked = RunKernel(MP_calcPixelStructureSpot, W, H, source, p);
    const float I = std::pow(c.intensity, 0.8f);
    const float colour[3] = {c.r, c.g, c.b};
    const size_t lit = (70 * W + 70) * 3;
    for (int ch = 0; ch < 3; ++ch)
      EXPECT_NEAR(plain[lit + ch], PlainSum(source[lit + ch], 65280, I, colour[ch]), 3) << ch;
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_NEAR(plain[i], masked[i], 8) << i;
    if (c.intensity == 0.0f) { EXPECT_EQ(plain, source); }
  }
  const Picture white = TestPictures::Uniform(W, H, 65535, 65535, 65535);
  EXPECT_EQ(RunKernel(MP_calcPixelStructureSpot, W, H, white, Record()), white);
}

TEST_F(SpotLight, EmptySlotAndFailedAllocations) {
  const Picture source = TestPictures::Noise(W, H, 5);
  const Picture untouched(source.size(), 7);
  int result = 0;
  MP_ArmScratchBufferFailure(0);
  Picture out = RunKernel(MP_calcPixelStructureSpot, W, H, source, Record(), false, &result);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(result, MP_OUTOFMEMORY);
  EXPECT_EQ(out, untouched);
  for (int successes = 0; successes < 3; ++successes) {
    MP_ArmFrameworkAllocFailure(successes);
    out = RunKernel(MP_calcPixelStructureSpot, W, H, source, Record(), false, &result);
    MP_ArmFrameworkAllocFailure(-1);
    if (successes < 2) { EXPECT_EQ(result, MP_OUTOFMEMORY) << successes; }
    if (result != MP_SUCCESS) { EXPECT_EQ(out, untouched) << successes; }
  }
  MP_UI_ReleaseTexture(kSlot);
  testing::internal::CaptureStderr();
  out = RunKernel(MP_calcPixelStructureSpot, W, H, source, Record(), false, &result);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, MP_NOTEXTURE);
  EXPECT_EQ(out, source);
  EXPECT_NE(log.find("slot 740 (li_spot01.dat)"), std::string::npos) << log;
}

// A texture larger than the canvas can hold is cropped, not written off it.
TEST_F(SpotLight, OversizedTextureIsCropped) {
  LoadSpot(200, 1300);
  int result = 0;
  RunKernel(MP_calcPixelStructureSpot, W, H, black, Record(), false, &result);
  EXPECT_EQ(result, MP_SUCCESS);
}

}  // namespace
