// The two lens-family kernels whose serial parts dominate, on a 24-megapixel
// picture: the Floyd-Steinberg dither (one thread by design, in place) at the
// default intensity and the percentile black and white point at its defaults
// (histogram and percentile search on the calling thread, then one pixel
// pass of one job per thread). Reports time per run and the peak resident
// memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/filters/lens/dither_fs.h"
#include "engine/filters/lens/tone_points.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() { return BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047); }

MP_Params record() {
  MP_Params rec{};
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  rec.previewscalingfactor = 1.0f;
  return rec;
}

void BM_DitherFS24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> src = picture();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<uint16_t> img = src;
    state.ResumeTiming();
    MP_Params rec = record();
    rec.p[0][0] = 0.5f;
    rec.p[1][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelDitherFS(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_PercentBWPoint24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    MP_Params rec = record();
    rec.p[1][0] = 0.5f;
    rec.p[2][0] = 1.0f;
    rec.p[3][1] = 100.0f;
    benchmark::DoNotOptimize(
        MP_calcPixelpercentbwpoint(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &rec));
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

}  // namespace

BENCHMARK(BM_DitherFS24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PercentBWPoint24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_MAIN();
