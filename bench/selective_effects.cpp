// The selective painter's effect stack with all 49 slots active (15 standard
// effects, 10 colour filters, 8 composites, 16 textures), flags 15, whole
// image: at preview size (1920 x 1080) and at 24 megapixels (6000 x 4000),
// with masks and composite images at half the image size as the painter
// keeps them; and one brush-square recompute (half side 0.25 x 707 mask
// pixels) at 24 megapixels. All slots share one soft mask plane and one
// composite image to keep the benchmark's own memory small. And the main
// window's main run of a 24-megapixel series with four painted masks, once
// without the series picture the painter paints over (the program before it
// handed the picture to the run: the painted effects were left out) and
// once with the window's own provider. Reports time per run, megapixels per
// second and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QThread>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/pipeline/post_processing.h"
#include "engine/pipeline/stage_hooks.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/window_hosts.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/effect_stack.h"

namespace {

struct Scene {
  Scene(int w, int h)
      : width(w), height(h), reference(BenchSupport::NoisyRamp(w, h, 12000, 4, 2047)),
        source(BenchSupport::NoisyRamp(w, h, 15000, 3, 4095)), destination(source.size()) {
    const int mw = w / 2, mh = h / 2;
    mask.resize(static_cast<size_t>(mw) * mh);
    for (int y = 0; y < mh; ++y)
      for (int x = 0; x < mw; ++x) mask[static_cast<size_t>(y) * mw + x] = static_cast<uint16_t>((x * 65535) / mw);
    composite = BenchSupport::NoisyRamp(mw, mh, 30000, 2, 1023);
    SSePa_EffectParams &p = params;
    p.Width = static_cast<uint32_t>(w);
    p.Height = static_cast<uint32_t>(h);
    p.MaskWidth = mw;
    p.MaskHeight = static_cast<uint32_t>(mh);
    p.Reference = reference.data();
    p.Source = source.data();
    p.Destination = destination.data();
    for (int i = 0; i < SSePa_EffectParams::kStandardSlots; ++i) {
      p.StandardMask[i] = mask.data();
      p.StandardActive[i] = 1;
      p.StandardStrength[i] = 0.5f;
      p.StandardSmartMode[i] = i % 2;
    }
    for (int i = 0; i < SSePa_EffectParams::kColorFilterSlots; ++i) {
      p.ColorFilterMask[i] = mask.data();
      p.ColorFilterActive[i] = 1;
      p.ColorFilterStrength[i] = 0.3f;
    }
    for (int i = 0; i < SSePa_EffectParams::kCompositeSlots; ++i) {
      p.CompositeMask[i] = mask.data();
      p.CompositeImage[i] = composite.data();
      p.CompositeActive[i] = 1;
      p.CompositeStrength[i] = 0.3f;
      p.CompositeZoom[i] = 1.0f + 0.05f * static_cast<float>(i);
      p.CompositeLuminance[i] = 1.1f;
      p.CompositeContrast[i] = 0.6f;
      p.CompositeSaturation[i] = 0.6f;
      p.CompositeTemperature[i] = 0.5f;
      p.CompositeAspect[i] = 1.0f;
      p.CompositeTiling[i] = i % 2;
      p.CompositeLayerEffect[i] = i % 3 == 0 ? 5 : 0;
    }
    for (int i = 0; i < SSePa_EffectParams::kTextureSlots; ++i) {
      p.TextureMask[i] = mask.data();
      p.TextureActive[i] = 1;
      p.TextureStrength[i] = 0.3f;
      p.TextureIndex[i] = 800 + i % 4;
      p.TextureQuality[i] = i % 5;
      p.TextureScale[i] = 3.0f;
      p.TextureLuminance[i] = 1.0f;
      p.TextureContrast[i] = 0.2f;
      p.TextureGammaR[i] = p.TextureGammaG[i] = p.TextureGammaB[i] = 0.5f;
      p.TextureColorSource[i] = 0.5f;
      p.TextureSpecularity[i] = 30.0f;
      p.TextureImageStructure[i] = 0.4f;
      p.TexturePerspectiveV[i] = 0.3f;
      p.TextureLayerEffect[i] = i % 4 == 0 ? 5 : 0;
    }
  }
  int width, height;
  std::vector<uint16_t> reference, source, destination, mask, composite;
  SSePa_EffectParams params;
};

void EnsureTextures() {
  static bool done = false;
  if (done) return;
  for (int t = 0; t < 4; ++t) {
    const int size = 256 << (t % 2);  // 256 and 512 texels: both bump windows
    MP_UI_AllocTexture(800 + t, size, size, 3, 1);
    auto *texels = static_cast<unsigned char *>(MP_UI_GetTextureData(800 + t));
    for (int i = 0; i < size * size * 3; ++i) texels[i] = static_cast<unsigned char>((i * 2654435761u) >> 24);
  }
  done = true;
}

void runStack(benchmark::State &state, int w, int h, bool brush) {
  EnsureTextures();
  Scene scene(w, h);
  if (brush) {
    scene.params.BrushX = scene.params.MaskWidth / 2;
    scene.params.BrushY = static_cast<int32_t>(scene.params.MaskHeight / 2);
    scene.params.BrushScale = 0.25f;
  }
  for (auto _ : state) benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&scene.params, 15));
  const double mp = static_cast<double>(w) * h / 1e6;
  state.counters["MPixel_per_s"] =
      benchmark::Counter(mp * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_SPEffects_AllSlots_Preview(benchmark::State &state) { runStack(state, 1920, 1080, false); }
void BM_SPEffects_AllSlots_24MP(benchmark::State &state) { runStack(state, 6000, 4000, false); }
void BM_SPEffects_AllSlots_24MP_BrushSquare(benchmark::State &state) { runStack(state, 6000, 4000, true); }

BENCHMARK(BM_SPEffects_AllSlots_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SPEffects_AllSlots_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SPEffects_AllSlots_24MP_BrushSquare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

HDRMainWindow *s_Window = nullptr;

// A 24-megapixel series (its merged picture a ramp) in the post-processing
// view, with darkening, brightening, saturation and sharpening painted on
// soft masks over the left half, published as closing the painter does.
void paintedSeries(CPostProcessing *stack) {
  constexpr int kW = 6000, kH = 4000;
  if (s_Window->m_pCurrentSeries == nullptr) {
    BenchSupport::LoadSmoothSeries(s_Window, kW, kH, 1, false);
    unsigned short *image = s_Window->m_pCurrentSeries->Image;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c)
          image[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<unsigned short>(8000 + 9 * x + 2 * y + 900 * c);
    CSelectivePainter *painter = s_Window->m_pSelectivePainter;
    CSePa_MaskContainer *masks = painter->Masks();
    masks->tCreateMasks(QSize(kW, kH));
    for (int effect : {MP_SP_DARKEN, MP_SP_BRIGHTEN, MP_SP_SATURATION_UP, MP_SP_SHARPEN}) {
      TSePa_MaskBuffer &mask = masks->GetMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eSTANDARD, effect));
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          mask.Pixels()[static_cast<size_t>(y) * kW + x] =
              x < kW / 2 ? static_cast<unsigned short>(65535 - x * 65535 / (kW / 2)) : 0;
      mask.Param().bOccupied = true;
      mask.Param().bActive = true;
      mask.Param().fIntensityRel = 0.5f;
    }
    painter->Painter()->PrepareData(false);
    s_Window->updateDockWidgets(3);
  }
  MP_UI_SetSelectivePainterActive(1);
  CGlobalOptions::instance()->previewMode = false;
  CGlobalOptions::instance()->realtimeMode = true;
  s_Window->m_pCurrentPostProcessing = stack;
}

