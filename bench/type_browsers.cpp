// The variants browsers of the post-processing panel's film types and
// optimisation types in a shown main window with a 6 MP series (its preview
// 750 x 500): the twelve full post-processing runs of the optimisation
// types at preview size, and the runs of a 64-entry film list,
// each variant held as an 8-bit copy until the browser closes. Reports the
// time of one whole browser run (the browser is closed as soon as it
// shows) and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/pipeline/post_processing.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/assistants/film_types.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/push_buttons.h"
#include "services/global_options.h"

namespace {

constexpr int kW = 3000, kH = 2000;

HDRMainWindow *s_Window = nullptr;
CPostProcessing s_Stack;

HDRPostProcessingDockWidget *prepare() {
  BenchSupport::LoadSmoothSeries(s_Window, kW, kH, 3, false);
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
  if (s_Window->m_pPostProcessingDockWidget->currentPostProcessing() != &s_Stack)
    s_Window->updatePostProcessing(&s_Stack, nullptr);
  return s_Window->m_pPostProcessingDockWidget;
}

// No film, then 63 looks of different brightness, saturation and grain.
FilmTypes::SList filmList() {
  QString xml = QStringLiteral("<filmtypes><operator visible=\"1\" name=\"kein Film\"/>");
  for (int i = 1; i < 64; ++i)
    xml += QStringLiteral("<operator visible=\"1\" name=\"Look %1\" brightness=\"%2\" saturation=\"%3\" "
                          "grainstrength=\"0.3\" grainsize=\"0.4\" vignette=\"0.2\"/>")
               .arg(i)
               .arg(0.3 + 0.4 * i / 63.0)
               .arg(0.2 + 0.6 * (i % 8) / 7.0);
  xml += QStringLiteral("</filmtypes>");
  return FilmTypes::Parse(xml.toUtf8());
}

// Runs a browser slot, closing the browser (and any question) once it shows.
template <class Slot>
void runClosed(Slot slot) {
  QTimer closer;
  closer.setInterval(2);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget *modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) modal->close();
  });
  closer.start();
  slot();
  closer.stop();
}

void BM_OptimizerTypeBrowser(benchmark::State &state) {
  HDRPostProcessingDockWidget *dock = prepare();
  for (int step : {static_cast<int>(eOPT_GAMMA), static_cast<int>(eOPT_CONTRAST)})
    if (!dock->m_OptimizerSteps[step].button->isChecked()) dock->m_OptimizerSteps[step].button->click();
  const double before = BenchSupport::PeakMemoryMiB();
  for (auto _ : state) runClosed([dock] { dock->optimizeTypBrowserButtonClicked(); });
  state.counters["variants"] = 12;
  state.counters["peak_growth_MiB"] = BenchSupport::PeakMemoryMiB() - before;
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_OptimizerTypeBrowser)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FilmTypeBrowser64(benchmark::State &state) {
  HDRPostProcessingDockWidget *dock = prepare();
  dock->setFilmTypes(filmList());
  const double before = BenchSupport::PeakMemoryMiB();
  for (auto _ : state) runClosed([dock] { dock->filmTypeTypBrowserButtonClicked(); });
  state.counters["variants"] = 64;
  state.counters["peak_growth_MiB"] = BenchSupport::PeakMemoryMiB() - before;
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_FilmTypeBrowser64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }
