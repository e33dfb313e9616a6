// Snow without its sprite sheet: the run leaves the picture as it was and
// lists the operator as unavailable; with the sheet it snows.

#include <gtest/gtest.h>

#include "engine/core/slots.h"
#include "engine/core/types.h"
#include "engine/filters/nature/weather.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"

using namespace RunTest;

namespace {

constexpr int W = 48, H = 40;

class SnowOperator : public RunFixture {
 protected:
  void TearDown() override {
    MP_UI_ReleaseTexture(MP_SNOW_SLOT);
    RunFixture::TearDown();
  }
};

}  // namespace

TEST_F(SnowOperator, MissingSheetMakesTheOperatorUnavailable) {
  MP_UI_ReleaseTexture(MP_SNOW_SLOT);
  // "Dichte", "Größe", "Intensität" at their defaults, combo 100 %.
  SPostProcessingOperator snow = makeOp("MP_calcPixelSnow", {0.495f, 0.495f, 0.75f}, 5);
  snow.pfValues[3].fValues[1] = 100.0f;
  CPostProcessing stack;
  stack.m_vOperators = {snow};

  const Image source = picture(W, H);
  putImage(source, W, H);
  testing::internal::CaptureStderr();
  stack.Process(W, H, false);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(slotImage(), source);
  EXPECT_EQ(stack.m_vUnavailableOperators, QVector<int>{0});
  EXPECT_NE(log.find("slot 32 (nat_snow.dat)"), std::string::npos) << log;

  // A sheet of full shapes and masks: flakes lighten the picture.
  TextureTest::Put16(MP_SNOW_SLOT, 576, 640, [](int, int, int) { return uint16_t(65535); });
  putImage(source, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), source);
  EXPECT_TRUE(stack.m_vUnavailableOperators.isEmpty());
}
