// The aura kernel rewrites the parameter record it gets; a processing run
// hands it a record of its own, so the operator's stored settings survive
// and a second run gives the same picture.

#include <gtest/gtest.h>

#include "engine/core/types.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 48, H = 32;

class AuraOperator : public RunFixture {};

}  // namespace

TEST_F(AuraOperator, StoredSettingsSurviveARun) {
  SPostProcessingOperator op = makeOp("MP_calcPixelGaussAura", {0.3f, 0.8f, 0.4f}, 5);
  op.pfValues[3].fValues[1] = 100.0f;  // blend mode 0, opacity 100
  const COperatorParameters stored = op.pfValues;
  CPostProcessing stack;
  stack.m_vOperators = {op};

  const Image source = picture(W, H);
  putImage(source, W, H);
  stack.Process(W, H, false);
  const Image first = slotImage();
  ASSERT_EQ(first.size(), source.size());
  EXPECT_NE(first, source) << "the aura ran";
  for (int row = 0; row < stored.size(); ++row)
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(stack.m_vOperators[0].pfValues[row].fValues[i], stored[row].fValues[i]) << row << "," << i;

  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), first);
}
