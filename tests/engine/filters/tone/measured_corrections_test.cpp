// Measured colour corrections: the curve runs of the white correction and
// the tone calibration (records of each run), the median bin, the measured
// points and run count of the automatic RGB transform and its convergence on
// the target median, neutral settings, the curve display, blends, in-place
// runs, progress and the failure of the working memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/settings.h"
#include "engine/core/types.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/measured_corrections.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

MP_Params White(float opacity = 100.0f) {
  MP_Params p = tonetest::record(8);
  for (int row = 0; row < 8; ++row) p.p[row][0] = 0.5f;
  p.p[8][1] = opacity;
  return p;
}

MP_Params Calibrate(float r, float g, float b, float l, float picked = 0.5f, float opacity = 100.0f) {
  MP_Params p = tonetest::record(7);
  p.p[0][0] = r;
  p.p[1][0] = g;
  p.p[2][0] = b;
  p.p[3][0] = l;
  p.p[4][0] = 0.5f;
  p.p[6][2] = p.p[6][3] = p.p[6][4] = picked;
  p.p[7][1] = opacity;
  return p;
}

MP_Params AutoRGB(float brightness, float iterations, float opacity = 100.0f) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = brightness;
  p.p[1][0] = iterations;
  p.p[2][1] = opacity;
  return p;
}

void ExpectPoints(const MP_Params& p, int row, const float (&x)[6], const float (&y)[6], float tolerance = 1e-5f) {
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(p.p[row][2 * i], x[i], tolerance) << "row " << row << " point " << i;
    EXPECT_NEAR(p.p[row][2 * i + 1], y[i], tolerance) << "row " << row << " point " << i;
  }
}

Picture Scene(int w, int h) {
  Picture pic = TestPictures::Noise(w, h, 12, 3000, 30000);
  for (size_t i = 0; i < pic.size(); i += 3) pic[i] = static_cast<uint16_t>(pic[i] / 2 + 20000);
  return pic;
}

class MeasuredCorrectionsTest : public ToneKernelTest {};

}  // namespace

TEST_F(MeasuredCorrectionsTest, WhiteCorrectionRuns) {
  // Every slider in the middle: no run.
  EXPECT_TRUE(MP_bwCorrectionSteps(White(), 8192).empty());
  // Only "Weiß" at 1 (W = 1.1) at median 0.5: one gradation run.
  MP_Params w = White();
  w.p[0][0] = 1.0f;
  std::vector<MP_RecipeStep> steps = MP_bwCorrectionSteps(w, 8192);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(std::string(steps[0].name), "MP_calcPixelGradationLagrange");
  ExpectPoints(steps[0].params, 0, {0.0f, 0.2f, 0.5f, 0.65f, 0.8f, 1.0f}, {0.0f, 0.222f, 0.555f, 0.76f, 0.965f, 1.0f});
  EXPECT_EQ(steps[0].params.p[1][0], 0.0f);
  EXPECT_EQ(steps[0].params.p[1][1], 100.0f);
  // Every slider off: four runs in their order. "Cyan" of the white side at
  // 0 (c = 1.1): red F = 0, green and blue F = 0.55; a median of 0.75 (u =
  // 0.5) moves the white anchors up and the black ones down.
  MP_Params all = White();
  for (int row = 0; row < 8; ++row) all.p[row][0] = row == 1 ? 0.0f : 0.7f;
  steps = MP_bwCorrectionSteps(all, 12288);
  ASSERT_EQ(steps.size(), 4u);
  const char* names[] = {"MP_calcPixelColorGradation", "MP_calcPixelGradationLagrange", "MP_calcPixelColorGradation",
                         "MP_calcPixelGradationLagrange"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(steps[i].name), names[i]);
  const float c = 1.1f, m = -0.44f;  // (1 - 2 x 0) 1.1 and (1 - 2 x 0.7) 1.1
  const float Fred = (m + m) / 2.0f, Fgreen = (m + c) / 2.0f;
  EXPECT_NEAR(steps[0].params.p[0][1 + 2], 0.225f + 0.02f * Fred, 1e-5f);   // a1 = 0.2 + 0.05 x 0.5
  EXPECT_NEAR(steps[0].params.p[1][1 + 8], 0.82f + 0.15f * Fgreen, 1e-5f);  // a4 = 0.8 + 0.04 x 0.5
  EXPECT_NEAR(steps[3].params.p[0][2], 0.18f, 1e-5f);                       // b1 = 0.2 - 0.04 x 0.5
  EXPECT_NEAR(steps[3].params.p[0][3], 0.18f + 0.15f * 0.44f, 1e-5f);       // K = 0.44
  ExpectPoints(steps[1].params, 0, {0.0f, 0.225f, 0.56f, 0.695f, 0.82f, 1.0f},
               {0.0f, 0.225f + 0.0088f, 0.56f + 0.022f, 0.695f + 0.044f, 0.82f + 0.066f, 1.0f});
}

