// The variants browser: one frame of a full grid of 512 variants (zoomed
// out, every variant drawn scaled with its caption), the frame interval the
// browser would choose from that cost, and the peak memory of the entry
// buffers a caller holds for 512 variants at a preview size of 1.0 MP.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "modules/viewers/algorithm_browser.h"

namespace {

constexpr int kEntries = HDRAlgorithmBrowser::kMaxEntries;

// n variant images of w x h 8-bit RGB, each a different gradient.
std::vector<std::vector<unsigned char>> Variants(int n, int w, int h) {
  std::vector<std::vector<unsigned char>> images(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::vector<unsigned char> &rgb = images[static_cast<size_t>(i)];
    rgb.resize(static_cast<size_t>(w) * h * 3);
    for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = static_cast<unsigned char>((k / 3 + 7 * i) & 0xFF);
  }
  return images;
}

void BM_VariantsBrowserFrame(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0));
  const int h = w * 2 / 3;
  const auto images = Variants(kEntries, w, h);
  HDRAlgorithmBrowser browser(nullptr);
  QStringList captions;
  for (int i = 0; i < kEntries; ++i) {
    browser.setEntry(i, w, h, images[static_cast<size_t>(i)].data());
    captions << QStringLiteral("Natürlich Variante %1").arg(i + 1);
  }
  browser.setEntryCount(kEntries);
  browser.setEntryNames(captions);
  browser.show();  // calibrates the frame interval
  for (int i = 0; i < 100; ++i) browser.calcView();  // every variant grown in
  for (auto _ : state) browser.calcView();
  state.counters["view_width"] = browser.viewSize().width();
  state.counters["view_height"] = browser.viewSize().height();
  state.counters["synctime_ms"] = browser.frameInterval();
  browser.done(0);
}
BENCHMARK(BM_VariantsBrowserFrame)->Arg(160)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VariantsBrowserEntryBuffers(benchmark::State &state) {
  // 1.0 MP at 3:2.
  const int w = 1224, h = 816;
  for (auto _ : state) {
    const double before = BenchSupport::PeakMemoryMiB();
    auto images = Variants(kEntries, w, h);
    benchmark::DoNotOptimize(images.data());
    state.counters["entry_buffers_MiB"] = static_cast<double>(kEntries) * w * h * 3 / (1024.0 * 1024.0);
    state.counters["peak_growth_MiB"] = BenchSupport::PeakMemoryMiB() - before;
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_VariantsBrowserEntryBuffers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
