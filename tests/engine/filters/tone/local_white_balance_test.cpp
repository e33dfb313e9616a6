// Automatic local white balance: identities (strength 0, a neutral grey,
// black), the radius and step rules at their limits, a colour cast pulled
// towards neutral, the top rows in panorama mode, and pictures too narrow for
// the sampling step.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/settings.h"
#include "engine/filters/smoothcontrast/kernelframe.h"
#include "engine/filters/tone/local_white_balance.h"
#include "engine/framework/kernel_extent.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

// Radius slider for r0 pixels at full scale, nudged up so that the
// single-precision product does not fall just below r0.
float RadiusFor(int r0) { return (static_cast<float>(r0) + 0.01f) / 500.0f; }

MP_Params Record(float radius, float strength) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = radius;
  p.p[1][0] = strength;
  p.cpu_loopstep_mulitplier = 17.5f;  // the executor's value at sample rate 1
  int r = 0, s = 0;
  MP_calcKernelRadiusAndStep(&p, 0, &r, &s);
  MP_calcKernelWidths(r, &p);
  return p;
}

class LocalWhiteBalance : public ToneKernelTest {};

TEST_F(LocalWhiteBalance, RadiusAndStepRules) {
  struct Case {
    float slider;
    int loopstep;
    float multiplier;
    int radius, step;
  } cases[] = {
      {0.0f, 1, 17.5f, 1, 1},            // radius 0 still samples the neighbours
      {RadiusFor(10), 1, 17.5f, 10, 1},
      {RadiusFor(10), 2, 17.5f, 10, 2},
      {RadiusFor(40), 1, 17.5f, 39, 3},  // step 1 + 40 / 17 = 3
      {RadiusFor(10), 1, 4.0f, 9, 3},   // step 1 + 10 / 4 = 3, r lowered to 9
      {RadiusFor(10), 1, 0.0f, 1, 11},  // a multiplier of 0 counts as 1; r cut to 0, then 1
      {4.0f, 1, 1000.0f, 500, 1},       // held to the 500-row tables
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slider) + " step " + std::to_string(c.loopstep) + " / " +
                 std::to_string(c.multiplier));
    MP_Params p = tonetest::record(2);
    p.p[0][0] = c.slider;
    p.loopstep = c.loopstep;
    p.cpu_loopstep_mulitplier = c.multiplier;
    int r = 0, s = 0;
    MP_calcKernelRadiusAndStep(&p, 0, &r, &s);
    EXPECT_EQ(r, c.radius);
    EXPECT_EQ(s, c.step);
  }
}

TEST_F(LocalWhiteBalance, IdentitiesOfStrengthGreyAndBlack) {
  const int w = 29, h = 21;
  // Strength 0: every pixel comes back through the float conversion.
  const Picture noise = TestPictures::Noise(w, h, 5);
  const Picture kept = tonetest::runBoth(MP_calcPixelLocalWhitebalance, w, h, noise, Record(RadiusFor(4), 0.0f));
  for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(kept[i], FilterTest::Converted(noise[i])) << i;

  // A ruvazod grey picture: a = (g^2, g^2, g^2), n = 1, K = 1.99999 and the
  // factor (K - 1)^2 b + 1 - b is within 2e-5 of 1.
  Picture grey = TestPictures::Noise(w, h, 6, 3000, 62000);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  const Picture greyOut = tonetest::runBoth(MP_calcPixelLocalWhitebalance, w, h, grey, Record(RadiusFor(3), 1.0f));
  EXPECT_LE(tonetest::maxDiff(greyOut, grey), 1);

  // Black surroundings and black pixels: the factor is 1, nothing turns into a number out of range.
  Picture dark(grey.size(), 0);
  dark[3 * (10 * w + 14)] = 30000;  // one red pixel among black ones
  const Picture darkOut = tonetest::runBoth(MP_calcPixelLocalWhitebalance, w, h, dark, Record(RadiusFor(3), 1.0f));
  for (size_t i = 0; i < dark.size(); ++i) {
    if (i != 3 * (10 * w + 14)) {
      ASSERT_EQ(darkOut[i], 0) << i;
    }
  }
}

