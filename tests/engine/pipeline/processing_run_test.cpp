// The processing run around its operators: stages and their order, progress,
// engine settings it touches and restores, logging and statistics, bad
// input, real CPU kernels end to end, and the engine run lock.

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/run_lock.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/module_engine_calls.h"
#include "engine/colormodule/color_module.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/core/slots.h"
#include "tests/engine/filters/artistic/texture_test_support.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/engine/pipeline/processing_run_support.h"
#include "tests/support/recording_executor.h"

using namespace RunTest;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;

namespace {

constexpr int W = 64, H = 48;

int noKernel(const ExecuteKernelCall &) { return MP_SUCCESS; }

// The stages a run called, in order, with the run kind they were given.
std::vector<std::string> g_stages;

void note(const char *stage) { g_stages.emplace_back(stage); }

// The finishing stages are seen through what each of them reads or runs: a
// panel that notes the reads of the film settings, the focus-peaking switch
// and the SCA button, the first kernel of each stage (the panel below turns
// every stage on with one kernel of its own), and the two module engines.
class StagePanel : public FinishingTest::FakeFinishingPanel {
 public:
  StagePanel() {
    film.filmIndex = 1;
    film.intensity = 1.0f;
    SFilmTypeValues values;
    values.vignette = 0.5f;
    films.push_back({1, values});
    optimizer.switches[eOPT_DENOISE] = true;
    optimizer.switches[eOPT_GAMMA] = true;
    virtualDetail.materials[0] = true;
    grain.analogOn = true;
    m_sp = PP_SetSPEffects([](SSePa_EffectParams *, int) {
      note("selective painter");
      return MP_SUCCESS;
    });
    m_cm = PP_SetCMEffects([](SColorModuleData *) {
      note("colour module");
      return MP_SUCCESS;
    });
  }
  ~StagePanel() override {
    PP_SetSPEffects(m_sp);
    PP_SetCMEffects(m_cm);
  }
  SFilmSettings filmSettings() const override {
    note("film settings");
    return FakeFinishingPanel::filmSettings();
  }
  bool focusPeakingOn() const override {
    note("focus peaking");
    return false;
  }
  bool scaViewOn() const override {
    note("sca");
    return false;
  }

  // The stage a kernel stands for, null for the operators' own kernels.
  static const char *stageOf(const char *kernel) {
    static const std::map<std::string, const char *> stages = {
        {"MP_calcPixelDeNoiseLumHD", "optimizer denoise"},
        {"MP_calcPixelColorClouds", "optimizer denoise"},
        {"MP_calcPixelautomaticbwpoint", "optimizer"},
        {"MP_calcPixelBasicTools", "optimizer"},
        {"MP_calcPixelDynamicLuminance", "optimizer"},
        {"MP_calcPixelVignette", "film"},
        {"MP_calcPixelAddMicroStructure", "virtual detail"},
        {"MP_calcPixelAnalogGrain", "grain"},
    };
    const auto it = stages.find(kernel);
    return it == stages.end() ? nullptr : it->second;
  }
  // Notes the stage of a kernel, once for a row of kernels of one stage.
  static int noteKernel(const ExecuteKernelCall &call) {
    const char *stage = stageOf(call.name);
    if (stage && (g_stages.empty() || g_stages.back() != stage)) note(stage);
    return MP_SUCCESS;
  }

