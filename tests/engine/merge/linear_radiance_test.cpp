// The scene-linear radiance of a bracket: hand-computed pixels of two
// exposures two stops apart, the clipped and the black fallbacks, bottom-up
// rows, the measured exposure ratio and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/merge/linear_radiance.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

constexpr float kGamma = 2.2f;

// The 16-bit sample a camera with the engine gamma records for linear light.
unsigned short Encoded(double linear) {
  const double v = std::pow(std::min(1.0, std::max(0.0, linear)), 1.0 / kGamma);
  return static_cast<unsigned short>(std::lround(v * 65535.0));
}

double Decoded(unsigned short v) { return std::pow(v / 65535.0, static_cast<double>(kGamma)); }

class LinearRadiance : public EngineFixture {};

// Three pixels seen by a short (factor 1/4) and a long (factor 1) exposure:
// a mid grey both see, a highlight the long one clips, a light clipped in
// both (the sun).
TEST_F(LinearRadiance, TwoExposuresTwoStopsApart) {
  const double light[3] = {0.2, 0.95, 12.0};
  std::vector<unsigned short> shortShot(9), longShot(9);
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 3; ++k) {
      shortShot[p * 3 + k] = Encoded(light[p] * 0.25);
      longShot[p * 3 + k] = Encoded(light[p]);
    }
  SRadianceInput in{};
  in.width = 3;
  in.height = 1;
  in.count = 2;
  in.images[0] = shortShot.data();
  in.images[1] = longShot.data();
  in.factors[0] = 0.25f;
  in.factors[1] = 1.0f;
  in.gamma = kGamma;
  std::vector<float> out(9, 7.0f);
  ASSERT_TRUE(MP_MergeLinearRadiance(&in, out.data(), 9));

  // Mid grey: the hat-weighted mean of both readings, each within the
  // rounding of its 16-bit sample.
  const double m0 = shortShot[0] / 65535.0, m1 = longShot[0] / 65535.0;
  const double w0 = m0 <= 0.5 ? m0 : 1 - m0, w1 = m1 <= 0.5 ? m1 : 1 - m1;
  const double grey = (w0 * Decoded(shortShot[0]) / 0.25 + w1 * Decoded(longShot[0])) / (w0 + w1);
  EXPECT_NEAR(out[0], grey, 1e-5);
  EXPECT_NEAR(out[0], 0.2, 0.002);
  // The highlight: the long exposure is at 0.97 or above and drops out.
  ASSERT_GE(longShot[3], static_cast<unsigned short>(0.97 * 65535));
  EXPECT_NEAR(out[3], Decoded(shortShot[3]) / 0.25, 1e-5);
  // The sun, clipped in both: the short exposure's white over its factor.
  EXPECT_FLOAT_EQ(out[6], 4.0f);
  EXPECT_FLOAT_EQ(out[7], 4.0f);
}

// Black in every exposure: the longest exposure's reading (0 here); merge
// weights scale the samples' weights; FreeImage's bottom-up rows.
TEST_F(LinearRadiance, BlackWeightsAndBottomUpRows) {
  const int w = 2, h = 2;
  std::vector<unsigned short> a(w * h * 3), b(w * h * 3);
  // Row 0: black; row 1: a grey seen alike by both (factors 1 and 1), but
  // the merge weights give all of it to b, whose reading differs.
  for (int k = 0; k < 6; ++k) a[k] = b[k] = 0;
  for (int k = 6; k < 12; ++k) {
    a[k] = Encoded(0.1);
    b[k] = Encoded(0.2);
  }
  std::vector<unsigned short> weightsA(w * h, 0), weightsB(w * h, 65535);
  SRadianceInput in{};
  in.width = w;
  in.height = h;
  in.count = 2;
  in.images[0] = a.data();
  in.images[1] = b.data();
  in.weights[0] = weightsA.data();
  in.weights[1] = weightsB.data();
  in.factors[0] = in.factors[1] = 1.0f;
  in.gamma = kGamma;
  std::vector<float> rows(w * h * 3, 7.0f);
  // Image row 0 is the last of the stored rows.
  ASSERT_TRUE(MP_MergeLinearRadiance(&in, rows.data() + w * 3, -w * 3));
  // Stored row 0 holds image row 1: the grey, nearly all of it from b (a's
  // merge weight 0 still counts one part in 65,536).
  const double ma = a[6] / 65535.0, mb = b[6] / 65535.0;
  const double wa = ma / 65536.0, wb = mb;
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(rows[k], (wa * Decoded(a[6]) + wb * Decoded(b[6])) / (wa + wb), 1e-6) << k;
    EXPECT_NEAR(rows[k], 0.2, 0.001) << k;
  }
  // Stored row 1 holds image row 0: black everywhere.
  for (int k = 6; k < 12; ++k) EXPECT_EQ(rows[k], 0.0f) << k;
}

