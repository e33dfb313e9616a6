#include "engine/filters/smoothcontrast/local_contour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/types.h"
#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

struct NamedKernel {
  const char* name;
  Kernel run;
  bool colour;
};
const NamedKernel kKernels[] = {{"MP_calcPixelLocalContour", MP_calcPixelLocalContour, false},
                                {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, true}};

// Coloured stripes with noise: contours and colour differences.
Picture Stripes(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 2500);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int band = (x / 4 + y / 5) % 3;
      px[0] = static_cast<uint16_t>(px[0] + (band == 0 ? 42000 : 18000));
      px[1] = static_cast<uint16_t>(px[1] + (band == 1 ? 38000 : 22000));
      px[2] = static_cast<uint16_t>(px[2] + (band == 2 ? 35000 : 15000));
    }
  return pic;
}

// Both kernels from their formulas in double precision (bilateral window
// with range weight 1 / (|dL| c + 0.01)); `masked` takes the masked path
// (ColorContrast's centre luminance from the colour; opacity mix and clamp).
Picture Reference(const NamedKernel& k, int w, int h, const Picture& src, const MP_Params& p, double M,
                  double opacity) {
  const Window win = WindowOf(p);
  const double c = 1.0 / 65535.0;
  const double f = std::clamp(static_cast<double>(p.p[1][0]), 0.0, 1.0);
  const double kk = k.colour ? (f - 0.25) * 8 : (f - 0.5) * 3;
  const bool masked = opacity < 1.0;
  Picture out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const double u[3] = {src[at] * c, src[at + 1] * c, src[at + 2] * c};
      const double l0f = u[1] * p.lumg + u[0] * p.lumr + u[2] * p.lumb;
      const int L0 = masked && k.colour ? static_cast<int>(static_cast<float>(l0f) * 65535.0f) : PlaneValue(p, &src[at]);
      double W = 0, SL = 0, S[3] = {0, 0, 0};
      ForEachSample(p, win, w, h, false, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* n = &src[(static_cast<size_t>(sy) * w + sx) * 3];
        const int Ln = PlaneValue(p, n);
        const double wt = SpatialWeight(kx, ky, win.radius) / (std::abs(Ln - L0) * c + 0.01);
        W += wt;
        SL += Ln * wt;
        for (int ch = 0; ch < 3; ++ch) S[ch] += n[ch] * wt;
      });
      const double l0 = masked && k.colour ? l0f : L0 * c;
      for (int ch = 0; ch < 3; ++ch) {
        double e;
        if (!k.colour) {
          const double a = std::abs(l0 - SL * c / W) * 20 * kk;
          e = std::clamp(a * u[ch] * u[ch] + u[ch], 0.0, 1.0);
        } else {
          const double m = S[ch] / W * c, hh = kk / 7;
          double t = m * hh + (1 - hh) * l0;
          const double d = u[ch] - m;
          const double z = std::floor(std::abs(d) * 65535.0) * c;
          t += (d < 0 ? -1 : 1) * kk * std::pow(z, z * 4 + 1);
          e = std::clamp(t * u[ch] / (l0 + 0.001), 0.0, 1.0);
        }
        double o = e * M + (1 - M) * u[ch];
        if (masked) o = std::clamp(o * opacity + u[ch] * (1 - opacity), 0.0, 1.0);
        out[at + ch] = static_cast<uint16_t>(o * 65535.0);
      }
    }
  return out;
}

class LocalContourTest : public EngineFixture {};

}  // namespace

TEST_F(LocalContourTest, KernelsFollowTheirFormulas) {
  const int w = 21, h = 14;
  const Picture src = Stripes(w, h, 1);
  const struct {
    float radius, strength;
    int loopstep;
    float opacity, curve;
  } cases[] = {{0.0061f, 0.9f, 1, 100, 1},   {0.0061f, 0.1f, 2, 100, 1}, {0.0f, 0.75f, 1, 100, 0.6f},
               {0.0101f, 0.6f, 1, 70, 1},    {0.0061f, 1.0f, 1, 99, 0.8f}};
  for (const NamedKernel& k : kKernels)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " radius " + std::to_string(c.radius) + " strength " +
                   std::to_string(c.strength) + " step " + std::to_string(c.loopstep) + " opacity " +
                   std::to_string(c.opacity) + " curve " + std::to_string(c.curve));
      auto p = Record(c.radius, c.strength, c.loopstep);
      ConstantCurve(*p, c.curve);
      p->p[3][1] = c.opacity;
      const Picture got = RunKernel(k.run, w, h, src, *p);
      // ColorContrast reads its power term at the truncated distance: a float
      // mean across a whole unit moves the result by a few units at k = 5.2.
      ExpectClose(got, Reference(k, w, h, src, *p, c.curve, c.opacity / 100.0), k.colour ? 4 : 2, "formula");
      EXPECT_NE(got, src);
    }
}

