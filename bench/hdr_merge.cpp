// HDR merge: weights, normalisation, smoothing and fusion of whole series.
//   BM_Merge/7x24MP/{discrete,integral}: 7 exposures of 6000 x 4000, weights
//     with MP_calcPixelHDRlumrgb (small path), normalisation, ping-pong
//     smoothing and fusion;
//   BM_MergeCurve: the same with curve fusion at smoothing 2 on 7 x 2 MP
//     (slow by design; ms_per_MP is the figure to compare);
//   BM_MergeSynthetic: 5 x 12 MP synthetic series (4240 x 2832, EV -4..+4 in
//     steps of 2), discrete and integral.
//   BM_RadianceMerge/ghost:{0,1}: the scene-linear radiance of the 32-bit
//     files from five 24 MP shots of an interior (-2 .. +2 EV, a 260 px ball
//     rolling 400 px per shot): ghost 0 as the merge was before it read the
//     ghost weights and the recorded levels, ghost 1 with both (the ball's
//     copies painted out of four shots).
//   BM_LuminanceCorrection: the luminance correction after a deghosted
//     fusion of five 24 MP shots with three pushed-out discs.
//   BM_Hdr32Batch: the 32-bit batch (EXR) of two brackets of five 24 MP
//     JPEGs of that interior, loaded with the default steps (alignment off)
//     and deghosting (people and animals, strength 100 %).
// Every run reports its time per merge, ms per megapixel of result and the
// peak resident memory of the process.
// On 8 processor threads at a load average of 12 to 20 (other builds and
// tests running), two runs: BM_RadianceMerge ghost 0 1238 and 1216 ms,
// ghost 1 853 and 1648 ms (the spread is the machine's), peak resident
// 1449 MiB both (the five pictures, their weight planes and the float
// result); BM_Hdr32Batch 32.5 s for the two brackets (17.2 and 15.1 s, the
// deghosting included), peak resident 1821 MiB.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/batch_bench.h"
#include "bench/support/bench_support.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/merge/linear_radiance.h"
#include "modules/batch/batch_process_thread.h"
#include "tests/support/interior_bracket.h"
#include "tests/support/synthetic_series.h"

namespace {

struct SeriesData {
  int width = 0, height = 0;
  std::vector<std::vector<uint16_t>> images, weights;
  std::vector<std::vector<int16_t>> manual;
  std::vector<uint16_t> result;
  SFusionContext context{};

  void allocate(int w, int h, int n) {
    width = w;
    height = h;
    const size_t pixels = static_cast<size_t>(w) * h;
    images.assign(n, std::vector<uint16_t>(pixels * 3));
    weights.assign(n, std::vector<uint16_t>(pixels));
    manual.assign(n, std::vector<int16_t>(pixels, 0));
    result.assign(pixels * 3, 0);
    std::memset(&context, 0, sizeof(context));
    context.width = w;
    context.height = h;
    for (int k = 0; k < n; ++k) {
      context.images[k] = images[k].data();
      context.weightMaps[k] = weights[k].data();
      context.manualWeightMaps[k] = manual[k].data();
    }
    context.result = result.data();
    context.reference = images[n / 2].data();
    context.scale = 1.0f;
    context.contrast = 0.5f;
  }
  // A smooth scene with texture, exposed at steps of 2 EV.
  void fillGradient(int n) {
    for (int k = 0; k < n; ++k) {
      const double gain = std::exp2(2.0 * (k - (n - 1) / 2.0));
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const size_t i = (static_cast<size_t>(y) * width + x) * 3;
          const double rad = std::exp2(-6.0 + 12.0 * x / width) * (1.0 + 0.1 * ((x * 7 + y * 13) % 17) / 17.0);
          for (int c = 0; c < 3; ++c) {
            const double v = std::pow(std::min(1.0, rad * gain * (0.8 + 0.1 * c)), 1.0 / 2.2);
            images[k][i + c] = static_cast<uint16_t>(v * 65535.0);
          }
        }
    }
  }
};

void WeightsBand(TaskFuncParams p) { MP_FusionWeightsBand(static_cast<SFusionContext *>(p.context), p.firstRow, p.endRow, 0); }
void FuseBand(TaskFuncParams p) { MP_FuseExposuresBand(static_cast<SFusionContext *>(p.context), p.firstRow, p.endRow); }