TEST_F(LinearRadiance, TheRatioOfTwoExposuresIsMeasuredOnWellExposedPixels) {
  const int w = 64, h = 64;
  std::vector<unsigned short> dark(w * h * 3), bright(w * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const double light = 0.02 + 0.9 * i / (w * h);  // dark to nearly white
    for (int k = 0; k < 3; ++k) {
      dark[i * 3 + k] = Encoded(light);
      bright[i * 3 + k] = Encoded(light * 4.0);
    }
  }
  EXPECT_NEAR(MP_RadianceExposureRatio(dark.data(), bright.data(), w, h, kGamma, 1), 4.0f, 0.04f);
  EXPECT_NEAR(MP_RadianceExposureRatio(bright.data(), dark.data(), w, h, kGamma, 2), 0.25f, 0.0025f);
  // Too little overlap: 0.
  EXPECT_EQ(MP_RadianceExposureRatio(dark.data(), bright.data(), 4, 4, kGamma, 1), 0.0f);
  EXPECT_EQ(MP_RadianceExposureRatio(nullptr, bright.data(), w, h, kGamma, 1), 0.0f);
}

// The sRGB curve that cameras write: hand values at the toe's end, mid
// grey and white, and the linear toe itself.
TEST_F(LinearRadiance, TheSrgbCurveDecodesTheToeLinearly) {
  const struct {
    double v, linear;
  } cases[] = {{0.0, 0.0}, {0.02, 0.02 / 12.92}, {0.04045, 0.0031308}, {0.5, 0.2140411}, {1.0, 1.0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_NEAR(MP_RadianceDecode(c.v, MP_RADIANCE_SRGB, kGamma), c.linear, 1e-6);
  }
  // Where the display gamma loses the shadows: 0.04 holds 0.0031 of the
  // light in sRGB; gamma 2.2 would read 0.0008, a quarter of it.
  EXPECT_LT(MP_RadianceDecode(0.04, MP_RADIANCE_GAMMA, kGamma), 0.3 * MP_RadianceDecode(0.04, MP_RADIANCE_SRGB, kGamma));
}

// A shadow seen near black by the short exposures and at a good level by
// the long one takes its light from the long one alone; a pixel near black
// in every exposure still gets its light from them (not 0); sRGB samples
// with their measured exposure ratio.
TEST_F(LinearRadiance, NearBlackSamplesCountOnlyWhereNothingBetterSawThePixel) {
  auto srgb = [](double linear) {
    const double l = std::min(1.0, std::max(0.0, linear));
    const double v = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<unsigned short>(std::lround(v * 65535.0));
  };
  // Pixel 0: a door at 0.002 of the reference's white: 0.0005 in the short
  // shot (v 0.0065, near black), 0.008 in the long (v 0.09). Pixel 1: 0.0001,
  // near black even in the long shot.
  const double light[2] = {0.002, 0.0001};
  std::vector<unsigned short> shortShot(6), longShot(6);
  for (int p = 0; p < 2; ++p)
    for (int k = 0; k < 3; ++k) {
      shortShot[p * 3 + k] = srgb(light[p] * 0.25);
      longShot[p * 3 + k] = srgb(light[p] * 4.0);
    }
  // A rounding error of a few units in the short shot's toe must not count.
  for (int k = 0; k < 3; ++k) shortShot[k] = static_cast<unsigned short>(shortShot[k] + 200);
  SRadianceInput in{};
  in.width = 2;
  in.height = 1;
  in.count = 2;
  in.images[0] = shortShot.data();
  in.images[1] = longShot.data();
  in.factors[0] = 0.25f;
  in.factors[1] = 4.0f;
  in.gamma = kGamma;
  in.encoding = MP_RADIANCE_SRGB;
  std::vector<float> out(6, 7.0f);
  ASSERT_TRUE(MP_MergeLinearRadiance(&in, out.data(), 6));
  EXPECT_NEAR(out[1], MP_RadianceDecode(longShot[1] / 65535.0, MP_RADIANCE_SRGB, kGamma) / 4.0, 1e-7);
  EXPECT_NEAR(out[1] / light[0], 1.0, 0.002);
  // Near black in both: the hat-weighted mean of both readings.
  const double m0 = shortShot[4] / 65535.0, m1 = longShot[4] / 65535.0;
  const double both = (m0 * MP_RadianceDecode(m0, MP_RADIANCE_SRGB, kGamma) / 0.25 +
                       m1 * MP_RadianceDecode(m1, MP_RADIANCE_SRGB, kGamma) / 4.0) /
                      (m0 + m1);
  EXPECT_NEAR(out[4], both, 1e-7);
  EXPECT_GT(out[4], 0.0f);
  // The ratio measured on sRGB samples: a ramp two stops apart.
  const int w = 64, h = 64;
  std::vector<unsigned short> dark(w * h * 3), bright(w * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const double l = 0.01 + 0.2 * i / (w * h);
    for (int k = 0; k < 3; ++k) {
      dark[i * 3 + k] = srgb(l);
      bright[i * 3 + k] = srgb(l * 4.0);
    }
  }
  EXPECT_NEAR(MP_RadianceExposureRatio(dark.data(), bright.data(), w, h, kGamma, 1, MP_RADIANCE_SRGB), 4.0f, 0.01f);
}

// A well-exposed sample the ghost weights push out is no better sample:
// where a walker covered a dark plank gap in one frame that every other
// frame shows near black, the near-black light takes the share the ghost
// weights took from the walker's, as far as they keep the near-black one.
TEST_F(LinearRadiance, AWellExposedSampleTheGhostWeightsPushOutLeavesThePixelToTheNearBlackOnes) {
  // One pixel: the gap at 0.0003 (v 0.025, near black) in the still frame,
  // the walker at 0.2 (v 0.48) in the other, at the same exposure.
  const unsigned short gap = Encoded(0.0003), walker = Encoded(0.2);
  const std::vector<unsigned short> still = {gap, gap, gap}, moved = {walker, walker, walker};
  // The ghost curve adds twice the ghost weight to the merge weight (32768
  // of 65536 each); the weight stays 32 at the least.
  std::vector<short> curve(65536);
  for (int m = 0; m < 65536; ++m) curve[m] = static_cast<short>(m - 32768);
  const double gapLight = Decoded(gap), walkerLight = Decoded(walker);
  const struct {
    const char *name;
    short walkerGhost, stillGhost;  // the frames' ghost weights
    double walkerKept, stillKept;   // the shares of their weights these leave
  } cases[] = {{"not pushed out: the near-black sample does not count", 0, 0, 1.0, 1.0},
               {"pushed out by half", -8192, 0, 0.5, 1.0},
               {"pushed out whole: 32 of 32768 kept", -32768, 0, 32.0 / 32768.0, 1.0},
               {"the still frame pushed out by a quarter too", -32768, -4096, 32.0 / 32768.0, 0.75}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const short none = c.stillGhost, ghost = c.walkerGhost;
    SRadianceInput in{};
    in.width = 1;
    in.height = 1;
    in.count = 2;
    in.images[0] = still.data();
    in.images[1] = moved.data();
    in.ghostWeights[0] = &none;
    in.ghostWeights[1] = &ghost;
    in.ghostCurve = curve.data();
    in.factors[0] = in.factors[1] = 1.0f;
    in.gamma = kGamma;
    in.encoding = MP_RADIANCE_GAMMA;
    std::vector<float> out(3, 7.0f);
    ASSERT_TRUE(MP_MergeLinearRadiance(&in, out.data(), 3));
    const double stand = (1.0 - c.walkerKept) * c.stillKept;
    const double expected = (c.walkerKept * walkerLight + stand * gapLight) / (c.walkerKept + stand);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k] / expected, 1.0, 1e-4) << out[k] << " against " << expected;
  }
}