TEST_F(MeasuredCorrectionsTest, WhiteCorrectionMedianAndRuns) {
  // Every third pixel of every third row: a 9 x 9 picture samples 9 pixels.
  Picture pic = TestPictures::Uniform(9, 9, 0, 0, 0);
  const MP_Params p = White();
  EXPECT_EQ(MP_bwCorrectionMedianBin(9, 9, pic.data(), p), 0);
  for (size_t i = 0; i < pic.size(); ++i) pic[i] = 65535;
  EXPECT_EQ(MP_bwCorrectionMedianBin(9, 9, pic.data(), p), (16381 * 65535) >> 16);
  MP_Params heavy = p;
  heavy.lumr = heavy.lumg = heavy.lumb = 1.0f;
  EXPECT_EQ(MP_bwCorrectionMedianBin(9, 9, pic.data(), heavy), 16383);  // held to the last bin

  const int w = 30, h = 21;
  const Picture src = Scene(w, h);
  // Neutral: the source, separate or in place.
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelBWcorrection, w, h, src, White()), src);
  // "Weiß" alone: the source through the one gradation run.
  MP_Params bright = White();
  bright.p[0][0] = 1.0f;
  std::vector<MP_RecipeStep> steps = MP_bwCorrectionSteps(bright, MP_bwCorrectionMedianBin(w, h, src.data(), bright));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelBWcorrection, w, h, src, bright),
            tonetest::runBoth(MP_calcPixelGradationLagrange, w, h, src, steps[0].params));
}

TEST_F(MeasuredCorrectionsTest, ToneCalibrationCurves) {
  // All corrections in the middle: every curve is the identity.
  for (const MP_RecipeStep& s : MP_toneCalibrateSteps(Calibrate(0.5f, 0.5f, 0.5f, 0.5f, 0.3f))) {
    SCOPED_TRACE(s.name);
    for (int row = 0; row < (std::string(s.name) == "MP_calcPixelColorGradation" ? 3 : 1); ++row)
      for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s.params.p[row][2 * i + 1], s.params.p[row][2 * i]);
  }
  // Red at +100 % around a picked 0.5: q = 0.15, D = 0.15, E = 0.5 at the
  // full bend h = 1; anchors 0, 0.27, 0.45, 0.55, 0.73, 1.
  std::vector<MP_RecipeStep> steps = MP_toneCalibrateSteps(Calibrate(1.0f, 0.5f, 0.0f, 0.5f, 0.5f));
  ExpectPoints(steps[0].params, 0, {0.0f, 0.27f, 0.45f, 0.55f, 0.73f, 1.0f},
               {0.0f, 0.85f * 0.27f + 0.15f, 0.5f * 0.45f + 0.5f, 0.5f * 0.55f + 0.5f, 0.85f * 0.73f + 0.15f, 1.0f});
  // Blue at -100 %: y = (1 - D) x with D = 0.15 (h = 1).
  ExpectPoints(steps[0].params, 2, {0.0f, 0.27f, 0.45f, 0.55f, 0.73f, 1.0f},
               {0.0f, 0.85f * 0.27f, 0.5f * 0.45f, 0.5f * 0.55f, 0.85f * 0.73f, 1.0f});
  // Next to the middle the bend is about half as high (h = t = 0.499).
  steps = MP_toneCalibrateSteps(Calibrate(1.0f, 0.5f, 0.5f, 0.5f, 0.499f));
  const float x1 = steps[0].params.p[0][2];
  EXPECT_NEAR(steps[0].params.p[0][3] - x1, 0.15f * 0.499f * (1.0f - x1), 1e-5f);
}

TEST_F(MeasuredCorrectionsTest, ToneCalibrationDisplayDrawsTheCurves) {
  const int w = 64, h = 40;
  const Picture src = Scene(w, h);
  MP_Params off = Calibrate(0.5f, 0.5f, 0.5f, 0.5f);
  MP_Params on = off;
  on.p[5][0] = 1.0f;
  const Picture plain = tonetest::runBoth(MP_calcPixelToneCalibrate, w, h, src, off);
  const Picture marked = tonetest::runBoth(MP_calcPixelToneCalibrate, w, h, src, on);
  // The identity curves run along the diagonal: the mark of entry i at
  // column trunc(w i / 65536) has the value trunc((i / 65536 x 0.5 + 0.5) x
  // 65535), in all three channels for the luminance curve.
  int marks = 0;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      const uint16_t* px = &marked[(static_cast<size_t>(y) * w + x) * 3];
      if (px[0] == px[1] && px[1] == px[2] && px[0] >= 32767 && px[0] != plain[(static_cast<size_t>(y) * w + x) * 3])
        ++marks;
    }
  EXPECT_GT(marks, w);
  // Top-left and bottom-right corners stay as they were (the marks keep off
  // the outermost rows and columns).
  EXPECT_EQ(marked[0], plain[0]);
  EXPECT_EQ(marked.back(), plain.back());
}

