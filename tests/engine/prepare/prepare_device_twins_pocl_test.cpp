// The device twins of the exposure preparation on PoCL's CPU device,
// against their CPU kernels and a double-precision reference of the device
// formulas. The manager builds the
// embedded program once (define lines in front); one test, one build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/prepare/colour_spaces.h"
#include "engine/prepare/exposure_curves.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/engine/prepare/prepare_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;
using namespace PrepareTest;

namespace {

class PrepareDeviceTwins : public EngineFixture {
 protected:
  void TearDown() override {
    PoclTest::Stop(pocl);
    EngineFixture::TearDown();
  }
  PoclTest::Device pocl;
  // Runs the device kernel over the picture; false when the run failed.
  bool runDevice(OpenCLManager *m, const char *kernel, int w, int h, const Image &in, Image &out, const MP_Params &p) {
    CoutCapture errors;
    out.assign(in.size(), 1);
    const int result = OpenCLTest::RunKernelOnce(m, MP_CALCMODE_OPENCL_CPU, m->cpu_program, kernel, w, h, in.data(),
                                                 in.size() * 2, out.data(), out.size() * 2, &p);
    EXPECT_EQ(errors.text(), "") << kernel;
    return result == 0;
  }
};

// Reference of the device colour conversion, in double.
int colourReference(const MP_Params &p, const unsigned short *px, int k) {
  double X[3];
  for (int j = 0; j < 3; ++j)
    X[j] = p.p[3][j * 3] * (px[0] / 65535.0) + p.p[3][j * 3 + 1] * (px[1] / 65535.0) + p.p[3][j * 3 + 2] * (px[2] / 65535.0);
  const double Y = p.p[4][k * 3] * X[0] + p.p[4][k * 3 + 1] * X[1] + p.p[4][k * 3 + 2] * X[2];
  return static_cast<int>(std::clamp(Y, 0.0, 1.0) * 65535.0);
}

// Reference of the synthetic exposure, in double; `ambiguous` when the
// luminance lies so near a step of the 16-bit table that single-precision
// rounding may pick the neighbouring step.
int syntheticReference(const MP_Params &p, const unsigned short *px, int k, bool *ambiguous) {
  const double v = p.p[0][0];
  const bool brighten = v > 0.5;
  const double s = brighten ? (v - 0.5) * 2.0 : (0.5 - v) * 2.0;
  const double e = brighten ? 1.0 / (1.0 + 2.0 * s) : 1.0 + 2.0 * s;
  const double offset = brighten ? s * 0.5 : -s * 0.125;
  const double l = px[0] / 65535.0 * p.lumr + px[1] / 65535.0 * p.lumg + px[2] / 65535.0 * p.lumb;
  const double at = (l + 0.001) * 65535.0;
  *ambiguous = std::fabs(at - std::round(at)) < 0.02;
  const int index = std::min(static_cast<int>(at), 65535);
  double r = std::pow(index / 65535.0, e - 1.0) * (px[k] / 65535.0) + offset;
  r = std::clamp(r, 0.0, 1.0);
  return static_cast<int>(r * 65535.0);
}

TEST_F(PrepareDeviceTwins, DeviceKernelsAgreeWithTheirCpuKernels) {
  pocl = PoclTest::Start();
  ASSERT_TRUE(pocl.failure.empty()) << pocl.failure;
  OpenCLManager *m = pocl.manager;
  const int w = 48, h = 32;
  Image in = randomImage(w, h, 77);
  // Grey, black, white and saturated pixels in the first row.
  const unsigned short special[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {30000, 30000, 30000},
                                       {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}, {500, 300, 65535}};
  for (int i = 0; i < 7; ++i) std::memcpy(px(in, w, i, 0), special[i], 6);

  // Colour-space conversion: several sources into sRGB.
  for (int space : {0, 1, 2, 22}) {
    MP_Params p = zeroRecord();
    ASSERT_TRUE(MP_ColorSpaceToXYZMatrix(space, &p.p[3][0]));
    MP_XYZD50ToSRGBMatrix(&p.p[4][0]);
    Image device, cpu(in.size(), 1), src = in;
    ASSERT_TRUE(runDevice(m, "MP_calcPixelColorSpaceConversion", w, h, in, device, p));
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(w, h, src.data(), cpu.data(), 6, 6, &p), MP_SUCCESS);
    int worstReference = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 3; ++k)
          worstReference = std::max(
              worstReference, std::abs(px(device, w, x, y)[k] - colourReference(p, px(in, w, x, y), k)));
    EXPECT_LE(worstReference, 1) << "space " << space;
    // The CPU truncates the coefficients to 1/1024 and X to 1/4: its
    // distance from the exact products is bounded by those steps.
    for (int k = 0; k < 3; ++k) {
      double bound = 2.0;
      for (int j = 0; j < 3; ++j) {
        double xMax = 0.0;
        for (int i = 0; i < 3; ++i) xMax += std::fabs(p.p[3][j * 3 + i]) * 65535.0;
        bound += xMax / 1024.0 + std::fabs(p.p[4][k * 3 + j]) * (3.0 * 65535.0 / 1024.0 + 1.0);
      }
      for (size_t i = k; i < in.size(); i += 3)
        ASSERT_LE(std::abs(device[i] - cpu[i]), bound) << "space " << space << " channel " << k;
    }
  }

  // Synthetic exposure: darken, the middle and brighten.
  for (float v : {0.0f, 0.3f, 0.5f, 0.62f, 1.0f}) {
    MP_Params p = zeroRecord();
    p.p[0][0] = v;
    Image device, cpu(in.size(), 1), src = in;
    ASSERT_TRUE(runDevice(m, "MP_calcPixelSyntheticExposePicture", w, h, in, device, p));
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(w, h, src.data(), cpu.data(), 6, 6, &p), MP_SUCCESS);
    int compared = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 3; ++k) {
          bool ambiguous = false;
          const int want = syntheticReference(p, px(in, w, x, y), k, &ambiguous);
          if (ambiguous) continue;
          ++compared;
          ASSERT_NEAR(px(device, w, x, y)[k], want, 2) << "v " << v << " at " << x << "," << y << " c " << k;
          ASSERT_NEAR(px(device, w, x, y)[k], px(cpu, w, x, y)[k], 2) << "v " << v << " at " << x << "," << y;
        }
    EXPECT_GT(compared, w * h * 3 * 9 / 10) << v;
    // White and black in the first row: white darkens to 1 - s / 8, black
    // brightens to s / 2.
    const float s = std::fabs(v - 0.5f) * 2.0f;
    if (v <= 0.5f) {
      EXPECT_NEAR(px(device, w, 1, 0)[0], (1.0f - s * 0.125f) * 65535.0f, 1.0f);
    } else {
      EXPECT_NEAR(px(device, w, 0, 0)[2], s * 0.5f * 65535.0f, 1.0f);
    }
  }
}

}  // namespace