 private:
  PP_SPEffectsFn m_sp = nullptr;
  PP_CMEffectsFn m_cm = nullptr;
};

// A host that answers from its fields and notes what it was told.
class FakeHost : public IPostProcessingRunHost {
 public:
  FakeHost() { PP_SetRunHost(this); }
  ~FakeHost() override { PP_SetRunHost(nullptr); }
  void mainRunStarting() override { ++starts; note("main window"); }
  bool luminanceAuto() const override { return autoLuminance; }
  void applyLuminanceWeights() override {
    ++weightsApplied;
    MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
  }
  bool hasPositionPicker() const override { return picker; }
  void updatePositionPickerPreview() override { note("picker"); }
  bool selectivePainterBeforeOptimizer() const override { return painterFirst; }
  PP_StencilCopies stencilCopies() const override {
    note("stencil");
    PP_StencilCopies copies;
    copies.count = stencilCount;
    copies.srcX = fx;
    copies.srcY = fy;
    copies.destX = sx;
    copies.destY = sy;
    copies.radius = radius;
    return copies;
  }
  void postProgressText(int step, const QString &text, float progress) override {
    texts.push_back({step, text, progress});
  }
  const unsigned short *seriesDepthMap(CExposureSeries *, int *w, int *h) const override {
    *w = 2;
    *h = 1;
    return depth;
  }

  struct Text {
    int step;
    QString text;
    float progress;
  };
  int starts = 0;
  int weightsApplied = 0;
  bool autoLuminance = false;
  bool picker = false;
  bool painterFirst = false;
  int stencilCount = 0;
  float fx[1] = {0.1f}, fy[1] = {0.1f}, sx[1] = {0.9f}, sy[1] = {0.9f}, radius[1] = {0.05f};
  unsigned short depth[6] = {1, 2, 3, 4, 5, 6};
  std::vector<Text> texts;
};

std::vector<std::pair<std::string, int>> g_statistics;
void statisticSink(const char *key, int amount) { g_statistics.emplace_back(key, amount); }

class Run : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    g_stages.clear();
    g_statistics.clear();
    putImage(picture(W, H), W, H);
    putImage(picture(W, H, 9), W, H, true);
  }
  void TearDown() override {
    MP_UI_SetBatchMode(0);
    MP_UI_SetRealtimePreviewRun(0);
    MP_UI_SetSelectivePainterActive(0);
    MP_UI_SetColorModuleActive(0);
    MP_UI_SetStencilActive(1);
    MP_UI_SetFilmTypPrePost(1);
    MP_UI_SetPanoramaMode(0);
    RunFixture::TearDown();
  }
  std::vector<RecordedCall> run(CPostProcessing &stack, bool preview = false, int w = W, int h = H,
                                RecordingExecutor::Answer answer = &noKernel) {
    RecordingExecutor recorder(std::move(answer));
    stack.Process(w, h, preview);
    return recorder.calls();
  }
};

}  // namespace

