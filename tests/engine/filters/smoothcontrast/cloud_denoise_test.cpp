#include "engine/filters/smoothcontrast/cloud_denoise.h"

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

struct CloudKernel {
  const char* name;
  Kernel run;
  bool clouds;  // ColorClouds: squared detail curve and luminance rescaling
};
const CloudKernel kKernels[] = {{"MP_calcPixelColorClouds", MP_calcPixelColorClouds, true},
                                {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, false}};

// Soft colour blotches over a gentle gradient, with some fine noise.
Picture CloudyPicture(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 1500);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = static_cast<uint16_t>(px[0] + 20000 + 300 * x + 4000 * ((x / 4 + y / 3) % 2));
      px[1] = static_cast<uint16_t>(px[1] + 24000 + 200 * y);
      px[2] = static_cast<uint16_t>(px[2] + 16000 + 150 * (x + y));
    }
  return pic;
}

// The kernels' arithmetic written from their formulas in double precision.
// `masked` gives the masked worker's form (centre luminance from the colour,
// then opacity and clamp); M is the constant curve value.
Picture Reference(const CloudKernel& k, int width, int height, const Picture& src, const MP_Params& p, bool panorama,
                  bool masked, double M, double opacity) {
  const Window win = WindowOf(p);
  const double c = 1.0 / 65535.0;
  const double kk = p.p[1][0];
  const double e = k.clouds ? kk * 1.95 + 0.05 : kk * 1.45 + 0.05;
  Picture out(src.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const size_t at = (static_cast<size_t>(y) * width + x) * 3;
      const uint16_t* px = &src[at];
      double u[3] = {px[0] * c, px[1] * c, px[2] * c};
      const double l0f = u[1] * p.lumg + u[0] * p.lumr + u[2] * p.lumb;
      const int L0 = masked ? static_cast<int>(static_cast<float>(l0f) * 65535.0f) : PlaneValue(p, px);
      double W = 0, D = 0, S[3] = {0, 0, 0};
      ForEachSample(p, win, width, height, panorama, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* q = &src[(static_cast<size_t>(sy) * width + sx) * 3];
        const int diff = std::abs(PlaneValue(p, q) - L0);
        const double w = 1.0 / (diff * c + 0.01) * SpatialWeight(kx, ky, win.radius);
        W += w;
        D += diff * w;
        for (int ch = 0; ch < 3; ++ch) S[ch] += q[ch] * w;
      });
      const int j = static_cast<int>(std::min(65535.0, D / W * 32.0));
      const double z = std::pow(j * c, e);
      const double t = k.clouds ? z * z : z;
      double f[3];
      if (!masked) {
        double g[3];
        for (int ch = 0; ch < 3; ++ch) g[ch] = px[ch] * t + S[ch] / W * (1 - t);
        const double lambda = g[1] * p.lumg + g[0] * p.lumr + g[2] * p.lumb + 0.001;
        for (int ch = 0; ch < 3; ++ch) {
          const double v = k.clouds ? (1 - M) * px[ch] + L0 / lambda * M * g[ch]
                                    : px[ch] * ((1 - M) + M * t) + S[ch] / W * (1 - t) * M;
          out[at + ch] = static_cast<uint16_t>(std::min(v, 65535.0));
        }
        continue;
      }
      double g[3];
      for (int ch = 0; ch < 3; ++ch) g[ch] = t * u[ch] + (1 - t) * S[ch] / W * c;
      const double rho = l0f / (g[1] * p.lumg + g[0] * p.lumr + g[2] * p.lumb + 0.001 * c);
      for (int ch = 0; ch < 3; ++ch) {
        const double e1 = k.clouds ? std::min(g[ch] * rho, 1.0) : g[ch];
        f[ch] = e1 * M + u[ch] * (1 - M);
        f[ch] = std::clamp(f[ch] * opacity + u[ch] * (1 - opacity), 0.0, 1.0);
        out[at + ch] = static_cast<uint16_t>(f[ch] * 65535.0);
      }
    }
  return out;
}

class CloudDenoiseTest : public EngineFixture {};

}  // namespace

TEST_F(CloudDenoiseTest, PlainWorkersFollowTheirFormulas) {
  const int w = 17, h = 11;
  const Picture src = CloudyPicture(w, h, 3);
  // (radius fraction, strength, quality step): radius 3 at step 1, radius 2 at
  // step 2 (samples on the step grid), radius 1.
  const struct {
    float radius, strength;
    int loopstep;
  } cases[] = {{0.0061f, 0.5f, 1}, {0.0061f, 0.3f, 2}, {0.0f, 0.8f, 1}, {0.0101f, 1.0f, 1}};
  for (const CloudKernel& k : kKernels)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(c.radius) + " strength " +
                   std::to_string(c.strength) + " step " + std::to_string(c.loopstep));
      auto p = Record(c.radius, c.strength, c.loopstep);
      const Picture got = RunKernel(k.run, w, h, src, *p);
      ExpectClose(got, Reference(k, w, h, src, *p, false, false, 1.0, 1.0), 1, "plain");
      EXPECT_NE(got, src) << "the blotches are smoothed";
    }
}

