// A neural denoise operator whose network is not installed: the run leaves
// the picture as it was and lists the operator as unavailable instead of
// counting the pass-through as applied; with the network loaded it is applied.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

class NeuralDenoiseOperator : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
  }
  void TearDown() override {
    for (int slot = 0; slot < 24; ++slot) MP_UI_ReleaseAIBuffer(slot);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(NeuralDenoiseOperator, MissingNetworkMakesTheOperatorUnavailable) {
  // Strength 1: level 100 of quality 3 (slot 20).
  SPostProcessingOperator denoise = makeOp("MP_calcPixelDeNoiseAIQ3", {1.0f}, 4);
  for (int k = 0; k < 6; ++k) denoise.pfValues[1].fValues[2 * k + 1] = 1.0f;
  denoise.pfValues[2].fValues[1] = 100.0f;
  SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
  CPostProcessing stack;
  stack.m_vOperators = {sharpen, denoise};

  const Image source = picture(W, H);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

  NeuralTest::Load(20, NeuralTest::MakeTiny(0.8f));
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
