// The panorama viewer's frame: a 1920 x 960 view (32-pixel tiles) from a
// 24-megapixel equirectangular result (6928 x 3464), at zoom 1 and several
// angles: straight ahead (every tile interpolated), on the seam, half way
// up, near the zenith and straight down at the nadir (the tiles near a pole
// projected pixel by pixel), and zoomed in. The viewer's frame: the
// 1728 x 864 view of a 1920 x 1080 screen drawn into the engine's scratch
// buffer and wrapped as an opaque 32-bit picture, as the panorama viewer
// does every tick. Reports frames per second and the peak resident memory of
// the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numbers>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/state.h"
#include "engine/display/panorama_view.h"

#include <QtGui/QImage>

namespace {

constexpr int kSrcW = 6928, kSrcH = 3464;  // 24 MP, 2:1
constexpr int kViewW = 1920, kViewH = 960;

const std::vector<uint16_t> &panorama() {
  static const std::vector<uint16_t> img = BenchSupport::NoisyRamp(kSrcW, kSrcH, 8000, 6, 4095);
  return img;
}

void runFrame(benchmark::State &state, float yaw, float pitch, float zoom) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> &source = panorama();
  std::vector<uint32_t> view(static_cast<size_t>(kViewW) * kViewH);
  for (auto _ : state) {
    MP_UI_DrawPanoramaView(yaw, pitch, zoom, kViewW, kViewH, kViewW, kSrcW, kSrcH, source.data(), view.data());
    benchmark::DoNotOptimize(view.data());
    benchmark::ClobberMemory();
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

constexpr float kPi = std::numbers::pi_v<float>;

void BM_Panorama_Ahead(benchmark::State &state) { runFrame(state, 0.0f, 0.0f, 1.0f); }
void BM_Panorama_Seam(benchmark::State &state) { runFrame(state, kPi / 2, 0.0f, 1.0f); }
void BM_Panorama_HalfUp(benchmark::State &state) { runFrame(state, 2.0f, -0.6f, 1.0f); }
void BM_Panorama_NearZenith(benchmark::State &state) { runFrame(state, -0.4f, -1.2f, 1.0f); }
void BM_Panorama_Nadir(benchmark::State &state) { runFrame(state, 0.0f, kPi / 2, 1.0f); }
void BM_Panorama_Zoom3(benchmark::State &state) { runFrame(state, 1.0f, -0.3f, 3.0f); }

// The viewer's tick: scratch buffer, frame, and the opaque picture made from
// it (the pixmap copy of the raster back end).
void BM_Panorama_ViewerFrame(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  constexpr int w = 1728, h = 864;
  const std::vector<uint16_t> &source = panorama();
  for (auto _ : state) {
    auto *frame = static_cast<uint32_t *>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(w) * h * 4));
    if (frame == nullptr) {
      state.SkipWithError("no scratch buffer");
      break;
    }
    MP_UI_DrawPanoramaView(-1.57f, 0.1f, 1.0f, w, h, w, kSrcW, kSrcH, source.data(), frame);
    const QImage wrapped(reinterpret_cast<const uchar *>(frame), w, h, w * 4, QImage::Format_RGB32);
    QImage shown = wrapped.copy();
    benchmark::DoNotOptimize(shown.bits());
    benchmark::ClobberMemory();
  }
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_Panorama_ViewerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_Ahead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_Seam)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_HalfUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_NearZenith)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_Nadir)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Panorama_Zoom3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
