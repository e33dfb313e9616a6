/*
 * Checks two hue-selective smoothing kernels, mostly against a double-precision model of the same
 * arithmetic. SkyAndBrick paints a picture of two hues, HueRecord fills the parameter record, and
 * the kernel's output is compared with that of Reference. Reference averages a window around each
 * pixel, mixes that average with the source by local contrast, then weights the result by how
 * close the average hue is to the chosen colour. Panorama mode lives outside the record, so the
 * test that turns it on also turns it off.
 */
#include "engine/filters/smoothcontrast/hue_smooth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct HueKernel {
  const char* name;
  Kernel run;
  bool sky;  // the plain worker's hue index (3 - delta) * 21845
};
const HueKernel kKernels[] = {{"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, false},
                              {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, true}};

// Top half: noisy sky blue (0.39, 0.50, 0.74); bottom half: noisy brick red.
Picture SkyAndBrick(int w, int h, uint32_t seed) {
  // The noise adds about 2000 on average, so the sky offsets give 25500, 32800 and 48500, or 0.39,
  // 0.50 and 0.74. The largest sum, 46500 + 4000, still fits 16 bits, so the casts below do not
  // wrap.
  Picture pic = TestPictures::Noise(w, h, seed, 0, 4000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const bool sky = y < h / 2;
      px[0] = static_cast<uint16_t>(px[0] + (sky ? 23500 : 42000));
      px[1] = static_cast<uint16_t>(px[1] + (sky ? 30800 : 14000));
      px[2] = static_cast<uint16_t>(px[2] + (sky ? 46500 : 9000));
    }
  return pic;
}

std::unique_ptr<MP_Params> HueRecord(float radius, float sharpness, float r, float g, float b, int loopstep = 1) {
  auto p = Record(radius, sharpness, loopstep);
  p->p[2][2] = r;
  p->p[2][3] = g;
  p->p[2][4] = b;
  return p;
}

// Scales v to length 1 in place. The length must not be 0; Reference adds 0.001 to each component
// first, so that black does not divide by zero.
void Unit(double v[3]) {
  const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (int i = 0; i < 3; ++i) v[i] /= l;
}

// The kernels' arithmetic from their formulas in double precision; `masked`
// adds the fade by the opacity and the clamp of the masked finish.
Picture Reference(bool skyIndex, int width, int height, const Picture& src, const MP_Params& p, bool panorama,
                  bool masked, double opacity) {
  const Window win = WindowOf(p);
  const double c = 1.0 / 65535.0;
  // Sharpness 0..1 becomes an exponent of 0.002..2. It has to stay above 0: pow(0, 0) is 1, which
  // would count equal samples as full contrast.
  const double P = (p.p[1][0] * 0.999 + 0.001) * 2.0;
  double n[3] = {p.p[2][2] + 0.001, p.p[2][3] + 0.001, p.p[2][4] + 0.001};
  Unit(n);
  Picture out(src.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3;
      const int I = PlaneValue(p, &src[at]);
      double W = 0, E = 0, S[3] = {0, 0, 0};
      ForEachSample(p, win, width, height, panorama, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* q = &src[(static_cast<size_t>(sy) * width + sx) * 3];
        const double d = std::abs(PlaneValue(p, q) - I) * c;
        // The 0.05 keeps the weight finite for equal samples: d = 0 gives a factor of 20, d = 0.05
        // a factor of 10.
        const double w = SpatialWeight(kx, ky, win.radius) / (d + 0.05);
        W += w;
        E += w * std::pow(d, P);
        for (int ch = 0; ch < 3; ++ch) S[ch] += w * q[ch];
      });
      const double t = E / W;
      // The sums are not divided by W here, because Unit keeps only their direction.
      double a[3] = {S[0] + 0.001, S[1] + 0.001, S[2] + 0.001};
      Unit(a);
      // For unit vectors without negative parts delta is at most 1 + sqrt(2), about 2.41, so both
      // index formulas stay positive. They differ only in rounding: delta 1 gives 43690 either
      // way.
      const double delta = std::fabs(n[0] - a[0]) + std::fabs(n[1] - a[1]) + std::fabs(n[2] - a[2]);
      const int index = skyIndex ? static_cast<int>((3.0 - delta) * 21845.0)
                                 : static_cast<int>((1.0 - delta * 0.33333) * 65535.0);
      const double hw = std::pow(index * c, 24.0);
      for (int ch = 0; ch < 3; ++ch) {
        const double c0 = src[at + ch] * c;
        // t is the weighted mean of d^P. A flat window has t = 0 and takes the mean; strong
        // contrast brings t near 1 and keeps the source.
        const double f = (1 - t) * S[ch] * c / W + t * c0;
        double v = f * hw + c0 * (1 - hw);
        if (masked) v = std::clamp(v * opacity + c0 * (1 - opacity), 0.0, 1.0);
        out[at + ch] = static_cast<uint16_t>(v * 65535.0);
      }
    }
  return out;
}