void BM_SPEffects_MainRun_24MP(benchmark::State &state) {
  CPostProcessing stack;
  paintedSeries(&stack);
  const bool provider = state.range(0) != 0;
  // Without the provider: the run as it was before the window installed it.
  if (!provider) PP_SetSeriesImageProvider(nullptr);
  for (auto _ : state) {
    stack.m_bModified = true;
    s_Window->updateCurrentPostProcessing();
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  state.counters["painted"] = stack.m_iSelectivePainterResult == 0 && provider ? 1 : 0;
  s_Window->m_pCurrentPostProcessing = nullptr;
  InstallWindowHosts(s_Window);  // the window's own provider again
}
BENCHMARK(BM_SPEffects_MainRun_24MP)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("provider")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

// The engine on every core, as the engine-only figures were always taken,
// and a shown main window for the main runs.
int main(int argc, char **argv) {
  return BenchSupport::RunWithWidgets(argc, argv, QThread::idealThreadCount(), [](int &count, char **values) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetLogOutput(0);
    auto shown = std::make_unique<HDRMainWindow>(true, QString(), QStringLiteral("Linux"));
    shown->setDefaultTonemappingStyleMode();
    shown->resize(1360, 750);
    shown->show();
    s_Window = shown.get();
    BenchSupport::RunSelectedBenchmarks(count, values);
    s_Window = nullptr;
  });
}
