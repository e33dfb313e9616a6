/*
 * Checks the bleach bypass and the two Sin City looks, the plain one and its inverse. Record
 * builders place the sliders, curves and colours in the rows the kernels read, and RunKernel
 * passes the dispatcher's status back so that a test can stop on failure. The Sin City results are
 * compared with a second calculation in double precision: CityColour gives the coloured pixel,
 * HueDifference the distance from the key colour, and the test blends between colour and grey by
 * that distance.
 */
#include "engine/filters/lens/film_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/lens/lens_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using Picture = std::vector<uint16_t>;

using LensTest::Blank;

// Rows 0 and 1 hold the sliders, row 2 the mask curve, row 3 the opacity; row 4 stays zero and can
// later take a geometry set.
std::unique_ptr<MP_Params> BleachRecord(float strength, float decolour, float mask) {
  auto p = Blank();
  p->p[0][0] = strength;
  p->p[1][0] = decolour;
  FilterTest::SetFlatCurve(*p, 2, mask);
  p->p[3][1] = 100.0f;
  return p;
}

// Sin City record: a constant gradation curve at `grey`, the key colour.
std::unique_ptr<MP_Params> CityRecord(float grey, float kr, float kg, float kb) {
  auto p = Blank();
  // The curve is flat, so the grey part of the result is the same for each pixel, whatever its
  // luminance. That lets the test use one number for it.
  FilterTest::SetFlatCurve(*p, 0, grey);
  p->p[1][2] = kr;
  p->p[1][3] = kg;
  p->p[1][4] = kb;
  p->p[2][1] = 100.0f;
  return p;
}

int RunKernel(const char* kernel, int w, int h, Picture& src, Picture& dst, MP_Params* p) {
  return MP_ExecuteKernelCPU(kernel, w, h, src.data(), dst.data(), 6, 6, p, 0, 0.0f, 1.0f);
}

Picture Pixels(std::initializer_list<std::array<uint16_t, 3>> list) {
  Picture pic;
  for (const auto& px : list) pic.insert(pic.end(), px.begin(), px.end());
  return pic;
}

class FilmLooksTest : public EngineFixture {};

TEST_F(FilmLooksTest, BleachContrastCurvePoints) {
  struct Case {
    float strength, g1, g2;
  };
  // The expected points are 0.2 and 0.4 raised to the power 1 + strength: strength 0.5 gives
  // 0.2^1.5 = 0.0894 and 0.4^1.5 = 0.2530. Negative strengths and NaN behave like 0.
  for (const Case c : {Case{0, 0.2f, 0.4f}, Case{1, 0.04f, 0.16f}, Case{0.5f, 0.0894427f, 0.2529822f},
                       Case{-2, 0.2f, 0.4f}, Case{NAN, 0.2f, 0.4f}}) {
    SCOPED_TRACE(c.strength);
    float g1, g2;
    MP_bleachContrastPoints(c.strength, &g1, &g2);
    EXPECT_NEAR(g1, c.g1, 1e-6);
    EXPECT_NEAR(g2, c.g2, 1e-6);
  }
}

TEST_F(FilmLooksTest, BleachWithMaskZeroLeavesThePictureAlone) {
  const int w = 9, h = 7;
  Picture src = TestPictures::Noise(w, h, 3);
  // Strength and decolouring are both high, so an unchanged picture can come only from the mask.
  // Equality is exact, with no allowance for a round trip through floats.
  auto p = BleachRecord(1.0f, 0.8f, 0.0f);
  Picture dst(src.size(), 0);
  ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", w, h, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, src);
}

