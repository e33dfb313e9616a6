// Iterative tone mapping: the stage sequence and the rows each stage gets,
// recorded through a stage table, the progress shares, the final masking and
// blend, the failure paths, and whole runs of the retinex kernels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/detail/neural_test_support.h"
#include "tests/engine/tonemap/retinex/iter_stage_recorder.h"
#include "tests/engine/tonemap/tm_test_support.h"

using itertest::RecordingStages;
using itertest::StageCall;
using tmtest::Picture;

namespace {

constexpr int W = 32, H = 24;

// Neutral settings for the final steps: a flat mask at 1 and a layer of method 0 at 100 %, so the
// destination equals the work image unless a test changes rows 5 to 7. Zeroing the record first
// leaves row 7, the geometry, empty.
MP_Params iterParams(float intensity = 0.501f) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
  p.previewscalingfactor = 1.0f;
  p.unit_kernel_multiplier = 0.5f;
  p.kernel_exponent = 4.0f;
  p.p[1][0] = intensity;
  p.p[2][0] = 0.25f;
  // Six curve points stored as x, y pairs: x runs 0, 0.2, ... 1.0 in the even slots and y is 1 in
  // the odd ones.
  for (int i = 0; i < 6; ++i) {
    p.p[5][2 * i] = 0.2f * static_cast<float>(i);
    p.p[5][2 * i + 1] = 1.0f;
  }
  p.p[6][1] = 100.0f;
  return p;
}

// The defaults are the neutral style: four iterations, softness 3 and each correction at 0, so
// only the main and finishing stages run.
struct Style {
  int iterations = 4;
  float softness = 3.0f, softPow = 1.0f, detail = 0, micro = 0, brightness = 0, brilliance = 0, shadows = 0,
        lights = 0, normShadows = 0, normLights = 0, aura = 0, color = 0;
  // The style is engine-wide state, not part of MP_Params. It has to be applied before the kernel
  // runs and stays in force until the next apply(); TearDown applies a default Style so that
  // nothing leaks into other tests.
  void apply() const {
    MP_UI_SetTMStyleParams(iterations, softness, softPow, detail, micro, brightness, brilliance, shadows, lights,
                           normShadows, normLights, aura, color);
  }
};

// Checks both halves of each pair: x must sit on the 0.2 grid and y must match ys, which needs at
// least six entries.
void expectCurve(const float* row, const std::vector<float>& ys, const std::string& what) {
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(row[2 * i], 0.2f * i) << what << " x" << i;
    EXPECT_NEAR(row[2 * i + 1], ys[i], 1e-6f) << what << " y" << i;
  }
}

// Slot 0 is the layer method, expected to be 0, and slot 1 the opacity in percent.
void expectLayer(const float* row, float opacity, const std::string& what) {
  EXPECT_EQ(row[0], 0.0f) << what;
  EXPECT_NEAR(row[1], opacity, 1e-4f) << what;
}

// Looks at the whole row, so a leftover from the caller's record or from an earlier stage shows up
// with its slot number.
void expectCleared(const float* row, const std::string& what) {
  for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) ASSERT_EQ(row[i], 0.0f) << what << " slot " << i;
}

const std::vector<float> kBell = {0, 0.8f, 1, 1, 0.8f, 0};
constexpr int kAISlots[] = {60, 61, 62, 63, 70, 71, 72, 73};

class IterTonemapTest : public TonemapTest {
 protected:
  // The AI operators run only with their network installed; the recording
  // stages stand in for the network steps themselves.
  void SetUp() override {
    TonemapTest::SetUp();
    for (int slot : kAISlots) NeuralTest::Load(slot, NeuralTest::MakeTiny(0.5f));
  }
  void TearDown() override {
    for (int slot : kAISlots) MP_UI_ReleaseAIBuffer(slot);
    Style{}.apply();
    MP_SetIterTMStages(nullptr);
    TonemapTest::TearDown();
  }
  // Runs a kernel on a private copy of the source and checks that copy afterwards, so each test
  // using run() also tests that the input is left alone. The record is taken by value, so a caller
  // can reuse its own. Both 6s are bytes per pixel: three 16-bit channels. The pictures must be W
  // x H.
  int run(const char* kernel, const Picture& src, Picture& dst, MP_Params p, int key = -1, float base = 0.0f,
          float span = 1.0f) {
    Picture in = src;
    const int r = MP_ExecuteKernelCPU(kernel, W, H, in.data(), dst.data(), 6, 6, &p, key, base, span);
    EXPECT_EQ(in, src) << "the source is never written";
    return r;
  }
};

