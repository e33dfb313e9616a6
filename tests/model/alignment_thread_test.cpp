// Alignment threads and their groups: waves bounded by the parallel
// file-work switch, invalid task ids, the preview tasks, the JPEG task's
// file-name rule, the panorama brush positions, the luminance matching and
// the installed hooks.

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/align/exposure_match.h"
#include "engine/core/settings.h"
#include "engine/core/thread_start.h"
#include "engine/measure/luminance_stats.h"
#include "model/alignment_thread.h"
#include "model/exposure.h"
#include "tests/model/model_test_support.h"

using namespace ModelTest;

namespace {

struct RunEvent {
  int index;
  bool started;
  bool onItsThread;  // run by the thread itself, not by the caller of RunAll
};

std::mutex s_EventMutex;
std::vector<RunEvent> s_Events;

void recordRun(CAlignmentThread *thread, bool started) {
  std::lock_guard<std::mutex> lock(s_EventMutex);
  s_Events.push_back({thread->m_iIndex, started, QThread::currentThread() == thread});
}

class AlignmentThreadTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    s_Events.clear();
    SetAlignmentRunObserver(recordRun);
  }
  void TearDown() override {
    SetAlignmentRunObserver(nullptr);
    MP_UI_SetBrushType(0);
    for (int t = 1; t <= kAlignmentTaskCount; ++t) SetAlignmentTaskHook(t, nullptr);
    MP_UI_SetParallelFileIO(1);
    MP_UI_SetPaintPanoramaMode(0);
    ModelFixture::TearDown();
  }

  // Runs `count` threads of the diagnostic task (no work) and returns the events.
  std::vector<RunEvent> runGroup(int count) {
    CAlignmentThreadGroup group(0);
    for (int i = 0; i < count; ++i) group.AddTask(eAT_DIAGNOSTIC)->m_iIndex = i;
    group.RunAll();
    for (const CAlignmentThread *t : group.m_Threads) EXPECT_TRUE(t->isFinished());
    return s_Events;
  }
};

TEST_F(AlignmentThreadTest, WavesOfSixtyFourThenTheRest) {
  MP_UI_SetParallelFileIO(1);
  EXPECT_EQ(CAlignmentThreadGroup(5).m_iLimit, 64);
  const std::vector<RunEvent> events = runGroup(100);
  ASSERT_EQ(events.size(), 200u);
  // Position of each start and end in the event order.
  std::vector<int> start(100, -1), end(100, -1);
  for (int k = 0; k < 200; ++k) (events[k].started ? start : end)[events[k].index] = k;
  int lastEndOfFirstWave = -1, firstStartOfSecondWave = 1000;
  for (int i = 0; i < 64; ++i) lastEndOfFirstWave = std::max(lastEndOfFirstWave, end[i]);
  for (int i = 64; i < 100; ++i) firstStartOfSecondWave = std::min(firstStartOfSecondWave, start[i]);
  EXPECT_LT(lastEndOfFirstWave, firstStartOfSecondWave);
  for (int i = 0; i < 100; ++i) EXPECT_LT(start[i], end[i]);
}

TEST_F(AlignmentThreadTest, ATaskWhoseThreadCannotBeStartedRunsOnceOnTheCallingThread) {
  // Two starts granted, then none (no memory for another stack): every
  // task still runs exactly once, the refused one and those after it on the
  // caller, and RunAll returns.
  MP_ArmThreadStartFailure(2);
  CAlignmentThreadGroup group(0);
  for (int i = 0; i < 6; ++i) group.AddTask(eAT_DIAGNOSTIC)->m_iIndex = i;
  group.RunAll();
  MP_ArmThreadStartFailure(-1);
  ASSERT_EQ(s_Events.size(), 12u);
  std::vector<int> starts(6, 0), ends(6, 0);
  int onTheirThreads = 0;
  for (const RunEvent &e : s_Events) {
    ++(e.started ? starts : ends)[e.index];
    if (e.started && e.onItsThread) ++onTheirThreads;
  }
  EXPECT_EQ(starts, std::vector<int>(6, 1));
  EXPECT_EQ(ends, std::vector<int>(6, 1));
  EXPECT_EQ(onTheirThreads, 2);
  // A second RunAll runs nothing again.
  group.RunAll();
  EXPECT_EQ(s_Events.size(), 12u);
}

TEST_F(AlignmentThreadTest, LimitOneRunsStrictlyInOrderAndAnEmptyGroupReturns) {
  MP_UI_SetParallelFileIO(0);
  EXPECT_EQ(CAlignmentThreadGroup(64).m_iLimit, 1);
  const std::vector<RunEvent> events = runGroup(6);
  ASSERT_EQ(events.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(events[k].index, k / 2);
    EXPECT_EQ(events[k].started, k % 2 == 0);
  }
  s_Events.clear();
  EXPECT_TRUE(runGroup(0).empty());
}

