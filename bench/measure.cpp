// Image measurements and the floating-point exposure fusion.
//   BM_FuseExposures/7x24MP/s31: 7 exposures of 6000 x 4000, curve smoothing
//     31 (the spline method, 280 samples per pixel), whole image; reports ms
//     per megapixel and the peak resident memory. The row loop runs in bands
//     on the task pool; the tests require its output to equal a one-thread run.
//   BM_FuseExposures/7x2MP/s31: the same on 1732 x 1155, for quicker runs.
//   BM_Estimate/<name>/24MP: each optimizer estimate on a 6000 x 4000 picture
//     at its callers' settings (their sampled grids keep them small).
//   BM_Measure/<name>/24MP: mean and min/max luminance, average luminance,
//     weighted sharpness; the black and white points the post-processing
//     reads, every pixel (spared:0) or setting a few aside (spared:1).
//
// On 8 processor threads (8 engine threads) at a load average of about 30
// (other builds running): the 7 x 24 MP fusion at s 31 took 220 s
// (9.2 s per MP), peak resident 2.0 GB; 7 x 2 MP 7.9 s (4.0 s per MP).
// Estimates on 24 MP: DeNoise 5.2 ms, Color 2.0 ms, Gamma 2.7 ms, Sharpen
// 3.6 ms, Contrast 14 ms, SharpenImageCompare 350 ms, LuminanceWeights 2.0 ms
// (weights 0.2018, 0.3211, 0.4771); mean luminance 3.6 ms, min/max 8.9 ms,
// average luminance 3.2 ms, weighted sharpness 4.3 ms.

#include <benchmark/benchmark.h>


#include <FreeImage.h>


#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"

namespace {

// A smooth picture with some texture, brightened by `ev` stops.
std::vector<uint16_t> Picture(int w, int h, float ev) {
  std::vector<uint16_t> p(static_cast<size_t>(w) * h * 3);
  uint32_t seed = 12345;
  const float gain = std::pow(2.0f, ev);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const float base = (0.15f + 0.7f * x / w) * (0.3f + 0.7f * y / h) * gain;
      for (int c = 0; c < 3; ++c) {
        const float v = base * (0.8f + 0.15f * c) * 65535.0f + static_cast<float>(seed >> 26);
        p[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(v > 65535.0f ? 65535.0f : v);
      }
    }
  return p;
}

const std::vector<uint16_t> &Picture24() {
  static const std::vector<uint16_t> p = Picture(6000, 4000, 0.0f);
  return p;
}

void BM_FuseExposures(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1)), n = 7;
  std::vector<std::vector<uint16_t>> images, weights;
  std::vector<std::vector<int16_t>> manual;
  for (int j = 0; j < n; ++j) {
    images.push_back(Picture(w, h, static_cast<float>(j - 3)));
    weights.emplace_back(static_cast<size_t>(w) * h, static_cast<uint16_t>(20000 + 5000 * j));
    manual.emplace_back(static_cast<size_t>(w) * h, 0);
  }
  FIBITMAP *out = FreeImage_AllocateT(FIT_RGBF, w, h);
  SFusionContext ctx{};
  ctx.width = w;
  ctx.height = h;
  for (int j = 0; j < n; ++j) {
    ctx.images[j] = images[j].data();
    ctx.weightMaps[j] = weights[j].data();
    ctx.manualWeightMaps[j] = manual[j].data();
  }
  ctx.reference = images[3].data();
  ctx.contrast = 0.5f;
  ctx.outputBitmap = out;
  MP_calcSignedCurveTable(0.5f);
  MP_UI_SetHDRCurveSmoothing(31.0f);
  MP_UI_SetHDRWeightType(4);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) MP_FuseExposures(&ctx, 0, h, -1);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.counters["ms_per_MP"] =
      ms / static_cast<double>(state.iterations()) / (static_cast<double>(w) * h / 1e6);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  FreeImage_Unload(out);
}
BENCHMARK(BM_FuseExposures)->Name("BM_FuseExposures/7x24MP/s31")->Args({6000, 4000})->Iterations(1)
    ->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_FuseExposures)->Name("BM_FuseExposures/7x2MP/s31")->Args({1732, 1155})->Iterations(1)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The reported value is the last result, kept in a volatile float. It is not