// One whole merge, as the series model runs it.
void RunMerge(SeriesData &s, int n, float smoothing) {
  auto params = std::make_unique<MP_Params>();
  params->loopstep = 1;
  params->lumr = 0.2126f;
  params->lumg = 0.7152f;
  params->lumb = 0.0722f;
  params->previewscalingfactor = 1.0f;
  params->unit_kernel_multiplier = 1.0f;
  params->cpu_loopstep_mulitplier = 17.5f;
  params->p[1][0] = 0.5f;
  params->p[2][0] = 1.0f;
  params->p[3][0] = 0.5f;
  for (int k = 0; k < n; ++k) {
    params->p[5][0] = 1.0f;
    MP_ExecuteKernelCPU("MP_calcPixelHDRlumrgb", s.width, s.height, s.images[k].data(), s.weights[k].data(), 6, 2,
                        params.get(), -1, 0.0f, 1.0f);
  }
  TaskFuncParams base{};
  base.context = &s.context;
  MP_RunBands(WeightsBand, base, s.height, 64);
  for (int k = 0; k < n; ++k)
    MP_MT_BlurUnsignedShortBufferPingPong(30, 2, s.width, s.height, s.weights[k].data(), s.weights[k].data(), 2, 2);
  MP_calcSignedCurveTable(0.5f);
  MP_UI_SetHDRCurveSmoothing(smoothing);
  MP_UI_SetFusionPostPass(0);
  MP_FusionResetLuminanceBounds();
  const int passes = smoothing >= 1.0f ? 8 : 2;
  for (int pass = 0; pass < passes; ++pass) {
    TaskFuncParams band{};
    band.context = &s.context;
    const int first = MP_BandEnd(pass, passes, s.height), end = MP_BandEnd(pass + 1, passes, s.height);
    // 64 bands of this pass's rows.
    for (int b = 1; b <= 64; ++b) {
      band.firstRow = first + MP_BandEnd(b - 1, 64, end - first);
      band.endRow = first + MP_BandEnd(b, 64, end - first);
      if (band.endRow > band.firstRow) RunTask(FuseBand, band);
    }
    WaitForTasks();
  }
  benchmark::DoNotOptimize(MP_FusionDynamicRange(&s.context, nullptr, nullptr));
}

