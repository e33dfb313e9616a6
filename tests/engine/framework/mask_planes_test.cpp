// The operator-mask plane functions on hand-worked planes: the detail value
// of a flat neighbourhood with its luminance bias and sign, the stretch to
// 0..65532, the inversion and the blur's threshold.

#include "engine/framework/mask_planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "tests/support/fixtures/engine_fixture.h"

namespace {

class MaskPlanesTest : public EngineFixture {};

// trunc(65535 e^x) of a flat neighbourhood at sensitivity s.
int FlatDetail(double s) {
  const double e = ((1.0 - s) * 0.99 + 0.01) * 0.0001, x = 0.8 - 0.799 * std::sqrt(s);
  return static_cast<int>(65535.0 * std::pow(e, x));
}

}  // namespace

TEST_F(MaskPlanesTest, DetailMapOfFlatPlanesWithBiasAndSign) {
  struct Case {
    float s, bias, sign;
    uint16_t value;
    int want;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 50000, 41},
      {0.8f, 0.0f, 1.0f, 50000, FlatDetail(0.8)},
      {0.0f, 0.5f, 1.0f, 50000, 41 + 17232},           // + trunc(0.5 x 2 x (50000 - 32768))
      {0.0f, 0.5f, 1.0f, 10000, 41},                   // a positive bias lifts only the bright half
      {0.0f, -0.5f, 1.0f, 10000, 41 + 22767},          // + trunc(-0.5 x (2 x 10000 - 65534))
      {0.0f, -0.5f, 1.0f, 50000, 41},                  // a negative bias lifts only the dark half
      {0.0f, 0.0f, -1.0f, 50000, 65535 - 41},          // a negative sign inverts
      {0.0f, 1.0f, 1.0f, 65535, 65535},                // capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "s " << c.s << " bias " << c.bias << " sign " << c.sign << " value "
                                    << c.value);
    std::vector<uint16_t> in(5 * 4, c.value), out(5 * 4, 7);
    MP_calcDetailMap(c.s, c.bias, c.sign, 3, 5, 4, in.data(), out.data(), nullptr);
    for (uint16_t v : out) ASSERT_NEAR(v, c.want, 1);
  }
  // Texture scores above flat: a single bright pixel's neighbourhood.
  std::vector<uint16_t> in(5 * 5, 20000), out(5 * 5, 0);
  in[12] = 60000;
  MP_calcDetailMap(0.8f, 0.0f, 1.0f, 2, 5, 5, in.data(), out.data(), nullptr);
  EXPECT_GT(out[12], FlatDetail(0.8) + 10000);
  EXPECT_EQ(out[0], FlatDetail(0.8));
  // Either plane null: nothing happens.
  MP_calcDetailMap(0.8f, 0.0f, 1.0f, 2, 5, 5, in.data(), nullptr, nullptr);
}

TEST_F(MaskPlanesTest, StretchInvertAndBlur) {
  std::vector<uint16_t> plane = {100, 200, 300, 150};
  MP_normalizeMaskPlane(plane.data(), 2, 2, nullptr);
  // ((v - 100) x 16383 / 200) x 4: 0, 32764, 65532, 16380.
  EXPECT_EQ(plane, (std::vector<uint16_t>{0, 32764, 65532, 16380}));
  std::vector<uint16_t> flat(6, 777);
  MP_normalizeMaskPlane(flat.data(), 3, 2, nullptr);
  EXPECT_EQ(flat, std::vector<uint16_t>(6, 777));

  MP_invertMaskPlane(plane.data(), 2, 2, 0, nullptr);
  EXPECT_EQ(plane, (std::vector<uint16_t>{0, 32764, 65532, 16380}));
  MP_invertMaskPlane(plane.data(), 2, 2, 1, nullptr);
  EXPECT_EQ(plane, (std::vector<uint16_t>{65535, 32771, 3, 49155}));

  // Below radius 1 nothing is blurred; a radius of 2 spreads a spike.
  std::vector<uint16_t> spike(9 * 9, 0);
  spike[40] = 30000;
  std::vector<uint16_t> kept = spike;
  MP_blurMaskPlane(kept.data(), 9, 9, 0.9f);
  EXPECT_EQ(kept, spike);
  MP_blurMaskPlane(spike.data(), 9, 9, 2.0f);
  EXPECT_LT(spike[40], 30000);
  EXPECT_GT(spike[41], 0);
  EXPECT_GT(spike[31], 0);
}

TEST_F(MaskPlanesTest, NormalisingStretchesTheRangeTo65532) {
  // 1000..2000 on a plane large enough for several bands.
  constexpr int w = 101, h = 37;
  std::vector<uint16_t> plane(w * h, 1500);
  plane[5] = 1000;
  plane[w * h - 3] = 2000;
  plane[w * 20 + 7] = 1250;
  MP_normalizeMaskPlane(plane.data(), w, h, nullptr);
  EXPECT_EQ(plane[5], 0);
  EXPECT_EQ(plane[w * h - 3], 65532);
  EXPECT_EQ(plane[0], 32764);
  EXPECT_EQ(plane[w * 20 + 7], 16380);  // trunc(250 x 16383 / 1000) x 4
  EXPECT_EQ(MP_maskStretchTable()[999], 0);
  EXPECT_EQ(MP_maskStretchTable()[2001], 65535);

  // The normalised detail map of a flat plane reads 65535 everywhere.
  std::vector<uint16_t> flat(w * h, 4000), map(w * h, 7);
  MP_calcDetailMapNormalized(0.5f, 0.0f, 1.0f, 4, w, h, flat.data(), map.data(), nullptr);
  for (int i : {0, 1000, 4000, 65535}) EXPECT_EQ(MP_maskStretchTable()[i], 65535) << i;
  EXPECT_EQ(map[0], map[w * h - 1]);  // the map itself is not stretched
  EXPECT_NE(map[0], 65535);
}

