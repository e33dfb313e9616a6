// Intensive glow and border light: the border plane by hand (edge values,
// the inversion of the hidden strength, one-row and one-column pictures),
// every pixel against the formula on pictures too small for a blur, neutral
// settings, the light falloff from a border, in-place runs and the failure
// paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/kernel_dispatch.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/intensive_glow.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/engine/filters/tone/tone_test_support.h"

namespace {

using tonetest::Kernel;
using tonetest::Picture;

MP_Params Glow(float smoothing, float glow, float mask = 1.0f) {
  MP_Params p = tonetest::record(3);
  p.p[0][0] = smoothing;
  p.p[1][0] = glow;
  FilterTest::SetFlatCurve(p, 2, mask);
  return p;
}

// Border light with the hidden default strength (s = -3.6) and the edge
// sliders in the middle unless given.
MP_Params Border(float smoothing, float left = 0.5f, float right = 0.5f, float top = 0.5f, float bottom = 0.5f,
                 float strength = 0.05f) {
  MP_Params p = tonetest::record(7);
  p.p[0][0] = smoothing;
  p.p[1][0] = strength;
  p.p[2][0] = left;
  p.p[3][0] = right;
  p.p[4][0] = top;
  p.p[5][0] = bottom;
  FilterTest::SetFlatCurve(p, 6, 1.0f);
  return p;
}

double Gain(double L, double P, double a) {
  const double O = L < 0.5 ? 2.0 * L * P : 1.0 - 2.0 * (1.0 - L) * (1.0 - P);
  return std::max(0.0, 1.0 - a + a * O / (L + 0.001));
}

Picture Mixed(int w, int h) {
  Picture pic = TestPictures::Noise(w, h, 29);
  const uint16_t fixed[3][3] = {{0, 0, 0}, {65535, 65535, 65535}, {0, 65535, 20000}};
  for (int i = 0; i < 3; ++i) std::copy(fixed[i], fixed[i] + 3, pic.begin() + 3 * i);
  return pic;
}

std::vector<int16_t> BorderPlane(const MP_Params& p, int w, int h) {
  std::vector<int16_t> plane(static_cast<size_t>(w) * h, -1);
  MP_softBorderlightPlane(&p, w, h, plane.data());
  return plane;
}

class IntensiveGlowTest : public ToneKernelTest {};

}  // namespace

TEST_F(IntensiveGlowTest, BorderPlaneEdgeValues) {
  struct Case {
    float slider, strength;
    int edge;
  };
  // s = -3.6: 32767 - trunc((1 - v) 32767); s >= 0: trunc((1 - v) 32767).
  for (const Case& c : {Case{0.5f, 0.05f, 16384}, Case{1.0f, 0.05f, 32767}, Case{0.0f, 0.05f, 0},
                        Case{0.5f, 0.5f, 16383}, Case{1.0f, 0.9f, 0}, Case{0.25f, 0.05f, 8192},
                        Case{NAN, 0.05f, 0}, Case{2.0f, 0.05f, 32767}}) {
    SCOPED_TRACE(testing::Message() << c.slider << " at strength " << c.strength);
    const MP_Params p = Border(0.0f, c.slider, 0.5f, 0.5f, 0.5f, c.strength);
    const std::vector<int16_t> plane = BorderPlane(p, 4, 3);
    EXPECT_EQ(plane[4], c.edge);  // row 1, first column: "Links"
    EXPECT_EQ(plane[5], 16384);   // the interior is never inverted
  }
  // Rows: "Oben" fills row 0, "Unten" the last, "Rechts" the last column.
  const MP_Params p = Border(0.0f, 0.1f, 0.2f, 0.3f, 0.4f);
  auto edge = [](float v) { return static_cast<int16_t>(32767 - static_cast<int>((1.0f - v) * 32767.0f)); };
  const std::vector<int16_t> plane = BorderPlane(p, 4, 3);
  const std::vector<int16_t> want = {edge(0.3f), edge(0.3f), edge(0.3f), edge(0.3f),  //
                                     edge(0.1f), 16384,      16384,      edge(0.2f),  //
                                     edge(0.4f), edge(0.4f), edge(0.4f), edge(0.4f)};
  EXPECT_EQ(plane, want);
  // One row: "Oben" only. One column: "Rechts" wins in the middle rows.
  EXPECT_EQ(BorderPlane(p, 3, 1), std::vector<int16_t>(3, edge(0.3f)));
  EXPECT_EQ(BorderPlane(p, 1, 3), (std::vector<int16_t>{edge(0.3f), edge(0.2f), edge(0.4f)}));
  EXPECT_EQ(BorderPlane(p, 2, 3), (std::vector<int16_t>{edge(0.3f), edge(0.3f), edge(0.1f), edge(0.2f), edge(0.4f),
                                                        edge(0.4f)}));
}

TEST_F(IntensiveGlowTest, BorderLightFollowsItsFormula) {
  // 30 x 20 at "Glättung" 0: radius 2 trunc(30 x 0.05 x 0.5) = 0, so P is
  // the border plane itself.
  const int w = 30, h = 20;
  const Picture src = Mixed(w, h);
  for (float strength : {0.05f, 0.8f}) {
    SCOPED_TRACE(strength);
    const MP_Params p = Border(0.0f, 0.9f, 0.2f, 1.0f, 0.0f, strength);
    const std::vector<int16_t> plane = BorderPlane(p, w, h);
    const Picture out = tonetest::runBoth(MP_calcPixelSoftBorderlight, w, h, src, p);
    const double a = std::fabs(strength * 8.0 - 4.0);
    for (size_t i = 0; i < src.size(); i += 3) {
      const double L = (src[i] + src[i + 1] + src[i + 2]) / 65535.0 * 0.33333;
      const double F = Gain(L, plane[i / 3] / 32767.0, a);
      for (int k = 0; k < 3; ++k)
        ASSERT_NEAR(out[i + k], std::min(F * src[i + k], 65535.0), 2.0) << "pixel " << i / 3 << " channel " << k;
    }
  }
}

