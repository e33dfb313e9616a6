// The device twin of Rotate against the CPU kernel on PoCL's CPU device.
// The start-up define list switches the twin off (Rotate stays a CPU-only
// kernel), so it is run from a program built like the manager's but without
// the line CL_DISABLE_PixelRotate.
//
// Tolerance: the CPU kernel reads sine and cosine from a table of 65,536
// steps whose entry k holds sin(k * 2pi / 65535) while it is indexed by
// angle * 65536 / 2pi: the angle is off by at most one step plus
// angle / 65535, below 2e-4 radians, which moves a source point at radius r
// by less than 2e-4 * r pixels; its bilinear weights are 14-bit (1/16384 of
// a pixel, truncated) where the device's are floats. The ramps used here
// rise by at most 1,700 units a pixel across (60,000 over the width) and
// 200 down: 1,700 units times 0.0045 pixels on the 37 x 23 picture (radii
// below 22) and 200 units times 0.03 pixels on the 300 x 2 one, plus a unit
// of truncation on each side: under 12 units; 16 are allowed. Pixels whose
// source point lies within 0.05 pixels of the picture's border are left out
// (one side may call it inside, the other outside).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/params.h"
#include "engine/framework/kernel_traits.h"
#include "engine/filters/nature/rotation.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using FilterTest::Picture;

namespace {

using DeviceTwin::kSizes;
using DeviceTwin::Size;

Picture Ramps(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(60000.0 * x / std::max(1, w));
      px[1] = static_cast<uint16_t>(20000 + 200 * y);
      px[2] = static_cast<uint16_t>(20000 + 10000.0 * std::sin(0.05 * x + 0.1 * y));
    }
  return pic;
}

class RotateTwin : public PoclFixture<EngineFixture> {
 protected:
  static void SetUpTestSuite() {
    PoclFixture<EngineFixture>::SetUpTestSuite();
    if (manager) s_program = DeviceTwin::BuildWithout(manager, "CL_DISABLE_PixelRotate", &s_failure);
  }
  static void TearDownTestSuite() {
    if (s_program && manager) manager->clReleaseProgram(s_program);
    s_program = nullptr;
    PoclFixture<EngineFixture>::TearDownTestSuite();
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PoclFixture<EngineFixture>::SetUp());
    ASSERT_NE(s_program, nullptr) << s_failure;
  }
  static inline cl_program s_program = nullptr;
  static inline std::string s_failure;
};

TEST_F(RotateTwin, StaysOnTheCpuAtRunTime) {
  EXPECT_EQ(MP_kernelIsCPUOnly("MP_calcPixelRotate"), 1);
  cl_int err = CL_SUCCESS;
  cl_kernel kernel = manager->clCreateKernel(manager->cpu_program, "MP_calcPixelRotate", &err);
  EXPECT_EQ(kernel, nullptr) << "the start-up program has no Rotate";
  if (kernel) manager->clReleaseKernel(kernel);
}

TEST_F(RotateTwin, DeviceEqualsCpu) {
  struct Setting {
    float angle, twist, zoom, cx, cy;
    int method;
    float opacity;
  } settings[] = {
      {0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0, 100.0f},  // the 0.05 % enlargement
      {0.3f, 0.5f, 0.0f, 0.5f, 0.5f, 0, 100.0f},  // a turn, black corners
      {0.0f, 0.5f, 0.5f, 0.3f, 0.6f, 0, 100.0f},  // a half turn about another centre, zoomed
      {0.45f, 0.2f, 0.2f, 0.5f, 0.5f, 0, 100.0f}, // with twist
      {0.4f, 0.5f, 0.0f, 0.5f, 0.5f, 0, 60.0f},   // opacity
      {0.4f, 0.5f, 0.0f, 0.5f, 0.5f, 1, 100.0f},  // lighten
  };
  int compared = 0;
  for (const Setting& s : settings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE("angle " + std::to_string(s.angle) + " twist " + std::to_string(s.twist) + " method " +
                   std::to_string(s.method) + " at " + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
      MP_Params p{};
      FilterTest::SetLuminance(p);
      p.previewscalingfactor = 1.0f;
      p.p[0][0] = s.angle;
      p.p[1][0] = s.twist;
      p.p[2][0] = s.zoom;
      p.p[3][0] = s.cx;
      p.p[3][1] = s.cy;
      FilterTest::SetLayer(p, 4, s.method, s.opacity);
      const Picture source = Ramps(size.width, size.height);
      const Picture want = FilterTest::RunKernel(MP_calcPixelRotate, size.width, size.height, source, p);
      const Picture got = DeviceTwin::Run(manager, s_program, "MP_calcPixelRotate", size, source, p);
      // The source point of every pixel, in double precision.
      const double pi = 3.14159265358979;
      const double A = ((1.0 - s.angle) - 0.75) * 2 * pi, t = ((1.0 - s.twist) - 0.5) * 0.01;
      const double cx = size.width * double(s.cx), cy = size.height * double(s.cy);
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
          const double dx = x - cx, dy = y - cy;
          const double len = std::sqrt(dx * dx + dy * dy) * 0.9995 / (s.zoom + 1.0);
          const double angle = A + std::atan2(dy, dx) + len * t;
          const double sx = -std::sin(angle) * len + cx, sy = std::cos(angle) * len + cy;
          auto nearBorder = [](double v, int n) { return std::fabs(v) < 0.05 || std::fabs(v - n) < 0.05; };
          if (nearBorder(sx, size.width) || nearBorder(sy, size.height)) continue;
          for (int c = 0; c < 3; ++c) {
            const size_t i = (static_cast<size_t>(y) * size.width + x) * 3 + c;
            ASSERT_NEAR(got[i], want[i], 16) << x << "," << y << " channel " << c;
            ++compared;
          }
        }
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
