// The tone-kernel frame: blend row reading and worker choice, and the main
// pass schedule (every row once, progress at the pass interval).

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

TEST(ToneFrame, BlendRowIsCutAndChoosesTheWorker) {
  MP_Params p = tonetest::record(2);
  struct Case {
    float method, opacity;
    int geometry;
    int wantMethod;
    bool full;
  } cases[] = {
      {0.0f, 100.0f, 0, 0, false}, {0.9f, 100.0f, 0, 0, false}, {1.0f, 100.0f, 0, 1, true},
      {0.0f, 99.9f, 0, 0, true},   {0.0f, 100.0f, 2, 0, true},  {-3.0f, 100.0f, 0, -3, false},
      {0.0f, 0.0f / 0.0f, 0, 0, true}, {0.0f / 0.0f, 100.0f, 0, 0, false}, {3e10f, 150.0f, 0, 2147483647, true},
  };
  for (const Case& c : cases) {
    p.p[2][0] = c.method;
    p.p[2][1] = c.opacity;
    p.geometry_needed = c.geometry;
    const MP_BlendRow blend = MP_readBlendRow(&p, 2);
    EXPECT_EQ(blend.method, c.wantMethod) << c.method;
    EXPECT_EQ(MP_needsFullWorker(blend, &p), c.full) << c.method << " " << c.opacity << " " << c.geometry;
  }
}

std::vector<std::atomic<int>>* g_visits = nullptr;
void CountRows(TaskFuncParams task) {
  for (int y = task.firstRow; y < task.endRow; ++y) ++(*g_visits)[y];
}

class ToneFramePasses : public ToneKernelTest {};

TEST_F(ToneFramePasses, EveryRowOnceAndProgressAtTheInterval) {
  static std::vector<float> reports;
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float value) { reports.push_back(value); });
  struct Case {
    int threads, height, interval;
    std::vector<float> progress;  // fractions reported
  } cases[] = {
      // 385 rows with one thread: six passes of one job; the last ends at 385.
      {1, 385, 1, {64.0f / 385, 128.0f / 385, 192.0f / 385, 256.0f / 385, 320.0f / 385, 1.0f}},
      {1, 385, 4, {64.0f / 385, 320.0f / 385}},
      // Fewer rows than jobs: one pass, empty jobs skipped.
      {8, 3, 8, {1.0f}},
      {4, 1000, 0, {}},
  };
  for (const Case& c : cases) {
    restartEngine(c.threads);
    std::vector<std::atomic<int>> visits(c.height);
    g_visits = &visits;
    reports.clear();
    MP_SetProgressTriple(1, 0.0f, 1.0f);
    MP_runMainPasses(CountRows, MP_kernelTask(nullptr), c.height, c.interval);
    for (int y = 0; y < c.height; ++y) ASSERT_EQ(visits[y], 1) << c.height << " rows, row " << y;
    ASSERT_EQ(reports.size(), c.progress.size()) << c.height << " rows, interval " << c.interval;
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_FLOAT_EQ(reports[i], c.progress[i]);
  }
  g_visits = nullptr;
  MP_SetProgressSink(previous);
}

TEST_F(ToneFramePasses, PassCountsAndJobsOverHeightAndThreads) {
  static std::vector<float> reports;
  const MP_ProgressSink previous = MP_SetProgressSink([](int, float value) { reports.push_back(value); });
  struct Case {
    int threads, height, passes;
  } cases[] = {
      {8, 5, 1},     // fewer rows than jobs
      {8, 1, 1},     // one row
      {1, 385, 6},   // one thread: six passes of one job
      {8, 4000, 7},  // 4000 / 512 = 7.8
      {3, 191, 1},   // just below one pass of 64 rows per thread
      {3, 192, 1},
      {3, 384, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + " rows on " + std::to_string(c.threads) + " threads");
    restartEngine(c.threads);
    std::vector<std::atomic<int>> visits(c.height);
    g_visits = &visits;
    reports.clear();
    MP_SetProgressTriple(1, 0.0f, 1.0f);
    MP_runMainPasses(CountRows, MP_kernelTask(nullptr), c.height, 1);
    for (int y = 0; y < c.height; ++y) ASSERT_EQ(visits[y], 1) << "row " << y;
    // One report per pass, the last one at the full height.
    ASSERT_EQ(reports.size(), static_cast<size_t>(c.passes));
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  }
  g_visits = nullptr;
  MP_SetProgressSink(previous);
}

TEST_F(ToneFramePasses, TablePassFillsEveryEntryOnce) {
  for (int threads : {1, 3, 16, 64}) {
    restartEngine(threads);
    for (int jobs : {MP_tableJobsAll(), MP_tableJobsCapped()}) {
      std::vector<std::atomic<int>> visits(65536);
      g_visits = &visits;
      MP_runTablePass(CountRows, MP_kernelTask(nullptr), jobs);
      for (int i = 0; i < 65536; ++i) ASSERT_EQ(visits[i], 1) << threads << " threads, entry " << i;
    }
    EXPECT_EQ(MP_tableJobsCapped(), threads < 16 ? threads : 16);
  }
  g_visits = nullptr;
}

TEST(ToneFrame, BlendTailKeepsUncoveredPixelsAndTruncates) {
  // Truncated, not rounded.
  EXPECT_EQ(MP_floatToSample16(0.99999f), 65534);
  EXPECT_EQ(MP_floatToSample16(1.5f), 65535);
  EXPECT_EQ(MP_floatToSample16(-0.2f), 0);
  EXPECT_EQ(MP_floatToSample16(0.0f / 0.0f), 0);
  // A pixel outside every geometry set (opacity 0) is written as its source
  // through float and back, whatever the filter says.
  MP_Params p = tonetest::record(0);
  tonetest::additiveSet(p, 1, 0.1f, 0.5f, 0.05f, 0.5f);
  ASSERT_EQ(MP_prepareGeometryTables(100, 4, 1, &p), MP_SUCCESS);
  ASSERT_EQ(p.geometry_needed, 1);
  const uint16_t in[3] = {257, 30000, 65535};
  uint16_t out[3] = {7, 7, 7};
  bool filtered = false;
  MP_finishPixel(in, out, 90, 2, 100, 4, 1, &p, 0, 1.0f, [&](const MP_Color3&) {
    filtered = true;
    return MP_Color3{0.0f, 0.0f, 0.0f};
  });
  EXPECT_FALSE(filtered);
  EXPECT_EQ(out[0], 256);
  EXPECT_EQ(out[1], 30000);
  EXPECT_EQ(out[2], 65535);
}

}  // namespace
