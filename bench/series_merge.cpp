// HDR creation of a series (CExposureSeries::CreateHDR) with the operator
// "MP_calcPixelHDRaverage":
//   BM_SeriesMerge/full:    7 exposures of 6000 x 4000 (24 MP), preview mode
//                           off: the preview pass and the full-size pass;
//   BM_SeriesMerge/preview: the same series in preview mode, the figure a
//                           user waits for after each change.
// The merge's own timing lines ("... ms HDR calculation time ... (... Megapixel/s)")
// are printed as it runs; the counters give the time per merge, megapixels
// per second of the full-size result and the peak resident memory.
//
// The exposures are a 1200 x 800 synthetic series (EV steps of 1) scaled up
// to 24 MP, so making them costs seconds, not minutes.
//
// One run on 8 processor threads (8 engine threads, CPU) at a load average
// of about 12 (other builds running): full 1583 ms per merge (two
// iterations); the full-size pass printed "2160.4245 ms HDR calculation
// time" (11.11 Megapixel/s) and then 735.0 ms (32.65 Megapixel/s), its
// preview pass 168.6 and 99.0 ms (5.92 and 10.09 Megapixel/s); preview
// 102 ms per merge (131.7 and 71.1 ms, 7.58 and 14.04 Megapixel/s at
// 1224 x 816); peak resident 1.86 GB.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include <cstring>
#include <memory>
#include <thread>

#include "bench/support/bench_support.h"
#include "bench/support/series_bench.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "services/global_options.h"
#include "tests/support/synthetic_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kCount = 7;

std::unique_ptr<CExposureSeries> makeSeries() { return BenchSupport::MakeScaledSyntheticSeries(kW, kH, kCount); }

CExposureSeries *g_Series = nullptr;

void BM_SeriesMerge(benchmark::State &state) {
  if (!g_Series) {
    state.SkipWithError("the series could not be made");
    return;
  }
  const bool full = state.range(0) != 0;
  CGlobalOptions::instance()->previewMode = !full;
  for (auto _ : state) {
    if (!g_Series->CreateHDR(true)) {
      state.SkipWithError("the merge failed");
      break;
    }
  }
  CGlobalOptions::instance()->previewMode = true;
  state.counters["peak_MB"] = BenchSupport::PeakMemoryMiB();
  state.counters["result_MP"] = full ? kW * kH / 1e6 : g_Series->WidthPrev * g_Series->HeightPrev / 1e6;
}
BENCHMARK(BM_SeriesMerge)->Arg(1)->Arg(0)->ArgNames({"full"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  static QTemporaryDir textures;
  MP_UI_Init((textures.path() + "/").toUtf8().constData(), static_cast<int>(std::thread::hardware_concurrency()), 1920,
             1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetLogOutput(0);
  std::unique_ptr<CExposureSeries> series = makeSeries();
  g_Series = series.get();
  // The merge prints its own timing lines from here on.
  MP_UI_SetLogOutput(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  series.reset();
  MP_UI_Exit();
  return 0;
}
