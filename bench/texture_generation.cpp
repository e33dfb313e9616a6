// The texture generator: drawing and writing the whole system texture library
// (every row of the table, 263 megapixels) on the calling thread alone, as
// the build does it per texture group; must stay under 30 s. Also drawing
// alone and encoding alone, to see where the time goes.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "bench/support/bench_support.h"
#include "model/texture_library.h"
#include "tools/textures/texture_generator.h"

namespace {

double TablePixels() {
  double pixels = 0.0;
  for (const STextureRow &row : SystemTextureTable()) pixels += double(row.width) * double(row.height);
  return pixels;
}

void BM_GenerateWholeLibrary(benchmark::State &state) {
  QTemporaryDir folder;
  for (auto _ : state) {
    for (const STextureRow &row : SystemTextureTable()) {
      QString error;
      if (!TexGen::GenerateTexture(row, folder.path(), &error)) state.SkipWithError(qPrintable(error));
    }
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(TablePixels() / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_GenerateWholeLibrary)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_DrawWholeLibrary(benchmark::State &state) {
  for (auto _ : state) {
    for (const STextureRow &row : SystemTextureTable()) {
      TexGen::Canvas canvas(1, 1);
      QString error;
      TexGen::RenderTexture(row, &canvas, &error);
      benchmark::DoNotOptimize(canvas.pixels().data());
    }
  }
}
BENCHMARK(BM_DrawWholeLibrary)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
