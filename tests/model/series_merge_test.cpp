// HDR creation of a series: the rules of the merge (reference exposure,
// kernel values, sum variants, smoothing, bands), the kernel calls it makes
// (through the recording executor), its passes and merge-state test, its
// failure paths, and merges of generated brackets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "tests/model/merge_test_support.h"
#include "tests/support/recording_executor.h"
#include "tests/support/synthetic_series.h"

using namespace MergeSupport;

namespace {

class SeriesMergeTest : public MergeFixture {
 protected:
  // Three textured exposures of w x h at different brightness, master in the middle.
  void fill(CExposureSeries &series, int w = 48, int h = 32, int count = 3) {
    SetSize(series, w, h);
    for (int k = 0; k < count; ++k) {
      std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
      for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint16_t>(std::min<size_t>(65535, (i * 37 % 20000) + 12000 * k + 2000));
      series.Exposures << ExposureFrom(rgb, w, h);
    }
    series.UpdateMaster();
    series.MergeKernel = "MP_calcPixelHDRaverage";
  }

  static std::vector<LmvTest::RecordedCall> callsNamed(const LmvTest::RecordingExecutor &rec, const char *name) {
    std::vector<LmvTest::RecordedCall> out;
    for (const auto &c : rec.calls())
      if (c.name == name) out.push_back(c);
    return out;
  }
};

// ---------------------------------------------------------------------------
// Rules

TEST(SeriesMergeRules, ReferenceExposure) {
  struct Case {
    std::vector<bool> master;
    std::vector<float> luminance;
    int expected;
  } cases[] = {
      {{false, true, false, true}, {0.1f, 0.2f, 0.3f, 0.9f}, 3},   // the last master
      {{false, false, false, false}, {0.1f, 0.4f, 0.6f, 0.7f}, 1},  // the last one darker than 0.5
      {{false, false, false}, {0.6f, 0.7f, 0.8f}, 1},               // none: n / 2
      {{false, false, false, false}, {0.5f, 0.6f, 0.7f, 0.8f}, 2},  // 0.5 is not below 0.5
      {{false}, {0.9f}, 0},
      {{}, {}, -1},
  };
  for (const Case &c : cases) {
    QList<CExposure *> list;
    std::vector<std::unique_ptr<CExposure>> owned;
    for (size_t i = 0; i < c.master.size(); ++i) {
      owned.push_back(std::make_unique<CExposure>());
      owned.back()->Master = c.master[i];
      owned.back()->AvgLuminance = c.luminance[i];
      list << owned.back().get();
    }
    EXPECT_EQ(MergeReferenceIndex(list), c.expected) << c.master.size();
  }
}

TEST(SeriesMergeRules, SumVariantRows) {
  // F = 3 with rows 1, 3 and 4 at 0.5.
  const float expected[3][3] = {{0.7f, 0.7f, 1.0f}, {0.3f, 0.3f, 0.75f}, {0.5f, 0.5f, 0.5f}};
  for (int e = 0; e < 3; ++e) {
    float rows[5] = {0.2f, 0.5f, 0.9f, 0.5f, 0.5f};
    MergeSumVariantRows(rows, e, 3);
    EXPECT_NEAR(rows[1], expected[e][0], 1e-6f) << e;
    EXPECT_NEAR(rows[3], expected[e][1], 1e-6f) << e;
    EXPECT_NEAR(rows[4], expected[e][2], 1e-6f) << e;
    EXPECT_FLOAT_EQ(rows[0], 0.2f);
    EXPECT_FLOAT_EQ(rows[2], 0.9f);
  }
  // Clamped to 0..1.
  float high[5] = {0, 0.95f, 0, 0.1f, 0.9f};
  MergeSumVariantRows(high, 0, 2);
  EXPECT_FLOAT_EQ(high[1], 1.0f);
  EXPECT_NEAR(high[3], 0.3f, 1e-6f);
  EXPECT_FLOAT_EQ(high[4], 1.0f);
}

TEST(SeriesMergeRules, SmoothingRadiusAndPasses) {
  struct Case {
    float curve, floor;
    int kind;
    float radius;
  } cases[] = {
      {0.0f, 0.0f, eMERGE_KERNEL, 220.5f},       // discrete fusion: q unchanged, box radius 220
      {1.0f, 0.0f, eMERGE_KERNEL, 106.5f},       // integral fusion: q = 0.6 q
      {1.0f, 0.1f, eMERGE_KERNEL, 268.5f},       // integral with light protection: q^0.8
      {0.0f, 0.1f, eMERGE_KERNEL, 220.5f},       // the floor only counts with curve smoothing
      {0.0f, 0.0f, eMERGE_FOCUS_STACK, 29.4f},   // 147 x 0.2
      {0.0f, 0.0f, eMERGE_DETAIL, 14.7f},        // 147 x 0.1
  };
  for (const Case &c : cases)
    EXPECT_NEAR(MergeSmoothingRadius(1224, 816, 0.5f, c.curve, c.floor, c.kind), c.radius, 1e-3f)
        << c.curve << " " << c.floor << " " << c.kind;
  EXPECT_FLOAT_EQ(MergeSmoothingRadius(1224, 816, 0.0f, 0.0f, 0.0f, eMERGE_KERNEL), 0.0f);  // never negative

  // Passes: blur mode 0..3 -> 1..4, anything else 0; at least 1, at most the radius.
  const int modes[] = {0, 1, 2, 3, 7, -1};
  const float passes[] = {1, 2, 3, 4, 1, 1};
  for (size_t i = 0; i < std::size(modes); ++i) EXPECT_FLOAT_EQ(MergeSmoothingPasses(modes[i], 50.0f), passes[i]);
  EXPECT_FLOAT_EQ(MergeSmoothingPasses(3, 2.5f), 2.5f);
  EXPECT_FLOAT_EQ(MergeSmoothingPasses(3, 0.0f), 1.0f);
}

TEST(SeriesMergeRules, BandsCoverEveryRowExactlyOnce) {
  for (int stripes : {2, 8}) {
    for (int height = 1; height <= 2000; ++height) {
      const std::vector<SRowBand> bands = MergeFusionBands(height, stripes);
      ASSERT_EQ(bands.size(), static_cast<size_t>(stripes) * 64);
      int next = 0;
      for (const SRowBand &b : bands) {
        ASSERT_EQ(b.first, next) << height;
        ASSERT_GE(b.end, b.first) << height;
        next = b.end;
      }
      ASSERT_EQ(next, height) << "stripes " << stripes << " height " << height;
      // Stripe l ends at l / stripes of the picture.
      for (int l = 1; l < stripes; ++l)
        ASSERT_EQ(bands[static_cast<size_t>(l) * 64 - 1].end, l * height / stripes);
    }
  }
  for (int height = 1; height <= 2000; ++height) {
    const std::vector<SRowBand> bands = MergeBands(height);
    ASSERT_EQ(bands.size(), 64u);
    int next = 0;
    for (const SRowBand &b : bands) {
      ASSERT_EQ(b.first, next);
      next = b.end;
    }
    ASSERT_EQ(next, height);
  }
  EXPECT_TRUE(MergeBands(0).empty());
}

// ---------------------------------------------------------------------------
// Kernel calls

TEST_F(SeriesMergeTest, WeightMapRowsPerExposure) {
  CExposureSeries series;
  fill(series);
  series.MergeKernel = "MP_calcPixelHDRlumrgb";
  const float weights[3] = {0.2f, 1.0f, 0.6f};
  for (int k = 0; k < 3; ++k) series.Exposures[k]->GlobalWeight = weights[k];
  // The master stays inactive: M is its own AvgLuminance all the same.
  CExposure *master = series.MasterExposure;
  ASSERT_EQ(master, series.Exposures[1]);
  master->Active = false;
  master->AvgLuminance = 0.09f;
  series.Exposures[0]->AvgLuminance = 0.9f;  // M / ((L + 1) 0.5) = 0.095 -> 0.1
  series.Exposures[2]->AvgLuminance = 0.2f;

  LmvTest::RecordingExecutor rec;
  ASSERT_TRUE(series.CreateHDR(true));
  const auto calls = callsNamed(rec, "MP_calcPixelHDRlumrgb");
  ASSERT_EQ(calls.size(), 2u);
  const int active[2] = {0, 2};
  for (int c = 0; c < 2; ++c) {
    const CExposure *e = series.Exposures[active[c]];
    EXPECT_FLOAT_EQ(calls[c].rows[2][0], 0.75f * e->GlobalWeight + 0.25f);
    EXPECT_FLOAT_EQ(calls[c].rows[5][0], std::max(0.1f, 0.09f / ((e->AvgLuminance + 1.0f) * 0.5f)));
    EXPECT_EQ(calls[c].sourceBytesPerPixel, 6u);
    EXPECT_EQ(calls[c].destinationBytesPerPixel, 2u);
    EXPECT_EQ(calls[c].progressStep, 3);
    EXPECT_FLOAT_EQ(calls[c].progressScale, 0.25f);
    EXPECT_TRUE(calls[c].upload && calls[c].download);
  }
  EXPECT_FLOAT_EQ(calls[0].rows[5][0], 0.1f);
  EXPECT_NEAR(calls[1].rows[5][0], 0.15f, 1e-6f);
  // Weight maps were written only for the active exposures.
  EXPECT_NE(series.Exposures[0]->WeightMapPrev[0], 0);
  EXPECT_EQ(series.Exposures[1]->WeightMapPrev[0], 0);
}

TEST_F(SeriesMergeTest, KernelValuePullsRowFourAndOneExposureUsesTheAverage) {
  struct Case {
    const char *kernel;
    float v;
  } cases[] = {{"MP_calcPixelHDRaverage", 0.0f},  {"MP_calcPixelFastHDRrgrbgb", 0.07f},
               {"MP_calcPixelHDRlumentropy", 0.1f}, {"MP_calcPixelHDRrgbdetail", 0.13f},
               {"MP_calcPixelHDRsatlig", 0.15f},    {"MP_calcPixelSomethingElse", 0.0f}};
  for (const Case &c : cases) {
    EXPECT_FLOAT_EQ(MergeKernelValue(QString::fromLatin1(c.kernel)), c.v) << c.kernel;
    CExposureSeries series;
    fill(series, 32, 24);
    series.MergeKernel = QString::fromLatin1(c.kernel);
    series.MergeParameters[4][0] = 0.4f;
    LmvTest::RecordingExecutor rec([](const ExecuteKernelCall &) { return 0; });
    ASSERT_TRUE(series.CreateHDR(true));
    const auto calls = callsNamed(rec, c.kernel);
    ASSERT_EQ(calls.size(), 3u) << c.kernel;
    for (const auto &call : calls) EXPECT_NEAR(call.rows[4][0], c.v + (1.0f - c.v) * 0.4f, 1e-6f) << c.kernel;
  }

  // One active exposure: the average kernel whatever the operator.
  CExposureSeries series;
  fill(series, 32, 24);
  series.MergeKernel = "MP_calcPixelHDRlinear";
  series.Exposures[0]->Active = false;
  series.Exposures[2]->Active = false;
  LmvTest::RecordingExecutor rec;
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_EQ(callsNamed(rec, "MP_calcPixelHDRlinear").size(), 0u);
  EXPECT_EQ(callsNamed(rec, "MP_calcPixelHDRaverage").size(), 1u);
}

TEST_F(SeriesMergeTest, FinishingStepsFollowTheirSwitches) {
  struct Case {
    float denoise;
    bool weighedBW, sharp, heatmap;
    size_t denoiseCalls, bwCalls, halfBwCalls, sharpenCalls;
    int mapBands;
  } cases[] = {
      {0.0049f, false, false, false, 0, 0, 0, 0, 0},
      {0.005f, false, false, false, 2, 0, 0, 0, 0},
      {0.0f, true, false, false, 0, 1, 1, 0, 0},
      {0.0f, false, true, false, 0, 0, 0, 1, 0},
      {0.0f, false, false, true, 0, 0, 0, 0, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.denoise << c.weighedBW << c.sharp << c.heatmap);
    CExposureSeries series;
    fill(series, 32, 24);
    series.MergeParameters[2][0] = c.denoise;
    mergePanel.values.WeighedBW = c.weighedBW;
    mergePanel.values.FusionSharp = c.sharp;
    MP_UI_SetShowHeatmap(c.heatmap ? 1 : 0);
    TaskCounter::reset();
    LmvTest::RecordingExecutor rec;
    ASSERT_TRUE(series.CreateHDR(true));
    const auto denoise = callsNamed(rec, "MP_calcPixelDeNoiseMinMax");
    ASSERT_EQ(denoise.size(), c.denoiseCalls);
    for (const auto &call : denoise) {
      EXPECT_FLOAT_EQ(call.rows[0][0], c.denoise);
      const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
      for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(call.rows[1][i], curve[i]);
      EXPECT_FLOAT_EQ(call.rows[2][1], 100.0f);
      EXPECT_FLOAT_EQ(call.rows[3][0], 0.0f);
      EXPECT_EQ(call.progressStep, -1);
      EXPECT_EQ(call.sourceBytesPerPixel, 6u);
      EXPECT_EQ(call.destinationBytesPerPixel, 6u);
    }
    const auto bw = callsNamed(rec, "MP_calcPixelWeighedBW");
    const auto halfBw = callsNamed(rec, "MP_calcPixelHalfWeighedBW");
    ASSERT_EQ(bw.size(), c.bwCalls);
    ASSERT_EQ(halfBw.size(), c.halfBwCalls);
    if (c.weighedBW) {
      EXPECT_FLOAT_EQ(bw[0].rows[0][0], 0.0f);
      EXPECT_FLOAT_EQ(bw[0].rows[1][1], 100.0f);
      EXPECT_FLOAT_EQ(halfBw[0].rows[0][0], 0.05f);
      EXPECT_FLOAT_EQ(halfBw[0].rows[1][1], 100.0f);
    }
    const auto sharpen = callsNamed(rec, "MP_calcPixelSharpen");
    ASSERT_EQ(sharpen.size(), c.sharpenCalls);
    if (c.sharp) {
      EXPECT_FLOAT_EQ(sharpen[0].rows[0][0], 0.4f);
      EXPECT_FLOAT_EQ(sharpen[0].rows[2][1], 100.0f);
    }
    EXPECT_EQ(TaskCounter::runs[eAT_LUMINANCE_MAP_BAND].load(), c.mapBands);
  }
}

TEST_F(SeriesMergeTest, SumVariantsDifferAndAreAveraged) {
  const int w = 40, h = 30;
  const auto merged = [&](bool sum, const float rows[5]) {
    CExposureSeries series;
    fill(series, w, h);
    for (int k = 0; k < 5; ++k) series.MergeParameters[k][0] = rows[k];
    series.MergeKernel = "MP_calcPixelHDRlumrgb";  // reads rows 1 and 3
    mergePanel.values.FusionSum2 = sum;
    LmvTest::RecordingExecutor rec;
    EXPECT_TRUE(series.CreateHDR(true));
    std::vector<uint16_t> result(series.ImagePrev, series.ImagePrev + static_cast<size_t>(w) * h * 3);
    return std::make_pair(result, callsNamed(rec, "MP_calcPixelHDRlumrgb"));
  };
  const float base[5] = {0.5f, 0.5f, 0.0f, 0.5f, 0.5f};
  const auto [sumResult, calls] = merged(true, base);
  // Three variants of three exposures; rows 1, 3, 4 as the variant rule gives them.
  ASSERT_EQ(calls.size(), 9u);
  const float expected[3][3] = {{0.7f, 0.7f, 1.0f}, {0.3f, 0.3f, 0.75f}, {0.5f, 0.5f, 0.5f}};
  for (int e = 0; e < 3; ++e) {
    EXPECT_NEAR(calls[e * 3].rows[1][0], expected[e][0], 1e-6f);
    EXPECT_NEAR(calls[e * 3].rows[3][0], expected[e][1], 1e-6f);
    EXPECT_NEAR(calls[e * 3].rows[4][0], 0.07f + 0.93f * expected[e][2], 1e-6f);  // then the kernel value
    EXPECT_NEAR(calls[e * 3].progressOffset, e / 3.0f + 0.01f, 1e-6f);
  }
  // The sum is the mean of the three variants merged one by one.
  std::vector<std::vector<uint16_t>> single;
  for (int e = 0; e < 3; ++e) {
    const float rows[5] = {0.5f, expected[e][0], 0.0f, expected[e][1], expected[e][2]};
    single.push_back(merged(false, rows).first);
  }
  EXPECT_NE(single[0], single[2]);
  int worst = 0;
  for (size_t i = 0; i < sumResult.size(); ++i) {
    const int mean = (single[0][i] + single[1][i] + single[2][i]) / 3;
    worst = std::max(worst, std::abs(mean - static_cast<int>(sumResult[i])));
  }
  EXPECT_LE(worst, 1);
}

// ---------------------------------------------------------------------------
// Passes, merge state, stripes

TEST_F(SeriesMergeTest, PreviewModeDecidesWhichResultsAreWritten) {
  CExposureSeries series;
  fill(series);
  const size_t values = 48 * 32 * 3;
  series.Image = static_cast<unsigned short *>(std::malloc(values * 2));
  std::fill(series.Image, series.Image + values, 4242);

  CGlobalOptions::instance()->previewMode = true;
  LmvTest::RecordingExecutor previewRec;
  ASSERT_TRUE(series.CreateHDR(true));
  ASSERT_NE(series.ImagePrev, nullptr);
  EXPECT_TRUE(std::all_of(series.Image, series.Image + values, [](unsigned short v) { return v == 4242; }));
  EXPECT_NE(series.ImagePrev[0], 4242);
  for (const auto &call : previewRec.calls()) EXPECT_EQ(call.width, 48u);
  EXPECT_TRUE(CGlobalOptions::instance()->previewMode);

  CGlobalOptions::instance()->previewMode = false;
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_FALSE(std::all_of(series.Image, series.Image + values, [](unsigned short v) { return v == 4242; }));
  EXPECT_EQ(std::memcmp(series.Image, series.ImagePrev, values * 2), 0);  // same size, same inputs
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode);

