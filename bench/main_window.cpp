// Constructing and destroying the whole main window offscreen, with every
// dock and module window built. Reports the resident memory after
// construction; the window itself logs " ms - MainWindow Init".

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>

#include "engine/engine.h"
#include "gui/kit/style_sheets.h"
#include "gui/mainwindow/main_window.h"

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

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  QTemporaryDir textures;
  MP_UI_Init((textures.path() + QStringLiteral("/")).toUtf8().constData(), 2, 1920, 1080);
  GUI::InitKitResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
