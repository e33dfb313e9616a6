// Data buffers of a project: seven 24-megapixel RGB48 buffers saved and
// loaded through the kit's buffer files with compression level 1,
// once with the parts written one after the other and once in parallel.
// Reports time per run and the peak resident memory of the process (it only
// grows, so the sequential runs go first).

#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "kit/data_buffer_files.h"
#include "tests/support/data_file_layout_host.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kBuffers = 7;

struct Request {
  QTemporaryDir dir;
  std::vector<std::vector<uint16_t>> images;
  std::vector<QString> paths;
  std::vector<uchar *> buffers;
  std::vector<int> widths, heights, bpp;
  Request() {
    for (int i = 0; i < kBuffers; ++i) {
      images.push_back(BenchSupport::NoisyRamp(kWidth, kHeight, 2000 + 3000 * i, 7, 0x3FF));
      paths.push_back(dir.filePath(QStringLiteral("MSMask%1.dat").arg(i)));
      buffers.push_back(reinterpret_cast<uchar *>(images.back().data()));
      widths.push_back(kWidth);
      heights.push_back(kHeight);
      bpp.push_back(6);
    }
  }
};

Request &request() {
  static Request r;
  return r;
}

void run(benchmark::State &state, bool parallel, bool save) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetProjectCompression(1);
  MP_UI_SetCompressionLevel(1);
  static TestSupport::DataFileLayoutHost writer{false};
  writer.parallel = parallel;
  SetOptionsWindowHost(&writer);
  Request &r = request();
  if (!save)
    MT_SaveDataBuffer(kBuffers, r.paths.data(), r.buffers.data(), r.widths.data(), r.heights.data(), r.bpp.data());
  for (auto _ : state) {
    const int result =
        save ? MT_SaveDataBuffer(kBuffers, r.paths.data(), r.buffers.data(), r.widths.data(), r.heights.data(),
                                 r.bpp.data())
             : MT_LoadDataBuffer(kBuffers, r.paths.data(), r.buffers.data(), r.widths.data(), r.heights.data(),
                                 r.bpp.data());
    if (result != 0) state.SkipWithError("the buffer files failed");
  }
  SetOptionsWindowHost(nullptr);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_SaveSevenBuffers_Sequential(benchmark::State &state) { run(state, false, true); }
void BM_LoadSevenBuffers_Sequential(benchmark::State &state) { run(state, false, false); }
void BM_SaveSevenBuffers_Parallel(benchmark::State &state) { run(state, true, true); }
void BM_LoadSevenBuffers_Parallel(benchmark::State &state) { run(state, true, false); }

}  // namespace

BENCHMARK(BM_SaveSevenBuffers_Sequential)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadSevenBuffers_Sequential)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveSevenBuffers_Parallel)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LoadSevenBuffers_Parallel)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
