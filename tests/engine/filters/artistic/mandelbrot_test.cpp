// Mandelbrot fractal on the CPU: a hand-computed corner pixel, the opacity
// fade, the symmetry about the real axis, grey colour weights, the eight
// passes and the start-up overview of the position picker.

#include "engine/filters/artistic/mandelbrot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/progress_hook.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_traits.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

using FilterTest::Picture;
using FilterTest::RunKernel;

// The operator's default values, as the position picker's overview uses them.
MP_Params PickerRecord(float opacityPercent) {
  MP_Params params;
  std::memset(&params, 0, sizeof params);
  params.p[0][0] = 0.0241f;
  params.p[2][0] = 0.25f;
  params.p[3][0] = 0.25f;
  params.p[4][0] = 0.5f;
  params.p[6][0] = 0.5f;
  params.p[6][1] = 0.5f;
  params.p[7][2] = 0.5f;
  params.p[7][3] = 0.7f;
  params.p[7][4] = 0.7f;
  params.p[8][1] = opacityPercent;
  return params;
}

class Mandelbrot : public EngineFixture {};

TEST_F(Mandelbrot, CornerPixelEscapesAfterOneStep) {
  // 1 x 1, default view: c = (-0.65 - 1.65, -1.65) = (-2.3, -1.65) lies
  // outside radius 2 after the first step, so iter = 1. spread =
  // 64 + 0.25^1.5 * 1024 = 192, twirl 1, offset 0.5: every channel takes
  // the triangle wave at 1/192 + 0.5, 1 - 0.50521 = 0.49479, weighted by its
  // colour over the largest colour (0.701).
  const MP_Params params = PickerRecord(100);
  const Picture out = RunKernel(MP_calcPixelMandelbrot, 1, 1, Picture{1, 2, 3}, params);
  const double wave = 1.0 - (1.0 / 192.0 + 0.5);
  const double weights[3] = {0.501 / 0.701, 1.0, 1.0};
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[c], weights[c] * wave * 65535.0, 1.0) << c;
}

TEST_F(Mandelbrot, OpacityFadesTheFractalOverTheSource) {
  const int w = 64, h = 48;
  const Picture source(w * h * 3, 30000);
  MP_Params full = PickerRecord(100);
  Picture fractal(w * h * 3, 0);
  Picture copy = source;
  ASSERT_EQ(MP_calcPixelMandelbrot(w, h, copy.data(), fractal.data(), 6, 6, &full), MP_SUCCESS);
  EXPECT_EQ(copy, source);  // a separate destination leaves the source alone

  MP_Params none = PickerRecord(0);
  Picture out(w * h * 3, 0);
  MP_calcPixelMandelbrot(w, h, copy.data(), out.data(), 6, 6, &none);
  EXPECT_EQ(out, Picture(w * h * 3, FilterTest::Converted(30000)));

  // Half opacity in place: the mean of picture and fractal.
  MP_Params half = PickerRecord(50);
  MP_calcPixelMandelbrot(w, h, copy.data(), copy.data(), 6, 6, &half);
  for (size_t i = 0; i < copy.size(); i += 37) EXPECT_NEAR(copy[i], (30000.0 + fractal[i]) / 2, 1.0) << i;

  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, nullptr, out.data(), 6, 6, &full), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelMandelbrot(w, h, copy.data(), nullptr, 6, 6, &full), MP_ZEROPOINTER);
  EXPECT_EQ(MP_calcPixelMandelbrot(0, h, copy.data(), out.data(), 6, 6, &full), MP_SUCCESS);
}

TEST_F(Mandelbrot, WideAndSquareViewsAreSymmetricAboutTheRealAxis) {
  // The vertical extent is divided by width / height, so the real axis runs
  // through the middle row of every shape: rows m - k and m + k agree.
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{80, 80}, Shape{120, 60}, Shape{50, 90}}) {
    SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
    const Picture out = RunKernel(MP_calcPixelMandelbrot, s.w, s.h, Picture(s.w * s.h * 3, 0), PickerRecord(100));
    const int m = s.h / 2;
    for (int k = 1; k < m; ++k)
      for (int i = 0; i < s.w * 3; ++i) ASSERT_EQ(out[(m - k) * s.w * 3 + i], out[(m + k) * s.w * 3 + i]) << k;
    // The middle of the view lies in the main cardioid: black.
    EXPECT_EQ(out[(m * s.w + s.w / 2) * 3], 0);
  }
}

TEST_F(Mandelbrot, BlackColourGivesEqualWeightsAndTwirlOneAGreyPicture) {
  // Colour (0, 0, 0): v = 0.001, every channel weighs 0.001 / 0.001 = 1;
  // twirl 0.5 gives 0.2 + 0.8 = 1, so the three periods are equal.
  MP_Params params = PickerRecord(100);
  params.p[7][2] = params.p[7][3] = params.p[7][4] = 0.0f;
  params.p[5][0] = 0.12f;  // two subsamples per axis
  const Picture out = RunKernel(MP_calcPixelMandelbrot, 40, 30, Picture(40 * 30 * 3, 0), params);
  bool coloured = false;
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]);
    ASSERT_EQ(out[i], out[i + 2]);
    coloured = coloured || out[i] > 0;
  }
  EXPECT_TRUE(coloured);
}

std::vector<float> g_reports;
void Record(int, float value) { g_reports.push_back(value); }

TEST_F(Mandelbrot, EightPassesOnTheWholeImage) {
  EXPECT_TRUE(MP_kernelNeedsWholeImage("MP_calcPixelMandelbrot"));
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelMandelbrot"));
  for (int h : {3, 40, 2000}) {
    SCOPED_TRACE(h);
    g_reports.clear();
    const MP_ProgressSink previous = MP_SetProgressSink(Record);
    Picture src(static_cast<size_t>(4) * h * 3, 0), dst(src.size(), 7);
    MP_Params params = PickerRecord(100);
    ASSERT_EQ(MP_ExecuteKernelCPU("MP_calcPixelMandelbrot", 4, h, src.data(), dst.data(), 6, 6, &params, 3, 0, 1),
              MP_SUCCESS);
    MP_SetProgressSink(previous);
    ASSERT_EQ(g_reports.size(), 8u);
    EXPECT_FLOAT_EQ(g_reports.back(), 1.0f);
    EXPECT_EQ(std::count(dst.begin(), dst.end(), 7), 0);
  }
}

TEST_F(Mandelbrot, StartUpOverviewIsTheKernelsPicture) {
  const int n = MP_POSITIONPICKER_SIZE;
  ASSERT_EQ(n, 250);
  Picture out = RunKernel(MP_calcPixelMandelbrot, n, n, Picture(n * n * 3, 0), PickerRecord(100), true);
  const Picture startUp(MP_PositionPickerPicture, MP_PositionPickerPicture + n * n * 3);
  EXPECT_EQ(startUp, out);
}

}  // namespace
