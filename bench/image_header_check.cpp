// What the checks before a decode cost next to the decode itself, on a
// 24 MP (6000 x 4000) OpenEXR file (half float, ZIP; and uncompressed) and
// a 24 MP JPEG: the walk over the OpenEXR header, its offset table and the
// heads of the blocks near the file's end, the whole pre-decode check
// (structure walk, header-only load, size and memory limits, file length),
// and the checked load with its pixels.
//
// On 8 processor threads at a load average of about 15 (other builds
// running): the OpenEXR walk 19 us (the head of the file and its 250-entry
// offset table); the whole check before the decode 1.05 ms for the OpenEXR
// file (of it about 1 ms FreeImage's header-only load) and 73 us for the
// JPEG (its segments before the scan are read, not the whole file: 56 ms
// before); the checked loads 1.89 s and 521 ms.
//
// Since the walk also reads the blocks' heads (load average about 40, where
// a system call takes about 3 us): the ZIP walk 158-195 us (19-22 us
// before; its blocks pack to 8 KB, so the 70 blocks within one block's
// pixels of the end have their heads read), the uncompressed walk 30-40 us
// (25-34 us before; 4000 blocks, one head read); the whole check before the
// decode 1.0-1.25 ms for the OpenEXR file (0.87-0.95 ms before), 65-91 us
// for the JPEG; the checked loads 3.16 s and 764 ms (2.84 s and 623 ms
// before, the same code under a varying load).
//
// The weigh of a single picture's automatic series (header, need, verdict
// against memory and disk) on the 24 MP JPEG: 60 us next to its checked
// load of 595 ms (load average about 34); before it, the picture was
// decoded and its exposures written before any question.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "bench/support/bench_support.h"
#include "model/exr_header_check.h"
#include "model/image_file_guard.h"
#include "model/image_io.h"
#include "model/series_loading.h"

namespace {

const int kW = 6000;
const int kH = 4000;

QTemporaryDir *g_Folder = nullptr;

// The two files, written once per process.
QString file(FREE_IMAGE_FORMAT format) {
  if (g_Folder == nullptr) {
    g_Folder = new QTemporaryDir();
    FIBITMAP *rgbf = FreeImage_AllocateT(FIT_RGBF, kW, kH, 96);
    FIBITMAP *rgb8 = FreeImage_Allocate(kW, kH, 24);
    for (int y = 0; y < kH; ++y) {
      auto *f = reinterpret_cast<float *>(FreeImage_GetScanLine(rgbf, y));
      BYTE *b = FreeImage_GetScanLine(rgb8, y);
      for (int x = 0; x < kW * 3; ++x) {
        f[x] = 0.001f * static_cast<float>((x * 7 + y * 13) % 997);
        b[x] = static_cast<BYTE>((x + 3 * y) & 0xFF);
      }
    }
    FreeImage_Save(FIF_EXR, rgbf, QFile::encodeName(g_Folder->filePath(QStringLiteral("p.exr"))).constData(), EXR_ZIP);
    FreeImage_Save(FIF_EXR, rgbf, QFile::encodeName(g_Folder->filePath(QStringLiteral("none.exr"))).constData(),
                   EXR_NONE);
    FreeImage_Save(FIF_JPEG, rgb8, QFile::encodeName(g_Folder->filePath(QStringLiteral("p.jpg"))).constData(), 90);
    FreeImage_Unload(rgbf);
    FreeImage_Unload(rgb8);
  }
  return g_Folder->filePath(format == FIF_EXR ? QStringLiteral("p.exr") : QStringLiteral("p.jpg"));
}

// Arg 0: ZIP (250 blocks of 16 lines); 1: uncompressed (4000 blocks of one
// line, 288 MB).
void BM_ExrHeaderWalk(benchmark::State &state) {
  file(FIF_EXR);
  const QString path = g_Folder->filePath(state.range(0) == 0 ? QStringLiteral("p.exr") : QStringLiteral("none.exr"));
  for (auto _ : state) {
    const SExrHeaderWalk walk = WalkExrFileHeader(path);
    benchmark::DoNotOptimize(walk.end);
    if (!walk.damage.isEmpty()) state.SkipWithError("the sound file was refused");
  }
}
BENCHMARK(BM_ExrHeaderWalk)->Arg(0)->Arg(1)->ArgNames({"uncompressed"})->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreDecodeCheck(benchmark::State &state) {
  const FREE_IMAGE_FORMAT format = state.range(0) == 0 ? FIF_EXR : FIF_JPEG;
  const QString path = file(format);
  for (auto _ : state) {
    const QString refusal = ImageHeaderRefusal(format, path);
    if (!refusal.isEmpty()) state.SkipWithError("the sound file was refused");
  }
}
BENCHMARK(BM_PreDecodeCheck)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CheckedLoad(benchmark::State &state) {
  const FREE_IMAGE_FORMAT format = state.range(0) == 0 ? FIF_EXR : FIF_JPEG;
  const QString path = file(format);
  for (auto _ : state) {
    FIBITMAP *bitmap = freeImageLoad(format, path, 0);
    if (bitmap == nullptr) state.SkipWithError("the sound file did not load");
    FreeImage_Unload(bitmap);
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(static_cast<double>(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_CheckedLoad)->Arg(0)->Arg(1)->ArgNames({"jpeg"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The weigh of a single picture's automatic series before anything of it is
// decoded: the header, the need of five exposures and the verdict against
// the free memory and the data folder's disk.
void BM_AutomaticSeriesWeigh(benchmark::State &state) {
  const QString path = file(FIF_JPEG);
  float total = 0.0f, available = 0.0f;
  LoadMemoryStatus(&total, &available);
  for (auto _ : state) {
    const SImageHeader header = ReadImageHeader(FIF_JPEG, path);
    const SAutomaticSeriesNeed need = AutomaticSeriesNeed(header.width, header.height, header.bitsPerPixel, 5, 100.0);
    const EAutomaticSeriesVerdict verdict =
        WeighAutomaticSeries(need, 5, available, LoadDiskFreeMB(QDir::tempPath()));
    benchmark::DoNotOptimize(verdict);
    if (!header.known) state.SkipWithError("the sound file has no size");
  }
}
BENCHMARK(BM_AutomaticSeriesWeigh)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
