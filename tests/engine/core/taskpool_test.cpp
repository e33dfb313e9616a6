#include "engine/core/taskpool.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"

namespace {

// Records the ranges the tasks received and counts how often each row was
// visited.
struct Recorder {
  std::mutex lock;
  std::vector<std::tuple<int, int, int, int>> ranges;  // first, end, job index, job count
  std::vector<std::atomic<int>> rowVisits;
  explicit Recorder(int rows) : rowVisits(rows) {}

  std::vector<std::pair<int, int>> sortedRanges() {
    std::vector<std::pair<int, int>> out;
    for (auto& r : ranges) out.emplace_back(std::get<0>(r), std::get<1>(r));
    std::sort(out.begin(), out.end());
    return out;
  }
  bool everyRowOnce() const {
    return std::all_of(rowVisits.begin(), rowVisits.end(), [](const std::atomic<int>& v) { return v.load() == 1; });
  }
};

void recordRange(TaskFuncParams t) {
  auto* rec = static_cast<Recorder*>(t.context);
  for (int y = t.firstRow; y < t.endRow; ++y) rec->rowVisits[y]++;
  std::lock_guard<std::mutex> g(rec->lock);
  rec->ranges.emplace_back(t.firstRow, t.endRow, t.jobIndex, t.jobCount);
}

TaskFuncParams withContext(void* ctx) {
  TaskFuncParams t{};
  t.context = ctx;
  return t;
}

std::vector<std::pair<int, float>> g_sinkCalls;
void recordingSink(int key, float value) { g_sinkCalls.emplace_back(key, value); }

}  // namespace

TEST(TaskPool, PassRuleWithOneThreadRunsThreePassesAndReportsEach) {
  EXPECT_EQ(MP_PassCount(200, 1), 3);
  Recorder rec(200);
  g_sinkCalls.clear();
  MP_SetProgressSink(recordingSink);
  MP_SetProgressTriple(3, 0.5f, 0.5f);
  const int started = MP_RunPassRule(recordRange, withContext(&rec), 200, true, 1);
  MP_SetProgressSink(nullptr);

  EXPECT_EQ(started, 3);
  EXPECT_EQ(rec.sortedRanges(), (std::vector<std::pair<int, int>>{{0, 66}, {66, 133}, {133, 200}}));
  EXPECT_TRUE(rec.everyRowOnce());
  // One report after each pass: offset + scale * end row / height.
  ASSERT_EQ(g_sinkCalls.size(), 3u);
  EXPECT_EQ(g_sinkCalls[0].first, 3);
  EXPECT_NEAR(g_sinkCalls[0].second, 0.5f + 0.5f * 66.0f / 200.0f, 1e-6);
  EXPECT_NEAR(g_sinkCalls[1].second, 0.5f + 0.5f * 133.0f / 200.0f, 1e-6);
  EXPECT_FLOAT_EQ(g_sinkCalls[2].second, 1.0f);
  EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
}

TEST(TaskPool, PassRuleCoversEveryRowOnceForAssortedSizes) {
  // Heights around the pass boundaries, including odd ones where single
  // precision sums could round the last row away.
  const std::pair<int, int> cases[] = {{1, 8},   {7, 8},      {511, 8},  {512, 8}, {1025, 8},
                                       {999, 3}, {16777, 64}, {4097, 1}, {64, 1},  {130, 2}};
  for (auto [height, threads] : cases) {
    Recorder rec(height);
    MP_RunPassRule(recordRange, withContext(&rec), height, false, threads);
    EXPECT_TRUE(rec.everyRowOnce()) << height << " rows, " << threads << " threads";
    for (auto& r : rec.ranges) {
      EXPECT_LT(std::get<2>(r), threads);
      EXPECT_EQ(std::get<3>(r), threads);
    }
  }
  // One row with eight threads: one pass, one task covering row 0.
  Recorder one(1);
  EXPECT_EQ(MP_RunPassRule(recordRange, withContext(&one), 1, false, 8), 1);
  EXPECT_EQ(one.sortedRanges(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST(TaskPool, SizeRuleChoosesFewTasksForSmallPictures) {
  struct Case {
    int width, height, threads, bands;
  };
  const Case cases[] = {
      {100, 100, 8, 2},     {100, 100, 2, 2},    {100, 100, 1, 1},    {300, 300, 8, 4},
      {300, 300, 4, 4},     {400, 400, 16, 8},   {600, 600, 16, 12},  {900, 900, 64, 16},
      {1200, 1200, 64, 32}, {1200, 1200, 32, 32}, {4000, 3000, 64, 64}, {4000, 3000, 6, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MP_SizeRuleBandCount(c.width, c.height, c.threads), c.bands)
        << c.width << " x " << c.height << ", " << c.threads << " threads";

  Recorder rec(100);
  EXPECT_EQ(MP_RunSizeRule(recordRange, withContext(&rec), 100, 100, 8), 2);
  EXPECT_EQ(rec.sortedRanges(), (std::vector<std::pair<int, int>>{{0, 50}, {50, 100}}));
}

TEST(TaskPool, FewerRowsThanTasksSkipsEmptyRangesAndVisitsEveryRowOnce) {
  Recorder rec(3);
  EXPECT_EQ(MP_RunThreadRule(recordRange, withContext(&rec), 3, 8), 3);
  EXPECT_TRUE(rec.everyRowOnce());
  for (auto& r : rec.ranges) EXPECT_EQ(std::get<3>(r), 8);

  Recorder table(65536);
  EXPECT_EQ(MP_RunTableRule(recordRange, withContext(&table), 65536, 64), 16);
  EXPECT_TRUE(table.everyRowOnce());

  Recorder none(1);
  EXPECT_EQ(MP_RunThreadRule(recordRange, withContext(&none), 0, 4), 0);
  EXPECT_TRUE(none.ranges.empty());
}

namespace {
std::atomic<int> g_finished{0};
void slowTask(TaskFuncParams t) {
  QThread::usleep(static_cast<unsigned long>(t.value1));
  g_finished++;
}
}  // namespace

TEST(TaskPool, MoreTasksThanTheGroupReservesAreAllWaitedFor) {
  g_finished = 0;
  TaskFuncParams t{};
  t.value1 = 200;  // microseconds, so that many are still running at the wait
  for (int i = 0; i < 300; ++i) RunTask(slowTask, t);
  EXPECT_EQ(MP_PendingTaskCount(0), 300);
  WaitForTasks();
  EXPECT_EQ(g_finished.load(), 300);
  EXPECT_EQ(MP_PendingTaskCount(0), 0);

  // Groups are independent: a wait on one leaves the other's tasks alone.
  g_finished = 0;
  for (int i = 0; i < 10; ++i) RunTaskInGroup(slowTask, t, 5);
  for (int i = 0; i < 20; ++i) RunTaskInGroup(slowTask, t, 63);
  WaitForTaskGroup(5);
  EXPECT_EQ(MP_PendingTaskCount(5), 0);
  EXPECT_EQ(MP_PendingTaskCount(63), 20);
  WaitForTaskGroup(63);
  EXPECT_EQ(g_finished.load(), 30);
}

TEST(TaskPool, GroupOutsideTheTableRunsTheTaskOnTheCallingThread) {
  g_finished = 0;
  TaskFuncParams t{};
  RunTaskInGroup(slowTask, t, 64);
  RunTaskInGroup(slowTask, t, -1);
  EXPECT_EQ(g_finished.load(), 2);
  WaitForTaskGroup(64);  // nothing to wait for, no crash
}

TEST(TaskPool, CancelFlagStartsNoTaskAndMarksTheRunCancelled) {
  Recorder rec(100);
  MP_UI_SetAbort(1);
  EXPECT_TRUE(MP_KernelRunWasCancelled());
  MP_RunSizeRule(recordRange, withContext(&rec), 100, 100, 8);
  MP_RunPassRule(recordRange, withContext(&rec), 100, false, 4);
  RunTaskInGroup(recordRange, withContext(&rec), 7);
  EXPECT_EQ(MP_PendingTaskCount(0), 0);
  EXPECT_EQ(MP_PendingTaskCount(7), 0);
  EXPECT_TRUE(rec.ranges.empty());
  MP_UI_SetAbort(0);
  EXPECT_FALSE(MP_KernelRunWasCancelled());
  MP_RunSizeRule(recordRange, withContext(&rec), 100, 100, 8);
  EXPECT_TRUE(rec.everyRowOnce());
}

#include <QtCore/QThread>

#include "engine/core/state.h"
#include "tests/support/fixtures/engine_fixture.h"

using TaskPoolWithEngine = EngineFixture;

// Without an explicit count the rules use the engine thread count.
TEST_F(TaskPoolWithEngine, RulesFollowTheEngineThreadCount) {
  const int threads = MP_UI_GetThreadCount();
  ASSERT_EQ(threads, std::min(64, std::max(1, QThread::idealThreadCount())));
  Recorder rec(threads * 10);
  EXPECT_EQ(MP_RunThreadRule(recordRange, withContext(&rec), threads * 10), threads);
  EXPECT_TRUE(rec.everyRowOnce());
  EXPECT_EQ(MP_PassCount(threads * 64 * 3, 0), 3);
}

namespace {

// A task that splits rows of its own and waits for them, as a band function
// that calls a threaded primitive does.
void nestedBands(TaskFuncParams t) {
  Recorder *rec = static_cast<Recorder *>(t.context);
  MP_RunBands(recordRange, withContext(rec), 64, 4);
}

}  // namespace

TEST(TaskPool, AWaitInsideThePoolRunsTheTasksNotYetStarted) {
  // With a single pool thread, the outer task occupies it: its own bands
  // can only run because the wait takes them out of the queue itself.
  MP_SetTaskPoolThreads(1);
  Recorder rec(64);
  RunTaskInGroup(nestedBands, withContext(&rec), 9);
  WaitForTaskGroup(9);
  MP_SetTaskPoolThreads(0);
  EXPECT_TRUE(rec.everyRowOnce());
  EXPECT_EQ(rec.ranges.size(), 4u);
}

namespace {

// Holds its pool thread until the test opens the gate.
struct Gate {
  std::mutex lock;
  std::condition_variable opened;
  bool open = false;
};

void waitAtGate(TaskFuncParams t) {
  Gate *gate = static_cast<Gate *>(t.context);
  std::unique_lock<std::mutex> hold(gate->lock);
  gate->opened.wait(hold, [gate] { return gate->open; });
}

}  // namespace

TEST(TaskPool, EachThreadWaitsOnlyForTheBandsItStarted) {
  // A calculation thread's kernel holds a band in flight while the GUI
  // thread draws: the drawing's wait must not wait for that band, and
  // neither thread may see the other's tasks.
  Gate gate;
  std::promise<void> started;
  std::thread calculation([&] {
    RunTask(waitAtGate, withContext(&gate));
    started.set_value();
    WaitForTasks();
  });
  started.get_future().wait();
  EXPECT_EQ(MP_PendingTaskCount(0), 0);

  Recorder rec(256);
  auto drawing = std::async(std::launch::async, [&rec] {
    const int bands = MP_RunBands(recordRange, withContext(&rec), 256, 8);
    return std::make_pair(bands, MP_PendingTaskCount(0));
  });
  const bool drawn = drawing.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  {
    std::lock_guard<std::mutex> hold(gate.lock);
    gate.open = true;
  }
  gate.opened.notify_all();
  calculation.join();
  ASSERT_TRUE(drawn) << "the drawing waited for the calculation's band";
  EXPECT_EQ(drawing.get(), std::make_pair(8, 0));
  EXPECT_TRUE(rec.everyRowOnce());
}
