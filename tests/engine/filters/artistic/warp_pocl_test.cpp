// The device twin of the warp light streaks against the CPU kernel on PoCL's
// CPU device, with the program built by the manager (define lines in front).
//
// Tolerance: the device takes its mask from the spline per pixel where the
// CPU reads a 65,536-entry table (a step of at most the curve's slope over
// one table step), and the program is built with "-cl-mad-enable", so a ray
// position can be fused differently and fall on the neighbouring pixel at a
// boundary; on the smooth pictures used here one such sample moves an
// average by far less than a unit. Two units are allowed on the smooth
// pictures; on a noise picture at most 2 % of the samples may differ by more.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/warp.h"
#include "engine/framework/geometry.h"
#include "engine/framework/spline.h"
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using FilterTest::Picture;

namespace {

using DeviceTwin::kSizes;
using DeviceTwin::Size;

// Smooth colour ramps over the picture.
Picture Ramps(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(65535.0 * x / std::max(1, w - 1));
      px[1] = static_cast<uint16_t>(65535.0 * y / std::max(1, h - 1));
      px[2] = static_cast<uint16_t>(20000 + 30000.0 * std::sin(0.1 * x + 0.2 * y) * 0.5);
    }
  return pic;
}

using GeometrySetShape = FilterTest::GeometrySet;

class WarpTwin : public PoclFixture<EngineFixture> {
 protected:
  // The record as the executor completes it for the device and the CPU.
  static MP_Params Completed(const MP_Params& base, int w, int h) {
    MP_Params p;
    std::memcpy(&p, &base, sizeof p);
    p.geometry_needed = MP_GeometrySetsNeeded(&p, 5);
    const float* r = p.p[3];
    MP_calcSplineCoefficients(r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    p.width = w;
    p.height = h;
    return p;
  }
  Picture device(const Size& size, const Picture& source, const MP_Params& params) {
    return DeviceTwin::Run(manager, "MP_calcPixelWarp", size, source, params);
  }
};

TEST_F(WarpTwin, DeviceEqualsCpuOnSmoothPictures) {
  struct Setting {
    float length, glow, cx, cy, opacity;
    int method;
    bool geometry;
    float mask[6];
  } settings[] = {
      {1.0f, 0.0f, 0.5f, 0.5f, 100.0f, 0, false, {1, 1, 1, 1, 1, 1}},
      {0.4f, 0.9f, 0.3f, 0.7f, 100.0f, 0, false, {1, 1, 1, 1, 1, 1}},
      {0.7f, 0.5f, 1.0f, 0.0f, 60.0f, 0, false, {0.0f, 0.2f, 0.9f, 1.0f, 0.5f, 0.1f}},
      {0.6f, 0.3f, 0.5f, 0.5f, 100.0f, 3, false, {1, 1, 1, 1, 1, 1}},
      {0.6f, 0.3f, 0.5f, 0.5f, 80.0f, 0, true, {1, 1, 1, 1, 1, 1}},
  };
  const GeometrySetShape set{1, 0.3f, 0.4f, 0.5f, 0.5f, 0.8f, 0.4f, 0.5f};
  for (const Setting& s : settings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE("length " + std::to_string(s.length) + " glow " + std::to_string(s.glow) + " at " +
                   std::to_string(size.width) + "x" + std::to_string(size.height));
      MP_Params base{};
      FilterTest::SetLuminance(base);
      base.p[0][0] = s.length;
      base.p[1][0] = s.glow;
      base.p[2][0] = s.cx;
      base.p[2][1] = s.cy;
      FilterTest::SetCurve(base, 3, s.mask);
      FilterTest::SetLayer(base, 4, s.method, s.opacity);
      if (s.geometry) FilterTest::SetGeometry(base, 5, 0, set);
      const Picture source = Ramps(size.width, size.height);
      const MP_Params record = Completed(base, size.width, size.height);
      const Picture want = FilterTest::RunKernel(MP_calcPixelWarp, size.width, size.height, source, record);
      // The host maps the half sizes through w * 0.999 + 0.001; the device
      // gets the same sizes, so that only the table quantisation remains.
      MP_Params onDevice = record;
      onDevice.p[5][1] = set.halfWidth * 0.999f + 0.001f;
      onDevice.p[5][2] = set.halfHeight * 0.999f + 0.001f;
      const Picture got = device(size, source, s.geometry ? onDevice : record);
      MP_Params host = record;
      ASSERT_EQ(MP_prepareGeometryTables(size.width, size.height, 5, &host), MP_SUCCESS);
      for (size_t i = 0; i < want.size(); ++i) {
        const int x = static_cast<int>(i / 3) % size.width, y = static_cast<int>(i / 3) / size.width;
        const float weight = MP_calcGeometryMethodOpacity(x, y, size.width, size.height, 5, &host);
        // On a soft edge the geometry weights agree to 0.01 (the host's table
        // quantisation), which a colour step of the picture can scale up to 655 units.
        const int tolerance = weight > 0.0f && weight < 1.0f ? 655 : 2;
        ASSERT_NEAR(got[i], want[i], tolerance) << "sample " << i;
      }
    }
  }
}

TEST_F(WarpTwin, DeviceFollowsTheCpuOnNoise) {
  const Size size{37, 23};
  const Picture source = TestPictures::Noise(size.width, size.height, 21);
  MP_Params base{};
  FilterTest::SetLuminance(base);
  base.p[0][0] = 0.8f;
  base.p[1][0] = 0.2f;
  base.p[2][0] = 0.4f;
  base.p[2][1] = 0.6f;
  FilterTest::SetFlatCurve(base, 3, 1.0f);
  FilterTest::SetLayer(base, 4, 0, 100.0f);
  const MP_Params record = Completed(base, size.width, size.height);
  const Picture want = FilterTest::RunKernel(MP_calcPixelWarp, size.width, size.height, source, record);
  const Picture got = device(size, source, record);
  size_t far = 0;
  for (size_t i = 0; i < want.size(); ++i) far += std::abs(got[i] - want[i]) > 2;
  EXPECT_LE(far, want.size() / 50);
  EXPECT_NE(want, source);
}

}  // namespace
