// Device twins of the colour-cloud and banding denoise and of the sky
// smoothing on PoCL's CPU device, against a reference of the device formulas
// and against the CPU kernels.
//
// The twins differ from the CPU kernels on purpose: their spatial weight is
// exp(-d^2 / r^2) instead of the tabulated exp(-d^2 / (2 r^2)) (held at
// exp(-1) and above), luminances are float sums instead of the 14-bit plane,
// powers are direct instead of tabulated, and ColorClouds rescales by the
// exact luminance. So a twin equals the reference of its own formulas up to
// the device's native exp, divide and power and fused multiply-adds
// ("-cl-mad-enable"): two 16-bit steps. Against the CPU kernels only
// pictures whose answer the weights cannot change are compared closely
// (flat ones); textured pictures are held to a loose bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/engine.h"
#include "engine/filters/smoothcontrast/cloud_denoise.h"
#include "engine/filters/smoothcontrast/hue_smooth.h"
#include "engine/framework/spline.h"
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;
using OpenCLTest::CoutCapture;

namespace {

enum class Twin { kColorClouds, kBanding, kSky };
struct TwinKernel {
  const char* name;
  Kernel cpu;
  Twin twin;
};
const TwinKernel kTwins[] = {{"MP_calcPixelColorClouds", MP_calcPixelColorClouds, Twin::kColorClouds},
                             {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, Twin::kBanding},
                             {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, Twin::kSky}};

struct Size {
  int width, height;
};
// A 1 x 1 picture, an odd size, and a width that is not a multiple of 256.
const Size kSizes[] = {{1, 1}, {37, 23}, {300, 2}};

// Noisy sky blue with darker blotches, so that every twin has work.
Picture SkyPicture(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 2500);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int blotch = ((x / 5 + y / 4) % 3 == 0) ? 5000 : 0;
      px[0] = static_cast<uint16_t>(px[0] + 24000 - blotch);
      px[1] = static_cast<uint16_t>(px[1] + 31000 - blotch);
      px[2] = static_cast<uint16_t>(px[2] + 47000 - blotch / 2);
    }
  return pic;
}

// The record as the executor completes it: spline coefficients of row 2 for
// the denoise twins, the sky colour in row 2 for the sky twin.
std::unique_ptr<MP_Params> TwinRecord(Twin twin, float radius, float slider, int loopstep = 1) {
  auto p = Record(radius, slider, loopstep);
  if (twin == Twin::kSky) {
    p->p[2][2] = 0.39f;
    p->p[2][3] = 0.50f;
    p->p[2][4] = 0.74f;
  }
  return p;
}