  // A dropped full image is made again by the next full-size pass.
  CGlobalOptions::instance()->previewMode = true;
  series.DropFullImage();
  ASSERT_EQ(series.Image, nullptr);
  CGlobalOptions::instance()->previewMode = false;
  ASSERT_TRUE(series.CreateHDR(true));
  ASSERT_NE(series.Image, nullptr);
  EXPECT_EQ(std::memcmp(series.Image, series.ImagePrev, values * 2), 0);
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode);
}

TEST_F(SeriesMergeTest, UnforcedMergesFollowTheMergeState) {
  CExposureSeries series;
  fill(series);
  ASSERT_TRUE(series.CreateHDR(false));
  // No store in between: the state was reset, so the next call merges.
  EXPECT_TRUE(series.CreateHDR(false));
  EXPECT_EQ(mainWindow.results, 2);

  series.StoreMergeState();
  const size_t before = posted.size();
  {
    LmvTest::RecordingExecutor rec;
    EXPECT_FALSE(series.CreateHDR(false));
    EXPECT_TRUE(rec.calls().empty());
  }
  EXPECT_EQ(posted.size(), before);
  EXPECT_EQ(mainWindow.results, 2);
  // The failed test reset the state as well.
  EXPECT_TRUE(series.CreateHDR(false));

  // A change after the store merges.
  series.StoreMergeState();
  series.Exposures[0]->GlobalWeight = 0.9f;
  EXPECT_TRUE(series.CreateHDR(false));
  // The engine's panorama mode is put back on both kinds of return.
  MP_UI_SetPaintPanoramaMode(1);
  series.StoreMergeState();
  EXPECT_FALSE(series.CreateHDR(false));
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_TRUE(series.CreateHDR(true));
  EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
  EXPECT_EQ(MP_UI_GetCalcRunning(), 0);
}

