// Pop-art and psychedelic looks: single pixels computed by hand on both hue
// circles, the tile grid, black and the zero mask.

#include "engine/filters/artistic/popart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/shared_tables.h"
#include "engine/filters/artistic/art_frame.h"
#include "tests/engine/filters/filter_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"
#include "tests/support/fixtures/test_pictures.h"

namespace {

using FilterTest::Converted;
using FilterTest::Picture;
using FilterTest::RunKernel;

class Popart : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::memset(&params, 0, sizeof params);
    FilterTest::SetLuminance(params);
    params.p[0][0] = 0.0f;  // one tile
    params.p[1][0] = 0.5f;  // no global hue shift
    params.p[2][0] = 0.5f;  // no saturation shift
    params.p[3][0] = 0.0f;  // hue spread 1
    params.p[4][0] = 1.0f;  // steps of 0.005
    FilterTest::SetLayer(params, 5, 0, 100.0f);
  }
  MP_Params params;
};

// Posterize factor of luminance L at step 0.005, from the table's formula.
double Factor(double L) {
  const double v = static_cast<int>(static_cast<float>(L) * 65535.0f) / 65535.0;
  return (v - std::fmod(v, 0.005)) / v * 0.99 + 0.005;
}

TEST_F(Popart, OneTileOfPureRedOnBothHueCircles) {
  // n = 1: the pixel samples itself; hue offset -0.4 * 360 = -144 degrees.
  // Red (hue 0, S = V = 1), luminance 0.2125.
  // RGB circle: hue 216, sector 3, f = 0.6: (0, 1 - 0.6, 1).
  // RYB circle: RYB(0) = 0, 0 - 144 -> 216; back to RGB between RYB 210
  // (RGB 180) and 225 (RGB 206): 180 + 6 / 15 * 26 = 190.4, sector 3,
  // f = 0.17333: (0, 0.82667, 1).
  const double F = Factor(0.2125);
  struct Case {
    FilterTest::Kernel kernel;
    double g;
  };
  for (const Case& c : {Case{MP_calcPixelPopart, 0.4}, Case{MP_calcPixelRybPopart, 1.0 - 10.4 / 60.0}}) {
    const Picture out = RunKernel(c.kernel, 1, 1, {65535, 0, 0}, params);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], c.g * F * 65535.0, 3.0);
    EXPECT_NEAR(out[2], F * 65535.0, 3.0);
  }
}

TEST_F(Popart, GlobalHueShiftAndSaturationMove) {
  // "Farbton" at 1: +180 degrees on top of -144: red goes to hue 36,
  // sector 0, f = 0.6: (1, 0.6, 0). Saturation at 0: S = 1 - 1 = 0 held
  // to 0.001, nearly grey.
  params.p[1][0] = 1.0f;
  const double F = Factor(0.2125);
  Picture out = RunKernel(MP_calcPixelPopart, 1, 1, {65535, 0, 0}, params);
  EXPECT_NEAR(out[0], F * 65535.0, 3.0);
  EXPECT_NEAR(out[1], 0.6 * F * 65535.0, 3.0);
  EXPECT_EQ(out[2], 0);
  params.p[2][0] = 0.0f;
  out = RunKernel(MP_calcPixelPopart, 1, 1, {65535, 0, 0}, params);
  EXPECT_NEAR(out[0], F * 65535.0, 3.0);
  EXPECT_NEAR(out[2], 0.999 * F * 65535.0, 3.0);
}

TEST_F(Popart, BlackStaysBlackInAllFourLooks) {
  FilterTest::SetFlatCurve(params, 3, 1.0f);  // psychedelic mask row
  for (auto kernel : {MP_calcPixelPopart, MP_calcPixelRybPopart, MP_calcPixelPsycho, MP_calcPixelRybPsycho}) {
    MP_Params p = params;
    if (kernel == MP_calcPixelPsycho || kernel == MP_calcPixelRybPsycho) FilterTest::SetLayer(p, 4, 0, 100.0f);
    EXPECT_EQ(RunKernel(kernel, 4, 3, Picture(36, 0), p), Picture(36, 0));
  }
}

