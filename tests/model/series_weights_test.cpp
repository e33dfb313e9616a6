// Weight presets of a series (dispatch and the two bitmap-congruence
// presets) and the exposure optimisation (range, targets, real re-exposure,
// switches put back).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/estimators.h"
#include "engine/measure/luminance_stats.h"
#include "tests/model/merge_test_support.h"

using namespace MergeSupport;

namespace {

// A textured picture whose left half has red 65535 and right half red 0, so
// that with the luminance weights (1, 0, 0) its mean luminance is 0.5.
std::vector<uint16_t> halfAndHalf(int w, int h, uint32_t seed) {
  std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
  uint32_t state = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      state = state * 1664525u + 1013904223u;
      const size_t o = (static_cast<size_t>(y) * w + x) * 3;
      rgb[o] = x < w / 2 ? 65535 : 0;
      rgb[o + 1] = static_cast<uint16_t>((x * 997 + y * 613) % 65536);
      rgb[o + 2] = static_cast<uint16_t>(state >> 16);
    }
  return rgb;
}

class SeriesWeightsTest : public MergeFixture {};

TEST_F(SeriesWeightsTest, PresetsDispatchToTheirStrategies) {
  CExposureSeries series;
  SetSize(series, 16, 16);
  for (uint16_t grey : {6000, 30000, 60000}) series.Exposures << ExposureFrom(Grey(16, 16, grey), 16, 16);
  series.UpdateMaster();
  const std::function<void(CExposureSeries &)> direct[] = {
      nullptr,
      &CExposureSeries::WeightsEqual,
      &CExposureSeries::WeightsLuminance,
      &CExposureSeries::WeightsCongruence,
      &CExposureSeries::WeightsLuminanceCongruence,
      &CExposureSeries::WeightsMasterDominant,
      &CExposureSeries::WeightsDarkDominant,
      &CExposureSeries::WeightsMidtoneDominant,
      &CExposureSeries::WeightsBrightDominant,
      nullptr,
  };
  for (int preset = 0; preset < 10; ++preset) {
    for (CExposure *e : series.Exposures) e->GlobalWeight = 0.123f;
    if (direct[preset]) direct[preset](series);
    std::vector<float> expected;
    for (CExposure *e : series.Exposures) expected.push_back(e->GlobalWeight);
    for (CExposure *e : series.Exposures) e->GlobalWeight = 0.123f;
    series.CalcGlobalHDRWeights(preset);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(series.Exposures[k]->GlobalWeight, expected[k]) << preset;
  }
}

// The presets that measure the exposures measure them with the series' own
// luminance weights (estimated from the master with SCA, else the options'),
// whatever weights the last run over another picture left in the engine:
// the merge after a tone-mapped run or a preset preview computes what a
// fresh series computes.
TEST_F(SeriesWeightsTest, MeasuringPresetsTakeTheSeriesOwnLuminanceWeights) {
  const int w = 32, h = 24;
  CExposureSeries series;
  SetSize(series, w, h);
  // Red rises and blue falls from shot to shot, so that a red or a blue
  // weighting ranks them differently; a texture keeps the bitmaps apart.
  for (int k = 0; k < 3; ++k) {
    std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
      const uint16_t texture = static_cast<uint16_t>((i * 7919) % 4000);
      rgb[i] = static_cast<uint16_t>(8000 + 24000 * k + texture);
      rgb[i + 1] = 30000;
      rgb[i + 2] = static_cast<uint16_t>(60000 - 24000 * k - texture);
    }
    series.Exposures << ExposureFrom(rgb, w, h);
  }
  series.SetMaster(series.Exposures[1]);
  const std::function<void(CExposureSeries &)> direct[] = {
      nullptr, nullptr, &CExposureSeries::WeightsLuminance, &CExposureSeries::WeightsCongruence,
      &CExposureSeries::WeightsLuminanceCongruence, nullptr, &CExposureSeries::WeightsDarkDominant,
      &CExposureSeries::WeightsMidtoneDominant, &CExposureSeries::WeightsBrightDominant,
  };
  panels.autoLuminance = true;
  for (int preset : {2, 3, 4, 6, 7, 8}) {
    SCOPED_TRACE(preset);
    // Expected: the strategy measured with the master's estimate.
    MP_UI_CalcLuminanceWeights(series.Exposures[1]->Image, w, h, 1);
    direct[preset](series);
    std::vector<float> expected;
    for (CExposure *e : series.Exposures) expected.push_back(e->GlobalWeight);
    for (const float red : {1.0f, 0.0f}) {
      MP_UI_SetLuminanceWeights(red, 0.0f, 1.0f - red);
      for (CExposure *e : series.Exposures) e->GlobalWeight = 0.123f;
      series.CalcGlobalHDRWeights(preset);
      for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(series.Exposures[k]->GlobalWeight, expected[static_cast<size_t>(k)])
            << "shot " << k << " with the engine's weights left at red " << red;
    }
  }
  // A red and a blue weighting rank the shots differently, so the check
  // above can tell them apart.
  MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
  series.WeightsBrightDominant();
  const float redFirst = series.Exposures[0]->GlobalWeight;
  MP_UI_SetLuminanceWeights(0.0f, 0.0f, 1.0f);
  series.WeightsBrightDominant();
  EXPECT_GT(std::fabs(redFirst - series.Exposures[0]->GlobalWeight), 0.1f);

  // Without SCA the options' sliders are pushed into the engine first.
  panels.autoLuminance = false;
  const int calls = panels.applyCalls;
  series.CalcGlobalHDRWeights(2);
  EXPECT_EQ(panels.applyCalls, calls + 1);
  // The presets that measure nothing leave the engine's weights alone.
  series.CalcGlobalHDRWeights(1);
  series.CalcGlobalHDRWeights(5);
  EXPECT_EQ(panels.applyCalls, calls + 1);
}

