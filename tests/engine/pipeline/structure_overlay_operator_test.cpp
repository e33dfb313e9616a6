// A texture overlay whose texture is not installed: the run leaves the
// picture as it was and lists the operator as unavailable; with a texture
// in its slot it is applied.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;
constexpr int kClothSlot = 4;

class StructureOverlayOperator : public RunFixture {
 protected:
  void TearDown() override {
    MP_UI_ReleaseTexture(kClothSlot);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(StructureOverlayOperator, MissingTextureMakesTheOperatorUnavailable) {
  MP_UI_ReleaseTexture(kClothSlot);
  // "Struktur (Stoffe)": Typ 0, Feinheit, Prägung, Unschärfe, combo, geometry.
  SPostProcessingOperator cloth = makeOp("MP_calcPixelStructureCloth", {0.0f, 0.1f, 0.8f, 0.25f}, 6);
  cloth.pfValues[4].fValues[1] = 100.0f;
  SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
  CPostProcessing stack;
  stack.m_vOperators = {sharpen, cloth};

  const Image source = picture(W, H);
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

  TextureTest::Put(kClothSlot, 8, 8, [](int x, int y, int) { return static_cast<uint8_t>((x * 40 + y * 70) & 0xFF); });
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
