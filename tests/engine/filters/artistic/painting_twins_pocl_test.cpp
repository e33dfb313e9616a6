// The device twins of the coloured pencil, the oil-paint majority filter and
// the comic look against their CPU kernels on PoCL's CPU device. The start-up
// program switches the three off (their CPU kernels run); each is compared in
// a program built without its define line.
//
// Tolerances: the coloured pencil as the pencil (pencil_drawing_pocl_test:
// float luminances and per-sample powers against the CPU's 16-bit plane and
// tables, at most 0.5 % of full scale, mean below 0.05 %). The comic look
// adds two steps that amplify a one-unit luminance difference: the ink weight
// ((m - 0.5) / 0.5)^0.25, steep just above m = 0.5, and the posterize factor,
// which jumps by q / lum at each step edge. With the finest steps
// (q = 0.005) a sample may move by up to 4 % of full scale where such an edge
// falls between the two luminances, the mean must stay below 0.3 %; coarse
// steps (q up to 0.302) make a factor jump up to one half at an edge, so the
// twins are compared with the finest steps and the coarse ones are checked
// on the CPU alone. The oil-paint twin decides by luminance with ties
// counting for neither side, the CPU by R + G + B with ties counting as not
// darker; they are compared on scenes with known answers instead of samples.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/filters/artistic/comic.h"
#include "engine/filters/artistic/oil_paint.h"
#include "engine/filters/artistic/pencil_drawing.h"
#include "engine/framework/geometry.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"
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

const char* const kDefines[3] = {"CL_DISABLE_PixelColorPencilPaint", "CL_DISABLE_PixelOilpaint",
                                 "CL_DISABLE_PixelComicPaint"};
const char* const kKernels[3] = {"MP_calcPixelColorPencilPaint", "MP_calcPixelOilpaint", "MP_calcPixelComicPaint"};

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

