// The fog band and the moon without their textures: the run leaves the
// picture as it was and lists the operator as unavailable; with a texture
// the operator is applied.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/moon.h"
#include "engine/filters/nature/reflection_glow_fog.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

// Runs a stack holding a single operator twice over the same small picture, for two different
// kernels. The first run has the kernel's texture slot released and must hand back the source,
// list index 0 as unavailable and name the slot and its file on stderr. The slot is then filled
// and the same stack runs again, which must change the picture and leave the list empty.
constexpr int W = 24, H = 16;

class SceneLightOperator : public RunFixture {
 protected:
  // Both slots are emptied whichever case ran last, so a texture loaded here does not stay behind
  // after the test.
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_FOG_FIRST_SLOT);
    MP_UI_ReleaseTexture(MP_MOON_TEXTURE_SLOT);
    RunFixture::TearDown();
  }
  // Fills an 8 x 8 slot of three one-byte channels, 192 bytes, with the value 200. The assert
  // keeps the memset off a null pointer, but it returns from this helper only, not from the test
  // that called it.
  static void LoadTexture(int slot) {
    MP_UI_AllocTexture(slot, 8, 8, 3, 1);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
    ASSERT_NE(t, nullptr);
    std::memset(t, 200, 8 * 8 * 3);
  }
};

}  // namespace

TEST_F(SceneLightOperator, MissingTexturesMakeTheOperatorsUnavailable) {
  struct Case {
    const char* kernel;
    int slot;
    const char* file;
  };
  for (const Case& c : {Case{"MP_calcPixelTiltFog", MP_FOG_FIRST_SLOT, "nat_fog01.dat"},
                        Case{"MP_calcPixelMoon", MP_MOON_TEXTURE_SLOT, "nat_moon.dat"}}) {
    SCOPED_TRACE(c.kernel);
    MP_UI_ReleaseTexture(c.slot);
    SPostProcessingOperator op;
    if (c.slot == MP_FOG_FIRST_SLOT) {
      // "Typ" 0, full width, dense, a line across the middle.
      op = makeOp(c.kernel, {0.0f, 1.0f, 1.0f, 0.0f}, 8);
      op.pfValues[4].fValues[0] = 0.0f;
      op.pfValues[4].fValues[1] = 0.5f;
      op.pfValues[4].fValues[2] = 1.0f;
      op.pfValues[4].fValues[3] = 0.5f;
      for (int k = 2; k < 5; ++k) op.pfValues[5].fValues[k] = 1.0f;
    } else {
      // A large full moon in the middle.
      op = makeOp(c.kernel, {0.8f, 0.5f, 1.0f, 0.0f, 0.5f}, 8);
      op.pfValues[5].fValues[0] = op.pfValues[5].fValues[1] = 0.5f;
    }
    // Both kernels are built with 8 rows and take their opacity in percent from the second value
    // of row 6.
    op.pfValues[6].fValues[1] = 100.0f;
    CPostProcessing stack;
    stack.m_vOperators = {op};

    const Image source = picture(W, H);
    putImage(source, W, H);
    testing::internal::CaptureStderr();
    stack.Process(W, H, false);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(slotImage(), source);
    EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{0});
    EXPECT_NE(log.find("slot " + std::to_string(c.slot) + " (" + c.file + ")"), std::string::npos) << log;

    LoadTexture(c.slot);
    // The picture is put in afresh so that the second comparison does not depend on what the first
    // run left in the slot.
    putImage(source, W, H);
    stack.Process(W, H, false);
    EXPECT_NE(slotImage(), source);
    // The same stack object is reused, so the index listed by the first run has to be gone after
    // the second.
    EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
  }
}
