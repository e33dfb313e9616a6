// The device twins of the wax and foil relief, the Mandelbrot fractal and the
// warp light streaks against their CPU kernels on PoCL's CPU device, on
// 256 x 256 pictures (and an odd size), with and without panorama mode. The
// start-up program switches the relief and fractal twins off (their CPU
// kernels run); each is compared in a program built without its define line.
// Warp stays in the start-up program.
//
// Tolerances. Relief: the device takes every neighbour's luminance as a
// float dot product where the CPU reads a 16-bit plane truncated after the
// 14-bit weighting (up to 2 units of 65535 per luminance), and the exact
// power where the CPU reads a 65,536-step table. The slope is a weighted
// mean of differences times 10, so a luminance error of 3e-5 moves it by up
// to 3e-4 and the cosine by about as much; the shading (|cos|^e (1 + e/2),
// e up to 2) then moves by up to 1e-3 of full scale, 66 units, and at most
// twice that where a colour above 1/2 is multiplied by it. 140 units are
// allowed per sample, the mean must stay below 8. Fractal: both sides
// iterate in double precision; the device may fuse multiply-adds, which
// changes an escape count only for the rare orbit that hovers at radius 2
// when the iterations run out, and maps two sliders with its native power;
// at most 0.5 % of the samples may differ by more than 2 units. Warp: as in
// warp_pocl_test, a fused multiply-add may move a ray sample to the
// neighbouring pixel; on these waves (steeper than warp_pocl_test's ramps)
// where a ray is short (few samples, near the centre) one moved sample
// shifts the average by up to 32 units; at most 0.1 % of the samples may
// differ by more than 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/filters/artistic/mandelbrot.h"
#include "engine/filters/artistic/relief.h"
#include "engine/filters/artistic/warp.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
#include "engine/framework/spline.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using FilterTest::Picture;

namespace {

using DeviceTwin::Size;

const char* const kDefines[3] = {"CL_DISABLE_PixelWaxPaint", "CL_DISABLE_PixelPlastics",
                                 "CL_DISABLE_PixelMandelbrot"};
const char* const kKernels[3] = {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics", "MP_calcPixelMandelbrot"};
const Size kTwinSizes[] = {{256, 256}, {37, 23}};

// Smooth waves of colour: every window holds real luminance slopes.
Picture Waves(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(32767.0 + 30000.0 * std::sin(0.09 * x + 0.03 * y));
      px[1] = static_cast<uint16_t>(32767.0 + 30000.0 * std::cos(0.05 * x - 0.08 * y));
      px[2] = static_cast<uint16_t>(20000.0 + 15000.0 * std::sin(0.002 * x * y));
    }
  return pic;
}

class ReliefFractalTwins : public PoclFixture<EngineFixture> {
 protected:
  static void SetUpTestSuite() {
    PoclFixture<EngineFixture>::SetUpTestSuite();
    for (int i = 0; i < 3; ++i)
      if (manager) s_programs[i] = DeviceTwin::BuildWithout(manager, kDefines[i], &s_failure);
  }
  static void TearDownTestSuite() {
    for (cl_program& p : s_programs) {
      if (p && manager) manager->clReleaseProgram(p);
      p = nullptr;
    }
    PoclFixture<EngineFixture>::TearDownTestSuite();
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PoclFixture<EngineFixture>::SetUp());
    for (cl_program p : s_programs) ASSERT_NE(p, nullptr) << s_failure;
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    PoclFixture<EngineFixture>::TearDown();
  }
  // The record as the executor completes it: geometry count, spline
  // coefficients of `splineRow`, half widths for `size`, the panorama switch.
  static MP_Params Completed(const MP_Params& base, int w, int h, int geometryRow, int splineRow, int size) {
    MP_Params p;
    std::memcpy(&p, &base, sizeof p);
    p.geometry_needed = MP_GeometrySetsNeeded(&p, geometryRow);
    if (splineRow >= 0) {
      const float* r = p.p[splineRow];
      MP_calcSplineCoefficients(r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    }
    MP_calcKernelWidths(size < 1 ? 1 : size, &p);
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.width = w;
    p.height = h;
    return p;
  }
  static MP_Params Base() {
    MP_Params base{};
    FilterTest::SetLuminance(base);
    base.previewscalingfactor = 1.0f;
    base.unit_kernel_multiplier = 1.0f;
    base.kernel_exponent = 1.0f;
    return base;
  }
  Picture device(int which, const Size& size, const Picture& source, const MP_Params& params) {
    return DeviceTwin::Run(manager, s_programs[which], kKernels[which], size, source, params);
  }
  static inline cl_program s_programs[3] = {nullptr, nullptr, nullptr};
  static inline std::string s_failure;
};

void ExpectClose(const Picture& got, const Picture& want, int most, double mean) {
  ASSERT_EQ(got.size(), want.size());
  double sum = 0.0;
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_NEAR(got[i], want[i], most) << "sample " << i;
    sum += std::abs(got[i] - want[i]);
  }
  EXPECT_LT(sum / static_cast<double>(want.size()), mean);
}