TEST_F(MeasuredCorrectionsTest, AutomaticRGBTransformRunsPointsAndTarget) {
  EXPECT_EQ(MP_autoRGBTransformRuns(1.0f), 11);
  EXPECT_EQ(MP_autoRGBTransformRuns(0.0f), 5);
  EXPECT_EQ(MP_autoRGBTransformRuns(0.5f), 8);
  EXPECT_EQ(MP_autoRGBTransformRuns(NAN), 5);
  // 399 pixels: the black-point count is 0, so level 0; 1600 pixels: the
  // fourth-lowest sample; the white point the 1599th.
  float black[3], white[3];
  const Picture small = TestPictures::Uniform(19, 21, 5000, 6000, 7000);
  ASSERT_TRUE(MP_autoRGBTransformPoints(19, 21, small.data(), black, white));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(black[c], 0.0f);
  EXPECT_FLOAT_EQ(white[0], 5000 / 65535.0f);
  Picture big(40 * 40 * 3);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint16_t>(10000 + 10 * (i / 3));
  ASSERT_TRUE(MP_autoRGBTransformPoints(40, 40, big.data(), black, white));
  EXPECT_FLOAT_EQ(black[1], 10030 / 65535.0f);
  EXPECT_FLOAT_EQ(white[2], (10000 + 10 * 1598) / 65535.0f);

  // A dark, cast picture: every channel's median ends near the target.
  const int w = 48, h = 32;
  Picture src = TestPictures::Noise(w, h, 5, 1000, 12000);
  for (size_t i = 0; i < src.size(); i += 3) src[i] = static_cast<uint16_t>(src[i] / 2);
  const Picture out = tonetest::runBoth(MP_calcPixelAutoRGBTransform, w, h, src, AutoRGB(0.3f, 1.0f));
  for (int c = 0; c < 3; ++c) {
    std::vector<uint16_t> channel;
    for (size_t i = c; i < out.size(); i += 3) channel.push_back(out[i]);
    std::nth_element(channel.begin(), channel.begin() + channel.size() / 2, channel.end());
    EXPECT_NEAR(channel[channel.size() / 2], 0.3 * 65536, 2000) << "channel " << c;
  }
}

TEST_F(MeasuredCorrectionsTest, BlendProgressAndMissingMemory) {
  const int w = 30, h = 20;
  const Picture src = Scene(w, h);
  MP_Params white = White();
  white.p[0][0] = 0.9f;
  white.p[5][0] = 0.2f;
  struct Case {
    const char* name;
    Kernel run;
    MP_Params record;
    int layerRow;
  };
  for (Case c : {Case{"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection, white, 8},
                 Case{"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate, Calibrate(0.8f, 0.4f, 0.3f, 0.7f, 0.4f), 7},
                 Case{"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform, AutoRGB(0.15f, 0.5f), 2}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(c.name));
    const Picture full = tonetest::runBoth(c.run, w, h, src, c.record);
    EXPECT_NE(full, src);
    MP_Params half = c.record;
    half.p[c.layerRow][1] = 50.0f;
    const Picture mixed = tonetest::runBoth(c.run, w, h, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + full[i]) / 2.0, 2.0) << i;
    Picture in = src, out(src.size(), 7);
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, w, h, in.data(), out.data(), 6, 6, &c.record, -1, 0.0f, 0.5f), 0);
    EXPECT_EQ(out, full);
    EXPECT_NEAR(MP_UI_GetProgress(), 0.5f, 1e-4f);
    // No memory: nothing written (the first two still end their progress).
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    MP_UI_ResetProgress();
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, 1 << 20, 1 << 20, one, dst, 6, 6, &c.record, -1, 0.0f, 0.5f),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
    if (c.layerRow != 2) {
      EXPECT_NEAR(MP_UI_GetProgress(), 0.5f, 1e-4f);
    }
    MP_Params odd = c.record;
    for (int row = 0; row < 7; ++row) odd.p[row][0] = row % 2 ? NAN : 3.0f;
    odd.p[6][2] = NAN;
    tonetest::runBoth(c.run, 1, 1, {30000, 20000, 10000}, odd);
    tonetest::runBoth(c.run, 7, 2, Scene(7, 2), odd);
  }
}
