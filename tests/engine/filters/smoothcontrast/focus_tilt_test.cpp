// Focus and the line filters (tilt shift, graduated colour, graduated
// brightness) on small synthetic pictures: hand-worked distances, gammas and
// curves, the sharp centre and line, and the empty window of a sparse scan.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/filters/smoothcontrast/focus.h"
#include "engine/filters/smoothcontrast/tilt_filters.h"
#include "tests/engine/filters/previous_output.h"
#include "tests/engine/filters/smoothcontrast/smooth_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

using namespace SmoothTest;

namespace {

// A record with every row cleared, half widths for the radius fraction r,
// and the combo row at no blend, 100 %.
std::unique_ptr<MP_Params> Cleared(float r, int comboRow) {
  auto p = Record(r, 0.0f);
  for (int row = 0; row < 11; ++row)
    for (int i = 0; i < 12; ++i) p->p[row][i] = 0.0f;
  p->p[0][0] = r;
  p->p[comboRow][1] = 100.0f;
  return p;
}

void SetLine(MP_Params& p, int row, float x1, float y1, float x2, float y2) {
  p.p[row][0] = x1, p.p[row][1] = y1, p.p[row][2] = x2, p.p[row][3] = y2;
}

class FocusTiltTest : public EngineFixture {
 protected:
  void TearDown() override {
    MP_ArmScratchBufferFailure(-1);
    EngineFixture::TearDown();
  }
};

}  // namespace

TEST_F(FocusTiltTest, LineDistanceAndGamma) {
  struct Case {
    float ux, uy, x1, y1, x2, y2, d;
  };
  const Case cases[] = {
      {0.3f, 0.8f, 0.0f, 0.5f, 1.0f, 0.5f, 0.3f},   // below a horizontal line
      {0.9f, 0.2f, 0.0f, 0.0f, 0.1f, 0.0f, 0.2f},   // the line goes on beyond its points
      {0.5f, 0.5f, 0.1f, 0.4f, 0.9f, 0.6f, 0.0f},   // on the default line
      {0.8f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},   // two equal points: from the first one
      {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.70710678f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ux << "," << c.uy);
    EXPECT_NEAR(MP_tiltLineDistance(c.ux, c.uy, c.x1, c.y1, c.x2, c.y2), c.d, 1e-5);
  }
  EXPECT_NEAR(MP_tiltGamma(0.25f), 3.048625f, 1e-5);
  EXPECT_NEAR(MP_tiltGamma(0.5f), 1.0f, 1e-6);
  EXPECT_NEAR(MP_tiltGamma(1.0f), 0.1f, 1e-6);
  EXPECT_NEAR(MP_tiltGamma(0.0f), 6.859f, 1e-4);
  EXPECT_NEAR(MP_tiltGamma(NAN), 6.859f, 1e-4);
}

