/*
 * Checks the chroma balance kernel against a double-precision Reference and against properties
 * such as a weaker colour cast and unchanged greys. ChromaRecord sets strength and iterations,
 * Cast supplies a picture with too much red and too little blue, and RunKernel produces the result
 * to compare. Reference returns fractions from 0 to 1 with the curve value already mixed in, but
 * leaves opacity to its caller. An opacity of 100 or less than 100 decides which of the two
 * workers a case exercises.
 */
#include "engine/filters/smoothcontrast/chroma_balance.h"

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

// Strength row 0, iterations row 1, curve 2 at 1, combo 3 at 100 %.
std::unique_ptr<MP_Params> ChromaRecord(float strength, float iterations) {
  auto p = Record(0.0f, iterations);
  // Row 0 is written last because Record puts its radius there.
  p->p[0][0] = strength;
  return p;
}

// A warm cast over varied colours.
Picture Cast(int w, int h, uint32_t seed) {
  Picture pic = TestPictures::Noise(w, h, seed, 2000, 30000);
  for (size_t i = 0; i < pic.size(); i += 3) {
    // From noise of 2000 to 30000, red becomes 27000 to 55000 and blue 666 to 10000. Red therefore
    // exceeds blue in each pixel, which keeps the summed difference in the cast test positive.
    pic[i] = static_cast<uint16_t>(std::min(65535, pic[i] + 25000));
    pic[i + 2] = static_cast<uint16_t>(pic[i + 2] / 3);
  }
  return pic;
}

// The balanced colour written from the formulas in double precision (with
// 1 - t held at 0), mixed by the curve value Y.
void Reference(const MP_Params& p, const uint16_t* px, double Y, double out[3]) {
  const double sigma = std::clamp(static_cast<double>(p.p[0][0]), 0.0, 1.0) * 0.1;
  // Gives 1 to 20 rounds. The 0.1 keeps a product just below a whole number from losing a round:
  // 0.49 gives 9.31 + 0.1, cut to 9, so 10 rounds.
  const int n = static_cast<int>(std::clamp(static_cast<double>(p.p[1][0]), 0.0, 1.0) * 19 + 0.1) + 1;
  // R scales the curve so that an input of 1 gives exactly 1, since log(1 + 1)^P * R = 1.
  const double P = (sigma * 1.5 * n / 20 + 0.125) * 10, R = 1 / std::pow(std::log(2.0), P);
  auto lum = [&](const double* v) { return p.lumr * v[0] + p.lumg * v[1] + p.lumb * v[2]; };
  const double c[3] = {px[0] / 65535.0, px[1] / 65535.0, px[2] / 65535.0};
  // Fades the effect out in the dark: it is complete from a luminance of 1/15 upwards, and at 0.02
  // v is 0.3.
  const double v = std::min(1.0, 15 * lum(c));
  double x[3] = {c[0], c[1], c[2]};
  for (int it = 0; it < n; ++it) {
    const double t = lum(x);
    double e[3], y[3];
    for (int ch = 0; ch < 3; ++ch) e[ch] = x[ch] * x[ch] + 0.001;
    // The step against e has length sigma * sqrt(1 - t). As e grows with the square, strong
    // channels lose most: for 0.8 and 0.2, e is 0.641 and 0.041, so the first drops about sixteen
    // times as far.
    const double k = sigma * std::sqrt(std::max(0.0, 1 - t) / (e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
    for (int ch = 0; ch < 3; ++ch) y[ch] = std::max(0.001, x[ch] - k * e[ch]);
    // Brings y back to luminance t. The factor v is already inside s, so the mix below keeps the
    // luminance at (1 - v) * t + v * t = t unless a channel is cut at 1.
    const double s = t * v / lum(y);
    for (int ch = 0; ch < 3; ++ch) x[ch] = std::min(1.0, (1 - v) * x[ch] + s * y[ch]);
  }
  double u[3];
  for (int ch = 0; ch < 3; ++ch) u[ch] = std::pow(std::log(1 + std::floor(x[ch] * 65535) / 65535.0), P) * R;
  const double U = u[0] + u[1] + u[2];
  // Restores the channel sum from before the curve, so a grey comes back unchanged. Black gives U
  // = 0 and takes 1 to avoid 0 / 0.
  const double ratio = U > 0 ? (x[0] + x[1] + x[2]) / U : 1;
  for (int ch = 0; ch < 3; ++ch) out[ch] = (1 - Y) * c[ch] + Y * std::min(1.0, u[ch] * ratio);
}

class ChromaBalanceTest : public EngineFixture {};

}  // namespace

TEST_F(ChromaBalanceTest, CurveExponentFollowsStrengthAndIterations) {
  // Last row: sigma 0.05 and 10 rounds give (0.05 * 1.5 * 10 / 20 + 0.125) * 10 = 1.625. At
  // strength 0 the rounds drop out and 1.25 remains.
  const struct {
    float strength, iterations, P;
  } cases[] = {{0.0f, 0.0f, 1.25f}, {0.0f, 1.0f, 1.25f}, {1.0f, 1.0f, 2.75f}, {0.5f, 0.49f, 1.625f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.strength) + " / " + std::to_string(c.iterations));
    auto p = ChromaRecord(c.strength, c.iterations);
    EXPECT_NEAR(MP_balanceChromaExponent(p.get()), c.P, 1e-5);
  }
}

