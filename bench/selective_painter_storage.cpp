// The selective painter's part of a project at a 24-megapixel working size
// with every enabled mask slot (46) and every composite picture painted:
// one save (settings file and buffer files, compressed) and one load of it,
// with the sequential and with the parallel data-file writer. Reports time
// per save and load and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/core/settings.h"
#include "model/data_file.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/selective_painter.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP

void BM_PainterProject_SaveLoad(benchmark::State &state) {
  const bool parallel = state.range(0) != 0;
  std::vector<unsigned short> image(static_cast<size_t>(kWidth) * kHeight * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned short>((i * 37) & 0xFFFF);
  const auto provider = [&] { return SSePa_PainterImage{image.data(), kWidth, kHeight}; };
  CSelectivePainter::SetImageProviders(provider, provider);
  const int compression = MP_UI_GetProjectCompression();
  MP_UI_SetProjectCompression(1);
  {
    CSelectivePainter window(nullptr);
    window.SetStorageMessage([&state](const QString &, const QString &text) {
      state.SkipWithError(text.toStdString().c_str());
    });
    window.SetDataFileWriter([parallel](const void *data, std::uint64_t bytes, const QString &path) {
      return WriteDataFileWith(data, bytes, path, parallel);
    });
    if (!window.Show(-1, CSePa_MaskDescription())) {
      state.SkipWithError("the painter could not prepare its masks");
      return;
    }
    int occupied = 0;
    for (int type = 0; type < CSePa_MaskDescription::TypeCount; ++type)
      for (int slot = 0; slot < CSePa_MaskDescription::sNumSubTypes(type); ++slot) {
        const CSePa_MaskDescription d(type, CSePa_MaskDescription::sSubTypeAt(type, slot));
        if (!CSePa_MaskDescription::sIsEnabled(type, d.m_iSubType)) continue;
        TSePa_MaskBuffer &mask = window.Masks()->GetMaskBuffer(d);
        quint16 *p = mask.Pixels();
        // A soft gradient per mask, as painted masks are: compressible but not trivially.
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x)
            p[static_cast<size_t>(y) * kWidth + x] = static_cast<quint16>((x * 21 + y * 13 + slot * 977) & 0xFFFF);
        mask.Param().bOccupied = true;
        ++occupied;
      }
    for (int i = 0; i < CSePa_ImageContainer::kImageCount; ++i) {
      TSePa_ImageBuffer &picture = window.Images()->GetImageBuffer(i);
      std::copy(image.begin(), image.end(), picture.Pixels());
      picture.Param().bOccupied = true;
    }
    if (occupied != 46) state.SkipWithError("not 46 enabled masks");
    QTemporaryDir folder;
    QSettings unused;
    for (auto _ : state) {
      window.SaveProject(unused, folder.path());
      window.LoadProject(unused, folder.path());
    }
    if (!window.LastProjectSaveOk() || !window.Masks()->GetMaskBuffer(CSePa_MaskDescription(0, 0)).IsOccupied())
      state.SkipWithError("the round trip failed");
  }
  MP_UI_SetProjectCompression(compression);
  CSelectivePainter::SetImageProviders(nullptr, nullptr);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_PainterProject_SaveLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
