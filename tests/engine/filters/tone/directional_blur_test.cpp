// Directional, horizontal and vertical blur and the motion-blur reduction:
// the line sampling's counts and limits, plain means on ramps, the glow and
// mask identities, the panorama wrap at the left border, and the push away
// from the directional mean.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/settings.h"
#include "engine/filters/tone/directional_blur.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Record(float glow, float x1, float y1, float x2, float y2, float maskLevel = 1.0f) {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = glow;
  p.p[1][0] = x1;
  p.p[1][1] = y1;
  p.p[1][2] = x2;
  p.p[1][3] = y2;
  FilterTest::SetFlatCurve(p, 2, maskLevel);
  return p;
}

// Channel c of pixel (x, y) = 1000 + 300 x + 11 y + 5 c.
Picture Ramp(int w, int h) {
  Picture p(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) p[3 * (y * w + x) + c] = static_cast<uint16_t>(1000 + 300 * x + 11 * y + 5 * c);
  return p;
}

struct Blur {
  const char* name;
  tonetest::Kernel run;
};
const Blur kBlurs[] = {{"directional", MP_calcPixelDirBlur},
                       {"horizontal", MP_calcPixelHorBlur},
                       {"vertical", MP_calcPixelVerBlur}};

class DirectionalBlur : public ToneKernelTest {};

