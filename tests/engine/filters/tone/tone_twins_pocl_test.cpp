// Device twins of the black and white point and the chromatic aberration
// kernels on PoCL's CPU device, against their CPU kernels.
//
// Tolerances:
// - Black and white point: the CPU tabulates (i x (1/65535) - black) x
//   (1/(white - black)) per level, the device divides the channel by 65535
//   per pixel; the program is built with "-cl-mad-enable", so one truncated
//   step either way is allowed. Without a range both keep the picture, the
//   device through float and back (one level lower at most).
// - Chromatic aberration differs from its CPU kernel in how it evaluates the
//   same weights: luminances are floating dot products instead of the 14-bit
//   plane, and the spatial weight exp(-d^2 / r^2), floored at exp(-1) as the
//   CPU table is, is the native exponential instead of the table at steps of
//   1/65535. The fringe strength is the mean difference less 0.02 times up
//   to 20, so small differences are magnified. What remains is mostly the
//   grey the pixel is pulled to: the 14-bit weights 4898 + 9617 + 1867 sum
//   to 16382, so the CPU's luminance lies up to 65535 x 2 / 16384 = 8 levels
//   below the device's; 9 levels are allowed (one more for truncation), 4 on
//   average. The comparison runs with the executor's odd half widths, which
//   reach one column beyond r, and with windows inside the circle of r.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/filters/tone/tone_test_support.h"
#include "tests/engine/opencl/opencl_test_support.h"
#include "tests/support/fixtures/pocl_fixture.h"

using OpenCLTest::CoutCapture;
using tonetest::Picture;

namespace {

struct Size {
  int width, height;
};
// A 1 x 1 picture, an odd size, and a width that is not a multiple of 256.
const Size kSizes[] = {{1, 1}, {37, 23}, {300, 2}};

// Noise with soft colour edges: blocks of colour whose borders are the
// fringes the kernel looks for, and black, white and grey in the first pixels.
Picture TestPicture(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 6000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = 3 * (static_cast<size_t>(y) * w + x);
      const int block = (x / 5 + y / 4) % 3;
      pic[i] += block == 0 ? 40000 : 15000;
      pic[i + 1] += block == 1 ? 45000 : 20000;
      pic[i + 2] += block == 2 ? 30000 : 25000;
    }
  const uint16_t special[][3] = {{65535, 65535, 65535}, {0, 0, 0}, {32768, 32768, 32768}, {65535, 0, 0}};
  for (size_t i = 0; i < std::min<size_t>(static_cast<size_t>(w) * h, 4); ++i)
    std::copy(special[i], special[i] + 3, &pic[3 * i]);
  return pic;
}

class ToneTwins : public PoclFixture<ToneKernelTest> {
 protected:
  Picture device(const char* kernel, const Size& size, const Picture& source, const MP_Params& params) {
    Picture destination(source.size(), 7);
    CoutCapture errors;
    EXPECT_EQ(OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, manager->cpu_program, kernel, size.width,
                                        size.height, source.data(), source.size() * 2, destination.data(),
                                        destination.size() * 2, &params),
              0)
        << kernel << errors.text();
    EXPECT_EQ(errors.text(), "") << kernel;
    return destination;
  }
  static Picture cpu(tonetest::Kernel kernel, const Size& size, const Picture& source, MP_Params params) {
    Picture destination(source.size(), 7);
    Picture input = source;
    EXPECT_EQ(kernel(size.width, size.height, input.data(), destination.data(), 6, 6, &params), MP_SUCCESS);
    return destination;
  }
};

TEST_F(ToneTwins, BlackWhitePointEqualsTheCpuKernel) {
  const float points[][2] = {{0.0f, 1.0f}, {0.1f, 0.5f}, {0.25f, 0.9f}, {0.6f, 0.61f}};
  for (const auto& pt : points) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(std::to_string(pt[0]) + ".." + std::to_string(pt[1]) + " at " + std::to_string(size.width) +
                   "x" + std::to_string(size.height));
      MP_Params p = tonetest::record(-1);
      p.lummin = pt[0];
      p.lummax = pt[1];
      const Picture source = TestPictures::Noise(size.width, size.height, 17);
      const Picture want = cpu(MP_calcPixelbwpoint, size, source, p);
      const Picture got = device("MP_calcPixelbwpoint", size, source, p);
      for (size_t i = 0; i < want.size(); ++i) ASSERT_NEAR(got[i], want[i], 1) << i;
    }
  }
}

