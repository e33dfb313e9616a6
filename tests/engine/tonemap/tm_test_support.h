#pragma once
// Shared pieces of the tone-mapping tests: a started engine whose thread
// count a test can change, parameter records filled the way the kernel
// executor fills them for the classic tone-mapping kernels, and pictures.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace tmtest {

using Picture = std::vector<uint16_t>;

inline const char* const kKernels[] = {"MP_calcPixelTMintense", "MP_calcPixelTMgradlum",
                                       "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid",
                                       "MP_calcPixelTMlummeangrad"};

// What the executor does before a classic tone-mapping kernel: the loop-step
// divisor of the default sample rate and the superquadric half widths of
// radius max(1, trunc(max(1, trunc(p00 * 500 * psf)) * ukm)).
inline void fillExecutorFields(MP_Params& p) {
  p.cpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;  // 10.2375
  p.gpu_loopstep_mulitplier = p.cpu_loopstep_mulitplier;
  int inner = static_cast<int>(p.p[0][0] * 500.0f * p.previewscalingfactor);
  if (inner < 1) inner = 1;
  int radius = static_cast<int>(static_cast<float>(inner) * p.unit_kernel_multiplier);
  if (radius < 1) radius = 1;
  MP_calcKernelWidths(radius, &p);
}

// A record as the series code and the executor leave it: radius fraction,
// strength, light compression, mask flat at 1, layer method 0 at 100 %.
inline MP_Params makeParams(float radius, float strength = 0.5f, float lightCompression = 0.0f) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.loopstep = 1;
  MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
  p.previewscalingfactor = 1.0f;
  p.kernel_exponent = 4.0f;
  p.unit_kernel_multiplier = 1.0f;
  p.tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
  p.tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
  p.p[0][0] = radius;
  p.p[1][0] = strength;
  p.p[2][0] = lightCompression;
  for (int i = 0; i < 6; ++i) {
    p.p[5][2 * i] = 0.2f * static_cast<float>(i);
    p.p[5][2 * i + 1] = 1.0f;
  }
  p.p[6][0] = 0.0f;
  p.p[6][1] = 100.0f;
  fillExecutorFields(p);
  return p;
}

inline void setMaskFlat(MP_Params& p, float y) {
  for (int i = 0; i < 6; ++i) p.p[5][2 * i + 1] = y;
}

// A smooth colour gradient with a fine ripple, so that neighbourhoods differ.
inline Picture gradient(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double fx = w > 1 ? double(x) / (w - 1) : 0.5;
      const double fy = h > 1 ? double(y) / (h - 1) : 0.5;
      const double ripple = 0.08 * std::sin(x * 0.7) * std::cos(y * 0.45);
      auto s = [](double v) { return static_cast<uint16_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 65535)); };
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = s(0.05 + 0.9 * fx + ripple);
      px[1] = s(0.1 + 0.8 * fy - ripple);
      px[2] = s(0.5 * (fx + fy) + 0.5 * ripple);
    }
  return pic;
}

inline Picture uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
  return TestPictures::Uniform(w, h, r, g, b);
}

inline int run(const char* kernel, int w, int h, const Picture& src, Picture& dst, MP_Params p) {
  dst.assign(src.size(), 0);
  Picture in = src;
  return MP_ExecuteKernelCPU(kernel, w, h, in.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

inline int runInPlace(const char* kernel, int w, int h, Picture& pic, MP_Params p) {
  return MP_ExecuteKernelCPU(kernel, w, h, pic.data(), pic.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

inline int maxDiff(const Picture& a, const Picture& b) {
  int d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

}  // namespace tmtest

// A started engine; restart(T) restarts it with another thread count.
class TonemapTest : public EngineFixture {
 protected:
  void restart(int threads) {
    MP_UI_Exit();
    const QByteArray folder = (texturesDir.path() + "/").toUtf8();
    MP_UI_Init(folder.constData(), threads, 1920, 1080);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
  }
  void TearDown() override {
    MP_ArmTMAllocFailure(-1);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
};