TEST_F(LocalWhiteBalance, ACastOfTheSurroundingsIsPulledTowardsNeutral) {
  // A flat orange-tinted grey (R 36000, G 30000, B 24000): the normalised
  // cast is n = (1, 0.694, 0.444) (levels squared), K = 1 + 0.33333 x 2.138,
  // and at full strength (b = 0.45) each channel is multiplied by
  // (K - n_c)^2 x 0.45 + 0.55: red the least, blue the most.
  const int w = 15, h = 11;
  const Picture tinted = TestPictures::Uniform(w, h, 36000, 30000, 24000);
  const Picture got = tonetest::runBoth(MP_calcPixelLocalWhitebalance, w, h, tinted, Record(RadiusFor(3), 1.0f));
  const double a[3] = {36000.0 * 36000.0, 30000.0 * 30000.0, 24000.0 * 24000.0};
  double n[3], k = 1.0;
  for (int c = 0; c < 3; ++c) {
    n[c] = a[c] / a[0];
    k += 0.33333 * n[c];
  }
  const double source[3] = {36000, 30000, 24000};
  for (size_t i = 0; i < got.size(); ++i) {
    const int c = static_cast<int>(i % 3);
    const double want = std::min(65535.0, source[c] * ((k - n[c]) * (k - n[c]) * 0.45 + 0.55));
    // The mean level is truncated before it is squared: a few levels.
    ASSERT_NEAR(got[i], want, 6.0) << i;
  }
  EXPECT_LT(got[0] / 36000.0, got[2] / 24000.0) << "blue is lifted more than red";
}

TEST_F(LocalWhiteBalance, PanoramaTopRowsStartAtRowZeroAndColumnsWrap) {
  // Step 2, radius 4: outside panorama mode the pixel in row 1 samples rows
  // -1 + 2 = 1, 3, 5 (the grid from -4); in panorama mode rows 0 .. 5 - so a
  // strongly coloured row 0 changes row 1 only in panorama mode.
  const int w = 12, h = 10;
  Picture pic = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  for (int x = 0; x < w; ++x) {
    pic[3 * x] = 40000;
    pic[3 * x + 2] = 20000;
  }
  MP_Params p = Record(RadiusFor(4), 1.0f);
  p.loopstep = 2;
  int r = 0, s = 0;
  MP_calcKernelRadiusAndStep(&p, 0, &r, &s);
  ASSERT_EQ(r, 4);
  ASSERT_EQ(s, 2);
  const Picture plain = FilterTest::RunKernel(MP_calcPixelLocalWhitebalance, w, h, pic, p);
  MP_UI_SetPanoramaMode(1);
  const Picture wrapped = FilterTest::RunKernel(MP_calcPixelLocalWhitebalance, w, h, pic, p);
  MP_UI_SetPanoramaMode(0);
  for (int x = 0; x < w; ++x) {
    SCOPED_TRACE(x);
    const uint16_t* a = &plain[3 * (w + x)];
    const uint16_t* b = &wrapped[3 * (w + x)];
    EXPECT_LE(std::abs(a[0] - a[2]), 1) << "grey surroundings keep grey";
    EXPECT_GT(std::abs(b[0] - b[2]), 100) << "row 0's cast reaches row 1";
  }
  // In panorama mode the columns wrap: a shift of the picture shifts the result.
  Picture noise = TestPictures::Noise(w, h, 9);
  Picture rolled(noise.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) rolled[3 * (y * w + (x + 5) % w) + c] = noise[3 * (y * w + x) + c];
  MP_UI_SetPanoramaMode(1);
  const Picture once = FilterTest::RunKernel(MP_calcPixelLocalWhitebalance, w, h, noise, p);
  const Picture shifted = FilterTest::RunKernel(MP_calcPixelLocalWhitebalance, w, h, rolled, p);
  MP_UI_SetPanoramaMode(0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(shifted[3 * (y * w + (x + 5) % w) + c], once[3 * (y * w + x) + c]) << x << "," << y;
}

TEST_F(LocalWhiteBalance, PicturesNarrowerThanTheStepKeepTheirColourAndBadInputFails) {
  // Step 11 on a picture two pixels wide: the grid from -r skips every
  // column, no sample lands, and the pixels keep their colour.
  const int w = 2, h = 3;
  const Picture pic = TestPictures::Noise(w, h, 2, 1000, 64000);
  MP_Params p = Record(RadiusFor(10), 1.0f);
  p.cpu_loopstep_mulitplier = 0.0f;
  const Picture got = tonetest::runBoth(MP_calcPixelLocalWhitebalance, w, h, pic, p);
  for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(got[i], FilterTest::Converted(pic[i])) << i;

  // Absurd sliders and half widths stay inside the tables.
  MP_Params wild = Record(RadiusFor(3), 1.0f);
  wild.p[0][0] = std::numeric_limits<float>::infinity();
  wild.p[1][0] = std::numeric_limits<float>::quiet_NaN();
  for (short& lx : wild.lx) lx = 30000;
  int result = -9;
  FilterTest::RunKernel(MP_calcPixelLocalWhitebalance, 9, 7, TestPictures::Noise(9, 7, 1), wild, false, &result);
  EXPECT_EQ(result, MP_SUCCESS);

  Picture pixel = {1, 2, 3};
  EXPECT_EQ(MP_calcPixelLocalWhitebalance(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(pixel, (Picture{1, 2, 3}));
}

}  // namespace
