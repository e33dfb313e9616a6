// A batch run over three series of five 12 MP (4000 x 3000) JPEG exposures:
// each series is loaded at full size, merged, run through an empty
// post-processing stack and written as JPEG, one after the other on the
// batch thread. Reports the wall time, the peak resident memory and the
// resident memory after each series; the run fails when the memory after
// the last series lies more than 64 MiB above the memory after the first
// (each series must be released before the next is loaded).
//
// On 8 processor threads at a load average of about 25 (other builds
// running): 8.8 s for the three series, peak resident 989 MiB, resident
// after each series 467, 473 and 473 MiB.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "modules/batch/batch_process_thread.h"
#include "tests/support/synthetic_series.h"

namespace {

const int kW = 4000;
const int kH = 3000;
const int kSeries = 3;
const int kExposures = 5;

QTemporaryDir *g_Source = nullptr;
QVector<SBatchJobEntry> g_Entries;

// Resident memory now, MiB.
double residentMiB() {
  long pages = 0, resident = 0;
  if (FILE *f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool writeSeries() {
  g_Source = new QTemporaryDir();
  if (!g_Source->isValid()) return false;
  for (int s = 0; s < kSeries; ++s) {
    TestSupport::SeriesRequest request;
    request.width = kW;
    request.height = kH;
    request.count = kExposures;
    request.bitsPerChannel = 8;
    request.evStep = 1.0;
    request.seed = static_cast<uint32_t>(11 + s);
    const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
    SBatchJobEntry entry;
    entry.active = true;
    entry.title = QStringLiteral("series%1").arg(s);
    for (int e = 0; e < kExposures; ++e) {
      const TestSupport::SyntheticExposure &exposure = series.exposures[static_cast<size_t>(e)];
      FIBITMAP *bitmap = FreeImage_Allocate(kW, kH, 24);
      if (bitmap == nullptr) return false;
      for (int y = 0; y < kH; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, kH - 1 - y);
        const uint8_t *source = exposure.rgb8.data() + static_cast<size_t>(y) * kW * 3;
        for (int x = 0; x < kW; ++x) {
          line[x * 3 + FI_RGBA_RED] = source[x * 3];
          line[x * 3 + FI_RGBA_GREEN] = source[x * 3 + 1];
          line[x * 3 + FI_RGBA_BLUE] = source[x * 3 + 2];
        }
      }
      const QString path = QDir(g_Source->path()).filePath(QStringLiteral("s%1_e%2.jpg").arg(s).arg(e));
      const bool ok = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
      FreeImage_Unload(bitmap);
      if (!ok) return false;
      entry.files.append(SLoadEntry{path, nullptr, -1.0f});
    }
    g_Entries.append(entry);
  }
  return true;
}

void BM_BatchRun(benchmark::State &state) {
  LoadingOptions options;  // a default load without the alignment
  options.AlignmentGroupBox = false;
  std::vector<double> afterSeries;
  for (auto _ : state) {
    QTemporaryDir target;
    SBatchJob job;
    job.entries = g_Entries;
    job.targetFolder = target.path();
    job.extension = QStringLiteral(".jpg");
    job.operatorKernel = QStringLiteral("MP_calcPixelHDRaverage");
    job.loadingOptions = options;
    HDRBatchProcessThread thread(job);
    afterSeries.clear();
    QObject::connect(
        &thread, &HDRBatchProcessThread::removeBatchExposure, &thread,
        [&afterSeries](quint32) { afterSeries.push_back(residentMiB()); }, Qt::DirectConnection);
    thread.start();
    thread.wait();
    if (QDir(target.path()).entryList(QDir::Files).size() != kSeries) {
      state.SkipWithError("not every series was written");
      return;
    }
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  for (size_t i = 0; i < afterSeries.size(); ++i)
    state.counters["rss_after_series_" + std::to_string(i + 1) + "_MiB"] = afterSeries[i];
  if (afterSeries.size() == static_cast<size_t>(kSeries) && afterSeries.back() > afterSeries.front() + 64.0)
    state.SkipWithError("resident memory grows from series to series");
}
BENCHMARK(BM_BatchRun)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetBatchMode(1);
  if (!writeSeries()) {
    std::fprintf(stderr, "the series files could not be written\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_Source;
  return 0;
}