TEST_F(IntensiveGlowTest, BorderLightFallsOffFromABrightBorder) {
  // A mid grey with "Oben" at "hell" and the other edges in the middle: the
  // top rows brighten, most near the border, and the bottom stays close to
  // the grey (a little darker: the gain's 0.001 in L + 0.001 at |s| = 3.6,
  // and the box blur's truncating mean lowers the flat plane by a few tens).
  const int w = 120, h = 80;
  const Picture src = TestPictures::Uniform(w, h, 30000, 30000, 30000);
  const Picture out = tonetest::runBoth(MP_calcPixelSoftBorderlight, w, h, src, Border(0.2f, 0.5f, 0.5f, 1.0f));
  auto at = [&](int y) { return out[(static_cast<size_t>(y) * w + w / 2) * 3]; };
  EXPECT_GT(at(0), at(5));
  EXPECT_GT(at(5), at(20));
  EXPECT_GT(at(0), 30000 + 3000);
  EXPECT_LE(at(h - 1), 30000);
  EXPECT_GE(at(h - 1), 30000 * 0.97);
}

TEST_F(IntensiveGlowTest, IntensiveGlowFollowsItsFormula) {
  // 30 x 20 at "Glättung" 0: radius 0, every channel's plane is its own half.
  const int w = 30, h = 20;
  const Picture src = Mixed(w, h);
  for (float glow : {1.0f, 0.3f}) {
    for (float mask : {1.0f, 0.5f}) {
      SCOPED_TRACE(testing::Message() << glow << " mask " << mask);
      const MP_Params p = Glow(0.0f, glow, mask);
      const Picture out = tonetest::runBoth(MP_calcPixelSoftRGBContrast, w, h, src, p);
      const double a = 2.0 * glow;
      for (size_t i = 0; i < src.size(); ++i) {
        const double c = src[i] / 65535.0;
        const double G = std::min(Gain(c, (src[i] >> 1) / 32767.0, a) * c, 1.0);
        ASSERT_NEAR(out[i], ((1.0 - mask) * c + G * mask) * 65535.0, 2.0) << "sample " << i;
      }
    }
  }
}

TEST_F(IntensiveGlowTest, NeutralSettingsKeepThePicture) {
  const int w = 50, h = 30;
  const Picture src = Mixed(w, h);
  auto kept = [&](const Picture& got) {
    for (size_t i = 0; i < src.size(); ++i) ASSERT_TRUE(got[i] <= src[i] && got[i] + 1 >= src[i]) << i;
  };
  kept(tonetest::runBoth(MP_calcPixelSoftRGBContrast, w, h, src, Glow(0.5f, 0.0f)));
  // A mask curve of 0 keeps both kernels' pictures.
  kept(tonetest::runBoth(MP_calcPixelSoftRGBContrast, w, h, src, Glow(0.5f, 1.0f, 0.0f)));
  MP_Params border = Border(0.5f, 1.0f, 0.0f, 1.0f, 0.0f);
  FilterTest::SetFlatCurve(border, 6, 0.0f);
  EXPECT_EQ(tonetest::runBoth(MP_calcPixelSoftBorderlight, w, h, src, border), src);
}

TEST_F(IntensiveGlowTest, MaskedRunsDispatcherAndMissingBuffers) {
  const int w = 30, h = 20;
  const Picture src = Mixed(w, h);
  struct Case {
    const char* name;
    Kernel run;
    MP_Params record;
    int comboRow;
  };
  for (Case c : {Case{"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast, Glow(0.4f, 0.8f), 3},
                 Case{"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight, Border(0.3f, 0.9f, 0.1f, 0.8f), 7}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(MP_KernelCPUIsIdentity(c.name));
    const Picture full = tonetest::runBoth(c.run, w, h, src, c.record);
    EXPECT_NE(full, src);
    Picture in = src, viaName(src.size(), 7);
    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, w, h, in.data(), viaName.data(), 6, 6, &c.record, -1, 0, 1), 0);
    EXPECT_EQ(viaName, full);
    // Opacity 50 %: half-way between the source and the full result.
    MP_Params half = c.record;
    half.p[c.comboRow][1] = 50.0f;
    const Picture mixed = tonetest::runBoth(c.run, w, h, src, half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (src[i] + full[i]) / 2.0, 2.0) << i;

    EXPECT_EQ(MP_ExecuteKernelCPU(c.name, w, h, nullptr, viaName.data(), 6, 6, &c.record, -1, 0, 1),
              MP_ZEROPOINTER);
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    EXPECT_EQ(c.run(1 << 20, 1 << 20, one, dst, 6, 6, &c.record), MP_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
    for (int row = 0; row < 6; ++row) c.record.p[row][0] = row % 2 ? NAN : 5.0f;
    tonetest::runBoth(c.run, 1, 1, {30000, 20000, 10000}, c.record);
    tonetest::runBoth(c.run, 1, 5, Mixed(1, 5), c.record);
  }
}
