// Exposure alignment of synthetic series at full size, the way the series
// model runs it: one alignment thread and task group per exposure (at most
// as many at once as MP_CalcMaxParallelJobs allows), each running rotation,
// shift, zoom, detail and micro alignment against the middle exposure.
//
//   BM_AlignSeries24MP/2 and /0: 7 x 24 MP (6000 x 4000), quality 1, on two
//     cores and on all cores (engine threads and pool threads).
//   BM_AlignZoomQuality4: the quality-4 zoom search on one 24 MP exposure.
//   BM_CreateMTB24MP/1 and /0: one threshold bitmap of a 24 MP exposure.
//     At a load average of about 20: 68-80 ms on one core and 47-57 ms on
//     all when the level table was looked up sample by sample; 35-41 ms
//     and 22 ms with the AVX2 mapping band and the vectorised level steps.
//   BM_AlignSeries12MP: 5 x 12 MP (4240 x 2832, EV -4..+4 in steps of 2,
//     shifts up to 6 px, rotations up to 0.15 degrees), quality 1, all cores.
//     A reference alignment by other tools took about 9.5 s and 177 MB
//     peak on 8 cores.
// Each reports its time, the peak resident memory of the process and the
// bytes the input pictures occupy themselves (the series is rendered once,
// before timing, and copied afresh for every run).

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <dirent.h>
#include <sched.h>

#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/align/master_cache.h"
#include "engine/engine.h"
#include "tests/support/synthetic_series.h"

namespace {

using Image = std::vector<unsigned short>;

struct Series {
  int w = 0, h = 0;
  std::vector<Image> exposures;
  int master = 0;
};

// Renders the series of the request, one exposure per thread.
Series Render(const TestSupport::SeriesRequest &request) {
  // The placements depend only on the seed and the count, not on the size.
  TestSupport::SeriesRequest tiny = request;
  tiny.width = 8;
  tiny.height = 8;
  const TestSupport::SyntheticSeries placements = TestSupport::RenderSeries(tiny);
  const TestSupport::SyntheticScene scene(request.width, request.height, request.seed);
  Series s;
  s.w = request.width;
  s.h = request.height;
  s.master = (request.count - 1) / 2;
  s.exposures.resize(placements.exposures.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < placements.exposures.size(); ++i)
    threads.emplace_back([&, i] {
      s.exposures[i] = TestSupport::RenderExposure(scene, placements.exposures[i].setup, 16).rgb48;
    });
  for (auto &t : threads) t.join();
  return s;
}

const Series &Cached(const TestSupport::SeriesRequest &request) {
  static std::map<int, Series> cache;
  const int key = request.width;
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Render(request)).first;
  return it->second;
}

void AlignOne(Image &image, int g, const Series &s, const unsigned char *reference) {
  std::vector<unsigned char> work(static_cast<size_t>(s.w) * s.h * 8);
  const unsigned short *master = s.exposures[s.master].data();
  float start = 0, end = 0;
  int l = 0, t = 0, r = s.w, b = s.h;
  AlignRotate(1, g, work.data(), master, image.data(), s.w, s.h, 1, 1, 0.1f, 0.9f, &start, &end, &l, &t, &r, &b,
              reference);
  AlignScroll(g, work.data(), master, image.data(), s.w, s.h, 1, 1.0f, &start, &end, &l, &t, &r, &b, reference);
  AlignZoom(1, g, work.data(), master, image.data(), s.w, s.h, 1, 1, 0.1f, 0.9f, &start, &end, &l, &t, &r, &b,
            reference);
  AlignDetail(g, work.data(), master, image.data(), s.w, s.h, 1, 1.0f, 1.0f, 64, 0.9f, &start, &end, reference);
  AlignMikro(g, work.data(), master, image.data(), s.w, s.h, 1, &start, &end, reference);
}

// One pass over every exposure but the master.
void AlignSeries(std::vector<Image> &exposures, const Series &s) {
  std::vector<unsigned char> reference(static_cast<size_t>(s.w) * s.h), scratch(reference.size());
  MP_CreateMTB(0, s.exposures[s.master].data(), reference.data(), s.w, s.h, nullptr, nullptr, nullptr);
  MP_BoxBlurBitmap(0, 2, s.w, s.h, reference.data(), scratch.data());
  scratch = {};

  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(exposures.size()); ++i)
    if (i != s.master) order.push_back(i);
  const int jobs = std::min<int>(MP_CalcMaxParallelJobs(s.w, s.h, 8), static_cast<int>(order.size()));
  // As the series model does for a pass: the master stands still.
  const MasterCacheScope masterCache(jobs);
  std::atomic<size_t> next{0};
  std::vector<std::unique_ptr<QThread>> threads;
  for (int j = 0; j < jobs; ++j) {
    threads.emplace_back(QThread::create([&] {
      for (size_t k; (k = next.fetch_add(1)) < order.size();) AlignOne(exposures[order[k]], order[k], s, reference.data());
    }));
    threads.back()->start();
  }
  for (auto &t : threads) t->wait();
}

