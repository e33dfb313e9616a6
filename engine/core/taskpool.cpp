#include "engine/core/taskpool.h"

#include <QtCore/QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/progress_hook.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/thread_start.h"
#include "engine/core/tsan_handover.h"

namespace {

struct TaskGroup;

// One started task. The group owns it until its wait: the pool never
// deletes it, so it may be released as soon as the wait has seen it finish.
class PoolTask final {
 public:
  PoolTask(TaskFunc func, TaskFuncParams params, TaskGroup *group) : m_Func(func), m_Params(params), m_pGroup(group) {}
  void run();
  TaskGroup *group() const { return m_pGroup; }

 private:
  TaskFunc m_Func;
  TaskFuncParams m_Params;
  TaskGroup *m_pGroup;
};

// One group: the tasks started since its last wait and how many of them
// still run. Only the last task to finish wakes the waiting thread.
struct TaskGroup {
  std::mutex lock;
  std::condition_variable finished;
  int running = 0;
  std::vector<std::unique_ptr<PoolTask>> tasks;
  TaskGroup() { tasks.reserve(MP_TASK_GROUP_RESERVE); }

  void Finish() {
    std::lock_guard<std::mutex> hold(lock);
    if (--running == 0) finished.notify_all();
  }
};

void PoolTask::run() {
  // The pool hands the task over under its own lock, which the thread
  // sanitizer cannot see; everything written before the start is visible.
  MP_TsanTakeOver(this);
  m_Func(m_Params);
  m_pGroup->Finish();
}

int coreCount() {
  static const int cores = QThread::idealThreadCount();
  return cores;
}

// The worker threads. They are started as tasks find no idle one, up to the
// limit, and live until the program ends. A thread that cannot be started
// (no address space left for its stack, the thread limit of the process) is
// no error: its tasks stay in the queue, the threads there are take them,
// and the wait of their group runs whatever is left on the waiting thread
// itself.
//
// A hand-over wakes as many sleeping workers as it wants helpers, less
// those already woken and on their way; a worker that finishes a task takes
// the next queued one without sleeping. The pool lock is held only to
// queue and unqueue.
class WorkerPool {
 public:
  ~WorkerPool() {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads) thread.join();
  }

  // Queues `count` tasks in one hand-over and gets `helpers` threads onto
  // them: sleeping workers first, each woken once, then new ones up to the
  // limit. A splitter that waits for its tasks asks for one fewer than it
  // starts, as its own wait takes the ones nobody has taken.
  void startAll(PoolTask *const *tasks, int count, int helpers) {
    int wake = 0;
    bool all = false;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_queue.insert(m_queue.end(), tasks, tasks + count);
      // Threads on their way already take queued tasks too.
      helpers = std::min(helpers, static_cast<int>(m_queue.size()) - m_waking);
      if (helpers <= 0) return;
      wake = std::min(helpers, m_idle - m_waking);
      if (wake < 0) wake = 0;
      // Waking every sleeper costs one call instead of one per thread.
      all = wake > 1 && wake >= m_idle - m_waking - 1;
      m_waking += all ? m_idle - m_waking : wake;
      for (int more = helpers - wake; more > 0 && static_cast<int>(m_threads.size()) < limitLocked(); --more) {
        std::thread thread;
        if (!MP_StartStdThread(thread, [this] { work(); })) break;
        m_threads.push_back(std::move(thread));
      }
    }
    if (all)
      m_wake.notify_all();
    else
      for (int i = 0; i < wake; ++i) m_wake.notify_one();
  }

  // Takes one of the group's tasks that no thread has taken yet out of the
  // queue, or returns null. The newest first: a group's tasks were queued
  // last, and the workers take from the front.
  PoolTask *takeQueued(const TaskGroup *group) {
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto it = m_queue.rbegin(); it != m_queue.rend(); ++it) {
      if ((*it)->group() != group) continue;
      PoolTask *task = *it;
      m_queue.erase(std::next(it).base());
      return task;
    }
    return nullptr;
  }

  void setLimit(int threads) {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_limit = threads;
    }
    m_wake.notify_all();
  }
  int limit() {
    std::lock_guard<std::mutex> hold(m_lock);
    return limitLocked();
  }
  int threadCount() {
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<int>(m_threads.size());
  }

 private:
  int limitLocked() const { return std::clamp(m_limit > 0 ? m_limit : coreCount(), 1, 64); }

  void work() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
      while (!m_stopping && (m_queue.empty() || m_busy >= limitLocked())) {
        ++m_idle;
        m_wake.wait(hold);
        --m_idle;
        // Any wake-up settles one that was on its way: a spurious one at
        // worst lets the next start wake a sleeper more than needed.
        if (m_waking > 0) --m_waking;
      }
      if (m_stopping) return;
      PoolTask *task = m_queue.front();
      m_queue.pop_front();
      ++m_busy;
      hold.unlock();
      task->run();
      hold.lock();
      --m_busy;
    }
  }

  std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<PoolTask *> m_queue;
  std::vector<std::thread> m_threads;
  int m_idle = 0;    // workers inside the wait loop
  int m_waking = 0;  // of those, woken and not yet back under the lock
  int m_busy = 0;
  int m_limit = 0;  // 0: one thread per core
  bool m_stopping = false;
};

