// Weight-painting strokes on a series of seven 24-megapixel exposures (only
// their manual weight maps, filled, 6000 x 4000 and previews of 1500 x 1000): a
// 200-point brush stroke at the medium size (radius 150) and a 200-point
// soften stroke at the largest brush (size factor 4, radius 600), each with
// and without the stamp, which also changes the six other exposures. The
// points lie 8 pixels apart, so none is skipped. Brush and soften end with
// the rebuild of the preview maps they changed. Reports time per stroke and
// the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/weight_strokes.h"

namespace {

constexpr int kW = 6000, kH = 4000, kExposures = 7;

// The series' exposures with zeroed manual weight maps (what strokes touch).
std::unique_ptr<CExposureSeries> series() {
  auto s = std::make_unique<CExposureSeries>();
  s->Width = kW;
  s->Height = kH;
  s->WidthPrev = kW / 4;
  s->HeightPrev = kH / 4;
  for (int i = 0; i < kExposures; ++i) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = kW / 4;
    e->HeightPrev = kH / 4;
    e->ManualWeightMap = static_cast<short *>(std::calloc(static_cast<size_t>(kW) * kH, sizeof(short)));
    e->ManualWeightMapPrev = static_cast<short *>(std::calloc(static_cast<size_t>(kW / 4) * (kH / 4), sizeof(short)));
    // Touched, as the maps of a loaded series are (a weight of 1 in 32767:
    // zero would leave the pages untouched).
    if (e->ManualWeightMap != nullptr) std::fill(e->ManualWeightMap, e->ManualWeightMap + static_cast<size_t>(kW) * kH, 1);
    s->Exposures.append(e);
  }
  s->MasterExposure = s->Exposures.at(kExposures / 2);
  return s;
}

void runStroke(benchmark::State &state, bool soften, bool stamp) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetBrushType(0);
  const std::unique_ptr<CExposureSeries> s = series();
  SWeightStroke stroke;
  for (int i = 0; i < 200; ++i) stroke.points.push_back({400.0f + 8.0f * i, 1000.0f + 4.0f * (i % 50)});
  stroke.previewScale = 0.25f;
  stroke.radius = soften ? 600.0f : 150.0f;
  stroke.opacity = 1.0f;
  stroke.brush = !soften;
  stroke.soften = soften;
  stroke.stamp = stamp;
  // (Each stroke also writes its timing lines to standard output.)
  for (auto _ : state) benchmark::DoNotOptimize(ApplyWeightStroke(*s, s->Exposures.at(3), stroke));
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_BrushStroke200(benchmark::State &state) { runStroke(state, false, false); }
void BM_BrushStroke200_Stamp(benchmark::State &state) { runStroke(state, false, true); }
void BM_SoftenStroke200_Largest(benchmark::State &state) { runStroke(state, true, false); }
void BM_SoftenStroke200_Largest_Stamp(benchmark::State &state) { runStroke(state, true, true); }

BENCHMARK(BM_BrushStroke200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BrushStroke200_Stamp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SoftenStroke200_Largest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SoftenStroke200_Largest_Stamp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