TEST_F(LocalContourTest, ContourBrightensOrDarkensEdgesAndLeavesFlatAreas) {
  const int w = 15, h = 9;
  // A flat picture: the mean is the centre, the gain 0; only the fraction
  // conversion remains (never up, at most one unit down).
  const Picture flat = TestPictures::Uniform(w, h, 257, 30000, 50000);
  auto p = Record(0.01f, 1.0f);
  const Picture kept = RunKernel(MP_calcPixelLocalContour, w, h, flat, *p);
  for (size_t i = 0; i < flat.size(); ++i) ASSERT_TRUE(kept[i] <= flat[i] && kept[i] + 1 >= flat[i]) << i;
  // A brighter dot gains by a u^2 with a strength above the neutral point
  // and loses below it.
  Picture dot = TestPictures::Uniform(w, h, 20000, 20000, 20000);
  const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 3;
  std::fill_n(&dot[centre], 3, 30000);
  const Picture up = RunKernel(MP_calcPixelLocalContour, w, h, dot, *p);
  p->p[1][0] = 0.0f;
  const Picture down = RunKernel(MP_calcPixelLocalContour, w, h, dot, *p);
  EXPECT_GT(up[centre], 30500);
  EXPECT_LT(down[centre], 29500);
  // At the neutral strength with the masked worker forced: the source up to
  // the conversion.
  p->p[1][0] = 0.5f;
  p->p[3][1] = 99.0f;
  const Picture neutral = RunKernel(MP_calcPixelLocalContour, w, h, dot, *p);
  for (size_t i = 0; i < dot.size(); ++i) ASSERT_TRUE(neutral[i] <= dot[i] && neutral[i] + 1 >= dot[i]) << i;
}

TEST_F(LocalContourTest, ColourContrastOnGreyAndItsSign) {
  const int w = 12, h = 8;
  // Flat grey, mask 1: e = u^2 / (u + 0.001), darker only in deep shadows.
  for (uint16_t v : {655, 30000}) {
    const Picture grey = TestPictures::Uniform(w, h, v, v, v);
    auto p = Record(0.01f, 0.5f);
    const Picture got = RunKernel(MP_calcPixelColorContrast, w, h, grey, *p);
    const double u = PlaneValue(*p, grey.data()) / 65535.0;
    const double uc = v / 65535.0;
    EXPECT_NEAR(got[0], uc * u / (u + 0.001) * 65535.0, 3) << v;
  }
  // Strength below 0 % lowers local colour contrast, above raises it.
  const Picture src = Stripes(w, h, 3);
  auto spread = [&](float f) {
    auto p = Record(0.01f, f);
    const Picture got = RunKernel(MP_calcPixelColorContrast, w, h, src, *p);
    double s = 0;
    for (size_t i = 0; i < got.size(); i += 3) s += std::abs(got[i] - static_cast<double>(got[i + 2]));
    return s;
  };
  const double neutralSpread = spread(0.25f);
  EXPECT_LT(spread(0.0f), neutralSpread);
  EXPECT_GT(spread(1.0f), neutralSpread);
}

TEST_F(LocalContourTest, InPlaceEmptyWindowsTinyPicturesAndMissingBuffers) {
  const int w = 18, h = 11;
  const Picture src = Stripes(w, h, 5);
  for (const NamedKernel& k : kKernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    for (float opacity : {100.0f, 65.0f}) {
      auto p = Record(0.008f, 0.9f);
      p->p[3][1] = opacity;
      auto q = std::make_unique<MP_Params>(*p);
      const Picture separate = RunKernel(k.run, w, h, src, *p);
      Picture inPlace = src;
      ASSERT_EQ(k.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
      EXPECT_EQ(inPlace, separate) << opacity;
    }
    // Radius 1 at quality steps 3 and 4: the first row and column have no
    // sample and keep their colour; nothing is NaN.
    for (int step : {3, 4}) {
      auto p = Record(0.0f, 1.0f, step);
      const Picture got = RunKernel(k.run, w, h, src, *p);
      EXPECT_TRUE(std::equal(got.begin(), got.begin() + w * 3, src.begin())) << "step " << step;
      for (int y = 0; y < h; ++y)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(got[y * w * 3 + ch], src[y * w * 3 + ch]);
    }
    for (auto [tw, th] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}}) {
      auto p = Record(0.01f, NAN);
      RunKernel(k.run, tw, th, Stripes(tw, th, 6), *p);
    }
    uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
    auto p = Record(0.01f, 0.8f);
    EXPECT_EQ(k.run(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
    for (uint16_t v : dst) EXPECT_EQ(v, 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
  }
}
