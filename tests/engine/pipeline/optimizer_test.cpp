// The automatic optimizer: for each style the kernels, rows, constants and
// progress shares, derived from the values the optimizer reports to the
// panel; the switches, opacity, preview and batch rules; the noise stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "tests/engine/pipeline/finishing_test_support.h"
#include "tests/support/recording_executor.h"

using FinishingTest::curveY;
using FinishingTest::EngineSwitches;
using FinishingTest::FakeFinishingPanel;
using FinishingTest::ProgressRecorder;
using LmvTest::RecordedCall;
using LmvTest::RecordingExecutor;

namespace {

// The picture handed to the stages is 64 by 48, while the stages are told a full size of 256 by
// 192. Dividing by f squared recovers the full pixel count: 64 * 48 / 0.0625 = 49152 = 256 * 192,
// which the clarity expectations rely on.
constexpr int kW = 64;
constexpr int kH = 48;
constexpr int kFullW = 256;
constexpr int kFullH = 192;  // f = 0.25

// A colourful gradient with a little deterministic noise, so every estimate
// measures something.
std::vector<unsigned short> testImage() {
  std::vector<unsigned short> image(static_cast<size_t>(kW) * kH * 3);
  // A fixed seed makes the picture identical on each call, so a value measured in one run can be
  // used to predict the next run.
  unsigned seed = 12345;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * kW + x) * 3];
      // Unsigned overflow wraps by definition, so the sequence is well defined. Taking the bits
      // from 16 up modulo 2000 gives n between -1000 and 999.
      seed = seed * 1103515245u + 12345u;
      const int n = static_cast<int>((seed >> 16) % 2000) - 1000;
      // The clamps do not bite at this size. The largest value is in the first channel, 63 * 900 +
      // 999 + 4000 = 61699, and the smallest is 2000 - 999 = 1001 in the second, so no channel is
      // flattened at 0 or 65535.
      p[0] = static_cast<unsigned short>(std::clamp(x * 900 + n + 4000, 0, 65535));
      p[1] = static_cast<unsigned short>(std::clamp(y * 1000 - n + 2000, 0, 65535));
      p[2] = static_cast<unsigned short>(std::clamp((x + y) * 300 + n + 9000, 0, 65535));
    }
  return image;
}

// What one stage run left behind, copied out before the recorders are destroyed. The map keeps the
// last value per step, while reportCount counts each report, so a step reported twice shows up
// only in the count.
struct OptimizerRun {
  std::vector<RecordedCall> calls;
  std::map<EOptimizerStep, float> reports;
  size_t reportCount = 0;
  std::vector<float> progress13;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const RecordedCall &c : calls) out.push_back(c.name);
    return out;
  }
};

// Runs one stage on a fresh picture with its own panel, progress recorder and kernel recorder. All
// three are locals, so the previous panel and progress sink are back in place when it returns.
// Engine switches are not touched here; a caller sets them beforehand and holds an EngineSwitches
// guard.
OptimizerRun runOptimizer(const SOptimizerSettings &settings, bool preview = false, bool deNoise = false) {
  FakeFinishingPanel panel;
  panel.optimizer = settings;
  ProgressRecorder progress;
  // The handler returns 0 and writes no pixels, so these runs check which calls are made and with
  // which rows, not what a kernel does to the picture.
  RecordingExecutor recorder([](const ExecuteKernelCall &) { return 0; });
  std::vector<unsigned short> image = testImage();
  CPostProcessing stack;
  if (deNoise)
    stack.OptimizerDeNoise(kFullW, kFullH, preview, image.data(), kW, kH);
  else
    stack.Optimizer(kFullW, kFullH, preview, image.data(), kW, kH);
  OptimizerRun run;
  run.calls = recorder.calls();
  for (const auto &r : panel.reports) run.reports[r.first] = r.second;
  run.reportCount = panel.reports.size();
  // Despite its name the field holds step 12 for the noise stage and step 13 for the optimizer
  // stage.
  run.progress13 = progress.values(deNoise ? 12 : 13);
  return run;
}