// The stage effect that sets the work image to one grey.
void paintGrey(const std::string&, unsigned short*, unsigned short* d) {
  // The result does not depend on the input, so the work image is known exactly however many
  // stages ran before.
  for (int i = 0; i < W * H * 3; ++i) d[i] = 50000;
}

}  // namespace

TEST_F(IterTonemapTest, InitialStyleRunsMainAndFinishStagesOnly) {
  struct Case {
    const char* kernel;
    const char* main;
    bool contrast;
  } cases[] = {
      {"MP_calcPixelTMitercontrast", "fattal", true},   {"MP_calcPixelTMiterbrillance", "fattal", false},
      {"MP_calcPixelLumRetinex", "lumRetinex", false},   {"MP_calcPixelRetinex", "retinex", false},
      {"MP_calcPixelTMiterAI01", "AI01", false},         {"MP_calcPixelTMiterAI02", "AI02", false},
      {"MP_calcPixelTMiterAI03", "AI03", false},         {"MP_calcPixelTMiterAI04", "AI04", false},
      {"MP_calcPixelTMiterAIU01", "AIU01", false},       {"MP_calcPixelTMiterAIU02", "AIU02", false},
      {"MP_calcPixelTMiterAIU03", "AIU03", false},       {"MP_calcPixelTMiterAIU04", "AIU04", false},
  };
  const Picture src = tmtest::gradient(W, H);
  for (const Case& c : cases) {
    RecordingStages rec;
    Picture dst(src.size());
    const float intensity = 0.6f;
    // The intensity is remapped from 0..1 to 0.01..1 before the finishing strength is derived: 0.6
    // gives 0.604.
    const float I = intensity * 0.99f + 0.01f;
    ASSERT_EQ(run(c.kernel, src, dst, iterParams(intensity)), MP_SUCCESS) << c.kernel;
    const std::string finish = c.contrast ? "softDetail" : "softContrast";
    // Four iterations of two stages each; the even entries are main stages and the odd ones
    // finishing stages.
    ASSERT_EQ(rec.calls().size(), 8u) << c.kernel;
    for (int i = 0; i < 4; ++i) {
      const StageCall& m = rec.calls()[2 * i];
      const StageCall& f = rec.calls()[2 * i + 1];
      EXPECT_EQ(m.stage, c.main);
      EXPECT_EQ(f.stage, finish);
      // Every stage works in place on the work image.
      for (const StageCall* s : {&m, &f}) {
        // Equal pointers within a call show the in-place work; comparing with the first call shows
        // that one buffer serves the entire run, and it must not be the destination.
        EXPECT_EQ(s->source, s->destination);
        EXPECT_NE(s->destination, dst.data());
        EXPECT_EQ(s->destination, rec.calls()[0].destination);
      }
      // Main stage: a constant mask of min(1, 1.6 / N) or min(1, 1 / N).
      expectCurve(m.params.p[5], std::vector<float>(6, c.contrast ? 0.4f : 0.25f), c.main);
      expectLayer(m.params.p[6], 100.0f, c.main);
      expectCleared(m.params.p[7], c.main);
      EXPECT_FLOAT_EQ(m.params.p[1][0], intensity) << "the caller's rows reach the main stage";
      // Finish: "Glättung" 0.75 (i + 1), and the strength of its kind.
      EXPECT_FLOAT_EQ(f.params.p[0][0], 0.75f * (i + 1));
      if (c.contrast) {
        // With I = 0.604 this is min(0.5, 0.302) + 0.5 = 0.802; the inner limit keeps the value at
        // or below 1.
        EXPECT_FLOAT_EQ(f.params.p[1][0], std::min(0.5f, I * 0.5f) + 0.5f);
        expectCurve(f.params.p[2], {1, 0.9f, 0.65f, 0.35f, 0.1f, 0}, finish);
      } else {
        // The other kernels go below the middle instead: 0.5 - 0.0604 = 0.4396.
        EXPECT_FLOAT_EQ(f.params.p[1][0], 0.5f - std::min(0.5f, I * 0.1f));
        expectCurve(f.params.p[2], kBell, finish);
      }
      expectLayer(f.params.p[3], 100.0f, finish);
      expectCleared(f.params.p[4], finish);
    }
  }
}

