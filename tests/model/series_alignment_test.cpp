// Alignment of a series to its master: the real alignment engine on a
// shifted synthetic scene, the temporary re-exposure and its restoration,
// and, with scripted stage results, the exclusion rules, the reports, the
// pass count, the stage enabling, the valid rectangle and its crop, the work
// buffers and the ways out.

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "engine/align/align_settings.h"
#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "model/alignment_thread.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/series_alignment.h"
#include "model/series_loading.h"
#include "tests/engine/align/align_test_support.h"
#include "tests/model/model_test_support.h"
#include "tests/support/recording_executor.h"

using namespace ModelTest;

namespace {

constexpr int kStageTasks[5] = {eAT_ALIGN_ROTATE, eAT_ALIGN_SCROLL, eAT_ALIGN_ZOOM, eAT_ALIGN_DETAIL,
                                eAT_ALIGN_MIKRO};

// ---------------------------------------------------------------------------
// Scripted stages: every alignment task asks the script for its outcome and
// is recorded.

struct Outcome {
  int code = 0;
  float before = 0.0f;
  float after = 0.0f;
  bool rectangle = false;  // report left, top, right, bottom below
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TaskCall {
  int task;
  int pass;
  int index;
  unsigned char *buffer;
  int width;
  int height;
};

std::mutex s_Mutex;
std::function<Outcome(int task, int pass, int index)> s_Script;
std::vector<TaskCall> s_Calls;

void scriptedStage(CAlignmentThread &t) {
  const Outcome o = s_Script ? s_Script(t.m_iTask, t.m_iPass, t.m_iIndex) : Outcome{};
  t.m_iResult = o.code;
  t.m_fMatchBefore = o.before;
  t.m_fMatchAfter = o.after;
  if (o.rectangle) {
    t.m_iLeft = o.left;
    t.m_iTop = o.top;
    t.m_iRight = o.right;
    t.m_iBottom = o.bottom;
  }
  std::lock_guard<std::mutex> lock(s_Mutex);
  s_Calls.push_back({t.m_iTask, t.m_iPass, t.m_iIndex, t.m_pBuffer, t.m_iWidth, t.m_iHeight});
}

// Buffer allocator that refuses chosen requests and counts them.
std::atomic<int> s_WorkRequests{0};
std::atomic<int> s_FailWorkRequest{0};  // 1-based; 0 none
std::atomic<bool> s_FailBitmap{false};
void *countingAllocator(EAlignBuffer kind, std::size_t bytes) {
  if (kind == EAlignBuffer::eMasterBitmap) return s_FailBitmap ? nullptr : std::malloc(bytes);
  const int n = ++s_WorkRequests;
  return n == s_FailWorkRequest ? nullptr : std::malloc(bytes);
}

// A textured picture whose brightness follows `scale` (0..1).
CExposure *textured(int w, int h, const QString &name, double scale, int seed = 0) {
  auto *e = new CExposure;
  e->Width = w;
  e->Height = h;
  e->WidthPrev = std::max(1, w / 2);
  e->HeightPrev = std::max(1, h / 2);
  e->FileName = name;
  EXPECT_TRUE(e->Allocate());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const int v = ((x * 7 + y * 13 + c * 5 + seed) % 97) * 600 + 2000;
        e->Image[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(std::min(65535.0, v * scale));
      }
  // Painted weights, and previews that only a rebuild can make right.
  for (int i = 0; i < w * h; ++i) e->ManualWeightMap[i] = static_cast<short>((i * 37 + seed) % 2001 - 1000);
  std::fill(e->ImagePrev, e->ImagePrev + static_cast<size_t>(e->WidthPrev) * e->HeightPrev * 3, 1);
  std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + static_cast<size_t>(e->WidthPrev) * e->HeightPrev, 7);
  return e;
}

void addTo(CExposureSeries &s, CExposure *e, bool master = false) {
  if (s.Exposures.isEmpty()) {
    s.Width = e->Width;
    s.Height = e->Height;
    s.WidthPrev = e->WidthPrev;
    s.HeightPrev = e->HeightPrev;
  }
  s.Exposures.append(e);
  if (master) {
    e->Master = true;
    s.MasterExposure = e;
  }
}

std::vector<unsigned short> imageOf(const CExposure *e) {
  return std::vector<unsigned short>(e->Image, e->Image + static_cast<size_t>(e->Width) * e->Height * 3);
}

// The preview image followed by the manual weight preview.
std::vector<unsigned short> previewOf(const CExposure *e) {
  const size_t n = static_cast<size_t>(e->WidthPrev) * e->HeightPrev;
  std::vector<unsigned short> out(e->ImagePrev, e->ImagePrev + n * 3);
  out.insert(out.end(), e->ManualWeightMapPrev, e->ManualWeightMapPrev + n);
  return out;
}

void setPreview(CExposure *e, const std::vector<unsigned short> &planes) {
  const size_t n = static_cast<size_t>(e->WidthPrev) * e->HeightPrev;
  std::copy(planes.begin(), planes.begin() + n * 3, e->ImagePrev);
  for (size_t i = 0; i < n; ++i) e->ManualWeightMapPrev[i] = static_cast<short>(planes[n * 3 + i]);
}

// Largest difference of two pictures.
int maxDifference(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b) {
  int d = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

// A picture sent out by the temporary re-exposure from 0.5 to `value` and
// back, computed from the re-exposure's definition: every channel through
// trunc((c / 65535)^k x 65535) with k = (1.5 - new)^1.3 / (1.5 - old)^1.3,
// once each way. The two truncations are why a round trip can be off by
// more than one unit.
std::vector<unsigned short> roundTrip(const std::vector<unsigned short> &image, float value) {
  const auto table = [](float from, float to) {
    const double k = std::pow(1.5 - static_cast<double>(to), 1.3) / std::pow(1.5 - static_cast<double>(from), 1.3);
    std::vector<unsigned short> t(65536);
    for (int i = 0; i < 65536; ++i)
      t[i] = static_cast<unsigned short>(std::min(65535.0, std::pow(i / 65535.0, k) * 65535.0));
    return t;
  };
  const std::vector<unsigned short> out = table(0.5f, value), back = table(value, 0.5f);
  std::vector<unsigned short> result(image.size());
  for (size_t i = 0; i < image.size(); ++i) result[i] = back[out[image[i]]];
  return result;
}

// The preview that a rebuild from the exposure's current image gives.
std::vector<unsigned short> freshPreview(CExposure *e) {
  const std::vector<unsigned short> kept = previewOf(e);
  e->UpdatePreview();
  std::vector<unsigned short> fresh = previewOf(e);
  setPreview(e, kept);
  return fresh;
}

class SeriesAlignmentTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    RecordingWindow::progressSink = &progressValues;
    MP_UI_SetParallelFileIO(1);
    MP_UI_SetPreviewSize(0.01f);
    MP_UI_SetPreviewSizeMode(0);
    MP_UI_SetLogOutput(0);
    MP_UI_SetCalcForceMode(0);
    options.AlignmentQuality = 2;
    scope = std::make_unique<LoadingOptionsScope>(options);
  }
  void TearDown() override {
    scope.reset();
    for (int task : kStageTasks) SetAlignmentTaskHook(task, nullptr);
    SetAlignBufferAllocator(nullptr);
    s_Script = nullptr;
    s_Calls.clear();
    s_WorkRequests = 0;
    s_FailWorkRequest = 0;
    s_FailBitmap = false;
    MP_UI_SetAlignIterative(0);
    MP_UI_SetLogOutput(0);
    MP_UI_SetPreviewSize(1.0f);
    ModelFixture::TearDown();
  }

