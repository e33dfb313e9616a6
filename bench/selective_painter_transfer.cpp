// The mask transfer window over a 24-megapixel painter: a handed-over mask
// of the image's size fills the window (the source and one picture per
// enabled slot) and is pasted into one standard slot, which prepares the
// painter's effect record again. Argument: the number of painted standard
// masks (0 or 4; one composite picture is occupied in both). Reports time per
// filling and paste, the peak resident memory once the painter is prepared
// and at the end: the window adds its source copy and one mask-size work
// buffer, while empty masks stay untouched.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/selective_painter.h"
#include "modules/selectivepainter/transfer_window.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP

void BM_TransferWindow_FillAndPaste(benchmark::State &state) {
  const int painted = static_cast<int>(state.range(0));
  std::vector<unsigned short> image = BenchSupport::NoisyRamp(kWidth, kHeight, 4000, 7, 0x3FF);
  const auto provider = [&] { return SSePa_PainterImage{image.data(), kWidth, kHeight}; };
  CSelectivePainter::SetImageProviders(provider, provider);
  // A focus mask: fine rings.
  std::vector<unsigned short> mask(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      mask[static_cast<size_t>(y) * kWidth + x] = static_cast<unsigned short>(((x / 7 + y / 5) & 1) * 65535);
  {
    CSelectivePainter window(nullptr);
    if (!window.Show(15, CSePa_MaskDescription())) {
      state.SkipWithError("the painter could not prepare its masks");
      return;
    }
    for (int slot = 0; slot < painted; ++slot) {
      TSePa_MaskBuffer &m = window.Masks()->GetMaskBuffer(CSePa_MaskDescription(0, slot));
      std::fill(m.Pixels(), m.Pixels() + m.ElementCount(), static_cast<unsigned short>(9000 * (slot + 1)));
      m.Param().bOccupied = true;
    }
    TSePa_ImageBuffer &picture = window.Images()->GetImageBuffer(0);
    std::copy(image.begin(), image.end(), picture.Pixels());
    picture.Param().bOccupied = true;
    SelectivePainterTransfer::CTransfer *transfer = window.Transfer();
    // The painter's own share: its masks, pictures and helpers, prepared.
    state.counters["painter_peak_MiB"] = BenchSupport::PeakMemoryMiB();
    for (auto _ : state) {
      if (!transfer->Init(SelectivePainterTransfer::CTransfer::eKIND_MASK, 15, mask.data(),
                          QSize(kWidth, kHeight), true) ||
          !transfer->Paste(CSePa_MaskDescription::eSTANDARD, 0, 1))
        state.SkipWithError("the transfer failed");
    }
  }
  CSelectivePainter::SetImageProviders(nullptr, nullptr);
  state.counters["MPixel_per_s"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight / 1e6 *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_TransferWindow_FillAndPaste)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