TEST_F(FocusTiltTest, TiltGammaDarkensAwayFromTheLineOnly) {
  // 8 x 9 noise; the line along row 0 (y = 0): row 0 has d = 0 and stays
  // exactly; row 8 (d = 8/9) is moved towards v^gamma.
  const int w = 8, h = 9;
  const Picture src = TestPictures::Noise(w, h, 17, 1000, 65000);
  auto p = Cleared(0.0f, 3);
  p->p[0][0] = 0.25f;  // gamma 3.048625
  p->p[1][0] = 0.5f;   // q = 2
  SetLine(*p, 2, 0.0f, 0.0f, 1.0f, 0.0f);
  const Picture out = RunKernel(MP_calcPixelTiltGamma, w, h, src, *p);
  for (size_t i = 0; i < static_cast<size_t>(w) * 3; ++i) ASSERT_EQ(out[i], src[i]);
  for (int x = 0; x < w; ++x) {
    const size_t i = (static_cast<size_t>(h - 1) * w + x) * 3;
    const double d = (h - 1.0) / h, t = std::min(1.0, d * d);
    const double curve = std::pow(src[i] / 65535.0, 3.048625) * 65535.0;
    EXPECT_NEAR(out[i], t * curve + (1.0 - t) * src[i], 8.0) << x;
    EXPECT_LT(out[i], src[i]);
  }
  // Gamma 1: unchanged up to one unit; the masked form agrees.
  auto one = Cleared(0.0f, 3);
  one->p[0][0] = 0.5f;
  one->p[1][0] = 0.5f;
  SetLine(*one, 2, 0.0f, 0.0f, 1.0f, 0.0f);
  const Picture same = RunKernel(MP_calcPixelTiltGamma, w, h, src, *one);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(same[i], src[i], 1) << i;
  auto masked = Cleared(0.0f, 3);
  masked->p[0][0] = 0.25f, masked->p[1][0] = 0.5f, masked->p[3][1] = 99.99f;
  SetLine(*masked, 2, 0.0f, 0.0f, 1.0f, 0.0f);
  ExpectClose(RunKernel(MP_calcPixelTiltGamma, w, h, src, *masked), out, 10, "masked form");
}

TEST_F(FocusTiltTest, TiltColorTintsAwayFromTheLine) {
  // A grey picture, the line along the top row, "Breite" 1 (t = min(4 d,
  // 1)), "Intensität" 1: far rows take the tint at the source luminance;
  // the top row keeps its grey (h = l / (l + 0.001)).
  const int w = 6, h = 10;
  const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  auto p = Cleared(0.0f, 4);
  p->p[0][0] = 1.0f;
  p->p[1][0] = 1.0f;
  SetLine(*p, 2, 0.0f, 0.0f, 1.0f, 0.0f);
  p->p[3][2] = 0.9f, p->p[3][3] = 0.8f, p->p[3][4] = 0.45f;
  const Picture out = RunKernel(MP_calcPixelTiltColor, w, h, src, *p);
  const double l = 30000.0 * (static_cast<double>(p->lumr) + p->lumg + p->lumb) / 65535.0;
  EXPECT_NEAR(out[0], 30000.0 * l / (l + 0.001), 2.0);
  const size_t far = (static_cast<size_t>(h - 1) * w) * 3;
  const double tinted = l * (p->lumr * 0.9 + p->lumg * 0.8 + p->lumb * 0.45);
  const double hFar = l / (tinted + 0.001);
  EXPECT_NEAR(out[far], l * 0.9 * hFar * 65535.0, 3.0);
  EXPECT_NEAR(out[far + 2], l * 0.45 * hFar * 65535.0, 3.0);
  EXPECT_GT(out[far], out[far + 2]);
}

