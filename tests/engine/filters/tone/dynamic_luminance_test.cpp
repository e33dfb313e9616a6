// Curve-driven automatic tone filters: the dynamic curve's points, the
// equalising curve of pictures with known histograms (left in the caller's
// row 0), neutral settings, the blend with the source, in-place runs and the
// failure of the intermediate image.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/tone/dynamic_luminance.h"
#include "engine/filters/tone/gradation.h"
#include "engine/filters/tone/weighed_bw.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Dynamic(float intensity, float compression = 0.0f, float opacity = 100.0f) {
  MP_Params p = tonetest::record(2);
  p.p[0][0] = intensity;
  p.p[1][0] = compression;
  p.p[2][1] = opacity;
  return p;
}

MP_Params Equalize(float strength, float opacity = 100.0f) {
  MP_Params p = tonetest::record(1);
  p.p[0][0] = strength;
  p.p[1][1] = opacity;
  return p;
}

// A horizontal ramp over the whole range with a little colour.
Picture Ramp(int w, int h) {
  Picture pic(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
      const int v = x * 65535 / (w - 1);
      px[0] = static_cast<uint16_t>(v);
      px[1] = static_cast<uint16_t>(v * 9 / 10);
      px[2] = static_cast<uint16_t>(v * 8 / 10);
    }
  return pic;
}

// The inner points (y at 0.2 .. 0.8) of row 0, checked with its fixed x and
// end points.
void ExpectCurve(const MP_Params& p, const float (&y)[4], float tolerance) {
  EXPECT_FLOAT_EQ(p.p[0][0], 0.0f);
  EXPECT_FLOAT_EQ(p.p[0][1], 0.0f);
  EXPECT_FLOAT_EQ(p.p[0][10], 1.0f);
  EXPECT_FLOAT_EQ(p.p[0][11], 1.0f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p.p[0][2 * i + 2], 0.2f * (i + 1), 1e-6f);
    EXPECT_NEAR(p.p[0][2 * i + 3], y[i], tolerance) << "point " << i + 1;
  }
}

class DynamicLuminanceTest : public ToneKernelTest {};

}  // namespace

TEST_F(DynamicLuminanceTest, DynamicCurvePoints) {
  struct Case {
    float intensity, compression;
    float y[4];
  };
  const Case cases[] = {{1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}}, {0.0f, 0.0f, {0.05f, 0.16f, 0.34f, 0.61f}},
                        {1.0f, 1.0f, {0.52f, 0.69f, 0.71f, 0.78f}}, {0.5f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
                        {0.5f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}},     {NAN, NAN, {0.05f, 0.16f, 0.34f, 0.61f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.intensity << " " << c.compression);
    float y[4];
    MP_dynamicLuminanceCurve(c.intensity, c.compression, y);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(y[i], c.y[i], 1e-5f) << "point " << i + 1;
  }
}

TEST_F(DynamicLuminanceTest, MiddleIntensityIsTheWeightedBlackAndWhitePointOfTheIdentityCurve) {
  // At 0 % the curve is the identity whatever the compression: the picture
  // goes through the gradation kernel with the straight curve (whose spline
  // bends a little near black) and then the black and white point at spread
  // 0, which stretches the narrow range to the full one.
  const int w = 40, h = 12;
  Picture src = Ramp(w, h);
  for (uint16_t& v : src) v = static_cast<uint16_t>(8000 + v / 2);
  MP_Params curve = tonetest::record(1);
  const float straight[4] = {0.2f, 0.4f, 0.6f, 0.8f};
  for (int i = 0; i < 6; ++i) curve.p[0][2 * i] = 0.2f * i;
  for (int i = 0; i < 4; ++i) curve.p[0][2 * i + 3] = straight[i];
  curve.p[0][11] = 1.0f;
  const Picture curved = tonetest::runBoth(MP_calcPixelGradationLagrange, w, h, src, curve);
  const Picture want = tonetest::runBoth(MP_calcPixelWeighedBW, w, h, curved, tonetest::record(1));
  for (float compression : {0.0f, 1.0f}) {
    const Picture got = tonetest::runBoth(MP_calcPixelDynamicLuminance, w, h, src, Dynamic(0.5f, compression));
    EXPECT_EQ(got, want) << compression;
  }
  EXPECT_LT(*std::min_element(want.begin(), want.end()), 200);
  EXPECT_GT(*std::max_element(want.begin(), want.end()), 65000);
}

