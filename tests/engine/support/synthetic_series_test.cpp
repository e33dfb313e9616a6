#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/synthetic_series.h"

using namespace TestSupport;

namespace {
double Quantised(double v, int bits) {
  return bits == 8 ? std::lround(v * 255.0) * 256.0 : std::lround(v * 65535.0);
}
}  // namespace

TEST(SyntheticSeries, PixelsMatchRadianceAtStatedExposureAndPlacement) {
  for (int bits : {8, 16}) {
    SeriesRequest req;
    req.width = 96;
    req.height = 64;
    req.count = 5;
    req.bitsPerChannel = bits;
    req.maxShift = 6;
    req.maxRotationDeg = 2;
    req.seed = 7;
    const SyntheticSeries s = RenderSeries(req);
    ASSERT_EQ(s.exposures.size(), 5u);
    for (const SyntheticExposure &e : s.exposures) {
      ASSERT_EQ(e.bitsPerChannel, bits);
      ASSERT_EQ(e.rgb48.size(), 96u * 64u * 3u);
      for (auto [x, y] : {std::pair{0, 0}, {40, 30}, {95, 63}, {13, 51}}) {
        // Independent computation: invert the placement by hand.
        const double cx = 48, cy = 32;
        const double a = e.setup.rotationDeg * M_PI / 180.0;
        const double qx = x + 0.5 - cx - e.setup.shiftX, qy = y + 0.5 - cy - e.setup.shiftY;
        const double px = std::cos(a) * qx + std::sin(a) * qy + cx;
        const double py = -std::sin(a) * qx + std::cos(a) * qy + cy;
        const Rgb rad = s.scene.radiance(px, py);
        const double want = std::pow(std::min(1.0, rad.g * std::exp2(e.setup.ev)), 1 / 2.2);
        EXPECT_EQ(e.rgb48[(y * 96 + x) * 3 + 1], Quantised(want, bits)) << "bits " << bits << " at " << x << "," << y;
      }
    }
  }
}

TEST(SyntheticSeries, MiddleExposureIsTheUnmovedMasterAndEvStepsAreKept) {
  SeriesRequest req;
  req.count = 7;
  req.evStep = 1.5;
  req.maxShift = 10;
  req.maxRotationDeg = 3;
  req.width = 32;
  req.height = 32;
  const SyntheticSeries s = RenderSeries(req);
  ASSERT_EQ(s.exposures.size(), 7u);
  EXPECT_DOUBLE_EQ(s.exposures[3].setup.ev, 0.0);
  EXPECT_EQ(s.exposures[3].setup.shiftX, 0.0);
  EXPECT_EQ(s.exposures[3].setup.rotationDeg, 0.0);
  EXPECT_DOUBLE_EQ(s.exposures[0].setup.ev, -4.5);
  EXPECT_DOUBLE_EQ(s.exposures[6].setup.ev, 4.5);
  for (const auto &e : s.exposures) {
    EXPECT_LE(std::abs(e.setup.shiftX), 10.0);
    EXPECT_LE(std::abs(e.setup.rotationDeg), 3.0);
  }
}

TEST(SyntheticSeries, SameSeedSamePicturesOtherSeedOtherScene) {
  SeriesRequest req;
  req.width = 48;
  req.height = 40;
  req.maxShift = 4;
  const auto a = RenderSeries(req), b = RenderSeries(req);
  EXPECT_EQ(a.exposures[0].rgb48, b.exposures[0].rgb48);
  EXPECT_EQ(a.exposures[0].setup.shiftX, b.exposures[0].setup.shiftX);
  req.seed = 2;
  EXPECT_NE(RenderSeries(req).exposures[1].rgb48, a.exposures[1].rgb48);
}

TEST(SyntheticSeries, BrighterExposuresNeverDarkenAPixel) {
  SeriesRequest req;
  req.width = 40;
  req.height = 30;
  req.count = 3;
  const auto s = RenderSeries(req);
  // No shifts: the same scene point, more light.
  for (size_t i = 0; i < s.exposures[0].rgb48.size(); ++i) {
    EXPECT_LE(s.exposures[0].rgb48[i], s.exposures[1].rgb48[i]);
    EXPECT_LE(s.exposures[1].rgb48[i], s.exposures[2].rgb48[i]);
  }
}