// read back through benchmark::DoNotOptimize(v = ...): with GCC that in-out
// asm operand on a float may leave v holding a stale stack value (printed
// values of 1e34 or 1e-45 whatever the function returned).
template <typename F>
void RunEstimate(benchmark::State &state, F f) {
  BenchSupport::EnsureEngine(false);
  const auto &p = Picture24();
  volatile float last = 0.0f;
  for (auto _ : state) last = f(p.data());
  state.counters["value"] = last;
}

void BM_EstimateDeNoise(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateDeNoise(6000, 4000, p, 2); });
}
void BM_EstimateColor(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateColor(6000, 4000, p); });
}
void BM_EstimateGamma(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateGamma(6000, 4000, p); });
}
void BM_EstimateSharpen(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateSharpen(6000, 4000, 3, p); });
}
void BM_EstimateContrast(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateContrast(6000, 4000, p, 0.4f); });
}
void BM_EstimateSharpenImageCompare(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_EstimateSharpenImageCompare(6000, 4000, 1, p, 7); });
}
void BM_CalcLuminanceWeights(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) {
    MP_UI_CalcLuminanceWeights(p, 6000, 4000, 1);
    float r = 0;
    MP_UI_GetLuminanceWeights(&r, nullptr, nullptr);
    return r;
  });
  float r = 0, g = 0, b = 0;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  s.counters["green"] = g;
  s.counters["blue"] = b;
}
void BM_MeanLuminance(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_MT_CalcMeanLuminance(6000, 4000, p); });
}
void BM_MinMaxLuminance(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) {
    float mn = 0, mx = 0;
    MP_MT_CalcMinMaxLuminance(6000, 4000, p, &mn, &mx);
    return mx;
  });
}
// The points the post-processing's automatic black and white point read:
// every pixel on one thread (0), or setting aside a ten-thousandth at
// either end, in bands (1).
void BM_BlackWhitePoints(benchmark::State &s) {
  if (s.range(0) == 0)
    RunEstimate(s, [](const uint16_t *p) {
      float mn = 0, mx = 0;
      MP_CalcMinMaxLuminance(6000, 4000, p, &mn, &mx);
      return mx;
    });
  else
    RunEstimate(s, [](const uint16_t *p) {
      float mn = 0, mx = 0;
      MP_CalcMinMaxLuminanceSparing(6000, 4000, p, 0.0, 1.0e-4, &mn, &mx);
      return mx;
    });
}
void BM_AverageLuminance(benchmark::State &s) {
  RunEstimate(s, [](const uint16_t *p) { return MP_UI_GetAverageLuminance(6000, 4000, p); });
}
void BM_WeightedSharpness(benchmark::State &s) {
  static const std::vector<uint16_t> weights(6000u * 4000u, 40000);
  RunEstimate(s, [](const uint16_t *p) {
    return static_cast<float>(MP_CalcWeightedSharpness(p, weights.data(), 6000, 4000));
  });
}
BENCHMARK(BM_EstimateDeNoise)->Name("BM_Estimate/DeNoise/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateColor)->Name("BM_Estimate/Color/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateGamma)->Name("BM_Estimate/Gamma/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateSharpen)->Name("BM_Estimate/Sharpen/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateContrast)->Name("BM_Estimate/Contrast/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstimateSharpenImageCompare)->Name("BM_Estimate/SharpenImageCompare/24MP")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcLuminanceWeights)->Name("BM_Estimate/LuminanceWeights/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeanLuminance)->Name("BM_Measure/MeanLuminance/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinMaxLuminance)->Name("BM_Measure/MinMaxLuminance/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlackWhitePoints)->Name("BM_Measure/BlackWhitePoints/24MP")->ArgName("spared")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AverageLuminance)->Name("BM_Measure/AverageLuminance/24MP")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightedSharpness)->Name("BM_Measure/WeightedSharpness/24MP")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