TEST_F(SeriesMergeTest, FusionStripesAndMainWindowHooks) {
  for (int mode : {0, 1}) {
    CExposureSeries series;
    fill(series);
    mergePanel.values.FusionMode = mode;
    TaskCounter::reset();
    ASSERT_TRUE(series.CreateHDR(true));
    EXPECT_EQ(TaskCounter::runs[eAT_FUSE_BAND].load(), mode == 0 ? 128 : 512);
    EXPECT_EQ(TaskCounter::runs[eAT_FUSION_WEIGHTS_BAND].load(), 64);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRCurveSmoothing(), mode == 0 ? 0.0f : 1.0f);
  }
  // Every result enables saving and refreshes the title; from the third on the
  // timeline's highlights are cleared; the compare dock is refreshed unless
  // the post-processing dock is visible.
  EXPECT_EQ(mainWindow.saveEnabled, 2);
  EXPECT_EQ(mainWindow.titles, 2);
  EXPECT_EQ(mainWindow.highlightsCleared, 0);
  EXPECT_EQ(mainWindow.compareRefreshes, 2);
  EXPECT_EQ(mainWindow.fits, 2);
  CExposureSeries series;
  fill(series);
  mainWindow.postProcessingVisible = true;
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_EQ(mainWindow.highlightsCleared, 1);
  EXPECT_EQ(mainWindow.compareRefreshes, 2);

  // Light protection and the metric reach the engine.
  mergePanel.values.LightProtect = true;
  mergePanel.values.FusionMetric = 4;
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_FLOAT_EQ(MP_UI_GetHDRWeightFloor(), 0.1f);
  EXPECT_EQ(MP_hdr_weight_type, 4);
}