TEST_F(FocusTiltTest, TiltShiftBlursAwayAndCurvesEverywhere) {
  const int w = 24, h = 24;
  const Picture noise = TestPictures::Noise(w, h, 5, 10000, 50000);
  auto p = Cleared(0.01f, 4);  // radius 5
  p->p[1][0] = 0.0f;           // e = 0.001: blur almost everywhere but on the line
  p->p[2][0] = 0.5f;           // ct = 1.25
  SetLine(*p, 3, 0.0f, 0.0f, 1.0f, 0.0f);
  const Picture out = RunKernel(MP_calcPixelTiltShift, w, h, noise, *p);
  // Far from the line the noise is smoothed: the row spread drops.
  auto spread = [&](const Picture& pic, int y) {
    double s = 0, s2 = 0;
    for (int x = 0; x < w; ++x) {
      const double v = pic[(static_cast<size_t>(y) * w + x) * 3 + 1];
      s += v, s2 += v * v;
    }
    return std::sqrt(s2 / w - (s / w) * (s / w));
  };
  EXPECT_LT(spread(out, 20), spread(noise, 20) * 0.5);

  // On the line only the colour curve acts; a grey stays grey and keeps
  // its value (the channel sum is restored); a colour follows the curve.
  const Picture grey = TestPictures::Uniform(w, h, 20000, 20000, 20000);
  const Picture g = RunKernel(MP_calcPixelTiltShift, w, h, grey, *p);
  EXPECT_NEAR(g[0], 20000, 1);
  EXPECT_EQ(g[0], g[1]);
  EXPECT_EQ(g[0], g[2]);
  const Picture colour = TestPictures::Uniform(w, h, 40000, 20000, 10000);
  const Picture c = RunKernel(MP_calcPixelTiltShift, w, h, colour, *p);
  auto curve = [](double x) { return std::pow(std::log(x + 1.0), 1.25) / std::pow(std::log(2.0), 1.25); };
  const double in[3] = {40000 / 65535.0, 20000 / 65535.0, 10000 / 65535.0};
  const double n[3] = {curve(in[0]), curve(in[1]), curve(in[2])};
  const double gain = (in[0] + in[1] + in[2]) / (n[0] + n[1] + n[2]);
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(c[ch], std::min(1.0, n[ch] * gain) * 65535.0, 3.0) << ch;

  // In place equals separate buffers; no scratch buffer: -1, untouched.
  Picture inPlace = noise;
  ASSERT_EQ(MP_calcPixelTiltShift(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(inPlace, out);
  MP_ArmScratchBufferFailure(0);
  Picture untouched(noise.size(), 7), in2 = noise;
  EXPECT_EQ(MP_calcPixelTiltShift(w, h, in2.data(), untouched.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  MP_ArmScratchBufferFailure(-1);
  for (uint16_t v : untouched) ASSERT_EQ(v, 7);
}

TEST_F(FocusTiltTest, FocusKeepsTheCentreAndBlursTheRim) {
  // Pixel (15, 10) of 30 x 20 lies exactly on the centre (0.5, 0.5).
  const int w = 30, h = 20;
  const Picture src = TestPictures::Noise(w, h, 9, 10000, 50000);
  auto p = Cleared(0.02f, 3);  // blur half size 10
  p->p[1][0] = 0.0f;           // the smallest sharp zone: z = 0.01
  p->p[2][0] = 0.5f, p->p[2][1] = 0.5f;
  const Picture out = RunKernel(MP_calcPixelFocus, w, h, src, *p);
  // alpha: 1 at the centre, falling outwards; a larger "Radius" widens the
  // sharp zone (z = 2 - (1 - f)^0.33 x 1.99).
  EXPECT_FLOAT_EQ(MP_focusAlpha(0.0f, 0.0f, 0.0f), 1.0f);
  EXPECT_LT(MP_focusAlpha(0.0f, 0.75f, 0.5f), 1e-6f);
  EXPECT_NEAR(MP_focusAlpha(0.9f, 0.75f, 0.5f), 0.3417, 1e-3);
  EXPECT_NEAR(MP_focusAlpha(1.0f, 0.75f, 0.5f), 16.0 / std::pow(0.8125 + 4.0, 2.0), 1e-5);
  const size_t centre = (static_cast<size_t>(10) * w + 15) * 3;
  for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(out[centre + ch], src[centre + ch]);
  // The corners move towards their neighbourhood average (much less spread).
  double d0 = 0, d1 = 0;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 3;
      d0 += std::fabs(src[i] - 30000.0), d1 += std::fabs(out[i] - 30000.0);
    }
  EXPECT_LT(d1, d0 * 0.6);

  // In place equals separate; a uniform picture stays uniform.
  Picture inPlace = src;
  ASSERT_EQ(MP_calcPixelFocus(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(inPlace, out);
  const Picture flat = TestPictures::Uniform(w, h, 12345, 23456, 34567);
  const Picture f = RunKernel(MP_calcPixelFocus, w, h, flat, *p);
  for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(f[i], flat[i], 1) << i;
}

TEST_F(FocusTiltTest, FocusWindowWithoutSamplesKeepsTheSource) {
  // Radius 1 at quality step 3: the window of a top-row pixel starts at row
  // -1 + 3 = 2, beyond its last row 1, so it holds nothing; the pixel keeps
  // its colour (the weight sum would be 0).
  const int w = 7, h = 5;
  const Picture src = TestPictures::Noise(w, h, 4, 1000, 64000);
  for (int masked = 0; masked < 2; ++masked) {
    auto p = Cleared(0.0f, 3);
    p->loopstep = 3;
    p->p[1][0] = 1.0f;  // z = 2: alpha below 1 away from the centre
    p->p[2][0] = 0.0f, p->p[2][1] = 0.0f;
    if (masked) p->p[3][1] = 99.0f;
    const Picture out = RunKernel(MP_calcPixelFocus, w, h, src, *p);
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const size_t i = static_cast<size_t>(x) * 3 + ch;
        ASSERT_NEAR(out[i], src[i], masked ? 1 : 0) << x;
      }
  }
}

TEST_F(FocusTiltTest, DispatcherRunsThemByName) {
  const int w = 9, h = 6;
  const Picture src = TestPictures::Noise(w, h, 1, 2000, 63000);
  for (const char* name : {"MP_calcPixelFocus", "MP_calcPixelTiltShift", "MP_calcPixelTiltColor",
                           "MP_calcPixelTiltGamma"}) {
    SCOPED_TRACE(name);
    auto p = Cleared(0.01f, 3);
    p->p[4][1] = 100.0f;
    SetLine(*p, std::string(name) == "MP_calcPixelTiltShift" ? 3 : 2, 0.1f, 0.4f, 0.9f, 0.6f);
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, w, h, nullptr, out.data(), 6, 6, p.get(), -1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_ExecuteKernelCPU(name, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0, 1), 0);
    for (uint16_t v : out) ASSERT_NE(v, 7);
  }
}

// The pictures the focus gave before its window sums were taken for several
// pixels at once (hashes recorded from the earlier code), on a picture with
// structure and noise wide enough for windows wholly inside: radii, loop
// steps, sharp zones, an off-centre centre, the blend of the looks (method 6
// at 75 %) and in place.
TEST_F(FocusTiltTest, FocusKeepsTheRecordedPictures) {
  struct Case {
    float radius, zone, cx, cy, multiplier;
    int method;
    float opacity;
    bool inPlace;
    uint64_t hash;
  };
  const Case cases[] = {
      {0.16f, 0.7f, 0.5f, 0.5f, 17.5f, 6, 75.0f, false, 0xfdf01e76b226a647ull},
      {0.1f, 0.3f, 0.3f, 0.6f, 17.5f, 0, 100.0f, true, 0xf255b855c0137cdcull},
      {0.03f, 0.9f, 0.5f, 0.5f, 1000.0f, 0, 100.0f, false, 0x73d77f49a18ec4e5ull},
  };
  constexpr int w = 209, h = 91;
  const Picture source = PreviousOutput::StructuredNoise(w, h, 555u);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.zone << " " << c.multiplier << " " << c.method);
    auto p = Cleared(c.radius, 3);
    p->cpu_loopstep_mulitplier = c.multiplier;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(c.radius * 500.0f), p.get());
    p->p[1][0] = c.zone;
    p->p[2][0] = c.cx, p->p[2][1] = c.cy;
    p->p[3][0] = static_cast<float>(c.method), p->p[3][1] = c.opacity;
    Picture src = source, dst(source.size(), 7);
    ASSERT_EQ(MP_calcPixelFocus(w, h, src.data(), c.inPlace ? src.data() : dst.data(), 6, 6, p.get()), MP_SUCCESS);
    const Picture& out = c.inPlace ? src : dst;
    EXPECT_NE(out, source);
    EXPECT_EQ(PreviousOutput::Hash(out), c.hash) << std::hex << PreviousOutput::Hash(out);
  }
}
