// The selective painter's containers: creating the masks (53 Grey16 buffers
// with storage: 46 enabled masks, clipboard, pick mask and the 5 undo
// buffers) and the composite images (8 RGB48 images and the checkerboard) at
// a preview size of about 2 megapixels and at 24 megapixels, with the masks
// and images zeroed on first use; then one crop and one quarter turn of a
// 24-megapixel mask container holding 10 painted masks. Reports time per run
// and the peak resident memory of the process (it only grows, so the runs
// go from small to large).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "bench/support/bench_support.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"

namespace {

const QSize kPreview(1728, 1152);  // 2 MP
const QSize kFull(6000, 4000);     // 24 MP

void runCreate(benchmark::State &state, const QSize &size) {
  for (auto _ : state) {
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    masks.tCreateMasks(size);
    images.tCreateImages(size);
    benchmark::DoNotOptimize(masks.IsCreated() && images.IsCreated());
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_CreateMasksAndImages_Preview(benchmark::State &state) { runCreate(state, kPreview); }
void BM_CreateMasksAndImages_24MP(benchmark::State &state) { runCreate(state, kFull); }

// A 24-megapixel container with ten painted masks.
CSePa_MaskContainer &paintedMasks() {
  static CSePa_MaskContainer masks;
  masks.tDestroyMasks();
  masks.tCreateMasks(kFull);
  int painted = 0;
  for (int type = 0; type < CSePa_MaskDescription::TypeCount && painted < 10; ++type)
    for (int slot = 0; slot < CSePa_MaskDescription::sNumSubTypes(type) && painted < 10; ++slot) {
      const CSePa_MaskDescription d(type, CSePa_MaskDescription::sSubTypeAt(type, slot));
      TSePa_MaskBuffer &mask = masks.GetMaskBuffer(d);
      if (!mask.HoldsData() || mask.IsOccupied()) continue;
      std::fill_n(mask.Pixels(), mask.ElementCount(), static_cast<quint16>(1000 * (painted + 1)));
      mask.Param().bOccupied = true;
      ++painted;
    }
  return masks;
}

void BM_CropTenPaintedMasks_24MP(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    CSePa_MaskContainer &masks = paintedMasks();
    state.ResumeTiming();
    masks.Crop(-1, 100, 100, 5900, 3900);
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_RotateTenPaintedMasks_24MP(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    CSePa_MaskContainer &masks = paintedMasks();
    state.ResumeTiming();
    masks.RotateLeft(-1);
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_CreateMasksAndImages_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CreateMasksAndImages_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CropTenPaintedMasks_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RotateTenPaintedMasks_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
