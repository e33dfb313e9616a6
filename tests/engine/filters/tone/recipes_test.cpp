// Chained recipe filters: the records of each recipe's steps (what every
// chained kernel is run with), the neutral strengths, the polariser's
// stretched range, grey and black through the pastel look, the blend with
// the source, in-place runs, progress and the failure of the intermediate
// image.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/light_shadow.h"
#include "engine/filters/tone/recipes.h"
#include "engine/filters/tone/weighed_bw.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

MP_Params Fog(float strength, float opacity = 100.0f) {
  MP_Params p = tonetest::record(1);
  p.p[0][0] = strength;
  p.p[1][1] = opacity;
  p.unit_kernel_multiplier = 0.5f;
  p.kernel_exponent = 4.0f;
  p.cpu_loopstep_mulitplier = 11.375f;
  return p;
}

MP_Params Polariser(float details, float lights, float colour, float opacity = 100.0f) {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = details;
  p.p[1][0] = lights;
  p.p[2][0] = colour;
  p.p[3][1] = opacity;
  p.unit_kernel_multiplier = 0.5f;
  p.kernel_exponent = 4.0f;
  p.cpu_loopstep_mulitplier = 11.375f;
  MP_calcKernelWidths(static_cast<int>(details * 500.0f), &p);  // as the executor does for "Details"
  return p;
}

MP_Params Pastel(float strength, float depth, float size, float opacity = 100.0f) {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = strength;
  p.p[1][0] = depth;
  p.p[2][0] = size;
  p.p[3][1] = opacity;
  return p;
}

void ExpectCurve(const MP_Params& p, int row, const float (&y)[6]) {
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(p.p[row][2 * i], 0.2f * i, 1e-6f);
    EXPECT_NEAR(p.p[row][2 * i + 1], y[i], 1e-6f) << "row " << row << " point " << i;
  }
}

void ExpectPlainCombo(const MP_Params& p, int row) {
  EXPECT_EQ(p.p[row][0], 0.0f) << "combo row " << row;
  EXPECT_EQ(p.p[row][1], 100.0f) << "combo row " << row;
}

bool RowIsClear(const MP_Params& p, int row) {
  return std::all_of(p.p[row], p.p[row] + MP_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; });
}

// A hazy picture: a low-contrast ramp lifted towards grey.
Picture Hazy(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int v = 20000 + (x * 25000) / (w - 1) + ((x * 7 + y * 13) % 11) * 300;
      px[0] = static_cast<uint16_t>(v);
      px[1] = static_cast<uint16_t>(v + 1500);
      px[2] = static_cast<uint16_t>(v + 3000);
    }
  return pic;
}

class RecipesTest : public ToneKernelTest {};

}  // namespace

TEST_F(RecipesTest, FogReductionSteps) {
  // Strength 1: spread 0.25 at full opacity, highlight setting 0, local
  // contrast at strength 0.75 over the mid-tones with the half widths of
  // radius 250 x 0.5.
  std::vector<MP_RecipeStep> steps = MP_reduceFogSteps(Fog(1.0f));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(std::string(steps[0].name), "MP_calcPixelWeighedBW");
  EXPECT_FLOAT_EQ(steps[0].params.p[0][0], 0.25f);
  ExpectPlainCombo(steps[0].params, 1);
  EXPECT_TRUE(RowIsClear(steps[0].params, 2));
  EXPECT_EQ(std::string(steps[1].name), "MP_calcPixelLightShadow");
  const float lightShadow[4] = {1.0f, 0.0f, 0.0f, 0.5f};
  for (int row = 0; row < 4; ++row) EXPECT_FLOAT_EQ(steps[1].params.p[row][0], lightShadow[row]) << row;
  ExpectPlainCombo(steps[1].params, 4);
  EXPECT_TRUE(RowIsClear(steps[1].params, 5));
  EXPECT_EQ(std::string(steps[2].name), "MP_calcPixelLocalContrast");
  EXPECT_FLOAT_EQ(steps[2].params.p[0][0], 0.5f);
  EXPECT_FLOAT_EQ(steps[2].params.p[1][0], 0.75f);
  ExpectCurve(steps[2].params, 2, {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f});
  ExpectPlainCombo(steps[2].params, 3);
  EXPECT_TRUE(RowIsClear(steps[2].params, 4));
  MP_Params widths = Fog(1.0f);
  MP_calcKernelWidths(125, &widths);
  EXPECT_EQ(std::vector<short>(steps[2].params.lx, steps[2].params.lx + 1001),
            std::vector<short>(widths.lx, widths.lx + 1001));
  // Strength 0: opacity 0, neutral highlights, no local contrast.
  steps = MP_reduceFogSteps(Fog(0.0f));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_FLOAT_EQ(steps[0].params.p[0][0], 0.0f);
  EXPECT_FLOAT_EQ(steps[0].params.p[1][1], 0.0f);
  EXPECT_FLOAT_EQ(steps[1].params.p[2][0], 0.5f);
  // A quarter: opacity 50 %, local contrast at 0.375.
  steps = MP_reduceFogSteps(Fog(0.25f));
  EXPECT_FLOAT_EQ(steps[0].params.p[1][1], 50.0f);
  EXPECT_FLOAT_EQ(steps[2].params.p[1][0], 0.375f);
}