TEST_F(FilmLooksTest, BleachDecoloursAndRaisesContrast) {
  // Full decolouring with the mask at 1 gives grey pixels.
  Picture src = Pixels({{50000, 20000, 8000}, {9000, 30000, 52000}, {30000, 30000, 30000}});
  auto p = BleachRecord(0.0f, 1.0f, 1.0f);
  Picture dst(src.size(), 0);
  ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", 3, 1, src, dst, p.get()), MP_SUCCESS);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(dst[3 * i], dst[3 * i + 1], 1);
    EXPECT_NEAR(dst[3 * i], dst[3 * i + 2], 1);
    // The grey level should be the luminance of the source: 50000, 20000, 8000 gives 14950 + 11740
    // + 912 = 27602, with 3 % allowed for the curve.
    const double l = 0.299 * src[3 * i] + 0.587 * src[3 * i + 1] + 0.114 * src[3 * i + 2];
    EXPECT_NEAR(dst[3 * i], l, l * 0.03);  // strength 0: the curve is about the identity
  }
  // Strength 1, no decolouring: the S curve darkens a dark grey and brightens
  // a light one; mid grey stays about where it is.
  Picture greys = Pixels({{13107, 13107, 13107}, {32768, 32768, 32768}, {52428, 52428, 52428}});
  auto s = BleachRecord(1.0f, 0.0f, 1.0f);
  Picture out(greys.size(), 0);
  ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", 3, 1, greys, out, s.get()), MP_SUCCESS);
  EXPECT_NEAR(out[0], 0.04 * 65535, 0.02 * 65535);
  EXPECT_NEAR(out[3], 32768, 0.03 * 65535);
  EXPECT_NEAR(out[6], 0.96 * 65535, 0.02 * 65535);
  // The masked path (opacity 99 %) agrees with the plain one.
  s->p[3][1] = 99.0f;
  Picture masked(greys.size(), 0);
  ASSERT_EQ(RunKernel("MP_calcPixelBleachBypass", 3, 1, greys, masked, s.get()), MP_SUCCESS);
  for (size_t i = 0; i < out.size(); ++i)
    EXPECT_NEAR(masked[i], 0.99 * out[i] + 0.01 * greys[i], 3) << i;
}

// The colour part of both looks from its formulas in double precision.
std::array<double, 3> CityColour(const uint16_t* px) {
  // Scales the cubed logarithm so that an input of 1 gives 1. Cubing pushes the channels apart:
  // 43000, 20000, 20000 ends near 0.98, 0.14, 0.14, while a grey comes back unchanged.
  const double z = 1.0 / std::pow(std::log(2.0), 3.0);
  double c[3], sum = 0, s = 0;
  for (int k = 0; k < 3; ++k) {
    const double x = px[k] / 65535.0;
    c[k] = std::pow(std::log(x + 1.0), 3.0) * z;
    sum += c[k];
    s += x;
  }
  // Brings the channel sum back to that of the source. For black both sums are 0, so the factor is
  // set to 1 to avoid dividing by zero.
  const double q = sum > 0 ? s / sum : 1.0;
  return {std::min(1.0, c[0] * q), std::min(1.0, c[1] * q), std::min(1.0, c[2] * q)};
}

double HueDifference(const uint16_t* px, double kr, double kg, double kb) {
  // The 0.001 gives black a length above zero, so the division is defined; black then points in
  // the same direction as any grey. Scaling both colours to length 1 takes brightness out of the
  // comparison.
  double k[3] = {kr + 0.001, kg + 0.001, kb + 0.001}, v[3];
  const double kl = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
  for (int i = 0; i < 3; ++i) v[i] = px[i] / 65535.0 + 0.001;
  const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  double d = 0;
  for (int i = 0; i < 3; ++i) d += std::fabs(k[i] / kl - v[i] / l);
  return d * 0.333333;
}