// The merge takes four pixels of a row at once where it can and the rest
// of the row one by one: pixels with the same samples, merge weights and
// ghost weights get the same light to the bit wherever they lie in a row.
// Every row holds one scene level in every column, from near black in all
// four exposures to clipped in all of them, with merge weights (one
// exposure without), ghost weights pushing exposures out and in, and one
// exposure's recorded levels stretched beyond 0 .. 1.
TEST_F(LinearRadiance, PixelsOfTheSameSamplesGetTheSameLightAnywhereInARow) {
  constexpr int kHeight = 48, kCount = 4;
  const float factors[kCount] = {0.25f, 1.0f, 4.0f, 16.0f};
  std::vector<short> curve(65536);
  for (int m = 0; m < 65536; ++m) curve[m] = static_cast<short>(m - 32768);
  for (const int width : {6, 9}) {
    SCOPED_TRACE(width);
    const size_t pixels = static_cast<size_t>(width) * kHeight;
    std::vector<unsigned short> frames[kCount], weights[kCount];
    std::vector<short> ghosts[kCount];
    SRadianceInput in{};
    in.width = width;
    in.height = kHeight;
    in.count = kCount;
    in.gamma = kGamma;
    in.encoding = MP_RADIANCE_GAMMA;
    in.ghostCurve = curve.data();
    for (int i = 0; i < kCount; ++i) {
      frames[i].resize(pixels * 3);
      weights[i].resize(pixels);
      ghosts[i].resize(pixels);
      for (int y = 0; y < kHeight; ++y) {
        const double light = 0.00002 * std::pow(1.35, y);
        // Pushed out where the frame holds a moving object, pulled in
        // where it is the one kept, untouched elsewhere.
        const short ghost = y % 4 == 0 && i >= 2 ? -32768 : (y % 4 == 1 ? (i == 1 ? -16000 : 12000) : 0);
        for (int x = 0; x < width; ++x) {
          const size_t at = static_cast<size_t>(y) * width + x;
          for (int k = 0; k < 3; ++k) frames[i][at * 3 + k] = Encoded(light * factors[i] * (0.85 + 0.15 * k));
          weights[i][at] = static_cast<unsigned short>((y * 5003 + i * 20011) % 65536);
          ghosts[i][at] = ghost;
        }
      }
      in.images[i] = frames[i].data();
      in.weights[i] = i == 1 ? nullptr : weights[i].data();
      in.ghostWeights[i] = ghosts[i].data();
      in.factors[i] = factors[i];
    }
    for (int k = 0; k < 3; ++k) {
      in.recordedLow[3][k] = -0.02f;
      in.recordedHigh[3][k] = 0.97f;
    }
    std::vector<float> out(pixels * 3, -1.0f);
    ASSERT_TRUE(MP_MergeLinearRadiance(&in, out.data(), width * 3));
    for (int y = 0; y < kHeight; ++y) {
      const float *row = out.data() + static_cast<size_t>(y) * width * 3;
      for (int k = 0; k < 3; ++k) EXPECT_GE(row[k], 0.0f) << "row " << y;
      for (int x = 1; x < width; ++x)
        EXPECT_EQ(std::memcmp(row + x * 3, row, 3 * sizeof(float)), 0)
            << "row " << y << ", column " << x << ": " << row[x * 3] << " " << row[x * 3 + 1] << " "
            << row[x * 3 + 2] << " against " << row[0] << " " << row[1] << " " << row[2];
    }
  }
}

// Which curve a bracket was written with: the right one keeps the ratio of
// two shots steady from the shadows to the mid-tones; a flat picture cannot
// tell.
TEST_F(LinearRadiance, TheRightCurveKeepsTheRatioSteady) {
  const int w = 128, h = 64;
  auto render = [&](bool srgb, double gain) {
    std::vector<unsigned short> rgb(static_cast<size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i) {
      const double l = std::min(1.0, 0.0003 * std::pow(2000.0, static_cast<double>(i) / (w * h)) * gain);
      const double v = srgb ? (l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055)
                            : std::pow(l, 1.0 / 2.2);
      for (int k = 0; k < 3; ++k) rgb[i * 3 + k] = static_cast<unsigned short>(std::lround(v * 65535.0));
    }
    return rgb;
  };
  for (const bool srgb : {true, false}) {
    SCOPED_TRACE(srgb ? "sRGB" : "gamma 2.2");
    const std::vector<unsigned short> dark = render(srgb, 1.0), bright = render(srgb, 2.0);
    const double asSrgb =
        MP_RadianceEncodingMismatch(dark.data(), bright.data(), w, h, kGamma, 1, MP_RADIANCE_SRGB);
    const double asGamma =
        MP_RadianceEncodingMismatch(dark.data(), bright.data(), w, h, kGamma, 1, MP_RADIANCE_GAMMA);
    EXPECT_LT(srgb ? asSrgb : asGamma, 0.01);
    EXPECT_GT(srgb ? asGamma : asSrgb, 0.2);
  }
  const std::vector<unsigned short> flat(static_cast<size_t>(w) * h * 3, 30000);
  EXPECT_LT(MP_RadianceEncodingMismatch(flat.data(), flat.data(), w, h, kGamma, 1, MP_RADIANCE_SRGB), 0.0);
  EXPECT_LT(MP_RadianceEncodingMismatch(flat.data(), flat.data(), w, h, kGamma, 1, 2), 0.0);
}

// Both measures on random pictures, recorded levels or none, either curve:
// every sample's light as the curve decodes its recorded level, summed in
// the pictures' order, gives the ratio and the mismatch exactly (the
// mismatch reads the curve at the nearest 16-bit level, as its table does).
TEST_F(LinearRadiance, TheMeasuresReadEverySampleAsTheCurveDecodesIt) {
  // Enough samples for both measures at every third pixel of every third row.
  const int w = 161, h = 103;
  unsigned seed = 7;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<unsigned short>(seed >> 16);
  };
  std::vector<unsigned short> a(static_cast<size_t>(w) * h * 3), b(a.size());
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = next();
    // b brighter than a by about a stop, with its own grain.
    b[i] = static_cast<unsigned short>(std::min(65535.0, a[i] * 1.6 + next() % 2000));
  }
  const float none[2] = {0.0f, 0.0f}, levelsA[2] = {0.04f, 0.97f}, levelsB[2] = {0.01f, 0.9f};
  struct Case {
    int encoding;
    const float *greenA, *greenB;
  };
  const Case cases[] = {{MP_RADIANCE_GAMMA, none, none},
                        {MP_RADIANCE_SRGB, none, none},
                        {MP_RADIANCE_GAMMA, levelsA, levelsB},
                        {MP_RADIANCE_SRGB, levelsB, levelsA}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "encoding " << c.encoding << ", levels " << c.greenA[1]);
    const auto light = [&](unsigned short v, const float *levels) {
      return MP_RadianceDecode(MP_RadianceRecorded(v, levels[0], levels[1]), c.encoding, kGamma);
    };
    const auto nearest = [&](unsigned short v, const float *levels) {
      const double f = std::clamp(MP_RadianceRecorded(v, levels[0], levels[1]), 0.0, 1.0);
      return static_cast<float>(MP_RadianceDecode(std::lround(f * 65535.0) / 65535.0, c.encoding, kGamma));
    };
    for (const int step : {1, 3}) {
      double sumA = 0.0, sumB = 0.0, dark[2] = {0.0, 0.0}, bright[2] = {0.0, 0.0};
      for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
          const size_t at = (static_cast<size_t>(y) * w + x) * 3 + 1;
          const unsigned short va = a[at], vb = b[at];
          if (va >= 6553 && va <= 58981 && vb >= 6553 && vb <= 58981) {
            sumA += light(va, c.greenA);
            sumB += light(vb, c.greenB);
          }
          const unsigned short low = std::min(va, vb), high = std::max(va, vb);
          const int band = low >= 1310 && low <= 7864 ? 0 : (low >= 19660 && low <= 55704 ? 1 : -1);
          if (high > 58981 || band < 0) continue;
          const bool aLow = va <= vb;
          dark[band] += nearest(low, aLow ? c.greenA : c.greenB);
          bright[band] += nearest(high, aLow ? c.greenB : c.greenA);
        }
      EXPECT_EQ(MP_RadianceExposureRatio(a.data(), b.data(), w, h, kGamma, step, c.encoding, c.greenA, c.greenB),
                static_cast<float>(sumB / sumA));
      EXPECT_EQ(MP_RadianceEncodingMismatch(a.data(), b.data(), w, h, kGamma, step, c.encoding, c.greenA, c.greenB),
                std::fabs(std::log((bright[0] / dark[0]) / (bright[1] / dark[1]))));
    }
  }
}