  void script(std::function<Outcome(int, int, int)> f) {
    s_Script = std::move(f);
    for (int task : kStageTasks) SetAlignmentTaskHook(task, scriptedStage);
  }
  void setQuality(int level) {
    options.AlignmentQuality = level;
    // Scopes nest: the old one goes first.
    scope.reset();
    scope = std::make_unique<LoadingOptionsScope>(options);
  }

  // The (pass, index) pairs of the recorded tasks of one task id.
  std::set<std::pair<int, int>> tasksOf(int task) const {
    std::set<std::pair<int, int>> out;
    for (const TaskCall &c : s_Calls)
      if (c.task == task) out.insert({c.pass, c.index});
    return out;
  }
  int lastPass() const {
    int p = 0;
    for (const TaskCall &c : s_Calls) p = std::max(p, c.pass);
    return p;
  }
  bool hasMessage(const QString &line) const { return messages().contains(line); }
  bool progressOnePosted() const {
    for (const auto &[key, value] : progressValues)
      if (key == 6 && value >= 1.0f) return true;
    return false;
  }

  LoadingOptions options;
  std::unique_ptr<LoadingOptionsScope> scope;
  std::vector<std::pair<int, float>> progressValues;
};

// ---------------------------------------------------------------------------
// The real engine

TEST_F(SeriesAlignmentTest, ShiftStageAlignsAShiftedSceneAndCropsToTheCommonArea) {
  const int w = 540, h = 524;
  const AlignTest::SceneView view(w, h, 11);
  const AlignTest::Image masterPixels = view.Moved(0.0, 0.0, 0.0);
  const AlignTest::Image movedPixels = view.Moved(0.0, 7.0, 5.0);
  CExposureSeries series;
  CExposure *master = textured(w, h, "master.tif", 1.0);
  CExposure *moved = textured(w, h, "moved.tif", 1.0);
  std::copy(masterPixels.begin(), masterPixels.end(), master->Image);
  std::copy(movedPixels.begin(), movedPixels.end(), moved->Image);
  addTo(series, master, true);
  addTo(series, moved);
  const auto masterExpected = roundTrip(masterPixels, 1 - MP_UI_GetAverageLuminance(w, h, master->Image));

  series.Align(1, true, false, false, false, false, 0.5f, 0.5f, true, 1, false, nullptr);

  EXPECT_TRUE(hasMessage("6|0|moved.tif wurde erfolgreich ausgerichtet")) << messages().join("\n").toStdString();
  EXPECT_TRUE(hasMessage("6|0|Unnötige Bereiche werden entfernt"));
  // The shifted content leaves 7 columns on the right and 5 rows at the
  // bottom empty; what remains is larger than 500 x 500 and kept as it is.
  ASSERT_EQ(series.Width, w - 7);
  ASSERT_EQ(series.Height, h - 5);
  for (const CExposure *e : series.Exposures) {
    EXPECT_EQ(e->Width, w - 7);
    EXPECT_EQ(e->Height, h - 5);
    EXPECT_EQ(e->WidthPrev, series.WidthPrev);
  }
  // The aligned exposure holds the master's pixels of the kept area.
  int mismatches = 0;
  for (int y = 0; y < h - 5; ++y)
    for (int x = 0; x < w - 7; ++x)
      for (int c = 0; c < 3; ++c)
        if (moved->Image[(static_cast<size_t>(y) * (w - 7) + x) * 3 + c] !=
            masterPixels[(static_cast<size_t>(y) * w + x) * 3 + c])
          ++mismatches;
  EXPECT_EQ(mismatches, 0);
  // The master is back at its brightness, its previews rebuilt.
  int masterMismatches = 0;
  for (int y = 0; y < h - 5; ++y)
    for (int x = 0; x < w - 7; ++x)
      for (int c = 0; c < 3; ++c)
        if (master->Image[(static_cast<size_t>(y) * (w - 7) + x) * 3 + c] !=
            masterExpected[(static_cast<size_t>(y) * w + x) * 3 + c])
          ++masterMismatches;
  EXPECT_EQ(masterMismatches, 0);
  for (CExposure *e : series.Exposures) EXPECT_EQ(previewOf(e), freshPreview(e)) << e->FileName.toStdString();
  EXPECT_TRUE(progressOnePosted());
}

