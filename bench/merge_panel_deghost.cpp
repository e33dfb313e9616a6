// The merge panel's automatic deghost optimisation in the real main window,
// in preview mode, on a 7-exposure 12-megapixel series with a subject that
// moves between the exposures: one click of "Automatisch optimieren" (method
// search with one detection and one fully corrected merge per local method
// and one uncorrected merge, then the blend search). Reports time per click
// and the peak resident memory.
//
// What the click does here: the method search stops at the first local
// method whose full correction moves the result's mean by a tenth or more.
// Removing the disc leaves the rest of the picture as it was and moves the
// mean by about 0.2 % (0.5097 uncorrected, 0.5108 corrected), so every one
// of the four methods is tried, each with one detection and one merge (the
// uncorrected result, the same for every method, is merged once), before
// the blend search: a click costs four methods' worth, not one. The
// four give the same picture on this series: the class detection, the only
// part that depends on the local method, finds nothing on these noise-free
// smooth frames, and the light comparison, which finds the disc, is the same
// for every method. A click that stops after the first method again means
// the full correction changes the picture away from the disc.
//
// A click detects 6 times and merges 16 times (32 fusion passes, 27 of them
// with the luminance correction, which takes about half of the click). On
// three cores (taskset -c 12-14) at a load of 5 to 22, four runs alternating
// with f305e73c: 12977 to 14130 ms a click against 13250 to 13967 ms.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "kit/push_buttons.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "services/global_options.h"

namespace {

constexpr int kW = 4240, kH = 2832;  // 12 MP
constexpr int kExposures = 7;

HDRMainWindow *s_Window = nullptr;

// Seven exposures of a smooth scene two stops apart; a bright disc walks
// across the picture from one exposure to the next.
void buildSeries() { BenchSupport::LoadSmoothSeries(s_Window, kW, kH, kExposures, true); }

void BM_DeghostOptimisation(benchmark::State &state) {
  buildSeries();
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
  if (g_pOptionsWindow != nullptr) g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  HDROperatorDockWidget *panel = s_Window->m_pHDROperatorDock;
  panel->m_pDeGhostGroupBox->setChecked(true);
  for (auto _ : state) panel->m_pDeGhostOptimizeButton->click();
  const double previewMegapixels = static_cast<double>(kW / 4) * (kH / 4) / 1e6;
  state.counters["MPixel_per_s"] =
      benchmark::Counter(previewMegapixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_DeghostOptimisation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }
