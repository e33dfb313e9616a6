// The finishing stages with the series model's hooks installed: the protect
// mask comes from CExposureSeries::CreateMaskByType (not shown, strength 0)
// and the selective painter stage reads the painter window's block.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/module_engine_calls.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "model/exposure_series.h"
#include "model/post_processing_hooks.h"
#include "model/selective_painter_effects.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/support/recording_executor.h"

using FinishingTest::FakeFinishingPanel;
using LmvTest::RecordingExecutor;

namespace {

// Runs the grain stage and the selective painter stage with the model's hooks installed and checks
// what reaches the pixels and the parameter block. The grain test has the series model build a
// preset's mask, then replaces the kernel by one that writes pure white, so the stage's output
// reveals the mask's weights. The painter test captures the block the stage passes on. Both tests
// install the hooks first and clear them last, since they are shared state.
constexpr int kW = 48;
constexpr int kH = 32;

// Sky-blue top half, skin-toned bottom half, a little texture.
std::vector<unsigned short> scene() {
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * kW + x) * 3];
      // t takes the values 0, 300, 600, 900 and 1200; at x = 1, y = 0 it is 7 % 5 * 300 = 600, so
      // that pixel is 20600, 35600, 59400. No sum or difference leaves the 16-bit range.
      const int t = ((x * 7 + y * 3) % 5) * 300;
      if (y < kH / 2) {
        p[0] = static_cast<unsigned short>(20000 + t);
        p[1] = static_cast<unsigned short>(35000 + t);
        p[2] = static_cast<unsigned short>(60000 - t);
      } else {
        p[0] = static_cast<unsigned short>(52000 - t);
        p[1] = static_cast<unsigned short>(36000 + t);
        p[2] = static_cast<unsigned short>(28000 + t);
      }
    }
  return image;
}

}  // namespace

TEST(PostProcessingModelHooks, GrainIsLimitedByTheSeriesProtectMask) {
  PP_InstallModelHooks();
  MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
  const std::vector<unsigned short> original = scene();
  for (int preset : {2, 6, 40}) {
    SCOPED_TRACE(preset);
    // The mask the series model builds for this preset on the unedited image.
    std::vector<unsigned short> probe = original;
    CExposureSeries::CreateMaskByType(probe.data(), kW, kH, kW * 2, kH * 2, 0, preset, 0.0f);
    ASSERT_NE(MP_UI_GetGrey16Buffer1(), nullptr);
    // Copied out because the pointer leads into buffer 1, which is released before the stage
    // builds its own mask.
    const std::vector<unsigned short> mask(MP_UI_GetGrey16Buffer1(),
                                           MP_UI_GetGrey16Buffer1() + static_cast<size_t>(kW) * kH);
    MP_ReleaseBuffers(1);
    EXPECT_EQ(probe, original) << "the mask is built without showing it";

    FakeFinishingPanel panel;
    panel.grain.analogOn = true;
    panel.grain.analogProtectType = preset;
    RecordingExecutor recorder([](const ExecuteKernelCall &call) {
      std::fill(call.destination, call.destination + static_cast<size_t>(call.width) * call.height * 3, 65535);
      return 0;
    });
    std::vector<unsigned short> image = original;
    CPostProcessing stack;
    int token = 0;
    // The stage gets a non-null series pointer that is really the address of an int, so nothing on
    // this path may dereference it.
    stack.m_pExposureSeries = reinterpret_cast<CExposureSeries *>(&token);
    stack.ProcessGrain(kW * 2, kH * 2, image.data(), kW, kH);

    // Every value is the blend of the original and the grain result by the
    // mask (14-bit fixed point: a few units of rounding).
    int protectedPixels = 0;
    for (size_t i = 0; i < image.size(); ++i) {
      const double m = mask[i / 3] / 65535.0;
      // Mask 0 keeps the original and 65535 takes full white; an original of 20000 under mask
      // 32768 gives about 42768.
      const double expected = original[i] + (65535.0 - original[i]) * m;
      // One fixed-point step of 1/16384 on the widest gap, 65535 - 20000 = 45535, is about 2.8
      // units, within the 6.0 allowed.
      ASSERT_NEAR(image[i], expected, 6.0) << i;
      if (mask[i / 3] < 65535) ++protectedPixels;
    }
    EXPECT_GT(protectedPixels, 0) << "the preset protects something here";
    EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  }
  PP_SetProtectMaskBuilder(nullptr);
  PP_SetSelectivePainterParamsProvider(nullptr);
}

namespace {
struct Painter : ISelectivePainterEffects {
  SSePa_EffectParams params;
  const SSePa_EffectParams *GetEffectParams() override { return &params; }
  bool CopyEffectParams(SSePa_EffectParams *copy) override {
    *copy = params;
    return true;
  }
};
SSePa_EffectParams g_seen;
// Keeps a copy of the block so the test can inspect it after the stage returns; a plain function
// pointer cannot capture, hence the global.
int seeBlock(SSePa_EffectParams *params, int) {
  g_seen = *params;
  return 0;
}
}  // namespace

TEST(PostProcessingModelHooks, SelectivePainterStageReadsThePainterWindow) {
  PP_InstallModelHooks();
  Painter painter;
  painter.params.TextureActive[5] = 1;
  painter.params.BrushScale = 2.5f;
  PP_SetSPEffects(&seeBlock);
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3, 100);
  CPostProcessing stack;

  SetSelectivePainterEffects(&painter);
  SelectivePainter(&stack, image.data(), kW, kH);
  EXPECT_EQ(g_seen.TextureActive[5], 1);
  EXPECT_FLOAT_EQ(g_seen.BrushScale, 2.5f);
  // The painter never sets Source, so this address has to come from the stage.
  EXPECT_EQ(g_seen.Source, image.data());

  // Without a painter window the stage runs with an empty block.
  SetSelectivePainterEffects(nullptr);
  SelectivePainter(&stack, image.data(), kW, kH);
  // g_seen still held 1 from the first run, so a 0 also proves that the hook was called again.
  EXPECT_EQ(g_seen.TextureActive[5], 0);
  EXPECT_EQ(g_seen.Destination, image.data());

  PP_SetSPEffects(nullptr);
  PP_SetProtectMaskBuilder(nullptr);
  PP_SetSelectivePainterParamsProvider(nullptr);
}
