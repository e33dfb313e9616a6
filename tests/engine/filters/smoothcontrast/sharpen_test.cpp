// Sharpening of one pixel against its 3 x 3 luminance extremes: the factor
// on hand-worked cases, the kernels on small synthetic pictures, and the
// cases that once gave black or changed pixels nobody asked to change.

#include "engine/filters/smoothcontrast/sharpen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// "Schärfen" as the merge runs it: strength s, the flat curve at 1, no
// blend, full opacity, no geometry.
std::unique_ptr<MP_Params> SharpenRecord(float s) {
  auto p = Record(0.0f, 0.0f);
  p->p[0][0] = s;
  for (int i = 0; i < 6; ++i) {
    p->p[1][2 * i] = 0.2f * i;
    p->p[1][2 * i + 1] = 1.0f;
  }
  for (int i = 0; i < 12; ++i) p->p[2][i] = 0.0f;
  p->p[2][0] = 0.0f;
  p->p[2][1] = 100.0f;
  return p;
}

std::unique_ptr<MP_Params> SubRecord(float c, float J) {
  auto p = Record(0.0f, 0.0f);
  p->p[0][0] = c;
  p->p[1][0] = J;
  for (int i = 0; i < 12; ++i) p->p[2][i] = 0.0f;
  return p;
}

// Grey picture from a row-major list of levels.
Picture Greys(const std::vector<uint16_t>& levels) {
  Picture pic;
  for (uint16_t v : levels) pic.insert(pic.end(), {v, v, v});
  return pic;
}

// F of the sharpening rule in double precision, written from the rule.
double ReferenceFactor(int A, int N, int M, double s) {
  if (M == N || A == 0) return 1.0;
  const double q = std::min(1.0, (M - N) * 20.0 / 65535.0);
  const int lo = N / 2, hi = M / 2 + 32768;
  const double v = (A - lo) / ((hi - lo) * A / 65535.0);
  return (1.0 - s) + s * ((1.0 - q) + q * v);
}

class SharpenTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(SharpenTest, FactorFollowsTheContrastGate) {
  EXPECT_FLOAT_EQ(MP_SHARPEN_GATE, 20.0f / 65535.0f);
  struct Case {
    int A, N, M;
    float s;
  };
  const Case cases[] = {
      {30000, 20000, 40000, 1.0f},  // gate saturated: q = 1
      {30000, 29000, 31000, 1.0f},  // gate 0.61
      {30000, 29990, 30010, 0.4f},  // nearly flat: q = 0.006
      {30000, 20000, 40000, 0.4f},  // the merge preview's strength
      {100, 100, 5000, 1.0f},       // the darkest pixel of its block
      {30000, 20000, 40000, 0.0f},  // strength 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.A << " in " << c.N << ".." << c.M << " s " << c.s);
    EXPECT_NEAR(MP_sharpenFactor(c.A, c.N, c.M, c.s), ReferenceFactor(c.A, c.N, c.M, c.s), 2e-5);
  }
  // Hand-worked: lo = 10000, hi = 52768, v = 20000 / (42768 x 30000 / 65535).
  EXPECT_NEAR(MP_sharpenFactor(30000, 20000, 40000, 1.0f), 20000.0 / (42768.0 * 30000.0 / 65535.0), 1e-5);
  // Flat block and strength 0: exactly 1.
  EXPECT_EQ(MP_sharpenFactor(1234, 1234, 1234, 1.0f), 1.0f);
  EXPECT_EQ(MP_sharpenFactor(30000, 20000, 40000, 0.0f), 1.0f);
  // A black centre next to a brighter pixel: no division by zero.
  EXPECT_EQ(MP_sharpenFactor(0, 0, 40000, 1.0f), 1.0f);
}

TEST_F(SharpenTest, PixelsFollowTheRuleOnAnEdge) {
  // 5 x 3: a dark left part, a bright right part and a mid column.
  const int w = 5, h = 3;
  const std::vector<uint16_t> levels = {8000, 8000, 20000, 40000, 40000, 8000, 9000,  20000,
                                        41000, 40000, 8000, 8000, 21000, 40000, 39000};
  const Picture src = Greys(levels);
  auto p = SharpenRecord(1.0f);
  const Picture out = RunKernel(MP_calcPixelSharpen, w, h, src, *p);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int mn = 65535, mx = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
          const int v = PlaneValue(*p, &src[(sy * w + sx) * 3]);
          mn = std::min(mn, v);
          mx = std::max(mx, v);
        }
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      const int A = PlaneValue(*p, &src[at]);
      const double want = std::clamp(src[at] / 65535.0 * ReferenceFactor(A, mn, mx, 1.0), 0.0, 1.0) * 65535.0;
      SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[at + ch], want, 1.5);
    }
  // The edge gains contrast: the dark side darker, the bright side brighter.
  EXPECT_LT(out[(1 * w + 1) * 3], src[(1 * w + 1) * 3]);
  EXPECT_GT(out[(1 * w + 3) * 3], src[(1 * w + 3) * 3]);
}

