// The light overlays at 24 MP: "Struktur (Glow)" at its defaults with a
// 1000 x 1000 stand-in texture in slot 600 (the installed glow textures'
// size), in place as the post-processing run calls it. It takes three
// pictures of the scratch buffer (image of the first pass, light layer,
// blur temporary: about 432 MB), the texture copy, and blurs the whole light
// layer with a radius of half the shorter side.
// "_Mikrostruktur addieren" at its defaults on the same picture, in place
// as the virtual-detail stage runs it, with seven 512 x 512 stand-in
// textures of the first group (slots 1000..1006): one scratch picture.
// "Blitz" with "Teilung" 100 % and the other controls at their defaults: the
// float streak image (12 bytes a pixel, 288 MB) from the scratch buffer and
// the 144 MB working picture; the bolt itself is drawn on one thread.
// Reports time per run, megapixels per second and the peak resident memory
// of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/nature/light_overlay.h"
#include "engine/filters/nature/lightning.h"
#include "engine/filters/nature/structure_overlay.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

// A round glow: bright in the middle, fading to black at the rim.
void loadGlowTexture() {
  const int n = 1000;
  MP_UI_AllocTexture(MP_LIGHT_GLOW_SLOT, n, n, 3, 1);
  auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(MP_LIGHT_GLOW_SLOT));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int dx = x - n / 2, dy = y - n / 2;
      const int d2 = dx * dx + dy * dy;
      const int v = d2 >= 250000 ? 0 : 255 - d2 * 255 / 250000;
      std::memset(t + (static_cast<size_t>(y) * n + x) * 3, v, 3);
    }
}

void BM_StructureGlow_Defaults(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  loadGlowTexture();
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[1][0] = 0.25f;
    rec.p[2][0] = 0.5f;
    rec.p[3][0] = 0.75f;
    rec.p[4][0] = 0.5f;
    rec.p[5][0] = 0.5f;
    rec.p[6][0] = rec.p[6][1] = 0.5f;
    MP_SetFlatCurveRow(rec, 7, 1.0f);
    rec.p[8][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelStructureGlow(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  MP_UI_ReleaseTexture(MP_LIGHT_GLOW_SLOT);
}
BENCHMARK(BM_StructureGlow_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Seven busy 8-bit textures of the first micro-structure group.
void loadMicroTextures() {
  const int n = 512;
  for (int slot = 1000; slot < 1007; ++slot) {
    MP_UI_AllocTexture(slot, n, n, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        std::memset(t + (static_cast<size_t>(y) * n + x) * 3, (x * 37 + y * 91 + slot * 13) & 0xFF, 3);
  }
}

void BM_AddMicroStructure_Defaults(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  loadMicroTextures();
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    for (int row = 1; row <= 8; ++row) rec.p[row][0] = 0.5f;
    rec.p[9][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelAddMicroStructure(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  for (int slot = 1000; slot < 1007; ++slot) MP_UI_ReleaseTexture(slot);
}
BENCHMARK(BM_AddMicroStructure_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_Lightning_FullSplitting(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 8000, 2, 1023);
  for (auto _ : state) {
    MP_Params rec{};
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.25f;  // "Breite"
    rec.p[1][0] = 0.75f;  // "Energie"
    rec.p[2][0] = 1.0f;   // "Teilung"
    rec.p[3][0] = 0.5f;   // "Aura"
    rec.p[4][0] = 0.5f;   // "Dynamik"
    rec.p[6][0] = 0.5f;
    rec.p[6][1] = 0.1f;
    rec.p[6][2] = 0.5f;
    rec.p[6][3] = 0.8f;
    rec.p[7][2] = rec.p[7][3] = 0.31f;
    rec.p[7][4] = 0.35f;
    rec.p[8][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelFlash(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_Lightning_FullSplitting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
