// Luminance contrast and clarity: the gamma and the blur radii of their
// sliders, every pixel against the formula on pictures too small for a blur
// (the plane is then each pixel's own inverted luminance), neutral strengths,
// a flat grey that clarity darkens, in-place runs and the failure paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/luminance_contrast.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

// Rows 0 to 2 hold the sliders and row 3 the curve, set to the same mask value throughout. That
// leaves row 4 as the combo row, which the opacity test relies on.
MP_Params Contrast(float strength, float details, float brightness, float mask = 1.0f) {
  MP_Params p = tonetest::record(4);
  p.p[0][0] = strength;
  p.p[1][0] = details;
  p.p[2][0] = brightness;
  FilterTest::SetFlatCurve(p, 3, mask);
  return p;
}

// Clarity has no brightness and no curve, so its combo row comes straight after the two sliders,
// at row 2.
MP_Params Clarity(float strength, float smoothing) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = strength;
  p.p[1][0] = smoothing;
  return p;
}

// The 15-bit plane value of a pixel, inverted.
double InvertedPlane(const MP_Params& p, const uint16_t* px) {
  // The weights become 14-bit integers, so a weight times a 16-bit channel needs 30 bits and the
  // shift by 15 leaves 15. With weights adding up to 16384, white gives 65535 x 16384 >> 15 =
  // 32767, inverted 0. The sum still fits a signed 32-bit int.
  const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
            wb = static_cast<int>(p.lumb * 16384.0f);
  const int v = std::min(32767, (wr * px[0] + wg * px[1] + wb * px[2]) >> 15);
  return (32767 - v) / 32767.0;
}

// Overlay blend of luminance L with the inverted plane P, turned into a factor for the channels.
// With a = 2, L = 0.25 and P = 0.75 give O = 0.375 and a gain of about 1.99, while L = 0.75 and P
// = 0.25 give about 0.66: shadows rise and highlights fall. The 0.001 keeps black from dividing by
// zero, and the lower bound is needed because 1 - a is negative for a above 1.
double Gain(double L, double P, double a) {
  const double O = L < 0.5 ? 2.0 * L * P : 1.0 - 2.0 * (1.0 - L) * (1.0 - P);
  return std::max(0.0, 1.0 - a + a * O / (L + 0.001));
}

double Luminance(const MP_Params& p, double r, double g, double b) { return r * p.lumr + g * p.lumg + b * p.lumb; }

// Noise over the whole range with a few greys, black and white.
Picture Mixed(int w, int h) {
  Picture pic = TestPictures::Noise(w, h, 17);
  // These overwrite the first four pixels, so a picture needs at least four. Pure red puts
  // channels at both ends of the range under a luminance in between.
  const uint16_t fixed[4][3] = {{0, 0, 0}, {65535, 65535, 65535}, {32768, 32768, 32768}, {65535, 0, 0}};
  for (int i = 0; i < 4; ++i) std::copy(fixed[i], fixed[i] + 3, pic.begin() + 3 * i);
  return pic;
}

class LuminanceContrastTest : public ToneKernelTest {};

}  // namespace