TEST_F(SeriesAlignmentTest, MasterAndExtremeExposuresEndWithTheirBrightness) {
  const int w = 96, h = 80;
  CExposureSeries series;
  // One texture at three brightness levels, so that the stages find
  // nothing to align and every change is the re-exposure's.
  CExposure *dark = textured(w, h, "dark.tif", 0.012);
  CExposure *master = textured(w, h, "master.tif", 0.55);
  CExposure *bright = textured(w, h, "bright.tif", 1.0);
  for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
    bright->Image[i] = static_cast<unsigned short>(63800 + (bright->Image[i] - 2000) * 1700 / 57600);
  addTo(series, dark);
  addTo(series, master, true);
  addTo(series, bright);
  MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
  ASSERT_LE(MP_UI_GetAverageLuminance(w, h, dark->Image), 0.02f);
  ASSERT_GE(MP_UI_GetAverageLuminance(w, h, bright->Image), 0.98f);
  const float masterLuminance = MP_UI_GetAverageLuminance(w, h, master->Image);
  const float darkLuminance = MP_UI_GetAverageLuminance(w, h, dark->Image);
  const float brightLuminance = MP_UI_GetAverageLuminance(w, h, bright->Image);
  const auto darkExpected = roundTrip(imageOf(dark), (1 - darkLuminance) * (1 - darkLuminance));
  const auto masterExpected = roundTrip(imageOf(master), 1 - masterLuminance);
  const auto brightExpected = roundTrip(imageOf(bright), (1 - brightLuminance) * (1 - brightLuminance));
  const auto masterBefore = imageOf(master);

  {
    LmvTest::RecordingExecutor recorder;
    series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
    // Master out and back, the two extremes out and back (all in place, on the
    // series' size), then nothing else: no synthetic exposure here.
    ASSERT_EQ(recorder.calls().size(), 6u);
    for (const LmvTest::RecordedCall &call : recorder.calls()) {
      EXPECT_EQ(call.name, "MP_calcPixelReExposePicture");
      EXPECT_EQ(call.width, unsigned(w));
      EXPECT_EQ(call.progressStep, -1);
      EXPECT_TRUE(call.upload && call.download);
      EXPECT_EQ(call.logOutput, 1);
    }
    EXPECT_EQ(recorder.calls()[0].rows[0][0], 0.5f);
    EXPECT_EQ(recorder.calls().back().rows[1][0], 0.5f);
  }
  EXPECT_TRUE(hasMessage("6|0|dark.tif wird temporär umbelichtet"));
  EXPECT_TRUE(hasMessage("6|0|bright.tif wird temporär umbelichtet"));
  EXPECT_FALSE(hasMessage("6|0|master.tif wird temporär umbelichtet"));
  EXPECT_TRUE(hasMessage("6|0|Masterbild wird temporär umbelichtet"));
  EXPECT_TRUE(hasMessage("6|0|Masterbild wird wieder hergestellt"));
  EXPECT_FALSE(hasMessage("6|0|dark.tif wurde erfolgreich ausgerichtet"));
  EXPECT_FALSE(hasMessage("6|0|bright.tif wurde erfolgreich ausgerichtet"));
  EXPECT_EQ(imageOf(master), masterExpected);
  EXPECT_EQ(imageOf(dark), darkExpected);
  EXPECT_EQ(imageOf(bright), brightExpected);
  EXPECT_LE(maxDifference(imageOf(master), masterBefore), 2);
  EXPECT_EQ(MP_UI_GetLogOutput(), 0);
}

// ---------------------------------------------------------------------------
// Re-exposure bounds

TEST_F(SeriesAlignmentTest, LuminanceBoundsOfTheTemporaryReExposureAreInclusive) {
  script([](int, int, int) { return Outcome{-5}; });
  MP_UI_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
  // 20 x 20 pictures are measured on 5 x 5 samples (every 4th pixel of every
  // 4th row), each sample its channel value / 65536: `high` samples at v + 1
  // and the others at v.
  struct Case {
    const char *name;
    int v;
    int high;
    bool reExposed;
  } cases[] = {
      {"exactly 0.02", 1310, 18, true},  // 25 x 0.02 x 65536 = 32768 = 25 x 1310 + 18
      {"exactly 0.98", 64225, 7, true},  // 25 x 0.98 x 65536 = 1605632 = 25 x 64225 + 7
      {"0.021", 1376, 0, false},
      {"0.979", 64159, 0, false},
      {"0.01", 655, 0, true},
      {"0.99", 64880, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    posted.clear();
    CExposureSeries series;
    addTo(series, textured(20, 20, "master.tif", 0.5), true);
    CExposure *e = textured(20, 20, "probe.tif", 1.0);
    int k = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        // Every pixel of a 4 x 4 block takes its sample's value.
        const int sample = (y / 4) * 5 + x / 4;
        const int v = c.v + (sample < c.high ? 1 : 0);
        for (int ch = 0; ch < 3; ++ch) e->Image[k++] = static_cast<unsigned short>(v);
      }
    addTo(series, e);
    const auto before = imageOf(e);
    const float l = MP_UI_GetAverageLuminance(20, 20, e->Image);
    // Every re-exposure runs inside the alignment's hold of the engine run lock.
    bool locked = true;
    LmvTest::RecordingExecutor recorder([&](const ExecuteKernelCall &call) {
      locked = locked && MP_EngineRunLockHeld();
      return OpenCLManager::instance()->executeKernel(call.name, call.width, call.height, call.source,
                                                      call.destination, call.sourceBytesPerPixel,
                                                      call.destinationBytesPerPixel, call.params, call.progressStep,
                                                      call.progressOffset, call.progressScale, call.upload,
                                                      call.download);
    });
    series.Align(1, true, false, false, false, false, 0.5f, 0.5f, false, 0, false, nullptr);
    EXPECT_EQ(hasMessage("6|0|probe.tif wird temporär umbelichtet"), c.reExposed);
    EXPECT_EQ(recorder.calls().size(), c.reExposed ? 4u : 2u);
    if (c.reExposed) {
      EXPECT_NEAR(recorder.calls()[1].rows[1][0], (1 - l) * (1 - l), 1e-6f);
      EXPECT_EQ(recorder.calls()[1].rows[0][0], 0.5f);
      EXPECT_EQ(recorder.calls()[2].rows[0][0], recorder.calls()[1].rows[1][0]);
      EXPECT_EQ(recorder.calls()[2].rows[1][0], 0.5f);
    }
    EXPECT_EQ(imageOf(e), c.reExposed ? roundTrip(before, (1 - l) * (1 - l)) : before);
    EXPECT_TRUE(locked);
    EXPECT_FALSE(MP_EngineRunLockHeld());
  }
}

