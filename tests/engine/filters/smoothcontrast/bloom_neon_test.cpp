// Image bloom and neon light: the temperature scale and its tint, the glow
// of a uniform grey and of one bright pixel worked out by hand, the neon
// similarity and blur radius, neutral settings, in-place runs and the
// failure paths.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/bloom_neon.h"
#include "engine/framework/kernel_extent.h"
#include "engine/measure/white_value.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// Bloom: radius slider, "Stärke", "Temperatur", a mask curve of 1, combo
// row 4 at blend mode 0 and 100 %, no geometry.
std::unique_ptr<MP_Params> BloomRecord(float radius, float strength, float temperature = 0.387097f) {
  auto p = Record(radius, strength);
  p->p[2][0] = temperature;
  for (int i = 0; i < 6; ++i) {
    p->p[3][2 * i] = 0.2f * i;
    p->p[3][2 * i + 1] = 1.0f;
  }
  p->p[4][0] = 0.0f;
  p->p[4][1] = 100.0f;
  return p;
}

// Neon: "Stärke", "Weichheit", "Abdunkeln", the colour (red, green, blue in
// slots 2..4 of row 3), combo row 4.
std::unique_ptr<MP_Params> NeonRecord(float strength, float softness, float darken, float r = 1.0f, float g = 0.2f,
                                      float b = 0.2f) {
  auto p = Record(0.0f, 0.0f);
  p->p[0][0] = strength;
  p->p[1][0] = softness;
  p->p[2][0] = darken;
  std::memset(p->p[3], 0, sizeof p->p[3]);
  p->p[3][2] = r;
  p->p[3][3] = g;
  p->p[3][4] = b;
  p->p[4][0] = 0.0f;
  p->p[4][1] = 100.0f;
  return p;
}

Picture Flat(int w, int h, uint16_t r, uint16_t g, uint16_t b) { return TestPictures::Uniform(w, h, r, g, b); }

// The glow of one channel by the formula, in double precision: c the
// channel, A the pixel's 16-bit luminance, L the mean luminance (0..1).
double Glow(double c, int A, double L, double tint, double s) {
  const double q = std::sqrt(A / 65535.0);
  const double e = 1.0 / (A / 65535.0 + 0.001);
  const double a = (q * c * e + (1.0 - q)) * L * tint;
  return std::min(1.0, 1.7 * a * a * s + (1.0 - s) * c);
}

class BloomNeonTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetLuminanceAutoPerPixel(0);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(BloomNeonTest, TemperatureScaleAndTint) {
  struct Case {
    float fraction, kelvin;
  };
  for (const Case& c : {Case{0.387097f, 7000.0f}, Case{0.0f, 1000.0f}, Case{1.0f, 16500.0f},
                        Case{-0.5f, 1000.0f}, Case{NAN, 1000.0f}, Case{3.0f, 16500.0f}}) {
    SCOPED_TRACE(c.fraction);
    EXPECT_NEAR(MP_bloomTemperature(c.fraction), c.kelvin, 0.1f);
  }
  // 1000 K: red saturated, a little green, no blue.
  float g[3];
  MP_CalcKelvinGains(1000.0f, &g[0], &g[1], &g[2]);
  EXPECT_NEAR(g[0], 1.0f, 1e-6f);
  EXPECT_NEAR(g[1], 0.070f, 0.001f);
  EXPECT_EQ(g[2], 0.0f);
  // Tint: m = 1 + (1 + 0.070) / 3, each factor m minus its gain.
  float t[3];
  MP_bloomTint(1000.0f, t);
  const float m = 1.0f + (g[0] + g[1] + g[2]) * 0.33333f;
  EXPECT_NEAR(t[0], m - 1.0f, 1e-6f);
  EXPECT_NEAR(t[1], m - g[1], 1e-6f);
  EXPECT_NEAR(t[2], m, 1e-6f);
}

TEST_F(BloomNeonTest, UniformGreyAndBlackFollowTheFormula) {
  const int w = 14, h = 9;
  float tint[3];
  MP_bloomTint(7000.0f, tint);
  for (float strength : {1.0f, 0.6f}) {
    SCOPED_TRACE(strength);
    auto p = BloomRecord(0.01f, strength);
    const uint16_t px[3] = {30000, 26000, 21000};
    const Picture out = RunKernel(MP_calcPixelImageBloom, w, h, Flat(w, h, px[0], px[1], px[2]), *p);
    // On a uniform picture the mean luminance is the pixel's own.
    const int A = PlaneValue(*p, px);
    for (int k = 0; k < 3; ++k) {
      const double want = Glow(px[k] / 65535.0, A, A / 65535.0, tint[k], strength * 0.5) * 65535.0;
      for (size_t i = k; i < out.size(); i += 3) ASSERT_NEAR(out[i], want, 2.0) << "channel " << k;
    }
    // Black has no glow to give or take.
    EXPECT_EQ(RunKernel(MP_calcPixelImageBloom, w, h, Flat(w, h, 0, 0, 0), *p), Flat(w, h, 0, 0, 0));
  }
}