TEST_F(LuminanceContrastTest, SliderMappings) {
  EXPECT_FLOAT_EQ(MP_luminanceContrastGamma(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(MP_luminanceContrastGamma(1.0f), 0.1f);
  EXPECT_FLOAT_EQ(MP_luminanceContrastGamma(0.0f), 8.0f);
  // Half-way between 0.5 and 1 gives the mean of 1 and 0.1, so the upper half is linear. NaN below
  // gives the same gamma as slider 0.
  EXPECT_FLOAT_EQ(MP_luminanceContrastGamma(0.75f), 0.55f);
  EXPECT_FLOAT_EQ(MP_luminanceContrastGamma(NAN), 8.0f);
  // 2 trunc(max side x f x 0.5).
  EXPECT_EQ(MP_luminanceContrastRadius(100, 50, 0.5f), 12);  // f = 0.12525
  EXPECT_EQ(MP_luminanceContrastRadius(100, 50, 0.0f), 0);   // f = 0.00025
  // The factor is about 0.1036, so 1000 x 0.1036 x 0.5 = 51.8 is cut to 51 and doubled to 102.
  // Truncating before doubling keeps the radius even.
  EXPECT_EQ(MP_softAstroDetailRadius(1000, 10, 0.3f), 2 * static_cast<int>(1000 * ((std::pow(0.3f, 1.7f) * 0.95f + 0.05f) * 0.6f) * 0.5f));
  EXPECT_EQ(MP_softAstroDetailRadius(30, 20, 0.0f), 0);  // 30 x 0.03 x 0.5 = 0.45
}

TEST_F(LuminanceContrastTest, LuminanceContrastFollowsItsFormula) {
  // 30 x 20 at "Details" 0: radius 0, so P is the pixel's own inverted
  // luminance. "Helligkeit" 0.5 makes the gamma table the identity ramp.
  const int w = 30, h = 20;
  const Picture src = Mixed(w, h);
  struct Case {
    float strength, brightness, mask;
  };
  for (const Case& c : {Case{1.0f, 0.5f, 1.0f}, Case{0.5f, 0.5f, 1.0f}, Case{1.0f, 1.0f, 1.0f},
                        Case{0.3f, 0.0f, 1.0f}, Case{1.0f, 0.5f, 0.4f}}) {
    SCOPED_TRACE(testing::Message() << c.strength << " " << c.brightness << " " << c.mask);
    MP_Params p = Contrast(c.strength, 0.0f, c.brightness, c.mask);
    const Picture out = tonetest::runBoth(MP_calcPixelLuminanceContrast, w, h, src, p);
    // Strength acts twice, in the gain and in the final mix. At 0.5, a = 1 removes the constant
    // part of the gain and d is about 0.71.
    const double a = 2.0 * c.strength, d = std::sqrt(c.strength);
    const double gamma = MP_luminanceContrastGamma(c.brightness);
    for (size_t i = 0; i < src.size(); i += 3) {
      const double r = src[i] / 65535.0, g = src[i + 1] / 65535.0, b = src[i + 2] / 65535.0;
      const double L = Luminance(p, r, g, b);
      const double A = Gain(L, InvertedPlane(p, &src[i]), a);
      const double in[3] = {r, g, b};
      for (int k = 0; k < 3; ++k) {
        const double c1 = std::clamp(A * in[k], 0.0, 1.0);
        // The gamma is looked up at a whole 16-bit value, so the fraction must be cut first. At
        // gamma 0.1 this matters near black: 0.9 units become 0, while one full unit already gives
        // about 0.33.
        const double G = std::pow(std::floor(c1 * 65535.0) / 65535.0, gamma);
        const double X = (1.0 - c.mask) * in[k] + G * c.mask;
        // Screen blend with the source, which cannot fall below it: X = 0 returns the input, and
        // 0.5 with 0.5 gives 0.75.
        const double Y = 1.0 - (1.0 - X) * (1.0 - in[k]);
        ASSERT_NEAR(out[i + k], (d * Y + (1.0 - d) * in[k]) * 65535.0, 3.0) << "pixel " << i / 3 << " channel " << k;
      }
    }
  }
}

TEST_F(LuminanceContrastTest, ClarityFollowsItsFormulaAndDarkensAFlatGrey) {
  const int w = 30, h = 20;  // "Glättung" 0: radius 0
  const Picture src = Mixed(w, h);
  for (float strength : {1.0f, 0.4f}) {
    SCOPED_TRACE(strength);
    MP_Params p = Clarity(strength, 0.0f);
    const Picture out = tonetest::runBoth(MP_calcPixelSoftAstroDetail, w, h, src, p);
    // A higher strength lowers a but raises the mix: 1.0 gives a = 3 and m = 1, 0.4 gives a = 4.8
    // and m of about 0.5.
    const double a = 6.0 - 3.0 * strength, m = std::pow(strength, 0.75);
    for (size_t i = 0; i < src.size(); i += 3) {
      const double L = Luminance(p, src[i], src[i + 1], src[i + 2]) / 65535.0;
      const double A = Gain(L, InvertedPlane(p, &src[i]), a);
      for (int k = 0; k < 3; ++k) {
        const double v = src[i + k];
        // The source is multiplied by a factor capped at 1, so clarity can only darken or keep a
        // channel.
        const double want = (1.0 - m) * v + m * (v / 65535.0) * std::min(A * v, 65535.0);
        ASSERT_NEAR(out[i + k], want, 2.0) << "pixel " << i / 3 << " channel " << k;
      }
    }
  }
  // A flat mid grey moves towards c x min(A c, 1): darker.
  MP_Params p = Clarity(0.5f, 0.3f);
  const Picture grey = TestPictures::Uniform(40, 30, 32768, 32768, 32768);
  const Picture out = tonetest::runBoth(MP_calcPixelSoftAstroDetail, 40, 30, grey, p);
  // With luminance weights adding up to 1 the gain is about 0.99 and the formula gives roughly
  // 22900, well under the limit of 28768.
  for (uint16_t v : out) ASSERT_LT(v, 32768 - 4000);
}

TEST_F(LuminanceContrastTest, StrengthZeroKeepsEveryValue) {
  const int w = 41, h = 23;
  const Picture src = Mixed(w, h);
  MP_Params lc = Contrast(0.0f, 0.5f, 0.2f);
  const Picture a = tonetest::runBoth(MP_calcPixelLuminanceContrast, w, h, src, lc);
  // The final mix is sqrt(0) = 0, so details and brightness drop out. Converting to a fraction and
  // back may lose one unit but must not add one.
  for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(a[i] <= src[i] && a[i] + 1 >= src[i]) << i;
  MP_Params cl = Clarity(0.0f, 0.5f);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelSoftAstroDetail, w, h, src, cl), src);
}

