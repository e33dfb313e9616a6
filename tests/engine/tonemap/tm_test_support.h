#pragma once
// Shared pieces of the tone-mapping tests: a started engine whose thread
// count a test can change, parameter records filled the way the kernel
// executor fills them for the classic tone-mapping kernels, and pictures.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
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

// The three workers of the local operators: 3 x 3 (default radius), wide
// (radius 0.02: k = 10, step 2, 11 x 11 samples) and geometry (layer
// opacity 99 %), each at a size that gives every thread several bands.
struct WorkerCase {
  const char* what;
  float radius, opacity;
  int w, h;
};
inline const WorkerCase kWorkerCases[] = {
    {"3x3", 0.0f, 100.0f, 640, 480}, {"wide", 0.02f, 100.0f, 320, 240}, {"geometry", 0.02f, 99.0f, 160, 120}};

// The record of a worker case: strength 0.7, light compression 0.4.
inline MP_Params workerParams(const WorkerCase& c) {
  MP_Params p = makeParams(c.radius, 0.7f, 0.4f);
  p.p[6][1] = c.opacity;
  return p;
}

// The luminance plane of the CPU operators: 14-bit fixed-point weights.
inline std::vector<int> luminancePlane(const Picture& src, const MP_Params& p) {
  std::vector<int> plane(src.size() / 3);
  const long long wr = static_cast<long long>(p.lumr * 16384.0f), wg = static_cast<long long>(p.lumg * 16384.0f),
                  wb = static_cast<long long>(p.lumb * 16384.0f);
  for (size_t i = 0; i < plane.size(); ++i)
    plane[i] = static_cast<uint16_t>((wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
  return plane;
}

// The neighbourhood of the operators' definitions, without panorama mode:
// calls add(row, column, spatial weight) for the 3 x 3 neighbourhood of
// (x, y) (rows and columns held inside the picture) when `small`, else for
// the loop-step grid (rows from -R, columns from -L, both within R and the
// picture); the spatial weight is exp(-trunc(d² / R²) / 65535).
template <class Add>
void forEachNeighbour(int w, int h, int x, int y, const MP_Params& p, bool small, int R, int s, Add&& add) {
  auto weight = [&](int ky, int kx) {
    const double idx = std::min(65535.0, std::floor(double(kx * kx + ky * ky) * (1.0 / (double(R) * R))));
    return std::exp(-idx / 65535.0);
  };
  if (small) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) add(std::clamp(y + dy, 0, h - 1), std::clamp(x + dx, 0, w - 1), weight(dy, dx));
    return;
  }
  for (int ky = -R; ky <= R; ky += s) {
    if (y + ky < 0 || y + ky > h - 1) continue;
    const int L = p.lx[500 + ky];
    for (int kx = -L; kx <= L; kx += s)
      if (kx >= -R && kx <= R && x + kx >= 0 && x + kx <= w - 1) add(y + ky, x + kx, weight(ky, kx));
  }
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
  // The strongest single check of the band, job and table splits: for every
  // worker case and kernel, T = 1 and T = 8, separate and in-place buffers
  // give the same picture bit for bit, and the kernel changes the picture.
  template <class Kernels>
  void expectSameAtEveryThreadCountAndBufferArrangement(const Kernels& kernels) {
    using namespace tmtest;
    std::vector<Picture> single;
    restart(1);
    for (const WorkerCase& c : kWorkerCases) {
      const Picture src = gradient(c.w, c.h);
      for (const char* k : kernels) {
        single.emplace_back();
        ASSERT_EQ(run(k, c.w, c.h, src, single.back(), workerParams(c)), MP_SUCCESS);
      }
    }
    restart(8);
    size_t n = 0;
    for (const WorkerCase& c : kWorkerCases) {
      const Picture src = gradient(c.w, c.h);
      for (const char* k : kernels) {
        SCOPED_TRACE(std::string(k) + " " + c.what);
        const Picture& one = single[n++];
        Picture eight;
        ASSERT_EQ(run(k, c.w, c.h, src, eight, workerParams(c)), MP_SUCCESS);
        Picture inPlace = src;
        ASSERT_EQ(runInPlace(k, c.w, c.h, inPlace, workerParams(c)), MP_SUCCESS);
        EXPECT_EQ(one, eight);
        EXPECT_EQ(one, inPlace);
        EXPECT_GT(maxDiff(src, one), 500);
      }
    }
  }

  void TearDown() override {
    MP_ArmTMAllocFailure(-1);
    MP_SetProgressSink(nullptr);
    EngineFixture::TearDown();
  }
};
