// ConvertBitmapToRGB48 on a 24 MP (6000 x 4000) 48-bit FreeImage bitmap, in
// row bands on the worker pool and on the calling thread alone.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <thread>
#include <vector>

#include "engine/engine.h"
#include "model/rgb48_conversion.h"

namespace {

const int kW = 6000;
const int kH = 4000;

void BM_ConvertRGB16(benchmark::State &state) {
  const bool parallel = state.range(0) != 0;
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kW, kH);
  unsigned seed = 777;
  for (int y = 0; y < kH; ++y) {
    // Fetching each row through its scan line keeps the fill independent of the row padding
    // FreeImage may add.
    auto *row = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bitmap, y));
    // The fixed seed gives both variants the same pixels; the unsigned product wraps modulo 2^32,
    // and the upper 16 bits become the sample.
    for (int k = 0; k < kW * 3; ++k) row[k] = (unsigned short)((seed = seed * 214013u + 2531011u) >> 16);
  }
  // 72,000,000 samples (144 MB), allocated before the loop so that the timing covers the
  // conversion alone.
  std::vector<unsigned short> out((size_t)kW * kH * 3);
  for (auto _ : state) {
    ConvertBitmapToRGB48(bitmap, out.data(), parallel);
    benchmark::DoNotOptimize(out.data());
  }
  FreeImage_Unload(bitmap);
}
// Wall-clock time is needed because the calling thread's CPU time would leave out work done on
// pool threads.
BENCHMARK(BM_ConvertRGB16)->Arg(1)->Arg(0)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime();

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