TEST_F(SeriesMergeTest, PinnedSettingsServeAMergeOffTheGuiThread) {
  CExposureSeries series;
  fill(series);
  SMergeSettings pinned = TakeMergeSettingsSnapshot();
  pinned.FusionMetric = 5;
  pinned.Luminance.autoWeights = false;
  pinned.Luminance.hasWeights = true;
  pinned.Luminance.r = 0.2f;
  pinned.Luminance.g = 0.3f;
  pinned.Luminance.b = 0.5f;
  mergePanel.values.FusionMetric = 2;
  const int applied = panels.applyCalls;
  bool merged = false;
  std::thread batch([&] {
    const MergeSettingsScope scope(pinned);
    merged = series.CreateHDR(true);
  });
  batch.join();
  EXPECT_TRUE(merged);
  EXPECT_EQ(MP_hdr_weight_type, 5);
  EXPECT_EQ(panels.applyCalls, applied) << "the options window was not read";
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.2f);
  EXPECT_FLOAT_EQ(g, 0.3f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  // On the GUI thread the windows are read.
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_EQ(MP_hdr_weight_type, 2);
  EXPECT_GT(panels.applyCalls, applied);
}

// ---------------------------------------------------------------------------
// Failures

namespace {
int s_Allocations = 0;
int s_FailAt = 0;  // the allocation number that fails and all later ones; 0: none
void *countingAllocator(size_t bytes) {
  ++s_Allocations;
  return (s_FailAt > 0 && s_Allocations >= s_FailAt) ? nullptr : std::malloc(bytes);
}
}  // namespace

