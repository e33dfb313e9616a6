// A cancel raised in the middle of a run of the series model: the run reports
// failure, takes the cancel flag, and the series' result and exposures are
// bit for bit what they were before the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/settings.h"
#include "tests/model/merge_test_support.h"

using namespace MergeSupport;

namespace {

// Raises the engine cancel flag at the n-th message that reaches the progress
// window (0: never) and counts the messages, as the window's cancel button
// would in the middle of a run.
struct CancelAtReport {
  static inline int target = 0;
  static inline int count = 0;
  static void report(int, float) {
    if (++count == target) MP_UI_SetAbort(1);
  }
  explicit CancelAtReport(int n) {
    target = n;
    count = 0;
    ModelTest::RecordingWindow::onMessage = &CancelAtReport::report;
  }
  ~CancelAtReport() { ModelTest::RecordingWindow::onMessage = nullptr; }
};

std::vector<uint16_t> Copy(const unsigned short *buffer, size_t values) {
  if (buffer == nullptr) return {};
  return std::vector<uint16_t>(buffer, buffer + values);
}

// The series' result images and every exposure's pixels and weight maps.
struct SeriesState {
  std::vector<std::vector<uint16_t>> buffers;
  float dynamicRange = 0.0f;
  bool operator==(const SeriesState &o) const { return buffers == o.buffers && dynamicRange == o.dynamicRange; }
};

SeriesState StateOf(const CExposureSeries &series) {
  SeriesState state;
  const size_t full = static_cast<size_t>(series.Width) * series.Height;
  const size_t prev = static_cast<size_t>(series.WidthPrev) * series.HeightPrev;
  state.buffers.push_back(Copy(series.Image, full * 3));
  state.buffers.push_back(Copy(series.ImagePrev, prev * 3));
  for (const CExposure *e : series.Exposures) {
    const size_t ef = static_cast<size_t>(e->Width) * e->Height;
    const size_t ep = static_cast<size_t>(e->WidthPrev) * e->HeightPrev;
    state.buffers.push_back(Copy(e->Image, ef * 3));
    state.buffers.push_back(Copy(e->ImagePrev, ep * 3));
    state.buffers.push_back(Copy(e->WeightMap, ef));
    state.buffers.push_back(Copy(e->WeightMapPrev, ep));
  }
  state.dynamicRange = series.DynamicRange;
  return state;
}

class SeriesCancelTest : public MergeFixture {
 protected:
  void fill(CExposureSeries &series, int w = 48, int h = 32) {
    SetSize(series, w, h);
    for (int k = 0; k < 3; ++k) {
      std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
      for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint16_t>(std::min<size_t>(65535, (i * 37 % 20000) + 12000 * k + 2000));
      series.Exposures << ExposureFrom(rgb, w, h);
    }
    series.UpdateMaster();
    series.MergeKernel = "MP_calcPixelHDRlumrgb";
  }
};

}  // namespace

TEST_F(SeriesCancelTest, CancelledMergeKeepsResultAndExposures) {
  for (const bool previewOnly : {true, false}) {
    SCOPED_TRACE(previewOnly ? "preview pass" : "preview and full pass");
    CGlobalOptions::instance()->previewMode = previewOnly;
    CExposureSeries series;
    fill(series);
    // A first merge gives a result the cancelled runs must leave alone; the
    // exposures' brightness changes so that a second merge would differ.
    ASSERT_TRUE(series.CreateHDR(true));
    for (CExposure *e : series.Exposures)
      for (int i = 0; i < series.Width * series.Height * 3; ++i) {
        e->Image[i] = static_cast<uint16_t>(e->Image[i] / 2 + 97);
        if (i < series.WidthPrev * series.HeightPrev * 3) e->ImagePrev[i] = static_cast<uint16_t>(e->ImagePrev[i] / 2 + 97);
      }
    const SeriesState before = StateOf(series);

    int reports = 0;
    {
      CExposureSeries probe;
      fill(probe);
      CancelAtReport counter(0);
      ASSERT_TRUE(probe.CreateHDR(true));
      reports = CancelAtReport::count;
    }
    ASSERT_GE(reports, 2);
    for (const int at : {1, reports / 2, reports - 1}) {
      SCOPED_TRACE(at);
      {
        CancelAtReport cancel(at);
        EXPECT_FALSE(series.CreateHDR(true));
      }
      EXPECT_EQ(MP_UI_GetAbort(), 0);
      EXPECT_TRUE(StateOf(series) == before);
    }
    // Without a cancel the merge runs again and changes the result.
    EXPECT_TRUE(series.CreateHDR(true));
    EXPECT_FALSE(StateOf(series) == before);
  }
}

TEST_F(SeriesCancelTest, MergeStartedWhileCancelledDoesNothing) {
  CExposureSeries series;
  fill(series);
  const SeriesState before = StateOf(series);
  ASSERT_EQ(series.ImagePrev, nullptr);
  MP_UI_SetAbort(1);
  EXPECT_FALSE(series.CreateHDR(true));
  EXPECT_EQ(MP_UI_GetAbort(), 0);
  EXPECT_EQ(series.ImagePrev, nullptr);
  EXPECT_TRUE(StateOf(series) == before);
}

TEST_F(SeriesCancelTest, CancelledPreparationKeepsNoHalfPreparedImage) {
  LoadingOptions options = ModelTest::AllStepsOff();
  options.DenoiseGroupBox = true;
  options.DenoiseQuality = 1;
  options.DenoiseHotPixelCheckBox = true;
  options.WhiteBalanceGroupBox = true;
  options.OptimizeGroupBox = true;
  options.OptimizeDarkGreyCheckBox = true;
  const LoadingOptionsScope scope(options);

  int messages = 0;
  {
    CancelAtReport counter(0);
    CExposure e;
    FIBITMAP *bitmap = ModelTest::MakeGreyBitmap(64, 48, 90);
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/a.tif"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    messages = CancelAtReport::count;
  }
  ASSERT_GE(messages, 2);
  int cancelledRuns = 0;
  for (int at = 1; at <= messages; ++at) {
    SCOPED_TRACE(at);
    CExposure e;
    FIBITMAP *bitmap = ModelTest::MakeGreyBitmap(64, 48, 90);
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/a.tif"), bitmap));
    bool prepared = false;
    {
      CancelAtReport cancel(at);
      prepared = e.Prepare(bitmap, -1.0f);
    }
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    if (prepared) {
      // The last messages come after the last kernel: nothing was cancelled.
      EXPECT_NE(e.Image, nullptr);
      continue;
    }
    ++cancelledRuns;
    EXPECT_EQ(e.LastFailure(), CExposure::eCANCELLED);
    EXPECT_EQ(e.Image, nullptr);
    EXPECT_EQ(e.ImagePrev, nullptr);
  }
  EXPECT_GE(cancelledRuns, 2);
}