TEST_F(LuminanceContrastTest, MaskedRunsBlendWithTheSource) {
  // Opacity 50 %: half-way between the source and the full result.
  const int w = 30, h = 20;
  const Picture src = Mixed(w, h);
  struct Case {
    Kernel run;
    MP_Params full;
    // Row whose second value is the opacity in percent; it differs because the two records have
    // different numbers of rows before it.
    int comboRow;
  };
  for (Case c : {Case{MP_calcPixelLuminanceContrast, Contrast(0.8f, 0.3f, 0.6f), 4},
                 Case{MP_calcPixelSoftAstroDetail, Clarity(0.7f, 0.2f), 2}}) {
    const Picture full = tonetest::runBoth(c.run, w, h, src, c.full);
    MP_Params half = c.full;
    half.p[c.comboRow][1] = 50.0f;
    const Picture mixed = tonetest::runBoth(c.run, w, h, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + full[i]) / 2.0, 2.0) << i;
  }
}

TEST_F(LuminanceContrastTest, DispatcherTinyPicturesAndMissingBuffers) {
  struct Case {
    const char* name;
    Kernel run;
    MP_Params record;
  };
  // Taken by value, since the slider values are overwritten at the end of the loop.
  for (Case c : {Case{"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast, Contrast(0.6f, 0.5f, 0.4f)},
                 Case{"MP_calcPixelSoftAstroDetail", MP_calcPixelSoftAstroDetail, Clarity(0.6f, 0.5f)}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(c.name));
    const Picture src = Mixed(9, 4);
    Picture in = src, viaName(src.size(), 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, 9, 4, in.data(), viaName.data(), 6, 6, &c.record, -1, 0, 1), 0);
    EXPECT_EQ(viaName, tonetest::runBoth(c.run, 9, 4, src, c.record));
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, 9, 4, in.data(), nullptr, 6, 6, &c.record, -1, 0, 1), MP_ZEROPOINTER);
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    // 2^40 pixels cannot be allocated, and a 32-bit product would wrap to 0. The arrays hold a
    // single pixel, so the kernel has to give up before it reads or writes picture data.
    EXPECT_EQ(c.run(1 << 20, 1 << 20, one, dst, 6, 6, &c.record), MP_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
    // Out-of-range and non-number sliders on a 1 x 1 picture and one row.
    c.record.p[0][0] = NAN;
    c.record.p[1][0] = 7.0f;
    // For clarity this lands in the combo row, not in a slider. The runs below have no expected
    // values.
    c.record.p[2][0] = -2.0f;
    tonetest::runBoth(c.run, 1, 1, {30000, 20000, 10000}, c.record);
    tonetest::runBoth(c.run, 9, 1, Mixed(9, 1), c.record);
  }
}