void markResult(CAlignmentThread &t) { t.m_iResult = 77; }

TEST_F(AlignmentThreadTest, InvalidIdsDoNothingAndHooksReachTheirTask) {
  for (int task = 1; task <= kAlignmentTaskCount; ++task) SetAlignmentTaskHook(task, markResult);
  short plane[4] = {1, 2, 3, 4};
  CAlignmentThreadGroup group;
  for (int id : {0, -1, 36, 1000}) {
    CAlignmentThread *t = group.AddTask(id);
    t->m_iWidth = 2;
    t->m_iHeight = 2;
    t->m_iLeft = 5;
    t->m_iRight = 9;
    t->m_fMatchAfter = 0.25f;
    t->m_pPlane = reinterpret_cast<unsigned short *>(plane);
  }
  CAlignmentThread *deghost = group.AddTask(eAT_DEGHOST);
  CAlignmentThread *blur = group.AddTask(eAT_BLUR_PLANE);  // without planes
  CAlignmentThread *scroll = group.AddTask(eAT_ALIGN_SCROLL);
  scroll->m_iWidth = 30;
  scroll->m_iHeight = 20;
  scroll->m_iLeft = scroll->m_iTop = 3;
  group.RunAll();
  for (int i = 0; i < 4; ++i) {
    const CAlignmentThread *t = group.m_Threads[i];
    EXPECT_EQ(t->m_iResult, 0);
    EXPECT_EQ(t->m_iLeft, 5);
    EXPECT_EQ(t->m_iRight, 9);
    EXPECT_EQ(t->m_iTop, 0);
    EXPECT_FLOAT_EQ(t->m_fMatchAfter, 0.25f);
    EXPECT_FLOAT_EQ(t->m_fMatchBefore, 0.0f);
  }
  EXPECT_EQ(plane[3], 4);
  EXPECT_EQ(deghost->m_iResult, 77);
  EXPECT_EQ(blur->m_iResult, -2);
  // The searches start from the whole frame before the alignment runs.
  EXPECT_EQ(scroll->m_iResult, 77);
  EXPECT_EQ(scroll->m_iLeft, 0);
  EXPECT_EQ(scroll->m_iTop, 0);
  EXPECT_EQ(scroll->m_iRight, 30);
  EXPECT_EQ(scroll->m_iBottom, 20);
  // Parts of data buffers beyond 2 GiB are addressable.
  static_assert(sizeof(CAlignmentThread::m_iPartOffset) == 8 && sizeof(CAlignmentThread::m_iPartLength) == 8);
}

CExposure *exposureWithGradient(int w, int h, int wp, int hp) {
  auto *e = new CExposure;
  e->Width = w;
  e->Height = h;
  e->WidthPrev = wp;
  e->HeightPrev = hp;
  EXPECT_TRUE(e->Allocate());
  for (int k = 0; k < w * h * 3; ++k) e->Image[k] = static_cast<unsigned short>(k * 97);
  for (int k = 0; k < w * h; ++k) e->ManualWeightMap[k] = static_cast<short>(k % 40 - 20);
  return e;
}

TEST_F(AlignmentThreadTest, PreviewTasksFiveAndNineteenDoTheSameWork) {
  std::unique_ptr<CExposure> a(exposureWithGradient(32, 24, 8, 6));
  std::unique_ptr<CExposure> b(exposureWithGradient(32, 24, 8, 6));
  CAlignmentThreadGroup group;
  group.AddTask(eAT_UPDATE_PREVIEW)->m_pExposure = a.get();
  group.AddTask(eAT_UPDATE_PREVIEW_LOADED)->m_pExposure = b.get();
  group.RunAll();
  EXPECT_NE(a->ImagePrev[8 * 6 * 3 - 1], 0);
  EXPECT_EQ(std::memcmp(a->ImagePrev, b->ImagePrev, 8 * 6 * 6), 0);
  EXPECT_EQ(std::memcmp(a->ManualWeightMapPrev, b->ManualWeightMapPrev, 8 * 6 * 2), 0);
  bool anyWeight = false;
  for (int k = 0; k < 48; ++k) anyWeight |= a->ManualWeightMapPrev[k] != 0;
  EXPECT_TRUE(anyWeight);
}