TEST_F(SeriesWeightsTest, CongruencePresets) {
  MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
  const int w = 64, h = 48;
  const std::vector<uint16_t> scene = halfAndHalf(w, h, 3);
  CExposureSeries series;
  SetSize(series, w, h);
  CExposure *master = ExposureFrom(scene, w, h);
  CExposure *twin = ExposureFrom(scene, w, h);              // the master's bitmap exactly
  CExposure *other = ExposureFrom(halfAndHalf(w, h, 99), w, h);
  std::vector<uint16_t> flipped(scene.rbegin(), scene.rend());
  CExposure *turned = ExposureFrom(flipped, w, h);          // another picture
  CExposure *synthetic = ExposureFrom(flipped, w, h);
  synthetic->Synthetic = true;
  series.Exposures << master << twin << other << turned << synthetic;
  series.SetMaster(master);
  ASSERT_NEAR(MP_MT_CalcMeanLuminance(w, h, twin->ImagePrev), 0.5f, 1e-6f);

  MP_UI_SetAlignMTBSize(6);
  series.CalcGlobalHDRWeights(3);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6) << "the bitmap size is put back";
  EXPECT_FLOAT_EQ(master->GlobalWeight, 1.0f);
  EXPECT_FLOAT_EQ(synthetic->GlobalWeight, 1.0f);
  EXPECT_FLOAT_EQ(twin->GlobalWeight, 1.0f);
  EXPECT_LT(turned->GlobalWeight, 0.9f);
  const float turnedCongruence = turned->GlobalWeight;

  series.CalcGlobalHDRWeights(4);
  EXPECT_FLOAT_EQ(master->GlobalWeight, 1.0f);
  EXPECT_FLOAT_EQ(synthetic->GlobalWeight, 1.0f);
  EXPECT_NEAR(twin->GlobalWeight, 0.5f, 0.01f) << "full match at L = 0.5";
  const float d = std::fabs(0.5f - MP_MT_CalcMeanLuminance(w, h, turned->ImagePrev));
  EXPECT_NEAR(turned->GlobalWeight, (std::pow(2.0f * d, 0.25f) * 0.5f + 0.5f) * turnedCongruence, 1e-5f);

  // Without a master nothing is compared: no weight depends on a bitmap that
  // was never built.
  master->Master = false;
  series.MasterExposure = nullptr;
  for (CExposure *e : series.Exposures) e->GlobalWeight = 0.3f;
  series.CalcGlobalHDRWeights(3);
  for (CExposure *e : series.Exposures) EXPECT_FLOAT_EQ(e->GlobalWeight, 1.0f);

  // Without memory for the bitmaps no weight changes.
  CExposureSeries huge;
  huge.WidthPrev = 1 << 21;
  huge.HeightPrev = 1 << 20;
  CExposure *lonely = ExposureFrom(scene, w, h);
  lonely->GlobalWeight = 0.3f;
  huge.Exposures << lonely;
  huge.CalcGlobalHDRWeights(4);
  EXPECT_FLOAT_EQ(lonely->GlobalWeight, 0.3f);
}

// ---------------------------------------------------------------------------
// Exposure optimisation

struct Target {
  CExposure *exposure;
  float luminance;
  float target;
};
std::mutex s_TargetMutex;
std::vector<Target> s_Targets;
void recordTarget(CAlignmentThread &t) {
  std::lock_guard<std::mutex> lock(s_TargetMutex);
  s_Targets.push_back({t.m_pExposure, t.m_fLuminance, t.m_fTargetLuminance});
}