// Sum of squared differences of neighbouring pixels in rows y0..y1-1 (red).
double Roughness(const Picture& pic, int w, int y0, int y1) {
  // The samples promote to int before the subtraction, so falling steps count like rising ones:
  // 10, 13, 9 gives 9 + 16 = 25.
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 1; x < w; ++x) {
      const double d = pic[(static_cast<size_t>(y) * w + x) * 3] - pic[(static_cast<size_t>(y) * w + x - 1) * 3];
      sum += d * d;
    }
  return sum;
}

class HueSmoothTest : public EngineFixture {};

}  // namespace

TEST_F(HueSmoothTest, PlainWorkersFollowTheirFormulas) {
  const int w = 16, h = 12;
  const Picture src = SkyAndBrick(w, h, 7);
  // (radius, sharpness, colour, quality step): the sky default, white, the
  // sharp and the soft end, a coarser step and radius 1.
  const struct {
    float radius, sharpness, r, g, b;
    int loopstep;
  } cases[] = {{0.0061f, 0.5f, 0.39f, 0.50f, 0.74f, 1}, {0.0061f, 0.5f, 1.0f, 1.0f, 1.0f, 1},
               {0.0081f, 0.0f, 0.39f, 0.50f, 0.74f, 1}, {0.0081f, 1.0f, 0.7f, 0.3f, 0.2f, 1},
               {0.0061f, 0.7f, 0.39f, 0.50f, 0.74f, 2}, {0.0f, 0.5f, 0.39f, 0.50f, 0.74f, 1}};
  for (const HueKernel& k : kKernels)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(c.radius) + " sharpness " +
                   std::to_string(c.sharpness) + " red " + std::to_string(c.r) + " step " +
                   std::to_string(c.loopstep));
      auto p = HueRecord(c.radius, c.sharpness, c.r, c.g, c.b, c.loopstep);
      ExpectClose(RunKernel(k.run, w, h, src, *p), Reference(k.sky, w, h, src, *p, false, false, 1.0), 1, "plain");
    }
}

TEST_F(HueSmoothTest, MaskedWorkerFollowsTheFormulaWithTheCommonHueIndex) {
  const int w = 13, h = 10;
  const Picture src = SkyAndBrick(w, h, 11);
  for (const HueKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    auto p = HueRecord(0.0061f, 0.5f, 0.39f, 0.50f, 0.74f);
    // 80 percent matches the 0.8 passed to Reference, whose first argument is false for both
    // kernels since the masked worker shares one index formula.
    p->p[3][1] = 80.0f;
    ExpectClose(RunKernel(k.run, w, h, src, *p), Reference(false, w, h, src, *p, false, true, 0.8), 1, "masked");
  }
  MP_UI_SetPanoramaMode(1);
  auto p = HueRecord(0.0061f, 0.5f, 0.39f, 0.50f, 0.74f);
  ExpectClose(RunKernel(MP_calcPixelSkySmooth, w, h, src, *p), Reference(true, w, h, src, *p, true, false, 1.0), 1,
              "panorama");
  MP_UI_SetPanoramaMode(0);
}