TEST_F(RecipesTest, FogReductionAtStrengthZeroIsTheNeutralLightAndShadowStep) {
  // The black and white point blended at opacity 0 gives the source back
  // exactly; what is left is the light and shadow step at its neutral
  // highlight and shadow settings.
  const int w = 30, h = 20;
  const Picture src = Hazy(w, h);
  const std::vector<MP_RecipeStep> steps = MP_reduceFogSteps(Fog(0.0f));
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelWeighedBW, w, h, src, steps[0].params), src);
  const Picture want = tonetest::runBoth(MP_calcPixelLightShadow, w, h, src, steps[1].params);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelReduceFog, w, h, src, Fog(0.0f)), want);
  // At full strength the haze's range is stretched.
  const Picture clear = tonetest::runBoth(MP_calcPixelReduceFog, w, h, src, Fog(1.0f));
  EXPECT_LT(*std::min_element(clear.begin(), clear.end()), *std::min_element(src.begin(), src.end()) - 5000);
}

TEST_F(RecipesTest, PolariserSteps) {
  std::vector<MP_RecipeStep> steps = MP_polfilterSteps(Polariser(0.5f, 0.75f, 0.6f));
  ASSERT_EQ(steps.size(), 5u);
  const char* names[] = {"MP_calcPixelLocalContrast", "MP_calcPixelSoftContrast", "MP_calcPixelLightShadow",
                         "MP_calcPixelColorLightShadow", "MP_calcPixelGradationLagrange"};
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(std::string(steps[i].name), names[i]);
  const float midTones[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
  EXPECT_FLOAT_EQ(steps[0].params.p[0][0], 1.0f);
  EXPECT_FLOAT_EQ(steps[0].params.p[1][0], 0.625f);
  ExpectCurve(steps[0].params, 2, midTones);
  EXPECT_FLOAT_EQ(steps[1].params.p[0][0], 1.0f);
  EXPECT_FLOAT_EQ(steps[1].params.p[1][0], 0.425f);
  ExpectPlainCombo(steps[1].params, 3);
  EXPECT_FLOAT_EQ(steps[2].params.p[2][0], 0.75f);
  EXPECT_FLOAT_EQ(steps[2].params.p[3][0], 0.5f);
  EXPECT_FLOAT_EQ(steps[3].params.p[0][0], 0.6f);
  EXPECT_FLOAT_EQ(steps[3].params.p[1][0], 0.5f);
  ExpectPlainCombo(steps[3].params, 2);
  EXPECT_TRUE(RowIsClear(steps[3].params, 3));
  ExpectCurve(steps[4].params, 0, {0.0f, 0.14f, 0.28f, 0.42f, 0.56f, 1.0f});  // g = 0.7
  ExpectPlainCombo(steps[4].params, 1);
  // The local contrast runs with the half widths the caller made.
  const MP_Params caller = Polariser(0.5f, 0.75f, 0.6f);
  EXPECT_EQ(std::vector<short>(steps[0].params.lx, steps[0].params.lx + 1001),
            std::vector<short>(caller.lx, caller.lx + 1001));
  // "Lichter" at 0: the darkening curve is the identity.
  steps = MP_polfilterSteps(Polariser(0.5f, 0.0f, 0.6f));
  ExpectCurve(steps[4].params, 0, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
}

TEST_F(RecipesTest, PolariserStretchesTheRangeAndBlends) {
  const int w = 40, h = 24;
  const Picture src = Hazy(w, h);
  const Picture full = tonetest::runBoth(MP_calcPixelPolfilter, w, h, src, Polariser(0.02f, 0.75f, 0.75f));
  // The closing black and white point: the luminance range reaches (nearly)
  // both ends (the brightest pixel's blue is clipped, so not quite the top).
  int lo = 65535, hi = 0;
  for (size_t i = 0; i < full.size(); i += 3) {
    const int L = static_cast<int>(0.299 * full[i] + 0.587 * full[i + 1] + 0.114 * full[i + 2]);
    lo = std::min(lo, L);
    hi = std::max(hi, L);
  }
  EXPECT_LT(lo, 1000);
  EXPECT_GT(hi, 63500);
  const Picture half =
      tonetest::runBoth(MP_calcPixelPolfilter, w, h, src, Polariser(0.02f, 0.75f, 0.75f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 2.0) << i;
}

TEST_F(RecipesTest, PastelStepKeepsGreyAndBlack) {
  // Strength 0: the soft contrast runs at exactly its neutral 0.5.
  EXPECT_FLOAT_EQ(MP_pastellSteps(Pastel(0.0f, 0.7f, 0.3f))[0].params.p[1][0], 0.5f);
  const MP_Params p = MP_pastellSteps(Pastel(1.0f, 1.0f, 1.0f))[0].params;
  EXPECT_FLOAT_EQ(p.p[0][0], 1.0f);
  EXPECT_FLOAT_EQ(p.p[1][0], 0.5f - 1.5f * 0.25f);
  ExpectCurve(p, 2, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  // Black stays black. A grey counts as a spread of 0.001 with the hue of
  // red: its saturation 0.001 / V, pulled down but held to at least 0.001,
  // leaves green and blue equal and at most that share of red below it (the
  // soft contrast scales the channels alike).
  const int w = 24, h = 16;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        src[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(x < 4 ? 0 : 3000 * (x % 8) + 2000 * y % 20000);
  const Picture out = tonetest::runBoth(MP_calcPixelPastell, w, h, src, Pastel(0.75f, 0.5f, 0.5f));
  for (size_t i = 0; i < out.size(); i += 3) {
    if (src[i] == 0) {
      EXPECT_EQ(out[i] + out[i + 1] + out[i + 2], 0) << "pixel " << i / 3;
      continue;
    }
    const double saturation = std::max(0.001, 0.001 / (src[i] / 65535.0));
    EXPECT_EQ(out[i + 2], out[i + 1]) << "pixel " << i / 3;
    EXPECT_LE(out[i + 1], out[i]) << "pixel " << i / 3;
    EXPECT_LE(out[i] - out[i + 1], out[i] * saturation + 2.0) << "pixel " << i / 3;
    EXPECT_GT(out[i], src[i]) << "pixel " << i / 3;
  }
}

TEST_F(RecipesTest, InPlaceBlendProgressAndMissingMemory) {
  const int w = 30, h = 20;
  const Picture src = Hazy(w, h);
  struct Case {
    const char* name;
    Kernel run;
    MP_Params record;
    int layerRow;
  };
  for (Case c : {Case{"MP_calcPixelReduceFog", MP_calcPixelReduceFog, Fog(0.6f), 1},
                 Case{"MP_calcPixelPolfilter", MP_calcPixelPolfilter, Polariser(0.02f, 0.5f, 0.9f), 3},
                 Case{"MP_calcPixelPastell", MP_calcPixelPastell, Pastel(0.75f, 0.5f, 0.5f), 3}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(c.name));
    const Picture full = tonetest::runBoth(c.run, w, h, src, c.record);
    EXPECT_NE(full, src);
    MP_Params half = c.record;
    half.p[c.layerRow][1] = 50.0f;
    const Picture mixed = tonetest::runBoth(c.run, w, h, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + full[i]) / 2.0, 2.0) << i;
    // Through the dispatcher the run ends at the end of its progress span.
    Picture in = src, out(src.size(), 7);
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, w, h, in.data(), out.data(), 6, 6, &c.record, -1, 0.0f, 0.5f), 0);
    EXPECT_EQ(out, full);
    EXPECT_NEAR(MP_UI_GetProgress(), 0.5f, 1e-4f);
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, w, h, nullptr, out.data(), 6, 6, &c.record, -1, 0, 1), MP_ZEROPOINTER);
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    EXPECT_EQ(c.run(1 << 20, 1 << 20, one, dst, 6, 6, &c.record), MP_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
    MP_Params odd = c.record;
    for (int row = 0; row < 3; ++row) odd.p[row][0] = row == 1 ? NAN : 3.0f;
    tonetest::runBoth(c.run, 1, 1, {30000, 20000, 10000}, odd);
    tonetest::runBoth(c.run, 7, 1, Hazy(7, 1), odd);
  }
}
