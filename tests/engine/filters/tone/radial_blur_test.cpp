// Radial blur: the sine table, the sweep's sample count and step (the same
// angle at every preview scale), identities (no length, no angle, the
// centre), arcs that leave the picture, and a hand-computed arc mean.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/filters/tone/radial_blur.h"
#include "engine/filters/tone/sine_table.h"
#include "engine/filters/tone/tone_frame.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Record(float length, float angle) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = length;
  p.p[1][0] = angle;
  return p;
}

class RadialBlur : public ToneKernelTest {};

TEST_F(RadialBlur, SineTableAndSweep) {
  MP_Params p = Record(0.3f, 0.55f);
  MP_runTablePass(MP_fillSineLUT, MP_kernelTask(&p), MP_tableJobsCapped());
  EXPECT_FLOAT_EQ(MP_LUTFloat1[0], 0.0f);
  EXPECT_NEAR(MP_LUTFloat1[16384], 1.0f, 1e-6f);  // a quarter of the 65535-entry period
  EXPECT_NEAR(MP_LUTFloat1[32768], 0.0f, 1e-4f);
  EXPECT_NEAR(MP_LUTFloat1[49151], -1.0f, 1e-6f);
  EXPECT_NEAR(MP_LUTFloat1[65535], 0.0f, 1e-6f);

  // Defaults: n = 60; A = -0.05 x 2 pi; step = trunc(0.002 A 2670136) = -1677.
  MP_RadialSweep full = MP_radialBlurSweep(&p);
  EXPECT_EQ(full.samples, 60);
  EXPECT_EQ(full.step, static_cast<int>(0.002f * (1.0f - 0.55f - 0.5f) * 2.0f * 3.1415927f * 2670136.0f));
  p.previewscalingfactor = 0.5f;
  const MP_RadialSweep half = MP_radialBlurSweep(&p);
  EXPECT_EQ(half.samples, 30);
  EXPECT_NEAR(static_cast<double>(half.step) * half.samples, static_cast<double>(full.step) * full.samples, 60.0)
      << "the preview sweeps the same angle";
  p.previewscalingfactor = 0.001f;
  EXPECT_EQ(MP_radialBlurSweep(&p).samples, 0);
  MP_Params wild = Record(1.0e9f, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(MP_radialBlurSweep(&wild).samples, 200);
  EXPECT_EQ(MP_radialBlurSweep(&wild).step, 0);
}

TEST_F(RadialBlur, IdentitiesOfLengthAngleAndTheCentre) {
  const int w = 40, h = 30;
  const Picture noise = TestPictures::Noise(w, h, 6);
  const Picture kept = tonetest::runBoth(MP_calcPixelRadialBlur, w, h, noise, Record(0.0f, 0.8f));
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(kept[i], FilterTest::Converted(noise[i])) << i;
  MP_Params preview = Record(0.3f, 0.8f);
  preview.previewscalingfactor = 0.001f;  // n = 0
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelRadialBlur, w, h, noise, preview), FilterTest::RunKernel(MP_calcPixelRadialBlur, w, h, noise, Record(0.0f, 0.8f)));

  // "Winkel" 0.5: every sample is the pixel itself up to the table's
  // precision, which may truncate a position to the neighbour below; the
  // mean of 200 equal samples in single precision may come out a level low.
  const Picture still = tonetest::runBoth(MP_calcPixelRadialBlur, w, h, noise, Record(1.0f, 0.5f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t* got = &still[3 * (y * w + x)];
      bool match = false;
      for (int ny = std::max(0, y - 1); ny <= y && !match; ++ny)
        for (int nx = std::max(0, x - 1); nx <= x && !match; ++nx)
          match = std::abs(got[0] - noise[3 * (ny * w + nx)]) <= 1;
      ASSERT_TRUE(match) << x << "," << y;
    }

  // The centre pixel samples only itself.
  const Picture turned = tonetest::runBoth(MP_calcPixelRadialBlur, w, h, noise, Record(1.0f, 0.9f));
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(turned[3 * (15 * w + 20) + c], FilterTest::Converted(noise[3 * (15 * w + 20) + c]));
}

TEST_F(RadialBlur, ArcMeanAndSamplesOutsideThePicture) {
  // A picture bright in its left half; the pixel straight above the centre
  // (r = 10) sweeps 200 samples over about 0.4 x 1 x pi radians: to the left
  // (bright) for "Winkel" 1, to the right (dark) for "Winkel" 0.
  const int w = 40, h = 40;
  Picture halves(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::fill_n(&halves[3 * (y * w + x)], 3, uint16_t(x < 20 ? 60000 : 0));
  for (float angle : {1.0f, 0.0f}) {
    SCOPED_TRACE(angle);
    const MP_Params p = Record(1.0f, angle);
    const MP_RadialSweep sweep = MP_radialBlurSweep(&p);
    ASSERT_EQ(sweep.samples, 200);
    // Sample k at angle -pi/2 - pi/2 + k s: column trunc(20 - 10 sin(a)).
    double sum = 0;
    for (int k = 0; k < sweep.samples; ++k) {
      const double a = std::atan2(-10.0, 0.0) - 1.5707964 + k * sweep.step / 2670136.0;
      sum += static_cast<int>(20 - 10 * std::sin(a)) < 20 ? 60000 : 0;
    }
    const Picture got = tonetest::runBoth(MP_calcPixelRadialBlur, w, h, halves, p);
    // The table may put the first sample, right on the border, on the other side.
    EXPECT_NEAR(got[3 * (10 * w + 20)], sum / sweep.samples, 60000.0 / 200 + 1);
    if (angle == 1.0f) {
      EXPECT_GT(got[3 * (10 * w + 20)], 59000);
    } else {
      EXPECT_LT(got[3 * (10 * w + 20)], 1000);
    }
  }

  // Corner pixels lie outside the inner circle: only samples inside count,
  // so a flat picture stays flat everywhere.
  const Picture flat = TestPictures::Uniform(w, h, 30000, 20000, 10000);
  const Picture flatOut = tonetest::runBoth(MP_calcPixelRadialBlur, w, h, flat, Record(1.0f, 0.0f));
  for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(flatOut[i], flat[i], 1) << i;

  Picture pixel = {1, 2, 3};
  MP_Params p = Record(0.3f, 0.55f);
  EXPECT_EQ(MP_calcPixelRadialBlur(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(pixel, (Picture{1, 2, 3}));
}

}  // namespace