TEST_F(HueSmoothTest, UniformPictureComesBackUnchanged) {
  const int w = 10, h = 8;
  for (const HueKernel& k : kKernels)
    for (const uint16_t grey : {uint16_t(257), uint16_t(30000), uint16_t(65535)}) {
      // Blue differs from the other channels, so the hue weight against white is below 1. That has
      // no effect: source and mean are equal, and a mix of the two in any ratio gives the same
      // value.
      const Picture flat = TestPictures::Uniform(w, h, grey, grey, static_cast<uint16_t>(grey / 2 + 100));
      auto p = HueRecord(0.01f, 0.5f, 1.0f, 1.0f, 1.0f);
      // t = 0 and m = c0: only the conversion to fractions and back.
      ExpectClose(RunKernel(k.run, w, h, flat, *p), flat, 1, k.name);
    }
}

TEST_F(HueSmoothTest, OnlyTheChosenHueIsSmoothed) {
  const int w = 24, h = 16;
  const Picture src = SkyAndBrick(w, h, 5);
  auto p = HueRecord(0.01f, 1.0f, 0.39f, 0.50f, 0.74f);
  const Picture got = RunKernel(MP_calcPixelSkySmooth, w, h, src, *p);
  // Rows away from the border between the halves.
  EXPECT_LT(Roughness(got, w, 0, h / 2 - 3), 0.25 * Roughness(src, w, 0, h / 2 - 3)) << "the sky is smoothed";
  double moved = 0;
  // Covers all three channels from row 11 down. Brick lies about 1.2 from the sky colour in delta,
  // which leaves a hue weight near 3e-6, far too small to move a sample visibly.
  for (size_t i = (h / 2 + 3) * w * 3; i < src.size(); ++i) moved = std::max<double>(moved, std::abs(got[i] - src[i]));
  EXPECT_LE(moved, 2) << "the brick red stays";

  // With the sharp end (P = 0.002, t near 1 wherever a difference exists)
  // the sky keeps most of its noise.
  auto sharp = HueRecord(0.01f, 0.0f, 0.39f, 0.50f, 0.74f);
  const Picture kept = RunKernel(MP_calcPixelSkySmooth, w, h, src, *sharp);
  EXPECT_GT(Roughness(kept, w, 0, h / 2 - 3), 0.5 * Roughness(src, w, 0, h / 2 - 3));
}

TEST_F(HueSmoothTest, HueWeightAndSharpnessExponent) {
  // (1 - delta / 3)^24 through the table index of either rounding (the
  // table holds (index / 65535)^24; the kernel tests check it in use).
  const struct {
    float delta;
    double weight, tolerance;
  } cases[] = {{0.0f, 1.0, 1e-4}, {0.1f, 0.4437, 1e-3}, {1.0f, 5.94e-5, 2e-6}, {2.44f, 0.0, 1e-12}};
  for (const auto& c : cases)
    for (bool sky : {false, true}) {
      SCOPED_TRACE(std::to_string(c.delta) + (sky ? " sky" : ""));
      EXPECT_NEAR(std::pow(MP_hueSmoothIndex(c.delta, sky) / 65535.0, 24.0), c.weight, c.tolerance);
      EXPECT_GE(MP_hueSmoothIndex(c.delta, sky), 0);
      EXPECT_LE(MP_hueSmoothIndex(c.delta, sky), 65535);
    }
  EXPECT_NEAR(MP_hueSmoothExponent(0.5f), 1.0f, 0.0011f);  // 1.001
  EXPECT_FLOAT_EQ(MP_hueSmoothExponent(0.0f), 0.002f);
  EXPECT_FLOAT_EQ(MP_hueSmoothExponent(1.0f), 2.0f);
  // NaN falls to the sharp end of the exponent, and below to index 0, whose weight is 0, so the
  // source is kept.
  EXPECT_FLOAT_EQ(MP_hueSmoothExponent(NAN), 0.002f);
  EXPECT_EQ(MP_hueSmoothIndex(NAN, false), 0);
}