// Built before main runs; destroying a group releases the tasks it holds.
// Group 0 is the one of each thread: the display renderers on the GUI
// thread, a calculation thread and a band task that splits again each run
// and wait on their own tasks, never on each other's.
TaskGroup g_groups[MP_TASK_GROUPS];
thread_local TaskGroup t_ownGroup;
// Destroyed before the groups: its threads end while the groups still exist.
WorkerPool g_pool;

constexpr int kBatch = 64;  // tasks handed over in one go

TaskGroup &groupOf(int group) { return group == 0 ? t_ownGroup : g_groups[group]; }

bool validGroup(int group) { return group >= 0 && group < MP_TASK_GROUPS; }

int effectiveThreads(int threads) {
  if (threads <= 0) threads = MP_UI_GetThreadCount();
  if (threads < 1) threads = 1;  // before MP_UI_Init the count is still 0
  if (threads > 64) threads = 64;
  return threads;
}

}  // namespace

namespace {

// Starts the tasks in the group; `always`: also while the cancel flag is
// set. `helpers`: the threads wanted on them besides the one that will wait.
void startTasks(TaskFunc func, const TaskFuncParams *params, int count, int group, bool always, int helpers) {
  if (!func || count <= 0 || (!always && MP_UI_GetAbort() != 0)) return;
  if (!validGroup(group)) {
    for (int i = 0; i < count; ++i) func(params[i]);
    return;
  }
  TaskGroup &g = groupOf(group);
  PoolTask *started[kBatch];
  for (int first = 0; first < count; first += kBatch) {
    const int n = std::min(kBatch, count - first);
    {
      std::lock_guard<std::mutex> hold(g.lock);
      for (int i = 0; i < n; ++i) {
        g.tasks.push_back(std::make_unique<PoolTask>(func, params[first + i], &g));
        started[i] = g.tasks.back().get();
        MP_TsanHandOver(started[i]);
      }
      g.running += n;
    }
    g_pool.startAll(started, n, std::min(n, helpers));
  }
}

void startTask(TaskFunc func, TaskFuncParams params, int group, bool always) {
  startTasks(func, &params, 1, group, always, 1);
}

// The tasks of one splitter pass, handed over together.
class BandBatch {
 public:
  BandBatch(TaskFunc func, bool always) : m_func(func), m_always(always) {}
  void add(const TaskFuncParams &params) {
    if (m_count == kBatch) flush();
    m_params[m_count++] = params;
  }
  // Hands the tasks over and waits for the calling thread's group 0.
  void runAndWait() {
    flush();
    WaitForTasks();
  }

 private:
  void flush() {
    // Every task but the last is wanted on another thread; the waiting
    // thread takes whatever is left.
    startTasks(m_func, m_params, m_count, 0, m_always, m_count - 1);
    m_count = 0;
  }
  TaskFunc m_func;
  bool m_always;
  int m_count = 0;
  TaskFuncParams m_params[kBatch];
};

}  // namespace

void RunTaskInGroup(TaskFunc func, TaskFuncParams params, int group) { startTask(func, params, group, false); }

void RunTask(TaskFunc func, TaskFuncParams params) { RunTaskInGroup(func, params, 0); }

void WaitForTaskGroup(int group) {
  if (!validGroup(group)) return;
  TaskGroup &g = groupOf(group);
  // A task the pool has not started yet runs here: a pool thread that waits
  // for bands of its own never waits for a free thread. One at a time: a
  // task run here may start and wait for tasks of this same group, and then
  // runs the ones still queued itself.
  while (PoolTask *task = g_pool.takeQueued(&g)) task->run();
  std::unique_lock<std::mutex> hold(g.lock);
  g.finished.wait(hold, [&g] { return g.running == 0; });
  g.tasks.clear();
}

void WaitForTasks() { WaitForTaskGroup(0); }

int MP_PendingTaskCount(int group) {
  if (!validGroup(group)) return 0;
  TaskGroup &g = groupOf(group);
  std::lock_guard<std::mutex> hold(g.lock);
  return static_cast<int>(g.tasks.size());
}

void MP_SetTaskPoolThreads(int threads) { g_pool.setLimit(threads); }