TEST_F(ToneTwins, BlackWhitePointWithoutRangeKeepsThePictureOnEveryDevice) {
  const Size size{37, 23};
  const Picture source = TestPictures::Noise(size.width, size.height, 3);
  for (float white : {0.4f, 0.3f}) {
    SCOPED_TRACE(white);
    MP_Params p = tonetest::record(-1);
    p.lummin = 0.4f;
    p.lummax = white;
    const Picture want = cpu(MP_calcPixelbwpoint, size, source, p);
    EXPECT_EQ(want, source) << "the CPU kernel keeps the picture";
    // The device divides by 65535 and multiplies back: a level may come out one lower.
    const Picture got = device("MP_calcPixelbwpoint", size, source, p);
    EXPECT_LE(tonetest::maxDiff(got, want), 1);
    for (size_t i = 0; i < got.size(); ++i) ASSERT_LE(got[i], want[i]) << i;
  }
}

// A record with the executor's half widths for the kernel's radius or, with
// `insideCircle`, half widths inside the circle of radius r (row ky spans
// trunc(sqrt(r^2 - ky^2))).
MP_Params AberrationRecord(float radius, float strength, float method, float opacity, bool insideCircle = false) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = radius;
  p.p[1][0] = strength;
  p.p[2][0] = method;
  p.p[2][1] = opacity;
  const int r = MP_chromaticAberrationRadius(&p);
  MP_calcKernelWidths(r, &p);
  if (insideCircle) {
    for (int ky = -r; ky <= r; ++ky)
      p.lx[MP_MAX_KERNEL_HEIGHT + ky] = static_cast<short>(std::sqrt(static_cast<double>(r * r - ky * ky)));
    p.lx_max = static_cast<short>(r);
  }
  return p;
}

TEST_F(ToneTwins, ChromaticAberrationFollowsTheCpuKernel) {
  struct Setting {
    float radius, strength, method, opacity;
    int panorama;
    bool insideCircle;
  } settings[] = {
      {0.4f, 0.5f, 0.0f, 100.0f, 0, false},  // defaults
      {0.1f, 1.0f, 0.0f, 100.0f, 0, false},  // radius 3, full strength
      {0.1f, 1.0f, 0.0f, 100.0f, 0, true},   // the same inside the circle
      {0.2f, 0.7f, 0.0f, 60.0f, 1, false},   // panorama, 60 %
      {0.05f, 0.3f, 5.0f, 100.0f, 0, false}, // a layer method
  };
  for (const Setting& s : settings) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE("radius " + std::to_string(s.radius) + ", strength " + std::to_string(s.strength) + " at " +
                   std::to_string(size.width) + "x" + std::to_string(size.height));
      MP_Params p = AberrationRecord(s.radius, s.strength, s.method, s.opacity, s.insideCircle);
      p.panoramamode = s.panorama;
      MP_UI_SetPanoramaMode(s.panorama);
      const Picture source = TestPicture(size.width, size.height, 5);
      const Picture want = cpu(MP_calcPixelChromaticAberration, size, source, p);
      MP_UI_SetPanoramaMode(0);
      const Picture got = device("MP_calcPixelChromaticAberration", size, source, p);
      EXPECT_LE(tonetest::maxDiff(got, want), 9);
      EXPECT_LT(tonetest::meanDiff(got, want), 4.0);
      if (size.width == 37) {
        EXPECT_NE(want, source) << "the picture should have fringes to pull";
      }
    }
  }
}

TEST_F(ToneTwins, ChromaticAberrationKeepsGreyAndStrengthZeroOnTheDevice) {
  const Size size{37, 23};
  Picture grey = TestPictures::Noise(size.width, size.height, 8);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  const Picture colour = TestPicture(size.width, size.height, 9);
  // Through float and back a channel may come out one lower.
  auto within = [](const Picture& got, const Picture& want) {
    for (size_t i = 0; i < got.size(); ++i)
      if (got[i] > want[i] || want[i] - got[i] > 1) return false;
    return true;
  };
  EXPECT_TRUE(within(device("MP_calcPixelChromaticAberration", size, grey, AberrationRecord(0.2f, 1.0f, 0, 100)), grey));
  EXPECT_TRUE(
      within(device("MP_calcPixelChromaticAberration", size, colour, AberrationRecord(0.2f, 0.0f, 0, 100)), colour));
}

}  // namespace
