// Task-pool overhead: a splitter that starts T empty bands and waits for
// them, called 10,000 times, so that the fixed cost every kernel pays per
// pass stays visible next to the work it does. Reports the time per splitter
// call and the peak resident memory of the process.

#include <benchmark/benchmark.h>


#include "bench/support/bench_support.h"
#include "engine/core/taskpool.h"

namespace {

void emptyBand(TaskFuncParams t) { benchmark::DoNotOptimize(t.firstRow); }

// One pass of T empty bands over a 1080-row picture per call.
void BM_EmptyBandsThreadRule(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  TaskFuncParams base{};
  for (auto _ : state) MP_RunThreadRule(emptyBand, base, 1080, threads);
  state.counters["tasks_per_call"] = threads;
  state.counters["calls_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_EmptyBandsThreadRule)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Arg(64)->Iterations(10000)->UseRealTime();

// The pass rule on a 4000-row picture: several passes of T empty bands, a
// wait after each, as most filter kernels run.
void BM_EmptyBandsPassRule(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  TaskFuncParams base{};
  for (auto _ : state) MP_RunPassRule(emptyBand, base, 4000, false, threads);
  state.counters["passes"] = MP_PassCount(4000, threads);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_EmptyBandsPassRule)->Arg(1)->Arg(2)->Arg(8)->Iterations(10000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
