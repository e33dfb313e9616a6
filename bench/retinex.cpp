// Recursive Gaussian and multi-scale retinex on a 24 MP picture (6000 x
// 4000): the plane blur at sigma 2 and sigma 127 should take about the same
// time (the recursive filter's cost does not depend on sigma); the colour
// retinex with five scales reports its time and the process's peak resident
// memory (about 1 GB expected: accumulation plane 288 MB, two float planes
// 192 MB, plus the 144 MB source and destination).

#include <benchmark/benchmark.h>


#include <cmath>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"

namespace {

const int kW = 6000;
const int kH = 4000;

std::vector<unsigned short> picture() {
  std::vector<unsigned short> v(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      unsigned short* px = &v[(static_cast<size_t>(y) * kW + x) * 3];
      px[0] = static_cast<unsigned short>(x * 65535 / kW);
      px[1] = static_cast<unsigned short>(y * 65535 / kH);
      px[2] = static_cast<unsigned short>(20000 + 15000 * std::sin(x * 0.01) * std::cos(y * 0.013));
    }
  return v;
}

// range(0): sigma.
void BM_RecursiveGaussPlane(benchmark::State& state) {
  const float sigma = static_cast<float>(state.range(0));
  const int jobs = MP_UI_GetThreadCount();
  std::vector<float> a(static_cast<size_t>(kW) * kH), b(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = 1.0f + static_cast<float>(i % 9973) * 0.02f;
  std::vector<std::vector<float>> storage(2 * jobs, std::vector<float>(kW + 3));
  std::vector<float*> lines;
  for (auto& s : storage) lines.push_back(s.data());
  MP_RecursiveGaussPassFields fields;
  for (auto _ : state) MP_RecursiveGaussBlur2D(a.data(), b.data(), kW, kH, sigma, jobs, lines.data(), &fields);
  state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kW) * kH / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecursiveGaussPlane)->Arg(2)->Arg(127)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ColourRetinexFiveScales(benchmark::State& state) {
  static std::vector<unsigned short> src = picture();
  std::vector<unsigned short> dst(src.size());
  int result = 0;
  for (auto _ : state) result = MP_calcRetinexMSR(src.data(), dst.data(), kW, kH, 3, 2.0f, 5, -1, 0.0f, 1.0f);
  if (result != MP_SUCCESS) state.SkipWithError("retinex failed");
  state.counters["peak MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_ColourRetinexFiveScales)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