TEST_F(Run, StagesOfMainAndPresetPreviewRunsInOrder) {
  StagePanel panel;
  FakeHost host;
  host.picker = true;
  MP_UI_SetSelectivePainterActive(1);
  MP_UI_SetColorModuleActive(1);
  struct Case {
    const char *what;
    bool preview;
    int filmPosition;
    bool painterFirst;
    bool batch;
    bool showStructure;
    std::vector<std::string> stages;
  };
  const Case cases[] = {
      {"main run, film after the optimizer", false, 1, false, false, false,
       {"main window", "film settings", "optimizer denoise", "picker", "optimizer", "film", "virtual detail",
        "grain", "selective painter", "stencil", "colour module", "focus peaking", "sca"}},
      {"main run, film before the stack, painter before the optimizer", false, 0, true, false, false,
       {"main window", "film settings", "optimizer denoise", "film", "picker", "selective painter", "optimizer",
        "virtual detail", "grain", "stencil", "colour module", "focus peaking", "sca"}},
      {"batch: no picker, painter or colour module", false, 1, false, true, false,
       {"main window", "film settings", "optimizer denoise", "optimizer", "film", "virtual detail", "grain",
        "stencil", "focus peaking", "sca"}},
      {"structure shown: no optimizer stages", false, 1, false, false, true,
       {"main window", "film settings", "picker", "film", "virtual detail", "grain", "selective painter", "stencil",
        "colour module", "focus peaking", "sca"}},
      // Virtual detail is called in a preset preview too but returns at once.
      {"preset preview", true, 1, true, false, false, {"film settings", "film", "stencil", "sca"}},
      {"preset preview, film first", true, 0, false, false, false, {"film settings", "film", "stencil", "sca"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    g_stages.clear();
    MP_UI_SetFilmTypPrePost(c.filmPosition);
    MP_UI_SetBatchMode(c.batch ? 1 : 0);
    host.painterFirst = c.painterFirst;
    CPostProcessing stack;
    stack.m_bShowStructure = c.showStructure;
    stack.m_vOperators = {makeOp(kDev)};
    run(stack, c.preview, W, H, &StagePanel::noteKernel);
    EXPECT_EQ(g_stages, c.stages);
  }
  // Switches off: no painter, colour module or stencil copies.
  MP_UI_SetBatchMode(0);
  MP_UI_SetSelectivePainterActive(0);
  MP_UI_SetColorModuleActive(0);
  MP_UI_SetStencilActive(0);
  MP_UI_SetFilmTypPrePost(1);
  host.picker = false;
  g_stages.clear();
  CPostProcessing stack;
  run(stack, false, W, H, &StagePanel::noteKernel);
  EXPECT_EQ(g_stages, (std::vector<std::string>{"main window", "film settings", "optimizer denoise", "optimizer",
                                                "film", "virtual detail", "grain", "focus peaking", "sca"}));
}

TEST_F(Run, ProgressOfAMainRun) {
  MP_UI_SetTM3d(1);
  MP_UI_SetTonemappingMultipleMode(2);
  FakeHost host;
  SPostProcessingOperator pre = makeOp(kDev);
  pre.iprecalcSmooth = 1;
  SPostProcessingOperator bw = makeOp(kDev2);
  bw.bCalcBW = true;
  CPostProcessing stack;
  stack.m_vOperators = {pre, makeOp(kTM, {0.3f, 0.4f}, 8),
                        makeOp(PP_KERNEL_DENOISEITERHD, {0.5f, 0.8f, 0.02f}),
                        makeOp("MP_calcPixelDeNoiseLumUHD", {0.5f, 0.5f}), bw};
  ProgressLog progress;
  const std::vector<RecordedCall> calls = run(stack);
  MP_UI_SetTM3d(0);
  MP_UI_SetTonemappingMultipleMode(0);

  // Calls with progress, operator by operator: 2, 1 + 2 + 2 + 1, 4, 2, 1.
  const int perOperator[] = {2, 6, 4, 2, 1};
  size_t i = 0;
  for (int op = 0; op < 5; ++op)
    for (int k = 0; k < perOperator[op]; ++k, ++i) {
      while (i < calls.size() && calls[i].progressStep != 5) ++i;
      ASSERT_LT(i, calls.size());
      SCOPED_TRACE(calls[i].name + " of operator " + std::to_string(op));
      EXPECT_GE(calls[i].progressOffset, op / 5.0f - 1e-6f);
      EXPECT_LE(calls[i].progressOffset + calls[i].progressScale, (op + 1) / 5.0f + 1e-6f);
    }
  for (; i < calls.size(); ++i) EXPECT_NE(calls[i].progressStep, 5) << calls[i].name;

  // Every operator ends at its share; the stack ends at 1.
  const std::vector<float> step5 = progress.of(5);
  std::vector<float> ends;
  for (float v : step5)
    for (int op = 1; op <= 5; ++op)
      if (std::fabs(v - op / 5.0f) < 1e-6f && (ends.empty() || ends.back() != v)) ends.push_back(v);
  EXPECT_EQ(ends.size(), 5u);
  ASSERT_FALSE(step5.empty());
  EXPECT_FLOAT_EQ(step5.back(), 1.0f);
  // Without a panel the optimizer stages only close their steps, and the run
  // closes each once more after its stage.
  EXPECT_EQ(progress.of(12), (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(progress.of(13), (std::vector<float>{1.0f, 1.0f}));
  EXPECT_EQ(progress.of(44), (std::vector<float>{0.0f, 1.0f}));

  // The operators' names as texts of step 5, half-way into the share of the
  // one with a pre-step.
  ASSERT_EQ(host.texts.size(), 5u);
  EXPECT_EQ(host.texts[0].text, QStringLiteral("HDLumSharpen"));
  EXPECT_EQ(host.texts[0].step, 5);
  EXPECT_FLOAT_EQ(host.texts[0].progress, 0.1f);
  EXPECT_FLOAT_EQ(host.texts[1].progress, 0.2f);
  EXPECT_FLOAT_EQ(host.texts[4].progress, 0.8f);
}

TEST_F(Run, AllInactiveStackRunsOnlyTheFixedStages) {
  // A fixed stage that changes the picture (the SCA view turns it into the
  // flat colour of the luminance weights the host applies, 0.2, 0.7, 0.1):
  // the run's result is its output.
  FinishingTest::FakeFinishingPanel panel;
  panel.sca = true;
  FakeHost host;
  SPostProcessingOperator a = makeOp(kDev), b = makeOp(kCpu, {0.5f});
  a.bActive = b.bActive = false;
  CPostProcessing stack;
  stack.m_vOperators = {a, b};
  ProgressLog progress;
  stack.Process(W, H, false);  // the real executor
  const Image result = slotImage();
  ASSERT_EQ(result.size(), static_cast<size_t>(W) * H * 3);
  EXPECT_NEAR(result[0], 13107, 1);
  EXPECT_NEAR(result[1], 45874, 1);
  EXPECT_NEAR(result[2], 6554, 1);
  for (size_t i = 3; i < result.size(); ++i) ASSERT_EQ(result[i], result[i % 3]) << i;
  EXPECT_EQ(progress.of(5), std::vector<float>{1.0f});
}

TEST_F(Run, VirtualDetailStageRunsTheMicroStructureKernel) {
  // A main run of an inactive stack with one virtual-detail material: the
  // real micro-structure kernel runs in place on the picture. Without the
  // textures of the material's group it passes the picture through; with
  // them the picture takes on detail.
  FinishingTest::FakeFinishingPanel panel;
  panel.virtualDetail.materials[0] = true;
  for (int i = 0; i < 8; ++i) panel.virtualDetail.sliders[i] = 1.0f;
  SPostProcessingOperator a = makeOp(kCpu, {0.5f});
  a.bActive = false;
  CPostProcessing stack;
  stack.m_vOperators = {a};
  const Image before = slotImage();
  ::testing::internal::CaptureStderr();
  stack.Process(W, H, false);  // the real executor
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(slotImage(), before);
  EXPECT_NE(log.find("slot 1000 (st_port00.dat)"), std::string::npos) << log;

  for (int slot = 1000; slot < 1007; ++slot)
    TextureTest::Put(slot, 16, 16, [slot](int x, int y, int) {
      return static_cast<uint8_t>((x * 37 + y * 91 + slot * 13) % 256);
    });
  putImage(before, W, H);
  stack.Process(W, H, false);
  EXPECT_NE(slotImage(), before);
  for (int slot = 1000; slot < 1007; ++slot) MP_UI_ReleaseTexture(slot);
}

TEST_F(Run, PreviewRunReportsNoProgress) {
  ProgressLog progress;
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), makeOp("MP_calcPixelDeNoiseLumHD", {0.5f, 0.5f})};
  stack.m_bModified = true;
  const std::vector<RecordedCall> calls = run(stack, true);
  ASSERT_EQ(calls.size(), 2u);
  for (const RecordedCall &call : calls) {
    EXPECT_EQ(call.progressStep, -1);
    EXPECT_EQ(call.interactiveRun, 0);
  }
  for (int step : {5, 12, 13, 44}) EXPECT_TRUE(progress.of(step).empty()) << step;
  EXPECT_TRUE(stack.m_bModified);  // only a main run clears it
}

TEST_F(Run, PanoramaModeIsOffForNarrowImagesAndRestored) {
  struct Case {
    int w, h;
    int during;
  };
  for (const Case c : {Case{499, 2000, 0}, Case{2000, 499, 0}, Case{500, 500, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    putImage(picture(c.w, c.h), c.w, c.h);
    MP_UI_SetPanoramaMode(1);
    CPostProcessing stack;
    stack.m_vOperators = {makeOp(kDev)};
    const std::vector<RecordedCall> calls = run(stack, false, c.w, c.h);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].panoramaMode, c.during);
    EXPECT_EQ(calls[0].width, static_cast<unsigned>(c.w));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
  }
}

TEST_F(Run, RunSetsAndRestoresTheEngineSettingsItTouches) {
  std::vector<int> running;
  const RecordingExecutor::Answer answer = [&](const ExecuteKernelCall &) {
    running.push_back(MP_UI_GetCalcRunning());
    MP_UI_SetAbort(1);  // a cancel request during the run
    return MP_SUCCESS;
  };
  MP_UI_SetAbort(1);
  MP_UI_SetMaskExtraPass(1);
  MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), makeOp(kMask)};
  stack.m_bModified = true;
  std::vector<RecordedCall> calls;
  {
    RecordingExecutor recorder(answer);
    stack.Process(W, H, false);
    calls = recorder.calls();
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].interactiveRun, 1);
  EXPECT_EQ(running, (std::vector<int>{1, 1}));
  EXPECT_EQ(MP_UI_GetInteractiveRun(), 0);
  EXPECT_EQ(MP_UI_GetCalcRunning(), 0);
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  EXPECT_EQ(MP_UI_GetMaskExtraPass(), 0);
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_OPENCL_CPU);
  EXPECT_FALSE(stack.m_bModified);
}