TEST_F(LinearRadiance, UnusableInputWritesNothing) {
  std::vector<unsigned short> image(3, 30000);
  SRadianceInput good{};
  good.width = good.height = good.count = 1;
  good.images[0] = image.data();
  good.factors[0] = 1.0f;
  good.gamma = kGamma;
  struct Case {
    const char *name;
    void (*spoil)(SRadianceInput &);
  };
  const Case cases[] = {
      {"no exposure", [](SRadianceInput &in) { in.count = 0; }},
      {"too many", [](SRadianceInput &in) { in.count = MP_RADIANCE_MAX_IMAGES + 1; }},
      {"no image", [](SRadianceInput &in) { in.images[0] = nullptr; }},
      {"factor 0", [](SRadianceInput &in) { in.factors[0] = 0.0f; }},
      {"factor NaN", [](SRadianceInput &in) { in.factors[0] = std::nanf(""); }},
      {"factor beyond any bracket, small", [](SRadianceInput &in) { in.factors[0] = 2e-38f; }},
      {"factor beyond any bracket, large", [](SRadianceInput &in) { in.factors[0] = 1e35f; }},
      {"gamma 0", [](SRadianceInput &in) { in.gamma = 0.0f; }},
      {"unknown encoding", [](SRadianceInput &in) { in.encoding = 2; }},
      {"empty", [](SRadianceInput &in) { in.width = 0; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SRadianceInput in = good;
    c.spoil(in);
    std::vector<float> out(3, 7.0f);
    EXPECT_FALSE(MP_MergeLinearRadiance(&in, out.data(), 3));
    EXPECT_EQ(out, std::vector<float>(3, 7.0f));
  }
  std::vector<float> out(3, 7.0f);
  EXPECT_FALSE(MP_MergeLinearRadiance(nullptr, out.data(), 3));
  EXPECT_FALSE(MP_MergeLinearRadiance(&good, nullptr, 3));
  ASSERT_TRUE(MP_MergeLinearRadiance(&good, out.data(), 3));
  EXPECT_NEAR(out[0], Decoded(30000), 1e-6);
}

// Lights at the ends of what the merge takes: two exposures at the least
// and the largest factor it takes, two hundred stops apart, bring lights
// beyond every bin of the agreement (the bins' walks ran past their ends
// and counted into the sums of another exposure, or past the last), and
// recorded levels
// whose stretch overflows give no number for any level (the stored levels
// then stand as they are).
TEST_F(LinearRadiance, LightsBeyondEveryBinAndStretchesThatOverflowAreTakenSafely) {
  const int w = 64, h = 16;
  std::vector<unsigned short> a(static_cast<size_t>(w) * h * 3), b(a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 3 + k;
        const double linear = 0.002 + 0.6 * x / (w - 1.0) + 0.01 * k;
        a[i] = Encoded(std::min(1.0, linear));
        b[i] = Encoded(std::min(1.0, 4.0 * linear));
      }
  SRadianceInput in{};
  in.width = w;
  in.height = h;
  in.count = 2;
  in.gamma = kGamma;
  in.encoding = MP_RADIANCE_GAMMA;
  in.images[0] = a.data();
  in.images[1] = b.data();
  in.factors[0] = 1.0f;
  in.factors[1] = 4.0f;
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) {
      in.recordedLow[i][k] = 0.0f;
      in.recordedHigh[i][k] = 1.0f;
    }
  std::vector<float> plain(static_cast<size_t>(w) * h * 3);
  ASSERT_TRUE(MP_MergeLinearRadiance(&in, plain.data(), w * 3));

  SRadianceInput far = in;
  far.factors[0] = std::ldexp(1.0f, -100);
  far.factors[1] = std::ldexp(1.0f, 100);
  std::vector<float> out(plain.size(), -1.0f);
  ASSERT_TRUE(MP_MergeLinearRadiance(&far, out.data(), w * 3));
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return std::isfinite(v) && v >= 0.0f; }));

  SRadianceInput overflowing = in;
  for (int k = 0; k < 3; ++k) {
    overflowing.recordedLow[1][k] = -3e38f;
    overflowing.recordedHigh[1][k] = 3e38f;
  }
  ASSERT_TRUE(MP_MergeLinearRadiance(&overflowing, out.data(), w * 3));
  EXPECT_EQ(out, plain);
}

}  // namespace

// A bracket of five exposures a stop apart of a still light field that runs
// from deep shadow to the sun's glow across the picture, with a coloured
// cast by row, written through the sRGB curve (and, where asked, one of a
// camera's picture styles after it) with a mild deterministic grain.
class AgreementBracket {
 public:
  static constexpr int kWidth = 320, kHeight = 320, kCount = 5, kReference = 2;
  // What the camera writes after the sRGB curve: nothing, a contrast
  // S-curve, a vivid style that compresses the highlights, or one that holds
  // the lower half of the levels in their first fifth (Crushed).
  enum class Style { kSrgb, kContrast, kShoulder, kCrushed };
  // A square of `moverLight` in the frame `moverFrame` (-1: none).
  struct Mover {
    int frame = -1;
    int x = 0, y = 0, size = 0;
    double light = 0.0;
  };

  AgreementBracket(Style style, const Mover &mover) {
    unsigned seed = 12345u;
    for (int i = 0; i < kCount; ++i) {
      frames[i].resize(static_cast<size_t>(kWidth) * kHeight * 3);
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          for (int k = 0; k < 3; ++k) {
            double light = Light(x, y, k);
            if (i == mover.frame && x >= mover.x && x < mover.x + mover.size && y >= mover.y &&
                y < mover.y + mover.size)
              light = mover.light;
            double v = Srgb(std::min(1.0, light * Factor(i)));
            if (style == Style::kContrast) v = v + 0.35 * (3 * v * v - 2 * v * v * v - v);
            if (style == Style::kShoulder) v = (1.0 - std::exp(-3.2 * v)) / (1.0 - std::exp(-3.2));
            if (style == Style::kCrushed) v = Crushed(v);
            seed = seed * 1664525u + 1013904223u;
            const double grain = ((seed >> 8) / 16777216.0 - 0.5) * 2.0 * 40.0;  // +-40 of 65535
            frames[i][(static_cast<size_t>(y) * kWidth + x) * 3 + k] =
                static_cast<unsigned short>(std::clamp(std::lround(v * 65535.0 + grain), 0L, 65535L));
          }
    }
  }

  // The light of the reference exposure (1.0 its white). The upper quarter:
  // eight flat fields of 40 columns, each four times the one left of it
  // from 0.0008 (as a photo's walls, water and sky are, few levels each);
  // below: a ramp from 0.0005 at the left edge to 6 at the right.
  // A cast of up to 4 % by channel and row.
  static double Light(int x, int y, int k) {
    const double base = y < kFlatRows ? 0.0008 * std::pow(3.0, x / 40)
                                      : 0.0005 * std::pow(12000.0, static_cast<double>(x) / (kWidth - 1));
    const double cast = 1.0 + (k - 1) * 0.08 * (static_cast<double>(y) / (kHeight - 1) - 0.5);
    return base * cast;
  }
  static constexpr int kFlatRows = kHeight / 4;
  static double Factor(int i) { return std::ldexp(1.0, i - kReference); }
  // A rising curve that holds the lower half in its first fifth and rises
  // steeply above it: a share of the straight line plus soft steps.
  static double Crushed(double v) {
    constexpr double kCentre[4] = {0.8499, 0.8409, 0.7651, 0.2743}, kWidth[4] = {0.0693, 0.2866, 0.2034, 0.0507};
    constexpr double kShare[5] = {0.1427, 0.3891, 0.1137, 0.3432, 0.0113};
    const auto step = [](double x, double c, double w) { return 1.0 / (1.0 + std::exp(-(x - c) / w)); };
    double out = kShare[0] * v;
    for (int i = 0; i < 4; ++i) {
      const double lo = step(0.0, kCentre[i], kWidth[i]), hi = step(1.0, kCentre[i], kWidth[i]);
      out += kShare[i + 1] * (step(v, kCentre[i], kWidth[i]) - lo) / (hi - lo);
    }
    return out;
  }
  static double Srgb(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  }

  // The merge with the measured encoding and factors, as the series takes
  // them; with `weights`, one Grey16 merge weight plane per exposure.
  std::vector<float> Merge(const std::vector<unsigned short> *weights = nullptr) const {
    SRadianceInput in{};
    in.width = kWidth;
    in.height = kHeight;
    in.count = kCount;
    in.gamma = kGamma;
    in.encoding = MP_RADIANCE_SRGB;
    for (int i = 0; i < kCount; ++i) {
      in.images[i] = frames[i].data();
      in.weights[i] = weights != nullptr ? weights[i].data() : nullptr;
    }
    in.factors[kReference] = 1.0f;
    for (int i = kReference + 1; i < kCount; ++i)
      in.factors[i] = in.factors[i - 1] * MP_RadianceExposureRatio(frames[i - 1].data(), frames[i].data(), kWidth,
                                                                   kHeight, kGamma, 1, MP_RADIANCE_SRGB, nullptr,
                                                                   nullptr, true);
    for (int i = kReference - 1; i >= 0; --i)
      in.factors[i] = in.factors[i + 1] / MP_RadianceExposureRatio(frames[i].data(), frames[i + 1].data(), kWidth,
                                                                   kHeight, kGamma, 1, MP_RADIANCE_SRGB, nullptr,
                                                                   nullptr, true);
    std::vector<float> out(static_cast<size_t>(kWidth) * kHeight * 3, -1.0f);
    EXPECT_TRUE(MP_MergeLinearRadiance(&in, out.data(), kWidth * 3));
    return out;
  }

