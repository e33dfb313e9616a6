// The glow kernels on a 24-megapixel picture: image bloom at its largest
// radius (slider 1 with the kernel-size multiplier 1: 500 pixels, sampled
// every 46th row and column by the loop-step rule) and at the operator's
// default radius with the executor's multiplier 0.5, and neon light at its
// default sliders. Reports time per run, megapixels per second and the peak
// resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/framework/kernel_extent.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t s = 4242;
  for (size_t i = 0; i < img.size(); i += 3) {
    s = s * 1664525u + 1013904223u;
    const int noise = static_cast<int>(s >> 18);  // 0..16383
    img[i] = static_cast<uint16_t>(20000 + noise);
    img[i + 1] = static_cast<uint16_t>(26000 + noise);
    img[i + 2] = static_cast<uint16_t>(38000 + noise);
  }
  return img;
}

std::unique_ptr<MP_Params> baseRecord(float multiplier) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = multiplier;
  p->kernel_exponent = 4.0f;
  p->cpu_loopstep_mulitplier = 11.375f;
  p->gpu_loopstep_mulitplier = 11.375f;
  return p;
}

void report(benchmark::State& state) {
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void runBloom(benchmark::State& state, float radius, float multiplier) {
  BenchSupport::EnsureEngine(false);
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    auto p = baseRecord(multiplier);
    p->p[0][0] = radius;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.387097f;
    for (int i = 0; i < 6; ++i) {
      p->p[3][2 * i] = 0.2f * i;
      p->p[3][2 * i + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(static_cast<int>(radius * 500.0f * multiplier), p.get());
    benchmark::DoNotOptimize(
        MP_calcPixelImageBloom(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()));
  }
  report(state);
}

void BM_ImageBloomLargestRadius24MP(benchmark::State& s) { runBloom(s, 1.0f, 1.0f); }
void BM_ImageBloomDefault24MP(benchmark::State& s) { runBloom(s, 0.5f, 0.5f); }

void BM_NeonLightDefault24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    auto p = baseRecord(0.5f);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.1f;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.2f;
    p->p[3][4] = 0.2f;
    p->p[4][1] = 100.0f;
    benchmark::DoNotOptimize(
        MP_calcPixelNeonLight(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()));
  }
  report(state);
}

}  // namespace

BENCHMARK(BM_ImageBloomLargestRadius24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageBloomDefault24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_NeonLightDefault24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