TEST_F(Run, RecordsTakeTheEngineValuesAndTheSeriesDepthMap) {
  FakeHost host;
  MP_UI_SetKernelExponent(3.0f);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev)};
  MP_Params seen{};
  const RecordingExecutor::Answer answer = [&](const ExecuteKernelCall &call) {
    seen = *call.params;
    return MP_SUCCESS;
  };
  {
    RecordingExecutor recorder(answer);
    stack.Process(4 * W, 4 * H, false);  // the slot holds a quarter-size preview
  }
  EXPECT_EQ(host.weightsApplied, 1);
  EXPECT_FLOAT_EQ(seen.lumr, 0.2f);
  EXPECT_FLOAT_EQ(seen.lumg, 0.7f);
  EXPECT_FLOAT_EQ(seen.lumb, 0.1f);
  EXPECT_FLOAT_EQ(seen.previewscalingfactor, 0.25f);
  EXPECT_FLOAT_EQ(seen.kernel_exponent, 3.0f);
  EXPECT_EQ(seen.loopstep, MP_UI_GetLoopstep());
  // Without a series: one pixel of zeros.
  EXPECT_EQ(seen.depthmapwidth, 1);
  EXPECT_EQ(seen.depthmapheight, 1);
  ASSERT_NE(seen.depthmap, nullptr);
  EXPECT_EQ(seen.depthmap[0], 0);
  // With a series: its depth map.
  stack.m_pExposureSeries = reinterpret_cast<CExposureSeries *>(&host);  // only handed to the host
  {
    RecordingExecutor recorder(answer);
    stack.Process(W, H, false);
  }
  EXPECT_EQ(seen.depthmapwidth, 2);
  EXPECT_EQ(seen.depthmap, host.depth);

  // Automatic weights are estimated from the image instead.
  host.autoLuminance = true;
  {
    RecordingExecutor recorder(answer);
    stack.Process(W, H, false);
  }
  EXPECT_EQ(host.weightsApplied, 2);
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(seen.lumr, r);
  EXPECT_NE(r, 0.2f);
}