TEST_F(DirectionalBlur, LineSamplingCountsAndLimits) {
  struct Case {
    const char* name;
    int width;
    float x1, x2, scale;
    int samples, step, length;
  } cases[] = {
      {"zero length: the pixel itself", 400, 0.5f, 0.5f, 1.0f, 1, 1, 1},
      {"80 px line: a 20 px segment", 400, 0.4f, 0.6f, 1.0f, 20, 1, 20},
      {"segment of 1255 px keeps step 1, capped at 500", 5020, 0.0f, 1.0f, 1.0f, 500, 1, 500},
      {"segment of 1256 px takes step 2", 5024, 0.0f, 1.0f, 1.0f, 250, 2, 500},
      {"preview 0.5, 5000 px segment: at most 250 samples", 20000, 0.0f, 1.0f, 0.5f, 125, 2, 250},
      {"a tiny preview scale: one sample", 400, 0.0f, 1.0f, 0.001f, 1, 1, 1},
      {"a scale above 1 samples no more than full size", 4000, 0.0f, 1.0f, 50.0f, 500, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MP_Params p = Record(0.0f, c.x1, 0.5f, c.x2, 0.5f);
    p.previewscalingfactor = c.scale;
    const MP_LineSampling s = MP_lineSampling(c.width, 10, &p);
    EXPECT_EQ(s.samples, c.samples);
    EXPECT_EQ(s.step, c.step);
    EXPECT_EQ(s.length, c.length);
  }
  MP_Params wild = Record(0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0e30f, 1.0f);
  const MP_LineSampling s = MP_lineSampling(100, 100, &wild);
  EXPECT_GE(s.samples, 1);
  EXPECT_LE(s.samples, 500);
}

TEST_F(DirectionalBlur, GlowZeroAndFullMaskGiveThePlainMean) {
  const int w = 64, h = 9;
  const Picture ramp = Ramp(w, h);
  // Directional: a horizontal 32 px line, an 8 px segment from x - 4 in
  // whole steps, so samples x - 4 .. x + 3; the mean of the ramp is its
  // value at x - 0.5.
  const Picture dir = tonetest::runBoth(MP_calcPixelDirBlur, w, h, ramp, Record(0.0f, 0.25f, 0.5f, 0.75f, 0.5f));
  for (int y = 0; y < h; ++y)
    for (int x = 4; x < w - 3; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(dir[3 * (y * w + x) + c], 1000 + 300 * (x - 0.5) + 11 * y + 5 * c, 1.0) << x << "," << y;
  // Horizontal box of radius 40 / 8 = 5: the mean of a ramp over x - 5 .. x + 5 is the pixel.
  const Picture hor = tonetest::runBoth(MP_calcPixelHorBlur, w, h, ramp, Record(0.0f, 0.2f, 0.5f, 0.825f, 0.5f));
  for (int y = 0; y < h; ++y)
    for (int x = 5; x < w - 5; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(hor[3 * (y * w + x) + c], ramp[3 * (y * w + x) + c], 1.0) << x;
  // At the border the box repeats the edge pixel: column 0 averages 0 x 6 and 1..5.
  EXPECT_NEAR(hor[0], 1000 + 300 * (1 + 2 + 3 + 4 + 5) / 11.0, 1.0);
  // A horizontal line shorter than 8 pixels: radius 0, the source itself.
  const Picture shortLine = tonetest::runBoth(MP_calcPixelHorBlur, w, h, ramp, Record(0.0f, 0.5f, 0.5f, 0.6f, 0.5f));
  for (size_t i = 0; i < ramp.size(); ++i) ASSERT_EQ(shortLine[i], FilterTest::Converted(ramp[i])) << i;
  // Vertical on a picture that varies only across: unchanged.
  Picture columns(static_cast<size_t>(w) * 40 * 3);
  for (int y = 0; y < 40; ++y) std::copy(ramp.begin(), ramp.begin() + 3 * w, columns.begin() + 3 * w * y);
  const Picture ver = tonetest::runBoth(MP_calcPixelVerBlur, w, 40, columns, Record(0.0f, 0.5f, 0.3f, 0.5f, 0.7f));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < w; ++x) ASSERT_NEAR(ver[3 * (y * w + x)], ramp[3 * x], 1.0);
}

TEST_F(DirectionalBlur, GlowAndMaskIdentities) {
  const int w = 20, h = 16;
  const Picture grey = TestPictures::Uniform(w, h, 32768, 32768, 32768);
  const Picture white = TestPictures::Uniform(w, h, 65535, 65535, 65535);
  const Picture noise = TestPictures::Noise(w, h, 8);
  for (const Blur& b : kBlurs) {
    SCOPED_TRACE(b.name);
    // Glow 1 on mid-grey: q = 0.707 (0.25 + 0.25) = 0.3535.
    const Picture dark = tonetest::runBoth(b.run, w, h, grey, Record(1.0f, 0.2f, 0.2f, 0.8f, 0.8f));
    for (uint16_t v : dark) ASSERT_NEAR(v / 65535.0, 0.3535, 0.0001);
    // On white the glow is limited to 1.
    const Picture bright = tonetest::runBoth(b.run, w, h, white, Record(1.0f, 0.2f, 0.2f, 0.8f, 0.8f));
    for (uint16_t v : bright) ASSERT_EQ(v, 65535);
    // The mask curve at 0 keeps the picture whatever the glow and line.
    const Picture kept = tonetest::runBoth(b.run, w, h, noise, Record(0.7f, 0.1f, 0.3f, 0.9f, 0.9f, 0.0f));
    for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(kept[i], FilterTest::Converted(noise[i])) << i;
  }
  // A zero-length line: one sample, the pixel: c' = (1 - v) c + v min(1, 1.414 c^2) at glow 1.
  const Picture one = tonetest::runBoth(MP_calcPixelDirBlur, w, h, noise, Record(1.0f, 0.5f, 0.5f, 0.5f, 0.5f));
  for (size_t i = 0; i < noise.size(); ++i) {
    const double c = noise[i] / 65535.0;
    ASSERT_NEAR(one[i], std::min(1.0, 0.707 * 2 * c * c) * 65535.0, 1.5) << i;
  }
}

TEST_F(DirectionalBlur, PanoramaModeSamplesAcrossTheLeftBorder) {
  const int w = 40, h = 6;
  Picture pic = TestPictures::Uniform(w, h, 10000, 10000, 10000);
  for (int y = 0; y < h; ++y) std::fill_n(&pic[3 * (y * w + w - 1)], 3, uint16_t(60000));
  // A 5 px segment from x - 2.5: column 0 reads -2.5, -1.5, -0.5, 0.5, 1.5,
  // truncated toward zero to -2, -1, 0, 0, 1.
  const MP_Params p = Record(0.0f, 0.25f, 0.5f, 0.75f, 0.5f);
  const Picture plain = FilterTest::RunKernel(MP_calcPixelDirBlur, w, h, pic, p);
  MP_UI_SetPanoramaMode(1);
  const Picture wrapped = FilterTest::RunKernel(MP_calcPixelDirBlur, w, h, pic, p);
  MP_UI_SetPanoramaMode(0);
  EXPECT_NEAR(plain[0], 10000, 1) << "outside panorama mode the border pixel repeats";
  EXPECT_NEAR(wrapped[0], (4 * 10000 + 60000) / 5.0, 1) << "column -1 is the last column";
}

TEST_F(DirectionalBlur, MotionBlurReductionPushesEdgesApart) {
  const int w = 64, h = 3;
  const uint16_t low = 19660, high = 39321;  // 0.3 and 0.6
  Picture edge(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::fill_n(&edge[3 * (y * w + x)], 3, x < 32 ? low : high);
  MP_Params p = Record(1.0f, 0.25f, 0.5f, 0.75f, 0.5f);  // strength 1, samples x - 4 .. x + 3
  const Picture got = tonetest::runBoth(MP_calcPixelDirSharpen, w, h, edge, p);
  for (int x = 0; x < w; ++x) {
    SCOPED_TRACE(x);
    int lows = 0;
    for (int k = -4; k <= 3; ++k) lows += std::clamp(x + k, 0, w - 1) < 32;
    const double c = (x < 32 ? low : high) / 65535.0;
    const double d = (lows * low + (8 - lows) * high) / 8.0 / 65535.0;
    const double push = std::pow(std::fabs(d - c), 0.65);
    const double want = std::clamp(d >= c ? c - push : c + push, 0.0, 1.0);
    // The power is read at the truncated difference: up to 0.65 e^-0.35 per level.
    EXPECT_NEAR(got[3 * (w + x)], want * 65535.0, 3.0);
  }
  EXPECT_LT(got[3 * (w + 31)], low) << "the dark side darkens";
  EXPECT_GT(got[3 * (w + 32)], high) << "the bright side brightens";

  // Identities: strength 0, a zero-length line, the mask at 0, a flat region.
  const Picture noise = TestPictures::Noise(w, h, 4);
  const MP_Params same[] = {Record(0.0f, 0.25f, 0.5f, 0.75f, 0.5f), Record(1.0f, 0.5f, 0.5f, 0.5f, 0.5f),
                            Record(1.0f, 0.25f, 0.5f, 0.75f, 0.5f, 0.0f)};
  for (const MP_Params& r : same) {
    const Picture kept = tonetest::runBoth(MP_calcPixelDirSharpen, w, h, noise, r);
    for (size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(kept[i], FilterTest::Converted(noise[i])) << i;
  }
  const Picture flat = TestPictures::Uniform(w, h, 30000, 20000, 10000);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelDirSharpen, w, h, flat, p), flat);
}

TEST_F(DirectionalBlur, AMeanAboveOneStaysInsideTheCompressionTable) {
  // A 1500 px segment takes step 2; preview 0.01 caps it at 5 pixels: three
  // samples 600 px apart, x - 750, x - 150 and x + 450, each worth 0.4 - so
  // on white the mean is 1.2, and a black pixel (not among its own samples)
  // lies 1.2 from it, beyond the table's last entry.
  const int w = 6000, h = 1;
  Picture row(static_cast<size_t>(w) * 3, 65535);
  std::fill_n(&row[3 * 3000], 3, uint16_t(0));
  MP_Params p = Record(1.0f, 0.0f, 0.5f, 1.0f, 0.5f);
  p.previewscalingfactor = 0.01f;
  const MP_LineSampling s = MP_lineSampling(w, h, &p);
  ASSERT_EQ(s.samples, 3);
  ASSERT_EQ(s.step, 2);
  const Picture got = tonetest::runBoth(MP_calcPixelDirSharpen, w, h, row, p);
  EXPECT_EQ(got[3 * 3000], 0) << "pushed below black and clamped";
  // White pixels lie 0.2 below their mean: pushed down by 0.2^0.65.
  EXPECT_NEAR(got[3 * 2000], (1.0 - std::pow(0.2, 0.65)) * 65535.0, 3.0);
}

TEST_F(DirectionalBlur, ALineLongerThanThePictureStaysInsideItInPanoramaMode) {
  // A damaged line 30 pictures wide: the samples reach far beyond one wrap
  // around; each is brought back into the picture, so a uniform picture
  // stays uniform.
  const int w = 12, h = 5;
  const Picture flat = TestPictures::Uniform(w, h, 20000, 30000, 40000);
  MP_UI_SetPanoramaMode(1);
  for (auto kernel : {MP_calcPixelDirBlur, MP_calcPixelDirSharpen}) {
    const Picture got = FilterTest::RunKernel(kernel, w, h, flat, Record(0.0f, -5.0f, 0.5f, 25.0f, 0.5f));
    for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(got[i], flat[i], 1) << i;
  }
  MP_UI_SetPanoramaMode(0);
}

TEST_F(DirectionalBlur, WithoutTheScratchBufferNothingIsWritten) {
  Picture pixel = {1, 2, 3};
  MP_Params p = Record(0.5f, 0.2f, 0.2f, 0.8f, 0.8f);
  for (auto kernel : {MP_calcPixelDirBlur, MP_calcPixelHorBlur, MP_calcPixelVerBlur, MP_calcPixelDirSharpen}) {
    EXPECT_EQ(kernel(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
    EXPECT_EQ(pixel, (Picture{1, 2, 3}));
  }
}

}  // namespace