void Report(benchmark::State &state, const SeriesData &s) {
  const double mp = static_cast<double>(s.width) * s.height / 1e6;
  // A rate of (megapixels x iterations / 1000) per second, inverted: the
  // seconds per thousand megapixels, which is milliseconds per megapixel.
  state.counters["ms_per_MP"] =
      benchmark::Counter(mp * static_cast<double>(state.iterations()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_Merge(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  const int n = 7;
  SeriesData s;
  s.allocate(6000, 4000, n);
  s.fillGradient(n);
  const float smoothing = state.range(0) ? 1.0f : 0.0f;
  for (auto _ : state) RunMerge(s, n, smoothing);
  Report(state, s);
}
BENCHMARK(BM_Merge)->ArgName("integral")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_MergeCurve(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  const int n = 7;
  SeriesData s;
  s.allocate(1732, 1155, n);
  s.fillGradient(n);
  for (auto _ : state) RunMerge(s, n, 2.0f);
  Report(state, s);
}
BENCHMARK(BM_MergeCurve)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_MergeSynthetic(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  TestSupport::SeriesRequest request;
  request.width = 4240;
  request.height = 2832;
  request.count = 5;
  request.evStep = 2.0;
  request.seed = 3;
  SeriesData s;
  {
    TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
    s.allocate(request.width, request.height, request.count);
    for (int k = 0; k < request.count; ++k) s.images[k] = std::move(series.exposures[k].rgb48);
    for (int k = 0; k < request.count; ++k) s.context.images[k] = s.images[k].data();
    s.context.reference = s.images[request.count / 2].data();
  }
  const float smoothing = state.range(0) ? 1.0f : 0.0f;
  for (auto _ : state) RunMerge(s, request.count, smoothing);
  Report(state, s);
}
BENCHMARK(BM_MergeSynthetic)->ArgName("integral")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The luminance correction after a fusion whose deghosting pushed exposures
// out (five 24 MP shots, three of them pushed out over a 900 px disc each,
// the picture merged once before): the correction alone, with the fused
// result put back before each run outside the timing.
void BM_LuminanceCorrection(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const int n = 5;
  SeriesData s;
  s.allocate(6000, 4000, n);
  s.fillGradient(n);
  for (int k : {0, 1, 3}) {
    const double cx = 1200.0 + 1500.0 * k, cy = 2000.0, r = 450.0;
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) s.manual[k][static_cast<size_t>(y) * s.width + x] = -32767;
  }
  RunMerge(s, n, 0.0f);
  const std::vector<uint16_t> fused = s.result;
  MP_calcSignedCurveTable(0.5f);
  double cpuMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.result = fused;
    s.context.result = s.result.data();
    const double before = BenchSupport::ProcessCpuMs();
    state.ResumeTiming();
    if (MP_FusionLuminanceCorrection(&s.context, s.width, s.height) != 0) {
      state.SkipWithError("the correction found no memory");
      return;
    }
    benchmark::DoNotOptimize(s.result.data());
    cpuMs += BenchSupport::ProcessCpuMs() - before;
  }
  // The processor time of every thread: steadier than the wall time on a
  // machine that runs other work.
  state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
  Report(state, s);
}
BENCHMARK(BM_LuminanceCorrection)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

TestSupport::InteriorRequest InteriorAt24MP() {
  TestSupport::InteriorRequest request;
  request.width = 6000;
  request.height = 4000;
  request.ballDiameter = 260;
  request.ballStep = 400;
  return request;
}

void BM_RadianceMerge(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const bool ghost = state.range(0) != 0;
  const TestSupport::InteriorScene scene(InteriorAt24MP());
  const int w = scene.request().width, h = scene.request().height, n = scene.request().count;
  const size_t pixels = static_cast<size_t>(w) * h;
  std::vector<std::vector<uint16_t>> images(n), weights(n, std::vector<uint16_t>(pixels, 65535 / 5));
  std::vector<std::vector<int16_t>> ghosts(n, std::vector<int16_t>(pixels, 0));
  SRadianceInput input{};
  input.width = w;
  input.height = h;
  input.count = n;
  input.gamma = 2.2f;
  input.encoding = MP_RADIANCE_SRGB;
  for (int k = 0; k < n; ++k) {
    images[k] = scene.render(k, 8).rgb48;
    input.images[k] = images[k].data();
    input.weights[k] = weights[k].data();
    input.factors[k] = static_cast<float>(std::exp2(scene.ev(k)));
    if (!ghost) continue;
    // Every shot but the middle one painted out where its ball is and where
    // the middle shot's is.
    for (const int at : {k, n / 2}) {
      if (k == n / 2) break;
      const double cx = scene.ballX(at), cy = scene.ballY(), r = 0.6 * scene.request().ballDiameter;
      for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) ghosts[k][static_cast<size_t>(y) * w + x] = -32767;
    }
    input.ghostWeights[k] = ghosts[k].data();
    for (int c = 0; c < 3; ++c) {
      input.recordedLow[k][c] = 0.01f;
      input.recordedHigh[k][c] = 0.995f;
    }
  }
  if (ghost) {
    MP_calcSignedCurveTable(0.5f);
    input.ghostCurve = MP_GetSignedCurveTable();
  }
  std::vector<float> out(pixels * 3);
  for (auto _ : state) {
    if (!MP_MergeLinearRadiance(&input, out.data(), static_cast<long long>(w) * 3)) {
      state.SkipWithError("the merge refused its input");
      return;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ms_per_MP"] = benchmark::Counter(static_cast<double>(pixels) / 1e6 *
                                                       static_cast<double>(state.iterations()) / 1000.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_RadianceMerge)->ArgName("ghost")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Hdr32Batch(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  QTemporaryDir source;
  const TestSupport::InteriorScene scene(InteriorAt24MP());
  QVector<SBatchJobEntry> entries;
  for (int b = 0; b < 2; ++b) {
    SBatchJobEntry entry;
    entry.active = true;
    entry.title = QStringLiteral("interior%1").arg(b);
    for (int k = 0; k < scene.request().count; ++k) {
      const QString path = QDir(source.path()).filePath(QStringLiteral("b%1_%2.jpg").arg(b).arg(k));
      // The second bracket is the first one under other names.
      const QString first = QDir(source.path()).filePath(QStringLiteral("b0_%1.jpg").arg(k));
      const bool ok = b == 0 ? TestSupport::WriteExposureFile(scene.render(k, 8), true, QFile::encodeName(path).toStdString())
                             : QFile::copy(first, path);
      if (!ok) {
        state.SkipWithError("the bracket could not be written");
        return;
      }
      entry.files.append(SLoadEntry{path, nullptr, -1.0f});
    }
    entries.append(entry);
  }
  LoadingOptions options;
  options.AlignmentGroupBox = false;
  options.DeGhostGroupBox = true;
  options.DeGhostLocalComboBox = 2;
  options.DeGhostSlider = 1.0f;
  std::vector<double> seconds;
  for (auto _ : state) {
    QTemporaryDir target;
    SBatchJob job;
    TakeBatchJobSettings(job, nullptr, 0);
    job.entries = entries;
    job.targetFolder = target.path();
    job.extension = QStringLiteral(".exr");
    job.hdr32 = true;
    job.loadingOptions = options;
    BenchSupport::RunBatchJob(job, &seconds);
    if (QDir(target.path()).entryList(QDir::Files).size() != 2) {
      state.SkipWithError("not every bracket was written");
      return;
    }
  }
  for (size_t i = 0; i < seconds.size(); ++i) state.counters["s_bracket_" + std::to_string(i + 1)] = seconds[i];
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_Hdr32Batch)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  BenchSupport::EnsureEngine(false);
  MP_UI_SetBatchMode(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