TEST_F(ReliefFractalTwins, StayOnTheCpuAtRunTime) {
  for (const char* name : kKernels) {
    SCOPED_TRACE(name);
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = manager->clCreateKernel(manager->cpu_program, name, &err);
    EXPECT_EQ(kernel, nullptr) << "the start-up program leaves it out";
    if (kernel) manager->clReleaseKernel(kernel);
  }
  cl_int err = CL_SUCCESS;
  cl_kernel warp = manager->clCreateKernel(manager->cpu_program, "MP_calcPixelWarp", &err);
  EXPECT_NE(warp, nullptr) << "warp stays selectable";
  if (warp) manager->clReleaseKernel(warp);
}

TEST_F(ReliefFractalTwins, WaxAndFoilDevicesFollowTheCpu) {
  struct Setting {
    float radius, exponent, lightX, lightY, opacity;
    int method;
    bool panorama;
  } settings[] = {
      {0.5f, 0.5f, 0.4f, 0.4f, 100.0f, 0, false},  // the operator's defaults
      {0.1f, 1.0f, 0.75f, 0.25f, 100.0f, 0, false},
      {0.3f, 0.2f, 0.5f, 0.5f, 60.0f, 3, false},
      {0.5f, 0.5f, 0.2f, 0.6f, 100.0f, 0, true},
  };
  for (int which = 0; which < 2; ++which) {
    for (const Setting& s : settings) {
      for (const Size& size : kTwinSizes) {
        SCOPED_TRACE(testing::Message() << kKernels[which] << " radius " << s.radius << " light " << s.lightX
                                        << "," << s.lightY << (s.panorama ? " panorama" : "") << " at "
                                        << size.width << "x" << size.height);
        MP_UI_SetPanoramaMode(s.panorama ? 1 : 0);
        MP_Params base = Base();
        base.p[0][0] = s.radius;
        base.p[1][0] = s.exponent;
        base.p[2][0] = s.lightX;
        base.p[2][1] = s.lightY;
        FilterTest::SetLayer(base, 3, s.method, s.opacity);
        const Picture source = Waves(size.width, size.height);
        const MP_Params record =
            Completed(base, size.width, size.height, 4, -1, static_cast<int>(s.radius * 50.0f));
        const FilterTest::Kernel cpu = which == 0 ? MP_calcPixelWaxPaint : MP_calcPixelPlastics;
        const Picture want = FilterTest::RunKernel(cpu, size.width, size.height, source, record);
        ExpectClose(device(which, size, source, record), want, 140, 8.0);
      }
    }
  }
  // Panorama mode on the device: turning the picture sideways turns the
  // result the same way.
  MP_UI_SetPanoramaMode(1);
  const Size size{64, 40};
  const Picture source = Waves(size.width, size.height);
  Picture turned(source.size());
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      for (int c = 0; c < 3; ++c)
        turned[(y * size.width + (x + 20) % size.width) * 3 + c] = source[(y * size.width + x) * 3 + c];
  MP_Params base = Base();
  base.p[0][0] = 0.2f;
  base.p[1][0] = 0.5f;
  base.p[2][0] = 0.3f;
  base.p[2][1] = 0.3f;
  FilterTest::SetLayer(base, 3, 0, 100.0f);
  const MP_Params record = Completed(base, size.width, size.height, 4, -1, 10);
  const Picture out = device(0, size, source, record);
  const Picture outTurned = device(0, size, turned, record);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      ASSERT_NEAR(outTurned[(y * size.width + (x + 20) % size.width) * 3], out[(y * size.width + x) * 3], 1)
          << x << "," << y;
}