TEST_F(SeriesMergeTest, ResultWithoutMemoryKeepsTheSeriesAndReports) {
  CExposureSeries series;
  fill(series);
  s_Allocations = 0;
  s_FailAt = 1;
  SetMergeBufferAllocator(countingAllocator);
  EXPECT_FALSE(series.CreateHDR(true));
  EXPECT_EQ(series.ImagePrev, nullptr);
  ASSERT_EQ(mainWindow.critical.size(), 1);
  EXPECT_EQ(mainWindow.critical[0], "Kritischer Fehler|Es steht nicht genug Arbeitsspeicher zur Verfügung.");
  EXPECT_TRUE(messages().contains("3|2|Es steht nicht genug Arbeitsspeicher zur Verfügung."));
  EXPECT_EQ(MP_UI_GetCalcRunning(), 0);

  // The preview result exists; the full-size pass finds no memory: the
  // preview result is current, the merge says false, the switch is back.
  s_FailAt = 0;
  ASSERT_TRUE(series.CreateHDR(true));
  const std::vector<uint16_t> previous(series.ImagePrev, series.ImagePrev + 48 * 32 * 3);
  s_Allocations = 0;
  s_FailAt = 1;
  CGlobalOptions::instance()->previewMode = false;
  EXPECT_FALSE(series.CreateHDR(true));
  EXPECT_EQ(series.Image, nullptr);
  EXPECT_EQ(std::vector<uint16_t>(series.ImagePrev, series.ImagePrev + 48 * 32 * 3), previous);
  EXPECT_FALSE(CGlobalOptions::instance()->previewMode);
}

