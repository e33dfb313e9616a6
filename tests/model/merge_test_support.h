#pragma once
// Pieces shared by the tests of the series merge, weights, optimisation and
// deghosting: exposures made from pictures in memory, stand-ins for the merge
// panel and the main window, and a fixture that puts every switch the merge
// touches back afterwards.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "engine/measure/luminance_stats.h"
#include "model/alignment_thread.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "model/hosts/merge_hosts.h"
#include "model/series_merge.h"
#include "tests/model/model_test_support.h"

namespace MergeSupport {

// An exposure whose full image and preview are both the given picture.
inline CExposure *ExposureFrom(const std::vector<uint16_t> &rgb, int width, int height) {
  // The caller owns the result. rgb has to hold width x height x 3 samples, as Grey makes them:
  // both copies go by the vector's length, not by the size of the buffers.
  auto *e = new CExposure();
  e->Width = e->WidthPrev = width;
  e->Height = e->HeightPrev = height;
  // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that returns a
  // value.
  EXPECT_TRUE(e->Allocate());
  std::memcpy(e->Image, rgb.data(), rgb.size() * sizeof(uint16_t));
  std::memcpy(e->ImagePrev, rgb.data(), rgb.size() * sizeof(uint16_t));
  e->AvgLuminance = MP_UI_GetAverageLuminance(static_cast<float>(width), static_cast<float>(height), e->Image);
  return e;
}

inline std::vector<uint16_t> Grey(int width, int height, uint16_t value) {
  // The cast comes first so that the whole product is formed in size_t; 4 x 2 pixels give 24
  // samples.
  return std::vector<uint16_t>(static_cast<size_t>(width) * height * 3, value);
}

inline void SetSize(CExposureSeries &series, int width, int height) {
  series.Width = series.WidthPrev = width;
  series.Height = series.HeightPrev = height;
}

class MergePanelStandIn : public MergePanelReader {
 public:
  SMergeSettings values;
  // Sets just the fields named here; the others in s keep what the caller put there.
  void readMergePanel(SMergeSettings &s) const override {
    s.FusionMode = values.FusionMode;
    s.FusionMetric = values.FusionMetric;
    s.LightProtect = values.LightProtect;
    s.FusionSum1 = values.FusionSum1;
    s.FusionSum2 = values.FusionSum2;
    s.FusionSum3 = values.FusionSum3;
    s.DepthMapInvert = values.DepthMapInvert;
    s.Compression = values.Compression;
    s.WeighedBW = values.WeighedBW;
    s.FusionSharp = values.FusionSharp;
  }
};

class MainWindowStandIn : public MergeMainWindowHost {
 public:
  int saveEnabled = 0, results = 0, highlightsCleared = 0, titles = 0, fits = 0, compareRefreshes = 0;
  QStringList critical;
  QString host;
  bool postProcessingVisible = false;
  void enableSaveProjectAction() override { ++saveEnabled; }
  // Counts before it returns, so the first result is number 1.
  int countResult() override { return ++results; }
  void clearTimelineHighlights() override { ++highlightsCleared; }
  void refreshWindowTitle() override { ++titles; }
  void fitPreviewAfterFirstResult() override { ++fits; }
  void refreshCompareDock() override { ++compareRefreshes; }
  void showCriticalMessage(const QString &title, const QString &text) override { critical << title + "|" + text; }
  QString pluginApplicationName() const override { return host; }
  bool postProcessingDockVisible() const override { return postProcessingVisible; }
};

// Counts the thread runs of each task (observer on the worker threads).
struct TaskCounter {
  // Indexed by task number from 1, hence the extra element; runs[0] stays 0. Atomic because
  // several workers may count at once.
  static inline std::atomic<int> runs[kAlignmentTaskCount + 1];
  static void observe(CAlignmentThread *thread, bool started) {
    // Calls with started false are passed over, so a run counts once.
    if (started && thread->m_iTask >= 1 && thread->m_iTask <= kAlignmentTaskCount) ++runs[thread->m_iTask];
  }
  static void reset() {
    for (auto &r : runs) r = 0;
  }
};

class MergeFixture : public ModelTest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    SetMergePanelReader(&mergePanel);
    SetMergeMainWindowHost(&mainWindow);
    TaskCounter::reset();
    SetAlignmentRunObserver(TaskCounter::observe);
  }
  void TearDown() override {
    // The observer and both hosts go before the fixture does, since the hosts are pointers to its
    // members.
    SetAlignmentRunObserver(nullptr);
    SetMergePanelReader(nullptr);
    SetMergeMainWindowHost(nullptr);
    SetMergeBufferAllocator(nullptr);
    // MoverMergeFixture turns previewMode off and relies on this line to turn it on again.
    CGlobalOptions::instance()->previewMode = true;
    CGlobalOptions::instance()->realtimeMode = true;
    MP_UI_SetShowHeatmap(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetPaintPanoramaMode(0);
    MP_UI_SetLogOutput(1);
    MP_UI_SetAlignMTBSize(4);
    ModelFixture::TearDown();
  }

  MergePanelStandIn mergePanel;
  MainWindowStandIn mainWindow;
};

}  // namespace MergeSupport
