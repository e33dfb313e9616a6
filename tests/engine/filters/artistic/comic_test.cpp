// Comic look on the CPU: flat pictures (no ink, posterize steps at both ends
// of "Abstufungen"), full ink on stripes, the step-2 window that leaves the
// centre out, the blend path, in place, large radii and bad input.

#include "engine/filters/artistic/comic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

class Comic : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    // Weights that sum to 16384 in 14 bits: a grey value is its own luminance.
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    params.previewscalingfactor = 1.0f;
    params.unit_kernel_multiplier = 1.0f;
    params.kernel_exponent = 2.0f;
    params.p[0][0] = 0.0f;   // u = 1
    params.p[1][0] = 0.2f;   // e1 = 0.164
    params.p[2][0] = 0.0f;   // no fold: k = 1
    params.p[3][0] = 1.0f;   // q = 0.005
    SetLine(0.8f, 0.4f, 0.2f);
    FilterTest::SetLayer(params, 5, 0, 100.0f);
    MP_calcKernelWidths(1, &params);
  }
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    MP_ArmFrameworkAllocFailure(-1);
    EngineFixture::TearDown();
  }
  void SetLine(float r, float g, float b) {
    params.p[4][2] = r;
    params.p[4][3] = g;
    params.p[4][4] = b;
  }
  MP_Params params;
};

// The posterize factor of the CPU tables.
double Poster(double e, double q) {
  const double low = std::max(0.001, e - std::fmod(e, q));
  return low / std::max(0.001, e);
}

TEST_F(Comic, FlatPictureGetsNoInkAndThePosterizeStepsOfBothEnds) {
  // A flat grey: no luminance difference, m = 0, a = 1, so no line colour;
  // each channel is log2(v + 1) x POST[v] (the grey mean normalised and
  // scaled back to its own luminance v, no fold).
  struct Case {
    float steps;  // "Abstufungen"
    double q;
    uint16_t grey;
  } cases[] = {
      {1.0f, 0.005, 26377},  // 0.4025: in the middle of a fine step
      {1.0f, 0.005, 52100},
      {0.0f, 0.302, 45875},  // 0.7: one step of 0.302 cut off: factor 0.604 / 0.7
      {0.0f, 0.302, 16384},  // 0.25, below the first step: factor 0.001 / 0.25
      {0.0f, 0.302, 0},      // black: unnormalised black mean, factor 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "steps " << c.steps << " grey " << c.grey);
    params.p[3][0] = c.steps;
    const Picture flat = TestPictures::Uniform(9, 7, c.grey, c.grey, c.grey);
    const Picture out = RunKernel(MP_calcPixelComicPaint, 9, 7, flat, params);
    const double v = c.grey / 65535.0;
    const double expected = std::log2(v + 1.0) * Poster(v, c.q) * 65535.0;
    for (int i : {0, (3 * 9 + 4) * 3, (6 * 9 + 8) * 3}) {
      EXPECT_NEAR(out[i], expected, 8.0 + expected * 0.002);
      EXPECT_EQ(out[i + 1], out[i]) << "no line colour";
      EXPECT_EQ(out[i + 2], out[i]);
    }
  }
}

TEST_F(Comic, FullDifferenceInksInTheLineColour) {
  // Columns alternate black and white; the step-2 window of an inner pixel
  // samples only the columns at odd offsets, all of the other colour:
  // m = 1, a = 0, pure line colour times POST[L0].
  params.p[3][0] = 0.0f;  // q = 0.302
  const int w = 8, h = 5;
  Picture stripes(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::fill_n(&stripes[(y * w + x) * 3], 3, x % 2 ? 65535 : 0);
  const Picture out = RunKernel(MP_calcPixelComicPaint, w, h, stripes, params);
  const double white = Poster(1.0, 0.302);
  const double line[3] = {0.8, 0.4, 0.2};
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(out[(2 * w + 3) * 3 + c], line[c] * white * 65535.0, 3.0) << "white pixel";
    EXPECT_NEAR(out[(2 * w + 4) * 3 + c], line[c] * 65535.0, 3.0) << "black pixel, factor 1";
  }
}

