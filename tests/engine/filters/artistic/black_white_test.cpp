// Local black-and-white threshold on the CPU: the percentile ends
// ("Weißpunkt" 100 % and 0), a two-level picture with a known answer, the
// mask curve, the panorama wrap, the radius clamp and the failure paths.

#include "engine/filters/artistic/black_white.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class BlackWhite : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    // Weights of exact binary fractions: luminance 1.0 is reachable and the
    // 16-bit plane of a grey pixel is its own value.
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 1.0f;
    params.loopstep = 1;
    params.cpu_loopstep_mulitplier = 1000.0f;  // step 1 for every radius below 1000
    params.p[0][0] = 0.006f;                   // r = 3
    params.p[1][0] = 0.5f;
    FilterTest::SetFlatCurve(params, 2, 1.0f);
    FilterTest::SetLayer(params, 3, 0, 100.0f);
    MP_calcKernelWidths(3, &params);
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    EngineFixture::TearDown();
  }
  MP_Params params;
};

bool IsBlackOrWhite(const Picture& pic) {
  for (uint16_t v : pic)
    if (v != 0 && v != 65535) return false;
  return true;
}

TEST_F(BlackWhite, FullWhitePointMakesOnlyLuminanceOneWhite) {
  const int w = 24, h = 16;
  Picture pic = TestPictures::Noise(w, h, 5);
  for (size_t i = 0; i < pic.size(); i += 3 * 5) pic[i] = pic[i + 1] = pic[i + 2] = 65535;
  params.p[1][0] = 1.0f;
  const Picture out = RunKernel(MP_calcPixelBlackWhite, w, h, pic, params);
  for (size_t i = 0; i < pic.size(); i += 3) {
    const bool white = pic[i] == 65535 && pic[i + 1] == 65535 && pic[i + 2] == 65535;
    ASSERT_EQ(out[i], white ? 65535 : 0) << i / 3;
    ASSERT_EQ(out[i + 1], out[i]);
    ASSERT_EQ(out[i + 2], out[i]);
  }
}

TEST_F(BlackWhite, ZeroWhitePointWhitensWhatLiesAboveTheDarkestBinAround) {
  // Left half 10000 (bin 39), right half 50000: a right pixel whose window
  // reaches a left column is above the darkest bin (40 / 256 = 0.156) and
  // turns white; every other pixel is black (10000 / 65535 = 0.1526 < 0.156,
  // and a window of 50000 alone has its own bin as the darkest).
  const int w = 40, h = 9;
  Picture pic = TestPictures::Uniform(w, h, 10000, 10000, 10000);
  for (int y = 0; y < h; ++y)
    for (int x = 20; x < w; ++x)
      for (int c = 0; c < 3; ++c) pic[(y * w + x) * 3 + c] = 50000;
  params.p[1][0] = 0.0f;
  const Picture out = RunKernel(MP_calcPixelBlackWhite, w, h, pic, params);
  for (int y = 0; y < h; ++y) {
    int reach = 0;  // widest half width of the rows the window keeps at this row
    for (int ky = -3; ky <= 3; ++ky)
      if (y + ky >= 0 && y + ky < h) reach = std::max<int>(reach, params.lx[500 + ky]);
    for (int x = 0; x < w; ++x) {
      const bool white = x >= 20 && x - reach < 20;
      ASSERT_EQ(out[(y * w + x) * 3], white ? 65535 : 0) << x << "," << y;
    }
  }
}

TEST_F(BlackWhite, MaskCurveMixesWithThePicture) {
  const int w = 20, h = 12;
  const Picture noise = TestPictures::Noise(w, h, 9);
  const Picture pure = RunKernel(MP_calcPixelBlackWhite, w, h, noise, params);
  EXPECT_TRUE(IsBlackOrWhite(pure));
  EXPECT_NE(pure, Picture(pure.size(), 0));
  EXPECT_NE(pure, Picture(pure.size(), 65535));
  EXPECT_EQ(RunKernel(MP_calcPixelBlackWhite, w, h, noise, params, true), pure) << "in place";
  FilterTest::SetFlatCurve(params, 2, 0.0f);
  const Picture none = RunKernel(MP_calcPixelBlackWhite, w, h, noise, params);
  for (size_t i = 0; i < none.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(noise[i])) << i;
  FilterTest::SetFlatCurve(params, 2, 0.5f);
  const Picture half = RunKernel(MP_calcPixelBlackWhite, w, h, noise, params);
  for (size_t i = 0; i < half.size(); i += 5) ASSERT_NEAR(half[i], (noise[i] + pure[i]) / 2.0, 1.0) << i;
}

TEST_F(BlackWhite, PanoramaWindowsWrapAcrossTheSideEdges) {
  const int w = 30, h = 10;
  const Picture noise = TestPictures::Noise(w, h, 13);
  auto roll = [&](const Picture& pic, int shift) {
    Picture out(pic.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) out[(y * w + (x + shift) % w) * 3 + c] = pic[(y * w + x) * 3 + c];
    return out;
  };
  MP_UI_SetPanoramaMode(1);
  const Picture out = RunKernel(MP_calcPixelBlackWhite, w, h, noise, params);
  EXPECT_EQ(RunKernel(MP_calcPixelBlackWhite, w, h, roll(noise, 7), params), roll(out, 7));
}

TEST_F(BlackWhite, RadiusBeyond500IsHeldThereAndFailuresLeaveTheDestination) {
  // r = p * 500 * multiplier: with the multiplier 4 a full slider asks for
  // 2000 rows, four times what the half widths cover.
  MP_calcKernelWidths(500, &params);
  const int w = 36, h = 20;
  const Picture noise = TestPictures::Noise(w, h, 2);
  params.p[0][0] = 1.0f;
  const Picture at500 = RunKernel(MP_calcPixelBlackWhite, w, h, noise, params);
  params.unit_kernel_multiplier = 4.0f;
  EXPECT_EQ(RunKernel(MP_calcPixelBlackWhite, w, h, noise, params), at500);
  // A coarser loop step samples fewer neighbours but stays black and white.
  params.loopstep = 4;
  EXPECT_TRUE(IsBlackOrWhite(RunKernel(MP_calcPixelBlackWhite, w, h, noise, params)));

  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelBlackWhite"));
  Picture tiny(3, 5), out(3, 9);
  MP_Params record = params;
  EXPECT_EQ(MP_calcPixelBlackWhite(1 << 30, 1 << 30, tiny.data(), out.data(), 6, 6, &record), MP_OUTOFMEMORY);
  EXPECT_EQ(out, Picture(3, 9));
  EXPECT_EQ(MP_calcPixelBlackWhite(3, 1, nullptr, out.data(), 6, 6, &record), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelBlackWhite(3, 1, tiny.data(), nullptr, 6, 6, &record), MP_ZEROPOINTER);
}

}  // namespace