TEST_F(IterTonemapTest, ContrastAndBrillianceRunTheGradientStepEveryIteration) {
  // The engine's own main stage, the finishing stages left out: two
  // iterations are two in-place steps with the constant mask of the kernel.
  MP_IterTMStages stages = MP_IterTMDefaultStages();
  stages.softDetail = [](int, int, unsigned short*, unsigned short*, int, int, MP_Params*, unsigned short*,
                         unsigned short*, unsigned short*) { return 0; };
  stages.softContrast = stages.softDetail;
  Style style;
  style.iterations = 2;
  style.apply();
  const Picture src = tmtest::gradient(W, H);
  for (const bool contrast : {true, false}) {
    const char* kernel = contrast ? "MP_calcPixelTMitercontrast" : "MP_calcPixelTMiterbrillance";
    SCOPED_TRACE(kernel);
    MP_SetIterTMStages(&stages);
    Picture dst(src.size());
    ASSERT_EQ(run(kernel, src, dst, iterParams()), MP_SUCCESS);

    // Repeats the run by hand: the gradient step is applied twice to the same picture, each time
    // with a fresh record, so anything the step writes into its parameters cannot carry over.
    Picture want = src;
    std::vector<unsigned short> grey(W * H), map(W * H * 3);
    for (int i = 0; i < 2; ++i) {
      MP_Params copy = iterParams();
      for (int k = 0; k < 6; ++k) copy.p[5][2 * k + 1] = contrast ? 0.8f : 0.5f;  // min(1, 1.6 / 2), min(1, 1 / 2)
      ASSERT_EQ(MP_calcTMfattalBuffered(W, H, want.data(), want.data(), 6, 6, &copy, grey.data(), map.data()), 0);
    }
    // Without this check, a step that did nothing would satisfy the comparison below.
    EXPECT_NE(want, src);
    EXPECT_EQ(dst, want);
  }
}

TEST_F(IterTonemapTest, StageCountSharesTheProgressSpan) {
  // Aura below 0 is counted but never runs; detail below 0.001 is neither
  // counted nor run; a tiny brightness runs.
  Style s;
  s.aura = -0.5f;
  s.detail = 0.0009f;
  s.micro = 0.0009f;
  // Brightness has no lower threshold like the 0.001 of detail and micro: any value other than 0
  // counts here, even one this small.
  s.brightness = 0.0001f;
  s.apply();
  RecordingStages rec;
  const Picture src = tmtest::gradient(W, H);
  Picture dst(src.size());
  ASSERT_EQ(run("MP_calcPixelTMiterbrillance", src, dst, iterParams(), 7, 0.2f, 0.4f), MP_SUCCESS);
  const std::vector<std::string> one = {"fattal", "gradation", "softContrast"};
  std::vector<std::string> want;
  for (int i = 0; i < 4; ++i) want.insert(want.end(), one.begin(), one.end());
  ASSERT_EQ(rec.calls().size(), want.size());
  // Four stages are counted per iteration, so a share is 0.4 / 16 = 0.025. Only three of them run,
  // and the base advances only for those: the twelfth call starts at 0.2 + 11 * 0.025 = 0.475 and
  // the run ends at 0.5, short of the full 0.6.
  const float share = 0.4f / (4 * 4);  // h = 2 + brightness + aura
  for (size_t k = 0; k < want.size(); ++k) {
    const StageCall& c = rec.calls()[k];
    EXPECT_EQ(c.stage, want[k]);
    EXPECT_EQ(c.key, 7);
    EXPECT_NEAR(c.span, share, 1e-7f) << k;
    EXPECT_NEAR(c.base, 0.2f + share * k, 1e-6f) << k;
  }

  // Everything on, contrast finish: nine stages per iteration.
  Style all;
  all.iterations = 3;
  all.detail = 0.4f;
  all.micro = 0.6f;
  all.color = 0.2f;
  all.brightness = 0.3f;
  all.brilliance = 0.1f;
  all.normLights = 0.5f;
  all.aura = 0.3f;
  all.apply();
  // This clears the recorder that rec also reads, so from here on both objects show the calls of
  // the second run.
  RecordingStages rec2;
  ASSERT_EQ(run("MP_calcPixelTMitercontrast", src, dst, iterParams(), 3, 0.0f, 1.0f), MP_SUCCESS);
  // softDetail appears twice: first as the detail correction, then as the finishing stage of the
  // contrast kernel. Tests that look a stage up must therefore go by position, not by name.
  const std::vector<std::string> nine = {"fattal",  "softDetail", "localContrast", "colorVibrance", "gradation",
                                         "lightShadow", "balance", "aura",          "softDetail"};
  ASSERT_EQ(rec2.calls().size(), 27u);
  for (size_t k = 0; k < 27; ++k) {
    EXPECT_EQ(rec2.calls()[k].stage, nine[k % 9]) << k;
    EXPECT_NEAR(rec2.calls()[k].base, k / 27.0f, 1e-6f) << k;
    EXPECT_NEAR(rec2.calls()[k].span, 1.0f / 27.0f, 1e-7f);
  }
  EXPECT_EQ(rec2.calls()[7].passes, 2);
}

