// Painting looks whose brush or chalk textures are not installed: the run
// leaves the picture as it was and lists the operator as unavailable; with
// test-made textures in the slots the look is applied.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 24, H = 16;

struct Look {
  const char* kernel;
  int slot;     // the slot the look reads at "Typ" 0
  int size;     // the size of its test-made texture
  bool grain8;  // an 8-bit chalk grain instead of an RGB48 brush
  int layerRow;
};

class PaintingLooksOperator : public RunFixture {
 protected:
  void TearDown() override {
    for (int s : {440, 770, 510}) MP_UI_ReleaseTexture(s);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(PaintingLooksOperator, MissingTextureMakesTheOperatorUnavailable) {
  const Look looks[] = {
      {"MP_calcPixelPaintbrush", 440, 64, false, 7},
      {"MP_calcPixelAquaPaintbrush", 770, 128, false, 7},
      {"MP_calcPixelChalkPaint", 510, 512, true, 6},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.kernel);
    MP_UI_ReleaseTexture(look.slot);
    SPostProcessingOperator op = makeOp(look.kernel, {0.0f, 0.5f, 0.5f, 0.75f, 0.5f, 0.25f, 0.5f}, look.layerRow + 2);
    op.pfValues[look.layerRow].fValues[1] = 100.0f;  // opacity 100 %
    SPostProcessingOperator sharpen = makeOp(kCpu, {0.0005f}, 4);
    CPostProcessing stack;
    stack.m_vOperators = {sharpen, op};

    const Image source = picture(W, H);
    putImage(source, W, H);
    testing::internal::CaptureStderr();
    stack.Process(W, H, false);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("slot " + std::to_string(look.slot)), std::string::npos) << log;
    EXPECT_NE(log.find("is not available"), std::string::npos) << log;
    EXPECT_EQ(slotImage(), source);
    EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{1});

    if (look.grain8)
      TextureTest::Put(look.slot, look.size, look.size,
                       [](int x, int y, int) { return static_cast<uint8_t>(128 + ((x * 31 + y * 17) % 128)); });
    else
      TextureTest::Put16(look.slot, look.size, look.size, [](int x, int y, int) {
        return static_cast<uint16_t>(((x / 4 + y / 4) % 3) ? 0xFF00 : 0);
      });
    putImage(source, W, H);
    stack.Process(W, H, false);
    EXPECT_NE(slotImage(), source);
    EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
  }
}
