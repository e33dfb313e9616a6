// The first load of the system texture library as a fresh installation
// makes it: every group of the program's own content present and every slot
// of the table wanted (as when every operator reading one is shown), from
// the textures the build generates beside the program. Reports the time of
// one whole load, the texture memory it leaves and the peak resident memory.
// Every iteration starts from empty slots; the files are in the system's
// file cache after the first one.

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "bench/support/bench_support.h"
#include "engine/core/slots.h"
#include "model/texture_library.h"

namespace {

void BM_TextureLibrary_FirstLoadEveryGroup(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const QString program = QStringLiteral(LMV_PROGRAM_DIR);
  QTemporaryDir home;
  const QStringList folders = TextureFolders(home.path() + QStringLiteral("/"), program);
  if (!QFileInfo(folders[2]).isDir()) state.SkipWithError("no generated textures beside the program");
  STextureGroups groups;
  for (bool &present : groups.present) present = true;
  STextureLibraryReport report;
  for (auto _ : state) {
    state.PauseTiming();
    MP_UI_ReleaseAllTextures();
    MP_InitTextureSlots();
    for (const STextureRow &row : SystemTextureTable()) MP_UI_SetTextureNeeded(row.slot, 1);
    state.ResumeTiming();
    report = LoadSystemTextureLibrary(folders, groups);
  }
  if (!report.missing.isEmpty() || !report.unreadable.isEmpty())
    state.SkipWithError("not every row of the table was loaded");
  state.counters["rows"] = report.loaded;
  state.counters["texture_MiB"] = MP_UI_GetTextureMemory() / (1024.0 * 1024.0);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_TextureLibrary_FirstLoadEveryGroup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