TEST_F(Run, LoggingAndStatistics) {
  PP_SetStatisticSink(&statisticSink);
  MP_UI_SetStencilActive(0);
  MP_UI_SetFilmTypPrePost(0);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kCpu, {0.0f})};  // no effect: the executor returns at once
  const Image before = slotImage();
  struct Case {
    const char *what;
    bool preview;
    int realtime;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"main run", false, 0,
       {"BEGIN", "Process Filmtype (Pre) --------------------------------------------",
        "Post-Processing ---------------------------------------------------", "END", "Process()"}},
      {"preset preview", true, 0, {"Process()"}},
      {"real-time preview sweep", false, 1, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    g_statistics.clear();
    MP_UI_SetLogOutput(1);
    MP_UI_SetRealtimePreviewRun(c.realtime);
    ::testing::internal::CaptureStdout();
    stack.Process(W, H, c.preview);
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetLogOutput(0);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < out.size()) {
      const size_t end = out.find('\n', start);
      std::string line = out.substr(start, end - start);
      // Timing lines: "%11.4f ms <what>".
      const size_t ms = line.find(" ms ");
      if (ms != std::string::npos && ms == 11) line = line.substr(15);
      lines.push_back(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    EXPECT_EQ(lines, c.lines) << out;
    ASSERT_EQ(g_statistics.size(), 1u);
    EXPECT_EQ(g_statistics[0].first, PP_STATISTIC_HIGHEST_CALC_TIME);
    EXPECT_GE(g_statistics[0].second, 0);
  }
  EXPECT_EQ(slotImage(), before);

  // Stencil copies print their time.
  MP_UI_SetStencilActive(1);
  MP_UI_SetLogOutput(1);
  ::testing::internal::CaptureStdout();
  stack.Process(W, H, true);
  const std::string out = ::testing::internal::GetCapturedStdout();
  MP_UI_SetLogOutput(0);
  EXPECT_NE(out.find(" ms StencilPainter()\n"), std::string::npos) << out;
}

