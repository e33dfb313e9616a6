// Virtual detail, grain, focus peaking, SCA view and the module stages:
// kernels, rows and progress through the kernel-call recorder, the protect
// masks through the engine buffers, and the SCA colours by hand.

#include <gtest/gtest.h>

#include <QtCore/QPair>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/colour_map.h"
#include "engine/pipeline/post_processing.h"
#include "engine/colormodule/color_module.h"
#include "engine/display/focus_peaking.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/pipeline/stage_hooks.h"
#include "engine/pipeline/sca_view.h"
#include "engine/pipeline/module_engine_calls.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/recording_executor.h"

using FinishingTest::curveY;
using FinishingTest::EngineSwitches;
using FinishingTest::FakeFinishingPanel;
using FinishingTest::ProgressRecorder;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;

namespace {

// Runs the finishing stages of CPostProcessing and the two module stages on a small image and
// checks what they hand on. Fake panels supply the settings, a recorder stands in for the kernels,
// and hooks replace the mask builder, the series image and the module engines. Where pixels
// matter, a painting kernel or the real stage changes the image and the result is compared with
// values worked out by hand. Much of this is global state that takes effect by scope or by
// registration, so each hook has to be cleared before the locals it refers to are gone.
constexpr int kW = 40;
constexpr int kH = 30;
// Counts 16-bit values, not pixels or bytes: 40 x 30 x 3 = 3600.
constexpr size_t kValues = static_cast<size_t>(kW) * kH * 3;

// A stand-in for the series: the stages only test it for null.
CExposureSeries *fakeSeries() {
  // Static, so the address stays valid and non-null for the whole run. There is no series behind
  // it, and dereferencing the result would be undefined.
  static int token = 0;
  return reinterpret_cast<CExposureSeries *>(&token);
}

// A protect-mask builder like the series model's: copies the image into the
// engine buffer and fills the mask plane with `mask`; records the types.
struct MaskBuilder {
  // Registers a callback that holds `this`, so the object must stay where it is, neither copied
  // nor moved, until its destructor has removed the callback. The type is recorded before the
  // early return: a type below 1 counts as a request but allocates no buffers.
  explicit MaskBuilder(unsigned short mask) : m_mask(mask) {
    PP_SetProtectMaskBuilder([this](CExposureSeries *, unsigned short *image, int w, int h, int, int, int type) {
      types.push_back(type);
      if (type < 1) return;
      MP_UI_AllocBuffers(w, h, 1);
      // Three channels of two bytes make the 6. The mask plane filled next has one value per
      // pixel, hence w x h without a factor.
      std::memcpy(MP_UI_GetBufferRGB48(), image, static_cast<size_t>(w) * h * 6);
      std::fill(MP_UI_GetGrey16Buffer1(), MP_UI_GetGrey16Buffer1() + static_cast<size_t>(w) * h, m_mask);
    });
  }
  // The callback goes first, so that nothing can call into a dead object. The release cleans up if
  // a stage left the buffers allocated.
  ~MaskBuilder() {
    PP_SetProtectMaskBuilder(nullptr);
    MP_ReleaseBuffers(1);
  }
  std::vector<int> types;

 private:
  unsigned short m_mask;
};

// Every kernel sets the whole image to 50000 (so a protect blend shows).
int paintKernel(const ExecuteKernelCall &call) {
  std::fill(call.destination, call.destination + static_cast<size_t>(call.width) * call.height * 3, 50000);
  return 0;
}

}  // namespace