TEST_F(MaskPlanesTest, DetailMapOfAFlatPlaneAtHalfSensitivity) {
  // u = 0.0000505, e = 0.23502: trunc(u^e x 65535) = 6406, at the inner
  // columns and at the edges alike.
  std::vector<uint16_t> in(6 * 5, 30000), out(6 * 5, 7);
  MP_calcDetailMap(0.5f, 0.0f, 1.0f, 2, 6, 5, in.data(), out.data(), nullptr);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], 6406) << i;
}

TEST_F(MaskPlanesTest, DetailMapInnerColumnsRepeatTheOwnRowAtTheTopAndBottom) {
  // A bright middle row: at the top row of an inner column the missing row
  // is the pixel's own row, so the neighbourhood counts the bright row with
  // weight 4 of 16 and the mean with 3 of 9 (not 3 of 6).
  constexpr int w = 3, h = 2;
  std::vector<uint16_t> in = {0, 0, 0, 9000, 9000, 9000}, out(w * h, 7);
  MP_calcDetailMap(1.0f, 0.0f, 1.0f, 1, w, h, in.data(), out.data(), nullptr);
  // Inner column, top row: rows (0, 0, 9000): mean 3000, V = (12 x 3000^2 + 4 x 6000^2) / 16.
  const double V = (12.0 * 3000 * 3000 + 4.0 * 6000 * 6000) / 16.0;
  const double u = 0.01 * 0.0001, e = 0.8 - 0.799;
  EXPECT_NEAR(out[1], std::trunc(std::pow(V / (65535.0 * 65535.0) * (1 - u) + u, e) * 65535.0), 2);
  // Edge column, top row: only rows 0 and 1 count: mean 4500, V = 4500^2.
  EXPECT_NEAR(out[0], std::trunc(std::pow(4500.0 * 4500 / (65535.0 * 65535.0) * (1 - u) + u, e) * 65535.0), 2);
}

TEST_F(MaskPlanesTest, JpgBlockMaskRisesFromTheBlockCentre) {
  constexpr int w = 16, h = 8;
  std::vector<uint16_t> lum(w * h, 0), mask(w * h, 7);
  MP_calcJpgBlockMask(1.0f, 0.0f, 1.0f, 2, w, h, lum.data(), mask.data(), nullptr);
  for (int block = 0; block < 2; ++block) {
    SCOPED_TRACE(block);
    const int x0 = block * 8;
    for (int y : {3, 4})
      for (int x : {3, 4}) EXPECT_EQ(mask[y * w + x0 + x], 9362);
    for (int y : {0, 7})
      for (int x : {0, 7}) EXPECT_EQ(mask[y * w + x0 + x], 65535);
  }
  // Sign -1 stores the complement.
  MP_calcJpgBlockMask(1.0f, 0.0f, -1.0f, 2, w, h, lum.data(), mask.data(), nullptr);
  EXPECT_EQ(mask[3 * w + 3], 65535 - 9362);
  EXPECT_EQ(mask[0], 0);
}

TEST_F(MaskPlanesTest, LuminanceAddRaisesBrightOrDarkPixels) {
  struct Case {
    int value;
    float amount;
    int luminance, want;
  };
  const Case cases[] = {
      {0, 0.5f, 65535, 32767}, {0, -0.5f, 0, 32767},   {0, 0.0f, 65535, 0},  {100, 0.5f, 32768, 100},
      {100, -0.5f, 32767, 100}, {60000, 1.0f, 65535, 65535}, {0, 1.0f, 65535, 65534}, {0, -1.0f, 0, 65534},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.amount << " " << c.luminance);
    EXPECT_EQ(MP_maskLuminanceAdd(c.value, c.amount, c.luminance), c.want);
  }
}

TEST_F(MaskPlanesTest, ShowLiftAndCombine) {
  constexpr int w = 3, h = 2;
  std::vector<uint16_t> image(w * h * 3, 40000), mask = {0, 1000, 20000, 40000, 60000, 65535};
  const std::vector<uint16_t> before = image;
  MP_showMaskPlane(image.data(), mask.data(), w, h, 2, nullptr);
  EXPECT_EQ(image, before);
  MP_showMaskPlane(image.data(), mask.data(), w, h, 8192, nullptr);
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(image[i * 3 + c], (40000 * 8192 + mask[i] * 8192) >> 14) << i;
  MP_showMaskPlane(image.data(), mask.data(), w, h, 16384, nullptr);
  for (int i = 0; i < w * h; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(image[i * 3 + c], mask[i]) << i;

  std::vector<uint16_t> lifted = mask;
  MP_liftMaskPlane(lifted.data(), w, h, 1.0f, nullptr);
  EXPECT_EQ(lifted, mask);
  MP_liftMaskPlane(lifted.data(), w, h, 0.25f, nullptr);
  for (int i = 0; i < w * h; ++i)
    EXPECT_EQ(lifted[i], static_cast<uint16_t>(mask[i] * 0.25f + 0.75f * 65535.0f)) << i;
  EXPECT_EQ(lifted[0], 49151);

  std::vector<uint16_t> op = {65535, 0, 30000, 30000, 65535, 1};
  MP_combineMaskPlaneMin(op.data(), mask.data(), w, h, nullptr);
  EXPECT_EQ(op, (std::vector<uint16_t>{0, 0, 20000, 30000, 60000, 1}));
}
