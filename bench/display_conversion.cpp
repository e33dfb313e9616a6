// Display conversion of a 24-megapixel RGB48 picture: the scaled draw that
// builds the preview's pixmaps (24 MP onto 24 MP and onto 2 MP, plain and
// through the display gamma table, whose 65,536-entry rebuild is part of
// every gamma call; single-threaded), and the banded plain conversion at one
// thread and at the engine's thread count, whose ratio is the speed-up.
// Reports time per run, megapixels per second of the destination and the
// peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/core/state.h"
#include "engine/display/display_conversion.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kSmallW = 1732, kSmallH = 1155;  // 2 MP

// The engine with `threads` worker threads (restarted when the count changes).
void startEngine(int threads) {
  static int running = 0;
  if (running == threads) return;
  if (running != 0) MP_UI_Exit();
  MP_UI_Init("", threads, 1920, 1080);
  MP_UI_SetLogOutput(0);
  running = threads;
}

int hardwareThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

const std::vector<uint16_t> &picture() {
  static const std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 0, 10, 4095);
  return img;
}

void runScaled(benchmark::State &state, int dstW, int dstH, int gamma) {
  startEngine(hardwareThreads());
  MP_UI_SetShowLimits(0);
  MP_UI_SetGamma(2.2f);
  const std::vector<uint16_t> &src = picture();
  std::vector<uint32_t> dst(static_cast<size_t>(dstW) * dstH);
  for (auto _ : state) {
    MP_UI_DrawRGB48Scaled(static_cast<float>(dstW), static_cast<float>(dstH), static_cast<float>(dstW),
                          static_cast<float>(kW), 0.0f, 0.0f, 0.0f, static_cast<float>(kW), static_cast<float>(kH),
                          src.data(), dst.data(), gamma);
    benchmark::DoNotOptimize(dst.data());
  }
  state.counters["MPixel_per_s"] = benchmark::Counter(
      static_cast<double>(dstW) * dstH / 1e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_DrawScaled_24MP_to_24MP(benchmark::State &state) { runScaled(state, kW, kH, 0); }
void BM_DrawScaled_24MP_to_24MP_Gamma(benchmark::State &state) { runScaled(state, kW, kH, 1); }
void BM_DrawScaled_24MP_to_2MP(benchmark::State &state) { runScaled(state, kSmallW, kSmallH, 0); }
void BM_DrawScaled_24MP_to_2MP_Gamma(benchmark::State &state) { runScaled(state, kSmallW, kSmallH, 1); }

// Banded conversion with the engine started on `threads` threads.
void runConvert(benchmark::State &state, int threads) {
  startEngine(threads);
  const std::vector<uint16_t> &src = picture();
  std::vector<uint32_t> dst(static_cast<size_t>(kW) * kH);
  for (auto _ : state) {
    MP_UI_ConvertRGB48ToARGB(kW, kH, src.data(), dst.data());
    benchmark::DoNotOptimize(dst.data());
  }
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_ConvertToARGB_24MP_1Thread(benchmark::State &state) { runConvert(state, 1); }
void BM_ConvertToARGB_24MP_AllThreads(benchmark::State &state) { runConvert(state, hardwareThreads()); }

BENCHMARK(BM_DrawScaled_24MP_to_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DrawScaled_24MP_to_24MP_Gamma)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DrawScaled_24MP_to_2MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DrawScaled_24MP_to_2MP_Gamma)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ConvertToARGB_24MP_1Thread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ConvertToARGB_24MP_AllThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
