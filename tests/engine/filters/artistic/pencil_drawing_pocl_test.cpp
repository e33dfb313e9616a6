// The device twin of the pencil drawing against the CPU kernel on PoCL's CPU
// device, with the program built by the manager (define lines in front).
//
// Tolerance: the CPU measures differences between 16-bit luminances taken
// with 14-bit weights and reads their power, the hardness power and the mask
// from tables; the device takes float luminances and computes native_powr
// per sample and the mask per pixel, built with "-cl-mad-enable". On the
// smooth pictures used here that moves the line strength by a few thousandths:
// at most 0.5 % of full scale (328 units) is allowed, and the mean difference
// must stay below 0.05 %.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/pencil_drawing.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/spline.h"
#include "engine/opencl/kernel_executor.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/device_twin_support.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using FilterTest::Picture;

namespace {

using DeviceTwin::kSizes;
using DeviceTwin::Size;

// Smooth waves of colour: every window holds real luminance differences.
Picture Waves(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(32767.0 + 30000.0 * std::sin(0.9 * x + 0.3 * y));
      px[1] = static_cast<uint16_t>(32767.0 + 30000.0 * std::cos(0.5 * x - 0.8 * y));
      px[2] = static_cast<uint16_t>(20000.0 + 15000.0 * std::sin(0.2 * x * y));
    }
  return pic;
}

class PencilTwin : public PoclFixture<EngineFixture> {
 protected:
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    PoclFixture<EngineFixture>::TearDown();
  }
  // The record as the executor completes it for the device and the CPU.
  static MP_Params Completed(const MP_Params& base, int w, int h) {
    MP_Params p;
    std::memcpy(&p, &base, sizeof p);
    p.geometry_needed = MP_GeometrySetsNeeded(&p, 4);
    const float* r = p.p[2];
    MP_calcSplineCoefficients(r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    const int size = static_cast<int>(static_cast<int>(p.previewscalingfactor * 25.0f) * p.unit_kernel_multiplier);
    MP_calcKernelWidths(size < 1 ? 1 : size, &p);
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.width = w;
    p.height = h;
    return p;
  }
  Picture device(const Size& size, const Picture& source, const MP_Params& params) {
    return DeviceTwin::Run(manager, "MP_calcPixelPencilPaint", size, source, params);
  }
};

TEST_F(PencilTwin, DeviceFollowsTheCpuKernel) {
  struct Setting {
    float lineWidth, hardness, scale, opacity;
    int method;
    bool panorama;
    float mask[6];
  } settings[] = {
      {0.75f, 0.5f, 0.12f, 100.0f, 0, false, {1, 1, 1, 1, 1, 1}},
      {1.0f, 1.0f, 0.2f, 100.0f, 0, false, {0.0f, 0.3f, 0.9f, 1.0f, 0.6f, 0.2f}},
      {0.01f, 0.0f, 0.05f, 70.0f, 5, false, {1, 1, 1, 1, 1, 1}},
      {0.5f, 0.3f, 0.12f, 100.0f, 0, true, {1, 1, 1, 1, 1, 1}},
  };
  for (const Setting& s : settings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE("width " + std::to_string(s.lineWidth) + " hardness " + std::to_string(s.hardness) +
                   (s.panorama ? " panorama" : "") + " at " + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
      MP_UI_SetPanoramaMode(s.panorama ? 1 : 0);
      MP_Params base{};
      FilterTest::SetLuminance(base);
      base.previewscalingfactor = s.scale;
      base.unit_kernel_multiplier = 1.0f;
      base.kernel_exponent = 2.0f;
      base.cpu_loopstep_mulitplier = 1.0f;
      base.gpu_loopstep_mulitplier = 1.0f;
      base.p[0][0] = s.lineWidth;
      base.p[1][0] = s.hardness;
      FilterTest::SetCurve(base, 2, s.mask);
      FilterTest::SetLayer(base, 3, s.method, s.opacity);
      const Picture source = Waves(size.width, size.height);
      const MP_Params record = Completed(base, size.width, size.height);
      const Picture want = FilterTest::RunKernel(MP_calcPixelPencilPaint, size.width, size.height, source, record);
      const Picture got = device(size, source, record);
      double sum = 0.0;
      for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_NEAR(got[i], want[i], 328) << "sample " << i;
        sum += std::abs(got[i] - want[i]);
      }
      EXPECT_LT(sum / static_cast<double>(want.size()), 33.0);
      if (size.width == 37 && s.method == 0 && s.mask[0] == 1.0f) {
        size_t lines = 0;
        for (uint16_t v : want) lines += v < 60000;
        EXPECT_GT(lines, want.size() / 10) << "the picture should draw lines";
      }
    }
  }
}

TEST_F(PencilTwin, FlatPictureIsWhitePaperOnTheDevice) {
  const Size size{37, 23};
  const Picture flat = FilterTest::Picture(static_cast<size_t>(size.width) * size.height * 3, 30000);
  MP_Params base{};
  FilterTest::SetLuminance(base);
  base.previewscalingfactor = 0.12f;
  base.unit_kernel_multiplier = 1.0f;
  base.kernel_exponent = 2.0f;
  base.p[0][0] = 0.75f;
  base.p[1][0] = 0.5f;
  FilterTest::SetFlatCurve(base, 2, 1.0f);
  FilterTest::SetLayer(base, 3, 0, 100.0f);
  for (uint16_t v : device(size, flat, Completed(base, size.width, size.height))) ASSERT_EQ(v, 65535);
}

}  // namespace
