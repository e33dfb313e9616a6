// Constructing and destroying the whole main window offscreen, with every
// dock and module window built. Reports the resident memory after
// construction; the window itself logs " ms - MainWindow Init".

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>

#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"

namespace {
double ResidentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0.0;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0.0;
}

void BM_MainWindowConstructDestroy(benchmark::State &state) {
  double resident = 0.0;
  for (auto _ : state) {
    auto window = std::make_unique<HDRMainWindow>(true, QString(), QStringLiteral("Linux"));
    state.PauseTiming();
    resident = ResidentMiB();
    state.ResumeTiming();
    window.reset();
  }
  state.counters["resident_MiB"] = resident;
}
BENCHMARK(BM_MainWindowConstructDestroy)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