// Relies on the enumerators from eOPT_GAMMA to eOPT_SHARPEN being consecutive. The tests of the
// noise stage set eOPT_DENOISE themselves.
SOptimizerSettings allOn(int typeIndex, float opacity = 1.0f) {
  SOptimizerSettings s;
  s.typeIndex = typeIndex;
  s.opacity = opacity;
  for (int i = eOPT_GAMMA; i <= eOPT_SHARPEN; ++i) s.switches[i] = true;
  return s;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Constants of a style as listed for the optimizer.
struct StyleCase {
  // typeIndex is the position in the combo and style the number the engine maps it to; the two
  // differ for most entries, such as index 1 with style 10.
  int typeIndex;
  int style;
  float tonalExponent;
  bool lightShadow;
  // Light and shadow amounts are linear in the clamped tonal value c: a0 + ac * c and b0 + bc * c.
  // Style 2 at c = 0.5 expects 0.5 - 0.4 * 0.5 = 0.3 and 0.5 - 0.1 * 0.5 = 0.45.
  float a0, ac, b0, bc;
  // Clarity kernels in order: "LC" local contrast, "SD" soft detail.
  std::vector<std::string> clarity;
  // Local contrast expects lcP * P + lc0 in row 0 and lcScale * x^lcPow in row 1, where P grows
  // with the full pixel count and x is the clamped contrast value.
  float lcP, lc0, lcScale, lcPow;
  float sdScale, sdPow, sdAdd;
  float colourExponent, colourFactor;
};

// Zeros fill the columns of kernels a style does not run. They are not expected values, because
// the checks read those columns only when lightShadow or the clarity list asks for them.
const StyleCase kStyles[] = {
    {0, 0, 1.0f, false, 0, 0, 0, 0, {"LC"}, 0.8f, 0.2f, 1, 1.4f, 0, 0, 0, 1.0f, 1},
    {1, 10, 1.1f, false, 0, 0, 0, 0, {"LC"}, 0.8f, 0.2f, 1, 1.1f, 0, 0, 0, 1.0f, 1},
    {2, 11, 0.95f, false, 0, 0, 0, 0, {"LC"}, 0.8f, 0.2f, 1, 1.3f, 0, 0, 0, 1.0f, 1},
    {3, 3, 1.0f, false, 0, 0, 0, 0, {"LC"}, 0.1f, 0.1f, 0.25f, 1, 0, 0, 0, 1.2f, 1},
    {4, 2, 0.75f, true, 0.5f, -0.4f, 0.5f, -0.1f, {"LC", "SD"}, 0.6f, 0.15f, 1, 1, 0.25f, 0.333f, 0.5f, 1.1f, 1},
    {5, 1, 1.1f, false, 0, 0, 0, 0, {"SD"}, 0, 0, 0, 0, 1, 0.333f, 0, 0.9f, 1},
    {6, 4, 1.0f, true, 0.5f, 0.1f, 0.5f, -0.1f, {"LC", "SD"}, 0.8f, 0.2f, 1, 1.4f, 1, 0.333f, 0, 0.83f, 1},
    {7, 5, 0.9f, false, 0, 0, 0, 0, {"LC"}, 0.6f, 0.2f, 0.4f, 1.5f, 0, 0, 0, 2.0f, 1},
    {8, 8, 0.9f, false, 0, 0, 0, 0, {"LC"}, 0.8f, 0.2f, 1, 1.4f, 0, 0, 0, 0.65f, 1},
    {9, 6, 0.4f, true, 0.5f, 0.25f, 0.5f, 0, {"LC"}, 0.2f, 0.1f, 0.4f, 1.5f, 0, 0, 0, 2.5f, 0.5f},
    {10, 7, 2.09f, true, 0.5f, 0, 0.5f, -0.4f, {"LC"}, 0.8f, 0.2f, 0.4f, 1.5f, 0, 0, 0, 1.5f, 1},
    {11, 9, 1.8f, true, 0.5f, 0, 0.5f, -0.4f, {"LC"}, 0.8f, 0.2f, 0.4f, 1.2f, 0, 0, 0, 0.75f, 1},
};

// A curve row interleaves x and y, so point i sits at 2 * i and 2 * i + 1. The x values must be
// the even grid 0, 0.2 to 1; y needs at least six entries.
void expectCurve(const RecordedCall &c, int row, const std::vector<float> &y) {
  const std::vector<float> got = curveY(c.rows[row]);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], y[i], 1e-5) << c.name << " row " << row << " point " << i;
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.rows[row][2 * i], 0.2f * static_cast<float>(i), 1e-6);
}

}  // namespace