TEST_F(Popart, TenTilesStartAtTenthsOfThePicture) {
  // n = 10 on a uniform 20 x 20 picture: tiles of 2 x 2 pixels, each with
  // the hue offset of its index (17.28 degrees apart at spread 6), so the
  // colour changes exactly at even columns and rows.
  params.p[0][0] = 1.0f;
  params.p[3][0] = 0.5f;
  constexpr int W = 20;
  const Picture uniform = TestPictures::Uniform(W, W, 50000, 20000, 10000);
  const Picture out = RunKernel(MP_calcPixelPopart, W, W, uniform, params);
  auto at = [&](int x, int y) { return Picture(out.begin() + (y * W + x) * 3, out.begin() + (y * W + x) * 3 + 3); };
  for (int t = 0; t < 10; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(at(2 * t, 2 * t), at(2 * t + 1, 2 * t + 1)) << "one tile";
    if (t > 0) { EXPECT_NE(at(2 * t, 2 * t), at(2 * t - 1, 2 * t)) << "next tile column"; }
    if (t > 0) { EXPECT_NE(at(2 * t, 2 * t), at(2 * t, 2 * t - 1)) << "next tile row"; }
  }
  // The last tile (index 99) starts at 0.9 of the width and height.
  EXPECT_EQ(at(18, 18), at(19, 19));
}

TEST_F(Popart, PsychedelicWithAZeroMaskLeavesThePicture) {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[0][0] = 0.8f;
  p.p[1][0] = 0.9f;
  p.p[2][0] = 0.7f;
  FilterTest::SetFlatCurve(p, 3, 0.0f);
  FilterTest::SetLayer(p, 4, 0, 100.0f);
  const Picture source = TestPictures::Noise(8, 6, 1);
  Picture want(source.size());
  for (size_t i = 0; i < source.size(); ++i) want[i] = Converted(source[i]);
  EXPECT_EQ(RunKernel(MP_calcPixelPsycho, 8, 6, source, p), want);
  EXPECT_EQ(RunKernel(MP_calcPixelRybPsycho, 8, 6, source, p), want);
}

TEST_F(Popart, PsychedelicShiftsTheHueByLuminance) {
  // Full mask, no global shift or saturation shift, spread 10 * 0.5 = 5.
  // Red: l = 0.2125, d = (0.2125 - 0.5) * 5 * 360 = -517.5 -> hue 202.5,
  // sector 3, f = 0.375: (0, 0.625, 1).
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  FilterTest::SetLuminance(p);
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.5f;
  FilterTest::SetFlatCurve(p, 3, 1.0f);
  FilterTest::SetLayer(p, 4, 0, 100.0f);
  const Picture out = RunKernel(MP_calcPixelPsycho, 1, 1, {65535, 0, 0}, p);
  EXPECT_EQ(out[0], 0);
  EXPECT_NEAR(out[1], 0.625 * 65535, 3.0);
  EXPECT_NEAR(out[2], 65535, 1.0);
}

TEST_F(Popart, PosterizeTableHasItsStepsAndAZeroEntry) {
  ArtJobBlock block;
  MP_Params p{};
  block.posterizeStep = 0.5f;
  MP_artRunTableJobs(MP_fillPosterizeTable, &block, &p);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  // Below half luminance nearly black (0.005), at and above it v - 0.5.
  EXPECT_NEAR(MP_SharedFloatTable[30000], 0.005f, 1e-6f);
  const float v = 50000 * 1.5259022e-5f;
  EXPECT_NEAR(MP_SharedFloatTable[50000], 0.5f / v * 0.99f + 0.005f, 1e-5f);
}

}  // namespace
