// Decoding and preparing seven 24 MP (6000 x 4000) 16-bit TIFFs with one
// loader thread per wave and with the default wave size, as a series load
// does it: parallel decoding, then conversion and preparation one by one.
// Reports the peak resident memory next to the load's own estimate (which
// counts a whole series held at once; here each exposure is released after
// its preparation, so the peak stays well below it).
//
// On 8 processor threads at a load average of about 25 (other builds
// running): one thread per wave 18.9 s, the default wave of 8 threads
// 14.5 s for the seven files; peak resident 1.20 GB against the estimate of
// 2637 MB.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure.h"
#include "model/image_loader.h"
#include "model/loading_options.h"
#include "model/series_loading.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kFiles = 7;

QTemporaryDir *g_Folder = nullptr;
QStringList g_Files;

bool writeFiles() {
  g_Folder = new QTemporaryDir();
  if (!g_Folder->isValid()) return false;
  for (int i = 0; i < kFiles; ++i) {
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kW, kH);
    if (!bitmap) return false;
    for (int y = 0; y < kH; ++y) {
      auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
      for (int x = 0; x < kW; ++x) {
        const unsigned v = static_cast<unsigned>((x * 7 + y * 3) * (i + 1)) & 0xFFFF;
        line[x].red = static_cast<WORD>(v);
        line[x].green = static_cast<WORD>(v ^ 0x5555);
        line[x].blue = static_cast<WORD>(65535 - v);
      }
    }
    const QString path = QDir(g_Folder->path()).filePath(QStringLiteral("bracket%1.tif").arg(i));
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    if (!ok) return false;
    g_Files << path;
  }
  return true;
}

void BM_DecodeAndPrepare(benchmark::State &state) {
  LoadingOptions options;  // preparation as a default load does it, without the alignment
  options.AlignmentGroupBox = false;
  const LoadingOptionsScope scope(options);
  for (auto _ : state) {
    CImageLoader loader(options);
    if (state.range(0) > 0) loader.MaxThreads = static_cast<int>(state.range(0));
    for (const QString &path : g_Files) loader.AddFile(path, true);
    loader.Run();
    for (qsizetype i = 0; i < loader.Results.size(); ++i) {
      auto exposure = std::make_unique<CExposure>();
      if (!exposure->Load(g_Files[i], loader.Results[i]) || !exposure->Prepare(loader.Results[i], -1.0f)) {
        state.SkipWithError("an exposure could not be prepared");
        return;
      }
      benchmark::DoNotOptimize(exposure->Image);
    }
  }
  state.counters["peak_MB"] = BenchSupport::PeakMemoryMiB();
  state.counters["estimate_MB"] = LoadMemoryNeedMB(kFiles, kW, kH);
  state.counters["threads"] = state.range(0) > 0 ? static_cast<double>(state.range(0)) : CImageLoader().MaxThreads;
}
// 1: one loader thread at a time; 0: the default wave of min(16, processor threads).
BENCHMARK(BM_DecodeAndPrepare)->Arg(1)->Arg(0)->ArgNames({"maxthreads"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  MP_UI_SetLogOutput(0);
  if (!writeFiles()) {
    std::fprintf(stderr, "cannot write the test files\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_Folder;
  MP_UI_Exit();
  return 0;
}
