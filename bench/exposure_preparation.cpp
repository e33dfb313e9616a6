// Exposure preparation on full-size exposures (24 MP, 6000 x 4000): the
// project save and load path of one exposure (pack a copy with the project
// mode, then unpack it), the pre-pass with every step on, and RAW geometry
// with the automatic fit. Each reports its time and the peak resident
// memory of the process.

#include <benchmark/benchmark.h>


#include <cstring>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"

namespace {

const int kW = 6000;
const int kH = 4000;

// A smooth exposure with some texture, as the DCT sees in practice.
std::vector<unsigned short> exposure() {
  std::vector<unsigned short> v((size_t)kW * kH * 3);
  unsigned state = 12345;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c) {
        state = state * 214013u + 2531011u;
        v[((size_t)y * kW + x) * 3 + c] = (unsigned short)(20000 + ((x * 7 + y * 5 + c * 999) % 30000) + ((state >> 16) & 511));
      }
  return v;
}

MP_Params record() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  return p;
}

void BM_PackUnpackProjectMode(benchmark::State &state) {
  const auto img = exposure();
  std::vector<unsigned short> packed(img.size());
  for (auto _ : state) {
    MP_PackImageCopyForStorage(img.data(), kW, kH, MP_STORAGE_PROJECT_MODE, packed.data());
    MP_UnpackImageFromStorage(packed.data(), kW, kH, MP_STORAGE_PROJECT_MODE);
  }
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_PackUnpackProjectMode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CombinedPrePass(benchmark::State &state) {
  auto img = exposure();
  MP_Params p = record();
  p.p[0][0] = 0.6f;
  p.p[1][0] = 1.0f;
  p.p[2][0] = 0.9f;
  p.p[2][1] = 1.0f;
  p.p[2][2] = 1.1f;
  MP_ColorSpaceToXYZMatrix(1, &p.p[3][0]);
  MP_XYZD50ToSRGBMatrix(&p.p[4][0]);
  for (auto _ : state) MP_calcPixelCombinedPrePass(kW, kH, img.data(), img.data(), 6, 6, &p);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_CombinedPrePass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RAWGeometryAutomaticFit(benchmark::State &state) {
  auto img = exposure();
  MP_Params p = record();
  for (int r : {0, 1, 2, 5}) p.p[r][0] = 0.5f;
  p.p[0][0] = 0.6f;  // some distortion
  p.p[3][0] = 0.8f;  // and rotation
  p.p[6][0] = p.p[6][1] = 0.5f;
  p.p[7][0] = p.p[7][1] = 0.5f;
  p.p[8][0] = 1.0f;
  for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;
  for (auto _ : state) MP_calcPixelRAWGeometry(kW, kH, img.data(), img.data(), 6, 6, &p);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_RAWGeometryAutomaticFit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  MP_UI_Init("", (int)std::thread::hardware_concurrency(), 1920, 1080);
  MP_UI_SetLogOutput(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