TEST_F(Run, StencilCopiesPatchTheImage) {
  FakeHost host;
  host.stencilCount = 1;
  const Image before = slotImage();
  CPostProcessing stack;
  stack.Process(W, H, false);
  const Image after = slotImage();
  // The destination (0.9, 0.9) takes a feathered circle of radius
  // 0.05 * 48 = 2.4 px from the source (0.1, 0.1): its centre pixel shows the
  // source's centre pixel, a pixel two columns off the centre mixes the two
  // with w = trunc(4096 * (1 - (4 / 5.76)^2)), and pixels at d^2 >= R^2 keep
  // their own values.
  const int dx = static_cast<int>(0.9f * W), dy = static_cast<int>(0.9f * H);
  const int sx = static_cast<int>(0.1f * W), sy = static_cast<int>(0.1f * H);
  const auto at = [](const Image &image, int x, int y, int c) { return image[(y * W + x) * 3 + c]; };
  const float t = 4.0f / (2.4f * 2.4f);
  const unsigned w = static_cast<unsigned>(4096.0f * (1.0f - t * t));
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(at(after, dx, dy, c), at(before, sx, sy, c));
    EXPECT_EQ(at(after, dx + 2, dy, c),
              (at(before, sx + 2, sy, c) * w + at(before, dx + 2, dy, c) * (4096 - w)) >> 12);
    EXPECT_EQ(at(after, dx + 3, dy, c), at(before, dx + 3, dy, c));
    EXPECT_EQ(at(after, dx + 2, dy + 2, c), at(before, dx + 2, dy + 2, c));
  }
  // Only the destination circle changes.
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
  EXPECT_GT(changed, 0);
  EXPECT_LE(changed, 21 * 3);
  EXPECT_EQ(after[0], before[0]);
  // Switched off: nothing.
  MP_UI_SetStencilActive(0);
  putImage(before, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), before);
}