int MP_TaskPoolThreads() { return g_pool.limit(); }

int MP_TaskPoolStartedThreads() { return g_pool.threadCount(); }

bool MP_KernelRunWasCancelled() { return MP_UI_GetAbort() != 0; }

int MP_BandEnd(int k, int n, int total) {
  if (n < 1) return total;
  if (k >= n) return total;  // the last range always ends at the last row
  const int end = static_cast<int>(static_cast<float>(k) * static_cast<float>(total) / static_cast<float>(n));
  return end < total ? end : total;
}

int MP_SizeRuleBandCount(int width, int height, int threads) {
  const int t = effectiveThreads(threads);
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  if (t > 2 && pixels < 60000.0) return 2;
  if (t > 4 && pixels < 125000.0) return 4;
  if (t > 8 && pixels < 250000.0) return 8;
  if (t > 12 && pixels < 500000.0) return 12;
  if (t > 16 && pixels < 1000000.0) return 16;
  if (t > 32 && pixels < 1500000.0) return 32;
  return t;
}

int MP_PassCount(int height, int threads) {
  const int t = effectiveThreads(threads);
  const int q = static_cast<int>(static_cast<float>(height) / static_cast<float>(t * 64));
  return q > 1 ? q : 1;
}

int MP_PassTaskEnd(int pass, int task, int height, int threads, int passes) {
  const int t = effectiveThreads(threads);
  if (passes < 1) passes = 1;
  // The last task of the last pass closes the picture, whatever the single
  // precision sum below rounds to.
  if (pass >= passes - 1 && task >= t) return height;
  const float h = static_cast<float>(height);
  const float end = static_cast<float>(task) * h / static_cast<float>(t * passes) +
                    static_cast<float>(pass) * h / static_cast<float>(passes);
  const int e = static_cast<int>(end);
  return e < height ? e : height;
}

namespace {

int runBands(TaskFunc func, TaskFuncParams base, int total, int n, bool always) {
  if (n < 1) n = 1;
  int started = 0;
  int begin = 0;
  base.jobCount = n;
  BandBatch batch(func, always);
  for (int k = 1; k <= n; ++k) {
    const int end = MP_BandEnd(k, n, total);
    if (end <= begin) continue;
    base.firstRow = begin;
    base.endRow = end;
    base.jobIndex = k - 1;
    batch.add(base);
    ++started;
    begin = end;
  }
  batch.runAndWait();
  return started;
}

}  // namespace

int MP_RunBands(TaskFunc func, TaskFuncParams base, int total, int n) { return runBands(func, base, total, n, false); }

int MP_RunBandsAlways(TaskFunc func, TaskFuncParams base, int total, int n) {
  return runBands(func, base, total, n, true);
}

int MP_RunSizeRule(TaskFunc func, TaskFuncParams base, int width, int height, int threads) {
  return MP_RunBands(func, base, height, MP_SizeRuleBandCount(width, height, threads));
}

int MP_RunThreadRule(TaskFunc func, TaskFuncParams base, int rows, int threads) {
  return MP_RunBands(func, base, rows, effectiveThreads(threads));
}

int MP_RunPasses(TaskFunc func, TaskFuncParams base, int height, int passes, int progressEvery, int threads) {
  const int t = effectiveThreads(threads);
  if (passes < 1) passes = 1;
  int started = 0;
  int begin = 0;
  base.jobCount = t;
  for (int i = 0; i < passes; ++i) {
    BandBatch batch(func, false);
    for (int j = 1; j <= t; ++j) {
      const int end = MP_PassTaskEnd(i, j, height, t, passes);
      if (end <= begin) continue;
      base.firstRow = begin;
      base.endRow = end;
      base.jobIndex = j - 1;
      batch.add(base);
      ++started;
      begin = end;
    }
    batch.runAndWait();
    if (progressEvery > 0 && i % progressEvery == 0 && height > 0) MP_ReportKernelProgress(begin, height);
  }
  return started;
}

int MP_RunPassRule(TaskFunc func, TaskFuncParams base, int height, bool reportProgress, int threads) {
  return MP_RunPassRuleEvery(func, base, height, reportProgress ? 1 : 0, threads);
}

int MP_RunPassRuleEvery(TaskFunc func, TaskFuncParams base, int height, int progressInterval, int threads) {
  const int t = effectiveThreads(threads);
  return MP_RunPasses(func, base, height, MP_PassCount(height, t), progressInterval, t);
}

int MP_RunTableRule(TaskFunc func, TaskFuncParams base, int entries, int threads) {
  const int t = effectiveThreads(threads);
  return MP_RunBands(func, base, entries, t < 16 ? t : 16);
}