// ---------------------------------------------------------------------------
// Scripted stage results

// Positions: 0 master, 1 "a.tif" (scripted), 2 "b.tif" (always aligned).
class ScriptedSeries {
 public:
  explicit ScriptedSeries(int w = 64, int h = 48) {
    addTo(series, textured(w, h, "master.tif", 0.6), true);
    addTo(series, textured(w, h, "a.tif", 0.4, 1));
    addTo(series, textured(w, h, "b.tif", 0.8, 2));
  }
  CExposureSeries series;
};

TEST_F(SeriesAlignmentTest, ResultCodesReportAndExcludeByStage) {
  struct CodeRow {
    int code;
    const char *line;  // type|text after "6|"
  };
  const CodeRow codes[] = {
      {0, "0|a.tif wurde erfolgreich ausgerichtet"},
      {-1, "2|a.tif nicht genug freier Speicher verfügbar"},
      {-2, "2|a.tif enthält einen Leerzeiger"},
      {-3, "1|a.tif enthält zu wenig Information"},
      {-4, "1|a.tif benötigt keine Ausrichtung"},
      {-5, "1|a.tif erreichte keine Verbesserung"},
      {-6, nullptr},
      {3, nullptr},
  };
  for (int stage = 0; stage < 5; ++stage) {
    for (const CodeRow &row : codes) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " code " << row.code);
      posted.clear();
      s_Calls.clear();
      const int stageTask = kStageTasks[stage];
      // a: the chosen code at this stage of pass 1, aligned everywhere else;
      // b: aligned everywhere, improving only in pass 1, so that the run
      // stops after its minimum of two passes.
      script([&](int task, int pass, int index) {
        if (index == 1 && task == stageTask && pass == 1) return Outcome{row.code, 0.2f, 0.2f};
        if (index == 1) return Outcome{0, 0.5f, 0.5f};
        return Outcome{0, 0.0f, pass == 1 ? 0.1f : 0.0f};
      });
      ScriptedSeries s;
      s.series.Align(1, true, true, true, true, true, 0.5f, 0.5f, false, 1, true, nullptr);

      const bool excluded = row.code == -3 || (row.code == -4 && (stage == 3 || stage == 4));
      EXPECT_EQ(lastPass(), 2);
      // In pass 1 the later stages see a only when the code did not exclude it.
      for (int later = stage + 1; later < 5; ++later)
        EXPECT_EQ(tasksOf(kStageTasks[later]).count({1, 1}), excluded ? 0u : 1u) << "later stage " << later;
      // Pass 2 gives a tasks only when it is not excluded.
      for (int task : kStageTasks) EXPECT_EQ(tasksOf(task).count({2, 1}), excluded ? 0u : 1u) << "task " << task;
      // b is never affected.
      for (int task : kStageTasks) EXPECT_EQ(tasksOf(task).count({2, 2}), 1u);
      const QString prefix = QStringLiteral("6|");
      if (row.line) {
        EXPECT_TRUE(hasMessage(prefix + QString::fromUtf8(row.line))) << messages().join("\n").toStdString();
      } else {
        // No message about a in pass 1 for an unknown code: only its
        // successes of the other stages and pass 2.
        int aLines = 0;
        for (const QString &m : messages())
          if (m.contains(QStringLiteral("a.tif"))) ++aLines;
        EXPECT_EQ(aLines, 4 + 5);
      }
    }
  }
}

TEST_F(SeriesAlignmentTest, AnExposureWithoutSuccessInAPassSitsOutTheNextOnes) {
  script([](int, int pass, int index) {
    if (index == 1) return Outcome{-5, 0.3f, 0.3f};
    return Outcome{0, 0.0f, pass <= 2 ? 0.1f : 0.0f};
  });
  ScriptedSeries s;
  s.series.Align(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, true, nullptr);
  EXPECT_EQ(lastPass(), 3);
  for (int task : {eAT_ALIGN_ROTATE, eAT_ALIGN_SCROLL, eAT_ALIGN_ZOOM}) {
    EXPECT_EQ(tasksOf(task), (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}, {3, 2}})) << task;
  }
}

TEST_F(SeriesAlignmentTest, ADetailStageWithoutAnySuccessIsNotTriedAgain) {
  for (const int exhaustedTask : {eAT_ALIGN_DETAIL, eAT_ALIGN_MIKRO}) {
    SCOPED_TRACE(exhaustedTask);
    s_Calls.clear();
    // Both exposures fail that stage in pass 1 (with a code that excludes
    // nobody) but succeed everywhere else; the other detail stage succeeds
    // only for b in pass 2, so it stays alive.
    script([&](int task, int pass, int index) {
      if (task == exhaustedTask) return Outcome{pass == 1 ? -5 : 0, 0.0f, 0.0f};
      return Outcome{0, 0.0f, pass <= 3 ? 0.1f : 0.0f};
    });
    ScriptedSeries s;
    s.series.Align(1, true, true, true, true, true, 0.5f, 0.5f, false, 1, true, nullptr);
    EXPECT_EQ(lastPass(), 4);
    EXPECT_EQ(tasksOf(exhaustedTask), (std::set<std::pair<int, int>>{{1, 1}, {1, 2}}));
    const int otherTask = exhaustedTask == eAT_ALIGN_DETAIL ? eAT_ALIGN_MIKRO : eAT_ALIGN_DETAIL;
    EXPECT_EQ(tasksOf(otherTask).size(), 8u);
  }
}

