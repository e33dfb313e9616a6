// The glass pane without its relief texture: the run leaves the picture as
// it was and lists the operator as unavailable; with the texture it is
// applied.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/glass_pane.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

class GlassPaneOperator : public RunFixture {
 protected:
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(GlassPaneOperator, MissingTextureMakesTheOperatorUnavailable) {
  MP_UI_ReleaseTexture(MP_GLASS_TEXTURE_SLOT);
  // "Struktur", "Brechung" 1, "Lichtquelle" at the centre, combo 100 %.
  SPostProcessingOperator glass = makeOp("MP_calcPixelGlasStruct", {0.2f, 1.0f, 0.5f}, 5);
  glass.pfValues[2].fValues[1] = 0.5f;
  glass.pfValues[3].fValues[1] = 100.0f;
  CPostProcessing stack;
  stack.m_vOperators = {glass};

  const Image source = picture(W, H);
  putImage(source, W, H);
  testing::internal::CaptureStderr();
  stack.Process(W, H, false);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{0});
  EXPECT_NE(log.find("slot 2"), std::string::npos) << log;
  EXPECT_NE(log.find("2d_structure.dat"), std::string::npos) << log;

  // A flat relief texture: the picture is brightened.
  MP_UI_AllocTexture(MP_GLASS_TEXTURE_SLOT, 8, 8, 6, 1);
  auto* data = static_cast<uint16_t*>(MP_UI_GetTextureData(MP_GLASS_TEXTURE_SLOT));
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 8 * 8 * 3; ++i) data[i] = 32768;
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
