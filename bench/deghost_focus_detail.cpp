// Deghosting, focus stacking and detail weight maps on large pictures.
//   BM_FocusPsfRgb: MP_calcPixelHDRfocusstackpsfrgb at R0 = 25 on 24 MP
//     (6000 x 4000), the heaviest focus kernel (about 6,900 table reads per
//     pixel);
//   BM_FocusPyramidMse: MP_calcPixelHDRfocusstackpyramidmse on 24 MP;
//   BM_DetailMedian: MP_calcPixelDetailMedian over 7 x 24 MP;
//   BM_DeGhost: reference bitmap and MP_CalcDeGhost of six exposures of a
//     7-exposure series at a 2 MP preview (1732 x 1155), local and global.
// Every run reports its time and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cmath>



#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"

namespace {

// A textured RGB48 picture: a smooth ramp with pseudo-random grain.
std::vector<uint16_t> Picture(int w, int h, uint32_t seed, int gain) {
  std::vector<uint16_t> rgb(static_cast<size_t>(w) * h * 3);
  uint32_t state = seed * 2654435761u + 1u;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      state = state * 1664525u + 1013904223u;
      const int base = (x * 30000) / w + (y * 20000) / h + static_cast<int>((state >> 20) % 6000);
      const int v = std::min(65535, base * gain / 4);
      uint16_t *p = &rgb[3 * (static_cast<size_t>(y) * w + x)];
      p[0] = static_cast<uint16_t>(v);
      p[1] = static_cast<uint16_t>(v * 3 / 4);
      p[2] = static_cast<uint16_t>(v / 2);
    }
  return rgb;
}

std::unique_ptr<MP_Params> FocusRecord(int radius) {
  auto p = std::make_unique<MP_Params>();
  p->loopstep = 1;
  p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
  p->previewscalingfactor = 1.0f;
  p->kernel_exponent = 1.0f;
  p->cpu_loopstep_mulitplier = 17.5f;
  p->gpu_loopstep_mulitplier = 17.5f;
  p->unit_kernel_multiplier = 1.0f;
  p->p[0][0] = (static_cast<float>(radius) + 0.25f) / 50.0f;
  p->p[2][0] = 0.625f;
  p->p[3][0] = 0.2f;
  MP_calcKernelWidths(radius, p.get());
  return p;
}

void RunFocus(benchmark::State &state, const char *kernel, int radius) {
  BenchSupport::EnsureEngine();
  const int w = 6000, h = 4000;
  std::vector<uint16_t> img = Picture(w, h, 3, 4), dest(static_cast<size_t>(w) * h);
  auto params = FocusRecord(radius);
  for (auto _ : state) {
    const int rc = MP_ExecuteKernelCPU(kernel, w, h, img.data(), dest.data(), 6, 2, params.get(), -1, 0.0f, 1.0f);
    benchmark::DoNotOptimize(rc);
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_FocusPsfRgb(benchmark::State &state) { RunFocus(state, "MP_calcPixelHDRfocusstackpsfrgb", 25); }
void BM_FocusPyramidMse(benchmark::State &state) { RunFocus(state, "MP_calcPixelHDRfocusstackpyramidmse", 25); }

void BM_DetailMedian(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  const int w = 6000, h = 4000, n = 7;
  std::vector<std::vector<uint16_t>> images, weights;
  SFusionContext context;
  std::memset(&context, 0, sizeof(context));
  context.width = w;
  context.height = h;
  for (int k = 0; k < n; ++k) {
    images.push_back(Picture(w, h, 11, 4));  // brightness-matched exposures
    weights.emplace_back(static_cast<size_t>(w) * h);
  }
  for (int k = 0; k < n; ++k) context.images[k] = images[k].data(), context.weightMaps[k] = weights[k].data();
  for (auto _ : state) {
    const int rc = MP_calcPixelDetailMedian(&context, 8, 4, n, 0.5f, -1, 0.0f, 0.5f);
    benchmark::DoNotOptimize(rc);
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_DeGhost(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  const int w = 1732, h = 1155, n = 7;
  MP_UI_SetDeGhostLocal(static_cast<int>(state.range(0)));
  MP_UI_SetDeGhostLocalMethod(0);
  MP_UI_SetPreviewScalingFactor(1.0f);
  std::vector<std::vector<uint16_t>> images;
  for (int k = 0; k < n; ++k) images.push_back(Picture(w, h, 5 + k, 2 + k % 3));
  std::vector<std::vector<short>> maps(n, std::vector<short>(static_cast<size_t>(w) * h, 0));
  std::vector<unsigned char> reference(static_cast<size_t>(w) * h);
  for (auto _ : state) {
    if (state.range(0))
      MP_CreateGhostMaskB(images[3].data(), reference.data(), w, h, nullptr, nullptr);
    else
      MP_CreateGhostMaskA(images[3].data(), reference.data(), w, h, nullptr, nullptr);
    for (int k = 0; k < n; ++k) {
      if (k == 3) continue;
      const int rc = MP_CalcDeGhost(w, h, w, h, images[k].data(), reference.data(), maps[k].data(), maps[k].data(),
                                    0.5f, 0.5f, 0.0f, 0);
      benchmark::DoNotOptimize(rc);
    }
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// The detection by light that runs beside MP_CalcDeGhost on every exposure
// of the same pictures (the preview of a 24-megapixel bracket is about a
// megapixel; this is two).
void BM_DeGhostLight(benchmark::State &state) {
  BenchSupport::EnsureEngine();
  const int w = 1732, h = 1155, n = 7;
  MP_UI_SetDeGhostLocal(1);
  MP_UI_SetDeGhostLocalMethod(0);
  MP_UI_SetPreviewScalingFactor(1.0f);
  // One scene as a camera writes it (sRGB) at gains one stop apart, the
  // master in the middle, and a walker 26 pixels wide that steps 50 pixels
  // from one exposure to the next, as on the preview of a 24-megapixel quay.
  std::vector<std::vector<uint16_t>> images;
  const std::vector<uint16_t> scene = Picture(w, h, 5, 4);
  for (int k = 0; k < n; ++k) {
    std::vector<uint16_t> rgb(scene.size());
    const double gain = std::pow(2.0, k - 3) * 0.25;
    const int left = 400 + 50 * k;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = 3 * (static_cast<size_t>(y) * w + x) + c;
          const bool walker = x >= left && x < left + 26 && y >= 500 && y < 650;
          const double light = std::min(1.0, (walker ? 0.6 : scene[i] / 65535.0) * gain);
          const double v = light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
          rgb[i] = static_cast<uint16_t>(std::lround(v * 65535.0));
        }
    images.push_back(std::move(rgb));
  }
  std::vector<std::vector<short>> maps(n, std::vector<short>(static_cast<size_t>(w) * h, 0));
  for (auto _ : state) {
    for (int k = 0; k < n; ++k) {
      if (k == 3) continue;
      const float ratio = static_cast<float>(std::pow(2.0, k - 3));
      const int rc = MP_CalcDeGhostLight(w, h, w, h, images[k].data(), images[3].data(), ratio, maps[k].data(),
                                         maps[k].data(), 0.5f, 0.5f, 0.0f, 0);
      benchmark::DoNotOptimize(rc);
    }
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

}  // namespace

BENCHMARK(BM_FocusPsfRgb)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FocusPyramidMse)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DetailMedian)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeGhost)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_DeGhostLight)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

BENCHMARK_MAIN();
