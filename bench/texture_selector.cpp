// The user texture set at its fullest, 64 textures of 1024 x 1024: saving
// it as a texture database (192 MiB), loading that database again (64 user
// texture files of 6 MiB written and the engine slots reloaded), and one
// refresh of the texture page's 64 thumbnails from the loaded slots.
// Reports time per operation and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <vector>

#include "services/helper_services.h"
#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/core/slots.h"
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

BENCHMARK(BM_TextureDatabase_Save)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TextureDatabase_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TextureSelector_Refresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
