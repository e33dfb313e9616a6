// Picture primitives on full-size pictures (24 MP, 6000 x 4000): the RGB48
// and Grey16 blurs, resampling to preview sizes, the float bitmap transfer
// and the plain copy, which marks the memory-bandwidth floor. Each reports
// its time and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"

namespace {

// Times single engine calls on synthetic pictures that are built before the timed loop. Apart from
// the float bitmap, the input comes from a fixed pseudo-random sequence and is the same in each
// run. The peak belongs to the whole process and never falls, so a benchmark that follows a
// hungrier one reports at least that one's peak.
const int kW = 6000;
const int kH = 4000;

std::vector<unsigned short> picture(size_t samples) {
  std::vector<unsigned short> v(samples);
  unsigned state = 12345;
  for (auto &s : v) {
    // Relies on unsigned wrap-around. The upper 16 bits are used because the low bits of such a
    // generator repeat after short periods; the first sample is 2644521496 >> 16 = 40352.
    state = state * 214013u + 2531011u;
    s = (unsigned short)(state >> 16);
  }
  return v;
}

void BM_BlurRGB48(benchmark::State &state) {
  auto img = picture((size_t)kW * kH * 3);
  // Source and target are the same buffer, so each iteration after the first blurs the previous
  // result, not the fresh noise.
  for (auto _ : state) MP_MT_BlurRGB48Buffer(50, 3, kW, kH, img.data(), img.data(), 6, 6);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_BlurRGB48)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BlurGrey16PingPong(benchmark::State &state) {
  auto img = picture((size_t)kW * kH);
  for (auto _ : state) MP_MT_BlurUnsignedShortBufferPingPong(50, 3, kW, kH, img.data(), img.data(), 2, 2);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_BlurGrey16PingPong)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 24 MP to 2 MP (area average) and to 1.5 times the size (bilinear).
void BM_ResampleRGB48(benchmark::State &state) {
  const bool enlarge = state.range(0) != 0;
  auto img = picture((size_t)kW * kH * 3);
  // Arg 0 gives 1732 x 1155, about 2 MP; Arg 1 gives 9000 x 6000, which is 54 MP and a target of
  // 324 MB.
  const int tw = enlarge ? kW * 3 / 2 : 1732;
  const int th = enlarge ? kH * 3 / 2 : 1155;
  std::vector<unsigned short> out((size_t)tw * th * 3);
  for (auto _ : state)
    MP_MT_ResampleRGB48(tw, th, tw, kW, kH, 0, 0, kW, kH, img.data(), out.data());
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_ResampleRGB48)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FloatBitmapToRGB48(benchmark::State &state) {
  FIBITMAP *bm = FreeImage_AllocateT(FIT_RGBF, kW, kH);
  for (int r = 0; r < kH; ++r) {
    // FreeImage may pad its rows, so each row is fetched by its own pointer and the conversion
    // below is given the pitch.
    float *line = reinterpret_cast<float *>(FreeImage_GetScanLine(bm, r));
    for (int k = 0; k < kW * 3; ++k) line[k] = (float)((r * 31 + k) % 1000) * 0.01f;
  }
  std::vector<unsigned short> out((size_t)kW * kH * 3);
  for (auto _ : state) MP_FreeImageRGBFToRGB48(kW, kH, bm, (int)FreeImage_GetPitch(bm), out.data());
  FreeImage_Unload(bm);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_FloatBitmapToRGB48)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CopyRGB48(benchmark::State &state) {
  auto img = picture((size_t)kW * kH * 3);
  std::vector<unsigned short> out(img.size());
  for (auto _ : state) MP_MT_CopyRGB48(img.data(), out.data(), kW, kH);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_CopyRGB48)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  // The engine is started before the first benchmark and stopped only after the last.
  MP_UI_Init("", (int)std::thread::hardware_concurrency(), 1920, 1080);
  MP_UI_SetLogOutput(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