TEST_F(SeriesAlignmentTest, PassesFollowTheQualityAndTheImprovement) {
  struct Case {
    const char *name;
    int level;
    bool iterative;
    float improvementFromPass2;
    int passes;
  } cases[] = {
      {"level 2, pass 2 improves by 0.002", 2, true, 0.002f, 2},
      {"level 2, pass 2 improves by 0.0021", 2, true, 0.0021f, 6},
      {"level 0, always improving", 0, true, 0.1f, 4},
      {"level 1, always improving", 1, true, 0.1f, 5},
      {"level 2, always improving", 2, true, 0.1f, 6},
      {"level 3, always improving", 3, true, 0.1f, 7},
      {"level 4, always improving", 4, true, 0.1f, 7},
      {"level 2, not iterative", 2, false, 0.1f, 1},
      {"level 2, iterative, nothing improves", 2, true, 0.0f, 2},
  };
  const int kMaxPasses[5] = {4, 5, 6, 7, 7};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s_Calls.clear();
    setQuality(c.level);
    // One exposure, shift only: the pass's sum is a's improvement.
    script([&](int, int pass, int) { return Outcome{0, 0.0f, pass == 1 ? 0.5f : c.improvementFromPass2}; });
    CExposureSeries series;
    addTo(series, textured(64, 48, "master.tif", 0.6), true);
    addTo(series, textured(64, 48, "a.tif", 0.4, 1));
    series.Align(1, true, false, false, false, false, 0.5f, 0.5f, false, 1, c.iterative, nullptr);
    EXPECT_EQ(lastPass(), c.passes);
    EXPECT_EQ(MP_align_max_passes, kMaxPasses[c.level]);
    EXPECT_EQ(MP_UI_GetAlignIterative(), c.iterative ? 1 : 0);
  }
}

