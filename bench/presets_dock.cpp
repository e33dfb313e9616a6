// The presets dock over about 300 preset files: construction (the dock logs
// each of its steps, " <ms> ms - System CreatePresetGroupBoxes" and so on)
// and one tick of the preview timer, which renders at most two previews at
// box size from a 400 x 266 preview image.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include <memory>

#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"

namespace {

// Times the dock in two ways: building it from a folder of generated presets, and rendering
// pending previews while it is shown. Both benchmarks announce their temporary folder through a
// static setter before constructing the dock, because the constructor receives no folder. That
// setting outlives the dock and is therefore reset at the end.
constexpr int kPresetFiles = 300;

// Fills a folder with kPresetFiles copies of the shipped presets.
QString PresetFolder(const QTemporaryDir &dir) {
  const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/settings/");
  const QStringList files = QDir(shipped).entryList(QStringList{QStringLiteral("pp_v2_*.ini")}, QDir::Files);
  const QString folder = dir.path() + QStringLiteral("/");
  // The shipped files repeat in turn: with 12 of them, copy 12 takes file 0 again and becomes
  // pp_v2_012.ini. The emptiness test also guards the modulo against zero.
  for (int i = 0; i < kPresetFiles && !files.isEmpty(); ++i)
    QFile::copy(shipped + files.at(i % files.size()), folder + QStringLiteral("pp_v2_%1.ini").arg(i, 3, 10, QLatin1Char('0')));
  return folder;
}

void BM_PresetsDockConstruct(benchmark::State &state) {
  QTemporaryDir dir;
  HDRPresetsDockWidget::setSystemPresetFolder(PresetFolder(dir));
  QMainWindow host;
  for (auto _ : state) {
    auto dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
    benchmark::DoNotOptimize(dock->m_PresetBoxes.size());
    // Destruction stays out of the time but happens in each iteration, so the host never holds two
    // of these docks.
    state.PauseTiming();
    dock.reset();
    state.ResumeTiming();
  }
  HDRPresetsDockWidget::setSystemPresetFolder(QString());
}
BENCHMARK(BM_PresetsDockConstruct)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PresetsDockPreviewTick(benchmark::State &state) {
  QTemporaryDir dir;
  HDRPresetsDockWidget::setSystemPresetFolder(PresetFolder(dir));
  QMainWindow host;
  auto *dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), &host, Qt::WindowFlags());
  host.show();
  dock->show();
  auto series = std::make_unique<CExposureSeries>();
  series->Width = 800;
  series->Height = 532;
  series->WidthPrev = 400;
  series->HeightPrev = 266;
  if (!series->Allocate()) {
    state.SkipWithError("no memory for the preview image");
    return;
  }
  for (size_t i = 0; i < static_cast<size_t>(400 * 266 * 3); ++i)
    series->ImagePrev[i] = static_cast<unsigned short>((i * 37) % 65536);
  int index = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Exactly two boxes are left pending, so each timed call starts with the same amount of work.
    for (HDRPresetGroupBox *box : dock->m_PresetBoxes) box->m_bPreviewDone = true;
    dock->m_PresetBoxes.at(index)->m_bPreviewDone = false;
    dock->m_PresetBoxes.at(index + 1)->m_bPreviewDone = false;
    // The pairs are 0 and 1, then 2 and 3; the modulo of 298 keeps index + 1 within 297. The 24
    // iterations end at 46 and 47, so at least 48 boxes must exist.
    index = (index + 2) % (kPresetFiles - 2);
    state.ResumeTiming();
    dock->createOnePreview();
  }
  dock->m_PreviewTimer.stop();
  delete dock;
  HDRPresetsDockWidget::setSystemPresetFolder(QString());
}
BENCHMARK(BM_PresetsDockPreviewTick)->Unit(benchmark::kMillisecond)->Iterations(24);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
