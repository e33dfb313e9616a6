#pragma once
// Band execution on the process-wide thread pool.
//
// A splitter cuts its rows (or columns, or table entries) into contiguous
// ranges, starts one task per range with RunTask and waits for all of them
// with WaitForTasks before it reads the destination or the per-task partial
// results. Each task receives its own copy of a TaskFuncParams record.
//
// Task groups: 64 groups (0..63) of completion handles. RunTask/WaitForTasks
// use group 0, of which every thread has its own: the GUI thread's display
// renderers, a calculation thread's kernels and a band task that splits its
// range again each wait only for the tasks they started themselves. Groups
// 1..63 are process-wide; threads that run band work concurrently (the
// alignment threads) each use one of their own through RunTaskInGroup/
// WaitForTaskGroup: one thread at a time adds to or waits on such a group.
//
// Cancel: while the engine cancel flag (MP_UI_GetAbort) is set, RunTask and
// RunTaskInGroup start nothing. A splitter then finishes its loops without
// work and returns its normal result code, with the destination partly or
// wholly unwritten. Such a result must never be shown, saved or merged: the
// kernel executor and every caller that runs kernels (series model,
// post-processing pipeline, batch) test MP_KernelRunWasCancelled() (the
// cancel flag) after each kernel and discard the partial result.

#include <cstdint>

struct MP_Params;

// A 64-bit family value of the record: a scalar or a pointer.
union TaskValue {
  std::int64_t i;
  double d;
  void* ptr;
};

// The record handed to each task, copied by value (seven 64-bit words).
// Words a splitter does not use are 0.
struct TaskFuncParams {
  std::int32_t value1;    // family value 1 (e.g. a channel or mode)
  std::int32_t value2;    // family value 2
  std::int32_t firstRow;  // first row (column, table entry) of the range, inclusive
  std::int32_t endRow;    // end of the range, exclusive
  std::int32_t jobIndex;  // 0-based number of the task within its splitter call
  std::int32_t jobCount;  // number of tasks of the splitter call
  TaskValue value3;       // family value 3
  TaskValue value4;       // family value 4
  MP_Params* params;      // the kernel's record, or null
  void* context;          // the splitter's job context (read-only while tasks run)
};
static_assert(sizeof(TaskFuncParams) == 56, "seven 64-bit words");

using TaskFunc = void (*)(TaskFuncParams);

#define MP_TASK_GROUPS 64
#define MP_TASK_GROUP_RESERVE 256  // handles a group holds before its list grows

// Starts the task on the global thread pool and remembers it in the calling
// thread's group 0;
// starts nothing while the cancel flag is set.
void RunTask(TaskFunc func, TaskFuncParams params);
// The same for group 0..63. A group outside that range has no list to wait
// on: the task then runs at once on the calling thread (unless cancelled).
void RunTaskInGroup(TaskFunc func, TaskFuncParams params, int group);
// Waits for every task of the calling thread's group 0 and
// empties the group (its capacity stays).
void WaitForTasks();
void WaitForTaskGroup(int group);
// Tasks started in the group and not yet waited for (diagnostics and tests).
int MP_PendingTaskCount(int group);

// The most worker threads the pool runs at once (0: one per core, at most
// 64); threads are started as tasks need them. A worker that cannot be
// started leaves its tasks to the threads there are: the wait of a group
// runs every task no thread has taken on the waiting thread, so the work
// completes on the calling thread when no worker exists at all.
void MP_SetTaskPoolThreads(int threads);
int MP_TaskPoolThreads();
// Worker threads started so far (tests).
int MP_TaskPoolStartedThreads();

// True while the engine cancel flag is set: the kernel that just returned
// may have left its destination partly unwritten, and its result is to be
// discarded by the caller.
bool MP_KernelRunWasCancelled();

// ---- Band-splitting rules -------------------------------------------------
// `threads` 0 means the engine thread count (MP_UI_GetThreadCount, at least 1).

// End of the k-th of n ranges over `total` rows (k = 1..n):
// min(total, trunc(k * total / n)) in single precision.
int MP_BandEnd(int k, int n, int total);

// Number of ranges of the size rule for a width x height picture.
int MP_SizeRuleBandCount(int width, int height, int threads);

// Passes of the pass rule: max(1, trunc(height / (threads * 64))).
int MP_PassCount(int height, int threads);

// End row of task j (1..threads) of pass i (0..passes-1) of the pass rule.
int MP_PassTaskEnd(int pass, int task, int height, int threads, int passes);

// Runs `func` over n ranges of `total` rows formed by the band boundaries
// (empty ranges skipped), then waits for group 0. The range fields of `base`
// are filled per task (job index k-1, job count n). Returns the number of
// non-empty ranges formed (while the cancel flag is set none of them starts).
int MP_RunBands(TaskFunc func, TaskFuncParams base, int total, int n);
// The same for work that is no kernel and must complete whatever the engine
// does (a project save's packing beside a cancelled kernel): every range
// runs, also while the cancel flag is set.
int MP_RunBandsAlways(TaskFunc func, TaskFuncParams base, int total, int n);

// Size rule: whole-picture functions (copies, layout changes).
int MP_RunSizeRule(TaskFunc func, TaskFuncParams base, int width, int height, int threads = 0);

// Thread rule: one pass of `threads` bands.
int MP_RunThreadRule(TaskFunc func, TaskFuncParams base, int rows, int threads = 0);

// Pass rule: passes of `threads` tasks each, a wait after each pass; when
// reportProgress is true each pass reports offset + scale * (end row / height)
// through the progress triple of the current kernel run (MP_ReportKernelProgress).
int MP_RunPassRule(TaskFunc func, TaskFuncParams base, int height, bool reportProgress, int threads = 0);
// The same, reporting after pass i only when i is a multiple of
// `progressInterval` (0: never); the report after pass i uses the end row of
// its last task.
int MP_RunPassRuleEvery(TaskFunc func, TaskFuncParams base, int height, int progressInterval, int threads = 0);

// Passes of the pass rule with a given number of passes (at least 1): each
// pass cut into `threads` tasks by MP_PassTaskEnd (empty ones not started),
// a wait after each pass; progress as in the pass rule after pass i when
// progressEvery > 0 and i is a multiple of it (0 reports nothing).
int MP_RunPasses(TaskFunc func, TaskFuncParams base, int height, int passes, int progressEvery, int threads = 0);

// Table rule: min(16, threads) tasks over the entries of a lookup table
// (65,536 unless given).
int MP_RunTableRule(TaskFunc func, TaskFuncParams base, int entries = 65536, int threads = 0);