TEST_F(BloomNeonTest, RadiusZeroGlowsIntoTheThreeByThreeNeighbourhoodOnly) {
  // One white pixel on black; radius slider 0 gives r = 1 with weights 1 at
  // the centre and exp(-1) at the eight neighbours (d^2 / r^2 held at 1).
  const int w = 7, h = 7;
  Picture src = Flat(w, h, 0, 0, 0);
  const size_t centre = (3 * w + 3) * 3;
  src[centre] = src[centre + 1] = src[centre + 2] = 65535;
  auto p = BloomRecord(0.0f, 1.0f);
  const Picture out = RunKernel(MP_calcPixelImageBloom, w, h, src, *p);
  float tint[3];
  MP_bloomTint(7000.0f, tint);
  const int white = PlaneValue(*p, &src[centre]);
  const double e1 = std::exp(-1.0);
  const double L = white * e1 / (1.0 + 8.0 * e1) / 65535.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = std::abs(x - 3), dy = std::abs(y - 3);
      if (dx == 0 && dy == 0) continue;
      const size_t at = (static_cast<size_t>(y) * w + x) * 3;
      for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << x << "," << y << " channel " << k);
        if (dx > 1 || dy > 1) {
          EXPECT_EQ(out[at + k], 0);
        } else {
          // A black pixel: q = 0, so the glow is L x t, squared.
          EXPECT_NEAR(out[at + k], Glow(0.0, 0, L, tint[k], 0.5) * 65535.0, 2.0);
          EXPECT_GT(out[at + k], 0);
        }
      }
    }
}