TEST_F(IterTonemapTest, CorrectionStagesGetTheirRows) {
  // All corrections except brightness are on, so an iteration has eight stages and no gradation:
  // main, detail, micro, colour, light, balance, aura, finish. The indices c[0] to c[7] below rely
  // on that order.
  Style s;
  s.iterations = 4;
  s.softness = 2.0f;
  s.softPow = 2.0f;
  s.detail = 0.4f;
  s.micro = 0.6f;
  s.color = -0.36f;
  s.brilliance = 0.4f;
  s.shadows = -0.2f;
  s.lights = 0.9f;
  s.normShadows = 0.25f;
  s.normLights = 0.64f;
  s.aura = 0.8f;
  s.apply();
  RecordingStages rec;
  const Picture src = tmtest::gradient(W, H);
  Picture dst(src.size());
  const float intensity = 0.3f, I = intensity * 0.99f + 0.01f;
  MP_Params caller = iterParams(intensity);
  // A preview scale other than 1 makes its influence on the kernel widths visible.
  caller.previewscalingfactor = 0.8f;
  ASSERT_EQ(run("MP_calcPixelTMiterbrillance", src, dst, caller), MP_SUCCESS);
  ASSERT_EQ(rec.calls().size(), 4u * 8u);
  const float Nf = 4.0f;
  for (int i = 0; i < 4; ++i) {
    const StageCall* c = &rec.calls()[8 * i];
    const StageCall& detail = c[1];
    ASSERT_EQ(detail.stage, "softDetail");
    // The exponent 2 makes the growth uneven: 0.125, 0.5, 1.125 and 2 over the four iterations,
    // ending at the full softness.
    EXPECT_FLOAT_EQ(detail.params.p[0][0], std::pow((i + 1) / Nf, 2.0f) * 2.0f);
    EXPECT_FLOAT_EQ(detail.params.p[1][0], 0.5f + std::min(1.0f, std::sqrt(I) / Nf) * 0.2f);
    expectCurve(detail.params.p[2], kBell, "detail");
    expectLayer(detail.params.p[3], 100.0f, "detail");
    expectCleared(detail.params.p[4], "detail");

    const StageCall& micro = c[2];
    ASSERT_EQ(micro.stage, "localContrast");
    // Grows from 0.05 in the first iteration over about 0.078 and 0.161 to 0.3 in the last. The
    // divisor is the iteration count less one, so the end value is reached exactly.
    const float r = std::pow(i / 3.0f, 2.0f) * 0.25f + 0.05f;
    EXPECT_FLOAT_EQ(micro.params.p[0][0], r);
    // 0.6 * 0.75 / 4 + 0.25 = 0.3625.
    EXPECT_FLOAT_EQ(micro.params.p[1][0], 0.6f * 0.75f / Nf + 0.25f);
    MP_Params widths = caller;
    // The cast truncates: iteration 1 gives 15.6 and so a width of 15, iteration 3 gives 60. The
    // factor 0.8 is the preview scale set above. Starting from the caller's record gives the
    // calculation the same kernel settings as the engine's.
    MP_calcKernelWidths(static_cast<int>(r * 500.0f * 0.8f * 0.5f), &widths);
    EXPECT_EQ(std::memcmp(micro.params.lx, widths.lx, sizeof widths.lx), 0) << "kernel widths of iteration " << i;
    EXPECT_EQ(micro.params.lx_max, widths.lx_max);
    expectCurve(micro.params.p[2], kBell, "micro");

    const StageCall& colour = c[3];
    ASSERT_EQ(colour.stage, "colorVibrance");
    // Colour -0.36 becomes the factor 0.64, whose fourth root, about 0.894, spreads the change
    // over four iterations. Mapped around the neutral 0.5 this gives about 0.447.
    EXPECT_NEAR(colour.params.p[0][0], (std::pow(0.64f, 0.25f) - 1.0f) * 0.5f + 0.5f, 1e-6f);
    expectCurve(colour.params.p[1], std::vector<float>(6, 1.0f), "colour");
    expectLayer(colour.params.p[2], 100.0f, "colour");
    expectCleared(colour.params.p[3], "colour");
    // Later stages of the same iteration keep the widths of the micro stage.
    EXPECT_EQ(colour.params.lx_max, widths.lx_max);

    const StageCall& light = c[4];
    ASSERT_EQ(light.stage, "lightShadow");
    EXPECT_EQ(light.params.p[0][0], 1.0f);
    EXPECT_EQ(light.params.p[1][0], 0.0f);
    // Half the lights (0.45) plus half the brilliance (0.2), divided by four iterations: 0.1625
    // above the neutral 0.5, so 0.6625.
    EXPECT_FLOAT_EQ(light.params.p[2][0], std::min(0.5f, (0.45f + 0.2f) / Nf) + 0.5f);
    // Brilliance counts against the shadows: (-0.1 - 0.2) / 4 = -0.075, which gives 0.425. The
    // limits of -0.5 and 0.5 keep both rows within 0 to 1.
    EXPECT_FLOAT_EQ(light.params.p[3][0], std::max(-0.5f, (-0.1f - 0.2f) / Nf) + 0.5f);
    expectLayer(light.params.p[4], 100.0f, "light");
    expectCleared(light.params.p[5], "light");
    EXPECT_NE(light.planes[0], nullptr);
    EXPECT_NE(light.planes[1], nullptr);

    const StageCall& balance = c[5];
    ASSERT_EQ(balance.stage, "balance");
    // The amount is divided among the iterations before the power is taken: 0.25 / 4 = 0.0625
    // gives about 0.160, and 0.64 / 4 = 0.16 gives about 0.298.
    EXPECT_NEAR(balance.params.p[0][0], std::pow(0.25f / Nf, 0.66f), 1e-6f);
    EXPECT_NEAR(balance.params.p[1][0], std::pow(0.64f / Nf, 0.66f), 1e-6f);
    // The larger of the two amounts sets the opacity: sqrt(0.64) * 100 = 80.
    expectLayer(balance.params.p[2], 80.0f, "normalisation: sqrt(max) x 100");
    expectCleared(balance.params.p[3], "balance");

    const StageCall& aura = c[6];
    ASSERT_EQ(aura.stage, "aura");
    EXPECT_EQ(aura.passes, 2);
    EXPECT_FLOAT_EQ(aura.params.p[1][0], 0.8f / Nf);
    EXPECT_FLOAT_EQ(aura.params.p[2][0], 0.8f * 0.2f / Nf);
    // Rises with the iteration: 0.1, 0.1375, 0.175, 0.2125. The two strengths above stay fixed at
    // 0.2 and 0.04.
    EXPECT_FLOAT_EQ(aura.params.p[0][0], (i / Nf) * 0.15f + 0.1f);
    expectLayer(aura.params.p[3], 100.0f, "aura");
    expectCleared(aura.params.p[4], "aura");

    EXPECT_EQ(c[7].stage, "softContrast");
  }
}

TEST_F(IterTonemapTest, BrightnessCurveDependsOnTheSign) {
  // a, b, d and e are the weights of the four inner curve points. The tiny positive value must
  // pick the same weights as 0.6, which shows that the sign alone decides, not the size.
  struct Case {
    float brightness;
    float a, b, d, e;
  } cases[] = {{-0.6f, 0.15f, 0.24f, 0.26f, 0.19f}, {0.6f, 0.16f, 0.21f, 0.19f, 0.14f},
               {0.0001f, 0.16f, 0.21f, 0.19f, 0.14f}, {-1.0f, 0.15f, 0.24f, 0.26f, 0.19f}};
  const Picture src = tmtest::gradient(W, H);
  for (const Case& c : cases) {
    Style s;
    s.iterations = 5;
    s.brightness = c.brightness;
    s.apply();
    RecordingStages rec;
    Picture dst(src.size());
    ASSERT_EQ(run("MP_calcPixelRetinex", src, dst, iterParams()), MP_SUCCESS);
    ASSERT_EQ(rec.calls().size(), 15u);
    // Works out to brightness / 5, the share of one iteration: -0.6 gives j = -0.12, and the
    // second point becomes 0.2 - 0.15 * 0.12 = 0.182. The end points stay at 0 and 1.
    const float j = 2.0f * (((c.brightness * 0.5f) / 5.0f + 0.5f) - 0.5f);
    const StageCall& g = rec.calls()[1];
    ASSERT_EQ(g.stage, "gradation");
    expectCurve(g.params.p[0], {0, 0.2f + c.a * j, 0.4f + c.b * j, 0.6f + c.d * j, 0.8f + c.e * j, 1}, "gradation");
    expectLayer(g.params.p[1], 100.0f, "gradation");
    expectCleared(g.params.p[2], "gradation");
  }
}