TEST_F(SeriesMergeTest, SumBufferWithoutMemoryMergesOneVariant) {
  CExposureSeries series;
  fill(series);
  mergePanel.values.FusionSum3 = true;  // four variants
  s_Allocations = 0;
  s_FailAt = 3;  // the third sum buffer fails
  SetMergeBufferAllocator(countingAllocator);
  LmvTest::RecordingExecutor rec;
  // The result buffer is the fifth request: it is refused as well, so give
  // the series its result first.
  series.ImagePrev = static_cast<unsigned short *>(std::calloc(48 * 32 * 3, 2));
  ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_EQ(callsNamed(rec, "MP_calcPixelHDRaverage").size(), 3u);
  EXPECT_EQ(s_Allocations, 3);
}

TEST_F(SeriesMergeTest, NoActiveExposureLeavesTheResult) {
  CExposureSeries series;
  fill(series);
  series.ImagePrev = static_cast<unsigned short *>(std::malloc(48 * 32 * 6));
  std::fill(series.ImagePrev, series.ImagePrev + 48 * 32 * 3, 777);
  for (CExposure *e : series.Exposures) e->Active = false;
  LmvTest::RecordingExecutor rec;
  EXPECT_FALSE(series.CreateHDR(true));
  EXPECT_TRUE(rec.calls().empty());
  EXPECT_TRUE(std::all_of(series.ImagePrev, series.ImagePrev + 48 * 32 * 3, [](unsigned short v) { return v == 777; }));
  EXPECT_TRUE(std::any_of(posted.begin(), posted.end(), [](const ModelTest::Posted &p) { return p.key == 3 && p.type == 1; }));
  EXPECT_EQ(MP_UI_GetCalcRunning(), 0);

  CExposureSeries empty;
  EXPECT_FALSE(empty.CreateHDR(true));
  EXPECT_FALSE(empty.CreateHDR(false));
}

