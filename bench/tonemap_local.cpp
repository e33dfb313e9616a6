// Classic local tone mapping on a 24 MP picture (6000 x 4000): the
// mean-gradient operator (the most sums per sample) at radius 0 (3 x 3
// worker) and at radius fraction 0.5 (k = 250, loop step 26, about 361
// samples per pixel with a square outline), at T = 1 and T = 8 engine
// threads. Reports megapixels per second; scaling from T = 1 to T = 8 is
// expected to be near linear on a machine with 8 cores.
//
// The mean-difference operator (six sums per sample, neighbour colours read
// from the source, result in the scratch buffer and one final copy) at
// radius fraction 0.5, T = 1 and T = 8.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace {

const int kW = 6000;
const int kH = 4000;

std::vector<unsigned short> gradient() {
  std::vector<unsigned short> v(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      unsigned short* px = &v[(static_cast<size_t>(y) * kW + x) * 3];
      px[0] = static_cast<unsigned short>(x * 65535 / kW);
      px[1] = static_cast<unsigned short>(y * 65535 / kH);
      px[2] = static_cast<unsigned short>((x + y) * 32767 / (kW + kH) + 8000 * (1 + std::sin(x * 0.01)));
    }
  return v;
}

MP_Params params(float radius) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.loopstep = 1;
  MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
  p.previewscalingfactor = 1.0f;
  p.kernel_exponent = 0.02f;  // nearly square outline: the most samples
  p.unit_kernel_multiplier = 1.0f;
  p.cpu_loopstep_mulitplier = 10.2375f;
  p.p[0][0] = radius;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.25f;
  for (int i = 0; i < 6; ++i) {
    p.p[5][2 * i] = 0.2f * i;
    p.p[5][2 * i + 1] = 1.0f;
  }
  p.p[6][1] = 100.0f;
  int r = static_cast<int>(radius * 500.0f);
  MP_calcKernelWidths(r < 1 ? 1 : r, &p);
  return p;
}

// range(0): radius fraction in thousandths; range(1): engine threads.
void BM_TMLumMeanGrad(benchmark::State& state) {
  const float radius = static_cast<float>(state.range(0)) / 1000.0f;
  const int threads = static_cast<int>(state.range(1));
  MP_UI_Exit();
  MP_UI_Init("", threads, 1920, 1080);
  static std::vector<unsigned short> src = gradient();
  std::vector<unsigned short> dst(src.size());
  for (auto _ : state) {
    MP_Params p = params(radius);
    MP_ExecuteKernelCPU("MP_calcPixelTMlummeangrad", kW, kH, src.data(), dst.data(), 6, 6, &p, -1, 0, 1);
  }
  state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kW) * kH / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TMLumMeanGrad)
    ->Args({0, 1})
    ->Args({0, 8})
    ->Args({500, 1})
    ->Args({500, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// range(0): engine threads.
void BM_TMMeanDiff(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  MP_UI_Exit();
  MP_UI_Init("", threads, 1920, 1080);
  static std::vector<unsigned short> src = gradient();
  std::vector<unsigned short> dst(src.size());
  for (auto _ : state) {
    MP_Params p = params(0.5f);
    MP_ExecuteKernelCPU("MP_calcPixelTMmeandiff", kW, kH, src.data(), dst.data(), 6, 6, &p, -1, 0, 1);
  }
  state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kW) * kH / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TMMeanDiff)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
