// A light overlay whose texture is not installed: the run leaves the picture
// as it was and lists the operator as unavailable; with a texture in its
// slot the operator is applied.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/light_overlay.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

class LightOverlayOperator : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    MP_UI_ReleaseTexture(MP_LIGHT_GLOW_SLOT);
  }
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_LIGHT_GLOW_SLOT);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(LightOverlayOperator, MissingTextureMakesTheOperatorUnavailable) {
  // Typ 0, Groesse 1, Winkel 0.5, Intensitaet 1, no hue shift or offset,
  // centred; curve flat at 1; method 0 at 100 %.
  SPostProcessingOperator glow = makeOp("MP_calcPixelStructureGlow", {0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}, 10);
  glow.pfValues[6].fValues[0] = glow.pfValues[6].fValues[1] = 0.5f;
  for (int k = 0; k < 6; ++k) {
    glow.pfValues[7].fValues[2 * k] = k * 0.2f;
    glow.pfValues[7].fValues[2 * k + 1] = 1.0f;
  }
  glow.pfValues[8].fValues[1] = 100.0f;
  SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
  CPostProcessing stack;
  stack.m_vOperators = {sharpen, glow};

  const Image source = picture(W, H);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

  MP_UI_AllocTexture(MP_LIGHT_GLOW_SLOT, 8, 8, 3, 1);
  std::memset(MP_UI_GetTextureData(MP_LIGHT_GLOW_SLOT), 200, 8 * 8 * 3);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
