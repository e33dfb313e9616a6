// AI operators whose network is not installed: the run leaves the picture as
// it was and lists them as unavailable; with their networks loaded they are
// applied. One of each kind: a filter, a landscape look and an AI
// tone-mapping operator (whose repeated passes are left out as well).

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

class AIOperatorRun : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    release();
  }
  void TearDown() override {
    release();
    RunFixture::TearDown();
  }
  static void release() {
    for (int slot : {37, 60, 93}) MP_UI_ReleaseAIBuffer(slot);
  }
};

// An operator with a flat curve at 1 in `curveRow` and 100 % in `comboRow`.
SPostProcessingOperator aiOp(const char *kernel, std::initializer_list<float> values, int curveRow, int comboRow) {
  SPostProcessingOperator op = makeOp(kernel, values, comboRow + 2);
  for (int k = 0; k < 6; ++k) {
    op.pfValues[curveRow].fValues[2 * k] = 0.2f * static_cast<float>(k);
    op.pfValues[curveRow].fValues[2 * k + 1] = 1.0f;
  }
  op.pfValues[comboRow].fValues[1] = 100.0f;
  return op;
}

}  // namespace

TEST_F(AIOperatorRun, MissingNetworksMakeTheOperatorsUnavailable) {
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kCpu, {0.0005f}, 4), aiOp("MP_calcPixelAIDenoise", {0.6f}, 1, 2),
                        aiOp("MP_calcPixelAILandscapeSunset", {0.8f, 0.6f, 0.5f, 0.5f}, 4, 5),
                        aiOp("MP_calcPixelTMiterAI01", {0.0f, 0.4f, 0.5f}, 5, 6)};
  const Image source = picture(W, H);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, (QVector<int>{1, 2, 3}));

  for (int slot : {37, 60, 93}) NeuralTest::Load(slot, NeuralTest::MakeTiny(0.1f * static_cast<float>(slot)));
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
