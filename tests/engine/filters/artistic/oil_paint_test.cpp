// Oil-paint majority filter on the CPU: hand-computed windows (lone bright
// pixel, straight edge, step-2 window without its centre), uniform areas
// under every window form, the blend path, in place, large radii and bad
// input.

#include "engine/filters/artistic/oil_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Oilpaint : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 2.0f;
    params.loopstep = 1;
    params.cpu_loopstep_mulitplier = 1000.0f;  // loop step 1 for every kernel size below 1000
    FilterTest::SetLayer(params, 1, 0, 100.0f);
    SetRadius(0.0f);
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
  // The slider and the half widths the executor fills for it.
  void SetRadius(float slider) {
    params.p[0][0] = slider;
    const int size = static_cast<int>(static_cast<int>(slider * 500.0f * params.previewscalingfactor) *
                                      params.unit_kernel_multiplier);
    MP_calcKernelWidths(size < 1 ? 1 : size, &params);
  }
  MP_Params params;
};

Picture Flat(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
  Picture pic;
  for (int i = 0; i < w * h; ++i) pic.insert(pic.end(), {r, g, b});
  return pic;
}

void SetGrey(Picture& pic, int w, int x, int y, uint16_t v) {
  for (int c = 0; c < 3; ++c) pic[(static_cast<size_t>(y) * w + x) * 3 + c] = v;
}

TEST_F(Oilpaint, RadiusZeroIsAThreeByThreeWindowAndALoneBrightPixelTakesTheMean) {
  // 7x7 grey 1000 with one pixel of 10000 at (3, 3). Radius 0 gives ks = 1
  // and half widths 1: the 3x3 window. The bright pixel has d = 8 of n = 9
  // darker (8 >= floor(27/4) = 6): mean (8 * 1000 + 10000) / 9 = 2000. Its
  // eight neighbours see no darker sample (d = 0): they take the same mean.
  // Pixels two away do not see the bright one and stay 1000.
  const int w = 7, h = 7;
  Picture pic = Flat(w, h, 1000, 1000, 1000);
  SetGrey(pic, w, 3, 3, 10000);
  const Picture out = RunKernel(MP_calcPixelOilpaint, w, h, pic, params);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool near = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1;
      EXPECT_EQ(out[(y * w + x) * 3], near ? 2000 : 1000);
    }
  // A lone dark pixel on a bright ground: d = 0, the mean (8 * 9000 + 0) / 9.
  Picture dark = Flat(w, h, 9000, 9000, 9000);
  SetGrey(dark, w, 3, 3, 0);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, w, h, dark, params)[(3 * w + 3) * 3], 8000);
}

TEST_F(Oilpaint, StraightEdgeKeepsTheBrightSideAndAveragesTheDarkSide) {
  // Columns 0..3 at 2000, 4..7 at 8000, 3x3 windows. Pixel (4, y) on the
  // bright side has three darker samples among nine (2 < 3 < 6): kept.
  // Pixel (3, y) on the dark side has none: the mean (6 * 2000 + 3 * 8000) / 9.
  const int w = 8, h = 5;
  Picture pic = Flat(w, h, 2000, 2000, 2000);
  for (int y = 0; y < h; ++y)
    for (int x = 4; x < w; ++x) SetGrey(pic, w, x, y, 8000);
  const Picture out = RunKernel(MP_calcPixelOilpaint, w, h, pic, params);
  EXPECT_EQ(out[(2 * w + 4) * 3], 8000);
  EXPECT_EQ(out[(2 * w + 3) * 3], 4000);
  EXPECT_EQ(out[(2 * w + 1) * 3], 2000);
}

TEST_F(Oilpaint, LoopStepTwoSamplesTheFourDiagonalsWithoutTheCentre) {
  // ks = 1 with step 2: ks is cut to 0 and raised to 1; rows and columns
  // -1 and +1 only. The centre (3000) sees its corners 1000, 1000, 1000 and
  // 5000: d = 3 of n = 4 (3 >= floor(12/4) = 3), the mean of the corners
  // (3 * 1000 + 5000) / 4 = 2000 without the centre itself.
  params.loopstep = 2;
  const int w = 3, h = 3;
  Picture pic = Flat(w, h, 3000, 3000, 3000);
  SetGrey(pic, w, 0, 0, 1000);
  SetGrey(pic, w, 2, 0, 1000);
  SetGrey(pic, w, 0, 2, 1000);
  SetGrey(pic, w, 2, 2, 5000);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, w, h, pic, params)[(1 * w + 1) * 3], 2000);
}

