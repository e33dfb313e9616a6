// Rotation of a series of seven 24 MP (6000 x 4000) exposures, with parallel
// file work on (up to 64 alignment threads at once) and off (one at a time).

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "engine/engine.h"
#include "model/exposure_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kExposures = 7;

void BM_RotateSeries(benchmark::State &state) {
  // Set before the series is built, so the whole case runs under one setting.
  MP_UI_SetParallelFileIO(static_cast<int>(state.range(0)));
  auto series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
  series->Width = kW;
  series->Height = kH;
  series->WidthPrev = 1200;
  series->HeightPrev = 800;
  for (int i = 0; i < kExposures; ++i) {
    auto *e = new CExposure;
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = 1200;
    e->HeightPrev = 800;
    if (!e->Allocate()) {
      delete e;
      state.SkipWithError("not enough memory for the series");
      return;
    }
    // Writes every 97th sample, about 742,000 per exposure, far cheaper than a full fill. As 97
    // leaves 1 when divided by 3, the writes take the three channels in turn. Values wrap at 16
    // bits: k = 65572 stores 36.
    for (size_t k = 0; k < static_cast<size_t>(kW) * kH * 3; k += 97) e->Image[k] = static_cast<unsigned short>(k);
    series->Exposures << e;
  }
  for (auto _ : state) {
    // Nothing resets the series, so each iteration turns what the previous one left. Zero means
    // success.
    if (series->RotateLeft() != 0) state.SkipWithError("rotation failed");
    benchmark::DoNotOptimize(series->Exposures[0]->Image);
  }
  MP_UI_SetParallelFileIO(1);
}
// With no fixed iteration count the library chooses one and may call the function several times,
// building the series anew outside the timing.
BENCHMARK(BM_RotateSeries)->Arg(1)->Arg(0)->ArgNames({"parallel"})->Unit(benchmark::kMillisecond)->UseRealTime();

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