TEST_F(Run, BadInput) {
  PP_SetStatisticSink(&statisticSink);
  // An empty slot: nothing happens at all.
  CPostProcessing::ReleaseBuffers();
  MP_UI_SetInteractiveRun(1);
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev)};
  stack.m_bModified = true;
  EXPECT_TRUE(run(stack).empty());
  EXPECT_TRUE(run(stack, true).empty());
  EXPECT_EQ(MP_UI_GetInteractiveRun(), 1);
  EXPECT_TRUE(stack.m_bModified);
  EXPECT_TRUE(g_statistics.empty());
  MP_UI_SetInteractiveRun(0);

  // An unknown kernel runs nothing; the operators after it still run.
  putImage(picture(W, H), W, H);
  const Image before = slotImage();
  SPostProcessingOperator expose = makeOp("MP_calcPixelSyntheticExposePicture", {0.8f});
  stack.m_vOperators = {makeOp("MP_calcPixelNoSuchFilter", {0.5f}), expose};
  stack.Process(W, H, false);
  const Image after = slotImage();
  EXPECT_NE(after, before);
  stack.m_vOperators = {expose};
  putImage(before, W, H);
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), after);
}

TEST_F(Run, ACancelledRunAnswersFalse) {
  CPostProcessing stack;
  stack.m_vOperators = {makeOp(kDev), makeOp(kDev2), makeOp(kDev)};

  // Through: true.
  {
    RecordingExecutor recorder(&noKernel);
    EXPECT_TRUE(stack.Process(W, H, false));
    EXPECT_TRUE(stack.Process(W, H, true));
  }

  // The user cancels while the second operator runs: the run answers false,
  // so the caller does not take the partial result as finished. The cancel
  // flag and the running flag are cleared as after any main run, and the
  // stack no longer counts as edited (the cancelled run is not restarted by
  // itself).
  const auto cancelAtSecond = [](const ExecuteKernelCall &call) {
    if (std::strcmp(call.name, kDev2) == 0) MP_UI_SetAbort(1);
    return MP_SUCCESS;
  };
  stack.m_bModified = true;
  {
    RecordingExecutor recorder(cancelAtSecond);
    EXPECT_FALSE(stack.Process(W, H, false));
  }
  EXPECT_FALSE(stack.m_bModified);
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  EXPECT_EQ(MP_UI_GetCalcRunning(), 0);
  // The next run goes through again.
  {
    RecordingExecutor recorder(&noKernel);
    EXPECT_TRUE(stack.Process(W, H, false));
  }

  // A preset-preview run cancelled the same way answers false too (it
  // leaves the flag to whoever raised it).
  {
    RecordingExecutor recorder(cancelAtSecond);
    EXPECT_FALSE(stack.Process(W, H, true));
  }
  EXPECT_EQ(MP_UI_GetAbort(), 1);
  MP_UI_SetAbort(0);

  // An empty slot has no result to give.
  CPostProcessing::ReleaseBuffers();
  EXPECT_FALSE(stack.Process(W, H, false));
}

TEST_F(Run, RealCpuKernelsGiveWhatTheExecutorGivesOperatorByOperator) {
  MP_UI_SetLuminanceWeights(0.3f, 0.5f, 0.2f);
  SPostProcessingOperator expose = makeOp("MP_calcPixelSyntheticExposePicture", {0.7f});
  SPostProcessingOperator convert = makeOp("MP_calcPixelColorSpaceConversion", {}, 5);
  const float into[9] = {0.9f, 0.1f, 0.0f, 0.05f, 0.9f, 0.05f, 0.0f, 0.2f, 0.8f};
  const float back[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.1f, 0.0f, 0.9f};
  std::memcpy(convert.pfValues[3].fValues, into, sizeof into);
  std::memcpy(convert.pfValues[4].fValues, back, sizeof back);
  SPostProcessingOperator darken = makeOp("MP_calcPixelSyntheticExposePicture", {0.35f});
  CPostProcessing stack;
  stack.m_vOperators = {expose, convert, darken};

  // Reference: the executor once per operator with a record built by hand.
  Image expected = slotImage();
  for (const SPostProcessingOperator &op : stack.m_vOperators) {
    MP_Params record{};
    record.loopstep = 1;
    record.lumr = 0.3f;
    record.lumg = 0.5f;
    record.lumb = 0.2f;
    record.previewscalingfactor = 1.0f;
    record.kernel_exponent = 4.0f;
    for (int k = 0; k < op.pfValues.size(); ++k)
      std::memcpy(record.p[k], op.pfValues[k].fValues, sizeof record.p[k]);
    const QByteArray name = op.Kernel.toUtf8();
    ASSERT_EQ(OpenCLManager::instance()->executeKernel(name.constData(), W, H, expected.data(), expected.data(), 6,
                                                       6, &record, -1, 0, 0, true, true),
              MP_SUCCESS);
  }
  stack.Process(W, H, false);
  EXPECT_EQ(slotImage(), expected);
  EXPECT_NE(expected, picture(W, H));
}