TEST_F(CloudDenoiseTest, MaskedWorkersFollowTheirFormulas) {
  const int w = 13, h = 9;
  const Picture src = CloudyPicture(w, h, 8);
  for (const CloudKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    auto p = Record(0.0061f, 0.5f);
    p->p[3][1] = 70.0f;  // opacity below 100 %: masked worker
    ExpectClose(RunKernel(k.run, w, h, src, *p), Reference(k, w, h, src, *p, false, true, 1.0, 0.7), 1, "opacity 70 %");
    p->p[3][1] = 99.9f;
    ConstantCurve(*p, 0.6f);
    ExpectClose(RunKernel(k.run, w, h, src, *p), Reference(k, w, h, src, *p, false, true, 0.6, 0.999), 1,
                "opacity 99.9 %, mask 0.6");
  }
}

TEST_F(CloudDenoiseTest, PanoramaWindowsWrapAroundTheSides) {
  const int w = 9, h = 7;
  const Picture src = CloudyPicture(w, h, 21);
  MP_UI_SetPanoramaMode(1);
  for (const CloudKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    auto p = Record(0.0061f, 0.5f);
    const Picture wrapped = RunKernel(k.run, w, h, src, *p);
    ExpectClose(wrapped, Reference(k, w, h, src, *p, true, false, 1.0, 1.0), 1, "panorama");
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(RunKernel(k.run, w, h, src, *p), wrapped) << "edges differ without panorama";
    MP_UI_SetPanoramaMode(1);
  }
  MP_UI_SetPanoramaMode(0);
}

TEST_F(CloudDenoiseTest, FlatPicturesAndZeroMaskKeepTheSource) {
  const int w = 12, h = 8;
  const Picture flat = TestPictures::Uniform(w, h, 30000, 20000, 10000);
  const Picture noisy = CloudyPicture(w, h, 5);
  for (const CloudKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    // Flat: D = 0, so the pixel takes the mean colour, which is its own.
    // ColorClouds' plain worker rescales it by the plane luminance over the
    // colour's: the 14-bit weights sum to 16382 / 16384, a few units lower
    // (30000 becomes 29995); the masked worker takes both from the colour.
    auto p = Record(0.01f, 0.5f);
    // Banding: the float sums may land a hair under the value (truncated).
    ExpectClose(RunKernel(k.run, w, h, flat, *p), flat, k.clouds ? 8 : 1, "flat, plain");
    p->p[3][1] = 50.0f;
    ExpectClose(RunKernel(k.run, w, h, flat, *p), flat, 1, "flat, masked");
    // A curve at 0 leaves every pixel as it is (exactly on the 16-bit path).
    p = Record(0.01f, 0.5f);
    ConstantCurve(*p, 0.0f);
    EXPECT_EQ(RunKernel(k.run, w, h, noisy, *p), noisy);
  }
}

TEST_F(CloudDenoiseTest, StrongDetailKeepsTheSourceColour) {
  // A lone grey dot on black at radius 1: its eight neighbours differ by the
  // whole dot, the mean deviation (about 2370) is above 1/32 of the range, so
  // t = Q(65535) = 1 and the dot keeps its colour; its neighbours' mean
  // deviation is small.
  const int w = 7, h = 7;
  Picture dot = TestPictures::Uniform(w, h, 0, 0, 0);
  const size_t centre = (3 * w + 3) * 3;
  std::fill_n(&dot[centre], 3, 40000);
  for (const CloudKernel& k : kKernels) {
    auto p = Record(0.002f, 0.5f);
    ASSERT_EQ(WindowOf(*p).radius, 1);
    const Picture got = RunKernel(k.run, w, h, dot, *p);
    // ColorClouds: the grey's plane luminance is 5 units under its channels.
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[centre + ch], 40000, k.clouds ? 8 : 1) << k.name;
    // Banding lends the black neighbours some grey; ColorClouds keeps their
    // luminance, which is 0.
    if (k.clouds) {
      EXPECT_EQ(got[centre - 3], 0);
    } else {
      EXPECT_GT(got[centre - 3], 0);
    }
    ExpectClose(got, Reference(k, w, h, dot, *p, false, false, 1.0, 1.0), 1, k.name);
  }
}

TEST_F(CloudDenoiseTest, StrengthSetsHowMuchOfTheMeanColourIsTaken) {
  // A small deviation: the stronger slider (larger exponent) keeps less of
  // the source and moves the pixel further towards its neighbours.
  const int w = 15, h = 9;
  const Picture src = CloudyPicture(w, h, 12);
  for (const CloudKernel& k : kKernels) {
    double moved[2] = {0, 0};
    const float strengths[2] = {0.0f, 1.0f};
    for (int s = 0; s < 2; ++s) {
      auto p = Record(0.0061f, strengths[s]);
      const Picture got = RunKernel(k.run, w, h, src, *p);
      for (size_t i = 0; i < src.size(); ++i) moved[s] += std::abs(got[i] - src[i]);
    }
    EXPECT_GT(moved[1], moved[0] * 1.5) << k.name;
  }
}
