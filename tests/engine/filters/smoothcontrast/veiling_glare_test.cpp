#include "engine/filters/smoothcontrast/veiling_glare.h"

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

// A hazy scene: low-contrast structure on a bright veil.
Picture Hazy(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 0, 3000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int bump = ((x / 3 + y / 2) % 2) * 4000;
      px[0] = static_cast<uint16_t>(px[0] + 30000 + bump);
      px[1] = static_cast<uint16_t>(px[1] + 32000 + bump);
      px[2] = static_cast<uint16_t>(px[2] + 36000 + bump / 2);
    }
  return pic;
}

// The kernel's formulas in double precision: range weight 1 / (|dL| c +
// 0.01), curve G(d) = (d c)^(1 - 0.5 sigma) at the truncated difference.
// G is steep at small differences (about 10 units per unit of d at d = 10),
// so a mean that single precision puts across a whole number moves the
// result by more than rounding: `lo` and `hi` hold the results for the
// truncated difference one below and one above as well.
struct Bounds {
  Picture lo, hi;
};
Bounds Reference(int w, int h, const Picture& src, const MP_Params& p, double Y, double opacity, bool panorama) {
  const Window win = WindowOf(p);
  const double c = 1.0 / 65535.0;
  const double sigma = p.p[1][0];
  const double ex = 1.0 - 0.5 * sigma;
  const bool masked = opacity < 1.0;
  Bounds out{Picture(src.size()), Picture(src.size())};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const int lc = PlaneValue(p, &src[at]);
      double T = 0, S[3] = {0, 0, 0};
      ForEachSample(p, win, w, h, panorama, x, y, [&](int sx, int sy, int kx, int ky) {
        const uint16_t* n = &src[(static_cast<size_t>(sy) * w + sx) * 3];
        const double wt = SpatialWeight(kx, ky, win.radius) / (std::abs(PlaneValue(p, n) - lc) * c + 0.01);
        T += wt;
        for (int ch = 0; ch < 3; ++ch) S[ch] += wt * n[ch];
      });
      for (int ch = 0; ch < 3; ++ch) {
        const double s = src[at + ch], a = S[ch] / T;
        double lo = 65535, hi = 0;
        for (int step : {-1, 0, 1}) {
          const double d = std::max(0.0, std::floor(std::abs(s - a)) + step);
          const double g = std::pow(d * c, ex) * 65535.0;
          const double v = a > s ? s - g : s + g;
          const double r = std::clamp((1 - sigma) * s + sigma * v, 0.0, 65535.0);
          double o = Y * r + (1 - Y) * s;
          if (masked) o = std::clamp(o * opacity + s * (1 - opacity), 0.0, 65535.0);
          lo = std::min(lo, o);
          hi = std::max(hi, o);
        }
        out.lo[at + ch] = static_cast<uint16_t>(std::max(0.0, lo - 2));
        out.hi[at + ch] = static_cast<uint16_t>(std::min(65535.0, hi + 2));
      }
    }
  return out;
}

void ExpectWithin(const Picture& got, const Bounds& b, const char* what) {
  ASSERT_EQ(got.size(), b.lo.size());
  for (size_t i = 0; i < got.size(); ++i)
    ASSERT_TRUE(got[i] >= b.lo[i] && got[i] <= b.hi[i])
        << what << ": sample " << i << " is " << got[i] << ", expected " << b.lo[i] << ".." << b.hi[i];
}

class VeilingGlareTest : public EngineFixture {};

}  // namespace

