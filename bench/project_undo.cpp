// Undo points and project files of the main window on a synthetic series of
// seven exposures rendered by the shared fixture code (24 MP each unless
// LMV_BENCH_WIDTH / LMV_BENCH_HEIGHT say otherwise), compression on:
// - the write of one undo point (project, reduced picture, thumbnail) with
//   the size of its folder on disk;
// - a project save followed by opening it again.
// Each reports the peak resident memory of the process so far.

#include <benchmark/benchmark.h>


#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"
#include "tests/support/synthetic_series.h"

namespace {

// Installs one synthetic series in a real main window and times undo points and a project round
// trip on it. The benchmarks reach the window through a file-level pointer that is set only while
// they run. Whichever runs first installs the series and a later one finds it in place, so
// rendering stays outside the timed loops. Folder sizes are read with the timer paused, and the
// last iteration's value is reported.
int envSize(const char *name, int fallback) {
  const QByteArray value = qgetenv(name);
  bool ok = false;
  const int v = value.toInt(&ok);
  return ok && v >= 500 ? v : fallback;
}

// Read before main, so the variables must be set when the process starts. Each size falls back
// separately if it is unset, not a number or below 500: a width of 499 gives 6000, while 500 is
// taken.
const int kW = envSize("LMV_BENCH_WIDTH", 6000);
const int kH = envSize("LMV_BENCH_HEIGHT", 4000);
const int kExposures = 7;

// Adds up file lengths, hidden files and subfolders included, not the blocks occupied on disk.
double folderBytes(const QString &folder) {
  double total = 0.0;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) total += static_cast<double>(QFileInfo(it.next()).size());
  return total;
}

HDRMainWindow *s_Window = nullptr;

// The rendered series as the window's current series, with a merged result
// (the master's picture) at full and preview size.
bool installSeries() {
  TestSupport::SeriesRequest request;
  request.width = kW;
  request.height = kH;
  request.count = kExposures;
  request.evStep = 1.0;
  // The rendered pictures live until the function returns, beside the copies made below: at 24 MP
  // that is twice 7 x 144 MB, about 2 GB, which counts towards the reported peaks.
  const TestSupport::SyntheticSeries rendered = TestSupport::RenderSeries(request);
  auto *series = new CExposureSeries();
  const int wp = std::max(1, kW / 5), hp = std::max(1, kH / 5);
  for (int i = 0; i < kExposures; ++i) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = wp;
    e->HeightPrev = hp;
    if (!e->Allocate()) {
      // This exposure is not in the series yet, so it has to be deleted separately.
      delete e;
      delete series;
      return false;
    }
    std::memcpy(e->Image, rendered.exposures[i].rgb48.data(), static_cast<size_t>(kW) * kH * 6);
    // Must follow the pixel copy, since the master's reduced picture is copied into the series
    // further down.
    e->UpdatePreview();
    e->FilePath = QStringLiteral("/shots/exposure%1.tif").arg(i);
    e->FileName = QStringLiteral("exposure%1.tif").arg(i);
    e->Active = true;
    series->Exposures << e;
  }
  // 7 / 2 = 3 picks the middle exposure, with three on either side. The pointer refers to the
  // object in the list, so the flag set next shows there too.
  series->MasterExposure = series->Exposures[kExposures / 2];
  series->MasterExposure->Master = true;
  series->Width = kW;
  series->Height = kH;
  series->WidthPrev = wp;
  series->HeightPrev = hp;
  series->Image = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(kW) * kH * 6));
  series->ImagePrev = static_cast<unsigned short *>(std::malloc(static_cast<size_t>(wp) * hp * 6));
  if (!series->Image || !series->ImagePrev) {
    delete series;
    return false;
  }
  std::memcpy(series->Image, series->MasterExposure->Image, static_cast<size_t>(kW) * kH * 6);
  std::memcpy(series->ImagePrev, series->MasterExposure->ImagePrev, static_cast<size_t>(wp) * hp * 6);
  // Set only after every allocation has succeeded, so after a failure the pointer stays null and
  // the next benchmark tries again. The setup call takes no series and needs the pointer first.
  s_Window->m_pCurrentSeries = series;
  s_Window->setupLoadedSeries(false, false);
  return true;
}

void BM_UndoPointWrite(benchmark::State &state) {
  if (s_Window->m_pCurrentSeries == nullptr && !installSeries()) {
    state.SkipWithError("not enough memory for the series");
    return;
  }
  double bytes = 0.0;
  for (auto _ : state) {
    s_Window->saveUndoSnapshot();
    state.PauseTiming();
    // The level is read after the snapshot, to find the folder just written.
    bytes = folderBytes(s_Window->undoFolderPath(s_Window->undoLevel()));
    state.ResumeTiming();
  }
  s_Window->clearUndo();
  s_Window->setUndoLevel(-1);
  state.counters["disk_MB"] = bytes / 1e6;
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_UndoPointWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ProjectSaveAndOpen(benchmark::State &state) {
  if (s_Window->m_pCurrentSeries == nullptr && !installSeries()) {
    state.SkipWithError("not enough memory for the series");
    return;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.lmvProject"));
  double bytes = 0.0;
  for (auto _ : state) {
    // Writing takes no path argument, so the path has to be set first. Opening then reads the same
    // path back, and the exposure count checks the round trip.
    s_Window->setProjectPath(path);
    if (!s_Window->writeProjectFile()) state.SkipWithError("saving failed");
    s_Window->openProject(path);
    if (s_Window->m_pCurrentSeries == nullptr || s_Window->m_pCurrentSeries->Exposures.size() != kExposures)
      state.SkipWithError("opening failed");
    state.PauseTiming();
    bytes = folderBytes(dir.path());
    state.ResumeTiming();
  }
  state.counters["disk_MB"] = bytes / 1e6;
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_ProjectSaveAndOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  return BenchSupport::RunWithWidgets(argc, argv, static_cast<int>(std::thread::hardware_concurrency()),
                                      [](int &count, char **values) {
                                        MP_UI_SetLogOutput(0);
                                        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
                                        // Compression affects both the times and disk_MB, so
                                        // figures compare only between runs with the same
                                        // settings.
                                        MP_UI_SetProjectCompression(1);
                                        MP_UI_SetCompressionLevel(1);
                                        HDRMainWindow window(true, QString(), QStringLiteral("Linux"));
                                        window.setDefaultTonemappingStyleMode();
                                        s_Window = &window;
                                        BenchSupport::RunSelectedBenchmarks(count, values);
                                        // The window is local to this lambda, so the pointer is
                                        // cleared before the window is destroyed.
                                        s_Window = nullptr;
                                      });
}
