// Building the post-processing catalogue from the embedded operator
// definitions: items, template records and one parameter page per operator,
// in an offscreen window. Reports the operators built per second and the
// peak memory; with the complete definitions (about 180 pages) a time above
// one second is a regression.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtXml/QDomDocument>

#include <memory>

#include "bench/support/bench_support.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "kit/style_sheets.h"

namespace {

void BM_AddEffectsToStackedWidget(benchmark::State &state) {
  const QDomDocument document = PPOperators::embeddedDocument([](const QString &) {});
  int operators = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = std::make_unique<QMainWindow>();
    auto *panel = new HDRPostProcessingPanel(host.get());
    panel->setLogSink([](const QString &) {});
    state.ResumeTiming();
    panel->AddEffectsToStackedWidget(document);
    state.PauseTiming();
    operators = panel->m_catalogueOperators.size();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["operators"] = operators;
  state.counters["operators_per_s"] = benchmark::Counter(operators, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_AddEffectsToStackedWidget)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  BenchSupport::EnsureEngine(false);
  GUI::InitKitResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