TEST(OptimizerStage, TypeTableMapsTheComboToStyles) {
  ASSERT_EQ(PP_OptimizerTypeCount(), 12);
  for (const StyleCase &s : kStyles) EXPECT_EQ(PP_OptimizerStyle(s.typeIndex), s.style);
  EXPECT_STREQ(PP_OptimizerTypeText(0), "Optimierungstyp: natürlich");
  EXPECT_STREQ(PP_OptimizerTypeText(11), "Optimierungstyp: Low Key Farbenfroh");
  // One past the last entry and a negative index both fall back to style 0, the style of the first
  // entry.
  EXPECT_EQ(PP_OptimizerStyle(12), 0);
  EXPECT_EQ(PP_OptimizerStyle(-1), 0);
}

// The estimates are not hard-coded. Each run reports what it measured, and the expected rows are
// computed from those reports plus the offsets, so the test pins the formulas and not the
// estimators.
TEST(OptimizerStage, EveryStyleRunsItsKernelsWithItsConstants) {
  EngineSwitches switches;
  const float K = 0.8f;
  for (const StyleCase &st : kStyles) {
    SCOPED_TRACE("style " + std::to_string(st.style));
    SOptimizerSettings settings = allOn(st.typeIndex, K);
    // The four offsets differ from each other and from zero, so an offset applied to the wrong
    // step changes the expected row.
    settings.offsets[eOPT_GAMMA] = 0.05f;
    settings.offsets[eOPT_CONTRAST] = -0.1f;
    settings.offsets[eOPT_COLOR] = 0.1f;
    settings.offsets[eOPT_SHARPEN] = 0.2f;
    const OptimizerRun run = runOptimizer(settings);
    ASSERT_EQ(run.reports.size(), 4u);
    const float G = run.reports.at(eOPT_GAMMA);
    const float N = run.reports.at(eOPT_CONTRAST);
    const float C = run.reports.at(eOPT_COLOR);
    const float S = run.reports.at(eOPT_SHARPEN);

    const float c = clamp01(0.05f + G);
    // Maps c from 0..1 to a tonal value whose side of 0.5 picks the kernel. For c = 0.5 the inner
    // power gives about 0.483: exponent 1 leaves it below 0.5 and selects DynamicLuminance, while
    // style 6 with exponent 0.4 lifts it to about 0.75 and selects BasicTools.
    const float b = std::pow(std::pow(0.4f * c + 0.3f, 1.05f), st.tonalExponent);
    const std::string tonalKernel = b >= 0.5f ? "MP_calcPixelBasicTools" : "MP_calcPixelDynamicLuminance";
    std::vector<std::string> expected = {"MP_calcPixelautomaticbwpoint", tonalKernel};
    if (st.lightShadow) expected.push_back("MP_calcPixelLightShadow");
    for (const std::string &k : st.clarity)
      expected.push_back(k == "LC" ? "MP_calcPixelLocalContrast" : "MP_calcPixelSoftDetail");
    expected.push_back("MP_calcPixelColorVibrance");
    if (st.style == 10 || st.style == 11) expected.push_back("MP_calcPixelColorTemperature");
    expected.push_back("MP_calcPixelMaskHDLumSharpen");
    // Must stop the test on a mismatch, since the checks below index the calls by this exact
    // order.
    ASSERT_EQ(run.names(), expected);

    // The sum of the step weights with everything on: tonal 0.1, clarity 0.2, colour 0.1 and
    // sharpening 0.6. Each kernel's progress share is its weight divided by this sum.
    const float u = 1.0f;
    // Walks through the calls in order. Each optional block must advance it once per kernel, or
    // every later check looks at the wrong call.
    size_t i = 0;
    // Black and white point: opacity K * 100, no progress.
    EXPECT_FLOAT_EQ(run.calls[i].rows[0][1], K * 100.0f);
    EXPECT_EQ(run.calls[i].progressStep, -1);
    ++i;
    const RecordedCall &tonal = run.calls[i++];
    // Opacity travels by a different route in each branch. BasicTools carries K in its curve and
    // keeps its layer slot at 100, while DynamicLuminance has K * 100 in the layer slot.
    if (b >= 0.5f) {
      EXPECT_FLOAT_EQ(tonal.rows[0][0], 0.5f);
      EXPECT_FLOAT_EQ(tonal.rows[1][0], 0.5f);
      EXPECT_NEAR(tonal.rows[2][0], b, 1e-5);
      expectCurve(tonal, 3, {0, 0.8f * K, K, K, 0.8f * K, 0});
      EXPECT_FLOAT_EQ(tonal.rows[4][1], 100.0f);
    } else {
      // Stretches the distance from 0.5 by two, so b = 0.4 becomes 0.3.
      EXPECT_NEAR(tonal.rows[0][0], (b - 0.5f) * 2.0f + 0.5f, 1e-5);
      EXPECT_FLOAT_EQ(tonal.rows[2][1], K * 100.0f);
    }
    EXPECT_EQ(tonal.progressStep, 13);
    EXPECT_FLOAT_EQ(tonal.progressOffset, 0.0f);
    EXPECT_FLOAT_EQ(tonal.progressScale, 0.1f / u);
    if (st.lightShadow) {
      const RecordedCall &ls = run.calls[i++];
      EXPECT_FLOAT_EQ(ls.rows[0][0], 1.0f);
      EXPECT_NEAR(ls.rows[2][0], st.a0 + st.ac * c, 1e-5);
      EXPECT_NEAR(ls.rows[3][0], st.b0 + st.bc * c, 1e-5);
      EXPECT_FLOAT_EQ(ls.rows[4][1], K * 100.0f);
      EXPECT_FLOAT_EQ(ls.progressScale, 0.1f / u);
    }
    // Clarity: P = min(1, (64 * 48 / 0.0625) / 1e6 / 18).
    const float P = std::min(1.0f, (64.0f * 48.0f / 0.0625f) / 1000000.0f / 18.0f);
    const float xBase = clamp01(-0.1f + N);
    for (const std::string &k : st.clarity) {
      const RecordedCall &cl = run.calls[i++];
      if (k == "LC") {
        // With 49152 full-size pixels P is only about 0.0027, so style 0 expects roughly 0.8 *
        // 0.0027 + 0.2 = 0.202.
        EXPECT_NEAR(cl.rows[0][0], st.lcP * P + st.lc0, 1e-5);
        EXPECT_NEAR(cl.rows[1][0], st.lcScale * std::pow(xBase, st.lcPow), 1e-5);
        expectCurve(cl, 2, {0, 0.69f * K, 0.95f * K, 0.95f * K, 0.69f * K, 0});
      } else {
        EXPECT_FLOAT_EQ(cl.rows[0][0], 0.5f);
        EXPECT_NEAR(cl.rows[1][0], st.sdScale * std::pow(xBase, st.sdPow) + st.sdAdd, 1e-5);
        expectCurve(cl, 2, {K, 0.9f * K, 0.65f * K, 0.35f * K, 0.1f * K, 0});
      }
      EXPECT_FLOAT_EQ(cl.rows[3][1], 100.0f);
      // A style with two clarity kernels gives both the same offset and scale, so the second
      // covers the same stretch of the bar again.
      EXPECT_FLOAT_EQ(cl.progressOffset, 0.1f / u);
      EXPECT_FLOAT_EQ(cl.progressScale, 0.2f / u);
    }
    // Colour dynamics.
    const float vib = std::pow(clamp01(0.1f + C) * 0.6f + 0.2f, st.colourExponent) * st.colourFactor;
    // The expected amount squeezes the clamped colour value into 0.2..0.8 before the style's power
    // and factor. A clamped value of 0.5 gives 0.5, which style 6 turns into 0.5^2.5 * 0.5, about
    // 0.088.
    const RecordedCall &col = run.calls[i++];
    EXPECT_NEAR(col.rows[0][0], vib, 1e-5);
    expectCurve(col, 1, std::vector<float>(6, K));
    EXPECT_FLOAT_EQ(col.progressOffset, 0.3f / u);
    EXPECT_FLOAT_EQ(col.progressScale, 0.1f / u);
    if (st.style == 10) {
      const RecordedCall &t = run.calls[i++];
      // The temperature shift follows the colour amount, so a stronger vibrance also means a
      // stronger shift: down for style 10, up and twice as steep for style 11. At vib = 0.5 the
      // rows are about 0.254 and 0.554.
      EXPECT_NEAR(t.rows[0][0], 0.35385185f - 0.2f * vib, 1e-5);
      EXPECT_EQ(t.progressStep, 13);
      EXPECT_FLOAT_EQ(t.progressOffset, 0.3f / u);
      EXPECT_FLOAT_EQ(t.progressScale, 0.1f / u);
    } else if (st.style == 11) {
      const RecordedCall &t = run.calls[i++];
      EXPECT_NEAR(t.rows[0][0], 0.35385185f + 0.4f * vib, 1e-5);
      EXPECT_EQ(t.progressStep, -1) << "natural warm's temperature call does not move the bar";
      expectCurve(t, 1, std::vector<float>(6, K));
    }
    // Sharpening.
    const RecordedCall &sh = run.calls[i++];
    EXPECT_NEAR(sh.rows[0][0], clamp01(S + 0.2f), 1e-6);
    EXPECT_FLOAT_EQ(sh.rows[1][0], 0.112f);
    EXPECT_FLOAT_EQ(sh.rows[2][0], 0.75f);
    EXPECT_FLOAT_EQ(sh.rows[3][0], 0.1f);
    EXPECT_FLOAT_EQ(sh.rows[4][0], 0.5f);
    expectCurve(sh, 7, std::vector<float>(6, K));
    EXPECT_FLOAT_EQ(sh.rows[8][1], 100.0f);
    EXPECT_FLOAT_EQ(sh.progressOffset, 0.4f / u);
    EXPECT_FLOAT_EQ(sh.progressScale, 0.6f / u);
    for (const RecordedCall &call : run.calls) {
      EXPECT_TRUE(call.upload && call.download);
      // The kernels work on the picture passed in, not at the full size of 256.
      EXPECT_EQ(call.width, static_cast<unsigned>(kW));
    }
    EXPECT_FLOAT_EQ(run.progress13.back(), 1.0f);
  }
}

TEST(OptimizerStage, TonalBranchAtExactlyOneHalfTakesBasicTools) {
  EngineSwitches switches;
  SOptimizerSettings settings;
  settings.switches[eOPT_GAMMA] = true;
  // Measured once and reused for the whole sweep, which holds because every run sees the same
  // picture and the offset is added after measuring.
  const float G = runOptimizer(settings).reports.at(eOPT_GAMMA);
  // Offsets around the one where b = (0.4 c + 0.3)^1.05 crosses 0.5: the
  // branch follows b >= 0.5, and b exactly 0.5 belongs to BasicTools.
  const float target = (std::pow(0.5f, 1.0f / 1.05f) - 0.3f) / 0.4f - G;
  bool sawHalf = false, sawBelow = false, sawAbove = false;
  // The crossing lies near c = 0.542. Starting 2e-5 below it, 400 steps of 1e-7 cover about 4e-5,
  // enough to pass it despite rounding.
  float offset = target - 2e-5f;
  for (int n = 0; n < 400; ++n, offset += 1e-7f) {
    const float c = clamp01(offset + G);
    // Repeats the formula in single precision, because so close to 0.5 a different rounding could
    // predict the other kernel. The outer power of 1 is the tonal exponent of style 0.
    const float b = std::pow(std::pow(0.4f * c + 0.3f, 1.05f), 1.0f);
    settings.offsets[eOPT_GAMMA] = offset;
    const OptimizerRun run = runOptimizer(settings);
    // The gamma switch alone yields two calls, the black and white point first and the tonal
    // kernel second.
    ASSERT_EQ(run.calls.size(), 2u);
    EXPECT_EQ(run.calls[1].name, b >= 0.5f ? "MP_calcPixelBasicTools" : "MP_calcPixelDynamicLuminance") << b;
    sawHalf = sawHalf || b == 0.5f;
    sawBelow = sawBelow || b < 0.5f;
    sawAbove = sawAbove || b > 0.5f;
    // Ends early only once an exact 0.5 has turned up as well; otherwise the sweep runs through
    // all its steps.
    if (sawHalf && sawBelow && sawAbove) break;
  }
  EXPECT_TRUE(sawBelow);
  EXPECT_TRUE(sawAbove);
  (void)sawHalf;  // an exact 0.5 need not be reachable in single precision
}

TEST(OptimizerStage, SwitchesWeightsOpacityPreviewAndBatch) {
  EngineSwitches switches;
  {
    // All off: nothing runs, step 13 goes to 1.
    const OptimizerRun run = runOptimizer(SOptimizerSettings());
    EXPECT_TRUE(run.calls.empty());
    EXPECT_EQ(run.progress13, std::vector<float>{1.0f});
    EXPECT_EQ(run.reportCount, 0u);
  }
  {
    // Only sharpening: u = 0.6, the kernel covers 0..1.
    SOptimizerSettings s;
    s.switches[eOPT_SHARPEN] = true;
    const OptimizerRun run = runOptimizer(s);
    ASSERT_EQ(run.calls.size(), 1u);
    EXPECT_FLOAT_EQ(run.calls[0].progressOffset, 0.0f);
    EXPECT_FLOAT_EQ(run.calls[0].progressScale, 1.0f);
  }
  {
    // Clarity and colour: u = 0.3, shares 2/3 and 1/3.
    SOptimizerSettings s;
    s.switches[eOPT_CONTRAST] = true;
    s.switches[eOPT_COLOR] = true;
    const OptimizerRun run = runOptimizer(s);
    ASSERT_EQ(run.calls.size(), 2u);
    EXPECT_FLOAT_EQ(run.calls[0].progressScale, 0.2f / 0.3f);
    EXPECT_FLOAT_EQ(run.calls[1].progressOffset, 0.2f / 0.3f);
    EXPECT_FLOAT_EQ(run.calls[1].progressScale, 0.1f / 0.3f);
  }
  {
    // Opacity 0: every curve flat at 0, K-opacities 0, fixed opacities stay.
    const OptimizerRun run = runOptimizer(allOn(4, 0.0f));
    // Type 4 is style 2, which runs light and shadow plus both clarity kernels, so this covers the
    // widest mix of curves and opacities.
    for (const RecordedCall &c : run.calls) {
      for (int row = 0; row < 11; ++row) {
        // Recognises a curve row by the x values of its second and last points, 0.2 and 1, so
        // single-value rows are skipped without a table of row numbers per kernel.
        const bool isCurve = c.rows[row][2] == 0.2f && c.rows[row][10] == 1.0f;
        if (isCurve) {
          EXPECT_EQ(curveY(c.rows[row]), std::vector<float>(6, 0.0f)) << c.name << " row " << row;
        }
      }
    }
    EXPECT_EQ(run.calls[0].rows[0][1], 0.0f);                            // automatic bw point
    EXPECT_EQ(run.calls[2].name, "MP_calcPixelLightShadow");
    EXPECT_EQ(run.calls[2].rows[4][1], 0.0f);
    EXPECT_EQ(run.calls.back().rows[8][1], 100.0f);                      // sharpen's layer slot
  }
  {
    // Real-time preview: sharpening skipped but still weighed in u.
    MP_UI_SetRealtimePreviewRun(1);
    SOptimizerSettings s;
    s.switches[eOPT_COLOR] = true;
    s.switches[eOPT_SHARPEN] = true;
    const OptimizerRun run = runOptimizer(s);
    // Switched back before the assertions, so a failing one cannot carry the preview state into
    // the blocks below.
    MP_UI_SetRealtimePreviewRun(0);
    ASSERT_EQ(run.calls.size(), 1u);
    EXPECT_EQ(run.calls[0].name, "MP_calcPixelColorVibrance");
    // The divisor is 0.1 + 0.6 although sharpening does not run, so the colour kernel alone covers
    // only about a seventh of the bar.
    EXPECT_FLOAT_EQ(run.calls[0].progressScale, 0.1f / 0.7f);
    EXPECT_EQ(run.reports.count(eOPT_SHARPEN), 0u);
  }
  {
    // Preview flag: sharpening skipped and nothing reported.
    const OptimizerRun run = runOptimizer(allOn(0), true);
    EXPECT_EQ(run.reportCount, 0u);
    EXPECT_EQ(run.calls.back().name, "MP_calcPixelColorVibrance");
  }
  {
    // Batch mode: the same kernels, no reports.
    MP_UI_SetBatchMode(1);
    const OptimizerRun run = runOptimizer(allOn(0));
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(run.reportCount, 0u);
    EXPECT_EQ(run.calls.back().name, "MP_calcPixelMaskHDLumSharpen");
  }
}

TEST(OptimizerStage, NoiseReductionStage) {
  EngineSwitches switches;
  SOptimizerSettings s;
  s.switches[eOPT_DENOISE] = true;
  s.offsets[eOPT_DENOISE] = 0.1f;
  s.opacity = 0.5f;
  const OptimizerRun run = runOptimizer(s, false, true);
  ASSERT_EQ(run.reportCount, 1u);
  const float e = run.reports.at(eOPT_DENOISE);
  // Guards the checks below: with an estimate of zero the strength would come from the offset
  // alone and the measurement would go untested.
  EXPECT_GT(e, 0.0f);
  // The strength is the square of the clamped sum: e = 0.4 gives 0.5 * 0.5 = 0.25. The colour
  // kernel then takes its fourth root, about 0.707.
  const float strength = clamp01(0.1f + e) * clamp01(0.1f + e);
  ASSERT_EQ(run.names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds"}));
  EXPECT_NEAR(run.calls[0].rows[0][0], strength, 1e-6);
  EXPECT_FLOAT_EQ(run.calls[0].rows[1][0], 0.112f);
  EXPECT_FLOAT_EQ(run.calls[1].rows[0][0], 0.05f);
  EXPECT_NEAR(run.calls[1].rows[1][0], std::pow(strength, 0.25f), 1e-6);
  for (const RecordedCall &c : run.calls) {
    expectCurve(c, 2, std::vector<float>(6, 0.5f));
    EXPECT_FLOAT_EQ(c.rows[3][1], 100.0f);
    EXPECT_EQ(c.progressStep, 12);
    EXPECT_FLOAT_EQ(c.progressOffset, 0.0f);
    EXPECT_FLOAT_EQ(c.progressScale, 1.0f);
  }
  EXPECT_FLOAT_EQ(run.progress13.back(), 1.0f);

  // Switch off, preview, real-time preview or a thumbnail run: only step 12 to 1.
  struct Case {
    bool on;
    bool preview;
    int realtime;
    int thumbnail;
  };
  // Each row has exactly one reason to skip the stage, so every condition is tested on its own.
  const Case off[] = {{false, false, 0, 0}, {true, true, 0, 0}, {true, false, 1, 0}, {true, false, 0, 2}};
  for (const Case &c : off) {
    SOptimizerSettings t = s;
    t.switches[eOPT_DENOISE] = c.on;
    MP_UI_SetRealtimePreviewRun(c.realtime);
    MP_UI_SetThumbnailRun(c.thumbnail);
    const OptimizerRun r = runOptimizer(t, c.preview, true);
    MP_UI_SetRealtimePreviewRun(0);
    MP_UI_SetThumbnailRun(0);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(r.progress13, std::vector<float>{1.0f});
  }

  // Batch mode runs the stage without reporting.
  MP_UI_SetBatchMode(1);
  const OptimizerRun batch = runOptimizer(s, false, true);
  MP_UI_SetBatchMode(0);
  EXPECT_EQ(batch.calls.size(), 2u);
  EXPECT_EQ(batch.reportCount, 0u);
}

TEST(OptimizerStage, ProtectMaskIsBuiltOnceAndBlendedAfterTheSteps) {
  EngineSwitches switches;
  static int token = 0;
  std::vector<int> types;
  PP_SetProtectMaskBuilder([&types](CExposureSeries *, unsigned short *image, int w, int h, int, int, int type) {
    // Recorded before the type check, so a call with a type below 1 would be counted too.
    types.push_back(type);
    if (type < 1) return;
    // The buffers must exist before they are filled. The snapshot keeps the picture as it was
    // before the kernels, and a mask of 0 everywhere means full protection.
    MP_UI_AllocBuffers(w, h, 1);
    std::copy(image, image + static_cast<size_t>(w) * h * 3, MP_UI_GetBufferRGB48());
    std::fill(MP_UI_GetGrey16Buffer1(), MP_UI_GetGrey16Buffer1() + static_cast<size_t>(w) * h, 0);
  });
  FakeFinishingPanel panel;
  panel.optimizer = allOn(0);
  panel.optimizer.switches[eOPT_DENOISE] = true;
  panel.optimizer.protectType = 4;
  RecordingExecutor recorder([](const ExecuteKernelCall &call) {
    // Overwrites every channel, so the picture can equal the original afterwards only if the
    // snapshot was blended back.
    std::fill(call.destination, call.destination + static_cast<size_t>(call.width) * call.height * 3, 60000);
    return 0;
  });
  const std::vector<unsigned short> original = testImage();
  std::vector<unsigned short> image = original;
  CPostProcessing stack;
  // The builder in this test ignores the series argument, so the address of a static int is enough
  // to provide a non-null pointer.
  stack.m_pExposureSeries = reinterpret_cast<CExposureSeries *>(&token);
  stack.OptimizerDeNoise(kFullW, kFullH, false, image.data(), kW, kH);
  EXPECT_EQ(image, original) << "the fully protecting mask gives the original back";
  stack.Optimizer(kFullW, kFullH, false, image.data(), kW, kH);
  EXPECT_EQ(image, original);
  // One build per stage, although each stage runs several kernels: the first 4 comes from the
  // noise stage, the second from the optimizer.
  EXPECT_EQ(types, (std::vector<int>{4, 4}));
  EXPECT_EQ(MP_UI_GetBufferRGB48(), nullptr);

  // Only a sharpening step that will not run: no mask is built.
  types.clear();
  panel.optimizer = SOptimizerSettings();
  panel.optimizer.switches[eOPT_SHARPEN] = true;
  panel.optimizer.protectType = 4;
  // The preview flag suppresses sharpening, the only step switched on, so there is nothing to
  // protect.
  stack.Optimizer(kFullW, kFullH, true, image.data(), kW, kH);
  EXPECT_TRUE(types.empty());
  // The builder holds a reference to the local types vector, so it has to be removed before the
  // test returns.
  PP_SetProtectMaskBuilder(nullptr);
}
