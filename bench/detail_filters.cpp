// HD luminance denoise and sharpening on a 24-megapixel picture: the
// non-local-means denoise at the two qualities the exposure import uses
// (0.112: cross patch, window radius 2; 0.445: 13-tap diamond, radius 5), at
// the operator default 0.223 (diamond, radius 3), the iterated denoise at
// its default and the sharpening at its default, in place as their callers
// run them. Reports time per run and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/filters/detail/luminance_hd_kernels.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t s = 4711;
  for (size_t i = 0; i < img.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    // A smooth ramp with noise on top, as a photograph with sensor noise.
    img[i] = static_cast<uint16_t>(20000 + (i / 3 % kW) * 4 + ((s >> 16) & 2047));
  }
  return img;
}

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runKernel(benchmark::State& state, Kernel kernel, float quality, int curveRow, int layerRow) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[1][0] = quality;
    MP_SetFlatCurveRow(rec, curveRow, 1.0f);
    rec.p[layerRow][1] = 100.0f;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_DeNoiseLumHD_Import112(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.112f, 2, 3); }
void BM_DeNoiseLumHD_Default(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.223f, 2, 3); }
void BM_DeNoiseLumHD_Import445(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.445f, 2, 3); }
void BM_DeNoiseLumIterHD_Default(benchmark::State& state) {
  runKernel(state, MP_calcPixelDeNoiseLumIterHD, 0.223f, 3, 4);
}
void BM_HDLumSharpen_Default(benchmark::State& state) { runKernel(state, MP_calcPixelHDLumSharpen, 0.223f, 2, 3); }

BENCHMARK(BM_DeNoiseLumHD_Import112)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DeNoiseLumHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DeNoiseLumHD_Import445)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseLumIterHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_HDLumSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