TEST_F(ReliefFractalTwins, MandelbrotDeviceFollowsTheCpu) {
  struct Setting {
    float iterations, zoom, alias, cx, cy, opacity;
    bool geometry;
  } settings[] = {
      {0.0241f, 0.0f, 0.0f, 0.5f, 0.5f, 100.0f, false},  // the operator's defaults
      {0.1f, 0.3f, 0.12f, 0.42f, 0.55f, 100.0f, false},
      {0.05f, 0.1f, 0.0f, 0.5f, 0.5f, 70.0f, true},
  };
  const FilterTest::GeometrySet set{1, 0.3f, 0.4f, 0.5f, 0.5f, 0.8f, 0.4f, 0.5f};
  for (const Setting& s : settings) {
    for (const Size& size : kTwinSizes) {
      SCOPED_TRACE(testing::Message() << "zoom " << s.zoom << " alias " << s.alias << " at " << size.width << "x"
                                      << size.height);
      MP_Params base = Base();
      base.p[0][0] = s.iterations;
      base.p[1][0] = s.zoom;
      base.p[2][0] = 0.25f;
      base.p[3][0] = 0.25f;
      base.p[4][0] = 0.5f;
      base.p[5][0] = s.alias;
      base.p[6][0] = s.cx;
      base.p[6][1] = s.cy;
      base.p[7][2] = 0.5f;
      base.p[7][3] = 0.7f;
      base.p[7][4] = 0.7f;
      FilterTest::SetLayer(base, 8, 0, s.opacity);
      // The host's table maps the half sizes through w * 0.999 + 0.001; the
      // device gets the sizes the host uses, so the weights agree.
      if (s.geometry) FilterTest::SetGeometry(base, 9, 0, set);
      const Picture source = Waves(size.width, size.height);
      const MP_Params record = Completed(base, size.width, size.height, 9, -1, 1);
      const Picture want = FilterTest::RunKernel(MP_calcPixelMandelbrot, size.width, size.height, source, record);
      MP_Params onDevice = record;
      if (s.geometry) {
        onDevice.p[9][1] = set.halfWidth * 0.999f + 0.001f;
        onDevice.p[9][2] = set.halfHeight * 0.999f + 0.001f;
      }
      const Picture got = device(2, size, source, onDevice);
      size_t off = 0;
      for (size_t i = 0; i < want.size(); ++i)
        if (std::abs(got[i] - want[i]) > 2) ++off;
      EXPECT_LE(off, want.size() / 200) << off << " samples differ by more than 2";
      EXPECT_NE(want, source);
    }
  }
}

TEST_F(ReliefFractalTwins, WarpDeviceFollowsTheCpuAt256) {
  const Size size{256, 256};
  for (float length : {0.3f, 1.0f}) {
    SCOPED_TRACE(length);
    MP_Params base = Base();
    base.p[0][0] = length;
    base.p[1][0] = 0.5f;
    base.p[2][0] = 0.4f;
    base.p[2][1] = 0.6f;
    FilterTest::SetFlatCurve(base, 3, 1.0f);
    FilterTest::SetLayer(base, 4, 0, 100.0f);
    const Picture source = Waves(size.width, size.height);
    const MP_Params record = Completed(base, size.width, size.height, 5, 3, 1);
    const Picture want = FilterTest::RunKernel(MP_calcPixelWarp, size.width, size.height, source, record);
    const Picture got = DeviceTwin::Run(manager, "MP_calcPixelWarp", size, source, record);
    size_t off = 0;
    int most = 0;
    for (size_t i = 0; i < want.size(); ++i) {
      const int d = std::abs(got[i] - want[i]);
      if (d > 2) ++off;
      most = std::max(most, d);
    }
    EXPECT_LE(off, want.size() / 1000) << off << " samples differ by more than 2";
    EXPECT_LE(most, 32);
  }
}

}  // namespace