TEST_F(FilmLooksTest, SinCityKeepsTheKeyHueAndTheInverseGreysIt) {
  const float grey = 0.3f;
  // Key hue itself, a near-key red, a blue, a grey, black.
  Picture src = Pixels({{43000, 20000, 20000}, {50000, 21000, 19000}, {8000, 15000, 50000},
                        {30000, 30000, 30000}, {0, 0, 0}});
  const int n = static_cast<int>(src.size() / 3);
  for (bool inverse : {false, true}) {
    SCOPED_TRACE(inverse ? "inverse" : "plain");
    // The key has the channel ratio of the first pixel, 0.43 / 0.2 = 43000 / 20000 = 2.15, so its
    // difference is almost 0.
    auto p = CityRecord(grey, 0.43f, 0.2f, 0.2f);
    Picture dst(src.size(), 0);
    ASSERT_EQ(RunKernel(inverse ? "MP_calcPixelInvSinCity" : "MP_calcPixelSinCity", n, 1, src, dst, p.get()),
              MP_SUCCESS);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      const uint16_t* px = &src[3 * i];
      const double delta = HueDifference(px, 0.43, 0.2, 0.2);
      double w;
      if (inverse) {
        // Differences up to 1/6 give k = 0 and stay fully grey. The blue pixel has delta 0.448:
        // the inverse look keeps about 0.81 of its colour, the plain look 0.552^8, about 0.009.
        const double k = std::max(0.0, delta * 1.2 - 0.2);
        w = 1.0 - std::pow(1.0 - k, 4.0);
      } else {
        w = std::pow(1.0 - delta, 8.0);
      }
      const auto colour = CityColour(px);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(dst[3 * i + k], (colour[k] * w + (1 - w) * grey) * 65535, 4);
    }
    if (inverse) {  // the key hue (delta about 0) turns fully grey
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(dst[k], grey * 65535, 1);
    } else {  // the key hue keeps its colour, the blue turns almost grey
      EXPECT_GT(dst[0], dst[1] + 10000);
      EXPECT_NEAR(dst[6], grey * 65535, 0.1 * 65535);
      EXPECT_NEAR(dst[8], grey * 65535, 0.1 * 65535);
    }
  }
}

TEST_F(FilmLooksTest, InPlaceRunsAndExcludedPixelsMatch) {
  const int w = 8, h = 6;
  Picture src = TestPictures::Noise(w, h, 9, 200, 60000);
  struct Case {
    const char* kernel;
    std::unique_ptr<MP_Params> record;
    int geometryRow;
  };
  // The geometry set sits in the row after the opacity, which is row 4 for the bleach and row 3
  // for the Sin City looks. The records are move-only, hence the loop by reference.
  Case cases[] = {{"MP_calcPixelBleachBypass", BleachRecord(0.6f, 0.5f, 1.0f), 4},
                  {"MP_calcPixelSinCity", CityRecord(0.4f, 0.43f, 0.2f, 0.2f), 3},
                  {"MP_calcPixelInvSinCity", CityRecord(0.4f, 0.43f, 0.2f, 0.2f), 3}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.kernel);
    Picture dst(src.size(), 0), inPlace = src;
    ASSERT_EQ(RunKernel(c.kernel, w, h, src, dst, c.record.get()), MP_SUCCESS);
    ASSERT_EQ(RunKernel(c.kernel, w, h, inPlace, inPlace, c.record.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, dst);
    // Guards against a kernel that just copies, for which the in-place check would pass as well.
    EXPECT_NE(dst, src);

    // One additive set over the left half: the right half keeps its samples.
    float* s = c.record->p[c.geometryRow];
    const float set[8] = {1, 0.25f, 1, 1, 0.5f, 1, 0.25f, 0.5f};
    std::copy(set, set + 8, s);
    Picture part(src.size(), 0);
    ASSERT_EQ(RunKernel(c.kernel, w, h, src, part, c.record.get()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
      for (int x = w / 2 + 1; x < w; ++x)
        for (int k = 0; k < 3; ++k) {
          const size_t at = (static_cast<size_t>(y) * w + x) * 3 + k;
          ASSERT_EQ(part[at], src[at]) << x << "," << y;
        }
  }
}

TEST_F(FilmLooksTest, NullBuffersAreRefused) {
  auto p = BleachRecord(0.25f, 0.5f, 1.0f);
  Picture pic(12, 0);
  using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);
  // Called through pointers, past the dispatcher, so the kernels themselves must refuse a null
  // source, destination or record. The dispatcher route is checked once below.
  for (Kernel k : {MP_calcPixelBleachBypass, MP_calcPixelSinCity, MP_calcPixelInvSinCity}) {
    EXPECT_EQ(k(2, 2, nullptr, pic.data(), 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(k(2, 2, pic.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
    EXPECT_EQ(k(2, 2, pic.data(), pic.data(), 6, 6, nullptr), MP_ZEROPOINTER);
  }
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelSinCity", 2, 2, nullptr, pic.data(), 6, 6, p.get(), 0, 0, 1),
            MP_ZEROPOINTER);
}

}  // namespace