TEST_F(VeilingGlareTest, FollowsItsFormulaOnPlainMaskedAndPanoramaPaths) {
  const int w = 19, h = 13;
  const Picture src = Hazy(w, h, 1);
  const struct {
    float radius, strength;
    int loopstep;
    float opacity, curve;
    bool panorama;
  } cases[] = {{0.0061f, 0.6f, 1, 100, 1, false}, {0.0061f, 1.0f, 2, 100, 1, false},
               {0.0f, 0.3f, 1, 100, 0.5f, false}, {0.0061f, 0.6f, 1, 75, 1, false},
               {0.0061f, 0.6f, 1, 100, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + " strength " + std::to_string(c.strength) + " step " +
                 std::to_string(c.loopstep) + " opacity " + std::to_string(c.opacity) + " curve " +
                 std::to_string(c.curve) + (c.panorama ? " panorama" : ""));
    MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
    auto p = Record(c.radius, c.strength, c.loopstep);
    ConstantCurve(*p, c.curve);
    p->p[3][1] = c.opacity;
    const Picture got = RunKernel(MP_calcPixelVeilingGlare, w, h, src, *p);
    ExpectWithin(got, Reference(w, h, src, *p, c.curve, c.opacity / 100.0, c.panorama), "formula");
    EXPECT_NE(got, src);
  }
  MP_UI_SetPanoramaMode(0);
}

TEST_F(VeilingGlareTest, LowDifferencesAreRaisedAndAFlatPictureStaysFlat) {
  // A channel a little above its mean is pushed up by more than its
  // difference; a flat picture has no difference to raise.
  const int w = 15, h = 9;
  const Picture flat = TestPictures::Uniform(w, h, 20000, 30000, 40000);
  auto p = Record(0.01f, 0.6f);
  EXPECT_EQ(RunKernel(MP_calcPixelVeilingGlare, w, h, flat, *p), flat);
  Picture dot = flat;
  const size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 3;
  dot[centre + 1] = 30200;
  const Picture got = RunKernel(MP_calcPixelVeilingGlare, w, h, dot, *p);
  EXPECT_GT(got[centre + 1], 30400) << "a difference of 200 grows";
  // Strength 0: the source, up to the mask mix's rounding (one unit below).
  p->p[1][0] = 0.0f;
  const Picture src = Hazy(w, h, 4);
  const Picture kept = RunKernel(MP_calcPixelVeilingGlare, w, h, src, *p);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(kept[i] <= src[i] && kept[i] + 1 >= src[i]) << i;
}

TEST_F(VeilingGlareTest, InPlaceNarrowPicturesEmptyWindowsAndMissingBuffers) {
  const int w = 17, h = 11;
  const Picture src = Hazy(w, h, 5);
  for (float opacity : {100.0f, 60.0f}) {
    auto p = Record(0.008f, 0.6f);
    p->p[3][1] = opacity;
    auto q = std::make_unique<MP_Params>(*p);
    const Picture separate = RunKernel(MP_calcPixelVeilingGlare, w, h, src, *p);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelVeilingGlare(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate) << opacity;
  }
  // Narrower than the half widths: every pixel computed once, nothing outside.
  for (auto [nw, nh] : {std::pair{3, 20}, std::pair{1, 1}, std::pair{9, 1}}) {
    SCOPED_TRACE(std::to_string(nw) + "x" + std::to_string(nh));
    const Picture narrow = Hazy(nw, nh, 6);
    auto p = Record(0.02f, 0.6f);
    ASSERT_GT(p->lx_max, nw);
    ExpectWithin(RunKernel(MP_calcPixelVeilingGlare, nw, nh, narrow, *p), Reference(nw, nh, narrow, *p, 1, 1, false),
                 "narrow");
  }
  // Radius 1 at quality step 4: the first row has no sample and keeps its colour.
  auto p = Record(0.0f, 1.0f, 4);
  const Picture got = RunKernel(MP_calcPixelVeilingGlare, w, h, src, *p);
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + w * 3, src.begin()));
  // Buffers that cannot be had; a null picture at the dispatcher.
  uint16_t tiny[6] = {1, 2, 3, 4, 5, 6}, dst[6] = {7, 7, 7, 7, 7, 7};
  EXPECT_EQ(MP_calcPixelVeilingGlare(1 << 20, 1 << 20, tiny, dst, 6, 6, p.get()), MP_OUTOFMEMORY);
  for (uint16_t v : dst) EXPECT_EQ(v, 7);
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelVeilingGlare", 1, 1, nullptr, dst, 6, 6, p.get(), -1, 0, 1),
            MP_ZEROPOINTER);
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelVeilingGlare"));
}
