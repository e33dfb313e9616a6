// A worker thread that cannot be started: the switch counts starts down,
// refused starts leave nothing running, and the engine's band work then runs
// on the threads there are, the calling thread at least, with the same
// result bit for bit.

#include "engine/core/thread_start.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <sys/resource.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/primitives/blur.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class Worker : public QThread {
 public:
  std::atomic<int> runs{0};

 protected:
  void run() override { ++runs; }
};

struct Disarm {
  ~Disarm() { MP_ArmThreadStartFailure(-1); }
};

// A 97 x 61 two-channel picture with a pattern no band boundary hides.
std::vector<unsigned short> pattern() {
  std::vector<unsigned short> p(97 * 61 * 3);
  for (size_t k = 0; k < p.size(); ++k) p[k] = static_cast<unsigned short>((k * 7919u + (k / 97) * 104729u) & 0xFFFF);
  return p;
}

// The blur of the merge's weight smoothing over the pattern.
std::vector<unsigned short> blurred() {
  std::vector<unsigned short> picture = pattern();
  EXPECT_EQ(MP_MT_BlurUnsignedShortBufferPingPong(6, 3, 97, 61, picture.data(), picture.data(), 6, 6), 0);
  return picture;
}

}  // namespace

TEST(ThreadStart, TheSwitchCountsStartsDownAndARefusedStartRunsNothing) {
  Disarm disarm;
  MP_ArmThreadStartFailure(1);
  Worker first, second;
  EXPECT_TRUE(MP_StartQThread(first));
  EXPECT_FALSE(MP_StartQThread(second));
  first.wait();
  EXPECT_EQ(first.runs.load(), 1);
  // A thread that was not started is neither running nor finished, and a
  // wait for it returns at once.
  EXPECT_FALSE(second.isRunning());
  EXPECT_FALSE(second.isFinished());
  EXPECT_TRUE(second.wait(0));
  EXPECT_EQ(second.runs.load(), 0);
  std::thread plain;
  bool ran = false;
  EXPECT_FALSE(MP_StartStdThread(plain, [&ran] { ran = true; }));
  EXPECT_FALSE(plain.joinable());
  // Disarmed, every start goes ahead again.
  MP_ArmThreadStartFailure(-1);
  EXPECT_TRUE(MP_StartQThread(second));
  second.wait();
  EXPECT_EQ(second.runs.load(), 1);
  EXPECT_TRUE(MP_StartStdThread(plain, [&ran] { ran = true; }));
  plain.join();
  EXPECT_TRUE(ran);
}

namespace {

// Under an address-space limit of 2 GB a thread asking for a 3.75 GiB stack
// is refused by the system itself, with no switch armed: 0 when that start
// is reported as failed and nothing ran.
int refusedBySystem() {
  const rlimit limit{2000000000ull, 2000000000ull};
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  Worker huge;
  huge.setStackSize(0xF0000000u);
  if (MP_StartQThread(huge)) return 3;
  huge.wait();
  return huge.isRunning() || huge.runs.load() != 0 ? 4 : 0;
}

}  // namespace

TEST(ThreadStartAlone, AThreadTheSystemRefusesIsReportedAsNotStarted) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers' shadow memory does not fit under the limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(refusedBySystem()), ::testing::ExitedWithCode(0), "");
}

using ThreadStartWithEngine = EngineFixture;

namespace {

struct SeenThreads {
  std::mutex lock;
  std::set<std::thread::id> ids;
};

void noteThread(TaskFuncParams t) {
  auto *seen = static_cast<SeenThreads *>(t.context);
  std::lock_guard<std::mutex> hold(seen->lock);
  seen->ids.insert(std::this_thread::get_id());
}

// In a process whose pool has not started a worker yet: 0 when, with every
// start refused, the engine starts, the blur and 16 bands run on this thread
// alone, and the blur with workers afterwards is the same bit for bit;
// otherwise what failed.
int runWithoutWorkers() {
  if (MP_TaskPoolStartedThreads() != 0) return 2;
  MP_ArmThreadStartFailure(0);
  QTemporaryDir textures;
  if (MP_UI_Init((textures.path() + QStringLiteral("/")).toUtf8().constData(), QThread::idealThreadCount(), 1920,
                 1080) != 0)
    return 6;
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
  const std::vector<unsigned short> alone = blurred();
  SeenThreads seen;
  TaskFuncParams base{};
  base.context = &seen;
  const int bands = MP_RunBands(noteThread, base, 640, 16);
  const bool here = seen.ids.size() == 1 && *seen.ids.begin() == std::this_thread::get_id();
  if (bands != 16 || !here || MP_TaskPoolStartedThreads() != 0) return 3;
  MP_ArmThreadStartFailure(-1);
  const std::vector<unsigned short> withWorkers = blurred();
  if (MP_TaskPoolStartedThreads() == 0) return 4;
  return alone == withWorkers && alone != pattern() ? 0 : 5;
}

}  // namespace

TEST(ThreadStartAlone, BandsRunOnTheCallingThreadWhenNoWorkerCanBeStarted) {
  // A process of its own, whose engine starts without a worker: this one's
  // pool may have its workers already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(runWithoutWorkers()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ThreadStartWithEngine, WorkersThatCannotBeAddedLeaveTheWorkToThoseThereAre) {
  const std::vector<unsigned short> expected = blurred();
  Disarm disarm;
  const int limit = MP_TaskPoolThreads();
  const int before = MP_TaskPoolStartedThreads();
  // More workers wanted than exist, none to be had.
  MP_SetTaskPoolThreads(before + 8);
  MP_ArmThreadStartFailure(0);
  EXPECT_EQ(blurred(), expected);
  EXPECT_EQ(MP_TaskPoolStartedThreads(), before);
  MP_SetTaskPoolThreads(limit == QThread::idealThreadCount() ? 0 : limit);
}
