// The main window's run control on a 7-exposure 24-megapixel series: the
// latency of one merge-parameter change (real-time mode) until the view
// shows the new result, in preview mode and at full size; and the time to
// save a 24-megapixel 32-bit result as OpenEXR and as Radiance HDR. Reports
// time per run and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kExposures = 7;

HDRMainWindow *s_Window = nullptr;

// Seven exposures of a smooth scene two stops apart, merged once.
void buildSeries() { BenchSupport::LoadSmoothSeries(s_Window, kW, kH, kExposures, false); }

void BM_ParameterChangeToView(benchmark::State &state) {
  buildSeries();
  CGlobalOptions::instance()->previewMode = state.range(0) != 0;
  CGlobalOptions::instance()->realtimeMode = true;
  for (auto _ : state) {
    // A parameter of the merge operator moved: the panel asks for a merge.
    s_Window->m_pCurrentSeries->MergeParameters[0][0] += 0.001f;
    s_Window->operatorUpdatedForced();
  }
  state.counters["MPixel_per_s"] = benchmark::Counter(
      (state.range(0) != 0 ? 1.5 : 24.0) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_ParameterChangeToView)->Arg(1)->Arg(0)->ArgName("preview")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveHdrResult(benchmark::State &state) {
  FIBITMAP *result = FreeImage_AllocateT(FIT_RGBF, kW, kH);
  for (int y = 0; y < kH; ++y) {
    auto *line = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(result, y));
    for (int x = 0; x < kW; ++x) line[x] = {4.0f * x / kW, 0.5f + 0.001f * (y % 97), 0.25f};
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(state.range(0) == 0 ? QStringLiteral("result.exr") : QStringLiteral("result.hdr"));
  for (auto _ : state) s_Window->saveHdrResult(path, kW, kH, result);
  FreeImage_Unload(result);
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_SaveHdrResult)->Arg(0)->Arg(1)->ArgName("hdr")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }
