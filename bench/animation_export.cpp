// The movie of a 7-exposure series at preview size (1500 x 1000): the 12
// frames composed as strips, scaled onto the 800 x 600 canvas, written as
// JPEG files through the result writer and packed into the QuickTime file,
// as the video export runs them. Reports seconds per frame and the peak
// resident memory of the process.

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <vector>

#include "bench/support/bench_support.h"
#include "model/animation_frames.h"
#include "model/quicktime_movie.h"
#include "model/result_writer.h"
#include "model/web_animation_page.h"

namespace {

constexpr int kW = 1500, kH = 1000, kExposures = 7;

void BM_VideoExport(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<std::vector<uint16_t>> exposures;
  for (int e = 0; e < kExposures; ++e) exposures.push_back(BenchSupport::NoisyRamp(kW, kH, 4000 + 7000 * e, 4, 1023));
  const std::vector<uint16_t> result = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 1023);
  const int frames = AnimationFrameCount(kExposures);
  const SMoviePicture picture = MoviePicture(kW, kH, 0);
  RGB48Buffer composition = AllocateRGB48(kW, kH);
  RGB48Buffer scaled = AllocateRGB48(picture.width, picture.height);
  RGB48Buffer canvas = AllocateRGB48(SMoviePicture::kCanvasWidth, SMoviePicture::kCanvasHeight);
  QTemporaryDir dir;
  bool ok = true;
  for (auto _ : state) {
    QStringList files;
    for (int i = 0; i < frames; ++i) {
      ComposeAnimationFrame(i, kExposures, i < kExposures ? exposures[i].data() : nullptr, result.data(), kW, kH,
                            composition.get());
      RenderMovieCanvas(composition.get(), kW, kH, picture, scaled.get(), canvas.get());
      SResultWriteRequest request;
      request.path = dir.filePath(WebAnimationFrameName(i));
      request.image = canvas.get();
      request.width = SMoviePicture::kCanvasWidth;
      request.height = SMoviePicture::kCanvasHeight;
      request.jpegQuality = 80;
      ok = WriteResultImage(request, SResultWriteOptions()) && ok;
      files << request.path;
    }
    ok = WriteQuickTimeMovie(dir.filePath(QStringLiteral("clip.mov")), files, nullptr) && ok;
  }
  if (!ok) state.SkipWithError("a frame or the movie was not written");
  state.counters["s_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * frames), benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_VideoExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