TEST_F(AlignmentThreadTest, JpegTaskWritesOnlyToJpgPaths) {
  QTemporaryDir dir;
  std::vector<unsigned short> image(16 * 8 * 3, 0x8000);
  struct Case {
    const char *name;
    bool written;
  } cases[] = {{"a.jpg", true}, {"b.JPG", true}, {"c.Jpg", true}, {"d.png", false},
               {"e.jpg.txt", false}, {"f.jpeg", false}, {"jpg", false}};
  CAlignmentThreadGroup group;
  for (const Case &c : cases) {
    CAlignmentThread *t = group.AddTask(eAT_WRITE_JPEG);
    t->m_pSource = image.data();
    t->m_iWidth = 16;
    t->m_iHeight = 8;
    t->m_sImagePath = dir.filePath(c.name);
  }
  group.RunAll();
  for (const Case &c : cases) EXPECT_EQ(QFile::exists(dir.filePath(c.name)), c.written) << c.name;
  FIBITMAP *read = FreeImage_Load(FIF_JPEG, QFile::encodeName(dir.filePath("a.jpg")).constData(), 0);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(read), 16u);
  EXPECT_EQ(FreeImage_GetHeight(read), 8u);
  RGBQUAD px;
  FreeImage_GetPixelColor(read, 3, 3, &px);
  EXPECT_NEAR(px.rgbRed, 128, 3);
  FreeImage_Unload(read);
}

// The real brushes on a 20 x 10 manual weight map, centred one column from
// the left edge: in panorama mode their copies one width to each side reach
// over the seam into the last columns.
TEST_F(AlignmentThreadTest, PanoramaBrushesWrapAroundTheEdges) {
  MP_UI_SetBrushType(0);
  for (int panorama : {0, 1}) {
    MP_UI_SetPaintPanoramaMode(panorama);
    for (int task : {eAT_SMOOTH_BRUSH, eAT_PAINT_BRUSH}) {
      SCOPED_TRACE(testing::Message() << "panorama " << panorama << " task " << task);
      // Stripes of +-1000 give the smoothing something to even out.
      std::vector<short> plane(20 * 10);
      for (int i = 0; i < 20 * 10; ++i) plane[i] = task == eAT_SMOOTH_BRUSH ? ((i % 20) % 2 ? 1000 : -1000) : 0;
      const std::vector<short> before = plane;
      CAlignmentThreadGroup group;
      CAlignmentThread *t = group.AddTask(task);
      t->m_iWidth = 20;
      t->m_iHeight = 10;
      t->m_pPlane = reinterpret_cast<unsigned short *>(plane.data());
      t->m_fBrushX = 1.0f;
      t->m_fBrushY = 5.0f;
      t->m_fBrushRadius = 3.0f;
      t->m_fBrushStrength = 0.5f;
      group.RunAll();
      EXPECT_NE(plane[5 * 20 + 0], before[5 * 20 + 0]);
      // Column 19 is 2 pixels left of the brush across the seam.
      EXPECT_EQ(plane[5 * 20 + 19] != before[5 * 20 + 19], panorama == 1);
      EXPECT_EQ(plane[5 * 20 + 10], before[5 * 20 + 10]);
      if (task == eAT_PAINT_BRUSH) {
        EXPECT_GT(plane[5 * 20 + 1], 0);
        EXPECT_LE(plane[5 * 20 + 1], 16384);
      }
    }
  }
}

// Task 11 brings an exposure and its preview to the target mean luminance in
// place, as the power-curve matcher does on its own.
TEST_F(AlignmentThreadTest, LuminanceCurveTaskMatchesTheTargetInPlace) {
  constexpr int W = 16, H = 12, W2 = 8, H2 = 6;
  const auto gradient = [](int w, int h) {
    std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<unsigned short>(4000 + (i / 3 % w) * 1500);
    return img;
  };
  std::vector<unsigned short> image = gradient(W, H), preview = gradient(W2, H2);
  std::vector<unsigned short> expectedImage = image, expectedPreview = preview;
  const float current = MP_CalcMeanLuminance(W2, H2, preview.data());
  const float target = current + 0.15f;
  ASSERT_EQ(MP_MatchLuminanceCurve(W, H, W2, H2, current, target, expectedImage.data(), nullptr,
                                   expectedPreview.data()),
            0);

  CAlignmentThreadGroup group;
  CAlignmentThread *t = group.AddTask(eAT_MATCH_LUMINANCE_CURVE);
  t->m_iResult = 5;
  t->m_iWidth = W;
  t->m_iHeight = H;
  t->m_iPreviewWidth = W2;
  t->m_iPreviewHeight = H2;
  t->m_fLuminance = current;
  t->m_fTargetLuminance = target;
  t->m_pSource = t->m_pTarget = image.data();
  t->m_pPreviewSource = t->m_pPreviewTarget = preview.data();
  group.RunAll();
  EXPECT_EQ(t->m_iResult, 0);
  EXPECT_NEAR(MP_CalcMeanLuminance(W2, H2, preview.data()), target, 0.01f);
  EXPECT_EQ(image, expectedImage);
  EXPECT_EQ(preview, expectedPreview);
}

}  // namespace