TEST_F(SeriesAlignmentTest, DetailStagesRunFromTheirFirstPass) {
  struct Case {
    const char *name;
    bool importSteps;
    bool iterative;
    std::set<int> detailPasses;
  } cases[] = {
      {"import steps without iteration", true, false, {}},
      {"import steps with iteration", true, true, {2}},
      {"micro-detail action", false, false, {1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s_Calls.clear();
    script([](int, int pass, int) { return Outcome{0, 0.0f, pass == 1 ? 0.1f : 0.0f}; });
    ScriptedSeries s;
    if (c.importSteps) {
      LoadingOptions o = AllStepsOff();
      o.AlignmentGroupBox = true;
      o.AlignmentDisplacementCheckBox = true;
      o.AlignmentRotateCheckBox = false;
      o.AlignmentZoomCheckBox = false;
      o.AlignmentDetailCheckBox = true;
      o.AlignmentMicroDetailsCheckBox = true;
      o.AlignmentAutoCropCheckBox = false;
      o.AlignmentAlignGeneticCheckBox = c.iterative;
      const LoadingOptionsScope importOptions(o);
      s.series.RunImportSteps(nullptr);
    } else {
      s.series.Align(1, false, false, false, false, true, 0.5f, 0.5f, false, 1, false, nullptr);
    }
    std::set<int> detail, micro;
    for (const auto &[pass, index] : tasksOf(eAT_ALIGN_DETAIL)) detail.insert(pass);
    for (const auto &[pass, index] : tasksOf(eAT_ALIGN_MIKRO)) micro.insert(pass);
    EXPECT_EQ(micro, c.detailPasses);
    if (c.importSteps) {
      EXPECT_EQ(detail, c.detailPasses);
      EXPECT_EQ(tasksOf(eAT_ALIGN_SCROLL).count({1, 1}), 1u);
    } else {
      EXPECT_TRUE(detail.empty());
      EXPECT_TRUE(tasksOf(eAT_ALIGN_SCROLL).empty());
    }
  }
}

TEST_F(SeriesAlignmentTest, ValidRectanglesOfTheGlobalStagesNarrowTheCrop) {
  const int w = 540, h = 520;
  // Rotation: no improvement, but its rectangle counts; shift: a's too
  // little information; zoom: aligned. b reports the whole frame. Detail
  // rectangles never count.
  script([&](int task, int, int index) {
    Outcome o{0, 0.0f, 0.0f, true, 0, 0, w, h};
    if (index == 1 && task == eAT_ALIGN_ROTATE) o = {-5, 0.0f, 0.0f, true, 3, 0, w, h};
    if (index == 2 && task == eAT_ALIGN_SCROLL) o = {-3, 0.0f, 0.0f, true, 0, 4, w - 2, h};
    if (index == 1 && task == eAT_ALIGN_ZOOM) o = {0, 0.0f, 0.0f, true, -5, 0, w, h - 6};
    if (task == eAT_ALIGN_DETAIL) o = {0, 0.0f, 0.0f, true, 50, 50, 60, 60};
    return o;
  });
  ScriptedSeries s(w, h);
  s.series.Align(1, true, true, true, true, false, 0.5f, 0.5f, true, 1, false, nullptr);
  EXPECT_EQ(s.series.Width, (w - 2) - 3);
  EXPECT_EQ(s.series.Height, (h - 6) - 4);
  for (const CExposure *e : s.series.Exposures) EXPECT_EQ(e->Width, s.series.Width);
  EXPECT_TRUE(hasMessage("6|0|Unnötige Bereiche werden entfernt"));
}

TEST_F(SeriesAlignmentTest, CropIsWidenedToFiveHundredPixels) {
  struct Case {
    const char *name;
    int width, height;
    int left, top, right, bottom;
    int wantLeft, wantTop, wantRight, wantBottom;
    int iterations;
  } cases[] = {
      {"interior 620 x 480", 700, 600, 40, 60, 660, 540, 40, 50, 660, 550, 10},
      {"top at 0, bottom 20 or more above the edge", 700, 600, 40, 0, 660, 480, 40, 0, 660, 500, 20},
      {"narrow and low in a corner", 600, 600, 0, 0, 100, 100, 0, 0, 500, 500, 400},
      {"already large enough", 700, 600, 10, 10, 600, 590, 10, 10, 600, 590, 0},
      {"image smaller than 500 stops at 1000 iterations", 400, 300, 10, 10, 20, 20, 0, 0, 400, 300, 1000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    int l = c.left, t = c.top, r = c.right, b = c.bottom;
    EXPECT_EQ(WidenAlignmentCrop(&l, &t, &r, &b, c.width, c.height), c.iterations);
    EXPECT_EQ(std::make_tuple(l, t, r, b), std::make_tuple(c.wantLeft, c.wantTop, c.wantRight, c.wantBottom));
  }

  // Through a run: the interior rectangle crops the series to 620 x 500.
  script([](int task, int, int) {
    return task == eAT_ALIGN_SCROLL ? Outcome{0, 0.0f, 0.0f, true, 40, 60, 660, 540} : Outcome{};
  });
  ScriptedSeries s(700, 600);
  s.series.Align(1, true, false, false, false, false, 0.5f, 0.5f, true, 1, false, nullptr);
  EXPECT_EQ(s.series.Width, 620);
  EXPECT_EQ(s.series.Height, 500);
}

TEST_F(SeriesAlignmentTest, AWholeFrameRectangleCropsNothing) {
  script([](int, int, int) { return Outcome{0, 0.0f, 0.1f}; });
  ScriptedSeries s;
  CExposure *a = s.series.Exposures[1];
  const unsigned short *image = a->Image;
  s.series.Align(1, true, true, true, false, false, 0.5f, 0.5f, true, 1, false, nullptr);
  EXPECT_FALSE(hasMessage("6|0|Unnötige Bereiche werden entfernt"));
  EXPECT_EQ(s.series.Width, 64);
  EXPECT_EQ(s.series.Height, 48);
  EXPECT_EQ(a->Image, image);
}

TEST_F(SeriesAlignmentTest, OneChosenExposureAndTheWorkBuffersOfTheWholeSeries) {
  SetAlignBufferAllocator(countingAllocator);
  script([](int, int, int) { return Outcome{0, 0.0f, 0.0f}; });
  CExposureSeries series;
  addTo(series, textured(64, 48, "dark.tif", 0.01), false);
  addTo(series, textured(64, 48, "master.tif", 0.6), true);
  addTo(series, textured(64, 48, "a.tif", 0.4, 1));
  CExposure *synthetic = textured(64, 48, "synthetic.tif", 0.9, 2);
  synthetic->Synthetic = true;
  synthetic->ExposureValue = 0.75f;
  addTo(series, synthetic);
  CExposure *chosen = series.Exposures[2];
  series.Align(1, true, true, true, true, true, 0.5f, 0.5f, false, 1, false, chosen);
  // Two exposures are neither master nor synthetic: two buffers.
  EXPECT_EQ(s_WorkRequests.load(), 2);
  for (const TaskCall &c : s_Calls) EXPECT_EQ(c.index, 2);
  EXPECT_EQ(tasksOf(eAT_ALIGN_SCROLL).size(), 1u);
  // The dark exposure is not chosen: not re-exposed either.
  EXPECT_FALSE(hasMessage("6|0|dark.tif wird temporär umbelichtet"));
}

TEST_F(SeriesAlignmentTest, TasksShareTheWorkBuffersInTurnAndAMissingOneStaysNull) {
  SetAlignBufferAllocator(countingAllocator);
  s_FailWorkRequest = 2;
  script([](int, int, int) { return Outcome{0, 0.0f, 0.0f}; });
  CExposureSeries series;
  addTo(series, textured(64, 48, "master.tif", 0.6), true);
  for (int i = 0; i < 3; ++i) addTo(series, textured(64, 48, QStringLiteral("e%1.tif").arg(i), 0.5, i));
  series.Align(1, true, false, false, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
  EXPECT_EQ(s_WorkRequests.load(), 3);
  std::map<int, unsigned char *> buffers;
  for (const TaskCall &c : s_Calls) buffers[c.index] = c.buffer;
  ASSERT_EQ(buffers.size(), 3u);
  EXPECT_NE(buffers[1], nullptr);
  EXPECT_EQ(buffers[2], nullptr);
  EXPECT_NE(buffers[3], nullptr);
  EXPECT_NE(buffers[1], buffers[3]);
  for (const TaskCall &c : s_Calls) {
    EXPECT_EQ(c.width, 64);
    EXPECT_EQ(c.height, 48);
  }
}

TEST_F(SeriesAlignmentTest, MasterAndSyntheticExposuresOnly) {
  SetAlignBufferAllocator(countingAllocator);
  script([](int, int, int) { return Outcome{0, 0.0f, 0.5f}; });
  CExposureSeries series;
  CExposure *master = textured(64, 48, "master.tif", 0.3), *synthetic = textured(64, 48, "synthetic.tif", 0.9, 4);
  addTo(series, master, true);
  synthetic->Synthetic = true;
  synthetic->ExposureValue = 0.8f;
  addTo(series, synthetic);
  const auto masterExpected = roundTrip(imageOf(master), 1 - MP_UI_GetAverageLuminance(64, 48, master->Image));
  series.Align(1, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr);

  EXPECT_TRUE(s_Calls.empty());
  EXPECT_EQ(s_WorkRequests.load(), 0);
  // Two passes (the minimum when iterating), each with its five stages.
  int stageSteps = 0;
  for (const auto &[key, value] : progressValues)
    if (key == 6 && value > 0.0f && value < 1.0f) ++stageSteps;
  // Two passes (the minimum when iterating): five stages in the first; the
  // detail stages found nothing there and sit out the second.
  EXPECT_EQ(stageSteps, 5 + 3);
  EXPECT_TRUE(progressOnePosted());
  EXPECT_EQ(imageOf(master), masterExpected);
  // The synthetic exposure is the restored master re-exposed to its value.
  std::vector<unsigned short> expected = imageOf(master);
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  params.p[0][0] = 0.5f;
  params.p[1][0] = 0.8f;
  OpenCLManager::instance()->executeKernel("MP_calcPixelReExposePicture", 64, 48, expected.data(), expected.data(), 6,
                                           6, &params, -1, 0.0f, 0.0f, true, true);
  EXPECT_EQ(imageOf(synthetic), expected);
  for (CExposure *e : series.Exposures) EXPECT_EQ(previewOf(e), freshPreview(e));
}

TEST_F(SeriesAlignmentTest, WaysOutRestoreTheLogSwitch) {
  script([](int, int, int) { return Outcome{0, 0.0f, 0.0f}; });
  SetAlignBufferAllocator(countingAllocator);
  enum Way { eFULL, eNO_MASTER, eNO_BITMAP };
  for (const Way way : {eFULL, eNO_MASTER, eNO_BITMAP}) {
    for (const int log : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "way " << way << " log " << log);
      s_Calls.clear();
      progressValues.clear();
      posted.clear();
      s_FailBitmap = way == eNO_BITMAP;
      ScriptedSeries s;
      if (way == eNO_MASTER) {
        s.series.Exposures[0]->Master = false;
        s.series.MasterExposure = nullptr;
      }
      std::vector<std::vector<unsigned short>> images, previews;
      for (const CExposure *e : s.series.Exposures) {
        images.push_back(imageOf(e));
        previews.push_back(previewOf(e));
      }
      // Only a master that was sent out comes back through the round trip.
      if (way == eNO_BITMAP)
        images[0] = roundTrip(images[0], 1 - MP_UI_GetAverageLuminance(64, 48, s.series.Exposures[0]->Image));
      MP_UI_SetLogOutput(log);
      s.series.Align(1, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr);
      EXPECT_EQ(MP_UI_GetLogOutput(), log);
      EXPECT_EQ(progressOnePosted(), way == eFULL);
      EXPECT_EQ(s_Calls.empty(), way != eFULL);
      if (way == eFULL) continue;
      // Nothing changed; the master came back from its temporary re-exposure.
      for (int i = 0; i < s.series.Exposures.size(); ++i) {
        EXPECT_EQ(imageOf(s.series.Exposures[i]), images[i]);
        EXPECT_EQ(previewOf(s.series.Exposures[i]), previews[i]);
      }
      EXPECT_EQ(hasMessage("6|0|Masterbild wird temporär umbelichtet"), way == eNO_BITMAP);
    }
  }
}

}  // namespace

namespace {

TEST_F(SeriesAlignmentTest, WithoutAHookTheSearchTasksRunTheEngine) {
  // Without pictures every search ends with the engine's null-image code;
  // with nothing behind the task its result would stay 0.
  CAlignmentThreadGroup group;
  const int tasks[] = {eAT_ALIGN_SCROLL,  eAT_ALIGN_DETAIL, eAT_ALIGN_MIKRO, eAT_ALIGN_ROTATE,
                       eAT_ALIGN_ZOOM, eAT_ALIGN_ROTATE_SCROLL_ZOOM, eAT_ALIGN_SCROLL_ROTATE_ZOOM};
  for (int task : tasks) {
    CAlignmentThread *t = group.AddTask(task);
    t->m_iWidth = 64;
    t->m_iHeight = 48;
  }
  group.RunAll();
  for (const CAlignmentThread *t : group.m_Threads) EXPECT_EQ(t->m_iResult, kAlignNullImage) << t->m_iTask;

  // The combined run of the image stacking aligns a shifted picture.
  const int w = 256, h = 192;
  const AlignTest::SceneView view(w, h, 5);
  AlignTest::Image master = view.Moved(0.0, 0.0, 0.0), moved = view.Moved(0.0, -4.0, 3.0);
  AlignTest::Bitmap reference = AlignTest::ReferenceOf(master, w, h);
  ASSERT_LT(AlignTest::AgreementOf(moved, reference, w, h), 0.9f);
  CAlignmentThreadGroup stacking;
  CAlignmentThread *t = stacking.AddTask(eAT_ALIGN_SCROLL_ROTATE_ZOOM);
  t->m_pSource = master.data();
  t->m_pTarget = moved.data();
  t->m_iWidth = w;
  t->m_iHeight = h;
  t->m_pReferenceBitmap = reference.data();
  t->m_iPoolGroup = 1;
  t->m_iPass = 1;
  t->m_iInterpolation = 1;
  t->m_fQuality = 0.5f;
  t->m_fRadius = 0.5f;
  t->m_fDetailFactor = 0.9f;
  stacking.RunAll();
  EXPECT_GT(AlignTest::AgreementOf(moved, reference, w, h), 0.98f);
}

}  // namespace

// ---------------------------------------------------------------------------
// A cancel in the middle of a run

namespace {

// Raises the engine cancel flag at the n-th message that reaches the progress
// window (0: never) and counts the messages, as the window's cancel button
// would in the middle of a run.
struct CancelAtMessage {
  static inline int target = 0;
  static inline int count = 0;
  static void report(int, float) {
    if (++count == target) MP_UI_SetAbort(1);
  }
  explicit CancelAtMessage(int n) {
    target = n;
    count = 0;
    RecordingWindow::onMessage = &CancelAtMessage::report;
  }
  ~CancelAtMessage() { RecordingWindow::onMessage = nullptr; }
};

// Sizes and every buffer an alignment may touch, of the series and of each
// exposure, copied out.
struct AlignedState {
  std::vector<int> sizes;
  std::vector<std::vector<unsigned short>> planes;
};

std::vector<int> sizesOf(const CExposureSeries &s) {
  std::vector<int> sizes = {s.Width, s.Height, s.WidthPrev, s.HeightPrev};
  for (const CExposure *e : s.Exposures) sizes.insert(sizes.end(), {e->Width, e->Height, e->WidthPrev, e->HeightPrev});
  return sizes;
}

// Calls visit(buffer, values) for every buffer of the series, in one order:
// the result and its preview, then per exposure its image, painted weights,
// preview, preview weights and painted preview weights.
template <class Visit>
void forEachPlane(const CExposureSeries &s, Visit visit) {
  visit(s.Image, static_cast<size_t>(s.Width) * s.Height * 3);
  visit(s.ImagePrev, static_cast<size_t>(s.WidthPrev) * s.HeightPrev * 3);
  for (const CExposure *e : s.Exposures) {
    const size_t full = static_cast<size_t>(e->Width) * e->Height, prev = static_cast<size_t>(e->WidthPrev) * e->HeightPrev;
    visit(e->Image, full * 3);
    visit(e->ManualWeightMap, full);
    visit(e->ImagePrev, prev * 3);
    visit(e->WeightMapPrev, prev);
    visit(e->ManualWeightMapPrev, prev);
  }
}

// A copy of a buffer's values (none for a missing buffer).
template <class T>
std::vector<unsigned short> planeOf(const T *buffer, size_t values) {
  static_assert(sizeof(T) == sizeof(unsigned short));
  if (buffer == nullptr) return {};
  const auto *first = reinterpret_cast<const unsigned short *>(buffer);
  return std::vector<unsigned short>(first, first + values);
}

AlignedState stateOf(const CExposureSeries &s) {
  AlignedState state;
  state.sizes = sizesOf(s);
  forEachPlane(s, [&](const auto *buffer, size_t values) { state.planes.push_back(planeOf(buffer, values)); });
  return state;
}

// True when the series holds exactly `state` (what stateOf(s) == state
// says, without copying the series first).
bool holds(const CExposureSeries &s, const AlignedState &state) {
  if (sizesOf(s) != state.sizes) return false;
  size_t k = 0;
  bool same = true;
  forEachPlane(s, [&](const auto *buffer, size_t values) {
    if (!same) return;
    if (k >= state.planes.size()) {
      same = false;
      return;
    }
    const std::vector<unsigned short> &plane = state.planes[k++];
    if (buffer == nullptr || values == 0) {
      same = plane.empty();
      return;
    }
    same = plane.size() == values && std::memcmp(plane.data(), buffer, values * sizeof(unsigned short)) == 0;
  });
  return same && k == state.planes.size();
}

// A master and two exposures of one scene moved by a few pixels, with a
// merged-looking result of its own, so that a run shifts, crops and rebuilds.
// The right one was never painted on (weights all 0) and its preview weights
// are one repeated byte.
void movedSeries(CExposureSeries &series, int w, int h) {
  const AlignTest::SceneView view(w, h, 5);
  const struct {
    const char *name;
    double dx, dy;
    bool master;
  } shots[] = {{"master.tif", 0.0, 0.0, true}, {"left.tif", 4.0, 3.0, false}, {"right.tif", -3.0, 2.0, false}};
  for (const auto &shot : shots) {
    CExposure *e = textured(w, h, QString::fromLatin1(shot.name), 1.0);
    const AlignTest::Image pixels = view.Moved(0.0, shot.dx, shot.dy);
    std::copy(pixels.begin(), pixels.end(), e->Image);
    if (shot.dx < 0.0) {
      std::fill(e->ManualWeightMap, e->ManualWeightMap + static_cast<size_t>(w) * h, 0);
      std::fill(e->ManualWeightMapPrev, e->ManualWeightMapPrev + static_cast<size_t>(e->WidthPrev) * e->HeightPrev,
                0x0101);
    }
    addTo(series, e, shot.master);
  }
  series.Image = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(w) * h * 6));
  series.ImagePrev =
      static_cast<unsigned short *>(std::malloc(static_cast<size_t>(series.WidthPrev) * series.HeightPrev * 6));
  for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i) series.Image[i] = static_cast<unsigned short>(i * 7919u);
  for (size_t i = 0; i < static_cast<size_t>(series.WidthPrev) * series.HeightPrev * 3; ++i)
    series.ImagePrev[i] = static_cast<unsigned short>(i * 31u);
}

}  // namespace