TEST_F(Run, RunWaitsForTheEngineRunLock) {
  CPostProcessing stack;
  stack.m_vOperators = {makeOp("MP_calcPixelSyntheticExposePicture", {0.8f})};
  const Image before = slotImage();
  std::atomic<bool> done{false};
  MP_LockEngineRun();
  std::thread batch([&] {
    stack.Process(W, H, false);
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(done.load());
  EXPECT_EQ(slotImage(), before);
  MP_UnlockEngineRun();
  batch.join();
  EXPECT_TRUE(done.load());
  EXPECT_NE(slotImage(), before);
}

TEST_F(Run, GuiAndBatchRunsNeverOverlapAndGiveTheSequentialResults) {
  // The GUI thread runs the main stack over slot 0, the batch thread a
  // preview stack over slot 1, started together. Every call passes through
  // a hook that notes its thread and takes a little time.
  CPostProcessing gui, batch;
  gui.m_vOperators = {makeOp("MP_calcPixelSyntheticExposePicture", {0.8f}), makeOp(kCpu, {0.3f}),
                      makeOp("MP_calcPixelSyntheticExposePicture", {0.4f})};
  batch.m_vOperators = {makeOp("MP_calcPixelSyntheticExposePicture", {0.3f}),
                        makeOp("MP_calcPixelSyntheticExposePicture", {0.9f}), makeOp(kCpu, {0.2f})};
  const Image guiIn = slotImage(false), batchIn = slotImage(true);
  gui.Process(W, H, false);
  batch.Process(W, H, true);
  const Image guiSequential = slotImage(false), batchSequential = slotImage(true);
  putImage(guiIn, W, H, false);
  putImage(batchIn, W, H, true);

  std::mutex mutex;
  std::vector<std::thread::id> order;
  std::atomic<int> inside{0};
  std::atomic<int> overlaps{0};
  const RecordingExecutor::Answer answer = [&](const ExecuteKernelCall &call) {
    if (inside.fetch_add(1) != 0) ++overlaps;
    {
      std::lock_guard<std::mutex> lock(mutex);
      order.push_back(std::this_thread::get_id());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const int result = OpenCLManager::instance()->executeKernel(
        call.name, call.width, call.height, call.source, call.destination, call.sourceBytesPerPixel,
        call.destinationBytesPerPixel, call.params, call.progressStep, call.progressOffset, call.progressScale,
        call.upload, call.download);
    inside.fetch_sub(1);
    return result;
  };
  {
    RecordingExecutor recorder(answer);
    std::atomic<bool> go{false};
    std::thread worker([&] {
      while (!go.load()) std::this_thread::yield();
      batch.Process(W, H, true);
    });
    go = true;
    gui.Process(W, H, false);
    worker.join();
  }
  EXPECT_EQ(overlaps.load(), 0);
  ASSERT_EQ(order.size(), 6u);
  // One run's calls form one block.
  int changes = 0;
  for (size_t i = 1; i < order.size(); ++i)
    if (order[i] != order[i - 1]) ++changes;
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(slotImage(false), guiSequential);
  EXPECT_EQ(slotImage(true), batchSequential);
}