// Restricts every thread of the process (and the threads they start) to the
// first n processors; n <= 0 allows all of them.
void RestrictProcessors(int n) {
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int i = 0; i < (n > 0 ? std::min(n, cores) : cores); ++i) CPU_SET(i, &set);
  if (DIR *dir = opendir("/proc/self/task")) {
    while (dirent *entry = readdir(dir)) {
      const int tid = std::atoi(entry->d_name);
      if (tid > 0) sched_setaffinity(tid, sizeof set, &set);
    }
    closedir(dir);
  }
}

// The engine started with the given thread count (0: all cores); a count
// below the cores also confines the process to that many processors.
class Engine {
 public:
  explicit Engine(int threads) {
    const int cores = std::max(1, QThread::idealThreadCount());
    const int n = threads > 0 ? std::min(threads, cores) : cores;
    RestrictProcessors(threads > 0 ? n : 0);
    MP_SetTaskPoolThreads(n);
    MP_UI_Init((m_dir.path() + "/").toUtf8().constData(), n, 1920, 1080);
    MP_UI_SetLogOutput(0);
    MP_UI_SetAlignQuality(1);
    MP_UI_CalcZoomTable(1);
  }
  ~Engine() {
    MP_UI_Exit();
    RestrictProcessors(0);
    MP_SetTaskPoolThreads(0);
  }

 private:
  QTemporaryDir m_dir;
};

void RunSeries(benchmark::State &state, const TestSupport::SeriesRequest &request, int threads) {
  const Series &s = Cached(request);
  Engine engine(threads);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Image> copy = s.exposures;
    state.ResumeTiming();
    AlignSeries(copy, s);
  }
  double inputBytes = 0;
  for (const Image &e : s.exposures) inputBytes += static_cast<double>(e.size()) * sizeof(unsigned short);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
  state.counters["input_KiB"] = inputBytes / 1024.0;
  state.counters["parallel_jobs"] = MP_CalcMaxParallelJobs(s.w, s.h, 8);
}

TestSupport::SeriesRequest Request24MP() {
  TestSupport::SeriesRequest r;
  r.width = 6000;
  r.height = 4000;
  r.count = 7;
  r.evStep = 1.0;
  r.maxShift = 10;
  r.maxRotationDeg = 0.5;
  r.seed = 24;
  return r;
}

void BM_AlignSeries24MP(benchmark::State &state) { RunSeries(state, Request24MP(), static_cast<int>(state.range(0))); }
BENCHMARK(BM_AlignSeries24MP)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_AlignZoomQuality4(benchmark::State &state) {
  const Series &s = Cached(Request24MP());
  Engine engine(0);
  MP_UI_SetAlignQuality(4);
  std::vector<unsigned char> reference(static_cast<size_t>(s.w) * s.h), work(reference.size() * 8);
  MP_CreateMTB(0, s.exposures[s.master].data(), reference.data(), s.w, s.h, nullptr, nullptr, nullptr);
  MP_BoxBlurBitmap(0, 2, s.w, s.h, reference.data(), work.data());
  const int index = s.master == 0 ? 1 : 0;
  for (auto _ : state) {
    state.PauseTiming();
    Image image = s.exposures[index];
    state.ResumeTiming();
    float start = 0, end = 0;
    int l = 0, t = 0, r = s.w, b = s.h;
    AlignZoom(1, 1, work.data(), s.exposures[s.master].data(), image.data(), s.w, s.h, 1, 1, 0.1f, 0.9f, &start,
              &end, &l, &t, &r, &b, reference.data());
    state.counters["start"] = start;
    state.counters["end"] = end;
  }
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_AlignZoomQuality4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The threshold bitmap of one 24 MP exposure (sampled histogram, then the
// per-pixel level look-up in row bands), on one core (/1) and on all (/0);
// every alignment stage builds two to four of them.
void BM_CreateMTB24MP(benchmark::State &state) {
  const Series &s = Cached(Request24MP());
  Engine engine(static_cast<int>(state.range(0)));
  std::vector<unsigned char> bitmap(static_cast<size_t>(s.w) * s.h);
  for (auto _ : state)
    MP_CreateMTB(0, s.exposures[s.master].data(), bitmap.data(), s.w, s.h, nullptr, nullptr, nullptr);
  state.counters["MP_per_s"] = benchmark::Counter(static_cast<double>(s.w) * s.h / 1e6 * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CreateMTB24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AlignSeries12MP(benchmark::State &state) {
  TestSupport::SeriesRequest r;
  r.width = 4240;
  r.height = 2832;
  r.count = 5;
  r.evStep = 2.0;
  r.maxShift = 6;
  r.maxRotationDeg = 0.15;
  r.seed = 12;
  RunSeries(state, r, 0);
}
BENCHMARK(BM_AlignSeries12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