TEST_F(BloomNeonTest, StrengthZeroKeepsThePictureAndInPlaceEqualsSeparateBuffers) {
  const int w = 23, h = 11;
  const Picture src = TestPictures::Noise(w, h, 5);
  auto p = BloomRecord(0.02f, 0.0f);
  const Picture kept = RunKernel(MP_calcPixelImageBloom, w, h, src, *p);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(kept[i] <= src[i] && kept[i] + 1 >= src[i]) << i;

  for (float opacity : {100.0f, 60.0f}) {
    SCOPED_TRACE(opacity);
    auto q = BloomRecord(0.02f, 0.8f);
    q->p[4][1] = opacity;
    const Picture separate = RunKernel(MP_calcPixelImageBloom, w, h, src, *q);
    EXPECT_NE(separate, src);
    Picture inPlace = src;
    ASSERT_EQ(MP_calcPixelImageBloom(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, separate);
  }
}

TEST_F(BloomNeonTest, PerPixelLuminanceOptionWeighsThePlaneByTheColourMap) {
  const int w = 16, h = 10;
  const Picture src = TestPictures::Noise(w, h, 8);
  auto p = BloomRecord(0.01f, 1.0f);
  const Picture fixed = RunKernel(MP_calcPixelImageBloom, w, h, src, *p);
  MP_UI_SetLuminanceAutoPerPixel(1);
  const Picture mapped = RunKernel(MP_calcPixelImageBloom, w, h, src, *p);
  EXPECT_NE(mapped, fixed);
}

TEST_F(BloomNeonTest, NeonSimilarityAndBlurRadius) {
  const float neon[3] = {1.0f, 0.2f, 0.2f};
  struct Case {
    uint16_t px[3];
    int similarity;
  };
  // Grey: unit vectors (0.577, ...) and (0.962, 0.193, 0.193) differ by at
  // most 0.3846, a = 0.359, a^4 x 32767 = 544. The neon colour itself is
  // (almost) 32767; pure blue is far away.
  for (const Case& c : {Case{{30000, 30000, 30000}, 544}, Case{{0, 0, 0}, 544}, Case{{65535, 13107, 13107}, 32767},
                        Case{{0, 0, 65535}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.px[0] << " " << c.px[1] << " " << c.px[2]);
    EXPECT_NEAR(MP_neonSimilarity(c.px, neon), c.similarity, c.similarity == 32767 ? 3 : 0);
  }
  EXPECT_FLOAT_EQ(MP_neonBlurRadius(100, 50, 0.0f), 2.0f);
  EXPECT_NEAR(MP_neonBlurRadius(4000, 3000, 0.5f), 4000 * 0.075f * 0.48f - 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(MP_neonBlurRadius(100, 50, NAN), 2.0f);
}

TEST_F(BloomNeonTest, NeonNeutralSettingsAndThePowerCurve) {
  const int w = 12, h = 8;
  const Picture src = TestPictures::Noise(w, h, 3);
  // No light and no darkening: the source, up to the fraction truncation.
  auto p = NeonRecord(0.0f, 0.5f, 0.0f);
  const Picture kept = RunKernel(MP_calcPixelNeonLight, w, h, src, *p);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(kept[i] <= src[i] && kept[i] + 1 >= src[i]) << i;
  // No light, full darkening: gamma 11.
  p = NeonRecord(0.0f, 0.5f, 1.0f);
  const Picture dark = RunKernel(MP_calcPixelNeonLight, w, h, src, *p);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dark[i], std::pow(src[i] / 65535.0, 11.0) * 65535.0, 1.0) << i;
}

TEST_F(BloomNeonTest, NeonLightSpreadsFromMatchingColours) {
  // A red square on dark grey: the square's similarity, blurred over the
  // radius, adds red light around it; far away only the grey's own small
  // similarity adds a little.
  const int w = 100, h = 50;
  Picture src = Flat(w, h, 8000, 8000, 8000);
  for (int y = 20; y < 30; ++y)
    for (int x = 45; x < 55; ++x) {
      uint16_t* px = &src[(static_cast<size_t>(y) * w + x) * 3];
      px[0] = 60000;
      px[1] = px[2] = 12000;
    }
  auto p = NeonRecord(0.5f, 0.0f, 0.0f);  // R = 2: two passes of radius 1
  const Picture out = RunKernel(MP_calcPixelNeonLight, w, h, src, *p);
  auto at = [&](int x, int y) { return &out[(static_cast<size_t>(y) * w + x) * 3]; };
  // Next to the square: red light well above the far grey's.
  EXPECT_GT(at(44, 25)[0], at(10, 25)[0] + 10000);
  // The light has the neon colour (1, 0.2, 0.2): green and blue rise a
  // fifth as much as red.
  EXPECT_NEAR(at(44, 25)[0] - at(10, 25)[0], 5.0 * (at(44, 25)[1] - at(10, 25)[1]), 10.0);
  EXPECT_EQ(at(44, 25)[1], at(44, 25)[2]);
  // Beyond the blur's reach (two passes of radius 1): only the grey's light.
  EXPECT_EQ(at(40, 25)[0], at(10, 25)[0]);
  // The far grey: red rises by 2.5 x its blurred similarity (at most 544)
  // / 32767, green and blue by a fifth of that.
  const double grey = 8000 / 65535.0;
  EXPECT_GT(at(10, 25)[0], at(10, 25)[1]);
  EXPECT_LE(at(10, 25)[0], (grey + 2.5 * 544 / 32767.0) * 65535.0 + 1);
  EXPECT_GE(at(10, 25)[1], 7999);
}

TEST_F(BloomNeonTest, DispatcherOddValuesAndMissingBuffers) {
  const int w = 9, h = 5;
  const Picture src = TestPictures::Noise(w, h, 1);
  struct Named {
    const char* name;
    Kernel run;
    std::unique_ptr<MP_Params> record;
  };
  Named kernels[] = {{"MP_calcPixelImageBloom", MP_calcPixelImageBloom, BloomRecord(0.01f, 0.7f)},
                     {"MP_calcPixelNeonLight", MP_calcPixelNeonLight, NeonRecord(0.7f, 0.3f, 0.2f)}};
  for (Named& k : kernels) {
    SCOPED_TRACE(k.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(k.name));
    const Picture direct = RunKernel(k.run, w, h, src, *k.record);
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, w, h, in.data(), out.data(), 6, 6, k.record.get(), -1, 0, 1), 0);
    EXPECT_EQ(out, direct);
    EXPECT_EQ(MP_ExecuteKernelCPU(k.name, w, h, nullptr, out.data(), 6, 6, k.record.get(), -1, 0, 1),
              MP_ZEROPOINTER);
    // A picture too large for its planes: nothing written.
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    EXPECT_EQ(k.run(1 << 20, 1 << 20, one, dst, 6, 6, k.record.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
    // Sliders beyond their range or not numbers are held to it; a 1 x 1
    // picture works.
    for (int row = 0; row < 3; ++row) k.record->p[row][0] = row == 1 ? NAN : (row == 0 ? -3.0f : 9.0f);
    const Picture odd = RunKernel(k.run, 1, 1, {40000, 30000, 20000}, *k.record);
    EXPECT_NE(odd[0], 7);
  }
}