// ---------------------------------------------------------------------------
// Merges of generated brackets

// A 640 x 480 scene at mid radiance with two marked regions, a deep shadow
// (x 60..219) and a bright highlight (x 420..579), both on rows 160..319,
// shot at -2, 0 and +2 EV.
constexpr int kBracketWidth = 640, kBracketHeight = 480;

void fillBracket(CExposureSeries &series) {
  const int w = kBracketWidth, h = kBracketHeight;
  const auto radiance = [](int x, int y) {
    if (x >= 60 && x < 220 && y >= 160 && y < 320) return 0.03;  // shadow
    if (x >= 420 && x < 580 && y >= 160 && y < 320) return 3.0;  // highlight
    return 0.25 + 0.1 * std::sin(x * 0.05) * std::cos(y * 0.04);
  };
  SetSize(series, w, h);
  for (double ev : {-2.0, 0.0, 2.0}) {
    std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double v = TestSupport::ResponseCurve(radiance(x, y) * std::exp2(ev));
        const size_t o = (static_cast<size_t>(y) * w + x) * 3;
        rgb[o] = rgb[o + 1] = rgb[o + 2] = static_cast<uint16_t>(std::lround(v * 65535.0));
      }
    series.Exposures << ExposureFrom(rgb, w, h);
  }
}

TEST_F(SeriesMergeTest, AverageMergeTakesShadowsFromTheBrightAndHighlightsFromTheDarkExposure) {
  const int w = kBracketWidth;
  CExposureSeries series;
  fillBracket(series);
  series.UpdateMaster();
  series.MergeKernel = "MP_calcPixelHDRaverage";
  // The average operator gives every exposure one weight everywhere; the
  // integral fusion's well-exposedness metric picks the pixels.
  mergePanel.values.FusionMode = 1;
  mergePanel.values.FusionMetric = 4;
  ASSERT_TRUE(series.CreateHDR(true));

  const auto mean = [&](const unsigned short *image, int x0, int x1) {
    double sum = 0;
    for (int y = 200; y < 280; ++y)
      for (int x = x0; x < x1; ++x) sum += image[(static_cast<size_t>(y) * w + x) * 3 + 1];
    return sum / (80.0 * (x1 - x0));
  };
  const unsigned short *dark = series.Exposures[0]->ImagePrev;
  const unsigned short *bright = series.Exposures[2]->ImagePrev;
  const double shadow = mean(series.ImagePrev, 100, 180), highlight = mean(series.ImagePrev, 460, 540);
  SCOPED_TRACE(testing::Message() << "shadow " << shadow << " dark " << mean(dark, 100, 180) << " bright "
                                  << mean(bright, 100, 180) << " highlight " << highlight << " dark "
                                  << mean(dark, 460, 540) << " bright " << mean(bright, 460, 540));
  EXPECT_LT(std::fabs(shadow - mean(bright, 100, 180)), std::fabs(shadow - mean(dark, 100, 180)));
  EXPECT_LT(std::fabs(highlight - mean(dark, 460, 540)), std::fabs(highlight - mean(bright, 460, 540)));
  // The highlight keeps detail: it is not clipped like the bright exposure.
  EXPECT_LT(highlight, 60000.0);
  EXPECT_GT(shadow, mean(dark, 100, 180));
}