TEST_F(ChromaBalanceTest, FollowsItsFormulaOnBothWorkers) {
  const int w = 16, h = 10;
  const Picture src = Cast(w, h, 1);
  for (float strength : {0.0f, 0.5f, 1.0f})
    for (float opacity : {100.0f, 60.0f}) {
      SCOPED_TRACE("strength " + std::to_string(strength) + " opacity " + std::to_string(opacity));
      auto p = ChromaRecord(strength, 0.49f);
      ConstantCurve(*p, 0.8f);
      p->p[3][1] = opacity;
      const Picture got = RunKernel(MP_calcPixelBalanceChroma, w, h, src, *p);
      for (size_t i = 0; i < src.size(); i += 3) {
        double f[3];
        Reference(*p, &src[i], 0.8, f);
        for (int ch = 0; ch < 3; ++ch) {
          const double want = (f[ch] * opacity / 100 + src[i + ch] / 65535.0 * (1 - opacity / 100)) * 65535;
          ASSERT_NEAR(got[i + ch], want, 3) << "sample " << i + ch;
        }
      }
    }
}

TEST_F(ChromaBalanceTest, CastFallsAndBlackGreyAndWhiteStay) {
  const int w = 12, h = 8;
  auto p = ChromaRecord(1.0f, 1.0f);
  // The warm cast: red over blue falls.
  const Picture cast = Cast(w, h, 2);
  const Picture got = RunKernel(MP_calcPixelBalanceChroma, w, h, cast, *p);
  double before = 0, after = 0;
  for (size_t i = 0; i < cast.size(); i += 3) {
    before += cast[i] - static_cast<double>(cast[i + 2]);
    after += got[i] - static_cast<double>(got[i + 2]);
  }
  EXPECT_LT(after, before * 0.9);
  // Black stays black; greys stay grey.
  for (uint16_t v : {0, 300, 20000, 52000}) {
    SCOPED_TRACE(v);
    const Picture grey = TestPictures::Uniform(w, h, v, v, v);
    const Picture out = RunKernel(MP_calcPixelBalanceChroma, w, h, grey, *p);
    for (size_t i = 0; i < out.size(); i += 3) {
      ASSERT_NEAR(out[i], v, 2);
      ASSERT_EQ(out[i], out[i + 1]);
      ASSERT_EQ(out[i], out[i + 2]);
    }
  }
  // Weights summing above 1 lift white over 1: no undefined value, white stays.
  p->lumr = 0.3f;
  p->lumg = 0.6f;
  p->lumb = 0.11f;
  const Picture white = TestPictures::Uniform(w, h, 65535, 65535, 65535);
  const Picture out = RunKernel(MP_calcPixelBalanceChroma, w, h, white, *p);
  for (uint16_t v : out) ASSERT_GE(v, 65533);
}

TEST_F(ChromaBalanceTest, MaskZeroInPlaceAndTinyPictures) {
  const int w = 14, h = 9;
  const Picture src = Cast(w, h, 3);
  auto p = ChromaRecord(0.8f, 0.5f);
  ConstantCurve(*p, 0.0f);
  // A curve of 0 keeps the source up to the fraction conversion.
  const Picture kept = RunKernel(MP_calcPixelBalanceChroma, w, h, src, *p);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(kept[i] <= src[i] && kept[i] + 1 >= src[i]) << i;
  for (float opacity : {100.0f, 40.0f}) {
    auto q = ChromaRecord(0.8f, 0.5f);
    q->p[3][1] = opacity;
    auto r = std::make_unique<MP_Params>(*q);
    const Picture separate = RunKernel(MP_calcPixelBalanceChroma, w, h, src, *q);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelBalanceChroma(w, h, inPlace.data(), inPlace.data(), 6, 6, r.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
  }
  // NaN strength and iterations far above 1 have no expected colour here; the result is not
  // compared.
  auto q = ChromaRecord(NAN, 7.0f);
  RunKernel(MP_calcPixelBalanceChroma, 1, 1, Cast(1, 1, 4), *q);
  EXPECT_FALSE(MP_KernelCPUIsIdentity("MP_calcPixelBalanceChroma"));
  uint16_t dst[3] = {7, 7, 7};
  EXPECT_EQ(MP_ExecuteKernelCPU("MP_calcPixelBalanceChroma", 1, 1, nullptr, dst, 6, 6, q.get(), -1, 0, 1),
            MP_ZEROPOINTER);
}