TEST_F(SeriesAlignmentTest, ACancelledAlignmentLeavesExposuresSizesAndResultBitForBit) {
  // Large enough that the common area (at least 500 x 500) is a real crop;
  // at 1100 x 760 an exposure's pixels are kept in more than one compressed
  // band.
  struct Case {
    const char *name;
    bool rotate, zoom, iterative;
    int w, h;
  } cases[] = {{"shift, one pass", false, false, false, 520, 510},
               {"shift, rotation and zoom, iterative", true, true, true, 520, 510},
               {"shift, one pass, pixels in several bands", false, false, false, 1100, 760}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const int w = c.w, h = c.h;
    auto align = [&](CExposureSeries &s) {
      return s.Align(1, true, c.rotate, c.zoom, false, false, 0.5f, 0.5f, true, 1, c.iterative, nullptr);
    };
    int messages = 0;
    {
      CExposureSeries probe;
      movedSeries(probe, w, h);
      CancelAtMessage counter(0);
      ASSERT_TRUE(align(probe));
      messages = CancelAtMessage::count;
      // The run crops: a cancel must also undo that.
      EXPECT_LT(probe.Width, w);
    }
    ASSERT_GE(messages, 4);

    CExposureSeries series;
    movedSeries(series, w, h);
    const AlignedState before = stateOf(series);
    for (const int at : {1, 2, messages / 2, messages - 2, messages - 1}) {
      SCOPED_TRACE(at);
      {
        CancelAtMessage cancel(at);
        EXPECT_FALSE(align(series));
      }
      EXPECT_EQ(MP_UI_GetAbort(), 0);
      EXPECT_TRUE(holds(series, before));
      EXPECT_TRUE(hasMessage("6|1|Ausrichtung abgebrochen: die Bilder bleiben unverändert."));
    }
    // Without a cancel the same series aligns and changes.
    EXPECT_TRUE(align(series));
    EXPECT_FALSE(holds(series, before));
  }
}