// One kernel call is made for each material switched on, in ascending order. The sliders belong to
// all materials together, so every call carries the same eight values and only row 0 tells the
// calls apart.
TEST(VirtualDetailStage, MaterialsRowsAndProgressInThirds) {
  EngineSwitches switches;
  FakeFinishingPanel panel;
  ProgressRecorder progress;
  const bool materials[8] = {true, false, false, true, false, false, false, true};
  std::copy(materials, materials + 8, panel.virtualDetail.materials);
  for (int i = 0; i < 8; ++i) panel.virtualDetail.sliders[i] = 0.1f * static_cast<float>(i + 1);
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image(kValues, 1000);
  CPostProcessing stack;
  stack.VirtualDetail(kW * 2, kH * 2, false, image.data(), kW, kH);

  ASSERT_EQ(recorder.calls().size(), 3u);
  const int bits[3] = {0, 3, 7};
  for (int n = 0; n < 3; ++n) {
    const RecordedCall &c = recorder.calls()[n];
    EXPECT_EQ(c.name, "MP_calcPixelAddMicroStructure");
    // The material index is coded as a fraction, index x 7 / 55: 0 gives 0, 3 gives 0.3818 and 7
    // gives 0.8909.
    EXPECT_FLOAT_EQ(c.rows[0][0], static_cast<float>(bits[n]) * 7.0f / 55.0f);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(c.rows[1 + i][0], 0.1f * static_cast<float>(i + 1));
    EXPECT_EQ(c.rows[9][0], 0.0f);
    EXPECT_EQ(c.rows[9][1], 100.0f);
    EXPECT_EQ(c.rows[10][0], 0.0f);
    // The kernels get -1 as their progress step; the thirds checked below are reported by the
    // stage.
    EXPECT_EQ(c.progressStep, -1);
    EXPECT_TRUE(c.upload && c.download);
  }
  const std::vector<float> steps = progress.values(44);
  // Five reports for three materials: the start at 0, one more third for each material, and a
  // closing 1 that repeats the last one.
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_FLOAT_EQ(steps[0], 0.0f);
  EXPECT_FLOAT_EQ(steps[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(steps[2], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(steps[3], 1.0f);
  EXPECT_FLOAT_EQ(steps[4], 1.0f);
}

// Three ways to run no kernel, told apart by their progress. Each block has its own scope, so that
// the panel and the progress recorder of one are gone before the next begins; the last block has
// no panel at all. The kernel recorder spans all three and is checked once at the end.
TEST(VirtualDetailStage, NoMaterialPreviewAndNoPanel) {
  EngineSwitches switches;
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image(kValues, 1000);
  CPostProcessing stack;
  {
    FakeFinishingPanel panel;
    ProgressRecorder progress;
    stack.VirtualDetail(kW, kH, false, image.data(), kW, kH);
    EXPECT_EQ(progress.values(44), (std::vector<float>{0.0f, 1.0f}));
  }
  {
    FakeFinishingPanel panel;
    // A material is on, so only the preview flag can be what stops this run.
    panel.virtualDetail.materials[2] = true;
    ProgressRecorder progress;
    stack.VirtualDetail(kW, kH, true, image.data(), kW, kH);
    EXPECT_TRUE(progress.values(44).empty()) << "a preset-preview run returns at once";
  }
  {
    ProgressRecorder progress;
    stack.VirtualDetail(kW, kH, false, image.data(), kW, kH);
    EXPECT_EQ(progress.values(44), (std::vector<float>{0.0f, 1.0f}));
  }
  EXPECT_TRUE(recorder.calls().empty());
}

// Paints the image, then checks how much of the paint the mask lets through. The mask is a weight
// for the effect: 0 restores the original and the full value keeps nearly all of the effect.
TEST(VirtualDetailStage, ProtectMaskLimitsTheEffect) {
  EngineSwitches switches;
  struct Case {
    int type;
    unsigned short mask;
    bool series;
    unsigned short expected;
    std::vector<int> builderTypes;
  };
  const Case cases[] = {
      {5, 0, true, 1000, {5}},         // fully protected: the original comes back
      {5, 65535, true, (16383 * 50000 + 1000) >> 14, {5}},  // the full mask: 16383/16384 of the effect (49997)
      {0, 0, true, 50000, {0}},        // type 0: the builder is asked, its mask not used
      {5, 0, false, 50000, {}},        // no series: no mask
  };
  for (const Case &c : cases) {
    FakeFinishingPanel panel;
    panel.virtualDetail.materials[1] = true;
    panel.virtualDetail.protectType = c.type;
    MaskBuilder builder(c.mask);
    RecordingExecutor recorder(&paintKernel);
    std::vector<unsigned short> image(kValues, 1000);
    CPostProcessing stack;
    // Without a series the builder must not even be asked, which is why its list of types stays
    // empty in the last case.
    if (c.series) stack.m_pExposureSeries = fakeSeries();
    stack.VirtualDetail(kW, kH, false, image.data(), kW, kH);
    EXPECT_EQ(builder.types, c.builderTypes);
    // The full mask of 65535 becomes a 14-bit weight of 16383, one short of 16384, so a trace of
    // the original remains: 819151000 >> 14 = 49997 instead of 50000.
    EXPECT_EQ(image[0], c.expected) << "type " << c.type << " mask " << c.mask;
    EXPECT_EQ(image[kValues - 1], c.expected);
    // The builder is still in scope here, so its destructor has not run and the release was the
    // stage's own.
    EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr) << "engine buffers released";
  }
}

// Each case presses a set of buttons and expects one kernel, one form value and one range curve.
// When several colour-space or range buttons are down, the last one pressed in the list decides:
// RGB with HSV gives HSV, and all three ranges give the curve for both. With no range button the
// curve is flat at 1.
TEST(GrainStage, LayersRowsSpacesAndRanges) {
  EngineSwitches switches;
  struct Case {
    int quality;
    std::vector<bool> space;     // RGB, HSV, HSL buttons
    std::vector<bool> forms;     // six form buttons
    std::vector<bool> ranges;    // highlights, shadows, both
    const char *kernel;
    float form;
    std::vector<float> rangeY;
  };
  const Case cases[] = {
      {2, {true, false, false}, {false, false, false, false, false, false}, {false, false, false},
       "MP_calcPixelAnalogGrain", 0.0f, {1, 1, 1, 1, 1, 1}},
      {0, {true, true, false}, {true, false, true, false, false, false}, {true, false, false},
       "MP_calcPixelAnalogHSVGrain", 6.0f, {0, 0.05f, 0.15f, 0.4f, 0.85f, 1}},
      {1, {true, true, true}, {false, false, false, false, false, true}, {false, true, false},
       "MP_calcPixelAnalogHSLGrain", 15.0f, {1, 0.85f, 0.4f, 0.15f, 0.05f, 0}},
      {2, {false, false, true}, {false, true, false, false, false, false}, {true, true, true},
       "MP_calcPixelAnalogHSLGrain", 3.0f, {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}},
      {1, {false, true, false}, {false, false, false, true, false, false}, {false, true, true},
       "MP_calcPixelAnalogHSVGrain", 9.0f, {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}},
  };
  for (const Case &c : cases) {
    FakeFinishingPanel panel;
    SGrainSettings &g = panel.grain;
    g.qualityIndex = c.quality;
    for (int i = 0; i < 3; ++i) g.spaceButtons[i] = c.space[i];
    for (int i = 0; i < 6; ++i) g.analogFormButtons[i] = c.forms[i];
    for (int i = 0; i < 3; ++i) g.analogRangeButtons[i] = c.ranges[i];
    g.analogOn = true;
    g.analogSeed = 0.3f;
    g.analogStrength = 0.6f;
    g.analogSize = 0.45f;
    RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
    std::vector<unsigned short> image(kValues, 1000);
    CPostProcessing stack;
    stack.ProcessGrain(kW, kH, image.data(), kW, kH);

    // The quality index counts from 0 and the layers from 1, so index 2 lays three.
    const int layers = c.quality + 1;
    const float I = static_cast<float>(layers);
    ASSERT_EQ(recorder.calls().size(), static_cast<size_t>(layers));
    for (int k = 0; k < layers; ++k) {
      SCOPED_TRACE(c.kernel);
      const RecordedCall &call = recorder.calls()[k];
      EXPECT_EQ(call.name, c.kernel);
      // The form is three times the button's index: button 3 gives 9, and 9 / 17 is 0.5294. The
      // tiny offset is part of the expected value.
      EXPECT_FLOAT_EQ(call.rows[0][0], c.form / 17.0f + 0.000001f);
      // The strength is divided among the layers, 0.6 / 3 = 0.2 for three of them, while the size
      // below is the same in every layer.
      EXPECT_FLOAT_EQ(call.rows[1][0], 0.6f / I);
      EXPECT_FLOAT_EQ(call.rows[2][0], 0.45f);
      // Each layer needs a seed of its own, or it would repeat the same grain: 0.3, 17.3 and 34.3.
      EXPECT_FLOAT_EQ(call.rows[3][0], 0.3f + 17.0f * static_cast<float>(k));
      EXPECT_EQ(curveY(call.rows[4]), c.rangeY);
      EXPECT_EQ(call.rows[5][2], 1.0f);
      EXPECT_EQ(call.rows[5][3], 1.0f);
      EXPECT_EQ(call.rows[5][4], 1.0f);
      EXPECT_EQ(call.rows[6][0], 0.0f);
      EXPECT_NEAR(call.rows[6][1], 100.0f / static_cast<float>(k + 1), 1e-4);
      EXPECT_EQ(call.progressStep, 5);
      // The layers share the span from 0.25 to 0.5. With three of them they start at 0.25, 0.3333
      // and 0.4167, and each is 0.0833 wide.
      EXPECT_FLOAT_EQ(call.progressOffset, 0.25f + 0.25f * static_cast<float>(k) / I);
      EXPECT_FLOAT_EQ(call.progressScale, 0.25f / I);
    }
  }
}

// Checks the order of the two kinds when both are on: calls 0 to 2 are analog and 3 to 5 fractal.
// Each kind lays its own set of layers and begins again with an opacity of 100.
TEST(GrainStage, QualityTwoGivesThreeEqualLayersAnalogBeforeFractal) {
  EngineSwitches switches;
  FakeFinishingPanel panel;
  SGrainSettings &g = panel.grain;
  g.qualityIndex = 2;
  g.spaceButtons[1] = true;
  g.analogOn = true;
  g.fractalOn = true;
  g.fractalSeed = 0.5f;
  g.fractalStrength = 0.9f;
  g.fractalQuality = 0.7f;
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image(kValues, 1000);
  CPostProcessing stack;
  stack.ProcessGrain(kW, kH, image.data(), kW, kH);

  EXPECT_EQ(recorder.names(),
            (std::vector<std::string>{"MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSVGrain",
                                      "MP_calcPixelAnalogHSVGrain", "MP_calcPixelFractalHSVGrain",
                                      "MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSVGrain"}));
  ASSERT_EQ(recorder.calls().size(), 6u);
  // Under plain opacity blending the first layer keeps 1/2 x 2/3 = 1/3, the second 1/2 x 2/3 =
  // 1/3, and the third brings in 1/3.
  const float opacities[3] = {100.0f, 50.0f, 100.0f / 3.0f};
  for (int k = 0; k < 3; ++k) {
    const RecordedCall &f = recorder.calls()[3 + k];
    // The strength is split as for the analog grain, 0.9 / 3 = 0.3. The seeds move on by 13 here,
    // giving 0.5, 13.5 and 26.5, and the quality is passed whole.
    EXPECT_FLOAT_EQ(f.rows[0][0], 0.3f);
    EXPECT_FLOAT_EQ(f.rows[1][0], 0.5f + 13.0f * static_cast<float>(k));
    EXPECT_FLOAT_EQ(f.rows[2][0], 0.7f);
    EXPECT_EQ(curveY(f.rows[3]), std::vector<float>(6, 1.0f));
    EXPECT_FLOAT_EQ(f.rows[4][1], opacities[k]);
    EXPECT_EQ(f.rows[5][0], 0.0f);
    EXPECT_FLOAT_EQ(recorder.calls()[k].rows[6][1], opacities[k]);
    EXPECT_FLOAT_EQ(f.progressOffset, 0.25f + 0.25f * static_cast<float>(k) / 3.0f);
  }
  // Equal parts: layer k's opacity 1/(k+1) blends each layer in by the same share.
  EXPECT_NEAR(opacities[2], 33.3f, 0.05f);
}

// The mask is 0 throughout, so any use of it brings back the original 1000. That separates type 0,
// where the paint stays, from types 7 and 9, where it goes.
TEST(GrainStage, ProtectTypeZeroGrainsEverywhereAndEachKindUsesItsOwnType) {
  EngineSwitches switches;
  {
    FakeFinishingPanel panel;
    panel.grain.analogOn = true;
    panel.grain.analogProtectType = 0;
    MaskBuilder builder(0);
    RecordingExecutor recorder(&paintKernel);
    std::vector<unsigned short> image(kValues, 1000);
    CPostProcessing stack;
    stack.m_pExposureSeries = fakeSeries();
    stack.ProcessGrain(kW, kH, image.data(), kW, kH);
    EXPECT_EQ(builder.types, std::vector<int>{0});
    EXPECT_EQ(image[0], 50000) << "no mask: grain over the whole image";
  }
  {
    FakeFinishingPanel panel;
    panel.grain.analogOn = true;
    panel.grain.analogProtectType = 7;
    panel.grain.fractalOn = true;
    panel.grain.fractalProtectType = 9;
    MaskBuilder builder(0);
    RecordingExecutor recorder(&paintKernel);
    std::vector<unsigned short> image(kValues, 1000);
    CPostProcessing stack;
    stack.m_pExposureSeries = fakeSeries();
    stack.ProcessGrain(kW, kH, image.data(), kW, kH);
    // One request for each kind, analog first, and each with its own type: the mask of the first
    // is not reused for the second.
    EXPECT_EQ(builder.types, (std::vector<int>{7, 9}));
    EXPECT_EQ(image[0], 1000) << "both kinds fully protected";
    EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);
  }
  {
    // Both off, or no panel: nothing runs.
    RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
    std::vector<unsigned short> image(kValues, 1000);
    CPostProcessing stack;
    // No panel exists yet at this call; the one created next has both kinds off.
    stack.ProcessGrain(kW, kH, image.data(), kW, kH);
    FakeFinishingPanel panel;
    stack.ProcessGrain(kW, kH, image.data(), kW, kH);
    EXPECT_TRUE(recorder.calls().empty());
  }
}

// Each case starts from a fresh copy of the edge picture, because the stage marks the image in
// place. Both the marks and the number of preview refreshes are checked, since they do not go
// together: a run can refresh without marking and mark without refreshing.
TEST(FocusPeakingStage, SwitchesSuppressionBatchAndThreshold) {
  EngineSwitches switches;
  // Left half black, right half a grey of luminance 30000: one sharp edge.
  std::vector<unsigned short> edge(kValues, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = kW / 2; x < kW; ++x)
      for (int ch = 0; ch < 3; ++ch) edge[(static_cast<size_t>(y) * kW + x) * 3 + ch] = 30000;
  // The weights add up to 1, so a grey of 30000 also has a luminance of 30000 and the step at the
  // edge is known exactly.
  MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
  auto marked = [](const std::vector<unsigned short> &image) {
    int n = 0;
    for (size_t i = 0; i < image.size(); i += 3)
      if (image[i + 2] > image[i]) ++n;  // tinted towards blue; the rest turns grey
    return n;
  };
  struct Case {
    bool on;
    int suppress;
    int batch;
    float sensitivity;
    bool marks;
    int refreshes;
  };
  const Case cases[] = {
      {false, 0, 0, 0.1f, false, 0},
      {true, 1, 0, 0.1f, false, 0},
      {true, 0, 0, 0.4f, true, 1},    // 26214 below the edge of 30000
      {true, 0, 0, 0.5f, false, 1},   // 32767 above it
      {true, 0, 1, 0.4f, true, 0},    // batch mode: no preview refresh
  };
  for (const Case &c : cases) {
    FakeFinishingPanel panel;
    panel.focusOn = c.on;
    panel.focusSensitivity = c.sensitivity;
    // These two settings are global, so every case sets both instead of relying on what the
    // previous one left.
    MP_UI_SetSuppressFocusPeaking(c.suppress);
    MP_UI_SetBatchMode(c.batch);
    std::vector<unsigned short> image = edge;
    CPostProcessing stack;
    stack.ProcessFocusPeaking(image.data(), kW, kH);
    // The threshold is the sensitivity times 65535. The step of 30000 passes 26214 but not 32767,
    // and the second case still asks for a refresh.
    EXPECT_EQ(marked(image) > 0, c.marks) << c.on << c.suppress << c.batch << c.sensitivity;
    EXPECT_EQ(panel.focusRefreshes, c.refreshes);
  }
}

// Covers the view in three parts: fixed weights, which give one colour whatever the image holds;
// the doubling by itself; and a per-pixel run on a red image.
TEST(SCAViewStage, FlatColourOfTheWeightsAndSaturatedDoubling) {
  EngineSwitches switches;
  MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
  MP_UI_SetLuminanceAutoPerPixel(0);
  std::vector<unsigned short> image(kValues, 1234);
  CPostProcessing stack;
  {
    FakeFinishingPanel panel;
    stack.ProcessSCAView(image.data(), kW, kH);
    EXPECT_EQ(image[0], 1234) << "button off: unchanged";
    panel.sca = true;
    stack.ProcessSCAView(image.data(), kW, kH);
  }
  for (size_t i = 0; i < kValues; i += 3) {
    // Each weight times 65535, cut off and not rounded: 0.3 gives 19660.5, 0.59 gives 38665.65 and
    // 0.11 gives 7208.85.
    ASSERT_EQ(image[i], 19660);
    ASSERT_EQ(image[i + 1], 38665);
    ASSERT_EQ(image[i + 2], 7208);
  }

  // Map values above half scale saturate instead of wrapping.
  const unsigned short map[6] = {0, 100, 32767, 32768, 40000, 65535};
  unsigned short out[6] = {};
  PP_SCAFromColourMap(map, out, 6);
  const unsigned short expected[6] = {0, 200, 65534, 65535, 65535, 65535};
  EXPECT_TRUE(std::equal(out, out + 6, expected));

  // Per-pixel luminance on: a pure red image shows its colour map doubled,
  // red near the top, never wrapped to a small value.
  MP_UI_SetLuminanceAutoPerPixel(8737);
  std::vector<unsigned short> red(kValues, 0);
  for (size_t i = 0; i < kValues; i += 3) red[i] = 60000;
  {
    FakeFinishingPanel panel;
    panel.sca = true;
    stack.ProcessSCAView(red.data(), kW, kH);
  }
  MP_free_TMcalcColmap();
  EXPECT_GT(red[0], 60000);
  EXPECT_EQ(red[1], 0);
  EXPECT_EQ(red[2], 0);
}

namespace {
// The recorders below are plain functions that capture nothing, so what they see goes into these
// globals. The block is copied by value, but its pointers still refer to the buffers of the test,
// which is what the address checks compare.
SSePa_EffectParams g_seenPainter;
int g_seenParts = 0;
int recordSP(SSePa_EffectParams *params, int parts) {
  g_seenPainter = *params;
  g_seenParts = parts;
  return 0;
}
SColorModuleData g_seenColour;
int recordCM(SColorModuleData *params) {
  g_seenColour = *params;
  return 0;
}
}  // namespace

// Checks which fields the stages fill in themselves and which come from the provider. The
// recorders replace both engines and write no pixels, so the image must still hold 500 at the end.
TEST(ModuleStages, FillTheRunFieldsOfTheirBlocks) {
  std::vector<unsigned short> image(kValues, 500);
  std::vector<unsigned short> series(kValues, 700);
  std::vector<unsigned short> bigSeries(static_cast<size_t>(kW) * 2 * kH * 2 * 3, 900);
  SSePa_EffectParams painter;
  // A real position, so the test can tell that the stage puts -1 in its own copy of the block.
  painter.BrushX = 12;
  painter.BrushY = 34;
  painter.StandardActive[3] = 1;
  painter.StandardStrength[3] = 0.75f;
  PP_SetSelectivePainterParamsProvider([&painter](SSePa_EffectParams *p, std::shared_ptr<const void> *) {
    *p = painter;
    return true;
  });
  PP_SetSPEffects(&recordSP);
  PP_SetCMEffects(&recordCM);

  // The series image at the run's size is handed over as it is.
  PP_SetSeriesImageProvider([&series](int *w, int *h) {
    *w = kW;
    *h = kH;
    return series.data();
  });
  CPostProcessing stack;
  SelectivePainter(&stack, image.data(), kW, kH);
  EXPECT_EQ(g_seenParts, 15);
  EXPECT_EQ(g_seenPainter.BrushX, -1);
  EXPECT_EQ(g_seenPainter.BrushY, -1);
  EXPECT_EQ(g_seenPainter.Width, static_cast<uint32_t>(kW));
  EXPECT_EQ(g_seenPainter.Height, static_cast<uint32_t>(kH));
  EXPECT_EQ(g_seenPainter.Reference, series.data());
  EXPECT_EQ(g_seenPainter.Source, image.data());
  EXPECT_EQ(g_seenPainter.Destination, image.data());
  EXPECT_EQ(g_seenPainter.StandardActive[3], 1) << "the effect settings are the painter's";
  EXPECT_FLOAT_EQ(g_seenPainter.StandardStrength[3], 0.75f);
  EXPECT_EQ(painter.BrushX, 12) << "the painter's own block is not touched";

  // A series image of another size (the slot was fitted to preview bounds)
  // is never handed over as it is.
  PP_SetSeriesImageProvider([&bigSeries](int *w, int *h) {
    *w = kW * 2;
    *h = kH * 2;
    return bigSeries.data();
  });
  SelectivePainter(&stack, image.data(), kW, kH);
  // The series here is 80 x 60 against a run of 40 x 30. Read with the run's dimensions, its rows
  // would not line up with those of the image.
  EXPECT_NE(g_seenPainter.Reference, bigSeries.data());

  // Without a series the unedited image is null.
  PP_SetSeriesImageProvider(nullptr);
  SelectivePainter(&stack, image.data(), kW, kH);
  // The engine is still called without a series, so a null reference is something it has to
  // expect.
  EXPECT_EQ(g_seenPainter.Reference, nullptr);

  PP_SetColorModuleParamsProvider([](SColorModuleData *p) {
    // Deliberately wrong dimensions, which the stage must overwrite with those of the run.
    p->width = 1;
    p->height = 2;
    return true;
  });
  ColorModuleStage(&stack, image.data(), kW, kH);
  EXPECT_EQ(g_seenColour.width, kW);
  EXPECT_EQ(g_seenColour.height, kH);
  EXPECT_EQ(g_seenColour.source, image.data());
  EXPECT_EQ(g_seenColour.destination, image.data());

  // The painter's provider refers to a local of this test and the engine hooks would redirect
  // later tests, so all of them are removed.
  PP_SetSelectivePainterParamsProvider(nullptr);
  PP_SetColorModuleParamsProvider(nullptr);
  PP_SetSPEffects(nullptr);
  PP_SetCMEffects(nullptr);
  EXPECT_EQ(image[0], 500);
}

// A painted texture the stack cannot lay (no texture chosen) is missing from
// the result: the stage says so even with the timing lines off.
class ModuleStagesWithEngine : public EngineFixture {};

// Combines one step that cannot run with one that can, to show that a skipped texture is reported
// and does not stop the darkening. No engine hook is set here, so the stage runs the real effects.
TEST_F(ModuleStagesWithEngine, PainterStageReportsSkippedSteps) {
  std::vector<unsigned short> image(kValues, 500);
  std::vector<unsigned short> series(kValues, 700);
  std::vector<unsigned short> mask(static_cast<size_t>(kW) * kH, 65535);
  // The texture gets a mask, a strength and its switch but no texture, which leaves its index at
  // -1. The mask is 65535 everywhere, so the darkening reaches every pixel.
  SSePa_EffectParams painter;
  painter.MaskWidth = kW;
  painter.MaskHeight = kH;
  painter.TextureMask[0] = mask.data();
  painter.TextureActive[0] = 1;
  painter.TextureStrength[0] = 1.0f;
  painter.StandardMask[MP_SP_DARKEN] = mask.data();
  painter.StandardActive[MP_SP_DARKEN] = 1;
  painter.StandardStrength[MP_SP_DARKEN] = 1.0f;
  PP_SetSelectivePainterParamsProvider([&painter](SSePa_EffectParams *p, std::shared_ptr<const void> *) {
    *p = painter;
    return true;
  });
  PP_SetSeriesImageProvider([&series](int *w, int *h) {
    *w = kW;
    *h = kH;
    return series.data();
  });
  const int log = MP_UI_GetLogOutput();
  // With log output off, the message has to come out regardless of that setting. The old value is
  // put back before the checks.
  MP_UI_SetLogOutput(0);
  CPostProcessing stack;
  testing::internal::CaptureStdout();
  SelectivePainter(&stack, image.data(), kW, kH);
  const std::string out = testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(log);
  PP_SetSelectivePainterParamsProvider(nullptr);
  PP_SetSeriesImageProvider(nullptr);
  EXPECT_NE(out.find("SelectivePainter() -> Skipped:\nTexturemask: 0 - Index:-1 - no texture"), std::string::npos)
      << out;
  EXPECT_LT(image[0], 500);  // the darkening still ran
}

// Painted masks without the unedited series image cannot be made: the
// picture stays as it was and the stack says why; with nothing painted
// there is nothing to report.
TEST_F(ModuleStagesWithEngine, PaintedMasksWithoutTheSeriesImageLeaveThePictureAndAreReported) {
  std::vector<unsigned short> mask(static_cast<size_t>(kW) * kH, 65535);
  SSePa_EffectParams painted;
  painted.MaskWidth = kW;
  painted.MaskHeight = kH;
  painted.StandardMask[MP_SP_DARKEN] = mask.data();
  painted.StandardActive[MP_SP_DARKEN] = 1;
  painted.StandardStrength[MP_SP_DARKEN] = 1.0f;
  const struct {
    const char *name;
    SSePa_EffectParams params;
    int result;
  } cases[] = {{"painted", painted, MP_ZEROPOINTER}, {"nothing painted", SSePa_EffectParams(), MP_SUCCESS}};
  PP_SetSeriesImageProvider(nullptr);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The callback refers to the current case, so it is replaced in each round and removed after
    // the loop.
    PP_SetSelectivePainterParamsProvider([&c](SSePa_EffectParams *p, std::shared_ptr<const void> *) {
      *p = c.params;
      return true;
    });
    std::vector<unsigned short> image(kValues, 500);
    // A new stack for each case, so the result cannot be left over from the one before.
    CPostProcessing stack;
    testing::internal::CaptureStdout();
    SelectivePainter(&stack, image.data(), kW, kH);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(stack.m_iSelectivePainterResult, c.result);
    EXPECT_EQ(image, std::vector<unsigned short>(kValues, 500));
  }
  PP_SetSelectivePainterParamsProvider(nullptr);
}
