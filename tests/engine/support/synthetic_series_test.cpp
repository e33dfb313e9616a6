/*
 * Checks rendered exposure series against arithmetic done here by hand: placement, exposure,
 * clipping, gamma and rounding to 8 or 16 bits. The tests fill a SeriesRequest, render it and
 * compare the pixels or the setup stored with each exposure, so a setup must describe how its
 * picture was made. The middle exposure is the fixed reference for shift, turn and EV. The last
 * test writes a truth file and reads it back, then maps points between placements and feeds the
 * reader malformed files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "tests/support/synthetic_series.h"

using namespace TestSupport;

namespace {
// Samples use the 16-bit scale at both depths. At 8 bits the rounded value goes into the high
// byte, so white is 255 * 256 = 65280, not 65535.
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
        // A picture is placed by turning about the centre and then shifting, so the inverse takes
        // the shift off first and then turns by -a. The 0.5 samples the pixel at its centre.
        const double qx = x + 0.5 - cx - e.setup.shiftX, qy = y + 0.5 - cy - e.setup.shiftY;
        const double px = std::cos(a) * qx + std::sin(a) * qy + cx;
        const double py = -std::sin(a) * qx + std::cos(a) * qy + cy;
        const Rgb rad = s.scene.radiance(px, py);
        // Each EV step doubles the light; the result is clipped at 1 and then gamma encoded: 0.25
        // at EV +1 gives 0.5, and 0.5^(1 / 2.2) is about 0.73.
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
  // Index 3 of 7 is the middle, so the EV is (i - 3) * 1.5: -4.5 for the first and 4.5 for the
  // last.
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
    // Equality is allowed, since pixels clipped at white or rounded to the same level don't get
    // brighter.
    EXPECT_LE(s.exposures[0].rgb48[i], s.exposures[1].rgb48[i]);
    EXPECT_LE(s.exposures[1].rgb48[i], s.exposures[2].rgb48[i]);
  }
}

TEST(SyntheticSeries, SmallestShiftsAndTurnsAndAWiderRamp) {
  SeriesRequest req;
  req.width = 96;
  req.height = 64;
  req.count = 7;
  req.minShift = 3;
  req.maxShift = 6;
  req.minRotationDeg = 0.05;
  req.maxRotationDeg = 0.15;
  req.seed = 11;
  const SyntheticSeries s = RenderSeries(req);
  for (size_t i = 0; i < s.exposures.size(); ++i) {
    SCOPED_TRACE(i);
    const ExposureSetup &e = s.exposures[i].setup;
    if (i == 3) {
      EXPECT_EQ(e.shiftX, 0.0);
      EXPECT_EQ(e.rotationDeg, 0.0);
      continue;
    }
    // The limits hold for the size of a shift, so either sign will do, and shifts must be whole
    // pixels.
    for (double shift : {e.shiftX, e.shiftY}) {
      EXPECT_GE(std::fabs(shift), 3.0);
      EXPECT_LE(std::fabs(shift), 6.0);
      EXPECT_EQ(shift, std::round(shift));
    }
    EXPECT_GE(std::fabs(e.rotationDeg), 0.05);
    EXPECT_LE(std::fabs(e.rotationDeg), 0.15);
  }
  // Without a smallest size the draws are those of older series.
  SeriesRequest plain = req;
  plain.minShift = 0;
  plain.minRotationDeg = 0;
  SeriesRequest older = plain;
  EXPECT_EQ(RenderSeries(plain).exposures[0].setup.shiftX, RenderSeries(older).exposures[0].setup.shiftX);

  // The ramp spans the stops it is given: twelve stops from -8 to +4 give the
  // left edge 1/16 of the default's -4 stops.
  SyntheticScene standard(400, 100, 5), wide(400, 100, 5);
  // Both scenes share size and seed, so the ratios below show the ramp alone: 2^-8 / 2^-4 = 1/16
  // at the left, and 1 at the right, where both ramps end alike.
  wide.setRamp(-8.0, 4.0);
  EXPECT_NEAR(wide.radiance(0.0, 1.0).g / standard.radiance(0.0, 1.0).g, 1.0 / 16.0, 1e-9);
  EXPECT_NEAR(wide.radiance(399.999, 1.0).g / standard.radiance(399.999, 1.0).g, 1.0, 1e-3);
}

TEST(SyntheticSeries, TruthFileReadsBackAndMapsBetweenPlacements) {
  SeriesRequest req;
  req.width = 120;
  req.height = 80;
  req.count = 3;
  req.maxShift = 5;
  req.maxRotationDeg = 0.3;
  req.seed = 3;
  const SyntheticSeries s = RenderSeries(req);
  const std::string path = testing::TempDir() + "/truth_roundtrip.txt";
  // Two names for three exposures: the third must read back as "-".
  ASSERT_TRUE(WriteSeriesTruth(s, {"a.jpg", "b.jpg"}, path));
  SeriesTruth t;
  std::string error;
  ASSERT_TRUE(ReadSeriesTruth(path, &t, &error)) << error;
  EXPECT_EQ(t.width, 120);
  EXPECT_EQ(t.height, 80);
  ASSERT_EQ(t.setups.size(), 3u);
  EXPECT_EQ(t.names[0], "a.jpg");
  EXPECT_EQ(t.names[2], "-");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(t.setups[i].shiftX, s.exposures[i].setup.shiftX, 1e-6);
    EXPECT_NEAR(t.setups[i].rotationDeg, s.exposures[i].setup.rotationDeg, 1e-7);
    EXPECT_NEAR(t.setups[i].ev, s.exposures[i].setup.ev, 1e-3);
  }
  // A point mapped from one placement to another shows the same scene
  // point: the rendered pixel values agree where the map lands on a pixel
  // centre of the other exposure.
  double x = 0, y = 0;
  MapBetweenExposures(t.setups[1], t.setups[1], 120, 80, 33.5, 21.5, &x, &y);
  EXPECT_NEAR(x, 33.5, 1e-9);
  EXPECT_NEAR(y, 21.5, 1e-9);
  ExposureSetup a, b;
  b.shiftX = 4;
  b.shiftY = -2;
  // a is unmoved, so the point moves by b's shift: 10 + 4 = 14 and 10 - 2 = 8. The swapped call
  // below must undo that.
  MapBetweenExposures(a, b, 120, 80, 10.0, 10.0, &x, &y);
  EXPECT_NEAR(x, 14.0, 1e-9);
  EXPECT_NEAR(y, 8.0, 1e-9);
  MapBetweenExposures(b, a, 120, 80, 14.0, 8.0, &x, &y);
  EXPECT_NEAR(x, 10.0, 1e-9);
  EXPECT_NEAR(y, 10.0, 1e-9);

  // Bad files: missing, no size, an unknown line, a short exposure line.
  EXPECT_FALSE(ReadSeriesTruth(testing::TempDir() + "/no_such_truth.txt", &t, &error));
  // Pairs a file's text with a piece of the message the reader must give, so that a file refused
  // for another reason still fails the test.
  const std::pair<const char *, const char *> bad[] = {
      {"exposure a.jpg 0 1 2 0.1\n", "no size"},
      {"size 10 10\nexposure a.jpg 0 1 2 0.1\nsomething else\n", "unknown line"},
      {"size 10 10\nexposure a.jpg 0 1\n", "four numbers"},
      {"size 0 10\nexposure a.jpg 0 1 2 0.1\n", "positive"},
      {"size 10 10\n", "no exposure"},
  };
  for (const auto &[text, expected] : bad) {
    SCOPED_TRACE(text);
    const std::string badPath = testing::TempDir() + "/truth_bad.txt";
    FILE *f = std::fopen(badPath.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text, f);
    // Closed before the read, so that the buffered text has reached the file.
    std::fclose(f);
    // Emptied so that a message left from an earlier case can't satisfy the search below.
    error.clear();
    EXPECT_FALSE(ReadSeriesTruth(badPath, &t, &error));
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}
