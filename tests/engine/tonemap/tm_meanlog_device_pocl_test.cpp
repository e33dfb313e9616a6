// The device form of the mean-logarithmic operator on PoCL's CPU device.
//
// It differs from the CPU kernel by design (luminances from the channels in
// single precision, the spatial weight exp(-d^2 / R^2), the gain computed
// directly with p[1][0] * 0.999 + 0.001, edge protection with p[1][0], the
// layer method on every pixel), so it is held to a double-precision
// reference of its own formula within a few steps, and to the CPU kernel
// where the two forms meet: on a flat picture the footprint weights do not
// matter and only the gains differ, by less than 0.2 %.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/framework/spline.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/engine/tonemap/tm_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;
using namespace tmtest;

namespace {

class MeanLogDevice : public PoclFixture<EngineFixture> {
 protected:
  // A record as the executor completes it, with the mask curve's spline
  // coefficients, luminance weights 0.299 / 0.587 / 0.114 and edge protection.
  static MP_Params record(float radius, float strength, float lightCompression, int panorama) {
    MP_Params p = makeParams(radius, strength, lightCompression);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.tmedgeprotectexp = 0.5f;
    p.tmedgeprotectmul = 0.4f;
    p.panoramamode = panorama;
    const float mask[6] = {0.9f, 1.0f, 0.8f, 1.0f, 0.7f, 1.0f};
    for (int i = 0; i < 6; ++i) p.p[5][2 * i + 1] = mask[i];
    const float *row = p.p[5];
    MP_calcSplineCoefficients(row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5], row[7], row[9],
                              row[11], &p);
    return p;
  }

  Picture device(int w, int h, const Picture &source, const MP_Params &p) {
    Picture destination(source.size(), 7);
    CoutCapture errors;
    EXPECT_EQ(
        OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, "MP_calcPixelTMmeanlog", w, h,
                                  source.data(), source.size() * 2, destination.data(), destination.size() * 2, &p),
        0)
        << errors.text();
    EXPECT_EQ(errors.text(), "");
    return destination;
  }
};

// The device formula in double precision for pixel (x, y).
struct Reference {
  const MP_Params &p;
  int w, h;
  const Picture &pic;
  double c(int x, int y, int k) const { return pic[(static_cast<size_t>(y) * w + x) * 3 + k] / 65535.0; }
  double lum(int x, int y) const { return c(x, y, 0) * p.lumr + c(x, y, 1) * p.lumg + c(x, y, 2) * p.lumb; }
  static int start(int pos, int reach, int step) {
    int s = -reach;
    while (pos + s < 0) s += step;
    return s;
  }
  void pixel(int x, int y, int out[3]) const {
    const double l0 = lum(x, y);
    const int k = static_cast<int>(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int step = std::max(1, p.loopstep + k / static_cast<int>(p.gpu_loopstep_mulitplier));
    const int R = std::max(k - k % step, 1);
    double sw = 0, sn = 0, sa = 0;
    for (int ky = start(y, R, step); ky <= std::min(R, h - 1 - y); ky += step) {
      const int L = p.lx[500 + ky];
      const int kx0 = p.panoramamode ? -L : start(x, L, step);
      const int kx1 = p.panoramamode ? L : std::min(L, w - 1 - x);
      for (int kx = kx0; kx <= kx1; kx += step) {
        const int col = ((x + kx) % w + w) % w;
        const double ln = lum(col, y + ky), d = std::fabs(l0 - ln);
        const double om = std::exp(-double(kx * kx + ky * ky) / (R * R)) / (d + 0.001);
        sw += om;
        sn += om * ln;
        sa += om * d;
      }
    }
    const double m = sn / sw, dist = sa / sw;
    const double v = p.p[1][0] * 0.999 + 0.001;
    const double lambda = std::pow(std::log2(1.0 + v + 0.001) / std::max(std::log2(1.0 + m), 0.001), v);
    const double lv = p.p[2][0] * 0.99 + 0.01, a = (l0 - (1.0 - lv)) / lv;
    const double e = p.p[2][0] * 0.999 + 1.001;
    double c0[3], c0b[3], ce[3];
    for (int i = 0; i < 3; ++i) {
      c0[i] = c(x, y, i);
      c0b[i] = a > 0 ? a * std::pow(c0[i], e) + (1 - a) * c0[i] : c0[i];
      ce[i] = c0b[i] * lambda;
    }
    const double q = std::clamp(ce[0] * p.lumr + ce[1] * p.lumg + ce[2] * p.lumb, 0.0, 1.0);
    const double xx = (0.5 - l0) * 2.0;
    const double K = (1.0 - std::pow(xx, 6.0)) * (1.0 - 0.7 * q);
    const double E = 1.0 - std::pow(std::clamp(dist * p.p[1][0], 0.0, 1.0), double(p.tmedgeprotectexp)) *
                               p.tmedgeprotectmul;
    const double mask = MP_cubicSplineFromCoefficients(static_cast<float>(l0), &p);
    for (int i = 0; i < 3; ++i) {
      double r = K * ce[i] + (1 - K) * c0b[i];
      r = E * r + (1 - E) * c0b[i];
      r = mask * r + (1 - mask) * c0[i];
      out[i] = static_cast<int>(std::clamp(r, 0.0, 1.0) * 65535.0);
    }
  }
};

TEST_F(MeanLogDevice, FollowsItsFormulaAtEveryRadiusAndSize) {
  struct Case {
    const char *what;
    int w, h;
    float radius;  // fraction of 500 pixels
    int panorama;
  } cases[] = {
      {"default radius", 23, 17, 0.0f, 0},   {"radius 3", 23, 17, 3.25f / 500.0f, 0},
      {"radius 3, panorama", 23, 17, 3.25f / 500.0f, 1},
      {"radius 24, coarser step", 61, 40, 24.25f / 500.0f, 0},
      {"1 x 1", 1, 1, 3.25f / 500.0f, 0},    {"300 x 2", 300, 2, 2.25f / 500.0f, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const Picture source = gradient(c.w, c.h);
    const MP_Params p = record(c.radius, 0.6f, 0.4f, c.panorama);
    const Picture got = device(c.w, c.h, source, p);
    const Reference ref{p, c.w, c.h, source};
    int moved = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        int want[3];
        ref.pixel(x, y, want);
        const uint16_t *g = &got[(static_cast<size_t>(y) * c.w + x) * 3];
        for (int k = 0; k < 3; ++k) {
          ASSERT_NEAR(g[k], want[k], 4) << x << "," << y << " channel " << k;
          moved += std::abs(g[k] - source[(static_cast<size_t>(y) * c.w + x) * 3 + k]) > 64;
        }
      }
    if (c.w * c.h > 100) {
      EXPECT_GT(moved, c.w * c.h) << "the operator should change the picture";
    }
  }
}

TEST_F(MeanLogDevice, MeetsTheCpuKernelOnFlatPicturesAndKeepsBlack) {
  const int w = 19, h = 11;
  for (uint16_t level : {uint16_t(6000), uint16_t(30000), uint16_t(52000)}) {
    SCOPED_TRACE(level);
    const Picture flat =
        uniform(w, h, level, static_cast<uint16_t>(level * 0.9), static_cast<uint16_t>(level * 0.7));
    MP_Params p = record(3.25f / 500.0f, 0.5f, 0.3f, 0);
    p.tmedgeprotectmul = 0.0f;
    const Picture got = device(w, h, flat, p);
    Picture cpu(flat.size(), 7), in = flat;
    ASSERT_EQ(MP_calcPixelTMmeanlog(w, h, in.data(), cpu.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t i = 0; i < flat.size(); ++i) {
      ASSERT_NEAR(got[i], cpu[i], 0.002 * 65535.0) << i;
      ASSERT_NE(got[i], flat[i]) << i;
    }
  }
  // A black picture: the gain is bounded, and black stays black.
  const Picture black = uniform(w, h, 0, 0, 0);
  const MP_Params p = record(3.25f / 500.0f, 0.5f, 0.3f, 0);
  for (uint16_t v : device(w, h, black, p)) ASSERT_EQ(v, 0);
}

}  // namespace
