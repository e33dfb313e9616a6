// The user texture set at its fullest, 64 textures of 1024 x 1024: saving
// it as a texture database (192 MiB), loading that database again (64 user
// texture files of 6 MiB written and the engine slots reloaded), and one
// refresh of the texture page's 64 thumbnails from the loaded slots.
// Also the making of new textures for the 60 empty places of a set from its
// four corners, and the load of the system library's rows that every run
// loads (film grain and structures) from raw texture files.
// Reports time per operation and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <vector>

#include "services/helper_services.h"
#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/core/slots.h"
#include "model/texture_creation.h"
#include "model/texture_library.h"
#include "model/user_textures.h"
#include "modules/selectivepainter/texture_selector.h"

namespace {

// A full set of textures in the data folder, each its own ramp.
bool FillSet(const QString &data) {
  std::vector<std::uint16_t> pixels(static_cast<size_t>(kUserTextureSide) * kUserTextureSide * 3);
  for (int i = 0; i < kUserTextureCount; ++i) {
    for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = static_cast<std::uint16_t>((k * 7 + i * 1021) & 0xFFFF);
    if (WriteUserTextureFile(data, kUserTextureFirstSlot + i, pixels.data()) != eUTX_OK) return false;
  }
  return true;
}

void BM_TextureDatabase_Save(benchmark::State &state) {
  const QString data = Helper::UserDataFolder();
  if (!FillSet(data)) state.SkipWithError("the texture files could not be written");
  QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/set.tdb");
  for (auto _ : state)
    if (SaveTextureDatabase(data, path) != eUTX_OK) state.SkipWithError("saving failed");
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_TextureDatabase_Load(benchmark::State &state) {
  const QString data = Helper::UserDataFolder();
  QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/set.tdb");
  if (!FillSet(data) || SaveTextureDatabase(data, path) != eUTX_OK) state.SkipWithError("no database to load");
  for (auto _ : state)
    if (LoadTextureDatabase(data, path) != eUTX_OK) state.SkipWithError("loading failed");
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_TextureSelector_Refresh(benchmark::State &state) {
  const QString data = Helper::UserDataFolder();
  if (!FillSet(data) || !ReloadUserTextures(data).isEmpty()) state.SkipWithError("the set could not be loaded");
  CSePa_Selector selector(nullptr);
  selector.resize(1200, 1000);
  selector.LayoutThumbnails();
  for (auto _ : state) selector.UpdateThumbnails();
  if (!selector.HasTextures()) state.SkipWithError("no textures shown");
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_TextureGeneration_FourCorners(benchmark::State &state) {
  const QString data = Helper::UserDataFolder();
  std::vector<std::uint16_t> pixels(static_cast<size_t>(kUserTextureSide) * kUserTextureSide * 3);
  for (auto _ : state) {
    state.PauseTiming();
    RemoveAllUserTextureFiles(data);
    for (int corner : {0, 7, 56, 63}) {
      for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = static_cast<std::uint16_t>((k * 5 + corner * 999) & 0xFFFF);
      if (WriteUserTextureFile(data, kUserTextureFirstSlot + corner, pixels.data()) != eUTX_OK)
        state.SkipWithError("the corner textures could not be written");
    }
    ReloadUserTextures(data);
    state.ResumeTiming();
    if (GenerateUserTextures(data) != 60) state.SkipWithError("generation failed");
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_TextureLibrary_AlwaysRows(benchmark::State &state) {
  QTemporaryDir program;
  const QStringList folders = TextureFolders(Helper::UserDataFolder(), program.path());
  QDir().mkpath(folders[2]);
  for (const STextureRow &row : SystemTextureTable()) {
    if (row.group != eTEXGROUP_ALWAYS) continue;
    QFile file(folders[2] + row.fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray(static_cast<qsizetype>(row.width) * row.height * 6, '\x5a')) < 0)
      state.SkipWithError("the texture files could not be written");
  }
  for (auto _ : state) {
    const STextureLibraryReport report = LoadSystemTextureLibrary(folders, STextureGroups());
    if (report.loaded != 74) state.SkipWithError("not every row was loaded");
  }
  state.counters["texture_MiB"] = MP_UI_GetTextureMemory() / (1024.0 * 1024.0);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_TextureDatabase_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TextureDatabase_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TextureSelector_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_TextureGeneration_FourCorners)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_TextureLibrary_AlwaysRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