// The average operator gives every exposure one weight everywhere, so what
// each marked region takes from which exposure is decided by the fusion
// alone: the discrete fusion (the panel's default) makes the plain mean, the
// integral fusion weighs each exposure's pixel by the chosen metric. The
// expected values are worked out here from the pixels of the exposures, the
// metric formulas and the output curve at compression 0.5.
TEST_F(SeriesMergeTest, AverageMergeOfTheMarkedRegionsFollowsTheFusionMetric) {
  // Weight of a grey pixel of fraction c under metric t (no light protect).
  const auto metric = [](int t, double c) {
    const double m = c, p = c * c * c, q = std::sqrt(0.99 * m + 0.01);
    switch (t) {
      case 0: return 1 - m;
      case 1: return (1 - 0.999 * p) * (1 - 0.999 * p);
      case 2: return 1 - 0.999 * c;
      case 3: return (1 - q) * (1 - m);
      case 4: return 0.9 * q * (1 - p) + 0.1 * (1 - m);
      case 5: return 0.9 * m * (1 - p) + 0.1 * (1 - m);
      default: return q * (1 - 0.999 * p) * (1 - m) * (1 - m);
    }
  };
  // Output curve of the fusion at compression 0.5, onto 0..65535.
  const auto curve = [](double v) {
    const auto s = [](double x) { return 1.0 / (std::exp(-(10 * x - 5) * 0.1) * 0.871 + 1); };
    return (s(v) - s(0)) * 65535.0 / (s(1) - s(0));
  };
  struct Case {
    int mode, metric;
    bool shadowFromBright, highlightFromDark;
  };
  const Case cases[] = {
      {0, 0, false, false}, {0, 4, false, false},  // discrete: the plain mean whatever the metric
      {1, 0, false, true},  {1, 1, false, true},   // metrics that favour dark pixels
      {1, 2, false, false},                        // a clipped pixel keeps 0.001 of its weight
      {1, 3, false, true},  {1, 6, false, true},
      {1, 4, true, true},   {1, 5, true, true},    // brighter unclipped pixels weigh more
  };
  const int w = kBracketWidth;
  const struct {
    const char *name;
    int x0, x1;
  } regions[] = {{"shadow", 100, 180}, {"highlight", 460, 540}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "fusion mode " << c.mode << " metric " << c.metric);
    CExposureSeries series;
    fillBracket(series);
    series.UpdateMaster();
    series.MergeKernel = "MP_calcPixelHDRaverage";
    mergePanel.values.FusionMode = c.mode;
    mergePanel.values.FusionMetric = c.metric;
    ASSERT_TRUE(series.CreateHDR(true));
    for (const auto &region : regions) {
      SCOPED_TRACE(region.name);
      // Every exposure is flat inside the region; its centre pixel stands for it.
      double channel[3], weight[3];
      for (int k = 0; k < 3; ++k) {
        channel[k] = series.Exposures[k]->ImagePrev[(static_cast<size_t>(240) * w + (region.x0 + region.x1) / 2) * 3 + 1] / 65535.0;
        weight[k] = c.mode == 0 ? 1.0 : metric(c.metric, channel[k]);
      }
      const double fused = (weight[0] * channel[0] + weight[1] * channel[1] + weight[2] * channel[2]) /
                           (weight[0] + weight[1] + weight[2]);
      const double expected = curve(fused);
      double lowest = 65535, highest = 0;
      for (int y = 200; y < 280; y += 7)
        for (int x = region.x0; x < region.x1; x += 7) {
          const double v = series.ImagePrev[(static_cast<size_t>(y) * w + x) * 3 + 1];
          lowest = std::min(lowest, v);
          highest = std::max(highest, v);
        }
      // The discrete fusion's integer weights lose a few parts in 10^4.
      const double tolerance = c.mode == 0 ? 24.0 : 2.0;
      EXPECT_NEAR(lowest, expected, tolerance);
      EXPECT_NEAR(highest, expected, tolerance);
      // Whose value the region carries: the exposure nearest to the fused one.
      const double dark = curve(channel[0]), bright = curve(channel[2]);
      if (std::string(region.name) == "shadow")
        EXPECT_EQ(std::fabs(expected - bright) < std::fabs(expected - dark), c.shadowFromBright);
      else
        EXPECT_EQ(std::fabs(expected - dark) < 1.0, c.highlightFromDark)
            << "fused " << expected << " dark " << dark;
    }
  }
}

}  // namespace

namespace {

// The batch window's series merge for their previews; they are no result of
// the main window and must leave its counter, actions, title, preview and
// compare dock alone (the counter's third result cleared the timeline).
TEST_F(SeriesMergeTest, BatchSeriesMergesLeaveTheMainWindowAlone) {
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  SetSize(series, 48, 32);
  for (int k = 0; k < 3; ++k) {
    std::vector<uint16_t> rgb(static_cast<size_t>(48) * 32 * 3, static_cast<uint16_t>(8000 + 15000 * k));
    series.Exposures << ExposureFrom(rgb, 48, 32);
  }
  series.UpdateMaster();
  series.MergeKernel = "MP_calcPixelHDRaverage";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(series.CreateHDR(true));
  EXPECT_NE(series.ImagePrev, nullptr);
  EXPECT_EQ(mainWindow.results, 0);
  EXPECT_EQ(mainWindow.saveEnabled, 0);
  EXPECT_EQ(mainWindow.highlightsCleared, 0);
  EXPECT_EQ(mainWindow.titles, 0);
  EXPECT_EQ(mainWindow.fits, 0);
  EXPECT_EQ(mainWindow.compareRefreshes, 0);
}

}  // namespace
