// Artistic looks whose sprite textures are not installed: the run leaves the
// picture as it was and lists the operator as unavailable; with test-made
// textures in the slots the look is applied.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

// Puts each look behind a weak sharpening operator and runs the pair twice, without and with the
// look's textures. The first run must return the source and list only index 1, the look's place in
// the stack; the second must change the picture and clear the list. A table supplies the
// parameters and slot range per look, and the loop adds the few settings that only some kernels
// get.
constexpr int W = 24, H = 16;

// One row of the test table. The values go into the first field of rows 0 to 3, but stop before
// layerRow, the row that holds the opacity.
struct Look {
  const char* kernel;
  float values[4];
  int layerRow;
  int firstSlot, slotCount;  // the texture slots the look reads
};

class TextureLooksOperator : public RunFixture {
 protected:
  void TearDown() override {
    // The union of the slots in the table: 3, 40 to 45 and 540. A slot used by a new look has to
    // be added here too.
    for (int s : {3, 40, 41, 42, 43, 44, 45, 540}) MP_UI_ReleaseTexture(s);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(TextureLooksOperator, MissingTextureMakesTheOperatorUnavailable) {
  const Look looks[] = {
      {"MP_calcPixelCubify", {0.43f, 0.0f, 0.125f, 0.0f}, 4, 3, 1},
      {"MP_calcPixelAirBubbles", {0.495f, 0.495f, 1.0f, 0.25f}, 5, 40, 6},
      {"MP_calcPixelSoapBubbles", {0.495f, 0.8f, 1.0f, 0.85f}, 5, 40, 6},
      {"MP_calcPixelThemeMosaik", {0.0f, 0.75f, 0.5f, 0.0f}, 3, 540, 1},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.kernel);
    for (int s = look.firstSlot; s < look.firstSlot + look.slotCount; ++s) MP_UI_ReleaseTexture(s);
    SPostProcessingOperator op = makeOp(look.kernel, {}, look.layerRow + 2);
    // For the look with layerRow 3 the loop ends after k = 2, so its fourth value is not used and
    // the opacity row stays as makeOp built it.
    for (int k = 0; k < 4 && k < look.layerRow; ++k) op.pfValues[k].fValues[0] = look.values[k];
    op.pfValues[look.layerRow].fValues[1] = 100.0f;  // opacity 100 %
    const std::string kernel = look.kernel;
    // Sets the odd fields 1, 3, 5, 7, 9 and 11 of row 3; field 0 keeps the value written from the
    // table.
    if (kernel == "MP_calcPixelCubify")
      for (int k = 0; k < 6; ++k) op.pfValues[3].fValues[2 * k + 1] = 1.0f;  // the cubes in full
    // Both bubble looks have their opacity in row 5, which leaves row 4 free for the position; the
    // value loop ends at row 3 and does not touch it.
    if (kernel.find("Bubbles") != std::string::npos) {
      op.pfValues[4].fValues[0] = 0.5f;  // emitter in the middle
      op.pfValues[4].fValues[1] = 0.5f;
    }
    // Standing first, it moves the look to index 1, so the list is shown to hold stack positions.
    // At 0.0005 it is expected to leave this picture equal to the source.
    SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
    CPostProcessing stack;
    stack.m_vOperators = {sharpen, op};

    const Image source = picture(W, H);
    putImage(source, W, H);
    testing::internal::CaptureStderr();
    stack.Process(W, H, false);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is not available"), std::string::npos);
    EXPECT_EQ(slotImage(), source);
    EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

    // Slot 540 gets 384 x 384 texels, slot 3 gets 512 x 512 and the others 128 x 128. The pattern
    // takes 40 levels from 20000 to 59000; x = 1, y = 0, c = 0 gives 20000 + 37 * 1000 = 57000.
    for (int s = look.firstSlot; s < look.firstSlot + look.slotCount; ++s)
      TextureTest::Put16(s, s >= 540 ? 384 : (s == 3 ? 512 : 128), s >= 540 ? 384 : (s == 3 ? 512 : 128),
                         [](int x, int y, int c) { return static_cast<uint16_t>(20000 + ((x * 37 + y * 11 + c) % 40) * 1000); });
    putImage(source, W, H);
    stack.Process(W, H, false);
    EXPECT_NE(slotImage(), source);
    EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
  }
}