class OptimizeLatitudeTest : public MergeFixture {
 protected:
  void SetUp() override {
    MergeFixture::SetUp();
    s_Targets.clear();
    MP_UI_SetLuminanceWeights(1.0f, 1.0f, 1.0f);
    MP_UI_SetHDROptimizeExponent(1.0f);
  }
  void TearDown() override {
    SetAlignmentTaskHook(eAT_FIND_LATITUDE_EXPONENT, nullptr);
    MergeFixture::TearDown();
  }
  void fill(CExposureSeries &series, const std::vector<float> &luminances) {
    SetSize(series, 32, 24);
    for (float l : luminances)
      series.Exposures << ExposureFrom(Grey(32, 24, static_cast<uint16_t>(std::lround(l * 65535.0f))), 32, 24);
  }
  static float measured(const CExposure *e) { return MP_CalcMeanLuminance(32, 24, e->ImagePrev); }
};

TEST_F(OptimizeLatitudeTest, TargetsSpreadOverTheRange) {
  SetAlignmentTaskHook(eAT_FIND_LATITUDE_EXPONENT, recordTarget);
  struct Case {
    std::vector<float> luminances;
    bool widened;
  } cases[] = {
      {{0.30f, 0.35f, 0.38f}, true},
      {{0.10f, 0.30f, 0.50f, 0.80f}, false},
  };
  for (const Case &c : cases) {
    s_Targets.clear();
    CExposureSeries series;
    fill(series, c.luminances);
    series.OptimizeLatitude();
    float lo = measured(series.Exposures.first()), hi = measured(series.Exposures.last());
    if (c.widened) {
      lo = std::pow(lo, 1.6666666f);
      hi = std::pow(hi, 0.6f);
    }
    const int j = static_cast<int>(c.luminances.size());
    ASSERT_EQ(s_Targets.size(), c.luminances.size());
    std::sort(s_Targets.begin(), s_Targets.end(),
              [&](const Target &a, const Target &b) { return series.Exposures.indexOf(a.exposure) < series.Exposures.indexOf(b.exposure); });
    for (int k = 0; k < j; ++k) {
      EXPECT_EQ(s_Targets[k].exposure, series.Exposures[k]);
      EXPECT_FLOAT_EQ(s_Targets[k].luminance, measured(series.Exposures[k]));
      EXPECT_NEAR(s_Targets[k].target, lo + (hi - lo) * static_cast<float>(k) / static_cast<float>(j - 1), 1e-5f);
    }
    if (c.widened) {
      EXPECT_LT(s_Targets.front().target, 0.2f);
    }
  }

  // Two exposures, or synthetic ones among three: not optimised.
  s_Targets.clear();
  CExposureSeries two;
  fill(two, {0.2f, 0.6f});
  two.OptimizeLatitude();
  CExposureSeries withSynthetic;
  fill(withSynthetic, {0.2f, 0.4f, 0.6f});
  withSynthetic.Exposures[1]->Synthetic = true;
  withSynthetic.OptimizeLatitude();
  EXPECT_TRUE(s_Targets.empty());
}

TEST_F(OptimizeLatitudeTest, ExposuresReachTheirTargetsAndTheLogSwitchIsKept) {
  CExposureSeries series;
  fill(series, {0.30f, 0.33f, 0.36f, 0.38f});
  // A textured picture, so the power curve has something to move.
  for (int k = 0; k < 4; ++k) {
    CExposure *e = series.Exposures[k];
    for (int i = 0; i < 32 * 24 * 3; ++i) {
      const int v = std::clamp(static_cast<int>(e->ImagePrev[i]) + (i % 97 - 48) * 150, 0, 65535);
      e->Image[i] = e->ImagePrev[i] = static_cast<uint16_t>(v);
    }
  }
  const float lo = std::pow(measured(series.Exposures[0]), 1.6666666f);
  const float hi = std::pow(measured(series.Exposures[3]), 0.6f);
  for (int log : {0, 1}) {
    MP_UI_SetLogOutput(log);
    CExposureSeries copy;
    SetSize(copy, 32, 24);
    for (CExposure *e : series.Exposures) {
      copy.Exposures << ExposureFrom(std::vector<uint16_t>(e->ImagePrev, e->ImagePrev + 32 * 24 * 3), 32, 24);
    }
    copy.OptimizeLatitude();
    EXPECT_EQ(MP_UI_GetLogOutput(), log) << "the console log switch is put back";
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(measured(copy.Exposures[k]), lo + (hi - lo) * k / 3.0f, 0.01f) << k;
      // The full-size image got the same curve.
      EXPECT_EQ(std::memcmp(copy.Exposures[k]->Image, copy.Exposures[k]->ImagePrev, 32 * 24 * 6), 0);
    }
  }
  EXPECT_TRUE(messages().contains("7|0|Belichtungsreihen Optimierung abgeschlossen"));
}

}  // namespace
