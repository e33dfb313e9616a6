// The exposure series analysis on a 7-exposure 24-megapixel series: the
// luminance plane and detail map of the master with the search of its 64
// overlapping windows, then per exposure its luminance plane, detail map,
// sharpness in the most detailed window and mean luminance. Reports time per
// analysis and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <QtCore/QList>
#include <QtCore/QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support/bench_support.h"
#include "gui/mainwindow/series_analysis.h"
#include "model/exposure.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kExposures = 7;

// A textured scene rendered at exposure values -3 .. +3 through a gamma of
// 2.2, with sensor noise; the third exposure is softened a little.
QList<CExposure *> MakeSeries() {
  QList<CExposure *> series;
  for (int k = 0; k < kExposures; ++k) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->Image = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(kW) * kH * 6));
    const double gain = std::exp2(k - 3);
    uint32_t s = 4711u + k;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        s = s * 1664525u + 1013904223u;
        const double radiance = 0.05 + 0.9 * ((x / 37 + y / 29) % 2) * (0.5 + 0.5 * std::sin(x * 0.01 + y * 0.013));
        double v = std::pow(std::min(1.0, radiance * gain), 1.0 / 2.2) * 65535.0 + ((s >> 16) & 1023) - 512.0;
        if (k == 2) v = v * 0.9 + 3000.0;
        const auto q = static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
        unsigned short *p = e->Image + (static_cast<size_t>(y) * kW + x) * 3;
        p[0] = q;
        p[1] = q;
        p[2] = static_cast<unsigned short>(q * 0.9);
      }
    e->Master = k == 3;
    e->Active = true;
    series.append(e);
  }
  return series;
}

void BM_SeriesAnalysis7x24MP(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  QList<CExposure *> series = MakeSeries();
  std::vector<SExposureFinding> findings;
  for (auto _ : state) {
    QRect window;
    benchmark::DoNotOptimize(MeasureExposureFindings(series, kW, kH, findings, &window));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * (kExposures + 1) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  qDeleteAll(series);
}

BENCHMARK(BM_SeriesAnalysis7x24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