void Coefficients(MP_Params& p) {
  const float* s = p.p[2];
  MP_calcSplineCoefficients(s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
}

// The device formulas in double precision.
Picture TwinReference(Twin twin, int width, int height, const Picture& src, MP_Params p) {
  Coefficients(p);
  const bool panorama = p.panoramamode != 0;
  const Window win = WindowOf(p);
  const double r2 = static_cast<double>(win.radius) * win.radius;
  const double c = 1.0 / 65535.0;
  const double k = p.p[1][0];
  auto lum = [&](const double* v) { return v[0] * p.lumr + v[1] * p.lumg + v[2] * p.lumb; };
  Picture out(src.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3;
      double c0[3] = {src[at] * c, src[at + 1] * c, src[at + 2] * c};
      const double lum0 = lum(c0);
      double d0 = 0, det = 0, S[3] = {0, 0, 0};
      // Rows always on the step grid (the twins clamp rows alike in both modes).
      for (int ky = -win.radius; ky <= win.radius; ky += win.step) {
        if (y + ky < 0 || y + ky >= height) continue;
        const int half = p.lx[500 + ky];
        for (int kx = -half; kx <= half; kx += win.step) {
          int sx = x + kx;
          if (panorama) sx = ((sx % width) + width) % width;
          else if (sx < 0 || sx >= width) continue;
          const size_t s = (static_cast<size_t>(y + ky) * width + sx) * 3;
          double c1[3] = {src[s] * c, src[s + 1] * c, src[s + 2] * c};
          const double v = std::fabs(lum0 - lum(c1));
          const double d = std::exp(-(kx * kx + ky * ky) / r2) / (v + (twin == Twin::kSky ? 0.05 : 0.01));
          d0 += d;
          det += (twin == Twin::kSky ? std::pow(v, (k * 0.999 + 0.001) * 2.0) : v) * d;
          for (int ch = 0; ch < 3; ++ch) S[ch] += c1[ch] * d;
        }
      }
      double e[3] = {c0[0], c0[1], c0[2]};
      if (d0 == 0) {
        // No sample on the step grid (a 1 x 1 picture at step 2): the colour stays.
      } else if (twin == Twin::kSky) {
        const double t = det / d0;
        double n[3] = {p.p[2][2] + 0.001, p.p[2][3] + 0.001, p.p[2][4] + 0.001};
        double a[3] = {S[0] + 0.001, S[1] + 0.001, S[2] + 0.001};
        const double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        double delta = 0;
        for (int ch = 0; ch < 3; ++ch) delta += std::fabs(n[ch] / ln - a[ch] / la);
        const double hw = std::pow(std::max(0.0, 1.0 - delta * 0.33333), 24.0);
        for (int ch = 0; ch < 3; ++ch) {
          const double smoothed = S[ch] / d0 * (1 - t) + c0[ch] * t;
          e[ch] = c0[ch] * (1 - hw) + smoothed * hw;
        }
      } else {
        const double ex = twin == Twin::kColorClouds ? 0.05 + k * 1.95 : 0.05 + k * 1.45;
        const double t = std::pow(std::clamp(det / d0 * 32.0, 0.0, 1.0), ex);
        if (twin == Twin::kColorClouds) {
          for (int ch = 0; ch < 3; ++ch) e[ch] = std::clamp(S[ch] / d0 * (1 - t * t) + c0[ch] * t * t, 0.001, 1.0);
          const double ratio = lum0 / lum(e);
          for (double& v : e) v *= ratio;
        } else {
          for (int ch = 0; ch < 3; ++ch) e[ch] = S[ch] / d0 * (1 - t) + c0[ch] * t;
        }
        const double m = MP_cubicSplineFromCoefficients(static_cast<float>(lum0), &p);
        for (int ch = 0; ch < 3; ++ch) e[ch] = c0[ch] * (1 - m) + e[ch] * m;
      }
      const double o = p.p[3][1] * 0.01;
      for (int ch = 0; ch < 3; ++ch) {
        const double v = std::clamp(c0[ch] * (1 - o) + e[ch] * o, 0.0, 1.0);
        out[at + ch] = static_cast<uint16_t>(v * 65535.0);
      }
    }
  return out;
}

class SmoothTwins : public PoclFixture<EngineFixture> {
 protected:
  // Runs the twin on the whole picture; the destination starts filled with 7.
  Picture device(const char* kernel, const Size& size, const Picture& source, MP_Params params) {
    Coefficients(params);
    Picture destination(source.size(), 7);
    CoutCapture errors;
    const int result = OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, kernel,
                                                 size.width, size.height, source.data(), source.size() * 2,
                                                 destination.data(), destination.size() * 2, &params);
    EXPECT_EQ(result, 0) << kernel << errors.text();
    EXPECT_EQ(errors.text(), "") << kernel;
    return destination;
  }
};

}  // namespace

TEST_F(SmoothTwins, TwinsFollowTheirFormulas) {
  // (radius, slider, quality step, panorama, opacity)
  const struct {
    float radius, slider;
    int loopstep, panorama;
    float opacity;
  } settings[] = {{0.0061f, 0.5f, 1, 0, 100.0f}, {0.0101f, 1.0f, 1, 1, 100.0f}, {0.0081f, 0.0f, 2, 0, 70.0f},
                  {0.0f, 0.3f, 1, 0, 100.0f}};
  for (const TwinKernel& k : kTwins)
    for (const auto& s : settings)
      for (const Size& size : kSizes) {
        SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                     ", radius " + std::to_string(s.radius) + ", slider " + std::to_string(s.slider) + ", step " +
                     std::to_string(s.loopstep) + ", panorama " + std::to_string(s.panorama));
        auto p = TwinRecord(k.twin, s.radius, s.slider, s.loopstep);
        p->panoramamode = s.panorama;
        p->p[3][1] = s.opacity;
        const Picture src = SkyPicture(size.width, size.height, 3);
        const Picture got = device(k.name, size, src, *p);
        ExpectClose(got, TwinReference(k.twin, size.width, size.height, src, *p), 2, "device");
        if (size.width == 37) {
          EXPECT_NE(got, src) << "the twin changes the picture";
        }
      }
}

TEST_F(SmoothTwins, TwinsAgreeWithTheCpuKernels) {
  for (const TwinKernel& k : kTwins) {
    SCOPED_TRACE(k.name);
    const Size size{37, 23};
    // A flat picture: every weight sees the same colour, so both answer the
    // source (ColorClouds' CPU kernel rescales by its 14-bit plane: a few
    // units under).
    const Picture flat = TestPictures::Uniform(size.width, size.height, 24000, 31000, 47000);
    auto p = TwinRecord(k.twin, 0.0101f, 0.5f);
    const Picture cpuFlat = RunKernel(k.cpu, size.width, size.height, flat, *p);
    ExpectClose(device(k.name, size, flat, *p), flat, 1, "device, flat");
    ExpectClose(cpuFlat, flat, k.twin == Twin::kColorClouds ? 8 : 1, "CPU, flat");

    // A textured picture: the narrower device weight changes the mean, so
    // only a loose bound holds: 1 % of the range per sample and 0.2 % on
    // average, while the kernels move samples by up to 3 % here (measured on
    // PoCL: at most 0.65 %, 0.1 % on average).
    const Picture sky = SkyPicture(size.width, size.height, 17);
    auto q = TwinRecord(k.twin, 0.0101f, 0.5f);
    const Picture onDevice = device(k.name, size, sky, *q);
    const Picture onCpu = RunKernel(k.cpu, size.width, size.height, sky, *q);
    double sum = 0;
    for (size_t i = 0; i < sky.size(); ++i) {
      ASSERT_NEAR(onDevice[i], onCpu[i], 655) << "sample " << i;
      sum += std::abs(onDevice[i] - onCpu[i]);
    }
    EXPECT_LT(sum / sky.size(), 131.0);
  }
}

TEST_F(SmoothTwins, GeometryOutsideAndZeroMaskKeepTheSourceExactly) {
  // As on the CPU, a kept pixel comes back exactly (no single-precision
  // fraction round trip loses a unit).
  const Size size{30, 12};
  const Picture src = SkyPicture(size.width, size.height, 23);
  for (const TwinKernel& k : kTwins) {
    SCOPED_TRACE(k.name);
    auto p = TwinRecord(k.twin, 0.0061f, 0.5f);
    AddGeometrySet(*p, 0.2f, 0.5f, 0.15f, 0.6f);
    p->geometry_needed = 1;  // the device reads the stored sets as they are
    const Picture got = device(k.name, size, src, *p);
    for (int y = 0; y < size.height; ++y)
      for (int x = size.width / 2; x < size.width; ++x)
        for (int ch = 0; ch < 3; ++ch) {
          const size_t i = (static_cast<size_t>(y) * size.width + x) * 3 + ch;
          ASSERT_EQ(got[i], src[i]) << x << "," << y;
        }
    EXPECT_NE(got, src);
    if (k.twin != Twin::kSky) {
      auto q = TwinRecord(k.twin, 0.0061f, 0.5f);
      ConstantCurve(*q, 0.0f);
      EXPECT_EQ(device(k.name, size, src, *q), src);
    }
  }
}

TEST_F(SmoothTwins, NarrowPanoramaWindowsStayInsideThePicture) {
  // A window far wider than the picture wraps several times around it.
  const Size size{3, 5};
  const Picture src = SkyPicture(size.width, size.height, 31);
  for (const TwinKernel& k : kTwins) {
    SCOPED_TRACE(k.name);
    auto p = TwinRecord(k.twin, 0.0101f, 0.5f);
    p->panoramamode = 1;
    ExpectClose(device(k.name, size, src, *p), TwinReference(k.twin, size.width, size.height, src, *p), 2, "device");
  }
}

TEST_F(SmoothTwins, ExecutorRunsTheTwinsOnTheDevice) {
  // The executor completes the record (half widths, spline coefficients,
  // loop-step divisors) and runs the twin, not the CPU kernel: its result
  // equals one device run with the record it completed. Under a small device
  // limit it runs stripes uploaded with context rows, whose rows the twin
  // clamps to the stripe and whose geometry adds y_offset back: the result
  // is the same.
  MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
  const Size size{16, 1100};  // 105,600 bytes per picture
  const Picture src = SkyPicture(size.width, size.height, 41);
  for (const double limit : {pocl.deviceLimit, 150000.0})
    for (const TwinKernel& k : kTwins) {
      SCOPED_TRACE(std::string(k.name) + ", device limit " + std::to_string(limit));
      MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
      auto p = TwinRecord(k.twin, 0.02f, 0.5f);
      AddGeometrySet(*p, 0.5f, 0.5f, 0.6f, 0.3f);  // a band across the stripe borders
      p->geometry_needed = 1;
      Picture in = src, viaExecutor(src.size(), 7);
      std::vector<ExecutorEvent> events;
      manager->trace = &events;
      {
        CoutCapture quiet;
        ASSERT_EQ(manager->executeKernel(k.name, size.width, size.height, in.data(), viaExecutor.data(), 6, 6,
                                         p.get(), -1, 0.0f, 1.0f, true, true),
                  0);
      }
      manager->trace = nullptr;
      auto count = [&](ExecutorEvent::Kind kind) {
        return std::count_if(events.begin(), events.end(), [&](const ExecutorEvent& e) { return e.kind == kind; });
      };
      EXPECT_GE(count(ExecutorEvent::kLaunch), 1);
      if (limit != pocl.deviceLimit) {
        EXPECT_GE(count(ExecutorEvent::kUpload), 3) << "stripes";
      }
      MP_Params whole = *p;  // as the executor completed it
      whole.y_offset = 0;
      EXPECT_EQ(viaExecutor, device(k.name, size, src, whole));
      EXPECT_NE(viaExecutor, src);
    }
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, pocl.deviceLimit);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}
