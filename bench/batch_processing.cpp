// Batch runs on the batch thread, each series loaded at full size, merged,
// run through a post-processing stack and written as JPEG, one after the
// other.
//
// BM_BatchRun: three series of five 12 MP (4000 x 3000) JPEG exposures
// through an empty stack. Reports the wall time, the peak resident memory and
// the resident memory after each series; the run fails when the memory after
// the last series lies more than 64 MiB above the memory after the first
// (each series must be released before the next is loaded).
// On 8 processor threads at a load average of about 25 (other builds
// running): 8.8 s for the three series, peak resident 989 MiB, resident
// after each series 467, 473 and 473 MiB.
//
// BM_TwoBrackets24MP: what a photographer runs dozens of: two brackets of
// three 24 MP (6000 x 4000) JPEGs through the merge, a tone mapping and three
// further operators (synthetic exposure, sharpening, local contrast). Reports
// the seconds of each series, the peak resident memory and the resident
// memory after each series.
// Held to 3 processor threads (taskset -c 0-2) at a load average of 40 to 47
// on 8 threads (other builds running), three runs: 43.2 and 20.8 s, 36.2 and
// 29.1 s, 19.4 and 21.0 s for the two series; peak resident 1189 to 1194 MiB,
// resident after each series 187 to 233 MiB. A profile of the run puts most
// of the time into the local contrast's masked rows and the mean-log tone
// mapping's neighbourhood worker; loading, merge and fusion take a small part.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/batch_bench.h"
#include "bench/support/bench_support.h"
#include "bench/support/stack_operator.h"
#include "engine/core/settings.h"
#include "engine/pipeline/post_processing.h"
#include "modules/batch/batch_process_thread.h"
#include "tests/support/synthetic_series.h"

namespace {

using BenchSupport::StackOperator;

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

// `count` series of `exposures` JPEGs of width x height in a new folder of
// g_Source; false when one cannot be written.
bool writeSeries(int count, int exposures, int width, int height, const QString &prefix,
                 QVector<SBatchJobEntry> *entries) {
  if (g_Source == nullptr) g_Source = new QTemporaryDir();
  if (!g_Source->isValid()) return false;
  for (int s = 0; s < count; ++s) {
    TestSupport::SeriesRequest request;
    request.width = width;
    request.height = height;
    request.count = exposures;
    request.bitsPerChannel = 8;
    request.evStep = 1.0;
    request.seed = static_cast<uint32_t>(11 + s);
    const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
    SBatchJobEntry entry;
    entry.active = true;
    entry.title = QStringLiteral("%1%2").arg(prefix).arg(s);
    for (int e = 0; e < exposures; ++e) {
      const TestSupport::SyntheticExposure &exposure = series.exposures[static_cast<size_t>(e)];
      FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
      if (bitmap == nullptr) return false;
      for (int y = 0; y < height; ++y) {
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const uint8_t *source = exposure.rgb8.data() + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
          line[x * 3 + FI_RGBA_RED] = source[x * 3];
          line[x * 3 + FI_RGBA_GREEN] = source[x * 3 + 1];
          line[x * 3 + FI_RGBA_BLUE] = source[x * 3 + 2];
        }
      }
      const QString path = QDir(g_Source->path()).filePath(QStringLiteral("%1%2_e%3.jpg").arg(prefix).arg(s).arg(e));
      const bool ok = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
      FreeImage_Unload(bitmap);
      if (!ok) return false;
      entry.files.append(SLoadEntry{path, nullptr, -1.0f});
    }
    entries->append(entry);
  }
  return true;
}


void BM_BatchRun(benchmark::State &state) {
  if (g_Entries.isEmpty() && !writeSeries(kSeries, kExposures, kW, kH, QStringLiteral("series"), &g_Entries)) {
    state.SkipWithError("the series files could not be written");
    return;
  }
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
    afterSeries.clear();
    BenchSupport::RunBatchJob(job, nullptr, [&afterSeries] { afterSeries.push_back(residentMiB()); });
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

void BM_TwoBrackets24MP(benchmark::State &state) {
  static QVector<SBatchJobEntry> brackets;
  if (brackets.isEmpty() && !writeSeries(2, 3, 6000, 4000, QStringLiteral("bracket"), &brackets)) {
    state.SkipWithError("the series files could not be written");
    return;
  }
  LoadingOptions options;  // a default load without the alignment
  options.AlignmentGroupBox = false;
  CPostProcessing stack;
  SPostProcessingOperator contrast = StackOperator("MP_calcPixelLocalContrast", {0.3f, 0.6f});
  contrast.iprecalcSmooth = 1;
  stack.m_vOperators = {StackOperator("MP_calcPixelTMmeanlog", {0.5f, 0.5f, 0.0f, 0.3f, 0.3f}, 8),
                        StackOperator("MP_calcPixelSyntheticExposePicture", {0.6f}), StackOperator("MP_calcPixelSharpen", {0.3f}),
                        contrast};
  std::vector<double> seconds, resident;
  for (auto _ : state) {
    QTemporaryDir target;
    SBatchJob job;
    job.entries = brackets;
    job.targetFolder = target.path();
    job.extension = QStringLiteral(".jpg");
    job.operatorKernel = QStringLiteral("MP_calcPixelHDRaverage");
    job.operatorStack = stack;
    job.loadingOptions = options;
    resident.clear();
    BenchSupport::RunBatchJob(job, &seconds, [&resident] { resident.push_back(residentMiB()); });
    if (QDir(target.path()).entryList(QDir::Files).size() != brackets.size()) {
      state.SkipWithError("not every series was written");
      return;
    }
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  for (size_t i = 0; i < seconds.size(); ++i) {
    state.counters["s_series_" + std::to_string(i + 1)] = seconds[i];
    state.counters["rss_after_series_" + std::to_string(i + 1) + "_MiB"] = resident[i];
  }
}
BENCHMARK(BM_TwoBrackets24MP)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetBatchMode(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_Source;
  return 0;
}