TEST_F(Oilpaint, UniformAreaIsUnchangedUnderEveryWindow) {
  struct Case {
    float radius;
    int loopstep;
    bool panorama;
    float multiplier;
  } cases[] = {{0.0f, 1, false, 1.0f}, {0.01f, 1, false, 1.0f}, {0.01f, 2, false, 1.0f},
               {0.01f, 3, true, 1.0f},  {0.02f, 1, true, 1.0f},  {0.25f, 4, false, 1.0f},
               {1.0f, 1, false, 4.0f},  {1.0f, 2, true, 4.0f}};
  const int w = 23, h = 17;
  const Picture flat = Flat(w, h, 12345, 2345, 40000);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << " step " << c.loopstep << " pano " << c.panorama
                                    << " multiplier " << c.multiplier);
    params.loopstep = c.loopstep;
    params.unit_kernel_multiplier = c.multiplier;
    SetRadius(c.radius);
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    int result = 7;
    EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, w, h, flat, params, false, &result), flat);
    EXPECT_EQ(result, 0);
  }
}

TEST_F(Oilpaint, BlendPathInPlaceAndPanorama) {
  const int w = 24, h = 18;
  SetRadius(0.006f);  // ks 3
  const Picture noise = TestPictures::Noise(w, h, 5);
  const Picture plain = RunKernel(MP_calcPixelOilpaint, w, h, noise, params);
  EXPECT_NE(plain, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, w, h, noise, params, true), plain) << "in place";
  MP_Params p = params;
  FilterTest::SetGeometry(p, 2, 0, {1, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
  const Picture masked = RunKernel(MP_calcPixelOilpaint, w, h, noise, p);
  for (int y = 6; y < 12; ++y)
    for (int x = 8; x < 16; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        ASSERT_NEAR(masked[i], plain[i], 1) << x << "," << y;
      }
  FilterTest::SetLayer(p, 1, 0, 0.0f);
  std::memset(p.p[2], 0, sizeof p.p[2]);
  const Picture none = RunKernel(MP_calcPixelOilpaint, w, h, noise, p);
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(noise[i])) << i;

  // Panorama: column 0 of a dark row sees the bright last column across the
  // wrap (3x3 window: three bright samples of nine, d = 0 for the dark pixel:
  // the mean), without panorama only dark samples.
  SetRadius(0.0f);
  Picture edge = Flat(8, 3, 1000, 1000, 1000);
  for (int y = 0; y < 3; ++y) SetGrey(edge, 8, 7, y, 10000);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 8, 3, edge, params)[(1 * 8) * 3], 1000);
  MP_UI_SetPanoramaMode(1);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 8, 3, edge, params)[(1 * 8) * 3], 4000);
}

TEST_F(Oilpaint, BadInputAndTheDispatcher) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelOilpaint"));
  Picture pic = TestPictures::Noise(9, 7, 3);
  Picture dst(pic.size(), 7);
  EXPECT_EQ(MP_calcPixelOilpaint(9, 7, nullptr, dst.data(), 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelOilpaint(9, 7, pic.data(), nullptr, 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelOilpaint(9, 7, pic.data(), dst.data(), 6, 6, nullptr), -2);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelOilpaint(9, 7, pic.data(), dst.data(), 6, 6, &params), -1);
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(dst, Picture(pic.size(), 7)) << "destination untouched";

  // A radius slider that is not a number counts as 0: the 3x3 window.
  const Picture radius0 = RunKernel(MP_calcPixelOilpaint, 9, 7, pic, params);
  params.p[0][0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 9, 7, pic, params), radius0);

  // Radius beyond the half widths (slider 1 x multiplier 4 = 2000 pixels):
  // held to 500 rows, the executor's zeroed half widths read in range.
  params.unit_kernel_multiplier = 4.0f;
  SetRadius(1.0f);
  int result = 7;
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 9, 7, pic, params, false, &result).size(), pic.size());
  EXPECT_EQ(result, 0);

  // Tiny pictures: 1x1 keeps its pixel, two rows run.
  SetRadius(0.1f);
  const Picture one = {100, 200, 300};
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 1, 1, one, params), one);
  const Picture two = TestPictures::Noise(5, 2, 4);
  EXPECT_EQ(RunKernel(MP_calcPixelOilpaint, 5, 2, two, params, false, &result).size(), two.size());
  EXPECT_EQ(result, 0);
}

}  // namespace
