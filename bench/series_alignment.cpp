// Alignment of a series of seven 24 MP (6000 x 4000) exposures as a load
// with the default loading options runs it: shift, rotation and zoom at
// quality 2 ("Qualität hoch"), iterative, with the crop to the common area
// and interpolation 6. The exposures are a synthetic bracket one stop apart
// with shifts up to 10 px and rotations up to 0.5 degrees about the middle
// (master) exposure.
//
// The series is rendered once before timing and copied into fresh exposures
// for every run. The alignment prints its own timing lines on standard
// output ("%11.4f ms Alignment Full", "... ms AlignRotate Gesamt" and so on
// per stage and pass); the counters give the peak resident memory of the
// process and the bytes of the work buffers alone (six of 6000 x 4000 x 8).
//
// Measured on 8 cores at a load average of about 30 (other builds running),
// one iteration: "Alignment Full" 38305 ms, 40.3 s with the preview rebuild
// (1955 ms); two passes (the second improved by less than 0.002):
//   pass 1: AlignRotate Gesamt 12626 ms, AlignScroll Gesamt 5122 ms,
//           AlignZoom Gesamt 4823 ms, crop 299 ms;
//   pass 2: AlignRotate Gesamt 4395 ms, AlignScroll Gesamt 2363 ms,
//           AlignZoom Gesamt 6020 ms, crop 537 ms;
//   temporary re-exposure 154 ms. Final size 5959 x 3936.
// Peak resident memory 3.50 GB, of which the rendered pictures kept for the
// next run take 1.0 GB and the work buffers 1.15 GB.
//
// With the threshold levels matched between each exposure and the master,
// the refined shift and the polished turn, alternating with the earlier
// alignment, one iteration each:
//   at a load average of 2: 4.3 s after (peak 3.73 GB);
//   at 6 to 22: 14.2, 14.9, 14.7, 9.8 s before (peak 3.50 GB); 19.9, 16.8,
//   20.3 s after, then 13.3 and 11.9 s once a turn or scale asks for the
//   competing shift only after passing the acceptance (peak 3.73 to
//   3.76 GB: one matched reference bitmap per running stage). The later
//   alignment runs three passes instead of two (the turns still gain
//   0.0035 in the second); per pass its rotation stage takes about 1.5
//   times as long (the turn polished on the acceptance grid), its zoom
//   stage less.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>


#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/loading_options.h"
#include "tests/support/synthetic_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kExposures = 7;

// The rendered pictures, one per thread.
const std::vector<std::vector<uint16_t>> &Pictures() {
  static std::vector<std::vector<uint16_t>> pictures;
  if (!pictures.empty()) return pictures;
  TestSupport::SeriesRequest request;
  request.width = 8;  // the placements depend only on the seed and the count
  request.height = 8;
  request.count = kExposures;
  request.evStep = 1.0;
  request.maxShift = 10;
  request.maxRotationDeg = 0.5;
  request.seed = 24;
  const TestSupport::SyntheticSeries placements = TestSupport::RenderSeries(request);
  const TestSupport::SyntheticScene scene(kW, kH, request.seed);
  pictures.resize(placements.exposures.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < placements.exposures.size(); ++i)
    threads.emplace_back(
        [&, i] { pictures[i] = TestSupport::RenderExposure(scene, placements.exposures[i].setup, 16).rgb48; });
  for (auto &t : threads) t.join();
  return pictures;
}

std::unique_ptr<CExposureSeries> MakeSeries() {
  const auto &pictures = Pictures();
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
    e->FileName = QStringLiteral("bracket%1.tif").arg(i);
    series->Exposures << e;
    if (!e->Allocate()) return nullptr;
    std::copy(pictures[i].begin(), pictures[i].end(), e->Image);
  }
  CExposure *master = series->Exposures[kExposures / 2];
  master->Master = true;
  series->MasterExposure = master;
  return series;
}

void BM_AlignSeries24MP(benchmark::State &state) {
  LoadingOptions options;
  options.AlignmentQuality = 2;
  const LoadingOptionsScope scope(options);
  // The dialog's defaults as the import steps pass them: radius 0.5 and
  // accuracy 49/99, which is below one half and becomes 0.6 x f + 0.2.
  const float radius = options.AlignmentSearchRadiusSlider;
  const float accuracy = 0.6f * options.AlignmentAccuracySlider + 0.2f;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CExposureSeries> series = MakeSeries();
    if (!series) {
      state.SkipWithError("not enough memory for the series");
      return;
    }
    state.ResumeTiming();
    series->Align(2, true, true, true, false, false, radius, accuracy, true, 6, true, nullptr);
    state.PauseTiming();
    state.counters["width"] = series->Width;
    state.counters["height"] = series->Height;
    series.reset();
    state.ResumeTiming();
  }
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
  state.counters["work_buffers_KiB"] = 6.0 * kW * kH * 8 / 1024.0;
}
BENCHMARK(BM_AlignSeries24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir textures;
  MP_UI_Init((textures.path() + "/").toUtf8().constData(), static_cast<int>(std::thread::hardware_concurrency()), 1920,
             1080);
  MP_UI_SetLogOutput(0);
  MP_UI_SetCalcForceMode(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
