// Local contrast and sharpening on a synthetic 6000 x 4000 picture at their
// default settings (local contrast: radius 0.5, "Stärke" 0.5, the record as
// the executor fills it with a kernel-size multiplier of 0.5; sharpening:
// strength 0.5, the flat curve), at full size and as the preview runs them
// (a 1500 x 1000 picture with preview factor 0.25), each with 1, 2, 4 and all
// hardware threads. Reports time per run and the peak resident memory of
// the process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/filters/smoothcontrast/local_contrast.h"
#include "engine/filters/smoothcontrast/sharpen.h"
#include "engine/framework/kernel_extent.h"

namespace {

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// The engine restarted with `threads` worker threads (0: all hardware threads).
void useThreads(int threads) {
  static int running = -1;
  const int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (running == n) return;
  BenchSupport::EnsureEngine(false);
  MP_UI_Exit();
  MP_UI_Init("", n, 1920, 1080);
  MP_UI_SetLogOutput(0);
  running = n;
}

std::unique_ptr<MP_Params> localContrastRecord(float preview) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = preview;
  p->unit_kernel_multiplier = 0.5f;
  p->kernel_exponent = 4.0f;
  p->cpu_loopstep_mulitplier = 11.375f;
  p->p[0][0] = 0.5f;
  p->p[1][0] = 0.5f;
  for (int i = 0; i < 6; ++i) {
    p->p[2][2 * i] = 0.2f * i;
    p->p[2][2 * i + 1] = 1.0f;
  }
  p->p[3][1] = 100.0f;
  MP_calcKernelWidths(std::max(1, static_cast<int>(0.5f * 500.0f * preview * 0.5f)), p.get());
  return p;
}

std::unique_ptr<MP_Params> sharpenRecord() {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->p[0][0] = 0.5f;
  for (int i = 0; i < 6; ++i) {
    p->p[1][2 * i] = 0.2f * i;
    p->p[1][2 * i + 1] = 1.0f;
  }
  p->p[2][1] = 100.0f;
  return p;
}

void run(benchmark::State& state, Kernel kernel, bool preview, bool localContrast) {
  useThreads(static_cast<int>(state.range(0)));
  const int w = preview ? 1500 : 6000, h = preview ? 1000 : 4000;
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(w, h, 20000, 4, 2047);
  for (auto _ : state) {
    auto p = localContrast ? localContrastRecord(preview ? 0.25f : 1.0f) : sharpenRecord();
    benchmark::DoNotOptimize(kernel(w, h, img.data(), img.data(), 6, 6, p.get()));
  }
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] = benchmark::Counter(
      static_cast<double>(w) * h / 1.0e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_LocalContrast24MP(benchmark::State& s) { run(s, MP_calcPixelLocalContrast, false, true); }
void BM_LocalContrastPreview(benchmark::State& s) { run(s, MP_calcPixelLocalContrast, true, true); }
void BM_Sharpen24MP(benchmark::State& s) { run(s, MP_calcPixelSharpen, false, false); }
void BM_SharpenPreview(benchmark::State& s) { run(s, MP_calcPixelSharpen, true, false); }

}  // namespace

// Argument: engine threads (0: all hardware threads).
#define LMV_SCALING(name, runs)                                                                              \
  BENCHMARK(name)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime() \
      ->Iterations(runs)
LMV_SCALING(BM_LocalContrast24MP, 1);
LMV_SCALING(BM_LocalContrastPreview, 3);
LMV_SCALING(BM_Sharpen24MP, 2);
LMV_SCALING(BM_SharpenPreview, 5);

BENCHMARK_MAIN();