TEST_F(Comic, StepTwoWindowLeavesTheCentreAndItsCrossOut) {
  // 3x3: an orange tone in the corners, grey of the same luminance at the
  // centre and its four side neighbours. The centre samples only the
  // corners: its result has the corners' hue (red > green > blue); a window
  // that took the grey centre or the sides would pull the channels together.
  const uint16_t orange[3] = {36044, 18022, 9011};  // luminance 20274 in 14 bits
  const uint16_t grey = 20274;
  Picture pic(27);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) pic[(y * 3 + x) * 3 + c] = (x != 1 && y != 1) ? orange[c] : grey;
  const Picture out = RunKernel(MP_calcPixelComicPaint, 3, 3, pic, params);
  const double v = grey / 65535.0;
  const double post = Poster(v, 0.005);
  const double expected[3] = {std::log2(v + 1.0), std::log2(0.5 * v + 1.0), std::log2(0.25 * v + 1.0)};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[4 * 3 + c], expected[c] * post * 65535.0, 12.0) << c;
}

TEST_F(Comic, BlendPathInPlaceAndPanorama) {
  const int w = 24, h = 18;
  params.p[0][0] = 0.06f;  // u = 3
  MP_calcKernelWidths(3, &params);
  const Picture noise = TestPictures::Noise(w, h, 11);
  const Picture plain = RunKernel(MP_calcPixelComicPaint, w, h, noise, params);
  EXPECT_NE(plain, noise);
  EXPECT_EQ(RunKernel(MP_calcPixelComicPaint, w, h, noise, params, true), plain) << "in place";
  MP_Params p = params;
  FilterTest::SetLayer(p, 5, 0, 0.0f);
  const Picture none = RunKernel(MP_calcPixelComicPaint, w, h, noise, p);
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(none[i], FilterTest::Converted(noise[i])) << i;
  // Full geometry weight over the middle: the masked worker (centre
  // luminance from the float colour) follows the plain one closely.
  p = params;
  FilterTest::SetGeometry(p, 6, 0, {1, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 0.5f});
  const Picture masked = RunKernel(MP_calcPixelComicPaint, w, h, noise, p);
  for (int y = 6; y < 12; ++y)
    for (int x = 8; x < 16; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
        ASSERT_NEAR(masked[i], plain[i], 700) << x << "," << y;
      }
  MP_UI_SetPanoramaMode(1);
  int result = 7;
  const Picture wrapped = RunKernel(MP_calcPixelComicPaint, w, h, noise, params, false, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(wrapped, plain) << "the border columns see across the wrap";
}

TEST_F(Comic, BadInputAndTheDispatcher) {
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelComicPaint"));
  Picture pic = TestPictures::Noise(9, 7, 3);
  Picture dst(pic.size(), 7);
  EXPECT_EQ(MP_calcPixelComicPaint(9, 7, nullptr, dst.data(), 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelComicPaint(9, 7, pic.data(), nullptr, 6, 6, &params), -2);
  EXPECT_EQ(MP_calcPixelComicPaint(9, 7, pic.data(), dst.data(), 6, 6, nullptr), -2);
  MP_ArmFrameworkAllocFailure(0);
  EXPECT_EQ(MP_calcPixelComicPaint(9, 7, pic.data(), dst.data(), 6, 6, &params), -1) << "no plane";
  MP_ArmFrameworkAllocFailure(-1);
  MP_ArmScratchBufferFailure(0);
  EXPECT_EQ(MP_calcPixelComicPaint(9, 7, pic.data(), dst.data(), 6, 6, &params), -1) << "no scratch";
  MP_ArmScratchBufferFailure(-1);
  EXPECT_EQ(dst, Picture(pic.size(), 7)) << "destination untouched";

  // Radius 1 x multiplier 4 = 200 pixels, and beyond the half widths.
  int result = 7;
  for (float multiplier : {4.0f, 40.0f}) {
    SCOPED_TRACE(multiplier);
    params.p[0][0] = 1.0f;
    params.unit_kernel_multiplier = multiplier;
    MP_calcKernelWidths(static_cast<int>(50.0f * multiplier), &params);
    EXPECT_EQ(RunKernel(MP_calcPixelComicPaint, 9, 7, pic, params, false, &result).size(), pic.size());
    EXPECT_EQ(result, 0);
  }
  // Sliders that are not numbers, 1x1 and two rows: a result, no crash.
  for (int row : {0, 1, 2, 3}) params.p[row][0] = std::numeric_limits<float>::quiet_NaN();
  for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 2}, std::pair{9, 7}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    const Picture small = TestPictures::Noise(w, h, 4);
    RunKernel(MP_calcPixelComicPaint, w, h, small, params, false, &result);
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
