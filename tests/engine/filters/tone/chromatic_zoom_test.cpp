// Chromatic zoom: the slider mapping, identity at the defaults, the centre
// pixel, hand-computed sample positions on a linear ramp (which the bilinear
// fetch reproduces exactly), channels going black beyond the frame, and the
// hidden zoom slider.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/filters/tone/chromatic_zoom.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Picture;

MP_Params Record(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f) {
  MP_Params p = tonetest::record(5);
  p.p[0][0] = green;
  p.p[1][0] = blue;
  p.p[2][0] = red;
  p.p[4][0] = cx;
  p.p[4][1] = cy;
  return p;
}

// Channel c of pixel (x, y) is 100 + 200 x + 150 y + 7 c: linear, so that a
// bilinear sample at (u, v) is 100 + 200 u + 150 v + 7 c.
Picture Ramp(int w, int h) {
  Picture p(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) p[3 * (y * w + x) + c] = static_cast<uint16_t>(100 + 200 * x + 150 * y + 7 * c);
  return p;
}

class ChromaticZoom : public ToneKernelTest {};

TEST_F(ChromaticZoom, SliderMapping) {
  EXPECT_FLOAT_EQ(MP_chromaticZoomCoefficient(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(MP_chromaticZoomCoefficient(1.0f), 0.025f);
  EXPECT_FLOAT_EQ(MP_chromaticZoomCoefficient(0.0f), -0.025f);
  EXPECT_FLOAT_EQ(MP_chromaticZoomCoefficient(0.75f), 0.00625f);
  MP_Params p = Record(0.5f, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(MP_chromaticZoomFactor(&p), 1.0f);
  p = Record(1.0f, 0.0f, 0.75f);  // green's (1 x 2)^2 = 1 is the largest; blue below 0.5 counts not
  EXPECT_FLOAT_EQ(MP_chromaticZoomFactor(&p), 1.015f);
  p = Record(0.2f, 0.0f, 0.4f);
  EXPECT_FLOAT_EQ(MP_chromaticZoomFactor(&p), 1.0f);
}

TEST_F(ChromaticZoom, DefaultsAndTheHiddenZoomSliderKeepThePicture) {
  const int w = 37, h = 23;
  const Picture src = TestPictures::Noise(w, h, 3);
  for (float hidden : {0.0f, 0.7f, 1.0f}) {
    SCOPED_TRACE(hidden);
    MP_Params p = Record(0.5f, 0.5f, 0.5f);
    p.p[3][0] = hidden;
    const Picture got = tonetest::runBoth(MP_calcPixelChromaticZoom, w, h, src, p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(got[i], FilterTest::Converted(src[i])) << i;
  }
  // The hidden slider changes nothing with active channels either.
  MP_Params a = Record(0.9f, 0.2f, 0.6f), b = a;
  b.p[3][0] = 0.8f;
  EXPECT_EQ(FilterTest::RunKernel(MP_calcPixelChromaticZoom, w, h, src, a),
            FilterTest::RunKernel(MP_calcPixelChromaticZoom, w, h, src, b));
}

TEST_F(ChromaticZoom, GreenAtFullSamplesFurtherOutAndTheOthersZoomIn) {
  const int w = 40, h = 30;
  const Picture src = Ramp(w, h);
  const MP_Params p = Record(1.0f, 0.5f, 0.5f, 0.5f, 0.5f);
  const Picture got = tonetest::runBoth(MP_calcPixelChromaticZoom, w, h, src, p);
  const double cx = 20.0, cy = 15.0, diagonal = 50.0;
  struct Pixel {
    int x, y;
  } pixels[] = {{20, 15}, {0, 0}, {39, 29}, {5, 22}, {33, 4}};
  for (const Pixel& px : pixels) {
    SCOPED_TRACE(std::to_string(px.x) + "," + std::to_string(px.y));
    const double dx = px.x - cx, dy = px.y - cy;
    const double r = std::sqrt(dx * dx + dy * dy) / diagonal;
    for (int c = 0; c < 3; ++c) {
      const double f = (c == 1 ? 1.0 + 0.025 * r : 1.0) / 1.015;
      const double u = f * dx + cx, v = f * dy + cy;
      const double want = 100 + 200 * u + 150 * v + 7 * c;
      // The bilinear fetch weighs in 14-bit fixed point and truncates, and
      // so does the store: up to 2 levels low.
      EXPECT_NEAR(got[3 * (px.y * w + px.x) + c], want - 1.0, 1.5) << "channel " << c;
    }
  }
  // The centre pixel samples itself in every channel.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[3 * (15 * w + 20) + c], src[3 * (15 * w + 20) + c], 1);
}

TEST_F(ChromaticZoom, ChannelsGoBlackBeyondTheFrameOnlyWhenPushedOutwards) {
  const int w = 200, h = 150;
  const Picture src = TestPictures::Uniform(w, h, 40000, 40000, 40000);
  // Red pushed out about the top left corner: the far edges' red samples
  // fall beyond the frame (1.025 / 1.015 of the distance), green and blue
  // stay inside.
  const Picture out = tonetest::runBoth(MP_calcPixelChromaticZoom, w, h, src, Record(0.5f, 0.5f, 1.0f, 0.0f, 0.0f));
  const uint16_t* corner = &out[3 * ((h - 1) * w + w - 1)];
  EXPECT_EQ(corner[0], 0);
  EXPECT_GT(corner[1], 39990);
  EXPECT_GT(corner[2], 39990);
  EXPECT_GT(out[0], 39990) << "the centre pixel keeps its red";
  // Pulled inwards: every sample lies between the centre and the pixel.
  const Picture in = tonetest::runBoth(MP_calcPixelChromaticZoom, w, h, src, Record(0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
  for (size_t i = 0; i < in.size(); ++i) ASSERT_GT(in[i], 39990) << i;

  Picture pixel = {1, 2, 3};
  MP_Params p = Record(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(MP_calcPixelChromaticZoom(1 << 30, 1 << 30, pixel.data(), pixel.data(), 6, 6, &p), MP_OUTOFMEMORY);
  EXPECT_EQ(pixel, (Picture{1, 2, 3}));
}

}  // namespace
