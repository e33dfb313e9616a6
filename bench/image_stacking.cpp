// Image stacking from files: 20 light frames of 12 MP (16-bit TIFF, written
// once into a temporary folder, each a noisy scene shifted by up to two
// pixels) loaded in batches, brightness-matched, turned where it fits,
// aligned and summed; the same frames stacked as bias frames (no light-frame
// treatment); the sharpness pass over the 20 frames alone; and 6 bias frames
// of 24 MP. Reports wall time per frame and the peak resident memory of the
// process beside the memory plan of the run: 2 x T frames of RGB48 plus the
// 32-bit sum and the two result images (T the batch size, the engine's
// thread count). Peak memory only grows within a process: run one benchmark
// per process (--benchmark_filter) for its own figure.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/stacking/stack_sum.h"
#include "model/image_stacking.h"

namespace {

// A scene of soft blocks with sensor noise, its content dx, dy pixels right
// of / below the first frame's.
bool writeFrame(const QString &path, int w, int h, int dx, int dy, uint32_t seed) {
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
  if (!bitmap) return false;
  uint32_t s = seed;
  for (int y = 0; y < h; ++y) {
    auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      const int sx = x - dx + 64, sy = y - dy + 64;
      const unsigned hash = static_cast<unsigned>(sx / 48) * 73856093u ^ static_cast<unsigned>(sy / 48) * 19349663u;
      s = s * 1664525u + 1013904223u;
      const int base = 9000 + static_cast<int>(hash % 11) * 4500 + static_cast<int>((s >> 16) & 1023);
      row[x].red = static_cast<uint16_t>(base);
      row[x].green = static_cast<uint16_t>(base * 9 / 10);
      row[x].blue = static_cast<uint16_t>(base * 8 / 10);
    }
  }
  const QByteArray name = QFile::encodeName(path);
  const bool ok = FreeImage_Save(FIF_TIFF, bitmap, name.constData(), TIFF_NONE) != 0;
  FreeImage_Unload(bitmap);
  return ok;
}

// The frames of one size, written on first use and kept for the process.
const QStringList &frames(int w, int h, int count) {
  static QTemporaryDir dir;
  static std::map<std::pair<int, int>, QStringList> written;
  QStringList &list = written[{w, h}];
  for (int i = static_cast<int>(list.size()); i < count; ++i) {
    const QString path = dir.filePath(QStringLiteral("frame_%1x%2_%3.tif").arg(w).arg(h).arg(i, 2, 10, QLatin1Char('0')));
    if (!writeFrame(path, w, h, i % 3, (i / 3) % 2, 4711u + static_cast<uint32_t>(i))) break;
    list << path;
  }
  return list;
}

// Sends the stacking's console lines to /dev/null while it lives.
class QuietConsole {
 public:
  QuietConsole() {
    std::fflush(stdout);
    m_saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      close(null);
    }
  }
  ~QuietConsole() {
    std::fflush(stdout);
    if (m_saved >= 0) {
      dup2(m_saved, 1);
      close(m_saved);
    }
  }

 private:
  int m_saved = -1;
};

double planMiB(int w, int h, int count) {
  const double frame = static_cast<double>(w) * h * 6.0;
  const int threads = std::min(count, MP_ClampStackThreads(MP_UI_GetThreadCount()));
  return (2.0 * threads * frame + frame * 2.0 /* sum */ + frame /* mean */ + frame * 2.0 /* float */) /
         (1024.0 * 1024.0);
}

void stackFrames(benchmark::State &state, int w, int h, int count, int kind) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetLuminanceWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
  const QStringList &files = frames(w, h, count);
  if (files.size() < count) {
    state.SkipWithError("frames could not be written");
    return;
  }
  int added = 0;
  for (auto _ : state) {
    QuietConsole quiet;
    std::unique_ptr<SStackResult> result = AccumulateStack(files, kind, MP_GetTimeStamp(), SStackAlignment{}, 0);
    added = result ? result->framesAdded : 0;
    benchmark::DoNotOptimize(result.get());
  }
  state.counters["frames"] = added;
  state.counters["s_per_frame"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["MPixel_per_s"] = benchmark::Counter(
      static_cast<double>(w) * h * count / 1e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  state.counters["plan_MiB"] = planMiB(w, h, count);
}

void BM_LightFrames12MP(benchmark::State &state) { stackFrames(state, 4000, 3000, 20, 4); }
void BM_BiasFrames12MP(benchmark::State &state) { stackFrames(state, 4000, 3000, 20, 1); }
void BM_BiasFrames24MP(benchmark::State &state) { stackFrames(state, 6000, 4000, 6, 1); }

void BM_SharpnessPass12MP(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const QStringList &files = frames(4000, 3000, 20);
  if (files.size() < 20) {
    state.SkipWithError("frames could not be written");
    return;
  }
  for (auto _ : state) {
    QuietConsole quiet;
    const SStackSharpnessMeasure m = MeasureStackSharpness(files, 0);
    benchmark::DoNotOptimize(m.sharpness.data());
  }
  state.counters["s_per_frame"] = benchmark::Counter(20.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

}  // namespace

BENCHMARK(BM_LightFrames12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BiasFrames12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SharpnessPass12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BiasFrames24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