  std::vector<unsigned short> frames[kCount];
};

// The mean of a channel over an 8 x 8 block of a merge.
double BlockMean(const std::vector<float> &merged, int bx, int by, int k) {
  double sum = 0.0;
  for (int y = by * 8; y < by * 8 + 8; ++y)
    for (int x = bx * 8; x < bx * 8 + 8; ++x)
      sum += merged[(static_cast<size_t>(y) * AgreementBracket::kWidth + x) * 3 + k];
  return sum / 64.0;
}

// Whether every pixel of an 8 x 8 block of a frame records each channel
// between near black (3 % of white, as the merge counts it) and nine tenths
// of white.
bool WellRecorded(const std::vector<unsigned short> &frame, int bx, int by) {
  for (int y = by * 8; y < by * 8 + 8; ++y)
    for (int x = bx * 8; x < bx * 8 + 8; ++x)
      for (int k = 0; k < 3; ++k) {
        const unsigned short v = frame[(static_cast<size_t>(y) * AgreementBracket::kWidth + x) * 3 + k];
        if (v < 1966 || v > 58982) return false;
      }
  return true;
}

// A moving object in one frame, dark on bright or bright on dark, with or
// without a camera's contrast curve: the merge without ghost weights keeps
// the object where it is, and every still place lies within 0.5 % of its
// light in the merge of the object-free bracket (the object's levels, which
// only the object shows in its frame, and its samples, which disagree with
// every other exposure, do not move how the exposures are matched).
TEST_F(LinearRadiance, AMovingObjectInOneFrameMovesNothingElse) {
  using Mover = AgreementBracket::Mover;
  using Style = AgreementBracket::Style;
  const struct {
    const char *name;
    Style style;
    Mover mover;
  } cases[] = {
      {"dark on bright", Style::kSrgb, {1, 250, 20, 24, 0.012}},
      {"bright on dark", Style::kSrgb, {3, 90, 20, 24, 0.9}},
      {"dark on bright, contrast curve", Style::kContrast, {1, 250, 20, 24, 0.012}},
      {"bright on dark, contrast curve", Style::kContrast, {3, 90, 20, 24, 0.9}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> free = AgreementBracket(c.style, Mover{}).Merge();
    const std::vector<float> moved = AgreementBracket(c.style, c.mover).Merge();
    double worst = 0.0;
    for (int by = 0; by < AgreementBracket::kHeight / 8; ++by)
      for (int bx = 0; bx < AgreementBracket::kWidth / 8; ++bx) {
        // The blocks the object touches, and one round them.
        const int x0 = c.mover.x / 8 - 1, x1 = (c.mover.x + c.mover.size) / 8 + 1;
        const int y0 = c.mover.y / 8 - 1, y1 = (c.mover.y + c.mover.size) / 8 + 1;
        if (bx >= x0 && bx <= x1 && by >= y0 && by <= y1) continue;
        for (int k = 0; k < 3; ++k)
          worst = std::max(worst, std::fabs(BlockMean(moved, bx, by, k) / BlockMean(free, bx, by, k) - 1.0));
      }
    EXPECT_LT(worst, 0.005);
  }
}

// A clean bracket written through the sRGB curve it is read with leaves the
// exposures as they are: every block of the merge within 0.3 % of its true
// light from the deep shadow to the glow, and along the ramp no step from
// one block to the next (no level at which the exposures' matching
// switches).
TEST_F(LinearRadiance, AnExactBracketIsLeftAsItIs) {
  const std::vector<float> merged = AgreementBracket(AgreementBracket::Style::kSrgb, {}).Merge();
  double worst = 0.0, worstStep = 0.0;
  for (int by = 0; by < AgreementBracket::kHeight / 8; ++by)
    for (int k = 0; k < 3; ++k) {
      double previous = 0.0;
      for (int bx = 0; bx < AgreementBracket::kWidth / 8; ++bx) {
        double truth = 0.0;
        for (int y = by * 8; y < by * 8 + 8; ++y)
          for (int x = bx * 8; x < bx * 8 + 8; ++x) truth += AgreementBracket::Light(x, y, k) / 64.0;
        const double share = BlockMean(merged, bx, by, k) / truth;
        // The sun's glow beyond the shortest exposure's white is clipped.
        if (truth * AgreementBracket::Factor(0) > 0.9) break;
        // The deep shadow below a few levels of the longest exposure is grain.
        if (truth * AgreementBracket::Factor(AgreementBracket::kCount - 1) < 0.01) continue;
        worst = std::max(worst, std::fabs(share - 1.0));
        if (previous > 0.0 && by * 8 >= AgreementBracket::kFlatRows)
          worstStep = std::max(worstStep, std::fabs(share - previous));
        previous = share;
      }
    }
  EXPECT_LT(worst, 0.003);
  EXPECT_LT(worstStep, 0.002);
}

// Where the merge weights push one exposure out (as the ghost weights push
// out the frame that holds a moving object), the other exposures bring the
// light all of them bring together: through a camera's contrast curve and
// through a style that compresses the highlights, each exposure in turn
// pushed out of a band across the ramp from the shadows to the glow, every
// block of the band within 1 % (compressed highlights: 4 %, where a level
// of the brightest exposures spans several of the others') of its light in
// the merge that takes every exposure everywhere; and all but the
// reference pushed out, as the deghosting leaves a moving object's place to
// the reference alone, within 3 % (compressed highlights: 4 %) where the
// reference records the block between near black and nine tenths of white. Through a style that holds
// the shadows in a few levels and rises steeply above them, the exposures
// read one shadow more than a stop apart: the factors that bring each to
// the merged light were held within a stop, and a place left to fewer
// exposures came out 40 % to 170 % off (a deck left to the reference at
// twice its light in the 32-bit file); held within three stops they keep
// it within 20 % and 30 %, the steep step's sparse levels taking the rest.
TEST_F(LinearRadiance, TheOtherExposuresBringTheLightOfAPlaceOneIsPushedOutOf) {
  using Style = AgreementBracket::Style;
  constexpr int kW = AgreementBracket::kWidth, kH = AgreementBracket::kHeight;
  // The band: rows 160 .. 239 of the ramp, columns 80 .. 303.
  constexpr int kBandX = 80, kBandY = 160, kBandWidth = 224, kBandHeight = 80;
  const struct {
    const char *name;
    Style style;
    double bound, alone;  // one exposure pushed out; all but the reference
  } cases[] = {{"contrast curve", Style::kContrast, 0.01, 0.03},
               {"compressed highlights", Style::kShoulder, 0.04, 0.04},
               {"crushed shadows", Style::kCrushed, 0.2, 0.3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const AgreementBracket bracket(c.style, {});
    const std::vector<float> all = bracket.Merge();
    for (const int out : {1, 2, 3, -1}) {
      SCOPED_TRACE(out);
      std::vector<unsigned short> weights[AgreementBracket::kCount];
      for (int i = 0; i < AgreementBracket::kCount; ++i) {
        weights[i].assign(static_cast<size_t>(kW) * kH, 65536 / AgreementBracket::kCount - 1);
        if (out >= 0 ? i != out : i == AgreementBracket::kReference) continue;
        for (int y = kBandY; y < kBandY + kBandHeight; ++y)
          std::fill_n(weights[i].begin() + static_cast<std::ptrdiff_t>(y) * kW + kBandX, kBandWidth, 0);
      }
      const std::vector<float> pushed = bracket.Merge(weights);
      double worst = 0.0;
      for (int by = kBandY / 8; by < (kBandY + kBandHeight) / 8; ++by)
        for (int bx = kBandX / 8; bx < (kBandX + kBandWidth) / 8; ++bx) {
          // The reference alone brings only what it records well.
          if (out < 0 && !WellRecorded(bracket.frames[AgreementBracket::kReference], bx, by)) continue;
          for (int k = 0; k < 3; ++k) {
            const double r = BlockMean(pushed, bx, by, k) / BlockMean(all, bx, by, k) - 1.0;
            worst = std::max(worst, std::fabs(r));
          }
        }
      EXPECT_LT(worst, out >= 0 ? c.bound : c.alone);
    }
  }
}

// The ratio of two exposures a moving object crosses, as the 32-bit merge
// measures it: the object's pixels (an eighth of the picture, dark in one
// frame where the other sees a bright field) do not count.
TEST_F(LinearRadiance, TheRatioOfTwoExposuresLeavesAMovingObjectOut) {
  const int w = 64, h = 64;
  std::vector<unsigned short> dark(w * h * 3), bright(w * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const double light = 0.02 + 0.2 * i / (w * h);
    const bool object = i % w < 8;
    for (int k = 0; k < 3; ++k) {
      dark[i * 3 + k] = Encoded(light);
      bright[i * 3 + k] = Encoded(object ? 0.12 : light * 4.0);
    }
  }
  EXPECT_NEAR(MP_RadianceExposureRatio(dark.data(), bright.data(), w, h, kGamma, 1, MP_RADIANCE_GAMMA, nullptr,
                                       nullptr, true),
              4.0f, 0.01f);
  EXPECT_NEAR(MP_RadianceExposureRatio(bright.data(), dark.data(), w, h, kGamma, 1, MP_RADIANCE_GAMMA, nullptr,
                                       nullptr, true),
              0.25f, 0.0025f);
  // Without leaving movers out, the sums of every well-exposed pixel.
  EXPECT_GT(std::fabs(MP_RadianceExposureRatio(dark.data(), bright.data(), w, h, kGamma, 1) - 4.0f), 0.1f);
}
