// The undo timeline's title with 50 large undo points: every update walks
// the folders of all points to add up their size. Each point holds the
// files a saved project leaves (thumbnail, preview, project file and a data
// folder of 40 exposure files, sparse, 30 MB each).

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include "bench/support/widget_bench_main.h"
#include "engine/core/state.h"
#include "gui/panels/timeline_dock.h"
#include "kit/style_sheets.h"

namespace {

constexpr int kPoints = 50;
constexpr int kDataFiles = 40;
constexpr qint64 kDataFileBytes = qint64(30) << 20;

void WriteSparse(const QString &path, qint64 bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.resize(bytes);
}

// The undo folders of the per-user data folder, listed in a new dock.
void MakePoints(HDRTimelineDockWidget &dock) {
  const QString data = QDir::homePath() + QStringLiteral("/Lumivane 10/");
  const QByteArray thumbnail(160 * 120 * 6, '\x30');
  for (int level = 0; level < kPoints; ++level) {
    const QString folder = data + QStringLiteral("temp%1/").arg(level);
    QDir().mkpath(folder + QStringLiteral("undo.data"));
    WriteSparse(folder + QStringLiteral("undo.dat"), thumbnail.size());
    WriteSparse(folder + QStringLiteral("undo.png"), 900 * 1024);
    WriteSparse(folder + QStringLiteral("undo.lmvProject"), 40 * 1024);
    QSettings(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat).setValue("datetime", level);
    for (int f = 0; f < kDataFiles; ++f)
      WriteSparse(folder + QStringLiteral("undo.data/exposure%1.raw").arg(f), kDataFileBytes);
    dock.addEntry(thumbnail.constData(), level, QStringLiteral("point %1").arg(level), false);
  }
}

void BM_TimelineTitleWith50LargePoints(benchmark::State &state) {
  QMainWindow host;
  HDRTimelineDockWidget dock(QStringLiteral("Timeline Window"), &host, Qt::WindowFlags());
  MakePoints(dock);
  for (auto _ : state) {
    dock.updateTitle();
    benchmark::DoNotOptimize(dock.windowTitle());
  }
  state.counters["points"] = dock.entryCount();
  state.counters["GB"] = dock.undoStorageSize();
}
BENCHMARK(BM_TimelineTitleWith50LargePoints)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