TEST_F(IterTonemapTest, FinalMaskingBlendsTheWorkImageWithTheSource) {
  const Picture src = tmtest::gradient(W, H);
  struct Case {
    const char* what;
    std::vector<float> ys;
  } cases[] = {{"all above 0.999: skipped", {1, 1, 1, 1, 1, 1}},
               {"all 0: the source", {0, 0, 0, 0, 0, 0}},
               {"all 0.5: the fixed-point average", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
               {"one at 0.999: applied", {1, 1, 1, 0.999f, 1, 1}}};
  for (const Case& c : cases) {
    RecordingStages rec;
    // Has to follow the construction of rec, which resets the effect.
    itertest::recorder().effect = paintGrey;
    MP_Params p = iterParams();
    for (int i = 0; i < 6; ++i) p.p[5][2 * i + 1] = c.ys[i];
    Picture dst(src.size());
    ASSERT_EQ(run("MP_calcPixelTMiterbrillance", src, dst, p), MP_SUCCESS);
    // The cases are told apart by their curve values. The last one also starts with 1 but has
    // 0.999 at index 3, so it falls through to the final branch.
    if (c.ys[0] == 1 && c.ys[3] == 1) {
      EXPECT_EQ(dst, Picture(src.size(), 50000)) << c.what;
    } else if (c.ys[0] == 0) {
      EXPECT_EQ(dst, src) << c.what;
    } else if (c.ys[0] == 0.5f) {
      // The mask is a 14-bit weight: 0.5 is 8192 of 16384. A source value of 10000 gives
      // (409600000 + 81920000) >> 14 = 30000. The shift truncates, so the test can demand
      // equality.
      for (size_t i = 0; i < dst.size(); ++i)
        ASSERT_EQ(dst[i], (50000 * 8192 + 8192 * int(src[i])) >> 14) << c.what << " " << i;
    } else {
      // The curve dips below 1 around 0.6: some pixels move towards the source.
      int moved = 0;
      for (size_t i = 0; i < dst.size(); ++i) {
        // The mask stays at or above 0.999, so a pixel moves at most 0.001 * 50000 = 50 towards a
        // black source; 60 leaves room for the fixed-point rounding.
        ASSERT_LE(std::abs(int(dst[i]) - 50000), 60) << c.what;
        if (dst[i] != 50000) ++moved;
      }
      EXPECT_GT(moved, 0) << c.what;
    }
  }
}

TEST_F(IterTonemapTest, FinalBlendCopiesOrLayersTheWorkImage) {
  const Picture src = tmtest::gradient(W, H);
  RecordingStages rec;
  itertest::recorder().effect = paintGrey;
  Picture dst(src.size());
  // Method 0, 100 %, no geometry: the work image itself.
  ASSERT_EQ(run("MP_calcPixelRetinex", src, dst, iterParams()), MP_SUCCESS);
  EXPECT_EQ(dst, Picture(src.size(), 50000));
  // Half opacity: halfway between source and work image.
  MP_Params half = iterParams();
  half.p[6][1] = 50.0f;
  ASSERT_EQ(run("MP_calcPixelRetinex", src, dst, half), MP_SUCCESS);
  // Opacity 50 mixes in floating point, hence a tolerance of one step instead of an exact value.
  for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], 0.5 * (src[i] + 50000.0), 1.0) << i;
  // A geometry set that covers no pixel: the source after its float round trip.
  MP_Params outside = iterParams();
  const float set[8] = {1, 0.01f, 0.01f, 0, 0.5f, 1, 5.0f, 5.0f};
  std::memcpy(outside.p[7], set, sizeof set);
  ASSERT_EQ(run("MP_calcPixelRetinex", src, dst, outside), MP_SUCCESS);
  // Going to float and back truncates, so a value may come out one lower but not higher.
  for (size_t i = 0; i < dst.size(); ++i) ASSERT_TRUE(dst[i] == src[i] || dst[i] == src[i] - 1) << i;
  // A layer method at 100 %: lighten keeps the brighter of source and work
  // image, each through the float round trip.
  MP_Params lighten = iterParams();
  lighten.p[6][0] = 1.0f;
  ASSERT_EQ(run("MP_calcPixelRetinex", src, dst, lighten), MP_SUCCESS);
  // Repeats the engine's arithmetic in single precision: the product can land just under the
  // integer, and the cast then drops one. With that loss reproduced, the comparison below can be
  // exact.
  auto converted = [](int v) { return static_cast<int>(static_cast<float>(v) * (1.0f / 65535.0f) * 65535.0f); };
  for (size_t i = 0; i < dst.size(); ++i) ASSERT_EQ(dst[i], std::max(converted(src[i]), converted(50000))) << i;
  // The stages never saw the geometry: their row 7 is cleared.
  for (const StageCall& c : rec.calls()) EXPECT_EQ(c.params.p[7][0], 0.0f) << c.stage;
}

TEST_F(IterTonemapTest, StepsThatChangeTheirInputNeverReachTheSource) {
  // The neural steps apply their curve to their input in place; here the
  // step inverts its input and then writes it out.
  const Picture src = tmtest::gradient(W, H);
  for (const char* kernel : {"MP_calcPixelTMiterAI01", "MP_calcPixelTMiterAIU04"}) {
    RecordingStages rec;
    itertest::recorder().effect = [](const std::string& stage, unsigned short* s, unsigned short* d) {
      // A prefix test: it accepts both the AI and AIU stages and lets the finishing stage pass
      // without touching the picture.
      if (stage.rfind("AI", 0) != 0) return;
      for (int i = 0; i < W * H * 3; ++i) s[i] = static_cast<unsigned short>(65535 - s[i]);
      if (d != s) std::memcpy(d, s, size_t(W) * H * 6);
    };
    Picture in = src, dst(src.size());
    MP_Params p = iterParams();
    for (int i = 0; i < 6; ++i) p.p[5][2 * i + 1] = 0.0f;  // the masking returns to the source
    // Called directly and not through run(), because the check on c.source needs the address of
    // the very buffer given to the kernel.
    ASSERT_EQ(MP_ExecuteKernelCPU(kernel, W, H, in.data(), dst.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
    EXPECT_EQ(in, src) << kernel;
    EXPECT_EQ(dst, src) << "masking and blend read the unaltered source";
    // A buffer that is merely restored at the end would pass the content check; comparing
    // addresses also rules out that a stage was given the source itself.
    for (const StageCall& c : rec.calls()) EXPECT_NE(c.source, in.data()) << c.stage;
  }
}

TEST_F(IterTonemapTest, NoIterationsPassTheSourceThrough) {
  const Picture src = tmtest::gradient(W, H);
  for (int n : {0, -3}) {
    Style s;
    s.iterations = n;
    // A correction is switched on to show that the iteration count alone decides: nothing is
    // recorded, neither main nor correction stages.
    s.detail = 0.5f;
    s.apply();
    RecordingStages rec;
    // Filled with 1, so a destination the kernel failed to write would not be taken for the
    // source.
    Picture dst(src.size(), 1);
    ASSERT_EQ(run("MP_calcPixelTMitercontrast", src, dst, iterParams()), MP_SUCCESS);
    EXPECT_TRUE(rec.calls().empty());
    EXPECT_EQ(dst, src) << n;
  }
}

TEST_F(IterTonemapTest, FailuresLeaveTheDestinationUntouched) {
  const Picture src = tmtest::gradient(W, H);
  RecordingStages rec;
  // The four work buffers, each failing in turn.
  for (int successes = 0; successes < 4; ++successes) {
    Picture dst(src.size(), 123);
    // The argument is the number of allocations that still succeed: 0 fails the first buffer, 3
    // the fourth. The -1 below disarms the failure again, so that it cannot hit the next run or
    // test.
    MP_ArmTMAllocFailure(successes);
    EXPECT_EQ(run("MP_calcPixelRetinex", src, dst, iterParams()), MP_OUTOFMEMORY);
    MP_ArmTMAllocFailure(-1);
    EXPECT_EQ(dst, Picture(src.size(), 123)) << successes;
  }
  // No stage was called in any of the four runs, so all buffers must be obtained before the first
  // stage starts.
  EXPECT_TRUE(rec.calls().empty());
  // No picture: the dispatcher's null check; a Grey16 layout is refused.
  Picture in = src, dst(src.size(), 9);
  MP_Params p = iterParams();
  // These calls go straight to the tone mapping function, past the dispatcher. A missing record
  // has its own code, while an unsupported pixel size or an empty width is reported as
  // MP_OUTOFMEMORY.
  EXPECT_EQ(MP_calcIterTonemapping(W, H, in.data(), dst.data(), 6, 6, nullptr, 1, 0, 2), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcIterTonemapping(W, H, in.data(), dst.data(), 6, 2, &p, 1, 0, 2), MP_OUTOFMEMORY);
  EXPECT_EQ(MP_calcIterTonemapping(0, H, in.data(), dst.data(), 6, 6, &p, 1, 0, 2), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Picture(src.size(), 9));
}

TEST_F(IterTonemapTest, RetinexKernelsRunWholeAndAlikeForAnyThreadCount) {
  // No recorder here: the default stages do real work. The picture is larger than W x H, so run()
  // with its fixed size cannot be used.
  const int w = 64, h = 48;
  const Picture src = tmtest::gradient(w, h);
  for (const char* kernel : {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"}) {
    MP_Params p = iterParams(0.35f);
    p.p[0][0] = 0.5f;
    p.p[2][0] = 0.5f;
    std::vector<Picture> results;
    for (int threads : {1, 4}) {
      restart(threads);
      Picture in = src, dst(src.size());
      ASSERT_EQ(MP_ExecuteKernelCPU(kernel, w, h, in.data(), dst.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
      EXPECT_EQ(in, src);
      results.push_back(dst);
      // Source and destination are the same buffer here. The result must still match the separate
      // run, so the kernel may not overwrite source pixels that its masking or blend has yet to
      // read.
      Picture inPlace = src;
      ASSERT_EQ(MP_ExecuteKernelCPU(kernel, w, h, inPlace.data(), inPlace.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
      EXPECT_EQ(inPlace, dst) << kernel << " in place";
    }
    // Exact equality: splitting the work among threads may not change even the last bit.
    EXPECT_EQ(results[0], results[1]) << kernel;
    // Guards against a kernel that passes the picture through, which would satisfy each comparison
    // above.
    EXPECT_GT(tmtest::maxDiff(results[0], src), 200) << kernel;
  }
}
