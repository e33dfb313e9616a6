// Working colour spaces and the conversion kernel: matrices against the
// published ones, the fixed-point path against hand computation, its
// round trip, white and gamut limits, and the 32-bit range of its sums.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "engine/prepare/colour_spaces.h"
#include "tests/engine/prepare/prepare_test_support.h"
#include "tests/support/fixtures/engine_fixture.h"

using namespace PrepareTest;

namespace {

// The published RGB-to-XYZ matrices (Lindbloom's tables), seven decimals.
const double kPublished[MP_COLORSPACE_COUNT][9] = {
    {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786, 0.0606169, 0.0139322, 0.0971045, 0.7141733},
    {0.6097559, 0.2052401, 0.1492240, 0.3111242, 0.6256560, 0.0632197, 0.0194811, 0.0608902, 0.7448387},
    {0.7976749, 0.1351917, 0.0313534, 0.2880402, 0.7118741, 0.0000857, 0.0000000, 0.0000000, 0.8252100},
    {0.4755678, 0.3396722, 0.1489800, 0.2551812, 0.6725693, 0.0722496, 0.0184697, 0.1133771, 0.6933632},
    {0.6326696, 0.2045558, 0.1269946, 0.2284569, 0.7373523, 0.0341908, 0.0000000, 0.0095142, 0.8156958},
    {0.7161046, 0.1009296, 0.1471858, 0.2581874, 0.7249378, 0.0168748, 0.0000000, 0.0517813, 0.7734287},
    {0.5093439, 0.3209071, 0.1339691, 0.2748840, 0.6581315, 0.0669845, 0.0242545, 0.1087821, 0.6921735},
    {0.6343706, 0.1852204, 0.1446290, 0.3109496, 0.5915984, 0.0974520, -0.0011817, 0.0555518, 0.7708399},
    {0.4552773, 0.3675500, 0.1413926, 0.2323025, 0.7077956, 0.0599019, 0.0145457, 0.1049154, 0.7057489},
    {0.6712537, 0.1745834, 0.1183829, 0.3032726, 0.6637861, 0.0329413, 0.0000000, 0.0407010, 0.7845090},
    {0.4941816, 0.3204834, 0.1495550, 0.2521531, 0.6844869, 0.0633600, 0.0157886, 0.0629304, 0.7464909},
    {0.4868870, 0.3062984, 0.1710347, 0.1746583, 0.8247541, 0.0005877, -0.0012563, 0.0169832, 0.8094831},
    {0.6457711, 0.1933511, 0.1250978, 0.2783496, 0.6879702, 0.0336802, 0.0037113, 0.0179861, 0.8035125},
    {0.6502043, 0.1780774, 0.1359384, 0.3202499, 0.6020711, 0.0776791, 0.0000000, 0.0678390, 0.7573710},
    {0.5938914, 0.2729801, 0.0973485, 0.2606286, 0.7349465, 0.0044249, 0.0000000, 0.0419969, 0.7832131},
    {0.4163290, 0.3931464, 0.1547446, 0.2216999, 0.7032549, 0.0750452, 0.0136576, 0.0913604, 0.7201920},
    {0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522, 0.0721750, 0.0193339, 0.1191920, 0.9503041},
    {0.5767309, 0.1855540, 0.1881852, 0.2973769, 0.6273491, 0.0752741, 0.0270343, 0.0706872, 0.9911085},
    {0.4497288, 0.3162486, 0.1844926, 0.2446525, 0.6720283, 0.0833192, 0.0251848, 0.1411824, 0.9224628},
    {0.4674162, 0.2944512, 0.1886026, 0.2410115, 0.6835475, 0.0754410, 0.0219101, 0.0736128, 0.9933071},
    {0.4306190, 0.3415419, 0.1783091, 0.2220379, 0.7066384, 0.0713236, 0.0201853, 0.1295504, 0.9390944},
    {0.3935891, 0.3652497, 0.1916313, 0.2124132, 0.7010437, 0.0865432, 0.0187423, 0.1119313, 0.9581563},
    {0.6068909, 0.1735011, 0.2003480, 0.2989164, 0.5865990, 0.1144845, 0.0000000, 0.0660957, 1.1162243},
    {0.4887180, 0.3106803, 0.2006017, 0.1762044, 0.8129847, 0.0108109, 0.0000000, 0.0102048, 0.9897952},
};

// Runs the conversion kernel from a chosen working space to sRGB, with the matrices placed in the
// parameter record as the kernel reads them: the one into XYZ from row 3, the one out of XYZ from
// row 4. The tests check the matrices first, then the integer arithmetic built on them.
class ColourSpaces : public EngineFixture {
 protected:
  // Works on a copy of the input and returns a new picture. The output starts at 1, so a sample
  // the kernel did not write cannot pass for a stored 0.
  Image convert(const Image &in, int w, int h, int space) {
    MP_Params p = zeroRecord();
    EXPECT_TRUE(MP_ColorSpaceToXYZMatrix(space, &p.p[3][0]));
    MP_XYZD50ToSRGBMatrix(&p.p[4][0]);
    Image src = in, out(in.size(), 1);
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(w, h, src.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
  }
};

// The row order of the table above is the index order of the spaces, so a space inserted in the
// middle shifts the expected values of those after it.
TEST_F(ColourSpaces, DerivedMatricesAreThePublishedOnes) {
  for (int i = 0; i < MP_COLORSPACE_COUNT; ++i) {
    float m[9];
    ASSERT_TRUE(MP_ColorSpaceToXYZMatrix(i, m)) << i;
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(m[k], kPublished[i][k], 2e-6) << "space " << i << " [" << k << "]";
  }
  float back[9];
  MP_XYZD50ToSRGBMatrix(back);
  // Only the first row of the way back is compared here; the round trip test exercises the other
  // rows.
  const double firstRow[3] = {3.133856, -1.6168667, -0.4906146};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], firstRow[k], 2e-6);
  // The sevens are a marker: a rejected index must return false and leave the caller's array
  // alone. -1 and 24 are the nearest indexes outside the table's 24 spaces.
  float untouched[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  EXPECT_FALSE(MP_ColorSpaceToXYZMatrix(-1, untouched));
  EXPECT_FALSE(MP_ColorSpaceToXYZMatrix(24, untouched));
  EXPECT_EQ(untouched[0], 7.0f);
}

// Repeats the kernel's integer steps in 64 bits and demands exact equality, so a change in the
// order of truncating, summing and shifting shows up here.
TEST_F(ColourSpaces, FixedPointPathMatchesHandComputation) {
  // R, G, B = 30000, 20000, 10000 with sRGB in and out:
  //   M1 fixed row 0 = 446, 394, 146 -> X0 = (13380000 + 7880000 + 1460000) >> 8 = 88750
  const Image out = convert(Image{30000, 20000, 10000}, 1, 1, 0);
  float m1[9], m2[9];
  MP_ColorSpaceToXYZMatrix(0, m1);
  MP_XYZD50ToSRGBMatrix(m2);
  int64_t X[3];
  // The cast drops the fraction of each coefficient before the sum, 0.4360747 * 1024 = 446.5
  // becoming 446. Shifting after the sum, not per product, keeps the low bits of the three terms
  // together.
  for (int k = 0; k < 3; ++k)
    X[k] = (static_cast<int64_t>(m1[k * 3] * 1024) * 30000 + static_cast<int64_t>(m1[k * 3 + 1] * 1024) * 20000 +
            static_cast<int64_t>(m1[k * 3 + 2] * 1024) * 10000) >> 8;
  EXPECT_EQ(X[0], 88750);
  for (int k = 0; k < 3; ++k) {
    // The shifts by 8 and 12 together remove the 20 bits that two scalings by 1024 added. With X =
    // 88750, 86367, 37929 red is (3209 * 88750 - 1655 * 86367 - 502 * 37929) >> 12 = 29985,
    // slightly under the 30000 that went in.
    const int64_t Y = (static_cast<int64_t>(m2[k * 3] * 1024) * X[0] + static_cast<int64_t>(m2[k * 3 + 1] * 1024) * X[1] +
                       static_cast<int64_t>(m2[k * 3 + 2] * 1024) * X[2]) >> 12;
    EXPECT_EQ(out[k], Y) << k;
  }
}

TEST_F(ColourSpaces, SrgbThroughXyzAndBackStaysCloseAndWhiteStaysBelowTheTop) {
  const int w = 40, h = 30;
  const Image in = randomImage(w, h, 12);
  // The coefficients are truncated to 1/1024: about 0.2 % of full scale at
  // worst, under one unit of an 8-bit channel.
  EXPECT_LE(maxDifference(convert(in, w, h, 0), in), 160);
  // White loses a little because the truncated coefficients no longer add up exactly: red comes to
  // 268109968 >> 12 = 65456, which is 79 below the top and inside the allowance of 160.
  const Image white = convert(Image{65535, 65535, 65535}, 1, 1, 0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(white[c], 65535);
    EXPECT_GE(white[c], 65535 - 160);
  }
  // In place gives the same.
  MP_Params p = zeroRecord();
  MP_ColorSpaceToXYZMatrix(0, &p.p[3][0]);
  MP_XYZD50ToSRGBMatrix(&p.p[4][0]);
  Image img = in;
  // Source and destination are the same buffer, so the kernel has to read all three channels of a
  // pixel before it writes any of them.
  ASSERT_EQ(MP_calcPixelColorSpaceConversion(w, h, img.data(), img.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(img, convert(in, w, h, 0));
}

// A negative result has to be stored as 0; narrowed to 16 bits without a clamp it would wrap round
// to a large value.
TEST_F(ColourSpaces, ColoursOutsideTheTargetGamutStoreZero) {
  // Saturated wide-gamut primaries lie outside sRGB: the other channels go negative.
  for (int space : {2, 5}) {
    // Two pixels, pure green and pure blue: samples 0 to 2 of the result belong to the green one,
    // 3 to 5 to the blue one.
    const Image out = convert(Image{0, 65535, 0, 0, 0, 65535}, 2, 1, space);
    EXPECT_EQ(out[0], 0) << "space " << space;
    EXPECT_EQ(out[2], 0) << "space " << space;
    EXPECT_GT(out[1], 30000) << "space " << space;
    EXPECT_EQ(out[4], 0) << "space " << space;  // green of the blue primary
    EXPECT_GT(out[5], 30000) << "space " << space;
  }
}

// Computes in doubles how large the kernel's two integer sums can get for each space, so that a
// new space whose matrix would overflow 32 bits is caught without searching for the picture that
// triggers it.
TEST_F(ColourSpaces, EveryOfferedMatrixKeepsTheFixedPointSumsInside32Bits) {
  float m2[9];
  MP_XYZD50ToSRGBMatrix(m2);
  double largest = 0.0;
  for (int i = 0; i < MP_COLORSPACE_COUNT; ++i) {
    float m1[9];
    MP_ColorSpaceToXYZMatrix(i, m1);
    // Extremes of each X over all inputs 0..65535: positive and negative parts.
    double xmax[3], xmin[3];
    for (int k = 0; k < 3; ++k) {
      // A sum is largest when the channels with positive coefficients are at 65535 and the others
      // at 0, and smallest the other way round, so collecting the two signs apart gives both
      // extremes.
      double pos = 0, neg = 0;
      for (int j = 0; j < 3; ++j) {
        const double c = std::trunc(m1[k * 3 + j] * 1024.0f);
        (c > 0 ? pos : neg) += c * 65535.0;
      }
      EXPECT_LT(std::max(pos, -neg), 2147483647.0);
      // floor matches the right shift by 8 for negative sums too, where the shift rounds down and
      // not towards zero.
      xmax[k] = std::floor(pos / 256.0);
      xmin[k] = std::floor(neg / 256.0);
    }
    for (int k = 0; k < 3; ++k) {
      double sum = 0;
      for (int j = 0; j < 3; ++j) {
        const double c = std::trunc(m2[k * 3 + j] * 1024.0f);
        // Adding magnitudes ignores that terms of opposite sign cancel, so the bound also covers
        // each partial sum, in whatever order the terms are added. For space 0 the red row gives
        // 809990108 + 433418020 + 108462120 = 1351870248.
        sum += std::max(std::fabs(c * xmax[j]), std::fabs(c * xmin[j]));
      }
      largest = std::max(largest, sum);
    }
  }
  EXPECT_LT(largest, 2147483647.0);
  // The lower limit guards the calculation itself: a bound that came out far too small, from empty
  // matrices for instance, would otherwise pass. The two limits together pin the worst case at
  // about two thirds of the 32-bit range.
  EXPECT_GT(largest, 1.3e9);
  EXPECT_LT(largest, 1.5e9);
}

}  // namespace