TEST_F(SharpenTest, NeutralCasesKeepThePicture) {
  const Picture noise = TestPictures::Noise(9, 7, 5, 300, 65000);
  // Strength 0: every channel equals its input or lies one below it.
  auto p = SharpenRecord(0.0f);
  const Picture out = RunKernel(MP_calcPixelSharpen, 9, 7, noise, *p);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_TRUE(out[i] <= noise[i] && out[i] + 1 >= noise[i]) << i;

  // A flat 3 x 3 block, a single pixel, one row and one column at full
  // strength: factor 1 everywhere.
  struct Case {
    int w, h;
  };
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{6, 1}, Case{1, 6}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const Picture flat = TestPictures::Uniform(c.w, c.h, 30000, 20000, 10000);
    auto q = SharpenRecord(1.0f);
    const Picture got = RunKernel(MP_calcPixelSharpen, c.w, c.h, flat, *q);
    for (size_t i = 0; i < got.size(); ++i) ASSERT_TRUE(got[i] <= flat[i] && got[i] + 1 >= flat[i]) << i;
  }
}

TEST_F(SharpenTest, BlackPixelNextToABrightOneStaysBlackAndFinite) {
  // Luminance 0 beside 50000: the rule's divisor is 0; the pixel keeps its
  // (black) colour and its neighbours are sharpened as usual.
  const Picture src = Greys({0, 50000, 50000});
  for (float s : {0.0f, 0.4f, 1.0f}) {
    auto p = SharpenRecord(s);
    const Picture out = RunKernel(MP_calcPixelSharpen, 3, 1, src, *p);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_GE(out[3], 49999) << s;
  }
}

TEST_F(SharpenTest, PanoramaJoinsTheFirstAndLastColumns) {
  // 4 x 1: the last column is bright. Without panorama the first pixel sees
  // only itself and its right neighbour (flat), with panorama also the
  // bright last column.
  const Picture src = Greys({20000, 20000, 20000, 60000});
  auto p = SharpenRecord(1.0f);
  const Picture plain = RunKernel(MP_calcPixelSharpen, 4, 1, src, *p);
  EXPECT_NEAR(plain[0], 20000, 1);
  MP_UI_SetPanoramaMode(1);
  auto q = SharpenRecord(1.0f);
  const Picture wrapped = RunKernel(MP_calcPixelSharpen, 4, 1, src, *q);
  EXPECT_LT(wrapped[0], 19000);
  // The bright column's darker neighbours are 20000 in both modes.
  EXPECT_EQ(wrapped[9], plain[9]);
}

TEST_F(SharpenTest, InPlaceMaskedAndGeometryRuns) {
  const int w = 16, h = 9;
  const Picture src = TestPictures::Noise(w, h, 11, 2000, 60000);
  auto p = SharpenRecord(0.7f);
  const Picture separate = RunKernel(MP_calcPixelSharpen, w, h, src, *p);
  Picture inPlace = src;
  auto q = SharpenRecord(0.7f);
  ASSERT_EQ(MP_calcPixelSharpen(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), 0);
  EXPECT_EQ(inPlace, separate);

  // Opacity 99.9 %: the masked worker, a hair from the plain result.
  auto o = SharpenRecord(0.7f);
  o->p[2][1] = 99.9f;
  ExpectClose(RunKernel(MP_calcPixelSharpen, w, h, src, *o), separate, 60, "opacity 99.9");

  // One geometry set on the left: the right half keeps its values exactly.
  auto g = SharpenRecord(0.7f);
  float* set = g->p[3];
  set[0] = 1.0f, set[1] = 0.15f, set[2] = 0.6f, set[3] = 1.0f, set[4] = 0.5f, set[5] = 1.0f, set[6] = 0.2f,
  set[7] = 0.5f;
  const Picture limited = RunKernel(MP_calcPixelSharpen, w, h, src, *g);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + ch;
        ASSERT_EQ(limited[i], src[i]) << x << "," << y;
      }
  const size_t centre = (static_cast<size_t>(h / 2) * w + 3) * 3;
  EXPECT_NEAR(limited[centre], separate[centre], 1);
}

TEST_F(SharpenTest, SubSharpenWorksInSixteenBitUnits) {
  const int w = 7, h = 5;
  const Picture src = TestPictures::Noise(w, h, 3, 0, 65535);
  // Strength 0: every channel unchanged, exactly, whatever the weight.
  for (float J : {0.0f, 1.0f, 1.43f}) {
    auto p = SubRecord(0.0f, J);
    EXPECT_EQ(RunKernel(MP_calcPixelSubSharpen, w, h, src, *p), src) << J;
  }
  // Hand-worked on a grey 3 x 1 row (weights 0.299/0.587/0.114 give
  // 4898 + 9617 + 1867 = 16382/16384): centre U = 30000 x 16382 >> 14 = 29996,
  // N = 9998, M = 49992. With c = 1, J = 1: lo = N / 2 / 65535,
  // hi = M / 2 / 65535 + 0.5, F = (u - lo) / ((hi - lo)(u + 0.001)).
  const Picture row = Greys({10000, 30000, 50000});
  auto p = SubRecord(1.0f, 1.0f);
  const Picture out = RunKernel(MP_calcPixelSubSharpen, 3, 1, row, *p);
  const int U = (30000 * 16382) >> 14, N = (10000 * 16382) >> 14, M = (50000 * 16382) >> 14;
  const double k = 0.5 / (16384.0 * 65535.0);
  const double lo = 16384.0 * N * k, hi = 16384.0 * M * k + 0.5, u = U / 65535.0;
  const double F = (u - lo) / ((hi - lo) * (u + 0.001));
  EXPECT_NEAR(out[3], 30000 * F, 2.0);
  // J = 0 compares the pixel with itself: lo = u / 2, hi = u / 2 + 0.5,
  // so F = u / (u + 0.001), a hair below 1.
  auto own = SubRecord(1.0f, 0.0f);
  const Picture kept = RunKernel(MP_calcPixelSubSharpen, 3, 1, row, *own);
  EXPECT_NEAR(kept[3], 30000 * u / (u + 0.001), 1.0);

  // Geometry outside: the 16-bit values exactly; in place equals separate.
  auto g = SubRecord(1.0f, 1.0f);
  float* set = g->p[2];
  set[0] = 1.0f, set[1] = 0.1f, set[2] = 0.1f, set[3] = 1.0f, set[4] = 0.5f, set[5] = 1.0f, set[6] = 0.1f,
  set[7] = 0.1f;
  const Picture limited = RunKernel(MP_calcPixelSubSharpen, w, h, src, *g);
  for (size_t i = (static_cast<size_t>(h - 1) * w + 3) * 3; i < limited.size(); ++i) ASSERT_EQ(limited[i], src[i]);
  Picture inPlace = src;
  auto q = SubRecord(0.8f, 1.2f);
  ASSERT_EQ(MP_calcPixelSubSharpen(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), 0);
  auto r = SubRecord(0.8f, 1.2f);
  EXPECT_EQ(inPlace, RunKernel(MP_calcPixelSubSharpen, w, h, src, *r));
}

TEST_F(SharpenTest, DispatcherAndMissingScratchBuffer) {
  const Picture src = TestPictures::Noise(8, 70, 2, 1000, 60000);
  for (const char* name : {"MP_calcPixelSharpen", "MP_calcPixelSubSharpen"}) {
    SCOPED_TRACE(name);
    auto p = std::string(name) == "MP_calcPixelSharpen" ? SharpenRecord(0.5f) : SubRecord(0.5f, 1.0f);
    Picture out(src.size(), 7), in = src;
    EXPECT_EQ(MP_ExecuteKernelCPU(name, 8, 70, nullptr, out.data(), 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, 8, 70, in.data(), out.data(), 6, 6, p.get(), -1, 0.25f, 0.5f), 0);
    EXPECT_NE(out, src);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);

    Picture untouched(src.size(), 7);
    MP_ArmScratchBufferFailure(0);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, 8, 70, in.data(), untouched.data(), 6, 6, p.get(), -1, 0, 1),
              MP_OUTOFMEMORY);
    MP_ArmScratchBufferFailure(-1);
    for (uint16_t v : untouched) ASSERT_EQ(v, 7);
  }
}