class PaintingTwins : public PoclFixture<EngineFixture> {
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
  // The record as the executor completes it: geometry, spline coefficients
  // of the pencil's mask row, half widths for the kernel size `size`.
  static MP_Params Completed(const MP_Params& base, int w, int h, int geometryRow, int size) {
    MP_Params p;
    std::memcpy(&p, &base, sizeof p);
    p.geometry_needed = MP_GeometrySetsNeeded(&p, geometryRow);
    const float* r = p.p[2];
    MP_calcSplineCoefficients(r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    MP_calcKernelWidths(size < 1 ? 1 : size, &p);
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.width = w;
    p.height = h;
    return p;
  }
  static MP_Params Base() {
    MP_Params base{};
    FilterTest::SetLuminance(base);
    base.unit_kernel_multiplier = 1.0f;
    base.kernel_exponent = 2.0f;
    base.loopstep = 1;
    base.cpu_loopstep_mulitplier = 1000.0f;
    base.gpu_loopstep_mulitplier = 1000.0f;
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

TEST_F(PaintingTwins, StayOnTheCpuAtRunTime) {
  for (const char* name : kKernels) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MP_kernelIsCPUOnly(name), 1);
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = manager->clCreateKernel(manager->cpu_program, name, &err);
    EXPECT_EQ(kernel, nullptr) << "the start-up program leaves it out";
    if (kernel) manager->clReleaseKernel(kernel);
  }
}

TEST_F(PaintingTwins, ColourPencilDeviceFollowsTheCpu) {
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
  for (const Setting& s : settings)
    for (const Size& size : kSizes) {
      SCOPED_TRACE(testing::Message() << "width " << s.lineWidth << " hardness " << s.hardness
                                      << (s.panorama ? " panorama" : "") << " at " << size.width << "x"
                                      << size.height);
      MP_UI_SetPanoramaMode(s.panorama ? 1 : 0);
      MP_Params base = Base();
      base.previewscalingfactor = s.scale;
      base.p[0][0] = s.lineWidth;
      base.p[1][0] = s.hardness;
      FilterTest::SetCurve(base, 2, s.mask);
      FilterTest::SetLayer(base, 3, s.method, s.opacity);
      const Picture source = Waves(size.width, size.height);
      const MP_Params record = Completed(base, size.width, size.height, 4, static_cast<int>(s.scale * 25.0f));
      const Picture want =
          FilterTest::RunKernel(MP_calcPixelColorPencilPaint, size.width, size.height, source, record);
      ExpectClose(device(0, size, source, record), want, 328, 33.0);
    }
}

TEST_F(PaintingTwins, ComicDeviceFollowsTheCpu) {
  struct Setting {
    float radius, line, fold, steps;
    bool panorama;
  } settings[] = {
      {0.06f, 0.2f, 0.15f, 1.0f, false},
      {0.1f, 1.0f, 1.0f, 1.0f, false},
      {0.02f, 0.01f, 0.0f, 1.0f, true},
  };
  for (const Setting& s : settings)
    for (const Size& size : kSizes) {
      SCOPED_TRACE(testing::Message() << "radius " << s.radius << " fold " << s.fold << " steps " << s.steps
                                      << (s.panorama ? " panorama" : "") << " at " << size.width << "x"
                                      << size.height);
      MP_UI_SetPanoramaMode(s.panorama ? 1 : 0);
      MP_Params base = Base();
      base.previewscalingfactor = 1.0f;
      base.p[0][0] = s.radius;
      base.p[1][0] = s.line;
      base.p[2][0] = s.fold;
      base.p[3][0] = s.steps;
      base.p[4][2] = 0.6f;
      base.p[4][3] = 0.1f;
      base.p[4][4] = 0.05f;
      FilterTest::SetLayer(base, 5, 0, 100.0f);
      const Picture source = Waves(size.width, size.height);
      const MP_Params record = Completed(base, size.width, size.height, 6, static_cast<int>(s.radius * 50.0f));
      const Picture want = FilterTest::RunKernel(MP_calcPixelComicPaint, size.width, size.height, source, record);
      ExpectClose(device(2, size, source, record), want, 2622, 197.0);
    }
}

TEST_F(PaintingTwins, OilpaintTwinAgreesOnClearScenesAndDiffersInItsTieRule) {
  // Radius 0: the 3x3 window on both.
  MP_Params base = Base();
  base.previewscalingfactor = 1.0f;
  FilterTest::SetLayer(base, 1, 0, 100.0f);
  const Size size{9, 7};
  const MP_Params record = Completed(base, size.width, size.height, 2, 1);
  auto grey = [&](Picture& pic, int x, int y, uint16_t v) {
    std::fill_n(&pic[(static_cast<size_t>(y) * size.width + x) * 3], 3, v);
  };
  auto run = [&](const Picture& pic, bool onDevice) {
    return onDevice ? device(1, size, pic, record)
                    : FilterTest::RunKernel(MP_calcPixelOilpaint, size.width, size.height, pic, record);
  };
  const size_t n = static_cast<size_t>(size.width) * size.height * 3;
  // A uniform area stays as it is on both.
  const Picture flat(n, 23456);
  EXPECT_EQ(run(flat, true), flat);
  EXPECT_EQ(run(flat, false), flat);
  // A lone bright pixel takes the mean (8 x 1000 + 10000) / 9 = 2000 on both.
  Picture speck(n, 1000);
  grey(speck, 4, 3, 10000);
  const size_t centre = (3 * size.width + 4) * 3;
  EXPECT_NEAR(run(speck, true)[centre], 2000, 1);
  EXPECT_EQ(run(speck, false)[centre], 2000);
  // A straight edge: the bright side keeps its colour on both; the dark side
  // (no sample darker, three brighter, six equal) takes the mean on the CPU
  // and keeps its colour on the device, where equal samples count for
  // neither side.
  Picture edge(n, 2000);
  for (int y = 0; y < size.height; ++y)
    for (int x = 5; x < size.width; ++x) grey(edge, x, y, 8000);
  const Picture cpu = run(edge, false), gpu = run(edge, true);
  const size_t dark = (3 * size.width + 4) * 3, bright = (3 * size.width + 5) * 3;
  EXPECT_EQ(cpu[bright], 8000);
  EXPECT_NEAR(gpu[bright], 8000, 1);
  EXPECT_EQ(cpu[dark], 4000);
  EXPECT_NEAR(gpu[dark], 2000, 1);
}

TEST_F(PaintingTwins, OilpaintTwinKeepsUniformPicturesAtOddSizesStepsAndPanorama) {
  // The two rules decide differently near their thresholds even without
  // ties (the device counts the centre itself for neither side), so sample
  // pictures are not compared; a uniform picture must stay unchanged on both
  // at every size, with a step of 2 and in panorama mode.
  for (bool panorama : {false, true})
    for (int loopstep : {1, 2})
      for (const Size& size : kSizes) {
        SCOPED_TRACE(testing::Message() << (panorama ? "panorama " : "") << "step " << loopstep << " "
                                        << size.width << "x" << size.height);
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        MP_Params base = Base();
        base.previewscalingfactor = 1.0f;
        base.loopstep = loopstep;
        base.p[0][0] = 0.01f;  // ks 5
        FilterTest::SetLayer(base, 1, 0, 100.0f);
        const Picture flat = FilterTest::Picture(static_cast<size_t>(size.width) * size.height * 3, 12345);
        const MP_Params record = Completed(base, size.width, size.height, 2, 5);
        EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelOilpaint, size.width, size.height, flat, record), flat);
        ExpectClose(device(1, size, flat, record), flat, 1, 1.0);
      }
}

}  // namespace
