// Cost of the engine's progress entry while a progress object is active:
// 100k ProgressUpdate calls from a worker thread to an opened step.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

#include <thread>

#include "services/progress.h"
#include "engine/core/progress_hook.h"

namespace {

void BM_ProgressUpdateFromWorker(benchmark::State &state) {
  HDRProgressThread progress(1, 600000);  // never shows during the run
  ProgressBeginStep(3, false);
  for (auto _ : state) {
    std::thread worker([] {
      for (int i = 0; i < 100000; ++i) ProgressUpdate(3, static_cast<float>(i) / 100000.0f);
    });
    worker.join();
  }
  // Drop the queued messages of the run.
  QCoreApplication::processEvents();
}
BENCHMARK(BM_ProgressUpdateFromWorker)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