TEST_F(DynamicLuminanceTest, BrighterOnceAndTwiceAndBlendedBack) {
  const int w = 64, h = 6;
  const Picture src = Ramp(w, h);
  const Picture once = tonetest::runBoth(MP_calcPixelDynamicLuminance, w, h, src, Dynamic(0.8f));
  const Picture twice = tonetest::runBoth(MP_calcPixelDoubleDynamicLuminance, w, h, src, Dynamic(0.8f));
  // A mid-tone pixel (red channel): the curve raises it, twice raises it more.
  const size_t mid = (2 * w + w / 3) * 3;
  EXPECT_GT(once[mid], src[mid] + 3000);
  EXPECT_GT(twice[mid], once[mid] + 1500);
  // Opacity 50 %: half-way between the source and the full result.
  for (auto run : {MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance}) {
    const Picture full = tonetest::runBoth(run, w, h, src, Dynamic(0.8f));
    const Picture half = tonetest::runBoth(run, w, h, src, Dynamic(0.8f, 0.0f, 50.0f));
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 1.0) << i;
  }
  // The caller's record keeps its sliders.
  MP_Params p = Dynamic(0.8f, 0.3f);
  tonetest::runBoth(MP_calcPixelDynamicLuminance, w, h, src, p);
  EXPECT_FLOAT_EQ(p.p[0][0], 0.8f);
  EXPECT_FLOAT_EQ(p.p[1][0], 0.3f);
}

TEST_F(DynamicLuminanceTest, EqualisingCurveOfKnownHistograms) {
  // 28 rows: sampled rows 0 and 7 are dark (0.1), 14 and 21 bright (0.9),
  // so the fractions at 0.2 .. 0.8 are all one half.
  const int w = 15, h = 28;
  Picture src(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    std::fill(src.begin() + static_cast<size_t>(y) * w * 3, src.begin() + static_cast<size_t>(y + 1) * w * 3,
              y < 14 ? 6553 : 58981);
  struct Case {
    float strength;
    float y[4];
  };
  const Case cases[] = {{1.0f, {0.305f, 0.47f, 0.53f, 0.695f}},
                        {0.5f, {0.2525f, 0.435f, 0.565f, 0.7475f}},
                        {0.0f, {0.2f, 0.4f, 0.6f, 0.8f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    MP_Params p = Equalize(c.strength);
    Picture in = src, out(src.size(), 7);
    ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    ExpectCurve(p, c.y, 1e-4f);
    // The picture went through the gradation kernel with that curve.
    MP_Params again = p;
    Picture want(src.size(), 7);
    MP_calcPixelGradationLagrange(w, h, in.data(), want.data(), 6, 6, &again);
    EXPECT_EQ(out, want);
  }
  // All samples in the darkest ten bins: no fractions, y = x (1 - share),
  // at least 0.01.
  MP_Params dark = Equalize(1.0f);
  Picture black = TestPictures::Uniform(w, h, 30, 30, 30);
  ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, black.data(), black.data(), 6, 6, &dark), MP_SUCCESS);
  ExpectCurve(dark, {0.13f, 0.12f, 0.18f, 0.52f}, 1e-5f);
  // Weights summing to 3: a white picture's bin is held to the last one.
  MP_Params heavy = Equalize(1.0f);
  heavy.lumr = heavy.lumg = heavy.lumb = 1.0f;
  Picture white = TestPictures::Uniform(w, h, 65535, 65535, 65535);
  ASSERT_EQ(MP_calcPixelHistogramEqualize(w, h, white.data(), white.data(), 6, 6, &heavy), MP_SUCCESS);
  ExpectCurve(heavy, {0.13f, 0.12f, 0.18f, 0.52f}, 1e-5f);
}

TEST_F(DynamicLuminanceTest, DispatcherTinyPicturesAndMissingMemory) {
  const char* names[] = {"MP_calcPixelDynamicLuminance", "MP_calcPixelDoubleDynamicLuminance",
                         "MP_calcPixelHistogramEqualize"};
  for (const char* name : names) EXPECT_FALSE(MP_KernelCPUIsIdentity(name)) << name;
  const Picture src = Ramp(9, 3);
  for (auto run : {MP_calcPixelDynamicLuminance, MP_calcPixelDoubleDynamicLuminance}) {
    tonetest::runBoth(run, 1, 1, {30000, 20000, 10000}, Dynamic(0.9f, 0.5f));
    tonetest::runBoth(run, 9, 1, Ramp(9, 1), Dynamic(NAN, 7.0f));
  }
  tonetest::runBoth(MP_calcPixelHistogramEqualize, 1, 1, {30000, 20000, 10000}, Equalize(NAN));
  Picture in = src, out(src.size(), 7);
  MP_Params p = Dynamic(0.7f);
  EXPECT_EQ(MP_ExecuteKernelCPU(names[0], 9, 3, in.data(), out.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
  EXPECT_EQ(MP_ExecuteKernelCPU(names[0], 9, 3, in.data(), nullptr, 6, 6, &p, -1, 0, 1), MP_ZEROPOINTER);
  // No memory for the intermediate image (always needed twice, and for a
  // blend once): nothing written.
  uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
  EXPECT_EQ(MP_calcPixelDoubleDynamicLuminance(1 << 20, 1 << 20, one, dst, 6, 6, &p), MP_OUTOFMEMORY);
  MP_Params blended = Dynamic(0.7f, 0.0f, 40.0f);
  EXPECT_EQ(MP_calcPixelDynamicLuminance(1 << 20, 1 << 20, one, dst, 6, 6, &blended), MP_OUTOFMEMORY);
  EXPECT_EQ(dst[0], 7);
}
