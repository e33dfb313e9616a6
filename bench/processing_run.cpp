// The processing run of a typical eight-operator stack on the CPU, at the
// size of a real-time preview (1920 x 1280) and at 24 MP (6000 x 4000). The
// preview figure is what the photographer waits for after every slider move
// in real-time mode: watch it for regressions. The stack mixes the kernels
// that are built (tone mapping, synthetic exposure, colour-space conversion)
// with ones still standing in (noise reduction, sharpening, local contrast,
// black and white point), so later kernels will add their own cost.
//
// Each iteration puts the series image into the result slot first, as the
// main window does before every run; that copy is part of the time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/support/stack_operator.h"
#include "engine/engine.h"

namespace {

using BenchSupport::StackOperator;

std::vector<unsigned short> picture(int w, int h) {
  std::vector<unsigned short> v(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *px = &v[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<unsigned short>(x * 65535 / w);
      px[1] = static_cast<unsigned short>(y * 65535 / h);
      px[2] = static_cast<unsigned short>(20000 + 15000 * std::sin(x * 0.01) * std::cos(y * 0.013));
    }
  return v;
}


void typicalStack(CPostProcessing &stack) {
  SPostProcessingOperator convert = StackOperator("MP_calcPixelColorSpaceConversion", {});
  const float into[9] = {0.75f, 0.125f, 0.125f, 0.0625f, 0.875f, 0.0625f, 0.0f, 0.125f, 0.875f};
  const float back[9] = {1.125f, -0.125f, 0.0f, 0.0f, 1.0f, 0.0f, -0.0625f, 0.0f, 1.0625f};
  std::memcpy(convert.pfValues[3].fValues, into, sizeof into);
  std::memcpy(convert.pfValues[4].fValues, back, sizeof back);
  SPostProcessingOperator contrast = StackOperator("MP_calcPixelLocalContrast", {0.3f, 0.6f});
  contrast.iprecalcSmooth = 1;
  SPostProcessingOperator levels = StackOperator("MP_calcPixelSyntheticExposePicture", {0.45f});
  levels.bCalcBW = true;
  stack.m_vOperators = {StackOperator("MP_calcPixelTMmeanlog", {0.5f, 0.5f, 0.0f, 0.3f, 0.3f}, 8),
                        StackOperator("MP_calcPixelSyntheticExposePicture", {0.6f}),
                        convert,
                        StackOperator("MP_calcPixelDeNoiseLumHD", {0.4f, 0.5f}),
                        StackOperator("MP_calcPixelSharpen", {0.3f}),
                        contrast,
                        levels,
                        StackOperator("MP_calcPixelColorTemperature", {0.4f})};
}

void runStack(benchmark::State &state, int w, int h) {
  const std::vector<unsigned short> series = picture(w, h);
  CPostProcessing stack;
  typicalStack(stack);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  for (auto _ : state) {
    CPostProcessing::SetSourceImage(series.data(), w, h, 0, 0, false);
    stack.Process(w, h, false);
  }
  CPostProcessing::ReleaseBuffers();
  state.counters["megapixels"] = w * static_cast<double>(h) / 1e6;
}

void BM_PreviewSize(benchmark::State &state) { runStack(state, 1920, 1280); }
BENCHMARK(BM_PreviewSize)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FullSize24MP(benchmark::State &state) { runStack(state, 6000, 4000); }
BENCHMARK(BM_FullSize24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  MP_UI_SetLogOutput(0);
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
