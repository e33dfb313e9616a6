// An overlay operator whose texture slot is empty: the run leaves the
// picture as it was and lists the operator as unavailable instead of
// counting the pass-through as applied; with the texture loaded it is
// applied.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

class TextureOverlayOperator : public RunFixture {
 protected:
  void TearDown() override {
    TextureTest::ReleaseOverlaySlots();
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(TextureOverlayOperator, EmptyTextureSlotMakesTheOperatorUnavailable) {
  // "Typ" 0 (slot 360), intensity 50 %, layer method 0 at 100 %.
  SPostProcessingOperator flags = makeOp("MP_calcPixelFlags", {0.0f, 0.5f}, 4);
  flags.pfValues[2].fValues[1] = 100.0f;
  SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
  CPostProcessing stack;
  stack.m_vOperators = {sharpen, flags};
  TextureTest::ReleaseOverlaySlots();

  const Image source = picture(W, H);
  putImage(source, W, H);
  testing::internal::CaptureStderr();
  stack.Process(W, H, false);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("slot 360 (cd0_flag01.dat)"), std::string::npos);
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

  TextureTest::PutUniform(360, 32, 24, 255, 0, 0);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
